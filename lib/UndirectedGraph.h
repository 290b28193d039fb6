// UndirectedGraph: a graph whose edges have no direction. Each edge is stored once and
// indexed under both orders of its ends, (h, t) and (t, h), with the same label; a
// self-loop has the single entry (h, h). It is the bond graph of a residue topology and
// the graph whose minimum cycle bases are computed.
#ifndef RIBOZEN_UNDIRECTEDGRAPH_H
#define RIBOZEN_UNDIRECTEDGRAPH_H

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <list>
#include <map>
#include <ostream>
#include <utility>
#include <vector>

#include "Cycle.h"
#include "Graph.h"
#include "Messagestream.h"
#include "OrientedGraph.h"
#include "Path.h"
#include "stlio.h"

namespace ribozen
{
  template <class V, class E, class VW, class EW, class VC = std::less<V> >
  class UndirectedGraph : public Graph<V, E, VW, EW, VC>
  {
  public:

    typedef Graph<V, E, VW, EW, VC> GraphType;
    typedef typename GraphType::EndVertices EndVertices;
    typedef typename GraphType::EdgeIndex EdgeIndex;
    typedef typename GraphType::iterator iterator;

    UndirectedGraph () = default;

    UndirectedGraph (const UndirectedGraph &right) = default;

    GraphType* cloneGraph () const override { return new UndirectedGraph (*this); }

    ~UndirectedGraph () override = default;

    UndirectedGraph& operator= (const UndirectedGraph &right) = default;

    bool operator== (const UndirectedGraph &right) const { return GraphType::operator== (right); }

    bool operator!= (const UndirectedGraph &right) const { return !operator== (right); }

    std::list<V> neighborhood (const V &v) const override
    {
      return this->verticesOf (this->contains (v) ? this->tailsOf ((unsigned int) this->getVertexLabel (v))
                                                  : std::list<unsigned int> ());
    }

    // Both orders of every edge are indexed, so the entries headed by l give every
    // neighbour once, ascending, l itself for a self-loop.
    std::list<unsigned int> internalNeighborhood (unsigned int l) const override
    {
      return l < this->size () ? this->tailsOf (l) : std::list<unsigned int> ();
    }

  protected:

    iterator uncheckedInternalErase (unsigned int l) override
    {
      std::list<unsigned int> around = internalNeighborhood (l);
      std::list<unsigned int>::const_iterator it;

      for (it = around.begin (); it != around.end (); ++it)
        uncheckedInternalDisconnect (l, *it);
      return this->dropVertex (l);
    }

    bool uncheckedInternalConnect (unsigned int h, unsigned int t, const E &e) override
    {
      return UndirectedGraph::uncheckedInternalConnect (h, t, e, EW ());
    }

    // Only (h, t) is tested: both orders are always indexed together.
    bool uncheckedInternalConnect (unsigned int h, unsigned int t, const E &e, const EW &w) override
    {
      EndVertices ends (h, t);
      if (this->ev2elabel.find (ends) != this->ev2elabel.end ())
        return false;
      unsigned int k = (unsigned int) this->edges.size ();
      // When memory runs out, what was added is taken back.
      this->appendEdge (e, w);
      typename EdgeIndex::iterator entry = this->ev2elabel.end ();
      try
        {
          entry = this->ev2elabel.insert (std::make_pair (ends, k)).first;
          if (h != t)
            this->ev2elabel.insert (std::make_pair (EndVertices (t, h), k));
        }
      catch (...)
        {
          if (entry != this->ev2elabel.end ())
            this->ev2elabel.erase (entry);
          this->popEdge ();
          throw;
        }
      return true;
    }

    bool uncheckedInternalDisconnect (unsigned int h, unsigned int t) override
    {
      typename EdgeIndex::iterator it = this->ev2elabel.find (EndVertices (h, t));
      if (it == this->ev2elabel.end ())
        return false;
      unsigned int k = it->second;
      this->ev2elabel.erase (it);
      this->ev2elabel.erase (EndVertices (t, h));
      this->dropEdge (k);
      return true;
    }

  public:

