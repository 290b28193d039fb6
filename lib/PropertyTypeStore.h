// The property type store and the lattice of label classes. A class with a predicate turns
// it true for itself and every class derived from it, and `describe` is a run-time test of
// the asked label against the class. The groups: adjacency and its direction, stacking and
// its four orientations (up/down crossed with straight/reverse), pairing orientation, Saenger
// classes with their Watson-Crick and wobble subgroups, one-hydrogen-bond classes, base edges,
// puckers, glycosyl orientations and furanose configurations. Bases are virtual, so every
// label holds one PropertyType part, except that the edge subclasses (Ws, Sw, Hh ...) and
// the backbone faces derive plainly from their edge or from Face.
#ifndef RIBOZEN_PROPERTYTYPESTORE_H
#define RIBOZEN_PROPERTYTYPESTORE_H

#include <cstddef>
#include <string>

#include "PropertyType.h"
#include "TypeRegistry.h"

// A class of the lattice, with further members; the shared PropertyType part is built by the
// most derived class.
#define RIBOZEN_PROPERTY_CLASS(Name, Members, ...)                                     \
  class Name : __VA_ARGS__                                                             \
  {                                                                                    \
  public:                                                                              \
    Name () {}                                                                         \
    Name (const std::string &ks) : PropertyType (ks) {}                                \
    Members                                                                            \
    bool describe (const PropertyType *t) const override                               \
    { return dynamic_cast<const Name*> (t) != nullptr; }                               \
  };

// A kind with no predicate of its own.
#define RIBOZEN_PROPERTY_KIND(Name, ...) RIBOZEN_PROPERTY_CLASS (Name, , __VA_ARGS__)

// A marker class: turns one predicate of PropertyType true.
#define RIBOZEN_PROPERTY_MARKER(Name, Predicate, ...) \
  RIBOZEN_PROPERTY_CLASS (Name, bool Predicate () const override { return true; }, __VA_ARGS__)

namespace ribozen
{
  // Owns one interned set of labels, looked up by exact key. The constructor fills the set with
  // the built-in table, and get adds an Unknown label for each new key after that. Pointer
  // identity of labels holds only among labels taken from the same store, so nothing here copies
  // or assigns a store.
  class PropertyTypeStore
  {
    // Holds every label once per key: the built-ins registered by the constructor, then each
    // run-time label created by get. The set is ordered by key, so a lookup by name finds the
    // interned label whatever class it has.
    TypeSet<PropertyType> repository;

  public:
    // One row of the built-in table (PropertyTypeTable.cc).
    struct Builtin
    {
      // The exact key under which the row's label is interned and printed; it is passed unchanged
      // to make.
      const char *key;
      // Builds the label object of the row's class from the key. The rows fill it with an instance
      // of the create template, so each row picks the lattice class that its label's predicates
      // and describe answers come from.
      PropertyType* (*make) (const std::string &ks);
      // The address of one of PropertyType's static label pointers, such as &PropertyType::pStack,
      // which registration points at the interned object.
      const PropertyType **pointer;

      // Builds a fresh label for this row. Called once per row, it makes the interned object that
      // pointer comes to designate.
      PropertyType* create () const { return make (key); }
    };

    // Turns a class of the lattice into a function of the shape Builtin::make wants. For example,
    // create<Upward> returns new Upward (ks): a label that answers isUp and isStraight, and that
    // is(pStack) accepts.
    template <typename Label>
    static PropertyType* create (const std::string &ks) { return new Label (ks); }

    // The built-in rows, in registration order. No two rows may share a key, because each key
    // names one interned label.
    static const Builtin builtins[];
    // The number of rows in builtins, which is the length the constructor hands to the repository.
    static const std::size_t builtinCount;

    // Registers every built-in row before any lookup, so a later get of a built-in name returns
    // that built-in label and not a new Unknown. For example, get of the key of pStack returns the
    // same object as pStack.
    PropertyTypeStore ();
    // Has nothing to release itself; what becomes of the labels depends on the repository member.
    ~PropertyTypeStore () {}
    // Copying is disabled: a second set of the same labels would break comparison by pointer
    // identity.
    PropertyTypeStore (const PropertyTypeStore &) = delete;
    // Assignment is disabled for the same reason as copying: each store keeps its own one object
    // per key.
    PropertyTypeStore& operator= (const PropertyTypeStore &) = delete;

    // The label of exactly this key, created as an Unknown on first request. Never null.
    const PropertyType* get (const std::string &key);

