// Hydrogens and lone pairs placed from heavy atoms: agreement with the ideal tables, the
// overwrite rule, the choice of the 2' hydrogens, and the level-4 reports of failed groups.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "IdealResidues.h"
#include "ResidueTestUtil.h"
#include "ResidueType.h"

using namespace ribozen;
using namespace restest;

namespace
{
  const ResId kId ('A', 1, ' ');

  bool derived (const AtomType *t)
  {
    return t->isHydrogen () || t->isLonePair ();
  }

  // A residue holding the heavy atoms of an ideal table (no C1' of a base).
  Residue heavyAtoms (const ResidueType *type, const IdealTable &table)
  {
    Residue res (type, kId);
    for (std::size_t i = 0; i < table.count; ++i)
      {
        const IdealAtom &row = table.rows[i];
        if (!derived (*row.type) && row.condition != IDEAL_WITH_C1P)
          res.insert (Atom (row.x, row.y, row.z, *row.type));
      }
    return res;
  }

  Vector3D idealPosition (const IdealTable &table, const AtomType *t)
  {
    for (std::size_t i = 0; i < table.count; ++i)
      if (*table.rows[i].type == t)
        return Vector3D (table.rows[i].x, table.rows[i].y, table.rows[i].z);
    ADD_FAILURE () << "no ideal row " << t;
    return Vector3D ();
  }

  const float kDeg = 3.14159265f / 180;
}

TEST (ResidueHydrogens, IdealBasesAreReproduced)
{
  struct Row
  {
    const ResidueType *type;
    const IdealTable *table;
    unsigned int derivedCount;
  };
  const Row rows[] = {
    { ResidueType::rRA, &gIdealA, 7 },
    { ResidueType::rRC, &gIdealC, 7 },
    { ResidueType::rRG, &gIdealG, 8 },
    { ResidueType::rRU, &gIdealU, 7 },
    { ResidueType::rDT, &gIdealT, 9 },
  };
  for (const Row &row : rows)
    {
      Residue res = heavyAtoms (row.type, *row.table);
      const unsigned int heavy = res.size ();
      res.addHydrogens (false);
      res.addLonePairs (false);
      EXPECT_EQ (heavy + row.derivedCount, res.size ()) << row.type;
      for (std::size_t i = 0; i < row.table->count; ++i)
        {
          const IdealAtom &ideal = row.table->rows[i];
          if (derived (*ideal.type))
            {
              EXPECT_TRUE (near (at (res, *ideal.type), Vector3D (ideal.x, ideal.y, ideal.z), 1e-5f))
                << row.type << " " << *ideal.type;
            }
        }
    }
}

TEST (ResidueHydrogens, IdealSugarIsReproduced)
{
  Residue res = heavyAtoms (ResidueType::rRRibose53, gIdealSugar);
  // H1' needs a base nitrogen: a sugar piece only reports it.
  std::string out = outAtLevel (4, [&] { res.addHydrogens (true); });
  EXPECT_EQ (0u, out.find ("Failed to add hydrogen H1* in A1R:RIB53: lib/Residue:")) << out;
  EXPECT_FALSE (res.contains (AtomType::aH1p));

  struct Row
  {
    const AtomType *type;
    float tol;
  };
  const Row rows[] = {
    { AtomType::aH2p, 1e-4f }, { AtomType::aH3p, 1e-4f }, { AtomType::aH4p, 1e-4f },
    { AtomType::a1H5p, 2e-4f }, { AtomType::a2H5p, 2e-4f }, { AtomType::aHO2p, 0.01f },
  };
  for (const Row &row : rows)
    EXPECT_TRUE (near (at (res, row.type), idealPosition (gIdealSugar, row.type), row.tol))
      << row.type;
  EXPECT_FALSE (res.contains (AtomType::a1H2p));
}

