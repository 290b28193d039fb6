// Writing PDB text: the fixed columns of atom, TER, MODEL, ENDMDL and END lines under both
// naming conventions, serial wrap, over-long fields, coordinates and residue numbers at and
// past their columns' limits, line ends in fields, the END of a closed or destroyed stream,
// header records laid out over lines, and real structures written and read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <iomanip>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Atom.h"
#include "AtomSet.h"
#include "AtomType.h"
#include "Exception.h"
#include "Messagestream.h"
#include "Pdbstream.h"
#include "Residue.h"
#include "ResidueTestUtil.h"
#include "ResidueType.h"
#include "TestSupport.h"

using namespace ribozen;
using testsupport::LevelGuard;
using testsupport::dataFile;
using testsupport::lines;

namespace
{
  std::string pad80 (std::string line)
  {
    line.resize (80, ' ');
    return line;
  }

  // A header that writes nothing but the resolution remark.
  PdbFileHeader quietHeader ()
  {
    return PdbFileHeader (false);
  }

  const std::string resolutionRemark[] = {
    "REMARK   2" + std::string (60, ' '),
    "REMARK   2 RESOLUTION. NOT APPLICABLE." + std::string (32, ' '),
  };
}

// Atom-name alignment, the residue fields, TER, MODEL, ENDMDL and END, each line of 80
// columns; the header goes first.
TEST (PdbWriter, RecordLines)
{
  std::ostringstream out;
  {
    oPdbstream ops (out);
    ops.setHeader (quietHeader ());

    Residue res (ResidueType::rRA, ResId ('A', 12, 'B'));
    res.insert (Atom (1.5f, -2.25f, 300.125f, AtomType::aP));
    res.insert (Atom (-10.0f, 0.0f, 0.0f, AtomType::aC1p));
    res.insert (Atom (0.0f, 0.0f, -999.999f, AtomType::a1H5p));
    res.insert (Atom (1.0f, 1.0f, 1.0f, AtomType::aLP1));
    ops.startModel ();
    ops << res;
    ops.ter ();
    ops.endModel ();
    ops.startModel ();
  }
  const std::vector<std::string> expected = {
    resolutionRemark[0],
    resolutionRemark[1],
    pad80 ("MODEL        1"),
    // In the residue's atom order: the creation order of the built-in atom types.
    "ATOM      1  C1*   A A  12B    -10.000   0.000   0.000  1.00  0.00              ",
    "ATOM      2  P     A A  12B      1.500  -2.250 300.125  1.00  0.00              ",
    "ATOM      3 1H5*   A A  12B      0.000   0.000-999.999  1.00  0.00              ",
    pad80 ("TER       4        A A  12B"),
    pad80 ("ENDMDL"),
    pad80 ("MODEL        2"),
    pad80 ("END"),
  };
  EXPECT_EQ (expected, lines (out.str ()));
}

TEST (PdbWriter, UnknownTypesAndLongFields)
{
  LevelGuard guard (gErr, 0);
  const ResidueType *unknown = ResidueType::parseType ("XQZ");
  const ResidueType *longName = ResidueType::parseType ("LONGRES");
  const AtomType *longAtom = AtomType::parseType ("ABCDE");
  ASSERT_TRUE (unknown->isUnknown ());

  std::ostringstream out;
  oPdbstream ops (out);
  ops.setPDBType (Pdbstream::AMBER);
  ops.setPDBType (Pdbstream::PDB);
  ops.setHeader (quietHeader ());

  testing::internal::CaptureStderr ();
  ops.setResidueType (unknown);
  ops.setResId (ResId ('C', -5, ' '));
  ops << Atom (1, 2, 3, AtomType::aN1) << '\n';
  ops.setResidueType (longName);
  ops.setResId (ResId ('C', 12345, ' '));
  ops << Atom (1, 2, 3, longAtom) << '\n';
  std::string warnings = testing::internal::GetCapturedStderr ();

  std::vector<std::string> got = lines (out.str ());
  ASSERT_EQ (4u, got.size ());
  EXPECT_EQ ("HETATM    1  N1  XQZ C  -5       1.000   2.000   3.000  1.00  0.00              ", got[2]);
  EXPECT_EQ ("HETATM    2  ABCDE LONGRES C12345       1.000   2.000   3.000  1.00  0.00              ", got[3]);
  EXPECT_EQ ("PDB format not respected: atom type \"ABCDE\" has more than 4 characters.\n"
             "PDB format not respected: residue type \"LONGRES\" has more than 3 characters.\n"
             "PDB format not respected: residue no \"12345\" has more than 4 digits.\n", warnings);
}

