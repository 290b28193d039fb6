// The PDB file header: defaults from the environment, fixed-width setters, dates and methods.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>

#include "PdbFileHeader.h"
#include "TestSupport.h"

using namespace ribozen;

namespace
{
  // Sets or unsets USER and HOST for one test and puts the old values back.
  class Environment
  {
    std::string user, host;
    bool hadUser, hadHost;

    // A null value unsets the variable instead of setting it empty, so the destructor can restore
    // a variable that was absent before.
    static void put (const char *name, const char *value)
    {
      if (value != nullptr)
        setenv (name, value, 1);
      else
        unsetenv (name);
    }

  public:
    // Both flags and saved strings are read before either put call, since getenv after put would
    // return the new values.
    Environment (const char *newUser, const char *newHost)
      : hadUser (std::getenv ("USER") != nullptr), hadHost (std::getenv ("HOST") != nullptr)
    {
      if (hadUser)
        user = std::getenv ("USER");
      if (hadHost)
        host = std::getenv ("HOST");
      put ("USER", newUser);
      put ("HOST", newHost);
    }

    // A variable that was unset when the object was built is unset again, not left empty.
    ~Environment ()
    {
      put ("USER", hadUser ? user.c_str () : nullptr);
      put ("HOST", hadHost ? host.c_str () : nullptr);
    }
  };
}

TEST (PdbFileHeader, Defaults)
{
  Environment env (nullptr, nullptr);
  // Passing true fills the defaults, including the generated line built from USER and HOST.
  PdbFileHeader header (true);

  // Classification is padded to 40 characters: "Unclassified" has 12 letters, plus 28 spaces.
  EXPECT_EQ ("Unclassified" + std::string (28, ' '), header.getClassification ());
  EXPECT_EQ ("Void", header.getPdbId ());
  // Only the shape of the date is checked, because it is the current day: two-digit day,
  // three-letter month, four-digit year.
  EXPECT_TRUE (std::regex_match (header.getDate (),
                                 std::regex ("[0-3][0-9]-(JAN|FEB|MAR|APR|MAY|JUN|JUL|AUG|SEP|OCT|NOV|DEC)-[0-9]{4}")))
    << header.getDate ();
  EXPECT_EQ ("", header.getTitle ());
  EXPECT_TRUE (header.getMethods ().empty ());
  EXPECT_TRUE (header.getAuthors ().empty ());
  EXPECT_TRUE (header.getRemarks ().empty ());
  // -1 marks a resolution that was never set.
  EXPECT_EQ (-1.0f, header.getResolution ());
  ASSERT_EQ (1u, header.getUnclassified ().size ());
  EXPECT_EQ ("File generated using ribozen 1.6.2 by anonymous@nohost", header.getUnclassified ().front ());

  // This object is destroyed before env, so it restores the unset state and env then restores the
  // values from before the test.
  Environment named ("alice", "lab 7");
  // The default constructor also adds the generated line, so it behaves like passing true.
  EXPECT_EQ ("File generated using ribozen 1.6.2 by alice@lab 7", PdbFileHeader ().getUnclassified ().front ());
}

TEST (PdbFileHeader, ClearWithoutReset)
{
  PdbFileHeader header;
  header.setTitle ("T");
  header.addMethod ("NMR");
  header.addAuthor ("A");
  header.addRemark (3, "r");
  header.setResolution (2.5f);

  // With false, fixed-width fields become spaces of their full width (40, 11 and 4), and no
  // generated line is added back.
  header.clear (false);
  EXPECT_EQ (std::string (40, ' '), header.getClassification ());
  EXPECT_EQ (std::string (11, ' '), header.getDate ());
  EXPECT_EQ (std::string (4, ' '), header.getPdbId ());
  EXPECT_EQ ("", header.getTitle ());
  EXPECT_TRUE (header.getMethods ().empty ());
  EXPECT_TRUE (header.getAuthors ().empty ());
  EXPECT_TRUE (header.getRemarks ().empty ());
  EXPECT_TRUE (header.getUnclassified ().empty ());
  EXPECT_EQ (-1.0f, header.getResolution ());

  PdbFileHeader bare (false);
  EXPECT_EQ (std::string (4, ' '), bare.getPdbId ());
  EXPECT_TRUE (bare.getUnclassified ().empty ());
}