TEST (ResidueHydrogens, HydroxylTorsions)
{
  Residue res = heavyAtoms (ResidueType::rRRibose53, gIdealSugar);
  res.addHydrogens (true);
  res.addHO3p (true);
  const Vector3D c1 = at (res, AtomType::aC1p), c2 = at (res, AtomType::aC2p);
  const Vector3D c3 = at (res, AtomType::aC3p), c4 = at (res, AtomType::aC4p);
  const Vector3D o2 = at (res, AtomType::aO2p), o3 = at (res, AtomType::aO3p);
  const Vector3D ho2 = at (res, AtomType::aHO2p), ho3 = at (res, AtomType::aHO3p);

  EXPECT_NEAR (0.96f, o2.distance (ho2), 1e-5f);
  EXPECT_NEAR (0.96f, o3.distance (ho3), 1e-5f);
  EXPECT_NEAR (109 * kDeg, o2.angle (c2, ho2), 1e-3f);
  EXPECT_NEAR (109 * kDeg, o3.angle (c3, ho3), 1e-3f);
  EXPECT_NEAR (180 * kDeg, std::fabs (c2.torsionAngle (c1, o2, ho2)), 1e-3f);
  EXPECT_NEAR (0, c3.torsionAngle (c4, o3, ho3), 1e-3f);
}

TEST (ResidueHydrogens, OverwriteRule)
{
  const Vector3D bogus (9, 9, 9);
  const Vector3D ideal1H6 = idealPosition (gIdealA, AtomType::a1H6);

  // 1H6 present, 2H6 absent: the whole pair is recomputed. The sugar atoms are there only
  // to let every group succeed.
  Residue res = heavyAtoms (ResidueType::rRA, gIdealA);
  res.insert (Atom (-0.093f, -0.004f, 0.018f, AtomType::aC1p));
  for (std::size_t i = 0; i < gIdealSugar.count; ++i)
    {
      const IdealAtom &r = gIdealSugar.rows[i];
      if (!derived (*r.type) && *r.type != AtomType::aC1p)
        res.insert (Atom (r.x, r.y, r.z, *r.type));
    }
  res.insert (Atom (bogus, AtomType::a1H6));
  res.addHydrogens (false);
  EXPECT_TRUE (near (at (res, AtomType::a1H6), ideal1H6, 1e-5f));
  EXPECT_TRUE (res.contains (AtomType::a2H6));

  // Every group complete: nothing changes and nothing is printed.
  res.insert (Atom (bogus, AtomType::aH2));
  res.addLonePairs (false);
  res.insert (Atom (bogus, AtomType::aLP1));
  const unsigned int size = res.size ();
  EXPECT_EQ ("", outAtLevel (6, [&] { res.addHydrogens (false); res.addLonePairs (false); }));
  EXPECT_EQ (size, res.size ());
  EXPECT_TRUE (near (at (res, AtomType::aH2), bogus, 0));
  EXPECT_TRUE (near (at (res, AtomType::aLP1), bogus, 0));

  // With overwrite every group is recomputed, and twice gives the same coordinates.
  res.addHydrogens (true);
  res.addLonePairs (true);
  const Vector3D h2 = at (res, AtomType::aH2), lp1 = at (res, AtomType::aLP1);
  EXPECT_TRUE (near (h2, idealPosition (gIdealA, AtomType::aH2), 1e-5f));
  EXPECT_TRUE (near (lp1, idealPosition (gIdealA, AtomType::aLP1), 1e-5f));
  res.addHydrogens (true);
  res.addLonePairs (true);
  EXPECT_TRUE (near (at (res, AtomType::aH2), h2, 0));
  EXPECT_TRUE (near (at (res, AtomType::aLP1), lp1, 0));
}

TEST (ResidueHydrogens, TwoPrimeHydrogensFollowO2p)
{
  // The choice is made on the O2' atom, not on the residue type.
  struct Row
  {
    const ResidueType *type;
    bool withO2p;
  };
  const Row rows[] = { { ResidueType::rDA, true }, { ResidueType::rRA, false } };
  for (const Row &row : rows)
    {
      Residue res = heavyAtoms (row.type, gIdealA);
      for (std::size_t i = 0; i < gIdealSugar.count; ++i)
        {
          const IdealAtom &r = gIdealSugar.rows[i];
          if (!derived (*r.type) && (row.withO2p || *r.type != AtomType::aO2p))
            res.insert (Atom (r.x, r.y, r.z, *r.type));
        }
      res.addHydrogens (true);
      EXPECT_EQ (row.withO2p, res.contains (AtomType::aH2p)) << row.type;
      EXPECT_EQ (row.withO2p, res.contains (AtomType::aHO2p)) << row.type;
      EXPECT_EQ (!row.withO2p, res.contains (AtomType::a1H2p)) << row.type;
      EXPECT_EQ (!row.withO2p, res.contains (AtomType::a2H2p)) << row.type;
      EXPECT_TRUE (res.contains (AtomType::aH1p)) << row.type;
      EXPECT_FALSE (res.contains (AtomType::aHO3p)) << row.type;
    }
}

