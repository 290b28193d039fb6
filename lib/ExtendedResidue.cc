// ExtendedResidue: local atoms, the stored referential and lazy placing of the model atoms.
#include "ExtendedResidue.h"

#include <iomanip>
#include <memory>

#include "Exception.h"

namespace ribozen
{
  ExtendedResidue::ExtendedResidue ()
    : Residue (), placed (true)
  {}

  ExtendedResidue::ExtendedResidue (const ResidueType *t, const ResId &i)
    : Residue (t, i), placed (true)
  {}

  ExtendedResidue::ExtendedResidue (const ResidueType *t, const ResId &i,
                                    const std::vector<Atom> &vec)
    : Residue (t, i, vec), placed (true)
  {
    _local_from_global ();
  }

  ExtendedResidue::ExtendedResidue (const Residue &res)
    : Residue (res), placed (true)
  {
    // An extended source hands over its local atoms, referential and placed flag; any other
    // residue has only model atoms, so they become the local atoms under the identity frame, which
    // places them back unchanged.
    const ExtendedResidue *exres = dynamic_cast<const ExtendedResidue *> (&res);
    if (exres != nullptr)
      _assign (*exres);
    else
      _local_from_global ();
  }

  ExtendedResidue::ExtendedResidue (const ExtendedResidue &exres)
    : Residue (exres), placed (true)
  {
    _assign (exres);
  }

  void ExtendedResidue::_local_from_global ()
  {
    atomLocal = _clone_atoms (atomGlobal);
    referential = HomogeneousTransfo ();
    placed = true;
  }

  ExtendedResidue& ExtendedResidue::assignNV (const Residue &res)
  {
    // Without the guard, assigning a residue to itself would clone atomLocal from itself.
    if (this != &res)
      {
        Residue::_assign (res);
        const ExtendedResidue *exres = dynamic_cast<const ExtendedResidue *> (&res);
        if (exres != nullptr)
          _assign (*exres);
        else
          _local_from_global ();
      }
    return *this;
  }

  ExtendedResidue& ExtendedResidue::operator= (const ExtendedResidue &exres)
  {
    if (this != &exres)
      {
        Residue::_assign (exres);
        _assign (exres);
      }
    return *this;
  }

  void ExtendedResidue::_assign (const ExtendedResidue &exres)
  {
    // Cloned, so each residue owns its local atoms and moving a copy leaves the source alone.
    atomLocal = _clone_atoms (exres.atomLocal);
    referential = exres.referential;
    placed = exres.placed;
  }

  void ExtendedResidue::setReferential (const HomogeneousTransfo &m)
  {
    referential = m;
    placed = false;
  }

  void ExtendedResidue::transform (const HomogeneousTransfo &m)
  {
    // Composes on the left: transform by m1 then m2 gives m2 * m1 * referential.
    referential = m * referential;
    placed = false;
  }

  // Const with a mutable flag, so any read can refresh the cache. Each model atom is overwritten
  // by its local atom and moved by the referential, which relies on both vectors matching position
  // for position.
  void ExtendedResidue::_place () const
  {
    if (placed)
      return;
    for (unsigned int i = 0; i < atomLocal.size (); ++i)
      {
        *atomGlobal[i] = *atomLocal[i];
        atomGlobal[i]->transform (referential);
      }
    placed = true;
  }

  Atom& ExtendedResidue::_get (unsigned int pos) const
  {
    // Every positional read places first; pos itself is not checked here.
    _place ();
    return *atomGlobal[pos];
  }