TEST (PdbFileHeader, FixedWidthSetters)
{
  PdbFileHeader header;

  // The identifier is trimmed, then padded or cut to four characters: "1A" becomes "1A  " and
  // "123456" becomes "1234".
  header.setPdbId (" \t1ABC\r\n");
  EXPECT_EQ ("1ABC", header.getPdbId ());
  header.setPdbId ("1A");
  EXPECT_EQ ("1A  ", header.getPdbId ());
  header.setPdbId ("123456");
  EXPECT_EQ ("1234", header.getPdbId ());

  // Sixteen letters remain after trimming, so 24 spaces pad the field to 40.
  header.setClassification ("  RIBONUCLEIC ACID  ");
  EXPECT_EQ ("RIBONUCLEIC ACID" + std::string (24, ' '), header.getClassification ());
  header.setClassification (std::string (45, 'x'));
  EXPECT_EQ (std::string (40, 'x'), header.getClassification ());

  // The date text is trimmed, then padded or cut to 11 characters: "12-JAN-99" gets two spaces.
  header.setDate (" 12-JAN-99 ");
  EXPECT_EQ ("12-JAN-99  ", header.getDate ());
  header.setDate ("12-JAN-1999 extra");
  EXPECT_EQ ("12-JAN-1999", header.getDate ());

  // Texts of the other setters are stored as given.
  header.setTitle (" two\nlines ");
  EXPECT_EQ (" two\nlines ", header.getTitle ());
}

TEST (PdbFileHeader, NumericDates)
{
  struct Case { unsigned int day, month, year; const char *text; };
  const Case cases[] = {
    { 5, 3, 2008, "05-MAR-2008" },
    { 31, 12, 1999, "31-DEC-1999" },
    { 32, 0, 10000, "00-?\?\?-0000" },
    { 40, 13, 12345, "00-?\?\?-0000" },
    { 1, 1, 7, "01-JAN-0007" },
    { 0, 0, 0, "00-?\?\?-0000" },
  };
  PdbFileHeader header;

  for (const Case &c : cases)
    {
      header.setDate (c.day, c.month, c.year);
      EXPECT_EQ (c.text, header.getDate ()) << c.day << " " << c.month << " " << c.year;
    }
}

TEST (PdbFileHeader, Resolution)
{
  PdbFileHeader header;

  // Values above 99.94 are capped there, and negative values are stored as given.
  header.setResolution (120);
  EXPECT_EQ (99.94f, header.getResolution ());
  header.setResolution (99.94f);
  EXPECT_EQ (99.94f, header.getResolution ());
  header.setResolution (-5);
  EXPECT_EQ (-5.0f, header.getResolution ());
  header.setResolution (1.75f);
  EXPECT_EQ (1.75f, header.getResolution ());
}

TEST (PdbFileHeader, MethodsMerge)
{
  PdbFileHeader header;

  // Method names are trimmed before merging, so both X-ray entries share one key. Their details
  // are joined with ", ". An empty detail adds nothing. A non-empty one is joined even onto an
  // empty entry, giving ", X". Details themselves are not trimmed.
  header.addMethod (PdbFileHeader::XRayDiffraction, "A");
  header.addMethod ("  X-RAY DIFFRACTION \t", "B");
  header.addMethod ("NMR");
  header.addMethod ("NMR", "X");
  header.addMethod ("NMR", "");
  header.addMethod ("NEUTRON DIFFRACTION", " as is ");

  const std::map<std::string, std::string> expected = {
    { "NEUTRON DIFFRACTION", " as is " },
    { "NMR", ", X" },
    { "X-RAY DIFFRACTION", "A, B" },
  };
  EXPECT_EQ (expected, header.getMethods ());
}

TEST (PdbFileHeader, CopiesAreIndependent)
{
  PdbFileHeader original;
  original.setPdbId ("1EHZ");
  original.addAuthor ("S.H.KIM");
  original.addRemark (2, "RESOLUTION. 1.93 ANGSTROMS.");

  PdbFileHeader copy (original);
  PdbFileHeader assigned (false);
  assigned = original;
  // Clearing the source after copying shows that copies and assigned headers do not share its
  // lists.
  original.clear (false);

  for (const PdbFileHeader *h : { &copy, &assigned })
    {
      EXPECT_EQ ("1EHZ", h->getPdbId ());
      EXPECT_EQ (std::list<std::string> { "S.H.KIM" }, h->getAuthors ());
      ASSERT_EQ (1u, h->getRemarks ().size ());
      EXPECT_EQ (2u, h->getRemarks ().front ().first);
    }
  testsupport::assignToSelf (assigned);
  EXPECT_EQ ("1EHZ", assigned.getPdbId ());
}
