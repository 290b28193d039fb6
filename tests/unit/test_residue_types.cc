// Residue kinds: the built-in census, the predicates of every kind, the is-a lattice,
// lookups, invalid twins, generalisation and creation order.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "Binstream.h"
#include "Exception.h"
#include "ResidueType.h"
#include "ResidueTypeStore.h"

using namespace ribozen;

namespace
{
  // Every built-in kind in registration order, with the predicates its class answers true
  // (isN/isDN aside, which ResidueType does not declare).
  struct Row
  {
    // Short text that parseType accepts and toString returns. For rNull it is empty.
    const char *key;
    // Text toLongString returns.
    const char *name;
    // Address of the static member for this kind. It is null for the sixteen amber kinds, which
    // are reached by key alone.
    const ResidueType **pointer;
    // Space-separated names of the predicates expected true. They must match keys of the
    // predicates map below, and the order does not matter.
    const char *predicates;
  };

  // Rows must stay in registration order: BuiltinCensus requires each row's kind to be created
  // after the previous row's. There are 100 rows, 84 of them with a pointer.
  const Row rows[] = {
    { "RESIDUE", "Residue", &ResidueType::rResidue, "" },
    { "", "null", &ResidueType::rNull, "isNull" },
    { "UNKNOWN", "Unknown", &ResidueType::rUnknown, "isUnknown" },
    { "N:A", "Adenine", &ResidueType::rA, "isNucleicAcid isPurine isA" },
    { "R:A", "RNA_Adenine", &ResidueType::rRA, "isNucleicAcid isRNA isPurine isA" },
    { "D:A", "DNA_Adenine", &ResidueType::rDA, "isNucleicAcid isDNA isPurine isA" },
    { "N:C", "Cytosine", &ResidueType::rC, "isNucleicAcid isPyrimidine isC" },
    { "R:C", "RNA_Cytosine", &ResidueType::rRC, "isNucleicAcid isRNA isPyrimidine isC" },
    { "D:C", "DNA_Cytosine", &ResidueType::rDC, "isNucleicAcid isDNA isPyrimidine isC" },
    { "N:G", "Guanine", &ResidueType::rG, "isNucleicAcid isPurine isG" },
    { "R:G", "RNA_Guanine", &ResidueType::rRG, "isNucleicAcid isRNA isPurine isG" },
    { "D:G", "DNA_Guanine", &ResidueType::rDG, "isNucleicAcid isDNA isPurine isG" },
    { "N:T", "Thymine", &ResidueType::rT, "isNucleicAcid isPyrimidine isT" },
    { "D:T", "DNA_Thymine", &ResidueType::rDT, "isNucleicAcid isDNA isPyrimidine isT" },
    { "N:U", "Uracil", &ResidueType::rU, "isNucleicAcid isPyrimidine isU" },
    { "R:U", "RNA_Uracil", &ResidueType::rRU, "isNucleicAcid isRNA isPyrimidine isU" },
    { "N:K", "K", &ResidueType::rK, "isNucleicAcid" },
    { "R:K", "RNA_K", &ResidueType::rRK, "isNucleicAcid isRNA" },
    { "D:K", "DNA_K", &ResidueType::rDK, "isNucleicAcid isDNA" },
    { "N:M", "M", &ResidueType::rM, "isNucleicAcid" },
    { "R:M", "RNA_M", &ResidueType::rRM, "isNucleicAcid isRNA" },
    { "D:M", "DNA_M", &ResidueType::rDM, "isNucleicAcid isDNA" },
    { "N:S", "S", &ResidueType::rS, "isNucleicAcid" },
    { "R:S", "RNA_S", &ResidueType::rRS, "isNucleicAcid isRNA" },
    { "D:S", "DNA_S", &ResidueType::rDS, "isNucleicAcid isDNA" },
    { "N:W", "W", &ResidueType::rW, "isNucleicAcid" },
    { "R:W", "RNA_W", &ResidueType::rRW, "isNucleicAcid isRNA" },
    { "D:W", "DNA_W", &ResidueType::rDW, "isNucleicAcid isDNA" },
    { "N:Y", "Pyrimidine", &ResidueType::rPyrimidine, "isNucleicAcid isPyrimidine" },
    { "R:Y", "RNA_Pyrimidine", &ResidueType::rRPyrimidine, "isNucleicAcid isRNA isPyrimidine" },
    { "D:Y", "DNA_Pyrimidine", &ResidueType::rDPyrimidine, "isNucleicAcid isDNA isPyrimidine" },
    { "N:R", "Purine", &ResidueType::rPurine, "isNucleicAcid isPurine" },
    { "R:R", "RNA_Purine", &ResidueType::rRPurine, "isNucleicAcid isRNA isPurine" },
    { "D:R", "DNA_Purine", &ResidueType::rDPurine, "isNucleicAcid isDNA isPurine" },
    { "N:B", "B", &ResidueType::rB, "isNucleicAcid" },
    { "R:B", "RNA_B", &ResidueType::rRB, "isNucleicAcid isRNA" },
    { "D:B", "DNA_B", &ResidueType::rDB, "isNucleicAcid isDNA" },
    { "N:D", "D", &ResidueType::rD, "isNucleicAcid" },
    { "R:D", "RNA_D", &ResidueType::rRD, "isNucleicAcid isRNA" },
    { "D:D", "DNA_D", &ResidueType::rDD, "isNucleicAcid isDNA" },
    { "N:H", "H", &ResidueType::rH, "isNucleicAcid" },
    { "R:H", "RNA_H", &ResidueType::rRH, "isNucleicAcid isRNA" },
    { "D:H", "DNA_H", &ResidueType::rDH, "isNucleicAcid isDNA" },
    { "N:V", "V", &ResidueType::rV, "isNucleicAcid" },
    { "R:V", "RNA_V", &ResidueType::rRV, "isNucleicAcid isRNA" },
    { "D:V", "DNA_V", &ResidueType::rDV, "isNucleicAcid isDNA" },
    { "N:N", "N", &ResidueType::rNucleicAcid, "isNucleicAcid" },
    { "R:N", "RNA_N", &ResidueType::rRNA, "isRNA" },
    { "D:N", "DNA_N", &ResidueType::rDNA, "isDNA" },
    { "N:PO4", "Phosphate", &ResidueType::rPhosphate, "isPhosphate" },
    { "R:PO4", "RNA_Phosphate", &ResidueType::rRPhosphate, "isRNA isPhosphate" },
    { "D:PO4", "DNA_Phosphate", &ResidueType::rDPhosphate, "isDNA isPhosphate" },
    { "N:RIB", "Ribose", &ResidueType::rRibose, "isRibose" },
    { "R:RIB", "RNA_Ribose", &ResidueType::rRRibose, "isRNA isRibose" },
    { "R:RIB5", "RNA_Ribose5", &ResidueType::rRRibose5, "isRNA isRibose isRibose5" },
    { "R:RIB3", "RNA_Ribose3", &ResidueType::rRRibose3, "isRNA isRibose isRibose3" },
    { "R:RIB53", "RNA_Ribose53", &ResidueType::rRRibose53, "isRNA isRibose isRibose53" },
    { "D:RIB", "DNA_Ribose", &ResidueType::rDRibose, "isDNA isRibose" },
    { "D:RIB5", "DNA_Ribose5", &ResidueType::rDRibose5, "isDNA isRibose isRibose5" },
    { "D:RIB3", "DNA_Ribose3", &ResidueType::rDRibose3, "isDNA isRibose isRibose3" },
    { "D:RIB53", "DNA_Ribose53", &ResidueType::rDRibose53, "isDNA isRibose isRibose53" },
    { "R:A3", "RA3", nullptr, "isAmber isNucleicAcid isRNA isPurine isA" },
    { "R:A5", "RA5", nullptr, "isAmber isNucleicAcid isRNA isPurine isA" },
    { "R:C3", "RC3", nullptr, "isAmber isNucleicAcid isRNA isPyrimidine isC" },
    { "R:C5", "RC5", nullptr, "isAmber isNucleicAcid isRNA isPyrimidine isC" },
    { "R:G3", "RG3", nullptr, "isAmber isNucleicAcid isRNA isPurine isG" },
    { "R:G5", "RG5", nullptr, "isAmber isNucleicAcid isRNA isPurine isG" },
    { "R:U3", "RU3", nullptr, "isAmber isNucleicAcid isRNA isPyrimidine isU" },
    { "R:U5", "RU5", nullptr, "isAmber isNucleicAcid isRNA isPyrimidine isU" },
    { "D:A3", "DA3", nullptr, "isAmber isNucleicAcid isDNA isPurine isA" },
    { "D:A5", "DA5", nullptr, "isAmber isNucleicAcid isDNA isPurine isA" },
    { "D:C3", "DC3", nullptr, "isAmber isNucleicAcid isDNA isPyrimidine isC" },
    { "D:C5", "DC5", nullptr, "isAmber isNucleicAcid isDNA isPyrimidine isC" },
    { "D:G3", "DG3", nullptr, "isAmber isNucleicAcid isDNA isPurine isG" },
    { "D:G5", "DG5", nullptr, "isAmber isNucleicAcid isDNA isPurine isG" },
    { "D:T3", "DT3", nullptr, "isAmber isNucleicAcid isDNA isPyrimidine isT" },
    { "D:T5", "DT5", nullptr, "isAmber isNucleicAcid isDNA isPyrimidine isT" },
    { "ALA", "Alanine", &ResidueType::rALA, "isAminoAcid" },
    { "ARG", "Arginine", &ResidueType::rARG, "isAminoAcid" },
    { "ASN", "Asparagine", &ResidueType::rASN, "isAminoAcid" },
    { "ASP", "Aspartic_acid", &ResidueType::rASP, "isAminoAcid" },
    { "CYS", "Cysteine", &ResidueType::rCYS, "isAminoAcid" },
    { "GLN", "Glutamine", &ResidueType::rGLN, "isAminoAcid" },
    { "GLU", "Glutamic_acid", &ResidueType::rGLU, "isAminoAcid" },
    { "GLY", "Glycine", &ResidueType::rGLY, "isAminoAcid" },
    { "HIS", "Histidine", &ResidueType::rHIS, "isAminoAcid" },
    { "ILE", "Isoleucine", &ResidueType::rILE, "isAminoAcid" },
    { "LEU", "Leucine", &ResidueType::rLEU, "isAminoAcid" },
    { "LYS", "Lysine", &ResidueType::rLYS, "isAminoAcid" },
    { "MET", "Methionine", &ResidueType::rMET, "isAminoAcid" },
    { "PHE", "Phenylalanine", &ResidueType::rPHE, "isAminoAcid" },
    { "PRO", "Proline", &ResidueType::rPRO, "isAminoAcid" },
    { "SER", "Serine", &ResidueType::rSER, "isAminoAcid" },
    { "THR", "Threonine", &ResidueType::rTHR, "isAminoAcid" },
    { "TRP", "Tryptophane", &ResidueType::rTRP, "isAminoAcid" },
    { "TYR", "Tyrosine", &ResidueType::rTYR, "isAminoAcid" },
    { "VAL", "Valine", &ResidueType::rVAL, "isAminoAcid" },
    { "ASX", "ASX", &ResidueType::rASX, "isAminoAcid" },
    { "GLX", "GLX", &ResidueType::rGLX, "isAminoAcid" },
    { "XAA", "XAA", &ResidueType::rAminoAcid, "isAminoAcid" },
  };

