// Hydrogen bonds and flows: equality by atom types, text forms, atom lookup in the bond's
// residues, the bond's binary record and its move onto copied residues, and the order of
// flows.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <iomanip>
#include <list>
#include <set>
#include <sstream>
#include <vector>

#include "Atom.h"
#include "AtomType.h"
#include "Exception.h"
#include "HBond.h"
#include "Relation.h"
#include "RelationTestUtil.h"
#include "Residue.h"
#include "ResidueType.h"
#include "stlio.h"

using namespace ribozen;
using namespace reltest;

namespace
{
  // Two framed residues, a guanine A12 and a cytosine B40, built fresh by each test; only tests
  // that call addBondAtoms give them the atoms the bond's positions are looked up from.
  struct Pair
  {
    FramedResidue a12 { ResidueType::rRG, ResId ('A', 12, ' ') };
    FramedResidue b40 { ResidueType::rRC, ResId ('B', 40, ' ') };

    // The atoms of the bond N1/H1 -> N3/LP3 from A12 to B40.
    void addBondAtoms ()
    {
      // Each atom gets its own coordinates, N1 (1,2,3), H1 (1,2,4), N3 (5,6,7) and LP3 (5,6,8), so
      // the position a getter returns shows which atom it found.
      a12.insert (Atom (1, 2, 3, AtomType::aN1));
      a12.insert (Atom (1, 2, 4, AtomType::aH1));
      b40.insert (Atom (5, 6, 7, AtomType::aN3));
      b40.insert (Atom (5, 6, 8, AtomType::aLP3));
    }
  };

  // Builds the N1-H1 -> N3 (LP3) bond with a value and bound to the given donor and acceptor
  // residues; passing the residues swapped gives the reversed bond whose lookups fail.
  HBond n1n3 (float value, const Residue *rD, const Residue *rA)
  {
    return boundBond (AtomType::aN1, AtomType::aH1, AtomType::aN3, AtomType::aLP3, value, rD, rA);
  }
}

TEST (HBond, EqualityLooksAtTheFourTypesOnly)
{
  Pair p;
  HBond base (AtomType::aN1, AtomType::aH1, AtomType::aN3, AtomType::aLP3);
  // The bound case, with a value of 0.9 and two residues, still equals the unbound base, so value
  // and residues play no part; changing any single type, or using HBond (1.0f) with no types,
  // breaks equality.
  struct { HBond other; bool equal; } cases[] = {
    { HBond (AtomType::aN1, AtomType::aH1, AtomType::aN3, AtomType::aLP3), true },
    { n1n3 (0.9f, &p.a12, &p.b40), true },
    { HBond (AtomType::aN1, AtomType::aH1, AtomType::aN3, AtomType::aLP1), false },
    { HBond (AtomType::aN3, AtomType::aH1, AtomType::aN3, AtomType::aLP3), false },
    { HBond (AtomType::aN1, AtomType::aH3, AtomType::aN3, AtomType::aLP3), false },
    { HBond (AtomType::aN1, AtomType::aH1, AtomType::aN1, AtomType::aLP3), false },
    { HBond (1.0f), false },
  };
  for (const auto &c : cases)
    {
      // Each case is checked both ways round so equality must also be symmetric; the streamed bond
      // labels a failing case.
      EXPECT_EQ (c.equal, base == c.other) << c.other;
      EXPECT_EQ (c.equal, c.other == base) << c.other;
    }
}

TEST (HBond, TextForms)
{
  Pair p;
  std::ostringstream os;
  os << HBond (AtomType::aN1, AtomType::aH1, AtomType::aN3, AtomType::aLP3);
  EXPECT_EQ ("N1-H1 -> N3 (LP3)", os.str ());
  // An ostringstream starts at precision 6; the form without residues prints only the types and
  // leaves that setting untouched.
  EXPECT_EQ (6, os.precision ()) << "a bond without residues leaves the precision alone";

  // With no types set, each type prints as empty and only the separators remain.
  EXPECT_EQ ("- ->  ()", text (HBond (1.0f)));
  EXPECT_EQ ("A12 -> B40  N1-H1 -> N3 (LP3) [0.75]", text (n1n3 (0.75f, &p.a12, &p.b40)));

  std::ostringstream os2;
  os2 << n1n3 (2.0f / 3.0f, &p.a12, &p.b40);
  // 2/3 as a float is 0.6666666865..., which prints as 0.66666669 at precision 8; the next check
  // shows the bound form leaves the stream at 8 afterwards.
  EXPECT_EQ ("A12 -> B40  N1-H1 -> N3 (LP3) [0.66666669]", os2.str ());
  EXPECT_EQ (8, os2.precision ()) << "the precision stays at 8";

  // A flow: the bond, a blank, the flow in the stream's format; the vector printer of
  // the traces takes flows too.
  HBondFlow f (n1n3 (0.75f, &p.a12, &p.b40), 0.5f);
  EXPECT_EQ ("A12 -> B40  N1-H1 -> N3 (LP3) [0.75] 0.5", text (f));
  std::vector<HBondFlow> flows { f, HBondFlow (HBond (AtomType::aN1, AtomType::aH1, AtomType::aO6,
                                                      AtomType::aLP1), 0.25f) };
  // The second flow's bond has no residues, so it prints without ids or value; flows are joined by
  // single blanks inside the brackets.
  EXPECT_EQ ("[A12 -> B40  N1-H1 -> N3 (LP3) [0.75] 0.5 N1-H1 -> O6 (LP1) 0.25]", text (flows));
  EXPECT_EQ ("[]", text (std::vector<HBondFlow> ()));
}

