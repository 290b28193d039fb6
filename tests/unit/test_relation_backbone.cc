// The base-to-backbone stage: base nitrogens against O2', O1P and O2P of the other residue
// within an open distance window, one face pair per contact.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "AnalysisTestUtil.h"

using namespace ribozen;
using namespace anatest;

namespace
{
  typedef std::vector<Relation::FacePair> Pairs;

  // Orders pairs by the string form of both faces, so the test does not depend on the order in
  // which the stage emits contacts.
  Pairs sorted (Pairs p)
  {
    std::sort (p.begin (), p.end (), [] (const Relation::FacePair &a, const Relation::FacePair &b)
               {
                 return std::make_pair (std::string (*a.first), std::string (*a.second))
                   < std::make_pair (std::string (*b.first), std::string (*b.second));
               });
    return p;
  }
}

TEST (RelationBackbone, DistanceWindowIsOpen)
{
  Residue a (ResidueType::rRA, ResId ('A', 1, ' '));
  a.insert (Atom (0, 0, 0, AtomType::aN3));
  for (float d : { 1.7f, 3.2f, 1.71f, 3.19f })
    {
      Residue u (ResidueType::rRU, ResId ('A', 2, ' '));
      u.insert (Atom (d, 0, 0, AtomType::aO1P));
      // The assert makes sure the float stored is exactly the test distance, so the boundary cases
      // really sit on 1.7 and 3.2.
      ASSERT_EQ (d, a.safeFind (AtomType::aN3)->distance (*u.safeFind (AtomType::aO1P)));
      Relation r (&a, &u);
      r.areHBonded ();
      // 1.7 and 3.2 are excluded and 1.71 and 3.19 included: the window is open at both ends.
      bool inside = d != 1.7f && d != 3.2f;
      EXPECT_EQ (inside, r.has (PropertyType::pPairing)) << d;
      EXPECT_EQ (inside ? int (Relation::pairing_mask) : 0, r.getAnnotationType ()) << d;
      EXPECT_EQ (inside ? 1u : 0u, r.getPairedFaces ().size ()) << d;
    }
}

TEST (RelationBackbone, ContactsAndTheirFaces)
{
  std::unique_ptr<Residue> a = ideal (ResidueType::rRA, ResId ('A', 1, ' '));
  const Vector3D n3 = pos (*a, AtomType::aN3);
  const Vector3D n9 = pos (*a, AtomType::aN9);
  const PropertyType *faceN3 = Probe::getFace (a.get (), n3);
  const PropertyType *faceN9 = Probe::getFace (a.get (), n9);
  // Pins N3's face, so a change in face assignment fails here rather than as a confusing pair
  // mismatch below.
  ASSERT_EQ (PropertyType::pSs, faceN3);

  // Above the midpoint of N3 and N9, within reach of both.
  const Vector3D between = (n3 + n9) / 2.0f + Vector3D (0, 0, 2.6f);

  std::unique_ptr<Residue> riboseAtN3 = ideal (ResidueType::rRU, ResId ('A', 2, ' '),
                                               HomogeneousTransfo::translation (20, 0, 0));
  // O2' sits 2.9 from N3 along -y, inside the window, so one pair is expected: N3's face against
  // pRibose.
  riboseAtN3->insert (Atom (n3 + Vector3D (0, -2.9f, 0), AtomType::aO2p));

  std::unique_ptr<Residue> phosphateBetween = ideal (ResidueType::rRU, ResId ('A', 3, ' '),
                                                     HomogeneousTransfo::translation (20, 0, 0));
  phosphateBetween->insert (Atom (between, AtomType::aO2P));

  // Near O6, a base oxygen: no contact.
  std::unique_ptr<Residue> g = ideal (ResidueType::rRG, ResId ('A', 4, ' '));
  std::unique_ptr<Residue> phosphateAtO6 = ideal (ResidueType::rRU, ResId ('A', 5, ' '),
                                                  HomogeneousTransfo::translation (20, 0, 0));
  // O6 is an oxygen, so a phosphate oxygen 2.9 above it gives no contact; only base nitrogens are
  // tested.
  phosphateAtO6->insert (Atom (pos (*g, AtomType::aO6) + Vector3D (0, 0, 2.9f), AtomType::aO1P));

  // The backbone on the ref side: O1P of ref near N3 of a cytosine.
  std::unique_ptr<Residue> c = ideal (ResidueType::rRC, ResId ('A', 6, ' '),
                                      HomogeneousTransfo::translation (0, 0, 10));
  std::unique_ptr<Residue> phosphateRef = ideal (ResidueType::rRU, ResId ('A', 7, ' '),
                                                 HomogeneousTransfo::translation (20, 0, 0));
  // Here the backbone atom is on ref, so the pair is ordered (pPhosphate, base face), ref side
  // first.
  phosphateRef->insert (Atom (pos (*c, AtomType::aN3) + Vector3D (0, 0, 3.0f), AtomType::aO1P));

  // A protein side: nothing.
  Residue lys (ResidueType::rLYS, ResId ('A', 8, ' '));
  // A protein residue's N and O near the phosphate oxygen produce no contact.
  lys.insert (Atom (between + Vector3D (0, 0, 0.1f), AtomType::aN));
  lys.insert (Atom (between, AtomType::aO));

  struct Case
  {
    const char *name;
    const Residue *ref;
    const Residue *res;
    Pairs faces;
  };
  const Case cases[] =
    {
      { "N3 at 2.9 from O2'", a.get (), riboseAtN3.get (), { { faceN3, PropertyType::pRibose } } },
      { "two nitrogens near one O2P", a.get (), phosphateBetween.get (),
        { { faceN3, PropertyType::pPhosphate }, { faceN9, PropertyType::pPhosphate } } },
      { "O1P of ref near N3", phosphateRef.get (), c.get (),
        { { PropertyType::pPhosphate, Probe::getFace (c.get (), pos (*c, AtomType::aN3)) } } },
      { "base oxygen", g.get (), phosphateAtO6.get (), {} },
      { "amino acid", &lys, phosphateBetween.get (), {} },
    };
  for (const Case &t : cases)
    {
      SCOPED_TRACE (t.name);
      Relation r (t.ref, t.res);
      r.areHBonded ();
      EXPECT_EQ (sorted (t.faces), sorted (r.getPairedFaces ()));
      EXPECT_EQ (t.faces.empty () ? Relation::LabelSet () : Relation::LabelSet { PropertyType::pPairing },
                 r.getLabels ());
      EXPECT_EQ (t.faces.empty () ? 0 : int (Relation::pairing_mask), r.getAnnotationType ());
      // The stage records faces only in pairs and leaves the relation's own ref face as pNull.
      EXPECT_EQ (PropertyType::pNull, r.getRefFace ());
    }
}
