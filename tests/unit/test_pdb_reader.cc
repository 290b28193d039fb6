// Reading residues from PDB text: models, residue boundaries, alternate locations, corrupt
// records, line ends, the deoxy rule, gzip input and the real structures of tests/data.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <regex>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "Atom.h"
#include "AtomType.h"
#include "Exception.h"
#include "GzipDamage.h"
#include "Messagestream.h"
#include "Pdbstream.h"
#include "QuotedBytes.h"
#include "Residue.h"
#include "ResidueType.h"
#include "TestFiles.h"
#include "TestSupport.h"

using namespace ribozen;
using testsupport::LevelGuard;
using testsupport::dataFile;

namespace
{
  // An ATOM or HETATM record in the fixed columns of the format.
  std::string record (const char *rec, const char *name, char alt, const char *res, char chain,
                      int number, float x, float y, float z)
  {
    char text[96];
    std::snprintf (text, sizeof text, "%-6s%5d %-4s%c%3s %c%4d    %8.3f%8.3f%8.3f  1.00  0.00",
                   rec, 1, name, alt, res, chain, number, x, y, z);
    return text;
  }

  // The line quoted in a warning: padded or cut to 80 characters, control bytes escaped.
  std::string quoted (std::string line)
  {
    line.resize (80, ' ');
    return escapeControls (line);
  }

  struct Fixture
  {
    std::string text;
    std::string warnings;
  };

  Fixture makeFixture ()
  {
    Fixture f;
    const std::string badX = record ("ATOM", "C3'", ' ', "U", 'A', 2, 0, 0, 0).replace (30, 8, "   abc  ")
      + "  TRAILING TEXT BEYOND THE EIGHTIETH COLUMN";
    const std::string badNumber = record ("ATOM", "C5'", ' ', "U", 'A', 2, 1, 1, 1).replace (22, 4, "   X");
    const std::string secondAlt = record ("HETATM", "C2'", 'B', "U", 'A', 2, 9, 9, 9);

    f.text = "HEADER    RNA                                     01-JAN-20   TEST\n"
      "MODEL        1\n"
      + record ("ATOM", "P", ' ', "G", 'A', 1, 1, 2, 3) + "\n"
      + record ("ATOM", "C2'", ' ', "G", 'A', 1, 2, 3, 4) + "\n"
      + record ("ATOM", "O2'", ' ', "G", 'A', 1, 3, 4, 5) + "\n"
      + "TER\n"
      + record ("ATOM", "C1'", ' ', "G", 'A', 1, 4, 5, 6) + "\n"
      + record ("ATOM", "C1'", ' ', "G", 'A', 1, 7, 8, 9) + "\n"
      + record ("ATOM", "P", ' ', "C", 'A', 1, 5, 5, 5) + "\n"
      + record ("HETATM", "C2'", 'A', "U", 'A', 2, 6, 6, 6) + "\n"
      + secondAlt + "\n"
      + record ("HETATM", "C1'", ' ', "U", 'A', 2, 7, 7, 7) + "\n"
      + record ("HETATM", "C4'", 'B', "U", 'A', 2, 8, 8, 8) + "\n"
      + badX + "\n"
      + badNumber + "\n"
      + "ENDMDL\n"
      + "MODEL        2\r\n"
      + record ("ATOM", "P", ' ', "A", 'A', 3, 1, 1, 1) + "          P  EXTRA COLUMNS PAST 80\r\n"
      + record ("ATOM", "C1'", ' ', "A", 'A', 3, 2, 2, 2);
    f.warnings = "Warning: ignored ATOM record with second alternate location {" + quoted (secondAlt) + "}.\n"
      + "Warning: ignored corrupted ATOM record {" + quoted (badX) + "}.\n"
      + "Warning: ignored corrupted ATOM record {" + quoted (badNumber) + "}.\n";
    return f;
  }