  // Pointer-to-member type, so that every predicate can be called through one map.
  typedef bool (ResidueType::*Predicate) () const;
  // A predicate left out of this map is never checked, so a kind answering it true would pass
  // unnoticed. std::map keeps the names sorted, which fixes the order trueOf visits them in.
  const std::map<std::string, Predicate> predicates = {
    { "isNull", &ResidueType::isNull }, { "isUnknown", &ResidueType::isUnknown },
    { "isAmber", &ResidueType::isAmber }, { "isNucleicAcid", &ResidueType::isNucleicAcid },
    { "isRNA", &ResidueType::isRNA }, { "isDNA", &ResidueType::isDNA },
    { "isPhosphate", &ResidueType::isPhosphate }, { "isRibose", &ResidueType::isRibose },
    { "isRibose5", &ResidueType::isRibose5 }, { "isRibose3", &ResidueType::isRibose3 },
    { "isRibose53", &ResidueType::isRibose53 }, { "isAminoAcid", &ResidueType::isAminoAcid },
    { "isPurine", &ResidueType::isPurine }, { "isPyrimidine", &ResidueType::isPyrimidine },
    { "isA", &ResidueType::isA }, { "isC", &ResidueType::isC }, { "isG", &ResidueType::isG },
    { "isU", &ResidueType::isU }, { "isT", &ResidueType::isT },
  };

