// The stacking stage: the four orientations on ideal bases, the thresholds of the ring
// test, antiparallel normals that round past -1, and the reports of the stage.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "AnalysisTestUtil.h"
#include "ResidueTestUtil.h"

using namespace ribozen;
using namespace anatest;

namespace
{
  // Where res goes for its six-membered ring centre to lie shift angstroms along ref's ring
  // normal from ref's ring centre, both bases seen in ref's own frame; flipped turns res
  // over (its normal reversed) first. ref is then put at refPlace, res at the result.
  HomogeneousTransfo stackPlacement (const ResidueType *refType, const ResidueType *resType,
                                     float shift, bool flipped, const HomogeneousTransfo &refPlace)
  {
    std::unique_ptr<Residue> ref = ideal (refType, ResId ('A', 1, ' '));
    std::unique_ptr<Residue> res = ideal (resType, ResId ('B', 1, ' '));
    // Both centre and normal are taken from bases at identity, that is, in ref's own frame.
    Vector3D refCenter = Probe::_pyrimidine_ring_center (*ref);
    Vector3D refNormal = Probe::_pyrimidine_ring_normal (*ref, refCenter);
    // A half turn about x reverses res's ring normal while keeping its ring in a plane parallel to
    // ref's.
    HomogeneousTransfo turn = flipped ? HomogeneousTransfo::rotationX (3.14159265f)
                                      : HomogeneousTransfo ();
    Vector3D turned = turn * Probe::_pyrimidine_ring_center (*res);
    // The translation moves the turned res centre onto refCenter + shift * refNormal; a negative
    // shift such as -3.4 puts it 3.4 angstroms below instead. Composing with refPlace moves the
    // stacked pair as one rigid body.
    return refPlace * HomogeneousTransfo::translation (refCenter + refNormal * shift - turned) * turn;
  }
}

TEST (RelationStacking, OrientationsOnIdealBases)
{
  struct Case
  {
    const ResidueType * const *refType;
    const ResidueType * const *resType;
    float shift;
    bool flipped;
    const PropertyType * const *label;
    const PropertyType * const *inverse;
  };
  // The inverse column is the label seen from res: upward and downward swap when the roles swap,
  // inward and outward stay the same.
  const Case cases[] =
    {
      { &ResidueType::rRA, &ResidueType::rRC, 3.4f, false, &PropertyType::pUpward, &PropertyType::pDownward },
      { &ResidueType::rRA, &ResidueType::rRC, -3.4f, false, &PropertyType::pDownward, &PropertyType::pUpward },
      { &ResidueType::rRA, &ResidueType::rRC, 3.4f, true, &PropertyType::pInward, &PropertyType::pInward },
      { &ResidueType::rRA, &ResidueType::rRC, -3.4f, true, &PropertyType::pOutward, &PropertyType::pOutward },
      { &ResidueType::rRU, &ResidueType::rRG, 3.4f, false, &PropertyType::pUpward, &PropertyType::pDownward },
      { &ResidueType::rRG, &ResidueType::rRA, -3.4f, true, &PropertyType::pOutward, &PropertyType::pOutward },
      { &ResidueType::rDT, &ResidueType::rDC, 3.4f, false, &PropertyType::pUpward, &PropertyType::pDownward },
    };

  // Off the identity, so that nothing leans on the frame of the first base.
  const HomogeneousTransfo somewhere =
    HomogeneousTransfo::translation (4, -7, 12) * HomogeneousTransfo::rotation (Vector3D (1, 2, 3).normalize (), 1.1f);
  for (const Case &c : cases)
    {
      SCOPED_TRACE (std::string (**c.refType) + " / " + std::string (**c.resType) + " shift "
                    + std::to_string (c.shift) + (c.flipped ? " flipped" : ""));
      std::unique_ptr<Residue> a = ideal (*c.refType, ResId ('A', 1, ' '), somewhere);
      std::unique_ptr<Residue> b = ideal (*c.resType, ResId ('A', 2, ' '),
                                          stackPlacement (*c.refType, *c.resType, c.shift, c.flipped, somewhere));
      Relation ab (a.get (), b.get ());
      // Only the stacking stage runs, so its label is the whole label set.
      ab.areStacked ();
      EXPECT_EQ (Relation::LabelSet { *c.label }, ab.getLabels ());
      EXPECT_TRUE (ab.isStacking ());
      EXPECT_EQ (int (Relation::stacking_mask), ab.getAnnotationType ());

      Relation ba (b.get (), a.get ());
      ba.areStacked ();
      EXPECT_EQ (Relation::LabelSet { *c.inverse }, ba.getLabels ());
      // A copy of ab, inverted, must agree with the freshly computed reverse relation ba.
      Relation inverted (ab);
      inverted.invert ();
      EXPECT_EQ (ba.getLabels (), inverted.getLabels ());
    }

  // Beside each other in one plane: no stacking.
  std::unique_ptr<Residue> a = ideal (ResidueType::rRC, ResId ('A', 1, ' '));
  // b placed as the G of the C-G pair: the two rings lie side by side in one plane.
  std::unique_ptr<Residue> b = ideal (*kCG.resType, ResId ('A', 2, ' '), rows (kCG.placement));
  Relation pair (a.get (), b.get ());
  pair.areStacked ();
  EXPECT_TRUE (pair.empty ());
  EXPECT_EQ (0, pair.getAnnotationType ());
}

