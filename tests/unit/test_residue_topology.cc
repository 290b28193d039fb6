// Residue topologies: obligatory sets and bond graphs per residue type, types matched by
// identity, graphs built once, and the text of a bond.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "AtomType.h"
#include "ResidueTopology.h"
#include "ResidueType.h"

using namespace ribozen;

// Each row pairs a type with the size of the set getOblSet returns for it. A null pointer and an
// invalidated twin also get a size of zero, so the call answers those with an empty set instead of
// failing.
TEST (ResidueTopology, ObligatorySetSizes)
{
  // Each DNA set is one atom smaller than its RNA partner (26 against 25 for adenine), and O2' is
  // one atom the DNA set lacks.
  const struct { const ResidueType *type; size_t size; } cases[] = {
    { ResidueType::rRA, 26 }, { ResidueType::rRC, 24 }, { ResidueType::rRG, 27 },
    { ResidueType::rRU, 24 }, { ResidueType::rDA, 25 }, { ResidueType::rDC, 23 },
    { ResidueType::rDG, 26 }, { ResidueType::rDT, 24 }, { ResidueType::rALA, 5 },
    { ResidueType::rARG, 11 }, { ResidueType::rASN, 8 }, { ResidueType::rASP, 8 },
    { ResidueType::rCYS, 6 }, { ResidueType::rGLN, 9 }, { ResidueType::rGLU, 9 },
    { ResidueType::rGLY, 4 }, { ResidueType::rHIS, 10 }, { ResidueType::rILE, 8 },
    { ResidueType::rLEU, 8 }, { ResidueType::rLYS, 9 }, { ResidueType::rMET, 8 },
    { ResidueType::rPHE, 11 }, { ResidueType::rPRO, 7 }, { ResidueType::rSER, 6 },
    { ResidueType::rTHR, 7 }, { ResidueType::rTRP, 14 }, { ResidueType::rTYR, 12 },
    { ResidueType::rVAL, 7 },
    // No set: generic, family, unknown, null, invalid twin.
    { ResidueType::rA, 0 }, { ResidueType::rRNA, 0 }, { ResidueType::rUnknown, 0 },
    { ResidueType::rNull, 0 }, { nullptr, 0 }, { ResidueType::rRA->invalidate (), 0 },
  };
  for (const auto &c : cases)
    EXPECT_EQ (c.size, ResidueTopology::getOblSet (c.type).size ()) << c.type;

  ResidueTopology::AtomTypeSet ra = ResidueTopology::getOblSet (ResidueType::rRA);
  ResidueTopology::AtomTypeSet da = ResidueTopology::getOblSet (ResidueType::rDA);
  // A DNA set keeps the base's pseudo-atom origin PSO but does not demand H1'.
  EXPECT_EQ (1u, ra.count (AtomType::aO2p));
  EXPECT_EQ (0u, da.count (AtomType::aO2p));
  EXPECT_EQ (1u, da.count (AtomType::aPSO));
  EXPECT_EQ (0u, da.count (AtomType::aH1p));
  // Ordered by atom type registration: the sugar atoms come first.
  EXPECT_EQ (AtomType::aC1p, *ra.begin ());

  ResidueTopology::AtomTypeSet ala = ResidueTopology::getOblSet (ResidueType::rALA);
  // Alanine needs its side-chain CB, but the terminal OXT is not among its obligatory atoms.
  EXPECT_EQ (1u, ala.count (AtomType::aCB));
  EXPECT_EQ (0u, ala.count (AtomType::aOXT));
}

// Bond graphs exist here only for the eight plain nucleotides, and the same graph object comes
// back on every call.
TEST (ResidueTopology, BondGraphs)
{
  const struct { const ResidueType *type; size_t vertices, edges; } cases[] = {
    { ResidueType::rRA, 37, 39 }, { ResidueType::rRC, 35, 36 }, { ResidueType::rRG, 39, 41 },
    { ResidueType::rRU, 35, 36 }, { ResidueType::rDA, 36, 38 }, { ResidueType::rDC, 34, 35 },
    { ResidueType::rDG, 38, 40 }, { ResidueType::rDT, 37, 38 },
  };
  for (const auto &c : cases)
    {
      // The result is a pointer into storage shared by all callers: comparing it with a second
      // call checks that the graph is built only once.
      const ResidueTopology::BondGraph *g = ResidueTopology::get (c.type);
      ASSERT_NE (nullptr, g) << c.type;
      EXPECT_EQ (c.vertices, g->size ()) << c.type;
      EXPECT_EQ (c.edges, g->edgeSize ()) << c.type;
      EXPECT_EQ (g, ResidueTopology::get (c.type));
      // Pseudo-atoms and H5T are not vertices, even though PSO belongs to the obligatory set.
      EXPECT_FALSE (g->contains (AtomType::aPSX));
      EXPECT_FALSE (g->contains (AtomType::aH5T));
      // Every vertex is bonded, and the bonds connect the whole residue.
      for (size_t l = 0; l < g->size (); ++l)
        EXPECT_FALSE (g->internalNeighborhood (l).empty ()) << c.type << " " << l;
      // Depth-first walk from vertex 0 with an explicit stack. insert().second is true only the
      // first time an index is seen, so each vertex is pushed once. For rRA, seen must grow to 37.
      std::set<unsigned int> seen { 0 };
      std::vector<unsigned int> todo { 0 };
      while (!todo.empty ())
        {
          unsigned int l = todo.back ();
          todo.pop_back ();
          for (unsigned int n : g->internalNeighborhood (l))
            if (seen.insert (n).second)
              todo.push_back (n);
        }
      EXPECT_EQ (g->size (), seen.size ()) << c.type;
    }

  const ResidueTopology::BondGraph *ra = ResidueTopology::get (ResidueType::rRA);
  // Vertex indices follow insertion order: C1' is first and N9 is last, at 36 of the 37.
  EXPECT_EQ (AtomType::aC1p, ra->internalGetVertex (0));
  EXPECT_EQ (AtomType::aN9, ra->internalGetVertex (36));

  const ResidueTopology::BondGraph *dt = ResidueTopology::get (ResidueType::rDT);
  // Thymine's methyl carbon C5M hangs off C5, and the DNA graph has no O2' vertex.
  EXPECT_TRUE (dt->areConnected (AtomType::aC5, AtomType::aC5M));
  EXPECT_FALSE (dt->contains (AtomType::aO2p));
  EXPECT_TRUE (ResidueTopology::get (ResidueType::rRU)->areConnected (AtomType::aHO2p,
                                                                      AtomType::aO2p));

  // The glycosidic bond follows the 20 sugar bonds; its value keeps the order of creation.
  const ResidueTopology::BondGraph *rg = ResidueTopology::get (ResidueType::rRG);
  // Edge 20 is the 21st edge, created after the 20 sugar bonds. Its ends stay in the order they
  // were given, N9 first.
  EXPECT_EQ (ResidueTopology::Bond (AtomType::aN9, AtomType::aC1p), rg->internalGetEdge (20));
  std::ostringstream oss;
  oss << rg->internalGetEdge (20);
  // C1' prints with an asterisk as C1*.
  EXPECT_EQ ("(N9,C1*)", oss.str ());

  // No graph, and asking again still gives none.
  for (const ResidueType *t : { ResidueType::rA, ResidueType::rALA, ResidueType::rNull })
    {
      // Asking twice checks that a failed lookup is not remembered as some non-null graph.
      EXPECT_EQ (nullptr, ResidueTopology::get (t));
      EXPECT_EQ (nullptr, ResidueTopology::get (t));
    }
}
