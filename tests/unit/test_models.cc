// Models: the shared search and filters, the residue vector model and the graph model
// (duplicate identifiers, copies with their relations, sort, graph filters, text dumps and
// binary records).
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "AbstractModel.h"
#include "Binstream.h"
#include "Exception.h"
#include "ExtendedResidue.h"
#include "GraphModel.h"
#include "Messagestream.h"
#include "Model.h"
#include "Pdbstream.h"
#include "PropertyType.h"
#include "Relation.h"
#include "ResId.h"
#include "Residue.h"
#include "ResidueFactoryMethod.h"
#include "ResidueType.h"
#include "TestSupport.h"

using namespace ribozen;

namespace
{
  // A residue of one atom; x tells two residues of one identifier apart.
  Residue residue (const ResidueType *t, char chain, int no, float x = 0, char ic = ' ')
  {
    // Each residue holds a single C1' atom at (x, 0, 0). Tests that insert two residues with one
    // identifier read x back to tell which one survived.
    return Residue (t, ResId (chain, no, ic), { Atom (x, 0, 0, AtomType::aC1p) });
  }

  // An ATOM record of the atom C1' in the fixed columns of the format.
  std::string atomRecord (const char *res, char chain, int number, float x)
  {
    // snprintf truncates rather than overflowing if a field runs wider than the fixed columns.
    char text[96];
    std::snprintf (text, sizeof text, "ATOM  %5d  C1' %3s %c%4d    %8.3f%8.3f%8.3f  1.00  0.00\n",
                   1, res, chain, number, x, 0.0f, 0.0f);
    return text;
  }

  // Two models; the first holds two residues A1 (a residue name change splits them).
  const std::string twoModels = "MODEL        1\n" + atomRecord ("G", 'A', 1, 1)
    + atomRecord ("C", 'A', 1, 3) + atomRecord ("U", 'A', 2, 2) + "ENDMDL\nMODEL        2\n"
    + atomRecord ("A", 'A', 3, 4) + "ENDMDL\n";

  // Six residues: two RNA, one DNA, one amino acid and two waters. The filter table's expected
  // identifiers follow from these positions. For example, keepNucleicAcid keeps A1, A4 and A5.
  std::vector<Residue> mixed ()
  {
    const ResidueType *water = ResidueType::parseType ("HOH");
    return { residue (ResidueType::rRA, 'A', 1), residue (water, 'A', 2),
             residue (ResidueType::rALA, 'A', 3), residue (ResidueType::rRG, 'A', 4),
             residue (ResidueType::rDC, 'A', 5), residue (water, 'A', 6) };
  }

  // Joins the residue identifiers in iteration order with single spaces. An empty model gives an
  // empty string.
  std::string ids (const AbstractModel &m)
  {
    std::string out;
    for (AbstractModel::model_const_iterator it = m.begin (); it != m.end (); ++it)
      {
        std::ostringstream oss;
        oss << it->getResId ();
        out += (out.empty () ? "" : " ") + oss.str ();
      }
    return out;
  }

  template <class T>
  std::string text (const T &value)
  {
    std::ostringstream oss;
    oss << value;
    return oss.str ();
  }

  // Exposes the flag that only the annotation and binary records set.
  struct OpenGraph : public GraphModel
  {
    using GraphModel::GraphModel;
    using GraphModel::annotated;
  };

  // A stacking relation from the residue of label h to that of label t, owned by the graph.
  void relate (GraphModel &g, unsigned int h, unsigned int t, int w = 0)
  {
    // ASSERT_TRUE inside a void helper returns only from the helper, so a refused connection is
    // reported but the calling test goes on.
    Relation::LabelSet labels;
    labels.insert (PropertyType::pStack);
    Relation *rel = Relation::createSymbolic (&g[h], &g[t], PropertyType::pNull,
                                              PropertyType::pNull, labels);
    ASSERT_TRUE (g.internalConnect (h, t, rel, w));
  }

  // Every edge's relation joins the vertices of its labels, as objects of this model.
  void expectBound (const GraphModel &g)
  {
    // Visits every ordered pair of labels, self-loops included. A copy that did not rebind its
    // relations would fail here, because they would still point into the source model.
    for (unsigned int h = 0; h < g.size (); ++h)
      for (unsigned int t = 0; t < g.size (); ++t)
        if (g.internalAreConnected (h, t))
          {
            const Relation *rel = g.internalGetEdge (h, t);
            EXPECT_EQ (rel->getRef (), &g[h]);
            EXPECT_EQ (rel->getRes (), &g[t]);
          }
  }

  // Same flush-then-read pattern as the text helper, through oBinstream.
  std::string binary (const AbstractModel &m)
  {
    std::stringbuf buf;
    oBinstream obs (&buf);
    obs << m;
    obs.flush ();
    return buf.str ();
  }

