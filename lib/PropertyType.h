// The labels of relations and conformations (adjacency, stacking and pairing orientation,
// Saenger and one-hydrogen-bond classes, base edges, puckers, glycosyl orientation,
// furanose configurations): interned, immutable objects owned by the property type store
// (PropertyTypeStore.h), one per key, shared as pointers to const and compared by identity.
// The class of a label decides its groups; this base class gives the neutral answers, the key
// and the printed forms. Keys are exact: no case change, no trimming.
#ifndef RIBOZEN_PROPERTYTYPE_H
#define RIBOZEN_PROPERTYTYPE_H

#include <cstddef>
#include <ostream>
#include <string>

#include "CreationOrder.h"
#include "StaticInit.h"
#include "TypeRegistry.h"

namespace ribozen
{
  class Exception;
  class iBinstream;
  class oBinstream;
  class PropertyTypeStore;

  class PropertyType : public CreationSerial
  {
    std::string key;

    static PropertyTypeStore *ptstore;

    friend class PropertyTypeStore;
    friend class TypeSet<PropertyType>;
    friend void buildPropertyTypes ();

  protected:
    PropertyType ();
    PropertyType (const std::string &ks);
    PropertyType (const PropertyType &other);
    virtual ~PropertyType ();

  public:
    // The store's set is ordered by key; containers elsewhere use less_created, the order in
    // which the report prints a relation's labels.
    typedef TypeKeyLess<PropertyType> less_deref;

    virtual operator const char* () const { return key.c_str (); }
    virtual const std::string& toString () const { return key; }

    // Whether this label is a t: t's class describes this label's object.
    virtual bool is (const PropertyType *t) const { return t->describe (this); }
    virtual bool describe (const PropertyType *t) const { return t != nullptr; }

    virtual bool isNull () const { return false; }
    virtual bool isUnknown () const { return false; }
    virtual bool isAdjacent () const { return false; }
    virtual bool isStack () const { return false; }
    virtual bool isUp () const { return false; }
    virtual bool isDown () const { return false; }
    virtual bool isStraight () const { return false; }
    virtual bool isReverse () const { return false; }
    virtual bool isPairing () const { return false; }
    virtual bool isFace () const { return false; }
    virtual bool isH () const { return false; }
    virtual bool isS () const { return false; }
    virtual bool isW () const { return false; }
    virtual bool isSaenger () const { return false; }
    virtual bool isWC () const { return false; }
    virtual bool isWobble () const { return false; }
    virtual bool isOneHbond () const { return false; }
    virtual bool isPuckeringMode () const { return false; }
    virtual bool isRiboseOrientation () const { return false; }

    // Key comparisons; labels are interned, so equal keys mean the same label.
    bool operator== (const PropertyType &other) const { return key == other.key; }
    bool operator!= (const PropertyType &other) const { return key != other.key; }
    bool operator< (const PropertyType &other) const { return key < other.key; }
    bool operator<= (const PropertyType &other) const { return key <= other.key; }
    bool operator> (const PropertyType &other) const { return key > other.key; }
    bool operator>= (const PropertyType &other) const { return key >= other.key; }

    std::ostream& output (std::ostream &out) const;
    // The key up to its first NUL byte as a binary text: its length, then its bytes.
    oBinstream& output (oBinstream &out) const;

    // The label of this exact name, created as a new unknown label on first request.
    static const PropertyType* parseType (const char *str);
    static const PropertyType* parseType (const std::string &str);

    // The label of the reverse relation: swaps the stacking directions upward/downward and
    // the adjacency directions 5'/3'; every other label (and null) is returned as it is.
    static const PropertyType* invert (const PropertyType *t);

    // The census of the store (built-in and run-time labels).
    static std::size_t registeredCount ();

