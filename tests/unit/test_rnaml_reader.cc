// The RNAML reader: which children of the root become molecules, the molecule's properties,
// residue identifiers and type names as the registries take them, what is left out, the
// classes of what it makes, and files that are no RNAML document.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "AnnotateModel.h"
#include "AtomType.h"
#include "Exception.h"
#include "ExtendedResidue.h"
#include "GZIPInputStream.h"
#include "GraphModel.h"
#include "GzipDamage.h"
#include "Messagestream.h"
#include "Molecule.h"
#include "ResIdSet.h"
#include "Residue.h"
#include "ResidueFactoryMethod.h"
#include "ResidueType.h"
#include "RnamlReader.h"
#include "TestFiles.h"
#include "TestSupport.h"

using namespace ribozen;
using namespace testfiles;
using namespace testsupport;

namespace
{
  // A document file made of the given elements under the root, deleted with the object; the
  // process's own, since tests run in parallel.
  class Document
  {
    std::string path;

  public:
    explicit Document (const std::string &children, const std::string &name = "doc.xml")
      : path (testing::TempDir () + "rnaml-reader-" + std::to_string (getpid ()) + "-" + name)
    {
      std::ofstream out (path);
      out << "<?xml version=\"1.0\"?>\n<!DOCTYPE rnaml SYSTEM \"rnaml.dtd\">\n"
          << "<rnaml version=\"1.1\">\n" << children << "</rnaml>\n";
    }
    Document (const Document &) = delete;
    Document& operator= (const Document &) = delete;
    ~Document () { std::remove (path.c_str ()); }
    const char* name () const { return path.c_str (); }
  };

  std::string atom (const std::string &type, const std::string &coordinates = "1 2 3")
  {
    return "<atom><atom-type>" + type + "</atom-type><coordinates>" + coordinates
      + "</coordinates></atom>";
  }

  // A base of the given inner elements, holding one atom unless atoms are given.
  std::string base (const std::string &inner, const std::string &atoms = atom ("C1'"))
  {
    return "<base>" + inner + atoms + "</base>";
  }

  std::string molecule (const std::string &attributes, const std::string &models)
  {
    return "<molecule" + attributes + "><structure>" + models + "</structure></molecule>\n";
  }

  std::string model (const std::string &bases) { return "<model>" + bases + "</model>"; }

  // The first molecule of a document of these children; the warnings are dropped.
  std::unique_ptr<Molecule> firstMolecule (const std::string &children,
                                           const ModelFactoryMethod *fm = nullptr)
  {
    Document doc (children);
    RnamlReader reader (doc.name (), fm);
    std::unique_ptr<Molecule> m;
    errAtLevel (0, [&] { m.reset (reader.read ()); });
    return m;
  }

  const Residue& onlyResidue (const Molecule &m)
  {
    const AbstractModel &model = *m.begin ();
    EXPECT_EQ (model.size (), 1u);
    return *model.begin ();
  }
}

TEST (RnamlReader, MoleculesInDocumentOrderAfterOtherChildren)
{
  Document doc ("<reference id=\"r1\"><title>t</title></reference>\n"
                + molecule (" id=\"first\"", model (base ("<position>1</position><base-type>A</base-type>")))
                + molecule (" id=\"second\"", ""));
  RnamlReader reader (doc.name ());
  std::unique_ptr<Molecule> first, second, third;
  // The molecules behind the one returned, the reference before them not counted.
  std::size_t leftAfterFirst = 0;
  errAtLevel (0, [&] {
      first.reset (reader.read ());
      leftAfterFirst = reader.moleculesLeft ();
      second.reset (reader.read ());
      third.reset (reader.read ());
    });
  ASSERT_TRUE (first && second);
  EXPECT_EQ (leftAfterFirst, 1u);
  EXPECT_EQ (reader.moleculesLeft (), 0u);
  EXPECT_EQ (first->getProperty ("id"), "first");
  EXPECT_EQ (first->size (), 1u);
  EXPECT_EQ (second->getProperty ("id"), "second");
  // A molecule whose structure holds no model has no model.
  EXPECT_TRUE (second->empty ());
  EXPECT_EQ (third, nullptr);
  EXPECT_EQ (reader.read (), nullptr);
}

