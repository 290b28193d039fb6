// The residue as an atom container: identity, iteration order against display order,
// filtered iteration, erase, lookups and their errors, and the binary record with its
// truncated forms.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Atom.h"
#include "AtomSet.h"
#include "AtomType.h"
#include "Binstream.h"
#include "Exception.h"
#include "Residue.h"
#include "ResidueType.h"
#include "TestSupport.h"

using namespace ribozen;
using testsupport::hex;
using testsupport::text;

namespace
{
  // The atom type keys in iteration order.
  std::string keys (Residue::const_iterator it, Residue::const_iterator end)
  {
    // A space goes only before the second and later keys, so an empty range gives an empty string.
    std::string out;
    for (; it != end; ++it)
      out += (out.empty () ? "" : " ") + it->getType ()->toString ();
    return out;
  }

  std::string keys (const Residue &res) { return keys (res.begin (), res.end ()); }

  std::string display (const Residue &res)
  {
    std::ostringstream oss;
    res.display (oss);
    return oss.str ();
  }

  // C1*, N9 and P inserted in that order, then H1*, H8 and C8; the registry created their
  // types in the order C1* H1* P C8 H8 N9.
  Residue sample ()
  {
    Residue res (ResidueType::rRA, ResId ('A', 12, ' '));
    // The x values 1 to 6 follow insertion, so checks below tell atoms apart by getX: N9 has x 2,
    // H8 x 5 and C8 x 6.
    res.insert (Atom (1, 0, 0, AtomType::aC1p));
    res.insert (Atom (2, 0, 0, AtomType::aN9));
    res.insert (Atom (3, 0, 0, AtomType::aP));
    res.insert (Atom (4, 0, 0, AtomType::aH1p));
    res.insert (Atom (5, 0, 0, AtomType::aH8));
    res.insert (Atom (6, 0, 0, AtomType::aC8));
    return res;
  }
}

TEST (Residue, Identity)
{
  // A null type is stored as rNull, and the text then shows only the identifier.
  Residue untyped (nullptr, ResId ('A', 5, ' '));
  EXPECT_EQ (ResidueType::rNull, untyped.getType ());
  EXPECT_EQ ("A5", text (untyped));
  EXPECT_TRUE (untyped == Residue (ResidueType::rNull, ResId ('A', 5, ' ')));

  Residue ra (ResidueType::rRA, ResId ('A', 12, ' '));
  EXPECT_EQ ("A12R:A", text (ra));
  Exception ex ("in ");
  // Streaming into an Exception appends the bracketed form with colons, unlike the plain text
  // A12R:A.
  ex << ra;
  EXPECT_STREQ ("in <A12:R:A>", ex.what ());

  // Atoms take no part in equality; the type does in equality but not in order.
  Residue other = sample ();
  // One residue has no atoms and the other has six, yet both are A12 of type rRA, so they are
  // equal.
  EXPECT_TRUE (ra == other);
  Residue rc (ResidueType::rRC, ResId ('A', 12, ' '));
  EXPECT_TRUE (ra != rc);
  // The types differ, so the residues are unequal, yet neither is less, because the order ignores
  // the type.
  EXPECT_FALSE (ra < rc || rc < ra);
  EXPECT_TRUE (rc < Residue (ResidueType::rRC, ResId ('A', 12, 'A')));
  const Residue dc (ResidueType::rDC, ResId ('C', 1, ' '));
  // The type returned by invalidate () still compares equal to rDC here.
  EXPECT_TRUE (dc == Residue (ResidueType::rDC->invalidate (), ResId ('C', 1, ' ')));
}

TEST (Residue, IterationFollowsTypeOrderDisplayFollowsInsertion)
{
  Residue res (ResidueType::rRA, ResId ('A', 12, ' '));
  res.insert (Atom (1, 2, 3, AtomType::aC1p));
  res.insert (Atom (4, 5, 6, AtomType::aN9));
  res.insert (Atom (7, 8, 9, AtomType::aP));
  // The atoms were inserted as C1* N9 P but are walked in the registry's type order, which puts P
  // before N9.
  EXPECT_EQ ("C1* P N9", keys (res));

  std::ostringstream out;
  oBinstream obs (out.rdbuf ());
  // The mapping lists types in iteration order with indexes into the global array, which keeps
  // insertion order: P was inserted third, so it maps to 2.
  EXPECT_EQ ("### Residue status ###\n"
             "# ID:A12\n"
             "# type: R:A\n"
             "# dirty backbone?: 1\n"
             "# valid backbone?: 0\n"
             "# backbone count:  0\n"
             "# atoms mapping: 3 entries\n"
             "\t[C1*]\t0\n"
             "\t[P]\t2\n"
             "\t[N9]\t1\n"
             "# global atoms: 3 entries\n"
             "\t  0: (   1.000000   2.000000   3.000000 ) C1*\n"
             "\t  1: (   4.000000   5.000000   6.000000 ) N9\n"
             "\t  2: (   7.000000   8.000000   9.000000 ) P\n"
             "### end ###\n",
             display (res));
}

