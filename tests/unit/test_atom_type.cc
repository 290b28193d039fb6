// Atom types: the registry's census and name normalisation, the classes' categories and
// colours, and the printed and stored forms of types.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "AtomType.h"
#include "AtomTypeStore.h"
#include "Binstream.h"
#include "CreationOrder.h"
#include "Exception.h"
#include "Messagestream.h"
#include "TestSupport.h"

using namespace ribozen;

namespace
{
  // Splits on whitespace; an empty string gives an empty vector, which the class-table walk turns
  // into the single empty key.
  std::vector<std::string> words (const std::string &text)
  {
    std::istringstream iss (text);
    std::vector<std::string> out;
    for (std::string w; iss >> w;)
      out.push_back (w);
    return out;
  }

  // Returns the raw buffer contents with NUL bytes included, so they can be compared with
  // std::string literals built with explicit lengths.
  std::string bytes (const std::stringbuf &sb)
  {
    return sb.str ();
  }
}

TEST (AtomTypeStore, CensusOfBuiltins)
{
  // Run-time types that other tests create only add to the registry, so its count is checked with
  // GE against the 157 built-ins.
  ASSERT_EQ (157u, AtomTypeStore::builtinCount);
  EXPECT_GE (AtomType::registeredCount (), 157u);

  std::set<const AtomType*> seen;
  unsigned long lastSerial = 0;
  // At level 6 the trace must stay empty, because parsing a built-in key must find the existing
  // type and never create one. Creating a type would be traced, as the level-four test shows.
  std::string trace = testsupport::outAtLevel (6, [&] {
      for (std::size_t i = 0; i < AtomTypeStore::builtinCount; ++i)
        {
          const AtomTypeStore::Builtin &row = AtomTypeStore::builtins[i];
          // Each row holds the address of the static AtomType pointer, so one dereference gives
          // the registered type.
          const AtomType *t = *row.pointer;
          ASSERT_NE (nullptr, t) << row.key;
          EXPECT_EQ (t, AtomType::parseType (row.key)) << row.key;
          EXPECT_EQ (t, AtomType::parseType (std::string (row.key))) << row.key;
          EXPECT_EQ (row.key, t->toString ());
          EXPECT_TRUE (seen.insert (t).second) << row.key;
          // Serials rise strictly along the table, so the table is in creation order.
          EXPECT_LT (lastSerial, t->getSerial ()) << row.key;
          lastSerial = t->getSerial ();
        }
    });
  EXPECT_EQ ("", trace);
  // pointer[0] and *pointer read the same object; the first and last rows are pinned to aNull,
  // aUnknown and aPSAZ.
  EXPECT_EQ (AtomType::aNull, AtomTypeStore::builtins[0].pointer[0]);
  EXPECT_EQ (AtomType::aUnknown, *AtomTypeStore::builtins[1].pointer);
  EXPECT_EQ (AtomType::aPSAZ, *AtomTypeStore::builtins[156].pointer);
  EXPECT_EQ ("1H2*", AtomType::a1H2p->toString ());
  // Converting to const char* yields the same key that toString gives.
  EXPECT_STREQ ("C1*", (const char*) *AtomType::aC1p);
}

TEST (AtomTypeStore, NameNormalisation)
{
  struct Case { const char *name; const char *key; const AtomType *const *builtin; };
  // Parsing upper-cases the name and turns each prime into *, but keeps spaces. So "c1'" becomes
  // the built-in C1*, while " C1*" and "C1* " become separate new types.
  const Case cases[] = {
    { "C1*", "C1*", &AtomType::aC1p },
    { "c1*", "C1*", &AtomType::aC1p },
    { "C1'", "C1*", &AtomType::aC1p },
    { "c1'", "C1*", &AtomType::aC1p },
    { "", "", &AtomType::aNull },
    { "unk", "UNK", &AtomType::aUnknown },
    { "o2p", "O2P", &AtomType::aO2P },
    { "ho2'", "HO2*", &AtomType::aHO2p },
    { "mg", "MG", &AtomType::aMG },
    // Names no built-in type carries: new types, the name kept but for case and primes.
    { "H5''", "H5**", nullptr },
    { " C1*", " C1*", nullptr },
    { "C1* ", "C1* ", nullptr },
    { "zn", "ZN", nullptr },
    { "\xe9n'", "\xe9N*", nullptr },
  };
  for (const Case &c : cases)
    {
      const AtomType *t = AtomType::parseType (c.name);
      EXPECT_EQ (c.key, t->toString ()) << c.name;
      if (c.builtin != nullptr)
        EXPECT_EQ (*c.builtin, t) << c.name;
      else
        {
          // A name that no built-in type carries gets a new type of its own, which reports unknown
          // and is still distinct from aUnknown.
          EXPECT_TRUE (t->isUnknown ()) << c.name;
          EXPECT_NE (AtomType::aUnknown, t) << c.name;
        }
      // Parsing the normalised key returns the same object, so each name is registered only once.
      EXPECT_EQ (t, AtomType::parseType (std::string (c.key))) << c.name;
    }
}

