// Path: a sequence of vertex labels with a value, the weight of the walk. The cycle-basis
// algorithms of UndirectedGraph carry shortest paths, candidate cycles and their results in
// it; a path that stands for a cycle lists each vertex once, starting at its root, and
// leaves the closing edge back to the root implied. Being a vector of its vertices, a path
// takes every vector operation directly.
#ifndef RIBOZEN_PATH_H
#define RIBOZEN_PATH_H

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <vector>

namespace ribozen
{
  template <class V, class W>
  class Path : public std::vector<V>
  {
  public:

    W value;

    Path () : std::vector<V> (), value () {}

    Path (const Path &other) : std::vector<V> (other), value (other.value) {}

    virtual Path* clone () const { return new Path (*this); }

    virtual ~Path () {}

    Path& operator= (const Path &other)
    {
      if (this != &other)
        {
          std::vector<V>::operator= (other);
          value = other.value;
        }
      return *this;
    }

    W getValue () const { return value; }

    void setValue (const W &val) { value = val; }

    // By value, then by vertex count, then by the vertex sequence.
    bool operator< (const Path &other) const
    {
      if (value != other.value)
        return value < other.value;
      if (this->size () != other.size ())
        return this->size () < other.size ();
      return std::lexicographical_compare (this->begin (), this->end (), other.begin (), other.end ());
    }

    bool operator== (const Path &other) const
    {
      return value == other.value
        && static_cast<const std::vector<V>&> (*this) == static_cast<const std::vector<V>&> (other);
    }

    bool operator!= (const Path &other) const { return !operator== (other); }

    // "[ v1 v2 ... ] value", flushed, no end of line.
    virtual std::ostream& write (std::ostream &os) const
    {
      os << "[ ";
      for (typename std::vector<V>::const_iterator it = this->begin (); it != this->end (); ++it)
        os << *it << " ";
      os << "] " << value;
      return os.flush ();
    }

    // Turns the vertex sequence so that the vertex at position n (taken modulo the vertex
    // count) comes first and those before it go to the end, keeping their order; the value
    // is kept. For a path that stands for a cycle this only moves its root: the cycle, with
    // its closing edge, keeps its edges. An empty path stays empty. Virtual, so that a cycle
    // turned through a path reference moves its p and q along; declared last, behind the
    // slots the other operations have always had.
    virtual void rotate (size_t n)
    {
      if (this->empty ())
        return;
      std::rotate (this->begin (), this->begin () + n % this->size (), this->end ());
    }
  };

  template <class V, class W>
  std::ostream& operator<< (std::ostream &os, const Path<V, W> &path)
  {
    return path.write (os);
  }
}

#endif
