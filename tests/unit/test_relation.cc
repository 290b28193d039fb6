// Relations: construction from two framed residues, the stage mask letters, symbolic
// relations, predicates, text form, reversal, the binary record (exact bytes, round trip,
// damaged records) and the move onto copied residues.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "AtomType.h"
#include "Binstream.h"
#include "Exception.h"
#include "HomogeneousTransfo.h"
#include "PropertyType.h"
#include "Relation.h"
#include "RelationTestUtil.h"
#include "ResidueType.h"

using namespace ribozen;
using namespace reltest;

namespace
{
  // Compares two transforms by their RMSD against 1e-5 rather than exactly, because composed and
  // inverted float rotations do not come back bit for bit.
  bool near (const HomogeneousTransfo &a, const HomogeneousTransfo &b)
  {
    return a.euclidianRMSD (b) < 1e-5;
  }

  // Two RNA residues and a relation between them carrying something in every field.
  struct Filled
  {
    // Residue ids A12 and A13 are the keys the round-trip and damage tests put in their
    // ResidueMap, so records of this fixture resolve back onto these two objects.
    FramedResidue a12 { ResidueType::rRG, ResId ('A', 12, ' ') };
    FramedResidue a13 { ResidueType::rRC, ResId ('A', 13, ' ') };
    TestRelation r;

    // Every field is set directly through TestRelation, so whatever a test checks after writing,
    // reading, inverting or moving has a value that would show a loss.
    Filled ()
    {
      r.ref = &a12;
      r.res = &a13;
      r.tfo = HomogeneousTransfo::translation (1, 2, 3) * HomogeneousTransfo::rotationZ (0.5f);
      r.po4_tfo = HomogeneousTransfo::rotationX (0.25f) * HomogeneousTransfo::translation (0, 1, 0);
      r.refFace = PropertyType::pWw;
      r.resFace = PropertyType::pWs;
      r.labels = { PropertyType::pAdjacent5p, PropertyType::pUpward, PropertyType::pPairing,
                   PropertyType::pCis };
      // 14 is 8 + 4 + 2, the A, S and P bits of the mask letters checked in ParseAnnotationMask,
      // with B (1) left clear.
      r.type_aspb = 14;
      // The first bond has its donor on a12 and its acceptor on a13, and the second runs the other
      // way, so inversion and pointer moves must handle both ends on both residues.
      r.hbonds.push_back (HBondFlow (boundBond (AtomType::aN1, AtomType::aH1, AtomType::aN3,
                                                AtomType::aLP3, 0.9f, &a12, &a13), 0.75f));
      r.hbonds.push_back (HBondFlow (boundBond (AtomType::aN4, AtomType::a1H4, AtomType::aO6,
                                                AtomType::aLP1, 0.5f, &a13, &a12), 0.5f));
      // 1.25 is the sum of the two flows, 0.75 + 0.5.
      r.sum_flow = 1.25f;
      // The second pair uses pRibose, which the text form prints as O2'.
      r.pairedFaces = { { PropertyType::pWw, PropertyType::pWs },
                        { PropertyType::pBh, PropertyType::pRibose } };
    }
  };

  // Reads a record into a relation; the exception text, or "" when it is accepted.
  std::string readError (Relation &r, const std::string &bytes, const Relation::ResidueMap &resMap,
                         std::streampos *end = nullptr)
  {
    // The stringbuf owns a copy of the bytes, so the caller's string is never consumed.
    std::stringbuf buf (bytes);
    iBinstream ibs (&buf);
    std::string error;
    try
      {
        r.read (ibs, resMap);
      }
    catch (const Exception &ex)
      {
        error = ex.what ();
      }
    // A failed read leaves fail bits set, and tellg reports failure while they are set, so they
    // are cleared before asking where reading stopped.
    if (end != nullptr)
      {
        ibs.clear ();
        *end = ibs.tellg ();
      }
    return error;
  }