TEST (Residue, InsertOverwritesSameType)
{
  Residue res (ResidueType::rRA, ResId ('A', 12, ' '));
  res.insert (Atom (1, 2, 3, AtomType::aC1p));
  // An atom of the same type replaces the old one rather than adding to it, so size stays 1 and x
  // is now 9.
  res.insert (Atom (9, 8, 7, AtomType::aC1p));
  EXPECT_EQ (1u, res.size ());
  EXPECT_EQ (9.0f, res.find (AtomType::aC1p)->getX ());
  Atom &stored = *res.find (AtomType::aC1p);
  // Reinserting the held atom itself keeps one atom, with z still 7.
  res.insert (stored);
  EXPECT_EQ (1u, res.size ());
  EXPECT_EQ (7.0f, res.find (AtomType::aC1p)->getZ ());

  // The vector constructor inserts in order, a later atom overwriting an earlier one.
  const std::vector<Atom> atoms = { Atom (1, 0, 0, AtomType::aN9), Atom (2, 0, 0, AtomType::aC1p),
                                    Atom (3, 0, 0, AtomType::aN9) };
  Residue built (ResidueType::rRG, ResId ("B3"), atoms);
  EXPECT_EQ ("C1* N9", keys (built));
  // The later N9, with x 3, is the one kept.
  EXPECT_EQ (3.0f, built.find (AtomType::aN9)->getX ());
}

TEST (Residue, FilteredIteration)
{
  const Residue res = sample ();
  EXPECT_EQ ("C1* H1* P C8 H8 N9", keys (res));
  EXPECT_EQ ("H1* H8", keys (res.begin (AtomSetHydrogen ()), res.end ()));
  // No atom is a lone pair, so the filtered begin is already the end.
  EXPECT_TRUE (res.begin (AtomSetLP ()) == res.end ());

  Residue::const_iterator it = res.begin (AtomSetHydrogen ());
  // Adding 1 steps within the filter, from H1* past P and C8 to H8.
  EXPECT_EQ (AtomType::aH8, (it + 1)->getType ());
  // Only H8 follows H1* in the filter, so a step of five stops at end.
  it += 5;
  EXPECT_TRUE (it == res.end ());
  Residue::const_iterator post = res.begin ();
  EXPECT_EQ (AtomType::aC1p, (post++)->getType ());
  EXPECT_EQ (AtomType::aH1p, post->getType ());
  post += 0;
  EXPECT_EQ (AtomType::aH1p, post->getType ());

  Residue mutableRes = sample ();
  // Only backbone atoms change: C1* gets x -1 while N9 keeps 2.
  for (Residue::iterator m = mutableRes.begin (AtomSetBackbone ()); m != mutableRes.end (); ++m)
    m->setX (-1);
  EXPECT_EQ (-1.0f, mutableRes.find (AtomType::aC1p)->getX ());
  EXPECT_EQ (2.0f, mutableRes.find (AtomType::aN9)->getX ());

  // A constant iterator takes over a mutable one's position and filter.
  Residue::const_iterator fromMutable (mutableRes.begin (AtomSetHydrogen ()));
  EXPECT_EQ ("H1* H8", keys (fromMutable, mutableRes.end ()));
  // The iterator from find has no filter, so the walk now visits every atom from C8 on.
  fromMutable = mutableRes.find (AtomType::aC8);
  EXPECT_EQ ("C8 H8 N9", keys (fromMutable, mutableRes.end ()));
}

TEST (Residue, IteratorOrderIsByResidueIdentifier)
{
  const Residue b = sample ();
  const Residue a (ResidueType::rRA, ResId ('A', 3, ' '), { Atom (0, 0, 0, AtomType::aN9) });
  // Whatever the addresses, the residue of the lower identifier comes first.
  EXPECT_TRUE (a.begin () < b.begin ());
  EXPECT_FALSE (b.begin () < a.begin ());
  // Within one residue, iterators order by position, with end after every atom and not before
  // itself.
  EXPECT_TRUE (b.begin () < b.find (AtomType::aP));
  EXPECT_TRUE (b.find (AtomType::aP) < b.end ());
  EXPECT_FALSE (b.end () < b.end ());
}

