// Force-field parameters of the built-in atom types: van der Waals radius (angstroms),
// well depth (kcal/mol) and partial charge (elementary charges) of an atom in a residue of a
// given type, after the AMBER parm94 set (RNA and DNA nucleotides and the twenty amino
// acids, histidine protonated on ND1); these values hold where they depart from the
// published set. A value that depends on the residue is a list of residue tests, each with
// its value; a residue that passes none takes the value after the list. Generated from the
// reference tables.
#include "AtomTypeStore.h"
#include "ResidueType.h"

namespace ribozen
{
  namespace
  {
    typedef AtomTypeStore::ResidueCase ResidueCase;
    typedef AtomTypeStore::ForceFieldRule ForceFieldRule;
    typedef bool (ResidueType::*Predicate) () const;

    // The residue is this built-in residue type itself.
    constexpr ResidueCase same (const ResidueType *const *type, float value)
    {
      return ResidueCase { type, nullptr, nullptr, value };
    }

    // The residue is of this strand kind, its sugar and phosphate pieces included.
    constexpr ResidueCase strand (Predicate kind, float value)
    {
      return ResidueCase { nullptr, kind, nullptr, value };
    }

    // The residue is of this strand kind and carries this base.
    constexpr ResidueCase base (Predicate kind, Predicate letter, float value)
    {
      return ResidueCase { nullptr, kind, letter, value };
    }

    constexpr ForceFieldRule fixed (float value)
    {
      return ForceFieldRule { nullptr, 0, value };
    }

    template <std::size_t N>
    constexpr ForceFieldRule byResidue (const ResidueCase (&cases)[N], float otherwise)
    {
      return ForceFieldRule { cases, N, otherwise };
    }

    // charge of "C1*"
    constexpr ResidueCase chargeC1p[] = {
      same (&ResidueType::rDA, 0.0431f),
      same (&ResidueType::rDC, -0.0116f),
      same (&ResidueType::rDG, 0.0358f),
      same (&ResidueType::rDT, 0.0680f),
      same (&ResidueType::rRA, 0.0394f),
      same (&ResidueType::rRC, 0.0066f),
      same (&ResidueType::rRG, 0.0191f),
      same (&ResidueType::rRU, 0.0674f)
    };

    // charge of "C2*"
    constexpr ResidueCase chargeC2p[] = {
      strand (&ResidueType::isRNA, 0.0670f),
      strand (&ResidueType::isDNA, -0.0854f)
    };

    // charge of "C3*"
    constexpr ResidueCase chargeC3p[] = {
      strand (&ResidueType::isRNA, 0.2022f),
      strand (&ResidueType::isDNA, 0.0713f)
    };

    // charge of "C4*"
    constexpr ResidueCase chargeC4p[] = {
      strand (&ResidueType::isRNA, 0.1065f),
      strand (&ResidueType::isDNA, 0.1629f)
    };

    // charge of "C5*"
    constexpr ResidueCase chargeC5p[] = {
      strand (&ResidueType::isRNA, 0.0558f),
      strand (&ResidueType::isDNA, -0.0069f)
    };

    // charge of "H1*"
    constexpr ResidueCase chargeH1p[] = {
      same (&ResidueType::rDA, 0.1838f),
      same (&ResidueType::rDC, 0.1963f),
      same (&ResidueType::rDG, 0.1746f),
      same (&ResidueType::rDT, 0.1804f),
      same (&ResidueType::rRA, 0.2007f),
      same (&ResidueType::rRC, 0.2029f),
      same (&ResidueType::rRG, 0.2006f),
      same (&ResidueType::rRU, 0.1824f)
    };

    // charge of "H2*", "1H2*"
    constexpr ResidueCase chargeH2p[] = {
      strand (&ResidueType::isRNA, 0.0972f),
      strand (&ResidueType::isDNA, 0.0718f)
    };

    // charge of "H3*"
    constexpr ResidueCase chargeH3p[] = {
      strand (&ResidueType::isRNA, 0.0615f),
      strand (&ResidueType::isDNA, 0.0985f)
    };

    // charge of "H4*"
    constexpr ResidueCase chargeH4p[] = {
      strand (&ResidueType::isRNA, 0.1174f),
      strand (&ResidueType::isDNA, 0.1176f)
    };

    // charge of "H5*", "1H5*", "2H5*"
    constexpr ResidueCase chargeH5p[] = {
      strand (&ResidueType::isRNA, 0.0679f),
      strand (&ResidueType::isDNA, 0.0754f)
    };

    // charge of "O1P", "O2P", "O3P"
    constexpr ResidueCase chargeO1P[] = {
      strand (&ResidueType::isRNA, -0.7760f),
      strand (&ResidueType::isDNA, -0.7761f)
    };

    // charge of "O2*"
    constexpr ResidueCase chargeO2p[] = {
      strand (&ResidueType::isRNA, -0.6139f)
    };

    // charge of "O3*"
    constexpr ResidueCase chargeO3p[] = {
      strand (&ResidueType::isRNA, -0.5246f),
      strand (&ResidueType::isDNA, -0.5232f)
    };

    // charge of "O4*"
    constexpr ResidueCase chargeO4p[] = {
      strand (&ResidueType::isRNA, -0.3548f),
      strand (&ResidueType::isDNA, -0.3691f)
    };

    // charge of "O5*"
    constexpr ResidueCase chargeO5p[] = {
      strand (&ResidueType::isRNA, -0.6223f),
      strand (&ResidueType::isDNA, -0.6318f)
    };

    // charge of "P"
    constexpr ResidueCase chargeP[] = {
      strand (&ResidueType::isRNA, 1.1662f),
      strand (&ResidueType::isDNA, 1.1659f)
    };

    // charge of "C2"
    constexpr ResidueCase chargeC2[] = {
      base (&ResidueType::isDNA, &ResidueType::isA, 0.5716f),
      base (&ResidueType::isDNA, &ResidueType::isC, 0.7959f),
      base (&ResidueType::isDNA, &ResidueType::isG, 0.7432f),
      base (&ResidueType::isDNA, &ResidueType::isT, 0.5677f),
      base (&ResidueType::isRNA, &ResidueType::isA, 0.5875f),
      base (&ResidueType::isRNA, &ResidueType::isC, 0.7538f),
      base (&ResidueType::isRNA, &ResidueType::isG, 0.7657f),
      base (&ResidueType::isRNA, &ResidueType::isU, 0.4687f)
    };

    // charge of "C4"
    constexpr ResidueCase chargeC4[] = {
      base (&ResidueType::isDNA, &ResidueType::isA, 0.3800f),
      base (&ResidueType::isDNA, &ResidueType::isC, 0.8439f),
      base (&ResidueType::isDNA, &ResidueType::isG, 0.1814f),
      base (&ResidueType::isDNA, &ResidueType::isT, 0.5194f),
      base (&ResidueType::isRNA, &ResidueType::isA, 0.3053f),
      base (&ResidueType::isRNA, &ResidueType::isC, 0.8185f),
      base (&ResidueType::isRNA, &ResidueType::isG, 0.1222f),
      base (&ResidueType::isRNA, &ResidueType::isU, 0.5952f)
    };

    // charge of "C5"
    constexpr ResidueCase chargeC5[] = {
      base (&ResidueType::isDNA, &ResidueType::isA, 0.0725f),
      base (&ResidueType::isDNA, &ResidueType::isC, -0.5222f),
      base (&ResidueType::isDNA, &ResidueType::isG, 0.1991f),
      base (&ResidueType::isDNA, &ResidueType::isT, 0.0025f),
      base (&ResidueType::isRNA, &ResidueType::isA, 0.0515f),
      base (&ResidueType::isRNA, &ResidueType::isC, -0.5215f),
      base (&ResidueType::isRNA, &ResidueType::isG, 0.1744f),
      base (&ResidueType::isRNA, &ResidueType::isU, -0.3635f)
    };