  // Encodes one 64-bit value the way records write counts and string lengths, so tests can splice
  // counts into records; flush makes sure the bytes are in the buffer before str().
  std::string u64 (std::uint64_t v)
  {
    std::stringbuf buf;
    oBinstream obs (&buf);
    obs << v;
    obs.flush ();
    return buf.str ();
  }
}

TEST (Relation, ConstructionPlacesResInRefsFrame)
{
  HomogeneousTransfo fa = HomogeneousTransfo::translation (1, 0, 0) * HomogeneousTransfo::rotationZ (1.0f);
  HomogeneousTransfo fb = HomogeneousTransfo::translation (0, 3, -2) * HomogeneousTransfo::rotationX (0.3f);
  FramedResidue a (ResidueType::rRA, ResId ('A', 1, ' '), fa);
  FramedResidue b (ResidueType::rRU, ResId ('A', 2, ' '), fb);

  TestRelation r (&a, &b);
  EXPECT_EQ (&a, r.getRef ());
  EXPECT_EQ (&b, r.getRes ());
  // The stored transform is res's frame seen from ref's frame: the inverse of ref's frame times
  // res's frame.
  EXPECT_TRUE (near (fa.invert () * fb, r.getTransfo ()));
  EXPECT_TRUE (near (HomogeneousTransfo (), r.getPhosphateTransfo ()));
  EXPECT_EQ (PropertyType::pNull, r.getRefFace ());
  EXPECT_EQ (PropertyType::pNull, r.getResFace ());
  EXPECT_TRUE (r.empty ());
  EXPECT_EQ (0, r.getAnnotationType ());
  EXPECT_EQ (0.0f, r.getFlowSum ());

  // No stage selected: nothing runs, and the answer is whether labels are already there.
  EXPECT_FALSE (r.annotate (0));
  EXPECT_FALSE (r.annotate (0xF0));
  r.labels.insert (PropertyType::pCis);
  EXPECT_TRUE (r.annotate (0));

  // reset starts over for another pair; copies and clones keep everything.
  Filled f;
  // Copy and clone are compared through their binary record and text form, which together cover
  // every field.
  Relation copy (f.r);
  Relation *clone = f.r.clone ();
  EXPECT_EQ (record (f.r), record (copy));
  EXPECT_EQ (record (f.r), record (*clone));
  EXPECT_EQ (text (f.r), text (*clone));
  delete clone;
  // reset with the residues swapped must clear all annotations and recompute the transform as
  // fb⁻¹·fa, not simply invert the old one.
  f.r.reset (&b, &a);
  EXPECT_EQ (&b, f.r.getRef ());
  EXPECT_TRUE (near (fb.invert () * fa, f.r.getTransfo ()));
  EXPECT_TRUE (near (HomogeneousTransfo (), f.r.getPhosphateTransfo ()));
  EXPECT_TRUE (f.r.empty () && f.r.getHBondFlows ().empty () && f.r.getPairedFaces ().empty ());
  EXPECT_EQ (PropertyType::pNull, f.r.getRefFace ());
  EXPECT_EQ (0, f.r.getAnnotationType ());
  EXPECT_EQ (0.0f, f.r.getFlowSum ());
}