    // The built-in labels, in registration order.
    static const PropertyType *pNull, *pUnknown, *pAdjacent, *pAdjacent5p, *pAdjacent3p;
    static const PropertyType *pStack, *pUpward, *pDownward, *pInward, *pOutward, *pPairing;
    static const PropertyType *pParallel, *pAntiparallel, *pCis, *pTrans, *pType_A, *pType_B;
    static const PropertyType *pHelix, *pC1p_endo, *pC1p_exo, *pC2p_endo, *pC2p_exo;
    static const PropertyType *pC3p_endo, *pC3p_exo, *pC4p_endo, *pC4p_exo, *pO4p_endo;
    static const PropertyType *pO4p_exo, *pAnti, *pSyn, *pSaenger, *pWC, *pWobble, *pI, *pII;
    static const PropertyType *pIII, *pIV, *pV, *pVI, *pVII, *pVIII, *pIX, *pX, *pXI, *pXII;
    static const PropertyType *pXIII, *pXIV, *pXV, *pXVI, *pXVII, *pXVIII, *pXIX, *pXX;
    static const PropertyType *pXXI, *pXXII, *pXXIII, *pXXIV, *pXXV, *pXXVI, *pXXVII;
    static const PropertyType *pXXVIII, *pOneHbond, *p29, *p30, *p31, *p32, *p33, *p34, *p35;
    static const PropertyType *p36, *p37, *p38, *p39, *p40, *p41, *p42, *p43, *p44, *p45;
    static const PropertyType *p46, *p47, *p48, *p49, *p50, *p51, *p52, *p53, *p54, *p55;
    static const PropertyType *p56, *p57, *p58, *p59, *p60, *p61, *p62, *p63, *p64, *p65;
    static const PropertyType *p66, *p67, *p68, *p69, *p70, *p71, *p72, *p73, *p74, *p75;
    static const PropertyType *p76, *p77, *p78, *p79, *p80, *p81, *p82, *p83, *p84, *p85;
    static const PropertyType *p86, *p87, *p88, *p89, *p90, *p91, *p92, *p93, *p94, *p95;
    static const PropertyType *p96, *p97, *p98, *p99, *p100, *p101, *p102, *p103, *p104;
    static const PropertyType *p105, *p106, *p108, *p109, *p110, *p111, *p112, *p113, *p114;
    static const PropertyType *p115, *p116, *p117, *p118, *p119, *p120, *p121, *p122, *p123;
    static const PropertyType *p124, *p125, *p126, *p127, *p128, *p129, *p130, *p131, *p132;
    static const PropertyType *p133, *p134, *p135, *p136, *p137, *pW, *pS, *pH, *pWs, *pWw;
    static const PropertyType *pWh, *pSw, *pSs, *pHw, *pHh, *pC8, *pBs, *pBh, *pPhosphate;
    static const PropertyType *pRibose, *pAlpha_L_Lyxofuranoside, *pBeta_L_Lyxofuranoside;
    static const PropertyType *pAlpha_D_Lyxofuranoside, *pBeta_D_Lyxofuranoside;
    static const PropertyType *pAlpha_L_Ribofuranoside, *pBeta_L_Ribofuranoside;
    static const PropertyType *pAlpha_D_Ribofuranoside, *pBeta_D_Ribofuranoside;
    static const PropertyType *pAlpha_L_Arabinofuranoside, *pBeta_L_Arabinofuranoside;
    static const PropertyType *pAlpha_D_Arabinofuranoside, *pBeta_D_Arabinofuranoside;
    static const PropertyType *pAlpha_L_Xylofuranoside, *pBeta_L_Xylofuranoside;
    static const PropertyType *pAlpha_D_Xylofuranoside, *pBeta_D_Xylofuranoside, *pTheo;
  };

  void buildPropertyTypes ();
  namespace { const StaticInit<&buildPropertyTypes> propertyTypesInit; }

  // A label is stored as its key; a null pointer is refused (write PropertyType::pNull).
  oBinstream& operator<< (oBinstream &out, const PropertyType *t);
  iBinstream& operator>> (iBinstream &in, const PropertyType *&t);

  Exception& operator<< (Exception &ex, const PropertyType *t);
  Exception& operator<< (Exception &ex, const PropertyType &t);
}

namespace std
{
  ostream& operator<< (ostream &out, const ribozen::PropertyType *t);
  ostream& operator<< (ostream &out, const ribozen::PropertyType &t);
}

#endif
