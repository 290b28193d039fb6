// Force-field parameters of atom types: values by residue identity, by strand kind and
// base, and the defaults, over every atom type and representative residue kinds.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "AtomType.h"
#include "AtomTypeStore.h"
#include "ResidueType.h"

using namespace ribozen;

namespace
{
  // Looks a residue type up by its text key, for the kinds the tables need that no ResidueType
  // member names.
  const ResidueType* residue (const char *key)
  {
    return ResidueType::parseType (key);
  }
}

TEST (AtomTypeForceField, ValueTable)
{
  // Each row names an atom type by its text and gives the radius, epsilon and charge expected for
  // it in residue r.
  struct Case { const char *atom; const ResidueType *r; float radius, epsilon, charge; };
  // A typed null pointer, so that a row can pass a missing residue. The C5M rows show it gets the
  // same values as rNull.
  const ResidueType *none = nullptr;
  // Values are compared with EXPECT_EQ, so exact float equality, and each literal must match the
  // stored float exactly. For example, H8 gets charge 0.1553 in rRA but 0.0 in rA and rRPurine,
  // with the same radius and epsilon.
  const Case cases[] = {
    // Identity with a nucleotide: its Amber terminal forms do not match; strand rules do.
    { "C1*", ResidueType::rRA, 1.908f, 0.1094f, 0.0394f },
    { "C1*", residue ("R:A5"), 1.908f, 0.1094f, 0.0f },
    { "C2*", residue ("R:A5"), 1.908f, 0.1094f, 0.0670f },
    { "C2*", ResidueType::rDA, 1.908f, 0.1094f, -0.0854f },
    { "C2*", ResidueType::rA, 1.908f, 0.1094f, 0.0f },
    { "C2*", ResidueType::rRA->invalidate (), 1.908f, 0.1094f, 0.0f },
    { "H1", residue ("R:G5"), 0.6f, 0.0157f, 0.0f },
    { "N1", residue ("R:G5"), 1.824f, 0.17f, -0.4787f },
    { "C6", residue ("D:T3"), 1.908f, 0.086f, -0.2209f },
    { "O2*", ResidueType::rDA, 1.721f, 0.2104f, 0.0f },
    { "O2*", ResidueType::rRU, 1.721f, 0.2104f, -0.6139f },
    { "O3P", ResidueType::rRG, 1.6612f, 0.21f, -0.7760f },
    // Strand kind and base.
    { "H8", ResidueType::rDA, 1.359f, 0.015f, 0.1877f },
    { "H8", ResidueType::rDG, 1.359f, 0.015f, 0.1997f },
    { "H8", ResidueType::rRA, 1.359f, 0.015f, 0.1553f },
    { "H8", ResidueType::rRG, 1.359f, 0.015f, 0.1640f },
    { "H8", ResidueType::rA, 1.359f, 0.015f, 0.0f },
    { "H8", ResidueType::rRPurine, 1.359f, 0.015f, 0.0f },
    { "P", ResidueType::rRPhosphate, 2.1f, 0.2f, 1.1662f },
    { "P", ResidueType::rDPhosphate, 2.1f, 0.2f, 1.1659f },
    { "C8", ResidueType::rRPhosphate, 1.908f, 0.086f, 0.0f },
    { "C8", ResidueType::rDPhosphate, 1.908f, 0.086f, 0.0f },
    { "1H5M", ResidueType::rDT, 1.487f, 0.0157f, 0.0770f },
    { "1H5M", ResidueType::rRU, 1.487f, 0.0157f, 0.0f },
    // One charge for every residue, null and missing ones included.
    { "C5M", ResidueType::rALA, 1.908f, 0.086f, -0.2269f },
    { "C5M", ResidueType::rNull, 1.908f, 0.086f, -0.2269f },
    { "C5M", none, 1.908f, 0.086f, -0.2269f },
    { "2H2*", ResidueType::rALA, 1.487f, 0.0157f, 0.0718f },
    { "HO2*", ResidueType::rDA, 0.0f, 0.0f, 0.4186f },
    { "H7", ResidueType::rNull, 1.487f, 0.0157f, 0.0770f },
    // Hydroxyl hydrogens: no radius, but a charge.
    { "H5T", ResidueType::rDA, 0.0f, 0.0f, 0.4422f },
    { "H5T", ResidueType::rRU, 0.0f, 0.0f, 0.4295f },
    { "H3T", residue ("D:C5"), 0.0f, 0.0f, 0.4396f },
    { "HO3*", ResidueType::rRA, 0.0f, 0.0f, 0.0f },
    { "HXT", ResidueType::rALA, 0.0f, 0.0f, 0.0f },
    { "HG1", ResidueType::rTHR, 0.0f, 0.0f, 0.4102f },
    // Amino acids: identity only, so ASX, GLX and XAA take the defaults.
    { "HD1", ResidueType::rASX, 1.459f, 0.015f, 0.0f },
    { "HD2", ResidueType::rGLX, 0.0f, 0.0f, 0.0f },
    { "CA", ResidueType::rAminoAcid, 1.908f, 0.1094f, 0.0f },
    { "HD1", ResidueType::rRA, 1.459f, 0.015f, 0.0f },
    { "HD1", ResidueType::rHIS, 0.6f, 0.0157f, 0.3649f },
    { "HD1", ResidueType::rTRP, 1.409f, 0.015f, 0.2062f },
    { "HE2", ResidueType::rHIS, 0.6f, 0.0157f, 0.0f },
    { "HE2", ResidueType::rLYS, 1.1f, 0.0157f, 0.1135f },
    { "HE1", ResidueType::rMET, 1.387f, 0.0157f, 0.0694f },
    { "HE2", ResidueType::rMET, 1.387f, 0.0157f, 0.0684f },
    { "HE1", ResidueType::rTRP, 0.6f, 0.0157f, 0.3412f },
    { "HZ2", ResidueType::rLYS, 0.6f, 0.0157f, 0.3400f },
    { "HZ2", ResidueType::rTRP, 1.459f, 0.015f, 0.1572f },
    { "HB2", ResidueType::rSER, 1.387f, 0.0157f, 0.0352f },
    { "HB2", ResidueType::rALA, 1.487f, 0.0157f, 0.0603f },
    { "CG", ResidueType::rASN, 1.908f, 0.086f, 0.7130f },
    { "CG", ResidueType::rLEU, 1.908f, 0.1094f, 0.3531f },
    { "CD", ResidueType::rGLU, 1.908f, 0.086f, 0.8054f },
    { "H", ResidueType::rPRO, 0.6f, 0.0157f, 0.0f },
    { "N", ResidueType::rPRO, 1.824f, 0.17f, -0.2548f },
    { "N", ResidueType::rARG, 1.824f, 0.17f, -0.3479f },
    { "H", ResidueType::rASP, 0.6f, 0.0157f, 0.2936f },
    { "O", ResidueType::rVAL, 1.6612f, 0.21f, -0.5679f },
    { "HA", ResidueType::rGLY, 1.387f, 0.0157f, 0.0f },
    { "HA1", ResidueType::rGLY, 1.387f, 0.0157f, 0.0698f },
    { "2HG1", ResidueType::rILE, 1.487f, 0.0157f, 0.0236f },
    { "1HG1", ResidueType::rILE, 1.487f, 0.0157f, 0.0f },
    { "1HG1", ResidueType::rVAL, 1.487f, 0.0157f, 0.0791f },
    { "SG", ResidueType::rCYS, 2.0f, 0.25f, -0.3119f },
    { "OXT", ResidueType::rALA, 1.721f, 0.2104f, 0.0f },
  };
  for (const Case &c : cases)
    {
      // The name must resolve to a known type. ASSERT stops the test before the getters are called
      // on an unknown type, whose values would hide a mistyped row.
      const AtomType *t = AtomType::parseType (c.atom);
      ASSERT_FALSE (t->isUnknown ()) << c.atom;
      EXPECT_EQ (c.radius, t->getVDWR (c.r)) << c.atom << " in " << c.r;
      EXPECT_EQ (c.epsilon, t->getAmberEpsilon (c.r)) << c.atom << " in " << c.r;
      EXPECT_EQ (c.charge, t->getAmberCharge (c.r)) << c.atom << " in " << c.r;
    }
}

