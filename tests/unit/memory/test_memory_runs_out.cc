// Memory that runs out anywhere while a structure is read, annotated and reported as the tool
// does it: each allocation of the run is made to fail in turn (the engine's test operator new,
// counted down by its seam). A run ends with std::bad_alloc or with the whole report; in the
// build with the sanitizers, a pointer with two owners or none ends the program. The graph
// steps under it are swept alone too: one that fails leaves its graph as it was.
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "AnnotateModel.h"
#include "Binstream.h"
#include "GraphModel.h"
#include "Messagestream.h"
#include "ModelFactoryMethod.h"
#include "Molecule.h"
#include "OrientedGraph.h"
#include "Pdbstream.h"
#include "Relation.h"
#include "ResIdSet.h"
#include "ResidueFactoryMethod.h"
#include "TagweaveTestUtil.h"
#include "TestSupport.h"
#include "UndirectedGraph.h"

using namespace ribozen;

namespace
{
  enum class Road { Pdb, Binary, StoredGraph, StoredModel, Cycles };

  struct Case
  {
    const char *name;
    Road road;
    const char *file;
    // A line of the whole report.
    const char *line;
  };

  void PrintTo (const Case &c, std::ostream *os)
  {
    *os << c.file;
  }

  std::string caseName (const testing::TestParamInfo<Case> &c)
  {
    return c.param.name;
  }

  // The bytes of the binary file of the PDB file's molecule: of annotated graph models, whose
  // relations are stored, or of plain models.
  std::string storedMolecule (const std::string &file, bool graph)
  {
    ResidueFM rFM;
    GraphModelFM graphs (&rFM);
    ModelFM plain (&rFM);
    Molecule molecule (graph ? static_cast<ModelFactoryMethod*> (&graphs) : &plain);
    izfPdbstream in (testsupport::dataFile (file).c_str ());
    in >> molecule;
    if (graph)
      for (AbstractModel &model : molecule)
        dynamic_cast<GraphModel&> (model).annotate (Relation::all_stages_mask);
    std::stringbuf buf;
    oBinstream out (&buf);
    out << molecule;
    out.flush ();
    return buf.str ();
  }

  std::string stored;

  // The models of the union of minimum cycle bases of the file's model annotated as a graph
  // model: copies of the residues of each cycle, and of the relations along it.
  void printCycles (const std::string &path)
  {
    ResidueFM rFM;
    const GraphModelFM fm (&rFM);
    Molecule molecule (&fm), cycles (&fm);
    izfPdbstream in (path.c_str ());
    in >> molecule;
    GraphModel &model = dynamic_cast<GraphModel&> (*molecule.begin ());
    model.annotate (Relation::all_stages_mask);
    model.unionMinimumCycleBases (cycles);
    for (const AbstractModel &cycle : cycles)
      cycle.output (gOut (0));
    gOut (0).flush ();
  }

  // Reads the case's molecule of the tool's models, then annotates and prints each model; a
  // model of another class (a binary file's) is copied into one first.
  void report (const Case &c)
  {
    if (c.road == Road::Cycles)
      return printCycles (testsupport::dataFile (c.file));
    ResidueFM rFM;
    const annotate::AnnotateModelFM fm (ResIdSet (), 0, &rFM);
    Molecule molecule (&fm);
    const std::string path = testsupport::dataFile (c.file);
    if (c.road == Road::Pdb)
      {
        izfPdbstream in (path.c_str ());
        if (in.fail ())
          throw std::runtime_error ("cannot open " + path);
        in >> molecule;
      }
    else if (c.road == Road::Binary)
      {
        izfBinstream in (path.c_str ());
        if (in.fail ())
          throw std::runtime_error ("cannot open " + path);
        in >> molecule;
      }
    else
      {
        std::stringbuf buf (stored);
        iBinstream in (&buf);
        in >> molecule;
      }
    for (AbstractModel &model : molecule)
      {
        std::unique_ptr<AbstractModel> copy;
        annotate::AnnotateModel *annotated = dynamic_cast<annotate::AnnotateModel*> (&model);
        if (annotated == nullptr)
          {
            copy.reset (fm.createModel (model));
            annotated = &dynamic_cast<annotate::AnnotateModel&> (*copy);
          }
        annotated->annotate ();
        gOut (0) << *annotated;
      }
    gOut (0).flush ();
  }

  struct Sweep
  {
    long runs = 0;
    long failed = 0;
    std::string whole;
  };

  // Runs the case with its first, second, ... allocation failing, until a run makes fewer:
  // that one prints the whole report. A run that meets its failure and still ends normally
  // must print the whole report too.
  Sweep sweep (const Case &c)
  {
    Sweep result;
    std::vector<std::pair<long, std::string> > recovered;
    for (long n = 1;; ++n)
      {
        bool threw = false, reached = false;
        testsupport::Capture out (true);
        {
          tagweave_test::FailingAllocation failing (n, true);
          try
            {
              report (c);
            }
          catch (const std::bad_alloc &)
            {
              threw = true;
            }
          reached = tagweave_detail::allocFailCountdown == 0;
        }
        std::string printed = out.text ();
        if (threw)
          ++result.failed;
        else if (reached)
          recovered.emplace_back (n, std::move (printed));
        else
          {
            result.runs = n;
            result.whole = std::move (printed);
            break;
          }
      }
    for (const std::pair<long, std::string> &run : recovered)
      EXPECT_EQ (result.whole, run.second) << c.file << ", allocation " << run.first;
    return result;
  }

