// Cycle bases of unit-weight undirected graphs: the shortest-path trees, one minimum cycle
// basis, the union of all minimum cycle bases (the relevant cycles), their level-3 and
// level-4 traces on gOut, and a brute-force check of both results on a table of graphs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Exception.h"
#include "Messagestream.h"
#include "OrientedGraph.h"
#include "Path.h"
#include "TestSupport.h"
#include "UndirectedGraph.h"
#include "stlio.h"

using namespace ribozen;
using testsupport::LevelGuard;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

typedef UndirectedGraph<unsigned int, bool, unsigned int, unsigned int> LabelGraph;
typedef OrientedGraph<unsigned int, bool, bool, unsigned int> PathGraph;
typedef Path<unsigned int, unsigned int> UPath;
typedef std::vector<std::pair<unsigned int, unsigned int> > EdgeList;

namespace
{
  // Vertices 0 .. n-1 with weight 0, every edge of value true and weight 1, as the model
  // builds its graph.
  LabelGraph makeGraph (unsigned int n, const EdgeList &edges)
  {
    LabelGraph g;
    for (unsigned int v = 0; v < n; ++v)
      g.insert (v, 0u);
    for (const auto &e : edges)
      g.internalConnect (e.first, e.second, true, 1u);
    return g;
  }

  std::string printed (const std::vector<UPath> &paths)
  {
    std::ostringstream oss;
    oss << paths;
    return oss.str ();
  }

  std::vector<UPath> basis (const LabelGraph &g)
  {
    std::vector<UPath> cycles;
    g.internalMinimumCycleBasis (cycles);
    return cycles;
  }

  std::vector<UPath> relevant (const LabelGraph &g)
  {
    std::vector<UPath> cycles;
    g.internalUnionMinimumCycleBases (cycles);
    return cycles;
  }

  const EdgeList triangle { { 0, 1 }, { 1, 2 }, { 2, 0 } };
  const EdgeList square { { 0, 1 }, { 1, 2 }, { 2, 3 }, { 3, 0 } };
  const EdgeList squareChord { { 0, 1 }, { 1, 2 }, { 2, 3 }, { 3, 0 }, { 0, 2 } };
  const EdgeList k4 { { 0, 1 }, { 0, 2 }, { 0, 3 }, { 1, 2 }, { 1, 3 }, { 2, 3 } };
  const EdgeList k23 { { 0, 2 }, { 0, 3 }, { 0, 4 }, { 1, 2 }, { 1, 3 }, { 1, 4 } };
  const EdgeList cube { { 0, 1 }, { 1, 2 }, { 2, 3 }, { 3, 0 }, { 4, 5 }, { 5, 6 }, { 6, 7 }, { 7, 4 },
                        { 0, 4 }, { 1, 5 }, { 2, 6 }, { 3, 7 } };

  // Brute force over all simple cycles, as edge masks.
  struct Oracle
  {
    unsigned int n;
    EdgeList edges;
    std::map<std::pair<unsigned int, unsigned int>, unsigned int> label;
    std::vector<std::uint64_t> cycles;   // every simple cycle once, sorted by length

    Oracle (unsigned int nv, const EdgeList &el) : n (nv), edges (el)
    {
      for (unsigned int i = 0; i < edges.size (); ++i)
        {
          label[{ edges[i].first, edges[i].second }] = i;
          label[{ edges[i].second, edges[i].first }] = i;
        }
      std::set<std::uint64_t> found;
      for (unsigned int s = 0; s < n; ++s)
        {
          std::vector<unsigned int> walk { s };
          search (s, walk, 0, found);
        }
      cycles.assign (found.begin (), found.end ());
      std::stable_sort (cycles.begin (), cycles.end (), [] (std::uint64_t a, std::uint64_t b) {
        return __builtin_popcountll (a) < __builtin_popcountll (b);
      });
    }