TEST (RnamlReader, MoleculesInsideMoleculeClassesAreCountedNotRead)
{
  // Only the root's own molecules are read; those in a molecule class, its consensus molecule's
  // included, are counted among those left, and a document of no other one says why.
  const std::string inClass = "<molecule-class><molecule id=\"c1\"/><consensus-molecule>"
    "<alignment-id ref=\"a\"/><molecule id=\"c2\"/></consensus-molecule></molecule-class>\n";
  const struct { std::string children; const char *id; std::size_t left; std::string said; }
    cases[] = {
      { "<molecule-class><molecule id=\"c1\"/></molecule-class>\n", nullptr, 1,
        "Document not read as RNAML: its 1 molecule stands inside 'molecule-class', which is "
        "not read.\n" },
      { inClass, nullptr, 2,
        "Document not read as RNAML: its 2 molecules stand inside 'molecule-class', which is "
        "not read.\n" },
      { inClass + molecule (" id=\"m\"", "") + inClass, "m", 4, "" },
      // A class without molecules leaves nothing to say.
      { "<molecule-class/>\n", nullptr, 0, "" },
    };
  for (const auto &c : cases)
    {
      SCOPED_TRACE (c.children);
      Document doc (c.children);
      RnamlReader reader (doc.name ());
      std::unique_ptr<Molecule> m;
      // After the validity warnings of the unresolved alignment, if any.
      const std::string said = errAtLevel (1, [&] { m.reset (reader.read ()); });
      const std::size_t line = said.find ("Document not read as RNAML");
      EXPECT_EQ (line == std::string::npos ? "" : said.substr (line), c.said);
      if (c.id == nullptr)
        EXPECT_EQ (m, nullptr);
      else
        {
          ASSERT_TRUE (m);
          EXPECT_EQ (m->getProperty ("id"), c.id);
        }
      EXPECT_EQ (reader.moleculesLeft (), c.left);
    }
}

TEST (RnamlReader, ModelsAndMoleculesReadOneAfterTheOther)
{
  // The reader frees each base's and model's records once converted: what every later model
  // and molecule holds must not suffer from it.
  const std::string a1 = base ("<strand>A</strand><position>1</position><base-type>A</base-type>");
  const std::string b2 = base ("<strand>B</strand><position>2</position><base-type>C</base-type>",
                               atom ("C1'") + atom ("C2'", "4 5 6"));
  const std::string g3 = base ("<position>3</position><base-type>G</base-type>");
  const std::string u4 = base ("<position>4</position><base-type>U</base-type>");
  Document doc (molecule (" id=\"first\"", model (a1 + b2) + model (g3))
                + molecule (" id=\"second\"", model (b2 + u4)));
  // Per model, each residue's id and atom count.
  auto described = [] (const Molecule &m) {
    std::string result;
    for (const AbstractModel &model : m)
      {
        result += "[";
        for (const Residue &r : model)
          result += " " + text (r.getResId ()) + ":" + std::to_string (r.size ());
        result += " ]";
      }
    return result;
  };
  RnamlReader reader (doc.name ());
  std::unique_ptr<Molecule> first, next;
  errAtLevel (0, [&] {
      first.reset (reader.read ());
      next.reset (reader.read ());
    });
  ASSERT_TRUE (first && next);
  EXPECT_EQ (described (*first), "[ A1:1 B2:2 ][ 3:1 ]");
  EXPECT_EQ (next->getProperty ("id"), "second");
  EXPECT_EQ (described (*next), "[ B2:2 4:1 ]");
  EXPECT_EQ (reader.read (), nullptr);
}