// The Amber convention: its own names, no header, no TER, nothing after column 54.
TEST (PdbWriter, AmberConvention)
{
  std::ostringstream out;
  {
    oPdbstream ops (out);
    ops.setPDBType (Pdbstream::AMBER);
    Residue res (ResidueType::rRA, ResId ('A', 1, ' '));
    res.insert (Atom (1, 2, 3, AtomType::aC1p));
    ops << res;
    ops.ter ();
  }
  std::ostringstream atom;
  atom << "ATOM      1  C1' " << std::setw (3)
       << Pdbstream::stringifyResidueType (ResidueType::rRA, Pdbstream::AMBER)
       << " A   1       1.000   2.000   3.000";
  EXPECT_EQ (atom.str () + std::string (26, ' ') + "\n" + pad80 ("END") + "\n", out.str ());
}

// Serials run from 1 to 99999 and start again, on atom and TER lines alike.
TEST (PdbWriter, SerialWrap)
{
  std::ostringstream out;
  oPdbstream ops (out);
  ops.setPDBType (Pdbstream::AMBER);
  ops.setPDBType (Pdbstream::PDB + 7);
  ops.setPDBType (Pdbstream::AMBER);
  const Atom atom (0, 0, 0, AtomType::aP);
  for (int i = 0; i < 99998; ++i)
    ops << atom << '\n';
  ops.setPDBType (Pdbstream::PDB);
  ops.setHeader (quietHeader ());
  ops.ter ();
  ops << atom << '\n';
  for (int i = 0; i < 99998; ++i)
    ops << atom << '\n';
  ops << atom << '\n';

  std::vector<std::string> got = lines (out.str ());
  ASSERT_EQ (2u * 99998 + 5, got.size ());
  EXPECT_EQ ("ATOM  99998", got[99997].substr (0, 11));
  // The header became pending again with the PDB convention.
  EXPECT_EQ (resolutionRemark[1], got[99999]);
  EXPECT_EQ ("TER   99999", got[100000].substr (0, 11));
  EXPECT_EQ ("ATOM      1", got[100001].substr (0, 11));
  EXPECT_EQ ("ATOM  99999", got[199999].substr (0, 11));
  EXPECT_EQ ("ATOM      1", got[200000].substr (0, 11));
}

// END comes once: from close, or from the destructor when atom or TER lines were written
// since; a stream with only a MODEL line gets none.
TEST (PdbWriter, EndLine)
{
  const std::string end = pad80 ("END") + "\n";
  const Atom atom (0, 0, 0, AtomType::aP);
  struct Case { const char *what; int closes; bool atoms; bool atomsAfterClose; int ends; };
  const Case cases[] = {
    { "destroyed after atoms", 0, true, false, 1 },
    { "closed, then destroyed", 1, true, false, 1 },
    { "closed twice", 2, true, false, 2 },
    { "atoms after the close", 1, true, true, 2 },
    { "only a model line", 0, false, false, 0 },
  };
  for (const Case &c : cases)
    {
      std::ostringstream out;
      {
        oPdbstream ops (out);
        ops.setPDBType (Pdbstream::AMBER);
        ops.startModel ();
        if (c.atoms)
          ops << atom << '\n';
        for (int i = 0; i < c.closes; ++i)
          ops.close ();
        if (c.atomsAfterClose)
          ops << atom << '\n';
      }
      std::string text = out.str ();
      int ends = 0;
      for (std::string::size_type p = 0; (p = text.find (end, p)) != std::string::npos; ++p)
        ++ends;
      EXPECT_EQ (c.ends, ends) << c.what;
      EXPECT_EQ (0u, text.find (pad80 ("MODEL        1"))) << c.what;
    }

  // clear makes a fresh stream of it: nothing pending, serials and models from 1.
  std::ostringstream out;
  {
    oPdbstream ops (out);
    ops.setPDBType (Pdbstream::AMBER);
    ops.startModel ();
    ops << atom << '\n';
    ops.clear ();
    ops.startModel ();
    ops << atom << '\n';
  }
  std::vector<std::string> got = lines (out.str ());
  ASSERT_EQ (5u, got.size ());
  EXPECT_EQ (got[0], got[2]);
  EXPECT_EQ (got[1], got[3]);
  EXPECT_EQ (pad80 ("END"), got[4]);
}

