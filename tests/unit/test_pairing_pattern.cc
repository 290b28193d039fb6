// Base-pair patterns: the built-in list as built, the text form of a pattern, and the
// classification of a pair by its selected bonds (size limit, roles, donors, residue types,
// ties, traces).
#include <gtest/gtest.h>

#include <list>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "Atom.h"
#include "AtomType.h"
#include "HBond.h"
#include "Messagestream.h"
#include "PairingPattern.h"
#include "PropertyType.h"
#include "Relation.h"
#include "Residue.h"
#include "ResidueType.h"
#include "TestSupport.h"

using namespace ribozen;

namespace
{
  class Classifier : public Relation
  {
  public:
    using Relation::translatePairing;
  };

  const PairingPattern& pattern (const PropertyType *name)
  {
    for (const PairingPattern &p : PairingPattern::patternList ())
      if (p.getName () == name)
        return p;
    throw std::out_of_range ("no such pattern");
  }

  // Two residues and the bonds between them, each bound to its donor and acceptor residue
  // (the contact score binds them; its value plays no part in matching).
  struct Pair
  {
    Residue a;
    Residue b;
    std::list<HBondFlow> flows;

    Pair (const ResidueType *ta, const ResidueType *tb)
      : a (ta, ResId ('A', 1, ' ')), b (tb, ResId ('A', 2, ' ')) {}

    // A bond donated by `from` to the other residue of the pair, with the given flow.
    Pair& bond (Residue &from, const AtomType *d, const AtomType *h, const AtomType *acc,
                const AtomType *l, float flow)
    {
      Residue &to = &from == &a ? b : a;
      from.insert (Atom (0, 0, 0, h));
      to.insert (Atom (1, 0, 0, l));
      HBond hb (d, h, acc, l);
      hb.eval (&from, &to);
      flows.push_back (HBondFlow (hb, flow));
      return *this;
    }

    const PropertyType* classify (const PropertyType *ori, unsigned hint, bool swap = false)
    {
      std::list<HBondFlow> copy = flows;
      return swap ? Classifier::translatePairing (&b, &a, ori, copy, 0, hint)
        : Classifier::translatePairing (&a, &b, ori, copy, 0, hint);
    }
  };

  const PropertyType *const kAnti = PropertyType::pAntiparallel;
  const PropertyType *const kPar = PropertyType::pParallel;
}

// The counts of the built-in table, checked on the list that classification uses.
TEST (PairingPattern, BuiltInList)
{
  const std::list<PairingPattern> &list = PairingPattern::patternList ();
  ASSERT_EQ (136u, list.size ());
  EXPECT_EQ (&list, &PairingPattern::patternList ());

  std::string expectedOrder =
    "XIX XX I II III IV V VI VII VIII IX X XI XII XIII XIV XV XVI XVII XVIII "
    "XXI XXII XXIII XXIV XXV XXVI XXVII XXVIII ";
  for (int n = 29; n <= 137; ++n)
    if (n != 107)
      expectedOrder += std::to_string (n) + " ";

  unsigned bonds = 0, ignored = 0, parallel = 0, noAtoB = 0, noBtoA = 0;
  std::map<unsigned, unsigned> sizes;
  std::string order;
  for (PairingPattern p : list)
    {
      unsigned required = 0;
      for (const std::vector<PairingPattern::Description> *side : { &p.getAtoB (), &p.getBtoA () })
        for (const PairingPattern::Description &d : *side)
          {
            ++bonds;
            ignored += d.ignored;
            required += !d.ignored;
            EXPECT_EQ (0.0f, d.hbond.getValue ());
            EXPECT_EQ (nullptr, d.hbond.getDonorResidue ());
          }
      EXPECT_EQ (required, p.size ()) << p;
      ++sizes[p.size ()];
      std::ostringstream text;
      text << p;
      std::string first = text.str ().substr (0, text.str ().find ('\n'));
      parallel += first.substr (first.rfind (' ') + 1) == "parallel";
      noAtoB += p.getAtoB ().empty ();
      noBtoA += p.getBtoA ().empty ();
      order += std::string ((const char*) *p.getName ()) + " ";
    }
  EXPECT_EQ (expectedOrder, order);
  EXPECT_EQ (197u, bonds);
  EXPECT_EQ (24u, ignored);
  EXPECT_EQ (100u, sizes[1]);
  EXPECT_EQ (35u, sizes[2]);
  EXPECT_EQ (1u, sizes[3]);
  EXPECT_EQ (3u, sizes.size ());
  EXPECT_EQ (68u, parallel);
  EXPECT_EQ (1u, noAtoB);
  EXPECT_EQ (108u, noBtoA);
  EXPECT_EQ (3u, list.front ().size ());
  EXPECT_EQ (2u, pattern (PropertyType::p86).size ());
  EXPECT_EQ (1u, pattern (PropertyType::p135).size ());
}

