// Residue referential and pseudo-atoms: the base, amino-acid, sugar and default frames, the
// level-4 reports of a residue without a frame, moving a residue onto a frame, and the
// names of the glycosidic nitrogen and its ring carbons.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Exception.h"
#include "ResidueTestUtil.h"
#include "ResidueType.h"

using namespace ribozen;
using namespace restest;

namespace
{
  // Every residue in these tests carries this id, which is why the expected reports name the
  // residue A1R:A, A1HOH and so on.
  const ResId kId ('A', 1, ' ');
}

// Both rows run through the same checks, and in both the expected axes fit this rule: X along C4 −
// C8, Y from N9 toward the midpoint of C8 and C4, and Z = X × Y. For row one, C4 − C8 = (−2, 0, 0)
// gives X = (−1, 0, 0), Y = (0, 1, 0) and Z = (0, 0, −1).
TEST (ResidueReferential, BasePseudoAtomsFollowAtomNames)
{
  // The purine example and the same atoms with C8 and C4 exchanged: the frame follows the
  // names, not the positions.
  struct Row
  {
    // c8 and c4 are input positions; psx and psz are the expected X and Z pseudo-atoms, which
    // equal the axis directions because N9 sits at the origin.
    Vector3D c8, c4, psx, psz;
  };
  const Row rows[] = {
    { { 1, 1, 0 }, { -1, 1, 0 }, { -1, 0, 0 }, { 0, 0, -1 } },
    { { -1, 1, 0 }, { 1, 1, 0 }, { 1, 0, 0 }, { 0, 0, 1 } },
  };
  for (const Row &row : rows)
    {
      Residue res (ResidueType::rRA, kId);
      fill (res, { { AtomType::aN9, 0, 0, 0 }, { AtomType::aC8, row.c8.x, row.c8.y, row.c8.z },
                   { AtomType::aC4, row.c4.x, row.c4.y, row.c4.z } });
      // finalize runs twice on purpose. Seven atoms afterwards means three real atoms plus PSX,
      // PSY, PSZ and PSO, so the second call replaced the pseudo-atoms and did not add a second
      // set.
      res.finalize ();
      res.finalize ();
      EXPECT_EQ (7u, res.size ()) << "a second finalize overwrites the pseudo-atoms";
      EXPECT_TRUE (near (at (res, AtomType::aPSX), row.psx, 1e-6f));
      EXPECT_TRUE (near (at (res, AtomType::aPSY), Vector3D (0, 1, 0), 1e-6f));
      EXPECT_TRUE (near (at (res, AtomType::aPSZ), row.psz, 1e-6f));
      EXPECT_TRUE (near (at (res, AtomType::aPSO), Vector3D (0, 0, 0), 1e-6f));

      // The first three columns are compared with the X, Y and Z axes, and the fourth with the
      // origin PSO.
      HomogeneousTransfo ref = res.getReferential ();
      EXPECT_TRUE (near (column (ref, 0), row.psx, 1e-6f));
      EXPECT_TRUE (near (column (ref, 1), Vector3D (0, 1, 0), 1e-6f));
      EXPECT_TRUE (near (column (ref, 2), row.psz, 1e-6f));
      EXPECT_TRUE (near (column (ref, 3), Vector3D (0, 0, 0), 1e-6f));
    }
}

// CA is at the origin, N at (1, 0, 0) and C at (0, 1, 0). The expected frame has X toward C, Y
// toward N and Z = X × Y = (0, 0, −1), and PSAZ sits at CA plus that Z.
TEST (ResidueReferential, AminoAcidFrame)
{
  Residue res (ResidueType::rALA, kId);
  fill (res, { { AtomType::aCA, 0, 0, 0 }, { AtomType::aN, 1, 0, 0 }, { AtomType::aC, 0, 1, 0 } });
  res.finalize ();
  EXPECT_TRUE (near (at (res, AtomType::aPSAZ), Vector3D (0, 0, -1), 1e-6f));
  HomogeneousTransfo ref = res.getReferential ();
  EXPECT_TRUE (near (column (ref, 0), Vector3D (0, 1, 0), 1e-6f));
  EXPECT_TRUE (near (column (ref, 1), Vector3D (1, 0, 0), 1e-6f));
  EXPECT_TRUE (near (column (ref, 2), Vector3D (0, 0, -1), 1e-6f));
  EXPECT_TRUE (near (column (ref, 3), Vector3D (0, 0, 0), 1e-6f));
}