  typedef std::unique_ptr<AbstractModel> (*MakeModel) ();
  std::unique_ptr<AbstractModel> makeModel () { return std::unique_ptr<AbstractModel> (new Model ()); }
  std::unique_ptr<AbstractModel> makeGraph ()
  { return std::unique_ptr<AbstractModel> (new GraphModel ()); }
  // Runs the shared tests once on Model and once on GraphModel.
  const MakeModel bothClasses[] = { makeModel, makeGraph };
}

// A model's default residue factory makes ExtendedResidue objects. After a plain ResidueFM is set,
// only residues inserted from then on become plain Residue objects.
TEST (Models, FactoryDecidesTheResidueClass)
{
  for (MakeModel make : bothClasses)
    {
      std::unique_ptr<AbstractModel> m = make ();
      m->insert (residue (ResidueType::rRA, 'A', 1));
      EXPECT_NE (dynamic_cast<ExtendedResidue*> (&(*m)[0]), nullptr);

      ResidueFM plain;
      m->setResidueFM (&plain);
      m->insert (residue (ResidueType::rRA, 'A', 2));
      EXPECT_EQ (dynamic_cast<ExtendedResidue*> (&(*m)[1]), nullptr);
      // The residue already held keeps its class.
      EXPECT_NE (dynamic_cast<ExtendedResidue*> (&(*m)[0]), nullptr);

      // Its own factory: cloned before the old one goes.
      m->setResidueFM (m->getResidueFM ());
      // A null factory brings back one that makes ExtendedResidue, as the third insertion shows.
      m->setResidueFM (nullptr);
      m->insert (residue (ResidueType::rRA, 'A', 3));
      EXPECT_NE (dynamic_cast<ExtendedResidue*> (&(*m)[2]), nullptr);
    }
}

// find compares the whole identifier, insertion code included. A2 with a blank code is therefore
// absent although A2.B is present.
TEST (Models, FindAndSafeFind)
{
  for (MakeModel make : bothClasses)
    {
      std::unique_ptr<AbstractModel> m = make ();
      m->insert (residue (ResidueType::rRA, 'A', 1));
      m->insert (residue (ResidueType::rRA, 'A', 2, 0, 'B'));
      EXPECT_EQ (m->find (ResId ('A', 2, 'B')) - m->begin (), 1);
      EXPECT_TRUE (m->find (ResId ('A', 2, ' ')) == m->end ());
      const AbstractModel &cm = *m;
      EXPECT_EQ (cm.safeFind (ResId ('A', 1, ' '))->getResId (), ResId ('A', 1, ' '));
      try
        {
          m->safeFind (ResId ('A', 2, 'C'));
          FAIL ();
        }
      catch (const NoSuchElementException &ex)
        {
          // The message quotes the identifier as it prints, and a failed safeFind leaves the
          // model's size unchanged.
          EXPECT_STREQ (ex.what (), "NoSuchElementException: residue \"A2.C\" not found in model");
        }
      EXPECT_EQ (m->size (), 2u);
    }
}

// The shared filters erase one residue at a time; the graph model's rebuild the graph in one
// pass. Both must keep the same residues in the same order.
TEST (Models, TypeFilters)
{
  // Each filter is a pointer to a member of AbstractModel. It is called both on the mixed residues
  // and on an empty model, which must stay empty without an error.
  struct Case { const char *name; void (AbstractModel::*filter) (); const char *kept; };
  const Case cases[] = {
    { "keepRNA", &AbstractModel::keepRNA, "A1 A4" },
    { "keepDNA", &AbstractModel::keepDNA, "A5" },
    { "keepNucleicAcid", &AbstractModel::keepNucleicAcid, "A1 A4 A5" },
    { "keepAminoAcid", &AbstractModel::keepAminoAcid, "A3" },
    { "removeNucleicAcid", &AbstractModel::removeNucleicAcid, "A2 A3 A6" },
    { "removeAminoAcid", &AbstractModel::removeAminoAcid, "A1 A2 A4 A5 A6" },
    { "removeWater", &AbstractModel::removeWater, "A1 A3 A4 A5" },
  };
  for (const Case &c : cases)
    for (MakeModel make : bothClasses)
      {
        std::unique_ptr<AbstractModel> m = make ();
        for (const Residue &r : mixed ())
          m->insert (r);
        ((*m).*c.filter) ();
        EXPECT_EQ (ids (*m), c.kept) << c.name;

        std::unique_ptr<AbstractModel> none = make ();
        ((*none).*c.filter) ();
        EXPECT_TRUE (none->empty ());
      }

  Model m;
  for (const Residue &r : mixed ())
    m.insert (r);
  // keep takes a residue type. With rPurine it keeps the rRA and rRG residues, A1 and A4.
  m.keep (ResidueType::rPurine);
  EXPECT_EQ (ids (m), "A1 A4");
}

