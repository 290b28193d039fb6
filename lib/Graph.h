// Graph: the abstract base of the library's labelled graphs. Vertices, edges and their
// weights are held by value in parallel vectors; a vertex or an edge is addressed either by
// value (public operations) or by its position in its vector, its label (operations named
// internal...). Labels are dense and are renumbered when something is removed. Whether an
// edge has a direction is left to the concrete subclasses (OrientedGraph, UndirectedGraph).
//
// Two indexes sit beside the vectors: v2vlabel maps the address of each stored vertex to
// its label (ordered by the vertex ordering through the address), so it must be rebuilt
// whenever the vertex storage may move; ev2elabel maps each (head label, tail label) pair
// to its edge label, sorted by head then tail, which the neighbourhood scans rely on.
//
// Getters return std::vector<T>::reference, which is T& for every type except bool, where
// std::vector<bool> hands out a proxy that reads and assigns like a bool&.
#ifndef RIBOZEN_GRAPH_H
#define RIBOZEN_GRAPH_H

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iomanip>
#include <list>
#include <map>
#include <ostream>
#include <set>
#include <vector>

#include "Algo.h"
#include "Exception.h"

namespace ribozen
{
  template <class V, class E, class VW, class EW, class VC = std::less<V> >
  class Graph
  {
  public:

    // The two ends of an edge, by vertex label.
    class EndVertices
    {
      size_t head;
      size_t tail;

    public:
      EndVertices () : head (0), tail (0) {}
      EndVertices (size_t h, size_t t) : head (h), tail (t) {}

      bool operator== (const EndVertices &right) const
      { return head == right.head && tail == right.tail; }
      bool operator!= (const EndVertices &right) const { return !operator== (right); }
      bool operator< (const EndVertices &right) const
      { return head < right.head || (head == right.head && tail < right.tail); }

      size_t getHeadLabel () const { return head; }
      size_t getTailLabel () const { return tail; }
    };

    // Orders vertex addresses by the vertex ordering of the pointed-to values.
    typedef ribozen::less_deref<V, VC> VertexAddressLess;
    typedef std::map<const V*, unsigned int, VertexAddressLess> VertexIndex;
    typedef std::map<EndVertices, unsigned int> EdgeIndex;

    typedef typename std::vector<V>::iterator iterator;
    typedef typename std::vector<V>::const_iterator const_iterator;
    typedef typename std::vector<E>::iterator edge_iterator;
    typedef typename std::vector<E>::const_iterator edge_const_iterator;

    typedef typename std::vector<V>::reference VRef;
    typedef typename std::vector<V>::const_reference VConstRef;
    typedef typename std::vector<E>::reference ERef;
    typedef typename std::vector<E>::const_reference EConstRef;
    typedef typename std::vector<VW>::reference VWRef;
    typedef typename std::vector<VW>::const_reference VWConstRef;
    typedef typename std::vector<EW>::reference EWRef;
    typedef typename std::vector<EW>::const_reference EWConstRef;

  protected:

    std::vector<V> vertices;
    std::vector<VW> vertexWeights;
    std::vector<E> edges;
    std::vector<EW> edgeWeights;
    VertexIndex v2vlabel;
    EdgeIndex ev2elabel;

    Graph () {}

  public:

    Graph (const Graph &right)
      : vertices (right.vertices),
        vertexWeights (right.vertexWeights),
        edges (right.edges),
        edgeWeights (right.edgeWeights),
        ev2elabel (right.ev2elabel)
    {
      // The source's index points into the source's storage.
      rebuildV2VLabel ();
    }

    virtual Graph* cloneGraph () const = 0;

    virtual ~Graph () {}

    Graph& operator= (const Graph &right)
    {
      if (this != &right)
        {
          vertices = right.vertices;
          vertexWeights = right.vertexWeights;
          edges = right.edges;
          edgeWeights = right.edgeWeights;
          ev2elabel = right.ev2elabel;
          rebuildV2VLabel ();
        }
      return *this;
    }

    bool operator== (const Graph &right) const
    {
      return this == &right
        || (vertices == right.vertices
            && vertexWeights == right.vertexWeights
            && edges == right.edges
            && edgeWeights == right.edgeWeights
            && ev2elabel == right.ev2elabel);
    }