// Output of a pattern with ignored bonds; a bond without residues prints its types only.
TEST (PairingPattern, TextForm)
{
  std::ostringstream os;
  os << pattern (PropertyType::pXIX);
  EXPECT_EQ ("XIX: N:C N:G antiparallel\n"
             "  > N4-2H4 -> O6 (2LP6)\n"
             "  < N2-2H2 -> O2 (2LP2)\n"
             "  < N1-H1 -> N3 (LP3)\n"
             "! < N2-2H2 -> N3 (LP3)\n"
             "! < N1-H1 -> O2 (2LP2)\n", os.str ());

  // XIV and XV hold the same cytosine bonds with opposite flags.
  std::ostringstream xiv, xv;
  xiv << pattern (PropertyType::pXIV);
  xv << pattern (PropertyType::pXV);
  EXPECT_EQ ("XIV: N:C N:C parallel\n"
             "  > N4-2H4 -> N3 (LP3)\n"
             "! > N4-2H4 -> O2 (2LP2)\n"
             "  < N4-2H4 -> N3 (LP3)\n"
             "! < N4-2H4 -> O2 (2LP2)\n", xiv.str ());
  EXPECT_EQ ("XV: N:C N:C parallel\n"
             "  > N4-2H4 -> O2 (2LP2)\n"
             "! > N4-2H4 -> N3 (LP3)\n"
             "  < N4-2H4 -> O2 (2LP2)\n"
             "! < N4-2H4 -> N3 (LP3)\n", xv.str ());
}

// The three Watson-Crick bonds of a cytosine-guanine pair name XIX, the only pattern of
// size 3, in either residue order; never when at most two bonds are allowed.
TEST (PairingPattern, SizeLimit)
{
  Pair cg (ResidueType::rRC, ResidueType::rRG);
  cg.bond (cg.a, AtomType::aN4, AtomType::a2H4, AtomType::aO6, AtomType::a2LP6, 0.9f)
    .bond (cg.b, AtomType::aN2, AtomType::a2H2, AtomType::aO2, AtomType::a2LP2, 0.8f)
    .bond (cg.b, AtomType::aN1, AtomType::aH1, AtomType::aN3, AtomType::aLP3, 0.95f);
  EXPECT_EQ (PropertyType::pXIX, cg.classify (kAnti, 3));
  EXPECT_EQ (PropertyType::pXIX, cg.classify (kAnti, 3, true));
  // Parallel, only the cytosine's bond fits a pattern (124).
  EXPECT_EQ (PropertyType::p124, cg.classify (kPar, 3));
  EXPECT_EQ (nullptr, cg.classify (kAnti, 2));
  EXPECT_EQ (nullptr, cg.classify (kAnti, 0));

  // The classifier's own list ends sorted by flow.
  std::list<HBondFlow> hbf = cg.flows;
  Classifier::translatePairing (&cg.a, &cg.b, kAnti, hbf, 0, 3);
  std::list<float> flows;
  for (const HBondFlow &f : hbf)
    flows.push_back (f.flow);
  EXPECT_EQ ((std::list<float> { 0.8f, 0.9f, 0.95f }), flows);

  Pair none (ResidueType::rRC, ResidueType::rRG);
  EXPECT_EQ (nullptr, none.classify (kAnti, 3));
}

