// Vectors and homogeneous transformations: angles and torsions, composition order, inverse,
// decomposition into axis and angle, size of a motion and the text forms.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "Binstream.h"
#include "Exception.h"
#include "HomogeneousTransfo.h"
#include "TestSupport.h"
#include "Vector3D.h"

using namespace ribozen;
using testsupport::bytes;

namespace
{
  // Single-precision pi; several checks compare angles exactly against this float, so clamped
  // results must land on it.
  const float kPi = 3.1415927f;

  // Compares coordinate by coordinate with an absolute tolerance, 1e-5 unless a test passes its
  // own.
  void expectNear (const Vector3D &expected, const Vector3D &actual, float tol = 1e-5f)
  {
    EXPECT_NEAR (expected.x, actual.x, tol);
    EXPECT_NEAR (expected.y, actual.y, tol);
    EXPECT_NEAR (expected.z, actual.z, tol);
  }

  // Checks all sixteen elements, the fixed bottom row included, against the identity.
  void expectIdentity (const HomogeneousTransfo &t, float tol)
  {
    for (unsigned int i = 0; i < 4; ++i)
      for (unsigned int j = 0; j < 4; ++j)
        EXPECT_NEAR (i == j ? 1.0f : 0.0f, t.elementAt (i, j), tol) << i << "," << j;
  }
}

TEST (Vector3D, Arithmetic)
{
  Vector3D v (3, 0, 4);
  // normalize returns a unit copy: 3/5 and 4/5. The next check shows that v itself keeps its
  // length of 5.
  expectNear (Vector3D (0.6f, 0, 0.8f), v.normalize ());
  EXPECT_EQ (Vector3D (3, 0, 4), v);
  EXPECT_EQ (5.0f, v.length ());
  EXPECT_EQ (Vector3D (0, 0, 1), Vector3D (1, 0, 0).cross (Vector3D (0, 1, 0)));
  EXPECT_EQ (Vector3D (0, 0, -1), Vector3D (0, 1, 0).cross (Vector3D (1, 0, 0)));
  EXPECT_EQ (Vector3D (4, -2, 8), (v + Vector3D (1, -2, 4)));
  // Division by a scalar divides each coordinate, so 4/3 appears only in z.
  EXPECT_EQ (Vector3D (1, 0, 4.0f / 3), Vector3D (3, 0, 4) / 3);
  EXPECT_EQ (Vector3D (6, 0, 8), 2.0f * v);
  // Dot product: 3·1 + 0·5 + 4·2 = 11.
  EXPECT_EQ (11.0f, v * Vector3D (1, 5, 2));
  // Squared distance from the origin to (3, 0, 4): 9 + 16 = 25.
  EXPECT_EQ (25.0f, Vector3D ().squareDistance (v));
}

TEST (Vector3D, AngleClampsToExactlyZeroAndPi)
{
  Vector3D p (0.1f, 0.2f, 0.3f);
  // One arm of the angle at p has zero length here, and the result must be exactly zero, not
  // merely small.
  EXPECT_EQ (0.0f, p.angle (p, Vector3D (1, 1, 1)));
  // The angle is measured at the calling point between the two arguments: the x and y axes give a
  // right angle.
  EXPECT_NEAR (kPi / 2, Vector3D ().angle (Vector3D (1, 0, 0), Vector3D (0, 3, 0)), 1e-6f);
  // Collinear points whose computed cosine rounds outside [-1, 1] must not give NaN.
  int clampedHigh = 0, clampedLow = 0;
  for (int n = 1; n <= 200; ++n)
    {
      // The direction changes with n, so each of the 200 cases rounds its cosine differently and
      // some fall just past ±1.
      Vector3D dir (0.1f * n, 0.7f / n, 0.3f);
      Vector3D a = p + dir * 0.37f;
      Vector3D same = p + dir * 1.91f;
      Vector3D opposite = p - dir * 2.3f;
      float s = p.angle (a, same);
      float o = p.angle (a, opposite);
      ASSERT_FALSE (std::isnan (s));
      ASSERT_FALSE (std::isnan (o));
      EXPECT_LT (s, 1e-3f);
      EXPECT_GT (o, kPi - 1e-3f);
      // These count only exact hits on 0 and kPi; the checks after the loop need at least one at
      // each end, proving the clamp was taken.
      clampedHigh += (s == 0.0f);
      clampedLow += (o == kPi);
    }
  EXPECT_GT (clampedHigh, 0);
  EXPECT_GT (clampedLow, 0);
}

