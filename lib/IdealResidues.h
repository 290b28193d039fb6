// The built-in ideal geometry from which theoretical residues are made: one table of atoms
// per kind (the five standard bases, the phosphate, the sugar), each row an atom type, its
// coordinates in the kind's own frame and the condition under which the row is inserted.
#ifndef RIBOZEN_IDEALRESIDUES_H
#define RIBOZEN_IDEALRESIDUES_H

#include <cstddef>

namespace ribozen
{
  class AtomType;

  enum IdealCondition
    {
      IDEAL_ALWAYS,
      // Only when the base is built with its C1' atom.
      IDEAL_WITH_C1P,
      // Only for a sugar of the RNA family (the 2'-hydroxyl).
      IDEAL_RNA,
      // Only for a sugar with its 5' phosphate (5' or 5'3' pieces).
      IDEAL_5P,
      // Only for a sugar with its O3' (3' or 5'3' pieces).
      IDEAL_3P
    };

  struct IdealAtom
  {
    // The address of the type's static pointer, which is set at start-up.
    const AtomType * const *type;
    float x;
    float y;
    float z;
    IdealCondition condition;
  };

  struct IdealTable
  {
    const IdealAtom *rows;
    std::size_t count;
  };

  extern const IdealTable gIdealA;
  extern const IdealTable gIdealC;
  extern const IdealTable gIdealG;
  extern const IdealTable gIdealU;
  extern const IdealTable gIdealT;
  extern const IdealTable gIdealPhosphate;
  extern const IdealTable gIdealSugar;
}

#endif
