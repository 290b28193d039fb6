// Contact search: residue pairs whose atom boxes come within the cutoff on every axis, the
// boundary of the cutoff, pseudo-atoms left out, pairs in identifier order, and the single
// sweep checked against the three-sweep count on random residues.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "Algo.h"
#include "Atom.h"
#include "AtomType.h"
#include "Exception.h"
#include "ResId.h"
#include "Residue.h"
#include "ResidueType.h"
#include "TestSupport.h"

using namespace ribozen;

namespace
{
  // Residues held by pointer, iterated as residues and ordered by identifier, as a model's
  // iterators are.
  struct ResIter
  {
    std::vector<Residue*>::iterator pos;

    Residue& operator* () const { return **pos; }
    ResIter& operator++ () { ++pos; return *this; }
    bool operator== (const ResIter &r) const { return pos == r.pos; }
    bool operator!= (const ResIter &r) const { return pos != r.pos; }
    bool operator< (const ResIter &r) const { return **pos < **r.pos; }
  };

  struct Residues
  {
    std::vector<std::unique_ptr<Residue> > owned;
    std::vector<Residue*> ptrs;

    // A residue with one sugar atom at each given point (at most six).
    Residue& add (int no, const std::vector<Vector3D> &points)
    {
      const AtomType *types[] = { AtomType::aC1p, AtomType::aC2p, AtomType::aC3p,
                                  AtomType::aC4p, AtomType::aO4p, AtomType::aC5p };
      owned.emplace_back (new Residue (ResidueType::rRA, ResId ('A', no, ' ')));
      for (std::size_t k = 0; k < points.size (); ++k)
        owned.back ()->insert (Atom (points[k], types[k]));
      ptrs.push_back (owned.back ().get ());
      return *owned.back ();
    }

    ResIter begin () { return ResIter { ptrs.begin () }; }
    ResIter end () { return ResIter { ptrs.end () }; }

    // The pairs as "1-2 1-5", by residue number.
    std::string contacts (bool sweeps = false, float cutoff = 3.0f)
    {
      std::vector<std::pair<ResIter, ResIter> > found;
      if (sweeps)
        Algo::extractContactsBySweeps (found, begin (), end (), cutoff);
      else
        Algo::extractContacts (found, begin (), end (), cutoff);
      std::string out;
      for (const std::pair<ResIter, ResIter> &p : found)
        out += (out.empty () ? "" : " ") + std::to_string ((*p.first).getResId ().getResNo ())
          + "-" + std::to_string ((*p.second).getResId ().getResNo ());
      return out;
    }
  };

  // A unit box from the origin corner.
  std::vector<Vector3D> box (float x, float y, float z)
  {
    return { Vector3D (x, y, z), Vector3D (x + 1, y + 1, z + 1) };
  }
}

TEST (Contacts, CutoffBoundaryPerAxis)
{
  struct Case { const char *what; Vector3D at; bool contact; };
  const Case cases[] = {
    { "3.0 apart on x", Vector3D (4.0f, 0, 0), true },
    { "3.01 apart on x", Vector3D (4.01f, 0, 0), false },
    { "3.0 apart on x, y and z", Vector3D (4.0f, 4.0f, 4.0f), true },
    { "x and z overlap, y far", Vector3D (0.5f, 4.5f, 0.5f), false },
    { "x and y overlap, z far", Vector3D (0.5f, 0.5f, -4.5f), false },
    { "before on x, 3.0 apart", Vector3D (-4.0f, 0.5f, 0), true },
    { "overlap everywhere", Vector3D (0.2f, 0.2f, 0.2f), true },
  };
  for (const Case &c : cases)
    for (float shift : { 0.0f, -1000.0f })
      {
        Residues rs;
        rs.add (1, box (shift, shift, shift));
        rs.add (2, box (c.at.getX () + shift, c.at.getY () + shift, c.at.getZ () + shift));
        const std::string expected = c.contact ? "1-2" : "";
        EXPECT_EQ (expected, rs.contacts ()) << c.what << " shifted by " << shift;
        EXPECT_EQ (expected, rs.contacts (true)) << c.what << " shifted by " << shift;
      }
}

TEST (Contacts, PairsInIdentifierOrderWithoutPseudoAtomsOrEmptyResidues)
{
  Residues rs;
  rs.add (5, box (0, 0, 0));
  rs.add (1, box (2, 0, 0));
  rs.add (3, {});                         // no atoms: meets nothing
  rs.add (4, box (100, 0, 0));
  rs.add (2, box (-3, 0, 0));
  // A pseudo-atom near residue 4 does not widen residue 2's box.
  rs.owned.back ()->insert (Atom (98, 0, 0, AtomType::aPSY));
  EXPECT_EQ ("1-5 2-5", rs.contacts ());
  EXPECT_EQ ("1-5 2-5", rs.contacts (true));

  Residues none;
  EXPECT_EQ ("", none.contacts ());
  none.add (7, box (0, 0, 0));
  EXPECT_EQ ("", none.contacts ());

  // The result is appended to, not replaced.
  std::vector<std::pair<ResIter, ResIter> > found;
  Algo::extractContacts (found, rs.begin (), rs.end (), 3.0f);
  Algo::extractContacts (found, rs.begin (), rs.end (), 3.0f);
  EXPECT_EQ (4u, found.size ());
}

