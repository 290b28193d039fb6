// Property labels: the built-in table with its groups, the is-a matrix, inversion, interning
// by exact name, creation order, and the text and binary forms.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <vector>

#include "Binstream.h"
#include "Exception.h"
#include "PropertyType.h"
#include "PropertyTypeStore.h"

using namespace ribozen;

namespace
{
  // Every built-in label in registration order with the predicates its class answers true.
  struct Row
  {
    // Exact name handed to parseType and expected back from toString; lookup is case- and
    // character-exact, so "O2'" and "O2*" are different keys.
    const char *key;
    // Address of the static pointer member, not its value, so the table reads each built-in
    // pointer only when a test dereferences it, not during static initialization.
    const PropertyType **pointer;
    // Blank-separated predicate names that must appear in the order of the predicates array below,
    // because trueOf builds its string in that order; e.g. upward must be "isStack isUp
    // isStraight", not "isUp isStack isStraight". An empty string means every listed predicate
    // answers false.
    const char *predicates;
  };

  // The 202 rows cover each built-in once, with no "107" entry, so InterningByExactName can rely
  // on "107" creating a new label. Row order is the order less_created must follow, and
  // BuiltinTable fails if a row is moved.
  const Row rows[] = {
    { "", &PropertyType::pNull, "isNull" },
    { "unknown", &PropertyType::pUnknown, "isUnknown" },
    { "adjacent", &PropertyType::pAdjacent, "isAdjacent" },
    { "adjacent_5p", &PropertyType::pAdjacent5p, "isAdjacent" },
    { "adjacent_3p", &PropertyType::pAdjacent3p, "isAdjacent" },
    { "stack", &PropertyType::pStack, "isStack" },
    { "upward", &PropertyType::pUpward, "isStack isUp isStraight" },
    { "downward", &PropertyType::pDownward, "isStack isDown isStraight" },
    { "inward", &PropertyType::pInward, "isStack isUp isReverse" },
    { "outward", &PropertyType::pOutward, "isStack isDown isReverse" },
    { "pairing", &PropertyType::pPairing, "isPairing" },
    { "parallel", &PropertyType::pParallel, "isStraight isPairing" },
    { "antiparallel", &PropertyType::pAntiparallel, "isReverse isPairing" },
    { "cis", &PropertyType::pCis, "" },
    { "trans", &PropertyType::pTrans, "" },
    { "type_A", &PropertyType::pType_A, "" },
    { "type_B", &PropertyType::pType_B, "" },
    { "helix", &PropertyType::pHelix, "isStack" },
    { "C1p_endo", &PropertyType::pC1p_endo, "isPuckeringMode" },
    { "C1p_exo", &PropertyType::pC1p_exo, "isPuckeringMode" },
    { "C2p_endo", &PropertyType::pC2p_endo, "isPuckeringMode" },
    { "C2p_exo", &PropertyType::pC2p_exo, "isPuckeringMode" },
    { "C3p_endo", &PropertyType::pC3p_endo, "isPuckeringMode" },
    { "C3p_exo", &PropertyType::pC3p_exo, "isPuckeringMode" },
    { "C4p_endo", &PropertyType::pC4p_endo, "isPuckeringMode" },
    { "C4p_exo", &PropertyType::pC4p_exo, "isPuckeringMode" },
    { "O4p_endo", &PropertyType::pO4p_endo, "isPuckeringMode" },
    { "O4p_exo", &PropertyType::pO4p_exo, "isPuckeringMode" },
    { "anti", &PropertyType::pAnti, "isRiboseOrientation" },
    { "syn", &PropertyType::pSyn, "isRiboseOrientation" },
    { "saenger", &PropertyType::pSaenger, "isPairing isSaenger" },
    { "wc", &PropertyType::pWC, "isPairing isSaenger isWC" },
    { "wobble", &PropertyType::pWobble, "isPairing isSaenger isWobble" },
    { "I", &PropertyType::pI, "isPairing isSaenger" },
    { "II", &PropertyType::pII, "isPairing isSaenger" },
    { "III", &PropertyType::pIII, "isPairing isSaenger" },
    { "IV", &PropertyType::pIV, "isPairing isSaenger" },
    { "V", &PropertyType::pV, "isPairing isSaenger" },
    { "VI", &PropertyType::pVI, "isPairing isSaenger" },
    { "VII", &PropertyType::pVII, "isPairing isSaenger" },
    { "VIII", &PropertyType::pVIII, "isPairing isSaenger" },
    { "IX", &PropertyType::pIX, "isPairing isSaenger" },
    { "X", &PropertyType::pX, "isPairing isSaenger" },
    { "XI", &PropertyType::pXI, "isPairing isSaenger" },
    { "XII", &PropertyType::pXII, "isPairing isSaenger" },
    { "XIII", &PropertyType::pXIII, "isPairing isSaenger" },
    { "XIV", &PropertyType::pXIV, "isPairing isSaenger" },
    { "XV", &PropertyType::pXV, "isPairing isSaenger" },
    { "XVI", &PropertyType::pXVI, "isPairing isSaenger" },
    { "XVII", &PropertyType::pXVII, "isPairing isSaenger" },
    { "XVIII", &PropertyType::pXVIII, "isPairing isSaenger" },
    { "XIX", &PropertyType::pXIX, "isPairing isSaenger isWC" },
    { "XX", &PropertyType::pXX, "isPairing isSaenger isWC" },
    { "XXI", &PropertyType::pXXI, "isPairing isSaenger" },
    { "XXII", &PropertyType::pXXII, "isPairing isSaenger" },
    { "XXIII", &PropertyType::pXXIII, "isPairing isSaenger" },
    { "XXIV", &PropertyType::pXXIV, "isPairing isSaenger" },
    { "XXV", &PropertyType::pXXV, "isPairing isSaenger" },
    { "XXVI", &PropertyType::pXXVI, "isPairing isSaenger" },
    { "XXVII", &PropertyType::pXXVII, "isPairing isSaenger" },
    { "XXVIII", &PropertyType::pXXVIII, "isPairing isSaenger isWobble" },
    { "one_hbond", &PropertyType::pOneHbond, "isPairing isOneHbond" },
    { "29", &PropertyType::p29, "isPairing isOneHbond" },
    { "30", &PropertyType::p30, "isPairing isOneHbond" },
    { "31", &PropertyType::p31, "isPairing isOneHbond" },
    { "32", &PropertyType::p32, "isPairing isOneHbond" },
    { "33", &PropertyType::p33, "isPairing isOneHbond" },
    { "34", &PropertyType::p34, "isPairing isOneHbond" },
    { "35", &PropertyType::p35, "isPairing isOneHbond" },
    { "36", &PropertyType::p36, "isPairing isOneHbond" },
    { "37", &PropertyType::p37, "isPairing isOneHbond" },
    { "38", &PropertyType::p38, "isPairing isOneHbond" },
    { "39", &PropertyType::p39, "isPairing isOneHbond" },
    { "40", &PropertyType::p40, "isPairing isOneHbond" },
    { "41", &PropertyType::p41, "isPairing isOneHbond" },
    { "42", &PropertyType::p42, "isPairing isOneHbond" },
    { "43", &PropertyType::p43, "isPairing isOneHbond" },
    { "44", &PropertyType::p44, "isPairing isOneHbond" },
    { "45", &PropertyType::p45, "isPairing isOneHbond" },
    { "46", &PropertyType::p46, "isPairing isOneHbond" },
    { "47", &PropertyType::p47, "isPairing isOneHbond" },
    { "48", &PropertyType::p48, "isPairing isOneHbond" },
    { "49", &PropertyType::p49, "isPairing isOneHbond" },
    { "50", &PropertyType::p50, "isPairing isOneHbond" },
    { "51", &PropertyType::p51, "isPairing isOneHbond" },
    { "52", &PropertyType::p52, "isPairing isOneHbond" },
    { "53", &PropertyType::p53, "isPairing isOneHbond" },
    { "54", &PropertyType::p54, "isPairing isOneHbond" },
    { "55", &PropertyType::p55, "isPairing isOneHbond" },
    { "56", &PropertyType::p56, "isPairing isOneHbond" },
    { "57", &PropertyType::p57, "isPairing isOneHbond" },
    { "58", &PropertyType::p58, "isPairing isOneHbond" },
    { "59", &PropertyType::p59, "isPairing isOneHbond" },
    { "60", &PropertyType::p60, "isPairing isOneHbond" },
    { "61", &PropertyType::p61, "isPairing isOneHbond" },
    { "62", &PropertyType::p62, "isPairing isOneHbond" },
    { "63", &PropertyType::p63, "isPairing isOneHbond" },
    { "64", &PropertyType::p64, "isPairing isOneHbond" },
    { "65", &PropertyType::p65, "isPairing isOneHbond" },
    { "66", &PropertyType::p66, "isPairing isOneHbond" },
    { "67", &PropertyType::p67, "isPairing isOneHbond" },
    { "68", &PropertyType::p68, "isPairing isOneHbond" },
    { "69", &PropertyType::p69, "isPairing isOneHbond" },
    { "70", &PropertyType::p70, "isPairing isOneHbond" },
    { "71", &PropertyType::p71, "isPairing isOneHbond" },
    { "72", &PropertyType::p72, "isPairing isOneHbond" },
    { "73", &PropertyType::p73, "isPairing isOneHbond" },
    { "74", &PropertyType::p74, "isPairing isOneHbond" },
    { "75", &PropertyType::p75, "isPairing isOneHbond" },
    { "76", &PropertyType::p76, "isPairing isOneHbond" },
    { "77", &PropertyType::p77, "isPairing isOneHbond" },
    { "78", &PropertyType::p78, "isPairing isOneHbond" },
    { "79", &PropertyType::p79, "isPairing isOneHbond" },
    { "80", &PropertyType::p80, "isPairing isOneHbond" },
    { "81", &PropertyType::p81, "isPairing isOneHbond" },
    { "82", &PropertyType::p82, "isPairing isOneHbond" },
    { "83", &PropertyType::p83, "isPairing isOneHbond" },
    { "84", &PropertyType::p84, "isPairing isOneHbond" },
    { "85", &PropertyType::p85, "isPairing isOneHbond" },
    { "86", &PropertyType::p86, "isPairing isOneHbond" },
    { "87", &PropertyType::p87, "isPairing isOneHbond" },
    { "88", &PropertyType::p88, "isPairing isOneHbond" },
    { "89", &PropertyType::p89, "isPairing isOneHbond" },
    { "90", &PropertyType::p90, "isPairing isOneHbond" },
    { "91", &PropertyType::p91, "isPairing isOneHbond" },
    { "92", &PropertyType::p92, "isPairing isOneHbond" },
    { "93", &PropertyType::p93, "isPairing isOneHbond" },
    { "94", &PropertyType::p94, "isPairing isOneHbond" },
    { "95", &PropertyType::p95, "isPairing isOneHbond" },
    { "96", &PropertyType::p96, "isPairing isOneHbond" },
    { "97", &PropertyType::p97, "isPairing isOneHbond" },
    { "98", &PropertyType::p98, "isPairing isOneHbond" },
    { "99", &PropertyType::p99, "isPairing isOneHbond" },
    { "100", &PropertyType::p100, "isPairing isOneHbond" },
    { "101", &PropertyType::p101, "isPairing isOneHbond" },
    { "102", &PropertyType::p102, "isPairing isOneHbond" },
    { "103", &PropertyType::p103, "isPairing isOneHbond" },
    { "104", &PropertyType::p104, "isPairing isOneHbond" },
    { "105", &PropertyType::p105, "isPairing isOneHbond" },
    { "106", &PropertyType::p106, "isPairing isOneHbond" },
    { "108", &PropertyType::p108, "isPairing isOneHbond" },
    { "109", &PropertyType::p109, "isPairing isOneHbond" },
    { "110", &PropertyType::p110, "isPairing isOneHbond" },
    { "111", &PropertyType::p111, "isPairing isOneHbond" },
    { "112", &PropertyType::p112, "isPairing isOneHbond" },
    { "113", &PropertyType::p113, "isPairing isOneHbond" },
    { "114", &PropertyType::p114, "isPairing isOneHbond" },
    { "115", &PropertyType::p115, "isPairing isOneHbond" },
    { "116", &PropertyType::p116, "isPairing isOneHbond" },
    { "117", &PropertyType::p117, "isPairing isOneHbond" },
    { "118", &PropertyType::p118, "isPairing isOneHbond" },
    { "119", &PropertyType::p119, "isPairing isOneHbond" },
    { "120", &PropertyType::p120, "isPairing isOneHbond" },
    { "121", &PropertyType::p121, "isPairing isOneHbond" },
    { "122", &PropertyType::p122, "isPairing isOneHbond" },
    { "123", &PropertyType::p123, "isPairing isOneHbond" },
    { "124", &PropertyType::p124, "isPairing isOneHbond" },
    { "125", &PropertyType::p125, "isPairing isOneHbond" },
    { "126", &PropertyType::p126, "isPairing isOneHbond" },
    { "127", &PropertyType::p127, "isPairing isOneHbond" },
    { "128", &PropertyType::p128, "isPairing isOneHbond" },
    { "129", &PropertyType::p129, "isPairing isOneHbond" },
    { "130", &PropertyType::p130, "isPairing isOneHbond" },
    { "131", &PropertyType::p131, "isPairing isOneHbond" },
    { "132", &PropertyType::p132, "isPairing isOneHbond" },
    { "133", &PropertyType::p133, "isPairing isOneHbond" },
    { "134", &PropertyType::p134, "isPairing isOneHbond" },
    { "135", &PropertyType::p135, "isPairing isOneHbond" },
    { "136", &PropertyType::p136, "isPairing isOneHbond" },
    { "137", &PropertyType::p137, "isPairing isOneHbond" },
    { "W", &PropertyType::pW, "isFace isW" },
    { "S", &PropertyType::pS, "isFace isS" },
    { "H", &PropertyType::pH, "isFace isH" },
    { "Ws", &PropertyType::pWs, "isFace isW" },
    { "Ww", &PropertyType::pWw, "isFace isW" },
    { "Wh", &PropertyType::pWh, "isFace isW" },
    { "Sw", &PropertyType::pSw, "isFace isS" },
    { "Ss", &PropertyType::pSs, "isFace isS" },
    { "Hw", &PropertyType::pHw, "isFace isH" },
    { "Hh", &PropertyType::pHh, "isFace isH" },
    { "C8", &PropertyType::pC8, "isFace isH" },
    { "Bs", &PropertyType::pBs, "isFace" },
    { "Bh", &PropertyType::pBh, "isFace" },
    { "O2P", &PropertyType::pPhosphate, "isFace" },
    { "O2'", &PropertyType::pRibose, "isFace" },
    { "alpha-L-lyxofuranoside", &PropertyType::pAlpha_L_Lyxofuranoside, "" },
    { "beta-L-lyxofuranoside", &PropertyType::pBeta_L_Lyxofuranoside, "" },
    { "alpha-D-lyxofuranoside", &PropertyType::pAlpha_D_Lyxofuranoside, "" },
    { "beta-D-lyxofuranoside", &PropertyType::pBeta_D_Lyxofuranoside, "" },
    { "alpha-L-ribofuranoside", &PropertyType::pAlpha_L_Ribofuranoside, "" },
    { "beta-L-ribofuranoside", &PropertyType::pBeta_L_Ribofuranoside, "" },
    { "alpha-D-ribofuranoside", &PropertyType::pAlpha_D_Ribofuranoside, "" },
    { "beta-D-ribofuranoside", &PropertyType::pBeta_D_Ribofuranoside, "" },
    { "alpha-L-arabinofuranoside", &PropertyType::pAlpha_L_Arabinofuranoside, "" },
    { "beta-L-arabinofuranoside", &PropertyType::pBeta_L_Arabinofuranoside, "" },
    { "alpha-D-arabinofuranoside", &PropertyType::pAlpha_D_Arabinofuranoside, "" },
    { "beta-D-arabinofuranoside", &PropertyType::pBeta_D_Arabinofuranoside, "" },
    { "alpha-L-xylofuranoside", &PropertyType::pAlpha_L_Xylofuranoside, "" },
    { "beta-L-xylofuranoside", &PropertyType::pBeta_L_Xylofuranoside, "" },
    { "alpha-D-xylofuranoside", &PropertyType::pAlpha_D_Xylofuranoside, "" },
    { "beta-D-xylofuranoside", &PropertyType::pBeta_D_Xylofuranoside, "" },
    { "theo", &PropertyType::pTheo, "" },
  };

