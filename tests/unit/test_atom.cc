// Atoms and atom filters: comparison by type, text forms, byte-exact binary records and the
// hostile filter records.
#include <gtest/gtest.h>

#include <iterator>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Atom.h"
#include "AtomSet.h"
#include "AtomType.h"
#include "Binstream.h"
#include "Exception.h"
#include "TestSupport.h"

using namespace ribozen;
using testsupport::hex;
using testsupport::text;

namespace
{
  // Serialises through oBinstream into an in-memory buffer and returns the spaced hex form, so
  // records can be compared byte for byte.
  std::string bytes (const Atom &atom)
  {
    std::stringbuf buf;
    oBinstream obs (&buf);
    obs << atom;
    return hex (buf.str ());
  }

  std::string bytes (const AtomSet &as)
  {
    std::stringbuf buf;
    oBinstream obs (&buf);
    obs << as;
    return hex (buf.str ());
  }

  // Writes the filter, then reads it back from the same buffer through pointer extraction, which
  // allocates a new AtomSet; the unique_ptr takes ownership of it.
  std::unique_ptr<AtomSet> readBack (const AtomSet &as)
  {
    std::stringbuf buf;
    oBinstream obs (&buf);
    obs << as;
    iBinstream ibs (&buf);
    AtomSet *read = nullptr;
    ibs >> read;
    return std::unique_ptr<AtomSet> (read);
  }

  // Reads a filter from raw 4-byte tags; returns the error message, or "" with no error.
  std::string readTags (const std::vector<int> &tags)
  {
    // Each tag is written as a plain int, so any sequence of tags, valid or not, can be fed
    // straight to the filter reader.
    std::stringbuf buf;
    oBinstream obs (&buf);
    for (int tag : tags)
      obs << tag;
    iBinstream ibs (&buf);
    AtomSet *read = nullptr;
    // Only FatalIntLibException is caught and turned into text; any other exception escapes and
    // fails the calling test.
    try
      {
        ibs >> read;
      }
    catch (const FatalIntLibException &ex)
      {
        return text (ex);
      }
    // On success the filter that was read is deleted, and the empty result means no error.
    delete read;
    return "";
  }

  // Counts its calls, to show which operands a composite filter evaluates.
  struct Probe : public AtomSetAll
  {
    // answer is returned on every call; calls points at a counter outside the probe, so a copy
    // made by clone counts into the same place.
    bool answer;
    int *calls;
    Probe (bool a, int *c) : answer (a), calls (c) {}
    AtomSet* clone () const override { return new Probe (*this); }
    bool operator() (const Atom &) const override { ++*calls; return answer; }
  };
}

// Equality and ordering look only at the type: c1a and c1b differ in every coordinate, yet they
// compare equal and neither is less than the other.
TEST (Atom, ComparisonByTypeKeyOnly)
{
  const Atom c1a (1, 2, 3, AtomType::aC1p), c1b (-4, 5, 9, AtomType::aC1p);
  EXPECT_TRUE (c1a == c1b);
  EXPECT_FALSE (c1a < c1b || c1b < c1a);
  EXPECT_TRUE (Atom (1, 2, 3, AtomType::aN9) != c1a);

  // Each row is strictly less than the next.
  const Atom ordered[] = { Atom (), Atom (0, 0, 0, AtomType::aC1p), Atom (0, 0, 0, AtomType::aC2),
                           Atom (0, 0, 0, AtomType::aC8), Atom (0, 0, 0, AtomType::aH1),
                           Atom (0, 0, 0, AtomType::aN), Atom (0, 0, 0, AtomType::aN1) };
  // All 49 pairs are checked, so the loop covers i == j (never less), asymmetry and the full order
  // of the seven rows.
  const int n = std::size (ordered);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      EXPECT_EQ (i < j, ordered[i] < ordered[j]) << i << " " << j;
  // An atom with a null type pointer compares equal to a default atom, whose type is aNull.
  EXPECT_TRUE (Atom (0, 0, 0, nullptr) == Atom ());
}