// Both the non-const and the const operator[] throw ArrayIndexOutOfBoundsException. The message
// carries nothing after the class name.
TEST (Models, IndexOutOfRange)
{
  for (MakeModel make : bothClasses)
    {
      std::unique_ptr<AbstractModel> m = make ();
      EXPECT_THROW ((*m)[0], ArrayIndexOutOfBoundsException);
      m->insert (residue (ResidueType::rRA, 'A', 1));
      const AbstractModel &cm = *m;
      try
        {
          cm[1];
          FAIL ();
        }
      catch (const ArrayIndexOutOfBoundsException &ex)
        {
          EXPECT_STREQ (ex.what (), "ArrayIndexOutOfBoundsException: ");
        }
    }
}

// One identifier, one residue in a graph model, the first one on every road in; a plain
// model overwrites in place on insertion, and keeps what it is given when copied from
// another plain model.
TEST (Models, DuplicateIdentifiers)
{
  // A1 appears twice, first as rRA at x = 1 and then as rRG at x = 3. A2 sits between them at x =
  // 2.
  const std::vector<Residue> input = { residue (ResidueType::rRA, 'A', 1, 1),
                                       residue (ResidueType::rRA, 'A', 2, 2),
                                       residue (ResidueType::rRG, 'A', 1, 3) };
  // A plain model read from a record holds every residue, repeated identifiers included.
  std::stringbuf record;
  {
    oBinstream obs (&record);
    // The record is a count followed by each residue. Reading it into a Model keeps all three
    // residues, giving a model with a repeated identifier that insert would not build.
    obs << (unsigned long long) input.size ();
    for (const Residue &r : input)
      obs << r;
    obs.flush ();
  }
  Model repeated;
  iBinstream ibs (&record);
  ibs >> repeated;
  ASSERT_EQ (repeated.size (), 3u);

  auto plain = [] () { return std::unique_ptr<AbstractModel> (new Model ()); };
  auto graph = [] () { return std::unique_ptr<AbstractModel> (new GraphModel ()); };
  // Takes the model by value, so the unique_ptr is moved in, filled and handed back.
  auto insertAll = [&] (std::unique_ptr<AbstractModel> m) {
    for (const Residue &r : input)
      m->insert (r);
    return m;
  };
  // A graph model's record with the same three residues and no edge.
  std::stringbuf graphRecord;
  {
    oBinstream obs (&graphRecord);
    // The layout of a graph record as the reader expects it: the vertex count, then each residue
    // followed by a long long vertex weight, then an edge count of 0 and the flag as false.
    obs << (unsigned long long) input.size ();
    for (const Residue &r : input)
      obs << r << (long long) 0;
    obs << (unsigned long long) 0 << false;
    obs.flush ();
  }
  // Only the first MODEL of twoModels is read. It holds A1 as G at x = 1, then A1 as C at x = 3,
  // then A2.
  auto readPdb = [&] (std::unique_ptr<AbstractModel> m) {
    std::stringbuf buf (twoModels);
    iPdbstream ips (&buf);
    ips >> *m;
    return m;
  };

  // Model overwrites a repeated identifier and warns at gErr level 4. GraphModel keeps the first
  // residue and warns at level 1.
  const std::string overwritten = "Warning: model's residue A1R:A was overwritten by A1R:G\n";
  const std::string dropped
    = "Warning: model's residue A1R:A kept; later residue A1R:G with the same identifier dropped.\n";
  struct Case
  {
    const char *name;
    std::function<std::unique_ptr<AbstractModel> ()> build;
    const char *content;  // identifier:x of each residue, in model order
    std::string warning;
    // The gErr level from which the warning is printed; 0 means the route is silent.
    unsigned int level;
  };
  const std::vector<Case> cases = {
    { "Model::insert", [&] { return insertAll (plain ()); }, "A1:3 A2:2", overwritten, 4 },
    { "GraphModel::insert", [&] { return insertAll (graph ()); }, "A1:1 A2:2", dropped, 1 },
    { "Model copied from a model",
      [&] { return std::unique_ptr<AbstractModel> (new Model (repeated)); },
      "A1:1 A2:2 A1:3", "", 0 },
    { "Model built from an abstract model",
      [&] { return std::unique_ptr<AbstractModel> (
              new Model (static_cast<const AbstractModel&> (repeated))); },
      "A1:3 A2:2", overwritten, 4 },
    { "Model assigned",
      [&] { std::unique_ptr<Model> m (new Model ());
            *m = repeated;
            return std::unique_ptr<AbstractModel> (m.release ()); }, "A1:3 A2:2", overwritten, 4 },
    { "GraphModel built from a model",
      [&] { return std::unique_ptr<AbstractModel> (new GraphModel (repeated)); },
      "A1:1 A2:2", dropped, 1 },
    { "GraphModel assigned from a model",
      [&] { std::unique_ptr<GraphModel> m (new GraphModel ());
            *m = static_cast<const AbstractModel&> (repeated);
            return std::unique_ptr<AbstractModel> (m.release ()); }, "A1:1 A2:2", dropped, 1 },
    { "Model read from PDB", [&] { return readPdb (plain ()); }, "A1:1 A1:3 A2:2", "", 0 },
    { "GraphModel read from PDB", [&] { return readPdb (graph ()); }, "A1:1 A2:2",
      "Warning: model's residue A1R:G kept; later residue A1R:C with the same identifier dropped.\n",
      1 },
    { "GraphModel read from a record",
      [&] { std::unique_ptr<AbstractModel> m (new GraphModel ());
            std::stringbuf copy (graphRecord.str ());
            iBinstream in (&copy);
            in >> *m;
            return m; }, "A1:1 A2:2", dropped, 1 },
  };

  for (const Case &c : cases)
    for (unsigned int level : { 0u, 3u, 4u })
      {
        std::unique_ptr<AbstractModel> m;
        // Captures what gErr prints while the case builds its model, with gErr set to the given
        // level.
        const std::string err = testsupport::errAtLevel (level, [&] { m = c.build (); });

        std::string content;
        for (AbstractModel::model_const_iterator it = m->begin (); it != m->end (); ++it)
          content += (content.empty () ? "" : " ") + text (it->getResId ()) + ":"
            + text (it->begin ()->getX ());
        EXPECT_EQ (content, c.content) << c.name;
        // For example, "Model::insert" has level 4: its warning is expected at level 4 and must be
        // absent at 0 and 3.
        EXPECT_EQ (err, c.level != 0 && c.level <= level ? c.warning : "")
          << c.name << " at level " << level;
      }

  // Overwriting keeps the residue object and its class.
  Model m;
  // Overwriting replaces the contents in place. The address stays, the object is still an
  // ExtendedResidue, and the type becomes that of the later residue.
  m.insert (input[0]);
  Residue *first = &m[0];
  m.insert (input[2]);
  EXPECT_EQ (&m[0], first);
  EXPECT_NE (dynamic_cast<ExtendedResidue*> (first), nullptr);
  EXPECT_EQ (first->getType (), ResidueType::rRG);
}