TEST (RnamlReader, MoleculeProperties)
{
  std::unique_ptr<Molecule> m = firstMolecule (
    "<molecule id=\"m\" type=\"dna\" comment=\"c\" reference-ids=\"r1 r2\"/>\n"
    "<reference id=\"r1\"/><reference id=\"r2\"/>");
  ASSERT_TRUE (m);
  EXPECT_EQ (m->getProperty ("id"), "m");
  EXPECT_EQ (m->getProperty ("type"), "dna");
  EXPECT_EQ (m->getProperty ("comment"), "c");
  EXPECT_EQ (m->getProperty ("reference-ids"), "r1 r2");
  EXPECT_EQ (m->getProperty ("analysis-ids"), "");
  EXPECT_EQ (m->getProperty ("database-ids"), "");

  // Without id and comment: no such properties; the type is RNA.
  m = firstMolecule ("<molecule/>");
  ASSERT_TRUE (m);
  EXPECT_THROW (m->getProperty ("id"), NoSuchElementException);
  EXPECT_THROW (m->getProperty ("comment"), NoSuchElementException);
  EXPECT_EQ (m->getProperty ("type"), "rna");
  EXPECT_EQ (m->getProperty ("reference-ids"), "");
}

TEST (RnamlReader, ResidueIdentifiers)
{
  // A strand is read without the white space around it, an empty one is a blank chain, and a
  // character that cannot be printed never reaches the report: it is read as blank.
  const struct { const char *inner; const char *id; bool warned; } cases[] = {
    { "<strand>AB</strand><position>12</position>", "A12", false },
    { "<position>12</position>", "12", false },
    { "<strand>A</strand>", "A-1", false },
    // A position beyond the range of an int is absent, not wrapped round.
    { "<strand>A</strand><position>2147483647</position>", "A2147483647", false },
    { "<strand>A</strand><position>2147483648</position>", "A-1", false },
    { "<strand>A</strand><position>12</position><insertion>B</insertion>", "A12.B", false },
    { "<strand>\n  B \t</strand><position>3</position>", "B3", false },
    { "\n  <strand></strand><position>4</position>", "4", false },
    { "<strand> \r\n</strand><position>5</position>", "5", false },
    { "<strand>\xe9</strand><position>6</position>", "6", true },
    { "<strand>C</strand><position>7</position><insertion>\xe9</insertion>", "C7", true },
  };
  for (const auto &c : cases)
    {
      SCOPED_TRACE (c.inner);
      Document doc (molecule ("", model (base (std::string (c.inner) + "<base-type>A</base-type>"))));
      RnamlReader reader (doc.name ());
      std::unique_ptr<Molecule> m;
      std::string warnings = errAtLevel (1, [&] { m.reset (reader.read ()); });
      ASSERT_TRUE (m);
      const ResId &id = onlyResidue (*m).getResId ();
      EXPECT_EQ (text (id), c.id);
      if (std::string (c.id).find ('.') == std::string::npos)
        {
          EXPECT_EQ (id.getInsertionCode (), ' ');
        }
      EXPECT_EQ (warnings.find ("is not a printable character") != std::string::npos, c.warned)
        << warnings;
    }
}

