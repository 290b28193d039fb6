// Paths and cycles: their text forms (alone and inside the vector printer), the order used
// by every sort of the cycle-basis algorithms, and copying through clone.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <vector>

#include "Cycle.h"
#include "Exception.h"
#include "Path.h"
#include "stlio.h"
#include "TestSupport.h"

using namespace ribozen;

typedef Path<unsigned int, unsigned int> UPath;
typedef Cycle<unsigned int, unsigned int> UCycle;

namespace
{
  UPath path (std::vector<unsigned int> vertices, unsigned int value)
  {
    UPath p;
    p.assign (vertices.begin (), vertices.end ());
    p.setValue (value);
    return p;
  }

  UCycle cycle (std::vector<unsigned int> vertices, unsigned int value, unsigned int p, unsigned int q)
  {
    UCycle c (path (vertices, value));
    c.setP (p);
    c.setQ (q);
    return c;
  }

  template <class T>
  std::string printed (const T &t)
  {
    std::ostringstream oss;
    oss << t;
    return oss.str ();
  }
}

TEST (PathAndCycle, TextForms)
{
  struct Row { std::string shown, expected; };
  const Row rows[] = {
    { printed (UPath ()), "[ ] 0" },
    { printed (path ({ 3, 5 }, 2)), "[ 3 5 ] 2" },
    { printed (path ({ 7 }, 4294967295u)), "[ 7 ] 4294967295" },
    // Odd vertex count: no y field.
    { printed (cycle ({ 0, 1, 2 }, 3, 1, 2)), "[ 0 1 2 ] 3 r = 0 p = 1 q = 2" },
    // Even vertex count: y, the vertex after p, comes last.
    { printed (cycle ({ 0, 1, 2, 3 }, 4, 1, 3)), "[ 0 1 2 3 ] 4 r = 0 p = 1 q = 3 y = 2" },
    { printed (cycle ({ 9, 4, 6, 8 }, 4, 1, 3)), "[ 9 4 6 8 ] 4 r = 9 p = 4 q = 8 y = 6" },
    { printed (std::vector<UPath> { path ({ 0, 1 }, 1), UPath () }), "[[ 0 1 ] 1 [ ] 0]" },
    { printed (std::vector<UCycle> { cycle ({ 2, 1, 0 }, 3, 1, 2), cycle ({ 3, 0, 1, 2 }, 4, 1, 3) }),
      "[[ 2 1 0 ] 3 r = 2 p = 1 q = 0 [ 3 0 1 2 ] 4 r = 3 p = 0 q = 2 y = 1]" },
  };
  for (const Row &row : rows)
    EXPECT_EQ (row.expected, row.shown);

  // A cycle seen through a path reference or a path pointer keeps its own form.
  UCycle c = cycle ({ 0, 1, 2 }, 3, 1, 2);
  const UPath &asPath = c;
  EXPECT_EQ ("[ 0 1 2 ] 3 r = 0 p = 1 q = 2", printed (asPath));
  std::unique_ptr<UPath> copy (c.clone ());
  EXPECT_EQ ("[ 0 1 2 ] 3 r = 0 p = 1 q = 2", printed (*copy));
}

TEST (PathAndCycle, IllFormedCyclesPrintWithoutReadingOutside)
{
  EXPECT_EQ ("[ ] 0", printed (UCycle (UPath ())));
  EXPECT_EQ ("[ 4 5 ] 1 r = 4 p = 5 y = 4", printed (cycle ({ 4, 5 }, 1, 1, 7)));
  EXPECT_EQ ("[ 4 5 ] 1 r = 4 q = 5", printed (cycle ({ 4, 5 }, 1, 2, 1)));
  EXPECT_THROW (UCycle (UPath ()).getR (), NoSuchElementException);
  EXPECT_THROW (UCycle (UPath ()).getY (), NoSuchElementException);
  EXPECT_THROW (cycle ({ 4, 5 }, 1, 2, 1).getY (), NoSuchElementException);
}

TEST (PathAndCycle, Order)
{
  struct Row { UPath a, b; bool less; };
  const Row rows[] = {
    { path ({ 0, 1, 2, 3, 4, 5 }, 3), path ({ 0, 1 }, 4), true },   // value first
    { path ({ 0, 1 }, 4), path ({ 0, 1, 2, 3, 4, 5 }, 3), false },
    { path ({ 5, 6, 7 }, 4), path ({ 0, 1, 2, 3 }, 4), true },      // then vertex count
    { path ({ 0, 1, 4 }, 3), path ({ 0, 2, 3 }, 3), true },         // then the sequence
    { path ({ 0, 2, 3 }, 3), path ({ 0, 1, 4 }, 3), false },
    { path ({ 0, 1, 4 }, 3), path ({ 0, 1, 4 }, 3), false },        // never less than itself
    { path ({ 1 }, 0), path ({ 4294967295u }, 0), true },           // unsigned comparison
    { path ({}, 0), path ({ 0 }, 0), true },
  };
  for (const Row &row : rows)
    EXPECT_EQ (row.less, row.a < row.b) << printed (row.a) << " < " << printed (row.b);

  // p and q take no part in the order of cycles.
  UCycle c1 = cycle ({ 0, 1, 2, 3 }, 4, 1, 3);
  UCycle c2 = cycle ({ 0, 1, 2, 3 }, 4, 0, 2);
  EXPECT_FALSE (c1 < c2);
  EXPECT_FALSE (c2 < c1);
}