  // One line per model, then one per residue: identifier, type key, and the atoms other
  // than pseudo-atoms with their coordinates, in the residue's order (atom type creation).
  std::string digest (iPdbstream &ips)
  {
    std::ostringstream out;

    // The model loop of the molecule readers: residues while the model number holds.
    while (ips.good ())
      {
        int nb = ips.getModelNb ();
        std::ostringstream model;
        bool any = false;

        while (! ips.eof () && ips.getModelNb () == nb)
          {
            Residue res;
            ips >> res;
            if (res.size () == 0)
              continue;
            any = true;
            model << res.getResId () << " " << res.getType () << ":";
            for (Residue::const_iterator it = res.begin (); it != res.end (); ++it)
              if (! it->getType ()->isPseudo ())
                model << " " << it->getType () << "(" << it->getX () << "," << it->getY ()
                      << "," << it->getZ () << ")";
            model << "\n";
          }
        if (any)
          out << "model\n" << model.str ();
      }
    return out.str ();
  }

  const char *const fixtureDigest =
    "model\n"
    "A1 R:G: C1*(7,8,9) C2*(2,3,4) O2*(3,4,5) P(1,2,3)\n"
    "A1 R:C: P(5,5,5)\n"
    "A2 D:T: C1*(7,7,7) C2*(6,6,6) C4*(8,8,8)\n"
    "model\n"
    "A3 R:A: C1*(2,2,2) P(1,1,1)\n";
}

TEST (PdbReader, Fixture)
{
  LevelGuard guard (gErr, 3);
  Fixture f = makeFixture ();
  std::istringstream source (f.text);
  iPdbstream ips (source.rdbuf ());

  testing::internal::CaptureStderr ();
  std::string result = digest (ips);
  std::string warnings = testing::internal::GetCapturedStderr ();

  EXPECT_EQ (fixtureDigest, result);
  EXPECT_EQ (f.warnings, warnings);
  EXPECT_EQ ("TEST", ips.getHeader ().getPdbId ());
  EXPECT_EQ (2, ips.getModelNb ());
  EXPECT_TRUE (ips.eof ());
  EXPECT_FALSE (ips.bad ());

  // Nothing is left: a further read leaves the residue untouched.
  Residue res (ResidueType::rRA, ResId ('Z', 9, ' '));
  ips >> res;
  EXPECT_EQ (ResId ('Z', 9, ' '), res.getResId ());
  EXPECT_EQ (0u, res.size ());
}

// Second alternate locations are dropped at level 3, corrupt records at level 1.
TEST (PdbReader, WarningLevels)
{
  LevelGuard guard (gErr, 2);
  Fixture f = makeFixture ();
  std::istringstream source (f.text);
  iPdbstream ips (source.rdbuf ());

  testing::internal::CaptureStderr ();
  digest (ips);
  std::string warnings = testing::internal::GetCapturedStderr ();

  EXPECT_EQ (f.warnings.substr (f.warnings.find ("Warning: ignored corrupted")), warnings);
}

TEST (PdbReader, GzipInput)
{
  Fixture f = makeFixture ();
  testfiles::TempFile plain (".pdb");
  testfiles::TempFile gz (".pdb.gz");
  testfiles::writePlain (plain.path (), f.text);
  testfiles::writeGzip (gz.path (), f.text);

  LevelGuard guard (gErr, 0);
  for (const testfiles::TempFile *file : { &plain, &gz })
    {
      izfPdbstream ips;
      ips.open (file->c_str ());
      ASSERT_FALSE (ips.fail ()) << file->path ();
      EXPECT_EQ (fixtureDigest, digest (ips)) << file->path ();
      // Reading to the end left the fail bit; the close adds none of its own.
      static_cast<std::istream &> (ips).clear ();
      ips.close ();
      EXPECT_FALSE (ips.fail ()) << file->path ();
    }
}