TEST (RnamlReader, TypeNamesGoToTheRegistries)
{
  // Case and the quote of a prime are the registries' business; no PDB naming table is used.
  const struct { const char *baseType, *atomType; const ResidueType *rt; const AtomType *at; }
    cases[] = {
      { "r:g", "C1'", ResidueType::rRG, AtomType::aC1p },
      { "R:G", "c1*", ResidueType::rRG, AtomType::aC1p },
      { "D:A", "O3'", ResidueType::rDA, AtomType::aO3p },
      // Padded as other tools write them.
      { " r:g\n", " P  ", ResidueType::rRG, AtomType::aP },
      { "\tD:A ", "\n O3'\r\n", ResidueType::rDA, AtomType::aO3p },
      // A CR the parser keeps, written as a reference.
      { "&#13;r:g&#13;", "&#13;C1'&#13;", ResidueType::rRG, AtomType::aC1p },
    };
  for (const auto &c : cases)
    {
      SCOPED_TRACE (c.baseType);
      std::unique_ptr<Molecule> m = firstMolecule (molecule (
        "", model (base ("<position>1</position><base-type>" + std::string (c.baseType)
                         + "</base-type>", atom (c.atomType)))));
      ASSERT_TRUE (m);
      const Residue &r = onlyResidue (*m);
      EXPECT_EQ (r.getType (), c.rt);
      EXPECT_TRUE (r.contains (c.at));
    }
  // An unknown name becomes a type of its own.
  std::unique_ptr<Molecule> m = firstMolecule (molecule (
    "", model (base ("<position>1</position><base-type>XYZ9</base-type>", atom ("QQ9")))));
  ASSERT_TRUE (m);
  EXPECT_EQ (text (*onlyResidue (*m).getType ()), "XYZ9");
  EXPECT_EQ (onlyResidue (*m).size (), 1u);
}

TEST (RnamlReader, LeavesOutWhatHasNoTypeOrNoFiniteCoordinates)
{
  // Coordinates that are not three numbers leave an atom out as coordinates that are not
  // finite do: it must not be placed at the origin.
  const std::string doc = molecule ("", model (
    base ("<position>1</position>") + base ("<position>3</position><base-type> \n</base-type>")
    + base ("<position>2</position><base-type>A</base-type>",
            atom ("C1'") + "<atom><coordinates>1 2 3</coordinates></atom>"
            + "<atom><atom-type> </atom-type><coordinates>1 2 3</coordinates></atom>"
            + atom ("C2'", "nan 0 0") + atom ("C3'", "0 inf 0")
            + "<atom><atom-type>C4'</atom-type></atom>" + atom ("C5'", "1") + atom ("O3'", "1 2")
            + atom ("O4'", "x y z") + atom ("O2'", "") + atom ("P", "1,2,3"))));
  Document file (doc);
  RnamlReader reader (file.name ());
  std::unique_ptr<Molecule> m;
  std::string warnings = errAtLevel (1, [&] { m.reset (reader.read ()); });
  ASSERT_TRUE (m);
  const Residue &r = onlyResidue (*m);
  EXPECT_EQ (r.getResId ().getResNo (), 2);
  EXPECT_EQ (r.size (), 1u);
  EXPECT_TRUE (r.contains (AtomType::aC1p));
  EXPECT_NE (warnings.find ("Warning: ignored RNAML base 1 without base type."),
             std::string::npos) << warnings;
  EXPECT_NE (warnings.find ("Warning: ignored RNAML base 3 without base type."),
             std::string::npos) << warnings;
  EXPECT_NE (warnings.find ("without atom type.\nWarning: ignored RNAML atom of residue"),
             std::string::npos) << warnings;
  for (const char *type : { "C2'", "C3'", "C4'", "C5'", "O3'", "O4'", "O2'", "P" })
    EXPECT_NE (warnings.find (std::string ("Warning: ignored RNAML atom ") + type
                              + " of residue 2A without three finite coordinates."),
               std::string::npos) << type << ": " << warnings;
}

TEST (RnamlReader, ModelClassesComeFromTheFactory)
{
  const std::string doc = molecule ("", model (base ("<position>1</position><base-type>A</base-type>"))
                                    + model (base ("<position>1</position><base-type>A</base-type>")));
  {
    std::unique_ptr<Molecule> m = firstMolecule (doc);
    ASSERT_TRUE (m);
    EXPECT_EQ (m->size (), 2u);
    for (const AbstractModel &model : *m)
      {
        EXPECT_NE (dynamic_cast<const GraphModel*> (&model), nullptr);
        EXPECT_NE (dynamic_cast<const ExtendedResidue*> (&*model.begin ()), nullptr);
      }
  }
  ResidueFM rFM;
  annotate::AnnotateModelFM fm (ResIdSet (), 0, &rFM);
  std::unique_ptr<Molecule> m = firstMolecule (doc, &fm);
  ASSERT_TRUE (m);
  for (const AbstractModel &model : *m)
    EXPECT_NE (dynamic_cast<const annotate::AnnotateModel*> (&model), nullptr);
}