    bool operator!= (const Graph &right) const { return !operator== (right); }

    virtual std::list<V> neighborhood (const V &v) const = 0;

    virtual std::list<unsigned int> internalNeighborhood (unsigned int l) const = 0;

    virtual bool insert (const V &v) { return append (v, VW ()); }

    virtual bool insert (const V &v, const VW &w) { return append (v, w); }

  protected:

    virtual iterator uncheckedInternalErase (unsigned int l) = 0;

    virtual bool uncheckedInternalConnect (unsigned int h, unsigned int t, const E &e) = 0;

    virtual bool uncheckedInternalConnect (unsigned int h, unsigned int t, const E &e, const EW &w) = 0;

  public:

    virtual bool connect (const V &h, const V &t, const E &e)
    {
      typename VertexIndex::const_iterator hi, ti;
      if ((hi = v2vlabel.find (&h)) == v2vlabel.end () || (ti = v2vlabel.find (&t)) == v2vlabel.end ())
        return false;
      return uncheckedInternalConnect (hi->second, ti->second, e);
    }

    virtual bool connect (const V &h, const V &t, const E &e, const EW &w)
    {
      typename VertexIndex::const_iterator hi, ti;
      if ((hi = v2vlabel.find (&h)) == v2vlabel.end () || (ti = v2vlabel.find (&t)) == v2vlabel.end ())
        return false;
      return uncheckedInternalConnect (hi->second, ti->second, e, w);
    }

    virtual bool internalConnect (unsigned int h, unsigned int t, const E &e)
    {
      if (h >= size () || t >= size ())
        return false;
      return uncheckedInternalConnect (h, t, e);
    }

    virtual bool internalConnect (unsigned int h, unsigned int t, const E &e, const EW &w)
    {
      if (h >= size () || t >= size ())
        return false;
      return uncheckedInternalConnect (h, t, e, w);
    }

  protected:

    virtual bool uncheckedInternalDisconnect (unsigned int h, unsigned int t) = 0;

  public:

    // The vertices with their weights, the edges with their weights, then the adjacency
    // matrix: one row per head label, the edge label in the column of its tail, "." where
    // there is no edge.
    virtual std::ostream& write (std::ostream &os) const
    {
      size_t n = vertices.size ();

      os << "[Vertices]" << std::endl;
      for (size_t i = 0; i < n; ++i)
        os << std::setw (5) << i << "  " << vertices[i] << "  " << vertexWeights[i] << std::endl;
      os << "[Edges]" << std::endl;
      for (size_t i = 0; i < edges.size (); ++i)
        os << std::setw (5) << i << "  " << edges[i] << "  " << edgeWeights[i] << std::endl;
      os << "[Adjacency matrix]" << std::endl;
      return writeAdjacencyMatrix (os);
    }

    // Non-virtual operations ---------------------------------------------------------------

    size_t size () const { return vertices.size (); }

    size_t edgeSize () const { return edges.size (); }

    bool empty () const { return vertices.empty (); }

    bool contains (const V &v) const { return v2vlabel.find (&v) != v2vlabel.end (); }

    bool internalContains (unsigned int l) const { return l < size (); }

    size_t getVertexLabel (const V &v) const { return lookup (v); }

    bool areConnected (const V &h, const V &t) const
    {
      typename VertexIndex::const_iterator hi, ti;
      if ((hi = v2vlabel.find (&h)) == v2vlabel.end () || (ti = v2vlabel.find (&t)) == v2vlabel.end ())
        return false;
      return ev2elabel.find (EndVertices (hi->second, ti->second)) != ev2elabel.end ();
    }

    bool internalAreConnected (unsigned int h, unsigned int t) const
    {
      if (h >= size () || t >= size ())
        return false;
      return ev2elabel.find (EndVertices (h, t)) != ev2elabel.end ();
    }

    iterator find (const V &v)
    {
      typename VertexIndex::const_iterator it = v2vlabel.find (&v);
      return it == v2vlabel.end () ? vertices.end () : vertices.begin () + it->second;
    }