// A gzip file that ends early or fails its check is a read failure, not a shorter file, and
// its buffer holds zlib's reason, wherever the damage lies; so is one cut where zlib's own
// reader took it for a whole file, or next to such a length, and one of two members cut
// around the end of the first (there, it is a whole file), its first magic byte alone left too.
TEST (PdbReader, DamagedGzip)
{
  std::string text;
  for (int i = 0; i < 1000; ++i)
    text += record ("ATOM", "C1'", ' ', "A", 'A', i, i * 0.25f, 1, 2) + "\n";
  testfiles::TempFile gz (".pdb.gz");
  testfiles::writeGzip (gz.path (), text);
  const std::string whole = testfiles::readRaw (gz.path ());

  std::string badCheck = whole;
  badCheck[badCheck.size () - 8] ^= 0x55;
  std::vector<std::string> damaged = { whole.substr (0, whole.size () / 2),
                                       whole.substr (0, whole.size () - 4), badCheck };
  for (const gzipdamage::Kind &kind : gzipdamage::kinds)
    damaged.push_back (gzipdamage::damaged (whole, kind.damage));
  const std::vector<std::size_t> cuts = gzipdamage::windowCuts (whole);
  ASSERT_GE (cuts.size (), 2u);
  for (std::size_t cut : cuts)
    for (std::size_t length : { cut - 1, cut, cut + 1 })
      damaged.push_back (whole.substr (0, length));
  for (const auto &cut : gzipdamage::twoMembersCutAroundTheFirstEnd (text))
    damaged.push_back (cut.second);
  for (const std::string &bytes : damaged)
    {
      testfiles::writePlain (gz.path (), bytes);
      izfPdbstream ips;
      ips.open (gz.c_str ());
      ASSERT_FALSE (ips.fail ());
      EXPECT_THROW (digest (ips), IntLibException);
      EXPECT_TRUE (ips.bad ());
      EXPECT_TRUE (ips.rdbuf ()->damaged ());
      EXPECT_TRUE (std::regex_match (ips.rdbuf ()->error_text (),
                                     std::regex (gzipdamage::reasonPattern)))
        << ips.rdbuf ()->error_text ();
    }
}

TEST (PdbReader, UnopenedFile)
{
  izfPdbstream ips;
  ips.open ("/nonexistent/dir/none.pdb");
  EXPECT_TRUE (ips.fail ());
  Residue res;
  try
    {
      ips >> res;
      FAIL () << "no exception";
    }
  catch (const IntLibException &ex)
    {
      EXPECT_STREQ ("read failed", ex.what ());
    }
}

// Lines of any length up to the cap read whole, across the reader's chunks, with or
// without a last line end; one character more is refused, and so is input without any
// line end at all, at the cap and without holding more.
TEST (PdbReader, LongLines)
{
  const std::size_t cap = iPdbstream::MAX_LINE_LENGTH;
  struct Case { std::size_t length; bool lineEnd; };
  const Case cases[] = { { 0, true }, { 1, false }, { 4094, true }, { 4095, true },
                         { 4095, false }, { 4096, true }, { 8190, false }, { 8191, true },
                         { cap, true }, { cap, false } };
  for (const Case &c : cases)
    {
      const std::string line (c.length, 'x');
      std::stringbuf buf ("first\n" + line + (c.lineEnd ? "\n" : ""));
      iPdbstream ips (&buf);
      std::string read;
      ips.readLine (read);
      ips.readLine (read);
      EXPECT_TRUE (read == line && ips.good ()) << c.length << " " << c.lineEnd;
      ips.readLine (read);
      EXPECT_TRUE (ips.fail () && ips.eof () && ! ips.bad ()) << c.length << " " << c.lineEnd;
    }

  std::stringbuf tooLong ("HEADER\nTITLE\n" + std::string (cap + 1, 'x') + "\n");
  iPdbstream ips (&tooLong);
  Residue res;
  try
    {
      ips >> res;
      ADD_FAILURE () << "no exception";
    }
  catch (const IntLibException &ex)
    {
      EXPECT_STREQ ("read failed: line 3 longer than 1048576 characters", ex.what ());
    }
  EXPECT_TRUE (ips.bad ());

  // Zero bytes without end, as from /dev/zero.
  struct Endless : std::streambuf
  {
    char block[4096] = {};
    int_type underflow () override
    {
      setg (block, block, block + sizeof block);
      return traits_type::to_int_type (block[0]);
    }
  } endless;
  iPdbstream zeros (&endless);
  std::string line;
  EXPECT_THROW (zeros.readLine (line), IntLibException);
  EXPECT_TRUE (zeros.bad ());
}