TEST (PdbWriter, RecordFilling)
{
  std::ostringstream out;
  oPdbstream ops (out);
  ops.setPDBType (Pdbstream::AMBER);

  // 100 five-letter words over lines of 70 columns: ten words a line, continuation numbers
  // from the second line.
  std::string words;
  for (int i = 0; i < 100; ++i)
    {
      char w[6];
      std::snprintf (w, sizeof w, "w%04d", i);
      words += (i > 0 ? " " : "") + std::string (w);
    }
  ops.writeRecord ("  TITLE  ", words, 70);
  std::vector<std::string> got = lines (out.str ());
  ASSERT_EQ (10u, got.size ());
  for (int n = 0; n < 10; ++n)
    {
      std::string expected = n == 0 ? "TITLE      " : "TITLE   " + std::string (n < 9 ? " " : "")
        + std::to_string (n + 1) + " ";
      std::string text = words.substr (n * 60, 59);
      text.resize (59, ' ');
      EXPECT_EQ (expected + text, got[n]) << "line " << n + 1;
    }

  // A word longer than the field is cut and goes on whole; a line feed, a carriage return
  // or both end a line and are dropped, never written into a record: an empty line of the
  // text is an empty record line; the width never goes past 80.
  struct Case { const char *name; std::string text; std::size_t width; std::vector<std::string> lines; };
  const Case cases[] = {
    { "cut word", "ab " + std::string (25, 'x') + " cd", 22,
      { "KEYWDS     ab         ", "KEYWDS   2 xxxxxxxxxxx", "KEYWDS   3 xxxxxxxxxxx",
        "KEYWDS   4 xxx cd     " } },
    { "line feed", "one\ntwo three", 30,
      { "KEYWDS     one                ", "KEYWDS   2 two three          " } },
    { "carriage return", "one\rtwo", 20, { "KEYWDS     one      ", "KEYWDS   2 two      " } },
    { "CR LF", "one\r\ntwo\r\n", 20, { "KEYWDS     one      ", "KEYWDS   2 two      " } },
    { "empty line", "one\n\ntwo", 20,
      { "KEYWDS     one      ", "KEYWDS   2          ", "KEYWDS   3 two      " } },
    { "empty lines of CRs", "one\r\r\rtwo", 20,
      { "KEYWDS     one      ", "KEYWDS   2          ", "KEYWDS   3          ",
        "KEYWDS   4 two      " } },
    { "line end first", "\ntwo", 20, { "KEYWDS              ", "KEYWDS   2 two      " } },
    { "line end after a break", "aaaa \nbbb", 15, { "KEYWDS     aaaa", "KEYWDS   2 bbb " } },
    { "line end after a cut word", "aaaaa\n\nb", 15,
      { "KEYWDS     aaaa", "KEYWDS   2 a   ", "KEYWDS   3     ", "KEYWDS   4 b   " } },
    { "narrowest", "abc", 12,
      { "KEYWDS     a", "KEYWDS   2 b", "KEYWDS   3 c" } },
    { "wide", "a b", 200, { "KEYWDS     " + std::string ("a b") + std::string (66, ' ') } },
    { "empty", "", 70, {} },
  };
  for (const Case &c : cases)
    {
      out.str ("");
      ops.writeRecord ("KEYWDS", c.text, c.width);
      EXPECT_EQ (c.lines, lines (out.str ())) << c.name;
    }

  // The record name is cut to 8 characters.
  out.str ("");
  ops.writeRecord ("LONGRECORDNAME", "x", 20);
  EXPECT_EQ ("LONGRECO   x        \n", out.str ());
}

