// The pairing stage on ideal bases: the canonical Watson-Crick and wobble pairs with their
// classes and faces, one hydrogen shared by two lone pairs, a pair without candidates, the
// whole analysis of two adjacent stacked nucleotides with its inverted clone, and pairs
// analysed one after another with shared atom lists and flow network.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AnalysisTestUtil.h"
#include "ResidueSites.h"
#include "ResidueTestUtil.h"
#include "TestSupport.h"

using namespace ribozen;
using namespace anatest;

namespace
{
  // A bond by its donor side (true: ref donates) and its four atom types.
  struct Bond
  {
    // True when the donor and hydrogen lie in the relation's ref residue, false when they lie in
    // res; findBond uses it to pick which residue must be the donor.
    bool refDonates;
    // Each field holds the address of an AtomType pointer, which is read only when findBond builds
    // the HBond to compare.
    const AtomType * const *donor;
    const AtomType * const *hydrogen;
    const AtomType * const *acceptor;
    const AtomType * const *lonepair;
  };

  // Returns the first flow of r whose bond has these four atom types and whose donor is the
  // residue that refDonates selects, or nullptr. The donor check separates two bonds with the same
  // atom types but opposite directions. The pointer refers into r's flow list.
  const HBondFlow* findBond (const Relation &r, const Bond &b)
  {
    // Built only to compare against each stored bond with ==.
    const HBond want (*b.donor, *b.hydrogen, *b.acceptor, *b.lonepair);
    const Residue *donor = b.refDonates ? r.getRef () : r.getRes ();
    for (const HBondFlow &f : r.getHBondFlows ())
      if (f.hbond == want && f.hbond.getDonorResidue () == donor)
        return &f;
    return nullptr;
  }

  // One canonical pair: the bonds it must show, its Saenger class label, and the faces expected
  // for ref and for res.
  struct PairCase
  {
    const CanonicalPair *pair;
    // Only these bonds are checked; other weaker flows may also be present.
    std::vector<Bond> main;
    const PropertyType * const *saenger;
    const PropertyType * const *refFace;
    const PropertyType * const *resFace;
  };
}

