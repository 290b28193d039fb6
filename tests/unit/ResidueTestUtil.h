// Helpers shared by the residue geometry tests: building a residue from a list of atoms,
// comparing points, and capturing what gOut prints at a given verbosity.
#ifndef PAIRSCRIBE_TESTS_RESIDUETESTUTIL_H
#define PAIRSCRIBE_TESTS_RESIDUETESTUTIL_H

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>

#include "Atom.h"
#include "AtomType.h"
#include "HomogeneousTransfo.h"
#include "Messagestream.h"
#include "Residue.h"
#include "TestSupport.h"
#include "Vector3D.h"

namespace restest
{
  struct AtomRow
  {
    const ribozen::AtomType *type;
    float x, y, z;
  };

  // Inserts the atoms in the order given (no finalize).
  inline void fill (ribozen::Residue &res, std::initializer_list<AtomRow> rows)
  {
    for (const AtomRow &r : rows)
      res.insert (ribozen::Atom (r.x, r.y, r.z, r.type));
  }

  inline ::testing::AssertionResult near (const ribozen::Vector3D &got,
                                          const ribozen::Vector3D &want, float tol)
  {
    float d = got.distance (want);
    if (d <= tol)
      return ::testing::AssertionSuccess ();
    return ::testing::AssertionFailure ()
      << "got (" << got.x << ", " << got.y << ", " << got.z << "), want (" << want.x << ", "
      << want.y << ", " << want.z << "), off by " << d;
  }

  // The position of an atom of the residue; fails the test when absent.
  inline ribozen::Vector3D at (const ribozen::Residue &res, const ribozen::AtomType *t)
  {
    ribozen::Residue::const_iterator it = res.find (t);
    EXPECT_TRUE (it != res.end ()) << "no atom " << t;
    return it == res.end () ? ribozen::Vector3D () : ribozen::Vector3D (*it);
  }

  // The column c (0-2 rotation, 3 translation) of a transformation.
  inline ribozen::Vector3D column (const ribozen::HomogeneousTransfo &m, unsigned int c)
  {
    return ribozen::Vector3D (m.elementAt (0, c), m.elementAt (1, c), m.elementAt (2, c));
  }

  // What gOut prints while f runs at the given verbosity.
  using testsupport::outAtLevel;

  // One line for what a PDB file carries of a residue: identifier, type and every atom other
  // than pseudo-atoms and lone pairs, in the stream's precision. Written and read-back
  // structures compare through it.
  inline void digest (std::ostream &out, const ribozen::Residue &res)
  {
    out << res.getResId () << " " << res.getType () << ":";
    for (ribozen::Residue::const_iterator it = res.begin (); it != res.end (); ++it)
      if (! it->getType ()->isPseudo () && ! it->getType ()->isLonePair ())
        out << " " << it->getType () << "(" << it->getX () << "," << it->getY ()
            << "," << it->getZ () << ")";
    out << "\n";
  }
}

#endif