TEST (ResidueReferential, MissingGlycosidicNitrogenReportsAtLevel4)
{
  // Without N9, finalize prints one level-4 report naming the missing atom and adds nothing, so
  // the residue keeps its two atoms.
  Residue res (ResidueType::rRA, kId);
  fill (res, { { AtomType::aC8, 1, 1, 0 }, { AtomType::aC4, -1, 1, 0 } });
  EXPECT_EQ ("Unknown pseudo-atoms for residue A1R:A: lib/Residue:2401: NoSuchAtomException: "
             "residue <A1:R:A> is missing atom N9\n",
             outAtLevel (4, [&] { res.finalize (); }));
  EXPECT_EQ (2u, res.size ());

  // getReferential then fails on the absent PSO and prints its own report. It returns a frame
  // whose X and origin columns match the identity exactly.
  HomogeneousTransfo ref;
  EXPECT_EQ ("no referential for residue A1R:A: lib/Residue:2401: NoSuchAtomException: "
             "residue <A1:R:A> is missing atom PSO\n",
             outAtLevel (4, [&] { ref = res.getReferential (); }));
  EXPECT_TRUE (near (column (ref, 0), Vector3D (1, 0, 0), 0));
  EXPECT_TRUE (near (column (ref, 3), Vector3D (0, 0, 0), 0));
  // At level 3 the same two calls print nothing, so both reports appear only from level 4 up.
  EXPECT_EQ ("", outAtLevel (3, [&] { res.finalize (); res.getReferential (); }));
}

TEST (ResidueReferential, FrameFollowsMovedPseudoAtomsOnly)
{
  Residue res (ResidueType::rRA, kId);
  fill (res, { { AtomType::aN9, 0, 0, 0 }, { AtomType::aC8, 1, 1, 0 },
               { AtomType::aC4, -1, 1, 0 } });
  res.finalize ();
  // The transform moves the pseudo-atoms along with the other atoms, so the origin column follows
  // to (5, 0, 0).
  res.transform (HomogeneousTransfo::translation (Vector3D (5, 0, 0)));
  EXPECT_TRUE (near (column (res.getReferential (), 3), Vector3D (5, 0, 0), 1e-6f));
  // New base coordinates without finalize leave the old pseudo-atoms and frame.
  res.insert (Atom (0, 0, 3, AtomType::aN9));
  EXPECT_TRUE (near (column (res.getReferential (), 3), Vector3D (5, 0, 0), 1e-6f));
}

TEST (ResidueReferential, DefaultFrameOfTypeWithoutRule)
{
  // HOH has no frame rule. With only two atoms, finalize reports and adds nothing, and
  // getReferential reports that there is no referential.
  const ResidueType *hoh = ResidueType::parseType ("HOH");
  Residue res (hoh, kId);
  fill (res, { { AtomType::aP, 1, 1, 1 }, { AtomType::aC1p, 1, 3, 1 } });
  EXPECT_EQ ("Unknown pseudo-atoms for residue type A1HOH\n",
             outAtLevel (4, [&] { res.finalize (); }));
  EXPECT_EQ (2u, res.size ());
  EXPECT_EQ ("no referential for residue type A1HOH\n",
             outAtLevel (4, [&] { res.getReferential (); }));

  // Insertion order decides, not the atom type order (N9 comes after P and C1*).
  res.insert (Atom (1, 1, 4, AtomType::aN9));
  // The atoms in insertion order are P (1, 1, 1), C1' (1, 3, 1) and N9 (1, 1, 4). The expected
  // frame fits origin at the first atom, Y toward the second, X = Y × (third − first) = (0, 1, 0)
  // × (0, 0, 1) = (1, 0, 0), and Z = X × Y = (0, 0, 1).
  HomogeneousTransfo ref;
  EXPECT_EQ ("default referential with first three atoms for residue type A1HOH\n",
             outAtLevel (4, [&] { ref = res.getReferential (); }));
  EXPECT_TRUE (near (column (ref, 3), Vector3D (1, 1, 1), 1e-6f));
  EXPECT_TRUE (near (column (ref, 1), Vector3D (0, 1, 0), 1e-6f));
  EXPECT_TRUE (near (column (ref, 0), Vector3D (1, 0, 0), 1e-6f));
  EXPECT_TRUE (near (column (ref, 2), Vector3D (0, 0, 1), 1e-6f));
}

TEST (ResidueReferential, SugarAndPhosphateFramesFromNamedAtoms)
{
  // A ribose piece finalizes silently and gains no pseudo-atoms, yet still has a frame: origin at
  // C1', Y toward C2', and X = (0, 1, 0) × (O4' − C1') = (1, 0, 0).
  Residue sugar (ResidueType::rRRibose, kId);
  fill (sugar, { { AtomType::aO4p, 2, 2, 3 }, { AtomType::aC1p, 2, 2, 2 },
                 { AtomType::aC2p, 2, 4, 2 } });
  EXPECT_EQ ("", outAtLevel (6, [&] { sugar.finalize (); }));
  EXPECT_EQ (3u, sugar.size ());
  HomogeneousTransfo ref = sugar.getReferential ();
  EXPECT_TRUE (near (column (ref, 3), Vector3D (2, 2, 2), 1e-6f));
  EXPECT_TRUE (near (column (ref, 1), Vector3D (0, 1, 0), 1e-6f));
  EXPECT_TRUE (near (column (ref, 0), Vector3D (1, 0, 0), 1e-6f));

  // The phosphate frame is read without finalize. Its expected axes fit origin at P, Y toward O3',
  // and X = (0, 0, 1) × (O5' − P) = (0, 1, 0).
  Residue po4 (ResidueType::rRPhosphate, kId);
  fill (po4, { { AtomType::aP, 0, 0, 0 }, { AtomType::aO3p, 0, 0, 2 },
               { AtomType::aO5p, 1, 0, 0 } });
  ref = po4.getReferential ();
  EXPECT_TRUE (near (column (ref, 1), Vector3D (0, 0, 1), 1e-6f));
  EXPECT_TRUE (near (column (ref, 0), Vector3D (0, 1, 0), 1e-6f));
}