  // Calls each predicate on t through (t->*p.second)() and collects the names that answer true. t
  // must not be null.
  std::set<std::string> trueOf (const ResidueType *t)
  {
    std::set<std::string> res;
    for (const auto &p : predicates)
      if ((t->*p.second) ())
        res.insert (p.first);
    return res;
  }

  // Splits on whitespace into a set, so order and repeats are ignored. The empty text of the
  // RESIDUE row gives an empty set.
  std::set<std::string> words (const std::string &text)
  {
    std::istringstream iss (text);
    std::set<std::string> res;
    for (std::string w; iss >> w;)
      res.insert (w);
    return res;
  }

  // Goes through parseType rather than the row's pointer, so that the amber kinds, which have no
  // static member, can be reached. It relies on an exact built-in key returning its registered
  // kind.
  const ResidueType* builtin (const Row &row) { return ResidueType::parseType (row.key); }
}

TEST (ResidueType, BuiltinCensus)
{
  // Every key in rows is already registered, so parsing them all must not change this count. That
  // is checked after the loop.
  std::size_t before = ResidueType::registeredCount ();
  std::set<const ResidueType*> kinds;
  std::set<const ResidueType*> pointed;
  const ResidueType *previous = nullptr;
  for (const Row &row : rows)
    {
      const ResidueType *t = builtin (row);
      SCOPED_TRACE (row.key);
      EXPECT_EQ (row.key, t->toString ());
      EXPECT_EQ (row.name, t->toLongString ());
      if (row.pointer != nullptr)
        {
          EXPECT_EQ (*row.pointer, t);
          pointed.insert (*row.pointer);
        }
      // Built-in kinds take their serials in registration order.
      EXPECT_TRUE (less_created () (previous, t));
      previous = t;
      kinds.insert (t);
    }
  // 100 distinct kinds means no two keys resolve to the same kind. 84 is 100 less the 16 amber
  // rows.
  EXPECT_EQ (100u, kinds.size ());
  EXPECT_EQ (84u, pointed.size ());
  EXPECT_EQ (before, ResidueType::registeredCount ());
  // Only a lower bound holds, because other tests, such as Lookups, register new kinds and the
  // order the tests run in is not fixed.
  EXPECT_GE (before, 100u);
}

