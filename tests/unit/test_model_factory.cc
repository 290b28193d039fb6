// Model factories: the model and residue classes they make, copies through them, and their
// binary record.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "Binstream.h"
#include "Exception.h"
#include "ExtendedResidue.h"
#include "GraphModel.h"
#include "Model.h"
#include "ModelFactoryMethod.h"
#include "PropertyType.h"
#include "Relation.h"
#include "ResId.h"
#include "ResidueFactoryMethod.h"
#include "ResidueType.h"
#include "TestSupport.h"

using namespace ribozen;
using testsupport::hex;

namespace
{
  // Writes the factory through an oBinstream into a string buffer. The flush comes before buf.str
  // () so that everything written has reached the buffer when it is read.
  std::string record (const ModelFactoryMethod &fm)
  {
    std::stringbuf buf;
    oBinstream obs (&buf);
    obs << fm;
    obs.flush ();
    return buf.str ();
  }

  // The factory read back from bytes, from a stream already failed if asked.
  std::unique_ptr<ModelFactoryMethod> readBack (const std::string &bytes, bool failed = false)
  {
    std::stringbuf buf (bytes);
    iBinstream ibs (&buf);
    // Setting badbit before the read sends ModelFactoryMethod::read down its failure path even
    // when the bytes hold a valid tag. The caller owns the returned factory.
    if (failed)
      ibs.setstate (std::ios_base::badbit);
    return std::unique_ptr<ModelFactoryMethod> (ModelFactoryMethod::read (ibs));
  }

  // Reports whether the factory's models store ExtendedResidue objects, and checks that its own
  // createResidue agrees. A plain Residue is inserted, so the class found in the model shows what
  // the model's residue factory made of it.
  bool makesExtended (const ModelFactoryMethod &fm)
  {
    std::unique_ptr<Residue> res (fm.createResidue ());
    std::unique_ptr<AbstractModel> m (fm.createModel ());
    m->insert (Residue (ResidueType::rRA, ResId ('A', 1, ' ')));
    bool model = dynamic_cast<ExtendedResidue*> (&(*m)[0]) != nullptr;
    EXPECT_EQ (model, dynamic_cast<ExtendedResidue*> (res.get ()) != nullptr);
    return model;
  }
}

// Each factory's record must match its hex form. Both the original and the factory read back from
// that record are then checked for the model class, the residue class and a clone whose record is
// identical. ModelFM with no argument makes extended residues.
TEST (ModelFactory, TagsRoundTrip)
{
  ResidueFM plain;
  ExtendedResidueFM extended;
  struct Case { std::unique_ptr<ModelFactoryMethod> fm; const char *bytes; bool graph; bool ext; };
  Case cases[] = {
    { std::unique_ptr<ModelFactoryMethod> (new GraphModelFM (&extended)), "00 47 00 45", true, true },
    { std::unique_ptr<ModelFactoryMethod> (new GraphModelFM (&plain)), "00 47 00 52", true, false },
    { std::unique_ptr<ModelFactoryMethod> (new ModelFM ()), "00 4D 00 45", false, true },
    { std::unique_ptr<ModelFactoryMethod> (new ModelFM (&plain)), "00 4D 00 52", false, false },
  };
  for (Case &c : cases)
    {
      EXPECT_EQ (hex (record (*c.fm)), c.bytes);
      std::unique_ptr<ModelFactoryMethod> back = readBack (record (*c.fm));
      // The same checks run on the original and on the read-back copy, so any difference between
      // them fails the case.
      for (const ModelFactoryMethod *fm : { c.fm.get (), back.get () })
        {
          std::unique_ptr<AbstractModel> m (fm->createModel ());
          EXPECT_EQ (dynamic_cast<GraphModel*> (m.get ()) != nullptr, c.graph) << c.bytes;
          EXPECT_EQ (dynamic_cast<Model*> (m.get ()) != nullptr, !c.graph) << c.bytes;
          EXPECT_EQ (makesExtended (*fm), c.ext) << c.bytes;
          std::unique_ptr<ModelFactoryMethod> cl (fm->clone ());
          EXPECT_EQ (record (*cl), record (*fm));
        }
    }
}

// Every tag sequence must make reading throw FatalIntLibException. A null message means only the
// throw is checked, because the text comes from a later reader. The failed case has a tag present
// but a stream already bad.
TEST (ModelFactory, UnknownTags)
{
  struct Case { const char *tags; const char *message; bool failed = false; };
  const Case cases[] = {
    { "X", "Unknown ModelFactoryMethod tag 'X' in binary stream." },
    { "", "file ends before its molecule: no ModelFactoryMethod tag in binary stream." },
    { "M", "read failure, no ModelFactoryMethod tag in binary stream.", true },
    { "GX", nullptr },  // the residue factory's own refusal
    { "M", nullptr },   // nothing after the model tag
  };
  for (const Case &c : cases)
    {
      std::stringbuf buf;
      oBinstream obs (&buf);
      // Tags are written one char at a time up to the terminator, so the empty case writes no
      // bytes at all.
      for (const char *p = c.tags; *p != 0; ++p)
        obs << *p;
      obs.flush ();
      try
        {
          readBack (buf.str (), c.failed);
          // Reached only when reading did not throw.
          ADD_FAILURE () << c.tags;
        }
      catch (const FatalIntLibException &ex)
        {
          if (c.message != nullptr)
            {
              EXPECT_STREQ (ex.what (), c.message);
            }
        }
    }
}

// Copies a graph model with one stacking relation through both factories.
TEST (ModelFactory, CopiesThroughTheFactory)
{
  ResidueFM plain;
  GraphModel g (&plain);
  g.insert (Residue (ResidueType::rRA, ResId ('A', 1, ' ')));
  g.insert (Residue (ResidueType::rRG, ResId ('A', 2, ' ')));
  Relation::LabelSet labels;
  labels.insert (PropertyType::pStack);
  g.internalConnect (0, 1, Relation::createSymbolic (&g[0], &g[1], PropertyType::pNull,
                                                     PropertyType::pNull, labels));

  ModelFM modelFM;
  // ModelFM turns the graph into a plain Model: both residues arrive as ExtendedResidue, from its
  // default residue factory.
  std::unique_ptr<AbstractModel> asModel (modelFM.createModel (g));
  ASSERT_NE (dynamic_cast<Model*> (asModel.get ()), nullptr);
  EXPECT_EQ (asModel->size (), 2u);
  EXPECT_NE (dynamic_cast<ExtendedResidue*> (&(*asModel)[0]), nullptr);

  GraphModelFM graphFM;
  // GraphModelFM keeps the edge, and its relation now points at the copy's own residue, not the
  // source's.
  std::unique_ptr<AbstractModel> asGraph (graphFM.createModel (g));
  GraphModel *copy = dynamic_cast<GraphModel*> (asGraph.get ());
  ASSERT_NE (copy, nullptr);
  EXPECT_EQ (copy->edgeSize (), 1u);
  EXPECT_EQ (copy->internalGetEdge (0, 1)->getRef (), &(*copy)[0]);

  // A plain Model has no relations, so turning it back into a graph gives the residues with no
  // edges.
  std::unique_ptr<AbstractModel> back (graphFM.createModel (*asModel));
  EXPECT_EQ (back->size (), 2u);
  EXPECT_EQ (dynamic_cast<GraphModel&> (*back).edgeSize (), 0u);
}