// Coordinates on a half-angstrom grid make gaps of exactly the cutoff and equal bounds common.
TEST (Contacts, SingleSweepMatchesThreeSweepsOnRandomResidues)
{
  std::mt19937 gen (20261214);
  std::uniform_int_distribution<int> cell (0, 120), atoms (0, 6), spread (0, 16);
  for (int round = 0; round < 20; ++round)
    {
      Residues rs;
      const int n = 50 + round * 10;
      for (int k = 0; k < n; ++k)
        {
          std::vector<Vector3D> points;
          const float x = cell (gen) * 0.5f - 30, y = cell (gen) * 0.5f, z = cell (gen) * 0.5f;
          for (int a = atoms (gen); a > 0; --a)
            points.push_back (Vector3D (x + spread (gen) * 0.5f, y + spread (gen) * 0.5f,
                                        z + spread (gen) * 0.5f));
          // Identifiers unique but not in model order.
          rs.add (k * 7919 % 100003, points);
        }
      const std::string fast = rs.contacts ();
      EXPECT_EQ (rs.contacts (true), fast) << "round " << round;
      EXPECT_NE ("", fast);
    }
}

// Residues far longer than the others (across many cells of the search's grid), far away or
// without atoms, among residues spread over a model larger than the cutoff many times.
TEST (Contacts, LongFarAndEmptyResiduesMatchThreeSweeps)
{
  std::mt19937 gen (1214);
  std::uniform_real_distribution<float> place (-60, 60), offset (0, 7);
  for (int round = 0; round < 10; ++round)
    {
      Residues rs;
      int no = 1;
      for (int k = 0; k < 300; ++k)
        {
          const float x = place (gen), y = place (gen), z = place (gen);
          rs.add (no++, { Vector3D (x, y, z),
                          Vector3D (x + offset (gen), y + offset (gen), z + offset (gen)) });
        }
      for (int axis = 0; axis < 3; ++axis)
        {
          Vector3D from (place (gen), place (gen), place (gen)), to (from);
          (axis == 0 ? to.x : axis == 1 ? to.y : to.z) += 150;
          rs.add (no++, { from, to });
        }
      rs.add (no++, { Vector3D (1e30f, 0, 0), Vector3D (1e30f, 1, 1) });
      rs.add (no++, { Vector3D (place (gen), -3e30f, 0), Vector3D (0, 3e30f, 0) });
      rs.add (no++, {});
      const std::string fast = rs.contacts ();
      EXPECT_EQ (rs.contacts (true), fast) << "round " << round;
      EXPECT_NE ("", fast);
    }
}

// A crystal structure's solvent: most residues one atom, among residues of a nucleotide's size.
TEST (Contacts, NucleotidesAmongWatersMatchThreeSweeps)
{
  std::mt19937 gen (2026);
  std::uniform_real_distribution<float> place (-40, 40), offset (0, 9);
  for (int round = 0; round < 5; ++round)
    {
      Residues rs;
      int no = 1;
      for (int k = 0; k < 400; ++k)
        {
          const float x = place (gen), y = place (gen), z = place (gen);
          if (k % 5 == 0)
            rs.add (no++, { Vector3D (x, y, z),
                            Vector3D (x + offset (gen), y + offset (gen), z + offset (gen)) });
          else
            rs.add (no++, { Vector3D (x, y, z) });
        }
      const std::string fast = rs.contacts ();
      EXPECT_EQ (rs.contacts (true), fast) << "round " << round;
      EXPECT_NE ("", fast);
    }
}

// A residue in contact with more residues than any real structure has is degenerate input:
// refused with its identifier before the pairs grow with the square of the model, the result
// untouched. A residue at the limit is accepted.
TEST (Contacts, DegenerateGeometryIsRefused)
{
  const unsigned int limit = Algo::MAX_CONTACTS_PER_RESIDUE;
  for (unsigned int neighbours : { limit, limit + 1 })
    {
      // A long residue 1 along x, touched by neighbours 10 apart, which touch nothing else.
      Residues star;
      star.add (1, { Vector3D (0, 0, 0), Vector3D (10.0f * (limit + 2), 0, 0) });
      for (unsigned int k = 1; k <= neighbours; ++k)
        star.add (1 + k, { Vector3D (10.0f * k, 0, 0) });
      std::vector<std::pair<ResIter, ResIter> > found;
      if (neighbours == limit)
        {
          Algo::extractContacts (found, star.begin (), star.end (), 3.0f);
          EXPECT_EQ (limit, found.size ());
          continue;
        }
      try
        {
          Algo::extractContacts (found, star.begin (), star.end (), 3.0f);
          ADD_FAILURE () << "no exception";
        }
      catch (const FatalIntLibException &ex)
        {
          EXPECT_STREQ ("degenerate geometry: residue A1 is in contact with more than 200 residues",
                        ex.what ());
        }
      EXPECT_TRUE (found.empty ());
    }

  // Many residues at one place: refused at once, whichever residue is named.
  Residues heap;
  for (int k = 1; k <= 30000; ++k)
    heap.add (k, { Vector3D (1, 2, 3) });
  std::vector<std::pair<ResIter, ResIter> > found;
  EXPECT_THROW (Algo::extractContacts (found, heap.begin (), heap.end (), 3.0f),
                FatalIntLibException);
  EXPECT_TRUE (found.empty ());
}