TEST (Relation, ParseAnnotationMask)
{
  // Letters are case-insensitive and order does not matter; each one ORs in its bit, so "aaaa" is
  // still 8 and "SP" is 4 + 2 = 6.
  struct { const char *in; unsigned int mask; } cases[] = {
    { "", 0 }, { "A", 8 }, { "s", 4 }, { "P", 2 }, { "b", 1 }, { "aaaa", 8 },
    { "ASPB", 15 }, { "bpsa", 15 }, { "pAbS", 15 }, { "SP", 6 },
  };
  for (const auto &c : cases)
    EXPECT_EQ (c.mask, Relation::parseAnnotationMask (c.in)) << c.in;

  // Digits and spaces are refused like any other letter: the message quotes the first bad
  // character and the whole string.
  struct { const char *in; const char *message; } errors[] = {
    { "A S", "invalid mask ' ' in annotation mask string \"A S\"" },
    { "15", "invalid mask '1' in annotation mask string \"15\"" },
    { "ASPx", "invalid mask 'x' in annotation mask string \"ASPx\"" },
  };
  for (const auto &e : errors)
    {
      try
        {
          Relation::parseAnnotationMask (e.in);
          ADD_FAILURE () << e.in;
        }
      catch (const IntLibException &ex)
        {
          EXPECT_STREQ (e.message, ex.what ());
          // The exception names "lib/Relation" as its origin.
          EXPECT_EQ ("lib/Relation", ex.getFileName ());
        }
    }
}

TEST (Relation, CreateSymbolicDerivesTheStageBits)
{
  FramedResidue a (ResidueType::rRG, ResId ('A', 12, ' '));
  FramedResidue b (ResidueType::rRU, ResId ('A', 13, ' '));
  // Expected bits: adjacent_5p with upward gives 12 = 8 + 4; a non-null ref face alone gives 2; a
  // pairing label with a null face gives 0, so the label alone does not set P; pHh with pairing
  // and adjacent_3p gives 10 = 8 + 2.
  struct { const PropertyType *face1; Relation::LabelSet labels; unsigned int bits; } cases[] = {
    { PropertyType::pNull, { PropertyType::pAdjacent5p, PropertyType::pUpward }, 12 },
    { PropertyType::pWw, {}, 2 },
    { PropertyType::pNull, { PropertyType::pPairing }, 0 },
    { PropertyType::pHh, { PropertyType::pPairing, PropertyType::pAdjacent3p, PropertyType::pCis }, 10 },
  };
  for (const auto &c : cases)
    {
      Relation *r = Relation::createSymbolic (&a, &b, c.face1, PropertyType::pSs, c.labels);
      EXPECT_EQ (c.bits, r->getAnnotationType ());
      EXPECT_EQ (&a, r->getRef ());
      EXPECT_EQ (&b, r->getRes ());
      EXPECT_EQ (c.face1, r->getRefFace ());
      EXPECT_EQ (PropertyType::pSs, r->getResFace ());
      EXPECT_EQ (c.labels, r->getLabels ());
      // A symbolic relation has no geometry, so its transform stays the identity and it has no
      // bonds or face pairs.
      EXPECT_TRUE (near (HomogeneousTransfo (), r->getTransfo ()));
      EXPECT_TRUE (r->getHBondFlows ().empty () && r->getPairedFaces ().empty ());
      delete r;
    }
}