  void ExtendedResidue::insert (const Atom &atom)
  {
    // A new type is cloned into both vectors at position n after reserveOneMore runs on all three
    // containers. A known type is overwritten in place, and the address checks skip copying an
    // atom onto itself. Either way the local copy then goes from model coordinates into the
    // residue frame through the inverse referential.
    const unsigned int n = size ();
    unsigned int p = n;
    AtomIndex::const_iterator found = atomIndex.find (atom.getType ());
    if (found == atomIndex.end ())
      {
        std::unique_ptr<Atom> global (atom.clone ()), local (atom.clone ());
        AtomIndex::reserveOneMore (atomGlobal);
        AtomIndex::reserveOneMore (atomLocal);
        atomIndex.reserveOneMore ();
        atomIndex.insert (atom.getType (), n);
        atomGlobal.push_back (std::move (global));
        atomLocal.push_back (std::move (local));
        rib_dirty_ref = true;
      }
    else
      {
        p = found->pos;
        if (atomGlobal[p].get () != &atom)
          *atomGlobal[p] = atom;
        if (atomLocal[p].get () != &atom)
          *atomLocal[p] = atom;
      }
    atomLocal[p]->transform (referential.invert ());
  }

  Atom* ExtendedResidue::_get_or_create (const AtomType *aType)
  {
    const unsigned int n = size ();
    AtomIndex::const_iterator found = atomIndex.find (aType);
    if (found != atomIndex.end ())
      return atomLocal[found->pos].get ();
    // New atoms start at the origin; the caller receives the local one, so whatever it writes is
    // in the residue's frame.
    std::unique_ptr<Atom> global (new Atom (0, 0, 0, aType)), local (new Atom (0, 0, 0, aType));
    AtomIndex::reserveOneMore (atomGlobal);
    AtomIndex::reserveOneMore (atomLocal);
    atomIndex.reserveOneMore ();
    atomIndex.insert (aType, n);
    atomGlobal.push_back (std::move (global));
    atomLocal.push_back (std::move (local));
    rib_dirty_ref = true;
    return atomLocal.back ().get ();
  }

  Residue::iterator ExtendedResidue::erase (const iterator &rit)
  {
    // The fixed line is what the raised message shows as the place.
    return _erase (rit, &atomLocal, "lib/ExtendedResidue", RIBOZEN_FIXED_LINE (241));
  }

  void ExtendedResidue::clear ()
  {
    atomLocal.clear ();
    referential = HomogeneousTransfo ();
    Residue::clear ();
  }

  void ExtendedResidue::finalize ()
  {
    // Placing first makes the model atoms current before Residue::finalize uses them. The
    // referential is then recomputed from them and each local atom rebuilt as its model atom under
    // the inverse, so the next placing reproduces the model atoms.
    _place ();
    Residue::finalize ();
    referential = _compute_referential ();
    const HomogeneousTransfo inverse = referential.invert ();
    for (unsigned int i = 0; i < atomLocal.size (); ++i)
      {
        *atomLocal[i] = *atomGlobal[i];
        atomLocal[i]->transform (inverse);
      }
    placed = true;
  }

  void ExtendedResidue::_build_ribose_postprocess (const HomogeneousTransfo &, bool, bool)
  {
    // Clearing the flag forces _place to overwrite the model atoms from the local ones before the
    // ribose hydrogens are added.
    placed = false;
    _place ();
    _add_ribose_hydrogens (true);
  }

  std::ostream& ExtendedResidue::display (std::ostream &os) const
  {
    os << "### ExtendedResidue status ###" << std::endl;
    _display (os);
    return os << "### end ###" << std::endl;
  }

  // Shows the stored model atoms as they are: nothing is placed first.
  std::ostream& ExtendedResidue::_display (std::ostream &os) const
  {
    Residue::_display (os);
    os << std::endl;
    os << "# placed?: " << static_cast<int> (placed) << std::endl;
    os << "# referential: " << std::endl;
    os << referential << std::endl;
    os << "# local atoms: " << atomLocal.size () << std::endl;
    for (unsigned int i = 0; i < atomLocal.size (); ++i)
      os << "\t" << std::right << std::setw (3) << i << ": " << *atomLocal[i] << std::endl;
    return os;
  }
}