// Roles: with two types the pair is taken in either order; with equal types the residues
// exchange roles only when the first one does not donate the A-to-B bonds.
TEST (PairingPattern, Roles)
{
  // XX: adenine N6-1H6 -> O4 (2LP4) of uracil, uracil N3-H3 -> N1 (LP1) of adenine; a DNA
  // adenine plays the adenine.
  for (const ResidueType *adenine : { ResidueType::rRA, ResidueType::rDA })
    {
      Pair au (adenine, ResidueType::rRU);
      au.bond (au.a, AtomType::aN6, AtomType::a1H6, AtomType::aO4, AtomType::a2LP4, 0.9f)
        .bond (au.b, AtomType::aN3, AtomType::aH3, AtomType::aN1, AtomType::aLP1, 0.9f);
      EXPECT_EQ (PropertyType::pXX, au.classify (kAnti, 2)) << adenine;
      EXPECT_EQ (PropertyType::pXX, au.classify (kAnti, 2, true)) << adenine;
    }

  // V: A-to-B N6-1H6 -> N7 (LP7), B-to-A N6-2H6 -> N1 (LP1). When the first residue donates
  // the A-to-B bond it keeps role A, even though the other order would match.
  Pair aa (ResidueType::rRA, ResidueType::rRA);
  aa.bond (aa.a, AtomType::aN6, AtomType::a1H6, AtomType::aN7, AtomType::aLP7, 0.9f)
    .bond (aa.b, AtomType::aN6, AtomType::a1H6, AtomType::aN7, AtomType::aLP7, 0.9f)
    .bond (aa.a, AtomType::aN6, AtomType::a2H6, AtomType::aN1, AtomType::aLP1, 0.9f);
  EXPECT_EQ (nullptr, aa.classify (kAnti, 3));
  EXPECT_EQ (PropertyType::pV, aa.classify (kAnti, 3, true));

  // Only the second residue donates the A-to-B bond: the roles change.
  Pair swapped (ResidueType::rRA, ResidueType::rRA);
  swapped.bond (swapped.b, AtomType::aN6, AtomType::a1H6, AtomType::aN7, AtomType::aLP7, 0.9f)
    .bond (swapped.a, AtomType::aN6, AtomType::a2H6, AtomType::aN1, AtomType::aLP1, 0.9f);
  EXPECT_EQ (PropertyType::pV, swapped.classify (kAnti, 2));

  // XXII has no A-to-B bond: guanine donates both required bonds to cytosine.
  Pair gc (ResidueType::rRG, ResidueType::rRC);
  gc.bond (gc.a, AtomType::aN1, AtomType::aH1, AtomType::aO2, AtomType::a2LP2, 0.9f)
    .bond (gc.a, AtomType::aN2, AtomType::a2H2, AtomType::aN3, AtomType::aLP3, 0.9f);
  EXPECT_EQ (PropertyType::pXXII, gc.classify (kPar, 2));
}

// A bond counts only when donated by the residue in the donating role; thymine, which no
// pattern names, gets no name.
TEST (PairingPattern, DonorsAndTypes)
{
  // 42: uracil N3-H3 -> N3 (LP3) of adenine, parallel.
  Pair ua (ResidueType::rRU, ResidueType::rRA);
  ua.bond (ua.a, AtomType::aN3, AtomType::aH3, AtomType::aN3, AtomType::aLP3, 0.9f);
  EXPECT_EQ (PropertyType::p42, ua.classify (kPar, 1));
  Pair wrong (ResidueType::rRU, ResidueType::rRA);
  wrong.bond (wrong.b, AtomType::aN3, AtomType::aH3, AtomType::aN3, AtomType::aLP3, 0.9f);
  EXPECT_EQ (nullptr, wrong.classify (kPar, 1));

  // The bonds of XX between a DNA adenine and a thymine.
  Pair at (ResidueType::rDA, ResidueType::rDT);
  at.bond (at.a, AtomType::aN6, AtomType::a1H6, AtomType::aO4, AtomType::a2LP4, 0.9f)
    .bond (at.b, AtomType::aN3, AtomType::aH3, AtomType::aN1, AtomType::aLP1, 0.9f);
  EXPECT_EQ (nullptr, at.classify (kAnti, 2));
  EXPECT_EQ (nullptr, at.classify (kAnti, 2, true));
  EXPECT_EQ (nullptr, at.classify (kAnti, 1));
}

