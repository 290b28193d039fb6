// Residue as an atom container: construction and copying, comparison, filtered iteration,
// lookup, insertion and removal, and the text, exception, display and binary forms.
#include "Residue.h"

#include <functional>
#include <iomanip>
#include <memory>

#include "AtomType.h"
#include "Binstream.h"
#include "CountedRecords.h"
#include "Exception.h"
#include "HomogeneousTransfo.h"
#include "Messagestream.h"
#include "QuotedBytes.h"
#include "ResidueType.h"

namespace ribozen
{
  // ---- Iterators ---------------------------------------------------------------------

  template <bool Const>
  Residue::BasicIterator<Const>::BasicIterator ()
    : res (nullptr), pos ()
  {}

  // Unlike the default constructor, this one settles on a valid place at once: it moves forward to
  // the first entry, from p on, whose atom the iterator accepts, or to the end.
  template <bool Const>
  Residue::BasicIterator<Const>::BasicIterator (Res *r, Pos p)
    : res (r), pos (p)
  {
    // For example, with three index entries and a filter accepting only the third, pos becomes 2;
    // with none accepted it becomes npos, so the iterator equals end().
    _skip ();
  }

  template <bool Const>
  Residue::BasicIterator<Const>::BasicIterator (Res *r, Pos p, const AtomSet &f)
    : res (r), pos (p), filter (f.clone ())
  {
    _skip ();
  }

  // Each copy gets its own clone of the filter, so the iterators never share or free each other's
  // filter.
  template <bool Const>
  Residue::BasicIterator<Const>::BasicIterator (const BasicIterator &right)
    : res (right.res), pos (right.pos),
      filter (AtomSet::copy (right.filter))
  {}

  template <bool Const>
  Residue::BasicIterator<Const>& Residue::BasicIterator<Const>::operator= (const BasicIterator &right)
  {
    if (this != &right)
      {
        // The filter is copied first: if copying throws, res and pos are still untouched.
        filter = AtomSet::copy (right.filter);
        res = right.res;
        pos = right.pos;
      }
    return *this;
  }

  template <bool Const>
  void Residue::BasicIterator<Const>::_skip ()
  {
    const std::size_t n = res->atomIndex.size ();
    // An index entry's pos is a slot in atomGlobal, not a rank in the index; the atom is fetched
    // through _get so that a derived residue can place it first.
    while (pos < n && !accepts (res->_get (res->atomIndex[pos].pos)))
      ++pos;
    // Any position past the index, npos included, is normalised to npos, so every iterator at the
    // end compares equal to end().
    if (pos >= n)
      pos = AtomIndex::npos;
  }

  template <bool Const>
  Residue::BasicIterator<Const>& Residue::BasicIterator<Const>::operator++ ()
  {
    // One step is one accepted atom, so rejected entries are passed over as in _skip.
    return operator+= (1);
  }

  template <bool Const>
  Residue::BasicIterator<Const> Residue::BasicIterator<Const>::operator++ (int)
  {
    BasicIterator before (*this);
    operator++ ();
    return before;
  }

  // Steps entry by entry, counting only the entries the filter accepts.
  template <bool Const>
  Residue::BasicIterator<Const>& Residue::BasicIterator<Const>::operator+= (int k)
  {
    const std::size_t n = res->atomIndex.size ();
    // Example: five entries, a filter accepting ranks 1 and 3, pos 1 and k 2: rank 2 is rejected,
    // rank 3 accepted (k 1), rank 4 rejected, rank 5 is past the index, so pos becomes npos and
    // the loop stops. A k of zero or less leaves the iterator where it is.
    while (k > 0 && pos != AtomIndex::npos)
      {
        if (++pos >= n)
          pos = AtomIndex::npos;
        else if (accepts (res->_get (res->atomIndex[pos].pos)))
          --k;
      }
    return *this;
  }

  template <bool Const>
  Residue::BasicIterator<Const> Residue::BasicIterator<Const>::operator+ (int k) const
  {
    BasicIterator copy (*this);
    return copy += k;
  }

  template <bool Const>
  typename Residue::BasicIterator<Const>::AtomT& Residue::BasicIterator<Const>::operator* () const
  {
    // Precondition: the iterator is not at the end; pos is not checked against the index.
    return res->_get (res->atomIndex[pos].pos);
  }