TEST (RelationStacking, RingTestThresholds)
{
  // The point at distance d and angle theta from the z axis, toward x.
  auto at = [] (float d, float theta) { return Vector3D (d * std::sin (theta), 0, d * std::cos (theta)); };
  const Vector3D origin (0, 0, 0);
  const Vector3D up (0, 0, 1);
  struct Case
  {
    const char *name;
    Vector3D centerB;
    Vector3D normalB;
    const PropertyType * const *label;
  };
  // The distance limit lies between 4.5 and 4.51 angstroms and the tilt limit between 0.60 and
  // 0.62 radians, whether the normals point the same way or opposite ways.
  const Case cases[] =
    {
      { "centres 4.5 apart", Vector3D (0, 0, 4.5f), up, &PropertyType::pUpward },
      { "centres 4.51 apart", Vector3D (0, 0, 4.51f), up, &PropertyType::pNull },
      { "tilt 0.60", Vector3D (0, 0, 3.4f), Vector3D (std::sin (0.60f), 0, std::cos (0.60f)), &PropertyType::pUpward },
      { "tilt 0.62", Vector3D (0, 0, 3.4f), Vector3D (std::sin (0.62f), 0, std::cos (0.62f)), &PropertyType::pNull },
      { "opposite, tilt 0.60", Vector3D (0, 0, 3.4f), Vector3D (std::sin (0.60f), 0, -std::cos (0.60f)), &PropertyType::pInward },
      { "opposite, tilt 0.62", Vector3D (0, 0, 3.4f), Vector3D (std::sin (0.62f), 0, -std::cos (0.62f)), &PropertyType::pNull },
      // B off A's axis, but A on B's axis: the side comes from the angle to A's normal.
      { "A on B's axis, above", at (3.4f, 0.65f), at (1, 0.55f), &PropertyType::pUpward },
      { "A on B's axis, below", at (3.4f, 2.49f), at (1, -0.55f), &PropertyType::pDownward },
      { "off both axes", at (3.4f, 0.65f), at (1, -0.3f), &PropertyType::pNull },
      { "B beside A", Vector3D (3.4f, 0, 0), up, &PropertyType::pNull },
    };
  for (const Case &c : cases)
    {
      SCOPED_TRACE (c.name);
      // A new Probe for each case, so the annotation type checked next reflects only this call.
      Probe r;
      EXPECT_EQ (*c.label, r._ring_stacking (origin, up, c.centerB, c.normalB));
      EXPECT_EQ (*c.label == PropertyType::pNull ? 0 : int (Relation::stacking_mask),
                 r.getAnnotationType ());
    }
}

