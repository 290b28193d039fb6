// Residue factories (their binary tags and the classes they create) and the extended
// residue's local atoms, stored frame and lazy placing.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "AtomType.h"
#include "Binstream.h"
#include "Exception.h"
#include "ExtendedResidue.h"
#include "HomogeneousTransfo.h"
#include "Residue.h"
#include "ResidueFactoryMethod.h"
#include "ResidueType.h"
#include "TestSupport.h"

using namespace ribozen;
using testsupport::hex;
using testsupport::text;

namespace
{
  // Captures the status block as a string for substring checks.
  std::string display (const Residue &res)
  {
    std::ostringstream oss;
    res.display (oss);
    return oss.str ();
  }

  // Exposes the protected creation on demand.
  struct OpenExtended : public ExtendedResidue
  {
    using ExtendedResidue::ExtendedResidue;
    using ExtendedResidue::_get_or_create;
  };

  // C1* sits at (1, 2, 3) and N9 at (4, 5, 6); later checks trace translations from these
  // coordinates.
  ExtendedResidue twoAtoms ()
  {
    return ExtendedResidue (ResidueType::rRA, ResId ('A', 1, ' '),
                            { Atom (1, 2, 3, AtomType::aC1p), Atom (4, 5, 6, AtomType::aN9) });
  }
}

TEST (ResidueFactory, TagsRoundTrip)
{
  std::stringbuf buf;
  oBinstream obs (&buf);
  obs << ResidueFM () << ExtendedResidueFM ();
  // Each factory writes a two-byte tag, 00 52 for ResidueFM and 00 45 for the extended one.
  EXPECT_EQ ("00 52 00 45", hex (buf.str ()));

  iBinstream ibs (&buf);
  // Read builds the factory named by the next tag, and the unique_ptr takes ownership of the
  // result.
  std::unique_ptr<ResidueFactoryMethod> r (ResidueFactoryMethod::read (ibs));
  std::unique_ptr<ResidueFactoryMethod> e (ResidueFactoryMethod::read (ibs));
  EXPECT_NE (nullptr, dynamic_cast<ResidueFM *> (r.get ()));
  EXPECT_NE (nullptr, dynamic_cast<ExtendedResidueFM *> (e.get ()));
  // Clone keeps the dynamic class of the factory.
  std::unique_ptr<ResidueFactoryMethod> clone (e->clone ());
  EXPECT_NE (nullptr, dynamic_cast<ExtendedResidueFM *> (clone.get ()));

  // Tags are case-sensitive.
  std::stringbuf bad (std::string ("\0r", 2));
  iBinstream badIbs (&bad);
  try
    {
      // Delete frees the factory should read return one, before ADD_FAILURE records the miss.
      delete ResidueFactoryMethod::read (badIbs);
      ADD_FAILURE ();
    }
  catch (const FatalIntLibException &ex)
    {
      std::ostringstream oss;
      oss << ex;
      EXPECT_EQ ("lib/ResidueFactoryMethod:59: Unknown ResidueFactoryMethod tag 'r' in binary stream.",
                 oss.str ());
    }
}

// Where the tag is due, a stream that ends says so, one that failed says that; neither
// names a tag.
TEST (ResidueFactory, MissingTag)
{
  const std::string ends
    = "file ends before its molecule: no ResidueFactoryMethod tag in binary stream.";
  struct Case { std::string bytes; bool failed; std::string message; };
  // An empty stream and a one-byte stream both run out before a whole tag, while a stream marked
  // bad before reading fails even though its tag bytes are there.
  const Case cases[] = {
    { "", false, ends },
    { std::string (1, '\0'), false, ends },
    { std::string ("\0R", 2), true,
      "read failure, no ResidueFactoryMethod tag in binary stream." },
  };
  for (const Case &c : cases)
    {
      std::stringbuf buf (c.bytes);
      iBinstream ibs (&buf);
      if (c.failed)
        ibs.setstate (std::ios_base::badbit);
      try
        {
          delete ResidueFactoryMethod::read (ibs);
          ADD_FAILURE () << c.bytes.size ();
        }
      catch (const FatalIntLibException &ex)
        {
          EXPECT_EQ (c.message, ex.what ()) << c.bytes.size ();
        }
    }
}

TEST (ResidueFactory, CreatedClasses)
{
  const Residue plain (ResidueType::rRC, ResId ('B', 7, ' '), { Atom (1, 1, 1, AtomType::aN1) });
  ExtendedResidue extended = twoAtoms ();

  std::unique_ptr<ResidueFactoryMethod> fm (new ExtendedResidueFM ());
  // The extended factory copies the plain residue into an ExtendedResidue, keeping its identifier,
  // type and N1 atom.
  std::unique_ptr<Residue> made (fm->createResidue (plain));
  // Without an argument it makes an empty residue of type rNull.
  std::unique_ptr<Residue> empty (fm->createResidue ());
  // Both residues are still used after the factory is gone.
  fm.reset ();
  EXPECT_NE (nullptr, dynamic_cast<ExtendedResidue *> (made.get ()));
  EXPECT_NE (nullptr, dynamic_cast<ExtendedResidue *> (empty.get ()));
  EXPECT_NE (made.get (), empty.get ());
  EXPECT_TRUE (*made == plain);
  EXPECT_EQ (1.0f, made->find (AtomType::aN1)->getZ ());
  EXPECT_TRUE (empty->empty ());
  EXPECT_EQ (ResidueType::rNull, empty->getType ());

  extended.transform (HomogeneousTransfo::translation (Vector3D (10, 0, 0)));
  ResidueFM plainFm;
  // The plain factory's copy is a plain Residue holding the placed coordinates, so C1* has x 1 +
  // 10 = 11.
  std::unique_ptr<Residue> copy (plainFm.createResidue (extended));
  EXPECT_EQ (nullptr, dynamic_cast<ExtendedResidue *> (copy.get ()));
  EXPECT_EQ (11.0f, copy->find (AtomType::aC1p)->getX ());
  std::unique_ptr<Residue> fresh (plainFm.createResidue ());
  const Residue &freshResidue = *fresh;
  // Typeid on the reference checks the exact class, not just a base.
  EXPECT_EQ (typeid (Residue), typeid (freshResidue));
}

