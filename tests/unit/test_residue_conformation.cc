// Residue conformation: pucker and glycosyl classes at their boundaries (those of the ranges
// too) and on values that would not wrap, the ten puckers of synthetic rings, the reports of
// getPucker and getGlycosyl (which never throw), the glycosyl torsion's atoms, and the residue
// distance.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "Exception.h"
#include "IdealResidues.h"
#include "PropertyType.h"
#include "ResidueTestUtil.h"
#include "ResidueType.h"

using namespace ribozen;
using namespace restest;

namespace
{
  const ResId kId ('A', 1, ' ');
  const double kPi = 3.14159265358979;
  const float kInf = std::numeric_limits<float>::infinity ();
  const float kNaN = std::numeric_limits<float>::quiet_NaN ();

  // A furanose ring puckered by the Cremer-Pople construction: a regular pentagon of 1.5
  // angstrom sides in the xy plane, ring atom j (O4', C1', C2', C3', C4') raised by
  // sqrt(2/5) q cos(phi + 4 pi j / 5). For this numbering the pseudorotation phase P of the
  // ring is phi - 90 degrees.
  void puckeredRing (Residue &res, double phaseP, double q)
  {
    const AtomType *ring[] = { AtomType::aO4p, AtomType::aC1p, AtomType::aC2p, AtomType::aC3p,
                               AtomType::aC4p };
    const double radius = 1.5 / (2 * std::sin (kPi / 5));
    const double phi = phaseP + kPi / 2;
    for (int j = 0; j < 5; ++j)
      {
        double a = 2 * kPi * j / 5;
        double z = std::sqrt (0.4) * q * std::cos (phi + 4 * kPi * j / 5);
        res.insert (Atom ((float) (radius * std::cos (a)), (float) (radius * std::sin (a)),
                          (float) z, ring[j]));
      }
  }
}

TEST (ResidueConformation, PuckerClassesOfPhases)
{
  struct Row
  {
    float rho;
    const PropertyType *const *pucker;
  };
  const Row rows[] = {
    { 0.0f, &PropertyType::pC3p_endo },
    { 0.62831849f, &PropertyType::pC3p_endo },
    { 0.62831855f, &PropertyType::pC4p_exo },
    { 1.5f, &PropertyType::pO4p_endo },
    { 2.0f, &PropertyType::pC1p_exo },
    { 3.0f, &PropertyType::pC2p_endo },
    { 3.2f, &PropertyType::pC3p_exo },
    { 4.0f, &PropertyType::pC4p_endo },
    { 4.5f, &PropertyType::pO4p_exo },
    { 5.5f, &PropertyType::pC1p_endo },
    { 6.0f, &PropertyType::pC2p_exo },
    { 6.2831855f, &PropertyType::pC2p_exo },
    { -0.1f, &PropertyType::pC2p_exo },
    { 7.0f, &PropertyType::pC4p_exo },
    { 3.0f + 5 * 6.2831855f, &PropertyType::pC2p_endo },
    { kNaN, &PropertyType::pC2p_exo },
    // Values that wrapping one turn at a time would never bring back.
    { kInf, &PropertyType::pC2p_exo },
    { -kInf, &PropertyType::pC2p_exo },
  };
  for (const Row &row : rows)
    EXPECT_EQ (*row.pucker, Residue::getPuckerType (row.rho)) << row.rho;

  for (float huge : { 1e30f, -1e30f, 3.4e38f, 1e9f })
    {
      const PropertyType *p = Residue::getPuckerType (huge);
      EXPECT_TRUE (p != nullptr && p != PropertyType::pUnknown) << huge;
    }
}

TEST (ResidueConformation, GlycosylClassesOfTorsions)
{
  struct Row
  {
    float chi;
    const PropertyType *const *glycosyl;
  };
  const Row rows[] = {
    { 1.5f, &PropertyType::pSyn },
    { 2.0f, &PropertyType::pAnti },
    { 1.57079625f, &PropertyType::pSyn },
    { 1.57079637f, &PropertyType::pAnti },
    { -1.5f, &PropertyType::pSyn },
    { -2.0f, &PropertyType::pAnti },
    { 5.0f, &PropertyType::pSyn },
    { 4.7f, &PropertyType::pAnti },
    { 0.5f - 7 * 6.2831855f, &PropertyType::pSyn },
    { kNaN, &PropertyType::pAnti },
    { kInf, &PropertyType::pAnti },
    { -kInf, &PropertyType::pAnti },
  };
  for (const Row &row : rows)
    EXPECT_EQ (*row.glycosyl, Residue::getGlycosylType (row.chi)) << row.chi;

  for (float huge : { 1e30f, -1e30f, 3.4e38f, -1e9f })
    {
      const PropertyType *g = Residue::getGlycosylType (huge);
      EXPECT_TRUE (g == PropertyType::pSyn || g == PropertyType::pAnti) << huge;
    }
}

