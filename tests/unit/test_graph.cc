// The graph containers: dumps, labels and their renumbering, both edge indexings, bulk
// loading and copies, over the element types the library instantiates them with.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Algo.h"
#include "Exception.h"
#include "OrientedGraph.h"
#include "UndirectedGraph.h"

using namespace ribozen;

namespace fixture
{
  // Stand-ins for residues, relations and atom types.
  struct Res
  {
    // Only id is compared, so two objects with one id are equivalent.
    int id;
    bool operator< (const Res &r) const { return id < r.id; }
  };
  // The graph only stores pointers to Rel, so kind is never read.
  struct Rel { int kind; };
  struct AtomKind { const char *key; };

  // Residue order through pointers; distinct objects with one id are the same vertex.
  typedef less_deref<Res> ResLess;

  // Bond edges are pairs of atom-kind pointers; the operator below lets graph dumps print them as
  // "key-key".
  typedef std::pair<const AtomKind*, const AtomKind*> Bond;
  std::ostream& operator<< (std::ostream &os, const Bond &b) { return os << b.first->key << "-" << b.second->key; }
}

using fixture::Res;
using fixture::Rel;
using fixture::AtomKind;

// Every member of the five instances of the library must compile.
template class ribozen::Graph<Res*, Rel*, int, int, fixture::ResLess>;
template class ribozen::OrientedGraph<Res*, Rel*, int, int, fixture::ResLess>;
template class ribozen::Graph<const AtomKind*, fixture::Bond, float, float>;
template class ribozen::UndirectedGraph<const AtomKind*, fixture::Bond, float, float>;
// These two unsigned instances differ only in their vertex weight type: unsigned here, bool in the
// next pair.
template class ribozen::Graph<unsigned int, bool, unsigned int, unsigned int>;
template class ribozen::UndirectedGraph<unsigned int, bool, unsigned int, unsigned int>;
template class ribozen::Graph<unsigned int, bool, bool, unsigned int>;
template class ribozen::OrientedGraph<unsigned int, bool, bool, unsigned int>;

namespace
{
  // Vertices are unsigned, edges char, vertex weights float and edge weights unsigned.
  typedef OrientedGraph<unsigned int, char, float, unsigned int> OGraph;
  typedef UndirectedGraph<unsigned int, char, float, unsigned int> UGraph;
  // With ResLess, vertex lookup compares the pointed-to ids, not the pointer values.
  typedef OrientedGraph<Res*, Rel*, int, int, fixture::ResLess> ResidueGraph;

  template <class G>
  std::string dump (const G &g)
  {
    std::ostringstream os;
    os << g;
    return os.str ();
  }

  // Vertex values are ten times their index, 0, 10, 20, ..., so a value is never mistaken for an
  // index.
  template <class G>
  void fill (G &g, unsigned int n)
  {
    for (unsigned int v = 0; v < n; ++v)
      g.insert (v * 10);
  }

  // Copies a neighborhood into a vector, keeping the order the container yields, so it can be
  // compared.
  template <class L>
  std::vector<unsigned int> vec (const L &l) { return std::vector<unsigned int> (l.begin (), l.end ()); }

  typedef std::vector<unsigned int> U;
}

