// Theoretical residues: the rows each kind inserts, the frame the atoms end in (for plain
// and extended residues alike), and the refusal of a type without ideal geometry.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Exception.h"
#include "ExtendedResidue.h"
#include "ResidueTestUtil.h"
#include "ResidueType.h"

using namespace ribozen;
using namespace restest;

namespace
{
  const ResId kId ('A', 1, ' ');
}

TEST (ResidueTheoretical, RowCountsByKind)
{
  // Atoms afterwards: the table rows inserted, plus four pseudo-atoms for a base.
  struct Row
  {
    const ResidueType *type;
    unsigned int without, with;
  };
  const Row rows[] = {
    { ResidueType::rRA, 17 + 4, 18 + 4 },
    { ResidueType::rRC, 15 + 4, 16 + 4 },
    { ResidueType::rRG, 19 + 4, 20 + 4 },
    { ResidueType::rRU, 15 + 4, 16 + 4 },
    { ResidueType::rDT, 18 + 4, 19 + 4 },
    { ResidueType::rDA, 17 + 4, 18 + 4 },
    { ResidueType::rRPhosphate, 5, 5 },
    { ResidueType::rDRibose, 12, 12 },
    { ResidueType::rRRibose, 14, 14 },
    { ResidueType::rRRibose5, 18, 18 },
    { ResidueType::rRRibose3, 15, 15 },
    { ResidueType::rRRibose53, 19, 19 },
    { ResidueType::rDRibose53, 17, 17 },
  };
  for (const Row &row : rows)
    for (bool withC1p : { false, true })
      {
        Residue res (row.type, kId);
        // Whatever the residue held is gone afterwards.
        fill (res, { { AtomType::aCA, 1, 2, 3 }, { AtomType::aO6, 3, 2, 1 } });
        res.setTheoretical (withC1p);
        EXPECT_EQ (withC1p ? row.with : row.without, res.size ()) << row.type << " " << withC1p;
        EXPECT_FALSE (res.contains (AtomType::aCA)) << row.type;
        const bool base = row.type->isNucleicAcid ();
        EXPECT_EQ (base && withC1p, res.contains (AtomType::aC1p) && base) << row.type;
        EXPECT_EQ (base, res.contains (AtomType::aPSO)) << row.type;
      }

  // A DNA sugar gets H2' but neither O2' nor a second 2' hydrogen.
  Residue dna (ResidueType::rDRibose, kId);
  dna.setTheoretical (false);
  EXPECT_TRUE (dna.contains (AtomType::aH2p));
  EXPECT_FALSE (dna.contains (AtomType::aO2p));
  EXPECT_FALSE (dna.contains (AtomType::a2H2p));
}

TEST (ResidueTheoretical, BasesEndInTheirOwnFrame)
{
  struct Row
  {
    const ResidueType *type;
    const AtomType *n;
    Vector3D c1p;
    float c1pTol;
  };
  const Row rows[] = {
    { ResidueType::rRA, AtomType::aN9, { 0.02f, -1.46f, 0 }, 0.04f },
    { ResidueType::rRC, AtomType::aN1, { 0.02f, -1.46f, 0 }, 0.04f },
    { ResidueType::rRG, AtomType::aN9, { 0.02f, -1.46f, 0 }, 0.04f },
    { ResidueType::rRU, AtomType::aN1, { 0.02f, -1.46f, 0 }, 0.04f },
    { ResidueType::rDT, AtomType::aN1, { 0.029f, -1.471f, -0.090f }, 0.002f },
  };
  for (const Row &row : rows)
    {
      Residue plain (row.type, kId);
      ExtendedResidue extended (row.type, kId);
      for (Residue *res : { &plain, static_cast<Residue *> (&extended) })
        {
          res->setTheoretical (true);
          HomogeneousTransfo ref = res->getReferential ();
          for (unsigned int c = 0; c < 4; ++c)
            EXPECT_TRUE (near (column (ref, c), column (HomogeneousTransfo (), c), 1e-5f))
              << row.type << " column " << c;
          EXPECT_TRUE (near (at (*res, AtomType::aPSO), Vector3D (0, 0, 0), 1e-5f));
          EXPECT_TRUE (near (at (*res, AtomType::aPSX), Vector3D (1, 0, 0), 1e-5f));
          EXPECT_TRUE (near (at (*res, AtomType::aPSY), Vector3D (0, 1, 0), 1e-5f));
          EXPECT_TRUE (near (at (*res, AtomType::aPSZ), Vector3D (0, 0, 1), 1e-5f));
          EXPECT_TRUE (near (at (*res, row.n), Vector3D (0, 0, 0), 1e-5f)) << row.type;
          EXPECT_TRUE (near (at (*res, AtomType::aC1p), row.c1p, row.c1pTol)) << row.type;
          // The heavy atoms of the base lie in the plane z = 0 (the ideal N6 of adenine is
          // 0.0022 off the plane of N9, C8 and C4).
          for (Residue::const_iterator it = res->begin (); it != res->end (); ++it)
            {
              const AtomType *t = it->getType ();
              if (t != AtomType::aC1p && t != AtomType::aPSZ && !t->isHydrogen ()
                  && !t->isLonePair ())
                {
                  EXPECT_NEAR (0, it->z, 0.0025f) << row.type << " " << t;
                }
            }
        }
      // Both kinds of residue hold the same coordinates.
      for (Residue::const_iterator it = plain.begin (); it != plain.end (); ++it)
        EXPECT_TRUE (near (at (extended, it->getType ()), *it, 1e-5f)) << it->getType ();
    }
}

TEST (ResidueTheoretical, IdealGeometryIsKeptRigid)
{
  // The adenine rows moved as one body: the distance N9-N6 and the H8 of the table
  // reproduced from the moved heavy atoms.
  Residue res (ResidueType::rRA, kId);
  res.setTheoretical (false);
  const float n9n6 = Vector3D (0.213f, 0.660f, 1.287f).distance (Vector3D (0.990f, 3.787f, 4.592f));
  EXPECT_NEAR (n9n6, at (res, AtomType::aN9).distance (at (res, AtomType::aN6)), 1e-5f);
  const Vector3D h8 = at (res, AtomType::aH8);
  res.addHydrogens (true);
  EXPECT_TRUE (near (at (res, AtomType::aH8), h8, 1e-5f));
}

TEST (ResidueTheoretical, TypeWithoutIdealGeometryIsRefusedUnchanged)
{
  for (const ResidueType *type : { ResidueType::rALA, ResidueType::rRPurine, ResidueType::rNull })
    {
      Residue res (type, kId);
      fill (res, { { AtomType::aCA, 1, 2, 3 }, { AtomType::aN, 3, 2, 1 } });
      try
        {
          res.setTheoretical (false);
          ADD_FAILURE () << "no exception for " << type;
        }
      catch (const IntLibException &ex)
        {
          std::string expected = std::string ("cannot create a theoretical residue for <A1:")
            + type->toString () + ">";
          EXPECT_EQ (expected, ex.what ());
          EXPECT_EQ ("lib/Residue", ex.getFileName ());
        }
      EXPECT_EQ (2u, res.size ()) << type;
      EXPECT_TRUE (near (at (res, AtomType::aCA), Vector3D (1, 2, 3), 0)) << type;
    }
}
