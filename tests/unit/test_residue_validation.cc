// Residue validation: the O3P repair, the level-4 and level-6 reports, invalidation of
// incomplete residues, and stripping to the obligatory atoms.
#include <gtest/gtest.h>

#include <string>

#include "Atom.h"
#include "AtomType.h"
#include "ExtendedResidue.h"
#include "Residue.h"
#include "ResidueTestUtil.h"
#include "ResidueTopology.h"
#include "ResidueType.h"

using namespace ribozen;
using restest::outAtLevel;

namespace
{
  // A residue holding every obligatory atom of its type, each at its own place.
  void fillObligatory (Residue &res)
  {
    // The counter gives each inserted atom a distinct x coordinate: the first sits at (0, 1, 2),
    // the next at (1, 1, 2), and so on.
    float k = 0;
    for (const AtomType *t : ResidueTopology::getOblSet (res.getType ()))
      res.insert (Atom (k++, 1, 2, t));
  }

  // Joins the type names of the atoms in iteration order with single spaces and no trailing space,
  // so an empty residue gives the empty string.
  std::string keys (const Residue &res)
  {
    std::string out;
    for (Residue::const_iterator it = res.begin (); it != res.end (); ++it)
      out += (out.empty () ? "" : " ") + it->getType ()->toString ();
    return out;
  }
}

TEST (ResidueValidation, CompleteResidueKeepsItsType)
{
  Residue res (ResidueType::rRA, ResId ('A', 12, ' '));
  fillObligatory (res);
  res.insert (Atom (0, 0, 0, AtomType::aH8));
  res.insert (Atom (0, 0, 0, AtomType::aH1p));

  // At level 5 validation prints nothing. Running it again at level 6 gives the same full report,
  // because a complete residue keeps its type and can be validated repeatedly.
  EXPECT_EQ ("", outAtLevel (5, [&] { res.validate (); }));
  EXPECT_EQ (ResidueType::rRA, res.getType ());
  EXPECT_EQ ("Validating residue A12R:A ...\n"
             "\tResidue A12R:A has the following non-obligatory atoms: \n"
             "\t\tH1* H8 \n"
             "Validated obligatory atoms and type is now valid\n",
             outAtLevel (6, [&] { res.validate (); }));

  // Nothing optional: the list line holds the two tabs alone.
  Residue da (ResidueType::rDA, ResId ('B', 3, ' '));
  fillObligatory (da);
  EXPECT_EQ ("Validating residue B3D:A ...\n"
             "\tResidue B3D:A has the following non-obligatory atoms: \n"
             "\t\t\n"
             "Validated obligatory atoms and type is now valid\n",
             outAtLevel (6, [&] { da.validate (); }));
  // O2' is optional in DNA.
  da.insert (Atom (0, 0, 0, AtomType::aO2p));
  // The report writes the prime of O2' as an asterisk. Finding the optional line shows that an
  // extra atom in DNA neither invalidates the residue nor changes its type.
  EXPECT_NE (std::string::npos, outAtLevel (6, [&] { da.validate (); }).find ("\t\tO2* \n"));
  EXPECT_EQ (ResidueType::rDA, da.getType ());
}

TEST (ResidueValidation, MissingPseudoAtomsInvalidate)
{
  Residue res (ResidueType::rRA, ResId ('A', 12, ' '));
  fillObligatory (res);
  for (const AtomType *t : { AtomType::aPSX, AtomType::aPSY, AtomType::aPSZ, AtomType::aPSO })
    res.erase (t);

  EXPECT_EQ ("Validating residue A12R:A ...\n"
             "\tResidue A12R:A is invalidated because the following atoms are missing: \n"
             "\t\tPSX PSY PSZ PSO \n"
             "Validated obligatory atoms and type is now invalid\n",
             outAtLevel (6, [&] { res.validate (); }));
  // Missing obligatory atoms replace the type with the one returned by rRA's invalidate. That type
  // counts as unknown and not as nucleic acid, which is why the next validation refuses it.
  EXPECT_EQ (ResidueType::rRA->invalidate (), res.getType ());
  EXPECT_TRUE (res.getType ()->isUnknown ());
  EXPECT_FALSE (res.getType ()->isNucleicAcid ());

  // A second validation stops at the twin, which has the old key.
  EXPECT_EQ ("Validating residue A12R:A ...\n"
             "\tCannot validate unhandled residue type: R:A\n",
             outAtLevel (6, [&] { res.validate (); }));
}