TEST (Graph, Dumps)
{
  OGraph empty;
  // Even with no vertices, all four section headers and an empty matrix header row are printed.
  EXPECT_EQ ("[OrientedGraph]\n[Vertices]\n[Edges]\n[Adjacency matrix]\n     \n", dump (empty));

  OGraph g;
  // The second argument is the vertex weight, 0 when left out.
  g.insert (5, 0.5f);
  g.insert (7);
  g.insert (9, 2.0f);
  // internalConnect takes vertex indices and an optional edge weight, and edge labels are handed
  // out in connection order, 0 then 1.
  EXPECT_TRUE (g.internalConnect (0, 1, 'a', 11u));
  EXPECT_TRUE (g.internalConnect (2, 0, 'b'));
  // Vertex lines show index, value and weight; edge lines show label, edge and weight. Matrix rows
  // are heads, columns are tails, and "." marks no edge.
  EXPECT_EQ ("[OrientedGraph]\n"
             "[Vertices]\n"
             "    0  5  0.5\n"
             "    1  7  0\n"
             "    2  9  2\n"
             "[Edges]\n"
             "    0  a  11\n"
             "    1  b  0\n"
             "[Adjacency matrix]\n"
             "         0    1    2\n"
             "    0    .    0    .\n"
             "    1    .    .    .\n"
             "    2    1    .    .\n", dump (g));

  // The undirected matrix is symmetric; a self-loop sits on the diagonal.
  UGraph u;
  fill (u, 3);
  // The undirected edge gets label 0 at both (0, 2) and (2, 0).
  EXPECT_TRUE (u.internalConnect (0, 2, 'x'));
  EXPECT_TRUE (u.internalConnect (1, 1, 'y'));
  EXPECT_EQ ("[UndirectedGraph]\n"
             "[Vertices]\n"
             "    0  0  0\n"
             "    1  10  0\n"
             "    2  20  0\n"
             "[Edges]\n"
             "    0  x  0\n"
             "    1  y  0\n"
             "[Adjacency matrix]\n"
             "         0    1    2\n"
             "    0    .    .    0\n"
             "    1    .    1    .\n"
             "    2    0    .    .\n", dump (u));
}

TEST (Graph, InsertConnectAndFailures)
{
  OGraph g;
  // A duplicate insert returns false and keeps the first weight, 1.5.
  EXPECT_TRUE (g.insert (5, 1.5f));
  EXPECT_FALSE (g.insert (5, 9.0f));
  EXPECT_TRUE (g.insert (3));
  EXPECT_EQ (2u, g.size ());
  EXPECT_EQ (1.5f, g.internalGetVertexWeight (0));
  EXPECT_EQ (0.0f, g.getVertexWeight (3));
  // The label is the internal index: 3 was inserted second, so it gets 1.
  EXPECT_EQ (1u, g.getVertexLabel (3));

  EXPECT_TRUE (g.connect (5, 3, 'e', 4u));
  // A second edge on the same ordered pair, an unknown vertex or an index past the end all return
  // false rather than throwing.
  EXPECT_FALSE (g.connect (5, 3, 'f', 8u));
  EXPECT_FALSE (g.connect (5, 99, 'g'));
  EXPECT_FALSE (g.internalConnect (0, 2, 'h'));
  EXPECT_TRUE (g.areConnected (5, 3));
  EXPECT_FALSE (g.areConnected (3, 5));
  EXPECT_FALSE (g.internalAreConnected (0, 2));
  EXPECT_EQ (1u, g.edgeSize ());
  EXPECT_EQ ('e', g.getEdge (5, 3));
  EXPECT_EQ (4u, g.getEdgeWeight (5, 3));
  // The setter addresses the edge by its two vertex indices, while the one-argument getter takes
  // the edge label.
  g.internalSetEdgeWeight (0, 1, 6u);
  EXPECT_EQ (6u, g.internalGetEdgeWeight (0u));

  // find and erase of an absent value both return end() and leave the size at 2.
  EXPECT_EQ (g.end (), g.find (99));
  EXPECT_EQ (g.end (), g.erase (99));
  EXPECT_EQ (2u, g.size ());

  // Every getter reports an absent element with the bare default exception.
  const OGraph &c = g;
  // Each lambda reaches a missing vertex index, edge label or vertex pair, through const and
  // non-const overloads alike, so one loop checks them all.
  std::vector<std::function<void ()>> lookups = {
    [&] { g.internalGetVertex (2); },
    [&] { c.internalGetVertexWeight (2); },
    [&] { g.internalGetEdge (1u); },
    [&] { c.internalGetEdgeWeight (1u); },
    [&] { c.internalGetEdge (1, 0); },
    [&] { g.internalGetEdgeWeight (0, 2); },
    [&] { c.internalGetEdgeLabel (1, 0); },
    [&] { g.internalSetEdgeWeight (1, 0, 1u); },
    [&] { g.getEdgeWeight (5, 99); },
    [&] { g.getEdgeWeight (3, 5); },
    [&] { c.getVertexLabel (99); },
    [&] { g.setVertexWeight (99, 1.0f); },
  };
  for (size_t i = 0; i < lookups.size (); ++i)
    {
      try
        {
          lookups[i] ();
          ADD_FAILURE () << "lookup " << i << " did not throw";
        }
      catch (const NoSuchElementException &ex)
        {
          EXPECT_STREQ ("NoSuchElementException: ", ex.what ()) << i;
          // Line -1 and an empty file name show the exception carries no location.
          EXPECT_EQ (-1, ex.getLine ()) << i;
          EXPECT_EQ ("", ex.getFileName ()) << i;
        }
    }
  // None of the failed lookups changed the graph.
  EXPECT_EQ (2u, g.size ());
  EXPECT_EQ (1u, g.edgeSize ());
}