    // Cycles whose smallest vertex is the start s.
    void search (unsigned int s, std::vector<unsigned int> &walk, std::uint64_t mask, std::set<std::uint64_t> &found)
    {
      unsigned int u = walk.back ();
      for (unsigned int v = 0; v < n; ++v)
        {
          auto it = label.find ({ u, v });
          if (it == label.end () || v < s)
            continue;
          if (v == s && walk.size () >= 3)
            found.insert (mask | (1ull << it->second));
          if (v == s || std::find (walk.begin (), walk.end (), v) != walk.end ())
            continue;
          walk.push_back (v);
          search (s, walk, mask | (1ull << it->second), found);
          walk.pop_back ();
        }
    }

    std::uint64_t mask (const UPath &p) const
    {
      std::uint64_t m = 0;
      for (size_t i = 0; i < p.size (); ++i)
        m |= 1ull << label.at ({ p[i], p[(i + 1) % p.size ()] });
      return m;
    }

    // Adds v to a GF(2) basis kept by leading bit; false if v was already in its span.
    static bool addIndependent (std::map<int, std::uint64_t> &rows, std::uint64_t v)
    {
      while (v)
        {
          int lead = 63 - __builtin_clzll (v);
          auto it = rows.find (lead);
          if (it == rows.end ())
            {
              rows[lead] = v;
              return true;
            }
          v ^= it->second;
        }
      return false;
    }

    static bool inSpan (std::map<int, std::uint64_t> rows, std::uint64_t v) { return !addIndependent (rows, v); }

    // The cycles that are not sums of strictly shorter cycles.
    std::set<std::uint64_t> relevantCycles () const
    {
      std::set<std::uint64_t> result;
      std::map<int, std::uint64_t> shorter, current;
      int length = 0;
      for (std::uint64_t c : cycles)
        {
          if (__builtin_popcountll (c) != length)
            {
              shorter = current;
              length = __builtin_popcountll (c);
            }
          if (!inSpan (shorter, c))
            result.insert (c);
          addIndependent (current, c);
        }
      return result;
    }

    unsigned int minimumBasisWeight () const
    {
      std::map<int, std::uint64_t> rows;
      unsigned int weight = 0;
      for (std::uint64_t c : cycles)
        if (addIndependent (rows, c))
          weight += __builtin_popcountll (c);
      return weight;
    }

    unsigned int components () const
    {
      std::vector<unsigned int> parent (n);
      for (unsigned int v = 0; v < n; ++v)
        parent[v] = v;
      std::function<unsigned int (unsigned int)> root = [&] (unsigned int v) {
        return parent[v] == v ? v : parent[v] = root (parent[v]);
      };
      unsigned int c = n;
      for (const auto &e : edges)
        if (root (e.first) != root (e.second))
          {
            parent[root (e.first)] = root (e.second);
            --c;
          }
      return c;
    }

    // A cycle path lists distinct vertices joined by graph edges, closing edge included,
    // and its value is its length.
    ::testing::AssertionResult isCycle (const UPath &p) const
    {
      std::set<unsigned int> distinct (p.begin (), p.end ());
      if (p.size () < 3 || distinct.size () != p.size () || p.getValue () != p.size ())
        return ::testing::AssertionFailure () << "ill-formed cycle";
      for (size_t i = 0; i < p.size (); ++i)
        if (!label.count ({ p[i], p[(i + 1) % p.size ()] }))
          return ::testing::AssertionFailure () << "no edge " << p[i] << "-" << p[(i + 1) % p.size ()];
      return ::testing::AssertionSuccess ();
    }
  };
}