  // Residue identifier first, so that containers keyed by iterators list residues the same
  // way on every run; the residue pointer only separates residues that share an identifier.
  // Then atom type creation order, the end last.
  template <bool Const>
  bool Residue::BasicIterator<Const>::operator< (const BasicIterator &right) const
  {
    if (res != right.res)
      {
        // A null residue (a default iterator) sorts before any iterator on a residue.
        if (res == nullptr || right.res == nullptr)
          return res == nullptr;
        if (res->getResId () < right.res->getResId ())
          return true;
        if (right.res->getResId () < res->getResId ())
          return false;
        return std::less<const Residue *> () (res, right.res);
      }
    // An end iterator is never less than another on the same residue, so two ends compare as
    // equal.
    if (res == nullptr || pos == AtomIndex::npos)
      return false;
    if (right.pos == AtomIndex::npos)
      return true;
    // Both entries are looked up in res's own index: the keys give atom type creation order, not
    // insertion order.
    return res->atomIndex[pos].key < res->atomIndex[right.pos].key;
  }

  // The member templates are defined in this file, so both variants are instantiated here for the
  // other files.
  template class Residue::BasicIterator<false>;
  template class Residue::BasicIterator<true>;

  // ---- Construction, copying, identity -----------------------------------------------

  Residue::Residue ()
    : type (ResidueType::rNull)
  {
    _null_ribose_pointers ();
    // Ribose pointers are null, so they are marked stale until ribose building resolves them.
    rib_dirty_ref = true;
    rib_built_valid = false;
    rib_built_count = 0;
    omega = 0;
    estrho = 0;
  }

  Residue::Residue (const ResidueType *t, const ResId &i)
    : Residue ()
  {
    // setType turns a null type into ResidueType::rNull.
    setType (t);
    resId = i;
  }

  Residue::Residue (const ResidueType *t, const ResId &i, const std::vector<Atom> &vec)
    : Residue (t, i)
  {
    // A later atom of a type already present overwrites the earlier one, since each type keeps one
    // atom.
    for (const Atom &atom : vec)
      Residue::insert (atom);
  }

  Residue::Residue (const Residue &res)
    : Residue ()
  {
    // place () is empty here; a derived residue can bring its atoms up to date before they are
    // cloned.
    res.place ();
    type = res.type;
    resId = res.resId;
    // Deep copy: the new residue owns its own atoms.
    atomGlobal = _clone_atoms (res.atomGlobal);
    atomIndex = res.atomIndex;
    // The build status is copied, but the ribose pointers stay null and stale from Residue (): the
    // source's pointers refer to the source's atoms.
    rib_built_valid = res.rib_built_valid;
    rib_built_count = res.rib_built_count;
  }

  Residue::AtomVector Residue::_clone_atoms (const AtomVector &atoms)
  {
    AtomVector copies;
    copies.reserve (atoms.size ());
    for (const std::unique_ptr<Atom> &atom : atoms)
      copies.emplace_back (atom->clone ());
    return copies;
  }

  void Residue::_null_ribose_pointers ()
  {
    rib_C1p = rib_C2p = rib_C3p = rib_C4p = rib_C5p = nullptr;
    rib_O2p = rib_O3p = rib_O4p = rib_O5p = nullptr;
    rib_O1P = rib_O2P = rib_P = nullptr;
  }

  Residue& Residue::assign (const Residue &res)
  {
    // Self-assignment would clone the atoms only to swap them back; it is skipped.
    if (this != &res)
      _assign (res);
    return *this;
  }

  void Residue::_assign (const Residue &res)
  {
    res.place ();
    // Clone first, so that a failed allocation leaves this residue as it was.
    AtomVector copies = _clone_atoms (res.atomGlobal);
    AtomIndex index (res.atomIndex);
    atomGlobal.swap (copies);
    atomIndex.swap (index);
    type = res.type;
    resId = res.resId;
    // After the swap, copies holds the old atoms, freed at the end of this call, so pointers into
    // them must not survive.
    _null_ribose_pointers ();
    rib_dirty_ref = true;
    rib_built_valid = res.rib_built_valid;
    rib_built_count = res.rib_built_count;
  }

  void Residue::setType (const ResidueType *t)
  {
    type = t == nullptr ? ResidueType::rNull : t;
  }

  bool Residue::operator== (const Residue &other) const
  {
    // Types are compared by their text key, so two distinct type objects with one key count as
    // equal.
    return resId == other.resId && type->toString () == other.type->toString ();
  }

  // ---- Iteration and lookup ----------------------------------------------------------

  Residue::iterator Residue::begin () { return iterator (this, 0); }

  Residue::iterator Residue::begin (const AtomSet &atomset)
  {
    return iterator (this, 0, atomset);
  }

  Residue::iterator Residue::end () { return iterator (this, AtomIndex::npos); }

  Residue::const_iterator Residue::begin () const { return const_iterator (this, 0); }

  Residue::const_iterator Residue::begin (const AtomSet &atomset) const
  {
    return const_iterator (this, 0, atomset);
  }

