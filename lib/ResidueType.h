// The kind of a residue: an interned, immutable object owned by the residue type registry
// (ResidueTypeStore.h), one per key, shared as a pointer to const and compared by identity.
// Its class (one of the registry's nested classes) alone answers the family predicates;
// this base class gives the neutral answers, the key, the long name and the printed forms.
#ifndef RIBOZEN_RESIDUETYPE_H
#define RIBOZEN_RESIDUETYPE_H

#include <ostream>
#include <string>
#include <vector>

#include "CreationOrder.h"
#include "StaticInit.h"
#include "TypeRegistry.h"

namespace ribozen
{
  class Exception;
  class iBinstream;
  class oBinstream;
  class ResidueTypeStore;

  class ResidueType : public CreationSerial
  {
    std::string key;
    std::string definition;
    // The answers of is() by the serial of the asked kind: 0 not asked yet, 1 no, 2 yes. A
    // kind's class never changes, and the class test through the lattice's virtual bases is
    // slow enough to dominate the pairing analysis.
    mutable std::vector<unsigned char> isMemo;

    static ResidueTypeStore *rtstore;

    friend class ResidueTypeStore;
    friend class TypeSet<ResidueType>;
    friend void buildResidueTypes ();

  protected:
    ResidueType ();
    ResidueType (const std::string &ks, const std::string &ls);
    ResidueType (const ResidueType &other);
    virtual ~ResidueType ();

  public:
    // The registry's sets are ordered by key; containers elsewhere use less_created.
    typedef TypeKeyLess<ResidueType> less_deref;

    virtual operator const char* () const { return key.c_str (); }
    virtual const std::string& toString () const { return key; }
    virtual const std::string& toLongString () const { return definition; }

    // Whether this kind is a t: t's class describes this kind's object.
    virtual bool is (const ResidueType *t) const;
    virtual bool describe (const ResidueType *t) const { return t != nullptr; }

    virtual bool isNull () const { return false; }
    virtual bool isUnknown () const { return false; }
    virtual bool isAmber () const { return false; }
    virtual bool isNucleicAcid () const { return false; }
    virtual bool isRNA () const { return false; }
    virtual bool isDNA () const { return false; }
    virtual bool isPhosphate () const { return false; }
    virtual bool isRibose () const { return false; }
    virtual bool isRibose5 () const { return false; }
    virtual bool isRibose3 () const { return false; }
    virtual bool isRibose53 () const { return false; }
    virtual bool isAminoAcid () const { return false; }
    virtual bool isPurine () const { return false; }
    virtual bool isPyrimidine () const { return false; }
    virtual bool isA () const { return false; }
    virtual bool isC () const { return false; }
    virtual bool isG () const { return false; }
    virtual bool isU () const { return false; }
    virtual bool isT () const { return false; }

    // Key comparisons; kinds are interned, so equal keys mean the same kind.
    bool operator== (const ResidueType &other) const { return key == other.key; }
    bool operator!= (const ResidueType &other) const { return key != other.key; }
    bool operator< (const ResidueType &other) const { return key < other.key; }
    bool operator<= (const ResidueType &other) const { return key <= other.key; }
    bool operator> (const ResidueType &other) const { return key > other.key; }
    bool operator>= (const ResidueType &other) const { return key >= other.key; }

    std::ostream& output (std::ostream &out) const;
    // The key as a binary text: its length, then its bytes.
    oBinstream& output (oBinstream &out) const;

    // The kind of a name: upper-cased, found or created as a new unknown kind. Never null.
    static const ResidueType* parseType (const char *str);
    static const ResidueType* parseType (const std::string &str);

    // The most specific built-in kind covering both (non-null) kinds.
    static const ResidueType* generalizeBase (const ResidueType *a, const ResidueType *b);

    // This kind's invalid twin: an unknown kind with the same key and long name, which no
    // lookup by name returns. The twin's own twin is itself.
    const ResidueType* invalidate () const;

    // The census of the registry (built-in and run-time kinds, invalid twins apart).
    static std::size_t registeredCount ();
    static std::size_t invalidCount ();

    // The built-in kinds; the Amber terminal forms have no pointer.
    static const ResidueType *rResidue, *rNull, *rUnknown, *rA, *rRA, *rDA;
    static const ResidueType *rC, *rRC, *rDC, *rG, *rRG, *rDG;
    static const ResidueType *rT, *rDT, *rU, *rRU, *rK, *rRK;
    static const ResidueType *rDK, *rM, *rRM, *rDM, *rS, *rRS;
    static const ResidueType *rDS, *rW, *rRW, *rDW, *rPyrimidine, *rRPyrimidine;
    static const ResidueType *rDPyrimidine, *rPurine, *rRPurine, *rDPurine, *rB, *rRB;
    static const ResidueType *rDB, *rD, *rRD, *rDD, *rH, *rRH;
    static const ResidueType *rDH, *rV, *rRV, *rDV, *rNucleicAcid, *rRNA;
    static const ResidueType *rDNA, *rPhosphate, *rRPhosphate, *rDPhosphate, *rRibose, *rRRibose;
    static const ResidueType *rRRibose5, *rRRibose3, *rRRibose53, *rDRibose, *rDRibose5, *rDRibose3;
    static const ResidueType *rDRibose53, *rALA, *rARG, *rASN, *rASP, *rCYS;
    static const ResidueType *rGLN, *rGLU, *rGLY, *rHIS, *rILE, *rLEU;
    static const ResidueType *rLYS, *rMET, *rPHE, *rPRO, *rSER, *rTHR;
    static const ResidueType *rTRP, *rTYR, *rVAL, *rASX, *rGLX, *rAminoAcid;
  };

  void buildResidueTypes ();
  namespace { const StaticInit<&buildResidueTypes> residueTypesInit; }

  // A kind is stored as its key; a null pointer is refused (write ResidueType::rNull).
  oBinstream& operator<< (oBinstream &out, const ResidueType *t);
  iBinstream& operator>> (iBinstream &in, const ResidueType *&t);

  Exception& operator<< (Exception &ex, const ResidueType *t);
  Exception& operator<< (Exception &ex, const ResidueType &t);
}

namespace std
{
  ostream& operator<< (ostream &out, const ribozen::ResidueType *t);
  ostream& operator<< (ostream &out, const ribozen::ResidueType &t);
}

#endif