TEST (PathAndCycle, ConstructionAndCopy)
{
  UCycle c (path ({ 2, 1, 0 }, 3));
  EXPECT_EQ (0u, c.p);
  EXPECT_EQ (0u, c.q);
  EXPECT_EQ (2u, c.getP ());
  c.setP (1);
  c.setQ (2);
  EXPECT_EQ (2u, c.getR ());
  EXPECT_EQ (1u, c.getP ());
  EXPECT_EQ (0u, c.getQ ());
  EXPECT_EQ (0u, c.getY ());

  UCycle d (path ({ 9 }, 0));
  d = c;
  testsupport::assignToSelf (d);
  EXPECT_EQ (printed (c), printed (d));

  UPath a = path ({ 1, 2 }, 5);
  UPath b;
  b = a;
  testsupport::assignToSelf (b);
  EXPECT_TRUE (a == b);
  b.setValue (6);
  EXPECT_TRUE (a != b);
  EXPECT_EQ (6u, b.getValue ());
}

TEST (PathAndCycle, Rotation)
{
  struct Row { UPath path; size_t n; std::vector<unsigned int> expected; };
  const Row rows[] = {
    { path ({ 0, 1, 2, 3 }, 4), 1, { 1, 2, 3, 0 } },
    { path ({ 0, 1, 2, 3 }, 4), 3, { 3, 0, 1, 2 } },
    { path ({ 0, 1, 2, 3 }, 4), 0, { 0, 1, 2, 3 } },
    { path ({ 0, 1, 2, 3 }, 4), 4, { 0, 1, 2, 3 } },   // a whole turn
    { path ({ 0, 1, 2, 3 }, 4), 6, { 2, 3, 0, 1 } },   // one and a half turns
    { path ({ 7, 5, 7 }, 2), 2, { 7, 7, 5 } },         // a vertex met twice moves as any other
    { path ({ 9 }, 0), 5, { 9 } },
    { UPath (), 3, {} },
  };
  for (const Row &row : rows)
    {
      UPath turned = row.path;
      turned.rotate (row.n);
      EXPECT_EQ (row.expected, static_cast<const std::vector<unsigned int>&> (turned))
        << printed (row.path) << " by " << row.n;
      EXPECT_EQ (row.path.getValue (), turned.getValue ());
    }

  // Through a path reference a cycle turns its vertex list too.
  UCycle c = cycle ({ 2, 1, 0 }, 3, 1, 2);
  static_cast<UPath&> (c).rotate (2);
  EXPECT_EQ (path ({ 0, 2, 1 }, 3), static_cast<const UPath&> (c));
}

TEST (PathAndCycle, CycleEqualityCountsPAndQ)
{
  struct Row { UCycle a, b; bool equal; };
  const Row rows[] = {
    { cycle ({ 0, 1, 2, 3 }, 4, 1, 3), cycle ({ 0, 1, 2, 3 }, 4, 1, 3), true },
    { cycle ({ 0, 1, 2, 3 }, 4, 1, 3), cycle ({ 0, 1, 2, 3 }, 4, 0, 3), false },  // p only
    { cycle ({ 0, 1, 2, 3 }, 4, 1, 3), cycle ({ 0, 1, 2, 3 }, 4, 1, 2), false },  // q only
    { cycle ({ 0, 1, 2 }, 3, 1, 2), cycle ({ 0, 1, 2 }, 4, 1, 2), false },        // value
    { cycle ({ 0, 1, 2 }, 3, 1, 2), cycle ({ 0, 2, 1 }, 3, 1, 2), false },        // vertices
  };
  for (const Row &row : rows)
    {
      EXPECT_EQ (row.equal, row.a == row.b) << printed (row.a) << " == " << printed (row.b);
      EXPECT_EQ (!row.equal, row.a != row.b) << printed (row.a) << " != " << printed (row.b);
    }

  // Against a plain path, or seen as one, only the vertices and the value count.
  UCycle c = cycle ({ 0, 1, 2 }, 3, 1, 2);
  UPath same = path ({ 0, 1, 2 }, 3);
  EXPECT_TRUE (c == same);
  EXPECT_TRUE (same == c);
  EXPECT_FALSE (c != same);
  UCycle other = cycle ({ 0, 1, 2 }, 3, 0, 0);
  const UPath &asPath = other;
  EXPECT_FALSE (other == c);
  EXPECT_TRUE (asPath == c);
}

