// Molecules: the binary molecule file (round trip, factory taken from the file, hostile
// files, atoms without finite coordinates left out), PDB input model by model, properties,
// and the annotation driver on a graph model.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Algo.h"
#include "Binstream.h"
#include "Exception.h"
#include "GraphModel.h"
#include "Messagestream.h"
#include "Model.h"
#include "ModelFactoryMethod.h"
#include "Molecule.h"
#include "Pdbstream.h"
#include "PropertyType.h"
#include "Relation.h"
#include "ResidueFactoryMethod.h"
#include "TestSupport.h"

using namespace ribozen;

namespace
{
  Residue residue (char chain, int no, float x)
  {
    return Residue (ResidueType::rRA, ResId (chain, no, ' '), { Atom (x, 0, 0, AtomType::aC1p) });
  }

  // A graph model that can be marked annotated without running the analysis.
  struct MarkedGraph : GraphModel
  {
    void mark () { annotated = true; }
  };

  std::string binary (const Molecule &mol)
  {
    std::stringbuf buf;
    oBinstream obs (&buf);
    obs << mol;
    obs.flush ();
    return buf.str ();
  }

  void readBinary (const std::string &bytes, Molecule &mol)
  {
    std::stringbuf buf (bytes);
    iBinstream ibs (&buf);
    ibs >> mol;
  }

  // Two graph models: the first holds A1, A2 (weights 4, 5) and one labelled edge of weight
  // 7, and is marked annotated; the second holds B9 alone.
  Molecule sample ()
  {
    GraphModelFM fm;
    Molecule mol (&fm);
    GraphModel *g = new MarkedGraph ();
    g->insert (residue ('A', 1, 0), 4);
    g->insert (residue ('A', 2, 5), 5);
    Relation::LabelSet labels;
    labels.insert (PropertyType::pStack);
    EXPECT_TRUE (g->internalConnect (0, 1, Relation::createSymbolic (&(*g)[0], &(*g)[1],
                                     PropertyType::pNull, PropertyType::pNull, labels), 7));
    static_cast<MarkedGraph*> (g)->mark ();
    mol.insert (g);
    GraphModel *h = new GraphModel ();
    h->insert (residue ('B', 9, 1));
    mol.insert (h);
    mol.setProperty ("title", "two models");
    mol.setProperty ("author", "nobody");
    return mol;
  }

  // The GNRA hairpin, one model.
  void readPdb (Molecule &mol, const char *name)
  {
    izfPdbstream ips;
    ips.open (testsupport::dataFile (name).c_str ());
    ips >> mol;
    ips.close ();
  }

  void readGnra (Molecule &mol) { readPdb (mol, "GNRA.pdb"); }

  // Everything the stages put in a relation, as text.
  std::string found (const Relation &rel)
  {
    std::ostringstream out;
    out << rel << " faces " << rel.getRefFace () << " " << rel.getResFace () << " flow "
        << rel.getFlowSum () << " bonds";
    for (const HBondFlow &bond : rel.getHBondFlows ())
      out << " " << bond;
    out << " contacts";
    for (const Relation::FacePair &faces : rel.getPairedFaces ())
      out << " " << faces.first << "/" << faces.second;
    return out.str ();
  }
}

TEST (Molecule, BinaryRoundTripKeepsModelsRelationsWeightsFlagsAndProperties)
{
  const Molecule mol = sample ();
  const std::string bytes = binary (mol);
  EXPECT_EQ ("00 47 00 45", testsupport::hex (bytes.substr (0, 4)));

  // Read into a molecule of another factory: the file's factory wins.
  Molecule back;
  back.setProperty ("stale", "gone");
  readBinary (bytes, back);
  EXPECT_EQ (bytes, binary (back));
  ASSERT_EQ (2u, back.size ());
  const GraphModel *g = dynamic_cast<const GraphModel*> (&*back.begin ());
  ASSERT_NE (nullptr, g);
  EXPECT_EQ (testsupport::text (*dynamic_cast<const GraphModel*> (&*mol.begin ())),
             testsupport::text (*g));
  EXPECT_EQ (g->internalGetEdge (0, 1)->getRef (), &(*g)[0]);
  EXPECT_EQ ("nobody", back.getProperty ("author"));
  EXPECT_THROW (back.getProperty ("stale"), NoSuchElementException);
  EXPECT_EQ (2, std::distance (back.begin (), back.end ()));
  EXPECT_EQ (2, back.end () - back.begin ());

  // A copy is made by the copy's factory; a plain-model molecule drops the relations.
  Molecule plain;
  plain.insert (*g);
  EXPECT_NE (nullptr, dynamic_cast<const Model*> (&plain.back ()));
  EXPECT_EQ (2u, plain.back ().size ());
}