    std::ostream& write (std::ostream &os) const override
    {
      os << "[UndirectedGraph]" << std::endl;
      return GraphType::write (os);
    }

    typedef std::pair<unsigned int, unsigned int> LabelPair;

    // A minimum spanning forest, by Kruskal's method: the edges by ascending weight, of equal
    // weights the one with the smaller label (inserted earlier) first, each kept when it
    // joins two trees. A graph of c connected components gets one tree each, n - c edges;
    // a self-loop never counts. Each edge kept is given by its two vertex labels, the
    // smaller first, in the order in which it was kept.
    std::vector<LabelPair> minimumSpanningTree () const
    {
      // Each edge once: its label, then its two ends.
      typedef std::pair<unsigned int, LabelPair> Candidate;
      std::vector<Candidate> candidates;
      typename EdgeIndex::const_iterator it;
      for (it = this->ev2elabel.begin (); it != this->ev2elabel.end (); ++it)
        {
          unsigned int h = (unsigned int) it->first.getHeadLabel ();
          unsigned int t = (unsigned int) it->first.getTailLabel ();
          if (h < t)
            candidates.push_back (Candidate (it->second, LabelPair (h, t)));
        }
      std::sort (candidates.begin (), candidates.end (),
                 [this] (const Candidate &a, const Candidate &b)
                 {
                   const EW &wa = this->edgeWeights[a.first];
                   const EW &wb = this->edgeWeights[b.first];
                   return wa < wb || (!(wb < wa) && a.first < b.first);
                 });

      // Disjoint sets of vertex labels, each named by its root.
      std::vector<unsigned int> parent (this->size ());
      for (unsigned int v = 0; v < parent.size (); ++v)
        parent[v] = v;
      auto root = [&parent] (unsigned int v)
        {
          while (parent[v] != v)
            v = parent[v] = parent[parent[v]];
          return v;
        };

      std::vector<LabelPair> tree;
      for (const auto &c : candidates)
        {
          unsigned int rh = root (c.second.first);
          unsigned int rt = root (c.second.second);
          if (rh == rt)
            continue;
          parent[rh] = rt;
          tree.push_back (c.second);
        }
      return tree;
    }

    // Cycle bases ---------------------------------------------------------------------------
    // Both entry operations work on vertex labels and return cycles as paths of labels,
    // each listing its vertices once from its root, the closing edge implied. They assume
    // that every edge weighs 1, as the model that calls them guarantees: the union relies
    // on it for its distance tests and cycle values.

    typedef Path<unsigned int, unsigned int> LabelPath;
    typedef Cycle<unsigned int, unsigned int> LabelCycle;
    typedef std::vector<std::vector<bool> > EdgeMatrix;
    // Shortest paths recorded as a directed graph of labels (the union's, towards its root).
    typedef OrientedGraph<unsigned int, bool, bool, unsigned int> PathGraph;

    // Records p, a path of this graph given by vertex labels, in g: its vertices and an
    // edge (value true) from each vertex to the next, weighted as in this graph. What g
    // already holds is left as it is. The forward counterpart of g's addReversePath, whose
    // weight is given; a vertex outside this graph, or a step between vertices it does not
    // connect, throws the default NoSuchElementException before g changes.
    void addPath (const LabelPath &p, PathGraph &g) const
    {
      std::vector<unsigned int> weights;
      for (size_t i = 0; i < p.size (); ++i)
        {
          if (!this->internalContains (p[i]))
            throw NoSuchElementException ();
          if (i > 0)
            weights.push_back (this->internalGetEdgeWeight (p[i - 1], p[i]));
        }
      for (size_t i = 0; i < p.size (); ++i)
        {
          g.insert (p[i]);
          if (i > 0 && !g.areConnected (p[i - 1], p[i]))
            g.connect (p[i - 1], p[i], true, weights[i - 1]);
        }
    }