TEST (CycleBasis, ShortestPathTrees)
{
  LabelGraph g = makeGraph (5, square);   // vertex 4 is isolated
  std::vector<UPath> spt;

  // Vertex 1 is taken before vertex 3 at equal distance, and 3 offers only an equal length.
  g.sptDijkstraTiernan (0, spt, std::less<unsigned int> ());
  EXPECT_EQ ("[[ 0 ] 4294967295 [ 0 1 ] 1 [ 0 1 2 ] 2 [ 0 3 ] 1 [ 0 ] 4294967295]", printed (spt));

  // Inner vertices must have larger labels than the source: from 2 nothing relays through 1.
  g.sptDijkstraTiernan (2, spt, std::less<unsigned int> ());
  EXPECT_EQ ("[[ 2 3 0 ] 2 [ 2 1 ] 1 [ 2 ] 4294967295 [ 2 3 ] 1 [ 2 ] 4294967295]", printed (spt));

  // With the greater-than predicate nothing below 0 exists: only the neighbours are reached.
  g.sptDijkstraTiernan (0, spt, std::greater<unsigned int> ());
  EXPECT_EQ ("[[ 0 ] 4294967295 [ 0 1 ] 1 [ 0 ] 4294967295 [ 0 3 ] 1 [ 0 ] 4294967295]", printed (spt));
}

TEST (CycleBasis, NamedGraphs)
{
  struct Row
  {
    const char *name;
    unsigned int n;
    EdgeList edges;
    std::string minimum, all;
  };
  const Row rows[] = {
    { "triangle", 3, triangle, "[[ 0 1 2 ] 3]", "[[ 2 1 0 ] 3]" },
    { "square", 4, square, "[[ 0 1 2 3 ] 4]", "[[ 3 0 1 2 ] 4]" },
    { "square with chord", 4, squareChord, "[[ 0 1 2 ] 3 [ 0 2 3 ] 3]", "[[ 2 1 0 ] 3 [ 3 2 0 ] 3]" },
    { "K4", 4, k4, "[[ 0 1 2 ] 3 [ 0 1 3 ] 3 [ 0 2 3 ] 3]",
      "[[ 2 1 0 ] 3 [ 3 1 0 ] 3 [ 3 2 0 ] 3 [ 3 2 1 ] 3]" },
    { "K2,3", 5, k23, "[[ 0 2 1 3 ] 4 [ 0 2 1 4 ] 4]", "[[ 3 0 2 1 ] 4 [ 4 0 2 1 ] 4 [ 4 0 3 1 ] 4]" },
    // Each relevant cycle starts at its largest label, the root of its prototype.
    { "cube", 8, cube, "[[ 0 1 2 3 ] 4 [ 0 4 5 1 ] 4 [ 0 4 7 3 ] 4 [ 1 5 6 2 ] 4 [ 2 6 7 3 ] 4]",
      "[[ 3 0 1 2 ] 4 [ 5 1 0 4 ] 4 [ 6 2 1 5 ] 4 [ 7 3 0 4 ] 4 [ 7 3 2 6 ] 4 [ 7 4 5 6 ] 4]" },
  };
  for (const Row &row : rows)
    {
      LabelGraph g = makeGraph (row.n, row.edges);
      std::vector<UPath> mcb = basis (g);
      EXPECT_EQ (row.minimum, printed (mcb)) << row.name;
      EXPECT_EQ (row.all, printed (relevant (g))) << row.name;
      // m - n + c, every graph here being connected.
      EXPECT_EQ (row.edges.size () - row.n + 1, mcb.size ()) << row.name;
    }
}