TEST (AtomTypeStore, NewNameTracedOnceAtLevelFour)
{
  const AtomType *first = nullptr;
  // The first parse of a new name creates the type and traces it at level 4. The later spelling
  // "Zq9*" normalises to the same key and is found silently, leaving the count unchanged.
  std::string trace = testsupport::outAtLevel (4, [&] { first = AtomType::parseType ("zq9'"); });
  EXPECT_EQ ("\n... created unknown atom type 'ZQ9*'\n", trace);
  std::size_t count = AtomType::registeredCount ();

  trace = testsupport::outAtLevel (4, [&] { EXPECT_EQ (first, AtomType::parseType ("Zq9*")); });
  EXPECT_EQ ("", trace);
  EXPECT_EQ (count, AtomType::registeredCount ());

  // Below level 4 a new type is created just the same, silently.
  trace = testsupport::outAtLevel (3, [&] { EXPECT_EQ ("ZQ8", AtomType::parseType ("zq8")->toString ()); });
  EXPECT_EQ ("", trace);
  // zq8 was created below level 4, without a trace, yet it still raises the count by one.
  EXPECT_EQ (count + 1, AtomType::registeredCount ());
}

TEST (AtomTypeStore, RunTimeTypesAreUnknownAndComeLast)
{
  // Both names are new, so both become run-time types.
  const AtomType *fe = AtomType::parseType ("FE-run-time");
  const AtomType *cu = AtomType::parseType ("CU-run-time");
  for (const AtomType *t : { fe, cu })
    {
      EXPECT_TRUE (t->isUnknown ());
      EXPECT_FALSE (t->isNull () || t->isNucleicAcid () || t->isAminoAcid () || t->isBackbone ()
                    || t->isPhosphate () || t->isSideChain () || t->isHydrogen () || t->isCarbon ()
                    || t->isNitrogen () || t->isPhosphorus () || t->isOxygen () || t->isSulfur ()
                    || t->isLonePair () || t->isPseudo () || t->isMagnesium ());
      // is relates run-time types to aUnknown, and to each other, in both directions, but never to
      // aNull or to a built-in type.
      EXPECT_TRUE (t->is (AtomType::aUnknown));
      EXPECT_TRUE (AtomType::aUnknown->is (t));
      EXPECT_FALSE (t->is (AtomType::aNull));
      EXPECT_FALSE (AtomType::aC1p->is (t));
      // Run-time types get the UNK colour of the class table, 0.1, and zero force-field values for
      // the residue type tried.
      EXPECT_FLOAT_EQ (0.1f, t->getColor ().getX ());
      EXPECT_EQ (0.0f, t->getVDWR (ResidueType::rRA));
      EXPECT_EQ (0.0f, t->getAmberEpsilon (ResidueType::rRA));
      EXPECT_EQ (0.0f, t->getAmberCharge (ResidueType::rRA));
    }
  EXPECT_TRUE (fe->is (cu) && cu->is (fe));

  // Creation order, not key order nor address order.
  std::set<const AtomType*, less_created> ordered { cu, AtomType::aPSAZ, fe, AtomType::aNull,
                                                    AtomType::aC1p };
  // less_created sorts by creation: the built-ins in registration order (aNull, aC1p, aPSAZ), then
  // fe before cu, in the order they were parsed.
  std::vector<const AtomType*> expected { AtomType::aNull, AtomType::aC1p, AtomType::aPSAZ, fe, cu };
  EXPECT_EQ (expected, std::vector<const AtomType*> (ordered.begin (), ordered.end ()));
}

namespace
{
  // Categories of the class table, one bit each.
  enum Category : unsigned
  {
    // Each category is its own bit, so a row combines several with | and the predicate check tests
    // each one with &.
    NUL = 1 << 0, UNK = 1 << 1, NA = 1 << 2, AA = 1 << 3, BB = 1 << 4, PO = 1 << 5, SC = 1 << 6,
    H = 1 << 7, C = 1 << 8, N = 1 << 9, P = 1 << 10, O = 1 << 11, S = 1 << 12, LP = 1 << 13,
    PS = 1 << 14, MG = 1 << 15
  };

