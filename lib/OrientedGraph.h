// OrientedGraph: a graph of directed edges. The edge from h to t is distinct from the edge
// from t to h and has the single index entry (h, t); a self-loop is one entry. It is the
// residue graph of a model and the base of the flow network.
#ifndef RIBOZEN_ORIENTEDGRAPH_H
#define RIBOZEN_ORIENTEDGRAPH_H

#include <functional>
#include <list>
#include <map>
#include <ostream>

#include "Graph.h"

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

    OrientedGraph () {}

    OrientedGraph (const OrientedGraph &right) : GraphType (right) {}

    virtual GraphType* cloneGraph () const { return new OrientedGraph (*this); }

    virtual ~OrientedGraph () {}

    OrientedGraph& operator= (const OrientedGraph &right)
    {
      GraphType::operator= (right);
      return *this;
    }

    bool operator== (const OrientedGraph &right) const { return GraphType::operator== (right); }

    bool operator!= (const OrientedGraph &right) const { return !operator== (right); }

    virtual std::list<V> neighborhood (const V &v) const { return outNeighborhood (v); }

    virtual std::list<unsigned int> internalNeighborhood (unsigned int l) const
    {
      return internalOutNeighborhood (l);
    }

  protected:

    // Removes the vertex's outgoing edges, then its incoming ones (the second removal of a
    // self-loop finds nothing), then the vertex, renumbering every label above it.
    virtual iterator uncheckedInternalErase (unsigned int l)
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

    virtual bool uncheckedInternalConnect (unsigned int h, unsigned int t, const E &e)
    {
      return OrientedGraph::uncheckedInternalConnect (h, t, e, EW ());
    }

    virtual bool uncheckedInternalConnect (unsigned int h, unsigned int t, const E &e, const EW &w)
    {
      EndVertices ends (h, t);
      if (this->ev2elabel.find (ends) != this->ev2elabel.end ())
        return false;
      this->ev2elabel.insert (std::make_pair (ends, (unsigned int) this->edges.size ()));
      this->edges.push_back (e);
      this->edgeWeights.push_back (w);
      return true;
    }

    virtual bool uncheckedInternalDisconnect (unsigned int h, unsigned int t)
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

    virtual std::ostream& write (std::ostream &os) const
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
  };
}

#endif