  // Pointer to a const, argument-less member function returning bool, so one loop can call every
  // classifier on a label.
  typedef bool (PropertyType::*Predicate) () const;
  // Array order fixes the order of names in trueOf's result, and so the order each row's
  // predicates string must use.
  const std::pair<const char*, Predicate> predicates[] = {
    { "isNull", &PropertyType::isNull }, { "isUnknown", &PropertyType::isUnknown },
    { "isAdjacent", &PropertyType::isAdjacent }, { "isStack", &PropertyType::isStack },
    { "isUp", &PropertyType::isUp }, { "isDown", &PropertyType::isDown },
    { "isStraight", &PropertyType::isStraight }, { "isReverse", &PropertyType::isReverse },
    { "isPairing", &PropertyType::isPairing }, { "isFace", &PropertyType::isFace },
    { "isH", &PropertyType::isH }, { "isS", &PropertyType::isS }, { "isW", &PropertyType::isW },
    { "isSaenger", &PropertyType::isSaenger }, { "isWC", &PropertyType::isWC },
    { "isWobble", &PropertyType::isWobble }, { "isOneHbond", &PropertyType::isOneHbond },
    { "isPuckeringMode", &PropertyType::isPuckeringMode },
    { "isRiboseOrientation", &PropertyType::isRiboseOrientation },
  };