  // ask points at a const member predicate of AtomType and is called as (t->*p.ask) () for every
  // type.
  struct Predicate { Category category; bool (AtomType::*ask) () const; };
  const Predicate predicates[] = {
    { NUL, &AtomType::isNull }, { UNK, &AtomType::isUnknown }, { NA, &AtomType::isNucleicAcid },
    { AA, &AtomType::isAminoAcid }, { BB, &AtomType::isBackbone }, { PO, &AtomType::isPhosphate },
    { SC, &AtomType::isSideChain }, { H, &AtomType::isHydrogen }, { C, &AtomType::isCarbon },
    { N, &AtomType::isNitrogen }, { P, &AtomType::isPhosphorus }, { O, &AtomType::isOxygen },
    { S, &AtomType::isSulfur }, { LP, &AtomType::isLonePair }, { PS, &AtomType::isPseudo },
    { MG, &AtomType::isMagnesium },
  };

  // The class table of the built-in types, in registration order: keys sharing their
  // categories, the categories, the display colour.
  struct ClassRow { const char *keys; unsigned categories; float colour[3]; };
  // Rows follow registration order key by key, so walking the table lines up with builtins[0] to
  // builtins[156]. The first row's empty string is aNull's key.
  const ClassRow classTable[] = {
    { "", NUL, { 0.1f, 0.1f, 0.1f } },
    { "UNK", UNK, { 0.1f, 0.1f, 0.1f } },
    { "C1* C2* C3* C4* C5*", NA | C | BB, { 0.6f, 0.6f, 0.6f } },
    { "H1* H2* H3* H4* H5*", NA | H | BB, { 1.0f, 1.0f, 1.0f } },
    { "O1P", NA | O | PO | BB, { 0.76f, 0.0f, 0.0f } },
    { "O2*", NA | O | BB, { 0.76f, 0.0f, 0.0f } },
    { "O2P O3* O3P", NA | O | PO | BB, { 0.76f, 0.0f, 0.0f } },
    { "O4*", NA | O | BB, { 0.76f, 0.0f, 0.0f } },
    { "O5*", NA | O | PO | BB, { 0.76f, 0.0f, 0.0f } },
    { "P", NA | P | PO | BB, { 0.82f, 0.53f, 0.0f } },
    { "1H2* 1H5* 2H2* 2H5* HO2* HO3*", NA | H | BB, { 1.0f, 1.0f, 1.0f } },
    { "C2 C4 C5 C5M C6 C8", NA | C | SC, { 0.6f, 0.6f, 0.6f } },
    { "H1 H2 H3 H5 H6 H7 H8", NA | H | SC, { 1.0f, 1.0f, 1.0f } },
    { "N1 N2 N3 N4 N6 N7 N9", NA | N | SC, { 0.2f, 0.15f, 0.8f } },
    { "O2 O4 O6", NA | O | SC, { 0.76f, 0.0f, 0.0f } },
    { "1H2 1H4 1H5M 1H6 2H2 2H4 2H5M 2H6 3H5M", NA | H | SC, { 1.0f, 1.0f, 1.0f } },
    { "PSX PSY PSZ PSO", NA | PS | SC, { 0.1f, 0.1f, 0.1f } },
    { "LP1 LP3 LP7 1LP2 1LP4 1LP6 2LP2 2LP4 2LP6", NA | LP | SC, { 0.0f, 0.8f, 0.0f } },
    { "H3T H5T", NA | H | BB, { 1.0f, 1.0f, 1.0f } },
    { "C CA", AA | C | BB, { 0.6f, 0.6f, 0.6f } },
    { "CB CD CD1 CD2 CE CE1 CE2 CE3 CG CG1 CG2 CH2 CZ CZ2 CZ3", AA | C | SC, { 0.6f, 0.6f, 0.6f } },
    { "H 1H 2H 3H", AA | H | BB, { 1.0f, 1.0f, 1.0f } },
    { "HA HA1 HA2 HB HB1 HB2 HB3 HD1 HD2 HE HE1 HE2 HE3 HG HG1 HG2 HH HH2", AA | H | SC, { 1.0f, 1.0f, 1.0f } },
    { "HXT", AA | H | BB, { 1.0f, 1.0f, 1.0f } },
    { "HZ HZ1 HZ2 HZ3", AA | H | SC, { 1.0f, 1.0f, 1.0f } },
    { "N", AA | N | BB, { 0.2f, 0.15f, 0.8f } },
    { "ND1 ND2 NE NE1 NE2 NH1 NH2 NZ", AA | N | SC, { 0.2f, 0.15f, 0.8f } },
    { "O", AA | O | BB, { 0.76f, 0.0f, 0.0f } },
    { "OD1 OD2 OE1 OE2 OG OG1 OH", AA | O | SC, { 0.76f, 0.0f, 0.0f } },
    { "OXT", AA | O | BB, { 0.76f, 0.0f, 0.0f } },
    { "SD SG", AA | S | SC, { 0.8f, 0.8f, 0.0f } },
    { "1HD1 1HD2 1HE2 1HG1 1HG2 1HH1 1HH2 2HD1 2HD2 2HE2 2HG1 2HG2 2HH1 2HH2 3HD1 3HD2 3HG1 3HG2", AA | H | SC, { 1.0f, 1.0f, 1.0f } },
    { "MG", MG, { 0.13f, 0.54f, 0.13f } },
    { "PSAZ", AA | PS | BB, { 0.1f, 0.1f, 0.1f } },
  };
}