TEST (ResidueHydrogens, MethyleneAndTetrahedralShapes)
{
  Residue res = heavyAtoms (ResidueType::rRRibose53, gIdealSugar);
  res.erase (AtomType::aO2p);
  res.addHydrogens (true);
  const Vector3D c2 = at (res, AtomType::aC2p);
  const Vector3D h1 = at (res, AtomType::a1H2p), h2 = at (res, AtomType::a2H2p);
  EXPECT_NEAR (1.09f, c2.distance (h1), 1e-5f);
  EXPECT_NEAR (1.09f, c2.distance (h2), 1e-5f);
  EXPECT_NEAR (108 * kDeg, c2.angle (h1, h2), 1e-3f);
  // The first hydrogen lies on the side of (C2' - C1') x (C2' - C3').
  const Vector3D up = (c2 - at (res, AtomType::aC1p)).cross (c2 - at (res, AtomType::aC3p));
  EXPECT_GT ((h1 - c2).dot (up), 0);
  EXPECT_LT ((h2 - c2).dot (up), 0);
}

TEST (ResidueHydrogens, GenericPurineGetsSugarHydrogensOnly)
{
  Residue res = heavyAtoms (ResidueType::rRPurine, gIdealA);
  res.insert (Atom (-0.093f, -0.004f, 0.018f, AtomType::aC1p));
  res.insert (Atom (-0.7f, -0.6f, -1.2f, AtomType::aC2p));
  res.insert (Atom (1.2f, -0.6f, 0.1f, AtomType::aO4p));
  const unsigned int size = res.size ();
  res.addHydrogens (true);
  res.addLonePairs (true);
  EXPECT_EQ (size + 1, res.size ());
  const Vector3D h1 = at (res, AtomType::aH1p);
  EXPECT_NEAR (1.09f, at (res, AtomType::aC1p).distance (h1), 1e-5f);
  // H1' is placed from N9 (N1 plays no part for a purine).
  res.insert (Atom (0, 0, 0, AtomType::aN1));
  res.addHydrogens (true);
  EXPECT_TRUE (near (at (res, AtomType::aH1p), h1, 0));
  res.insert (Atom (0.5f, 0.5f, 1.5f, AtomType::aN9));
  res.addHydrogens (true);
  EXPECT_FALSE (near (at (res, AtomType::aH1p), h1, 1e-3f));
}

