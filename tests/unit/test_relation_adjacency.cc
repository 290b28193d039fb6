// The adjacency stage: the four link tests in their order, the 2.0 angstrom threshold, and
// the frame of the linking phosphate with its failure report.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "AnalysisTestUtil.h"
#include "ResidueTestUtil.h"

using namespace ribozen;
using namespace anatest;

namespace
{
  struct Placed
  {
    // Holds the address of the AtomType pointer and dereferences it only when the atom is built.
    const AtomType * const *type;
    float x, y, z;
  };

  std::unique_ptr<Residue> build (const ResidueType *type, const ResId &id,
                                  const std::vector<Placed> &atoms)
  {
    std::unique_ptr<Residue> r (new Residue (type, id));
    for (const Placed &a : atoms)
      r->insert (Atom (a.x, a.y, a.z, *a.type));
    // finalize runs after all atoms are inserted, so the residue's referential is computed from
    // the complete set.
    r->finalize ();
    return r;
  }

  // A phosphate group whose P lies at (x, y, z).
  std::vector<Placed> phosphate (float x, float y, float z)
  {
    // Fixed offsets from P give every group the same shape, so a frame built from it depends only
    // on where P is.
    return { { &AtomType::aP, x, y, z },
             { &AtomType::aO1P, x + 0.5f, y + 1.3f, z },
             { &AtomType::aO2P, x + 0.5f, y - 0.6f, z + 1.2f },
             { &AtomType::aO5p, x + 0.6f, y - 0.7f, z - 1.2f } };
  }

  std::vector<Placed> operator+ (std::vector<Placed> a, const std::vector<Placed> &b)
  {
    a.insert (a.end (), b.begin (), b.end ());
    return a;
  }

  // The phosphate frame of O3' (from o3) and the group (from group), in ref's frame.
  HomogeneousTransfo phosphateFrame (const Residue &ref, const Residue &o3, const Residue &group)
  {
    // Builds the phosphate from one residue's O3' and the other's group, as the link can run
    // either way; safeFind makes a missing atom an error here and not a silent gap.
    Residue po4 (ResidueType::rPhosphate, ResId ());
    po4.insert (*o3.safeFind (AtomType::aO3p));
    for (const AtomType *t : { AtomType::aP, AtomType::aO1P, AtomType::aO2P, AtomType::aO5p })
      po4.insert (*group.safeFind (t));
    po4.finalize ();
    // The frame is expressed in ref's frame (ref⁻¹·po4), the same convention as the relation's
    // transform.
    return ref.getReferential ().invert () * po4.getReferential ();
  }

  struct LinkCase
  {
    const char *name;
    const ResidueType * const *refType;
    std::vector<Placed> refAtoms;
    const ResidueType * const *resType;
    std::vector<Placed> resAtoms;
    const PropertyType * const *label;
    // Where the phosphate frame's O3' and group come from: 'f' ref, 's' res, 0 no frame.
    char o3From;
    char groupFrom;
  };
}