TEST (HBond, AtomsAreFoundInTheBondsResidues)
{
  Pair p;
  p.addBondAtoms ();

  HBond bound = n1n3 (0.5f, &p.a12, &p.b40);
  EXPECT_EQ (&p.a12, bound.getDonorResidue ());
  EXPECT_EQ (&p.b40, bound.getAcceptorResidue ());
  EXPECT_EQ (0.5f, bound.getValue ());
  // Donor and hydrogen come from A12 and acceptor and lone pair from B40, matching the coordinates
  // inserted by addBondAtoms.
  EXPECT_EQ (Vector3D (1, 2, 3), bound.getDonor ());
  EXPECT_EQ (Vector3D (1, 2, 4), bound.getHydrogen ());
  EXPECT_EQ (Vector3D (5, 6, 7), bound.getAcceptor ());
  EXPECT_EQ (Vector3D (5, 6, 8), bound.getLonePair ());

  // The same types the other way round: the atoms are missing.
  HBond reversed = n1n3 (0.5f, &p.b40, &p.a12);
  // With B40 as donor, N1 is looked up in B40, which holds only N3 and LP3.
  EXPECT_THROW (reversed.getDonor (), NoSuchAtomException);
  EXPECT_THROW (reversed.getLonePair (), NoSuchAtomException);

  HBond unbound (AtomType::aN1, AtomType::aH1, AtomType::aN3, AtomType::aLP3);
  // A pointer-to-member type lets one loop run all four no-argument getters on the unbound bond.
  typedef const Atom& (HBond::*Getter) () const;
  for (Getter g : std::initializer_list<Getter> { &HBond::getDonor, &HBond::getHydrogen,
                                                  &HBond::getAcceptor, &HBond::getLonePair })
    {
      try
        {
          (unbound.*g) ();
          ADD_FAILURE () << "no exception";
        }
      catch (const NullPointerException &ex)
        {
          EXPECT_STREQ ("Residue not set in HBond", ex.what ());
          // Both the message and the recorded source name are part of what the exception must
          // carry.
          EXPECT_EQ ("lib/HBond", ex.getFileName ());
        }
    }
}

// The forms with a residue look in that residue only: they agree with the bond's own
// lookup on its own residues, and neither need nor consult the bond's residues.
TEST (HBond, AtomsAreFoundInAGivenResidue)
{
  Pair p;
  p.addBondAtoms ();
  FramedResidue elsewhere (ResidueType::rRA, ResId ('C', 7, ' '));
  elsewhere.insert (Atom (9, 0, 1, AtomType::aN1));
  elsewhere.insert (Atom (9, 0, 2, AtomType::aH1));
  elsewhere.insert (Atom (9, 0, 3, AtomType::aN3));
  elsewhere.insert (Atom (9, 0, 4, AtomType::aLP3));

  HBond bound = n1n3 (0.5f, &p.a12, &p.b40);
  HBond unbound (AtomType::aN1, AtomType::aH1, AtomType::aN3, AtomType::aLP3);
  typedef const Atom& (HBond::*Own) () const;
  typedef const Atom& (HBond::*In) (const Residue&) const;
  // Each case pairs a getter with its overload taking a residue: home is where the bond's own
  // lookup finds the atom, other is the opposite residue lacking it, and elsewhere is that atom's
  // position in C7.
  const struct { Own own; In in; const Residue &home, &other; Vector3D elsewhere; } cases[] = {
    { &HBond::getDonor, &HBond::getDonor, p.a12, p.b40, Vector3D (9, 0, 1) },
    { &HBond::getHydrogen, &HBond::getHydrogen, p.a12, p.b40, Vector3D (9, 0, 2) },
    { &HBond::getAcceptor, &HBond::getAcceptor, p.b40, p.a12, Vector3D (9, 0, 3) },
    { &HBond::getLonePair, &HBond::getLonePair, p.b40, p.a12, Vector3D (9, 0, 4) },
  };
  for (const auto &c : cases)
    {
      const Atom &own = (bound.*c.own) ();
      // Comparing addresses shows the overload hands back the very atom stored in the residue.
      EXPECT_EQ (&own, &(bound.*c.in) (c.home));
      // The unbound bond gets the same atom, so the overload does not need the bond's residues.
      EXPECT_EQ (&own, &(unbound.*c.in) (c.home));
      // Given C7, even the bound bond returns C7's atom rather than its own residue's.
      EXPECT_EQ (c.elsewhere, (bound.*c.in) (elsewhere));
      EXPECT_THROW ((bound.*c.in) (c.other), NoSuchAtomException);
      EXPECT_THROW ((unbound.*c.in) (c.other), NoSuchAtomException);
    }
  // With no types set, lookup in C7, which does hold N1, still throws.
  EXPECT_THROW (HBond (1.0f).getDonor (elsewhere), NoSuchAtomException);
}