TEST (Vector3D, TorsionSignTable)
{
  // The central bond runs from the origin up z to c. d's offset from c in the xy plane sets the
  // angle: toward a gives 0, away from a gives pi, and +y gives +pi/2.
  const Vector3D b (0, 0, 0), a (1, 0, 0), c (0, 0, 1);
  struct { Vector3D d; float expected; } cases[] = {
    { Vector3D (0, 1, 1), kPi / 2 },
    { Vector3D (0, -1, 1), -kPi / 2 },
    { Vector3D (1, 0, 1), 0 },
    { Vector3D (-1, 0, 1), kPi },
    { Vector3D (-1, 1e-7f, 3), kPi },
  };
  // EXPECT_FLOAT_EQ allows a few ulps. The last case is an almost planar trans chain with a tiny
  // positive y offset, which must still give pi.
  for (const auto &tc : cases)
    EXPECT_FLOAT_EQ (tc.expected, b.torsionAngle (a, c, tc.d)) << tc.d;
  // The exactly planar trans chain is +pi, never -pi.
  EXPECT_EQ (kPi, b.torsionAngle (a, c, Vector3D (-1, 0, 1)));
  // Shifting the whole chain keeps the angle.
  Vector3D s (2.5f, -1, 7);
  // Adding the same vector s to all four points must leave the torsion at -pi/2.
  EXPECT_NEAR (-kPi / 2, (b + s).torsionAngle (a + s, c + s, Vector3D (0, -1, 1) + s), 1e-5f);
  // A degenerate chain gives not-a-number, not some angle.
  EXPECT_TRUE (std::isnan (b.torsionAngle (Vector3D (0, 0, 2), c, Vector3D (0, 1, 1))));
}

TEST (Vector3D, TextFormLeavesFormatSet)
{
  std::ostringstream oss;
  // Neither scientific nor left alignment reaches the output: each coordinate prints in fixed
  // notation, six decimals, right-aligned in eleven characters.
  oss << std::scientific << std::left << Vector3D (1, -2.5f, 0);
  EXPECT_EQ ("(   1.000000  -2.500000   0.000000 )", oss.str ());
  oss.str ("");
  // A float printed after a vector also comes out in fixed notation with six decimals, so the
  // vector leaves that format set on the stream.
  oss << Vector3D () << " " << 0.5f;
  EXPECT_EQ ("(   0.000000   0.000000   0.000000 ) 0.500000", oss.str ());
}

TEST (Vector3D, Transform)
{
  Vector3D p (1, 2, 3);
  p.transform (HomogeneousTransfo ());
  EXPECT_EQ (Vector3D (1, 2, 3), p);
  // A translation adds its offset: (1, 2, 3) + (1, -1, 0.5) = (2, 1, 3.5).
  p.transform (HomogeneousTransfo::translation (1, -1, 0.5f));
  EXPECT_EQ (Vector3D (2, 1, 3.5f), p);
  // Every coordinate comes from the old point.
  p.transform (HomogeneousTransfo (0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0));
  // The rows pick the old y, z and x, so (2, 1, 3.5) becomes (1, 3.5, 2). Overwriting coordinates
  // one by one would feed a new value into a later one.
  EXPECT_EQ (Vector3D (1, 3.5f, 2), p);
}

TEST (HomogeneousTransfo, ElementAtBounds)
{
  // The twelve values fill the top three rows, row by row. Element (1, 3) = 8 is row 1's
  // translation, and the bottom row is always (0, 0, 0, 1).
  HomogeneousTransfo t (1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12);
  EXPECT_EQ (8.0f, t.elementAt (1, 3));
  EXPECT_EQ (9.0f, t.elementAt (2, 0));
  EXPECT_EQ (1.0f, t.elementAt (3, 3));
  EXPECT_EQ (0.0f, t.elementAt (3, 0));
  // Both an out-of-range row and an out-of-range column are rejected with the same message
  // pattern.
  struct { unsigned int i, j; const char *message; } cases[] = {
    { 4, 0, "ArrayIndexOutOfBoundsException: index [4,0] out of 4X4 matrix bounds." },
    { 0, 4, "ArrayIndexOutOfBoundsException: index [0,4] out of 4X4 matrix bounds." },
  };
  for (const auto &tc : cases)
    {
      try
        {
          t.elementAt (tc.i, tc.j);
          ADD_FAILURE () << "no exception for " << tc.i << "," << tc.j;
        }
      catch (const ArrayIndexOutOfBoundsException &ex)
        {
          EXPECT_STREQ (tc.message, ex.what ());
          // The exception also carries the library file and line it was raised at, beyond its
          // message.
          EXPECT_EQ ("lib/HomogeneousTransfo", ex.getFileName ());
          EXPECT_EQ (99, ex.getLine ());
        }
    }
}