TEST (Residue, Lookups)
{
  Residue res (ResidueType::rRA, ResId ('A', 12, ' '));
  EXPECT_TRUE (res.find (AtomType::aC1p) == res.end ());
  EXPECT_FALSE (res.contains (AtomType::aC1p));
  try
    {
      res.safeFind (AtomType::aC1p);
      ADD_FAILURE ();
    }
  catch (const NoSuchAtomException &ex)
    {
      // The const overload below reports a different line and is caught through the base
      // IntLibException.
      EXPECT_EQ ("lib/Residue:339: NoSuchAtomException: residue <A12:R:A> is missing atom C1*", text (ex));
    }
  const Residue &constRes = res;
  try
    {
      constRes.safeFind (AtomType::aN9);
      ADD_FAILURE ();
    }
  catch (const IntLibException &ex)
    {
      EXPECT_EQ ("lib/Residue:356: NoSuchAtomException: residue <A12:R:A> is missing atom N9", text (ex));
    }
  res.insert (Atom (0, 0, 0, AtomType::aC1p));
  EXPECT_TRUE (res.contains (AtomType::aC1p));
  EXPECT_EQ (AtomType::aC1p, res.safeFind (AtomType::aC1p)->getType ());
}

TEST (Residue, Erase)
{
  Residue res = sample ();
  EXPECT_TRUE (res.erase (res.end ()) == res.end ());
  EXPECT_EQ (6u, res.size ());

  // Erasing the first inserted atom renumbers the others; the index still finds them.
  Residue::iterator next = res.erase (AtomType::aC1p);
  // Erasing by type returns the next atom in type order, here H1*.
  EXPECT_EQ (AtomType::aH1p, next->getType ());
  EXPECT_EQ ("H1* P C8 H8 N9", keys (res));
  // The global array shifts down, yet the mapping follows it, so N9 keeps x 2 and C8 x 6, and N9's
  // atom is now entry 0.
  EXPECT_EQ (2.0f, res.find (AtomType::aN9)->getX ());
  EXPECT_EQ (6.0f, res.find (AtomType::aC8)->getX ());
  EXPECT_NE (std::string::npos, display (res).find ("\t  0: (   2.000000"));

  // The filter of the erased iterator picks the next atom.
  Residue::iterator h = res.begin (AtomSetHydrogen ());
  // The result keeps the hydrogen filter: it lands on H8, and erasing H8, the last hydrogen,
  // returns end.
  next = res.erase (h);
  EXPECT_EQ (AtomType::aH8, next->getType ());
  EXPECT_TRUE (res.erase (next) == res.end ());
  EXPECT_TRUE (res.erase (AtomType::aC1p) == res.end ());
  EXPECT_EQ ("P C8 N9", keys (res));

  // N9 is last in type order, so end comes back.
  EXPECT_TRUE (res.erase (res.find (AtomType::aN9)) == res.end ());
  res.erase (AtomType::aP);
  res.erase (AtomType::aC8);
  EXPECT_TRUE (res.empty ());
}

// An end taken before the atoms change is still the end afterwards, and a walk begun after
// an insertion visits the new atom in its place in the types' order.
TEST (Residue, EndSurvivesInsertAndErase)
{
  Residue res = sample ();
  const Residue::iterator end = res.end ();
  // The cast takes the end of the const overload too.
  const Residue::const_iterator cend = static_cast<const Residue &> (res).end ();
  res.insert (Atom (7, 0, 0, AtomType::aC2p));
  EXPECT_TRUE (end == res.end ());
  EXPECT_TRUE (cend == static_cast<const Residue &> (res).end ());
  // C2* is placed by its type, between C1* and H1*.
  EXPECT_EQ ("C1* C2* H1* P C8 H8 N9", keys (res));
  EXPECT_TRUE (res.erase (AtomType::aN9) == end);
  EXPECT_TRUE (res.find (AtomType::aN9) == end);
  Residue::iterator last = res.find (AtomType::aH8);
  // H8 is now last, so one step reaches the end taken before both changes.
  EXPECT_TRUE (++last == end);
}

TEST (Residue, ClearCopyAssign)
{
  Residue res = sample ();
  Residue copy (res);
  // The copy owns its own atoms, so the original's C1* keeps x 1.
  copy.find (AtomType::aC1p)->setX (42);
  EXPECT_EQ (1.0f, res.find (AtomType::aC1p)->getX ());
  EXPECT_EQ (keys (res), keys (copy));

  std::unique_ptr<Residue> clone (res.clone ());
  Residue target (ResidueType::rRU, ResId ("Z1"), { Atom (0, 0, 0, AtomType::aO4) });
  target.assign (*clone);
  // Target, which was Z1 with O4, still shows the clone's identifier and atoms after the clone is
  // destroyed.
  clone.reset ();
  EXPECT_EQ ("A12R:A", text (target));
  EXPECT_EQ (keys (res), keys (target));
  target.assign (target);
  EXPECT_EQ (6u, target.size ());

  // Clear keeps the identifier and type and resets the backbone flags to dirty and not valid.
  res.clear ();
  EXPECT_TRUE (res.empty ());
  EXPECT_EQ ("A12R:A", text (res));
  const std::string shown = display (res);
  EXPECT_NE (std::string::npos, shown.find ("# dirty backbone?: 1\n# valid backbone?: 0\n"));
  EXPECT_NE (std::string::npos, shown.find ("# atoms mapping: 0 entries\n"));
}