TEST (Graph, ResidueVerticesOrderedThroughPointers)
{
  // sameAsA is a separate object with a's id.
  Res a {1}, b {2}, sameAsA {1};
  Rel r {0};
  ResidueGraph g;
  EXPECT_TRUE (g.insert (&a));
  EXPECT_TRUE (g.insert (&b));
  // The duplicate is rejected, yet lookups and connect through it reach a's vertex, index 0.
  EXPECT_FALSE (g.insert (&sameAsA));
  EXPECT_TRUE (g.contains (&sameAsA));
  EXPECT_TRUE (g.connect (&sameAsA, &b, &r, 3));
  EXPECT_EQ (&r, g.internalGetEdge (0, 1));
  // A null vertex makes contains throw NullPointerException.
  EXPECT_THROW (g.contains (nullptr), NullPointerException);
}

// An element equivalent to a present vertex, or to an earlier one of the range, is skipped,
// so that every stored vertex keeps its index entry.
TEST (Graph, InsertRange)
{
  Res a {1}, b {2}, c {3}, sameAsA {1}, sameAsC {3};
  ResidueGraph g;
  // a is stored first, with weight 7.
  g.insert (&a, 7);
  std::vector<Res*> load = {&b, &sameAsA, &a, &c, &b, &sameAsC};
  // Working through the range: b is new, sameAsA and a match the present a, c is new, and the
  // second b and sameAsC match earlier range elements. Only b and c get added, in first-seen order
  // and with weight 0.
  g.insertRange (load.begin (), load.end ());

  ASSERT_EQ (3u, g.size ());
  EXPECT_EQ (&a, g.internalGetVertex (0));
  EXPECT_EQ (&b, g.internalGetVertex (1));
  EXPECT_EQ (&c, g.internalGetVertex (2));
  EXPECT_EQ (7, g.internalGetVertexWeight (0));
  EXPECT_EQ (0, g.internalGetVertexWeight (2));
  // Each vertex's label equals its position, so every stored vertex has a correct index entry.
  for (unsigned int i = 0; i < g.size (); ++i)
    EXPECT_EQ (i, g.getVertexLabel (g.internalGetVertex (i)));
}