    const_iterator find (const V &v) const
    {
      typename VertexIndex::const_iterator it = v2vlabel.find (&v);
      return it == v2vlabel.end () ? vertices.end () : vertices.begin () + it->second;
    }

    iterator erase (const V &v)
    {
      typename VertexIndex::const_iterator it = v2vlabel.find (&v);
      if (it == v2vlabel.end ())
        return vertices.end ();
      return uncheckedInternalErase (it->second);
    }

    iterator internalErase (unsigned int l)
    {
      if (l >= size ())
        return vertices.end ();
      return uncheckedInternalErase (l);
    }

    bool disconnect (const V &h, const V &t)
    {
      typename VertexIndex::const_iterator hi, ti;
      if ((hi = v2vlabel.find (&h)) == v2vlabel.end () || (ti = v2vlabel.find (&t)) == v2vlabel.end ())
        return false;
      return uncheckedInternalDisconnect (hi->second, ti->second);
    }

    bool internalDisconnect (unsigned int h, unsigned int t)
    {
      if (h >= size () || t >= size ())
        return false;
      return uncheckedInternalDisconnect (h, t);
    }

    // Bulk load: one index rebuild for the whole range. An element equivalent under the
    // vertex ordering to a vertex already present, or to an earlier element of the range,
    // is skipped as insert would skip it, so that every stored vertex keeps an index entry.
    template <class InputIterator>
    void insertRange (InputIterator first, InputIterator last)
    {
      std::set<V, VC> added;
      std::vector<V> fresh;

      for (; first != last; ++first)
        {
          const V &v = *first;
          if (v2vlabel.find (&v) == v2vlabel.end () && added.insert (v).second)
            fresh.push_back (v);
        }
      vertices.insert (vertices.end (), fresh.begin (), fresh.end ());
      vertexWeights.resize (vertices.size (), VW ());
      rebuildV2VLabel ();
    }

    void clear ()
    {
      vertices.clear ();
      vertexWeights.clear ();
      edges.clear ();
      edgeWeights.clear ();
      v2vlabel.clear ();
      ev2elabel.clear ();
    }

    iterator begin () { return vertices.begin (); }
    iterator end () { return vertices.end (); }
    const_iterator begin () const { return vertices.begin (); }
    const_iterator end () const { return vertices.end (); }

    edge_iterator edge_begin () { return edges.begin (); }
    edge_iterator edge_end () { return edges.end (); }
    edge_const_iterator edge_begin () const { return edges.begin (); }
    edge_const_iterator edge_end () const { return edges.end (); }

    VRef internalGetVertex (unsigned int l) { return vertices[check (l, vertices.size ())]; }
    VConstRef internalGetVertex (unsigned int l) const { return vertices[check (l, vertices.size ())]; }

    VWRef internalGetVertexWeight (unsigned int l)
    { return vertexWeights[check (l, vertexWeights.size ())]; }
    VWConstRef internalGetVertexWeight (unsigned int l) const
    { return vertexWeights[check (l, vertexWeights.size ())]; }

    void internalSetVertexWeight (unsigned int l, const VW &w)
    { vertexWeights[check (l, vertexWeights.size ())] = w; }

    VWRef getVertexWeight (const V &v) { return vertexWeights[lookup (v)]; }
    VWConstRef getVertexWeight (const V &v) const { return vertexWeights[lookup (v)]; }

    void setVertexWeight (const V &v, const VW &w) { vertexWeights[lookup (v)] = w; }

    ERef internalGetEdge (unsigned int l) { return edges[check (l, edges.size ())]; }
    EConstRef internalGetEdge (unsigned int l) const { return edges[check (l, edges.size ())]; }

    EWRef internalGetEdgeWeight (unsigned int l) { return edgeWeights[check (l, edgeWeights.size ())]; }
    EWConstRef internalGetEdgeWeight (unsigned int l) const
    { return edgeWeights[check (l, edgeWeights.size ())]; }

    EConstRef internalGetEdge (unsigned int h, unsigned int t) const { return edges[edgeLabel (h, t)]; }

