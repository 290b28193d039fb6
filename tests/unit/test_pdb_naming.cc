// Shared services of the PDB streams: field trimming, naming conventions and the naming tables.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Exception.h"
#include "Pdbstream.h"
#include "TypeRepresentationTables.h"

using namespace ribozen;

// Trim strips blanks, tabs, carriage returns, line feeds and form feeds from both ends. It keeps
// inner blanks, vertical tabs and NUL bytes. For example, " \v " loses its outer blanks and stops
// at the vertical tab, leaving "\v".
TEST (Pdbstream, Trim)
{
  struct Case { std::string in, out; };
  const Case cases[] = {
    { "", "" },
    { " \t\r\n\f", "" },
    { "  C1*  ", "C1*" },
    { "\tRIBONUCLEIC ACID\r", "RIBONUCLEIC ACID" },
    { "X-RAY DIFFRACTION\r\n", "X-RAY DIFFRACTION" },
    { "a b", "a b" },
    { "\va\v", "\va\v" },
    { " \v ", "\v" },
    { std::string ("\0x\0", 3), std::string ("\0x\0", 3) },
  };

  // The input is printed between brackets so that blank and control characters at either end show
  // in a failure message.
  for (const Case &c : cases)
    EXPECT_EQ (c.out, Pdbstream::trim (c.in)) << "[" << c.in << "]";
}

namespace
{
  // Opens the maps of a naming table to the tests.
  template <typename Table>
  struct Open : public Table
  {
    using Table::typeTable;
    using Table::representationTable;
  };

  // names and types are the expected sizes of the name-to-type map and of the type-to-name map.
  // names can exceed types because several names may parse to one type.
  template <typename Table>
  void expectBuiltIn (const char *what, std::size_t names, std::size_t types)
  {
    // Constructing the table fills both maps, so nothing else needs to be called before they are
    // inspected.
    Open<Table> table;

    EXPECT_EQ (names, table.typeTable.size ()) << what;
    EXPECT_EQ (types, table.representationTable.size ()) << what;
    for (const auto &entry : table.typeTable)
      {
        ASSERT_NE (nullptr, entry.second) << what << " [" << entry.first << "]";
        EXPECT_FALSE (entry.second->isUnknown ()) << what << " [" << entry.first << "]";
        // Each type a name parses to must have exactly one written form, so anything the table
        // reads it can also write.
        EXPECT_EQ (1u, table.representationTable.count (entry.second)) << what << " [" << entry.first << "]";
      }
    // The reverse direction is checked as well: no written form belongs to an unknown type.
    for (const auto &entry : table.representationTable)
      EXPECT_FALSE (entry.first->isUnknown ()) << what << " [" << entry.second << "]";
  }
}

TEST (NamingTables, BuiltInContents)
{
  // The registry counts are taken before any table is built, so the later comparison shows that
  // building the tables registers no new types.
  const std::size_t atomTypes = AtomType::registeredCount ();
  const std::size_t residueTypes = ResidueType::registeredCount ();
  // The PDB atom table maps 175 names onto 156 types, so some types have more than one PDB name.
  // The Amber atom table has equal counts, 156 and 156.
  expectBuiltIn<PdbAtomTypeRepresentationTable> ("PDB atoms", 175, 156);
  expectBuiltIn<AmberAtomTypeRepresentationTable> ("Amber atoms", 156, 156);
  expectBuiltIn<PdbResidueTypeRepresentationTable> ("PDB residues", 56, 31);
  expectBuiltIn<AmberResidueTypeRepresentationTable> ("Amber residues", 64, 44);
  // Filling the tables creates no type.
  EXPECT_EQ (atomTypes, AtomType::registeredCount ());
  EXPECT_EQ (residueTypes, ResidueType::registeredCount ());

  // The atom tables write every built-in atom type but UNK, the null type as the empty name.
  Open<PdbAtomTypeRepresentationTable> pdb;
  Open<AmberAtomTypeRepresentationTable> amber;
  // aUnknown has no written form in either table, while aNull maps to the empty name in both
  // directions.
  EXPECT_EQ (0u, pdb.representationTable.count (AtomType::aUnknown));
  EXPECT_EQ (0u, amber.representationTable.count (AtomType::aUnknown));
  EXPECT_STREQ ("", pdb.toString (AtomType::aNull));
  EXPECT_STREQ ("", amber.toString (AtomType::aNull));
  EXPECT_EQ (AtomType::aNull, pdb.parseType (""));
  EXPECT_EQ (AtomType::aNull, amber.parseType (""));
  // The Amber atom table is one-to-one.
  for (const auto &entry : amber.typeTable)
    EXPECT_EQ (entry.first, amber.representationTable[entry.second]);
}