TEST (HBond, BinaryRecord)
{
  Pair p;
  HBond bond = n1n3 (0.75f, &p.a12, &p.b40);
  std::stringbuf buf;
  oBinstream obs (&buf);
  bond.write (obs);
  // Flushing pushes the written bytes into buf before it is compared and then read back.
  obs.flush ();
  // N1, H1, N3, LP3 as keys, 0.75, then A12 and B40.
  EXPECT_EQ ("00 00 00 00 00 00 00 02 4E 31 00 00 00 00 00 00 00 02 48 31 "
             "00 00 00 00 00 00 00 02 4E 33 00 00 00 00 00 00 00 03 4C 50 33 "
             "3F 40 00 00 00 00 00 0C 00 41 00 20 00 00 00 28 00 42 00 20", hex (buf.str ()));

  // A map without the acceptor's residue: the whole record is consumed, the bond is kept.
  std::map<ResId, const Residue*> resMap { { p.a12.getResId (), &p.a12 } };
  iBinstream ibs (&buf);
  // The target starts with other types, O6 as donor, so any overwrite by the failed read would
  // show.
  HBond target (AtomType::aO6, AtomType::aH1, AtomType::aN1, AtomType::aLP1);
  try
    {
      target.read (ibs, resMap);
      FAIL () << "no exception";
    }
  catch (const NoSuchElementException &ex)
    {
      EXPECT_STREQ ("NoSuchElementException: cannot find residue id B40", ex.what ());
    }
  // Reading at end of file shows the failed read still consumed every byte of the record.
  EXPECT_EQ (std::char_traits<char>::eof (), ibs.peek ());
  EXPECT_EQ (AtomType::aO6, target.getDonorType ());
  EXPECT_EQ (nullptr, target.getDonorResidue ());

  // Writing needs both residues.
  std::stringbuf out;
  oBinstream obs2 (&out);
  // The write fails before emitting anything, as the empty buffer below confirms.
  EXPECT_THROW (HBond (AtomType::aN1, AtomType::aH1, AtomType::aN3, AtomType::aLP3).write (obs2),
                NullPointerException);
  EXPECT_EQ ("", out.str ());
}

TEST (HBond, FlowsSortStablyByFlow)
{
  std::list<HBondFlow> flows;
  const AtomType *donors[] = { AtomType::aN1, AtomType::aN2, AtomType::aN3, AtomType::aN4,
                               AtomType::aN6 };
  const float values[] = { 0.5f, 0.25f, 0.5f, 0.25f, 0.1f };
  for (int i = 0; i < 5; ++i)
    flows.push_back (HBondFlow (HBond (donors[i], AtomType::aH1, AtomType::aO6, AtomType::aLP1),
                                values[i]));
  // std::list::sort is stable and orders ascending by flow: N6 at 0.1, then N2 and N4 at 0.25,
  // then N1 and N3 at 0.5, ties in insertion order.
  flows.sort ();
  std::vector<const AtomType*> order;
  for (const HBondFlow &f : flows)
    order.push_back (f.hbond.getDonorType ());
  std::vector<const AtomType*> expected { AtomType::aN6, AtomType::aN2, AtomType::aN4,
                                          AtomType::aN1, AtomType::aN3 };
  EXPECT_EQ (expected, order);

  // The reversed copy runs N3, N1, N4, N2, N6, so stable_sort must keep N4 before N2 and N3 before
  // N1, showing tie order comes only from input position.
  std::vector<HBondFlow> vec (flows.rbegin (), flows.rend ());
  std::stable_sort (vec.begin (), vec.end ());
  order.clear ();
  for (const HBondFlow &f : vec)
    order.push_back (f.hbond.getDonorType ());
  std::vector<const AtomType*> expectedRev { AtomType::aN6, AtomType::aN4, AtomType::aN2,
                                             AtomType::aN3, AtomType::aN1 };
  EXPECT_EQ (expectedRev, order);
}