TEST (ResidueType, PredicatesOfEveryBuiltinKind)
{
  for (const Row &row : rows)
    {
      SCOPED_TRACE (row.key);
      const ResidueType *t = builtin (row);
      EXPECT_EQ (words (row.predicates), trueOf (t));
      // Every kind is a residue and itself; no two built-ins share a class.
      EXPECT_TRUE (t->is (ResidueType::rResidue));
      // Every ordered pair of built-ins is tried, 100 by 100.
      for (const Row &other : rows)
        {
          const ResidueType *u = builtin (other);
          // For distinct kinds, is-a never holds both ways, so the relation stays a partial order.
          if (t->is (u) && u != t)
            {
              EXPECT_FALSE (u->is (t)) << other.key;
              // A special case answers every predicate of its general kind.
              std::set<std::string> mine = trueOf (t);
              for (const std::string &p : trueOf (u))
                EXPECT_TRUE (mine.count (p)) << other.key << " " << p;
            }
        }
      // Among the built-ins, only rNull itself is rNull and only rUnknown itself is rUnknown.
      EXPECT_EQ (t == ResidueType::rNull, t->is (ResidueType::rNull));
      EXPECT_EQ (t == ResidueType::rUnknown, t->is (ResidueType::rUnknown));
      // describe answers false for every built-in when passed a null argument.
      EXPECT_FALSE (t->describe (nullptr));
    }
}

