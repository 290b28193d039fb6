// Small function objects shared by the library's containers. less_deref orders pointers by
// the objects they point to: the residue graph orders its vertices with less_deref<Residue>,
// and relations are moved onto cloned residues through sets ordered the same way, so two
// residue objects with one identifier count as the same residue.
#ifndef RIBOZEN_ALGO_H
#define RIBOZEN_ALGO_H

#include <functional>

#include "Exception.h"

namespace ribozen
{
  // Applies Cmp to the pointees. A null pointer on either side is refused with a
  // NullPointerException (empty message) rather than dereferenced.
  template <class T, class Cmp = std::less<T> >
  struct less_deref
  {
    bool operator() (const T *left, const T *right) const
    {
      if (left == nullptr || right == nullptr)
        {
          NullPointerException ex ("", "lib/Algo", 68);
          throw ex;
        }
      return Cmp () (*left, *right);
    }
  };
}

#endif
