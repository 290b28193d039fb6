// HomogeneousTransfo: an affine transformation of space, the top three rows of a 4 x 4
// homogeneous matrix (the bottom row is always 0 0 0 1 and is not stored). Residue
// referentials are transformations whose columns are the local axes and origin; relations
// keep the placement of one residue relative to another as one.
#ifndef RIBOZEN_HOMOGENEOUSTRANSFO_H
#define RIBOZEN_HOMOGENEOUSTRANSFO_H

#include <ostream>
#include <utility>

#include "Vector3D.h"

namespace ribozen
{
  class iBinstream;
  class oBinstream;

  class HomogeneousTransfo
  {
    // Element of row r and column c is mrc; column 3 is the translation.
    float m00, m01, m02, m03;
    float m10, m11, m12, m13;
    float m20, m21, m22, m23;

    // Weight of the squared rotation angle (radians squared) against the squared
    // translation length (square angstroms) when measuring the size of a motion.
    static constexpr float alpha_square = 6.927424f;

  public:
    HomogeneousTransfo ()
      : m00 (1), m01 (0), m02 (0), m03 (0),
        m10 (0), m11 (1), m12 (0), m13 (0),
        m20 (0), m21 (0), m22 (1), m23 (0)
    { }

    HomogeneousTransfo (float e00, float e01, float e02, float e03,
                        float e10, float e11, float e12, float e13,
                        float e20, float e21, float e22, float e23)
      : m00 (e00), m01 (e01), m02 (e02), m03 (e03),
        m10 (e10), m11 (e11), m12 (e12), m13 (e13),
        m20 (e20), m21 (e21), m22 (e22), m23 (e23)
    { }

    HomogeneousTransfo (const HomogeneousTransfo &t) = default;
    HomogeneousTransfo& operator= (const HomogeneousTransfo &t) = default;

    HomogeneousTransfo& set (float e00, float e01, float e02, float e03,
                             float e10, float e11, float e12, float e13,
                             float e20, float e21, float e22, float e23)
    {
      m00 = e00; m01 = e01; m02 = e02; m03 = e03;
      m10 = e10; m11 = e11; m12 = e12; m13 = e13;
      m20 = e20; m21 = e21; m22 = e22; m23 = e23;
      return *this;
    }

    void setIdentity () { *this = HomogeneousTransfo (); }

    // This x t: t is applied first, then this.
    HomogeneousTransfo operator* (const HomogeneousTransfo &t) const
    {
      return HomogeneousTransfo
        (m00 * t.m00 + m01 * t.m10 + m02 * t.m20,
         m00 * t.m01 + m01 * t.m11 + m02 * t.m21,
         m00 * t.m02 + m01 * t.m12 + m02 * t.m22,
         m03 + m00 * t.m03 + m01 * t.m13 + m02 * t.m23,
         m10 * t.m00 + m11 * t.m10 + m12 * t.m20,
         m10 * t.m01 + m11 * t.m11 + m12 * t.m21,
         m10 * t.m02 + m11 * t.m12 + m12 * t.m22,
         m13 + m10 * t.m03 + m11 * t.m13 + m12 * t.m23,
         m20 * t.m00 + m21 * t.m10 + m22 * t.m20,
         m20 * t.m01 + m21 * t.m11 + m22 * t.m21,
         m20 * t.m02 + m21 * t.m12 + m22 * t.m22,
         m23 + m20 * t.m03 + m21 * t.m13 + m22 * t.m23);
    }

    HomogeneousTransfo& operator*= (const HomogeneousTransfo &t);

    // The image of the point v.
    Vector3D operator* (const Vector3D &v) const
    {
      return Vector3D (m00 * v.x + m01 * v.y + m02 * v.z + m03,
                       m10 * v.x + m11 * v.y + m12 * v.z + m13,
                       m20 * v.x + m21 * v.y + m22 * v.z + m23);
    }

    // Element of row i and column j of the full 4 x 4 matrix; raises
    // ArrayIndexOutOfBoundsException outside it.
    float elementAt (unsigned int i, unsigned int j) const;

    HomogeneousTransfo getRotation () const;
    HomogeneousTransfo getTranslation () const;
    Vector3D getTranslationVector () const { return Vector3D (m03, m13, m23); }

    // Rotation axis and angle in radians. The axis points opposite to the one the matrix was
    // built about with rotation(): rotation(k, t) gives (-k, t) for 0 < t < pi.
    std::pair<Vector3D, float> getRotationVector () const;

