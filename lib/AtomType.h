// The type of an atom: the interned, normalised atom name ("C1*", "N7", "HA", "LP1" ...),
// one immutable object per name, owned by the atom type registry (AtomTypeStore.h) and
// shared as a pointer to const; two types are the same type exactly when they are the same
// object. The class of a type (one of the registry's nested classes) answers the category
// predicates, the display colour and the force-field parameters; this base class gives the
// neutral answers, the key and its printed and stored forms.
#ifndef RIBOZEN_ATOMTYPE_H
#define RIBOZEN_ATOMTYPE_H

#include <cstddef>
#include <ostream>
#include <string>

// The facilities built before the atom types, in their order of building.
#include "ResidueType.h"
#include "Messagestream.h"

#include "AtomTypeList.h"
#include "CreationOrder.h"
#include "StaticInit.h"
#include "TypeRegistry.h"
#include "Vector3D.h"

namespace ribozen
{
  class AtomTypeStore;
  class Exception;
  class iBinstream;
  class oBinstream;

  class AtomType : public CreationSerial
  {
    std::string key;

    static AtomTypeStore *atstore;

    friend class AtomTypeStore;
    friend class TypeSet<AtomType>;
    friend void buildAtomTypes ();

  protected:
    // Only for the category classes, which are never the most derived class: the most
    // derived class builds the shared AtomType part from the key.
    AtomType () {}
    AtomType (const std::string &ks) : key (ks) {}
    AtomType (const AtomType &other);
    virtual ~AtomType () {}

  public:
    // The registry's set is ordered by key; containers elsewhere use less_created.
    typedef TypeKeyLess<AtomType> less_deref;

    virtual operator const char* () const { return key.c_str (); }
    virtual const std::string& toString () const { return key; }

    // Whether this type is a t: t's class describes this type's object.
    virtual bool is (const AtomType *t) const { return t != nullptr && t->describe (this); }
    virtual bool describe (const AtomType *t) const { return t != nullptr; }

    virtual bool isNull () const { return false; }
    virtual bool isUnknown () const { return false; }
    virtual bool isNucleicAcid () const { return false; }
    virtual bool isAminoAcid () const { return false; }
    virtual bool isBackbone () const { return false; }
    virtual bool isPhosphate () const { return false; }
    virtual bool isSideChain () const { return false; }
    virtual bool isHydrogen () const { return false; }
    virtual bool isCarbon () const { return false; }
    virtual bool isNitrogen () const { return false; }
    virtual bool isPhosphorus () const { return false; }
    virtual bool isOxygen () const { return false; }
    virtual bool isSulfur () const { return false; }
    virtual bool isLonePair () const { return false; }
    virtual bool isPseudo () const { return false; }
    virtual bool isMagnesium () const { return false; }

    // Van der Waals radius (angstroms), well depth (kcal/mol) and partial charge (elementary
    // charges) of an atom of this type in a residue of type r; a null r counts as
    // ResidueType::rNull.
    virtual float getVDWR (const ResidueType *r) const;
    virtual float getAmberEpsilon (const ResidueType *r) const;
    virtual float getAmberCharge (const ResidueType *r) const;

    // Display colour: red, green and blue from 0 to 1.
    virtual Vector3D getColor () const;

    bool operator== (const AtomType &other) const { return key == other.key; }
    bool operator!= (const AtomType &other) const { return key != other.key; }
    bool operator< (const AtomType &other) const { return key < other.key; }
    bool operator<= (const AtomType &other) const { return key <= other.key; }
    bool operator> (const AtomType &other) const { return key > other.key; }
    bool operator>= (const AtomType &other) const { return key >= other.key; }

    std::ostream& output (std::ostream &out) const;
    oBinstream& output (oBinstream &out) const;

    // The type of a name, normalised (apostrophes become asterisks, letters upper case);
    // a name never met before becomes a new unknown type. Never null.
    static const AtomType* parseType (const char *str);
    static const AtomType* parseType (const std::string &str);

    // The census of the registry: built-in types and those created at run time.
    static std::size_t registeredCount ();

    // The built-in types, in registration order.
    static const AtomType *aNull;
    static const AtomType *aUnknown;
#define RIBOZEN_ATOM_POINTER(Suffix, Key, ...) static const AtomType *a##Suffix;
    RIBOZEN_ATOM_TYPES (RIBOZEN_ATOM_POINTER)
#undef RIBOZEN_ATOM_POINTER
  };

  void buildAtomTypes ();
  namespace { const StaticInit<&buildAtomTypes> atomTypesInit; }

  Exception& operator<< (Exception &ex, const AtomType *t);
  Exception& operator<< (Exception &ex, const AtomType &t);

  // A type is stored as its key; a null pointer is refused (write AtomType::aNull). A failed
  // read gives AtomType::aNull.
  oBinstream& operator<< (oBinstream &out, const AtomType *t);
  iBinstream& operator>> (iBinstream &in, const AtomType *&t);
}

namespace std
{
  ostream& operator<< (ostream &out, const ribozen::AtomType *t);
  ostream& operator<< (ostream &out, const ribozen::AtomType &t);
}

#endif
