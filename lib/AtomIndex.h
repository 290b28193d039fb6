// AtomIndex: a residue's index from atom type to the position of its atom, in the atom
// types' creation order. A residue holds a few dozen atoms and is read far more often than
// changed, so the index is a vector sorted by type: a lookup is a binary search over a few
// contiguous entries and a walk is a walk along the vector, where a tree would cost a node
// allocation per atom and a pointer chase per step.
#ifndef RIBOZEN_ATOMINDEX_H
#define RIBOZEN_ATOMINDEX_H

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

#include "AtomType.h"
#include "CreationOrder.h"

namespace ribozen
{
  class AtomIndex
  {
  public:
    struct Entry
    {
      const AtomType *type;
      // The type's creation serial, 0 for a null type; saturated at the largest unsigned
      // int, beyond which the type's own serial decides. It spares a lookup the reading of
      // the types themselves.
      unsigned int key;
      // The position of the type's atom in the residue's atom vector.
      unsigned int pos;
    };

    typedef std::vector<Entry>::const_iterator const_iterator;

    // The rank that stands for no entry: the end of every walk, whatever the size.
    static const std::size_t npos = static_cast<std::size_t> (-1);

  private:
    std::vector<Entry> entries;

    static unsigned int keyOf (const AtomType *t)
    {
      if (t == nullptr)
        return 0;
      const unsigned long serial = t->getSerial ();
      const unsigned int top = std::numeric_limits<unsigned int>::max ();
      return serial < top ? static_cast<unsigned int> (serial) : top;
    }

    // The creation order of the types (less_created), read from the keys where they differ.
    struct Before
    {
      bool operator() (const Entry &e, const Entry &f) const
      {
        if (e.key != f.key)
          return e.key < f.key;
        return e.key == std::numeric_limits<unsigned int>::max ()
          && less_created () (e.type, f.type);
      }
    };

    const_iterator lowerBound (const AtomType *t) const
    {
      const Entry probe = { t, keyOf (t), 0 };
      return std::lower_bound (entries.begin (), entries.end (), probe, Before ());
    }

  public:
    std::size_t size () const { return entries.size (); }
    bool empty () const { return entries.empty (); }
    void clear () { entries.clear (); }
    void swap (AtomIndex &other) { entries.swap (other.entries); }

    const_iterator begin () const { return entries.begin (); }
    const_iterator end () const { return entries.end (); }
    // The entry of rank k in the types' creation order.
    const Entry& operator[] (std::size_t k) const { return entries[k]; }

    // The rank of the entry of type t, or size () when t has none.
    std::size_t rank (const AtomType *t) const
    {
      const_iterator it = lowerBound (t);
      return it != entries.end () && it->type == t ? it - entries.begin () : entries.size ();
    }

    const_iterator find (const AtomType *t) const { return entries.begin () + rank (t); }

    // Adds the entry (t, pos) unless t has one already; whether it was added.
    bool insert (const AtomType *t, unsigned int pos)
    {
      const_iterator it = lowerBound (t);
      if (it != entries.end () && it->type == t)
        return false;
      const Entry entry = { t, keyOf (t), pos };
      entries.insert (it, entry);
      return true;
    }

    // Drops the entry of the atom at position p; the atoms after it move down one position.
    void erasePosition (unsigned int p)
    {
      entries.erase (std::remove_if (entries.begin (), entries.end (),
                                     [p] (const Entry &e) { return e.pos == p; }),
                     entries.end ());
      for (Entry &e : entries)
        if (e.pos > p)
          --e.pos;
    }
  };
}

#endif
