// Cycle: a path that closes on itself and remembers where its two halves meet. It is the
// prototype of the union of minimum cycle bases: from its root r (the first vertex) it
// follows one shortest path to the vertex at position p, then, for an even length, one
// middle vertex y after p, then the vertex at position q and the second shortest path
// back towards r. p and q are positions in the vertex list, not vertices.
#ifndef RIBOZEN_CYCLE_H
#define RIBOZEN_CYCLE_H

#include <cstddef>
#include <ostream>

#include "Exception.h"
#include "Path.h"

namespace ribozen
{
  template <class V, class W>
  class Cycle : public Path<V, W>
  {
  public:

    unsigned int p;
    unsigned int q;

    Cycle (const Path<V, W> &right) : Path<V, W> (right), p (0), q (0) {}

    Cycle (const Cycle &right) : Path<V, W> (right), p (right.p), q (right.q) {}

    Path<V, W>* clone () const override { return new Cycle (*this); }

    ~Cycle () override {}

    Cycle& operator= (const Cycle &right)
    {
      if (this != &right)
        {
          Path<V, W>::operator= (right);
          p = right.p;
          q = right.q;
        }
      return *this;
    }

    // The special vertices; a position outside the vertex list throws the default
    // NoSuchElementException, as the graph getters do. y follows p around the cycle, so
    // that a turn bringing p to the last position keeps it: the first vertex then.
    const V& getR () const { return at (0); }
    const V& getP () const { return at (p); }
    const V& getY () const { return at (yPosition ()); }
    const V& getQ () const { return at (q); }

    void setP (unsigned int pos) { p = pos; }
    void setQ (unsigned int pos) { q = pos; }

    // The path order: p and q take no part.
    bool operator< (const Cycle &right) const { return Path<V, W>::operator< (right); }

    // Equal vertices and value, and the same positions p and q: two cycles that differ only
    // there meet at other vertices. Against a plain path, or through a Path reference, the
    // path's test applies.
    using Path<V, W>::operator==;
    using Path<V, W>::operator!=;

    bool operator== (const Cycle &right) const
    {
      return Path<V, W>::operator== (right) && p == right.p && q == right.q;
    }

    bool operator!= (const Cycle &right) const { return !operator== (right); }

    // The two arcs from the root that the cycle is made of: getRP runs from r to the vertex
    // at p along the vertex list, getRQ from r to the vertex at q the other way round,
    // through the closing edge (r alone when q is 0). Each has its number of edges as
    // value, its weight when every edge weighs 1, as in the cycles of the union of minimum
    // cycle bases, where the cycle's value is the two arcs' plus 1 (odd) or plus 2 (even,
    // through y). A position outside the vertex list throws the default
    // NoSuchElementException.
    Path<V, W> getRP () const
    {
      at (p);
      Path<V, W> result;
      result.assign (this->begin (), this->begin () + p + 1);
      result.setValue (W (result.size () - 1));
      return result;
    }

    Path<V, W> getRQ () const
    {
      at (q);
      Path<V, W> result;
      result.push_back (this->front ());
      if (q > 0)
        result.insert (result.end (), this->rbegin (), this->rend () - q);
      result.setValue (W (result.size () - 1));
      return result;
    }

    // The vertex list turns as a path's does, p and q following their vertices, so that
    // getP, getQ and the arcs still end at them. A position outside the vertex list names
    // no vertex and is kept.
    void rotate (size_t n) override
    {
      const size_t count = this->size ();
      Path<V, W>::rotate (n);
      if (count == 0)
        return;
      // The vertex at position i moves to i - n, modulo the count.
      const size_t shift = count - n % count;
      if (p < count)
        p = (unsigned int) ((p + shift) % count);
      if (q < count)
        q = (unsigned int) ((q + shift) % count);
    }

    // The path form, then " r = ", " p = ", " q = " and, for an even vertex count,
    // " y = " with their vertices. A field whose position lies outside the vertex list is
    // left out, so an empty or ill-formed cycle still prints safely.
    std::ostream& write (std::ostream &os) const override
    {
      Path<V, W>::write (os);
      size_t n = this->size ();
      if (n > 0)
        os << " r = " << (*this)[0];
      if (p < n)
        os << " p = " << (*this)[p];
      if (q < n)
        os << " q = " << (*this)[q];
      if (n % 2 == 0 && p < n)
        os << " y = " << (*this)[yPosition ()];
      return os;
    }

  private:

    // The position after p around the cycle; past the end when p is.
    size_t yPosition () const
    {
      return p < this->size () ? ((size_t) p + 1) % this->size () : (size_t) p + 1;
    }

    const V& at (size_t pos) const
    {
      if (pos >= this->size ())
        throw NoSuchElementException ();
      return (*this)[pos];
    }
  };

  template <class V, class W>
  std::ostream& operator<< (std::ostream &os, const Cycle<V, W> &cycle)
  {
    return cycle.write (os);
  }
}

#endif
