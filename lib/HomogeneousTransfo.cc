// HomogeneousTransfo: builders of rotations and translations, decomposition into axis and
// angle, the size of a motion and the text form.
#include "HomogeneousTransfo.h"

#include <algorithm>
#include <cmath>
#include <iomanip>

#include "Binstream.h"
#include "Exception.h"
#include "MathConstants.h"

namespace ribozen
{
  // Replaces this with this times t; applied to a point, t acts first and this second.
  HomogeneousTransfo&
  HomogeneousTransfo::operator*= (const HomogeneousTransfo &t)
  {
    *this = *this * t;
    return *this;
  }

  float
  HomogeneousTransfo::elementAt (unsigned int i, unsigned int j) const
  {
    // Maps each stored row and column to its member; the bottom row (0 0 0 1) is not stored and is
    // made up below.
    static float HomogeneousTransfo::* const stored[3][4] = {
      { &HomogeneousTransfo::m00, &HomogeneousTransfo::m01, &HomogeneousTransfo::m02, &HomogeneousTransfo::m03 },
      { &HomogeneousTransfo::m10, &HomogeneousTransfo::m11, &HomogeneousTransfo::m12, &HomogeneousTransfo::m13 },
      { &HomogeneousTransfo::m20, &HomogeneousTransfo::m21, &HomogeneousTransfo::m22, &HomogeneousTransfo::m23 }
    };

    if (i < 3 && j < 4)
      return this->*stored[i][j];
    if (i == 3 && j < 4)
      return j == 3 ? 1 : 0;

    // Any index past row 3 or column 3 ends here.
    raise<ArrayIndexOutOfBoundsException> ("lib/HomogeneousTransfo", RIBOZEN_FIXED_LINE (99),
                                           "index [", i, ",", j, "] out of 4X4 matrix bounds.");
  }

  // The 3x3 part with zero translation; getTranslation () * getRotation () rebuilds this
  // transform.
  HomogeneousTransfo
  HomogeneousTransfo::getRotation () const
  {
    return HomogeneousTransfo (m00, m01, m02, 0,
                               m10, m11, m12, 0,
                               m20, m21, m22, 0);
  }

  HomogeneousTransfo
  HomogeneousTransfo::getTranslation () const
  {
    return translation (m03, m13, m23);
  }

  // For theta near 0, a, b and c are tiny, which gives no usable direction; the identity leaves
  // all three at 0 and theta at atan2 (0, 2) = 0. Worked example: rotationZ (pi/2) gives a = b =
  // 0, c = -2 and theta = atan2 (2, 0) = pi/2, which takes the diagonal branch: k is about (0, 0,
  // -1), z is largest, den is -2 and the result is ((0, 0, -1), pi/2).
  std::pair<Vector3D, float>
  HomogeneousTransfo::getRotationVector () const
  {
    // The antisymmetric part gives -2 sin(theta) times the axis.
    float a = m12 - m21;
    float b = m20 - m02;
    float c = m01 - m10;
    float theta = (float) std::atan2 (std::sqrt ((double) (a * a + b * b + c * c)),
                                      (double) (m00 + m11 + m22 - 1));
    Vector3D axis;

    // The diagonal holds cos theta + (1 - cos theta) k^2 per component, which stays well
    // conditioned as sin theta goes to 0 near pi, where dividing a, b, c by 2 sin theta would not.
    if (theta >= kHalfPi<double>)
      {
        // Near pi the antisymmetric part vanishes: take the axis from the diagonal, signed by
        // the antisymmetric part, and the other components from the symmetric off-diagonal
        // sums relative to the largest one. Rounding can push a diagonal term below cos
        // theta: such a component is taken as zero.
        float ct = std::cos (theta);
        float vers = 1 - ct;
        float k[3];
        const float diag[3] = { m00, m11, m22 };
        const float sign[3] = { a, b, c };
        for (int n = 0; n < 3; ++n)
          {
            double q = std::max (0.0, (double) ((diag[n] - ct) / vers));
            // At theta exactly pi, a, b and c are all 0, so each component is taken as positive
            // and the others get their signs from the symmetric sums.
            k[n] = (float) ((sign[n] < 0 ? -1 : 1) * std::sqrt (q));
          }
        float ax = std::fabs (k[0]), ay = std::fabs (k[1]), az = std::fabs (k[2]);
        // The largest component is the divisor, so the symmetric sums (2 vers times a product of
        // two components) are never divided by a near-zero value.
        if (ax >= ay && ax >= az)
          {
            float den = 2 * k[0] * vers;
            axis.set (k[0], (m01 + m10) / den, (m20 + m02) / den);
          }
        else if (ay >= ax && ay >= az)
          {
            float den = 2 * k[1] * vers;
            axis.set ((m01 + m10) / den, k[1], (m12 + m21) / den);
          }
        else
          {
            float den = 2 * k[2] * vers;
            axis.set ((m20 + m02) / den, (m12 + m21) / den, k[2]);
          }
      }
    else if (theta > 0)
      {
        float d = (float) (2 * std::sin ((double) theta));
        axis.set (a / d, b / d, c / d);
      }

    // Normalising removes rounding from either branch; at theta 0 no branch set the axis, and the
    // length test avoids dividing by zero.
    float len = axis.length ();
    if (len > 0)
      axis /= len;
    return std::make_pair (axis, theta);
  }