    // charge of "C6"
    constexpr ResidueCase chargeC6[] = {
      base (&ResidueType::isDNA, &ResidueType::isA, 0.6897f),
      base (&ResidueType::isDNA, &ResidueType::isC, -0.0183f),
      base (&ResidueType::isDNA, &ResidueType::isG, 0.4918f),
      base (&ResidueType::isDNA, &ResidueType::isT, -0.2209f),
      base (&ResidueType::isRNA, &ResidueType::isA, 0.7009f),
      base (&ResidueType::isRNA, &ResidueType::isC, 0.0053f),
      base (&ResidueType::isRNA, &ResidueType::isG, 0.4770f),
      base (&ResidueType::isRNA, &ResidueType::isU, -0.1126f)
    };

    // charge of "C8"
    constexpr ResidueCase chargeC8[] = {
      base (&ResidueType::isDNA, &ResidueType::isA, 0.1607f),
      base (&ResidueType::isDNA, &ResidueType::isG, 0.0736f),
      base (&ResidueType::isRNA, &ResidueType::isA, 0.2006f),
      base (&ResidueType::isRNA, &ResidueType::isG, 0.1374f)
    };

    // charge of "H1"
    constexpr ResidueCase chargeH1[] = {
      same (&ResidueType::rDG, 0.3520f),
      same (&ResidueType::rRG, 0.3424f)
    };

    // charge of "H2"
    constexpr ResidueCase chargeH2[] = {
      same (&ResidueType::rDA, 0.0598f),
      same (&ResidueType::rRA, 0.0473f)
    };

    // charge of "H3"
    constexpr ResidueCase chargeH3[] = {
      same (&ResidueType::rDT, 0.3420f),
      same (&ResidueType::rRU, 0.3154f)
    };

    // charge of "H5"
    constexpr ResidueCase chargeH5[] = {
      same (&ResidueType::rDC, 0.1863f),
      same (&ResidueType::rRC, 0.1928f),
      same (&ResidueType::rRU, 0.1811f)
    };

    // charge of "H6"
    constexpr ResidueCase chargeH6[] = {
      base (&ResidueType::isDNA, &ResidueType::isC, 0.2293f),
      base (&ResidueType::isDNA, &ResidueType::isT, 0.2607f),
      base (&ResidueType::isRNA, &ResidueType::isC, 0.1958f),
      base (&ResidueType::isRNA, &ResidueType::isU, 0.2188f)
    };

    // charge of "H8"
    constexpr ResidueCase chargeH8[] = {
      base (&ResidueType::isDNA, &ResidueType::isA, 0.1877f),
      base (&ResidueType::isDNA, &ResidueType::isG, 0.1997f),
      base (&ResidueType::isRNA, &ResidueType::isA, 0.1553f),
      base (&ResidueType::isRNA, &ResidueType::isG, 0.1640f)
    };

    // charge of "N1"
    constexpr ResidueCase chargeN1[] = {
      base (&ResidueType::isDNA, &ResidueType::isA, -0.7624f),
      base (&ResidueType::isDNA, &ResidueType::isC, -0.0339f),
      base (&ResidueType::isDNA, &ResidueType::isG, -0.5053f),
      base (&ResidueType::isDNA, &ResidueType::isT, -0.0239f),
      base (&ResidueType::isRNA, &ResidueType::isA, -0.7615f),
      base (&ResidueType::isRNA, &ResidueType::isC, -0.0484f),
      base (&ResidueType::isRNA, &ResidueType::isG, -0.4787f),
      base (&ResidueType::isRNA, &ResidueType::isU, 0.0418f)
    };

    // charge of "N2"
    constexpr ResidueCase chargeN2[] = {
      same (&ResidueType::rDG, -0.9230f),
      same (&ResidueType::rRG, -0.9672f)
    };

    // charge of "N3"
    constexpr ResidueCase chargeN3[] = {
      base (&ResidueType::isDNA, &ResidueType::isA, -0.7417f),
      base (&ResidueType::isDNA, &ResidueType::isC, -0.7748f),
      base (&ResidueType::isDNA, &ResidueType::isG, -0.6636f),
      base (&ResidueType::isDNA, &ResidueType::isT, -0.4340f),
      base (&ResidueType::isRNA, &ResidueType::isA, -0.6997f),
      base (&ResidueType::isRNA, &ResidueType::isC, -0.7584f),
      base (&ResidueType::isRNA, &ResidueType::isG, -0.6323f),
      base (&ResidueType::isRNA, &ResidueType::isU, -0.3549f)
    };

    // charge of "N4"
    constexpr ResidueCase chargeN4[] = {
      same (&ResidueType::rDC, -0.9773f),
      same (&ResidueType::rRC, -0.9530f)
    };

    // charge of "N6"
    constexpr ResidueCase chargeN6[] = {
      same (&ResidueType::rDA, -0.9123f),
      same (&ResidueType::rRA, -0.9019f)
    };

    // charge of "N7"
    constexpr ResidueCase chargeN7[] = {
      base (&ResidueType::isDNA, &ResidueType::isA, -0.6175f),
      base (&ResidueType::isDNA, &ResidueType::isG, -0.5725f),
      base (&ResidueType::isRNA, &ResidueType::isA, -0.6073f),
      base (&ResidueType::isRNA, &ResidueType::isG, -0.5709f)
    };

    // charge of "N9"
    constexpr ResidueCase chargeN9[] = {
      base (&ResidueType::isDNA, &ResidueType::isA, -0.0268f),
      base (&ResidueType::isDNA, &ResidueType::isG, 0.0577f),
      base (&ResidueType::isRNA, &ResidueType::isA, -0.0251f),
      base (&ResidueType::isRNA, &ResidueType::isG, 0.0492f)
    };

    // charge of "O2"
    constexpr ResidueCase chargeO2[] = {
      base (&ResidueType::isDNA, &ResidueType::isC, -0.6548f),
      base (&ResidueType::isDNA, &ResidueType::isT, -0.5881f),
      base (&ResidueType::isRNA, &ResidueType::isC, -0.6252f),
      base (&ResidueType::isRNA, &ResidueType::isU, -0.5477f)
    };

    // charge of "O4"
    constexpr ResidueCase chargeO4[] = {
      same (&ResidueType::rDT, -0.5563f),
      same (&ResidueType::rRU, -0.5761f)
    };

    // charge of "O6"
    constexpr ResidueCase chargeO6[] = {
      same (&ResidueType::rDG, -0.5699f),
      same (&ResidueType::rRG, -0.5597f)
    };

    // charge of "1H2", "2H2"
    constexpr ResidueCase charge1H2[] = {
      same (&ResidueType::rDG, 0.4235f),
      same (&ResidueType::rRG, 0.4364f)
    };

    // charge of "1H4", "2H4"
    constexpr ResidueCase charge1H4[] = {
      same (&ResidueType::rDC, 0.4314f),
      same (&ResidueType::rRC, 0.4234f)
    };

    // charge of "1H5M", "2H5M", "3H5M"
    constexpr ResidueCase charge1H5M[] = {
      same (&ResidueType::rDT, 0.0770f)
    };

    // charge of "1H6", "2H6"
    constexpr ResidueCase charge1H6[] = {
      same (&ResidueType::rDA, 0.4167f),
      same (&ResidueType::rRA, 0.4115f)
    };