TEST (Atom, CopiesAndSetters)
{
  Atom atom (1, 2, 3, AtomType::aC1p);
  // clone gives a separate object: setting X on the copy leaves the original at 1 and keeps the
  // type.
  std::unique_ptr<Atom> copy (atom.clone ());
  copy->setX (7);
  EXPECT_EQ (1.0f, atom.getX ());
  EXPECT_EQ (AtomType::aC1p, copy->getType ());

  // set with a vector alone keeps the type; set with a vector and a type replaces both.
  atom.set (Vector3D (4, 5, 6));
  EXPECT_EQ (AtomType::aC1p, atom.getType ());
  EXPECT_EQ (6.0f, atom.getZ ());
  atom.set (Vector3D (0, 1, 0), AtomType::aP);
  EXPECT_EQ (AtomType::aP, atom.getType ());
  // Self-assignment must leave the atom as it was, with Y still 1 from the previous set.
  testsupport::assignToSelf (atom);
  EXPECT_EQ (1.0f, atom.getY ());
  EXPECT_EQ (AtomType::aNull, Atom ().getType ());
}

// Heap atoms are pooled: many of them, freed in any order and on another thread than the one
// that made them, keep their values; an object of a larger derived class takes the ordinary
// heap and is freed there.
TEST (Atom, HeapAtomsInAnyNumberOrderAndThread)
{
  // Tagged adds a field, so its objects are larger than Atom; the tag lets the checks find out
  // which object a clone was copied from.
  struct Tagged : public Atom
  {
    double tag;
    Tagged (double t) : Atom (1, 2, 3, AtomType::aP), tag (t) {}
    Atom* clone () const override { return new Tagged (*this); }
  };

  std::vector<std::unique_ptr<Atom> > atoms;
  // Every seventh index (i % 7 == 0) is a Tagged with that index as its tag; the others carry the
  // index in X.
  for (int i = 0; i < 5000; ++i)
    atoms.emplace_back (i % 7 == 0 ? new Tagged (i) : new Atom (float (i), 0, 0, AtomType::aC1p));
  // Even slots are freed on this thread first.
  for (std::size_t i = 0; i < atoms.size (); i += 2)
    atoms[i].reset ();
  // The other thread frees slots 1, 5, 9, and so on, then makes and drops 3000 short-lived atoms,
  // so the frees and the reuse happen away from the thread that made the atoms.
  std::thread other ([&atoms] {
      for (std::size_t i = 1; i < atoms.size (); i += 4)
        atoms[i].reset ();
      for (int i = 0; i < 3000; ++i)
        std::unique_ptr<Atom> (new Atom (0, 0, float (i), AtomType::aN9));
    });
  other.join ();
  // Each even slot is refilled with a clone of its odd neighbour or, when that neighbour was freed
  // on the other thread, with a marker atom at X = -1 of type aO2p.
  for (std::size_t i = 0; i < atoms.size (); i += 2)
    atoms[i].reset (atoms[i + 1] ? atoms[i + 1]->clone () : new Atom (-1, 0, 0, AtomType::aO2p));
  for (std::size_t i = 0; i < atoms.size (); ++i)
    {
      if (!atoms[i])
        continue;
      // made is the index whose values the atom must carry. Slot 6 clones slot 7, a Tagged, so
      // made is 7 and the tag must be 7.0; slot 2 clones slot 3, so X must be 3.0; marker slots
      // such as slot 0 keep i.
      const std::size_t made = i % 2 == 0 && atoms[i]->getX () >= 0 ? i + 1 : i;
      if (atoms[i]->getX () < 0)
        EXPECT_EQ (AtomType::aO2p, atoms[i]->getType ());
      else if (made % 7 == 0)
        {
          // The dynamic_cast shows that the clone kept its derived type and is not just its Atom
          // part.
          ASSERT_NE (nullptr, dynamic_cast<Tagged *> (atoms[i].get ())) << i;
          EXPECT_EQ (double (made), dynamic_cast<Tagged *> (atoms[i].get ())->tag);
        }
      else
        {
          EXPECT_EQ (float (made), atoms[i]->getX ()) << i;
          EXPECT_EQ (AtomType::aC1p, atoms[i]->getType ());
        }
    }
}

