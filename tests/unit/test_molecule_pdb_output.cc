// Models and molecules written as PDB text: residues with TER at each change of chain and
// after the last, MODEL/ENDMDL only around several models, the molecule's header on the
// stream, and molecules that come back from the text as they went in.
#include <gtest/gtest.h>

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "Messagestream.h"
#include "Model.h"
#include "Molecule.h"
#include "Pdbstream.h"
#include "ResidueTestUtil.h"
#include "TestSupport.h"

using namespace ribozen;

namespace
{
  Residue residue (const ResidueType *type, char chain, int no, float x)
  {
    return Residue (type, ResId (chain, no, ' '),
                    { Atom (x, 1, 2, AtomType::aC1p), Atom (x, 3, 4, AtomType::aN1) });
  }

  // The record name of every line: ATOM, TER, MODEL, ...
  std::vector<std::string> records (const std::string &text)
  {
    std::vector<std::string> result;
    std::istringstream in (text);
    for (std::string line; std::getline (in, line); )
      {
        std::string name = Pdbstream::trim (line.substr (0, 6));
        if (name != "REMARK" && name != "HEADER" && name != "TITLE" && name != "AUTHOR"
            && name != "EXPDTA")
          result.push_back (name);
      }
    return result;
  }

  std::string pdbText (const Molecule &mol)
  {
    std::ostringstream out;
    oPdbstream ops (out);
    ops << mol;
    ops.close ();
    return out.str ();
  }

  Molecule readText (const std::string &text)
  {
    std::stringbuf buf (text);
    iPdbstream ips (&buf);
    Molecule mol;
    ips >> mol;
    return mol;
  }

  // Per model, per residue: identifier, type and the atoms that a file carries (no
  // pseudo-atoms, no lone pairs), coordinates in full.
  std::string digest (const Molecule &mol)
  {
    std::ostringstream out;
    out << std::setprecision (9);
    for (const AbstractModel &model : mol)
      {
        out << "model\n";
        for (const Residue &res : model)
          restest::digest (out, res);
      }
    return out.str ();
  }
}

// Two models of chains A, A, B and A: each between MODEL and ENDMDL, TER at the change of
// chain and after the last residue; the header is the molecule's, and the text reads back
// into the same molecule.
TEST (MoleculePdbOutput, TwoModelsRoundTrip)
{
  Molecule mol;
  PdbFileHeader header (false);
  header.setPdbId ("9XYZ");
  header.setClassification ("RNA");
  header.setTitle ("TWO MODELS WRITTEN BACK");
  mol.setHeader (header);

  Model first;
  first.insert (residue (ResidueType::rRG, 'A', 1, 1));
  first.insert (residue (ResidueType::rRC, 'A', 2, 5));
  first.insert (residue (ResidueType::rRU, 'B', 7, 9));
  Model second;
  second.insert (residue (ResidueType::rRA, 'A', 3, -2));
  mol.insert (first);
  mol.insert (second);

  const std::string text = pdbText (mol);
  const std::vector<std::string> expected = {
    "MODEL", "ATOM", "ATOM", "ATOM", "ATOM", "TER", "ATOM", "ATOM", "TER", "ENDMDL",
    "MODEL", "ATOM", "ATOM", "TER", "ENDMDL", "END",
  };
  EXPECT_EQ (expected, records (text)) << text;

  Molecule back = readText (text);
  EXPECT_EQ (2u, back.size ());
  EXPECT_EQ (digest (mol), digest (back));
  EXPECT_EQ ("9XYZ", back.getHeader ().getPdbId ());
  EXPECT_EQ ("TWO MODELS WRITTEN BACK", back.getHeader ().getTitle ());

  // One model: no MODEL or ENDMDL record.
  mol.erase (++mol.begin ());
  const std::vector<std::string> single = { "ATOM", "ATOM", "ATOM", "ATOM", "TER", "ATOM",
                                            "ATOM", "TER", "END" };
  EXPECT_EQ (single, records (pdbText (mol)));
}

// An empty model writes nothing at all: no TER, and not even the header, which waits for a
// first record.
TEST (MoleculePdbOutput, EmptyModelWritesNothing)
{
  std::ostringstream out;
  {
    oPdbstream ops (out);
    Model empty;
    ops << empty;
  }
  EXPECT_EQ ("", out.str ());
}

// A real structure of two chains, ions and water, through the molecule both ways: the same
// residues and atoms, a TER after each chain.
TEST (MoleculePdbOutput, RealStructureRoundTrip)
{
  testsupport::LevelGuard guard (gErr, 0);

  izfPdbstream ips (testsupport::dataFile ("434d.pdb").c_str ());
  ASSERT_FALSE (ips.fail ());
  Molecule original;
  ips >> original;
  ASSERT_EQ (1u, original.size ());

  const std::string text = pdbText (original);
  const std::vector<std::string> recs = records (text);
  EXPECT_EQ (0, std::count (recs.begin (), recs.end (), std::string ("MODEL")));
  // The TER lines of the file's two chains come out where the file had them.
  EXPECT_NE (std::string::npos, text.find ("\nTER     143        C A   7 "));
  EXPECT_NE (std::string::npos, text.find ("\nTER     295        A B  14 "));

  Molecule back = readText (text);
  EXPECT_EQ (original.size (), back.size ());
  EXPECT_EQ (digest (original), digest (back));
  EXPECT_EQ (original.getHeader ().getPdbId (), back.getHeader ().getPdbId ());
}