    // charge of "H3T"
    constexpr ResidueCase chargeH3T[] = {
      strand (&ResidueType::isRNA, 0.4376f),
      strand (&ResidueType::isDNA, 0.4396f)
    };

    // charge of "H5T"
    constexpr ResidueCase chargeH5T[] = {
      strand (&ResidueType::isRNA, 0.4295f),
      strand (&ResidueType::isDNA, 0.4422f)
    };

    // charge of "C"
    constexpr ResidueCase chargeC[] = {
      same (&ResidueType::rALA, 0.5973f),
      same (&ResidueType::rASN, 0.5973f),
      same (&ResidueType::rCYS, 0.5973f),
      same (&ResidueType::rGLN, 0.5973f),
      same (&ResidueType::rGLY, 0.5973f),
      same (&ResidueType::rHIS, 0.5973f),
      same (&ResidueType::rILE, 0.5973f),
      same (&ResidueType::rLEU, 0.5973f),
      same (&ResidueType::rMET, 0.5973f),
      same (&ResidueType::rPHE, 0.5973f),
      same (&ResidueType::rSER, 0.5973f),
      same (&ResidueType::rTHR, 0.5973f),
      same (&ResidueType::rTRP, 0.5973f),
      same (&ResidueType::rTYR, 0.5973f),
      same (&ResidueType::rVAL, 0.5973f),
      same (&ResidueType::rARG, 0.7341f),
      same (&ResidueType::rLYS, 0.7341f),
      same (&ResidueType::rASP, 0.5366f),
      same (&ResidueType::rGLU, 0.5366f),
      same (&ResidueType::rPRO, 0.5896f)
    };

    // charge of "CA"
    constexpr ResidueCase chargeCA[] = {
      same (&ResidueType::rALA, 0.0337f),
      same (&ResidueType::rARG, -0.2637f),
      same (&ResidueType::rASN, 0.0143f),
      same (&ResidueType::rASP, 0.0381f),
      same (&ResidueType::rCYS, 0.0213f),
      same (&ResidueType::rGLN, -0.0031f),
      same (&ResidueType::rGLU, 0.0397f),
      same (&ResidueType::rGLY, -0.0252f),
      same (&ResidueType::rHIS, 0.0188f),
      same (&ResidueType::rILE, -0.0597f),
      same (&ResidueType::rLEU, -0.0518f),
      same (&ResidueType::rLYS, -0.2400f),
      same (&ResidueType::rMET, -0.0237f),
      same (&ResidueType::rPHE, -0.0024f),
      same (&ResidueType::rPRO, -0.0266f),
      same (&ResidueType::rSER, -0.0249f),
      same (&ResidueType::rTHR, -0.0389f),
      same (&ResidueType::rTRP, -0.0275f),
      same (&ResidueType::rTYR, -0.0014f),
      same (&ResidueType::rVAL, -0.0875f)
    };

    // charge of "CB"
    constexpr ResidueCase chargeCB[] = {
      same (&ResidueType::rALA, -0.1825f),
      same (&ResidueType::rARG, -0.0007f),
      same (&ResidueType::rASN, -0.2041f),
      same (&ResidueType::rASP, -0.0303f),
      same (&ResidueType::rCYS, -0.1231f),
      same (&ResidueType::rGLN, -0.0036f),
      same (&ResidueType::rGLU, 0.0560f),
      same (&ResidueType::rHIS, -0.0462f),
      same (&ResidueType::rILE, 0.1303f),
      same (&ResidueType::rLEU, -0.1102f),
      same (&ResidueType::rLYS, -0.0094f),
      same (&ResidueType::rMET, 0.0342f),
      same (&ResidueType::rPHE, -0.0343f),
      same (&ResidueType::rPRO, -0.0070f),
      same (&ResidueType::rSER, 0.2117f),
      same (&ResidueType::rTHR, 0.3654f),
      same (&ResidueType::rTRP, -0.0050f),
      same (&ResidueType::rTYR, -0.0152f),
      same (&ResidueType::rVAL, 0.2985f)
    };

    // epsilon of "CD"
    constexpr ResidueCase epsilonCD[] = {
      same (&ResidueType::rGLN, 0.086f),
      same (&ResidueType::rGLU, 0.086f)
    };

    // charge of "CD"
    constexpr ResidueCase chargeCD[] = {
      same (&ResidueType::rARG, 0.0486f),
      same (&ResidueType::rGLN, 0.6951f),
      same (&ResidueType::rGLU, 0.8054f),
      same (&ResidueType::rLYS, -0.0479f),
      same (&ResidueType::rPRO, 0.0192f)
    };

    // epsilon of "CD1"
    constexpr ResidueCase epsilonCD1[] = {
      same (&ResidueType::rPHE, 0.086f),
      same (&ResidueType::rTYR, 0.086f),
      same (&ResidueType::rTRP, 0.086f)
    };

    // charge of "CD1"
    constexpr ResidueCase chargeCD1[] = {
      same (&ResidueType::rILE, -0.0660f),
      same (&ResidueType::rLEU, -0.4121f),
      same (&ResidueType::rPHE, -0.1256f),
      same (&ResidueType::rTRP, -0.1638f),
      same (&ResidueType::rTYR, -0.1906f)
    };

    // charge of "CD2"
    constexpr ResidueCase chargeCD2[] = {
      same (&ResidueType::rHIS, 0.1292f),
      same (&ResidueType::rLEU, -0.4121f),
      same (&ResidueType::rPHE, -0.1256f),
      same (&ResidueType::rTRP, 0.1243f),
      same (&ResidueType::rTYR, -0.1906f)
    };

    // charge of "CE"
    constexpr ResidueCase chargeCE[] = {
      same (&ResidueType::rLYS, -0.0143f),
      same (&ResidueType::rMET, -0.0536f)
    };

    // charge of "CE1"
    constexpr ResidueCase chargeCE1[] = {
      same (&ResidueType::rHIS, 0.2057f),
      same (&ResidueType::rPHE, -0.1704f),
      same (&ResidueType::rTYR, -0.2341f)
    };

    // charge of "CE2"
    constexpr ResidueCase chargeCE2[] = {
      same (&ResidueType::rPHE, -0.1704f),
      same (&ResidueType::rTRP, 0.1380f),
      same (&ResidueType::rTYR, -0.2341f)
    };

    // charge of "CE3"
    constexpr ResidueCase chargeCE3[] = {
      same (&ResidueType::rTRP, -0.2387f)
    };

    // epsilon of "CG"
    constexpr ResidueCase epsilonCG[] = {
      same (&ResidueType::rASN, 0.086f),
      same (&ResidueType::rHIS, 0.086f),
      same (&ResidueType::rTRP, 0.086f),
      same (&ResidueType::rPHE, 0.086f),
      same (&ResidueType::rTYR, 0.086f),
      same (&ResidueType::rASP, 0.086f)
    };

    // charge of "CG"
    constexpr ResidueCase chargeCG[] = {
      same (&ResidueType::rARG, 0.0390f),
      same (&ResidueType::rASN, 0.7130f),
      same (&ResidueType::rASP, 0.7994f),
      same (&ResidueType::rGLN, -0.0645f),
      same (&ResidueType::rGLU, 0.0136f),
      same (&ResidueType::rHIS, -0.0266f),
      same (&ResidueType::rLEU, 0.3531f),
      same (&ResidueType::rLYS, 0.0187f),
      same (&ResidueType::rMET, 0.0018f),
      same (&ResidueType::rPHE, 0.0118f),
      same (&ResidueType::rPRO, 0.0189f),
      same (&ResidueType::rTRP, -0.1415f),
      same (&ResidueType::rTYR, -0.0011f)
    };