TEST (Relation, PredicatesAndTextForm)
{
  FramedResidue a (ResidueType::rRG, ResId ('A', 12, ' '));
  FramedResidue b (ResidueType::rRU, ResId ('A', 13, ' '));
  TestRelation r;
  // Without residues the text form is empty rather than a partial line.
  EXPECT_EQ ("", text (r)) << "no residues, no text";
  EXPECT_FALSE (r.is (PropertyType::pAdjacent));

  r.ref = &a;
  r.res = &b;
  r.labels.insert (PropertyType::pAdjacent5p);
  // The mask bit is set by hand here because no stage is run.
  r.type_aspb = 8;
  EXPECT_EQ ("{A12R:G -> A13R:U: adjacent_5p }", text (r));
  EXPECT_EQ ("{A12R:G -> A13R:U: adjacent_5p }", text (static_cast<const Relation*> (&r)));
  // is() also accepts a more general type (pAdjacent matches pAdjacent5p), while has() needs the
  // exact label.
  EXPECT_TRUE (r.is (PropertyType::pAdjacent));
  EXPECT_TRUE (r.is (PropertyType::pAdjacent5p));
  EXPECT_FALSE (r.is (PropertyType::pAdjacent3p));
  EXPECT_FALSE (r.has (PropertyType::pAdjacent));
  EXPECT_TRUE (r.has (PropertyType::pAdjacent5p));
  EXPECT_TRUE (r.isAdjacent () && !r.isStacking () && !r.isPairing ());

  // Face pairs are printed only for a pairing; labels in creation order, whatever the
  // order of insertion.
  r.pairedFaces = { { PropertyType::pWw, PropertyType::pWs }, { PropertyType::pBh, PropertyType::pRibose } };
  // The face pairs are already stored, but they stay out of the text until the pairing label is
  // present.
  EXPECT_EQ ("{A12R:G -> A13R:U: adjacent_5p }", text (r));
  r.labels.insert (PropertyType::pCis);
  r.labels.insert (PropertyType::pPairing);
  // cis was inserted before pairing, yet it prints after it, following the order in which the
  // label types were created.
  EXPECT_EQ ("{A12R:G -> A13R:U: adjacent_5p pairing cis Ww/Ws Bh/O2' }", text (r));

  // parseType on an unknown name creates a new type, which sorts after every built-in label.
  const PropertyType *later = PropertyType::parseType ("zz_run_time_label");
  r.labels.insert (later);
  EXPECT_EQ (later, *r.getLabels ().rbegin ()) << "a label made at run time comes last";
}

TEST (Relation, InvertTwiceGivesTheRelationBack)
{
  Filled f;
  const std::string before = record (f.r);
  const HomogeneousTransfo tfo = f.r.tfo, po4 = f.r.po4_tfo;

  // Inversion swaps ref and res and their faces, maps adjacent_5p to adjacent_3p and upward to
  // downward, keeps pairing and cis, and flips each face pair.
  f.r.invert ();
  EXPECT_EQ (&f.a13, f.r.getRef ());
  EXPECT_EQ (&f.a12, f.r.getRes ());
  EXPECT_EQ (PropertyType::pWs, f.r.getRefFace ());
  EXPECT_EQ (PropertyType::pWw, f.r.getResFace ());
  Relation::LabelSet inverted { PropertyType::pAdjacent3p, PropertyType::pDownward,
                                PropertyType::pPairing, PropertyType::pCis };
  EXPECT_EQ (inverted, f.r.getLabels ());
  std::vector<Relation::FacePair> faces { { PropertyType::pWs, PropertyType::pWw },
                                          { PropertyType::pRibose, PropertyType::pBh } };
  EXPECT_EQ (faces, f.r.getPairedFaces ());
  EXPECT_TRUE (near (tfo.invert (), f.r.getTransfo ()));
  // Because the A bit is set, the phosphate frame is carried into the new ref's frame as
  // tfo⁻¹·po4.
  EXPECT_TRUE (near (tfo.invert () * po4, f.r.getPhosphateTransfo ()));
  EXPECT_EQ (14, f.r.getAnnotationType ());
  EXPECT_EQ (2u, f.r.getHBondFlows ().size ());
  EXPECT_EQ ("{A13R:C -> A12R:G: adjacent_3p downward pairing cis Ws/Ww O2'/Bh }", text (f.r));

  f.r.invert ();
  EXPECT_EQ (&f.a12, f.r.getRef ());
  EXPECT_TRUE (near (tfo, f.r.getTransfo ()));
  EXPECT_TRUE (near (po4, f.r.getPhosphateTransfo ()));
  // The two inversions are already checked within tolerance above; restoring the exact transforms
  // lets the record comparison check every other byte exactly.
  f.r.tfo = tfo;
  f.r.po4_tfo = po4;
  EXPECT_EQ (before, record (f.r)) << "everything else comes back exactly";

  // Without the adjacency bit the phosphate frame stays as it is.
  f.r.type_aspb = 4;
  f.r.invert ();
  EXPECT_TRUE (near (po4, f.r.getPhosphateTransfo ()));
  // With it and an identity phosphate frame, the frame becomes the new tfo.
  f.r.type_aspb = 8;
  // With an identity phosphate frame, tfo⁻¹·identity is exactly the new tfo, so both getters must
  // agree.
  f.r.po4_tfo.setIdentity ();
  f.r.invert ();
  EXPECT_TRUE (near (f.r.getTransfo (), f.r.getPhosphateTransfo ()));
}