TEST (HomogeneousTransfo, InverseOfAffineTransformation)
{
  // Scaled, sheared and translated: a transposed linear part would not invert it.
  HomogeneousTransfo t (2, 0.5f, 0, 1,
                        0, 3, -0.25f, -2,
                        0.1f, 0, 0.5f, 4);
  // A general affine inverse is needed: both products must be the identity, and a point must
  // survive the round trip.
  HomogeneousTransfo inv = t.invert ();
  expectIdentity (t * inv, 1e-5f);
  expectIdentity (inv * t, 1e-5f);
  expectNear (Vector3D (1, 2, 3), inv * (t * Vector3D (1, 2, 3)));

  // invert_unstable is exercised only on a rigid motion, a rotation followed by a translation.
  HomogeneousTransfo rigid = HomogeneousTransfo::rotation (Vector3D (1, 2, 2), 0.7f).translate (3, 1, 2);
  expectIdentity (rigid.invert_unstable () * rigid, 1e-5f);
}

TEST (HomogeneousTransfo, CompositionOrder)
{
  for (float theta : { 0.3f, 2.0f })
    {
      // Builder methods multiply on the right. Here the rotation is applied first and the
      // translation last, so the origin still lands on (1, 2, 3).
      HomogeneousTransfo a = HomogeneousTransfo::translation (1, 2, 3).rotateZ (theta);
      expectNear (Vector3D (1, 2, 3), a * Vector3D ());
      // The translation is applied first and then rotated, so the origin ends at (cos θ, sin θ,
      // 0). A large angle of 2 rad is included to catch any sign slip.
      HomogeneousTransfo b = HomogeneousTransfo::rotationZ (theta).translate (Vector3D (1, 0, 0));
      expectNear (Vector3D (std::cos (theta), std::sin (theta), 0), b * Vector3D ());
      expectNear (Vector3D (std::cos (theta), std::sin (theta), 0),
                  HomogeneousTransfo::rotationZ (theta) * Vector3D (1, 0, 0));
    }
  // Right-hand rule about each axis; the general rotation agrees with the axis builders.
  expectNear (Vector3D (0, 0, 1), HomogeneousTransfo::rotationX (kPi / 2) * Vector3D (0, 1, 0));
  expectNear (Vector3D (1, 0, 0), HomogeneousTransfo::rotationY (kPi / 2) * Vector3D (0, 0, 1));
  expectNear (Vector3D (0, 0, 1),
              HomogeneousTransfo ().rotate (Vector3D (2, 0, 0), kPi / 2) * Vector3D (0, 1, 0));
  HomogeneousTransfo m = HomogeneousTransfo::translation (1, 0, 0);
  // *= multiplies on the right, giving exactly the same matrix as the chained rotateY.
  m *= HomogeneousTransfo::rotationY (0.4f);
  EXPECT_EQ (0.0, m.euclidianRMSD (HomogeneousTransfo::translation (1, 0, 0).rotateY (0.4f)));
}

TEST (HomogeneousTransfo, AlignAndFrame)
{
  // align puts the origin at the first point, the y axis toward the second and the third point in
  // the yz plane with positive z. These inputs already lie that way, so the result is the
  // identity.
  HomogeneousTransfo f = HomogeneousTransfo::align (Vector3D (0, 0, 0), Vector3D (0, 2, 0),
                                                    Vector3D (0, 0, 3));
  EXPECT_EQ (0.0, f.euclidianRMSD (HomogeneousTransfo ()));

  Vector3D p1 (1, 2, 3), p2 (1, 5, 7), p3 (4, 2, 9);
  HomogeneousTransfo g = HomogeneousTransfo::align (p1, p2, p3);
  HomogeneousTransfo local = g.invert ();
  expectNear (Vector3D (), local * p1);
  Vector3D q2 = local * p2, q3 = local * p3;
  // In the local frame the second point sits on +y at distance |(0, 3, 4)| = 5 from the first.
  expectNear (Vector3D (0, 5, 0), q2);
  EXPECT_NEAR (0.0f, q3.x, 1e-5f);
  EXPECT_GT (q3.z, 0.0f);

  // frame takes the x, y and z axes and the origin as its four columns. The row-by-row constructor
  // therefore lists 1, 4, 7, 10 as row 0.
  HomogeneousTransfo h = HomogeneousTransfo::frame (Vector3D (1, 2, 3), Vector3D (4, 5, 6),
                                                    Vector3D (7, 8, 9), Vector3D (10, 11, 12));
  EXPECT_EQ (0.0, h.euclidianRMSD (HomogeneousTransfo (1, 4, 7, 10, 2, 5, 8, 11, 3, 6, 9, 12)));
}

