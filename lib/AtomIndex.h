// AtomIndex: a residue's index from atom type to the position of its atom, in the atom
// types' creation order. A residue holds a few dozen atoms and is read far more often than
// changed, so the index is a vector sorted by the types' creation serials: a lookup is a
// binary search over a few contiguous entries of 8 bytes and a walk is a walk along the
// vector, where a tree would cost a node of 48 bytes per atom and a pointer chase per step.
// The type of an entry is that of its atom.
#ifndef RIBOZEN_ATOMINDEX_H
#define RIBOZEN_ATOMINDEX_H

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

#include "AtomType.h"
#include "Exception.h"

namespace ribozen
{
  class AtomIndex
  {
  public:
    struct Entry
    {
      // The creation serial of the atom's type (the order of less_created), 0 for a null
      // type.
      unsigned int key;
      // The position of the atom in the residue's atom vector.
      unsigned int pos;
    };

    typedef std::vector<Entry>::const_iterator const_iterator;

    // The rank that stands for no entry: the end of every walk, whatever the size.
    static const std::size_t npos = static_cast<std::size_t> (-1);

  private:
    std::vector<Entry> entries;

    // The key of t, false when its serial does not fit a key: such a type (after some four
    // billion types) is in no index.
    static bool keyOf (const AtomType *t, unsigned int &key)
    {
      const unsigned long serial = t == nullptr ? 0 : t->getSerial ();
      if (serial > std::numeric_limits<unsigned int>::max ())
        return false;
      key = static_cast<unsigned int> (serial);
      return true;
    }

    static bool before (const Entry &e, unsigned int key) { return e.key < key; }

  public:
    // A capacity that holds one more than n entries: doubling while small, then steps of 8
    // up to 64, then a quarter more. A residue ends with a few dozen atoms (hydrogens and
    // lone pairs included), which doubling would leave a third empty on average.
    static std::size_t grown (std::size_t n)
    {
      if (n < 16)
        return n == 0 ? 1 : 2 * n;
      if (n < 64)
        return n + 8;
      return n + n / 4;
    }

    // Room for one more element, so that the next insertion allocates nothing.
    template <class Vector>
    static void reserveOneMore (Vector &v)
    {
      if (v.size () == v.capacity ())
        v.reserve (grown (v.size ()));
    }

    void reserveOneMore () { reserveOneMore (entries); }

    std::size_t size () const { return entries.size (); }
    bool empty () const { return entries.empty (); }
    void clear () { entries.clear (); }
    void swap (AtomIndex &other) { entries.swap (other.entries); }

    const_iterator begin () const { return entries.begin (); }
    const_iterator end () const { return entries.end (); }
    // The entry of rank k in the types' creation order.
    const Entry& operator[] (std::size_t k) const { return entries[k]; }

    // The rank of the entry of key k, or size () when there is none.
    std::size_t rankOfKey (unsigned int key) const
    {
      const_iterator it = std::lower_bound (entries.begin (), entries.end (), key, before);
      return it != entries.end () && it->key == key ? it - entries.begin () : entries.size ();
    }

    // The rank of the entry of type t, or size () when t has none.
    std::size_t rank (const AtomType *t) const
    {
      unsigned int key;
      return keyOf (t, key) ? rankOfKey (key) : entries.size ();
    }

    const_iterator find (const AtomType *t) const { return entries.begin () + rank (t); }

    // Adds the entry of type t at position pos unless t has one already; whether it was
    // added.
    bool insert (const AtomType *t, unsigned int pos)
    {
      unsigned int key;
      if (!keyOf (t, key))
        raise<FatalIntLibException> ("lib/AtomIndex", __LINE__, "atom type ", t,
                                     " created beyond the types a residue can index");
      std::vector<Entry>::iterator it = std::lower_bound (entries.begin (), entries.end (), key,
                                                          before);
      if (it != entries.end () && it->key == key)
        return false;
      const Entry entry = { key, pos };
      if (entries.size () == entries.capacity ())
        {
          const std::size_t rank = it - entries.begin ();
          reserveOneMore ();
          it = entries.begin () + rank;
        }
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
