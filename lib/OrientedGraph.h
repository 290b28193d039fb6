// OrientedGraph: a graph of directed edges. The edge from h to t is distinct from the edge
// from t to h and has the single index entry (h, t); a self-loop is one entry. It is the
// residue graph of a model and the base of the flow network.
#ifndef RIBOZEN_ORIENTEDGRAPH_H
#define RIBOZEN_ORIENTEDGRAPH_H

#include <functional>
#include <list>
#include <map>
#include <ostream>
#include <vector>

#include "Graph.h"
#include "Path.h"

namespace ribozen
{
  template <class V, class E, class VW, class EW, class VC = std::less<V> >
  class OrientedGraph : public Graph<V, E, VW, EW, VC>
  {
  public:

    typedef Graph<V, E, VW, EW, VC> GraphType;
    typedef typename GraphType::EndVertices EndVertices;
    typedef typename GraphType::EdgeIndex EdgeIndex;
    typedef typename GraphType::iterator iterator;

    OrientedGraph () = default;

    OrientedGraph (const OrientedGraph &right) = default;

    GraphType* cloneGraph () const override { return new OrientedGraph (*this); }

    ~OrientedGraph () override = default;

    OrientedGraph& operator= (const OrientedGraph &right) = default;

    bool operator== (const OrientedGraph &right) const { return GraphType::operator== (right); }

    bool operator!= (const OrientedGraph &right) const { return !operator== (right); }

    std::list<V> neighborhood (const V &v) const override { return outNeighborhood (v); }

    std::list<unsigned int> internalNeighborhood (unsigned int l) const override
    {
      return internalOutNeighborhood (l);
    }

  protected:

    // Removes the vertex's outgoing edges, then its incoming ones (the second removal of a
    // self-loop finds nothing), then the vertex, renumbering every label above it.
    iterator uncheckedInternalErase (unsigned int l) override
    {
      std::list<unsigned int> out = internalOutNeighborhood (l);
      std::list<unsigned int> in = internalInNeighborhood (l);
      std::list<unsigned int>::const_iterator it;

      for (it = out.begin (); it != out.end (); ++it)
        uncheckedInternalDisconnect (l, *it);
      for (it = in.begin (); it != in.end (); ++it)
        uncheckedInternalDisconnect (*it, l);
      return this->dropVertex (l);
    }

    bool uncheckedInternalConnect (unsigned int h, unsigned int t, const E &e) override
    {
      return OrientedGraph::uncheckedInternalConnect (h, t, e, EW ());
    }

    bool uncheckedInternalConnect (unsigned int h, unsigned int t, const E &e, const EW &w) override
    {
      EndVertices ends (h, t);
      if (this->ev2elabel.find (ends) != this->ev2elabel.end ())
        return false;
      // When memory runs out, the edge is taken back: the caller still owns what e points to.
      this->appendEdge (e, w);
      try
        {
          this->ev2elabel.insert (std::make_pair (ends, (unsigned int) this->edges.size () - 1));
        }
      catch (...)
        {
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
      this->dropEdge (k);
      return true;
    }

  public:

    std::ostream& write (std::ostream &os) const override
    {
      os << "[OrientedGraph]" << std::endl;
      return GraphType::write (os);
    }

    virtual std::list<V> inNeighborhood (const V &v) const
    {
      return this->verticesOf (this->contains (v) ? internalInNeighborhood (this->getVertexLabel (v))
                                        : std::list<unsigned int> ());
    }

    virtual std::list<V> outNeighborhood (const V &v) const
    {
      return this->verticesOf (this->contains (v) ? internalOutNeighborhood (this->getVertexLabel (v))
                                        : std::list<unsigned int> ());
    }

    // The heads of the edges entering l: a scan of the whole index, which is sorted by
    // head, so the result is ascending.
    virtual std::list<unsigned int> internalInNeighborhood (unsigned int l) const
    {
      std::list<unsigned int> result;
      if (l >= this->size ())
        return result;
      typename EdgeIndex::const_iterator it;
      for (it = this->ev2elabel.begin (); it != this->ev2elabel.end (); ++it)
        if (it->first.getTailLabel () == l)
          result.push_back ((unsigned int) it->first.getHeadLabel ());
      return result;
    }

    virtual std::list<unsigned int> internalOutNeighborhood (unsigned int l) const
    {
      return l < this->size () ? this->tailsOf (l) : std::list<unsigned int> ();
    }

    // Shortest-path recording of the union of minimum cycle bases (UndirectedGraph). A
    // graph built by addReversePath has its edges pointing from the end of each path
    // towards its start, the root, so it holds no directed cycle.

    // Inserts the vertices of p and an edge (value true, weight val) from each vertex to
    // the one before it; vertices and edges already present are left as they are.
    void addReversePath (const Path<V, EW> &p, const EW &val)
    {
      if (p.empty ())
        return;
      this->insert (p.back ());
      for (size_t i = p.size () - 1; i > 0; --i)
        {
          this->insert (p[i - 1]);
          if (!this->areConnected (p[i], p[i - 1]))
            this->connect (p[i], p[i - 1], E (true), val);
        }
    }

    // Every maximal directed path from q, reversed so that it ends with q, its value the
    // sum of its edge weights; in the order in which their far ends are reached, breadth
    // first. Only meant for graphs without a directed cycle reachable from q.
    std::vector<Path<V, EW> > breadthFirstPaths (const V &q) const
    {
      std::vector<Path<V, EW> > result;
      std::list<Path<V, EW> > lst;

      lst.push_back (Path<V, EW> ());
      lst.back ().push_back (q);
      lst.back ().setValue (EW ());
      while (!lst.empty ())
        {
          const Path<V, EW> &front = lst.front ();
          V endNode = front.back ();
          std::list<V> neighbors = outNeighborhood (endNode);

          if (neighbors.empty ())
            {
              result.push_back (Path<V, EW> ());
              result.back ().assign (front.rbegin (), front.rend ());
              result.back ().setValue (front.getValue ());
            }
          for (typename std::list<V>::const_iterator it = neighbors.begin (); it != neighbors.end (); ++it)
            {
              lst.push_back (front);
              lst.back ().push_back (*it);
              lst.back ().setValue (front.getValue () + this->getEdgeWeight (endNode, *it));
            }
          lst.pop_front ();
        }
      return result;
    }
  };
}

#endif
