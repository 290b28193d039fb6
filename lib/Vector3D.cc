// Vector3D: angles, torsions, transformation and the text form of points.
#include "Vector3D.h"

#include <iomanip>

#include "Binstream.h"
#include "HomogeneousTransfo.h"
#include "MathConstants.h"

namespace ribozen
{
  namespace
  {
    // The single-precision value of pi that the angles clamp to.
  }

  float
  Vector3D::angle (const Vector3D &a, const Vector3D &c) const
  {
    Vector3D u = a - *this;
    Vector3D v = c - *this;
    float lengths = u.length () * v.length ();

    if (lengths == 0)
      return 0;
    // Collinear points can round the cosine just outside [-1, 1]: clamp instead of NaN.
    float cosine = u.dot (v) / lengths;
    if (cosine > 1)
      return 0;
    if (cosine < -1)
      return kPi<float>;
    return std::acos (cosine);
  }

  float
  Vector3D::torsionAngle (const Vector3D &a, const Vector3D &c, const Vector3D &d) const
  {
    Vector3D bc = c - *this;
    Vector3D ba = a - *this;
    Vector3D cd = d - c;
    float bc2 = bc.dot (bc);
    float k1 = ba.dot (bc) / bc2;
    float k2 = cd.dot (bc) / bc2;
    // Components of the two outer bonds perpendicular to the axis.
    Vector3D p1 = ba - bc * k1;
    Vector3D p2 = cd - bc * k2;
    double cosine = (double) p1.dot (p2) / ((double) p1.length () * (double) p2.length ());

    // The clamped values carry no sign, so a planar trans chain is +pi, never -pi.
    if (cosine > 1)
      return 0;
    if (cosine < -1)
      return kPi<float>;
    double theta = std::acos (cosine);
    if (p1.cross (p2).dot (bc) < 0)
      theta = -theta;
    return (float) theta;
  }

  Vector3D&
  Vector3D::transform (const HomogeneousTransfo &tfo)
  {
    Vector3D image = tfo * *this;
    set (image.x, image.y, image.z);
    return *this;
  }

  bool
  Vector3D::operator== (const Vector3D &v) const
  {
    return x == v.x && y == v.y && z == v.z;
  }

  // Fixed notation and precision stay set on the stream afterwards.
  std::ostream&
  Vector3D::output (std::ostream &out) const
  {
    out.setf (std::ios::right, std::ios::adjustfield);
    out.setf (std::ios::fixed, std::ios::floatfield);
    out.precision (6);
    out << "(" << std::setw (11) << x << std::setw (11) << y << std::setw (11) << z << " )";
    return out;
  }

  Vector3D
  operator+ (const Vector3D &v, const Vector3D &w)
  {
    Vector3D result (v);
    result += w;
    return result;
  }

  Vector3D
  operator- (const Vector3D &v, const Vector3D &w)
  {
    Vector3D result (v);
    result -= w;
    return result;
  }

  Vector3D
  operator* (const Vector3D &v, float value)
  {
    Vector3D result (v);
    result *= value;
    return result;
  }

  Vector3D
  operator* (float value, const Vector3D &v)
  {
    return v * value;
  }

  Vector3D
  operator/ (const Vector3D &v, float value)
  {
    Vector3D result (v);
    result /= value;
    return result;
  }

  float
  operator* (const Vector3D &v, const Vector3D &w)
  {
    return v.dot (w);
  }

  std::ostream&
  operator<< (std::ostream &out, const Vector3D &v)
  {
    return v.output (out);
  }

  oBinstream&
  operator<< (oBinstream &obs, const Vector3D &p)
  {
    obs << p.x << p.y << p.z;
    return obs;
  }

  iBinstream&
  operator>> (iBinstream &ibs, Vector3D &p)
  {
    // Zeros, not garbage, when the stream runs short.
    float x = 0, y = 0, z = 0;
    ibs >> x >> y >> z;
    p.set (x, y, z);
    return ibs;
  }
}