TEST (ResidueReferential, SetReferentialMovesOntoFrame)
{
  Residue res (ResidueType::rRG, kId);
  fill (res, { { AtomType::aN9, 1, 2, 3 }, { AtomType::aC8, 2.1f, 2.5f, 3.3f },
               { AtomType::aC4, 1.2f, 3.4f, 2.6f }, { AtomType::aO6, 4, 4, 4 } });
  res.finalize ();
  // O6 plays no part in the frame, so its distance to N9 shows whether setReferential moves the
  // atoms rigidly.
  const float o6Dist = at (res, AtomType::aO6).distance (at (res, AtomType::aN9));

  // Two passes with the identity show the move is idempotent: a residue already on the frame stays
  // put.
  for (int pass = 0; pass < 2; ++pass)
    {
      res.setReferential (HomogeneousTransfo ());
      EXPECT_TRUE (near (at (res, AtomType::aPSO), Vector3D (0, 0, 0), 1e-5f));
      EXPECT_TRUE (near (at (res, AtomType::aN9), Vector3D (0, 0, 0), 1e-5f));
      EXPECT_TRUE (near (at (res, AtomType::aPSX), Vector3D (1, 0, 0), 1e-5f));
      EXPECT_TRUE (near (at (res, AtomType::aPSY), Vector3D (0, 1, 0), 1e-5f));
      EXPECT_TRUE (near (at (res, AtomType::aPSZ), Vector3D (0, 0, 1), 1e-5f));
    }

  // An arbitrary rotation plus translation. After the move, getReferential must return it column
  // for column within 1e-5.
  HomogeneousTransfo m = HomogeneousTransfo::rotation (Vector3D (1, 2, 3), 0.7f)
    .translate (Vector3D (-3, 8, 1));
  res.setReferential (m);
  HomogeneousTransfo got = res.getReferential ();
  for (unsigned int c = 0; c < 4; ++c)
    EXPECT_TRUE (near (column (got, c), column (m, c), 1e-5f)) << "column " << c;
  EXPECT_NEAR (o6Dist, at (res, AtomType::aO6).distance (at (res, AtomType::aN9)), 1e-5f);
}

TEST (ResidueReferential, GlycosidicAtomNames)
{
  struct Row
  {
    const ResidueType *type;
    const AtomType *n19, *c68, *c24;
  };
  // The three lookups pick the glycosidic nitrogen and its two ring neighbours: N9, C8 and C4 for
  // the purines, the generic one included, and N1, C6 and C2 for C and T.
  const Row rows[] = {
    { ResidueType::rRA, AtomType::aN9, AtomType::aC8, AtomType::aC4 },
    { ResidueType::rDG, AtomType::aN9, AtomType::aC8, AtomType::aC4 },
    { ResidueType::rRPurine, AtomType::aN9, AtomType::aC8, AtomType::aC4 },
    { ResidueType::rRC, AtomType::aN1, AtomType::aC6, AtomType::aC2 },
    { ResidueType::rDT, AtomType::aN1, AtomType::aC6, AtomType::aC2 },
  };
  for (const Row &row : rows)
    {
      EXPECT_EQ (row.n19, Residue::nitrogenType19 (row.type)) << row.type;
      EXPECT_EQ (row.c68, Residue::carbonType68 (row.type)) << row.type;
      EXPECT_EQ (row.c24, Residue::carbonType24 (row.type)) << row.type;
    }

  // Each entry gives the lookup to call through a function pointer, the type to pass, and the line
  // and message the TypeException must carry.
  struct Failure
  {
    const AtomType* (*fn) (const ResidueType *);
    const ResidueType *type;
    int line;
    std::string message;
  };
  // A null type, an amino acid and a phosphate all throw; the null type prints as an empty quoted
  // name.
  const Failure failures[] = {
    { &Residue::nitrogenType19, nullptr, 2196,
      "TypeException: No terminus nitrogen known for residue type \"\"." },
    { &Residue::carbonType68, ResidueType::rALA, 2226,
      "TypeException: No terminus carbon known for residue type \"ALA\"." },
    { &Residue::carbonType24, ResidueType::rRPhosphate, 2211,
      "TypeException: No terminus carbon known for residue type \"R:PO4\"." },
  };
  for (const Failure &f : failures)
    {
      try
        {
          // If the call returns normally, ADD_FAILURE records the missing exception and the loop
          // moves on to the next entry.
          f.fn (f.type);
          ADD_FAILURE () << "no exception for " << f.message;
        }
      catch (const TypeException &ex)
        {
          EXPECT_EQ (f.message, ex.what ());
          EXPECT_EQ ("lib/Residue", ex.getFileName ());
          EXPECT_EQ (f.line, ex.getLine ());
        }
    }
}