  HomogeneousTransfo
  HomogeneousTransfo::rotate (const Vector3D &axis, float theta) const
  {
    return *this * rotation (axis, theta);
  }

  HomogeneousTransfo
  HomogeneousTransfo::rotateX (float theta) const
  {
    return *this * rotationX (theta);
  }

  HomogeneousTransfo
  HomogeneousTransfo::rotateY (float theta) const
  {
    return *this * rotationY (theta);
  }

  HomogeneousTransfo
  HomogeneousTransfo::rotateZ (float theta) const
  {
    return *this * rotationZ (theta);
  }

  HomogeneousTransfo
  HomogeneousTransfo::translate (const Vector3D &t) const
  {
    return *this * translation (t);
  }

  HomogeneousTransfo
  HomogeneousTransfo::translate (float x, float y, float z) const
  {
    return *this * translation (x, y, z);
  }

  // Uses the transpose of the 3x3 part as its inverse, with translation -R^T t: exact only while
  // that part stays orthonormal, approximate once rounding has drifted it.
  HomogeneousTransfo
  HomogeneousTransfo::invert_unstable () const
  {
    return HomogeneousTransfo
      (m00, m10, m20, -(m00 * m03 + m10 * m13 + m20 * m23),
       m01, m11, m21, -(m01 * m03 + m11 * m13 + m21 * m23),
       m02, m12, m22, -(m02 * m03 + m12 * m13 + m22 * m23));
  }

  // theta is the rotation angle, in [0, pi]; the translation length squared and alpha_square times
  // theta squared are returned separately through the references. Example: translation (3, 4, 0)
  // has theta = atan2 (0, 2) = 0, so tvalue2 = 25, rvalue2 = 0, and the strength is 5.
  float
  HomogeneousTransfo::strength (float &tvalue2, float &rvalue2) const
  {
    float dx = m21 - m12;
    float dy = m02 - m20;
    float dz = m10 - m01;
    float theta = std::atan2 (std::sqrt (dx * dx + dy * dy + dz * dz), m00 + m11 + m22 - 1);

    tvalue2 = m03 * m03 + m13 * m13 + m23 * m23;
    rvalue2 = alpha_square * theta * theta;
    return std::sqrt (tvalue2 + rvalue2);
  }

  float
  HomogeneousTransfo::squareDistance (const HomogeneousTransfo &m) const
  {
    float d = distance (m);
    return d * d;
  }

  // The strength of the relative motion that takes this transform to m.
  float
  HomogeneousTransfo::distance_unstable (const HomogeneousTransfo &m) const
  {
    return (invert_unstable () * m).strength ();
  }

  // Root mean square over the 12 stored elements, rotation and translation entries mixed without
  // weights; the fixed bottom row is left out.
  double
  HomogeneousTransfo::euclidianRMSD (const HomogeneousTransfo &t) const
  {
    double sum = 0;
    for (unsigned int i = 0; i < 3; ++i)
      for (unsigned int j = 0; j < 4; ++j)
        {
          double diff = (double) elementAt (i, j) - (double) t.elementAt (i, j);
          sum += diff * diff;
        }
    return std::sqrt (sum / 12);
  }

