// Cycle: a path that closes on itself and remembers where its two halves meet. It is the
// prototype of the union of minimum cycle bases: from its root r (the first vertex) it
// follows one shortest path to the vertex at position p, then, for an even length, one
// middle vertex y at p + 1, then the vertex at position q and the second shortest path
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
    // NoSuchElementException, as the graph getters do.
    const V& getR () const { return at (0); }
    const V& getP () const { return at (p); }
    const V& getY () const { return at ((size_t) p + 1); }
    const V& getQ () const { return at (q); }

    void setP (unsigned int pos) { p = pos; }
    void setQ (unsigned int pos) { q = pos; }

    // The path order: p and q take no part.
    bool operator< (const Cycle &right) const { return Path<V, W>::operator< (right); }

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
      if (n % 2 == 0 && (size_t) p + 1 < n)
        os << " y = " << (*this)[p + 1];
      return os;
    }

  private:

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