TEST (RelationStacking, AntiparallelNormalsRoundingPastMinusOne)
{
  // A unit vector whose dot product with its opposite rounds below -1.
  Vector3D u;
  bool found = false;
  // Steps the x component by 0.001 until the float dot product of u with -u falls below -1; the
  // ASSERT stops the test if no such u turns up.
  for (int i = 1; i < 10000 && !found; ++i)
    {
      u = Vector3D (0.001f * i, 1.3f, -0.7f).normalize ();
      found = u.dot (-u) < -1.0f;
    }
  ASSERT_TRUE (found);

  Probe r;
  // Despite the dot product rounding below -1, exactly opposite normals still give inward with res
  // above and outward with res below.
  EXPECT_EQ (PropertyType::pInward, r._ring_stacking (Vector3D (), u, u * 3.4f, -u));
  Probe s;
  EXPECT_EQ (PropertyType::pOutward, s._ring_stacking (Vector3D (), u, u * -3.4f, -u));
}

TEST (RelationStacking, Reports)
{
  const Vector3D above (0, 0, 3.4f);
  std::unique_ptr<Residue> g = ideal (ResidueType::rRG, ResId ('A', 1, ' '));
  std::unique_ptr<Residue> c = ideal (ResidueType::rRC, ResId ('A', 2, ' '),
                                      HomogeneousTransfo::translation (above));

  // An ambiguity code with a full set of ring atoms.
  Residue k (ResidueType::rRK, ResId ('A', 7, ' '));
  // Copies every atom of the guanine into the residue with the ambiguity type.
  for (Residue::const_iterator it = g->begin (); it != g->end (); ++it)
    k.insert (*it);

  std::unique_ptr<Residue> noC5 = ideal (ResidueType::rRA, ResId ('A', 3, ' '));
  // N1 is erased as well, yet the report names C5.
  noC5->erase (AtomType::aC5);
  noC5->erase (AtomType::aN1);
  std::unique_ptr<Residue> noN9 = ideal (ResidueType::rRA, ResId ('A', 4, ' '));
  noN9->erase (AtomType::aN9);

  Residue ala (ResidueType::rALA, ResId ('A', 5, ' '));
  // A single CA atom 3.4 angstroms above G, and no rings: no stacking and no report.
  ala.insert (Atom (0, 0, 3.4f, AtomType::aCA));

  const std::string prefix = "An error occured during stacking annotation: lib/";
  struct Case
  {
    const char *name;
    const Residue *ref;
    const Residue *res;
    const char *says;
  };
  const Case cases[] =
    {
      { "ambiguity code", &k, c.get (), "Type \"R:K\" not handled for residueA7\n" },
      { "ambiguity code second", c.get (), &k, "Type \"R:K\" not handled for residueA7\n" },
      { "missing C5 and N1", noC5.get (), c.get (), "is missing atom C5\n" },
      { "purine without N9", noN9.get (), c.get (), "is missing atom N9\n" },
      { "amino acid", g.get (), &ala, nullptr },
    };
  for (const Case &t : cases)
    {
      SCOPED_TRACE (t.name);
      Relation r (t.ref, t.res);
      std::string out = restest::outAtLevel (3, [&] { r.areStacked (); });
      if (t.says == nullptr)
        EXPECT_EQ ("", out);
      else
        {
          // Each report starts with the common prefix and ends with the case's text.
          EXPECT_EQ (0u, out.find (prefix)) << out;
          std::string says (t.says);
          ASSERT_GE (out.size (), says.size ());
          EXPECT_EQ (says, out.substr (out.size () - says.size ())) << out;
        }
      // In every case the relation is left empty with annotation type 0.
      EXPECT_TRUE (r.empty ());
      EXPECT_EQ (0, r.getAnnotationType ());
    }
}