TEST (CycleBasis, AgreesWithBruteForce)
{
  const EdgeList petersen { { 0, 1 }, { 1, 2 }, { 2, 3 }, { 3, 4 }, { 4, 0 }, { 0, 5 }, { 1, 6 }, { 2, 7 },
                            { 3, 8 }, { 4, 9 }, { 5, 7 }, { 7, 9 }, { 9, 6 }, { 6, 8 }, { 8, 5 } };
  const EdgeList k33 { { 0, 3 }, { 0, 4 }, { 0, 5 }, { 1, 3 }, { 1, 4 }, { 1, 5 }, { 2, 3 }, { 2, 4 }, { 2, 5 } };
  const EdgeList k5 { { 0, 1 }, { 0, 2 }, { 0, 3 }, { 0, 4 }, { 1, 2 }, { 1, 3 }, { 1, 4 }, { 2, 3 }, { 2, 4 }, { 3, 4 } };
  // A wheel whose hub has the middle label, so that roots see it both ways.
  const EdgeList wheel { { 0, 1 }, { 1, 2 }, { 2, 4 }, { 4, 5 }, { 5, 0 }, { 3, 0 }, { 3, 1 }, { 3, 2 }, { 3, 4 }, { 3, 5 } };
  // Two components: a triangle and a hexagon sharing nothing, labels interleaved.
  const EdgeList apart { { 0, 2 }, { 2, 4 }, { 4, 0 }, { 1, 3 }, { 3, 5 }, { 5, 7 }, { 7, 8 }, { 8, 6 }, { 6, 1 } };
  // A hexagon and an octagon sharing an edge, with pendant trees; several shortest paths.
  const EdgeList fused { { 0, 1 }, { 1, 2 }, { 2, 3 }, { 3, 4 }, { 4, 5 }, { 5, 0 }, { 3, 6 }, { 6, 7 }, { 7, 8 },
                         { 8, 9 }, { 9, 10 }, { 10, 11 }, { 11, 2 }, { 11, 12 }, { 12, 13 } };
  // The 3 x 3 grid: four squares, its border an eight-cycle sum of them.
  const EdgeList grid { { 0, 1 }, { 1, 2 }, { 3, 4 }, { 4, 5 }, { 6, 7 }, { 7, 8 }, { 0, 3 }, { 3, 6 }, { 1, 4 },
                        { 4, 7 }, { 2, 5 }, { 5, 8 } };
  struct Row { const char *name; unsigned int n; EdgeList edges; };
  const Row rows[] = {
    { "triangle", 3, triangle }, { "square", 4, square }, { "square with chord", 4, squareChord },
    { "K4", 4, k4 }, { "K2,3", 5, k23 }, { "cube", 8, cube }, { "Petersen", 10, petersen },
    { "K3,3", 6, k33 }, { "K5", 5, k5 }, { "wheel", 6, wheel }, { "two components", 9, apart },
    { "fused rings", 14, fused }, { "grid", 9, grid },
  };
  for (const Row &row : rows)
    {
      LabelGraph g = makeGraph (row.n, row.edges);
      Oracle oracle (row.n, row.edges);

      std::vector<UPath> mcb = basis (g);
      std::map<int, std::uint64_t> rows2;
      unsigned int weight = 0;
      for (const UPath &p : mcb)
        {
          EXPECT_TRUE (oracle.isCycle (p)) << row.name;
          EXPECT_TRUE (Oracle::addIndependent (rows2, oracle.mask (p))) << row.name << ": dependent basis";
          weight += p.getValue ();
        }
      EXPECT_EQ (row.edges.size () - row.n + oracle.components (), mcb.size ()) << row.name;
      EXPECT_EQ (oracle.minimumBasisWeight (), weight) << row.name;
      EXPECT_TRUE (std::is_sorted (mcb.begin (), mcb.end ())) << row.name;

      std::vector<UPath> all = relevant (g);
      std::multiset<std::uint64_t> found;
      for (const UPath &p : all)
        {
          EXPECT_TRUE (oracle.isCycle (p)) << row.name;
          found.insert (oracle.mask (p));
        }
      std::set<std::uint64_t> expected = oracle.relevantCycles ();
      EXPECT_EQ (std::multiset<std::uint64_t> (expected.begin (), expected.end ()), found) << row.name;
      EXPECT_TRUE (std::is_sorted (all.begin (), all.end ())) << row.name;
    }
}