TEST (Models, PlainModelCopiesAndText)
{
  Model empty;
  // The text form is the size, then each identifier followed by a space, in insertion order.
  EXPECT_EQ (text (empty), "MODEL (size=0) :");

  ResidueFM plain;
  Model m (&plain);
  m.insert (residue (ResidueType::rRA, 'A', 2));
  m.insert (residue (ResidueType::rRA, 'A', 1));
  m.insert (residue (ResidueType::rRA, 'B', 1));
  EXPECT_EQ (text (m), "MODEL (size=3) :A2 A1 B1 ");

  // A copy clones the residues, keeping their class; the factory is the default one.
  Model copy (m);
  EXPECT_EQ (ids (copy), "A2 A1 B1");
  EXPECT_NE (&copy[0], &m[0]);
  // The copy's residues are new objects cloned from the source, so they stay plain although the
  // copy's own factory is the default one.
  EXPECT_EQ (dynamic_cast<ExtendedResidue*> (&copy[0]), nullptr);
  std::unique_ptr<AbstractModel> cl (m.clone ());
  EXPECT_NE (dynamic_cast<Model*> (cl.get ()), nullptr);
  EXPECT_EQ (ids (*cl), "A2 A1 B1");

  // Assignment copies through the source's factory.
  Model assigned;
  assigned.insert (residue (ResidueType::rRG, 'C', 9));
  // Assignment replaces the C9 residue that was already there.
  assigned = m;
  EXPECT_EQ (ids (assigned), "A2 A1 B1");
  EXPECT_EQ (dynamic_cast<ExtendedResidue*> (&assigned[0]), nullptr);
  // Assigning the model to itself must leave its three residues.
  testsupport::assignToSelf (assigned);
  EXPECT_EQ (assigned.size (), 3u);

  m.sort ();
  EXPECT_EQ (ids (m), "A1 A2 B1");
  // erase returns an iterator to the residue after the erased one.
  AbstractModel::model_iterator next = m.erase (m.begin () + 1);
  EXPECT_EQ (next->getResId (), ResId ('B', 1, ' '));
  EXPECT_EQ (ids (m), "A1 B1");

  // Iterators order by residue, not by position.
  EXPECT_TRUE (m.begin () < m.begin () + 1);
  m.insert (residue (ResidueType::rRA, 'A', 0));
  // After A0 is appended the model holds A1 B1 A0. begin () + 2 points at A0, which compares less
  // than A1 at begin.
  EXPECT_TRUE (m.begin () + 2 < m.begin ());
}