  // The predicates answering true, in declaration order, joined by blanks.
  std::string trueOf (const PropertyType *t)
  {
    // Starts empty so the first matching name gets no leading blank.
    std::string res;
    // Calls each classifier through the member pointer; e.g. for pWC only isPairing, isSaenger and
    // isWC answer true, giving "isPairing isSaenger isWC".
    for (const auto &p : predicates)
      if ((t->*p.second) ())
        res += (res.empty () ? "" : " ") + std::string (p.first);
    // An empty result means the label answers false to all nineteen classifiers, as cis, trans and
    // the furanosides do.
    return res;
  }

  // Expected binary form of a label: eight bytes of length, all zero but the last, which holds the
  // name's size, then the name. For "O2'" that is seven zero bytes, a byte of 3, then the three
  // characters. Only names shorter than 256 characters fit this helper.
  std::string bytes (const std::string &text) { return std::string (8, '\0').replace (7, 1, 1, char (text.size ())) + text; }
}

// Walks the whole built-in table, checking that each name resolves to its static pointer,
// round-trips through toString, has exactly the listed classifiers, and sorts after the row before
// it.
TEST (PropertyType, BuiltinTable)
{
  // Recorded first so that parsing every built-in name can be shown to register nothing new.
  std::size_t before = PropertyType::registeredCount ();
  std::set<const PropertyType*> labels;
  // Starting from null makes the first comparison require less_created to place a null pointer
  // before pNull.
  const PropertyType *previous = nullptr;
  for (const Row &row : rows)
    {
      // Tags any failure inside the loop with the row's key.
      SCOPED_TRACE (row.key);
      const PropertyType *t = PropertyType::parseType (row.key);
      // Parsing must return the very pointer held by the static member, not an equal copy.
      EXPECT_EQ (*row.pointer, t);
      EXPECT_EQ (row.key, t->toString ());
      EXPECT_EQ (row.predicates, trueOf (t));
      // Every label is itself, which is why IsMatrix skips the label under test.
      EXPECT_TRUE (t->is (t));
      // Every built-in answers false to describe with a null argument.
      EXPECT_FALSE (t->describe (nullptr));
      // Among built-ins only pUnknown is pUnknown; labels created at run time are pUnknown as
      // well, as InterningByExactName checks.
      EXPECT_EQ (t == PropertyType::pUnknown, t->is (PropertyType::pUnknown));
      // Registration order is creation order, the order of a relation's labels.
      EXPECT_TRUE (less_created () (previous, t));
      // Each row is compared with the one before it, so together the checks prove the whole table
      // is in creation order.
      previous = t;
      // Collected as pointers to catch two rows sharing one label.
      labels.insert (t);
    }
  // 202 distinct pointers: no two keys resolve to the same label.
  EXPECT_EQ (202u, labels.size ());
  // pTheo is the last built-in in creation order.
  EXPECT_EQ (PropertyType::pTheo, previous);
  // Parsing known names registers nothing.
  EXPECT_EQ (before, PropertyType::registeredCount ());
  // At least, not exactly, 202, since labels created at run time also add to the count.
  EXPECT_GE (before, 202u);
}