TEST (HomogeneousTransfo, StrengthAndDistance)
{
  // A pure translation's strength is its length: |(3, 4, 0)| = 5.
  EXPECT_FLOAT_EQ (5.0f, HomogeneousTransfo::translation (3, 4, 0).strength ());
  float tvalue2 = -1, rvalue2 = -1;
  // The two out parameters receive the squared translation and rotation parts; the strength is the
  // square root of their sum, here sqrt(0 + 6.927424).
  EXPECT_FLOAT_EQ (std::sqrt (6.927424f), HomogeneousTransfo::rotationX (1).strength (tvalue2, rvalue2));
  EXPECT_EQ (0.0f, tvalue2);
  EXPECT_FLOAT_EQ (6.927424f, rvalue2);

  HomogeneousTransfo id;
  EXPECT_EQ (0.0f, id.distance (id));
  HomogeneousTransfo t = HomogeneousTransfo::rotation (Vector3D (1, -1, 2), 1.2f).translate (3, -4, 5);
  // Distance to itself is only near zero, within 1e-3, as it goes through an inverse.
  EXPECT_NEAR (0.0f, t.distance (t), 1e-3f);
  // The motion from one placement to the other, measured in the first one's frame.
  HomogeneousTransfo u = t.translate (0, 3, 4);
  // u moves t by (0, 3, 4) expressed in t's own frame. The distance is the length of that offset,
  // 5, and its square is 25.
  EXPECT_NEAR (5.0f, t.distance (u), 1e-4f);
  EXPECT_NEAR (25.0f, t.squareDistance (u), 1e-3f);
}

TEST (HomogeneousTransfo, EuclidianRMSDCoversAllElements)
{
  HomogeneousTransfo id;
  // Changing only the first column must count.
  HomogeneousTransfo t (1, 0, 0, 0, 2, 1, 0, 0, 0, 0, 1, 0);
  // Only element (1, 0) differs, by 2. Averaging the squared 4 over the twelve top-row elements
  // gives sqrt(4/12).
  EXPECT_DOUBLE_EQ (std::sqrt (4.0 / 12), id.euclidianRMSD (t));
  // Every one of the twelve elements is off by 1, so the RMSD is exactly 1.
  EXPECT_DOUBLE_EQ (std::sqrt (12.0 / 12),
                    id.euclidianRMSD (HomogeneousTransfo (2, 1, 1, 1, 1, 2, 1, 1, 1, 1, 2, 1)));
}

TEST (HomogeneousTransfo, RotationVectorDocumentedCases)
{
  // The identity yields a zero axis with a zero angle.
  std::pair<Vector3D, float> r = HomogeneousTransfo ().getRotationVector ();
  EXPECT_EQ (Vector3D (), r.first);
  EXPECT_EQ (0.0f, r.second);

  r = HomogeneousTransfo::rotationX (0.5f).getRotationVector ();
  // The axis comes back negated relative to the one rotationX builds about, while the angle stays
  // positive.
  expectNear (Vector3D (-1, 0, 0), r.first);
  EXPECT_FLOAT_EQ (0.5f, r.second);

  r = HomogeneousTransfo::rotation (Vector3D (1, 1, 1), 2).getRotationVector ();
  float k = 1 / std::sqrt (3.0f);
  expectNear (Vector3D (-k, -k, -k), r.first);
  EXPECT_FLOAT_EQ (2.0f, r.second);
}

TEST (HomogeneousTransfo, RotationVectorLargeAnglesAreFinite)
{
  // Rotations at or beyond a right angle about the coordinate axes used to give NaN or
  // rounding-dominated axes.
  const Vector3D axes[] = { Vector3D (1, 0, 0), Vector3D (0, 1, 0), Vector3D (0, 0, 1),
                            Vector3D (0, 0, -1), Vector3D (1, -2, 0.5f), Vector3D (-3, 1, 2) };
  for (const Vector3D &axis : axes)
    for (float theta : { 1.5707964f, 1.6f, 2.0f, 3.0f })
      {
        SCOPED_TRACE (testing::Message () << axis << " by " << theta);
        // Each axis is combined with angles from just past a right angle up to 3 rad; the rebuild
        // below uses the negated axis to undo the sign convention.
        HomogeneousTransfo m = HomogeneousTransfo::rotation (axis, theta);
        std::pair<Vector3D, float> r = m.getRotationVector ();
        ASSERT_TRUE (std::isfinite (r.first.x) && std::isfinite (r.first.y) && std::isfinite (r.first.z));
        // The builder's axis need not be unit length, so the expected value is its normalized
        // negation.
        expectNear (-axis.normalize (), r.first, 1e-4f);
        EXPECT_NEAR (theta, r.second, 1e-5f);
        // The axis and angle rebuild the same rotation.
        EXPECT_LT (m.euclidianRMSD (HomogeneousTransfo::rotation (-r.first, r.second)), 1e-5);
      }
  std::pair<Vector3D, float> r = HomogeneousTransfo::rotationZ (3.0f).getRotationVector ();
  expectNear (Vector3D (0, 0, -1), r.first);
  r = HomogeneousTransfo::rotationY (2.0f).getRotationVector ();
  expectNear (Vector3D (0, -1, 0), r.first);
}