TEST (GraphModel, InsertEraseAndPointerForms)
{
  OpenGraph g;
  g.insert (residue (ResidueType::rRA, 'A', 1));
  g.insert (residue (ResidueType::rRA, 'A', 2));
  g.insert (residue (ResidueType::rRA, 'A', 3));
  relate (g, 0, 1);
  relate (g, 1, 0);
  relate (g, 1, 2);
  // The flag is set by hand so the test can see which operations clear it.
  g.annotated = true;

  Residue *outside = &g[0];
  // A pointer to a residue the model already owns is refused, with or without a weight.
  EXPECT_FALSE (g.insert (outside));
  EXPECT_FALSE (g.insert (outside, 3));
  EXPECT_EQ (g.size (), 3u);

  // A second A2: the present one stays with its edges, the new one is dropped with a
  // warning, and the model, its flag included, is unchanged.
  testing::internal::CaptureStderr ();
  // The weight 7 is ignored. The iterator points at the A2 already held, and its vertex weight
  // stays 0.
  AbstractModel::model_iterator it = g.insert (residue (ResidueType::rRG, 'A', 2), 7);
  EXPECT_EQ (testing::internal::GetCapturedStderr (),
             "Warning: model's residue A2R:A kept; later residue A2R:G with the same identifier "
             "dropped.\n");
  EXPECT_EQ (ids (g), "A1 A2 A3");
  EXPECT_EQ (it - g.begin (), 1);
  EXPECT_EQ (g[1].getType (), ResidueType::rRA);
  EXPECT_EQ (g.edgeSize (), 3u);
  EXPECT_EQ (g.internalGetVertexWeight (1), 0);
  EXPECT_TRUE (g.annotated);

  // A residue of the model inserted into it changes nothing, silently.
  testing::internal::CaptureStderr ();
  // Inserting one of the model's own residues returns an iterator to it and prints nothing.
  it = g.insert (g[0]);
  EXPECT_EQ (testing::internal::GetCapturedStderr (), "");
  EXPECT_TRUE (it == g.begin ());
  EXPECT_EQ (ids (g), "A1 A2 A3");

  // A new identifier comes last, with its weight, and clears the flag.
  it = g.insert (residue (ResidueType::rRG, 'A', 4), 7);
  EXPECT_EQ (ids (g), "A1 A2 A3 A4");
  EXPECT_EQ (it - g.begin (), 3);
  EXPECT_EQ (g.internalGetVertexWeight (3), 7);
  EXPECT_FALSE (g.annotated);
  EXPECT_EQ (g.getVertexLabel (&g[3]), 3u);

  // Erasing A1 takes its two edges; A2 -> A3 remains, renumbered.
  it = g.erase (g.begin ());
  EXPECT_EQ (it->getResId (), ResId ('A', 2, ' '));
  EXPECT_EQ (g.edgeSize (), 1u);
  EXPECT_TRUE (g.internalAreConnected (0, 1));
  expectBound (g);
  // The model is now A2 A3 A4, so begin () + 2 is the last residue and erasing it returns end.
  it = g.erase (g.begin () + 2);
  EXPECT_TRUE (it == g.end ());

  // Many insertions keep the index whole while the vertex vector grows.
  for (int i = 10; i < 200; ++i)
    g.insert (residue (ResidueType::rRC, 'B', i));
  for (unsigned int l = 0; l < g.size (); ++l)
    ASSERT_EQ (g.getVertexLabel (&g[l]), l);
}

// Before the sort the labels are A3 = 0, A1 = 1, A2 = 2, with edge 0 as A3->A1 (weight 5) and edge
// 1 as A2->A3. After the sort A3->A1 is 2->0 and A2->A3 is 1->2. The edges keep their own labels
// and weights, and the vertex weights follow their residues.
TEST (GraphModel, SortTranslatesEdges)
{
  OpenGraph g;
  g.insert (residue (ResidueType::rRA, 'A', 3), 30);
  g.insert (residue (ResidueType::rRA, 'A', 1), 10);
  g.insert (residue (ResidueType::rRA, 'A', 2), 20);
  relate (g, 0, 1, 5);
  relate (g, 2, 0, 6);
  g.annotated = true;

  g.sort ();
  EXPECT_EQ (ids (g), "A1 A2 A3");
  EXPECT_EQ (g.internalGetVertexWeight (0), 10);
  EXPECT_EQ (g.internalGetVertexWeight (2), 30);
  EXPECT_EQ (g.internalGetEdgeLabel (2, 0), 0u);
  EXPECT_EQ (g.internalGetEdgeLabel (1, 2), 1u);
  EXPECT_EQ (g.internalGetEdgeWeight (0), 5);
  EXPECT_FALSE (g.internalAreConnected (0, 1));
  EXPECT_TRUE (g.annotated);
  expectBound (g);
  for (unsigned int l = 0; l < g.size (); ++l)
    EXPECT_EQ (g.getVertexLabel (&g[l]), l);
}

