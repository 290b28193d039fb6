// The atom type registry and the classes of atom types. A category (family, position,
// element, lone pair, pseudo-atom ...) is a class that turns one predicate true; each
// built-in atom name has a class of its own that derives, virtually, from its categories,
// so a type's categories and colour are its class and not data. `describe` is a run-time
// test of the asked type against the class. Names first met at run time get the class
// Unknown, as "UNK" does.
#ifndef RIBOZEN_ATOMTYPESTORE_H
#define RIBOZEN_ATOMTYPESTORE_H

#include <cstddef>
#include <string>

#include "AtomType.h"
#include "AtomTypeList.h"
#include "ResidueType.h"
#include "TypeRegistry.h"
#include "Vector3D.h"

// A category class; the extra arguments are further members (the colour of an element).
#define RIBOZEN_ATOM_CATEGORY(Name, Predicate, ...)                                     \
  class Name : public virtual AtomType                                                  \
  {                                                                                     \
    friend class AtomTypeStore;                                                         \
                                                                                        \
  protected:                                                                            \
    Name () {}                                                                          \
    explicit Name (const std::string &ks) : AtomType (ks) {}                           \
    ~Name () override {}                                                                \
                                                                                        \
  public:                                                                               \
    bool Predicate () const override { return true; }                                   \
    bool describe (const AtomType *t) const override                                    \
    { return dynamic_cast<const Name*> (t) != nullptr; }                                \
    __VA_ARGS__                                                                         \
  };

#define RIBOZEN_ATOM_COLOUR(Red, Green, Blue)                                           \
  Vector3D getColor () const override { return Vector3D (Red, Green, Blue); }

// The class of one built-in atom name, with its force-field parameters
// (AtomTypeForceField.cc).
#define RIBOZEN_ATOM_CLASS(Suffix, Key, ...)                                            \
  class A##Suffix : __VA_ARGS__                                                         \
  {                                                                                     \
    friend class AtomTypeStore;                                                         \
    static const ForceField forceField;                                                 \
                                                                                        \
  protected:                                                                            \
    explicit A##Suffix (const std::string &ks) : AtomType (ks) {}                      \
    ~A##Suffix () override {}                                                           \
                                                                                        \
  public:                                                                               \
    bool describe (const AtomType *t) const override                                    \
    { return dynamic_cast<const A##Suffix*> (t) != nullptr; }                           \
    float getVDWR (const ResidueType *r) const override                                 \
    { return forceField.radius.at (r); }                                                \
    float getAmberEpsilon (const ResidueType *r) const override                         \
    { return forceField.epsilon.at (r); }                                               \
    float getAmberCharge (const ResidueType *r) const override                          \
    { return forceField.charge.at (r); }                                                \
  };

namespace ribozen
{
  class AtomTypeStore
  {
    TypeSet<AtomType> repository;

    // The registry alone may build atom types.
    template <typename Kind>
    static AtomType* create (const std::string &ks) { return new Kind (ks); }

  public:
    // One test on the residue type that holds an atom: identity with a built-in residue
    // type, or a strand predicate (isRNA, isDNA) with, optionally, a base predicate.
    struct ResidueCase
    {
      const ResidueType *const *identity;
      bool (ResidueType::*strand) () const;
      bool (ResidueType::*base) () const;
      float value;

      bool holds (const ResidueType *r) const;
    };

    // A parameter: the value of the first case that holds, else `otherwise`. The cases
    // of one rule are disjoint, so their order never changes an answer.
    struct ForceFieldRule
    {
      const ResidueCase *cases;
      std::size_t count;
      float otherwise;

      float at (const ResidueType *r) const;
    };

    struct ForceField
    {
      ForceFieldRule radius;
      ForceFieldRule epsilon;
      ForceFieldRule charge;
    };

    // One row of the built-in table.
    struct Builtin
    {
      const char *key;
      AtomType* (*make) (const std::string &ks);
      const AtomType **pointer;

      AtomType* create () const { return make (key); }
    };

    static const Builtin builtins[];
    static const std::size_t builtinCount;

    AtomTypeStore ();
    ~AtomTypeStore () {}
    AtomTypeStore (const AtomTypeStore &) = delete;
    AtomTypeStore& operator= (const AtomTypeStore &) = delete;

    // The type of the normalised name, created as an Unknown on first request (with a
    // trace on gOut at level 4). Never null.
    const AtomType* get (const std::string &key);

    std::size_t size () const { return repository.size (); }

    RIBOZEN_ATOM_CATEGORY (Null, isNull, )
    RIBOZEN_ATOM_CATEGORY (Unknown, isUnknown, )
    RIBOZEN_ATOM_CATEGORY (AminoAcid, isAminoAcid, )
    RIBOZEN_ATOM_CATEGORY (NucleicAcid, isNucleicAcid, )
    RIBOZEN_ATOM_CATEGORY (Backbone, isBackbone, )
    RIBOZEN_ATOM_CATEGORY (Phosphate, isPhosphate, )
    RIBOZEN_ATOM_CATEGORY (SideChain, isSideChain, )
    RIBOZEN_ATOM_CATEGORY (Carbon, isCarbon, RIBOZEN_ATOM_COLOUR (0.6f, 0.6f, 0.6f))
    RIBOZEN_ATOM_CATEGORY (Hydrogen, isHydrogen, RIBOZEN_ATOM_COLOUR (1.0f, 1.0f, 1.0f))
    RIBOZEN_ATOM_CATEGORY (LonePair, isLonePair, RIBOZEN_ATOM_COLOUR (0.0f, 0.8f, 0.0f))
    RIBOZEN_ATOM_CATEGORY (Magnesium, isMagnesium, RIBOZEN_ATOM_COLOUR (0.13f, 0.54f, 0.13f))
    RIBOZEN_ATOM_CATEGORY (Nitrogen, isNitrogen, RIBOZEN_ATOM_COLOUR (0.2f, 0.15f, 0.8f))
    RIBOZEN_ATOM_CATEGORY (Oxygen, isOxygen, RIBOZEN_ATOM_COLOUR (0.76f, 0.0f, 0.0f))
    RIBOZEN_ATOM_CATEGORY (Phosphorus, isPhosphorus, RIBOZEN_ATOM_COLOUR (0.82f, 0.53f, 0.0f))
    RIBOZEN_ATOM_CATEGORY (Pseudo, isPseudo, )
    RIBOZEN_ATOM_CATEGORY (Sulfur, isSulfur, RIBOZEN_ATOM_COLOUR (0.8f, 0.8f, 0.0f))

    RIBOZEN_ATOM_TYPES (RIBOZEN_ATOM_CLASS)
  };
}

#undef RIBOZEN_ATOM_CATEGORY
#undef RIBOZEN_ATOM_COLOUR
#undef RIBOZEN_ATOM_CLASS

#endif