    // Dijkstra's shortest-path tree of source, in which a vertex w passes paths on only if
    // comparator (source, w) holds; the source itself relays through its direct edges only.
    // paths[w] runs from the source to w with its length as value; the source and the
    // vertices left unreached hold the one-vertex path of the source with MAXUIVALUE.
    template <class Comparator>
    void sptDijkstraTiernan (size_t source, std::vector<LabelPath> &paths, Comparator comparator) const
    {
      unsigned int n = (unsigned int) this->size ();
      std::list<unsigned int> open;

      paths.clear ();
      paths.resize (n);
      for (unsigned int w = 0; w < n; ++w)
        {
          LabelPath &path = paths[w];
          path.push_back ((unsigned int) source);
          if (w == source)
            {
              path.setValue (MAXUIVALUE);
              continue;
            }
          open.push_back (w);
          if (this->internalAreConnected ((unsigned int) source, w))
            {
              path.push_back (w);
              path.setValue (this->internalGetEdgeWeight ((unsigned int) source, w));
            }
          else
            path.setValue (MAXUIVALUE);
        }

      while (!open.empty ())
        {
          // Of equal values the vertex earliest in the (ascending) open list wins.
          std::list<unsigned int>::iterator best = open.begin ();
          for (std::list<unsigned int>::iterator it = open.begin (); it != open.end (); ++it)
            if (paths[*it].getValue () < paths[*best].getValue ())
              best = it;
          unsigned int w = *best;
          unsigned int min_value = paths[w].getValue ();
          open.erase (best);
          if (min_value == MAXUIVALUE)
            break;
          if (!comparator ((unsigned int) source, w))
            continue;
          for (std::list<unsigned int>::const_iterator it = open.begin (); it != open.end (); ++it)
            {
              unsigned int v = *it;
              if (!this->internalAreConnected (w, v))
                continue;
              unsigned int new_val = min_value + this->internalGetEdgeWeight (w, v);
              if (new_val < paths[v].getValue ())
                {
                  paths[v] = paths[w];
                  paths[v].push_back (v);
                  paths[v].setValue (new_val);
                }
            }
        }
    }

    // One minimum cycle basis: the candidates made of two shortest paths from a root whose
    // inner vertices have larger labels, joined by one edge, sorted by weight and chosen
    // greedily by elimination over GF(2). Appends the candidates to cycles, then replaces
    // its content by the basis, sorted.
    void internalMinimumCycleBasis (std::vector<LabelPath> &cycles) const
    {
      unsigned int n = (unsigned int) this->size ();
      std::vector<LabelPath> tmp;

      for (unsigned int i = 0; i < n; ++i)
        {
          sptDijkstraTiernan (i, tmp, std::less<unsigned int> ());
          typename std::map<EndVertices, unsigned int>::const_iterator it;
          for (it = this->ev2elabel.begin (); it != this->ev2elabel.end (); ++it)
            {
              size_t j = it->first.getHeadLabel ();
              size_t k = it->first.getTailLabel ();
              if (j >= k)
                continue;
              const LabelPath &Pvx = tmp[j];
              const LabelPath &Pvy = tmp[k];
              // Unreached ends, the edges at i among them, and paths leaving i by one edge.
              if (Pvx.getValue () == MAXUIVALUE || Pvy.getValue () == MAXUIVALUE || Pvx[1] == Pvy[1])
                continue;
              if (!meetOnlyAt (Pvx, Pvy, i))
                continue;
              LabelPath candidate (Pvx);
              candidate.insert (candidate.end (), Pvy.rbegin (), Pvy.rend () - 1);
              candidate.setValue (Pvx.getValue () + Pvy.getValue () + this->internalGetEdgeWeight (it->second));
              cycles.push_back (candidate);
            }
        }
      std::sort (cycles.begin (), cycles.end ());
      gOut (3) << "Found " << cycles.size () << " potential cycles before elimination" << std::endl
               << cycles << std::endl;
      cycles = gaussianElimination (cycles);
      std::sort (cycles.begin (), cycles.end ());
      gOut (3) << "Found " << cycles.size () << " cycles." << std::endl;
    }