// Every atom type over residue kinds of every family: nothing crashes, every value is
// plausible, and the structure of the rules holds.
TEST (AtomTypeForceField, SweepOverResidueKinds)
{
  // A typed null pointer, so the sweep also calls every getter with a missing residue.
  const ResidueType *none = nullptr;
  // Covers every family: null and generic kinds, each specific nucleotide, parsed keys, generic
  // bases and strands, amino acids with the ambiguous ASX and GLX, water, and an invalidated
  // residue.
  const std::vector<const ResidueType*> residues {
    none, ResidueType::rNull, ResidueType::rResidue, ResidueType::rUnknown,
    ResidueType::rRA, ResidueType::rRC, ResidueType::rRG, ResidueType::rRU,
    ResidueType::rDA, ResidueType::rDC, ResidueType::rDG, ResidueType::rDT,
    residue ("R:A5"), residue ("D:T3"), ResidueType::rA, ResidueType::rRNA, ResidueType::rDNA,
    ResidueType::rRPurine, ResidueType::rRPhosphate, ResidueType::rDRibose5,
    ResidueType::rALA, ResidueType::rHIS, ResidueType::rPRO, ResidueType::rGLY,
    ResidueType::rASX, ResidueType::rGLX, ResidueType::rAminoAcid,
    residue ("HOH"), ResidueType::rRA->invalidate ()
  };
  // The only residues in which an amino-acid atom type may carry a nonzero charge. ASX, GLX and
  // rAminoAcid fall outside it.
  const std::set<const ResidueType*> twenty {
    ResidueType::rALA, ResidueType::rARG, ResidueType::rASN, ResidueType::rASP, ResidueType::rCYS,
    ResidueType::rGLN, ResidueType::rGLU, ResidueType::rGLY, ResidueType::rHIS, ResidueType::rILE,
    ResidueType::rLEU, ResidueType::rLYS, ResidueType::rMET, ResidueType::rPHE, ResidueType::rPRO,
    ResidueType::rSER, ResidueType::rTHR, ResidueType::rTRP, ResidueType::rTYR, ResidueType::rVAL
  };
  // Nucleic-acid types whose charge holds in any residue, as the C5M, 2H2*, HO2* and H7 rows show.
  // They are exempt from the zero-charge rule below.
  const std::set<const AtomType*> anyResidue {
    AtomType::aC5M, AtomType::a2H2p, AtomType::aHO2p, AtomType::aH7
  };

  // Every builtin type from the store's table, plus one type made from a name outside it.
  std::vector<const AtomType*> types;
  for (std::size_t i = 0; i < AtomTypeStore::builtinCount; ++i)
    types.push_back (*AtomTypeStore::builtins[i].pointer);
  types.push_back (AtomType::parseType ("SE-sweep"));

  for (const AtomType *t : types)
    for (const ResidueType *r : residues)
      {
        // The bounds come from the table's extremes: radius 2.1 for P, epsilon 0.25 for SG, and
        // charge magnitude 1.1662 for P, which stays under 1.17.
        float radius = t->getVDWR (r), epsilon = t->getAmberEpsilon (r), charge = t->getAmberCharge (r);
        ASSERT_TRUE (radius >= 0.0f && radius <= 2.1f) << t << " in " << r;
        ASSERT_TRUE (epsilon >= 0.0f && epsilon <= 0.25f) << t << " in " << r;
        ASSERT_TRUE (std::fabs (charge) <= 1.17f) << t << " in " << r;

        // The null check comes first, so r is never dereferenced when it is missing.
        bool nucleotide = r != nullptr && (r->isRNA () || r->isDNA ());
        if (t->isNucleicAcid ())
          {
            // A nucleic-acid type's radius and epsilon do not depend on the residue. Each must
            // equal the rNull value, as C2* keeps 1.908 and 0.1094 in every row.
            EXPECT_EQ (t->getVDWR (ResidueType::rNull), radius) << t << " in " << r;
            EXPECT_EQ (t->getAmberEpsilon (ResidueType::rNull), epsilon) << t << " in " << r;
            // Outside a nucleotide, the charge must be zero unless the type is one of the
            // residue-independent ones. The null pointer also lands here because nucleotide is
            // false for it.
            if (!nucleotide && anyResidue.count (t) == 0)
              {
                EXPECT_EQ (0.0f, charge) << t << " in " << r;
              }
          }
        else if (t->isAminoAcid ())
          {
            // Amino-acid charges apply only to the twenty named residues. Nucleotides, water and
            // the generic kinds give zero, as HD1 in rRA does.
            if (twenty.count (r) == 0)
              {
                EXPECT_EQ (0.0f, charge) << t << " in " << r;
              }
          }
        else
          {
            // Null, unknown, run-time types and magnesium.
            EXPECT_EQ (0.0f, radius + epsilon + std::fabs (charge)) << t << " in " << r;
          }
        // Checked apart from the family branch, so it holds whichever branch the type took.
        if (t->isPseudo () || t->isLonePair ())
          {
            EXPECT_EQ (0.0f, radius + epsilon + std::fabs (charge)) << t << " in " << r;
          }
      }
}