// A title with an empty line, as an empty TITLE continuation record gives, comes back whole,
// and so do the records after it.
TEST (PdbWriter, TitleWithEmptyLineRoundTrip)
{
  std::stringstream file;
  file << pad80 ("TITLE     FIRST LINE") << '\n' << pad80 ("TITLE    2") << '\n'
       << pad80 ("TITLE    3 THIRD LINE") << '\n' << pad80 ("EXPDTA    X-RAY DIFFRACTION") << '\n'
       << pad80 ("ATOM      1  P     A A   1       1.000   2.000   3.000  1.00  0.00") << '\n';
  iPdbstream ips (file.rdbuf ());
  Residue res;
  ips >> res;
  ASSERT_EQ ("FIRST LINE\n\nTHIRD LINE", ips.getHeader ().getTitle ());

  std::stringstream text;
  {
    oPdbstream ops (text);
    ops.setHeader (ips.getHeader ());
    ops << res;
  }
  iPdbstream back (text.rdbuf ());
  Residue copy;
  back >> copy;
  std::ostringstream before, after;
  before << ips.getHeader ();
  after << back.getHeader ();
  EXPECT_EQ (before.str (), after.str ());
  EXPECT_EQ (1u, copy.size ());
}

// Widths below 12 leave no text column: refused before anything is written.
TEST (PdbWriter, RecordWidthRefused)
{
  std::ostringstream out;
  oPdbstream ops (out);
  for (std::size_t width : { 0, 5, 11 })
    EXPECT_THROW (ops.writeRecord ("TITLE", "some text", width), IntLibException) << width;
  EXPECT_EQ ("", out.str ());
}

TEST (PdbWriter, Remarks)
{
  std::ostringstream out;
  oPdbstream ops (out);
  ops.setPDBType (Pdbstream::AMBER);
  ops.writeRemark ("first line", 1000);
  ops.writeRemark ("", 2);
  ops.writeRemark ("x", -1000);
  const std::vector<std::string> expected = {
    "REMARK 999" + std::string (60, ' '),
    "REMARK 999 first line" + std::string (49, ' '),
    "REMARK   2" + std::string (60, ' '),
    "REMARK -1000" + std::string (58, ' '),
    "REMARK -1000 x" + std::string (56, ' '),
  };
  EXPECT_EQ (expected, lines (out.str ()));
}

namespace
{
  typedef std::vector<std::vector<std::unique_ptr<Residue> > > Models;

  // The models of a file as the molecule readers see them: residues while the model
  // number holds.
  Models readModels (iPdbstream &ips)
  {
    Models models;
    while (ips.good ())
      {
        int nb = ips.getModelNb ();
        std::vector<std::unique_ptr<Residue> > model;
        while (! ips.eof () && ips.getModelNb () == nb)
          {
            std::unique_ptr<Residue> res (new Residue ());
            ips >> *res;
            if (res->size () > 0)
              model.push_back (std::move (res));
          }
        if (! model.empty ())
          models.push_back (std::move (model));
      }
    return models;
  }

  // What a written file holds of the models: per residue its identifier, type and the
  // atoms other than pseudo-atoms and lone pairs, coordinates in full.
  std::string digest (const Models &models)
  {
    std::ostringstream out;
    out << std::setprecision (9);
    for (const auto &model : models)
      {
        out << "model\n";
        for (const auto &res : model)
          restest::digest (out, *res);
      }
    return out.str ();
  }

  // The molecule writer: each model between MODEL and ENDMDL when there are several, a
  // TER at each change of chain and after the last residue.
  void writeModels (oPdbstream &ops, const Models &models)
  {
    for (const auto &model : models)
      {
        if (models.size () > 1)
          ops.startModel ();
        for (std::size_t i = 0; i < model.size (); ++i)
          {
            if (i > 0 && model[i]->getResId ().getChainId () != model[i - 1]->getResId ().getChainId ())
              ops.ter ();
            ops << *model[i];
          }
        ops.ter ();
        if (models.size () > 1)
          ops.endModel ();
      }
    ops.close ();
  }
}

