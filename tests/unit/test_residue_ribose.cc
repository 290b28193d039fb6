// Ribose building: the construction against known coordinates, the backbone torsions, each
// pucker and glycosyl range built then measured back, ideal nucleotides, refusals that leave
// the residue unchanged, and the pointer cache across changes of the atom set.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Atom.h"
#include "AtomType.h"
#include "Exception.h"
#include "ExtendedResidue.h"
#include "HomogeneousTransfo.h"
#include "PropertyType.h"
#include "Residue.h"
#include "ResidueTestUtil.h"
#include "ResidueType.h"

using namespace ribozen;
using restest::at;
using restest::near;

namespace
{
  // Converts degrees to radians; the build steps and the measurements below work in radians.
  const float kDeg = 3.14159265f / 180;
  // Every residue here carries this id, which shows as A1 in the expected messages.
  const ResId kId ('A', 1, ' ');

  // Opens the protected construction steps.
  struct Probe : public Residue
  {
    Probe (const ResidueType *t) : Residue (t, kId) {}
    using Residue::_build_ribose_preprocess;
    using Residue::_build_ribose;
    using Residue::_build_ribose_explicitly;
    using Residue::_evaluate_ribose;
    using Residue::rib_dirty_ref;

    // Runs the preprocessing step with two null pointers, two local scratch atoms that are dropped
    // afterwards, and the identity transform. Each test that calls the protected build steps
    // directly calls this first, with the same 5' and 3' flags it then builds with.
    void prepare (bool build5p, bool build3p)
    {
      Atom o5p, o3p;
      _build_ribose_preprocess (nullptr, nullptr, build5p, build3p, o5p, o3p,
                                HomogeneousTransfo ());
    }
  };

  // An atom type paired with where it should sit after the build.
  struct Expected { const AtomType *type; Vector3D pos; };

  // Torsion about the b–c bond for the chain a, b, c, d. torsionAngle is called on b, the second
  // atom, with the other three in order.
  float torsion (const Residue &r, const AtomType *a, const AtomType *b, const AtomType *c,
                 const AtomType *d)
  {
    return at (r, b).torsionAngle (at (r, a), at (r, c), at (r, d));
  }

  // The residue's atoms as "type x y z" lines, to see that nothing moved.
  std::string dump (const Residue &r)
  {
    // Comparing this text before and after a refused call shows that no atom was added, removed or
    // moved, at the stream's default precision.
    std::ostringstream oss;
    for (Residue::const_iterator it = r.begin (); it != r.end (); ++it)
      oss << it->getType () << ' ' << it->x << ' ' << it->y << ' ' << it->z << '\n';
    return oss.str ();
  }
}

TEST (RiboseBuilding, C3pEndoAntiCoordinates)
{
  // The same twelve atoms are checked twice, once after buildRibose and once after the explicit
  // composition, each within 0.0015 of the listed coordinates.
  const Expected expected[] = {
    { AtomType::aC1p, { 0, -1.465f, 0 } }, { AtomType::aO4p, { -1.344f, -1.915f, 0 } },
    { AtomType::aC2p, { 0.675f, -2.038f, 1.246f } }, { AtomType::aC3p, { -0.527f, -2.321f, 2.138f } },
    { AtomType::aO2p, { 1.395f, -3.207f, 0.906f } }, { AtomType::aC4p, { -1.582f, -2.745f, 1.168f } },
    { AtomType::aC5p, { -3.005f, -2.556f, 1.635f } }, { AtomType::aO5p, { -3.909f, -3.003f, 0.607f } },
    { AtomType::aP, { -5.487f, -2.927f, 0.815f } }, { AtomType::aO1P, { -5.743f, -2.352f, 2.161f } },
    { AtomType::aO2P, { -6.058f, -2.049f, -0.236f } }, { AtomType::aO3p, { -0.246f, -3.344f, 3.099f } },
  };

  // Through the label form (C3'-endo, anti: rho 18, chi 180, gamma = beta = 180 degrees) on
  // a residue whose referential is the identity.
  Residue res (ResidueType::rRA, kId);
  // This form takes the referential as its last argument and returns 0 here. Afterwards
  // validateRiboseBuilding holds and the build count is 1.
  EXPECT_EQ (0, res.buildRibose (PropertyType::pC3p_endo, PropertyType::pAnti, true, true,
                                 HomogeneousTransfo ()));
  for (const Expected &e : expected)
    EXPECT_TRUE (near (at (res, e.type), e.pos, 0.0015f)) << e.type;
  EXPECT_TRUE (res.validateRiboseBuilding ());
  EXPECT_EQ (1u, res.getRiboseBuiltCount ());
  // The sugar hydrogens came with it.
  EXPECT_TRUE (res.contains (AtomType::aH4p));

  // The explicit composition writes the same atoms.
  Probe probe (ResidueType::rRA);
  probe.prepare (true, true);
  // The angles are in radians: 18 * kDeg for rho, 180 degrees for chi, and 3.1415927, that is pi,
  // for gamma and beta.
  probe._build_ribose_explicitly (18 * kDeg, kDeg * 180, 3.1415927f, 3.1415927f, true, true);
  for (const Expected &e : expected)
    EXPECT_TRUE (near (at (probe, e.type), e.pos, 0.0015f)) << e.type;
}

