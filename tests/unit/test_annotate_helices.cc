// The helix analyses of the annotated model: which relations count as helix pairings, the
// helix search that builds nothing, and the printout of helices on gOut.
#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>

#include "AnnotateModel.h"
#include "Messagestream.h"
#include "Pdbstream.h"
#include "PropertyType.h"
#include "RelationTestUtil.h"
#include "TestSupport.h"

namespace annotate
{
  struct AnnotateModelTestAccess
  {
    static bool isHelixPairing (AnnotateModel &model, const ribozen::Relation &rel)
    {
      return model.isHelixPairing (rel);
    }
  };
}

using namespace ribozen;
using annotate::AnnotateModel;
using annotate::AnnotateModelTestAccess;
using annotate::BasePair;
using annotate::Helix;

namespace
{
  // gOut's format comes back after a test: the printout leaves it left-adjusted, and the
  // annotation's dropped traces set its precision.
  struct FormatGuard
  {
    std::ios::fmtflags flags = gOut.flags ();
    std::streamsize precision = gOut.precision ();
    ~FormatGuard () { gOut.flags (flags); gOut.precision (precision); }
  };

  // The entries of a list with their labels and identifiers.
  template <class List>
  std::string entries (const List &list)
  {
    std::ostringstream out;
    for (const auto &e : list)
      out << e.first << ":" << e.fResId << "-" << e.second << ":" << e.rResId << " ";
    return out.str ();
  }

  BasePair pairOf (AnnotateModel &model, const ResId &a, const ResId &b)
  {
    Residue *ra = &*model.safeFind (a);
    Residue *rb = &*model.safeFind (b);
    return BasePair (model.getVertexLabel (ra), a, model.getVertexLabel (rb), b);
  }
}

TEST (AnnotateHelices, HelixPairingNeedsPairingAndAClass)
{
  struct Case
  {
    const char *what;
    std::initializer_list<const PropertyType*> labels;
    bool expected;
  };
  const Case cases[] = {
    { "pairing, one_hbond", { PropertyType::pPairing, PropertyType::pOneHbond }, true },
    { "pairing, a one-bond class", { PropertyType::pPairing, PropertyType::p29 }, true },
    { "pairing, Saenger XIX", { PropertyType::pPairing, PropertyType::pAntiparallel,
                                PropertyType::pCis, PropertyType::pXIX }, true },
    { "pairing without a class", { PropertyType::pPairing, PropertyType::pParallel,
                                   PropertyType::pCis }, false },
    { "stacking", { PropertyType::pStack, PropertyType::pUpward }, false },
  };
  AnnotateModel model (ResIdSet (), 0, nullptr);
  for (const Case &c : cases)
    {
      reltest::TestRelation rel;
      rel.labels.insert (c.labels.begin (), c.labels.end ());
      EXPECT_EQ (c.expected, AnnotateModelTestAccess::isHelixPairing (model, rel)) << c.what;
    }
}

// On a real hairpin: both of its pairs (one Saenger, one one-hydrogen-bond) are helix
// pairings, and the search leaves the model as it was.
TEST (AnnotateHelices, FindHelicesChangesNothing)
{
  FormatGuard guard;
  izfPdbstream ips (testsupport::dataFile ("GNRA.pdb").c_str ());
  ASSERT_FALSE (ips.fail ());
  AnnotateModel model (ResIdSet (), 0, nullptr);
  ips >> model;
  model.annotate ();
  ASSERT_EQ (2u, model.basepairs.size ());
  for (const BasePair &p : model.basepairs)
    EXPECT_TRUE (AnnotateModelTestAccess::isHelixPairing (
                   model, *model.internalGetEdge (p.first, p.second))) << p.fResId;

  const std::string pairs = entries (model.basepairs);
  const std::string stacks = entries (model.stacks);
  const std::string links = entries (model.links);
  const std::vector<unsigned int> marks = model.marks;
  const size_t residues = model.size ();
  const size_t edges = model.edgeSize ();

  model.findHelices ();
  EXPECT_TRUE (model.helices.empty ());
  EXPECT_EQ (pairs, entries (model.basepairs));
  EXPECT_EQ (stacks, entries (model.stacks));
  EXPECT_EQ (links, entries (model.links));
  EXPECT_EQ (marks, model.marks);
  EXPECT_EQ (residues, model.size ());
  EXPECT_EQ (edges, model.edgeSize ());
}

// Each strand line pads only the first piece of its first identifier to six columns; a
// residue that is not a nucleic acid prints as X; a helix without pairs prints its title only.
TEST (AnnotateHelices, DumpHelices)
{
  FormatGuard guard;
  AnnotateModel model (ResIdSet (), 0, nullptr);
  const ResId a1 ('A', 1, ' '), a2 ('A', 2, ' '), a19 ('A', 19, ' '), a20 ('A', 20, ' ');
  const ResId w7 (' ', 7, ' '), b8 ('B', 8, ' ');
  model.insert (Residue (ResidueType::rRG, a1));
  model.insert (Residue (ResidueType::rRC, a2));
  model.insert (Residue (ResidueType::rRG, a19));
  model.insert (Residue (ResidueType::rRC, a20));
  model.insert (Residue (ResidueType::rALA, w7));
  model.insert (Residue (ResidueType::rRU, b8));

  Helix first;
  first.push_back (pairOf (model, a1, a20));
  first.push_back (pairOf (model, a2, a19));
  Helix second;
  second.push_back (pairOf (model, w7, b8));
  model.helices = { first, second, Helix () };

  gOut.setf (std::ios::right, std::ios::adjustfield);
  testing::internal::CaptureStdout ();
  model.dumpHelices ();
  EXPECT_EQ ("H0, length = 2\n"
             "     A1-GC-A2\n"
             "     A20-CG-A19\n"
             "H1, length = 1\n"
             "     7-X-7\n"
             "     B8-U-B8\n"
             "H2, length = 0\n", testing::internal::GetCapturedStdout ());
  EXPECT_EQ (std::ios::left, gOut.flags () & std::ios::adjustfield);

  // No helix: nothing written, and gOut is still left-adjusted.
  model.helices.clear ();
  gOut.setf (std::ios::right, std::ios::adjustfield);
  testing::internal::CaptureStdout ();
  model.dumpHelices ();
  EXPECT_EQ ("", testing::internal::GetCapturedStdout ());
  EXPECT_EQ (std::ios::left, gOut.flags () & std::ios::adjustfield);
}