    // Greedy choice over the sorted bag: each group of paths of one vertex count is first
    // marked against the rows accepted from the shorter groups, then inserted row by row,
    // so a path is kept exactly when it is independent of all the paths kept before it.
    // Returns the kept paths in row order.
    std::vector<LabelPath> gaussianElimination (std::vector<LabelPath> &bag) const
    {
      std::vector<LabelPath> newbag;
      if (bag.empty ())
        return newbag;

      size_t eSize = this->edgeSize ();
      std::vector<bool> row (eSize);
      EdgeMatrix matrix;
      std::list<size_t> marked;

      for (size_t idx = 0; idx < bag.size (); ++idx)
        {
          const LabelPath &path = bag[idx];
          setEdgeVector (path, row);
          bool isMarked = false;
          for (typename EdgeMatrix::const_iterator m = matrix.begin (); m != matrix.end (); ++m)
            {
              size_t e = firstSet (row, *m);
              if (e == eSize || !row[e])
                continue;
              if (!(*m)[e])
                {
                  isMarked = true;
                  break;
                }
              xorInto (row, *m);
            }
          if (!isMarked && isZero (row))
            gOut (4) << "Rejecting " << path << std::endl;
          else
            {
              gOut (4) << "Marking " << path << std::endl;
              marked.push_back (idx);
            }

          if (idx + 1 < bag.size () && bag[idx + 1].size () <= path.size ())
            continue;

          gOut (4) << std::endl << "Inserting marked cycles (" << marked.size () << ")" << std::endl << std::endl;
          for (std::list<size_t>::const_iterator c = marked.begin (); c != marked.end (); ++c)
            {
              const LabelPath &cand = bag[*c];
              std::vector<bool> row2 (eSize);
              setEdgeVector (cand, row2);
              bool inserted = false;
              for (size_t mi = 0; mi < matrix.size (); ++mi)
                {
                  size_t e = firstSet (row2, matrix[mi]);
                  if (e == eSize || !row2[e])
                    continue;
                  if (!matrix[mi][e])
                    {
                      gOut (4) << "Inserting " << cand << " " << (eSize > 0 && row2[0]) << std::endl;
                      matrix.insert (matrix.begin () + mi, row2);
                      newbag.insert (newbag.begin () + mi, cand);
                      inserted = true;
                      break;
                    }
                  xorInto (row2, matrix[mi]);
                }
              if (inserted)
                continue;
              if (isZero (row2))
                gOut (4) << "Rejecting " << cand << std::endl;
              else
                {
                  gOut (4) << "Accepting " << cand << std::endl;
                  matrix.push_back (row2);
                  newbag.push_back (cand);
                }
            }
          marked.clear ();
          gOut (4) << "done" << std::endl;
        }
      return newbag;
    }

    // The union of all minimum cycle bases, the relevant cycles (Vismara's method): for
    // every root r, prototypes from pairs of shortest paths whose inner vertices have
    // labels below r; the prototypes that are sums of strictly shorter cycles are dropped
    // and each kept one grows into its family, every combination of the shortest paths
    // from r to its two ends. Appends the cycles to CR and sorts CR.
    void internalUnionMinimumCycleBases (std::vector<LabelPath> &CR) const
    {
      unsigned int n = (unsigned int) this->size ();
      std::vector<PathGraph> D (n);
      std::vector<LabelCycle> prototypes;
      std::vector<LabelPath> spt;

      for (unsigned int r = 0; r < n; ++r)
        {
          sptDijkstraTiernan (r, spt, std::greater<unsigned int> ());
          for (unsigned int y = 0; y < n && y < r; ++y)
            addPrototypes (r, y, spt, D[r], prototypes);
        }

      std::sort (prototypes.begin (), prototypes.end ());
      gOut (3) << "Found " << prototypes.size () << " potential prototypes before elimination" << std::endl;
      gOut (4) << prototypes << std::endl;
      prototypes = BElimination (prototypes);
      gOut (3) << "Found " << prototypes.size () << " prototypes" << std::endl;
      gOut (4) << prototypes << std::endl;

      for (typename std::vector<LabelCycle>::const_iterator c = prototypes.begin (); c != prototypes.end (); ++c)
        addFamily (*c, D[c->getR ()], CR);

      std::sort (CR.begin (), CR.end ());
      gOut (3) << "Found " << CR.size () << " cycles" << std::endl;
      gOut (4) << CR << std::endl;
    }