    EWRef internalGetEdgeWeight (unsigned int h, unsigned int t) { return edgeWeights[edgeLabel (h, t)]; }
    EWConstRef internalGetEdgeWeight (unsigned int h, unsigned int t) const
    { return edgeWeights[edgeLabel (h, t)]; }

    size_t internalGetEdgeLabel (unsigned int h, unsigned int t) const { return edgeLabel (h, t); }

    void internalSetEdgeWeight (unsigned int h, unsigned int t, EW w) { edgeWeights[edgeLabel (h, t)] = w; }

    EConstRef getEdge (const V &h, const V &t) const { return edges[edgeLabel (lookup (h), lookup (t))]; }

    EWRef getEdgeWeight (const V &h, const V &t) { return edgeWeights[edgeLabel (lookup (h), lookup (t))]; }
    EWConstRef getEdgeWeight (const V &h, const V &t) const
    { return edgeWeights[edgeLabel (lookup (h), lookup (t))]; }

    void setEdgeWeight (const V &h, const V &t, const EW &w)
    { edgeWeights[edgeLabel (lookup (h), lookup (t))] = w; }

  protected:

    // The header of vertex labels, then one row per head label with the edge label in the
    // column of its tail, "." where there is no edge; fields of five characters.
    std::ostream& writeAdjacencyMatrix (std::ostream &os) const
    {
      size_t n = vertices.size ();

      os << "     ";
      for (size_t c = 0; c < n; ++c)
        os << std::setw (5) << c;
      if (n != 0)
        os << std::endl << std::setw (5) << 0;

      size_t r = 0;
      size_t c = 0;
      typename EdgeIndex::const_iterator it;
      for (it = ev2elabel.begin (); it != ev2elabel.end (); ++it)
        {
          size_t h = it->first.getHeadLabel ();
          size_t t = it->first.getTailLabel ();

          while (r < h)
            {
              for (; c < n; ++c)
                os << std::setw (5) << ".";
              ++r;
              c = 0;
              os << std::endl << std::setw (5) << r;
            }
          if (t > c)
            {
              for (; c < t; ++c)
                os << std::setw (5) << ".";
              c = t + 1;
            }
          else
            ++c;
          os << std::setw (5) << it->second;
        }
      while (r < n)
        {
          for (; c < n; ++c)
            os << std::setw (5) << ".";
          ++r;
          c = 0;
          if (r < n)
            os << std::endl << std::setw (5) << r;
        }
      os << std::endl;
      return os;
    }

    // Indexes every vertex by the address of its element; of two equivalent vertices the
    // first keeps the entry.
    void rebuildV2VLabel ()
    {
      // Cleared first: should memory run out, no entry is left pointing into moved storage.
      v2vlabel.clear ();
      v2vlabel = indexOf (vertices);
    }

    // Appends v with weight w and indexes it. When memory runs out, the graph is left as it
    // was, so that what v points to still has its caller as its one owner. The index holds
    // the addresses of the vertex slots: it takes the new slot alone unless the storage
    // moves, and then it is built for the new storage before the graph takes either.
    void appendIndexed (const V &v, const VW &w)
    {
      if (vertices.size () < vertices.capacity ())
        {
          appendPair (vertices, v, vertexWeights, w);
          try
            {
              v2vlabel.insert (std::make_pair (&vertices.back (),
                                               (unsigned int) vertices.size () - 1));
            }
          catch (...)
            {
              vertices.pop_back ();
              vertexWeights.pop_back ();
              throw;
            }
        }
      else
        {
          // Doubled, as push_back would grow it.
          std::vector<V> grown;
          grown.reserve (std::max<size_t> (1, 2 * vertices.size ()));
          grown.assign (vertices.begin (), vertices.end ());
          grown.push_back (v);
          VertexIndex index = indexOf (grown);
          vertexWeights.push_back (w);
          vertices.swap (grown);
          v2vlabel.swap (index);
        }
    }

    // Appends x to xs and y to ys, both or neither: the parallel vectors of the vertices or
    // of the edges and their weights.
    template <class Xs, class Ys>
    static void appendPair (Xs &xs, const typename Xs::value_type &x,
                            Ys &ys, const typename Ys::value_type &y)
    {
      xs.push_back (x);
      try
        {
          ys.push_back (y);
        }
      catch (...)
        {
          xs.pop_back ();
          throw;
        }
    }