// A base whose ring atoms coincide gets pseudo-atoms whose coordinates are not numbers:
// they stay out of the binary file, with a warning each, and all the rest reads back.
TEST (Molecule, BinaryLeavesOutAtomsWithoutFiniteCoordinates)
{
  Molecule mol, gnra;
  readPdb (mol, "coincident-ring.pdb");
  readGnra (gnra);
  mol.insert (*gnra.begin ());

  // Each model's finite atoms, residue by residue, and the count of the others.
  auto digest = [] (const Molecule &m, unsigned int &others) {
    std::ostringstream out;
    others = 0;
    for (const AbstractModel &model : m)
      {
        out << "model\n";
        for (const Residue &res : model)
          for (Residue::const_iterator it = res.begin (); it != res.end (); ++it)
            if (it->isFinite ())
              out << res << ' ' << *it << '\n';
            else
              ++others;
      }
    return out.str ();
  };

  std::string bytes;
  const std::string warnings = testsupport::errAtLevel (1, [&] () { bytes = binary (mol); });
  const char *leftOut[] = { "PSX", "PSY", "PSZ" };
  std::string expected;
  for (const char *atom : leftOut)
    expected += std::string ("Warning: atom ") + atom + " of residue A528R:C left out of the "
      "binary output: its coordinates are not finite.\n";
  EXPECT_EQ (expected, warnings);
  EXPECT_EQ ("", testsupport::errAtLevel (0, [&] () { binary (mol); }));
  // What the warning quotes of the input is escaped.
  const Residue odd (ResidueType::rRC, ResId ('\x1b', 5, ' '),
                     { Atom (std::nanf (""), 0, 0, AtomType::aP) });
  EXPECT_EQ ("Warning: atom P of residue '\\x1b'5R:C left out of the binary output: its "
             "coordinates are not finite.\n",
             testsupport::errAtLevel (1, [&] () {
               std::stringbuf buf;
               oBinstream obs (&buf);
               obs << odd;
             }));

  Molecule back;
  readBinary (bytes, back);
  ASSERT_EQ (2u, back.size ());
  unsigned int before = 0, after = 0;
  EXPECT_EQ (digest (mol, before), digest (back, after));
  // Read back, the base gets the same pseudo-atoms again.
  EXPECT_EQ (3u, before);
  EXPECT_EQ (3u, after);
}

TEST (Molecule, TextFormAndProperties)
{
  Molecule mol;
  mol.setProperty ("b", "2");
  mol.setProperty ("a", "0");
  mol.setProperty ("a", "1");
  PdbFileHeader header;
  header.setTitle ("two properties");
  mol.setHeader (header);
  std::ostringstream headerText;
  header.write (headerText);
  EXPECT_EQ ("MOLECULE:\n" + headerText.str () + "\n  a = 1\n  b = 2\n", testsupport::text (mol));
  EXPECT_NE (std::string::npos, headerText.str ().find ("two properties"));
  try
    {
      mol.getProperty ("c");
      FAIL ();
    }
  catch (const NoSuchElementException &ex)
    {
      EXPECT_NE (std::string::npos,
                 std::string (ex.what ()).find ("property key \"c\" not found in molecule"));
    }
}