  private:
    // The prototypes of root r that end at y, from the shortest paths spt from r: odd ones,
    // y joined by its edge to a neighbour z at the same distance, and even ones, two
    // predecessors of y; in both the two paths meet only at r. The paths used go into Dr.
    void addPrototypes (unsigned int r, unsigned int y, const std::vector<LabelPath> &spt,
                        PathGraph &Dr, std::vector<LabelCycle> &prototypes) const
    {
      const LabelPath &py = spt[y];
      std::vector<unsigned int> S;
      std::list<unsigned int> around = internalNeighborhood (y);

      for (std::list<unsigned int>::const_iterator it = around.begin (); it != around.end (); ++it)
        {
          unsigned int z = *it;
          if (z >= r || py.getValue () == MAXUIVALUE || spt[z].getValue () == MAXUIVALUE)
            continue;
          const LabelPath &pz = spt[z];
          if (py.getValue () == pz.getValue () + 1)
            {
              // z precedes y on a shortest path from r.
              Dr.addReversePath (py, 1);
              Dr.addReversePath (pz, 1);
              Dr.connect (y, z, true, 1);
              S.push_back (z);
            }
          else if (pz.getValue () == py.getValue () + 1 || z >= y)
            continue;
          else if (meetOnlyAt (py, pz, r))
            {
              // Odd prototype: y and z at equal distance, joined by their edge.
              Dr.addReversePath (py, 1);
              Dr.addReversePath (pz, 1);
              LabelCycle c (py);
              c.setP ((unsigned int) c.size () - 1);
              c.setQ ((unsigned int) c.size ());
              c.insert (c.end (), pz.rbegin (), pz.rend () - 1);
              c.setValue (pz.getValue () + py.getValue () + 1);
              prototypes.push_back (c);
              gOut (4) << c << " r = " << c.getR () << " p = " << c.getP () << " q = " << c.getQ ()
                       << std::endl;
            }
        }

      // Even prototypes: two predecessors of y whose paths meet only at r.
      for (size_t a = 0; a < S.size (); ++a)
        for (size_t b = 0; b < S.size (); ++b)
          {
            if (a == b || !(S[a] < S[b]))
              continue;
            const LabelPath &pp = spt[S[a]];
            const LabelPath &pq = spt[S[b]];
            if (!meetOnlyAt (pp, pq, r))
              continue;
            LabelCycle c (pp);
            c.setP ((unsigned int) pp.size () - 1);
            c.setQ ((unsigned int) pp.size () + 1);
            c.push_back (y);
            c.insert (c.end (), pq.rbegin (), pq.rend () - 1);
            c.setValue (pq.getValue () + pp.getValue () + 2);
            prototypes.push_back (c);
            gOut (4) << c << " r = " << c.getR () << " p = " << c.getP () << " y = " << c.getY ()
                     << " q = " << c.getQ () << std::endl;
          }
    }

    // The family of a prototype, appended to CR: every combination of the shortest paths
    // from its root (in Dr) to its two ends, closed through y for an even cycle.
    void addFamily (const LabelCycle &c, const PathGraph &Dr, std::vector<LabelPath> &CR) const
    {
      std::vector<LabelPath> pPaths = Dr.breadthFirstPaths (c.getP ());
      std::vector<LabelPath> qPaths = Dr.breadthFirstPaths (c.getQ ());
      bool odd = c.size () % 2 == 1;

      for (typename std::vector<LabelPath>::const_iterator a = pPaths.begin (); a != pPaths.end (); ++a)
        for (typename std::vector<LabelPath>::const_iterator b = qPaths.begin (); b != qPaths.end (); ++b)
          {
            LabelPath cycle (*a);
            if (odd)
              cycle.setValue (cycle.getValue () + 1);
            else
              {
                cycle.push_back (c.getY ());
                cycle.setValue (cycle.getValue () + 2);
              }
            cycle.insert (cycle.end (), b->rbegin (), b->rend () - 1);
            cycle.setValue (cycle.getValue () + b->getValue ());
            CR.push_back (cycle);
          }
    }