    // Appends e with weight w as the edge of the next label, both or neither.
    void appendEdge (const E &e, const EW &w)
    {
      appendPair (edges, e, edgeWeights, w);
    }

    // Removes the edge that appendEdge added last.
    void popEdge ()
    {
      edges.pop_back ();
      edgeWeights.pop_back ();
    }

    // The tails of the index entries whose head is l, ascending: the index is sorted by head,
    // so the scan stops past l.
    std::list<unsigned int> tailsOf (unsigned int l) const
    {
      std::list<unsigned int> result;
      typename EdgeIndex::const_iterator it;
      for (it = ev2elabel.begin (); it != ev2elabel.end () && it->first.getHeadLabel () <= l; ++it)
        if (it->first.getHeadLabel () == l)
          result.push_back ((unsigned int) it->first.getTailLabel ());
      return result;
    }

    // The vertices of the given labels, in the same order.
    std::list<V> verticesOf (const std::list<unsigned int> &labels) const
    {
      std::list<V> result;
      std::list<unsigned int>::const_iterator it;
      for (it = labels.begin (); it != labels.end (); ++it)
        result.push_back (vertices[*it]);
      return result;
    }

    // Shared steps of the concrete classes' removals. dropEdge removes the edge of label k
    // and its weight once its index entries are gone, and closes the gap in the labels.
    void dropEdge (unsigned int k)
    {
      edges.erase (edges.begin () + k);
      edgeWeights.erase (edgeWeights.begin () + k);
      typename EdgeIndex::iterator it;
      for (it = ev2elabel.begin (); it != ev2elabel.end (); ++it)
        if (it->second > k)
          --it->second;
    }

    // Removes the vertex of label l once its edges are gone, and shifts the vertex labels
    // above it down by one in both indexes. Returns the position of the removed vertex.
    iterator dropVertex (unsigned int l)
    {
      iterator pos = vertices.erase (vertices.begin () + l);
      vertexWeights.erase (vertexWeights.begin () + l);
      rebuildV2VLabel ();

      EdgeIndex renumbered;
      typename EdgeIndex::const_iterator it;
      for (it = ev2elabel.begin (); it != ev2elabel.end (); ++it)
        {
          size_t h = it->first.getHeadLabel ();
          size_t t = it->first.getTailLabel ();
          renumbered.insert (std::make_pair (EndVertices (h > l ? h - 1 : h, t > l ? t - 1 : t),
                                             it->second));
        }
      ev2elabel.swap (renumbered);
      return pos;
    }

  private:

    bool append (const V &v, const VW &w)
    {
      if (v2vlabel.find (&v) != v2vlabel.end ())
        return false;
      appendIndexed (v, w);
      return true;
    }

    // The index of the vertices held in vs, by the addresses of their slots.
    static VertexIndex indexOf (const std::vector<V> &vs)
    {
      VertexIndex index;
      for (unsigned int i = 0; i < vs.size (); ++i)
        index.insert (std::make_pair (&vs[i], i));
      return index;
    }

    static size_t check (size_t l, size_t n)
    {
      if (l >= n)
        throw NoSuchElementException ();
      return l;
    }

    unsigned int lookup (const V &v) const
    {
      typename VertexIndex::const_iterator it = v2vlabel.find (&v);
      if (it == v2vlabel.end ())
        throw NoSuchElementException ();
      return it->second;
    }

    unsigned int edgeLabel (size_t h, size_t t) const
    {
      if (h >= size () || t >= size ())
        throw NoSuchElementException ();
      typename EdgeIndex::const_iterator it = ev2elabel.find (EndVertices (h, t));
      if (it == ev2elabel.end ())
        throw NoSuchElementException ();
      return it->second;
    }
  };

  template <class V, class E, class VW, class EW, class VC>
  std::ostream& operator<< (std::ostream &os, const Graph<V, E, VW, EW, VC> &g)
  {
    return g.write (os);
  }
}

#endif
