// HBond: construction, comparison, atom lookup in the bond's residues, the text form, the
// binary record and the move onto copied residues.
#include "HBond.h"

#include "Atom.h"
#include "AtomType.h"
#include "Binstream.h"
#include "Exception.h"
#include "Residue.h"

namespace ribozen
{
  HBond::HBond (float val)
    : donor (nullptr), hydrogen (nullptr), acceptor (nullptr), lonepair (nullptr),
      value (val), resD (nullptr), resA (nullptr)
  { }

  HBond::HBond (const AtomType *d, const AtomType *h, const AtomType *a, const AtomType *l)
    : donor (d), hydrogen (h), acceptor (a), lonepair (l),
      value (0), resD (nullptr), resA (nullptr)
  { }

  // Compares the four type pointers by identity, so two distinct AtomType objects never match even
  // if alike.
  bool HBond::operator== (const HBond &other) const
  {
    return donor == other.donor && hydrogen == other.hydrogen
      && acceptor == other.acceptor && lonepair == other.lonepair;
  }

  namespace
  {
    // Gives the caller's own line to the NullPointerException, so that the report names the getter
    // or writer whose residue was missing.
    const Residue& residueSet (const Residue *r, int line)
    {
      if (r == nullptr)
        raise<NullPointerException> ("lib/HBond", line, "Residue not set in HBond");
      return *r;
    }
  }

  // The donor and hydrogen are looked up in resD, the acceptor and lone pair in resA; each
  // overload below finds the atom of the bond's type through the residue's safeFind.
  const Atom& HBond::getDonor () const
  {
    return getDonor (residueSet (resD, __LINE__));
  }

  const Atom& HBond::getHydrogen () const
  {
    return getHydrogen (residueSet (resD, __LINE__));
  }

  const Atom& HBond::getAcceptor () const
  {
    return getAcceptor (residueSet (resA, __LINE__));
  }

  const Atom& HBond::getLonePair () const
  {
    return getLonePair (residueSet (resA, __LINE__));
  }

  const Atom& HBond::getDonor (const Residue &r) const
  {
    return *r.safeFind (donor);
  }

  const Atom& HBond::getHydrogen (const Residue &r) const
  {
    return *r.safeFind (hydrogen);
  }

  const Atom& HBond::getAcceptor (const Residue &r) const
  {
    return *r.safeFind (acceptor);
  }

  const Atom& HBond::getLonePair (const Residue &r) const
  {
    return *r.safeFind (lonepair);
  }

  std::ostream& HBond::output (std::ostream &os) const
  {
    // The residue part and the value are printed only when both residues are set; with just one
    // set, the text is the same as for a bare pattern.
    if (resD != nullptr && resA != nullptr)
      {
        os.precision (8);
        os << resD->getResId () << " -> " << resA->getResId () << "  ";
      }
    os << donor << "-" << hydrogen << " -> " << acceptor << " (" << lonepair << ")";
    if (resD != nullptr && resA != nullptr)
      os << " [" << value << "]";
    return os;
  }

  std::ostream& operator<< (std::ostream &os, const HBond &hbond)
  {
    return hbond.output (os);
  }

  oBinstream& HBond::write (oBinstream &os) const
  {
    // Checked first, so that nothing of a record that cannot be completed is written.
    residueSet (resD, __LINE__);
    residueSet (resA, __LINE__);
    // The field order here must match the order read () extracts them in: types, value, then the
    // donor's and the acceptor's identifiers.
    os << donor << hydrogen << acceptor << lonepair << value;
    os << resD->getResId () << resA->getResId ();
    return os;
  }

  iBinstream& HBond::read (iBinstream &is, const std::map<ResId, const Residue*> &resMap)
  {
    // Read into temporaries so that the whole record is consumed from the stream even when a
    // residue lookup then fails, and the bond's fields stay untouched on that failure.
    const AtomType *d = nullptr, *h = nullptr, *a = nullptr, *l = nullptr;
    float val = 0;
    ResId idD, idA;

    is >> d >> h >> a >> l >> val >> idD >> idA;

    std::map<ResId, const Residue*>::const_iterator itD = resMap.find (idD);
    std::map<ResId, const Residue*>::const_iterator itA = resMap.find (idA);
    // When both identifiers are missing, only the donor's is reported.
    if (itD == resMap.end () || itA == resMap.end ())
      raise<NoSuchElementException> ("lib/HBond", __LINE__, "cannot find residue id ",
                                     (itD == resMap.end () ? idD : idA));

    // Reached only when both residues were found, so the bond changes all at once.
    donor = d;
    hydrogen = h;
    acceptor = a;
    lonepair = l;
    value = val;
    resD = itD->second;
    resA = itA->second;
    return is;
  }

  // The set orders by the pointed-to residues (less_deref), so find matches an equal residue held
  // at another address, and that address replaces the bond's own.
  void HBond::reassignResiduePointers (const std::set<const Residue*, less_deref<Residue> > &resSet)
  {
    // Both residues must be set before either lookup; a null acceptor is reported before a null
    // donor.
    residueSet (resA, __LINE__);
    residueSet (resD, __LINE__);
    std::set<const Residue*, less_deref<Residue> >::const_iterator itA = resSet.find (resA);
    if (itA == resSet.end ())
      raise<NoSuchElementException> ("lib/HBond", __LINE__, "HBond's acceptor residue ", *resA,
                                     " not found in reassign target set.");
    std::set<const Residue*, less_deref<Residue> >::const_iterator itD = resSet.find (resD);
    if (itD == resSet.end ())
      raise<NoSuchElementException> ("lib/HBond", __LINE__, "HBond's donor residue ", *resD,
                                     " not found in reassign target set.");
    // Both found: only now does the bond change.
    resA = *itA;
    resD = *itD;
  }
}