    // Each applies the new motion first, that is in the frame of this transformation.
    HomogeneousTransfo rotate (const Vector3D &axis, float theta) const;
    HomogeneousTransfo rotateX (float theta) const;
    HomogeneousTransfo rotateY (float theta) const;
    HomogeneousTransfo rotateZ (float theta) const;
    HomogeneousTransfo translate (const Vector3D &t) const;
    HomogeneousTransfo translate (float x, float y, float z) const;

    // The full affine inverse by cofactors (the linear part need not be a rotation). No test
    // for a singular transformation.
    HomogeneousTransfo invert () const
    {
      float det = m00 * m11 * m22 + m01 * m12 * m20 + m02 * m10 * m21
        - m00 * m12 * m21 - m01 * m10 * m22 - m02 * m11 * m20;
      return HomogeneousTransfo
        ((m11 * m22 - m12 * m21) / det,
         (m02 * m21 - m01 * m22) / det,
         (m01 * m12 - m02 * m11) / det,
         (m01 * m13 * m22 + m02 * m11 * m23 + m03 * m12 * m21
          - m01 * m12 * m23 - m02 * m13 * m21 - m03 * m11 * m22) / det,
         (m12 * m20 - m10 * m22) / det,
         (m00 * m22 - m02 * m20) / det,
         (m02 * m10 - m00 * m12) / det,
         (m00 * m12 * m23 + m02 * m13 * m20 + m03 * m10 * m22
          - m00 * m13 * m22 - m02 * m10 * m23 - m03 * m12 * m20) / det,
         (m10 * m21 - m11 * m20) / det,
         (m01 * m20 - m00 * m21) / det,
         (m00 * m11 - m01 * m10) / det,
         (m00 * m13 * m21 + m01 * m10 * m23 + m03 * m11 * m20
          - m00 * m11 * m23 - m01 * m13 * m20 - m03 * m10 * m21) / det);
    }

    // The inverse of a rigid motion (transposed rotation); wrong for scaled or sheared
    // transformations.
    HomogeneousTransfo invert_unstable () const;

    // Size of the motion: sqrt (squared translation + alpha_square * squared angle).
    float strength () const
    {
      float tvalue2;
      float rvalue2;
      return strength (tvalue2, rvalue2);
    }

    // The same; also gives the squared translation and the weighted squared angle.
    float strength (float &tvalue2, float &rvalue2) const;

    // Size of the motion carrying this placement onto m.
    float distance (const HomogeneousTransfo &m) const { return (invert () * m).strength (); }
    float squareDistance (const HomogeneousTransfo &m) const;
    float distance_unstable (const HomogeneousTransfo &m) const;

    // Root-mean-square difference of the twelve stored elements.
    double euclidianRMSD (const HomogeneousTransfo &t) const;

    std::ostream& write (std::ostream &os) const;

    // Binary form: the full 4 x 4 matrix column by column, 16 binary floats. Reading drops
    // the bottom row without looking at it.
    oBinstream& write (oBinstream &obs) const;
    iBinstream& read (iBinstream &ibs);

    static HomogeneousTransfo rotationX (float theta);
    static HomogeneousTransfo rotationY (float theta);
    static HomogeneousTransfo rotationZ (float theta);
    // Right-handed rotation about the axis, normalised here (it must not be zero).
    static HomogeneousTransfo rotation (const Vector3D &axis, float theta);
    static HomogeneousTransfo translation (float x, float y, float z);
    static HomogeneousTransfo translation (const Vector3D &t);

    // Columns u, v, w and origin o, nothing normalised.
    static HomogeneousTransfo frame (const Vector3D &u, const Vector3D &v,
                                     const Vector3D &w, const Vector3D &o)
    {
      return HomogeneousTransfo (u.x, v.x, w.x, o.x,
                                 u.y, v.y, w.y, o.y,
                                 u.z, v.z, w.z, o.z);
    }

    // Right-handed frame at p1 with p2 on its positive Y axis, p3 in the Y-Z plane on the
    // positive Z side and X normal to the plane of the three points. The points must not be
    // collinear.
    static HomogeneousTransfo align (const Vector3D &p1, const Vector3D &p2, const Vector3D &p3)
    {
      Vector3D y = (p2 - p1).normalize ();
      Vector3D x = (p2 - p1).cross (p3 - p1).normalize ();
      Vector3D z = x.cross (y).normalize ();
      return frame (x, y, z, p1);
    }
  };

  std::ostream& operator<< (std::ostream &os, const HomogeneousTransfo &obj);
  oBinstream& operator<< (oBinstream &obs, const HomogeneousTransfo &obj);
  iBinstream& operator>> (iBinstream &ibs, HomogeneousTransfo &obj);
}

#endif