// Each case parses a name and checks how the expected type is written back. The written form can
// differ from the name read: for example, "OP1" parses to aO1P and is written "O1P", and Amber
// reads "C1*" but writes "C1'".
TEST (NamingTables, AtomNames)
{
  PdbAtomTypeRepresentationTable pdb;
  AmberAtomTypeRepresentationTable amber;
  // Holding the table through its base type lets the PDB and Amber cases share one list.
  struct Case { const TypeRepresentationTables<AtomType> *table; const char *name; const AtomType *type; const char *written; };
  const Case cases[] = {
    { &pdb, "OP1", AtomType::aO1P, "O1P" },
    { &pdb, "HN2", AtomType::a2H, "2H" },
    { &pdb, "2HO*", AtomType::aHO2p, "HO2*" },
    { &pdb, "H2**", AtomType::aHO2p, "HO2*" },
    { &pdb, "C5A", AtomType::aC5M, "C5M" },
    { &pdb, "3HB", AtomType::aHB3, "3HB" },
    { &pdb, "HB1", AtomType::aHB1, "1HB" },     // the key, through the registry
    { &pdb, "UNK", AtomType::aUnknown, "UNK" },  // unlisted type, written as first met
    { &pdb, "C1'", AtomType::aC1p, "C1*" },
    { &amber, "C1'", AtomType::aC1p, "C1'" },
    { &amber, "C1*", AtomType::aC1p, "C1'" },
    { &amber, "1H2*", AtomType::a1H2p, "H2'1" },
    { &amber, "HA2", AtomType::aHA1, "HA2" },
    { &amber, "HA3", AtomType::aHA2, "HA3" },
    { &amber, "HA1", AtomType::aHA1, "HA2" },
    { &amber, "C7", AtomType::aC5M, "C7" },
    { &amber, "HB1", AtomType::aHB1, "HB1" },
    { &amber, "HG23", AtomType::a3HG2, "HG23" },
  };

  // toString is given the expected type rather than the parsed one, so a wrong parse and a wrong
  // written form are reported separately.
  for (const Case &c : cases)
    {
      EXPECT_EQ (c.type, c.table->parseType (c.name)) << c.name;
      EXPECT_STREQ (c.written, c.table->toString (c.type)) << c.name;
    }
  // The same characters every time.
  EXPECT_EQ (pdb.toString (AtomType::aHA1), pdb.toString (AtomType::aHA1));
}

// A name that no table knows creates a new unknown type. Its key has apostrophes turned into
// asterisks, toString returns the name as first read, and parsing the same name again returns the
// same type.
TEST (NamingTables, AtomNamesMissingEverywhere)
{
  PdbAtomTypeRepresentationTable pdb;
  AmberAtomTypeRepresentationTable amber;

  // Two apostrophes normalise to a key that no built-in type has.
  const AtomType *primes = pdb.parseType ("H2''");
  EXPECT_NE (AtomType::aHO2p, primes);
  // Casting a type to const char* gives its registry key, not the name under any convention.
  EXPECT_STREQ ("H2**", (const char*) *primes);
  EXPECT_TRUE (primes->isUnknown ());
  EXPECT_STREQ ("H2''", pdb.toString (primes));
  EXPECT_EQ (primes, pdb.parseType ("H2''"));
  // The same normalised key written with asterisks is a PDB name of aHO2p, while the apostrophe
  // form is not.
  EXPECT_EQ (AtomType::aHO2p, pdb.parseType ("H2**"));

  // "H2'1" misses the PDB table, whose name is "H2*1".
  const AtomType *h21 = pdb.parseType ("H2'1");
  EXPECT_NE (AtomType::a1H2p, h21);
  EXPECT_STREQ ("H2*1", (const char*) *h21);

  // PDB names that are no registry keys make new types under the Amber convention.
  for (const char *name : { "1HB", "OP1", "H5*1" })
    EXPECT_TRUE (amber.parseType (name)->isUnknown ()) << name;

  // Untrimmed names are names of their own.
  const AtomType *padded = pdb.parseType (" P");
  // A name with a leading blank is not trimmed, so it makes a type distinct from aP.
  EXPECT_NE (AtomType::aP, padded);
  EXPECT_STREQ (" P", (const char*) *padded);
}

