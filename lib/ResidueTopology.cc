// ResidueTopology: the obligatory sets are filled from their tables on first use; each bond
// graph is built from the sugar and base tables of its nucleotide on first request.
#include "ResidueTopology.h"

#include <vector>

#include "AtomType.h"
#include "ResidueTopologyTable.h"
#include "ResidueType.h"

namespace ribozen
{
  // Filled only by init, one entry per nucleotide type requested. std::map keeps each graph at a
  // fixed address, so pointers returned by get stay valid as later types are added.
  std::map<const ResidueType *, ResidueTopology::BondGraph, less_created>
  ResidueTopology::topologies;

  // A type with no table entry is never stored, so each get for it rescans bondGraphs and returns
  // null again.
  const ResidueTopology::BondGraph* ResidueTopology::get (const ResidueType *type)
  {
    auto it = topologies.find (type);
    if (it == topologies.end ())
      {
        if (!init (type))
          return nullptr;
        it = topologies.find (type);
      }
    return &it->second;
  }

  ResidueTopology::AtomTypeSet ResidueTopology::getOblSet (const ResidueType *type)
  {
    // Parallel to topology::obligatory: sets[i] holds entry i's atom types, read through their
    // static pointers on the first call and kept for the run.
    static std::vector<std::vector<const AtomType *> > sets;

    if (sets.empty ())
      for (unsigned int i = 0; i < topology::obligatoryCount; ++i)
        {
          const topology::Obligatory &o = topology::obligatory[i];
          std::vector<const AtomType *> atoms;
          for (unsigned int k = 0; k < o.atomCount; ++k)
            atoms.push_back (*o.atoms[k]);
          sets.push_back (atoms);
        }

    // Matched by identity against each static ResidueType pointer's current value; a fresh
    // AtomTypeSet is built and returned by value on every call.
    for (unsigned int i = 0; i < topology::obligatoryCount; ++i)
      if (type == *topology::obligatory[i].type)
        return AtomTypeSet (sets[i].begin (), sets[i].end ());
    return AtomTypeSet ();
  }

  bool ResidueTopology::init (const ResidueType *type)
  {
    const topology::BondGraph *g = nullptr;
    for (unsigned int i = 0; i < topology::bondGraphCount && g == nullptr; ++i)
      if (type == *topology::bondGraphs[i].type)
        g = &topology::bondGraphs[i];
    if (g == nullptr)
      return false;

    // Every vertex goes in before any edge, so both ends of each pair, including the glycosidic
    // one joining the sugar and base lists, are already vertices when connect is called.
    BondGraph &graph = topologies[type];
    for (unsigned int k = 0; k < g->sugarAtomCount; ++k)
      graph.insert (*g->sugarAtoms[k]);
    for (unsigned int k = 0; k < g->baseAtomCount; ++k)
      graph.insert (*g->baseAtoms[k]);

    auto bond = [&graph] (const topology::BondRef &b)
      {
        graph.connect (*b.head, *b.tail, Bond (*b.head, *b.tail));
      };
    for (unsigned int k = 0; k < g->sugarBondCount; ++k)
      bond (g->sugarBonds[k]);
    bond (*g->glycosidic);
    for (unsigned int k = 0; k < g->baseBondCount; ++k)
      bond (g->baseBonds[k]);
    return true;
  }

  std::ostream& operator<< (std::ostream &os, const ResidueTopology::Bond &ap)
  {
    return os << "(" << ap.first << "," << ap.second << ")";
  }
}