// keepRNA drops A2, the rALA residue. A1, A3 and A4 become labels 0, 1 and 2.
TEST (GraphModel, GraphFilterRelabels)
{
  OpenGraph g;
  g.insert (residue (ResidueType::rRA, 'A', 1), 1);
  g.insert (residue (ResidueType::rALA, 'A', 2), 2);
  g.insert (residue (ResidueType::rRG, 'A', 3), 3);
  g.insert (residue (ResidueType::rRU, 'A', 4), 4);
  relate (g, 3, 0, 40);  // label 0
  relate (g, 0, 1, 41);  // label 1, dropped
  relate (g, 1, 2, 42);  // label 2, dropped
  relate (g, 2, 3, 43);  // label 3
  relate (g, 0, 2, 44);  // label 4
  g.annotated = true;

  // Unlike sort, the filter renumbers the surviving edges. The old 0->2 (w44) becomes 0->1, the
  // old 2->3 (w43) becomes 1->2 and the old 3->0 (w40) becomes 2->0. The edges touching A2 go.
  g.keepRNA ();
  EXPECT_EQ (ids (g), "A1 A3 A4");
  EXPECT_EQ (g.internalGetVertexWeight (1), 3);
  // Edges renumbered in (head, tail) order: (0,1), (1,2), (2,0).
  ASSERT_EQ (g.edgeSize (), 3u);
  EXPECT_EQ (g.internalGetEdgeLabel (0, 1), 0u);
  EXPECT_EQ (g.internalGetEdgeLabel (1, 2), 1u);
  EXPECT_EQ (g.internalGetEdgeLabel (2, 0), 2u);
  EXPECT_EQ (g.internalGetEdgeWeight (0), 44);
  EXPECT_EQ (g.internalGetEdgeWeight (1), 43);
  EXPECT_EQ (g.internalGetEdgeWeight (2), 40);
  EXPECT_TRUE (g.annotated);
  expectBound (g);
  EXPECT_EQ (g.getVertexLabel (&g[2]), 2u);
}

TEST (GraphModel, DeepCopiesRebindRelations)
{
  ResidueFM plain;
  OpenGraph g (&plain);
  g.insert (residue (ResidueType::rRA, 'A', 1), 5);
  g.insert (residue (ResidueType::rRG, 'A', 2), 6);
  g.insert (residue (ResidueType::rRU, 'A', 3), 7);
  relate (g, 0, 1, 8);
  relate (g, 1, 0, 9);
  relate (g, 2, 1, 10);
  g.annotated = true;

  // Four ways to copy a graph: clone, the copy constructor, assignment over a graph that already
  // holds a self-loop on Z1, and construction from an AbstractModel reference.
  std::unique_ptr<AbstractModel> cl (g.clone ());
  GraphModel copy (g);
  OpenGraph assigned;
  assigned.insert (residue (ResidueType::rRC, 'Z', 1));
  relate (assigned, 0, 0);
  assigned = g;
  OpenGraph fromAbstract (static_cast<const AbstractModel&> (g));

  std::vector<const GraphModel*> copies = { dynamic_cast<GraphModel*> (cl.get ()), &copy,
                                            &assigned, &fromAbstract };
  for (const GraphModel *c : copies)
    {
      ASSERT_NE (c, nullptr);
      EXPECT_EQ (ids (*c), "A1 A2 A3");
      EXPECT_EQ (c->edgeSize (), 3u);
      EXPECT_EQ (c->internalGetEdgeLabel (2, 1), 2u);
      for (unsigned int l = 0; l < c->size (); ++l)
        {
          EXPECT_NE (&(*c)[l], &g[l]);
          // The source's vertex weights 5 to 7 and edge weights 8 to 10 are not carried over:
          // every copy has weight 0.
          EXPECT_EQ (c->internalGetVertexWeight (l), 0);
          // Residues are cloned: their class is the source's, not the factory's.
          EXPECT_EQ (dynamic_cast<const ExtendedResidue*> (&(*c)[l]), nullptr);
        }
      for (unsigned int e = 0; e < c->edgeSize (); ++e)
        {
          EXPECT_EQ (c->internalGetEdgeWeight (e), 0);
          // Each copy owns new relation objects, bound to its own residues.
          EXPECT_NE (c->internalGetEdge (e), g.internalGetEdge (e));
        }
      expectBound (*c);
    }
  EXPECT_TRUE (static_cast<const OpenGraph&> (assigned).annotated);
  EXPECT_TRUE (fromAbstract.annotated);
  // A clone takes the default factory; an assignment the source's.
  EXPECT_NE (dynamic_cast<const ExtendedResidueFM*> (cl->getResidueFM ()), nullptr);
  EXPECT_NE (dynamic_cast<const ResidueFM*> (assigned.getResidueFM ()), nullptr);

  // Assignment from a plain model: residues inserted, no relations, flag cleared.
  Model plainModel;
  plainModel.insert (residue (ResidueType::rRA, 'B', 1));
  // Assignment from a plain model goes through insertion: the residues arrive, no relation does,
  // and the flag is cleared.
  assigned = static_cast<const AbstractModel&> (plainModel);
  EXPECT_EQ (ids (assigned), "B1");
  EXPECT_EQ (assigned.edgeSize (), 0u);
  EXPECT_FALSE (assigned.annotated);
}