namespace
{
  PdbFileHeader sameTitleBreaks (PdbFileHeader header)
  {
    std::string title = header.getTitle ();
    std::replace (title.begin (), title.end (), '\n', ' ');
    header.setTitle (title);
    return header;
  }
}

// Real structures come back atom for atom, types, identifiers and models included.
TEST (PdbWriter, RealStructuresRoundTrip)
{
  LevelGuard guard (gErr, 0);
  for (const char *file : { "1ehz.pdb", "2n82.pdb.gz", "430d.pdb", "UUCG.pdb" })
    {
      izfPdbstream ips (dataFile (file).c_str ());
      ASSERT_FALSE (ips.fail ()) << file;
      Models original = readModels (ips);
      ASSERT_FALSE (original.empty ()) << file;

      std::stringstream text;
      {
        oPdbstream ops (text);
        ops.setHeader (ips.getHeader ());
        writeModels (ops, original);
      }
      iPdbstream back (text.rdbuf ());
      Models copy = readModels (back);

      EXPECT_EQ (original.size (), copy.size ()) << file;
      EXPECT_EQ (digest (original), digest (copy)) << file;
      // The header comes back whole; only a title line that filled the file's wider field
      // breaks at another word.
      std::ostringstream before, after;
      before << sameTitleBreaks (ips.getHeader ());
      after << sameTitleBreaks (back.getHeader ());
      EXPECT_EQ (before.str (), after.str ()) << file;
    }
}

// A DNA residue is written under the plain base name and comes back as DNA through the
// deoxy rule (C2' without O2').
TEST (PdbWriter, DeoxyResidueRoundTrip)
{
  Residue dna (ResidueType::rDA, ResId ('B', 7, ' '));
  dna.insert (Atom (1, 0, 0, AtomType::aC1p));
  dna.insert (Atom (2, 0, 0, AtomType::aC2p));
  dna.insert (Atom (3, 0, 0, AtomType::aN9));

  std::stringstream text;
  {
    oPdbstream ops (text);
    ops.setHeader (quietHeader ());
    ops << dna;
  }
  EXPECT_NE (std::string::npos, text.str ().find ("  A B   7 ")) << text.str ();

  iPdbstream ips (text.rdbuf ());
  Residue back;
  ips >> back;
  EXPECT_EQ (ResidueType::rDA, back.getType ());
  EXPECT_EQ (ResId ('B', 7, ' '), back.getResId ());
  unsigned int written = 0;
  for (Residue::const_iterator it = back.begin (); it != back.end (); ++it)
    written += ! it->getType ()->isPseudo ();
  EXPECT_EQ (3u, written);
}

// The atom filter of write: by default lone pairs and pseudo-atoms stay out; another
// filter replaces it.
TEST (PdbWriter, AtomFilter)
{
  Residue res (ResidueType::rRA, ResId ('A', 1, ' '));
  res.insert (Atom (0, 0, 0, AtomType::aP));
  res.insert (Atom (0, 0, 0, AtomType::aPSX));
  res.insert (Atom (0, 0, 0, AtomType::aLP1));

  std::ostringstream out;
  oPdbstream ops (out);
  ops.setPDBType (Pdbstream::AMBER);
  ops << res;
  EXPECT_EQ (1u, lines (out.str ()).size ());
  out.str ("");
  ops.setAtomSet (AtomSetLP ());
  ops << res;
  std::vector<std::string> got = lines (out.str ());
  ASSERT_EQ (1u, got.size ());
  EXPECT_NE (std::string::npos, got[0].find ("LP")) << got[0];
}

