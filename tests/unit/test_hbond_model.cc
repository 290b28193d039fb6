// The statistical hydrogen-bond model and the contact score: reference probabilities for
// known geometries, the donor-acceptor cut-off, straight bonds, the methyl
// pseudo-hydrogen and the bounds of the contact score.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Atom.h"
#include "AtomType.h"
#include "Exception.h"
#include "HBond.h"
#include "Residue.h"
#include "ResidueType.h"

using namespace ribozen;

namespace
{
  const double kDeg = M_PI / 180;

  // A donor residue (N1, H1) and an acceptor residue (N3, LP3) placed so that the bond
  // N1-H1 -> N3 (LP3) has the hydrogen to lone-pair distance dHL, the angle H-D-A angleD
  // and the angle D-A-L angleA (radians), all in one plane; D and A are 2.9 apart.
  struct BondGeometry
  {
    Residue donor { ResidueType::rRG, ResId ('A', 1, ' ') };
    Residue acceptor { ResidueType::rRC, ResId ('B', 2, ' ') };
    HBond bond { AtomType::aN1, AtomType::aH1, AtomType::aN3, AtomType::aLP3 };

    BondGeometry (double dHL, double angleD, double angleA)
    {
      const double ax = 2.9;
      double hx = std::cos (angleD), hy = std::sin (angleD);
      double ux = -std::cos (angleA), uy = std::sin (angleA);
      // L = A + t u with |L - H| = dHL: the larger root of t^2 + 2 b t + c = 0.
      double b = ux * (ax - hx) + uy * (0 - hy);
      double c = (ax - hx) * (ax - hx) + hy * hy - dHL * dHL;
      double t = -b + std::sqrt (b * b - c);
      donor.insert (Atom (0, 0, 0, AtomType::aN1));
      donor.insert (Atom (hx, hy, 0, AtomType::aH1));
      acceptor.insert (Atom (ax, 0, 0, AtomType::aN3));
      acceptor.insert (Atom (ax + t * ux, t * uy, 0, AtomType::aLP3));
    }

    float eval () { return bond.evalStatistically (&donor, &acceptor); }
  };
}

TEST (HBondModel, ReferenceProbabilities)
{
  struct Case { double dHL, angleD, angleA, expected; } cases[] =
    {
      { 1.0, 10, 15, 0.99993 },
      { 1.5, 10, 15, 0.87848 },
      { 2.0, 20, 30, 0.04391 },
    };
  for (const Case &c : cases)
    {
      BondGeometry g (c.dHL, c.angleD * kDeg, c.angleA * kDeg);
      float v = g.eval ();
      EXPECT_NEAR (c.expected, v, 0.001) << c.dHL << " " << c.angleD << " " << c.angleA;
      EXPECT_EQ (v, g.bond.getValue ());
      EXPECT_EQ (&g.donor, g.bond.getDonorResidue ());
      EXPECT_EQ (&g.acceptor, g.bond.getAcceptorResidue ());
    }
}

// At the mean of each component the true-bond share is near 1 for component 0 and near 0
// for the others: the constants are where they belong.
TEST (HBondModel, ComponentMeans)
{
  const double means[7][3] =
    {
      { 0.100846, 2.45718, 2.25155 }, { 8.78474, 1.13239, -0.0738701 },
      { 3.28653, 0.449332, 0.474348 }, { 5.92268, -0.553811, 0.0362715 },
      { 5.06479, -0.443828, -0.424931 }, { 6.52255, -0.165407, -0.0835928 },
      { 7.73618, -0.296942, -0.299877 },
    };
  for (int i = 0; i < 7; ++i)
    {
      BondGeometry g (std::exp (means[i][0] / 3), std::acos (std::tanh (means[i][1])),
                      std::acos (std::tanh (means[i][2])));
      float v = g.eval ();
      if (i == 0)
        EXPECT_GT (v, 0.9999);
      else
        EXPECT_LT (v, 0.0001) << "component " << i;
    }
}