TEST (NamingTables, ResidueNames)
{
  PdbResidueTypeRepresentationTable pdb;
  AmberResidueTypeRepresentationTable amber;
  // The type is taken from the registry by its key before any table sees it, and the Amber table
  // then writes it as "RA5".
  const ResidueType *ra5 = ResidueType::parseType ("R:A5");
  struct Case { const TypeRepresentationTables<ResidueType> *table; const char *name; const ResidueType *type; const char *written; };
  const Case cases[] = {
    { &pdb, "A", ResidueType::rRA, "A" },
    { &pdb, "ADE", ResidueType::rRA, "A" },
    { &pdb, "DA", ResidueType::rDA, "A" },
    { &pdb, "T", ResidueType::rDT, "T" },
    { &pdb, "URA", ResidueType::rRU, "U" },
    { &pdb, "PA", ResidueType::rALA, "ALA" },
    { &pdb, "PO4", ResidueType::rRPhosphate, "PO4" },
    { &pdb, "ASX", ResidueType::rASX, "ASX" },
    { &pdb, "", ResidueType::rNull, "" },
    { &amber, "RA", ResidueType::rRA, "RA " },
    { &amber, "RA5", ResidueType::rRA, "RA " },
    { &amber, "DT3", ResidueType::rDT, "DT " },
    { &amber, "PV", ResidueType::rVAL, "VAL" },
    { &amber, "R:A5", ra5, "RA5" },
  };

  // Amber residue names are written padded to three characters, as with "RA " and "DT ".
  for (const Case &c : cases)
    {
      EXPECT_EQ (c.type, c.table->parseType (c.name)) << c.name;
      EXPECT_STREQ (c.written, c.table->toString (c.type)) << c.name;
    }
  // Several phosphate types share the PDB name "PO4". A type with no PDB name is written as its
  // registry key, such as "R:K".
  EXPECT_STREQ ("PO4", pdb.toString (ResidueType::rDPhosphate));
  EXPECT_STREQ ("PO4", pdb.toString (ResidueType::rPhosphate));
  EXPECT_STREQ ("R:K", pdb.toString (ResidueType::rRK));
  EXPECT_STREQ ("N:A", pdb.toString (ResidueType::rA));
  EXPECT_STREQ ("R:PO4", amber.toString (ResidueType::rRPhosphate));
}

// The table that first parsed an unknown residue keeps the spelling it saw, while another table
// writes that type's upper-case key.
TEST (NamingTables, ResidueNamesCached)
{
  PdbResidueTypeRepresentationTable pdb;
  AmberResidueTypeRepresentationTable amber;

  // The first written form met is the one kept.
  const ResidueType *gtp = pdb.parseType ("gtp");
  EXPECT_STREQ ("GTP", (const char*) *gtp);
  EXPECT_TRUE (gtp->isUnknown ());
  EXPECT_EQ (gtp, pdb.parseType ("GTP"));
  EXPECT_STREQ ("gtp", pdb.toString (gtp));
  EXPECT_STREQ ("GTP", amber.toString (gtp));

  // "a" is no PDB name and "A" no registry key.
  const ResidueType *a = pdb.parseType ("a");
  EXPECT_NE (ResidueType::rRA, a);
  EXPECT_STREQ ("A", (const char*) *a);
  EXPECT_STREQ ("a", pdb.toString (a));
  // Types live in one shared registry, so the Amber table finds the type that the PDB table
  // created for "a" under its key "A".
  EXPECT_EQ (a, amber.parseType ("A"));
  EXPECT_STREQ ("A", amber.toString (a));

  // Amber names under the PDB convention, and untrimmed names, are new types.
  EXPECT_TRUE (pdb.parseType ("RA")->isUnknown ());
  // The trailing blank makes "RA " a new type under Amber, even though Amber writes rRA as "RA ".
  const ResidueType *padded = amber.parseType ("RA ");
  EXPECT_NE (ResidueType::rRA, padded);
  EXPECT_STREQ ("RA ", (const char*) *padded);
  EXPECT_STREQ (" A", (const char*) *pdb.parseType (" A"));
}

