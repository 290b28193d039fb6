// The flow network: its step-by-step preflow push (traces and how flow is spread over the
// edges), the flow-carrying connections and the dump.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "MaximumFlowGraph.h"
#include "Messagestream.h"
#include "TestSupport.h"

using namespace ribozen;

namespace fixture
{
  // A hydrogen-bond stand-in: the capacity is its value.
  struct Bond
  {
    float value;
    Bond (float v = 0) : value (v) {}
    virtual ~Bond () {}
    float getValue () const { return value; }
    bool operator== (const Bond &b) const { return value == b.value; }
  };

  std::ostream& operator<< (std::ostream &os, const Bond &b) { return os << "<" << b.value << ">"; }
}

using fixture::Bond;

template class ribozen::Graph<unsigned int, Bond, float, float>;
template class ribozen::OrientedGraph<unsigned int, Bond, float, float>;
template class ribozen::MaximumFlowGraph<unsigned int, Bond, float>;

namespace
{
  typedef MaximumFlowGraph<unsigned int, Bond, float> Network;

  struct Edge { unsigned int h, t; float capacity; };

  // Vertices 0 (source) and 1 (sink) first, so that values and labels agree.
  void build (Network &g, unsigned int n, const std::vector<Edge> &edges)
  {
    for (unsigned int v = 0; v < n; ++v)
      g.insert (v);
    for (const Edge &e : edges)
      ASSERT_TRUE (g.internalConnect (e.h, e.t, Bond (e.capacity), 0.0f));
  }

  // Runs the flow with gOut at the given level and returns what it printed, line by line.
  // The traces print floats in gOut's current precision, which earlier annotations leave at
  // 8 digits: the default is set for the run.
  std::vector<std::string> run (Network &g, unsigned int source, unsigned int sink,
                                unsigned int level)
  {
    const std::streamsize precision = gOut.precision (6);
    const std::string out = testsupport::outAtLevel (level, [&] { g.preFlowPush (source, sink); });
    gOut.precision (precision);
    return testsupport::lines (out);
  }

  float flow (Network &g, unsigned int h, unsigned int t) { return g.internalGetEdgeWeight (h, t); }
}

TEST (MaximumFlowGraph, ChainTrace)
{
  Network g;
  build (g, 4, {{0, 2, 1.0f}, {2, 3, 0.6f}, {3, 1, 1.0f}});
  std::vector<std::string> expected = {
    "Labels [0 2147483647 2147483647 2147483647]",
    "Labels [0 3 1 2]",
    "Active 2 ",
    "Excess [-1 0 1 0]",
    "Relabeling [2]",
    "Pushing 0.6 from 2 to 3",
    "         AddingA 3",
    "Residual",
    "  max_dist back residual = 1",
    "Relabel[2] from 1 to -1 (excess = 0.4)",
    "Relabeling [2]",
    "Pushing back 0.4 from 2 to 0",
    "Relabeling [3]",
    "Pushing 0.6 from 3 to 1",
  };
  EXPECT_EQ (expected, run (g, 0, 1, 5));
  EXPECT_FLOAT_EQ (0.6f, flow (g, 0, 2));
  EXPECT_FLOAT_EQ (0.6f, flow (g, 2, 3));
  EXPECT_FLOAT_EQ (0.6f, flow (g, 3, 1));

  // Below level 5 the same computation prints nothing.
  Network quiet;
  build (quiet, 4, {{0, 2, 1.0f}, {2, 3, 0.6f}, {3, 1, 1.0f}});
  EXPECT_TRUE (run (quiet, 0, 1, 4).empty ());
  EXPECT_FLOAT_EQ (0.6f, flow (quiet, 0, 2));
  EXPECT_FLOAT_EQ (0.6f, flow (quiet, 3, 1));
}

// The source feeds a hydrogen 2 with `excess`; the hydrogen reaches lone pairs 3, 4, ...
// through residuals `caps`, each lone pair draining into the sink. The hydrogen's excess
// is shared by filling the residuals that fit under an equal share, then giving the equal
// share of what is left to the others; when everything fits, the residuals are filled and
// the rest goes back to the source.
TEST (MaximumFlowGraph, ExcessSharedOverResiduals)
{
  struct Case { float excess; std::vector<float> caps; std::vector<float> pushed; float kept; };
  std::vector<Case> cases = {
    {1.0f, {0.3f, 0.9f}, {0.3f, 0.7f}, 1.0f},
    {1.0f, {0.9f, 0.3f}, {0.7f, 0.3f}, 1.0f},
    {1.0f, {0.2f, 0.3f}, {0.2f, 0.3f}, 0.5f},
    {1.0f, {0.5f, 0.5f, 0.5f}, {1.0f / 3, 1.0f / 3, 1.0f / 3}, 1.0f},
    {1.0f, {0.9f, 0.1f, 0.2f}, {0.7f, 0.1f, 0.2f}, 1.0f},
    {0.5f, {1.0f}, {0.5f}, 0.5f},
    {1.0f, {}, {}, 0.0f},
  };
  for (const Case &c : cases)
    {
      SCOPED_TRACE (testing::PrintToString (c.caps));
      Network g;
      std::vector<Edge> edges = {{0, 2, c.excess}};
      for (unsigned int i = 0; i < c.caps.size (); ++i)
        {
          edges.push_back ({2, 3 + i, c.caps[i]});
          edges.push_back ({3 + i, 1, 1.0f});
        }
      build (g, 3 + c.caps.size (), edges);
      run (g, 0, 1, 2);
      for (unsigned int i = 0; i < c.caps.size (); ++i)
        {
          EXPECT_FLOAT_EQ (c.pushed[i], flow (g, 2, 3 + i));
          EXPECT_FLOAT_EQ (c.pushed[i], flow (g, 3 + i, 1));
        }
      EXPECT_NEAR (c.kept, flow (g, 0, 2), 1e-6);
      EXPECT_EQ (edges.size (), g.edgeSize ());
    }
}

