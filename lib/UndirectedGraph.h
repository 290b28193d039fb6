// UndirectedGraph: a graph whose edges have no direction. Each edge is stored once and
// indexed under both orders of its ends, (h, t) and (t, h), with the same label; a
// self-loop has the single entry (h, h). It is the bond graph of a residue topology and
// the graph whose minimum cycle bases are computed.
#ifndef RIBOZEN_UNDIRECTEDGRAPH_H
#define RIBOZEN_UNDIRECTEDGRAPH_H

#include <functional>
#include <list>
#include <map>
#include <ostream>

#include "Graph.h"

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

    UndirectedGraph () {}

    UndirectedGraph (const UndirectedGraph &right) : GraphType (right) {}

    virtual GraphType* cloneGraph () const { return new UndirectedGraph (*this); }

    virtual ~UndirectedGraph () {}

    UndirectedGraph& operator= (const UndirectedGraph &right)
    {
      GraphType::operator= (right);
      return *this;
    }

    bool operator== (const UndirectedGraph &right) const { return GraphType::operator== (right); }

    bool operator!= (const UndirectedGraph &right) const { return !operator== (right); }

    virtual std::list<V> neighborhood (const V &v) const
    {
      return this->verticesOf (this->contains (v) ? this->tailsOf ((unsigned int) this->getVertexLabel (v))
                                                  : std::list<unsigned int> ());
    }

    // Both orders of every edge are indexed, so the entries headed by l give every
    // neighbour once, ascending, l itself for a self-loop.
    virtual std::list<unsigned int> internalNeighborhood (unsigned int l) const
    {
      return l < this->size () ? this->tailsOf (l) : std::list<unsigned int> ();
    }

  protected:

    virtual iterator uncheckedInternalErase (unsigned int l)
    {
      std::list<unsigned int> around = internalNeighborhood (l);
      std::list<unsigned int>::const_iterator it;

      for (it = around.begin (); it != around.end (); ++it)
        uncheckedInternalDisconnect (l, *it);
      return this->dropVertex (l);
    }

    virtual bool uncheckedInternalConnect (unsigned int h, unsigned int t, const E &e)
    {
      return UndirectedGraph::uncheckedInternalConnect (h, t, e, EW ());
    }

    // Only (h, t) is tested: both orders are always indexed together.
    virtual bool uncheckedInternalConnect (unsigned int h, unsigned int t, const E &e, const EW &w)
    {
      EndVertices ends (h, t);
      if (this->ev2elabel.find (ends) != this->ev2elabel.end ())
        return false;
      unsigned int k = (unsigned int) this->edges.size ();
      this->ev2elabel.insert (std::make_pair (ends, k));
      if (h != t)
        this->ev2elabel.insert (std::make_pair (EndVertices (t, h), k));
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
      this->ev2elabel.erase (EndVertices (t, h));
      this->dropEdge (k);
      return true;
    }

  public:

    virtual std::ostream& write (std::ostream &os) const
    {
      os << "[UndirectedGraph]" << std::endl;
      return GraphType::write (os);
    }
  };
}

#endif
