// Text printers for standard containers, so that a whole vector or list goes on a trace
// with one inserter. They live in the standard namespace so that argument-dependent lookup
// finds them for containers of any element type. They write no line end, do not flush and
// change no setting of the stream: elements follow the stream's current format.
#ifndef RIBOZEN_STLIO_H
#define RIBOZEN_STLIO_H

#include <list>
#include <ostream>
#include <vector>

namespace std
{
  // "[a b c]"; an empty vector prints "[]".
  template <typename T, typename Alloc>
  ostream& operator<< (ostream &os, const vector<T, Alloc> &v)
  {
    os << "[";
    for (typename vector<T, Alloc>::const_iterator it = v.begin (); it != v.end (); ++it)
      {
        if (it != v.begin ())
          os << " ";
        os << *it;
      }
    return os << "]";
  }

  // "a b c ": every element followed by a blank; an empty list prints nothing.
  template <typename T, typename Alloc>
  ostream& operator<< (ostream &os, const list<T, Alloc> &l)
  {
    for (typename list<T, Alloc>::const_iterator it = l.begin (); it != l.end (); ++it)
      os << *it << " ";
    return os;
  }
}

#endif