    // charge of "CG1"
    constexpr ResidueCase chargeCG1[] = {
      same (&ResidueType::rILE, -0.0430f),
      same (&ResidueType::rVAL, -0.3192f)
    };

    // charge of "CG2"
    constexpr ResidueCase chargeCG2[] = {
      same (&ResidueType::rILE, -0.3204f),
      same (&ResidueType::rTHR, -0.2438f),
      same (&ResidueType::rVAL, -0.3192f)
    };

    // charge of "CH2"
    constexpr ResidueCase chargeCH2[] = {
      same (&ResidueType::rTRP, -0.1134f)
    };

    // charge of "CZ"
    constexpr ResidueCase chargeCZ[] = {
      same (&ResidueType::rARG, 0.8076f),
      same (&ResidueType::rPHE, -0.1072f),
      same (&ResidueType::rTYR, 0.3226f)
    };

    // charge of "CZ2"
    constexpr ResidueCase chargeCZ2[] = {
      same (&ResidueType::rTRP, -0.2601f)
    };

    // charge of "CZ3"
    constexpr ResidueCase chargeCZ3[] = {
      same (&ResidueType::rTRP, -0.1972f)
    };

    // charge of "H"
    constexpr ResidueCase chargeH[] = {
      same (&ResidueType::rALA, 0.2719f),
      same (&ResidueType::rASN, 0.2719f),
      same (&ResidueType::rCYS, 0.2719f),
      same (&ResidueType::rGLN, 0.2719f),
      same (&ResidueType::rGLY, 0.2719f),
      same (&ResidueType::rHIS, 0.2719f),
      same (&ResidueType::rILE, 0.2719f),
      same (&ResidueType::rLEU, 0.2719f),
      same (&ResidueType::rMET, 0.2719f),
      same (&ResidueType::rPHE, 0.2719f),
      same (&ResidueType::rSER, 0.2719f),
      same (&ResidueType::rTHR, 0.2719f),
      same (&ResidueType::rTRP, 0.2719f),
      same (&ResidueType::rTYR, 0.2719f),
      same (&ResidueType::rVAL, 0.2719f),
      same (&ResidueType::rARG, 0.2747f),
      same (&ResidueType::rLYS, 0.2747f),
      same (&ResidueType::rASP, 0.2936f),
      same (&ResidueType::rGLU, 0.2936f)
    };

    // charge of "HA"
    constexpr ResidueCase chargeHA[] = {
      same (&ResidueType::rALA, 0.0823f),
      same (&ResidueType::rARG, 0.1560f),
      same (&ResidueType::rASN, 0.1048f),
      same (&ResidueType::rASP, 0.0880f),
      same (&ResidueType::rCYS, 0.1124f),
      same (&ResidueType::rGLN, 0.0850f),
      same (&ResidueType::rGLU, 0.1105f),
      same (&ResidueType::rHIS, 0.0881f),
      same (&ResidueType::rILE, 0.0869f),
      same (&ResidueType::rLEU, 0.0922f),
      same (&ResidueType::rLYS, 0.1426f),
      same (&ResidueType::rMET, 0.0880f),
      same (&ResidueType::rPHE, 0.0978f),
      same (&ResidueType::rPRO, 0.0641f),
      same (&ResidueType::rSER, 0.0843f),
      same (&ResidueType::rTHR, 0.1007f),
      same (&ResidueType::rTRP, 0.1123f),
      same (&ResidueType::rTYR, 0.0876f),
      same (&ResidueType::rVAL, 0.0969f)
    };

    // charge of "HA1", "HA2"
    constexpr ResidueCase chargeHA1[] = {
      same (&ResidueType::rGLY, 0.0698f)
    };

    // charge of "HB"
    constexpr ResidueCase chargeHB[] = {
      same (&ResidueType::rILE, 0.0187f),
      same (&ResidueType::rTHR, 0.0043f),
      same (&ResidueType::rVAL, -0.0297f)
    };

    // charge of "HB1"
    constexpr ResidueCase chargeHB1[] = {
      same (&ResidueType::rALA, 0.0603f)
    };

    // radius of "HB2", "HB3"
    constexpr ResidueCase radiusHB2[] = {
      same (&ResidueType::rSER, 1.387f),
      same (&ResidueType::rCYS, 1.387f)
    };

    // charge of "HB2", "HB3"
    constexpr ResidueCase chargeHB2[] = {
      same (&ResidueType::rALA, 0.0603f),
      same (&ResidueType::rARG, 0.0327f),
      same (&ResidueType::rASN, 0.0797f),
      same (&ResidueType::rASP, -0.0122f),
      same (&ResidueType::rCYS, 0.1112f),
      same (&ResidueType::rGLN, 0.0171f),
      same (&ResidueType::rGLU, -0.0173f),
      same (&ResidueType::rHIS, 0.0402f),
      same (&ResidueType::rLEU, 0.0457f),
      same (&ResidueType::rLYS, 0.0362f),
      same (&ResidueType::rMET, 0.0241f),
      same (&ResidueType::rPHE, 0.0295f),
      same (&ResidueType::rPRO, 0.0253f),
      same (&ResidueType::rSER, 0.0352f),
      same (&ResidueType::rTRP, 0.0339f),
      same (&ResidueType::rTYR, 0.0295f)
    };

    // radius of "HD1"
    constexpr ResidueCase radiusHD1[] = {
      same (&ResidueType::rHIS, 0.6f),
      same (&ResidueType::rTRP, 1.409f)
    };

    // epsilon of "HD1"
    constexpr ResidueCase epsilonHD1[] = {
      same (&ResidueType::rHIS, 0.0157f)
    };

    // charge of "HD1"
    constexpr ResidueCase chargeHD1[] = {
      same (&ResidueType::rHIS, 0.3649f),
      same (&ResidueType::rPHE, 0.1330f),
      same (&ResidueType::rTRP, 0.2062f),
      same (&ResidueType::rTYR, 0.1699f)
    };

    // radius of "HD2"
    constexpr ResidueCase radiusHD2[] = {
      same (&ResidueType::rARG, 1.387f),
      same (&ResidueType::rPRO, 1.387f),
      same (&ResidueType::rHIS, 1.409f),
      same (&ResidueType::rPHE, 1.459f),
      same (&ResidueType::rTYR, 1.459f),
      same (&ResidueType::rLYS, 1.487f)
    };

    // epsilon of "HD2"
    constexpr ResidueCase epsilonHD2[] = {
      same (&ResidueType::rARG, 0.0157f),
      same (&ResidueType::rPRO, 0.0157f),
      same (&ResidueType::rLYS, 0.0157f),
      same (&ResidueType::rHIS, 0.015f),
      same (&ResidueType::rPHE, 0.015f),
      same (&ResidueType::rTYR, 0.015f)
    };

    // charge of "HD2"
    constexpr ResidueCase chargeHD2[] = {
      same (&ResidueType::rARG, 0.0687f),
      same (&ResidueType::rHIS, 0.1147f),
      same (&ResidueType::rLYS, 0.0621f),
      same (&ResidueType::rPHE, 0.1330f),
      same (&ResidueType::rPRO, 0.0391f),
      same (&ResidueType::rTYR, 0.1699f)
    };

    // charge of "HE"
    constexpr ResidueCase chargeHE[] = {
      same (&ResidueType::rARG, 0.3456f)
    };

    // radius of "HE1"
    constexpr ResidueCase radiusHE1[] = {
      same (&ResidueType::rHIS, 1.359f),
      same (&ResidueType::rTRP, 0.6f),
      same (&ResidueType::rPHE, 1.459f),
      same (&ResidueType::rTYR, 1.459f),
      same (&ResidueType::rMET, 1.387f)
    };

