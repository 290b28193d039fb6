// Output forms of the PDB file header: its PDB records on the writer, the readable dump,
// and the binary record with its reader.
#include <gtest/gtest.h>

#include <cstdio>
#include <list>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "Binstream.h"
#include "PdbFileHeader.h"
#include "Pdbstream.h"
#include "TestSupport.h"

using namespace ribozen;
using testsupport::lines;

namespace
{
  // A REMARK line: prefix and text padded to 70 columns.
  std::string remark (int k, const std::string &text)
  {
    char prefix[16];
    std::snprintf (prefix, sizeof prefix, "REMARK %3d ", k);
    std::string line = prefix + text;
    line.resize (70, ' ');
    return line;
  }

  std::string record (const std::string &start)
  {
    std::string line = start;
    line.resize (70, ' ');
    return line;
  }

  // The records of a header alone: under the Amber convention the stream has no header of
  // its own to put first.
  std::vector<std::string> pdbRecords (const PdbFileHeader &header)
  {
    std::ostringstream out;
    oPdbstream ops (out);
    ops.setPDBType (Pdbstream::AMBER);
    ops << header;
    return lines (out.str ());
  }

  PdbFileHeader fullHeader ()
  {
    PdbFileHeader h (false);
    h.setClassification ("RIBOSOME");
    h.setDate ("05-MAR-08");
    h.setPdbId ("1ABC");
    h.setTitle ("A SMALL\nTITLE");
    h.addMethod ("X-RAY DIFFRACTION", " 2 CRYSTALS");
    h.addMethod ("NMR");
    h.addMethod ("FIBER DIFFRACTION", "ONE FIBER");
    h.addAuthor ("A.B.SMITH");
    h.addAuthor (" C.JONES");
    h.addAuthor ("");
    h.addAuthor ("E.LEE");
    h.setResolution (2.5f);
    h.addUnclassified ("FREE TEXT");
    h.addRemark (3, "REFINEMENT.");
    h.addRemark (1, "REFERENCE 1");
    return h;
  }
}

// A new stream's own header goes out before its first record.
TEST (PdbHeaderOutput, DefaultHeaderRecords)
{
  std::ostringstream out;
  oPdbstream ops (out);
  const PdbFileHeader header = ops.getHeader ();
  ops.endModel ();
  const std::vector<std::string> expected = {
    "HEADER    Unclassified" + std::string (28, ' ') + header.getDate () + " Void"
    + std::string (14, ' '),
    remark (2, ""),
    remark (2, "RESOLUTION. NOT APPLICABLE."),
    remark (99, ""),
    remark (99, header.getUnclassified ().front ()),
    "ENDMDL" + std::string (74, ' '),
  };
  EXPECT_EQ (expected, lines (out.str ()));
  EXPECT_EQ (80u, lines (out.str ())[0].size ());
  EXPECT_EQ (std::ios_base::left, ops.flags () & std::ios_base::adjustfield);

  // Blank fields write no HEADER line: only the resolution remark is left.
  EXPECT_EQ ((std::vector<std::string> { remark (2, ""), remark (2, "RESOLUTION. NOT APPLICABLE.") }),
             pdbRecords (PdbFileHeader (false)));
}

// Every record in its order: HEADER, TITLE, EXPDTA (separators after a blank-led detail or
// not), AUTHOR (empty and blank-led names), resolution, unclassified, numbered remarks.
TEST (PdbHeaderOutput, FullHeaderRecords)
{
  const std::vector<std::string> expected = {
    "HEADER    RIBOSOME" + std::string (32, ' ') + "05-MAR-08   1ABC" + std::string (14, ' '),
    record ("TITLE      A SMALL"),
    record ("TITLE    2 TITLE"),
    record ("EXPDTA     FIBER DIFFRACTION, ONE FIBER; NMR; X-RAY DIFFRACTION, 2"),
    record ("EXPDTA   2 CRYSTALS"),
    record ("AUTHOR     A.B.SMITH, C.JONES,, E.LEE"),
    remark (2, ""),
    remark (2, "RESOLUTION. 2.50 Angstroms."),
    remark (99, ""),
    remark (99, "FREE TEXT"),
    remark (3, ""),
    remark (3, "REFINEMENT."),
    remark (1, ""),
    remark (1, "REFERENCE 1"),
  };
  EXPECT_EQ (expected, pdbRecords (fullHeader ()));
}

TEST (PdbHeaderOutput, ResolutionTexts)
{
  struct Case { float resolution; const char *text; };
  const Case cases[] = {
    { 2.5f, "RESOLUTION. 2.50 Angstroms." },
    { 12.5f, "RESOLUTION.12.50 Angstroms." },
    { 0.004f, "RESOLUTION. 0.00 Angstroms." },
    { 120.0f, "RESOLUTION.99.94 Angstroms." },
    { 0.0f, "RESOLUTION. NOT APPLICABLE." },
    { -1.0f, "RESOLUTION. NOT APPLICABLE." },
    { std::numeric_limits<float>::quiet_NaN (), "RESOLUTION. NOT APPLICABLE." },
  };
  for (const Case &c : cases)
    {
      PdbFileHeader h (false);
      h.setResolution (c.resolution);
      EXPECT_EQ (remark (2, c.text), pdbRecords (h).at (1)) << c.resolution;
    }
}