  public:

    // One elimination step: reduces candidate in place against the rows of matrix, in
    // row-echelon form. Returns (false, the row before which candidate would be inserted)
    // when it is independent of them, (whether it is now zero, end) after the last row.
    std::pair<bool, EdgeMatrix::iterator> gElimination (std::vector<bool> &candidate, EdgeMatrix &matrix) const
    {
      for (EdgeMatrix::iterator m = matrix.begin (); m != matrix.end (); ++m)
        {
          size_t e = firstSet (candidate, *m);
          if (e == candidate.size () || !candidate[e])
            continue;
          if (!(*m)[e])
            return std::make_pair (false, m);
          xorInto (candidate, *m);
        }
      return std::make_pair (isZero (candidate), matrix.end ());
    }

    // The cycles of the sorted bag that are not sums of strictly shorter cycles: each is
    // tested against BLess, the rows kept before its length group began, so cycles of one
    // length never eliminate one another. Returns them in bag order.
    std::vector<LabelCycle> BElimination (std::vector<LabelCycle> &bag) const
    {
      std::vector<LabelCycle> newbag;
      if (bag.empty ())
        return newbag;

      EdgeMatrix BLess;
      EdgeMatrix B;
      size_t pathSize = 0;
      std::vector<bool> candidate (this->edgeSize ());

      for (typename std::vector<LabelCycle>::const_iterator c = bag.begin (); c != bag.end (); ++c)
        {
          setEdgeVector (*c, candidate);
          if (c->size () != pathSize)
            {
              BLess = B;
              pathSize = c->size ();
            }
          std::vector<bool> candidate2 (candidate);
          if (gElimination (candidate, BLess).first)
            continue;
          newbag.push_back (*c);
          std::pair<bool, EdgeMatrix::iterator> place = gElimination (candidate2, B);
          if (!place.first)
            B.insert (place.second, candidate2);
        }
      return newbag;
    }

  private:

    static constexpr unsigned int MAXUIVALUE = 4294967295u;

    // Whether the vertex sets of the two paths have exactly the vertex root in common.
    static bool meetOnlyAt (const LabelPath &a, const LabelPath &b, unsigned int root)
    {
      std::vector<unsigned int> sa (a.begin (), a.end ());
      std::vector<unsigned int> sb (b.begin (), b.end ());
      std::vector<unsigned int> inter;
      std::sort (sa.begin (), sa.end ());
      sa.erase (std::unique (sa.begin (), sa.end ()), sa.end ());
      std::sort (sb.begin (), sb.end ());
      sb.erase (std::unique (sb.begin (), sb.end ()), sb.end ());
      std::set_intersection (sa.begin (), sa.end (), sb.begin (), sb.end (), std::back_inserter (inter));
      return inter.size () == 1 && inter[0] == root;
    }

    // The edge vector of a closed cycle: the closing edge, then every consecutive pair.
    // A missing edge throws the default NoSuchElementException.
    void setEdgeVector (const LabelPath &path, std::vector<bool> &row) const
    {
      std::fill (row.begin (), row.end (), false);
      if (path.empty ())
        return;
      row[this->internalGetEdgeLabel (path.back (), path.front ())] = true;
      for (size_t i = 0; i + 1 < path.size (); ++i)
        row[this->internalGetEdgeLabel (path[i], path[i + 1])] = true;
    }

    // The first position at which either vector is true, or their length.
    static size_t firstSet (const std::vector<bool> &a, const std::vector<bool> &b)
    {
      size_t e = 0;
      while (e < a.size () && !a[e] && !b[e])
        ++e;
      return e;
    }

    static void xorInto (std::vector<bool> &row, const std::vector<bool> &m)
    {
      for (size_t e = 0; e < row.size (); ++e)
        row[e] = row[e] != m[e];
    }

    static bool isZero (const std::vector<bool> &row)
    {
      return std::find (row.begin (), row.end (), true) == row.end ();
    }
  };
}

#endif