// Checks which general labels each label is, against a fixed probe list, so that is() returns
// every ancestor and nothing else.
TEST (PropertyType, IsMatrix)
{
  typedef PropertyType P;
  // Specific pairing classes included as probes so a label that is one Saenger class is shown not
  // to be any other, e.g. pXIX must not be pXX.
  const PropertyType *saengers[] = { P::pI, P::pV, P::pXII, P::pXIX, P::pXX, P::pXXVII, P::pXXVIII };
  // General labels probed for each case; ones from unrelated families (cis, theo, puckering,
  // furanoside) catch is() answering true across families.
  const PropertyType *groups[] = {
    P::pAdjacent, P::pAdjacent5p, P::pAdjacent3p, P::pStack, P::pUpward, P::pPairing, P::pSaenger,
    P::pWC, P::pWobble, P::pOneHbond, P::pW, P::pS, P::pH, P::pCis, P::pTrans, P::pType_A,
    P::pType_B, P::pTheo, P::pC2p_endo, P::pAnti, P::pAlpha_L_Lyxofuranoside, P::pUnknown,
  };
  // Every general label each label is, itself apart.
  struct Case { const PropertyType *x; std::set<const PropertyType*> is; } cases[] = {
    { P::pAdjacent5p, { P::pAdjacent } },
    { P::pAdjacent3p, { P::pAdjacent } },
    { P::pUpward, { P::pStack } },
    { P::pOutward, { P::pStack } },
    { P::pHelix, { P::pStack } },
    { P::pParallel, { P::pPairing } },
    { P::pAntiparallel, { P::pPairing } },
    { P::pWC, { P::pSaenger, P::pPairing } },
    { P::pWobble, { P::pSaenger, P::pPairing } },
    { P::pI, { P::pSaenger, P::pPairing } },
    { P::pXIX, { P::pWC, P::pSaenger, P::pPairing } },
    { P::pXX, { P::pWC, P::pSaenger, P::pPairing } },
    { P::pXXVIII, { P::pWobble, P::pSaenger, P::pPairing } },
    { P::p29, { P::pOneHbond, P::pPairing } },
    { P::p137, { P::pOneHbond, P::pPairing } },
    { P::pWs, { P::pW } }, { P::pSw, { P::pS } }, { P::pC8, { P::pH } },
    { P::pBs, {} }, { P::pRibose, {} }, { P::pPhosphate, {} },
    { P::pC3p_endo, {} }, { P::pSyn, {} }, { P::pBeta_D_Ribofuranoside, {} },
    { P::pCis, {} }, { P::pTheo, {} },
    { P::pStack, {} }, { P::pPairing, {} }, { P::pSaenger, { P::pPairing } },
    { P::pOneHbond, { P::pPairing } },
    { P::parseType ("made at run time"), { P::pUnknown } },
  };
  // For each case, gathers which probes the label is, skipping itself, and compares with the
  // expected set.
  for (const Case &c : cases)
    {
      // Probes other than the label itself that it is.
      std::set<const PropertyType*> got;
      for (const PropertyType *g : groups)
        if (g != c.x && c.x->is (g))
          got.insert (g);
      // The Saenger probes are checked the same way, so e.g. pXXVIII shows up as pWobble but not
      // as pXXVII.
      for (const PropertyType *s : saengers)
        if (s != c.x && c.x->is (s))
          got.insert (s);
      // The label is streamed into the failure message by name.
      EXPECT_EQ (c.is, got) << c.x;
    }
}