  // Fixed notation and precision stay set on the stream afterwards.
  std::ostream&
  HomogeneousTransfo::write (std::ostream &os) const
  {
    // Right adjustment, like fixed notation and precision, stays set; all four rows are printed,
    // the implicit one included, each value 16 wide.
    os.setf (std::ios::right, std::ios::adjustfield);
    os.setf (std::ios::fixed, std::ios::floatfield);
    os.precision (11);
    for (unsigned int i = 0; i < 4; ++i)
      {
        os << "| ";
        for (unsigned int j = 0; j < 4; ++j)
          os << (j == 0 ? "" : " ") << std::setw (16) << elementAt (i, j);
        os << " |" << std::endl;
      }
    return os;
  }

  // Column-major, all 16 values including the implicit bottom row; read () expects exactly this
  // order.
  oBinstream&
  HomogeneousTransfo::write (oBinstream &obs) const
  {
    for (unsigned int j = 0; j < 4; ++j)
      for (unsigned int i = 0; i < 4; ++i)
        obs << elementAt (i, j);
    return obs;
  }

  iBinstream&
  HomogeneousTransfo::read (iBinstream &ibs)
  {
    // The bottom-row values are read to keep the stream in step but then dropped, as the bottom
    // row is always 0 0 0 1.
    float column[4][4] = {};
    for (unsigned int j = 0; j < 4; ++j)
      for (unsigned int i = 0; i < 4; ++i)
        ibs >> column[j][i];
    set (column[0][0], column[1][0], column[2][0], column[3][0],
         column[0][1], column[1][1], column[2][1], column[3][1],
         column[0][2], column[1][2], column[2][2], column[3][2]);
    return ibs;
  }

  // Positive theta turns counterclockwise seen from the positive axis: rotationZ (pi/2) sends (1,
  // 0, 0) to (0, 1, 0).
  HomogeneousTransfo
  HomogeneousTransfo::rotationX (float theta)
  {
    float s = std::sin (theta);
    float c = std::cos (theta);
    return HomogeneousTransfo (1, 0, 0, 0,
                               0, c, -s, 0,
                               0, s, c, 0);
  }

  HomogeneousTransfo
  HomogeneousTransfo::rotationY (float theta)
  {
    float s = std::sin (theta);
    float c = std::cos (theta);
    return HomogeneousTransfo (c, 0, s, 0,
                               0, 1, 0, 0,
                               -s, 0, c, 0);
  }

  HomogeneousTransfo
  HomogeneousTransfo::rotationZ (float theta)
  {
    float s = std::sin (theta);
    float c = std::cos (theta);
    return HomogeneousTransfo (c, -s, 0, 0,
                               s, c, 0, 0,
                               0, 0, 1, 0);
  }

  // The axis is normalised first, so its length does not matter; this is Rodrigues' rotation
  // formula written out per element.
  HomogeneousTransfo
  HomogeneousTransfo::rotation (const Vector3D &axis, float theta)
  {
    Vector3D k = axis.normalize ();
    float x = k.x, y = k.y, z = k.z;
    float s = std::sin (theta);
    float c = std::cos (theta);
    float v = 1 - c;
    return HomogeneousTransfo (v * x * x + c, v * x * y - z * s, v * x * z + y * s, 0,
                               v * x * y + z * s, v * y * y + c, v * y * z - x * s, 0,
                               v * x * z - y * s, v * y * z + x * s, v * z * z + c, 0);
  }

  HomogeneousTransfo
  HomogeneousTransfo::translation (float x, float y, float z)
  {
    return HomogeneousTransfo (1, 0, 0, x,
                               0, 1, 0, y,
                               0, 0, 1, z);
  }

  HomogeneousTransfo
  HomogeneousTransfo::translation (const Vector3D &t)
  {
    return translation (t.x, t.y, t.z);
  }

  std::ostream&
  operator<< (std::ostream &os, const HomogeneousTransfo &obj)
  {
    return obj.write (os);
  }

  oBinstream&
  operator<< (oBinstream &obs, const HomogeneousTransfo &obj)
  {
    return obj.write (obs);
  }

  iBinstream&
  operator>> (iBinstream &ibs, HomogeneousTransfo &obj)
  {
    return obj.read (ibs);
  }
}