    // The census of the store: the built-in rows plus one for each distinct new key that get has
    // interned. Repeated requests for the same key do not raise it.
    std::size_t size () const { return repository.size (); }

    // With virtual bases, one object answers every predicate along each path to PropertyType. For
    // example, Upward answers isStack, isUp and isStraight, Inward answers isStack, isUp and
    // isReverse, and Parallel answers both isPairing and isStraight. Helix is a Stack with no
    // direction. PXIX and PXX answer isWC and isSaenger, PXXVIII answers isWobble, and PC8 answers
    // isH. PBs, PBh, PPhosphate and PRibose answer only isFace. Classes with no predicate (Cis,
    // Theo, the furanose kinds) are tested only through is, for example x->is
    // (PropertyType::pTheo). Every run-time label is an Unknown, so is(pUnknown) holds between any
    // two of them.
    RIBOZEN_PROPERTY_MARKER (Null, isNull, public virtual PropertyType)
    RIBOZEN_PROPERTY_MARKER (Unknown, isUnknown, public virtual PropertyType)
    RIBOZEN_PROPERTY_KIND (Theo, public virtual PropertyType)
    RIBOZEN_PROPERTY_KIND (Cis, public virtual PropertyType)
    RIBOZEN_PROPERTY_KIND (Trans, public virtual PropertyType)
    RIBOZEN_PROPERTY_KIND (Type_A, public virtual PropertyType)
    RIBOZEN_PROPERTY_KIND (Type_B, public virtual PropertyType)
    RIBOZEN_PROPERTY_MARKER (Adjacent, isAdjacent, public virtual PropertyType)
    // The predicates of the two directions are these classes' own: PropertyType does not
    // declare them.
    RIBOZEN_PROPERTY_CLASS (Adjacent5p, virtual bool isAdjacent5p () const { return true; },
                            public virtual Adjacent)
    RIBOZEN_PROPERTY_CLASS (Adjacent3p, virtual bool isAdjacent3p () const { return true; },
                            public virtual Adjacent)
    RIBOZEN_PROPERTY_MARKER (Stack, isStack, public virtual PropertyType)
    RIBOZEN_PROPERTY_MARKER (Up, isUp, public virtual Stack)
    RIBOZEN_PROPERTY_MARKER (Down, isDown, public virtual Stack)
    RIBOZEN_PROPERTY_KIND (Helix, public virtual Stack)
    RIBOZEN_PROPERTY_MARKER (Straight, isStraight, public virtual PropertyType)
    RIBOZEN_PROPERTY_MARKER (Reverse, isReverse, public virtual PropertyType)
    RIBOZEN_PROPERTY_KIND (Upward, public virtual Up, public virtual Straight)
    RIBOZEN_PROPERTY_KIND (Downward, public virtual Down, public virtual Straight)
    RIBOZEN_PROPERTY_KIND (Inward, public virtual Up, public virtual Reverse)
    RIBOZEN_PROPERTY_KIND (Outward, public virtual Down, public virtual Reverse)
    RIBOZEN_PROPERTY_MARKER (Pairing, isPairing, public virtual PropertyType)
    RIBOZEN_PROPERTY_KIND (Parallel, public virtual Pairing, public virtual Straight)
    RIBOZEN_PROPERTY_KIND (Antiparallel, public virtual Pairing, public virtual Reverse)
    RIBOZEN_PROPERTY_MARKER (Saenger, isSaenger, public virtual Pairing)
    RIBOZEN_PROPERTY_MARKER (WC, isWC, public virtual Saenger)
    RIBOZEN_PROPERTY_MARKER (Wobble, isWobble, public virtual Saenger)
    RIBOZEN_PROPERTY_KIND (PXIX, public virtual WC)
    RIBOZEN_PROPERTY_KIND (PXX, public virtual WC)
    RIBOZEN_PROPERTY_KIND (PXXVIII, public virtual Wobble)
    RIBOZEN_PROPERTY_KIND (PI, public virtual Saenger)
    RIBOZEN_PROPERTY_KIND (PII, public virtual Saenger)
    RIBOZEN_PROPERTY_KIND (PIII, public virtual Saenger)
    RIBOZEN_PROPERTY_KIND (PIV, public virtual Saenger)
    RIBOZEN_PROPERTY_KIND (PV, public virtual Saenger)
    RIBOZEN_PROPERTY_KIND (PVI, public virtual Saenger)
    RIBOZEN_PROPERTY_KIND (PVII, public virtual Saenger)
    RIBOZEN_PROPERTY_KIND (PVIII, public virtual Saenger)
    RIBOZEN_PROPERTY_KIND (PIX, public virtual Saenger)
    RIBOZEN_PROPERTY_KIND (PX, public virtual Saenger)
    RIBOZEN_PROPERTY_KIND (PXI, public virtual Saenger)
    RIBOZEN_PROPERTY_KIND (PXII, public virtual Saenger)
    RIBOZEN_PROPERTY_KIND (PXIII, public virtual Saenger)
    RIBOZEN_PROPERTY_KIND (PXIV, public virtual Saenger)
    RIBOZEN_PROPERTY_KIND (PXV, public virtual Saenger)
    RIBOZEN_PROPERTY_KIND (PXVI, public virtual Saenger)
    RIBOZEN_PROPERTY_KIND (PXVII, public virtual Saenger)
    RIBOZEN_PROPERTY_KIND (PXVIII, public virtual Saenger)
    RIBOZEN_PROPERTY_KIND (PXXI, public virtual Saenger)
    RIBOZEN_PROPERTY_KIND (PXXII, public virtual Saenger)
    RIBOZEN_PROPERTY_KIND (PXXIII, public virtual Saenger)
    RIBOZEN_PROPERTY_KIND (PXXIV, public virtual Saenger)
    RIBOZEN_PROPERTY_KIND (PXXV, public virtual Saenger)
    RIBOZEN_PROPERTY_KIND (PXXVI, public virtual Saenger)
    RIBOZEN_PROPERTY_KIND (PXXVII, public virtual Saenger)
    RIBOZEN_PROPERTY_MARKER (OneHbond, isOneHbond, public virtual Pairing)
    RIBOZEN_PROPERTY_KIND (P29, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P30, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P31, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P32, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P33, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P34, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P35, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P36, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P37, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P38, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P39, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P40, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P41, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P42, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P43, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P44, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P45, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P46, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P47, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P48, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P49, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P50, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P51, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P52, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P53, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P54, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P55, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P56, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P57, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P58, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P59, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P60, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P61, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P62, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P63, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P64, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P65, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P66, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P67, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P68, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P69, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P70, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P71, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P72, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P73, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P74, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P75, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P76, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P77, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P78, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P79, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P80, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P81, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P82, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P83, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P84, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P85, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P86, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P87, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P88, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P89, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P90, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P91, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P92, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P93, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P94, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P95, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P96, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P97, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P98, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P99, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P100, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P101, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P102, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P103, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P104, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P105, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P106, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P108, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P109, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P110, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P111, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P112, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P113, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P114, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P115, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P116, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P117, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P118, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P119, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P120, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P121, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P122, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P123, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P124, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P125, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P126, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P127, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P128, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P129, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P130, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P131, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P132, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P133, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P134, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P135, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P136, public virtual OneHbond)
    RIBOZEN_PROPERTY_KIND (P137, public virtual OneHbond)
    RIBOZEN_PROPERTY_MARKER (PuckeringMode, isPuckeringMode, public virtual PropertyType)
    RIBOZEN_PROPERTY_KIND (C1p_endo, public virtual PuckeringMode)
    RIBOZEN_PROPERTY_KIND (C1p_exo, public virtual PuckeringMode)
    RIBOZEN_PROPERTY_KIND (C2p_endo, public virtual PuckeringMode)
    RIBOZEN_PROPERTY_KIND (C2p_exo, public virtual PuckeringMode)
    RIBOZEN_PROPERTY_KIND (C3p_endo, public virtual PuckeringMode)
    RIBOZEN_PROPERTY_KIND (C3p_exo, public virtual PuckeringMode)
    RIBOZEN_PROPERTY_KIND (C4p_endo, public virtual PuckeringMode)
    RIBOZEN_PROPERTY_KIND (C4p_exo, public virtual PuckeringMode)
    RIBOZEN_PROPERTY_KIND (O4p_endo, public virtual PuckeringMode)
    RIBOZEN_PROPERTY_KIND (O4p_exo, public virtual PuckeringMode)
    RIBOZEN_PROPERTY_MARKER (RiboseOrientation, isRiboseOrientation, public virtual PropertyType)
    RIBOZEN_PROPERTY_KIND (Anti, public virtual RiboseOrientation)
    RIBOZEN_PROPERTY_KIND (Syn, public virtual RiboseOrientation)
    RIBOZEN_PROPERTY_MARKER (Face, isFace, public virtual PropertyType)
    RIBOZEN_PROPERTY_MARKER (PW, isW, public virtual Face)
    RIBOZEN_PROPERTY_MARKER (PS, isS, public virtual Face)
    RIBOZEN_PROPERTY_MARKER (PH, isH, public virtual Face)
    RIBOZEN_PROPERTY_KIND (PWs, public PW)
    RIBOZEN_PROPERTY_KIND (PWw, public PW)
    RIBOZEN_PROPERTY_KIND (PWh, public PW)
    RIBOZEN_PROPERTY_KIND (PSw, public PS)
    RIBOZEN_PROPERTY_KIND (PSs, public PS)
    RIBOZEN_PROPERTY_KIND (PHw, public PH)
    RIBOZEN_PROPERTY_KIND (PHh, public PH)
    RIBOZEN_PROPERTY_KIND (PC8, public PH)
    RIBOZEN_PROPERTY_KIND (PBs, public Face)
    RIBOZEN_PROPERTY_KIND (PBh, public Face)
    RIBOZEN_PROPERTY_KIND (PPhosphate, public Face)
    RIBOZEN_PROPERTY_KIND (PRibose, public Face)
    RIBOZEN_PROPERTY_KIND (Furanose, public virtual PropertyType)
    RIBOZEN_PROPERTY_KIND (Alpha, public virtual Furanose)
    RIBOZEN_PROPERTY_KIND (Beta, public virtual Furanose)
    RIBOZEN_PROPERTY_KIND (L, public virtual Furanose)
    RIBOZEN_PROPERTY_KIND (D, public virtual Furanose)
    RIBOZEN_PROPERTY_KIND (Lyxofuranoside, public virtual Furanose)
    RIBOZEN_PROPERTY_KIND (Ribofuranoside, public virtual Furanose)
    RIBOZEN_PROPERTY_KIND (Arabinofuranoside, public virtual Furanose)
    RIBOZEN_PROPERTY_KIND (Xylofuranoside, public virtual Furanose)
    RIBOZEN_PROPERTY_KIND (Alpha_L_Lyxofuranoside, public virtual Alpha, public virtual L, public virtual Lyxofuranoside)
    RIBOZEN_PROPERTY_KIND (Alpha_L_Ribofuranoside, public virtual Alpha, public virtual L, public virtual Ribofuranoside)
    RIBOZEN_PROPERTY_KIND (Alpha_L_Arabinofuranoside, public virtual Alpha, public virtual L, public virtual Arabinofuranoside)
    RIBOZEN_PROPERTY_KIND (Alpha_L_Xylofuranoside, public virtual Alpha, public virtual L, public virtual Xylofuranoside)
    RIBOZEN_PROPERTY_KIND (Alpha_D_Lyxofuranoside, public virtual Alpha, public virtual D, public virtual Lyxofuranoside)
    RIBOZEN_PROPERTY_KIND (Alpha_D_Ribofuranoside, public virtual Alpha, public virtual D, public virtual Ribofuranoside)
    RIBOZEN_PROPERTY_KIND (Alpha_D_Arabinofuranoside, public virtual Alpha, public virtual D, public virtual Arabinofuranoside)
    RIBOZEN_PROPERTY_KIND (Alpha_D_Xylofuranoside, public virtual Alpha, public virtual D, public virtual Xylofuranoside)
    RIBOZEN_PROPERTY_KIND (Beta_L_Lyxofuranoside, public virtual Beta, public virtual L, public virtual Lyxofuranoside)
    RIBOZEN_PROPERTY_KIND (Beta_L_Ribofuranoside, public virtual Beta, public virtual L, public virtual Ribofuranoside)
    RIBOZEN_PROPERTY_KIND (Beta_L_Arabinofuranoside, public virtual Beta, public virtual L, public virtual Arabinofuranoside)
    RIBOZEN_PROPERTY_KIND (Beta_L_Xylofuranoside, public virtual Beta, public virtual L, public virtual Xylofuranoside)
    RIBOZEN_PROPERTY_KIND (Beta_D_Lyxofuranoside, public virtual Beta, public virtual D, public virtual Lyxofuranoside)
    RIBOZEN_PROPERTY_KIND (Beta_D_Ribofuranoside, public virtual Beta, public virtual D, public virtual Ribofuranoside)
    RIBOZEN_PROPERTY_KIND (Beta_D_Arabinofuranoside, public virtual Beta, public virtual D, public virtual Arabinofuranoside)
    RIBOZEN_PROPERTY_KIND (Beta_D_Xylofuranoside, public virtual Beta, public virtual D, public virtual Xylofuranoside)
  };
}

#undef RIBOZEN_PROPERTY_CLASS
#undef RIBOZEN_PROPERTY_KIND
#undef RIBOZEN_PROPERTY_MARKER

#endif