// invert swaps directional pairs, maps self-inverse and unrelated labels to themselves, and
// applying it twice returns the original for every built-in.
TEST (PropertyType, InvertIsAnInvolution)
{
  typedef PropertyType P;
  // Upward and downward invert into each other.
  EXPECT_EQ (P::pDownward, P::invert (P::pUpward));
  EXPECT_EQ (P::pUpward, P::invert (P::pDownward));
  // The 5' and 3' adjacency labels swap.
  EXPECT_EQ (P::pAdjacent3p, P::invert (P::pAdjacent5p));
  EXPECT_EQ (P::pAdjacent5p, P::invert (P::pAdjacent3p));
  // Inward and outward are their own inverses.
  EXPECT_EQ (P::pInward, P::invert (P::pInward));
  EXPECT_EQ (P::pOutward, P::invert (P::pOutward));
  // A null pointer passes through unchanged rather than failing.
  EXPECT_EQ (nullptr, P::invert (nullptr));
  // The trailing blank makes this a new run-time label distinct from "upward", so it is not
  // swapped with downward.
  const PropertyType *fresh = P::parseType ("upward ");
  EXPECT_EQ (fresh, P::invert (fresh));
  // Counts built-ins whose inverse differs from themselves.
  std::size_t changed = 0;
  for (const Row &row : rows)
    {
      // Double inversion must land on the same pointer for every row.
      EXPECT_EQ (*row.pointer, P::invert (P::invert (*row.pointer))) << row.key;
      changed += P::invert (*row.pointer) != *row.pointer;
    }
  // Exactly four change: upward, downward, adjacent_5p and adjacent_3p.
  EXPECT_EQ (4u, changed);
}