TEST (RelationPairing, CanonicalPairs)
{
  // In kCG the ref is C and the res is G, so the first bond (refDonates false) is donated by G's
  // N1 to C's N3, and the second by C's amino N4 to G's O6. In kGU the ref G uses Ww and the res U
  // uses Ws.
  const PairCase cases[] =
    {
      { &kCG,
        { { false, &AtomType::aN1, &AtomType::aH1, &AtomType::aN3, &AtomType::aLP3 },
          { true, &AtomType::aN4, &AtomType::a2H4, &AtomType::aO6, &AtomType::a2LP6 },
          { false, &AtomType::aN2, &AtomType::a2H2, &AtomType::aO2, &AtomType::a2LP2 } },
        &PropertyType::pXIX, &PropertyType::pWw, &PropertyType::pWw },
      { &kAU,
        { { true, &AtomType::aN6, &AtomType::a1H6, &AtomType::aO4, &AtomType::a2LP4 },
          { false, &AtomType::aN3, &AtomType::aH3, &AtomType::aN1, &AtomType::aLP1 } },
        &PropertyType::pXX, &PropertyType::pWw, &PropertyType::pWw },
      { &kGU,
        { { true, &AtomType::aN1, &AtomType::aH1, &AtomType::aO2, &AtomType::a2LP2 },
          { false, &AtomType::aN3, &AtomType::aH3, &AtomType::aO6, &AtomType::a2LP6 } },
        &PropertyType::pXXVIII, &PropertyType::pWw, &PropertyType::pWs },
    };

  for (const PairCase &c : cases)
    {
      SCOPED_TRACE (c.pair->name);
      // ref stays in its ideal frame; res is moved by the pair's placement rows, so res sits where
      // the pair puts it relative to ref.
      std::unique_ptr<Residue> a = ideal (*c.pair->refType, ResId ('A', 1, ' '));
      std::unique_ptr<Residue> b = ideal (*c.pair->resType, ResId ('B', 1, ' '),
                                          rows (c.pair->placement));
      Relation ab (a.get (), b.get ());
      // Only the pairing stage runs, so no stacking or adjacency labels can appear in the set
      // below.
      ab.arePaired ();
      for (const Bond &bond : c.main)
        {
          const HBondFlow *f = findBond (ab, bond);
          ASSERT_TRUE (f != nullptr) << *bond.donor << "-" << *bond.hydrogen;
          // Each main bond must be nearly ideal, with a value above 0.99.
          ASSERT_GT (f->hbond.getValue (), 0.99f) << f->hbond;
        }

      const Relation::LabelSet want = { PropertyType::pPairing, PropertyType::pAntiparallel,
                                        PropertyType::pCis, *c.saenger };
      EXPECT_EQ (want, ab.getLabels ());
      EXPECT_FALSE (ab.has (PropertyType::pOneHbond));
      EXPECT_TRUE (ab.isPairing ());
      EXPECT_EQ (*c.refFace, ab.getRefFace ());
      EXPECT_EQ (*c.resFace, ab.getResFace ());
      ASSERT_EQ (1u, ab.getPairedFaces ().size ());
      EXPECT_EQ (Relation::FacePair (*c.refFace, *c.resFace), ab.getPairedFaces ()[0]);
      // The stored flow sum must equal the sum of the individual flows.
      float sum = 0;
      for (const HBondFlow &f : ab.getHBondFlows ())
        sum += f.flow;
      EXPECT_FLOAT_EQ (sum, ab.getFlowSum ());
      EXPECT_GT (ab.getFlowSum (), 1.5f);

      // The other way round: the same class, the faces exchanged.
      Relation ba (b.get (), a.get ());
      ba.arePaired ();
      EXPECT_EQ (want, ba.getLabels ());
      EXPECT_EQ (*c.resFace, ba.getRefFace ());
      EXPECT_EQ (*c.refFace, ba.getResFace ());
      ASSERT_EQ (1u, ba.getPairedFaces ().size ());
      EXPECT_EQ (Relation::FacePair (*c.resFace, *c.refFace), ba.getPairedFaces ()[0]);
    }

  std::unique_ptr<Residue> c = ideal (ResidueType::rRC, ResId ('A', 1, ' '));
  std::unique_ptr<Residue> g = ideal (ResidueType::rRG, ResId ('B', 1, ' '), rows (kCG.placement));
  Relation cg (c.get (), g.get ());
  // The full annotation of the same C-G pair gives the pairing labels and then the two faces in
  // ref/res order.
  EXPECT_TRUE (cg.annotate (15));
  EXPECT_EQ ("{A1R:C -> B1R:G: pairing antiparallel cis XIX Ww/Ww }", testsupport::text (cg));
}

TEST (RelationPairing, OneHydrogenFacingTwoLonePairs)
{
  // The amino group of a guanine reaching the O2 of a cytosine with one hydrogen.
  const float placement[12] =
    { -0.189314246f, 0.240164429f, -0.952093124f, 4.44533253f,
      -0.918537855f, -0.386028349f, 0.0852669775f, 3.34712505f,
      -0.347056955f, 0.890675664f, 0.293681026f, 1.3114388f };
  std::unique_ptr<Residue> c = ideal (ResidueType::rRC, ResId ('A', 1, ' '));
  std::unique_ptr<Residue> g = ideal (ResidueType::rRG, ResId ('B', 1, ' '), rows (placement));
  Relation r (c.get (), g.get ());
  r.arePaired ();

  // The same G hydrogen 1H2 reaching both lone pairs of C's O2; they differ only in the lone pair
  // atom type.
  const HBondFlow *lp1 = findBond (r, { false, &AtomType::aN2, &AtomType::a1H2, &AtomType::aO2, &AtomType::a1LP2 });
  const HBondFlow *lp2 = findBond (r, { false, &AtomType::aN2, &AtomType::a1H2, &AtomType::aO2, &AtomType::a2LP2 });
  ASSERT_TRUE (lp1 != nullptr && lp2 != nullptr);
  // Exactly two flows, so these two bonds are the only candidates the network kept.
  ASSERT_EQ (2u, r.getHBondFlows ().size ());
  // Together the two bonds would carry more than the hydrogen can.
  ASSERT_GT (lp1->hbond.getValue () + lp2->hbond.getValue (), 1.1f);
  // The network lets the shared hydrogen carry a flow of 1 in total: if the two bond values were,
  // say, 0.7 and 0.6, their flows would still add up to 1.0.
  EXPECT_NEAR (1.0f, r.getFlowSum (), 1e-5f);
  // The flow is split unevenly, with the bond to 1LP2 carrying more.
  EXPECT_GT (lp1->flow, lp2->flow);

  // A single hydrogen gives the one-hbond label and class p126 instead of a Roman-numbered class.
  const Relation::LabelSet want = { PropertyType::pPairing, PropertyType::pOneHbond,
                                    PropertyType::pParallel, PropertyType::pTrans,
                                    PropertyType::p126 };
  EXPECT_EQ (want, r.getLabels ());
}