TEST (GraphModel, TextDump)
{
  GraphModel empty;
  // An empty graph still prints every section. The adjacency header is only its leading spaces.
  EXPECT_EQ (text (empty),
             "[GraphModel]\n[Vertices]\n[Edges]\n[Adjacency matrix]\n     \n");

  GraphModel g;
  g.insert (residue (ResidueType::rRA, 'A', 1), 3);
  g.insert (residue (ResidueType::rRG, 'A', 2), -1);
  g.insert (residue (ResidueType::rRU, 'A', 3));
  relate (g, 0, 1, 12);
  relate (g, 1, 0);
  relate (g, 2, 2);
  const AbstractModel &asModel = g;
  // Vertex rows give the label, the residue and its weight (0 when none was given). Edge rows give
  // the label, the relation and its weight. In the matrix the row is the head and the column the
  // tail, and a cell holds the edge label or '.'. For example, row 1, column 0 shows edge 1,
  // A2->A1.
  EXPECT_EQ (text (asModel),
             "[GraphModel]\n"
             "[Vertices]\n"
             "    0  A1R:A  3\n"
             "    1  A2R:G  -1\n"
             "    2  A3R:U  0\n"
             "[Edges]\n"
             "    0  {A1R:A -> A2R:G: stack }  12\n"
             "    1  {A2R:G -> A1R:A: stack }  0\n"
             "    2  {A3R:U -> A3R:U: stack }  0\n"
             "[Adjacency matrix]\n"
             "         0    1    2\n"
             "    0    .    0    .\n"
             "    1    1    .    .\n"
             "    2    .    .    2\n");
}

TEST (GraphModel, BinaryRecordRoundTrip)
{
  ResidueFM plain;
  OpenGraph g (&plain);
  g.insert (residue (ResidueType::rRA, 'A', 1, 1.5f), -3);
  g.insert (residue (ResidueType::rRG, 'A', 2), 6);
  relate (g, 1, 0, 77);
  relate (g, 0, 1, -2);
  g.annotated = true;
  std::string bytes = binary (g);

  std::stringbuf buf (bytes);
  iBinstream ibs (&buf);
  OpenGraph back (&plain);
  // The Q1 residue already in the target must be replaced by what the record holds.
  back.insert (residue (ResidueType::rRC, 'Q', 1));
  ibs >> back;
  EXPECT_TRUE (ibs.good ());
  EXPECT_EQ (ids (back), "A1 A2");
  EXPECT_EQ (back.internalGetVertexWeight (0), -3);
  EXPECT_EQ (back[0].begin ()->getX (), 1.5f);
  EXPECT_EQ (back.internalGetEdgeLabel (1, 0), 0u);
  EXPECT_EQ (back.internalGetEdgeWeight (0), 77);
  EXPECT_EQ (back.internalGetEdgeWeight (1), -2);
  EXPECT_TRUE (back.annotated);
  expectBound (back);
  // Writing the model read back must reproduce the record byte for byte, negative weights and the
  // flag included.
  EXPECT_EQ (binary (back), bytes);
}

TEST (Models, PlainBinaryRecordRoundTrip)
{
  Model m;
  m.insert (residue (ResidueType::rRA, 'A', 1, 2.5f));
  m.insert (residue (ResidueType::rRG, 'B', 7));
  std::string bytes = binary (m);

  std::stringbuf buf (bytes);
  iBinstream ibs (&buf);
  Model back;
  ibs >> back;
  EXPECT_EQ (ids (back), "A1 B7");
  EXPECT_EQ (back[0].begin ()->getX (), 2.5f);
  EXPECT_EQ (binary (back), bytes);
}

