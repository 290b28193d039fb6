// The built-in base-pair patterns, in the order in which classification scans them: the
// Saenger classes XIX and XX, I to XVIII and XXI to XXVIII, then the one-hydrogen-bond
// classes 29 to 137 (there is no 107). Among matching patterns of one size the first
// listed wins, so the order is part of the behaviour. Each row gives the pattern's name,
// the residue types of roles A and B, the base orientation, the bonds A donates to B and
// those B donates to A (donor, hydrogen, acceptor, lone pair, ignored). Ignored bonds are
// listed with the pattern but not required. Generated from the reference table.
#include "PairingPattern.h"

#include <iterator>

#include "AtomType.h"
#include "PropertyType.h"
#include "ResidueType.h"

namespace ribozen
{
  // Each row becomes one pattern when build first runs, through patternList. The type pointers are
  // read through their addresses only at that moment, so they must already be set by then. Each
  // side holds up to four bonds. Entries left out, or a side written as {}, are zero-filled with a
  // null donor, and build stops a side at the first null donor. A fifth bond would not compile. A
  // pattern's size counts only the bonds that are not ignored. For XIX that is one A-to-B bond
  // plus two of its four B-to-A bonds, so 3. translatePairing replaces its best match only on a
  // strictly larger size.
  const PairingPattern::TableRow PairingPattern::table[] =
    {
      // XIX, size 3
      { &PropertyType::pXIX, &ResidueType::rC, &ResidueType::rG, &PropertyType::pAntiparallel,
        { { &AtomType::aN4, &AtomType::a2H4, &AtomType::aO6, &AtomType::a2LP6, false } },
        { { &AtomType::aN2, &AtomType::a2H2, &AtomType::aO2, &AtomType::a2LP2, false },
          { &AtomType::aN1, &AtomType::aH1, &AtomType::aN3, &AtomType::aLP3, false },
          { &AtomType::aN2, &AtomType::a2H2, &AtomType::aN3, &AtomType::aLP3, true },
          { &AtomType::aN1, &AtomType::aH1, &AtomType::aO2, &AtomType::a2LP2, true } } },
      // XX, size 2
      { &PropertyType::pXX, &ResidueType::rA, &ResidueType::rU, &PropertyType::pAntiparallel,
        { { &AtomType::aN6, &AtomType::a1H6, &AtomType::aO4, &AtomType::a2LP4, false } },
        { { &AtomType::aN3, &AtomType::aH3, &AtomType::aN1, &AtomType::aLP1, false } } },
      // I, size 2
      { &PropertyType::pI, &ResidueType::rA, &ResidueType::rA, &PropertyType::pParallel,
        { { &AtomType::aN6, &AtomType::a1H6, &AtomType::aN1, &AtomType::aLP1, false } },
        { { &AtomType::aN6, &AtomType::a1H6, &AtomType::aN1, &AtomType::aLP1, false } } },
      // II, size 2
      { &PropertyType::pII, &ResidueType::rA, &ResidueType::rA, &PropertyType::pParallel,
        { { &AtomType::aN6, &AtomType::a2H6, &AtomType::aN7, &AtomType::aLP7, false } },
        { { &AtomType::aN6, &AtomType::a2H6, &AtomType::aN7, &AtomType::aLP7, false } } },
      // III, size 2
      { &PropertyType::pIII, &ResidueType::rG, &ResidueType::rG, &PropertyType::pParallel,
        { { &AtomType::aN1, &AtomType::aH1, &AtomType::aO6, &AtomType::a2LP6, false },
          { &AtomType::aN2, &AtomType::a2H2, &AtomType::aO6, &AtomType::a2LP6, true } },
        { { &AtomType::aN1, &AtomType::aH1, &AtomType::aO6, &AtomType::a2LP6, false },
          { &AtomType::aN2, &AtomType::a2H2, &AtomType::aO6, &AtomType::a2LP6, true } } },
      // IV, size 2
      { &PropertyType::pIV, &ResidueType::rG, &ResidueType::rG, &PropertyType::pParallel,
        { { &AtomType::aN2, &AtomType::a1H2, &AtomType::aN3, &AtomType::aLP3, false } },
        { { &AtomType::aN2, &AtomType::a1H2, &AtomType::aN3, &AtomType::aLP3, false } } },
      // V, size 2
      { &PropertyType::pV, &ResidueType::rA, &ResidueType::rA, &PropertyType::pAntiparallel,
        { { &AtomType::aN6, &AtomType::a1H6, &AtomType::aN7, &AtomType::aLP7, false } },
        { { &AtomType::aN6, &AtomType::a2H6, &AtomType::aN1, &AtomType::aLP1, false } } },
      // VI, size 2
      { &PropertyType::pVI, &ResidueType::rG, &ResidueType::rG, &PropertyType::pParallel,
        { { &AtomType::aN1, &AtomType::aH1, &AtomType::aO6, &AtomType::a1LP6, false },
          { &AtomType::aN2, &AtomType::a2H2, &AtomType::aN7, &AtomType::aLP7, false },
          { &AtomType::aN1, &AtomType::aH1, &AtomType::aN7, &AtomType::aLP7, true },
          { &AtomType::aN2, &AtomType::a2H2, &AtomType::aO6, &AtomType::a1LP6, true } },
        {} },
      // VII, size 2
      { &PropertyType::pVII, &ResidueType::rG, &ResidueType::rG, &PropertyType::pAntiparallel,
        { { &AtomType::aN1, &AtomType::aH1, &AtomType::aN7, &AtomType::aLP7, false },
          { &AtomType::aN2, &AtomType::a2H2, &AtomType::aO6, &AtomType::a1LP6, false },
          { &AtomType::aN1, &AtomType::aH1, &AtomType::aO6, &AtomType::a1LP6, true },
          { &AtomType::aN2, &AtomType::a2H2, &AtomType::aN7, &AtomType::aLP7, true } },
        {} },
      // VIII, size 2
      { &PropertyType::pVIII, &ResidueType::rA, &ResidueType::rG, &PropertyType::pAntiparallel,
        { { &AtomType::aN6, &AtomType::a1H6, &AtomType::aO6, &AtomType::a2LP6, false } },
        { { &AtomType::aN1, &AtomType::aH1, &AtomType::aN1, &AtomType::aLP1, false },
          { &AtomType::aN2, &AtomType::a2H2, &AtomType::aN1, &AtomType::aLP1, true } } },
      // IX, size 2
      { &PropertyType::pIX, &ResidueType::rA, &ResidueType::rG, &PropertyType::pParallel,
        { { &AtomType::aN6, &AtomType::a2H6, &AtomType::aO6, &AtomType::a2LP6, false } },
        { { &AtomType::aN1, &AtomType::aH1, &AtomType::aN7, &AtomType::aLP7, false },
          { &AtomType::aN2, &AtomType::a2H2, &AtomType::aN7, &AtomType::aLP7, true } } },
      // X, size 2
      { &PropertyType::pX, &ResidueType::rA, &ResidueType::rG, &PropertyType::pParallel,
        { { &AtomType::aN6, &AtomType::a1H6, &AtomType::aN3, &AtomType::aLP3, false } },
        { { &AtomType::aN2, &AtomType::a1H2, &AtomType::aN1, &AtomType::aLP1, false } } },
      // XI, size 2
      { &PropertyType::pXI, &ResidueType::rA, &ResidueType::rG, &PropertyType::pAntiparallel,
        { { &AtomType::aN6, &AtomType::a2H6, &AtomType::aN3, &AtomType::aLP3, false } },
        { { &AtomType::aN2, &AtomType::a1H2, &AtomType::aN7, &AtomType::aLP7, false } } },
      // XII, size 2
      { &PropertyType::pXII, &ResidueType::rU, &ResidueType::rU, &PropertyType::pParallel,
        { { &AtomType::aN3, &AtomType::aH3, &AtomType::aO4, &AtomType::a2LP4, false } },
        { { &AtomType::aN3, &AtomType::aH3, &AtomType::aO4, &AtomType::a2LP4, false } } },
      // XIII, size 2
      { &PropertyType::pXIII, &ResidueType::rU, &ResidueType::rU, &PropertyType::pParallel,
        { { &AtomType::aN3, &AtomType::aH3, &AtomType::aO2, &AtomType::a2LP2, false } },
        { { &AtomType::aN3, &AtomType::aH3, &AtomType::aO2, &AtomType::a2LP2, false } } },
      // XIV, size 2
      { &PropertyType::pXIV, &ResidueType::rC, &ResidueType::rC, &PropertyType::pParallel,
        { { &AtomType::aN4, &AtomType::a2H4, &AtomType::aN3, &AtomType::aLP3, false },
          { &AtomType::aN4, &AtomType::a2H4, &AtomType::aO2, &AtomType::a2LP2, true } },
        { { &AtomType::aN4, &AtomType::a2H4, &AtomType::aN3, &AtomType::aLP3, false },
          { &AtomType::aN4, &AtomType::a2H4, &AtomType::aO2, &AtomType::a2LP2, true } } },
      // XV, size 2
      { &PropertyType::pXV, &ResidueType::rC, &ResidueType::rC, &PropertyType::pParallel,
        { { &AtomType::aN4, &AtomType::a2H4, &AtomType::aO2, &AtomType::a2LP2, false },
          { &AtomType::aN4, &AtomType::a2H4, &AtomType::aN3, &AtomType::aLP3, true } },
        { { &AtomType::aN4, &AtomType::a2H4, &AtomType::aO2, &AtomType::a2LP2, false },
          { &AtomType::aN4, &AtomType::a2H4, &AtomType::aN3, &AtomType::aLP3, true } } },
      // XVI, size 2
      { &PropertyType::pXVI, &ResidueType::rU, &ResidueType::rU, &PropertyType::pAntiparallel,
        { { &AtomType::aN3, &AtomType::aH3, &AtomType::aO2, &AtomType::a2LP2, false } },
        { { &AtomType::aN3, &AtomType::aH3, &AtomType::aO4, &AtomType::a2LP4, false } } },
      // XVII, size 2
      { &PropertyType::pXVII, &ResidueType::rC, &ResidueType::rU, &PropertyType::pParallel,
        { { &AtomType::aN4, &AtomType::a2H4, &AtomType::aO2, &AtomType::a2LP2, false } },
        { { &AtomType::aN3, &AtomType::aH3, &AtomType::aN3, &AtomType::aLP3, false },
          { &AtomType::aN3, &AtomType::aH3, &AtomType::aO2, &AtomType::a2LP2, true } } },
      // XVIII, size 2
      { &PropertyType::pXVIII, &ResidueType::rC, &ResidueType::rU, &PropertyType::pAntiparallel,
        { { &AtomType::aN4, &AtomType::a2H4, &AtomType::aO4, &AtomType::a2LP4, false } },
        { { &AtomType::aN3, &AtomType::aH3, &AtomType::aN3, &AtomType::aLP3, false },
          { &AtomType::aN3, &AtomType::aH3, &AtomType::aO2, &AtomType::a2LP2, true } } },
      // XXI, size 2
      { &PropertyType::pXXI, &ResidueType::rA, &ResidueType::rU, &PropertyType::pParallel,
        { { &AtomType::aN6, &AtomType::a1H6, &AtomType::aO2, &AtomType::a2LP2, false } },
        { { &AtomType::aN3, &AtomType::aH3, &AtomType::aN1, &AtomType::aLP1, false } } },
      // XXII, size 2
      { &PropertyType::pXXII, &ResidueType::rC, &ResidueType::rG, &PropertyType::pParallel,
        {},
        { { &AtomType::aN1, &AtomType::aH1, &AtomType::aO2, &AtomType::a2LP2, false },
          { &AtomType::aN2, &AtomType::a2H2, &AtomType::aN3, &AtomType::aLP3, false },
          { &AtomType::aN2, &AtomType::a2H2, &AtomType::aO2, &AtomType::a2LP2, true },
          { &AtomType::aN1, &AtomType::aH1, &AtomType::aN3, &AtomType::aLP3, true } } },
      // XXIII, size 2
      { &PropertyType::pXXIII, &ResidueType::rA, &ResidueType::rU, &PropertyType::pParallel,
        { { &AtomType::aN6, &AtomType::a2H6, &AtomType::aO4, &AtomType::a2LP4, false } },
        { { &AtomType::aN3, &AtomType::aH3, &AtomType::aN7, &AtomType::aLP7, false } } },
      // XXIV, size 2
      { &PropertyType::pXXIV, &ResidueType::rA, &ResidueType::rU, &PropertyType::pAntiparallel,
        { { &AtomType::aN6, &AtomType::a2H6, &AtomType::aO2, &AtomType::a2LP2, false } },
        { { &AtomType::aN3, &AtomType::aH3, &AtomType::aN7, &AtomType::aLP7, false } } },
      // XXV, size 2
      { &PropertyType::pXXV, &ResidueType::rA, &ResidueType::rC, &PropertyType::pAntiparallel,
        { { &AtomType::aN6, &AtomType::a2H6, &AtomType::aN3, &AtomType::aLP3, false },
          { &AtomType::aN6, &AtomType::a2H6, &AtomType::aO2, &AtomType::a2LP2, true },
          { &AtomType::aN6, &AtomType::a1H6, &AtomType::aO2, &AtomType::a2LP2, true } },
        { { &AtomType::aN4, &AtomType::a2H4, &AtomType::aN7, &AtomType::aLP7, false } } },
      // XXVI, size 2
      { &PropertyType::pXXVI, &ResidueType::rA, &ResidueType::rC, &PropertyType::pParallel,
        { { &AtomType::aN6, &AtomType::a1H6, &AtomType::aN3, &AtomType::aLP3, false },
          { &AtomType::aN6, &AtomType::a1H6, &AtomType::aO2, &AtomType::a2LP2, true } },
        { { &AtomType::aN4, &AtomType::a2H4, &AtomType::aN1, &AtomType::aLP1, false } } },
      // XXVII, size 2
      { &PropertyType::pXXVII, &ResidueType::rG, &ResidueType::rU, &PropertyType::pParallel,
        { { &AtomType::aN1, &AtomType::aH1, &AtomType::aO4, &AtomType::a2LP4, false },
          { &AtomType::aN2, &AtomType::a2H2, &AtomType::aO4, &AtomType::a1LP4, true },
          { &AtomType::aN2, &AtomType::a2H2, &AtomType::aO4, &AtomType::a2LP4, true } },
        { { &AtomType::aN3, &AtomType::aH3, &AtomType::aO6, &AtomType::a2LP6, false } } },
      // XXVIII, size 2
      { &PropertyType::pXXVIII, &ResidueType::rG, &ResidueType::rU, &PropertyType::pAntiparallel,
        { { &AtomType::aN1, &AtomType::aH1, &AtomType::aO2, &AtomType::a2LP2, false },
          { &AtomType::aN2, &AtomType::a2H2, &AtomType::aO2, &AtomType::a2LP2, true } },
        { { &AtomType::aN3, &AtomType::aH3, &AtomType::aO6, &AtomType::a2LP6, false } } },
      // 29, size 2
      { &PropertyType::p29, &ResidueType::rA, &ResidueType::rG, &PropertyType::pAntiparallel,
        { { &AtomType::aN6, &AtomType::a2H6, &AtomType::aN7, &AtomType::aLP7, false },
          { &AtomType::aN6, &AtomType::a1H6, &AtomType::aO6, &AtomType::a1LP6, false } },
        {} },
      // 30, size 2
      { &PropertyType::p30, &ResidueType::rA, &ResidueType::rG, &PropertyType::pParallel,
        { { &AtomType::aN6, &AtomType::a1H6, &AtomType::aN7, &AtomType::aLP7, false },
          { &AtomType::aN6, &AtomType::a2H6, &AtomType::aO6, &AtomType::a1LP6, false } },
        {} },
      // 31, size 2
      { &PropertyType::p31, &ResidueType::rC, &ResidueType::rG, &PropertyType::pAntiparallel,
        { { &AtomType::aN4, &AtomType::a1H4, &AtomType::aN7, &AtomType::aLP7, false },
          { &AtomType::aN4, &AtomType::a2H4, &AtomType::aO6, &AtomType::a1LP6, false } },
        {} },
      // 32, size 2
      { &PropertyType::p32, &ResidueType::rC, &ResidueType::rG, &PropertyType::pParallel,
        { { &AtomType::aN4, &AtomType::a2H4, &AtomType::aN7, &AtomType::aLP7, false },
          { &AtomType::aN4, &AtomType::a1H4, &AtomType::aO6, &AtomType::a1LP6, false } },
        {} },
      // 33, size 2
      { &PropertyType::p33, &ResidueType::rG, &ResidueType::rG, &PropertyType::pParallel,
        { { &AtomType::aN2, &AtomType::a1H2, &AtomType::aN7, &AtomType::aLP7, false },
          { &AtomType::aN2, &AtomType::a2H2, &AtomType::aO6, &AtomType::a1LP6, false } },
        {} },
      // 34, size 2
      { &PropertyType::p34, &ResidueType::rG, &ResidueType::rG, &PropertyType::pAntiparallel,
        { { &AtomType::aN2, &AtomType::a2H2, &AtomType::aN7, &AtomType::aLP7, false },
          { &AtomType::aN2, &AtomType::a1H2, &AtomType::aO6, &AtomType::a1LP6, false } },
        {} },
      // 35, size 1
      { &PropertyType::p35, &ResidueType::rA, &ResidueType::rA, &PropertyType::pParallel,
        { { &AtomType::aN6, &AtomType::a1H6, &AtomType::aN7, &AtomType::aLP7, false } },
        {} },
      // 36, size 1
      { &PropertyType::p36, &ResidueType::rA, &ResidueType::rA, &PropertyType::pAntiparallel,
        { { &AtomType::aN6, &AtomType::a2H6, &AtomType::aN7, &AtomType::aLP7, false } },
        {} },
      // 37, size 1
      { &PropertyType::p37, &ResidueType::rA, &ResidueType::rA, &PropertyType::pAntiparallel,
        { { &AtomType::aN6, &AtomType::a1H6, &AtomType::aN1, &AtomType::aLP1, false } },
        {} },
      // 38, size 1
      { &PropertyType::p38, &ResidueType::rA, &ResidueType::rA, &PropertyType::pParallel,
        { { &AtomType::aN6, &AtomType::a2H6, &AtomType::aN1, &AtomType::aLP1, false } },
        {} },
      // 39, size 1
      { &PropertyType::p39, &ResidueType::rA, &ResidueType::rA, &PropertyType::pParallel,
        { { &AtomType::aN6, &AtomType::a1H6, &AtomType::aN3, &AtomType::aLP3, false } },
        {} },
      // 40, size 1
      { &PropertyType::p40, &ResidueType::rA, &ResidueType::rA, &PropertyType::pAntiparallel,
        { { &AtomType::aN6, &AtomType::a1H6, &AtomType::aN3, &AtomType::aLP3, false } },
        {} },
      // 41, size 1
      { &PropertyType::p41, &ResidueType::rA, &ResidueType::rA, &PropertyType::pAntiparallel,
        { { &AtomType::aN6, &AtomType::a2H6, &AtomType::aN3, &AtomType::aLP3, false } },
        {} },
      // 42, size 1
      { &PropertyType::p42, &ResidueType::rU, &ResidueType::rA, &PropertyType::pParallel,
        { { &AtomType::aN3, &AtomType::aH3, &AtomType::aN3, &AtomType::aLP3, false } },
        {} },
      // 43, size 1
      { &PropertyType::p43, &ResidueType::rU, &ResidueType::rA, &PropertyType::pAntiparallel,
        { { &AtomType::aN3, &AtomType::aH3, &AtomType::aN3, &AtomType::aLP3, false } },
        {} },
      // 44, size 1
      { &PropertyType::p44, &ResidueType::rA, &ResidueType::rU, &PropertyType::pParallel,
        { { &AtomType::aN6, &AtomType::a1H6, &AtomType::aO2, &AtomType::a1LP2, false } },
        {} },
      // 45, size 1
      { &PropertyType::p45, &ResidueType::rA, &ResidueType::rU, &PropertyType::pAntiparallel,
        { { &AtomType::aN6, &AtomType::a2H6, &AtomType::aO2, &AtomType::a1LP2, false } },
        {} },
      // 46, size 1
      { &PropertyType::p46, &ResidueType::rA, &ResidueType::rU, &PropertyType::pAntiparallel,
        { { &AtomType::aN6, &AtomType::a1H6, &AtomType::aO2, &AtomType::a2LP2, false } },
        {} },
      // 47, size 1
      { &PropertyType::p47, &ResidueType::rA, &ResidueType::rU, &PropertyType::pParallel,
        { { &AtomType::aN6, &AtomType::a2H6, &AtomType::aO2, &AtomType::a2LP2, false } },
        {} },
      // 48, size 1
      { &PropertyType::p48, &ResidueType::rA, &ResidueType::rU, &PropertyType::pAntiparallel,
        { { &AtomType::aN6, &AtomType::a1H6, &AtomType::aO4, &AtomType::a1LP4, false } },
        {} },
      // 49, size 1
      { &PropertyType::p49, &ResidueType::rA, &ResidueType::rU, &PropertyType::pParallel,
        { { &AtomType::aN6, &AtomType::a1H6, &AtomType::aO4, &AtomType::a1LP4, false } },
        {} },
      // 50, size 1
      { &PropertyType::p50, &ResidueType::rA, &ResidueType::rU, &PropertyType::pParallel,
        { { &AtomType::aN6, &AtomType::a2H6, &AtomType::aO4, &AtomType::a1LP4, false } },
        {} },
      // 51, size 1
      { &PropertyType::p51, &ResidueType::rA, &ResidueType::rU, &PropertyType::pParallel,
        { { &AtomType::aN6, &AtomType::a1H6, &AtomType::aO4, &AtomType::a2LP4, false } },
        {} },
      // 52, size 1
      { &PropertyType::p52, &ResidueType::rA, &ResidueType::rU, &PropertyType::pAntiparallel,
        { { &AtomType::aN6, &AtomType::a2H6, &AtomType::aO4, &AtomType::a2LP4, false } },
        {} },
      // 53, size 1
      { &PropertyType::p53, &ResidueType::rG, &ResidueType::rA, &PropertyType::pParallel,
        { { &AtomType::aN2, &AtomType::a1H2, &AtomType::aN7, &AtomType::aLP7, false } },
        {} },
      // 54, size 1
      { &PropertyType::p54, &ResidueType::rG, &ResidueType::rA, &PropertyType::pAntiparallel,
        { { &AtomType::aN2, &AtomType::a2H2, &AtomType::aN7, &AtomType::aLP7, false } },
        {} },
      // 55, size 1
      { &PropertyType::p55, &ResidueType::rG, &ResidueType::rA, &PropertyType::pAntiparallel,
        { { &AtomType::aN2, &AtomType::a1H2, &AtomType::aN1, &AtomType::aLP1, false } },
        {} },
      // 56, size 1
      { &PropertyType::p56, &ResidueType::rG, &ResidueType::rA, &PropertyType::pParallel,
        { { &AtomType::aN2, &AtomType::a2H2, &AtomType::aN1, &AtomType::aLP1, false } },
        {} },
      // 57, size 1
      { &PropertyType::p57, &ResidueType::rG, &ResidueType::rA, &PropertyType::pParallel,
        { { &AtomType::aN2, &AtomType::a1H2, &AtomType::aN3, &AtomType::aLP3, false } },
        {} },
      // 58, size 1
      { &PropertyType::p58, &ResidueType::rG, &ResidueType::rA, &PropertyType::pAntiparallel,
        { { &AtomType::aN2, &AtomType::a2H2, &AtomType::aN3, &AtomType::aLP3, false } },
        {} },
      // 59, size 1
      { &PropertyType::p59, &ResidueType::rG, &ResidueType::rA, &PropertyType::pParallel,
        { { &AtomType::aN1, &AtomType::aH1, &AtomType::aN3, &AtomType::aLP3, false } },
        {} },
      // 60, size 1
      { &PropertyType::p60, &ResidueType::rA, &ResidueType::rG, &PropertyType::pAntiparallel,
        { { &AtomType::aN6, &AtomType::a1H6, &AtomType::aN7, &AtomType::aLP7, false } },
        {} },
      // 61, size 1
      { &PropertyType::p61, &ResidueType::rA, &ResidueType::rG, &PropertyType::pParallel,
        { { &AtomType::aN6, &AtomType::a1H6, &AtomType::aN7, &AtomType::aLP7, false } },
        {} },
      // 62, size 1
      { &PropertyType::p62, &ResidueType::rA, &ResidueType::rG, &PropertyType::pAntiparallel,
        { { &AtomType::aN6, &AtomType::a2H6, &AtomType::aN7, &AtomType::aLP7, false } },
        {} },
      // 63, size 1
      { &PropertyType::p63, &ResidueType::rA, &ResidueType::rG, &PropertyType::pAntiparallel,
        { { &AtomType::aN6, &AtomType::a1H6, &AtomType::aN3, &AtomType::aLP3, false } },
        {} },
      // 64, size 1
      { &PropertyType::p64, &ResidueType::rA, &ResidueType::rG, &PropertyType::pAntiparallel,
        { { &AtomType::aN6, &AtomType::a1H6, &AtomType::aO6, &AtomType::a1LP6, false } },
        {} },
      // 65, size 1
      { &PropertyType::p65, &ResidueType::rA, &ResidueType::rG, &PropertyType::pParallel,
        { { &AtomType::aN6, &AtomType::a2H6, &AtomType::aO6, &AtomType::a1LP6, false } },
        {} },
      // 66, size 1
      { &PropertyType::p66, &ResidueType::rA, &ResidueType::rG, &PropertyType::pParallel,
        { { &AtomType::aN6, &AtomType::a1H6, &AtomType::aO6, &AtomType::a2LP6, false } },
        {} },
      // 67, size 1
      { &PropertyType::p67, &ResidueType::rA, &ResidueType::rG, &PropertyType::pAntiparallel,
        { { &AtomType::aN6, &AtomType::a2H6, &AtomType::aO6, &AtomType::a2LP6, false } },
        {} },
      // 68, size 1
      { &PropertyType::p68, &ResidueType::rC, &ResidueType::rA, &PropertyType::pAntiparallel,
        { { &AtomType::aN4, &AtomType::a1H4, &AtomType::aN7, &AtomType::aLP7, false } },
        {} },
      // 69, size 1
      { &PropertyType::p69, &ResidueType::rC, &ResidueType::rA, &PropertyType::pParallel,
        { { &AtomType::aN4, &AtomType::a2H4, &AtomType::aN7, &AtomType::aLP7, false } },
        {} },
      // 70, size 1
      { &PropertyType::p70, &ResidueType::rC, &ResidueType::rA, &PropertyType::pParallel,
        { { &AtomType::aN4, &AtomType::a1H4, &AtomType::aN1, &AtomType::aLP1, false } },
        {} },
      // 71, size 1
      { &PropertyType::p71, &ResidueType::rC, &ResidueType::rA, &PropertyType::pAntiparallel,
        { { &AtomType::aN4, &AtomType::a2H4, &AtomType::aN1, &AtomType::aLP1, false } },
        {} },
      // 72, size 1
      { &PropertyType::p72, &ResidueType::rC, &ResidueType::rA, &PropertyType::pAntiparallel,
        { { &AtomType::aN4, &AtomType::a1H4, &AtomType::aN3, &AtomType::aLP3, false } },
        {} },
      // 73, size 1
      { &PropertyType::p73, &ResidueType::rC, &ResidueType::rA, &PropertyType::pParallel,
        { { &AtomType::aN4, &AtomType::a2H4, &AtomType::aN3, &AtomType::aLP3, false } },
        {} },
      // 74, size 1
      { &PropertyType::p74, &ResidueType::rC, &ResidueType::rA, &PropertyType::pAntiparallel,
        { { &AtomType::aN4, &AtomType::a2H4, &AtomType::aN3, &AtomType::aLP3, false } },
        {} },
      // 75, size 1
      { &PropertyType::p75, &ResidueType::rA, &ResidueType::rC, &PropertyType::pAntiparallel,
        { { &AtomType::aN6, &AtomType::a1H6, &AtomType::aN3, &AtomType::aLP3, false } },
        {} },
      // 76, size 1
      { &PropertyType::p76, &ResidueType::rA, &ResidueType::rC, &PropertyType::pParallel,
        { { &AtomType::aN6, &AtomType::a1H6, &AtomType::aO2, &AtomType::a1LP2, false } },
        {} },
      // 77, size 1
      { &PropertyType::p77, &ResidueType::rA, &ResidueType::rC, &PropertyType::pAntiparallel,
        { { &AtomType::aN6, &AtomType::a2H6, &AtomType::aO2, &AtomType::a1LP2, false } },
        {} },
      // 78, size 1
      { &PropertyType::p78, &ResidueType::rA, &ResidueType::rC, &PropertyType::pAntiparallel,
        { { &AtomType::aN6, &AtomType::a1H6, &AtomType::aO2, &AtomType::a2LP2, false } },
        {} },
      // 79, size 1
      { &PropertyType::p79, &ResidueType::rA, &ResidueType::rC, &PropertyType::pParallel,
        { { &AtomType::aN6, &AtomType::a1H6, &AtomType::aO2, &AtomType::a2LP2, false } },
        {} },
      // 80, size 1
      { &PropertyType::p80, &ResidueType::rA, &ResidueType::rC, &PropertyType::pParallel,
        { { &AtomType::aN6, &AtomType::a2H6, &AtomType::aO2, &AtomType::a2LP2, false } },
        {} },
      // 81, size 1
      { &PropertyType::p81, &ResidueType::rU, &ResidueType::rU, &PropertyType::pAntiparallel,
        { { &AtomType::aN3, &AtomType::aH3, &AtomType::aO4, &AtomType::a1LP4, false } },
        {} },
      // 82, size 1
      { &PropertyType::p82, &ResidueType::rU, &ResidueType::rU, &PropertyType::pParallel,
        { { &AtomType::aN3, &AtomType::aH3, &AtomType::aO4, &AtomType::a1LP4, false } },
        {} },
      // 83, size 1
      { &PropertyType::p83, &ResidueType::rG, &ResidueType::rU, &PropertyType::pParallel,
        { { &AtomType::aN2, &AtomType::a1H2, &AtomType::aO2, &AtomType::a1LP2, false } },
        {} },
      // 84, size 1
      { &PropertyType::p84, &ResidueType::rG, &ResidueType::rU, &PropertyType::pAntiparallel,
        { { &AtomType::aN2, &AtomType::a2H2, &AtomType::aO2, &AtomType::a1LP2, false } },
        {} },
      // 85, size 1
      { &PropertyType::p85, &ResidueType::rG, &ResidueType::rU, &PropertyType::pAntiparallel,
        { { &AtomType::aN2, &AtomType::a1H2, &AtomType::aO2, &AtomType::a2LP2, false } },
        {} },
      // 86, size 2
      { &PropertyType::p86, &ResidueType::rG, &ResidueType::rU, &PropertyType::pParallel,
        { { &AtomType::aN2, &AtomType::a1H2, &AtomType::aO2, &AtomType::a2LP2, false } },
        { { &AtomType::aN3, &AtomType::aH3, &AtomType::aN3, &AtomType::aLP3, false } } },
      // 87, size 1
      { &PropertyType::p87, &ResidueType::rG, &ResidueType::rU, &PropertyType::pParallel,
        { { &AtomType::aN2, &AtomType::a2H2, &AtomType::aO2, &AtomType::a2LP2, false } },
        {} },
      // 88, size 1
      { &PropertyType::p88, &ResidueType::rG, &ResidueType::rU, &PropertyType::pAntiparallel,
        { { &AtomType::aN2, &AtomType::a1H2, &AtomType::aO4, &AtomType::a1LP4, false } },
        {} },
      // 89, size 1
      { &PropertyType::p89, &ResidueType::rG, &ResidueType::rU, &PropertyType::pParallel,
        { { &AtomType::aN2, &AtomType::a1H2, &AtomType::aO4, &AtomType::a1LP4, false } },
        {} },
      // 90, size 1
      { &PropertyType::p90, &ResidueType::rG, &ResidueType::rU, &PropertyType::pParallel,
        { { &AtomType::aN2, &AtomType::a2H2, &AtomType::aO4, &AtomType::a1LP4, false } },
        {} },
      // 91, size 1
      { &PropertyType::p91, &ResidueType::rG, &ResidueType::rU, &PropertyType::pAntiparallel,
        { { &AtomType::aN1, &AtomType::aH1, &AtomType::aO4, &AtomType::a1LP4, false } },
        {} },
      // 92, size 1
      { &PropertyType::p92, &ResidueType::rG, &ResidueType::rU, &PropertyType::pParallel,
        { { &AtomType::aN2, &AtomType::a1H2, &AtomType::aO4, &AtomType::a2LP4, false } },
        {} },
      // 93, size 2
      { &PropertyType::p93, &ResidueType::rG, &ResidueType::rU, &PropertyType::pAntiparallel,
        { { &AtomType::aN2, &AtomType::a1H2, &AtomType::aO4, &AtomType::a2LP4, false } },
        { { &AtomType::aN3, &AtomType::aH3, &AtomType::aN3, &AtomType::aLP3, false } } },
      // 94, size 1
      { &PropertyType::p94, &ResidueType::rG, &ResidueType::rU, &PropertyType::pAntiparallel,
        { { &AtomType::aN2, &AtomType::a2H2, &AtomType::aO4, &AtomType::a2LP4, false } },
        {} },
      // 95, size 1
      { &PropertyType::p95, &ResidueType::rU, &ResidueType::rG, &PropertyType::pAntiparallel,
        { { &AtomType::aN3, &AtomType::aH3, &AtomType::aN7, &AtomType::aLP7, false } },
        {} },
      // 96, size 1
      { &PropertyType::p96, &ResidueType::rU, &ResidueType::rG, &PropertyType::pParallel,
        { { &AtomType::aN3, &AtomType::aH3, &AtomType::aN7, &AtomType::aLP7, false } },
        {} },
      // 97, size 1
      { &PropertyType::p97, &ResidueType::rC, &ResidueType::rU, &PropertyType::pAntiparallel,
        { { &AtomType::aN4, &AtomType::a1H4, &AtomType::aO2, &AtomType::a1LP2, false } },
        {} },
      // 98, size 1
      { &PropertyType::p98, &ResidueType::rC, &ResidueType::rU, &PropertyType::pParallel,
        { { &AtomType::aN4, &AtomType::a2H4, &AtomType::aO2, &AtomType::a1LP2, false } },
        {} },
      // 99, size 1
      { &PropertyType::p99, &ResidueType::rC, &ResidueType::rU, &PropertyType::pParallel,
        { { &AtomType::aN4, &AtomType::a1H4, &AtomType::aO2, &AtomType::a2LP2, false } },
        {} },
      // 100, size 1
      { &PropertyType::p100, &ResidueType::rC, &ResidueType::rU, &PropertyType::pAntiparallel,
        { { &AtomType::aN4, &AtomType::a2H4, &AtomType::aO2, &AtomType::a2LP2, false } },
        {} },
      // 101, size 1
      { &PropertyType::p101, &ResidueType::rC, &ResidueType::rU, &PropertyType::pParallel,
        { { &AtomType::aN4, &AtomType::a1H4, &AtomType::aO4, &AtomType::a1LP4, false } },
        {} },
      // 102, size 1
      { &PropertyType::p102, &ResidueType::rC, &ResidueType::rU, &PropertyType::pAntiparallel,
        { { &AtomType::aN4, &AtomType::a2H4, &AtomType::aO4, &AtomType::a1LP4, false } },
        {} },
      // 103, size 1
      { &PropertyType::p103, &ResidueType::rC, &ResidueType::rU, &PropertyType::pParallel,
        { { &AtomType::aN4, &AtomType::a2H4, &AtomType::aO4, &AtomType::a1LP4, false } },
        {} },
      // 104, size 1
      { &PropertyType::p104, &ResidueType::rC, &ResidueType::rU, &PropertyType::pAntiparallel,
        { { &AtomType::aN4, &AtomType::a1H4, &AtomType::aO4, &AtomType::a2LP4, false } },
        {} },
      // 105, size 1
      { &PropertyType::p105, &ResidueType::rC, &ResidueType::rU, &PropertyType::pParallel,
        { { &AtomType::aN4, &AtomType::a2H4, &AtomType::aO4, &AtomType::a2LP4, false } },
        {} },
      // 106, size 1
      { &PropertyType::p106, &ResidueType::rU, &ResidueType::rC, &PropertyType::pAntiparallel,
        { { &AtomType::aN3, &AtomType::aH3, &AtomType::aO2, &AtomType::a2LP2, false } },
        {} },
      // 108, size 1
      { &PropertyType::p108, &ResidueType::rG, &ResidueType::rG, &PropertyType::pAntiparallel,
        { { &AtomType::aN2, &AtomType::a1H2, &AtomType::aN7, &AtomType::aLP7, false } },
        {} },
      // 109, size 1
      { &PropertyType::p109, &ResidueType::rG, &ResidueType::rG, &PropertyType::pParallel,
        { { &AtomType::aN2, &AtomType::a1H2, &AtomType::aN7, &AtomType::aLP7, false } },
        {} },
      // 110, size 1
      { &PropertyType::p110, &ResidueType::rG, &ResidueType::rG, &PropertyType::pAntiparallel,
        { { &AtomType::aN2, &AtomType::a2H2, &AtomType::aN7, &AtomType::aLP7, false } },
        {} },
      // 111, size 1
      { &PropertyType::p111, &ResidueType::rG, &ResidueType::rG, &PropertyType::pParallel,
        { { &AtomType::aN1, &AtomType::aH1, &AtomType::aN7, &AtomType::aLP7, false } },
        {} },
      // 112, size 1
      { &PropertyType::p112, &ResidueType::rG, &ResidueType::rG, &PropertyType::pAntiparallel,
        { { &AtomType::aN2, &AtomType::a1H2, &AtomType::aO6, &AtomType::a1LP6, false } },
        {} },
      // 113, size 1
      { &PropertyType::p113, &ResidueType::rG, &ResidueType::rG, &PropertyType::pParallel,
        { { &AtomType::aN2, &AtomType::a2H2, &AtomType::aO6, &AtomType::a1LP6, false } },
        {} },
      // 114, size 1
      { &PropertyType::p114, &ResidueType::rG, &ResidueType::rG, &PropertyType::pParallel,
        { { &AtomType::aN2, &AtomType::a1H2, &AtomType::aO6, &AtomType::a2LP6, false } },
        {} },
      // 115, size 1
      { &PropertyType::p115, &ResidueType::rG, &ResidueType::rG, &PropertyType::pAntiparallel,
        { { &AtomType::aN2, &AtomType::a2H2, &AtomType::aO6, &AtomType::a2LP6, false } },
        {} },
      // 116, size 1
      { &PropertyType::p116, &ResidueType::rC, &ResidueType::rG, &PropertyType::pAntiparallel,
        { { &AtomType::aN4, &AtomType::a1H4, &AtomType::aN7, &AtomType::aLP7, false } },
        {} },
      // 117, size 1
      { &PropertyType::p117, &ResidueType::rC, &ResidueType::rG, &PropertyType::pAntiparallel,
        { { &AtomType::aN4, &AtomType::a2H4, &AtomType::aN7, &AtomType::aLP7, false } },
        {} },
      // 118, size 1
      { &PropertyType::p118, &ResidueType::rC, &ResidueType::rG, &PropertyType::pParallel,
        { { &AtomType::aN4, &AtomType::a2H4, &AtomType::aN7, &AtomType::aLP7, false } },
        {} },
      // 119, size 1
      { &PropertyType::p119, &ResidueType::rC, &ResidueType::rG, &PropertyType::pParallel,
        { { &AtomType::aN4, &AtomType::a2H4, &AtomType::aN3, &AtomType::aLP3, false } },
        {} },
      // 120, size 1
      { &PropertyType::p120, &ResidueType::rC, &ResidueType::rG, &PropertyType::pAntiparallel,
        { { &AtomType::aN4, &AtomType::a2H4, &AtomType::aN3, &AtomType::aLP3, false } },
        {} },
      // 121, size 1
      { &PropertyType::p121, &ResidueType::rC, &ResidueType::rG, &PropertyType::pParallel,
        { { &AtomType::aN4, &AtomType::a1H4, &AtomType::aO6, &AtomType::a1LP6, false } },
        {} },
      // 122, size 1
      { &PropertyType::p122, &ResidueType::rC, &ResidueType::rG, &PropertyType::pAntiparallel,
        { { &AtomType::aN4, &AtomType::a2H4, &AtomType::aO6, &AtomType::a1LP6, false } },
        {} },
      // 123, size 1
      { &PropertyType::p123, &ResidueType::rC, &ResidueType::rG, &PropertyType::pAntiparallel,
        { { &AtomType::aN4, &AtomType::a1H4, &AtomType::aO6, &AtomType::a2LP6, false } },
        {} },
      // 124, size 1
      { &PropertyType::p124, &ResidueType::rC, &ResidueType::rG, &PropertyType::pParallel,
        { { &AtomType::aN4, &AtomType::a2H4, &AtomType::aO6, &AtomType::a2LP6, false } },
        {} },
      // 125, size 1
      { &PropertyType::p125, &ResidueType::rG, &ResidueType::rC, &PropertyType::pAntiparallel,
        { { &AtomType::aN2, &AtomType::a1H2, &AtomType::aN3, &AtomType::aLP3, false } },
        {} },
      // 126, size 1
      { &PropertyType::p126, &ResidueType::rG, &ResidueType::rC, &PropertyType::pParallel,
        { { &AtomType::aN2, &AtomType::a1H2, &AtomType::aO2, &AtomType::a1LP2, false } },
        {} },
      // 127, size 1
      { &PropertyType::p127, &ResidueType::rG, &ResidueType::rC, &PropertyType::pAntiparallel,
        { { &AtomType::aN2, &AtomType::a2H2, &AtomType::aO2, &AtomType::a1LP2, false } },
        {} },
      // 128, size 1
      { &PropertyType::p128, &ResidueType::rG, &ResidueType::rC, &PropertyType::pAntiparallel,
        { { &AtomType::aN2, &AtomType::a1H2, &AtomType::aO2, &AtomType::a2LP2, false } },
        {} },
      // 129, size 1
      { &PropertyType::p129, &ResidueType::rG, &ResidueType::rC, &PropertyType::pParallel,
        { { &AtomType::aN2, &AtomType::a2H2, &AtomType::aO2, &AtomType::a2LP2, false } },
        {} },
      // 130, size 1
      { &PropertyType::p130, &ResidueType::rG, &ResidueType::rC, &PropertyType::pAntiparallel,
        { { &AtomType::aN1, &AtomType::aH1, &AtomType::aO2, &AtomType::a2LP2, false } },
        {} },
      // 131, size 1
      { &PropertyType::p131, &ResidueType::rC, &ResidueType::rC, &PropertyType::pAntiparallel,
        { { &AtomType::aN4, &AtomType::a2H4, &AtomType::aN3, &AtomType::aLP3, false } },
        {} },
      // 132, size 1
      { &PropertyType::p132, &ResidueType::rC, &ResidueType::rC, &PropertyType::pAntiparallel,
        { { &AtomType::aN4, &AtomType::a1H4, &AtomType::aO2, &AtomType::a1LP2, false } },
        {} },
      // 133, size 1
      { &PropertyType::p133, &ResidueType::rC, &ResidueType::rC, &PropertyType::pParallel,
        { { &AtomType::aN4, &AtomType::a2H4, &AtomType::aO2, &AtomType::a1LP2, false } },
        {} },
      // 134, size 1
      { &PropertyType::p134, &ResidueType::rC, &ResidueType::rC, &PropertyType::pParallel,
        { { &AtomType::aN4, &AtomType::a1H4, &AtomType::aO2, &AtomType::a2LP2, false } },
        {} },
      // 135, size 1
      { &PropertyType::p135, &ResidueType::rC, &ResidueType::rC, &PropertyType::pAntiparallel,
        { { &AtomType::aC5, &AtomType::aH5, &AtomType::aN3, &AtomType::aLP3, false } },
        {} },
      // 136, size 1
      { &PropertyType::p136, &ResidueType::rC, &ResidueType::rC, &PropertyType::pParallel,
        { { &AtomType::aC5, &AtomType::aH5, &AtomType::aN3, &AtomType::aLP3, false } },
        {} },
      // 137, size 1
      { &PropertyType::p137, &ResidueType::rC, &ResidueType::rC, &PropertyType::pAntiparallel,
        { { &AtomType::aN4, &AtomType::a2H4, &AtomType::aO2, &AtomType::a2LP2, false } },
        {} },
    };

  // The row count is taken from the array's own bound, so adding or removing a row needs no other
  // edit. build loops over exactly this many rows. The initialiser is a constant expression, which
  // makes the count a constant. Any code that calls patternList therefore sees the full count.
  const unsigned PairingPattern::tableSize = std::size (table);
}