TEST (Relation, EmptyRecordBytes)
{
  FramedResidue a (ResidueType::rRG, ResId ('A', 1, ' '));
  FramedResidue b (ResidueType::rRC, ResId ('B', 2, ' '));
  Relation r (&a, &b);
  const std::string bytes = record (r);
  // 190 = 8 + 8 for the two residue ids, 64 + 64 for two 4×4 float matrices, 8 + 8 for the empty
  // face keys, 8 for the label count, 2 for type_aspb, 8 for the bond count, 4 for sum_flow and 8
  // for the pair count.
  ASSERT_EQ (190u, bytes.size ());

  // Big-endian IEEE floats: 3F 80 00 00 is 1.0f. A residue id is a 4-byte number followed by chain
  // and insertion code in two bytes each (00 41 for 'A', 00 20 for space).
  const std::string one = "3F 80 00 00", zero = "00 00 00 00";
  const std::string identity = one + " " + zero + " " + zero + " " + zero + " "
    + zero + " " + one + " " + zero + " " + zero + " "
    + zero + " " + zero + " " + one + " " + zero + " "
    + zero + " " + zero + " " + zero + " " + one;
  const std::string count0 = "00 00 00 00 00 00 00 00";
  EXPECT_EQ ("00 00 00 01 00 41 00 20 "       // ref A1
             "00 00 00 02 00 42 00 20 "       // res B2
             + identity + " " + identity + " "  // tfo, po4_tfo
             + count0 + " " + count0 + " "    // empty face keys
             + count0 + " 00 00 "             // no labels, type_aspb
             + count0 + " " + zero + " "      // no bonds, sum_flow
             + count0,                        // no face pairs
             hex (bytes));

  TestRelation full;
  full.ref = &a;
  full.res = &b;
  full.type_aspb = 15;
  // type_aspb is two bytes at offset 168, right after the 8-byte label count at 160; 15 is written
  // as 00 0F.
  EXPECT_EQ ("00 0F", hex (record (full).substr (168, 2)));

  // Nothing is written for a relation without residues.
  std::stringbuf buf;
  oBinstream obs (&buf);
  // The throw must come before any byte is written, so the buffer stays empty.
  EXPECT_THROW (Relation ().write (obs), NullPointerException);
  EXPECT_EQ ("", buf.str ());
}