TEST (RelationPairing, NothingInRange)
{
  std::unique_ptr<Residue> c = ideal (ResidueType::rRC, ResId ('A', 1, ' '));
  // Moved 25 angstroms along x, so no donor, hydrogen or acceptor pair is close enough to become a
  // candidate.
  std::unique_ptr<Residue> g = ideal (ResidueType::rRG, ResId ('B', 1, ' '),
                                      HomogeneousTransfo::translation (25, 0, 0));
  Relation r (c.get (), g.get ());
  // The level-4 output ends by reporting a flow graph of size 2 and an empty list.
  std::string out = restest::outAtLevel (4, [&] { r.arePaired (); });
  const std::string tail = "MaximumFlowGraph.size () = 2\n[]\n";
  ASSERT_GE (out.size (), tail.size ());
  EXPECT_EQ (tail, out.substr (out.size () - tail.size ()));
  // Nothing is recorded: no labels, annotation type 0, no flows, zero flow sum and no face.
  EXPECT_TRUE (r.empty ());
  EXPECT_EQ (0, r.getAnnotationType ());
  EXPECT_TRUE (r.getHBondFlows ().empty ());
  EXPECT_EQ (0.0f, r.getFlowSum ());
  EXPECT_EQ (PropertyType::pNull, r.getRefFace ());
}

TEST (RelationPairing, AdjacentStackedNucleotides)
{
  std::unique_ptr<Residue> a = ideal (ResidueType::rRA, ResId ('A', 1, ' '));
  // c sits 3.4 angstroms straight above a along z, stacked on it.
  std::unique_ptr<Residue> c = ideal (ResidueType::rRC, ResId ('A', 2, ' '),
                                      HomogeneousTransfo::translation (0, 0, 3.4f));
  // The link, away from both bases.
  a->insert (Atom (-6, 0, 1, AtomType::aO3p));
  // a's O3' at z = 1 and c's P at z = 2.6 are 1.6 angstroms apart, close enough to link the two
  // residues.
  c->insert (Atom (-6, 0, 2.6f, AtomType::aP));
  c->insert (Atom (-7.2f, 0.8f, 2.9f, AtomType::aO1P));
  c->insert (Atom (-5, 0.9f, 3, AtomType::aO2P));
  c->insert (Atom (-6.2f, -1.4f, 3.3f, AtomType::aO5p));

  Relation r (a.get (), c.get ());
  std::string out = restest::outAtLevel (3, [&] { EXPECT_TRUE (r.annotate (15)); });
  // At level 3 nothing is reported, so no stage met an error.
  EXPECT_EQ ("", out);
  EXPECT_EQ ("{A1R:A -> A2R:C: adjacent_5p upward }", testsupport::text (r));
  // The type combines the adjacent and stacking bits; the pairing bit stays clear.
  EXPECT_EQ (int (Relation::adjacent_mask | Relation::stacking_mask), r.getAnnotationType ());
  // The phosphate transform is filled in because the link was found.
  EXPECT_FALSE (sameTransfo (r.getPhosphateTransfo (), HomogeneousTransfo (), 1e-3f));

  // The inverted clone reads the relation from c's side: adjacent_3p instead of adjacent_5p and
  // downward instead of upward.
  std::unique_ptr<Relation> back (r.clone ());
  back->invert ();
  EXPECT_EQ ("{A2R:C -> A1R:A: adjacent_3p downward }", testsupport::text (*back));

  // The same as the analysis read from the other end.
  Relation fresh (c.get (), a.get ());
  EXPECT_TRUE (fresh.annotate (15));
  EXPECT_EQ (fresh.getLabels (), back->getLabels ());
  EXPECT_EQ (fresh.getAnnotationType (), back->getAnnotationType ());
  EXPECT_TRUE (sameTransfo (back->getTransfo (), fresh.getTransfo (), 1e-4f));
  EXPECT_TRUE (sameTransfo (back->getPhosphateTransfo (), fresh.getPhosphateTransfo (), 1e-4f));
}