TEST (CycleBasis, AcyclicGraphsCountLines)
{
  LevelGuard level (gOut, 3);
  struct Row { unsigned int n; EdgeList edges; };
  const Row rows[] = {
    { 0, {} },
    { 5, { { 0, 1 }, { 1, 2 }, { 1, 3 }, { 4, 3 } } },
    { 2, { { 0, 0 }, { 0, 1 }, { 1, 1 } } },   // self-loops are not cycles here
  };
  for (const Row &row : rows)
    {
      LabelGraph g = makeGraph (row.n, row.edges);
      CaptureStdout ();
      std::vector<UPath> mcb = basis (g);
      std::vector<UPath> all = relevant (g);
      EXPECT_EQ ("Found 0 potential cycles before elimination\n[]\nFound 0 cycles.\n"
                 "Found 0 potential prototypes before elimination\nFound 0 prototypes\nFound 0 cycles\n",
                 GetCapturedStdout ());
      EXPECT_TRUE (mcb.empty ());
      EXPECT_TRUE (all.empty ());
    }
}

TEST (CycleBasis, Traces)
{
  {
    LevelGuard level (gOut, 4);
    LabelGraph g = makeGraph (3, triangle);
    CaptureStdout ();
    basis (g);
    EXPECT_EQ ("Found 3 potential cycles before elimination\n"
               "[[ 0 1 2 ] 3 [ 1 0 2 ] 3 [ 2 0 1 ] 3]\n"
               "Marking [ 0 1 2 ] 3\nMarking [ 1 0 2 ] 3\nMarking [ 2 0 1 ] 3\n"
               "\nInserting marked cycles (3)\n\n"
               "Accepting [ 0 1 2 ] 3\nRejecting [ 1 0 2 ] 3\nRejecting [ 2 0 1 ] 3\ndone\n"
               "Found 1 cycles.\n",
               GetCapturedStdout ());

    // An even prototype shows its fields twice, the second time in the order r, p, y, q.
    g = makeGraph (4, square);
    CaptureStdout ();
    relevant (g);
    EXPECT_EQ ("[ 3 0 1 2 ] 4 r = 3 p = 0 q = 2 y = 1 r = 3 p = 0 y = 1 q = 2\n"
               "Found 1 potential prototypes before elimination\n"
               "[[ 3 0 1 2 ] 4 r = 3 p = 0 q = 2 y = 1]\n"
               "Found 1 prototypes\n"
               "[[ 3 0 1 2 ] 4 r = 3 p = 0 q = 2 y = 1]\n"
               "Found 1 cycles\n"
               "[[ 3 0 1 2 ] 4]\n",
               GetCapturedStdout ());
  }

  // Shown at level 3 only: the counts and the candidates.
  LevelGuard level (gOut, 3);
  LabelGraph g = makeGraph (4, squareChord);
  CaptureStdout ();
  relevant (g);
  EXPECT_EQ ("Found 3 potential prototypes before elimination\nFound 2 prototypes\nFound 2 cycles\n",
             GetCapturedStdout ());
}

TEST (CycleBasis, ShortestPathGraphs)
{
  // Two shortest paths from 0 to 3 through 1 and 2, recorded towards the root.
  PathGraph d;
  UPath a, b;
  a.assign ({ 0, 1, 3 });
  b.assign ({ 0, 2, 3 });
  d.addReversePath (a, 1);
  d.addReversePath (b, 1);
  d.addReversePath (a, 1);
  EXPECT_EQ (4u, d.size ());
  EXPECT_EQ (4u, d.edgeSize ());
  EXPECT_TRUE (d.areConnected (3, 1));
  EXPECT_FALSE (d.areConnected (1, 3));
  EXPECT_EQ ("[[ 0 1 3 ] 2 [ 0 2 3 ] 2]", printed (d.breadthFirstPaths (3)));
  EXPECT_EQ ("[[ 0 ] 0]", printed (d.breadthFirstPaths (0)));
  EXPECT_EQ ("[[ 9 ] 0]", printed (d.breadthFirstPaths (9)));
  d.addReversePath (UPath (), 1);
  EXPECT_EQ (4u, d.size ());
}