// A line feed, a carriage return, or the two in that order end a line, and are not part of
// it, wherever the reader's chunks of 4095 bytes cut the text.
TEST (PdbReader, LineEnds)
{
  struct Case { std::string text; std::vector<std::string> lines; };
  const std::string x4094 (4094, 'x'), x4095 (4095, 'x'), y4092 (4092, 'y');
  std::vector<Case> cases = {
    { "a\nb\n", { "a", "b" } },
    { "a\rb\r", { "a", "b" } },
    { "a\r\nb\r\n", { "a", "b" } },
    { "a\r\n\rb\n\nc", { "a", "", "b", "", "c" } },
    { "\n\r\r\n\r", { "", "", "", "" } },
    { "a\rb", { "a", "b" } },
    // A carriage return as the last byte of a chunk, or the first of the next.
    { x4094 + "\r\nb\r", { x4094, "b" } },
    { x4094 + "\rb\r", { x4094, "b" } },
    { x4095 + "\r\nb", { x4095, "b" } },
    // A carriage return as the last byte of what the chunk held past the first line.
    { "a\r" + y4092 + "\r\nb\n", { "a", y4092, "b" } },
    { "a\r" + y4092 + "\rb\n", { "a", y4092, "b" } },
  };
  // Lines of 79 characters ended in turn by the given ends: many cross a chunk's end.
  for (const std::vector<std::string> &ends : std::vector<std::vector<std::string>> {
         { "\r" }, { "\r\n" }, { "\r", "\r\n", "\n" }, { "\n", "\r" } })
    {
      Case c;
      for (int i = 0; i < 120; ++i)
        {
          const std::string number = std::to_string (i);
          c.lines.push_back (number + std::string (79 - number.size (), 'z'));
          c.text += c.lines.back () + ends[i % ends.size ()];
        }
      cases.push_back (c);
    }

  for (const Case &c : cases)
    {
      const std::string start = testing::PrintToString (c.text.substr (0, 40));
      std::stringbuf buf (c.text);
      iPdbstream ips (&buf);
      std::string read;
      for (const std::string &line : c.lines)
        {
          ips.readLine (read);
          ASSERT_TRUE (read == line && ips.good ()) << start << " at " << line.substr (0, 10);
        }
      ips.readLine (read);
      EXPECT_TRUE (ips.fail () && ips.eof () && ! ips.bad ()) << start;
    }
}

// The alternate location chosen holds within one residue (chain, number, insertion code),
// across TER records and residue names: a second one there is dropped at level 3. The first
// record of another residue, or of another model, takes its own.
TEST (PdbReader, AlternateLocations)
{
  // Location B is at (2,2,2), the others at (1,1,1).
  auto atom = [] (const char *name, char alt, const char *res, char chain, int number,
                  char insertion = ' ')
    {
      const float at = alt == 'B' ? 2 : 1;
      std::string line = record ("ATOM", name, alt, res, chain, number, at, at, at);
      line[26] = insertion;
      return line + "\n";
    };
  struct Case { std::string text; const char *digest; int dropped; };
  const Case cases[] = {
    { atom ("P", 'A', "G", 'A', 1) + atom ("P", 'B', "G", 'A', 1) + atom ("C1'", 'B', "G", 'A', 1),
      "model\nA1 R:G: P(1,1,1)\n", 2 },
    { atom ("P", 'A', "G", 'A', 382) + atom ("C1'", 'A', "G", 'A', 382)
        + atom ("P", 'B', "C", 'A', 383) + atom ("C1'", 'B', "C", 'A', 383),
      "model\nA382 R:G: C1*(1,1,1) P(1,1,1)\nA383 R:C: C1*(2,2,2) P(2,2,2)\n", 0 },
    { "MODEL        1\n" + atom ("P", 'A', "G", 'A', 1) + "ENDMDL\n"
        + "MODEL        2\n" + atom ("P", 'B', "G", 'A', 1) + "ENDMDL\nEND\n",
      "model\nA1 R:G: P(1,1,1)\nmodel\nA1 R:G: P(2,2,2)\n", 0 },
    // A MODEL record takes its own even without an ENDMDL before it, which alone ends a model.
    { "MODEL        1\n" + atom ("P", 'A', "G", 'A', 1)
        + "MODEL        2\n" + atom ("C1'", 'B', "G", 'A', 1) + "ENDMDL\nEND\n",
      "model\nA1 R:G: C1*(2,2,2) P(1,1,1)\n", 0 },
    { atom ("P", 'A', "G", 'A', 1) + "TER\n" + atom ("C1'", 'B', "G", 'A', 1),
      "model\nA1 R:G: P(1,1,1)\n", 1 },
    { atom ("CA", 'A', "ALA", 'A', 1) + atom ("CA", 'B', "GLY", 'A', 1),
      "model\nA1 ALA: CA(1,1,1)\n", 1 },
    { atom ("P", 'A', "G", 'A', 1) + atom ("P", 'B', "G", 'B', 1),
      "model\nA1 R:G: P(1,1,1)\nB1 R:G: P(2,2,2)\n", 0 },
    { atom ("P", 'A', "G", 'A', 20) + atom ("P", 'B', "G", 'A', 20, 'A'),
      "model\nA20 R:G: P(1,1,1)\nA20.A R:G: P(2,2,2)\n", 0 },
  };

  LevelGuard guard (gErr, 3);
  for (const Case &c : cases)
    {
      std::istringstream source (c.text);
      iPdbstream ips (source.rdbuf ());
      testing::internal::CaptureStderr ();
      const std::string result = digest (ips);
      const std::string warnings = testing::internal::GetCapturedStderr ();
      EXPECT_EQ (c.digest, result) << c.text;
      int dropped = 0;
      for (std::size_t at = warnings.find ("second alternate location"); at != std::string::npos;
           at = warnings.find ("second alternate location", at + 1))
        ++dropped;
      EXPECT_EQ (c.dropped, dropped) << c.text << warnings;
    }
}

