// ExtendedResidue: the stored frame, lazy placement after a move, insertion and creation on
// demand under a stale frame, copies and assignments, erase keeping both atom vectors in
// step, clear, and the diagnostic dump.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "ExtendedResidue.h"
#include "ResidueTestUtil.h"
#include "ResidueType.h"

using namespace ribozen;
using namespace restest;

namespace
{
  const ResId kId ('A', 1, ' ');

  // Reaches the stored state without placing.
  struct Probe : public ExtendedResidue
  {
    Probe () : ExtendedResidue (ResidueType::rRA, kId) {}
    explicit Probe (const Residue &res) : ExtendedResidue (res) {}

    bool isPlaced () const { return placed; }
    Vector3D local (const AtomType *t) const
    {
      return *atomLocal[atomIndex.find (t)->pos];
    }
    Vector3D stored (const AtomType *t) const
    {
      return *atomGlobal[atomIndex.find (t)->pos];
    }
    // Both vectors the same length and the same types position by position, and the index
    // pointing at matching entries.
    ::testing::AssertionResult inStep () const
    {
      if (atomLocal.size () != atomGlobal.size () || atomIndex.size () != atomGlobal.size ())
        return ::testing::AssertionFailure () << "sizes differ";
      for (std::size_t i = 0; i < atomGlobal.size (); ++i)
        if (atomLocal[i]->getType () != atomGlobal[i]->getType ())
          return ::testing::AssertionFailure () << "types differ at " << i;
      for (const AtomIndex::Entry &entry : atomIndex)
        if (atomGlobal[entry.pos]->getType ()->getSerial () != entry.key)
          return ::testing::AssertionFailure () << "index wrong at " << entry.pos;
      return ::testing::AssertionSuccess ();
    }
    Atom* create (const AtomType *t) { return _get_or_create (t); }
    void postprocess () { _build_ribose_postprocess (HomogeneousTransfo (), true, true); }
  };

  void purine (Residue &res)
  {
    fill (res, { { AtomType::aN9, 0, 0, 0 }, { AtomType::aC8, 1, 1, 0 },
                 { AtomType::aC4, -1, 1, 0 } });
    res.finalize ();
  }

  std::string dump (const Residue &res)
  {
    std::ostringstream os;
    res.display (os);
    return os.str ();
  }
}

TEST (ExtendedResidue, FinalizeStoresFrameAndLocalAtoms)
{
  Probe res;
  purine (res);
  HomogeneousTransfo ref = res.getReferential ();
  EXPECT_TRUE (near (column (ref, 0), Vector3D (-1, 0, 0), 1e-6f));
  EXPECT_TRUE (near (column (ref, 1), Vector3D (0, 1, 0), 1e-6f));
  EXPECT_TRUE (near (column (ref, 2), Vector3D (0, 0, -1), 1e-6f));
  EXPECT_TRUE (near (column (ref, 3), Vector3D (0, 0, 0), 1e-6f));
  EXPECT_TRUE (near (res.local (AtomType::aC8), Vector3D (-1, 1, 0), 1e-6f));
  EXPECT_TRUE (near (res.local (AtomType::aC4), Vector3D (1, 1, 0), 1e-6f));
  EXPECT_TRUE (near (res.local (AtomType::aPSZ), Vector3D (0, 0, 1), 1e-6f));
  EXPECT_TRUE (res.inStep ());

  // Editing an atom in place does not move the stored frame.
  res.insert (Atom (0, 0, 5, AtomType::aPSO));
  EXPECT_TRUE (near (column (res.getReferential (), 3), Vector3D (0, 0, 0), 0));
}

