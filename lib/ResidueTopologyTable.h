// The tables behind ResidueTopology, kept apart from its logic: per standard residue type its
// obligatory atom types, and per standard nucleotide the atoms and bonds of its sugar and base.
// Types are referred to by the addresses of their static pointers.
#ifndef RIBOZEN_RESIDUETOPOLOGYTABLE_H
#define RIBOZEN_RESIDUETOPOLOGYTABLE_H

namespace ribozen
{
  class AtomType;
  class ResidueType;

  namespace topology
  {
    typedef const AtomType *const *AtomRef;
    struct BondRef { AtomRef head; AtomRef tail; };

    struct Obligatory
    {
      const ResidueType *const *type;
      const AtomRef *atoms;
      unsigned int atomCount;
    };

    // Vertices: the sugar's, then the base's. Edges: the sugar's, the glycosidic bond, the
    // base's.
    struct BondGraph
    {
      const ResidueType *const *type;
      const AtomRef *sugarAtoms;
      unsigned int sugarAtomCount;
      const BondRef *sugarBonds;
      unsigned int sugarBondCount;
      const BondRef *glycosidic;
      const AtomRef *baseAtoms;
      unsigned int baseAtomCount;
      const BondRef *baseBonds;
      unsigned int baseBondCount;
    };

    extern const Obligatory obligatory[];
    extern const unsigned int obligatoryCount;
    extern const BondGraph bondGraphs[];
    extern const unsigned int bondGraphCount;
  }
}

#endif