// Names match only exactly; any difference in case, punctuation or spacing creates a new label,
// and each new label is created once.
TEST (PropertyType, InterningByExactName)
{
  typedef PropertyType P;
  struct Case { const char *name; const PropertyType *expected; } known[] = {
    { "", P::pNull }, { "unknown", P::pUnknown }, { "upward", P::pUpward }, { "wc", P::pWC },
    { "29", P::p29 }, { "O2'", P::pRibose }, { "O2P", P::pPhosphate },
    { "alpha-D-ribofuranoside", P::pAlpha_D_Ribofuranoside }, { "XXVIII", P::pXXVIII },
  };
  // Known names parsed from a std::string rather than a C string must find the same built-ins.
  for (const Case &c : known)
    EXPECT_EQ (c.expected, P::parseType (std::string (c.name))) << c.name;
  // Names with punctuation print unchanged.
  EXPECT_EQ ("O2'", P::pRibose->toString ());
  EXPECT_EQ ("O2P", P::pPhosphate->toString ());

  // Output is captured so that creating labels can be shown to print nothing on either stream.
  testing::internal::CaptureStdout ();
  testing::internal::CaptureStderr ();
  std::vector<const PropertyType*> created;
  // Each differs from a built-in only by case, an absent number, one character, underscores for
  // hyphens or a leading blank.
  for (const char *name : { "Upward", "WC", "107", "O2*", "alpha_D_ribofuranoside", " wc" })
    {
      // Taken per name so each creation can be shown to add exactly one label.
      std::size_t count = P::registeredCount ();
      // Parsed from a C string the first time, then from a std::string below, to show both reach
      // the same label.
      const PropertyType *t = P::parseType (name);
      EXPECT_EQ (name, t->toString ());
      // A label created at run time answers only isUnknown.
      EXPECT_EQ ("isUnknown", trueOf (t));
      EXPECT_TRUE (t->is (P::pUnknown));
      // Parsing the same name again returns the existing label.
      EXPECT_EQ (t, P::parseType (std::string (name)));
      // One label added per new name, confirming the repeated parse reused it.
      EXPECT_EQ (count + 1, P::registeredCount ());
      created.push_back (t);
    }
  // Creating unknown labels is silent on stdout and stderr.
  EXPECT_EQ ("", testing::internal::GetCapturedStdout ());
  EXPECT_EQ ("", testing::internal::GetCapturedStderr ());

  // A relation's labels come out built-ins first, in registration order, then run-time
  // labels in creation order; key order would differ.
  std::set<const PropertyType*, less_created> labels = {
    created[1], P::pXIX, created[0], P::pCis, P::pTheo, P::pAntiparallel, P::pUpward,
  };
  // Upward, antiparallel, cis, XIX, theo is their table order; "Upward" was created before "WC".
  std::vector<const PropertyType*> expected = {
    P::pUpward, P::pAntiparallel, P::pCis, P::pXIX, P::pTheo, created[0], created[1],
  };
  EXPECT_EQ (expected, std::vector<const PropertyType*> (labels.begin (), labels.end ()));
}