// The relations of one annotation share its atom lists and its flow network: each pair comes
// out as it does analysed alone, whatever the pairs before it left behind.
TEST (RelationPairing, PairsSharingOneNetwork)
{
  // One cache shared by every relation in the loop; kCG appears again last to check a pair after
  // three others used the cache.
  ResidueSitesCache shared;
  for (const CanonicalPair *p : { &kCG, &kAU, &kGU, &kCG })
    {
      SCOPED_TRACE (p->name);
      std::unique_ptr<Residue> a = ideal (*p->refType, ResId ('A', 1, ' '));
      std::unique_ptr<Residue> b = ideal (*p->resType, ResId ('B', 1, ' '), rows (p->placement));
      // alone uses a cache of its own, together uses the shared one; both must produce the same
      // result.
      Relation alone (a.get (), b.get ());
      Relation together (a.get (), b.get ());
      EXPECT_TRUE (alone.annotate (15));
      EXPECT_TRUE (together.annotate (15, shared));
      // Flows are compared index by index, so their order must match as well as their values.
      EXPECT_EQ (testsupport::text (alone), testsupport::text (together));
      ASSERT_EQ (alone.getHBondFlows ().size (), together.getHBondFlows ().size ());
      for (size_t i = 0; i < alone.getHBondFlows ().size (); ++i)
        {
          EXPECT_TRUE (alone.getHBondFlows ()[i].hbond == together.getHBondFlows ()[i].hbond);
          EXPECT_EQ (alone.getHBondFlows ()[i].flow, together.getHBondFlows ()[i].flow);
        }
      // Both residues are released from the shared cache before their unique_ptrs free them at the
      // end of the iteration.
      shared.release (a.get ());
      shared.release (b.get ());
    }
}

// A paired base without its whole six-membered ring gets its bonds and the pairing label,
// then the stage stops at the first missing ring atom, whether or not the stacking stage
// looked at the rings first.
TEST (RelationPairing, PairedBaseWithoutWholeRing)
{
  std::unique_ptr<Residue> c = ideal (ResidueType::rRC, ResId ('A', 1, ' '));
  std::unique_ptr<Residue> g = ideal (ResidueType::rRG, ResId ('B', 1, ' '), rows (kCG.placement));
  // With C6 gone, C's six-membered ring is incomplete while the atoms used by the hydrogen bonds
  // remain.
  c->erase (AtomType::aC6);
  const std::string says = "An error occured during pairing annotation: lib/Residue:356: "
                           "NoSuchAtomException: residue <A1:R:C> is missing atom C6\n";
  // Once with the stacking stage run before pairing, once with pairing alone.
  for (bool stackingFirst : { true, false })
    {
      SCOPED_TRACE (stackingFirst);
      // A fresh cache each round, so the first round's ring lookups cannot carry into the second.
      ResidueSitesCache sites;
      Relation r (c.get (), g.get ());
      // The return value of annotate is not checked; only the error line at the end of the output
      // and the state left behind are.
      std::string out = restest::outAtLevel (3, [&] {
          r.annotate (stackingFirst ? Relation::stacking_mask | Relation::pairing_mask
                                    : Relation::pairing_mask, sites);
        });
      ASSERT_GE (out.size (), says.size ());
      EXPECT_EQ (says, out.substr (out.size () - says.size ())) << out;
      // Only the pairing label survives; class, orientation and faces are never reached.
      EXPECT_EQ (Relation::LabelSet { PropertyType::pPairing }, r.getLabels ());
      EXPECT_GT (r.getFlowSum (), 1.5f);
    }
}