// Classification and the ranges that ribose building searches are one table: the least value
// of each class's range is in the class, and so is the greatest float below its end.
TEST (ResidueConformation, ClassesAgreeWithTheirRanges)
{
  const PropertyType *const puckers[] = {
    PropertyType::pC3p_endo, PropertyType::pC4p_exo, PropertyType::pO4p_endo,
    PropertyType::pC1p_exo, PropertyType::pC2p_endo, PropertyType::pC3p_exo,
    PropertyType::pC4p_endo, PropertyType::pO4p_exo, PropertyType::pC1p_endo,
    PropertyType::pC2p_exo,
  };
  for (const PropertyType *p : puckers)
    {
      const float low = Residue::getMinRho (p), high = Residue::getMaxRho (p);
      EXPECT_EQ (p, Residue::getPuckerType (low)) << p << " at " << low;
      EXPECT_EQ (p, Residue::getPuckerType (std::nextafter (high, 0.0f)))
        << p << " below " << high;
    }
  for (const PropertyType *g : { PropertyType::pSyn, PropertyType::pAnti })
    {
      const float low = Residue::getMinChi (g), high = Residue::getMaxChi (g);
      EXPECT_EQ (g, Residue::getGlycosylType (low)) << g << " at " << low;
      EXPECT_EQ (g, Residue::getGlycosylType (std::nextafter (high, 0.0f)))
        << g << " below " << high;
    }
}

TEST (ResidueConformation, TenPuckersOfSyntheticRings)
{
  const PropertyType *const *puckers[] = {
    &PropertyType::pC3p_endo, &PropertyType::pC4p_exo, &PropertyType::pO4p_endo,
    &PropertyType::pC1p_exo, &PropertyType::pC2p_endo, &PropertyType::pC3p_exo,
    &PropertyType::pC4p_endo, &PropertyType::pO4p_exo, &PropertyType::pC1p_endo,
    &PropertyType::pC2p_exo };
  for (int k = 0; k < 10; ++k)
    {
      // The middle of each 36-degree class.
      const double phase = (18 + 36 * k) * kPi / 180;
      Residue res (ResidueType::rRA, kId);
      puckeredRing (res, phase, 0.4);
      EXPECT_EQ (*puckers[k], res.getPucker ()) << "class " << k;
      const float rho = res.getRho ();
      EXPECT_NEAR (phase, rho, 3 * kPi / 180) << "class " << k;

      float t0, t1, t2, t3, t4;
      EXPECT_NEAR (rho, res.getRho (t0, t1, t2, t3, t4), 1e-5f);
      EXPECT_FLOAT_EQ (t0, at (res, AtomType::aC2p).torsionAngle (at (res, AtomType::aC1p),
                                                                  at (res, AtomType::aC3p),
                                                                  at (res, AtomType::aC4p)));
      EXPECT_GT (rho, 0);
      EXPECT_LE (rho, 6.2831855f);
    }
}

TEST (ResidueConformation, MissingAtomsGiveUnknownWithoutThrowing)
{
  // A residue without O4*: both classes unknown, two level-3 lines.
  Residue res (ResidueType::rRA, kId);
  puckeredRing (res, 0.3, 0.4);
  res.erase (AtomType::aO4p);
  res.insert (Atom (0, 0, 0, AtomType::aN9));
  res.insert (Atom (1, 0, 0, AtomType::aC4));
  const PropertyType *pucker = nullptr, *glycosyl = nullptr;
  std::string out = outAtLevel (3, [&] { pucker = res.getPucker (); glycosyl = res.getGlycosyl (); });
  EXPECT_EQ (PropertyType::pUnknown, pucker);
  EXPECT_EQ (PropertyType::pUnknown, glycosyl);
  EXPECT_EQ ("Failed to compute pseudorotation: lib/Residue:1561: cannot evaluate pseudorotation "
             "for <A1:R:A>\n\tNoSuchAtomException: residue <A1:R:A> is missing atom O4*\n"
             "Failed to compute glycosyl torsion: lib/Residue:1641: cannot evaluate glycosyl "
             "torsion for <A1:R:A>\n\tNoSuchAtomException: residue <A1:R:A> is missing atom O4*\n",
             out);
  EXPECT_EQ ("", outAtLevel (2, [&] { res.getPucker (); res.getGlycosyl (); }));

  // The five-reference form reports at its own line.
  float t0, t1, t2, t3, t4;
  try
    {
      res.getRho (t0, t1, t2, t3, t4);
      ADD_FAILURE () << "no exception";
    }
  catch (const IntLibException &ex)
    {
      EXPECT_EQ (1593, ex.getLine ());
    }

  // An amino acid: the base type is refused inside getChi.
  Residue ala (ResidueType::rALA, kId);
  EXPECT_EQ (PropertyType::pUnknown, ala.getPucker ());
  EXPECT_EQ (PropertyType::pUnknown, ala.getGlycosyl ());
  try
    {
      ala.getChi ();
      ADD_FAILURE () << "no exception";
    }
  catch (const IntLibException &ex)
    {
      EXPECT_STREQ ("cannot evaluate glycosyl torsion for <A1:ALA>\n\tTypeException: No terminus "
                    "carbon known for residue type \"ALA\".", ex.what ());
      EXPECT_EQ ("lib/Residue", ex.getFileName ());
      EXPECT_EQ (1641, ex.getLine ());
    }
}