TEST (ExtendedResidue, TransformIsLazy)
{
  Probe res;
  purine (res);
  res.transform (HomogeneousTransfo::translation (Vector3D (10, 0, 0)));
  EXPECT_FALSE (res.isPlaced ());
  EXPECT_TRUE (near (res.stored (AtomType::aC8), Vector3D (1, 1, 0), 0));
  std::string before = dump (res);
  EXPECT_NE (std::string::npos, before.find ("\n# placed?: 0\n")) << before;
  EXPECT_NE (std::string::npos, before.find ("(   1.000000   1.000000   0.000000 ) C8")) << before;

  EXPECT_TRUE (near (at (res, AtomType::aC8), Vector3D (11, 1, 0), 1e-5f));
  EXPECT_TRUE (res.isPlaced ());
  EXPECT_TRUE (near (res.stored (AtomType::aC4), Vector3D (9, 1, 0), 1e-5f));
  EXPECT_NE (std::string::npos, dump (res).find ("\n# placed?: 1\n"));

  // Two moves compose: m2 x m1 x the previous frame.
  HomogeneousTransfo prev = res.getReferential ();
  HomogeneousTransfo m1 = HomogeneousTransfo::rotation (Vector3D (0, 0, 1), 0.5f);
  HomogeneousTransfo m2 = HomogeneousTransfo::translation (Vector3D (1, 2, 3));
  res.transform (m1);
  res.transform (m2);
  HomogeneousTransfo want = m2 * m1 * prev;
  for (unsigned int c = 0; c < 4; ++c)
    EXPECT_TRUE (near (column (res.getReferential (), c), column (want, c), 1e-6f));
  EXPECT_TRUE (near (at (res, AtomType::aN9), want * Vector3D (0, 0, 0), 1e-5f));

  // setReferential replaces the frame: the identity puts the atoms at their local place.
  res.setReferential (HomogeneousTransfo ());
  EXPECT_TRUE (near (at (res, AtomType::aPSO), Vector3D (0, 0, 0), 1e-6f));
  EXPECT_TRUE (near (at (res, AtomType::aC8), Vector3D (-1, 1, 0), 1e-6f));
}

TEST (ExtendedResidue, InsertAndCreateUnderStaleFrame)
{
  Probe res;
  purine (res);
  res.transform (HomogeneousTransfo::translation (Vector3D (10, 0, 0)));
  const unsigned int size = res.size ();
  res.insert (Atom (3, 4, 5, AtomType::aN7));
  EXPECT_EQ (size + 1, res.size ());
  EXPECT_TRUE (near (at (res, AtomType::aN7), Vector3D (3, 4, 5), 1e-5f));
  EXPECT_TRUE (near (at (res, AtomType::aC8), Vector3D (11, 1, 0), 1e-5f));
  EXPECT_TRUE (res.inStep ());

  // Creation on demand hands out the local atom; after placing, the model atom is the frame
  // applied to it.
  Atom *c1p = res.create (AtomType::aC1p);
  EXPECT_TRUE (near (*c1p, Vector3D (0, 0, 0), 0));
  EXPECT_EQ (c1p, res.create (AtomType::aC1p));
  c1p->set (Vector3D (1, 2, 3));
  outAtLevel (0, [&] { res.postprocess (); });
  EXPECT_TRUE (res.isPlaced ());
  EXPECT_TRUE (near (at (res, AtomType::aC1p), res.getReferential () * Vector3D (1, 2, 3), 1e-5f));
  EXPECT_TRUE (res.inStep ());
}

TEST (ExtendedResidue, CopiesAndAssignments)
{
  Probe res;
  purine (res);
  res.transform (HomogeneousTransfo::translation (Vector3D (10, 0, 0)));

  // A copy of an unplaced residue is placed, and so is the source.
  ExtendedResidue copy (res);
  EXPECT_TRUE (res.isPlaced ());
  Probe probe (copy);
  EXPECT_TRUE (probe.isPlaced ());
  EXPECT_TRUE (near (probe.stored (AtomType::aC8), Vector3D (11, 1, 0), 1e-5f));
  EXPECT_TRUE (near (probe.local (AtomType::aC8), Vector3D (-1, 1, 0), 1e-5f));
  std::unique_ptr<Residue> clone (res.clone ());
  EXPECT_TRUE (dynamic_cast<ExtendedResidue *> (clone.get ()) != nullptr);
  EXPECT_TRUE (near (column (clone->getReferential (), 3), Vector3D (10, 0, 0), 1e-6f));

  // A plain residue assigned: identity frame, local atoms equal to the model atoms.
  Residue plain (ResidueType::rRG, kId);
  purine (plain);
  plain.transform (HomogeneousTransfo::translation (Vector3D (0, 7, 0)));
  probe.assign (plain);
  EXPECT_EQ (ResidueType::rRG, probe.getType ());
  EXPECT_TRUE (near (column (probe.getReferential (), 3), Vector3D (0, 0, 0), 0));
  EXPECT_TRUE (near (probe.local (AtomType::aC8), Vector3D (1, 8, 0), 0));
  EXPECT_TRUE (probe.inStep ());

  // An extended residue assigned through the base class keeps its frame.
  Residue &base = probe;
  base.assign (res);
  EXPECT_TRUE (near (column (probe.getReferential (), 3), Vector3D (10, 0, 0), 1e-6f));
  EXPECT_TRUE (near (probe.local (AtomType::aC8), Vector3D (-1, 1, 0), 1e-6f));
  probe.assign (probe);
  EXPECT_TRUE (probe.inStep ());
}