TEST (ExtendedResidue, LazyPlacing)
{
  ExtendedResidue res = twoAtoms ();
  // Transform only records the frame, so the display still shows C1* at x 1 with placed 0.
  res.transform (HomogeneousTransfo::translation (Vector3D (10, 0, 0)));
  std::string shown = display (res);
  EXPECT_NE (std::string::npos, shown.find ("### ExtendedResidue status ###\n"));
  EXPECT_NE (std::string::npos, shown.find ("\t  0: (   1.000000"));
  EXPECT_NE (std::string::npos, shown.find ("# placed?: 0\n"));

  // Copying places the source; the copy is current.
  ExtendedResidue copy (res);
  EXPECT_NE (std::string::npos, display (copy).find ("# placed?: 1\n"));
  // The source residue itself now displays C1* at x 1 + 10 = 11.
  EXPECT_NE (std::string::npos, display (res).find ("\t  0: (  11.000000"));

  res.transform (HomogeneousTransfo::translation (Vector3D (0, 5, 0)));
  // The second translation composes with the first, putting C1* at x 11 and y 2 + 5 = 7, while the
  // copy's N9 keeps only the first, at x 14 and y 5.
  EXPECT_EQ (11.0f, res.find (AtomType::aC1p)->getX ());
  EXPECT_EQ (7.0f, res.find (AtomType::aC1p)->getY ());
  EXPECT_EQ (14.0f, copy.find (AtomType::aN9)->getX ());
  EXPECT_EQ (5.0f, copy.find (AtomType::aN9)->getY ());

  // A new atom inserted before placing lands where it was given; the others move.
  ExtendedResidue moved = twoAtoms ();
  moved.transform (HomogeneousTransfo::translation (Vector3D (0, 0, 1)));
  // P is given in global coordinates and stays at z 7, while C1* moves from z 3 to 4.
  moved.insert (Atom (7, 7, 7, AtomType::aP));
  EXPECT_EQ (3u, moved.size ());
  EXPECT_EQ (7.0f, moved.find (AtomType::aP)->getZ ());
  EXPECT_EQ (4.0f, moved.find (AtomType::aC1p)->getZ ());

  // The frame is replaced, not composed, by setReferential.
  moved.setReferential (HomogeneousTransfo ());
  // With the identity frame, C1* returns to z 3 and P goes to its stored local z, 7 - 1 = 6.
  EXPECT_EQ (3.0f, moved.find (AtomType::aC1p)->getZ ());
  EXPECT_EQ (6.0f, moved.find (AtomType::aP)->getZ ());
}

TEST (ExtendedResidue, AtomsOnBothSides)
{
  OpenExtended res (ResidueType::rRA, ResId ('A', 1, ' '),
                    std::vector<Atom> { Atom (1, 2, 3, AtomType::aC1p), Atom (4, 5, 6, AtomType::aN9) });
  res.transform (HomogeneousTransfo::translation (Vector3D (10, 0, 0)));
  // The created local atom starts at the origin, and its local (1, 1, 1) is found in global
  // coordinates at x 1 + 10 = 11.
  Atom *local = res._get_or_create (AtomType::aP);
  EXPECT_EQ (0.0f, local->getX ());
  local->set (1, 1, 1, AtomType::aP);
  EXPECT_EQ (11.0f, res.find (AtomType::aP)->getX ());

  // Erasing C1* removes it from both sides, leaving two global atoms and two local ones, N9 and P,
  // in local coordinates.
  res.erase (AtomType::aC1p);
  const std::string shown = display (res);
  EXPECT_NE (std::string::npos, shown.find ("# global atoms: 2 entries\n"));
  EXPECT_NE (std::string::npos, shown.find ("# local atoms: 2\n\t  0: (   4.000000   5.000000   6.000000 ) N9\n"
                                            "\t  1: (   1.000000   1.000000   1.000000 ) P\n"));

  // Assigning a plain residue gives the identity frame and local atoms equal to the model's.
  const Residue plain (ResidueType::rRU, ResId ('C', 2, ' '), { Atom (3, 3, 3, AtomType::aO4) });
  // The model's O4 at (3, 3, 3) is then found at x 3, and the display's sole local atom starts at
  // x 3.
  res.assign (plain);
  EXPECT_EQ (3.0f, res.find (AtomType::aO4)->getX ());
  EXPECT_NE (std::string::npos, display (res).find ("# local atoms: 1\n\t  0: (   3.000000"));

  // clear resets the frame and keeps the placing flag.
  res.transform (HomogeneousTransfo::translation (Vector3D (1, 0, 0)));
  // The translation by 1 made before clear no longer applies, so N1 given at x 2 is found at x 2.
  res.clear ();
  EXPECT_TRUE (res.empty ());
  EXPECT_NE (std::string::npos, display (res).find ("# placed?: 0\n"));
  res.insert (Atom (2, 0, 0, AtomType::aN1));
  EXPECT_EQ (2.0f, res.find (AtomType::aN1)->getX ());
}