TEST (Graph, Neighborhoods)
{
  OGraph g;
  fill (g, 4);
  g.internalConnect (2, 1, 'a');
  g.internalConnect (0, 1, 'b');
  g.internalConnect (1, 3, 'c');
  g.internalConnect (1, 0, 'd');
  g.internalConnect (1, 1, 'e');

  // The out-neighbors of 1 come back ascending, {0, 1, 3}, although the edges went in as 3, 0, 1;
  // the self-loop counts.
  EXPECT_EQ (U ({0, 1, 3}), vec (g.internalOutNeighborhood (1)));
  EXPECT_EQ (U ({0, 1, 2}), vec (g.internalInNeighborhood (1)));
  // By value, neighborhood means the out-neighborhood and returns vertex values.
  EXPECT_EQ (U ({0, 10, 30}), vec (g.neighborhood (10)));
  EXPECT_EQ (U ({0, 10, 20}), vec (g.inNeighborhood (10)));
  EXPECT_EQ (U ({1}), vec (g.internalNeighborhood (2)));
  // An unknown value or an index past the end gives an empty set, not an exception.
  EXPECT_TRUE (g.outNeighborhood (99).empty ());
  EXPECT_TRUE (g.inNeighborhood (99).empty ());
  EXPECT_TRUE (g.internalOutNeighborhood (4).empty ());
  EXPECT_TRUE (g.internalInNeighborhood (4).empty ());

  UGraph u;
  fill (u, 3);
  // Connecting (0, 2) after (2, 0) fails because both name the same undirected edge. The self-loop
  // that follows gets label 1.
  EXPECT_TRUE (u.internalConnect (2, 0, 'a'));
  EXPECT_FALSE (u.internalConnect (0, 2, 'b'));
  EXPECT_TRUE (u.internalConnect (0, 0, 'c'));
  EXPECT_TRUE (u.internalAreConnected (0, 2));
  EXPECT_EQ (2u, u.edgeSize ());
  EXPECT_EQ (1u, u.internalGetEdgeLabel (0, 0));
  EXPECT_EQ (0u, u.internalGetEdgeLabel (0, 2));
  // A vertex with a self-loop is in its own neighborhood.
  EXPECT_EQ (U ({0, 2}), vec (u.internalNeighborhood (0)));
  EXPECT_EQ (U ({0, 20}), vec (u.neighborhood (0)));
  EXPECT_EQ (U ({0}), vec (u.internalNeighborhood (2)));
  // An absent value, or index 3 in a three-vertex graph, gives an empty set.
  EXPECT_TRUE (u.neighborhood (5).empty ());
  EXPECT_TRUE (u.internalNeighborhood (3).empty ());
}

TEST (Graph, RemovalRenumbers)
{
  // Disconnecting shifts the edge labels above the removed one.
  OGraph g;
  // Edge 'a' gets label 0 and 'b' label 1. Removing 'a' shifts 'b' down to label 0.
  fill (g, 2);
  g.connect (0, 10, 'a');
  g.connect (10, 0, 'b');
  EXPECT_TRUE (g.disconnect (0, 10));
  EXPECT_FALSE (g.disconnect (0, 10));
  EXPECT_EQ (1u, g.edgeSize ());
  EXPECT_EQ (0u, g.internalGetEdgeLabel (1, 0));
  EXPECT_EQ ('b', g.internalGetEdge (0u));

  // Erasing vertex 1 drops (1, 0); vertex 2 becomes 1 and (0, 2) becomes (0, 1).
  OGraph h;
  // Edge 'x' gets label 0 and 'y' label 1. Erasing vertex 1 drops 'y', so 'x' keeps label 0 at its
  // new place (0, 1).
  fill (h, 3);
  h.internalConnect (0, 2, 'x');
  h.internalConnect (1, 0, 'y');
  // Erase by value returns an iterator to the vertex after it, 20, which now has index 1.
  OGraph::iterator next = h.erase (10);
  ASSERT_NE (h.end (), next);
  EXPECT_EQ (20u, *next);
  EXPECT_EQ (1u, h.getVertexLabel (20));
  EXPECT_EQ (1u, h.edgeSize ());
  EXPECT_EQ (0u, h.internalGetEdgeLabel (0, 1));
  EXPECT_EQ ('x', h.getEdge (0, 20));
  EXPECT_FALSE (h.contains (10));

  // Self-loops and edges in both directions all go with their vertex; the edges left are
  // compacted.
  OGraph k;
  // Labels run a0, b1, c2, d3, e4. Erasing vertex 1 removes a, c and d; b and e move to (0, 1) and
  // (1, 0).
  fill (k, 3);
  k.internalConnect (1, 1, 'a');
  k.internalConnect (0, 2, 'b');
  k.internalConnect (2, 1, 'c');
  k.internalConnect (1, 0, 'd');
  k.internalConnect (2, 0, 'e');
  k.internalErase (1);
  EXPECT_EQ (2u, k.edgeSize ());
  EXPECT_EQ ('b', k.internalGetEdge (k.internalGetEdgeLabel (0, 1)));
  EXPECT_EQ ('e', k.internalGetEdge (k.internalGetEdgeLabel (1, 0)));
  // The surviving labels are exactly 0 and 1, kept in their old relative order: b gets 0, e gets
  // 1.
  EXPECT_EQ (U ({0, 1}), U ({(unsigned) k.internalGetEdgeLabel (0, 1), (unsigned) k.internalGetEdgeLabel (1, 0)}));

  UGraph u;
  // Labels run a0, b1, c2, d3. Removing 'a' by values 10 and 0 shifts the others to b0, c1, d2, so
  // d is label 2.
  fill (u, 3);
  u.internalConnect (0, 1, 'a');
  u.internalConnect (1, 1, 'b');
  u.internalConnect (2, 1, 'c');
  u.internalConnect (2, 0, 'd');
  EXPECT_TRUE (u.disconnect (10, 0));
  EXPECT_FALSE (u.internalAreConnected (0, 1));
  EXPECT_EQ (2u, u.internalGetEdgeLabel (0, 2));
  // Erasing value 10 removes the self-loop b and the edge c. Only d survives, now between indices
  // 1 and 0 with label 0.
  u.erase (10);
  EXPECT_EQ (1u, u.edgeSize ());
  EXPECT_EQ ('d', u.internalGetEdge (1, 0));
  EXPECT_EQ (0u, u.internalGetEdgeLabel (0, 1));
  EXPECT_EQ (U ({1}), vec (u.internalNeighborhood (0)));

  OGraph one;
  one.insert (4);
  one.internalConnect (0, 0, 'z');
  // The end is taken after the erase: an argument list has no order of evaluation.
  const OGraph::iterator afterErase = one.erase (4);
  EXPECT_EQ (one.end (), afterErase);
  EXPECT_TRUE (one.empty ());
  EXPECT_EQ (0u, one.edgeSize ());
  // A graph emptied by erasing dumps exactly like a fresh one.
  EXPECT_EQ (dump (OGraph ()), dump (one));
}

