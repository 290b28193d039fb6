// Reading the header records of a PDB file: fields, methods, authors, remark groups, the
// resolution, skipped records and the hand-over of the first other record.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Atom.h"
#include "AtomType.h"
#include "Exception.h"
#include "Messagestream.h"
#include "PdbFileHeader.h"
#include "Pdbstream.h"
#include "TestSupport.h"

using namespace ribozen;
using testsupport::LevelGuard;

namespace
{
  const char *const headerText =
    "HEADER    RNA                                     20-NOV-04   1Y26              \n"
    "TITLE     A-RIBOSWITCH-ADENINE COMPLEX                                          \n"
    "TITLE    2 SECOND LINE OF THE TITLE\n"
    "COMPND    MOL_ID: 1;                                                            \n"
    "COMPND   2 MOLECULE: VIBRIO VULNIFICUS A-RIBOSWITCH;                            \n"
    "EXPDTA    NMR, 20 MODELS\n"
    "AUTHOR    R.T.BATEY,S.D.GILBERT,\n"
    "AUTHOR   2 R.K.MONTANGE\n"
    "JRNL        AUTH   S.D.GILBERT,C.D.STODDARD                                     \n"
    "REMARK   1                                                                      \n"
    "REMARK   1 REFERENCE 1                                                          \n"
    "REMARK   2                                                                      \n"
    "REMARK   2 RESOLUTION.    1.74 ANGSTROMS.                                       \n"
    "REMARK   3                                                                      \n"
    "REMARK   3 REFINEMENT.                                                          \n"
    "REMARK   3   PROGRAM     : CNS 1.1\n"
    "SEQRES   1 X   71    C   G   C   U   U   C   A   U   A   U   A   A   U   C   C  \n"
    "ATOM      1  P     C X  13      26.587  36.542  45.013  1.00 69.89           P  \n";

  // The header of text and the reader's next line after it.
  PdbFileHeader readHeader (const std::string &text, std::string &next)
  {
    std::istringstream source (text);
    iPdbstream ips (source.rdbuf ());
    PdbFileHeader header;

    ips >> header;
    next.clear ();
    ips.readLine (next);
    return header;
  }
}

TEST (PdbHeaderRead, RealisticHeader)
{
  LevelGuard guard (gErr, 4);
  std::string next;

  testing::internal::CaptureStderr ();
  PdbFileHeader header = readHeader (headerText, next);
  std::string messages = testing::internal::GetCapturedStderr ();

  EXPECT_EQ ("RNA" + std::string (37, ' '), header.getClassification ());
  EXPECT_EQ ("20-NOV-04  ", header.getDate ());
  EXPECT_EQ ("1Y26", header.getPdbId ());
  EXPECT_EQ ("A-RIBOSWITCH-ADENINE COMPLEX\nSECOND LINE OF THE TITLE", header.getTitle ());

  ASSERT_EQ (1u, header.getMethods ().size ());
  EXPECT_EQ ("NMR", header.getMethods ().begin ()->first);
  // The detail keeps the blank after the comma, the padding to column 70 and the blank
  // appended to every EXPDTA line.
  EXPECT_EQ (" 20 MODELS" + std::string (46, ' ') + " ", header.getMethods ().begin ()->second);

  std::list<std::string> authors = { "R.T.BATEY", "S.D.GILBERT", "R.K.MONTANGE" };
  EXPECT_EQ (authors, header.getAuthors ());

  EXPECT_FLOAT_EQ (1.74f, header.getResolution ());
  std::list<std::pair<unsigned int, std::string> > remarks = {
    { 1, "REFERENCE 1" }, { 3, "REFINEMENT.\nPROGRAM     : CNS 1.1" } };
  EXPECT_EQ (remarks, header.getRemarks ());
  EXPECT_TRUE (header.getUnclassified ().empty ());

  EXPECT_EQ ("skipped COMPND record in PDB header\nskipped COMPND record in PDB header\n"
             "skipped JRNL record in PDB header\n", messages);
  EXPECT_EQ (0u, next.find ("SEQRES   1 X   71"));
}

// The atom reader reads the header first; the record that ended it is read next.
TEST (PdbHeaderRead, HeaderBeforeFirstAtom)
{
  std::istringstream source (headerText);
  iPdbstream ips (source.rdbuf ());
  Atom atom;

  ips >> atom;
  EXPECT_EQ ("1Y26", ips.getHeader ().getPdbId ());
  EXPECT_FLOAT_EQ (1.74f, ips.getHeader ().getResolution ());
  EXPECT_EQ (AtomType::aP, atom.getType ());
  EXPECT_FLOAT_EQ (26.587f, atom.getX ());
  EXPECT_FLOAT_EQ (45.013f, atom.getZ ());
}

TEST (PdbHeaderRead, SkippedRecordsQuietAtDefaultLevel)
{
  LevelGuard guard (gErr, 2);
  std::string next;

  testing::internal::CaptureStderr ();
  readHeader (headerText, next);
  EXPECT_EQ ("", testing::internal::GetCapturedStderr ());
}