TEST (PdbHeaderOutput, Dump)
{
  EXPECT_EQ ("Classification: RIBOSOME" + std::string (32, ' ') + "\n"
             "PDB ID: 1ABC\n"
             "Date: 05-MAR-08  \n"
             "Title: A SMALL\nTITLE\n"
             "Methods:\n"
             "\t- FIBER DIFFRACTION, ONE FIBER\n"
             "\t- NMR, \n"
             "\t- X-RAY DIFFRACTION,  2 CRYSTALS\n"
             "Authors: A.B.SMITH,  C.JONES, , E.LEE, \n"
             "Resolution: 2.5\n"
             "Unclassified remarks:\n"
             "\t- FREE TEXT\n"
             "3\tREFINEMENT.\n"
             "1\tREFERENCE 1\n",
             testsupport::text (fullHeader ()));

  EXPECT_EQ (std::string ("Classification: ") + std::string (40, ' ') + "\n"
             "PDB ID:     \n"
             "Date:            \n"
             "Title: \n"
             "Methods:\n"
             "Authors: \n"
             "Resolution: -1\n"
             "Unclassified remarks:\n",
             testsupport::text (PdbFileHeader (false)));
}

namespace
{
  std::string binary (const PdbFileHeader &header)
  {
    std::stringbuf buf;
    oBinstream obs (&buf);
    obs << header;
    return buf.str ();
  }

  // Reads a header from bytes; returns whether the stream is still good.
  bool readBinary (const std::string &bytes, PdbFileHeader &header)
  {
    std::stringbuf buf (bytes);
    iBinstream ibs (&buf);
    ibs >> header;
    return ibs.good ();
  }
}

// Every field but the numbered remarks comes back, strings exactly as written.
TEST (PdbHeaderOutput, BinaryRoundTrip)
{
  PdbFileHeader original = fullHeader ();
  original.setTitle ("  padded title  ");
  PdbFileHeader copy;
  EXPECT_TRUE (readBinary (binary (original), copy));

  original.setRemarks ({});
  EXPECT_EQ (testsupport::text (original), testsupport::text (copy));
  EXPECT_EQ ("  padded title  ", copy.getTitle ());
  EXPECT_TRUE (copy.getRemarks ().empty ());

  // The record layout: the four strings, the float, then counted lists.
  PdbFileHeader small (false);
  small.setTitle ("T");
  small.setResolution (1.0f);
  small.addAuthor ("AB");
  EXPECT_EQ ("00 00 00 00 00 00 00 28 " + testsupport::hex (std::string (40, ' '))
             + " 00 00 00 00 00 00 00 0B " + testsupport::hex (std::string (11, ' '))
             + " 00 00 00 00 00 00 00 04 " + testsupport::hex (std::string (4, ' '))
             + " 00 00 00 00 00 00 00 01 54"
             + " 3F 80 00 00"
             + " 00 00 00 00 00 00 00 00"
             + " 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00 02 41 42"
             + " 00 00 00 00 00 00 00 00",
             testsupport::hex (binary (small)));
}

// Reading is driven by the data: a repeated method keeps its first detail, fields are not
// re-padded, and a record cut short ends its lists early without raising.
TEST (PdbHeaderOutput, BinaryReading)
{
  std::stringbuf buf;
  oBinstream obs (&buf);
  obs << std::string ("SHORT") << std::string ("") << std::string ("X") << std::string ("T")
      << 3.0f << 2ULL << std::string ("NMR") << std::string ("first")
      << std::string ("NMR") << std::string ("second")
      << 0ULL << 1ULL << std::string ("note");
  const std::string bytes = buf.str ();

  PdbFileHeader h;
  EXPECT_TRUE (readBinary (bytes, h));
  EXPECT_EQ ("SHORT", h.getClassification ());
  EXPECT_EQ ("X", h.getPdbId ());
  ASSERT_EQ (1u, h.getMethods ().size ());
  EXPECT_EQ ("first", h.getMethods ().at ("NMR"));
  EXPECT_TRUE (h.getAuthors ().empty ());
  EXPECT_EQ (std::list<std::string> { "note" }, h.getUnclassified ());

  // Cut inside the second method: one method read, the other lists empty.
  PdbFileHeader cut;
  EXPECT_FALSE (readBinary (bytes.substr (0, bytes.size () - 30), cut));
  EXPECT_EQ (1u, cut.getMethods ().count ("NMR"));
  EXPECT_TRUE (cut.getAuthors ().empty ());
  EXPECT_TRUE (cut.getUnclassified ().empty ());

  // A huge announced count over no data reads nothing and allocates nothing for it.
  std::stringbuf hugeBuf;
  oBinstream huge (&hugeBuf);
  huge << std::string ("") << std::string ("") << std::string ("") << std::string ("")
       << 1.0f << 0xFFFFFFFFFFFFFFFFULL;
  PdbFileHeader empty;
  EXPECT_FALSE (readBinary (hugeBuf.str (), empty));
  EXPECT_LE (empty.getMethods ().size (), 1u);
  EXPECT_TRUE (empty.getAuthors ().empty ());
}