TEST (PdbReader, DeoxyRule)
{
  struct Case { const char *name; bool c2p; bool o2p; const ResidueType *expected; };
  const Case cases[] = {
    { "A", true, false, ResidueType::rDA },
    { "C", true, false, ResidueType::rDC },
    { "G", true, false, ResidueType::rDG },
    { "U", true, false, ResidueType::rDT },
    { "A", true, true, ResidueType::rRA },
    { "U", false, false, ResidueType::rRU },
    { "DA", true, false, ResidueType::rDA },
    { "ALA", true, false, ResidueType::rALA },
  };

  for (const Case &c : cases)
    {
      std::string text = record ("ATOM", "C1'", ' ', c.name, 'A', 1, 0, 0, 0) + "\n";
      if (c.c2p)
        text += record ("ATOM", "C2'", ' ', c.name, 'A', 1, 1, 0, 0) + "\n";
      if (c.o2p)
        text += record ("ATOM", "O2'", ' ', c.name, 'A', 1, 2, 0, 0) + "\n";
      std::istringstream source (text);
      iPdbstream ips (source.rdbuf ());
      Residue res;
      ips >> res;
      EXPECT_EQ (c.expected, res.getType ()) << c.name << " C2' " << c.c2p << " O2' " << c.o2p;
    }
}

// Models by ENDMDL, residues and atoms (pseudo-atoms aside) of every real structure.
TEST (PdbReader, RealStructures)
{
  struct Case { const char *file; int models; int residues; int atoms; };
  const Case cases[] = {
    { "1ehz.pdb", 1, 245, 1821 },
    { "1ehz.pdb.gz", 1, 245, 1821 },
    { "1y26.pdb", 1, 171, 1608 },
    { "2n82.pdb.gz", 20, 2540, 47700 },
    { "430d.pdb", 1, 47, 640 },
    { "434d.pdb", 1, 106, 385 },
    { "4v7t-frag.pdb", 1, 8, 171 },
    { "GNRA.pdb", 1, 6, 131 },
    { "UUCG.pdb", 1, 8, 254 },
  };

  LevelGuard guard (gErr, 0);
  for (const Case &c : cases)
    {
      izfPdbstream ips;
      ips.open (dataFile (c.file).c_str ());
      ASSERT_FALSE (ips.fail ()) << c.file;

      std::string text = digest (ips);
      int models = 0, residues = 0, atoms = 0;
      std::istringstream lines (text);
      for (std::string line; std::getline (lines, line); )
        if (line == "model")
          ++models;
        else
          {
            ++residues;
            for (char ch : line)
              atoms += ch == '(';
          }
      EXPECT_EQ (c.models, models) << c.file;
      EXPECT_EQ (c.residues, residues) << c.file;
      EXPECT_EQ (c.atoms, atoms) << c.file;
      EXPECT_FALSE (ips.bad ()) << c.file;
    }
}