namespace
{
  std::string record (const Residue &res)
  {
    std::stringbuf buf;
    oBinstream obs (&buf);
    obs << res;
    return buf.str ();
  }
}

TEST (Residue, BinaryRecord)
{
  const Residue empty (ResidueType::rRA, ResId ('A', 12, ' '));
  // The type R:A comes as an 8-byte length 3 and its bytes, then number 12 in 4 bytes, chain and
  // insertion code in 2 bytes each, then an 8-byte atom count of 0.
  EXPECT_EQ ("00 00 00 00 00 00 00 03 52 3A 41 "
             "00 00 00 0C 00 41 00 20 "
             "00 00 00 00 00 00 00 00",
             hex (record (empty)));

  Residue res (ResidueType::rRA, ResId ('A', 12, ' '));
  res.insert (Atom (1, 2, 3, AtomType::aN9));
  res.insert (Atom (1, 2, 3, AtomType::aC1p));
  // Each atom is three 4-byte floats followed by its type name with an 8-byte length, 23 bytes for
  // C1* and 22 for N9; C1* comes first though it was inserted second.
  EXPECT_EQ ("00 00 00 00 00 00 00 03 52 3A 41 "
             "00 00 00 0C 00 41 00 20 "
             "00 00 00 00 00 00 00 02 "
             "3F 80 00 00 40 00 00 00 40 40 00 00 00 00 00 00 00 00 00 03 43 31 2A "
             "3F 80 00 00 40 00 00 00 40 40 00 00 00 00 00 00 00 00 00 02 4E 39",
             hex (record (res)));

  std::stringbuf buf (record (sample ()));
  iBinstream ibs (&buf);
  Residue back (ResidueType::rRU, ResId ("Q1"), { Atom (0, 0, 0, AtomType::aO4) });
  // Reading replaces the target's Q1 identity and its O4 atom.
  ibs >> back;
  EXPECT_TRUE (ibs.good ());
  EXPECT_EQ ("A12R:A", text (back));
  EXPECT_EQ (keys (sample ()), keys (back));
  EXPECT_EQ (5.0f, back.find (AtomType::aH8)->getX ());
}

TEST (Residue, TruncatedRecords)
{
  const std::string whole = record (sample ());
  // The type part takes 8 + 3 bytes and the identifier 4 + 2 + 2; the 8-byte count follows.
  const std::string header = whole.substr (0, 11 + 8);
  // Atom records of sample () in iteration order: C1* H1* P C8 H8 N9.
  const size_t atomBytes[] = { 23, 23, 21, 22, 22, 22 };

  // Each case copies some whole atom records plus extra bytes of the next one. For example, 5
  // announced with 3 present fails on the fourth with 1 to go, and 21 of N9's 22 bytes still fail.
  struct { unsigned long long announced; size_t atoms; size_t extra; const char *message; size_t kept; } cases[] = {
    { 5, 3, 0, "lib/Residue:3133: read failure, 1 to go.", 3 },
    { 6, 5, 10, "lib/Residue:3133: read failure, 0 to go.", 5 },
    { 6, 5, 21, "lib/Residue:3133: read failure, 0 to go.", 5 },
    { 6, 0, 4, "lib/Residue:3133: read failure, 5 to go.", 0 },
    { 1ULL << 40, 6, 0, "lib/Residue:3133: read failure, 4294967289 to go.", 6 },
  };
  for (const auto &c : cases)
    {
      std::stringbuf buf;
      oBinstream obs (&buf);
      buf.sputn (header.data (), header.size ());
      obs << c.announced;
      // The offset at skips the original count, which is rewritten above with the announced one.
      size_t at = header.size () + 8, length = 0;
      for (size_t i = 0; i < c.atoms; ++i)
        length += atomBytes[i];
      length += c.extra;
      buf.sputn (whole.data () + at, length);

      iBinstream ibs (&buf);
      Residue res;
      try
        {
          ibs >> res;
          ADD_FAILURE () << c.message;
        }
      catch (const FatalIntLibException &ex)
        {
          EXPECT_EQ (c.message, text (ex));
        }
      // Atoms read before the failure stay in the residue.
      EXPECT_EQ (c.kept, res.size ()) << c.message;
    }
}