    // epsilon of "HE1"
    constexpr ResidueCase epsilonHE1[] = {
      same (&ResidueType::rHIS, 0.015f),
      same (&ResidueType::rPHE, 0.015f),
      same (&ResidueType::rTYR, 0.015f),
      same (&ResidueType::rTRP, 0.0157f),
      same (&ResidueType::rMET, 0.0157f)
    };

    // charge of "HE1"
    constexpr ResidueCase chargeHE1[] = {
      same (&ResidueType::rHIS, 0.1392f),
      same (&ResidueType::rMET, 0.0694f),
      same (&ResidueType::rPHE, 0.1430f),
      same (&ResidueType::rTRP, 0.3412f),
      same (&ResidueType::rTYR, 0.1656f)
    };

    // radius of "HE2"
    constexpr ResidueCase radiusHE2[] = {
      same (&ResidueType::rHIS, 0.6f),
      same (&ResidueType::rPHE, 1.459f),
      same (&ResidueType::rTYR, 1.459f),
      same (&ResidueType::rLYS, 1.1f),
      same (&ResidueType::rMET, 1.387f)
    };

    // epsilon of "HE2"
    constexpr ResidueCase epsilonHE2[] = {
      same (&ResidueType::rHIS, 0.0157f),
      same (&ResidueType::rLYS, 0.0157f),
      same (&ResidueType::rMET, 0.0157f),
      same (&ResidueType::rPHE, 0.015f),
      same (&ResidueType::rTYR, 0.015f)
    };

    // charge of "HE2"
    constexpr ResidueCase chargeHE2[] = {
      same (&ResidueType::rLYS, 0.1135f),
      same (&ResidueType::rMET, 0.0684f),
      same (&ResidueType::rPHE, 0.1430f),
      same (&ResidueType::rTYR, 0.1656f)
    };

    // radius of "HE3"
    constexpr ResidueCase radiusHE3[] = {
      same (&ResidueType::rTRP, 1.459f),
      same (&ResidueType::rLYS, 1.1f),
      same (&ResidueType::rMET, 1.387f)
    };

    // epsilon of "HE3"
    constexpr ResidueCase epsilonHE3[] = {
      same (&ResidueType::rTRP, 0.015f),
      same (&ResidueType::rLYS, 0.0157f),
      same (&ResidueType::rMET, 0.0157f)
    };

    // charge of "HE3"
    constexpr ResidueCase chargeHE3[] = {
      same (&ResidueType::rLYS, 0.1135f),
      same (&ResidueType::rMET, 0.0684f),
      same (&ResidueType::rTRP, 0.1700f)
    };

    // charge of "HG"
    constexpr ResidueCase chargeHG[] = {
      same (&ResidueType::rCYS, 0.1933f),
      same (&ResidueType::rLEU, -0.0361f),
      same (&ResidueType::rSER, 0.4275f)
    };

    // charge of "HG1"
    constexpr ResidueCase chargeHG1[] = {
      same (&ResidueType::rTHR, 0.4102f)
    };

    // radius of "HG2"
    constexpr ResidueCase radiusHG2[] = {
      same (&ResidueType::rGLN, 1.487f),
      same (&ResidueType::rARG, 1.487f),
      same (&ResidueType::rGLU, 1.487f),
      same (&ResidueType::rLYS, 1.487f),
      same (&ResidueType::rPRO, 1.487f),
      same (&ResidueType::rMET, 1.387f)
    };

    // charge of "HG2"
    constexpr ResidueCase chargeHG2[] = {
      same (&ResidueType::rARG, 0.0285f),
      same (&ResidueType::rGLN, 0.0352f),
      same (&ResidueType::rGLU, -0.0425f),
      same (&ResidueType::rLYS, 0.0103f),
      same (&ResidueType::rMET, 0.0440f),
      same (&ResidueType::rPRO, 0.0213f)
    };

    // charge of "HH"
    constexpr ResidueCase chargeHH[] = {
      same (&ResidueType::rTYR, 0.3992f)
    };

    // charge of "HH2"
    constexpr ResidueCase chargeHH2[] = {
      same (&ResidueType::rTRP, 0.1417f)
    };

    // charge of "HZ"
    constexpr ResidueCase chargeHZ[] = {
      same (&ResidueType::rPHE, 0.1297f)
    };

    // charge of "HZ1"
    constexpr ResidueCase chargeHZ1[] = {
      same (&ResidueType::rLYS, 0.3400f)
    };

    // radius of "HZ2", "HZ3"
    constexpr ResidueCase radiusHZ2[] = {
      same (&ResidueType::rTRP, 1.459f),
      same (&ResidueType::rLYS, 0.6f)
    };

    // epsilon of "HZ2", "HZ3"
    constexpr ResidueCase epsilonHZ2[] = {
      same (&ResidueType::rTRP, 0.015f),
      same (&ResidueType::rLYS, 0.0157f)
    };

    // charge of "HZ2"
    constexpr ResidueCase chargeHZ2[] = {
      same (&ResidueType::rLYS, 0.3400f),
      same (&ResidueType::rTRP, 0.1572f)
    };

    // charge of "HZ3"
    constexpr ResidueCase chargeHZ3[] = {
      same (&ResidueType::rLYS, 0.3400f),
      same (&ResidueType::rTRP, 0.1447f)
    };

    // charge of "N"
    constexpr ResidueCase chargeN[] = {
      same (&ResidueType::rALA, -0.4157f),
      same (&ResidueType::rASN, -0.4157f),
      same (&ResidueType::rCYS, -0.4157f),
      same (&ResidueType::rGLN, -0.4157f),
      same (&ResidueType::rGLY, -0.4157f),
      same (&ResidueType::rHIS, -0.4157f),
      same (&ResidueType::rILE, -0.4157f),
      same (&ResidueType::rLEU, -0.4157f),
      same (&ResidueType::rMET, -0.4157f),
      same (&ResidueType::rPHE, -0.4157f),
      same (&ResidueType::rSER, -0.4157f),
      same (&ResidueType::rTHR, -0.4157f),
      same (&ResidueType::rTRP, -0.4157f),
      same (&ResidueType::rTYR, -0.4157f),
      same (&ResidueType::rVAL, -0.4157f),
      same (&ResidueType::rARG, -0.3479f),
      same (&ResidueType::rLYS, -0.3479f),
      same (&ResidueType::rASP, -0.5163f),
      same (&ResidueType::rGLU, -0.5163f),
      same (&ResidueType::rPRO, -0.2548f)
    };

    // charge of "ND1"
    constexpr ResidueCase chargeND1[] = {
      same (&ResidueType::rHIS, -0.3811f)
    };

    // charge of "ND2"
    constexpr ResidueCase chargeND2[] = {
      same (&ResidueType::rASN, -0.9191f)
    };

    // charge of "NE"
    constexpr ResidueCase chargeNE[] = {
      same (&ResidueType::rARG, -0.5295f)
    };

    // charge of "NE1"
    constexpr ResidueCase chargeNE1[] = {
      same (&ResidueType::rTRP, -0.3418f)
    };

    // charge of "NE2"
    constexpr ResidueCase chargeNE2[] = {
      same (&ResidueType::rGLN, -0.9407f),
      same (&ResidueType::rHIS, -0.5727f)
    };

    // charge of "NH1", "NH2"
    constexpr ResidueCase chargeNH1[] = {
      same (&ResidueType::rARG, -0.8627f)
    };

    // charge of "NZ"
    constexpr ResidueCase chargeNZ[] = {
      same (&ResidueType::rLYS, -0.3854f)
    };