TEST (PdbReader, AtomsOneByOne)
{
  std::istringstream source ("REMARK   1 ONE\n"
                             + record ("ATOM", "P", ' ', "G", 'A', 1, 1, 2, 3) + "\n"
                             + "ENDMDL\n"
                             + record ("HETATM", "O", ' ', "HOH", 'W', 5, 4, 5, 6) + "\n");
  iPdbstream ips (source.rdbuf ());
  Atom atom;

  ips >> atom;
  EXPECT_EQ (AtomType::aP, atom.getType ());
  EXPECT_FLOAT_EQ (2, atom.getY ());
  EXPECT_TRUE (ips.eom ());
  EXPECT_EQ (2, ips.getModelNb ());
  ips >> atom;
  EXPECT_FLOAT_EQ (6, atom.getZ ());
  EXPECT_TRUE (ips.eof ());
  ips >> atom;
  EXPECT_FLOAT_EQ (6, atom.getZ ());
  EXPECT_EQ (1u, ips.getHeader ().getRemarks ().size ());
}

// The insertion code is column 27 alone: 20 and 20A of one chain are two residues, whatever
// column 28 holds.
TEST (PdbReader, InsertionCode)
{
  std::string plain = record ("ATOM", "P", ' ', "G", 'A', 20, 1, 1, 1);
  std::string inserted = record ("ATOM", "P", ' ', "G", 'A', 20, 2, 2, 2);
  plain[27] = 'X';
  inserted[26] = 'A';
  inserted[27] = 'X';
  std::istringstream source (plain + "\n" + inserted + "\n");
  iPdbstream ips (source.rdbuf ());
  EXPECT_EQ ("model\nA20 R:G: P(1,1,1)\nA20.A R:G: P(2,2,2)\n", digest (ips));
}

// A coordinate or residue-number field reads as formatted extraction from a stream reads the
// field alone; a field that extraction cannot read makes the record corrupt. A coordinate
// with more than blanks after its number, or a tab, is read with a warning.
TEST (PdbReader, NumberFields)
{
  const char *const coordinates[] =
    { "  18.032", " -24.497", "   -.5  ", "\t7.25   ", "1E2     ", "1.      ", "-0.000  ",
      "12.5abc ", "1.2.3   ", " 1 2    ", "0x1p3   ", "1e5e    ", "1e-40   ", "1e-50   ",
      "  +3.5  ", "1.5e    ", "1.5e+   ", "9e99    ", "-9e99   ", "+-3     ", "   inf  ",
      "nan     ", ".       ", "-.e5    ", "        ", "-       ", "abc     ", "9999.999",
      "-999.999", ".0000001", "99999999", "00000001", "16777217", "0.1     ", "  -0.3  " };
  const char *const numbers[] = { "  12", " -7 ", "  +5", "12a ", " 1.5", "    ", "-   ", "+-1 " };

  LevelGuard guard (gErr, 1);
  // The field in its columns of an otherwise good record, and a value of the residue read;
  // sample gives the type of the field.
  auto check = [] (const char *field, std::size_t column, std::size_t width, auto sample,
                   auto valueOf)
    {
      std::istringstream extraction (field);
      decltype (sample) expected = 0;
      const bool readable = static_cast<bool> (extraction >> expected);
      std::string rest;
      std::getline (extraction, rest);
      const bool coordinate = std::is_floating_point<decltype (sample)>::value;
      const bool odd = coordinate
        && (rest.find_first_not_of (' ') != std::string::npos
            || std::strchr (field, '\t') != nullptr);

      const std::string line
        = record ("ATOM", "P", ' ', "G", 'A', 1, 0, 0, 0).replace (column, width, field);
      std::istringstream source (line + "\n");
      iPdbstream ips (source.rdbuf ());
      Residue res;
      testing::internal::CaptureStderr ();
      ips >> res;
      const std::string warnings = testing::internal::GetCapturedStderr ();
      if (!readable)
        {
          EXPECT_EQ (0u, res.size ()) << field;
          EXPECT_EQ ("Warning: ignored corrupted ATOM record {" + quoted (line) + "}.\n", warnings)
            << field;
          return;
        }
      ASSERT_FALSE (res.empty ()) << field;
      const decltype (sample) got = valueOf (res);
      EXPECT_EQ (0, std::memcmp (&expected, &got, sizeof got)) << field << " read " << got;
      if (odd)
        {
          char values[64];
          std::snprintf (values, sizeof values, "%.3f 0.000 0.000", double (expected));
          EXPECT_EQ ("Warning: ATOM record {" + quoted (line) + "} "
                     + (std::strchr (field, '\t') ? "holds a tab" : "has text after a coordinate")
                     + "; its coordinates are read as " + values + ".\n", warnings) << field;
        }
      else
        EXPECT_EQ ("", warnings) << field;
    };

  for (const char *field : coordinates)
    check (field, 30, 8, 0.0f,
           [] (const Residue &res) { return res.safeFind (AtomType::aP)->getX (); });
  for (const char *field : numbers)
    check (field, 22, 4, 0, [] (const Residue &res) { return res.getResId ().getResNo (); });
}