TEST (Atom, TextForm)
{
  // Each coordinate fills a fixed field with six decimals, followed by the type's key; a null type
  // prints nothing after the parenthesis.
  EXPECT_EQ ("(   1.000000   2.000000   3.000000 ) C1*", text (Atom (1, 2, 3, AtomType::aC1p)));
  EXPECT_EQ ("(  -0.500000   0.000000  10.250000 ) ", text (Atom (-0.5f, 0, 10.25f, nullptr)));
}

TEST (Atom, BinaryRecord)
{
  EXPECT_EQ ("3F 80 00 00 40 00 00 00 40 40 00 00 00 00 00 00 00 00 00 03 43 31 2A",
             bytes (Atom (1, 2, 3, AtomType::aC1p)));
  EXPECT_EQ ("00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00", bytes (Atom ()));

  // Two records sit back to back in one buffer: each read must take exactly one record, and the
  // second overwrites b's earlier type and coordinates.
  std::stringbuf buf;
  oBinstream obs (&buf);
  obs << Atom (1, 2, 3, AtomType::aC1p) << Atom ();
  iBinstream ibs (&buf);
  Atom a, b (9, 9, 9, AtomType::aP);
  ibs >> a >> b;
  EXPECT_TRUE (ibs.good ());
  EXPECT_EQ (AtomType::aC1p, a.getType ());
  EXPECT_EQ (3.0f, a.getZ ());
  EXPECT_EQ (AtomType::aNull, b.getType ());
  EXPECT_EQ (0.0f, b.getX ());

  // A coordinate that is not a finite number is corrupt data.
  const float inf = std::numeric_limits<float>::infinity ();
  // Each of the three axes is set in turn to NaN, +inf and -inf, giving nine records; every one is
  // written without complaint, but reading it must throw.
  for (int axis = 0; axis < 3; ++axis)
    for (float bad : { std::numeric_limits<float>::quiet_NaN (), inf, -inf })
      {
        float xyz[3] = { 1, 2, 3 };
        xyz[axis] = bad;
        std::stringbuf record;
        oBinstream out (&record);
        out << Atom (xyz[0], xyz[1], xyz[2], AtomType::aC1p);
        iBinstream in (&record);
        Atom back;
        EXPECT_THROW (in >> back, FatalIntLibException) << axis << " " << bad;
      }

  // A null type cannot be stored; only the coordinates were written.
  std::stringbuf out;
  oBinstream nullObs (&out);
  Atom untyped (1, 2, 3, AtomType::aC1p);
  untyped.setType (nullptr);
  try
    {
      nullObs << untyped;
      ADD_FAILURE ();
    }
  catch (const FatalIntLibException &ex)
    {
      EXPECT_STREQ ("Cannot write null-pointed atom type to binstream: use AtomType::aNull", ex.what ());
    }
  // The buffer is not rolled back after the refusal, so the partial record stays in it.
  EXPECT_EQ (12u, out.str ().size ());
}