TEST (AtomTypeClasses, CategoriesColoursAndKindOfEveryBuiltin)
{
  std::vector<const AtomType*> all;
  std::size_t registration = 0;
  for (const ClassRow &row : classTable)
    {
      std::vector<std::string> keys = words (row.keys);
      // A row with no words, the first one, stands for the single empty key.
      if (keys.empty ())
        keys.push_back ("");
      for (const std::string &key : keys)
        {
          const AtomType *t = AtomType::parseType (key);
          ASSERT_LT (registration, AtomTypeStore::builtinCount);
          // registration advances across all rows, so a missing, extra or misplaced key shifts
          // every later comparison.
          EXPECT_EQ (*AtomTypeStore::builtins[registration++].pointer, t) << key;
          // Every predicate is asked, so the categories missing from a row must answer false, just
          // as the listed ones must answer true.
          for (const Predicate &p : predicates)
            EXPECT_EQ ((row.categories & p.category) != 0, (t->*p.ask) ())
              << key << " category " << p.category;
          Vector3D colour = t->getColor ();
          EXPECT_EQ (row.colour[0], colour.getX ()) << key;
          EXPECT_EQ (row.colour[1], colour.getY ()) << key;
          EXPECT_EQ (row.colour[2], colour.getZ ()) << key;
          // describe and is must both answer false when given a null pointer.
          EXPECT_FALSE (t->describe (nullptr)) << key;
          EXPECT_FALSE (t->is (nullptr)) << key;
          all.push_back (t);
        }
    }
  // The table lists 157 keys, matching builtinCount; the pairwise check after it compares all 157
  // × 157 pairs.
  ASSERT_EQ (157u, all.size ());

  // Every built-in type is the only object of its class: is holds only with itself.
  for (const AtomType *a : all)
    for (const AtomType *t : all)
      ASSERT_EQ (a == t, a->is (t)) << a << " is " << t;
}

TEST (AtomType, CopyingIsRefused)
{
  // The copy constructor must throw rather than build a second object of the class.
  const AtomTypeStore::Unknown *unknown = dynamic_cast<const AtomTypeStore::Unknown*> (AtomType::aUnknown);
  ASSERT_NE (nullptr, unknown);
  try
    {
      const AtomType *copy = new AtomTypeStore::Unknown (*unknown);
      FAIL () << "copied " << copy;
    }
  catch (const FatalIntLibException &ex)
    {
      EXPECT_EQ ("lib/AtomType", ex.getFileName ());
      EXPECT_EQ (202, ex.getLine ());
      EXPECT_STREQ ("Use of copy constructor for class AtomType is prohibited.", ex.what ());
    }
}

TEST (AtomType, TextAndExceptionForms)
{
  // A null pointer and aNull both print as nothing, and a type streamed by pointer or by object
  // prints its key.
  std::ostringstream oss;
  const AtomType *none = nullptr;
  oss << none << "|" << AtomType::aNull << "|" << AtomType::aC1p << "|" << *AtomType::a1H2p;
  EXPECT_EQ ("||C1*|1H2*", oss.str ());

  // Exception's << appends to the message; a null type pointer adds nothing.
  Exception ex ("missing ");
  ex << none << AtomType::aO2P << " and " << *AtomType::aHO3p;
  EXPECT_STREQ ("missing O2P and HO3*", ex.what ());

  // The comparison operators agree with the table's registration order: aNull before C1* and C1*
  // before C2*.
  EXPECT_TRUE (*AtomType::aC1p == *AtomType::aC1p);
  EXPECT_TRUE (*AtomType::aC1p < *AtomType::aC2p);
  EXPECT_TRUE (*AtomType::aNull < *AtomType::aC1p);
  EXPECT_FALSE (*AtomType::aC1p != *AtomType::aC1p);
}