  Residue::const_iterator Residue::end () const
  {
    return const_iterator (this, AtomIndex::npos);
  }

  Residue::iterator Residue::find (const AtomType *k)
  {
    // rank returns the index size for an absent type, which maps to end ().
    std::size_t rank = atomIndex.rank (k);
    return rank == atomIndex.size () ? end () : iterator (this, rank);
  }

  Residue::const_iterator Residue::find (const AtomType *k) const
  {
    std::size_t rank = atomIndex.rank (k);
    return rank == atomIndex.size () ? end () : const_iterator (this, rank);
  }

  Residue::iterator Residue::safeFind (const AtomType *k)
  {
    iterator it = find (k);
    // Unlike find, an absent type throws NoSuchAtomException naming the residue and the type.
    if (it == end ())
      raise<NoSuchAtomException> ("lib/Residue", RIBOZEN_FIXED_LINE (339), "residue ", *this,
                                  " is missing atom ", k);
    return it;
  }

  Residue::const_iterator Residue::safeFind (const AtomType *k) const
  {
    const_iterator it = find (k);
    if (it == end ())
      raise<NoSuchAtomException> ("lib/Residue", RIBOZEN_FIXED_LINE (356), "residue ", *this,
                                  " is missing atom ", k);
    return it;
  }

  Atom& Residue::_get (unsigned int pos) const { return *atomGlobal[pos]; }

  Atom* Residue::_get (const AtomType *aType) const
  {
    AtomIndex::const_iterator it = atomIndex.find (aType);
    // Null when the type is absent; _safe_get turns that into an exception.
    return it == atomIndex.end () ? nullptr : &_get (it->pos);
  }

  Atom* Residue::_safe_get (const AtomType *aType) const
  {
    Atom *atom = _get (aType);
    if (atom == nullptr)
      raise<NoSuchAtomException> ("lib/Residue", RIBOZEN_FIXED_LINE (2401), "residue ", *this,
                                  " is missing atom ", aType);
    return atom;
  }

  // ---- Modification ------------------------------------------------------------------

  void Residue::insert (const Atom &atom)
  {
    // The new atom's slot in atomGlobal: the index and the vector hold one entry per atom, so
    // their sizes agree.
    const unsigned int n = size ();
    AtomIndex::const_iterator found = atomIndex.find (atom.getType ());
    if (found == atomIndex.end ())
      {
        // Room first, so that nothing fails between the two insertions.
        AtomIndex::reserveOneMore (atomGlobal);
        atomIndex.reserveOneMore ();
        atomGlobal.emplace_back (atom.clone ());
        atomIndex.insert (atom.getType (), n);
        rib_dirty_ref = true;
      }
    else
      {
        Atom *stored = atomGlobal[found->pos].get ();
        // An existing atom is overwritten in place, so its address, every iterator and the ribose
        // pointers stay valid and the dirty flag is not set; copying an atom onto itself is
        // skipped.
        if (stored != &atom)
          *stored = atom;
      }
  }

  Atom* Residue::_get_or_create (const AtomType *aType)
  {
    const unsigned int n = size ();
    AtomIndex::const_iterator found = atomIndex.find (aType);
    if (found != atomIndex.end ())
      return atomGlobal[found->pos].get ();
    AtomIndex::reserveOneMore (atomGlobal);
    atomIndex.reserveOneMore ();
    // A missing atom is created at the origin; the caller is expected to set its coordinates.
    atomGlobal.emplace_back (new Atom (0, 0, 0, aType));
    atomIndex.insert (aType, n);
    rib_dirty_ref = true;
    return atomGlobal.back ().get ();
  }

  // An absent type gives end (), and erasing end () changes nothing.
  Residue::iterator Residue::erase (const AtomType *atype) { return erase (find (atype)); }

  Residue::iterator Residue::erase (const iterator &rit)
  {
    return _erase (rit, nullptr, "lib/Residue", RIBOZEN_FIXED_LINE (482));
  }