    // charge of "O"
    constexpr ResidueCase chargeO[] = {
      same (&ResidueType::rALA, -0.5679f),
      same (&ResidueType::rASN, -0.5679f),
      same (&ResidueType::rCYS, -0.5679f),
      same (&ResidueType::rGLN, -0.5679f),
      same (&ResidueType::rGLY, -0.5679f),
      same (&ResidueType::rHIS, -0.5679f),
      same (&ResidueType::rILE, -0.5679f),
      same (&ResidueType::rLEU, -0.5679f),
      same (&ResidueType::rMET, -0.5679f),
      same (&ResidueType::rPHE, -0.5679f),
      same (&ResidueType::rSER, -0.5679f),
      same (&ResidueType::rTHR, -0.5679f),
      same (&ResidueType::rTRP, -0.5679f),
      same (&ResidueType::rTYR, -0.5679f),
      same (&ResidueType::rVAL, -0.5679f),
      same (&ResidueType::rARG, -0.5894f),
      same (&ResidueType::rLYS, -0.5894f),
      same (&ResidueType::rASP, -0.5819f),
      same (&ResidueType::rGLU, -0.5819f),
      same (&ResidueType::rPRO, -0.5748f)
    };

    // charge of "OD1"
    constexpr ResidueCase chargeOD1[] = {
      same (&ResidueType::rASN, -0.5931f),
      same (&ResidueType::rASP, -0.8014f)
    };

    // charge of "OD2"
    constexpr ResidueCase chargeOD2[] = {
      same (&ResidueType::rASP, -0.8014f)
    };

    // charge of "OE1"
    constexpr ResidueCase chargeOE1[] = {
      same (&ResidueType::rGLN, -0.6086f),
      same (&ResidueType::rGLU, -0.8188f)
    };

    // charge of "OE2"
    constexpr ResidueCase chargeOE2[] = {
      same (&ResidueType::rGLU, -0.8188f)
    };

    // charge of "OG"
    constexpr ResidueCase chargeOG[] = {
      same (&ResidueType::rSER, -0.6546f)
    };

    // charge of "OG1"
    constexpr ResidueCase chargeOG1[] = {
      same (&ResidueType::rTHR, -0.6761f)
    };

    // charge of "OH"
    constexpr ResidueCase chargeOH[] = {
      same (&ResidueType::rTYR, -0.5579f)
    };

    // charge of "SD"
    constexpr ResidueCase chargeSD[] = {
      same (&ResidueType::rMET, -0.2737f)
    };

    // charge of "SG"
    constexpr ResidueCase chargeSG[] = {
      same (&ResidueType::rCYS, -0.3119f)
    };

    // charge of "1HD1", "2HD1", "3HD1"
    constexpr ResidueCase charge1HD1[] = {
      same (&ResidueType::rILE, 0.0186f),
      same (&ResidueType::rLEU, 0.1000f)
    };

    // charge of "1HD2", "2HD2"
    constexpr ResidueCase charge1HD2[] = {
      same (&ResidueType::rASN, 0.4196f),
      same (&ResidueType::rLEU, 0.1000f)
    };

    // charge of "1HE2", "2HE2"
    constexpr ResidueCase charge1HE2[] = {
      same (&ResidueType::rGLN, 0.4251f)
    };

    // charge of "1HG1"
    constexpr ResidueCase charge1HG1[] = {
      same (&ResidueType::rVAL, 0.0791f)
    };

    // charge of "1HG2", "2HG2", "3HG2"
    constexpr ResidueCase charge1HG2[] = {
      same (&ResidueType::rILE, 0.0882f),
      same (&ResidueType::rTHR, 0.0642f),
      same (&ResidueType::rVAL, 0.0791f)
    };

    // charge of "1HH1", "1HH2", "2HH1", "2HH2"
    constexpr ResidueCase charge1HH1[] = {
      same (&ResidueType::rARG, 0.4478f)
    };

    // charge of "2HG1", "3HG1"
    constexpr ResidueCase charge2HG1[] = {
      same (&ResidueType::rILE, 0.0236f),
      same (&ResidueType::rVAL, 0.0791f)
    };

    // charge of "3HD2"
    constexpr ResidueCase charge3HD2[] = {
      same (&ResidueType::rLEU, 0.1000f)
    };
  }