TEST (ResidueValidation, O3PRepair)
{
  // O3P alone becomes O3' at the same place.
  Residue res (ResidueType::rRC, ResId ('A', 4, ' '));
  res.insert (Atom (1, 2, 3, AtomType::aO3P));
  // At level 4 only the repair line appears; the validating and summary lines need level 6.
  EXPECT_EQ ("\tRenamed O3P to O3' in residue A4R:C\n", outAtLevel (4, [&] { res.validate (); }));
  EXPECT_TRUE (res.find (AtomType::aO3P) == res.end ());
  ASSERT_TRUE (res.find (AtomType::aO3p) != res.end ());
  // The renamed atom keeps the coordinates of the O3P atom it came from.
  EXPECT_EQ (Vector3D (1, 2, 3), Vector3D (*res.find (AtomType::aO3p)));

  // Beside an O3', O3P is dropped and O3' kept; the same through an extended residue.
  ExtendedResidue ext (ResidueType::rALA, ResId ('A', 5, ' '));
  ext.insert (Atom (1, 1, 1, AtomType::aO3p));
  ext.insert (Atom (2, 2, 2, AtomType::aO3P));
  // The repair also runs for an amino-acid type held in an ExtendedResidue. Here the existing O3'
  // wins and the O3P atom is discarded.
  EXPECT_EQ ("\tRemoved O3P in residue A5ALA\n", outAtLevel (4, [&] { ext.validate (); }));
  // Exactly one atom remains, so the O3P was removed rather than renamed.
  EXPECT_EQ ("O3*", keys (ext));
  // The kept atom is the original O3', at (1, 1, 1), not the dropped atom at (2, 2, 2).
  EXPECT_EQ (Vector3D (1, 1, 1), Vector3D (*ext.find (AtomType::aO3p)));
}

TEST (ResidueValidation, UnhandledTypes)
{
  Residue untyped;
  untyped.insert (Atom (0, 0, 0, AtomType::aC1p));
  // A residue built without arguments prints its id as -1.
  EXPECT_EQ ("Validating residue -1 ...\n\tCannot validate an untyped residue\n",
             outAtLevel (6, [&] { untyped.validate (); }));

  Residue unknown (ResidueType::rUnknown, ResId ('A', 1, ' '));
  unknown.insert (Atom (0, 0, 0, AtomType::aO3P));
  // A residue of the unknown type is not repaired: its O3P keeps its name, as the keys check
  // shows.
  unknown.validate ();
  EXPECT_EQ ("O3P", keys (unknown));

  // Typed, but without obligatory set: never invalidated, every atom optional.
  Residue generic (ResidueType::rA, ResId ('A', 2, ' '));
  generic.insert (Atom (0, 0, 0, AtomType::aN9));
  generic.insert (Atom (0, 0, 0, AtomType::aC1p));
  EXPECT_NE (std::string::npos, outAtLevel (6, [&] { generic.validate (); }).find ("\t\tC1* N9 \n"));
  EXPECT_EQ (ResidueType::rA, generic.getType ());
  // The residue's type has no obligatory set, so all its atoms count as optional and stripping
  // empties it.
  generic.removeOptionals ();
  EXPECT_TRUE (generic.empty ());

  for (Residue *r : { &untyped, &unknown })
    {
      // The untyped and unknown residues are left untouched, each keeping its single atom.
      r->removeOptionals ();
      EXPECT_EQ (1u, r->size ());
    }
}

TEST (ResidueValidation, RemoveOptionals)
{
  Residue ala (ResidueType::rALA, ResId ('A', 7, ' '));
  fillObligatory (ala);
  for (const AtomType *t : { AtomType::aH, AtomType::aOXT, AtomType::aC1p })
    ala.insert (Atom (0, 0, 0, t));
  ala.removeOptionals ();
  // Only obligatory atoms are left, so the hydrogen, OXT and C1' atoms added above are gone.
  EXPECT_EQ (ResidueTopology::getOblSet (ResidueType::rALA).size (), ala.size ());
  for (const AtomType *t : { AtomType::aN, AtomType::aC, AtomType::aO, AtomType::aCA,
                             AtomType::aCB })
    EXPECT_TRUE (ala.contains (t)) << t;

  ExtendedResidue nuc (ResidueType::rRU, ResId ('A', 8, ' '));
  fillObligatory (nuc);
  for (const AtomType *t : { AtomType::aH3T, AtomType::aH5T, AtomType::aO3P, AtomType::a1LP2,
                             AtomType::aH6 })
    nuc.insert (Atom (0, 0, 0, t));
  nuc.removeOptionals ();
  // After stripping the residue holds 24 atoms; the pseudo-atom PSO stays while O3P goes.
  EXPECT_EQ (24u, nuc.size ());
  EXPECT_TRUE (nuc.contains (AtomType::aPSO));
  EXPECT_FALSE (nuc.contains (AtomType::aO3P));
}