  class MemoryRunsOut : public testing::TestWithParam<Case>
  {};

  typedef OrientedGraph<unsigned int, unsigned int, unsigned int, unsigned int> Oriented;
  typedef UndirectedGraph<unsigned int, unsigned int, unsigned int, unsigned int> Undirected;

  // Vertices 0 .. n - 1 inserted one by one, so that their storage has the room its growth
  // left, and an edge from each to the next.
  template <class G>
  void fill (G &g, unsigned int n)
  {
    for (unsigned int v = 0; v < n; ++v)
      g.insert (v, 10 + v);
    for (unsigned int v = 1; v < n; ++v)
      g.connect (v - 1, v, 100 + v, 200 + v);
  }

  // Runs step on a graph of n vertices with each of its allocations failing in turn.
  template <class G, class Step>
  void leavesTheGraphWhole (unsigned int n, Step step)
  {
    G before;
    fill (before, n);
    long failed = 0;
    for (long k = 1;; ++k)
      {
        G g;
        fill (g, n);
        bool threw = false, reached = false;
        {
          tagweave_test::FailingAllocation failing (k, true);
          try
            {
              step (g);
            }
          catch (const std::bad_alloc &)
            {
              threw = true;
            }
          reached = tagweave_detail::allocFailCountdown == 0;
        }
        if (!reached)
          break;
        ++failed;
        EXPECT_TRUE (threw) << k;
        EXPECT_TRUE (g == before) << k;
        for (unsigned int v = 0; v < n; ++v)
          EXPECT_EQ (g.getVertexLabel (v), v) << k;
      }
    EXPECT_GT (failed, 0);
  }
}

// The first sweep meets the tables that are built on first use (naming tables, face points,
// atom filters), each made again at its next use after a failure stopped it; a table built
// makes no more allocations, so that the sweep passes over as many of the run's later ones.
// The second sweep, on the run as it then stands, fails each of them.
TEST_P (MemoryRunsOut, EndsWithTheReportOrBadAlloc)
{
  const Case &c = GetParam ();
  if (c.road == Road::StoredGraph || c.road == Road::StoredModel)
    stored = storedMolecule (c.file, c.road == Road::StoredGraph);
  const Sweep first = sweep (c);
  const Sweep second = sweep (c);
  EXPECT_NE (first.whole.find (c.line), std::string::npos) << first.whole;
  EXPECT_EQ (first.whole, second.whole);
  EXPECT_GT (second.failed, 100);
}

INSTANTIATE_TEST_SUITE_P (
  Roads, MemoryRunsOut,
  testing::Values (
    Case { "PdbFile", Road::Pdb, "pair-gc.pdb",
           "A521-A528 : G-C Ww/Ww pairing antiparallel cis XIX" },
    Case { "BinaryFile", Road::Binary, "pair-gc.bin.gz",
           "A521-A528 : G-C Ww/Ww pairing antiparallel cis XIX" },
    // Its relations are read with the graph, and copied into the tool's model.
    Case { "StoredGraph", Road::StoredGraph, "pair-gc.pdb",
           "A521-A528 : G-C Ww/Ww pairing antiparallel cis XIX" },
    // Residues copied one by one into the tool's model, whose vertices grow in place and move.
    Case { "StoredModel", Road::StoredModel, "GNRA.pdb",
           "'1'381-'1'386 : U-A Ww/Ww pairing antiparallel cis XX" },
    // Three residues of the hairpin, joined in one cycle by a pair, a link and a stacking.
    Case { "CycleModels", Road::Cycles, "GNRA-cycle.pdb",
           "{'1'381R:U -> '1'386R:A: pairing antiparallel cis XX Ww/Ww }" },
    // An adenine ligand without a ribose, paired with a uridine: the analysis raises
    // NoSuchAtomException for the ribose atoms it looks up there.
    Case { "MissingAtoms", Road::Pdb, "1y26-ligand.pdb",
           "X74-X90 : U-A Ww/Ww pairing antiparallel XX" }),
  caseName);

TEST (MemoryRunsOut, LigandRaisesNoSuchAtom)
{
  const Case ligand { "", Road::Pdb, "1y26-ligand.pdb", "" };
  const std::string trace = testsupport::outAtLevel (3, [&ligand] { report (ligand); });
  EXPECT_NE (trace.find ("NoSuchAtomException: residue <X90:R:A> is missing atom"),
             std::string::npos) << trace;
}

// The steps that grow a graph's parallel vectors and indexes take back what they did when a
// later one fails, so that what the graph was given stays its caller's alone.
TEST (GraphSteps, MemoryThatRunsOutLeavesTheGraphAsItWas)
{
  auto insert = [] (auto &g) { g.insert (9u, 19u); };
  // Four vertices fill their storage, which the fifth moves; three leave room for the fourth.
  leavesTheGraphWhole<Oriented> (4, insert);
  leavesTheGraphWhole<Oriented> (3, insert);
  // An undirected edge is indexed under both its ends.
  auto connect = [] (auto &g) { g.connect (2u, 0u, 7u, 8u); };
  leavesTheGraphWhole<Oriented> (3, connect);
  leavesTheGraphWhole<Undirected> (3, connect);
}