// Two hydrogens and two lone pairs: flow is conserved at every inner vertex and stays
// within capacity; an unreachable part keeps its flows and the maximal label.
TEST (MaximumFlowGraph, ConservationAndUnreachableVertices)
{
  Network g;
  build (g, 8, {{0, 2, 1.0f}, {0, 3, 1.0f}, {2, 4, 0.8f}, {2, 5, 0.5f}, {3, 4, 0.7f},
                {4, 1, 1.0f}, {5, 1, 1.0f}, {6, 7, 0.5f}});
  g.internalSetEdgeWeight (6, 7, 0.25f);
  std::vector<std::string> trace = run (g, 0, 1, 5);
  ASSERT_GE (trace.size (), 2u);
  EXPECT_EQ ("Labels [0 3 1 1 2 2 2147483647 2147483647]", trace[1]);

  for (unsigned int v = 2; v < 6; ++v)
    {
      float in = 0, out = 0;
      for (unsigned int u : g.internalInNeighborhood (v))
        in += flow (g, u, v);
      for (unsigned int w : g.internalOutNeighborhood (v))
        {
          out += flow (g, v, w);
          EXPECT_LE (flow (g, v, w), g.internalGetEdge (v, w).getValue () + 1e-6f);
          EXPECT_GE (flow (g, v, w), 0.0f);
        }
      EXPECT_NEAR (in, out, 1e-5) << v;
    }
  EXPECT_NEAR (flow (g, 0, 2) + flow (g, 0, 3), flow (g, 4, 1) + flow (g, 5, 1), 1e-5);
  EXPECT_EQ (0.25f, flow (g, 6, 7));
}

TEST (MaximumFlowGraph, ConnectionsAndAbsentTerminals)
{
  Network g;
  g.insert (0);
  g.insert (1);
  EXPECT_TRUE (g.connect (0, 1, Bond (0.5f), 0.125f));
  EXPECT_FALSE (g.connect (0, 1, Bond (0.9f), 0.0f));
  EXPECT_FALSE (g.connect (0, 9, Bond (0.9f), 0.0f));
  EXPECT_FALSE (g.internalConnect (1, 2, Bond (0.9f), 0.0f));

  // Edges without a flow are refused whatever the route; with a weight through the base
  // they are accepted as the flow-carrying ones are.
  Graph<unsigned int, Bond, float, float> &base = g;
  EXPECT_FALSE (base.connect (1, 0, Bond (0.9f)));
  EXPECT_FALSE (base.internalConnect (1, 0, Bond (0.9f)));
  EXPECT_TRUE (base.connect (1, 1, Bond (0.3f), 0.25f));
  EXPECT_EQ (2u, g.edgeSize ());

  EXPECT_TRUE (run (g, 0, 7, 5).empty ());
  EXPECT_TRUE (run (g, 7, 1, 5).empty ());
  EXPECT_EQ (0.125f, flow (g, 0, 1));

  std::ostringstream os;
  os << g;
  EXPECT_EQ ("[MaximumFlowGraph]\n"
             "[Vertices]\n"
             "    0  0  0\n"
             "    1  1  0\n"
             "[Edges]\n"
             "    0  <0.5>  0.125\n"
             "    1  <0.3>  0.25\n"
             "[Adjacency matrix]\n"
             "         0    1\n"
             "    0    .    0\n"
             "    1    .    1\n", os.str ());

  std::unique_ptr<Graph<unsigned int, Bond, float, float>> clone (g.cloneGraph ());
  Network *copy = dynamic_cast<Network*> (clone.get ());
  ASSERT_NE (nullptr, copy);
  copy->preFlowPush (0, 1);
  EXPECT_EQ (0.5f, copy->internalGetEdgeWeight (0, 1));
  EXPECT_EQ (0.125f, flow (g, 0, 1));
}