// Angles below about 2.1 degrees count as 2.1 degrees: a straight bond is a good bond, not
// one whose features run off every gaussian (not a number at exactly 0).
TEST (HBondModel, StraightBondScoresAsAtTwoDegrees)
{
  const double straight[] = { 0, 0.02 * kDeg, 0.5 * kDeg };
  const double capped = std::acos (std::tanh (4.0));  // the cap: about 2.1 degrees
  struct Case { double dHL, other; } cases[] = { { 1.0, 15 }, { 1.5, 10 }, { 1.9, 3.9 },
                                                 { 2.0, 30 } };
  for (const Case &c : cases)
    for (double angle : straight)
      {
        const double other = c.other * kDeg;
        float atDonor = BondGeometry (c.dHL, angle, other).eval ();
        float atAcceptor = BondGeometry (c.dHL, other, angle).eval ();
        float both = BondGeometry (c.dHL, angle, angle).eval ();
        EXPECT_NEAR (BondGeometry (c.dHL, capped, other).eval (), atDonor, 1e-3)
          << c.dHL << " " << angle;
        EXPECT_NEAR (BondGeometry (c.dHL, other, capped).eval (), atAcceptor, 1e-3)
          << c.dHL << " " << angle;
        EXPECT_NEAR (BondGeometry (c.dHL, capped, capped).eval (), both, 1e-3)
          << c.dHL << " " << angle;
      }
  EXPECT_GT (BondGeometry (1.0, 0, 0).eval (), 0.99);
  EXPECT_GT (BondGeometry (1.9, 0.02 * kDeg, 3.9 * kDeg).eval (), 0.5);
}

// Beyond 5 angstroms between donor and acceptor nothing is computed; at exactly 5 the model
// runs, here on a straight D-H-A line whose angle at D is 0 (a capped feature).
TEST (HBondModel, CutOffAndStraightLine)
{
  Residue rd (ResidueType::rRG, ResId ('A', 1, ' '));
  Residue ra (ResidueType::rRC, ResId ('A', 2, ' '));
  rd.insert (Atom (0, 0, 0, AtomType::aN1));
  rd.insert (Atom (1, 0, 0, AtomType::aH1));
  ra.insert (Atom (5.0001f, 0, 0, AtomType::aN3));
  ra.insert (Atom (4, 0.5f, 0, AtomType::aLP3));
  HBond hb (AtomType::aN1, AtomType::aH1, AtomType::aN3, AtomType::aLP3);

  EXPECT_EQ (0.0f, hb.evalStatistically (&rd, &ra));
  EXPECT_EQ (0.0f, hb.getValue ());
  EXPECT_EQ (&rd, hb.getDonorResidue ());
  EXPECT_EQ (&ra, hb.getAcceptorResidue ());

  ra.insert (Atom (5, 0, 0, AtomType::aN3));
  float v = hb.evalStatistically (&rd, &ra);
  EXPECT_FALSE (std::isnan (v));
  EXPECT_EQ (v, hb.getValue ());
  rd.insert (Atom (std::cos (2.1 * kDeg), std::sin (2.1 * kDeg), 0, AtomType::aH1));
  EXPECT_NEAR (hb.evalStatistically (&rd, &ra), v, 1e-3);
}

// The pairing stage drops unevaluated, as too weak for its network, every candidate whose
// hydrogen and lone pair are 3.5 angstroms apart or more: whatever the angles and the donor
// to acceptor distance, the model must score such a bond below 0.003. The worst angles face
// away from each other, at donor-acceptor distances too short for real bonds.
TEST (HBondModel, FarHydrogenAndLonePairScoreLow)
{
  const double far = 3.5;
  float worst = 0;
  for (double da = 1.0; da <= 5.0; da += 0.25)
    for (int angleD = 0; angleD <= 180; angleD += 6)
      for (int angleA = 0; angleA <= 180; angleA += 6)
        for (int twist = 0; twist < 180; twist += 45)
          {
            // D at the origin, A on the x axis; H 1 from D in the xy plane, L 1 from A,
            // turned about the D-A axis by the twist.
            const double tD = angleD * kDeg, tA = angleA * kDeg, w = twist * kDeg;
            Residue donor (ResidueType::rRG, ResId ('A', 1, ' '));
            Residue acceptor (ResidueType::rRC, ResId ('B', 2, ' '));
            donor.insert (Atom (0, 0, 0, AtomType::aN1));
            donor.insert (Atom (std::cos (tD), std::sin (tD), 0, AtomType::aH1));
            acceptor.insert (Atom (da, 0, 0, AtomType::aN3));
            acceptor.insert (Atom (da - std::cos (tA), std::sin (tA) * std::cos (w),
                                   std::sin (tA) * std::sin (w), AtomType::aLP3));
            if (donor.safeFind (AtomType::aH1)->distance (*acceptor.safeFind (AtomType::aLP3))
                < far)
              continue;
            HBond bond (AtomType::aN1, AtomType::aH1, AtomType::aN3, AtomType::aLP3);
            float v = bond.evalStatistically (&donor, &acceptor);
            if (!std::isnan (v))
              worst = std::max (worst, v);
          }
  EXPECT_LT (worst, 0.003);
  // The sample reaches close enough to the bound to tell.
  EXPECT_GT (worst, 0.0001);
}

