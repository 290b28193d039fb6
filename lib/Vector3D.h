// Vector3D: the library's point and direction, three single-precision coordinates (angstroms
// for positions). Atoms derive from it; pseudo-atoms, referential axes, placed hydrogens and
// ring normals are computed with it. Geometry does not test for degenerate input: callers
// must not normalise a zero vector or ask the torsion of collinear points.
#ifndef RIBOZEN_VECTOR3D_H
#define RIBOZEN_VECTOR3D_H

#include <cmath>
#include <ostream>

namespace ribozen
{
  class HomogeneousTransfo;
  class iBinstream;
  class oBinstream;

  class Vector3D
  {
  public:
    float x;
    float y;
    float z;

    Vector3D () : x (0), y (0), z (0) { }
    Vector3D (float xp, float yp, float zp) : x (xp), y (yp), z (zp) { }
    Vector3D (const Vector3D &v) = default;
    virtual ~Vector3D () = default;

    Vector3D& operator= (const Vector3D &v) = default;

    float getX () const { return x; }
    float getY () const { return y; }
    float getZ () const { return z; }
    void setX (float xp) { x = xp; }
    void setY (float yp) { y = yp; }
    void setZ (float zp) { z = zp; }
    void set (float xp, float yp, float zp) { x = xp; y = yp; z = zp; }

    // False for the points built from degenerate input (a NaN coordinate).
    bool isFinite () const { return std::isfinite (x) && std::isfinite (y) && std::isfinite (z); }

    float squareLength () const { return x * x + y * y + z * z; }
    float length () const { return std::sqrt (squareLength ()); }

    // A new vector of unit length; no test for a zero length.
    Vector3D normalize () const
    {
      float len = length ();
      return Vector3D (x / len, y / len, z / len);
    }

    Vector3D operator- () const { return Vector3D (-x, -y, -z); }

    const Vector3D& operator+= (const Vector3D &v)
    {
      x += v.x;
      y += v.y;
      z += v.z;
      return *this;
    }

    const Vector3D& operator-= (const Vector3D &v)
    {
      x -= v.x;
      y -= v.y;
      z -= v.z;
      return *this;
    }

    const Vector3D& operator*= (float value)
    {
      x *= value;
      y *= value;
      z *= value;
      return *this;
    }

    // A true division, so that v / 3 is the correctly rounded third of each coordinate.
    const Vector3D& operator/= (float value)
    {
      x /= value;
      y /= value;
      z /= value;
      return *this;
    }

    float dot (const Vector3D &v) const { return x * v.x + y * v.y + z * v.z; }

    Vector3D cross (const Vector3D &v) const
    {
      return Vector3D (y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x);
    }

    float squareDistance (const Vector3D &aVector) const
    {
      float dx = x - aVector.x;
      float dy = y - aVector.y;
      float dz = z - aVector.z;
      return dx * dx + dy * dy + dz * dz;
    }

    float distance (const Vector3D &aVector) const { return std::sqrt (squareDistance (aVector)); }

    // Angle at this point between the directions to a and to c, in [0, pi].
    float angle (const Vector3D &a, const Vector3D &c) const;

    // Signed torsion of the chain a, this point, c, d about the axis from this point to c,
    // in [-pi, pi]; positive when, looking along that axis, the bond to a turns clockwise
    // onto the bond c-d.
    float torsionAngle (const Vector3D &a, const Vector3D &c, const Vector3D &d) const;

    // Replaces this point by its image under tfo.
    virtual Vector3D& transform (const HomogeneousTransfo &tfo);

    bool operator== (const Vector3D &v) const;

    std::ostream& output (std::ostream &out) const;
  };

  Vector3D operator+ (const Vector3D &v, const Vector3D &w);
  Vector3D operator- (const Vector3D &v, const Vector3D &w);
  Vector3D operator* (const Vector3D &v, float value);
  Vector3D operator* (float value, const Vector3D &v);
  Vector3D operator/ (const Vector3D &v, float value);
  float operator* (const Vector3D &v, const Vector3D &w);

  std::ostream& operator<< (std::ostream &out, const Vector3D &v);

  // Binary form: the three coordinates as binary floats, 12 bytes.
  oBinstream& operator<< (oBinstream &obs, const Vector3D &p);
  iBinstream& operator>> (iBinstream &ibs, Vector3D &p);
}

#endif
