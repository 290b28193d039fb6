// Cycles of a graph model turned into models of a molecule: the ring of four residues, the
// square with a chord, an acyclic model, plain-model molecules and a pair joined one way.
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "Exception.h"
#include "GraphModel.h"
#include "ModelFactoryMethod.h"
#include "Molecule.h"
#include "PropertyType.h"
#include "Relation.h"

using namespace ribozen;

namespace
{
  // Residues A1..An, and for each pair an edge each way (only one way when oneWay).
  void build (GraphModel &g, int n, const std::vector<std::pair<int, int> > &pairs, bool oneWay = false)
  {
    for (int i = 0; i < n; ++i)
      g.insert (Residue (ResidueType::rRA, ResId ('A', i + 1, ' '), { Atom (5.0f * i, 0, 0, AtomType::aC1p) }));
    Relation::LabelSet labels;
    labels.insert (PropertyType::pStack);
    for (size_t k = 0; k < pairs.size (); ++k)
      {
        unsigned int a = pairs[k].first, b = pairs[k].second;
        ASSERT_TRUE (g.internalConnect (a, b, Relation::createSymbolic (&g[a], &g[b], PropertyType::pNull,
                                                                        PropertyType::pNull, labels), 0));
        if (oneWay && k + 1 == pairs.size ())
          continue;
        ASSERT_TRUE (g.internalConnect (b, a, Relation::createSymbolic (&g[b], &g[a], PropertyType::pNull,
                                                                        PropertyType::pNull, labels), 0));
      }
  }

  const std::vector<std::pair<int, int> > ring = { { 0, 1 }, { 1, 2 }, { 2, 3 }, { 3, 0 } };
}

TEST (GraphModelCycles, FourResidueRingGivesOneGraphModelWithEightEdges)
{
  for (bool useUnion : { false, true })
    {
      GraphModel g;
      build (g, 4, ring);
      GraphModelFM fm;
      Molecule mol (&fm);
      if (useUnion)
        g.unionMinimumCycleBases (mol);
      else
        g.minimumCycleBasis (mol);

      ASSERT_EQ (1u, mol.size ());
      GraphModel *cycle = dynamic_cast<GraphModel*> (&mol.back ());
      ASSERT_NE (nullptr, cycle);
      ASSERT_EQ (4u, cycle->size ());
      EXPECT_EQ (8u, cycle->edgeSize ());
      // Every relation is bound to the copies of the new model, and every step of the ring
      // is there both ways.
      for (GraphModel::edge_const_iterator e = cycle->edge_begin (); e != cycle->edge_end (); ++e)
        {
          int owned = 0;
          for (unsigned int i = 0; i < 4; ++i)
            owned += ((*e)->getRef () == cycle->internalGetVertex (i))
              + ((*e)->getRes () == cycle->internalGetVertex (i));
          EXPECT_EQ (2, owned);
        }
      for (unsigned int i = 0; i < 4; ++i)
        {
          int a = (*cycle)[i].getResId ().getResNo (), b = (*cycle)[(i + 1) % 4].getResId ().getResNo ();
          EXPECT_EQ (1, std::abs (a - b) % 2) << a << " " << b;
          EXPECT_TRUE (cycle->internalAreConnected (i, (i + 1) % 4));
          EXPECT_TRUE (cycle->internalAreConnected ((i + 1) % 4, i));
        }
    }
}

TEST (GraphModelCycles, CountsAndPlainModels)
{
  struct Case { int n; std::vector<std::pair<int, int> > pairs; unsigned int basis, unionSize; };
  const Case cases[] = {
    { 3, { { 0, 1 }, { 1, 2 } }, 0, 0 },                                   // acyclic
    { 4, ring, 1, 1 },
    { 4, { { 0, 1 }, { 1, 2 }, { 2, 3 }, { 3, 0 }, { 0, 2 } }, 2, 2 },     // square with a chord
  };
  for (const Case &c : cases)
    {
      GraphModel g;
      build (g, c.n, c.pairs);
      ModelFM fm;
      Molecule basis (&fm), all (&fm);
      g.minimumCycleBasis (basis);
      g.unionMinimumCycleBases (all);
      EXPECT_EQ (c.basis, basis.size ());
      EXPECT_EQ (c.unionSize, all.size ());
      for (const AbstractModel &m : basis)
        {
          EXPECT_EQ (nullptr, dynamic_cast<const GraphModel*> (&m));
          EXPECT_GE (m.size (), 3u);
        }
    }
}

TEST (GraphModelCycles, StepJoinedOneWayThrowsAndKeepsTheAppendedModel)
{
  GraphModel g;
  build (g, 3, { { 0, 1 }, { 1, 2 }, { 2, 0 } }, true);
  GraphModelFM fm;
  Molecule mol (&fm);
  EXPECT_THROW (g.minimumCycleBasis (mol), NoSuchElementException);
  // The model being filled was appended before the failure and stays.
  EXPECT_EQ (1u, mol.size ());
}