// An atom record that holds a tab, or a coordinate with text after its number, is read as
// its columns say, with one warning at level 1 that names it; other records hold tabs freely.
TEST (PdbReader, TabsAndTrailingText)
{
  const std::string gnra = "ATOM   8167  P     U 1 381    -154.386-241.040 202.969  1.00116.25"
                           "           P  ";
  const std::string shifted = std::string (gnra).replace (26, 4, "\t");
  const std::string tailTab = std::string (gnra).replace (76, 2, "\tP");
  const std::string twice = record ("HETATM", "P", ' ', "G", 'A', 1, 0, 0, 0)
                              .replace (30, 16, "12.3ab   7.5x   ");
  const std::string corrupt = record ("ATOM", "P", ' ', "G", 'A', 1, 0, 0, 0)
                                .replace (30, 8, "\tabc    ");
  struct Case { std::string text; std::string warnings; };
  const Case cases[] = {
    { shifted, "Warning: ATOM record {" + quoted (shifted)
                 + "} holds a tab; its coordinates are read as 4.386 1.040 2.969.\n" },
    { tailTab, "Warning: ATOM record {" + quoted (tailTab)
                 + "} holds a tab; its coordinates are read as -154.386 -241.040 202.969.\n" },
    { twice, "Warning: HETATM record {" + quoted (twice) + "} has text after a coordinate;"
               + " its coordinates are read as 12.300 7.500 0.000.\n" },
    { corrupt, "Warning: ignored corrupted ATOM record {" + quoted (corrupt) + "}.\n" },
    { "HEADER    RNA\t\t01-JAN-20   TEST\nREMARK   1 A\tTAB\n" + gnra, "" },
  };

  LevelGuard guard (gErr, 1);
  for (const Case &c : cases)
    {
      std::istringstream source (c.text + "\n");
      iPdbstream ips (source.rdbuf ());
      testing::internal::CaptureStderr ();
      digest (ips);
      EXPECT_EQ (c.warnings, testing::internal::GetCapturedStderr ()) << c.text;
    }
}

// The naming convention can change between two residues: the names of later records are
// read with the new tables, however often the same names were read before. (One record is
// read ahead, under the tables of its time.)
TEST (PdbReader, NamingConventionChangesBetweenResidues)
{
  std::istringstream source (record ("ATOM", "OP1", ' ', "G", 'A', 1, 0, 0, 0) + "\n"
                             + record ("ATOM", "OP1", ' ', "G", 'A', 2, 0, 0, 0) + "\n"
                             + record ("ATOM", "OP1", ' ', "G", 'A', 3, 0, 0, 0) + "\n");
  iPdbstream ips (source.rdbuf ());
  Residue first, ahead, amber;
  ips >> first;
  ips.setPDBType (Pdbstream::AMBER);
  ips >> ahead >> amber;
  EXPECT_EQ (ResidueType::rRG, first.getType ());
  EXPECT_TRUE (first.contains (AtomType::aO1P));
  EXPECT_EQ (ResidueType::rRG, ahead.getType ());
  EXPECT_EQ ("G", amber.getType ()->toString ());
  ASSERT_EQ (1u, amber.size ());
  EXPECT_EQ ("OP1", amber.begin ()->getType ()->toString ());
}