TEST (Graph, BoolElementsThroughTheGetters)
{
  // Bool vertex weights and bool edges, read and written through the getters.
  OrientedGraph<unsigned int, bool, bool, unsigned int> g;
  g.insert (3u);
  g.insert (4u, true);
  g.internalConnect (0, 1, false, 2u);
  EXPECT_FALSE (g.internalGetVertexWeight (0));
  // The getters return assignable references, for vertex weights and for edges addressed by label.
  g.internalGetVertexWeight (0) = true;
  g.internalGetEdge (0u) = true;
  g.setVertexWeight (4u, false);
  EXPECT_TRUE (g.internalGetVertexWeight (0));
  EXPECT_FALSE (g.getVertexWeight (4u));
  EXPECT_TRUE (g.internalGetEdge (0, 1));
  // The 8 characters of "[Edges]\n" are skipped, then one edge line is read: label 0, edge true as
  // 1, weight 2.
  EXPECT_EQ ("    0  1  2", dump (g).substr (dump (g).find ("[Edges]\n") + 8, 11));
}

// Each copy indexes its own storage: it stays usable once its source is gone (a stale
// index would be read after free under the sanitizers) and changes apart from it.
TEST (Graph, CopiesAreIndependent)
{
  // The source is on the heap so it can be destroyed while its copies are still in use.
  std::unique_ptr<UGraph> source (new UGraph);
  fill (*source, 4);
  source->internalConnect (0, 3, 'a', 5u);
  source->internalConnect (2, 1, 'b');

  UGraph copy (*source);
  // cloneGraph returns a base-class pointer; its dynamic type is checked below.
  std::unique_ptr<Graph<unsigned int, char, float, unsigned int>> clone (source->cloneGraph ());
  UGraph assigned;
  assigned.insert (77);
  // Assignment replaces the earlier vertex 77 with the whole source.
  assigned = *source;
  EXPECT_TRUE (copy == *source);
  EXPECT_TRUE (assigned == *source);
  ASSERT_NE (nullptr, dynamic_cast<UGraph*> (clone.get ()));

  // Inserting into the copy does not reach the source, and != sees the difference.
  copy.insert (40);
  EXPECT_FALSE (source->contains (40));
  EXPECT_TRUE (copy != *source);
  std::string before = dump (*source);
  // From here on, only the copies' own storage is read.
  source.reset ();

  for (Graph<unsigned int, char, float, unsigned int> *g : {(Graph<unsigned int, char, float, unsigned int>*) &copy,
         (Graph<unsigned int, char, float, unsigned int>*) &assigned, clone.get ()})
    {
      // Value 30 was the fourth inserted, so its label is 3.
      EXPECT_EQ (3u, g->getVertexLabel (30));
      // Vertex iterators run in index order and support arithmetic, so begin() + 2 is value 20.
      EXPECT_EQ (g->begin () + 2, g->find (20));
      // In the undirected graph the edge weight is found with its ends reversed.
      EXPECT_EQ (5u, g->getEdgeWeight (30, 0));
      // Duplicate detection still works through the copy's own index.
      EXPECT_FALSE (g->insert (10));
    }
  EXPECT_EQ (before, dump (assigned));
  EXPECT_EQ (before, dump (*clone));
  // Erasing value 0 drops edge (0, 3). 20 keeps only its edge 'b' to 10, and the copy's five
  // vertices drop to four.
  copy.erase (0);
  EXPECT_EQ (U ({10}), vec (copy.neighborhood (20)));
  EXPECT_EQ (4u, copy.size ());
}