TEST (AtomSet, Membership)
{
  // Sugar hydrogens count as backbone; pseudo-atoms and lone pairs as side chain.
  const Atom c1p (0, 0, 0, AtomType::aC1p), h1p (0, 0, 0, AtomType::aH1p),
    p (0, 0, 0, AtomType::aP), psx (0, 0, 0, AtomType::aPSX), lp1 (0, 0, 0, AtomType::aLP1),
    cb (0, 0, 0, AtomType::aCB), untyped (0, 0, 0, nullptr);
  // Each expected string has one character per atom, in the order the inner loop visits them: c1p,
  // h1p, p, psx, lp1, cb, untyped. So backbone's "1110000" accepts only C1*, H1* and P.
  struct { AtomSet *set; std::string accepted; } cases[] = {
    { new AtomSetAll (), "1111111" },
    { new AtomSetBackbone (), "1110000" },
    { new AtomSetHydrogen (), "0100000" },
    { new AtomSetPhosphate (), "0010000" },
    { new AtomSetPSE (), "0001000" },
    { new AtomSetLP (), "0000100" },
    { new AtomSetSideChain (), "0001110" },
    { new AtomSetAtom (AtomType::aP), "0010000" },
    { new AtomSetNot (new AtomSetHydrogen ()), "1011111" },
    { new AtomSetOr (new AtomSetPSE (), new AtomSetLP ()), "0001100" },
    { new AtomSetAnd (new AtomSetBackbone (), new AtomSetNot (new AtomSetAtom (AtomType::aP))), "1100000" },
  };
  for (const auto &c : cases)
    {
      // The unique_ptr takes each raw filter, so every case is released after its check.
      std::unique_ptr<AtomSet> set (c.set);
      std::string got;
      // The untyped atom is accepted only by AtomSetAll.
      for (const Atom *atom : { &c1p, &h1p, &p, &psx, &lp1, &cb, &untyped })
        got += (*set) (*atom) ? '1' : '0';
      EXPECT_EQ (c.accepted, got) << text (*set);
    }
}

TEST (AtomSet, ShortCircuitAndCopies)
{
  int first = 0, second = 0;
  const Atom atom (0, 0, 0, AtomType::aC1p);
  // And stops at its first false operand and Or at its first true one, so each first probe is
  // called once (two in all) and each second probe never.
  AtomSetAnd conj (new Probe (false, &first), new Probe (true, &second));
  EXPECT_FALSE (conj (atom));
  AtomSetOr disj (new Probe (true, &first), new Probe (false, &second));
  EXPECT_TRUE (disj (atom));
  EXPECT_EQ (2, first);
  EXPECT_EQ (0, second);

  AtomSet *original = new AtomSetAnd (new AtomSetBackbone (), new AtomSetNot (new AtomSetPSE ()));
  // The clone must not depend on the original: the original is deleted before the clone is printed
  // and applied.
  std::unique_ptr<AtomSet> clone (original->clone ());
  delete original;
  EXPECT_EQ ("(backbone and not (pse))", text (*clone));
  EXPECT_TRUE ((*clone) (atom));

  AtomSetNot a (new AtomSetLP ()), b (new AtomSetHydrogen ());
  // After the copy assignment a prints b's operand; assigning a to itself then must keep that
  // operand intact.
  a = b;
  testsupport::assignToSelf (a);
  EXPECT_EQ ("not (hydrogen)", text (a));
  AtomSetOr c (new AtomSetLP (), new AtomSetPSE ());
  // Assigning from a temporary replaces both operands of c.
  c = AtomSetOr (new AtomSetAtom (AtomType::aC1p), new AtomSetAtom (AtomType::aN9));
  EXPECT_EQ ("(C1* or N9)", text (c));
}