TEST (HomogeneousTransfo, TextFormLeavesFormatSet)
{
  std::ostringstream oss;
  // A 4x4 matrix prints as one bracketed row per line, each element fixed with eleven decimals in
  // seventeen characters, regardless of the scientific flag.
  oss << std::scientific << HomogeneousTransfo (1, 0, 0, -2.5f, 0, 1, 0, 0, 0, 0, 1, 10);
  const char *expected =
    "|    1.00000000000    0.00000000000    0.00000000000   -2.50000000000 |\n"
    "|    0.00000000000    1.00000000000    0.00000000000    0.00000000000 |\n"
    "|    0.00000000000    0.00000000000    1.00000000000   10.00000000000 |\n"
    "|    0.00000000000    0.00000000000    0.00000000000    1.00000000000 |\n";
  EXPECT_EQ (expected, oss.str ());
  oss.str ("");
  // After a matrix the stream stays in fixed notation with eleven decimals.
  oss << 0.5f;
  EXPECT_EQ ("0.50000000000", oss.str ());
}

TEST (Geometry, BinaryForms)
{
  // The binary stream writes each float as four bytes, one after another.
  std::stringbuf buf;
  oBinstream obs (&buf);
  obs << Vector3D (1, -2, 0.5f);
  // A vector is exactly three floats, x, y and z, with nothing around them.
  EXPECT_EQ (bytes ({ 0x3F, 0x80, 0, 0, 0xC0, 0, 0, 0, 0x3F, 0, 0, 0 }), buf.str ());

  buf.str ("");
  // A transform is written as all sixteen floats, bottom row included.
  obs << HomogeneousTransfo ();
  std::string one = bytes ({ 0x3F, 0x80, 0, 0 }), zero (4, '\0');
  std::string column[4] = { one + zero + zero + zero, zero + one + zero + zero,
                            zero + zero + one + zero, zero + zero + zero + one };
  // The bytes follow the columns of the matrix in order, not its rows.
  EXPECT_EQ (column[0] + column[1] + column[2] + column[3], buf.str ());

  // Round trips; the stored bottom row is dropped unread.
  HomogeneousTransfo t = HomogeneousTransfo::rotation (Vector3D (1, 2, -1), 2.5f).translate (-3, 0.25f, 7);
  // One 16-float transform followed by a 3-float vector.
  buf.str ("");
  obs << t << Vector3D (-1.5f, 3e-7f, 1e6f);
  std::string stored = buf.str ();
  // 16 × 4 + 3 × 4 = 76 bytes.
  ASSERT_EQ (76u, stored.size ());
  // In column order, floats 3, 7, 11 and 15 are the bottom-row entries. Overwriting them with
  // arbitrary bytes and still reading t back shows the reader skips them.
  for (int n : { 3, 7, 11, 15 })
    stored.replace (4 * n, 4, bytes ({ 0x41, 0x20, 0x12, 0x34 }));
  std::stringbuf in (stored);
  iBinstream ibs (&in);
  // Starting from all zeros, an exact match afterwards proves the read filled every element of the
  // top three rows.
  HomogeneousTransfo back (0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  Vector3D v;
  ibs >> back >> v;
  EXPECT_TRUE (ibs.good ());
  // The bytes round-trip unchanged, so an exact match is expected even for the rotation.
  EXPECT_EQ (0.0, t.euclidianRMSD (back));
  EXPECT_EQ (Vector3D (-1.5f, 3e-7f, 1e6f), v);

  // A truncated vector shows in the stream state.
  std::stringbuf shortBuf (stored.substr (0, 8));
  // Only 8 of the vector's 12 bytes are present, so the read must set the fail state.
  iBinstream shortIbs (&shortBuf);
  shortIbs >> v;
  EXPECT_TRUE (shortIbs.fail ());
}