TEST (ResidueType, IsLattice)
{
  typedef const ResidueType *P;
  // This amber kind has no static member, so it is fetched by its key.
  const ResidueType *amberRA5 = ResidueType::parseType ("R:A5");
  // Nucleotide kinds point from specific to general, but ASX and GLX sit below their specific
  // kinds: ASX is ASN and not the reverse. An amber kind is below its plain kind, and an RNA
  // phosphate is not a nucleic acid.
  struct Case { P x, t; bool expected; } cases[] = {
    { ResidueType::rRA, ResidueType::rPurine, true },
    { ResidueType::rRA, ResidueType::rA, true },
    { ResidueType::rRA, ResidueType::rRNA, true },
    { ResidueType::rRA, ResidueType::rW, true },
    { ResidueType::rRA, ResidueType::rNucleicAcid, true },
    { ResidueType::rRA, ResidueType::rDNA, false },
    { ResidueType::rPurine, ResidueType::rRA, false },
    { ResidueType::rA, ResidueType::rRA, false },
    { ResidueType::rASX, ResidueType::rASN, true },
    { ResidueType::rASX, ResidueType::rASP, true },
    { ResidueType::rASN, ResidueType::rASX, false },
    { ResidueType::rGLX, ResidueType::rGLU, true },
    { amberRA5, ResidueType::rRA, true },
    { ResidueType::rRA, amberRA5, false },
    { ResidueType::rResidue, ResidueType::rResidue, true },
    { ResidueType::rDRibose53, ResidueType::rRibose, true },
    { ResidueType::rRPhosphate, ResidueType::rNucleicAcid, false },
  };
  for (const Case &c : cases)
    EXPECT_EQ (c.expected, c.x->is (c.t)) << c.x << " is " << c.t;
  EXPECT_TRUE (amberRA5->isAmber ());
  // Amber kinds use a compact code as their long name, not a descriptive one.
  EXPECT_EQ ("RA3", ResidueType::parseType ("R:A3")->toLongString ());
}

TEST (ResidueType, Lookups)
{
  typedef const ResidueType *P;
  // Keys match without regard to case, and the empty text names rNull.
  struct Case { const char *name; P expected; } known[] = {
    { "N:A", ResidueType::rA }, { "n:a", ResidueType::rA }, { "N:a", ResidueType::rA },
    { "", ResidueType::rNull }, { "xaa", ResidueType::rAminoAcid },
    { "r:a", ResidueType::rRA }, { "r:rib53", ResidueType::rRRibose53 },
  };
  for (const Case &c : known)
    EXPECT_EQ (c.expected, ResidueType::parseType (c.name)) << c.name;

  // Names no built-in kind carries: long names, padded keys, missing families, long text.
  const std::string longName (1000, 'q');
  // name is what is parsed and key is what toString should give back, the name upper-cased.
  // Surrounding spaces are kept, so " R:A" is a new kind. Families such as R:T, D:U and N:RIB5 are
  // not built in. A 1000-character name is kept whole.
  struct New { std::string name, key; } fresh[] = {
    { "RNA_Adenine", "RNA_ADENINE" }, { " R:A", " R:A" }, { "R:A ", "R:A " },
    { "R:T", "R:T" }, { "D:U", "D:U" }, { "N:RIB5", "N:RIB5" },
    { "hoq", "HOQ" }, { "\xe9t\xc9", "\xe9T\xc9" }, { longName, std::string (1000, 'Q') },
  };
  for (const New &n : fresh)
    {
      std::size_t count = ResidueType::registeredCount ();
      // An unseen key is registered as a new kind, so the count rises by exactly one.
      const ResidueType *t = ResidueType::parseType (n.name);
      EXPECT_EQ (n.key, t->toString ());
      EXPECT_EQ (n.name, t->toLongString ());
      // A kind created this way answers only isUnknown and sits under rUnknown.
      EXPECT_EQ (std::set<std::string> { "isUnknown" }, trueOf (t));
      EXPECT_TRUE (t->is (ResidueType::rUnknown));
      EXPECT_TRUE (t->is (ResidueType::rResidue));
      EXPECT_EQ (count + 1, ResidueType::registeredCount ());
      // Another spelling of the same key finds the same kind, keeping the first long name.
      EXPECT_EQ (t, ResidueType::parseType (n.key));
      EXPECT_EQ (n.name, t->toLongString ());
      EXPECT_EQ (count + 1, ResidueType::registeredCount ());
    }
}

