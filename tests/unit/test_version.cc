// The library version record: parsing, comparisons, the text form, the binary form and
// the warning printed when a record from another build is read.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "Binstream.h"
#include "Exception.h"
#include "Messagestream.h"
#include "TestSupport.h"
#include "Version.h"

using namespace ribozen;
using testsupport::LevelGuard;

namespace
{
  // Writes the record through oBinstream into a string buffer and returns the raw bytes, so one
  // helper serves both the exact byte checks and the input that iBinstream reads back.
  std::string bytesOf (const Version &v)
  {
    std::stringbuf sb;
    oBinstream out (&sb);
    out << v;
    return sb.str ();
  }

  // Builds the expected binary form of a string: an eight-byte length with seven zero bytes and
  // the size in the last byte, then the text; "abc" gives seven zeros, byte 3, then "abc". This
  // holds only for texts under 256 bytes.
  std::string u64Text (const std::string &text)
  {
    std::string bytes (7, '\0');
    bytes += static_cast<char> (text.size ());
    return bytes + text;
  }

  // The record's build strings, taken back from its text form.
  std::vector<std::string> fieldsOf (const Version &v)
  {
    std::vector<std::string> fields;
    std::istringstream iss (v.toString ());
    // Splitting on blanks drops empty fields, so a record built from a text yields five words, not
    // six.
    for (std::string word; iss >> word; )
      fields.push_back (word);
    return fields;
  }
}

TEST (Version, RunningLibraryRecord)
{
  Version running;
  EXPECT_EQ ("1.6.2", running.version ());
  EXPECT_EQ (1, running.getMajor ());
  EXPECT_EQ (6, running.getMinor ());
  EXPECT_EQ (2, running.getRevision ());
  // The record starts with the package name and version, then three build strings without blanks,
  // then a time stamp with a month abbreviation, a blank-padded day, a four-digit year and a clock
  // time.
  const std::regex form ("ribozen 1\\.6\\.2 [^ ]+ [^ ]+ [^ ]+ "
                         "[A-Z][a-z][a-z] [ 1-3][0-9] [0-9]{4} [0-2][0-9]:[0-5][0-9]:[0-6][0-9]");
  EXPECT_TRUE (std::regex_match (running.toString (), form)) << running.toString ();
  std::ostringstream oss;
  oss << running;
  EXPECT_EQ (running.toString (), oss.str ());
}

TEST (Version, ParseTable)
{
  struct Row { const char *text; int major, minor, revision; const char *version; };
  // The accepted rows show blanks are skipped, one non-digit character separates the numbers, a
  // sign is taken, anything after the third number is ignored, and values span the 16-bit signed
  // range.
  const Row rows[] = {
    { "2.0.1", 2, 0, 1, "2.0.1" },
    { "3 . 4 . 5", 3, 4, 5, "3.4.5" },
    { "  3-4-5", 3, 4, 5, "3.4.5" },
    { "1.2.3.4", 1, 2, 3, "1.2.3" },
    { "1.2.3 beta", 1, 2, 3, "1.2.3" },
    { "-1.+2.3", -1, 2, 3, "-1.2.3" },
    { "32767.-32768.0", 32767, -32768, 0, "32767.-32768.0" },
  };
  for (const Row &row : rows)
    {
      Version v (row.text);
      EXPECT_EQ (row.major, v.getMajor ()) << row.text;
      EXPECT_EQ (row.minor, v.getMinor ()) << row.text;
      EXPECT_EQ (row.revision, v.getRevision ()) << row.text;
      // version() rejoins the numbers with dots, so "  3-4-5" comes back as "3.4.5".
      EXPECT_EQ (row.version, v.version ());
      // Built from a text: the build strings of the running library, an empty time stamp.
      std::vector<std::string> fields = fieldsOf (Version ());
      // The trailing blank is where the empty time stamp goes.
      EXPECT_EQ ("ribozen " + std::string (row.version) + " " + fields[2] + " " + fields[3]
                 + " " + fields[4] + " ", v.toString ());
    }

  // Each text fails in a different way: two numbers, letters, 40000 above 32767, -32769 below
  // -32768, nothing at all, a missing third number, and a doubled separator.
  for (const char *bad : { "2.0", "a.b.c", "40000.1.1", "1.2.-32769", "", "1.2.", "1..2.3" })
    {
      try
        {
          Version v (bad);
          ADD_FAILURE () << "no exception for \"" << bad << "\"";
        }
      catch (const IntLibException &ex)
        {
          const std::string prefix = std::string ("failed to initialize version to \"") + bad + "\": ";
          const std::string message = ex.what ();
          EXPECT_EQ (prefix, message.substr (0, prefix.size ()));
          EXPECT_LT (prefix.size (), message.size ()) << "the stream's failure text follows";
          EXPECT_EQ ("lib/Version", ex.getFileName ());
        }
    }
}