TEST (ExtendedResidue, EraseKeepsBothSidesInStep)
{
  Probe res;
  purine (res);
  res.insert (Atom (2, 2, 2, AtomType::aH8));
  res.transform (HomogeneousTransfo::translation (Vector3D (0, 0, 1)));

  // The first atom inserted, then a filtered erase that returns the next hydrogen only.
  Residue::iterator next = res.erase (AtomType::aN9);
  EXPECT_TRUE (res.inStep ());
  EXPECT_FALSE (res.contains (AtomType::aN9));
  ASSERT_TRUE (next != res.end ());
  EXPECT_EQ (AtomType::aPSX, next->getType ()) << "the next atom in type order";
  EXPECT_TRUE (near (at (res, AtomType::aC4), Vector3D (-1, 1, 1), 1e-5f));

  AtomSetHydrogen hydrogens;
  Residue::iterator h = res.begin (hydrogens);
  ASSERT_TRUE (h != res.end ());
  EXPECT_TRUE (res.erase (h) == res.end ());
  EXPECT_TRUE (res.inStep ());
  EXPECT_EQ (6u, res.size ());
  EXPECT_TRUE (near (at (res, AtomType::aC8), Vector3D (1, 1, 1), 1e-5f));
}

TEST (ExtendedResidue, ClearKeepsPlacedFlag)
{
  Probe res;
  purine (res);
  res.transform (HomogeneousTransfo::translation (Vector3D (1, 0, 0)));
  res.clear ();
  EXPECT_TRUE (res.empty ());
  EXPECT_FALSE (res.isPlaced ());
  EXPECT_TRUE (near (column (res.getReferential (), 3), Vector3D (0, 0, 0), 0));
  EXPECT_TRUE (res.inStep ());

  // A reader's sequence on a cleared residue: local equals model, then the frame.
  purine (res);
  EXPECT_TRUE (res.isPlaced ());
  EXPECT_TRUE (near (at (res, AtomType::aC8), Vector3D (1, 1, 0), 1e-6f));
  EXPECT_TRUE (near (res.local (AtomType::aC8), Vector3D (-1, 1, 0), 1e-6f));
}

TEST (ExtendedResidue, DisplayLayout)
{
  ExtendedResidue res (ResidueType::rRA, kId,
                       std::vector<Atom> { Atom (1, 2, 3, AtomType::aC1p) });
  std::string text = dump (res);
  const std::string tail =
    "\n"
    "# placed?: 1\n"
    "# referential: \n"
    "|    1.00000000000    0.00000000000    0.00000000000    0.00000000000 |\n"
    "|    0.00000000000    1.00000000000    0.00000000000    0.00000000000 |\n"
    "|    0.00000000000    0.00000000000    1.00000000000    0.00000000000 |\n"
    "|    0.00000000000    0.00000000000    0.00000000000    1.00000000000 |\n"
    "\n"
    "# local atoms: 1\n"
    "\t  0: (   1.000000   2.000000   3.000000 ) C1*\n"
    "### end ###\n";
  EXPECT_EQ (0u, text.find ("### ExtendedResidue status ###\n# ID:A1\n")) << text;
  ASSERT_GE (text.size (), tail.size ());
  EXPECT_EQ (tail, text.substr (text.size () - tail.size ())) << text;
}