// Labels are written as their names with a length prefix and read back to the same pointers; a bad
// length fails the stream, and a null pointer is refused.
TEST (PropertyType, BinaryForm)
{
  typedef PropertyType P;
  // A run-time label, to show such labels are written by name and found again on reading.
  const PropertyType *fresh = P::parseType ("Hoogsteen?");
  std::stringbuf buf;
  oBinstream out (&buf);
  // Checked alone first, so a failure shows the layout of one label before the concatenated case.
  out << P::pAdjacent5p;
  EXPECT_EQ (bytes ("adjacent_5p"), buf.str ());
  // pNull is written as an empty name, unlike a null pointer, which is refused below.
  out << P::pNull << P::pRibose << fresh;
  EXPECT_EQ (bytes ("adjacent_5p") + bytes ("") + bytes ("O2'") + bytes ("Hoogsteen?"), buf.str ());

  // Reads from the same buffer; the stringbuf's read position still starts at the beginning.
  iBinstream in (&buf);
  // Starts null so each read is seen to assign its slot.
  const PropertyType *got[4] = {};
  in >> got[0] >> got[1] >> got[2] >> got[3];
  // Four full reads leave the stream good.
  EXPECT_TRUE (in.good ());
  EXPECT_EQ (P::pAdjacent5p, got[0]);
  EXPECT_EQ (P::pNull, got[1]);
  EXPECT_EQ (P::pRibose, got[2]);
  // Reading the run-time name returns the existing label, not a second one.
  EXPECT_EQ (fresh, got[3]);

  // A hostile length fails the stream without creating a label.
  std::stringbuf hostile (std::string ("\xff\xff\xff\xff\xff\xff\xff\xffwc", 10));
  // A separate stream, so the earlier reader's state is untouched.
  iBinstream bad (&hostile);
  // Taken to show the failed read creates no label.
  std::size_t count = P::registeredCount ();
  bad >> got[0];
  // The oversized length sets the fail state instead of throwing.
  EXPECT_TRUE (bad.fail ());
  // On failure the target is set to pNull, overwriting the pAdjacent5p left by the earlier read.
  EXPECT_EQ (P::pNull, got[0]);
  EXPECT_EQ (count, P::registeredCount ());

  // Holds nothing if the refused write leaves no bytes behind.
  std::stringbuf refused;
  oBinstream nowhere (&refused);
  try
    {
      // Writing a null label throws FatalIntLibException.
      nowhere << (const PropertyType*) nullptr;
      // Reached only if the write did not throw.
      FAIL () << "null label written";
    }
  catch (const FatalIntLibException &ex)
    {
      std::ostringstream oss;
      // Streaming the exception gives its file, line and message together.
      oss << ex;
      EXPECT_EQ ("lib/PropertyType:348: Cannot write null-pointed property type to binstream: "
                 "use PropertyType::pNull", oss.str ());
    }
  // The refused write left no length or partial data in the buffer.
  EXPECT_EQ ("", refused.str ());
}

