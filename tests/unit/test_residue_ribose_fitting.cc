// Ribose fitting: the search's construction counts and bounds, the estimation's two
// solutions and its out-of-reach case, and refusals that leave the residue unchanged.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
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

namespace
{
  const float kDeg = 3.14159265f / 180;
  const float kPi = 3.1415927f;
  const HomogeneousTransfo kIdentity;

  std::string dump (const Residue &r)
  {
    std::ostringstream oss;
    for (Residue::const_iterator it = r.begin (); it != r.end (); ++it)
      oss << it->getType () << ' ' << it->x << ' ' << it->y << ' ' << it->z << '\n';
    return oss.str ();
  }

  // A base in its own frame (the identity referential).
  Residue base (const ResidueType *t = ResidueType::rRA)
  {
    Residue res (t, ResId ('A', 2, ' '));
    res.setTheoretical (false);
    return res;
  }

  // Phosphate residues carrying the O5' and the O3' of a sugar built with these values.
  void anchorsOf (float rho, float chi, Residue &po4_5p, Residue &po4_3p)
  {
    Residue built = base ();
    built.buildRibose (rho, chi, kPi, kPi, true, true, kIdentity);
    po4_5p.assign (Residue (ResidueType::rRA, ResId ('A', 3, ' ')));
    po4_5p.insert (Atom (at (built, AtomType::aO5p), AtomType::aO5p));
    po4_3p.assign (Residue (ResidueType::rRA, ResId ('A', 1, ' ')));
    po4_3p.insert (Atom (at (built, AtomType::aO3p), AtomType::aO3p));
  }
}

TEST (RiboseFitting, SearchCountsWhenTheStartIsBest)
{
  // Anchors where the start point puts them: no move is ever accepted, every pass builds
  // four candidates and then halves both steps.
  const struct
  {
    const PropertyType *pucker, *glycosyl;
    float rho, chi;
    unsigned int count;
  } cases[] = {
    { PropertyType::pC3p_endo, PropertyType::pAnti, 18 * kDeg, kPi, 14 },
    { nullptr, PropertyType::pNull, kPi, kPi, 18 },
  };
  for (const auto &c : cases)
    {
      Residue po4_5p, po4_3p;
      anchorsOf (c.rho, c.chi, po4_5p, po4_3p);
      Residue res = base ();
      const float score = res.buildRiboseByCCM (&po4_5p, &po4_3p, kIdentity, c.pucker,
                                                c.glycosyl);
      EXPECT_NEAR (0, score, 1e-3) << c.count;
      EXPECT_EQ (c.count, res.getRiboseBuiltCount ());
      EXPECT_TRUE (res.validateRiboseBuilding ());
      EXPECT_NEAR (1.44, at (res, AtomType::aC5p).distance (at (po4_5p, AtomType::aO5p)), 1e-3);
      EXPECT_FALSE (res.contains (AtomType::aP));
      EXPECT_FALSE (res.contains (AtomType::aO3p));
    }
}

TEST (RiboseFitting, SearchFindsAndStaysInRange)
{
  // Anchors of a C2'-endo syn sugar found by an unrestricted search; a C3'-endo anti search
  // against them stays in its box.
  Residue po4_5p, po4_3p;
  anchorsOf (162 * kDeg, 30 * kDeg, po4_5p, po4_3p);

  Residue free = base ();
  const float score = free.buildRiboseByCCM (&po4_5p, &po4_3p, kIdentity, 0.001f, 0.00001f,
                                             0.5f, nullptr, nullptr);
  EXPECT_LT (score, 0.01);
  EXPECT_EQ (PropertyType::pSyn, free.getGlycosyl ());

  Residue boxed = base ();
  const float worse = boxed.buildRiboseByCCM (&po4_5p, &po4_3p, kIdentity,
                                              PropertyType::pC3p_endo, PropertyType::pAnti);
  EXPECT_GT (worse, score);
  // Measured back (the built ring is not closed exactly, hence the margins).
  const float rho = boxed.getRho () / kDeg;
  float chi = boxed.getChi () / kDeg;
  if (chi < -90)
    chi += 360;
  EXPECT_TRUE (rho < 36 + 6 || rho > 360 - 6) << rho;
  EXPECT_TRUE (chi > 90 - 1 && chi < 270 + 1) << chi;

  // One phosphate: the other side is built, the score is the one deviation over sqrt 2.
  Residue only3 = base ();
  const float s3 = only3.buildRiboseByCCM (nullptr, &po4_3p, kIdentity, nullptr, nullptr);
  EXPECT_TRUE (only3.contains (AtomType::aP));
  const float e3 = at (only3, AtomType::aC3p).distance (at (po4_3p, AtomType::aO3p)) - 1.431f;
  EXPECT_NEAR (std::fabs (e3) / std::sqrt (2.0f), s3, 1e-4);
}