// A methyl donor bonds through a pseudo-hydrogen 1.08 from C5M at 110 degrees from C5,
// turned toward the lone pair; the residue's own methyl hydrogen is not used.
TEST (HBondModel, MethylPseudoHydrogen)
{
  Residue thy (ResidueType::rDT, ResId ('A', 1, ' '));
  Residue acc (ResidueType::rDA, ResId ('A', 2, ' '));
  thy.insert (Atom (0, 0, 0, AtomType::aC5));
  thy.insert (Atom (0, 1.5f, 0, AtomType::aC5M));
  thy.insert (Atom (0, 1.5f, -1.08f, AtomType::a1H5M));
  acc.insert (Atom (2.3f, 3.3f, 0, AtomType::aN7));
  acc.insert (Atom (2, 3, 0, AtomType::aLP7));
  HBond methyl (AtomType::aC5M, AtomType::a1H5M, AtomType::aN7, AtomType::aLP7);
  float v = methyl.evalStatistically (&thy, &acc);

  // The same bond from an ordinary donor whose hydrogen stands where the pseudo-hydrogen
  // should be: in the plane of C5, C5M and the lone pair, 70 degrees off the C5-C5M axis.
  Residue ref (ResidueType::rRG, ResId ('A', 3, ' '));
  ref.insert (Atom (0, 1.5f, 0, AtomType::aN1));
  ref.insert (Atom (1.08 * std::sin (70 * kDeg), 1.5 + 1.08 * std::cos (70 * kDeg), 0,
                    AtomType::aH1));
  HBond plain (AtomType::aN1, AtomType::aH1, AtomType::aN7, AtomType::aLP7);
  float expected = plain.evalStatistically (&ref, &acc);
  ASSERT_FALSE (std::isnan (expected));
  EXPECT_NEAR (expected, v, 1e-4 + 1e-3 * expected);

  // With the residue's own hydrogen the value would differ.
  Residue own (ResidueType::rRG, ResId ('A', 4, ' '));
  own.insert (Atom (0, 1.5f, 0, AtomType::aN1));
  own.insert (Atom (0, 1.5f, -1.08f, AtomType::aH1));
  EXPECT_GT (std::fabs (plain.evalStatistically (&own, &acc) - v), 0.01);

  // Without C5 the methyl direction is unknown.
  Residue noC5 (ResidueType::rDT, ResId ('A', 5, ' '));
  noC5.insert (Atom (0, 1.5f, 0, AtomType::aC5M));
  noC5.insert (Atom (0, 1.5f, -1.08f, AtomType::a1H5M));
  EXPECT_THROW (methyl.evalStatistically (&noC5, &acc), NoSuchAtomException);
  EXPECT_EQ (&noC5, methyl.getDonorResidue ());
  EXPECT_EQ (v, methyl.getValue ());
}

// The contact score: 1 for a hydrogen to lone-pair distance in [0.1, 1.65), compared in
// double precision with single-precision distances.
TEST (HBondModel, ContactScoreBounds)
{
  struct Case { float distance; float expected; } cases[] =
    {
      { 0.0999f, 0 }, { 0.1f, 1 }, { 1.0f, 1 }, { 1.65f, 1 }, { 1.6500001f, 0 }, { 3.0f, 0 },
    };
  for (const Case &c : cases)
    {
      Residue rd (ResidueType::rRG, ResId ('A', 1, ' '));
      Residue ra (ResidueType::rRC, ResId ('A', 2, ' '));
      rd.insert (Atom (0, 0, 0, AtomType::aH1));
      ra.insert (Atom (c.distance, 0, 0, AtomType::aLP3));
      HBond hb (AtomType::aN1, AtomType::aH1, AtomType::aN3, AtomType::aLP3);
      EXPECT_EQ (c.expected, hb.eval (&rd, &ra)) << c.distance;
      EXPECT_EQ (c.expected, hb.getValue ());
      EXPECT_EQ (&rd, hb.getDonorResidue ());
    }
}