// A coordinate is written only when its text fits its 8 columns: the limits come back
// exact; anything wider, judged on the rounded text, or not a number, throws before a byte
// of the line is written and without using up a serial.
TEST (PdbWriter, CoordinateColumns)
{
  const float inf = std::numeric_limits<float>::infinity ();
  struct Case { float value; int axis; const char *text; bool fits; };
  const Case cases[] = {
    { -999.999f, 0, "-999.999", true },
    { 9999.999f, 2, "9999.999", true },
    { -999.9994f, 1, "-999.999", true },
    // No float lies between 9999.999 and 10000 that rounds up.
    { 9999.9995f, 0, "9999.999", true },
    { -999.9995f, 1, "-1000.000", false },
    { -1000.0f, 0, "-1000.000", false },
    { 10000.0f, 2, "10000.000", false },
    { -1000.5f, 0, "-1000.500", false },
    { 123456.789f, 1, "123456.789", false },
    { std::numeric_limits<float>::quiet_NaN (), 2, "nan", false },
    { inf, 0, "inf", false },
    { -inf, 1, "-inf", false },
  };
  for (const Case &c : cases)
    {
      float xyz[3] = { 1, 2, 3 };
      xyz[c.axis] = c.value;
      std::stringstream text;
      oPdbstream ops (text);
      ops.setHeader (quietHeader ());
      ops.setResidueType (ResidueType::rRA);
      ops.setResId (ResId ('A', 12, ' '));
      ops << Atom (0, 0, 0, AtomType::aC1p) << '\n';
      const std::string before = text.str ();
      try
        {
          ops << Atom (xyz[0], xyz[1], xyz[2], AtomType::aP) << '\n';
          EXPECT_TRUE (c.fits) << c.text;
        }
      catch (const IntLibException &ex)
        {
          EXPECT_FALSE (c.fits) << c.text;
          EXPECT_EQ (std::string ("PDB format not respected: ") + "xyz"[c.axis]
                     + " coordinate \"" + c.text + "\" of atom \"P\" of residue A12 is not a "
                     "number from -999.999 to 9999.999.", ex.what ());
          EXPECT_EQ (before, text.str ()) << c.text;
          ops << Atom (0, 0, 0, AtomType::aN9) << '\n';
          EXPECT_EQ ("ATOM      2", lines (text.str ()).back ().substr (0, 11)) << c.text;
          continue;
        }
      EXPECT_EQ (c.text, Pdbstream::trim (lines (text.str ()).back ().substr (30 + 8 * c.axis, 8)));

      iPdbstream ips (text.rdbuf ());
      Residue back;
      ips >> back;
      Residue::const_iterator p = back.find (AtomType::aP);
      ASSERT_TRUE (p != back.end ()) << c.text;
      const float got[3] = { p->getX (), p->getY (), p->getZ () };
      xyz[c.axis] = std::stof (c.text);
      for (int i = 0; i < 3; ++i)
        EXPECT_EQ (xyz[i], got[i]) << c.text << " axis " << i;
    }
}

// Residue numbers past their four columns are written whole, with a warning; those at the
// limits come back.
TEST (PdbWriter, ResidueNumberColumns)
{
  LevelGuard guard (gErr, 0);
  struct Case { int number; bool fits; };
  const Case cases[] = { { 9999, true }, { -999, true }, { 10000, false }, { -1000, false } };
  for (const Case &c : cases)
    {
      std::stringstream text;
      oPdbstream ops (text);
      ops.setPDBType (Pdbstream::AMBER);
      Residue res (ResidueType::rRA, ResId ('A', c.number, ' '));
      res.insert (Atom (1, 2, 3, AtomType::aP));
      testing::internal::CaptureStderr ();
      ops << res;
      const std::string warnings = testing::internal::GetCapturedStderr ();
      const std::vector<std::string> got = lines (text.str ());
      ASSERT_EQ (1u, got.size ()) << c.number;
      if (! c.fits)
        {
          EXPECT_EQ ("PDB format not respected: residue no \"" + std::to_string (c.number)
                     + "\" has more than 4 digits.\n", warnings);
          EXPECT_EQ (81u, got[0].size ()) << c.number;
          continue;
        }
      EXPECT_EQ ("", warnings);
      iPdbstream ips (text.rdbuf ());
      Residue back;
      ips >> back;
      EXPECT_EQ (ResId ('A', c.number, ' '), back.getResId ());
    }
}