namespace
{
  // Vertices are unsigned, edges bool, and both weight types unsigned.
  typedef UndirectedGraph<unsigned int, bool, unsigned int, unsigned int> LabelGraph;
  typedef std::vector<std::pair<unsigned int, unsigned int> > LabelPairs;
  struct WeightedEdge { unsigned int h, t, w; };

  // Vertex values equal their indices, so the edge lists can pass straight to internalConnect. A
  // rejected duplicate edge is silently dropped.
  LabelGraph weighted (unsigned int n, const std::vector<WeightedEdge> &edges)
  {
    LabelGraph g;
    for (unsigned int v = 0; v < n; ++v)
      g.insert (v, 0u);
    for (const WeightedEdge &e : edges)
      g.internalConnect (e.h, e.t, true, e.w);
    return g;
  }

  // The least total weight of a spanning forest (n - c edges, no cycle), over every subset
  // of the edges; with its edge count.
  std::pair<unsigned int, size_t> bruteForceForest (unsigned int n,
                                                    const std::vector<WeightedEdge> &edges)
  {
    // Union-find without ranks over the edges picked by mask. An edge whose ends already share a
    // root closes a cycle, so self-loops always fail; the weight comes back through the reference.
    auto forestOf = [&] (unsigned long mask, unsigned int &weight)
      {
        std::vector<unsigned int> parent (n);
        for (unsigned int v = 0; v < n; ++v)
          parent[v] = v;
        // Walks parent links up to the root without path compression, which is enough for at most
        // seven vertices.
        std::function<unsigned int (unsigned int)> root = [&] (unsigned int v)
          { return parent[v] == v ? v : root (parent[v]); };
        weight = 0;
        for (size_t i = 0; i < edges.size (); ++i)
          if (mask & (1ul << i))
            {
              unsigned int a = root (edges[i].h), b = root (edges[i].t);
              if (a == b)
                return false;
              parent[a] = b;
              weight += edges[i].w;
            }
        return true;
      };
    // Mask 0 is always a forest with no edges and weight 0, so these starting values stand for it.
    size_t most = 0;
    unsigned int best = 0;
    // Tries all 2^m subsets, at most 2^14 given the cap on random edges.
    for (unsigned long mask = 0; mask < (1ul << edges.size ()); ++mask)
      {
        unsigned int weight;
        // A GCC and Clang builtin that counts the set bits, which is the number of edges in the
        // subset.
        size_t count = __builtin_popcountl (mask);
        if (!forestOf (mask, weight))
          continue;
        // A spanning forest has the most edges, n minus the number of components. Among subsets of
        // that size, the lightest one wins.
        if (count > most || (count == most && weight < best))
          {
            most = count;
            best = weight;
          }
      }
    // Returns (total weight, edge count), the order the tests compare in.
    return std::make_pair (best, most);
  }
}