// A binary file is outside input: each hostile file ends in an exception, quickly, and
// leaves a molecule that is valid and destructible.
TEST (Molecule, HostileBinaryFiles)
{
  Residue a1 = residue ('A', 1, 0), a2 = residue ('A', 2, 5), a3 = residue ('A', 3, 9);
  Relation::LabelSet labels;
  labels.insert (PropertyType::pStack);
  std::unique_ptr<Relation> joined (Relation::createSymbolic (&a1, &a2, PropertyType::pNull,
                                                              PropertyType::pNull, labels));
  std::unique_ptr<Relation> absent (Relation::createSymbolic (&a1, &a3, PropertyType::pNull,
                                                              PropertyType::pNull, labels));
  struct File
  {
    char tag = 'G';
    unsigned long long models = 1, vertices = 2, edges = 1, head = 0, properties = 1;
    bool absentResidue = false, hugeString = false;
  };
  auto build = [&] (const File &f) {
    std::stringbuf buf;
    oBinstream obs (&buf);
    obs << f.tag << 'E' << f.models << f.vertices << a1 << (long long) 0 << a2 << (long long) 0
        << f.edges << f.head << (unsigned long long) 1;
    (f.absentResidue ? absent : joined)->write (obs);
    obs << (long long) 0 << true << f.properties;
    if (f.hugeString)
      obs << (1ull << 60) << std::string ("xy");
    else
      obs << std::string ("key") << std::string ("value");
    obs.flush ();
    return buf.str ();
  };

  struct Case { const char *what; std::string bytes; const char *message; };
  std::vector<Case> cases;
  auto with = [&] (void (*set) (File &)) { File f; set (f); return build (f); };
  cases.push_back ({ "huge model count", with ([] (File &f) { f.models = 1ull << 62; }),
                     "read failure, " });
  cases.push_back ({ "huge vertex count", with ([] (File &f) { f.vertices = 1ull << 62; }),
                     "read failure, " });
  cases.push_back ({ "huge edge count", with ([] (File &f) { f.edges = 1ull << 62; }),
                     "read failure, " });
  cases.push_back ({ "huge property count", with ([] (File &f) { f.properties = 1ull << 62; }),
                     "read failure, " });
  cases.push_back ({ "huge string length", with ([] (File &f) { f.hugeString = true; }),
                     "read failure, " });
  cases.push_back ({ "edge label out of range", with ([] (File &f) { f.head = 7; }),
                     "out of range" });
  cases.push_back ({ "relation names an absent residue",
                     with ([] (File &f) { f.absentResidue = true; }), "A3" });
  cases.push_back ({ "unknown model factory tag", with ([] (File &f) { f.tag = 'X'; }),
                     "Unknown ModelFactoryMethod tag 'X'" });
  const std::string whole = build (File ());
  for (size_t cut = 0; cut < whole.size (); ++cut)
    cases.push_back ({ "truncated", whole.substr (0, cut), "" });

  {
    Molecule ok;
    readBinary (whole, ok);
    EXPECT_EQ ("value", ok.getProperty ("key"));
  }
  for (const Case &c : cases)
    {
      GraphModelFM fm;
      Molecule mol (&fm);
      mol.insert (GraphModel ());
      try
        {
          readBinary (c.bytes, mol);
          ADD_FAILURE () << c.what << " (" << c.bytes.size () << " bytes) was accepted";
        }
      catch (const Exception &ex)
        {
          EXPECT_NE (std::string::npos, std::string (ex.what ()).find (c.message))
            << c.what << ": " << ex.what ();
        }
      // Still a molecule: a factory, complete models only, copyable.
      ASSERT_NE (nullptr, mol.getModelFM ());
      Molecule copy (mol);
      EXPECT_EQ (mol.size (), copy.size ());
    }
}

TEST (Molecule, PdbInputGivesOneModelPerBlock)
{
  auto atom = [] (const char *res, int no, float x) {
    char text[96];
    std::snprintf (text, sizeof text, "ATOM  %5d  C1' %3s A%4d    %8.3f%8.3f%8.3f  1.00  0.00\n",
                   1, res, no, x, 0.0f, 0.0f);
    return std::string (text);
  };
  struct Case { const char *what; std::string text; unsigned int models; };
  const Case cases[] = {
    { "three blocks", "MODEL        1\n" + atom ("G", 1, 1) + atom ("C", 2, 3) + "ENDMDL\n"
      "MODEL        2\n" + atom ("G", 1, 1) + "ENDMDL\nMODEL        3\n" + atom ("A", 4, 2)
      + "ENDMDL\n", 3 },
    { "no MODEL record", atom ("G", 1, 1) + atom ("C", 2, 3), 1 },
    { "an empty block", "MODEL        1\n" + atom ("G", 1, 1) + "ENDMDL\nMODEL        2\n"
      "ENDMDL\nMODEL        3\n" + atom ("A", 4, 2) + "ENDMDL\n", 2 },
    { "nothing", "", 0 },
    { "no atom record", "HEADER    RNA\nREMARK   1 nothing\nEND\n", 0 },
  };
  for (const Case &c : cases)
    {
      std::stringbuf buf (c.text);
      iPdbstream ips (&buf);
      Molecule mol;
      ips >> mol;
      EXPECT_EQ (c.models, mol.size ()) << c.what;
      for (const AbstractModel &m : mol)
        EXPECT_FALSE (m.empty ()) << c.what;
    }
}