// Counts, labels and identifiers in a binary record are outside input.
TEST (Models, CorruptBinaryRecords)
{
  GraphModel g;
  g.insert (residue (ResidueType::rRA, 'A', 1));
  g.insert (residue (ResidueType::rRG, 'A', 2));
  relate (g, 0, 1);
  // A record of two vertices and one edge, whose fields are patched below.
  const std::string good = binary (g);

  // Where the edge count stands: before one edge (two labels, the relation, the weight)
  // and the flag.
  std::string relation;
  {
    std::stringbuf rb;
    oBinstream ro (&rb);
    // The relation is written on its own to learn how many bytes it takes in the record.
    g.internalGetEdge (0)->write (ro);
    ro.flush ();
    relation = rb.str ();
  }
  // Counting back from the end: the one edge takes two 8-byte labels, the relation and an 8-byte
  // weight, then come the 8-byte edge count and the 2 bytes after it. With a relation of R bytes,
  // the count starts at size - (24 + R) - 10.
  const size_t edgeCountAt = good.size () - 1 * (16 + relation.size () + 8) - 8 - 2;

  // Overwrites the 8 bytes at the given offset with the value as oBinstream writes an unsigned
  // long long.
  auto patched = [&] (size_t at, unsigned long long value) {
    std::stringbuf b;
    oBinstream o (&b);
    o << value;
    o.flush ();
    std::string s = good;
    s.replace (at, 8, b.str ());
    return s;
  };

  struct Case { const char *name; std::string bytes; bool graph; const char *message; };
  // The vertex count sits at offset 0, and the edge's head and tail labels sit 8 and 16 bytes
  // after the edge count. A huge count must end in a read failure. A head of 5 with two vertices
  // is out of range, and a tail of 0 gives 0->0 where the relation joins A1 and A2.
  std::vector<Case> cases = {
    { "huge vertex count", patched (0, 1ull << 62), true, "read failure, " },
    { "huge edge count", patched (edgeCountAt, 1ull << 40), true, "read failure, " },
    { "head label out of range", patched (edgeCountAt + 8, 5), true,
      "corrupted edge data in input binary stream (vertex label out of range)" },
    { "labels against the relation", patched (edgeCountAt + 16, 0), true,
      "corrupted edge data in input binary stream (residues disagree with the edge's labels)" },
    { "huge residue count", patched (0, 1ull << 62), false, "read failure, " },
  };
  // An edge naming a residue the record does not hold: drop the second vertex.
  {
    GraphModel one;
    one.insert (residue (ResidueType::rRA, 'A', 1));
    std::string s = binary (one);
    // The one-vertex record without its last 10 bytes, followed by the good record's edge part.
    // The edge's relation names A2, which this record does not hold.
    s = s.substr (0, s.size () - 10) + good.substr (edgeCountAt);
    cases.push_back ({ "absent identifier", s, true,
                       "corrupted edge data in input binary stream (NoSuchElementException: "
                       "cannot find residue id A2)" });
  }

  for (const Case &c : cases)
    {
      std::stringbuf buf (c.bytes);
      iBinstream ibs (&buf);
      std::unique_ptr<AbstractModel> m (c.graph ? (AbstractModel*) new GraphModel ()
                                                : (AbstractModel*) new Model ());
      try
        {
          ibs >> *m;
          ADD_FAILURE () << c.name;
        }
      catch (const FatalIntLibException &ex)
        {
          // The expected message must begin the exception's text: find returns 0 only for a
          // prefix.
          EXPECT_EQ (std::string (ex.what ()).find (c.message), 0u) << c.name << ": " << ex.what ();
        }
    }
}

// Successive readings take successive models; a failed stream gives an empty model.
TEST (Models, PdbInputByModel)
{
  for (MakeModel make : bothClasses)
    {
      std::stringbuf buf (twoModels);
      iPdbstream ips (&buf);
      std::unique_ptr<AbstractModel> first = make ();
      std::unique_ptr<AbstractModel> second = make ();
      std::unique_ptr<AbstractModel> third = make ();
      // The first MODEL repeats A1, which the graph model warns about. gErr is silenced for those
      // reads and then put back.
      unsigned int saved = gErr.getVerboseLevel ();
      gErr.setVerboseLevel (0);
      ips >> *first >> *second;
      gErr.setVerboseLevel (saved);
      EXPECT_EQ (ids (*second), "A3");
      third->insert (residue (ResidueType::rRA, 'Z', 1));
      // Reading past the last model empties the target, discarding the Z1 residue.
      ips >> *third;
      EXPECT_TRUE (third->empty ());

      std::stringbuf again (twoModels);
      iPdbstream failed (&again);
      // A stream that has already failed also leaves the model empty.
      failed.setstate (std::ios::failbit);
      failed >> *third;
      EXPECT_TRUE (third->empty ());
    }
}

// Hydrogens and lone pairs, residue by residue, as each residue would place them itself.
TEST (Models, AddHydrogensAndLonePairs)
{
  Residue full (ResidueType::rRG, ResId ('A', 1, ' '));
  full.setTheoretical (true);
  // The heavy atoms alone.
  Residue ideal (ResidueType::rRG, ResId ('A', 1, ' '));
  // Keeps only the heavy atoms of the theoretical residue: no hydrogens, lone pairs or pseudo
  // atoms.
  for (Residue::const_iterator it = full.begin (); it != full.end (); ++it)
    if (!it->getType ()->isHydrogen () && !it->getType ()->isLonePair ()
        && !it->getType ()->isPseudo ())
      ideal.insert (*it);
  ideal.finalize ();
  Residue expected (ideal);
  expected.addHydrogens (true);
  expected.addLonePairs (true);
  // Makes sure hydrogens and lone pairs were actually added, so the size checks below mean
  // something.
  ASSERT_GT (expected.size (), ideal.size ());

  for (MakeModel make : bothClasses)
    {
      std::unique_ptr<AbstractModel> m = make ();
      m->insert (ideal);
      // The identifier is changed so the second copy is not a duplicate. It is restored afterwards
      // for the next model class.
      ideal.setResId (ResId ('A', 2, ' '));
      m->insert (ideal);
      ideal.setResId (ResId ('A', 1, ' '));
      m->addHLP (true);
      EXPECT_EQ ((*m)[0].size (), expected.size ());
      EXPECT_EQ ((*m)[1].size (), expected.size ());
    }
}