TEST (RiboseBuilding, GammaAndBetaTorsions)
{
  // gamma and beta are not 180 degrees here, so measuring the torsions back shows that both are
  // actually applied.
  const float rho = 162 * kDeg, chi = -120 * kDeg, gamma = 60 * kDeg, beta = -170 * kDeg;
  Probe fast (ResidueType::rRU), slow (ResidueType::rRU);
  fast.prepare (true, true);
  slow.prepare (true, true);
  // fast and slow take the two construction paths with the same inputs. Each counts as one build,
  // and every atom of fast must lie within 1e-4 of its counterpart in slow.
  fast._build_ribose (rho, chi, gamma, beta, true, true);
  slow._build_ribose_explicitly (rho, chi, gamma, beta, true, true);
  EXPECT_EQ (1u, fast.getRiboseBuiltCount ());
  EXPECT_EQ (1u, slow.getRiboseBuiltCount ());

  const Expected expected[] = {
    { AtomType::aC3p, { -1.161f, -3.406f, 0.684f } }, { AtomType::aC4p, { -1.434f, -3.113f, -0.856f } },
    { AtomType::aO5p, { -3.374f, -1.732f, -0.496f } }, { AtomType::aP, { -4.926f, -1.375f, -0.492f } },
  };
  for (const Expected &e : expected)
    EXPECT_TRUE (near (at (fast, e.type), e.pos, 0.0015f)) << e.type;
  for (Residue::const_iterator it = fast.begin (); it != fast.end (); ++it)
    EXPECT_TRUE (near (*it, at (slow, it->getType ()), 1e-4f)) << it->getType ();

  EXPECT_NEAR (gamma, torsion (fast, AtomType::aC3p, AtomType::aC4p, AtomType::aC5p,
                               AtomType::aO5p), 1e-4);
  EXPECT_NEAR (beta, torsion (fast, AtomType::aC4p, AtomType::aC5p, AtomType::aO5p,
                              AtomType::aP), 1e-4);
  // The phosphate oxygens are placed relative to O5': O1P eclipses C5' with torsion 0, and O2P
  // sits at 119.47 degrees.
  EXPECT_NEAR (0, torsion (fast, AtomType::aC5p, AtomType::aO5p, AtomType::aP,
                           AtomType::aO1P), 1e-4);
  EXPECT_NEAR (119.47 * kDeg, torsion (fast, AtomType::aC5p, AtomType::aO5p, AtomType::aP,
                                       AtomType::aO2P), 1e-4);

  // chi turns everything but C1' rigidly about the local y axis; rho moves none of C1',
  // O4', C2'.
  Probe turned (ResidueType::rRU);
  turned.prepare (true, true);
  turned._build_ribose (rho, chi + 0.5f, gamma, beta, true, true);
  // Rotating fast's atoms by −0.5 about y should land them on turned, whose chi is 0.5 larger. The
  // loop also covers C1', so the rotation must leave it in place.
  const HomogeneousTransfo back = HomogeneousTransfo::rotationY (-0.5f);
  for (Residue::const_iterator it = fast.begin (); it != fast.end (); ++it)
    EXPECT_TRUE (near (back * Vector3D (*it), at (turned, it->getType ()), 1e-4f)) << it->getType ();
  // turned is rebuilt in place with rho one radian larger, and only the three atoms that rho must
  // not move are compared.
  turned._build_ribose (rho + 1, chi, gamma, beta, true, true);
  for (const AtomType *t : { AtomType::aC1p, AtomType::aO4p, AtomType::aC2p })
    EXPECT_TRUE (near (at (fast, t), at (turned, t), 1e-5f)) << t;
}