TEST (ResidueConformation, GlycosylTorsionAtomsByBase)
{
  // O4' (1, 0, 0), C1' at the origin, the glycosidic nitrogen at (0, 1, 0); the ring carbon
  // of the base's kind at (1, 1, 0) (cis, chi = 0) and the other one at (-1, 1, 0).
  struct Row
  {
    const ResidueType *type;
    const AtomType *n, *cis, *trans, *decoyN;
  };
  const Row rows[] = {
    { ResidueType::rRA, AtomType::aN9, AtomType::aC4, AtomType::aC2, AtomType::aN1 },
    { ResidueType::rRC, AtomType::aN1, AtomType::aC2, AtomType::aC4, AtomType::aN9 },
  };
  for (const Row &row : rows)
    {
      Residue res (row.type, kId);
      fill (res, { { AtomType::aO4p, 1, 0, 0 }, { AtomType::aC1p, 0, 0, 0 },
                   { row.n, 0, 1, 0 }, { row.cis, 1, 1, 0 }, { row.trans, -1, 1, 0 },
                   { row.decoyN, 0, 5, 5 } });
      EXPECT_NEAR (0, res.getChi (), 1e-5f) << row.type;
      EXPECT_EQ (PropertyType::pSyn, res.getGlycosyl ()) << row.type;
      res.insert (Atom (-1, 1, 0, row.cis));
      res.insert (Atom (1, 1, 0, row.trans));
      EXPECT_NEAR (kPi, std::fabs (res.getChi ()), 1e-5f) << row.type;
      EXPECT_EQ (PropertyType::pAnti, res.getGlycosyl ()) << row.type;
    }
}

TEST (ResidueConformation, DistanceOfAminoAcids)
{
  // Pseudo phi (H-N-CA-C) of 175 and -175 degrees: 10 degrees apart, not 350.
  auto build = [] (Residue &res, double phiDeg)
    {
      double t = phiDeg * kPi / 180;
      fill (res, { { AtomType::aN, 0, 0, 0 }, { AtomType::aCA, 1, 0, 0 },
                   { AtomType::aC, 1.5f, 1, 0 }, { AtomType::aO, 2, 1, 1 },
                   { AtomType::aH, -0.5f, (float) std::cos (t), (float) std::sin (t) } });
    };
  Residue a (ResidueType::rALA, kId), b (ResidueType::rGLY, kId);
  build (a, 175);
  build (b, -175);
  EXPECT_NEAR (10 * kPi / 180, a.distance (b), 1e-4);
  EXPECT_NEAR (0, a.distance (a), 1e-6);

  Residue c (ResidueType::rALA, kId);
  fill (c, { { AtomType::aN, 0, 0, 0 } });
  EXPECT_THROW (a.distance (c), NoSuchAtomException);
}

TEST (ResidueConformation, DistanceOfNucleotides)
{
  // Base and sugar atoms from the ideal tables (their relative placement does not matter).
  Residue a (ResidueType::rRA, kId);
  for (const IdealTable *table : { &gIdealA, &gIdealSugar })
    for (std::size_t i = 0; i < table->count; ++i)
      {
        const IdealAtom &r = table->rows[i];
        if (!(*r.type)->isHydrogen () && !(*r.type)->isLonePair () && r.condition != IDEAL_WITH_C1P)
          a.insert (Atom (r.x, r.y, r.z, *r.type));
      }
  a.finalize ();
  EXPECT_NEAR (0, a.distance (a), 1e-5);

  // A rigid motion changes nothing: the copy is superposed first.
  Residue b (a);
  b.transform (HomogeneousTransfo::rotation (Vector3D (0.3f, -1, 2), 2.1f)
               .translate (Vector3D (4, 5, -6)));
  EXPECT_NEAR (0, a.distance (b), 1e-4);

  // One of the eleven paired atoms (backbone, no hydrogen, no O2') moved by 1 angstrom;
  // moving O2' changes nothing.
  Residue c (a);
  Vector3D c5 = at (c, AtomType::aC5p);
  c.insert (Atom (c5 + Vector3D (0, 0, 1), AtomType::aC5p));
  Vector3D o2 = at (c, AtomType::aO2p);
  c.insert (Atom (o2 + Vector3D (3, 0, 0), AtomType::aO2p));
  EXPECT_NEAR (std::sqrt (1.0 / 11), a.distance (c), 1e-4);

  Residue hoh (ResidueType::parseType ("HOH"), kId);
  try
    {
      hoh.distance (a);
      ADD_FAILURE () << "no exception";
    }
  catch (const TypeException &ex)
    {
      EXPECT_STREQ ("TypeException: Distance metric is not defined for residues HOH and R:A",
                    ex.what ());
      EXPECT_EQ (1831, ex.getLine ());
    }
}