TEST (RnamlReader, RefusesADamagedGzipDocumentWithZlibsReason)
{
  // More text than the first read of the XML scanner and zlib's first output (16 KiB at
  // most) hold, so that a failed read comes after the document began.
  std::string bases;
  for (int i = 1; i <= 300; ++i)
    bases += base ("<position>" + std::to_string (i) + "</position><base-type>A</base-type>");
  Document plain (molecule (" id=\"m\"", model (bases)));
  const std::string bytes = readRaw (plain.name ());
  ASSERT_GT (bytes.size (), 32768u);
  TempFile whole ("-whole.xml.gz"), damaged ("-damaged.xml.gz");
  // The gzip form of a text, with its check value damaged when asked.
  auto compressed = [&] (const std::string &text, bool badCheck) {
    writeGzip (damaged.path (), text);
    std::string result = readRaw (damaged.path ());
    if (badCheck)
      result[result.size () - 8] ^= 1;
    return result;
  };
  const std::string sound = compressed (bytes, false);
  writePlain (whole.path (), sound);

  RnamlReader complete (whole.c_str ());
  std::unique_ptr<Molecule> m;
  errAtLevel (0, [&] { m.reset (complete.read ()); });
  EXPECT_TRUE (m);

  // Damaged data may first decompress to text that stops the parse, as a misspelt end tag.
  std::string misspelt = bytes;
  misspelt.replace (misspelt.find ("</position>"), 11, "</positiom>");

  // What the XML engine says of how the document ended, before the refusal; it never says
  // that its input failed.
  const std::string stopped = "Document not read as RNAML: ";
  struct Case { std::string what; std::string bytes; const char *reason; std::string said; };
  std::vector<Case> cases = {
    // The whole document decompresses; only zlib's check of the trailer fails.
    { "cut in its trailer", sound.substr (0, sound.size () - 4), "unexpected end of file", "" },
    { "cut in its data", sound.substr (0, sound.size () / 2), "unexpected end of file",
      stopped + "unexpected end of the document at line 4\\.\n" },
    // The last read fails: the document stops without a word of the XML engine.
    { "a damaged check value", compressed (bytes, true), "incorrect data check", "" },
    { "text that is no XML", compressed (misspelt, true), "incorrect data check",
      "The name in the element position's end-tag does not match the element type in the "
      "start tag\\.\n" + stopped + "the parser stopped at line 4\\.\n" },
    // A damaged byte after the first read: the text it turns into draws lines that depend on
    // zlib's output, the last of them saying why the document stopped.
    { "a damaged middle", gzipdamage::damaged (sound, gzipdamage::Damage::middle),
      gzipdamage::reasonPattern, "([^\\n]*\n)*" + stopped + "[^\\n]*\\.\n" },
  };
  // Cut where zlib's own reader took the data for a whole document, and next to it.
  const std::vector<std::size_t> cuts = gzipdamage::windowCuts (sound);
  ASSERT_FALSE (cuts.empty ());
  for (std::size_t at : cuts)
    for (std::size_t length : { at - 1, at, at + 1 })
      cases.push_back ({ "cut at " + std::to_string (length), sound.substr (0, length),
                         "unexpected end of file",
                         stopped + "unexpected end of the document at line [0-9]+\\.\n" });
  // In two members, cut around the end of the first, its first magic byte alone left too (the
  // cut at the end leaves a whole file, the document's first half).
  for (const auto &cut : gzipdamage::twoMembersCutAroundTheFirstEnd (bytes))
    cases.push_back ({ "two members cut at " + std::to_string (cut.first), cut.second,
                       "unexpected end of file",
                       stopped + "unexpected end of the document at line [0-9]+\\.\n" });
  for (const Case &c : cases)
    {
      writePlain (damaged.path (), c.bytes);
      RnamlReader reader (damaged.c_str ());
      const std::string said = errAtLevel (0, [&] {
          try
            {
              m.reset (reader.read ());
              ADD_FAILURE () << c.what << ": no exception";
            }
          catch (const FatalIntLibException &ex)
            {
              const std::string text = ex.what ();
              EXPECT_TRUE (std::regex_match (text, std::regex (std::string ("read error: ")
                                                               + c.reason)))
                << c.what << ": " << text;
            }
          // The document is gone with its stream.
          EXPECT_EQ (reader.read (), nullptr) << c.what;
        });
      EXPECT_TRUE (std::regex_match (said, std::regex (c.said))) << c.what << ": " << said;
      EXPECT_EQ (said.find ("flex scanner"), std::string::npos) << c.what << ": " << said;
      EXPECT_FALSE (reader.scannerFailed ()) << c.what;
    }
}