TEST (ResidueType, InvalidTwins)
{
  std::size_t count = ResidueType::registeredCount ();
  std::size_t twins = ResidueType::invalidCount ();
  // invalidate gives a separate object with the same texts that answers only isUnknown. It is
  // counted by invalidCount, not registeredCount. Calling it again on the original or on the twin
  // returns the same twin, while parseType still gives the original.
  const ResidueType *twin = ResidueType::rRU->invalidate ();
  EXPECT_NE (ResidueType::rRU, twin);
  EXPECT_EQ ("R:U", twin->toString ());
  EXPECT_EQ ("RNA_Uracil", twin->toLongString ());
  EXPECT_EQ (std::set<std::string> { "isUnknown" }, trueOf (twin));
  EXPECT_EQ (twin, ResidueType::rRU->invalidate ());
  EXPECT_EQ (twin, twin->invalidate ());
  EXPECT_EQ (ResidueType::rRU, ResidueType::parseType ("r:u"));
  EXPECT_EQ (count, ResidueType::registeredCount ());
  EXPECT_EQ (twins + 1, ResidueType::invalidCount ());

  std::ostringstream oss;
  // Printed, the twin cannot be told from its valid kind.
  oss << twin;
  EXPECT_EQ ("R:U", oss.str ());
}

// generalizeBase returns the most specific kind both arguments are, and each case is checked in
// both orders. Examples: RNA A and G give RNA purine, while RNA A and DNA A drop the family and
// give rA.
TEST (ResidueType, GeneralizeBase)
{
  typedef const ResidueType *P;
  struct Case { P a, b, expected; } cases[] = {
    { ResidueType::rRA, ResidueType::rRA, ResidueType::rRA },
    { ResidueType::rRA, ResidueType::rRG, ResidueType::rRPurine },
    { ResidueType::rRA, ResidueType::rRC, ResidueType::rRNA },
    { ResidueType::rRC, ResidueType::rRU, ResidueType::rRPyrimidine },
    { ResidueType::rDA, ResidueType::rDT, ResidueType::rDNA },
    { ResidueType::rA, ResidueType::rRA, ResidueType::rA },
    { ResidueType::rRA, ResidueType::rDA, ResidueType::rA },
    { ResidueType::rA, ResidueType::rG, ResidueType::rPurine },
    { ResidueType::rA, ResidueType::rC, ResidueType::rNucleicAcid },
    { ResidueType::rALA, ResidueType::rGLY, ResidueType::rAminoAcid },
    { ResidueType::rASX, ResidueType::rASN, ResidueType::rAminoAcid },
    { ResidueType::rALA, ResidueType::rA, ResidueType::rResidue },
    { ResidueType::rRNA, ResidueType::rRA, ResidueType::rRNA },
    { ResidueType::rRNA, ResidueType::rA, ResidueType::rResidue },
    { ResidueType::rRA, ResidueType::parseType ("R:A5"), ResidueType::rRPurine },
    { ResidueType::rDG, ResidueType::rDA, ResidueType::rDPurine },
    { ResidueType::rT, ResidueType::rDT, ResidueType::rT },
  };
  // rRNA with rA gives rResidue rather than rNucleicAcid, which fits rRNA's row lacking
  // isNucleicAcid. An amber A5 with rRA gives rRPurine, not rRA.
  for (const Case &c : cases)
    {
      EXPECT_EQ (c.expected, ResidueType::generalizeBase (c.a, c.b)) << c.a << " " << c.b;
      EXPECT_EQ (c.expected, ResidueType::generalizeBase (c.b, c.a)) << c.b << " " << c.a;
    }
}

TEST (ResidueType, TextAndExceptionForms)
{
  std::ostringstream oss;
  // A null pointer prints nothing and rNull prints its empty key. A width of 6 pads only the next
  // key, "R:A", to "   R:A", and printing the object itself gives the same key.
  oss << (const ResidueType*) nullptr << "|" << ResidueType::rNull << "|";
  oss.width (6);
  oss << ResidueType::rRA << "|" << *ResidueType::rALA;
  EXPECT_EQ ("||   R:A|ALA", oss.str ());

  // Exception accepts kinds through << in the same way, and a null pointer adds nothing.
  Exception ex ("<");
  ex << (const ResidueType*) nullptr << ResidueType::rDT << *ResidueType::rGLX << ">";
  EXPECT_STREQ ("<D:TGLX>", ex.what ());
}

TEST (ResidueType, CopyIsRefused)
{
  // The initializer list names ResidueType through ResidueTypeStore::Null, which C++ allows only
  // for a virtual base, so the most derived class builds it directly.
  struct Probe : ResidueTypeStore::Null
  {
    Probe () : ResidueType ("PROBE", "probe") {}
  };
  Probe probe;
  try
    {
      // Copying compiles but throws at run time. The test pins the file and line of the throw, so
      // moving that code in lib/ResidueType breaks this test.
      Probe copy (probe);
      FAIL () << "copied";
    }
  catch (const FatalIntLibException &ex)
    {
      EXPECT_EQ ("lib/ResidueType", ex.getFileName ());
      EXPECT_EQ (139, ex.getLine ());
      EXPECT_STREQ ("Use of copy constructor for class ResidueType is prohibited.", ex.what ());
    }
}