TEST (AtomType, BinaryForms)
{
  // Key as a u64 length and its bytes; the empty key is eight zero bytes.
  {
    std::stringbuf sb;
    oBinstream out (&sb);
    out << AtomType::aNull << AtomType::aO2P;
    EXPECT_EQ (std::string (8, '\0') + std::string ("\0\0\0\0\0\0\0\3O2P", 11), bytes (sb));
  }
  // A null pointer is refused and nothing is written.
  {
    std::stringbuf sb;
    oBinstream out (&sb);
    const AtomType *none = nullptr;
    // The null check runs before anything is written, so the buffer stays empty.
    try
      {
        out << none;
        FAIL () << "wrote a null atom type";
      }
    catch (const FatalIntLibException &ex)
      {
        EXPECT_EQ ("lib/AtomType", ex.getFileName ());
        EXPECT_EQ (258, ex.getLine ());
        EXPECT_STREQ ("Cannot write null-pointed atom type to binstream: use AtomType::aNull", ex.what ());
      }
    EXPECT_EQ ("", bytes (sb));
  }
  // Every built-in type and a run-time type read back as themselves.
  {
    std::stringbuf sb;
    // One Binstream writes and reads the same buffer, so the 158 records come back in the order
    // they were written.
    Binstream io (&sb);
    // The run-time type must read back as the same object rather than as a second type with the
    // same key.
    const AtomType *runTime = AtomType::parseType ("BR-stored");
    for (std::size_t i = 0; i < AtomTypeStore::builtinCount; ++i)
      io << *AtomTypeStore::builtins[i].pointer;
    io << runTime;
    for (std::size_t i = 0; i < AtomTypeStore::builtinCount; ++i)
      {
        const AtomType *t = nullptr;
        io >> t;
        EXPECT_EQ (*AtomTypeStore::builtins[i].pointer, t) << i;
      }
    const AtomType *t = nullptr;
    io >> t;
    EXPECT_EQ (runTime, t);
    EXPECT_TRUE (io.good ());
  }
}

TEST (AtomType, BinaryReadNormalisesAndBoundsKeys)
{
  struct Case { std::string stored; const char *key; bool ok; };
  // Each stored key is read like a parsed name, so "o2p" becomes the built-in O2P. A length that
  // runs past the data, a short length field or an absurd length must fail.
  const Case cases[] = {
    { std::string ("\0\0\0\0\0\0\0\3o2p", 11), "O2P", true },
    { std::string ("\0\0\0\0\0\0\0\4c1'\0", 12), "C1*", true },     // cut at the NUL byte
    { std::string ("\0\0\0\0\0\0\0\5xx'yy", 13), "XX*YY", true },    // a new type, read twice
    { std::string ("\0\0\0\0\0\0\0\5xx'yy", 13), "XX*YY", true },
    { std::string ("\0\0\0\0\0\0\0\12C1", 10), "", false },          // truncated text
    { std::string ("\0\0\0\0\0\0", 6), "", false },                  // truncated length
    { std::string ("\xff\xff\xff\xff\xff\xff\xff\xf0O2P", 11), "", false },  // absurd length
  };
  const AtomType *previous = nullptr;
  for (const Case &c : cases)
    {
      std::stringbuf sb (c.stored);
      iBinstream in (&sb);
      // t starts as aC1p, so the checks see what the read leaves. After a failure t must not be
      // null and must print the empty key, not C1*.
      const AtomType *t = AtomType::aC1p;
      in >> t;
      EXPECT_EQ (c.ok, !in.fail ()) << c.key;
      ASSERT_NE (nullptr, t);
      EXPECT_EQ (c.key, t->toString ());
      // The two identical "xx'yy" records must give one object: the second read finds the type
      // that the first one created.
      if (c.ok && std::string (c.key) == "XX*YY")
        {
          if (previous != nullptr)
            {
              EXPECT_EQ (previous, t);
            }
          previous = t;
        }
    }
}