TEST (RiboseBuilding, EachPuckerAndGlycosylMeasuredBack)
{
  // Each of the ten puckers is built with both glycosyl classes and then classified back. The
  // measured rho must lie within 0.1 rad of the middle of its range, and the sugar must stay a
  // beta-D-ribofuranoside.
  const PropertyType *puckers[] = {
    PropertyType::pC3p_endo, PropertyType::pC4p_exo, PropertyType::pO4p_endo,
    PropertyType::pC1p_exo, PropertyType::pC2p_endo, PropertyType::pC3p_exo,
    PropertyType::pC4p_endo, PropertyType::pO4p_exo, PropertyType::pC1p_endo,
    PropertyType::pC2p_exo,
  };
  for (const PropertyType *glycosyl : { PropertyType::pAnti, PropertyType::pSyn })
    for (const PropertyType *pucker : puckers)
      {
        Residue res (ResidueType::rRG, kId);
        res.setTheoretical (false);
        res.buildRibose (pucker, glycosyl, true, true);
        EXPECT_EQ (pucker, res.getPucker ()) << pucker << " " << glycosyl;
        EXPECT_EQ (glycosyl, res.getGlycosyl ()) << pucker << " " << glycosyl;
        const float mid = (Residue::getMinRho (pucker) + Residue::getMaxRho (pucker)) / 2;
        // The ring is not closed explicitly, so the measured phase strays a little.
        EXPECT_NEAR (mid, res.getRho (), 0.1) << pucker;
        EXPECT_EQ (PropertyType::pBeta_D_Ribofuranoside, res.getFuranoseType ()) << pucker;
      }
}

TEST (RiboseBuilding, Ranges)
{
  // The rho ranges start at 0 with C3'-endo and end at 2π with C2'-exo, and C4'-exo ends exactly
  // where O4'-endo begins. Syn starts at −π/2 and anti ends at 3π/2.
  EXPECT_EQ (0.0f, Residue::getMinRho (PropertyType::pC3p_endo));
  EXPECT_EQ (6.2831855f, Residue::getMaxRho (PropertyType::pC2p_exo));
  EXPECT_EQ (Residue::getMaxRho (PropertyType::pC4p_exo), Residue::getMinRho (PropertyType::pO4p_endo));
  EXPECT_EQ (-1.5707963f, Residue::getMinChi (PropertyType::pSyn));
  EXPECT_EQ (4.712389f, Residue::getMaxChi (PropertyType::pAnti));

  // Null, pNull, pUnknown and a glycosyl type are all refused by the pucker lookup. The reverse
  // mistake, a pucker passed to getMaxChi, names that type in the message.
  for (const PropertyType *bad : { (const PropertyType *) nullptr, PropertyType::pNull,
                                   PropertyType::pUnknown, PropertyType::pAnti })
    EXPECT_THROW (Residue::getMinRho (bad), TypeException);
  try
    {
      Residue::getMaxChi (PropertyType::pC3p_endo);
      FAIL ();
    }
  catch (const TypeException &ex)
    {
      EXPECT_STREQ ("TypeException: unknown glycosyl torsion type C3p_endo", ex.what ());
    }
}