// Damage that zlib finds by the first read leaves nothing for the XML engine: the file goes on
// to the next reader, which meets the damage too, and no reader says more than once why.
TEST (RnamlReader, DamageMetAtTheFirstReadIsLeftToTheNextReader)
{
  Document plain (molecule ("", model (base ("<base-type>A</base-type>"))));
  TempFile gz ("-small.xml.gz");
  writeGzip (gz.path (), readRaw (plain.name ()));
  const std::string sound = readRaw (gz.path ());
  for (gzipdamage::Damage damage : { gzipdamage::Damage::start, gzipdamage::Damage::trailer })
    {
      writePlain (gz.path (), gzipdamage::damaged (sound, damage));
      RnamlReader reader (gz.c_str ());
      const std::string said = errAtLevel (0, [&] { EXPECT_EQ (reader.read (), nullptr); });
      EXPECT_EQ (said, "");
      EXPECT_FALSE (reader.scannerFailed ());
    }
}

// A processing instruction whose target begins with "xml" but goes on (a stylesheet or schema
// link) reads wherever XML lets one stand, plain or gzip, and wherever a read of the scanner
// cuts it: the document reads, and says, as without it.
TEST (RnamlReader, InstructionsWhoseTargetBeginsWithXml)
{
  auto rootWith = [] (const std::string &between) {
    return "<rnaml version=\"1.1\">"
      + molecule (" id=\"m\"",
                  model (base ("<position>1</position><base-type>A</base-type>") + between
                         + base ("<position>2</position><base-type>G</base-type>")))
      + "</rnaml>\n";
  };
  const std::string root = rootWith ("");
  const std::string declaration = "<?xml version=\"1.0\"?>\n";
  const std::string doctype = "<!DOCTYPE rnaml SYSTEM \"rnaml.dtd\">\n";
  // Each place holds one "@", where the instruction goes.
  const struct { const char *name; std::string text; } places[] = {
    { "first, no declaration", "@\n" + doctype + root },
    { "after the declaration", declaration + "@\n" + doctype + root },
    { "after the DOCTYPE", declaration + doctype + "@\n" + root },
    { "in the internal subset",
      declaration + "<!DOCTYPE rnaml SYSTEM \"rnaml.dtd\" [\n@\n]>\n" + root },
    { "in the content", declaration + doctype + rootWith ("@") },
    { "after the root", declaration + doctype + root + "@\n" },
  };
  const std::string targets[] = {
    "<?xml-stylesheet type=\"text/xsl\" href=\"r.xsl\"?>", "<?xml-model href=\"rnaml.rnc\"?>",
    "<?xmlfoo?>",
  };
  auto placed = [] (std::string text, const std::string &pi) {
    return text.replace (text.find ('@'), 1, pi);
  };
  TempFile plain ("-pi.xml"), gz ("-pi.xml.gz");
  // What a reading gives: all that is said on standard error, then the residues read.
  auto report = [&] (const std::string &document) {
    std::string said;
    for (const TempFile *file : { &plain, &gz })
      {
        if (file == &plain)
          writePlain (file->path (), document);
        else
          writeGzip (file->path (), document);
        RnamlReader reader (file->c_str ());
        std::unique_ptr<Molecule> m;
        said += errAtLevel (2, [&] { m.reset (reader.read ()); }) + ":";
        if (m)
          for (const AbstractModel &model : *m)
            for (const Residue &r : model)
              said += " " + text (r.getResId ());
        said += "\n";
      }
    return said;
  };
  for (const auto &place : places)
    {
      const std::string expected = report (placed (place.text, ""));
      ASSERT_EQ (expected, ": 1 2\n: 1 2\n") << place.name;
      for (const std::string &target : targets)
        EXPECT_EQ (report (placed (place.text, target)), expected) << place.name << ": " << target;
    }

  // The scanner reads 8 KiB at a time: the instruction begins a few bytes before the end of the
  // first read, so that a read cuts it at each of its first characters.
  const std::string &stylesheet = targets[0];
  for (std::size_t before = 1; before <= 20; ++before)
    {
      const std::string padding (8192 - before - declaration.size () - 7, 'x');
      const std::string document = placed (places[1].text, "<!--" + padding + "-->" + stylesheet);
      ASSERT_EQ (document.find (stylesheet), 8192 - before);
      EXPECT_EQ (report (document), ": 1 2\n: 1 2\n") << before << " bytes before the cut";
    }
}