TEST (Relation, RecordRoundTrip)
{
  Filled f;
  const std::string bytes = record (f.r);
  // The map is keyed by residue id; read resolves ref, res and every bond residue through it.
  Relation::ResidueMap resMap { { f.a12.getResId (), &f.a12 }, { f.a13.getResId (), &f.a13 } };

  // Twice in a row: the reader stops exactly at the end of each record.
  std::stringbuf buf (bytes + bytes);
  iBinstream ibs (&buf);
  for (int i = 0; i < 2; ++i)
    {
      Relation back;
      back.read (ibs, resMap);
      ASSERT_TRUE (ibs.good ());
      EXPECT_EQ (bytes, record (back));
      EXPECT_EQ (&f.a12, back.getRef ());
      EXPECT_EQ (&f.a13, back.getRes ());
      ASSERT_EQ (2u, back.getHBondFlows ().size ());
      EXPECT_EQ (&f.a12, back.getHBondFlows ()[0].hbond.getDonorResidue ());
      EXPECT_EQ (&f.a13, back.getHBondFlows ()[0].hbond.getAcceptorResidue ());
      EXPECT_EQ (&f.a13, back.getHBondFlows ()[1].hbond.getDonorResidue ());
      EXPECT_EQ (0.5f, back.getHBondFlows ()[1].flow);
      EXPECT_EQ (text (f.r), text (back));
    }
  // After two records the stream is exactly at its end, so no trailing byte was left unread or
  // read too far.
  EXPECT_EQ (std::char_traits<char>::eof (), ibs.peek ());

  // A repeated label is kept once; an unknown key becomes a new label.
  TestRelation plain;
  plain.ref = &f.a12;
  plain.res = &f.a13;
  std::string labelled = record (plain);
  const std::string cis = u64 (3) + "cis", novel = u64 (13) + "zz_novel_face";
  // Offset 160 is the 8-byte label count (8 + 8 + 64 + 64 + 8 + 8). It is replaced by a count of 3
  // followed by three length-prefixed keys: cis twice, then a name no type has yet.
  labelled.replace (160, 8, u64 (3) + cis + cis + novel);
  Relation back;
  EXPECT_EQ ("", readError (back, labelled, resMap));
  const PropertyType *made = PropertyType::parseType ("zz_novel_face");
  Relation::LabelSet expected { PropertyType::pCis, made };
  EXPECT_EQ (expected, back.getLabels ());
}

TEST (Relation, DamagedRecordsAreRefusedWholeAndChangeNothing)
{
  Filled f;
  const std::string bytes = record (f.r);
  FramedResidue other (ResidueType::rRA, ResId ('Z', 9, ' '));
  Relation::ResidueMap both { { f.a12.getResId (), &f.a12 }, { f.a13.getResId (), &f.a13 } };
  Relation::ResidueMap onlyRef { { f.a12.getResId (), &f.a12 } };
  Relation::ResidueMap onlyRes { { f.a13.getResId (), &f.a13 } };

  // Offsets in the record of Filled: its labels follow "adjacent_5p", its face pairs take
  // the last 41 bytes, after their count.
  const std::size_t firstLabel = bytes.find ("adjacent_5p");
  ASSERT_NE (std::string::npos, firstLabel);
  // 11 is the length of "adjacent_5p", and 3 more bytes land inside the 8-byte length prefix of
  // the next label, so reading fails partway through that prefix.
  const std::string labelsCut = bytes.substr (0, firstLabel + 11 + 3);  // inside the second
  // The pair count is the 8 bytes before the last 41; sum_flow is the 4 bytes before it.
  const std::size_t pairCount = bytes.size () - 41 - 8;
  // The count has a bit above 32 set, and only the first 20 bytes of pairs follow, which the case
  // name calls one pair present.
  const std::string manyPairs = bytes.substr (0, pairCount)
    + u64 ((std::uint64_t (1) << 32) + 6) + bytes.substr (pairCount + 8, 20);
  std::string maxBonds = bytes;
  // The bond count 2 is found as the 8 bytes right before the first bond's encoding, which begins
  // with the 3-character key "N1" and its length prefix.
  const std::size_t bondCount = bytes.find (u64 (2) + u64 (2) + "N1");
  ASSERT_NE (std::string::npos, bondCount);
  maxBonds.replace (bondCount, 8, u64 (~std::uint64_t (0)));

  struct { const char *what; std::string bytes; const Relation::ResidueMap *map; const char *error; } cases[] = {
    { "ref missing", bytes, &onlyRes, "NoSuchElementException: cannot find residue id A12" },
    { "res missing", bytes, &onlyRef, "NoSuchElementException: cannot find residue id A13" },
    { "label cut", labelsCut, &both, "read failure, 2 to go." },
    { "2^32 + 6 pairs, one there", manyPairs, &both, "read failure, 4 to go." },
    { "2^64 - 1 bonds", maxBonds, &both, "read failure, 4294967292 to go." },
    { "sum_flow cut", bytes.substr (0, pairCount - 2), &both, "read failure, 0 to go." },
    { "last face cut", bytes.substr (0, bytes.size () - 1), &both, "read failure, 0 to go." },
    { "no record", "", &both, "read failure, 0 to go." },
  };
  for (const auto &c : cases)
    {
      // Each case reads into a fresh fully filled relation, so "changes nothing" is checked
      // against a byte-exact record of every field.
      Filled target;
      const std::string before = record (target.r);
      std::streampos end;
      EXPECT_EQ (c.error, readError (target.r, c.bytes, *c.map, &end)) << c.what;
      EXPECT_EQ (before, record (target.r)) << c.what;
      EXPECT_EQ (&target.a12, target.r.getRef ()) << c.what;
      // Missing residues are reported only after the whole record is consumed, which leaves the
      // stream at the next record boundary.
      if (std::string (c.error).find ("cannot find") != std::string::npos)
        {
          EXPECT_EQ (std::streamoff (c.bytes.size ()), std::streamoff (end))
            << c.what << ": the whole record is read first";
        }
    }

  // A bond naming a residue the map lacks: reported once the record is read.
  TestRelation stranger;
  stranger.ref = &f.a12;
  stranger.res = &f.a13;
  stranger.hbonds.push_back (HBondFlow (boundBond (AtomType::aN1, AtomType::aH1, AtomType::aN3,
                                                   AtomType::aLP3, 0.5f, &other, &f.a13), 0.5f));
  // A good record follows the bad one, to show that a failed lookup still leaves the stream at the
  // next record.
  const std::string strangerBytes = record (stranger) + bytes;
  std::stringbuf buf (strangerBytes);
  iBinstream ibs (&buf);
  Filled target;
  EXPECT_THROW (target.r.read (ibs, both), NoSuchElementException);
  EXPECT_EQ (bytes, record (target.r));
  target.r.read (ibs, both);  // the next record follows at once
  EXPECT_EQ (bytes, record (target.r));
}