TEST (RelationAdjacency, LinkTestsInOrder)
{
  const std::vector<Placed> ring = { { &AtomType::aN9, 0, 0, 0 }, { &AtomType::aC8, 1, 0.2f, 0 },
                                     { &AtomType::aC4, 0.1f, 1, 0.3f } };
  // Distances: 10 → 12 is exactly 2.0 and is linked, while 12.01 is not. In the third case O3' at
  // (18.5, 0.5) is √2.5 ≈ 1.58 from P at 20. In the fourth, both directions are in reach (1.5 and
  // 1.0), yet ref's O3' to res's P is tested first and wins. Peptide C (2, 1.2) to N (3.2, 1.5) is
  // about 1.24. The phosphate residue's P is 1.6 away but gives no frame.
  const std::vector<LinkCase> cases =
    {
      { "O3' of ref at 2.0 from P of res", &ResidueType::rRA,
        ring + std::vector<Placed> { { &AtomType::aO3p, 10, 0, 0 } },
        &ResidueType::rRC, phosphate (12, 0, 0), &PropertyType::pAdjacent5p, 'f', 's' },
      { "O3' of ref at 2.01 from P of res", &ResidueType::rRA,
        ring + std::vector<Placed> { { &AtomType::aO3p, 10, 0, 0 } },
        &ResidueType::rRC, phosphate (12.01f, 0, 0), &PropertyType::pNull, 0, 0 },
      { "ref without O3', its P near O3' of res", &ResidueType::rRA,
        ring + phosphate (20, 0, 0),
        &ResidueType::rRC, phosphate (-5, 0, 0) + std::vector<Placed> { { &AtomType::aO3p, 18.5f, 0.5f, 0 } },
        &PropertyType::pAdjacent3p, 's', 'f' },
      { "both directions within reach", &ResidueType::rRA,
        ring + phosphate (20, 0, 0) + std::vector<Placed> { { &AtomType::aO3p, 10, 0, 0 } },
        &ResidueType::rRC, phosphate (11.5f, 0, 0) + std::vector<Placed> { { &AtomType::aO3p, 19, 0, 0 } },
        &PropertyType::pAdjacent5p, 'f', 's' },
      { "peptide C of ref to N of res", &ResidueType::rGLY,
        { { &AtomType::aN, 0, 0, 0 }, { &AtomType::aCA, 1.4f, 0, 0 }, { &AtomType::aC, 2, 1.2f, 0 } },
        &ResidueType::rALA,
        { { &AtomType::aN, 3.2f, 1.5f, 0 }, { &AtomType::aCA, 4.4f, 1, 0 }, { &AtomType::aC, 5.5f, 2, 0 } },
        &PropertyType::pAdjacent5p, 0, 0 },
      { "peptide C of res to N of ref", &ResidueType::rALA,
        { { &AtomType::aN, 3.2f, 1.5f, 0 }, { &AtomType::aCA, 4.4f, 1, 0 }, { &AtomType::aC, 5.5f, 2, 0 } },
        &ResidueType::rGLY,
        { { &AtomType::aN, 0, 0, 0 }, { &AtomType::aCA, 1.4f, 0, 0 }, { &AtomType::aC, 2, 1.2f, 0 } },
        &PropertyType::pAdjacent3p, 0, 0 },
      { "nucleotide linked to a phosphate residue", &ResidueType::rRA,
        ring + std::vector<Placed> { { &AtomType::aO3p, 10, 0, 0 } },
        &ResidueType::rPhosphate, phosphate (11.6f, 0, 0), &PropertyType::pAdjacent5p, 0, 0 },
    };

  for (const LinkCase &c : cases)
    {
      SCOPED_TRACE (c.name);
      std::unique_ptr<Residue> a = build (*c.refType, ResId ('A', 1, ' '), c.refAtoms);
      std::unique_ptr<Residue> b = build (*c.resType, ResId ('A', 2, ' '), c.resAtoms);
      Probe r (a.get (), b.get ());
      // A successful link, or none at all, must print nothing even at verbosity 3.
      std::string out = restest::outAtLevel (3, [&] { r.areAdjacent (); });
      EXPECT_EQ ("", out);
      if (*c.label == PropertyType::pNull)
        {
          EXPECT_TRUE (r.empty ());
          EXPECT_EQ (0, r.getAnnotationType ());
        }
      else
        {
          EXPECT_EQ (Relation::LabelSet { *c.label }, r.getLabels ());
          // Only the adjacency bit is set; no other stage runs as a side effect.
          EXPECT_EQ (int (Relation::adjacent_mask), r.getAnnotationType ());
          EXPECT_TRUE (r.is (PropertyType::pAdjacent));
        }
      HomogeneousTransfo want;
      // Cases without an O3' source expect the identity frame, for example peptide links and the
      // phosphate residue.
      if (c.o3From != 0)
        want = phosphateFrame (*a, c.o3From == 'f' ? *a : *b, c.groupFrom == 'f' ? *a : *b);
      EXPECT_TRUE (sameTransfo (r.getPhosphateTransfo (), want, 1e-5f));
    }
}

TEST (RelationAdjacency, MissingO1PKeepsTheLinkAndReports)
{
  std::unique_ptr<Residue> a = ideal (ResidueType::rRA, ResId ('A', 1, ' '));
  std::unique_ptr<Residue> b = ideal (ResidueType::rRC, ResId ('A', 2, ' '),
                                      HomogeneousTransfo::translation (0, 0, 3.4f));
  // O3' at (3, 3, 1.5) is 1.5 from P at (4.5, 3, 1.5), well within 2.0, but O1P is left out of the
  // group.
  a->insert (Atom (3, 3, 1.5f, AtomType::aO3p));
  for (const Placed &p : phosphate (4.5f, 3, 1.5f))
    if (*p.type != AtomType::aO1P)
      b->insert (Atom (p.x, p.y, p.z, *p.type));

  Probe r (a.get (), b.get ());
  // A non-identity starting frame proves that the failure resets it to identity and does not just
  // leave it alone.
  r.po4_tfo = HomogeneousTransfo::translation (1, 2, 3);
  std::string out = restest::outAtLevel (3, [&] { r.areAdjacent (); });
  EXPECT_EQ (0u, out.find ("unable to compute phosphate transfo in adjacent relation: "));
  EXPECT_NE (std::string::npos, out.find ("missing atom O1P"));
  EXPECT_EQ ('\n', out.back ());
  // Exactly one line, ending in a newline, is printed for the failure.
  EXPECT_EQ (1, std::count (out.begin (), out.end (), '\n'));
  EXPECT_TRUE (r.has (PropertyType::pAdjacent5p));
  EXPECT_TRUE (r.isAdjacent ());
  EXPECT_TRUE (sameTransfo (r.getPhosphateTransfo (), HomogeneousTransfo (), 0));

  // Below level 3 the report is not shown.
  Probe quiet (a.get (), b.get ());
  // Verbosity 2 is below the report's level, so the same failure prints nothing.
  EXPECT_EQ ("", restest::outAtLevel (2, [&] { quiet.areAdjacent (); }));
}

TEST (RelationAdjacency, NoLinkResetsThePhosphateFrame)
{
  std::unique_ptr<Residue> a = ideal (ResidueType::rRA, ResId ('A', 1, ' '));
  std::unique_ptr<Residue> b = ideal (ResidueType::rRC, ResId ('A', 2, ' '),
                                      HomogeneousTransfo::translation (0, 0, 3.4f));
  Probe r (a.get (), b.get ());
  // The preset frame must be cleared even when no link is found.
  r.po4_tfo = HomogeneousTransfo::translation (1, 2, 3);
  r.areAdjacent ();
  EXPECT_TRUE (r.empty ());
  EXPECT_TRUE (sameTransfo (r.getPhosphateTransfo (), HomogeneousTransfo (), 0));
}