TEST (Pdbstream, Conventions)
{
  EXPECT_EQ (AtomType::aO1P, Pdbstream::parseAtomType ("OP1", Pdbstream::PDB));
  EXPECT_NE (nullptr, Pdbstream::pdbAtomTypeParseTable);
  EXPECT_NE (nullptr, Pdbstream::amberAtomTypeParseTable);
  EXPECT_NE (nullptr, Pdbstream::pdbResidueTypeParseTable);
  EXPECT_NE (nullptr, Pdbstream::amberResidueTypeParseTable);
  const PdbAtomTypeRepresentationTable *first = Pdbstream::pdbAtomTypeParseTable;
  // Calling init a second time keeps the existing tables, since the pointer is unchanged.
  Pdbstream::init ();
  EXPECT_EQ (first, Pdbstream::pdbAtomTypeParseTable);

  EXPECT_EQ (AtomType::aO1P, Pdbstream::parseAtomType ("O1P", Pdbstream::AMBER));
  EXPECT_STREQ ("O2*", Pdbstream::stringifyAtomType (AtomType::aO2p, Pdbstream::PDB));
  EXPECT_STREQ ("O2'", Pdbstream::stringifyAtomType (AtomType::aO2p, Pdbstream::AMBER));
  EXPECT_EQ (ResidueType::rRG, Pdbstream::parseResidueType ("GUA", Pdbstream::PDB));
  EXPECT_EQ (ResidueType::rRG, Pdbstream::parseResidueType ("RG3", Pdbstream::AMBER));
  EXPECT_STREQ ("G", Pdbstream::stringifyResidueType (ResidueType::rDG, Pdbstream::PDB));
  EXPECT_STREQ ("DG ", Pdbstream::stringifyResidueType (ResidueType::rDG, Pdbstream::AMBER));
  // A repeated call returns the same character pointer, not a fresh string.
  const char *once = Pdbstream::stringifyResidueType (ResidueType::rRC, Pdbstream::PDB);
  EXPECT_EQ (once, Pdbstream::stringifyResidueType (ResidueType::rRC, Pdbstream::PDB));

  // Names go to the table untrimmed.
  EXPECT_NE (ResidueType::rRU, Pdbstream::parseResidueType ("U ", Pdbstream::PDB));
}

// Any convention value outside those tested elsewhere throws IntLibException. The message names
// the value, printed unsigned, and the method.
TEST (Pdbstream, UnknownConvention)
{
  struct Case { std::function<void ()> call; const char *message; };
  const Case cases[] = {
    { [] { Pdbstream::parseAtomType ("P", 2); }, "Unknown table type 2 in Pdbstream::parseAtomType." },
    { [] { Pdbstream::parseResidueType ("A", 7); }, "Unknown table type 7 in Pdbstream::parseResidueType." },
    { [] { Pdbstream::stringifyAtomType (AtomType::aP, 2); }, "Unknown table type 2 in Pdbstream::stringifyAtomType." },
    { [] { Pdbstream::stringifyResidueType (ResidueType::rRA, 4294967295u); },
      "Unknown table type 4294967295 in Pdbstream::stringifyResidueType." },
  };

  for (const Case &c : cases)
    {
      try
        {
          c.call ();
          // This is reached only if the call returned instead of throwing. It records a failure
          // and moves on to the next case.
          ADD_FAILURE () << c.message;
        }
      catch (const IntLibException &ex)
        {
          EXPECT_STREQ (c.message, ex.what ());
          // The exception carries the name of the library source that raised it.
          EXPECT_EQ ("lib/Pdbstream", ex.getFileName ());
        }
    }
}