TEST (RiboseBuilding, FullTheoreticalNucleotides)
{
  // setFullTheoretical on each ribonucleotide gives a C3'-endo, anti beta-D-ribofuranoside with P
  // and O3', and an amplitude within 0.05 rad of 37.68 degrees.
  for (const ResidueType *t : { ResidueType::rRA, ResidueType::rRC, ResidueType::rRG,
                                ResidueType::rRU })
    {
      Residue res (t, kId);
      res.setFullTheoretical ();
      EXPECT_EQ (PropertyType::pBeta_D_Ribofuranoside, res.getFuranoseType ()) << t;
      EXPECT_EQ (PropertyType::pC3p_endo, res.getPucker ()) << t;
      EXPECT_EQ (PropertyType::pAnti, res.getGlycosyl ()) << t;
      EXPECT_TRUE (res.contains (AtomType::aP) && res.contains (AtomType::aO3p)) << t;
      EXPECT_NEAR (37.68 * kDeg, res.getFuranoseAmplitude (), 0.05) << t;
    }

  // O2' moved across the plane C2' C3' C1' makes an arabinoside; the mirror image an
  // L-riboside.
  Residue ra (ResidueType::rRA, kId);
  ra.setFullTheoretical ();
  const Vector3D c2 = at (ra, AtomType::aC2p);
  // n is the unit normal of the plane through C2', C3' and C1'.
  const Vector3D n = (at (ra, AtomType::aC3p) - c2).cross (at (ra, AtomType::aC1p) - c2).normalize ();
  const Vector3D o2 = at (ra, AtomType::aO2p);
  Residue arabino (ra);
  // Reflects O2' through that plane as o2 − 2((o2 − c2)·n) n. The change goes into a copy, so ra
  // keeps its ribose for the mirror check below.
  arabino.insert (Atom (o2 - n * (2 * ((o2 - c2) * n)), AtomType::aO2p));
  EXPECT_EQ (PropertyType::pBeta_D_Arabinofuranoside, arabino.getFuranoseType ());
  // The matrix negates x only, which mirrors the whole residue and must turn beta-D into alpha-L.
  ra.transform (HomogeneousTransfo (-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0));
  EXPECT_EQ (PropertyType::pAlpha_L_Ribofuranoside, ra.getFuranoseType ());

  // DNA: no O2' is built, the furanose type cannot be told, the rest is as for RNA.
  ExtendedResidue dt (ResidueType::rDT, kId);
  dt.setFullTheoretical ();
  EXPECT_FALSE (dt.contains (AtomType::aO2p));
  EXPECT_TRUE (dt.contains (AtomType::a1H2p) && dt.contains (AtomType::a2H2p));
  EXPECT_EQ (PropertyType::pC3p_endo, dt.getPucker ());
  try
    {
      dt.getFuranoseType ();
      FAIL ();
    }
  catch (const IntLibException &ex)
    {
      // Only the start of the message is fixed; the text after the newline and tab is not checked.
      EXPECT_EQ (0u, std::string (ex.what ()).find ("cannot evaluate furanose type for <A1:D:T>\n\t"));
    }

  // Not a nucleic acid: refused, atoms kept.
  Residue ala (ResidueType::rALA, kId);
  // An amino acid with one atom is refused with an IntLibException, and that atom must survive the
  // refusal.
  ala.insert (Atom (1, 2, 3, AtomType::aCA));
  try
    {
      ala.setFullTheoretical ();
      FAIL ();
    }
  catch (const IntLibException &ex)
    {
      EXPECT_STREQ ("cannot create a full theoretical residue for <A1:ALA>", ex.what ());
    }
  EXPECT_EQ (1u, ala.size ());
}

