// Memory that runs out anywhere while a structure is read, annotated and reported as the tool
// does it: each allocation of the run is made to fail in turn (the engine's test operator new,
// counted down by its seam). A run ends with std::bad_alloc or with the whole report; in the
// build with the sanitizers, a pointer with two owners or none is their error. The graph
// steps under it are swept alone too: one that fails leaves its graph as it was.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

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

  // How a run ended when nothing stopped it; else, for a child process, its exit status or
  // 128 and the signal.
  const int kWhole = 40, kBadAlloc = 41, kRecovered = 42;

  struct Outcome
  {
    int status;
    std::string printed;
    // What the child printed when it ran the case once more, without a failure.
    std::string again;
  };

  // The case with its n-th allocation failing (none for 0).
  int failingAt (const Case &c, long n)
  {
    tagweave_test::FailingAllocation failing (n, true);
    try
      {
        report (c);
        return n > 0 && tagweave_detail::allocFailCountdown == 0 ? kRecovered : kWhole;
      }
    catch (const std::bad_alloc &)
      {
        return kBadAlloc;
      }
  }

  // A run in this process: the tables built on first use are made by the first run and kept.
  Outcome runHere (const Case &c, long n)
  {
    testsupport::Capture out (true);
    const int status = failingAt (c, n);
    return Outcome { status, out.text (), "" };
  }

  // Ends the output of the failing run in a child; the next run's follows.
  const char kAgain[] = "\f(again)\n";

  // A run in a child process, gOut at the given level. The child starts from this process's
  // state, so that when this process has made no table on first use, every run makes them and
  // fails in them as well; then it runs the case once more without a failure, as the tool
  // reads its next file, and the sanitizers check its heap when it exits.
  Outcome runInChild (const Case &c, long n, unsigned int level = 2)
  {
    int fds[2];
    if (pipe (fds) != 0)
      throw std::runtime_error ("no pipe");
    std::fflush (nullptr);
    const pid_t child = fork ();
    if (child == 0)
      {
        close (fds[0]);
        dup2 (fds[1], 1);
        close (fds[1]);
        gOut.setVerboseLevel (level);
        const int status = failingAt (c, n);
        std::fputs (kAgain, stdout);
        std::fflush (nullptr);
        failingAt (c, 0);
        std::fflush (nullptr);
        std::exit (status);
      }
    close (fds[1]);
    Outcome run { 0, "", "" };
    char buf[4096];
    for (ssize_t got; (got = read (fds[0], buf, sizeof buf)) > 0;)
      run.printed.append (buf, (std::size_t) got);
    close (fds[0]);
    const std::size_t again = run.printed.find (kAgain);
    if (again != std::string::npos)
      {
        run.again = run.printed.substr (again + sizeof kAgain - 1);
        run.printed.erase (again);
      }
    int status = 0;
    waitpid (child, &status, 0);
    run.status = WIFEXITED (status) ? WEXITSTATUS (status) : 128 + WTERMSIG (status);
    return run;
  }

  // Runs the case with its first, second, ... allocation failing, until a run makes fewer. Each
  // run ends with std::bad_alloc, or prints the whole report: the run without a failure's, or
  // that of a run that met its failure and went on. A run in a child process prints the whole
  // report once more after it.
  template <class Runner>
  void sweep (const Case &c, Runner run, bool again)
  {
    const Outcome whole = run (c, 0);
    ASSERT_EQ (whole.status, kWhole);
    EXPECT_NE (whole.printed.find (c.line), std::string::npos) << whole.printed;
    long failed = 0;
    for (long n = 1;; ++n)
      {
        const Outcome failing = run (c, n);
        if (again)
          {
            ASSERT_EQ (whole.printed, failing.again) << c.file << ", after allocation " << n;
          }
        if (failing.status == kBadAlloc)
          {
            ++failed;
            continue;
          }
        ASSERT_TRUE (failing.status == kRecovered || failing.status == kWhole)
          << c.file << ", allocation " << n << ": status " << failing.status;
        EXPECT_EQ (whole.printed, failing.printed) << c.file << ", allocation " << n;
        if (failing.status == kWhole)
          break;
      }
    EXPECT_GT (failed, 100);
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

// In this process: the run without a failure makes the tables built on first use, and the
// sweep fails each allocation of the run as it then stands.
TEST_P (MemoryRunsOut, EndsWithTheReportOrBadAlloc)
{
  const Case &c = GetParam ();
  if (c.road == Road::StoredGraph || c.road == Road::StoredModel)
    stored = storedMolecule (c.file, c.road == Road::StoredGraph);
  sweep (c, runHere, false);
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
           "{'1'381R:U -> '1'386R:A: pairing antiparallel cis XX Ww/Ww }" }),
  caseName);

// Each run in a child process of this one, which has made none of the tables built on first
// use (naming tables, face points, atom filters, the types the registries learn): their
// allocations fail in turn with the others, and a table that a failure left half made shows
// in the run after it. An adenine ligand without a ribose, paired with a
// uridine (the analysis raises NoSuchAtomException for the ribose atoms it looks up there),
// and a magnesium ion, whose residue name the registry learns.
TEST (MemoryRunsOut, TablesBuiltOnFirstUseToo)
{
  const Case ligand { "", Road::Pdb, "1y26-ligand.pdb",
                      "X74-X90 : U-A Ww/Ww pairing antiparallel XX" };
  sweep (ligand, [] (const Case &c, long n) { return runInChild (c, n); }, true);
  const Outcome trace = runInChild (ligand, 0, 3);
  EXPECT_NE (trace.printed.find ("NoSuchAtomException: residue <X90:R:A> is missing atom"),
             std::string::npos) << trace.printed;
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

// Atom filters nested one in another, made where a residue is measured against another and
// where a PDB writer starts: memory that runs out for one part leaves none of the others
// behind (in the build with the sanitizers, a part left is a leak).
TEST (MemoryRunsOut, NestedAtomFiltersLeaveNoPartBehind)
{
  ResidueFM rFM;
  const ModelFM fm (&rFM);
  Molecule molecule (&fm);
  izfPdbstream in (testsupport::dataFile ("pair-gc.pdb").c_str ());
  in >> molecule;
  const AbstractModel &model = *molecule.begin ();
  ASSERT_GE (model.size (), 2u);
  const Residue &first = *model.begin (), &second = *(++model.begin ());

  const std::pair<const char *, std::function<void ()>> steps[] = {
    { "distance", [&] { first.distance (second); } },
    { "writer", [&] {
        std::ostringstream text;
        oPdbstream out (text);
        out << model;
      } },
  };
  for (const auto &step : steps)
    {
      step.second ();
      long failed = 0;
      for (long n = 1;; ++n)
        {
          tagweave_test::FailingAllocation failing (n, true);
          try
            {
              step.second ();
            }
          catch (const std::bad_alloc &)
            {
            }
          if (tagweave_detail::allocFailCountdown != 0)
            break;
          ++failed;
        }
      EXPECT_GT (failed, 3) << step.first;
    }
}