// Labels print by name from a pointer or a reference, a null pointer prints nothing, Exception
// accepts labels, and copying a label throws.
TEST (PropertyType, TextExceptionAndCopyForms)
{
  // A null pointer inserts nothing, so the output has an empty field before the first bar.
  std::ostringstream oss;
  oss << (const PropertyType*) nullptr << "|" << PropertyType::pC3p_endo << "|" << *PropertyType::p137;
  EXPECT_EQ ("|C3p_endo|137", oss.str ());

  // Exception's message starts as "<" and grows with each insertion.
  Exception ex ("<");
  // Labels append their names just as on an ostream; null adds nothing, giving "<XIXWs>".
  ex << (const PropertyType*) nullptr << PropertyType::pXIX << *PropertyType::pWs << ">";
  EXPECT_STREQ ("<XIXWs>", ex.what ());

  // Probe names PropertyType in its own initializer, which C++ allows only because PropertyType is
  // a virtual base of Theo.
  struct Probe : PropertyTypeStore::Theo
  {
    Probe () : PropertyType ("probe") {}
  };
  // A named original is needed to call the copy constructor.
  Probe probe;
  try
    {
      // Copying compiles but throws at run time.
      Probe copy (probe);
      // Reached only if the copy did not throw.
      FAIL () << "copied";
    }
  catch (const FatalIntLibException &e)
    {
      // The exception reports its source file and line separately from its message.
      EXPECT_EQ ("lib/PropertyType", e.getFileName ());
      EXPECT_EQ (271, e.getLine ());
      EXPECT_STREQ ("Use of copy constructor for class PropertyType is prohibited.", e.what ());
    }
}