TEST (Relation, ReassignResiduePointers)
{
  Filled f;
  FramedResidue c12 (ResidueType::rRG, ResId ('A', 12, ' '));
  FramedResidue c13 (ResidueType::rRC, ResId ('A', 13, ' '));
  FramedResidue c14 (ResidueType::rRC, ResId ('A', 14, ' '));

  // Onto its own residues: nothing changes.
  f.r.reassignResiduePointers (Relation::ResidueSet { &f.a12, &f.a13 });
  EXPECT_EQ (&f.a12, f.r.getRef ());
  EXPECT_EQ (&f.a13, f.r.getHBondFlows ()[1].hbond.getDonorResidue ());

  // Onto copies with the same identifiers: the relation and its bonds move.
  TestRelation moved (f.r);
  moved.reassignResiduePointers (Relation::ResidueSet { &c12, &c13, &c14 });
  EXPECT_EQ (&c12, moved.getRef ());
  EXPECT_EQ (&c13, moved.getRes ());
  EXPECT_EQ (&c12, moved.getHBondFlows ()[0].hbond.getDonorResidue ());
  EXPECT_EQ (&c13, moved.getHBondFlows ()[0].hbond.getAcceptorResidue ());
  EXPECT_EQ (&c13, moved.getHBondFlows ()[1].hbond.getDonorResidue ());
  EXPECT_EQ (&c12, moved.getHBondFlows ()[1].hbond.getAcceptorResidue ());
  // The record stores residue ids, not addresses, so moving onto same-id copies leaves it
  // byte-identical.
  EXPECT_EQ (record (f.r), record (moved));

  // Failures leave everything as it was.
  struct { const char *what; Relation::ResidueSet set; const char *message; } cases[] = {
    { "no res", { &c12 }, "NoSuchElementException: Relation's 'res' residue <A13:R:C> not found in reassign target set." },
    { "no ref", { &c13 }, "NoSuchElementException: Relation's 'ref' residue <A12:R:G> not found in reassign target set." },
    { "empty", {}, "NoSuchElementException: Relation's 'ref' residue <A12:R:G> not found in reassign target set." },
  };
  for (const auto &c : cases)
    {
      TestRelation r (f.r);
      try
        {
          r.reassignResiduePointers (c.set);
          ADD_FAILURE () << c.what;
        }
      catch (const NoSuchElementException &ex)
        {
          EXPECT_STREQ (c.message, ex.what ()) << c.what;
        }
      EXPECT_EQ (&f.a12, r.getRef ());
      EXPECT_EQ (&f.a13, r.getRes ());
      EXPECT_EQ (&f.a12, r.getHBondFlows ()[0].hbond.getDonorResidue ());
    }

  // A bond whose donor is neither residue: its acceptor is not moved, nor anything else.
  TestRelation odd (f.r);
  // c14 is in the target set, yet its donor is still reported missing: bond residues are matched
  // against the relation's own two residues, and all checks finish before anything is assigned.
  odd.hbonds.push_back (HBondFlow (boundBond (AtomType::aN1, AtomType::aH1, AtomType::aN3,
                                              AtomType::aLP3, 0.5f, &c14, &f.a13), 0.5f));
  try
    {
      odd.reassignResiduePointers (Relation::ResidueSet { &c12, &c13, &c14 });
      ADD_FAILURE () << "no exception";
    }
  catch (const NoSuchElementException &ex)
    {
      EXPECT_STREQ ("NoSuchElementException: HBond's donor residue <A14:R:C> not found in reassign target set.",
                    ex.what ());
    }
  EXPECT_EQ (&f.a12, odd.getRef ());
  EXPECT_EQ (&f.a12, odd.getHBondFlows ()[0].hbond.getDonorResidue ());
  EXPECT_EQ (&f.a13, odd.getHBondFlows ()[2].hbond.getAcceptorResidue ());

  // The pair form checks identifier and type.
  TestRelation pairForm (f.r);
  // The pair form takes the new ref and res directly, and bond ends follow them.
  pairForm.reassignResiduePointers (&c12, &c13);
  EXPECT_EQ (&c12, pairForm.getRef ());
  EXPECT_EQ (&c12, pairForm.getHBondFlows ()[1].hbond.getAcceptorResidue ());
  FramedResidue wrongType (ResidueType::rRU, ResId ('A', 13, ' '));
  try
    {
      // The residue id matches but the type is U instead of C, which is enough to refuse; the
      // earlier move onto c12 stays as it was.
      pairForm.reassignResiduePointers (&f.a12, &wrongType);
      ADD_FAILURE () << "no exception";
    }
  catch (const NoSuchElementException &ex)
    {
      EXPECT_STREQ ("NoSuchElementException: Relation's 'res' residue <A13:R:C> mismatched to target <A13:R:U>",
                    ex.what ());
    }
  EXPECT_EQ (&c12, pairForm.getRef ());

  // Two residues with one identifier: every bond residue goes to the first.
  TestRelation same (f.r);
  FramedResidue twin (ResidueType::rRG, ResId ('A', 12, ' '));
  // ref and res now share id A12, so a bond end matched by id cannot tell them apart.
  same.res = &twin;
  for (HBondFlow &hf : same.hbonds)
    hf = HBondFlow (boundBond (AtomType::aN1, AtomType::aH1, AtomType::aN3, AtomType::aLP3,
                               0.5f, &f.a12, &twin), 0.5f);
  same.reassignResiduePointers (&c12, &twin);
  EXPECT_EQ (&twin, same.getRes ());
  // Both ends of every bond land on c12, the target given for ref, even though the acceptor was
  // twin; getRes still gives twin.
  EXPECT_EQ (&c12, same.getHBondFlows ()[0].hbond.getAcceptorResidue ());
  EXPECT_EQ (&c12, same.getHBondFlows ()[0].hbond.getDonorResidue ());
}