TEST (RiboseFitting, SearchRefusalsLeaveTheResidueUnchanged)
{
  Residue po4_5p, po4_3p;
  anchorsOf (18 * kDeg, kPi, po4_5p, po4_3p);
  Residue noO5p (ResidueType::rRA, ResId ('A', 3, ' '));
  noO5p.insert (Atom (1, 1, 1, AtomType::aP));

  const struct
  {
    const Residue *p5, *p3;
    float minshift, mindrop, shiftrate;
    const PropertyType *pucker;
    const char *message;
  } cases[] = {
    { nullptr, nullptr, 0.1f, 0.00001f, 0.5f, nullptr,
      "needs at least one phosphate to build ribose for <A2:R:A>" },
    { &po4_5p, &po4_3p, 0, 0.00001f, 0.5f, nullptr, "invalid ribose search tuning" },
    { &po4_5p, &po4_3p, 0.1f, -1, 0.5f, nullptr, "invalid ribose search tuning" },
    { &po4_5p, &po4_3p, 0.1f, 0.00001f, 1, nullptr, "invalid ribose search tuning" },
    { &po4_5p, &po4_3p, 0.1f, 0.00001f, 0, nullptr, "invalid ribose search tuning" },
    { &po4_5p, &po4_3p, 0.1f, 0.00001f, NAN, nullptr, "invalid ribose search tuning" },
    { &po4_5p, &po4_3p, 0.1f, 0.00001f, 0.5f, PropertyType::pUnknown,
      "TypeException: unknown pucker type " },
    { &noO5p, &po4_3p, 0.1f, 0.00001f, 0.5f, nullptr, "NoSuchAtomException: " },
  };
  for (const auto &c : cases)
    {
      // A bare base: a refused fit must not leave sugar atoms at the origin.
      Residue res = base ();
      const std::string before = dump (res);
      try
        {
          res.buildRiboseByCCM (c.p5, c.p3, kIdentity, c.minshift, c.mindrop, c.shiftrate,
                                c.pucker, nullptr);
          ADD_FAILURE () << c.message;
        }
      catch (const IntLibException &ex)
        {
          EXPECT_EQ (0u, std::string (ex.what ()).find (c.message)) << ex.what ();
        }
      EXPECT_EQ (before, dump (res)) << c.message;
      EXPECT_EQ (0u, res.getRiboseBuiltCount ());
    }

  Residue protein (ResidueType::rALA, ResId ('A', 2, ' '));
  EXPECT_THROW (protein.buildRiboseByCCM (&po4_5p, &po4_3p, kIdentity, nullptr, nullptr),
                TypeException);
  EXPECT_TRUE (protein.empty ());
}

TEST (RiboseFitting, Estimation)
{
  Residue po4_5p, po4_3p;
  anchorsOf (162 * kDeg, 200 * kDeg, po4_5p, po4_3p);

  for (bool extended : { false, true })
    {
      std::unique_ptr<Residue> res (extended ? (Residue *) new ExtendedResidue (base ())
                                             : new Residue (base ()));
      const float score = res->buildRiboseByEstimation (&po4_5p, &po4_3p, kIdentity);
      EXPECT_EQ (2u, res->getRiboseBuiltCount ());
      EXPECT_TRUE (res->validateRiboseBuilding ());
      EXPECT_TRUE (res->estrho == 1 || res->estrho == 2);
      EXPECT_LT (score, 0.1);
      EXPECT_EQ (PropertyType::pAnti, res->getGlycosyl ());
      // O3' is only a target: it is never built into the residue.
      EXPECT_FALSE (res->contains (AtomType::aO3p));
      EXPECT_FALSE (res->contains (AtomType::aP));
      const float e3 = at (*res, AtomType::aC3p).distance (at (po4_3p, AtomType::aO3p)) - 1.431f;
      const float e5 = at (*res, AtomType::aC5p).distance (at (po4_5p, AtomType::aO5p)) - 1.44f;
      EXPECT_NEAR (std::sqrt ((e3 * e3 + e5 * e5) / 2), score, 1e-4);

      // Without a 5' phosphate the 5' group is built and only the 3' junction counts.
      std::unique_ptr<Residue> open (res->clone ());
      const float s3 = open->buildRiboseByEstimation (nullptr, &po4_3p, kIdentity);
      EXPECT_TRUE (open->contains (AtomType::aP));
      const float o3 = at (*open, AtomType::aC3p).distance (at (po4_3p, AtomType::aO3p)) - 1.431f;
      EXPECT_NEAR (std::fabs (o3) / std::sqrt (2.0f), s3, 1e-4);

      // A later build asking for O3' creates it in the residue.
      open->buildRibose (PropertyType::pC3p_endo, PropertyType::pAnti, false, true);
      EXPECT_TRUE (open->contains (AtomType::aO3p));
    }
}

TEST (RiboseFitting, EstimationOutOfReachAndRefusals)
{
  // O3' on the local y axis: omega = (0 - 2.0778) / 1.3305, no solution, nothing changed.
  Residue po4_3p (ResidueType::rRA, ResId ('A', 1, ' '));
  po4_3p.insert (Atom (0, -3, 0, AtomType::aO3p));
  Residue res = base ();
  const std::string before = dump (res);
  EXPECT_EQ (3.4028235e38f, res.buildRiboseByEstimation (nullptr, &po4_3p, kIdentity));
  EXPECT_NEAR (-1.5616685f, res.omega, 1e-6);
  EXPECT_FALSE (res.validateRiboseBuilding ());
  EXPECT_EQ (0u, res.getRiboseBuiltCount ());
  EXPECT_EQ (before, dump (res));

  try
    {
      res.buildRiboseByEstimation (&po4_3p, nullptr, kIdentity);
      FAIL ();
    }
  catch (const IntLibException &ex)
    {
      EXPECT_STREQ ("3' phosphate is mandatory to estimate ribose for <A2:R:A>", ex.what ());
    }
  Residue noO3p (ResidueType::rRA, ResId ('A', 1, ' '));
  EXPECT_THROW (res.buildRiboseByEstimation (nullptr, &noO3p, kIdentity), NoSuchAtomException);
  EXPECT_EQ (before, dump (res));
}