TEST (ResidueHydrogens, FailedGroupsAreReported)
{
  // G without C8: everything else is placed, H8 is reported.
  Residue g = heavyAtoms (ResidueType::rRG, gIdealG);
  g.erase (AtomType::aC8);
  std::string out = outAtLevel (4, [&] { g.addHydrogens (true); });
  EXPECT_NE (std::string::npos,
             out.find ("Failed to add hydrogen H8 in A1R:G: lib/Residue:2401: NoSuchAtomException: "
                       "residue <A1:R:G> is missing atom C8\n")) << out;
  EXPECT_FALSE (g.contains (AtomType::aH8));
  EXPECT_TRUE (g.contains (AtomType::aH1));
  EXPECT_TRUE (g.contains (AtomType::a1H2));
  EXPECT_TRUE (g.contains (AtomType::a2H2));
  EXPECT_EQ ("", outAtLevel (3, [&] { g.addHydrogens (true); }));

  // An amino acid: nothing added, five reports; no lone pair and no report.
  Residue ala (ResidueType::rALA, kId);
  fill (ala, { { AtomType::aCA, 0, 0, 0 }, { AtomType::aN, 1, 0, 0 }, { AtomType::aC, 0, 1, 0 } });
  out = outAtLevel (4, [&] { ala.addHydrogens (false); });
  std::istringstream lines (out);
  std::vector<std::string> starts;
  for (std::string line; std::getline (lines, line); )
    starts.push_back (line.substr (0, line.find (" in A1ALA: ")));
  const std::vector<std::string> expected = {
    "Failed to add hydrogen H1*", "Failed to add hydrogen H3*", "Failed to add hydrogen H4*",
    "Failed to add hydrogens 1H5* and 2H5*", "Failed to add hydrogens 1H2* and 2H2*" };
  EXPECT_EQ (expected, starts) << out;
  EXPECT_EQ ("", outAtLevel (6, [&] { ala.addLonePairs (true); }));
  EXPECT_EQ (3u, ala.size ());

  // The methyl group names its three hydrogens.
  Residue t = heavyAtoms (ResidueType::rDT, gIdealT);
  t.erase (AtomType::aC5M);
  out = outAtLevel (4, [&] { t.addHydrogens (true); });
  EXPECT_NE (std::string::npos, out.find ("Failed to add hydrogens 1H5M, 2H5M and 3H5M in A1D:T: "))
    << out;

  // Lone pairs: A without N7 gets LP1 and LP3 and one report; a pair reports both names.
  Residue a = heavyAtoms (ResidueType::rRA, gIdealA);
  a.erase (AtomType::aN7);
  EXPECT_EQ ("Failed to add lone pair LP7 in A1R:A: lib/Residue:2401: NoSuchAtomException: "
             "residue <A1:R:A> is missing atom N7\n",
             outAtLevel (4, [&] { a.addLonePairs (true); }));
  EXPECT_TRUE (a.contains (AtomType::aLP1));
  EXPECT_TRUE (a.contains (AtomType::aLP3));
  EXPECT_FALSE (a.contains (AtomType::aLP7));
  Residue g2 = heavyAtoms (ResidueType::rRG, gIdealG);
  g2.erase (AtomType::aO6);
  out = outAtLevel (4, [&] { g2.addLonePairs (true); });
  EXPECT_EQ (0u, out.find ("Failed to add lone pairs 1LP6 and 2LP6 in A1R:G: ")) << out;
}

// When the level-4 reports are not shown, a group that lacks a defining atom is skipped after
// a look at the residue instead of through the exception that the report prints: the same
// groups must be placed, at the same positions, as when the reports are shown. Each standard
// base with its sugar, whole and with each heavy atom missing in turn, a generic purine and
// an amino acid.
TEST (ResidueHydrogens, QuietSkipsPlaceWhatReportedSkipsPlace)
{
  struct Row
  {
    const ResidueType *type;
    const IdealTable *table;
  };
  const Row rows[] = {
    { ResidueType::rRA, &gIdealA }, { ResidueType::rRC, &gIdealC }, { ResidueType::rRG, &gIdealG },
    { ResidueType::rRU, &gIdealU }, { ResidueType::rDT, &gIdealT },
    { ResidueType::rRPurine, &gIdealA }, { ResidueType::rALA, &gIdealSugar },
  };
  auto placed = [] (const Residue &res)
    {
      std::ostringstream out;
      for (Residue::const_iterator it = res.begin (); it != res.end (); ++it)
        out << it->getType () << std::hexfloat << " " << it->getX () << " " << it->getY ()
            << " " << it->getZ () << "\n";
      return out.str ();
    };
  for (const Row &row : rows)
    {
      Residue whole = heavyAtoms (row.type, *row.table);
      for (std::size_t i = 0; i < gIdealSugar.count; ++i)
        {
          const IdealAtom &atom = gIdealSugar.rows[i];
          if (!derived (*atom.type) && !whole.contains (*atom.type))
            whole.insert (Atom (atom.x + 5, atom.y, atom.z, *atom.type));
        }
      std::vector<const AtomType *> heavy;
      for (Residue::const_iterator it = whole.begin (); it != whole.end (); ++it)
        heavy.push_back (it->getType ());
      for (std::size_t k = 0; k <= heavy.size (); ++k)
        {
          Residue quiet (whole);
          if (k < heavy.size ())
            quiet.erase (heavy[k]);
          Residue reported (quiet);
          const std::string nothing = outAtLevel (3, [&] {
              quiet.addHydrogens (true);
              quiet.addLonePairs (true);
            });
          outAtLevel (4, [&] {
              reported.addHydrogens (true);
              reported.addLonePairs (true);
            });
          EXPECT_EQ ("", nothing);
          EXPECT_EQ (placed (reported), placed (quiet))
            << row.type << " without " << (k < heavy.size () ? heavy[k] : AtomType::aNull);
        }
    }
}