// A line feed or carriage return in a field would split its record, and neither part reads
// back: the atom line, and the TER line after it, throw before a byte of the line is written
// and without using up a serial. Other control bytes are written as they are.
TEST (PdbWriter, LineEndsInFields)
{
  const AtomType *atomWithEnd = AtomType::parseType ("O\r9");
  const ResidueType *residueWithEnd = ResidueType::parseType ("G\nX");
  struct Case
  {
    const char *what;
    ResId id;
    const ResidueType *rtype;
    const AtomType *atype;
    const char *refusal;
    bool terRefused;
  };
  const Case cases[] = {
    { "chain CR", ResId ('\r', 12, ' '), ResidueType::rRA, AtomType::aP,
      "chain id \"\\r\" of residue '\\r'12 is a line end.", true },
    { "chain LF", ResId ('\n', 12, ' '), ResidueType::rRA, AtomType::aP,
      "chain id \"\\n\" of residue '\\n'12 is a line end.", true },
    { "insertion CR", ResId ('A', 12, '\r'), ResidueType::rRA, AtomType::aP,
      "insertion code \"\\r\" of residue A12.\\r is a line end.", true },
    { "insertion LF", ResId ('A', -3, '\n'), ResidueType::rRA, AtomType::aP,
      "insertion code \"\\n\" of residue A-3.\\n is a line end.", true },
    { "atom name", ResId ('A', 12, ' '), ResidueType::rRA, atomWithEnd,
      "atom type \"O\\r9\" of residue A12 holds a line end.", false },
    { "residue name", ResId ('A', 12, ' '), residueWithEnd, AtomType::aP,
      "residue type \"G\\nX\" of residue A12 holds a line end.", true },
    { "tab and form feed", ResId ('\t', 12, '\f'), ResidueType::rRA, AtomType::aP, nullptr, false },
    { "escape byte", ResId ('\x1b', 12, ' '), ResidueType::rRA, AtomType::aP, nullptr, false },
  };
  for (const Case &c : cases)
    {
      std::stringstream text;
      oPdbstream ops (text);
      ops.setHeader (quietHeader ());
      Residue good (ResidueType::rRA, ResId ('A', 1, ' '));
      good.insert (Atom (1, 2, 3, AtomType::aP));
      ops << good;
      Residue res (c.rtype, c.id);
      res.insert (Atom (4, 5, 6, c.atype));
      const std::string before = text.str ();
      const std::string prefix = "PDB format not respected: ";
      if (c.refusal == nullptr)
        {
          ops << res;
          ops.ter ();
          const std::vector<std::string> got = lines (text.str ());
          ASSERT_EQ (5u, got.size ()) << c.what;
          EXPECT_EQ (80u, got[3].size ()) << c.what;
          EXPECT_EQ (c.id.getChainId (), got[3][21]) << c.what;
          EXPECT_EQ (c.id.getInsertionCode (), got[3][26]) << c.what;
          EXPECT_EQ (pad80 (std::string ("TER       3        A ") + c.id.getChainId () + "  12"
                            + c.id.getInsertionCode ()), got[4]) << c.what;
          continue;
        }
      try
        {
          ops << res;
          ADD_FAILURE () << c.what << ": written";
        }
      catch (const IntLibException &ex)
        {
          EXPECT_EQ (prefix + c.refusal, ex.what ()) << c.what;
        }
      EXPECT_EQ (before, text.str ()) << c.what;
      try
        {
          ops.ter ();
          EXPECT_FALSE (c.terRefused) << c.what;
        }
      catch (const IntLibException &ex)
        {
          EXPECT_TRUE (c.terRefused) << c.what;
          EXPECT_EQ (prefix + c.refusal, ex.what ()) << c.what;
          EXPECT_EQ (before, text.str ()) << c.what;
        }
      ops << good;
      EXPECT_EQ (c.terRefused ? "ATOM      2" : "ATOM      3",
                 lines (text.str ()).back ().substr (0, 11)) << c.what;
    }

  // A coordinate refused names such an atom and residue escaped too.
  std::ostringstream text;
  oPdbstream ops (text);
  ops.setResId (ResId ('\n', 12, ' '));
  try
    {
      ops << Atom (1e6f, 0, 0, atomWithEnd);
      ADD_FAILURE () << "coordinate written";
    }
  catch (const IntLibException &ex)
    {
      EXPECT_EQ (std::string ("PDB format not respected: x coordinate \"1000000.000\" of atom ")
                 + "\"O\\r9\" of residue '\\n'12 is not a number from -999.999 to 9999.999.",
                 ex.what ());
    }
}