// The driver with no analysis stage: hydrogens, the contact search and its count line, no
// edge without a label, and a second call that does nothing.
TEST (Molecule, AnnotateCountsContactsOnceAndKeepsOnlyLabelledPairs)
{
  GraphModelFM fm;
  Molecule mol (&fm);
  readGnra (mol);
  ASSERT_EQ (1u, mol.size ());
  GraphModel &g = dynamic_cast<GraphModel&> (*mol.begin ());
  const size_t atomsBefore = g[0].size ();

  const std::string first = testsupport::errAtLevel (3, [&] { g.annotate (0); });
  const std::string second = testsupport::errAtLevel (3, [&] { g.annotate (0); });
  GraphModel empty;
  const std::string none = testsupport::errAtLevel (3, [&] { empty.annotate (0); });

  EXPECT_GT (g[0].size (), atomsBefore);
  std::vector<std::pair<GraphModel::model_iterator, GraphModel::model_iterator> > contacts;
  Algo::extractContactsBySweeps (contacts, g.begin (), g.end (), 3.0f);
  EXPECT_FALSE (contacts.empty ());
  EXPECT_EQ ("Found " + std::to_string (contacts.size ()) + " possible contacts \n", first);
  EXPECT_EQ (0u, g.edgeSize ());
  EXPECT_EQ ("", second);
  EXPECT_EQ ("Found 0 possible contacts \n", none);
}

// An annotated pair is two edges: 2k from ref to res with the relation found, 2k+1 back with
// its inverse. A second annotation leaves the graph as it was.
TEST (Molecule, AnnotatedPairsAreTwoEdgesWithInverseRelations)
{
  GraphModelFM fm;
  Molecule mol (&fm);
  readGnra (mol);
  ASSERT_EQ (1u, mol.size ());
  GraphModel &g = dynamic_cast<GraphModel&> (*mol.begin ());

  g.annotate (0x0F);
  ASSERT_GT (g.edgeSize (), 0u);
  ASSERT_EQ (0u, g.edgeSize () % 2);
  std::ostringstream before;
  g.output (before);

  bool sawAdjacent = false;
  for (unsigned int k = 0; 2 * k < g.edgeSize (); ++k)
    {
      const Relation *rel = g.internalGetEdge (2 * k);
      const Relation *inv = g.internalGetEdge (2 * k + 1);
      const unsigned int a = g.getVertexLabel (const_cast<Residue*> (rel->getRef ()));
      const unsigned int b = g.getVertexLabel (const_cast<Residue*> (rel->getRes ()));
      EXPECT_EQ (2 * k, g.internalGetEdgeLabel (a, b));
      EXPECT_EQ (2 * k + 1, g.internalGetEdgeLabel (b, a));
      EXPECT_EQ (rel->getRes (), inv->getRef ());
      EXPECT_EQ (rel->getRef (), inv->getRes ());
      EXPECT_EQ (rel->getRefFace (), inv->getResFace ());
      EXPECT_EQ (rel->getResFace (), inv->getRefFace ());
      std::unique_ptr<Relation> expected (rel->clone ());
      expected->invert ();
      EXPECT_TRUE (expected->getLabels () == inv->getLabels ()) << "pair " << k;
      if (rel->has (PropertyType::pAdjacent5p))
        {
          sawAdjacent = true;
          EXPECT_TRUE (inv->has (PropertyType::pAdjacent3p));
        }
    }
  EXPECT_TRUE (sawAdjacent);

  g.annotate (0x0F);
  std::ostringstream after;
  g.output (after);
  EXPECT_EQ (before.str (), after.str ());
}

// The driver keeps each residue's atom lists for all the relations of the model and drops
// them after a residue's last pair: every relation it keeps is the one that the pair's
// analysis finds alone, and every pair it drops is one that finds nothing. A tRNA with its
// ions and waters.
TEST (Molecule, AnnotatedRelationsAreThoseFoundPairByPair)
{
  GraphModelFM fm;
  Molecule mol (&fm);
  readPdb (mol, "1ehz.pdb");
  ASSERT_EQ (1u, mol.size ());
  GraphModel &g = dynamic_cast<GraphModel&> (*mol.begin ());

  const unsigned int level = gErr.getVerboseLevel ();
  gErr.setVerboseLevel (0);
  g.annotate (0x0F);
  gErr.setVerboseLevel (level);

  std::vector<std::pair<GraphModel::model_iterator, GraphModel::model_iterator> > contacts;
  Algo::extractContacts (contacts, g.begin (), g.end (), 3.0f);
  unsigned int kept = 0;
  for (const std::pair<GraphModel::model_iterator, GraphModel::model_iterator> &pair : contacts)
    {
      Relation alone (&*pair.first, &*pair.second);
      if (!alone.annotate (0x0F))
        continue;
      ASSERT_LT (2 * kept, g.edgeSize ());
      const Relation *rel = g.internalGetEdge (2 * kept);
      EXPECT_EQ (found (alone), found (*rel));
      ++kept;
    }
  EXPECT_GT (kept, 100u);
  EXPECT_EQ (2 * kept, g.edgeSize ());
}