TEST (PdbHeaderRead, Resolution)
{
  struct Case { const char *line; float resolution; };
  const Case cases[] = {
    { "REMARK   2 RESOLUTION.    1.74 ANGSTROMS.", 1.74f },
    { "REMARK   2 RESOLUTION. 2.50 ANGSTROMS.", 2.5f },       // older layout
    { "REMARK   2 RESOLUTION. 2.50 Angstroms.", 2.5f },       // the library's own output
    { "REMARK   2 RESOLUTION.12.50 Angstroms.", 12.5f },
    { "REMARK   2 RESOLUTION. NOT APPLICABLE.", -1 },
    { "REMARK   2 RESOLUTION.", -1 },
    { "REMARK   2 1.74", -1 },
  };

  for (const Case &c : cases)
    {
      std::string next;
      PdbFileHeader header = readHeader (std::string ("REMARK   2\n") + c.line + "\n", next);
      EXPECT_FLOAT_EQ (c.resolution, header.getResolution ()) << c.line;
      EXPECT_TRUE (header.getRemarks ().empty ()) << c.line;
    }
}

TEST (PdbHeaderRead, RemarkGroups)
{
  std::string next;
  // A text line before any numbered group takes the number of its own line; a blank
  // REMARK line without a number keeps the current one; a group that has no number at
  // all is kept as an unclassified remark.
  PdbFileHeader header = readHeader ("REMARK  99 FIRST\n"
                                     "REMARK   5\n"
                                     "REMARK   5 A\n"
                                     "REMARK\n"
                                     "REMARK   7 B\n", next);
  std::list<std::pair<unsigned int, std::string> > remarks = { { 99, "FIRST" }, { 5, "A" }, { 5, "B" } };
  EXPECT_EQ (remarks, header.getRemarks ());
  EXPECT_TRUE (header.getUnclassified ().empty ());

  header = readHeader ("REMARK     FREE TEXT\n", next);
  EXPECT_TRUE (header.getRemarks ().empty ());
  EXPECT_EQ (std::list<std::string> { "FREE TEXT" }, header.getUnclassified ());
}

TEST (PdbHeaderRead, MethodSplit)
{
  std::string next;
  PdbFileHeader header = readHeader ("EXPDTA    X-RAY DIFFRACTION; NMR\n", next);

  ASSERT_EQ (2u, header.getMethods ().size ());
  EXPECT_EQ ("", header.getMethods ().at ("NMR"));
  EXPECT_EQ ("", header.getMethods ().at ("X-RAY DIFFRACTION"));
}

// A megabyte of method lines full of separators reads in time linear in its size: the
// pieces are many, their comma searches short.
TEST (PdbHeaderRead, ManyMethodSeparators)
{
  std::string text;
  for (int i = 0; i < 12500; ++i)
    text += "EXPDTA    " + std::string (60, ';') + "\n";
  text += "EXPDTA    ;X-RAY DIFFRACTION, FIBER\n";
  std::string next;
  PdbFileHeader header = readHeader (text, next);

  ASSERT_EQ (2u, header.getMethods ().size ());
  EXPECT_EQ ("", header.getMethods ().at (""));
  EXPECT_EQ ("FIBER", Pdbstream::trim (header.getMethods ().at ("X-RAY DIFFRACTION")));
}

TEST (PdbHeaderRead, NoHeaderRecords)
{
  for (const std::string &text : { std::string (), std::string ("ATOM      1  P     C X  13      26.587  36.542  45.013\n") })
    {
      std::string next;
      PdbFileHeader header = readHeader (text, next);

      EXPECT_EQ (std::string (40, ' '), header.getClassification ());
      EXPECT_EQ (std::string (4, ' '), header.getPdbId ());
      EXPECT_EQ ((std::map<std::string, std::string> { { "", "" } }), header.getMethods ());
      EXPECT_EQ (std::list<std::string> { "" }, header.getAuthors ());
      EXPECT_TRUE (header.getRemarks ().empty ());
      EXPECT_TRUE (header.getUnclassified ().empty ());
      EXPECT_FLOAT_EQ (-1, header.getResolution ());
      EXPECT_EQ (text.empty () ? "" : text.substr (0, text.size () - 1), next);
    }
}

// Lines are read to column 70 only, a carriage return before the line end is dropped with
// the blanks, and a last line without a line end is read too.
TEST (PdbHeaderRead, LineEnds)
{
  std::string next;
  PdbFileHeader header = readHeader ("TITLE     FIRST\r\n"
                                     "TITLE    2 " + std::string (59, 'X') + "TOO LONG\r\n"
                                     "TITLE    3 LAST", next);

  EXPECT_EQ ("FIRST\n" + std::string (59, 'X') + "\nLAST", header.getTitle ());
}

TEST (PdbHeaderRead, FailedStream)
{
  std::istringstream source ("HEADER    RNA\n");
  iPdbstream ips (source.rdbuf ());
  PdbFileHeader header;

  ips.setstate (std::ios_base::failbit);
  EXPECT_THROW (ips >> header, IntLibException);
}