// Only gzip data can hide a reason for a failed document further on: a plain input that fails
// as XML is left where the parse stopped, not read to its end (a pipe or a device may have
// none). A descriptor that shares the reader's file offset counts the bytes it took.
TEST (RnamlReader, PlainInputThatFailsIsNotReadOn)
{
  std::string text;
  while (text.size () < (std::size_t (4) << 20))
    text += "<a>\n";
  TempFile file ("-nested.xml");
  writePlain (file.path (), text);
  const int fd = ::open (file.c_str (), O_RDONLY);
  ASSERT_GE (fd, 0);
  const int offset = ::dup (fd);
  {
    RnamlReader reader (new rnaml::GZIPInputStream (fd));
    const std::string said = errAtLevel (0, [&] { EXPECT_EQ (reader.read (), nullptr); });
    EXPECT_NE (said.find ("nested too deeply"), std::string::npos) << said;
    EXPECT_LT (::lseek (offset, 0, SEEK_CUR), 1 << 20);
  }
  ::close (offset);
}

TEST (RnamlReader, FilesThatAreNoDocument)
{
  // A file that cannot be opened: one line on gOut at level 2, whatever the reason.
  const std::string missing = testing::TempDir () + "rnaml-reader-missing.xml";
  std::string said = outAtLevel (2, [&] {
      RnamlReader reader (missing.c_str ());
      EXPECT_EQ (reader.read (), nullptr);
    });
  EXPECT_EQ (said, "File " + missing + " Invalid argument\n");
  said = outAtLevel (2, [&] {
      RnamlReader reader (testing::TempDir ().c_str ());
      EXPECT_EQ (reader.read (), nullptr);
    });
  EXPECT_EQ (said, "File " + testing::TempDir () + " Invalid argument\n");

  // A PDB file, and a reader without name: no molecule, nothing said.
  std::string err = errAtLevel (1, [&] {
      said = outAtLevel (2, [&] {
          RnamlReader reader (dataFile ("GNRA.pdb").c_str ());
          EXPECT_EQ (reader.read (), nullptr);
          EXPECT_EQ (reader.read (), nullptr);
          RnamlReader none (static_cast<const char*> (nullptr));
          EXPECT_EQ (none.read (), nullptr);
        });
    });
  EXPECT_EQ (said, "");
  EXPECT_EQ (err, "");
}