TEST (Version, Comparisons)
{
  // equals compares only the three numbers; compatibleWith needs the same major and minor; == also
  // needs the same build strings and time stamp.
  struct Row { Version a, b; bool equals, compatible, identical; };
  const Row rows[] = {
    { Version ("1.6.2"), Version ("1.6.2"), true, true, true },
    { Version (), Version ("1.6.2"), true, true, false },  // time stamps differ
    { Version ("1.6.2"), Version ("1.6.9"), false, true, false },
    { Version ("1.6.2"), Version ("1.7.2"), false, false, false },
    { Version ("1.6.2"), Version ("2.6.2"), false, false, false },
  };
  for (const Row &row : rows)
    {
      EXPECT_EQ (row.equals, row.a.equals (row.b)) << row.a << " / " << row.b;
      EXPECT_EQ (row.equals, row.b.equals (row.a));
      EXPECT_EQ (row.compatible, row.a.compatibleWith (row.b)) << row.a << " / " << row.b;
      EXPECT_EQ (row.identical, row.a == row.b);
      EXPECT_EQ (!row.identical, row.a != row.b);
    }

  Version copy (Version ("4.5.6")), assigned;
  EXPECT_EQ (Version ("4.5.6"), copy);
  assigned = copy;
  Version &self = assigned;
  // Self-assignment through a reference must leave the value intact.
  assigned = self;
  EXPECT_EQ (copy, assigned);
}

TEST (Version, BinaryFormAndRoundTrip)
{
  Version v ("1.6.2");
  std::vector<std::string> fields = fieldsOf (v);
  ASSERT_EQ (5u, fields.size ());  // the empty time stamp leaves no word
  // The three numbers take two bytes each, high byte first (1.6.2 gives 00 01 00 06 00 02), then
  // three build strings and the empty time stamp.
  const std::string expected = std::string ("\x00\x01\x00\x06\x00\x02", 6) + u64Text (fields[2])
    + u64Text (fields[3]) + u64Text (fields[4]) + u64Text ("");
  EXPECT_EQ (expected, bytesOf (v));

  LevelGuard keep (gErr);
  // Level 6 is above the level 4 where another build's record warns, so the empty capture proves
  // an equal record reads silently.
  gErr.setVerboseLevel (6);
  for (const Version &written : { Version (), Version ("1.6.2"), Version ("-7.300.32767") })
    {
      std::stringbuf sb (bytesOf (written));
      iBinstream in (&sb);
      Version read (written);
      testing::internal::CaptureStderr ();
      in >> read;
      EXPECT_EQ ("", testing::internal::GetCapturedStderr ()) << "same record: no warning";
      EXPECT_TRUE (in.good ());
      EXPECT_EQ (written, read);
    }
}

TEST (Version, ReadingAnotherBuildWarnsAtLevelFour)
{
  LevelGuard keep (gErr);
  const Version other ("1.7.0");
  const std::string warning = "Warning: reading data created from package version: \n\t"
    + other.toString () + "\nusing package version: \t" + Version ().toString () + "\n";

  struct Row { unsigned int level; bool warns; };
  // Levels 2 and 3 stay silent; levels 4 and 5 print the warning.
  for (const Row row : { Row { 2, false }, Row { 3, false }, Row { 4, true }, Row { 5, true } })
    {
      gErr.setVerboseLevel (row.level);
      std::stringbuf sb (bytesOf (other));
      iBinstream in (&sb);
      Version read;
      testing::internal::CaptureStderr ();
      in >> read;
      EXPECT_EQ (row.warns ? warning : "", testing::internal::GetCapturedStderr ())
        << "level " << row.level;
      EXPECT_EQ (other, read) << "the record read is kept, never refused";
    }
}

TEST (Version, TruncatedDataShowsInTheStream)
{
  const std::string bytes = bytesOf (Version ());
  // The cuts fall in an empty input, inside the second number, right after the numbers, inside the
  // first length, and in the last length's final byte.
  for (std::size_t cut : { std::size_t (0), std::size_t (3), std::size_t (6), std::size_t (10),
                           bytes.size () - 1 })
    {
      std::stringbuf sb (bytes.substr (0, cut));
      iBinstream in (&sb);
      Version read;
      testing::internal::CaptureStderr ();
      in >> read;
      // Whatever is printed is discarded; only the stream's failure state counts.
      testing::internal::GetCapturedStderr ();
      EXPECT_TRUE (in.fail ()) << "cut at " << cut;
    }
}