TEST (AtomSet, BinaryForms)
{
  // Each record starts with the filter's set number as a 4-byte tag, and composite filters follow
  // it with their operands' records in prefix order. The single-type filter appends the type's own
  // binary form.
  struct { AtomSet *set; const char *bytes; const char *text; } cases[] = {
    { new AtomSetAll (), "00 00 00 00", "all" },
    { new AtomSetNot (new AtomSetLP ()), "00 00 00 01 00 00 00 09", "not (lp)" },
    { new AtomSetOr (new AtomSetPSE (), new AtomSetLP ()), "00 00 00 03 00 00 00 07 00 00 00 09", "(pse or lp)" },
    { new AtomSetAtom (AtomType::aO3p), "00 00 00 0A 00 00 00 00 00 00 00 03 4F 33 2A", "O3*" },
    { new AtomSetAnd (new AtomSetSideChain (), new AtomSetOr (new AtomSetBackbone (), new AtomSetPhosphate ())),
      "00 00 00 02 00 00 00 04 00 00 00 03 00 00 00 05 00 00 00 06", "(sidechain and (backbone or phosphate))" },
    { new AtomSetHydrogen (), "00 00 00 08", "hydrogen" },
  };
  for (const auto &c : cases)
    {
      std::unique_ptr<AtomSet> set (c.set);
      EXPECT_EQ (c.bytes, bytes (*set));
      EXPECT_EQ (c.text, text (*set));
      // The filter that is read back must print, and carry a set number, the same as the one
      // written.
      std::unique_ptr<AtomSet> back = readBack (*set);
      EXPECT_EQ (c.text, text (*back));
      EXPECT_EQ (set->getSetNumber (), back->getSetNumber ());
    }
  const Atom o3p (0, 0, 0, AtomType::aO3p);
  // The type inside a single-type filter survives the round trip: the filter read back still
  // accepts an O3* atom.
  EXPECT_TRUE ((*readBack (AtomSetAtom (AtomType::aO3p))) (o3p));
}

TEST (AtomSet, CorruptRecords)
{
  // An unknown tag fails with its value in the message. In the second case -1 comes only after
  // three valid tags, so the error is raised from inside nested operands.
  EXPECT_EQ ("lib/AtomSet:116: corrupted AtomSet class tag #11 in binary data.", readTags ({ 11 }));
  EXPECT_EQ ("lib/AtomSet:116: corrupted AtomSet class tag #-1 in binary data.", readTags ({ 2, 5, 1, -1 }));
  // Partly read operands are released (the sanitizer build checks for leaks).
  EXPECT_NE ("", readTags ({ 3, 2, 0, 9, 12 }));

  // Nesting is capped: no stack exhaustion from a long chain of "not".
  std::vector<int> deep (100000, AtomSet::ATOMSET_NOT);
  // The chain ends with tag 0 so that a complete filter follows, and only the depth can make the
  // read fail; it fails on tag 1 once the cap is passed.
  deep.push_back (0);
  EXPECT_EQ ("lib/AtomSet:116: corrupted AtomSet class tag #1 in binary data.", readTags (deep));
  // A chain of 200 "not" tags stays within the cap and reads back without error.
  std::vector<int> fine (200, AtomSet::ATOMSET_NOT);
  fine.push_back (0);
  EXPECT_EQ ("", readTags (fine));
}

TEST (AtomSet, CreateFromKeyword)
{
  // Keywords match in any case; the expected tag is the set number of the filter created.
  struct { const char *in; int tag; } cases[] = {
    { "all", 0 }, { "Backbone", 5 }, { "BACKBONE", 5 }, { "phosphate", 6 }, { "SideChain", 4 },
    { "pse", 7 }, { "LP", 9 }, { "hydrogen", 8 },
  };
  for (const auto &c : cases)
    {
      std::unique_ptr<AtomSet> set (AtomSet::create (c.in));
      EXPECT_EQ (c.tag, set->getSetNumber ()) << c.in;
    }
  // The message quotes the input lower-cased, so "C1*" shows as "c1*". Neither composite text
  // forms nor atom type names are accepted as keywords.
  struct { const char *in; const char *message; } bad[] = {
    { "not (lp)", "lib/AtomSet:157: Unknown AtomSet string representation \"not (lp)\"" },
    { "", "lib/AtomSet:157: Unknown AtomSet string representation \"\"" },
    { "C1*", "lib/AtomSet:157: Unknown AtomSet string representation \"c1*\"" },
  };
  for (const auto &c : bad)
    {
      try
        {
          // If create wrongly succeeds, the filter is deleted before the failure is recorded.
          delete AtomSet::create (c.in);
          ADD_FAILURE () << c.in;
        }
      catch (const IntLibException &ex)
        {
          EXPECT_EQ (c.message, text (ex));
        }
    }
}