// addPath records a path of the undirected graph forwards, weighted as in that graph: on
// unit weights the mirror of addReversePath of the reversed path.
TEST (CycleBasis, PathsRecordedForwards)
{
  LabelGraph g;
  for (unsigned int v = 0; v < 4; ++v)
    g.insert (v, 0u);
  g.internalConnect (0, 1, true, 2u);
  g.internalConnect (2, 1, true, 3u);
  g.internalConnect (2, 3, true, 1u);
  g.internalConnect (3, 0, true, 5u);

  UPath via1, via3;
  via1.assign ({ 0, 1, 2 });
  via3.assign ({ 0, 3, 2 });
  PathGraph d;
  g.addPath (via1, d);
  g.addPath (via3, d);
  g.addPath (via1, d);
  EXPECT_EQ (4u, d.size ());
  EXPECT_EQ (4u, d.edgeSize ());
  EXPECT_TRUE (d.areConnected (0, 1));
  EXPECT_FALSE (d.areConnected (1, 0));
  EXPECT_EQ (3u, d.getEdgeWeight (1, 2));
  // Every maximal path from 2 backwards reaches 0; each weighs what it weighs in g.
  EXPECT_EQ ("[[ 2 ] 0]", printed (d.breadthFirstPaths (2)));
  EXPECT_EQ ("[[ 2 1 0 ] 5 [ 2 3 0 ] 6]", printed (d.breadthFirstPaths (0)));

  LabelGraph unit = makeGraph (4, square);
  for (const UPath &p : { via1, via3 })
    {
      PathGraph forwards, backwards;
      UPath reversed;
      reversed.assign (p.rbegin (), p.rend ());
      unit.addPath (p, forwards);
      backwards.addReversePath (reversed, 1);
      EXPECT_TRUE (forwards == backwards) << printed (std::vector<UPath> { p });
    }

  // A step that is no edge of g changes nothing.
  PathGraph before = d;
  UPath across;
  across.assign ({ 3, 0, 2 });
  EXPECT_THROW (g.addPath (across, d), NoSuchElementException);
  across.assign ({ 1, 9 });
  EXPECT_THROW (g.addPath (across, d), NoSuchElementException);
  across.assign ({ 7 });
  EXPECT_THROW (g.addPath (across, d), NoSuchElementException);
  EXPECT_TRUE (before == d);
  PathGraph lone;
  across.assign ({ 3 });
  g.addPath (across, lone);
  g.addPath (UPath (), lone);
  EXPECT_EQ (1u, lone.size ());
  EXPECT_EQ (0u, lone.edgeSize ());
}

TEST (CycleBasis, EliminationBookkeeping)
{
  LabelGraph g = makeGraph (4, squareChord);

  // A path over a missing edge throws the default exception and leaks nothing.
  std::vector<UPath> bag (1);
  bag[0].assign ({ 1, 3, 0 });
  bag[0].setValue (3);
  EXPECT_THROW (g.gaussianElimination (bag), NoSuchElementException);
  std::vector<UPath> empty;
  EXPECT_TRUE (g.gaussianElimination (empty).empty ());

  // Independent rows stay in pivot order; the sum of two rows reduces to zero.
  std::vector<std::vector<bool> > matrix;
  std::vector<bool> v1 { false, true, true, false, false };
  std::vector<bool> v2 { true, false, true, false, false };
  auto r = g.gElimination (v1, matrix);
  EXPECT_FALSE (r.first);
  matrix.insert (r.second, v1);
  r = g.gElimination (v2, matrix);
  EXPECT_FALSE (r.first);
  EXPECT_TRUE (r.second == matrix.begin ());
  matrix.insert (r.second, v2);
  std::vector<bool> sum { true, true, false, false, false };
  r = g.gElimination (sum, matrix);
  EXPECT_TRUE (r.first);
  EXPECT_TRUE (r.second == matrix.end ());
  EXPECT_EQ (std::vector<bool> (5, false), sum);
}