// Among matching patterns of one size the earlier wins; a larger one beats both; ignored
// bonds are not required.
TEST (PairingPattern, TiesAndIgnoredBonds)
{
  // 35: N6-1H6 -> N7 (LP7); 38: N6-2H6 -> N1 (LP1); both adenine pairs, parallel.
  Pair aa (ResidueType::rRA, ResidueType::rRA);
  aa.bond (aa.a, AtomType::aN6, AtomType::a2H6, AtomType::aN1, AtomType::aLP1, 0.95f);
  EXPECT_EQ (PropertyType::p38, aa.classify (kPar, 1));
  aa.bond (aa.a, AtomType::aN6, AtomType::a1H6, AtomType::aN7, AtomType::aLP7, 0.9f);
  EXPECT_EQ (PropertyType::p35, aa.classify (kPar, 1));
  EXPECT_EQ (PropertyType::p35, aa.classify (kPar, 2));

  // III needs only N1-H1 -> O6 (2LP6) from each guanine; the ignored N2-2H2 -> O6 is not
  // required, and does not prevent the match when present.
  Pair gg (ResidueType::rRG, ResidueType::rRG);
  gg.bond (gg.a, AtomType::aN1, AtomType::aH1, AtomType::aO6, AtomType::a2LP6, 0.9f)
    .bond (gg.b, AtomType::aN1, AtomType::aH1, AtomType::aO6, AtomType::a2LP6, 0.9f);
  EXPECT_EQ (PropertyType::pIII, gg.classify (kPar, 2));
  gg.bond (gg.b, AtomType::aN2, AtomType::a2H2, AtomType::aO6, AtomType::a2LP6, 0.5f);
  EXPECT_EQ (PropertyType::pIII, gg.classify (kPar, 3));
}

// The matching traces, written on gOut at level 5.
TEST (PairingPattern, Traces)
{
  Pair aa (ResidueType::rRA, ResidueType::rRA);
  aa.bond (aa.a, AtomType::aN6, AtomType::a1H6, AtomType::aN7, AtomType::aLP7, 0.5f);
  const PropertyType *found = nullptr, *missed = nullptr;
  const std::string out = testsupport::outAtLevel (5, [&] {
      found = pattern (PropertyType::p35).evaluate (&aa.a, &aa.b, kPar, aa.flows);
      missed = pattern (PropertyType::p38).evaluate (&aa.a, &aa.b, kPar, aa.flows);
    });

  EXPECT_EQ (PropertyType::p35, found);
  EXPECT_EQ (nullptr, missed);
  EXPECT_EQ ("Testing 35: N:A N:A parallel\n"
             "  > N6-1H6 -> N7 (LP7)\n"
             "  with R:A R:A parallel\n"
             ">N6-1H6 -> N7 (LP7)   found \n"
             ">A1 -> A2  N6-1H6 -> N7 (LP7) [1] 0.5\n"
             "35\n"
             "Testing 38: N:A N:A parallel\n"
             "  > N6-2H6 -> N1 (LP1)\n"
             "  with R:A R:A parallel\n"
             ">N6-2H6 -> N1 (LP1)   not found \n"
             ">N6-2H6 -> N1 (LP1)   not found \n"
             "none\n", out);
}