  Residue::iterator Residue::_erase (const iterator &rit, AtomVector *parallel, const char *file,
                                     int line)
  {
    if (rit == end ())
      return end ();

    rib_dirty_ref = true;
    // The next accepted atom is found before erasing and remembered by its key, because erasing
    // shifts the atom slots and the ranks.
    iterator next (rit);
    next += 1;
    const bool hasNext = next != end ();
    const unsigned int nextKey = hasNext ? atomIndex[next.pos].key : 0;

    const unsigned int p = atomIndex[rit.pos].pos;
    const AtomType *erasedType = atomGlobal[p]->getType ();
    atomGlobal.erase (atomGlobal.begin () + p);
    if (parallel != nullptr)
      parallel->erase (parallel->begin () + p);

    // Renumber the index rather than rebuild it from the atoms' types: an atom whose type a
    // caller changed in place then still keeps exactly one entry.
    atomIndex.erasePosition (p);

    if (!hasNext)
      return end ();
    // The remembered key is looked up again in the renumbered index; not finding it means the
    // index no longer matches the atoms.
    std::size_t it = atomIndex.rankOfKey (nextKey);
    if (it == atomIndex.size ())
      raise<FatalIntLibException> (file, line, "failed to erase atom ", erasedType, " from ",
                                   *this);
    // The returned iterator keeps the caller's filter, so a filtered loop can go on from it.
    return rit.filter ? iterator (this, it, *rit.filter) : iterator (this, it);
  }

  void Residue::clear ()
  {
    atomGlobal.clear ();
    atomIndex.clear ();
    _null_ribose_pointers ();
    rib_dirty_ref = true;
    rib_built_valid = false;
  }

  void Residue::transform (const HomogeneousTransfo &m)
  {
    // Atoms move in place, so the index, iterators and ribose pointers stay valid.
    for (std::unique_ptr<Atom> &atom : atomGlobal)
      atom->transform (m);
  }

  // ---- Text, display and binary forms ------------------------------------------------

  std::ostream& Residue::output (std::ostream &os) const
  {
    // No separator between identifier and type.
    return os << resId << type;
  }

  std::ostream& Residue::display (std::ostream &os) const
  {
    os << "### Residue status ###" << std::endl;
    _display (os);
    return os << "### end ###" << std::endl;
  }

  std::ostream& Residue::_display (std::ostream &os) const
  {
    os << "# ID:" << resId << std::endl;
    os << "# type: " << type << std::endl;
    os << "# dirty backbone?: " << static_cast<int> (rib_dirty_ref) << std::endl;
    os << "# valid backbone?: " << static_cast<int> (rib_built_valid) << std::endl;
    os << "# backbone count:  " << rib_built_count << std::endl;
    os << "# atoms mapping: " << atomIndex.size () << " entries" << std::endl;
    // The mapping is listed in index order, the atoms below in their vector order, so the two
    // listings can differ.
    for (const AtomIndex::Entry &entry : atomIndex)
      os << "\t[" << atomGlobal[entry.pos]->getType () << "]\t" << entry.pos << std::endl;
    os << "# global atoms: " << atomGlobal.size () << " entries" << std::endl;
    for (unsigned int i = 0; i < atomGlobal.size (); ++i)
      os << "\t" << std::right << std::setw (3) << i << ": " << *atomGlobal[i] << std::endl;
    return os;
  }

  // An atom whose coordinates are not all finite (the pseudo-atoms of a base whose ring
  // atoms coincide) stays out: the reader refuses such a record, and the whole file with it.
  oBinstream& Residue::output (oBinstream &obs) const
  {
    // The count precedes the records in the stream, so it is taken with the same finiteness test
    // the second pass uses to write them.
    unsigned long long count = 0;
    for (const_iterator it = begin (); it != end (); ++it)
      if (it->isFinite ())
        ++count;
      else
        gErr (1) << "Warning: atom " << escaped (it->getType ()) << " of residue "
                 << escaped (*this)
                 << " left out of the binary output: its coordinates are not finite." << std::endl;
    obs << type;
    obs << resId;
    obs << count;
    for (const_iterator it = begin (); it != end (); ++it)
      if (it->isFinite ())
        obs << *it;
    return obs;
  }

  iBinstream& Residue::input (iBinstream &ibs)
  {
    // Cleared first, so no atom of the previous content survives the read.
    clear ();
    ibs >> type;
    ibs >> resId;
    unsigned long long count = 0;
    ibs >> count;

    Atom atom;
    // Each atom read goes through the virtual insert, so a type that appears twice keeps its last
    // record.
    readCountedRecords (ibs, count, atom, [this] (const Atom &a) { insert (a); },
                        "lib/Residue", RIBOZEN_FIXED_LINE (3133));
    // Adds the pseudo-atoms once all atoms are in.
    finalize ();
    return ibs;
  }

  std::ostream& operator<< (std::ostream &os, const Residue &res) { return res.output (os); }

  Exception& operator<< (Exception &ex, const Residue &res)
  {
    return ex << "<" << res.getResId () << ":" << res.getType () << ">";
  }

  oBinstream& operator<< (oBinstream &obs, const Residue &res) { return res.output (obs); }
  iBinstream& operator>> (iBinstream &ibs, Residue &res) { return res.input (ibs); }
}