  const AtomTypeStore::ForceField AtomTypeStore::AC1p::forceField = {
    fixed (1.908f),
    fixed (0.1094f),
    byResidue (chargeC1p, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AC2p::forceField = {
    fixed (1.908f),
    fixed (0.1094f),
    byResidue (chargeC2p, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AC3p::forceField = {
    fixed (1.908f),
    fixed (0.1094f),
    byResidue (chargeC3p, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AC4p::forceField = {
    fixed (1.908f),
    fixed (0.1094f),
    byResidue (chargeC4p, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AC5p::forceField = {
    fixed (1.908f),
    fixed (0.1094f),
    byResidue (chargeC5p, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AH1p::forceField = {
    fixed (1.287f),
    fixed (0.0157f),
    byResidue (chargeH1p, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AH2p::forceField = {
    fixed (1.387f),
    fixed (0.0157f),
    byResidue (chargeH2p, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AH3p::forceField = {
    fixed (1.387f),
    fixed (0.0157f),
    byResidue (chargeH3p, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AH4p::forceField = {
    fixed (1.387f),
    fixed (0.0157f),
    byResidue (chargeH4p, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AH5p::forceField = {
    fixed (1.387f),
    fixed (0.0157f),
    byResidue (chargeH5p, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AO1P::forceField = {
    fixed (1.6612f),
    fixed (0.21f),
    byResidue (chargeO1P, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AO2p::forceField = {
    fixed (1.721f),
    fixed (0.2104f),
    byResidue (chargeO2p, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AO2P::forceField = {
    fixed (1.6612f),
    fixed (0.21f),
    byResidue (chargeO1P, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AO3p::forceField = {
    fixed (1.6837f),
    fixed (0.17f),
    byResidue (chargeO3p, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AO3P::forceField = {
    fixed (1.6612f),
    fixed (0.21f),
    byResidue (chargeO1P, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AO4p::forceField = {
    fixed (1.6837f),
    fixed (0.17f),
    byResidue (chargeO4p, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AO5p::forceField = {
    fixed (1.6837f),
    fixed (0.17f),
    byResidue (chargeO5p, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AP::forceField = {
    fixed (2.1f),
    fixed (0.2f),
    byResidue (chargeP, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::A1H2p::forceField = {
    fixed (1.487f),
    fixed (0.0157f),
    byResidue (chargeH2p, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::A1H5p::forceField = {
    fixed (1.387f),
    fixed (0.0157f),
    byResidue (chargeH5p, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::A2H2p::forceField = {
    fixed (1.487f),
    fixed (0.0157f),
    fixed (0.0718f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::A2H5p::forceField = {
    fixed (1.387f),
    fixed (0.0157f),
    byResidue (chargeH5p, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AHO2p::forceField = {
    fixed (0.0f),
    fixed (0.0f),
    fixed (0.4186f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AHO3p::forceField = {
    fixed (0.0f),
    fixed (0.0f),
    fixed (0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AC2::forceField = {
    fixed (1.908f),
    fixed (0.086f),
    byResidue (chargeC2, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AC4::forceField = {
    fixed (1.908f),
    fixed (0.086f),
    byResidue (chargeC4, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AC5::forceField = {
    fixed (1.908f),
    fixed (0.086f),
    byResidue (chargeC5, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AC5M::forceField = {
    fixed (1.908f),
    fixed (0.086f),
    fixed (-0.2269f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AC6::forceField = {
    fixed (1.908f),
    fixed (0.086f),
    byResidue (chargeC6, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AC8::forceField = {
    fixed (1.908f),
    fixed (0.086f),
    byResidue (chargeC8, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AH1::forceField = {
    fixed (0.6f),
    fixed (0.0157f),
    byResidue (chargeH1, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AH2::forceField = {
    fixed (1.359f),
    fixed (0.015f),
    byResidue (chargeH2, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AH3::forceField = {
    fixed (0.6f),
    fixed (0.0157f),
    byResidue (chargeH3, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AH5::forceField = {
    fixed (1.459f),
    fixed (0.015f),
    byResidue (chargeH5, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AH6::forceField = {
    fixed (1.409f),
    fixed (0.015f),
    byResidue (chargeH6, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AH7::forceField = {
    fixed (1.487f),
    fixed (0.0157f),
    fixed (0.0770f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AH8::forceField = {
    fixed (1.359f),
    fixed (0.015f),
    byResidue (chargeH8, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AN1::forceField = {
    fixed (1.824f),
    fixed (0.17f),
    byResidue (chargeN1, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AN2::forceField = {
    fixed (1.824f),
    fixed (0.17f),
    byResidue (chargeN2, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AN3::forceField = {
    fixed (1.824f),
    fixed (0.17f),
    byResidue (chargeN3, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AN4::forceField = {
    fixed (1.824f),
    fixed (0.17f),
    byResidue (chargeN4, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AN6::forceField = {
    fixed (1.824f),
    fixed (0.17f),
    byResidue (chargeN6, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AN7::forceField = {
    fixed (1.824f),
    fixed (0.17f),
    byResidue (chargeN7, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AN9::forceField = {
    fixed (1.824f),
    fixed (0.17f),
    byResidue (chargeN9, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AO2::forceField = {
    fixed (1.6612f),
    fixed (0.21f),
    byResidue (chargeO2, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AO4::forceField = {
    fixed (1.6612f),
    fixed (0.21f),
    byResidue (chargeO4, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AO6::forceField = {
    fixed (1.6612f),
    fixed (0.21f),
    byResidue (chargeO6, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::A1H2::forceField = {
    fixed (0.6f),
    fixed (0.0157f),
    byResidue (charge1H2, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::A1H4::forceField = {
    fixed (0.6f),
    fixed (0.0157f),
    byResidue (charge1H4, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::A1H5M::forceField = {
    fixed (1.487f),
    fixed (0.0157f),
    byResidue (charge1H5M, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::A1H6::forceField = {
    fixed (0.6f),
    fixed (0.0157f),
    byResidue (charge1H6, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::A2H2::forceField = {
    fixed (0.6f),
    fixed (0.0157f),
    byResidue (charge1H2, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::A2H4::forceField = {
    fixed (0.6f),
    fixed (0.0157f),
    byResidue (charge1H4, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::A2H5M::forceField = {
    fixed (1.487f),
    fixed (0.0157f),
    byResidue (charge1H5M, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::A2H6::forceField = {
    fixed (0.6f),
    fixed (0.0157f),
    byResidue (charge1H6, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::A3H5M::forceField = {
    fixed (1.487f),
    fixed (0.0157f),
    byResidue (charge1H5M, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::APSX::forceField = {
    fixed (0.0f),
    fixed (0.0f),
    fixed (0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::APSY::forceField = {
    fixed (0.0f),
    fixed (0.0f),
    fixed (0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::APSZ::forceField = {
    fixed (0.0f),
    fixed (0.0f),
    fixed (0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::APSO::forceField = {
    fixed (0.0f),
    fixed (0.0f),
    fixed (0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::ALP1::forceField = {
    fixed (0.0f),
    fixed (0.0f),
    fixed (0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::ALP3::forceField = {
    fixed (0.0f),
    fixed (0.0f),
    fixed (0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::ALP7::forceField = {
    fixed (0.0f),
    fixed (0.0f),
    fixed (0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::A1LP2::forceField = {
    fixed (0.0f),
    fixed (0.0f),
    fixed (0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::A1LP4::forceField = {
    fixed (0.0f),
    fixed (0.0f),
    fixed (0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::A1LP6::forceField = {
    fixed (0.0f),
    fixed (0.0f),
    fixed (0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::A2LP2::forceField = {
    fixed (0.0f),
    fixed (0.0f),
    fixed (0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::A2LP4::forceField = {
    fixed (0.0f),
    fixed (0.0f),
    fixed (0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::A2LP6::forceField = {
    fixed (0.0f),
    fixed (0.0f),
    fixed (0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AH3T::forceField = {
    fixed (0.0f),
    fixed (0.0f),
    byResidue (chargeH3T, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AH5T::forceField = {
    fixed (0.0f),
    fixed (0.0f),
    byResidue (chargeH5T, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AC::forceField = {
    fixed (1.908f),
    fixed (0.086f),
    byResidue (chargeC, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::ACA::forceField = {
    fixed (1.908f),
    fixed (0.1094f),
    byResidue (chargeCA, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::ACB::forceField = {
    fixed (1.908f),
    fixed (0.1094f),
    byResidue (chargeCB, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::ACD::forceField = {
    fixed (1.908f),
    byResidue (epsilonCD, 0.1094f),
    byResidue (chargeCD, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::ACD1::forceField = {
    fixed (1.908f),
    byResidue (epsilonCD1, 0.1094f),
    byResidue (chargeCD1, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::ACD2::forceField = {
    fixed (1.908f),
    fixed (0.086f),
    byResidue (chargeCD2, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::ACE::forceField = {
    fixed (1.908f),
    fixed (0.1094f),
    byResidue (chargeCE, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::ACE1::forceField = {
    fixed (1.908f),
    fixed (0.086f),
    byResidue (chargeCE1, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::ACE2::forceField = {
    fixed (1.908f),
    fixed (0.086f),
    byResidue (chargeCE2, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::ACE3::forceField = {
    fixed (1.908f),
    fixed (0.086f),
    byResidue (chargeCE3, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::ACG::forceField = {
    fixed (1.908f),
    byResidue (epsilonCG, 0.1094f),
    byResidue (chargeCG, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::ACG1::forceField = {
    fixed (1.908f),
    fixed (0.1094f),
    byResidue (chargeCG1, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::ACG2::forceField = {
    fixed (1.908f),
    fixed (0.1094f),
    byResidue (chargeCG2, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::ACH2::forceField = {
    fixed (1.908f),
    fixed (0.086f),
    byResidue (chargeCH2, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::ACZ::forceField = {
    fixed (1.908f),
    fixed (0.086f),
    byResidue (chargeCZ, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::ACZ2::forceField = {
    fixed (1.908f),
    fixed (0.086f),
    byResidue (chargeCZ2, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::ACZ3::forceField = {
    fixed (1.908f),
    fixed (0.086f),
    byResidue (chargeCZ3, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AH::forceField = {
    fixed (0.6f),
    fixed (0.0157f),
    byResidue (chargeH, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::A1H::forceField = {
    fixed (0.0f),
    fixed (0.0f),
    fixed (0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::A2H::forceField = {
    fixed (0.0f),
    fixed (0.0f),
    fixed (0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::A3H::forceField = {
    fixed (0.0f),
    fixed (0.0f),
    fixed (0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AHA::forceField = {
    fixed (1.387f),
    fixed (0.0157f),
    byResidue (chargeHA, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AHA1::forceField = {
    fixed (1.387f),
    fixed (0.0157f),
    byResidue (chargeHA1, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AHA2::forceField = {
    fixed (1.387f),
    fixed (0.0157f),
    byResidue (chargeHA1, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AHB::forceField = {
    fixed (1.487f),
    fixed (0.0157f),
    byResidue (chargeHB, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AHB1::forceField = {
    fixed (1.487f),
    fixed (0.0157f),
    byResidue (chargeHB1, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AHB2::forceField = {
    byResidue (radiusHB2, 1.487f),
    fixed (0.0157f),
    byResidue (chargeHB2, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AHB3::forceField = {
    byResidue (radiusHB2, 1.487f),
    fixed (0.0157f),
    byResidue (chargeHB2, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AHD1::forceField = {
    byResidue (radiusHD1, 1.459f),
    byResidue (epsilonHD1, 0.015f),
    byResidue (chargeHD1, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AHD2::forceField = {
    byResidue (radiusHD2, 0.0f),
    byResidue (epsilonHD2, 0.0f),
    byResidue (chargeHD2, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AHE::forceField = {
    fixed (0.6f),
    fixed (0.0157f),
    byResidue (chargeHE, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AHE1::forceField = {
    byResidue (radiusHE1, 0.0f),
    byResidue (epsilonHE1, 0.0f),
    byResidue (chargeHE1, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AHE2::forceField = {
    byResidue (radiusHE2, 0.0f),
    byResidue (epsilonHE2, 0.0f),
    byResidue (chargeHE2, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AHE3::forceField = {
    byResidue (radiusHE3, 0.0f),
    byResidue (epsilonHE3, 0.0f),
    byResidue (chargeHE3, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AHG::forceField = {
    fixed (0.6f),
    fixed (0.0157f),
    byResidue (chargeHG, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AHG1::forceField = {
    fixed (0.0f),
    fixed (0.0f),
    byResidue (chargeHG1, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AHG2::forceField = {
    byResidue (radiusHG2, 0.0f),
    fixed (0.0157f),
    byResidue (chargeHG2, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AHH::forceField = {
    fixed (0.0f),
    fixed (0.0f),
    byResidue (chargeHH, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AHH2::forceField = {
    fixed (1.459f),
    fixed (0.015f),
    byResidue (chargeHH2, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AHXT::forceField = {
    fixed (0.0f),
    fixed (0.0f),
    fixed (0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AHZ::forceField = {
    fixed (1.459f),
    fixed (0.015f),
    byResidue (chargeHZ, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AHZ1::forceField = {
    fixed (0.6f),
    fixed (0.0157f),
    byResidue (chargeHZ1, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AHZ2::forceField = {
    byResidue (radiusHZ2, 0.0f),
    byResidue (epsilonHZ2, 0.0f),
    byResidue (chargeHZ2, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AHZ3::forceField = {
    byResidue (radiusHZ2, 0.0f),
    byResidue (epsilonHZ2, 0.0f),
    byResidue (chargeHZ3, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AN::forceField = {
    fixed (1.824f),
    fixed (0.17f),
    byResidue (chargeN, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AND1::forceField = {
    fixed (1.824f),
    fixed (0.17f),
    byResidue (chargeND1, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AND2::forceField = {
    fixed (1.824f),
    fixed (0.17f),
    byResidue (chargeND2, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::ANE::forceField = {
    fixed (1.824f),
    fixed (0.17f),
    byResidue (chargeNE, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::ANE1::forceField = {
    fixed (1.824f),
    fixed (0.17f),
    byResidue (chargeNE1, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::ANE2::forceField = {
    fixed (1.824f),
    fixed (0.17f),
    byResidue (chargeNE2, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::ANH1::forceField = {
    fixed (1.824f),
    fixed (0.17f),
    byResidue (chargeNH1, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::ANH2::forceField = {
    fixed (1.824f),
    fixed (0.17f),
    byResidue (chargeNH1, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::ANZ::forceField = {
    fixed (1.824f),
    fixed (0.17f),
    byResidue (chargeNZ, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AO::forceField = {
    fixed (1.6612f),
    fixed (0.21f),
    byResidue (chargeO, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AOD1::forceField = {
    fixed (1.6612f),
    fixed (0.21f),
    byResidue (chargeOD1, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AOD2::forceField = {
    fixed (1.6612f),
    fixed (0.21f),
    byResidue (chargeOD2, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AOE1::forceField = {
    fixed (1.6612f),
    fixed (0.21f),
    byResidue (chargeOE1, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AOE2::forceField = {
    fixed (1.6612f),
    fixed (0.21f),
    byResidue (chargeOE2, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AOG::forceField = {
    fixed (1.721f),
    fixed (0.2104f),
    byResidue (chargeOG, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AOG1::forceField = {
    fixed (1.721f),
    fixed (0.2104f),
    byResidue (chargeOG1, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AOH::forceField = {
    fixed (1.721f),
    fixed (0.2104f),
    byResidue (chargeOH, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AOXT::forceField = {
    fixed (1.721f),
    fixed (0.2104f),
    fixed (0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::ASD::forceField = {
    fixed (2.0f),
    fixed (0.25f),
    byResidue (chargeSD, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::ASG::forceField = {
    fixed (2.0f),
    fixed (0.25f),
    byResidue (chargeSG, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::A1HD1::forceField = {
    fixed (1.487f),
    fixed (0.0157f),
    byResidue (charge1HD1, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::A1HD2::forceField = {
    fixed (0.6f),
    fixed (0.0157f),
    byResidue (charge1HD2, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::A1HE2::forceField = {
    fixed (0.6f),
    fixed (0.0157f),
    byResidue (charge1HE2, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::A1HG1::forceField = {
    fixed (1.487f),
    fixed (0.0157f),
    byResidue (charge1HG1, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::A1HG2::forceField = {
    fixed (1.487f),
    fixed (0.0157f),
    byResidue (charge1HG2, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::A1HH1::forceField = {
    fixed (0.6f),
    fixed (0.0157f),
    byResidue (charge1HH1, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::A1HH2::forceField = {
    fixed (0.6f),
    fixed (0.0157f),
    byResidue (charge1HH1, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::A2HD1::forceField = {
    fixed (1.487f),
    fixed (0.0157f),
    byResidue (charge1HD1, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::A2HD2::forceField = {
    fixed (0.6f),
    fixed (0.0157f),
    byResidue (charge1HD2, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::A2HE2::forceField = {
    fixed (0.6f),
    fixed (0.0157f),
    byResidue (charge1HE2, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::A2HG1::forceField = {
    fixed (1.487f),
    fixed (0.0157f),
    byResidue (charge2HG1, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::A2HG2::forceField = {
    fixed (1.487f),
    fixed (0.0157f),
    byResidue (charge1HG2, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::A2HH1::forceField = {
    fixed (0.6f),
    fixed (0.0157f),
    byResidue (charge1HH1, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::A2HH2::forceField = {
    fixed (0.6f),
    fixed (0.0157f),
    byResidue (charge1HH1, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::A3HD1::forceField = {
    fixed (1.487f),
    fixed (0.0157f),
    byResidue (charge1HD1, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::A3HD2::forceField = {
    fixed (1.487f),
    fixed (0.0157f),
    byResidue (charge3HD2, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::A3HG1::forceField = {
    fixed (1.487f),
    fixed (0.0157f),
    byResidue (charge2HG1, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::A3HG2::forceField = {
    fixed (1.487f),
    fixed (0.0157f),
    byResidue (charge1HG2, 0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::AMG::forceField = {
    fixed (0.0f),
    fixed (0.0f),
    fixed (0.0f)
  };

  const AtomTypeStore::ForceField AtomTypeStore::APSAZ::forceField = {
    fixed (0.0f),
    fixed (0.0f),
    fixed (0.0f)
  };
}