TEST (ResidueType, CreationOrderPutsBuiltinsFirst)
{
  // The names are chosen so that alphabetical order would reverse creation order. The expected
  // order shows less_created sorts by creation serial, that a twin draws its serial from the same
  // sequence as new kinds, and that built-ins come first.
  const ResidueType *first = ResidueType::parseType ("ZZ_FIRST_NEW");
  const ResidueType *twin = ResidueType::rGLY->invalidate ();
  const ResidueType *second = ResidueType::parseType ("AA_SECOND_NEW");
  std::set<const ResidueType*, less_created> ordered = {
    second, ResidueType::rVAL, twin, first, ResidueType::rAminoAcid, ResidueType::rResidue,
  };
  std::vector<const ResidueType*> expected = {
    ResidueType::rResidue, ResidueType::rVAL, ResidueType::rAminoAcid, first, twin, second,
  };
  EXPECT_EQ (expected, std::vector<const ResidueType*> (ordered.begin (), ordered.end ()));
}

TEST (ResidueType, BinaryForm)
{
  // Parsing "hoh" registers a new kind with the key "HOH".
  const ResidueType *hoh = ResidueType::parseType ("hoh");
  std::stringbuf buf;
  oBinstream out (&buf);
  out << ResidueType::rRA << ResidueType::rNull << ResidueType::rRA->invalidate () << hoh;
  // Each kind is written as an 8-byte length, highest byte first, followed by the key bytes. rNull
  // writes a length of 0 and nothing else, and the twin writes rRA's key. The total is 11 + 8 + 11
  // + 11 = 41 bytes.
  EXPECT_EQ (std::string ("\0\0\0\0\0\0\0\3R:A" "\0\0\0\0\0\0\0\0"
                          "\0\0\0\0\0\0\0\3R:A" "\0\0\0\0\0\0\0\3HOH", 41),
             buf.str ());

  // The twin reads back as the registered kind of its key.
  iBinstream in (&buf);
  // Reading goes by key, so the twin comes back as the registered rRA.
  const ResidueType *got[4] = {};
  in >> got[0] >> got[1] >> got[2] >> got[3];
  EXPECT_TRUE (in.good ());
  EXPECT_EQ (ResidueType::rRA, got[0]);
  EXPECT_EQ (ResidueType::rNull, got[1]);
  EXPECT_EQ (ResidueType::rRA, got[2]);
  EXPECT_EQ (hoh, got[3]);

  std::stringbuf refused;
  oBinstream nowhere (&refused);
  try
    {
      // A null pointer is refused before any byte is written, which the empty buffer confirms. The
      // line of the throw is pinned here too.
      nowhere << (const ResidueType*) nullptr;
      FAIL () << "null kind written";
    }
  catch (const FatalIntLibException &ex)
    {
      EXPECT_EQ ("lib/ResidueType", ex.getFileName ());
      EXPECT_EQ (261, ex.getLine ());
      EXPECT_STREQ ("Cannot write null-pointed residue type to binstream: use ResidueType::rNull",
                    ex.what ());
    }
  EXPECT_EQ ("", refused.str ());
}

TEST (ResidueType, BinaryReadOfHostileKey)
{
  // A key stored lower case or cut by a NUL reads as its interned kind; a length far beyond
  // the data fails the stream and creates no kind.
  std::stringbuf buf (std::string ("\0\0\0\0\0\0\0\5d:t\0x" "\0\0\1\0\0\0\0\0R:A", 24));
  iBinstream in (&buf);
  const ResidueType *t = nullptr;
  in >> t;
  EXPECT_EQ (ResidueType::rDT, t);
  std::size_t count = ResidueType::registeredCount ();
  in >> t;
  EXPECT_TRUE (in.fail ());
  // On the failed read, t is set to rNull and no kind is registered.
  EXPECT_EQ (ResidueType::rNull, t);
  EXPECT_EQ (count, ResidueType::registeredCount ());
}
