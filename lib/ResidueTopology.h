// ResidueTopology: which atoms a residue of a standard type must have, and the covalent bond
// graph of each standard ribo- and deoxyribonucleotide. Types are matched by identity: any
// other type (a generic base, an Amber terminal form, an invalid twin, a run-time type) has
// neither. Residue validation reads the obligatory sets.
#ifndef RIBOZEN_RESIDUETOPOLOGY_H
#define RIBOZEN_RESIDUETOPOLOGY_H

#include <map>
#include <ostream>
#include <set>
#include <utility>

#include "CreationOrder.h"
#include "UndirectedGraph.h"

namespace ribozen
{
  class AtomType;
  class ResidueType;

  class ResidueTopology
  {
  public:
    typedef std::pair<const AtomType *, const AtomType *> Bond;
    // Vertices are atom types, edges the (head, tail) pairs of the bonds as created.
    typedef UndirectedGraph<const AtomType *, Bond, float, float, less_created> BondGraph;
    typedef std::set<const AtomType *, less_created> AtomTypeSet;

    ResidueTopology () {}
    ResidueTopology (const ResidueTopology &) {}
    ~ResidueTopology () {}

    // The bond graph of a standard nucleotide type, built on first request and kept for
    // the run; null for any other type.
    static const BondGraph* get (const ResidueType *type);

    // The obligatory atom types of a standard nucleotide or amino-acid type; empty for
    // any other type.
    static AtomTypeSet getOblSet (const ResidueType *type);

  private:
    static bool init (const ResidueType *type);

    static std::map<const ResidueType *, BondGraph, less_created> topologies;
  };

  // "(" head key "," tail key ")", the text of a bond graph's edge.
  std::ostream& operator<< (std::ostream &os, const ResidueTopology::Bond &ap);
}

#endif