TEST (RiboseBuilding, RefusalsLeaveTheResidueUnchanged)
{
  // Two refusals are checked for side effects. The amino acid keeps its atom and reports no ribose
  // built; the adenosine is dumped before and after the pNull pucker is refused, and no build is
  // counted.
  Residue ala (ResidueType::rALA, kId);
  ala.insert (Atom (1, 2, 3, AtomType::aCA));
  try
    {
      ala.buildRibose (PropertyType::pC3p_endo, PropertyType::pAnti, true, true);
      FAIL ();
    }
  catch (const TypeException &ex)
    {
      EXPECT_STREQ ("TypeException: cannot build ribose on residue <A1:ALA>", ex.what ());
    }
  EXPECT_EQ (1u, ala.size ());
  EXPECT_FALSE (ala.validateRiboseBuilding ());

  Residue ra (ResidueType::rRA, kId);
  ra.setTheoretical (false);
  const std::string before = dump (ra);
  try
    {
      ra.buildRibose (PropertyType::pNull, PropertyType::pAnti, true, true);
      FAIL ();
    }
  catch (const TypeException &ex)
    {
      EXPECT_STREQ ("TypeException: unknown pucker type ", ex.what ());
    }
  EXPECT_EQ (before, dump (ra));
  EXPECT_EQ (0u, ra.getRiboseBuiltCount ());
}

TEST (RiboseBuilding, PointerCacheFollowsTheAtomSet)
{
  // Build with the 5' group, erase P, build without it, then with it again: the cache must
  // not write through the erased atom (run under the sanitizers).
  for (bool extended : { false, true })
    {
      // The same sequence runs on a Residue and on an ExtendedResidue, both through the base
      // pointer.
      std::unique_ptr<Residue> res (extended ? (Residue *) new ExtendedResidue (ResidueType::rRC, kId)
                                             : new Residue (ResidueType::rRC, kId));
      res->setTheoretical (false);
      // With only the 5' group asked for, P is built and O3' is not.
      res->buildRibose (PropertyType::pC3p_endo, PropertyType::pAnti, true, false);
      EXPECT_TRUE (res->contains (AtomType::aP));
      EXPECT_FALSE (res->contains (AtomType::aO3p));
      res->erase (AtomType::aP);
      res->buildRibose (PropertyType::pC2p_endo, PropertyType::pAnti, false, false);
      EXPECT_FALSE (res->contains (AtomType::aP));
      res->buildRibose (PropertyType::pC3p_endo, PropertyType::pAnti, true, false);
      ASSERT_TRUE (res->contains (AtomType::aP));
      // P must come back at bonded distance from O5', 1.593 within 1e-3, which shows it was placed
      // afresh after the erase.
      EXPECT_NEAR (1.593, at (*res, AtomType::aP).distance (at (*res, AtomType::aO5p)), 1e-3);
      // O3' asked for later is created although nothing else changed; same for O3'
      // erased in between.
      res->buildRibose (PropertyType::pC3p_endo, PropertyType::pAnti, false, true);
      ASSERT_TRUE (res->contains (AtomType::aO3p));
      res->erase (AtomType::aO3p);
      res->buildRibose (PropertyType::pC3p_endo, PropertyType::pAnti, false, false);
      res->buildRibose (PropertyType::pC3p_endo, PropertyType::pAnti, false, true);
      ASSERT_TRUE (res->contains (AtomType::aO3p));
      EXPECT_NEAR (1.431, at (*res, AtomType::aO3p).distance (at (*res, AtomType::aC3p)), 1e-3);
      // Six buildRibose calls ran above, and each is counted once whatever atoms it added.
      EXPECT_EQ (6u, res->getRiboseBuiltCount ());

      // Copies forget the cache but keep the flags.
      std::unique_ptr<Residue> copy (res->clone ());
      EXPECT_EQ (6u, copy->getRiboseBuiltCount ());
      EXPECT_TRUE (copy->validateRiboseBuilding ());
      copy->buildRibose (PropertyType::pC3p_endo, PropertyType::pAnti, true, true);
      EXPECT_TRUE (near (at (*copy, AtomType::aP), at (*res, AtomType::aP), 1e-4f));
      // clear empties the residue, after which validateRiboseBuilding no longer holds.
      res->clear ();
      EXPECT_FALSE (res->validateRiboseBuilding ());
    }

  // Once the hydrogens exist, repeated builds keep the cache clean.
  Probe probe (ResidueType::rRA);
  probe.setTheoretical (false);
  probe.buildRibose (PropertyType::pC3p_endo, PropertyType::pAnti, true, true);
  probe.buildRibose (PropertyType::pC3p_endo, PropertyType::pAnti, true, true);
  EXPECT_FALSE (probe.rib_dirty_ref);
}