TEST (Graph, MinimumSpanningTree)
{
  struct Row
  {
    const char *name;
    unsigned int n;
    std::vector<WeightedEdge> edges;
    LabelPairs expected;
  };
  // Expected pairs list the smaller index first, in ascending weight. For five vertices: 1 (0-2),
  // 2 (1-2), 3 (3-4), then 4 (0-1) closes a cycle and is skipped, then 5 (1-3), for a total of 11.
  const Row rows[] = {
    { "five vertices", 5,
      { { 0, 1, 4 }, { 0, 2, 1 }, { 2, 1, 2 }, { 1, 3, 5 }, { 2, 3, 8 }, { 3, 4, 3 }, { 2, 4, 9 } },
      { { 0, 2 }, { 1, 2 }, { 3, 4 }, { 1, 3 } } },
    // One tree per component; the isolated vertex 5 gets none.
    { "forest", 6, { { 0, 1, 3 }, { 1, 2, 1 }, { 2, 0, 2 }, { 4, 3, 7 } },
      { { 1, 2 }, { 0, 2 }, { 3, 4 } } },
    // Equal weights: the edge inserted first wins.
    { "square, ties", 4, { { 2, 3, 1 }, { 0, 1, 1 }, { 1, 2, 1 }, { 3, 0, 1 } },
      { { 2, 3 }, { 0, 1 }, { 1, 2 } } },
    { "square, a heavy edge", 4, { { 0, 1, 1 }, { 1, 2, 9 }, { 2, 3, 1 }, { 3, 0, 1 } },
      { { 0, 1 }, { 2, 3 }, { 0, 3 } } },
    { "self-loop", 2, { { 1, 1, 0 }, { 0, 1, 5 } }, { { 0, 1 } } },
    { "single vertex", 1, {}, {} },
    { "empty", 0, {}, {} },
  };
  for (const Row &row : rows)
    {
      LabelGraph g = weighted (row.n, row.edges);
      LabelPairs tree = g.minimumSpanningTree ();
      // The exact pairs and their order are checked against the table, not just the total.
      EXPECT_EQ (row.expected, tree) << row.name;

      // Each pair is looked up in the graph, so a pair that was not an edge would throw.
      unsigned int weight = 0;
      for (const auto &e : tree)
        weight += g.internalGetEdgeWeight (e.first, e.second);
      // Independently of the order, the weight and edge count must match the best forest.
      std::pair<unsigned int, size_t> best = bruteForceForest (row.n, row.edges);
      EXPECT_EQ (best.first, weight) << row.name;
      EXPECT_EQ (best.second, tree.size ()) << row.name;
    }

  // Pseudo-random graphs against the brute force: total weight and edge count.
  unsigned int seed = 12345;
  // A fixed-seed linear congruential generator makes all 40 rounds the same on every run.
  auto next = [&seed] (unsigned int bound)
    {
      seed = seed * 1103515245u + 12345u;
      // Uses bits 16 and up of the state, dropping the low bits.
      return (seed >> 16) % bound;
    };
  for (int round = 0; round < 40; ++round)
    {
      // n ranges from 2 to 7.
      unsigned int n = 2 + next (6);
      std::vector<WeightedEdge> edges;
      // Each vertex pair becomes an edge with probability 2/3, up to 14 edges, which keeps the
      // brute force at most 2^14 subsets.
      for (unsigned int h = 0; h < n; ++h)
        for (unsigned int t = h + 1; t < n; ++t)
          if (next (3) != 0 && edges.size () < 14)
            {
              // Random head and tail order checks that the result still puts the smaller index
              // first.
              bool flip = next (2);
              // Weights are 1 to 4, so ties are common and different trees can be equally good.
              // Hence only totals and counts are compared here.
              edges.push_back ({ flip ? t : h, flip ? h : t, 1 + next (4) });
            }
      LabelGraph g = weighted (n, edges);
      LabelPairs tree = g.minimumSpanningTree ();
      unsigned int weight = 0;
      for (const auto &e : tree)
        {
          // Every returned pair has its smaller index first, whatever the order the edge was
          // inserted in.
          EXPECT_LT (e.first, e.second);
          weight += g.internalGetEdgeWeight (e.first, e.second);
        }
      std::pair<unsigned int, size_t> best = bruteForceForest (n, edges);
      EXPECT_EQ (best.first, weight) << "round " << round;
      EXPECT_EQ (best.second, tree.size ()) << "round " << round;
    }
}