// The two arcs from the root: for the prototypes the union of minimum cycle bases builds,
// the arc to p, then y for an even cycle, then the arc to q reversed give the cycle back,
// and the arcs' values add up to the cycle's.
TEST (PathAndCycle, ArcsFromTheRoot)
{
  struct Row { UCycle c; UPath rp, rq; };
  const Row rows[] = {
    // A triangle, a square (y = 1), a pentagon and a hexagon (y = 2).
    { cycle ({ 2, 1, 0 }, 3, 1, 2), path ({ 2, 1 }, 1), path ({ 2, 0 }, 1) },
    { cycle ({ 3, 0, 1, 2 }, 4, 1, 3), path ({ 3, 0 }, 1), path ({ 3, 2 }, 1) },
    { cycle ({ 4, 0, 1, 2, 3 }, 5, 2, 3), path ({ 4, 0, 1 }, 2), path ({ 4, 3, 2 }, 2) },
    { cycle ({ 5, 0, 1, 2, 3, 4 }, 6, 2, 4), path ({ 5, 0, 1 }, 2), path ({ 5, 4, 3 }, 2) },
  };
  for (const Row &row : rows)
    {
      const UCycle &c = row.c;
      UPath rp = c.getRP ();
      UPath rq = c.getRQ ();
      EXPECT_EQ (row.rp, rp) << printed (c);
      EXPECT_EQ (row.rq, rq) << printed (c);

      bool even = c.size () % 2 == 0;
      UPath rebuilt = rp;
      if (even)
        rebuilt.push_back (c.getY ());
      rebuilt.insert (rebuilt.end (), rq.rbegin (), rq.rend () - 1);
      EXPECT_EQ (static_cast<const std::vector<unsigned int>&> (c),
                 static_cast<const std::vector<unsigned int>&> (rebuilt)) << printed (c);
      EXPECT_EQ (c.getValue (), rp.getValue () + rq.getValue () + (even ? 2 : 1)) << printed (c);
    }

  // Positions at the ends: the root alone; outside the vertex list, the getters' exception.
  EXPECT_EQ (path ({ 6 }, 0), cycle ({ 6, 7, 8 }, 3, 0, 0).getRP ());
  EXPECT_EQ (path ({ 6 }, 0), cycle ({ 6, 7, 8 }, 3, 0, 0).getRQ ());
  EXPECT_EQ (path ({ 6, 7, 8 }, 2), cycle ({ 6, 7, 8 }, 3, 2, 1).getRP ());
  EXPECT_EQ (path ({ 6, 8, 7 }, 2), cycle ({ 6, 7, 8 }, 3, 2, 1).getRQ ());
  EXPECT_THROW (cycle ({ 6, 7, 8 }, 3, 3, 1).getRP (), NoSuchElementException);
  EXPECT_THROW (cycle ({ 6, 7, 8 }, 3, 1, 3).getRQ (), NoSuchElementException);
  EXPECT_THROW (UCycle (UPath ()).getRP (), NoSuchElementException);
  EXPECT_THROW (UCycle (UPath ()).getRQ (), NoSuchElementException);
}

// A turned cycle keeps p, q and y on their vertices, so its arcs still end there and its
// text form shows all three, whatever the turn (up to two whole ones, p last included) and
// whether it is turned as a cycle or through a path reference: the hexagon and the square
// above.
TEST (PathAndCycle, TurnedCycleKeepsPQAndY)
{
  for (const UCycle &unturned : { cycle ({ 5, 0, 1, 2, 3, 4 }, 6, 2, 4), cycle ({ 0, 1, 2, 3 }, 4, 1, 3) })
    {
      const size_t count = unturned.size ();
      for (size_t n = 0; n <= 2 * count; ++n)
        {
          UCycle turned = unturned;
          turned.rotate (n);
          const std::string shown = printed (turned);
          EXPECT_EQ (unturned[n % count], turned.getR ()) << shown << " by " << n;
          EXPECT_EQ (unturned.getP (), turned.getP ()) << shown << " by " << n;
          EXPECT_EQ (unturned.getQ (), turned.getQ ()) << shown << " by " << n;
          EXPECT_EQ (unturned.getY (), turned.getY ()) << shown << " by " << n;
          EXPECT_EQ (unturned.getP (), turned.getRP ().back ()) << shown << " by " << n;
          EXPECT_EQ (unturned.getQ (), turned.getRQ ().back ()) << shown << " by " << n;
          EXPECT_EQ (printed (path (turned, turned.getValue ())) + " r = " + std::to_string (turned.getR ())
                     + " p = " + std::to_string (unturned.getP ()) + " q = " + std::to_string (unturned.getQ ())
                     + " y = " + std::to_string (unturned.getY ()),
                     shown) << " by " << n;

          UCycle asPath = unturned;
          static_cast<UPath&> (asPath).rotate (n);
          EXPECT_EQ (turned, asPath) << shown << " by " << n;
        }
    }

  // One step: the root 0, the arc 0 1 to p and the arc 0 5 4 3 to q.
  UCycle turned = cycle ({ 5, 0, 1, 2, 3, 4 }, 6, 2, 4);
  turned.rotate (1);
  EXPECT_EQ (path ({ 0, 1 }, 1), turned.getRP ());
  EXPECT_EQ (path ({ 0, 5, 4, 3 }, 3), turned.getRQ ());
}
