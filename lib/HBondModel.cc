// HBond's evaluations: the statistical model that gives a candidate bond its probability
// (the posterior of the true-bond component of a gaussian mixture over the bond's
// geometry), and a plain 0-or-1 contact score. The model's constants are in
// HBondModelTable.cc.
#include "HBond.h"

#include <algorithm>
#include <cmath>

#include "Atom.h"
#include "AtomType.h"
#include "MathConstants.h"
#include "Residue.h"

namespace ribozen
{
  namespace
  {
    // Donor to acceptor distance beyond which no bond is considered (angstroms).
    const double kCutOff = 5.0;

    // A methyl group donates through a pseudo-hydrogen turned toward the lone pair: 1.08
    // angstroms from the methyl carbon, leaving the C5-C5M axis at 70 degrees (kTan70), so
    // that the angle C5-C5M-H is 110 degrees.
    const float kMethylCH = 1.08f;

    // (2 pi)^1.5, the normalisation of a three-dimensional gaussian.
    const double kTwoPi15 = 15.749609945722419;

    // Covariance determinants below this are taken as degenerate components.
    const double kMinDet = 0.0005;

    // The angle features grow without bound as an angle goes to 0 and would leave every
    // gaussian behind, so that a near-perfect bond scored near 0 (and a straight one not at
    // all). Angles below about 2.1 degrees count as 2.1 degrees.
    const float kMaxAngleFeature = 4.0f;

    // atanh (cos angle), capped; a NaN stays a NaN.
    float angleFeature (float angle)
    {
      return std::min (std::atanh (std::cos (angle)), kMaxAngleFeature);
    }
  }

  float HBond::evalStatistically (const Residue *rD, const Residue *rA)
  {
    resD = rD;
    resA = rA;

    const Atom &d = getDonor ();
    const Atom &a = getAcceptor ();
    if (d.distance (a) > kCutOff)
      {
        value = 0;
        return 0;
      }

    Vector3D h;
    if (donor == AtomType::aC5M)
      {
        const Atom &c5 = *rD->safeFind (AtomType::aC5);
        h = _methylHydrogen (c5, d, getLonePair ());
      }
    else
      h = getHydrogen ();
    value = _probability (d, h, a, getLonePair ());
    return value;
  }

  float HBond::_evalStatistically (const Residue *rD, const Residue *rA, const Atom &d,
                                   const Atom &h, const Atom &a, const Atom &l)
  {
    resD = rD;
    resA = rA;

    if (d.distance (a) > kCutOff)
      {
        value = 0;
        return 0;
      }
    if (donor == AtomType::aC5M)
      value = _probability (d, _methylHydrogen (*rD->safeFind (AtomType::aC5), d, l), a, l);
    else
      value = _probability (d, h, a, l);
    return value;
  }

  // Why 3.5 angstroms: component 0's term stays below 0.0014 times component 3's, whatever
  // the angle features, for x0 = ln d(H, LP)^3 from 3.758 (d = 3.5) to 58.9. The difference
  // of the two quadratic forms is positive definite in the angle features, and its minimum
  // over them, a quadratic in x0, is large enough on that range. From x0 = 10.9 on, the
  // quadratic form of component 0 alone exceeds 208 at any angle, so that its term rounds to
  // 0 and the value is 0 or not a number. Rounding, denormal terms included, can at most
  // double the share: below sFarValue either way.
  bool HBond::_isFar (const AtomType *donorType, const Vector3D &h, const Vector3D &l)
  {
    return donorType != AtomType::aC5M
      && h.squareDistance (l) >= sFarHydrogenLonePair * sFarHydrogenLonePair;
  }

  Vector3D HBond::_methylHydrogen (const Vector3D &c5, const Vector3D &d, const Vector3D &l)
  {
    Vector3D up = (l - c5).normalize ();
    Vector3D py = (d - c5).normalize ();
    Vector3D px = up.cross (py).normalize ();
    Vector3D pz = py.cross (px);
    Vector3D pv = (py + pz * kTan70).normalize ();
    return d + pv * kMethylCH;
  }

  float HBond::_probability (const Vector3D &d, const Vector3D &h, const Vector3D &a,
                             const Vector3D &l)
  {
    // Features: ln d(H, L)^3 and the inverse hyperbolic tangents of the cosines of the
    // angles at the donor (H-D-A) and at the acceptor (D-A-L), capped.
    float x[3];
    x[0] = std::log (std::pow (h.distance (l), 3.0f));
    x[1] = angleFeature (d.angle (h, a));
    x[2] = angleFeature (a.angle (d, l));

    float p_x = 0;
    float p_h = 0;
    for (int i = 0; i < sNbGauss; ++i)
      {
        float dx[3] = { x[0] - sMean[i][0], x[1] - sMean[i][1], x[2] - sMean[i][2] };
        float q = 0;
        for (int r = 0; r < 3; ++r)
          for (int c = 0; c < 3; ++c)
            q += dx[r] * sCovarInv[i][r][c] * dx[c];

        float e = (float) std::exp (-0.5 * q);
        float p = 0;
        if (!std::isnan (e) && std::fabs (sCovarDet[i]) >= kMinDet)
          p = (float) (sWeight[i] * (double) e / (kTwoPi15 * std::sqrt ((double) sCovarDet[i])));
        p_x += p;
        p_h += p * sProbH[i];
      }

    // 0/0, not a number, when every component vanishes: the pairing stage's threshold
    // rejects such a bond.
    return p_h / p_x;
  }

  float HBond::eval (const Residue *rD, const Residue *rA)
  {
    resD = rD;
    resA = rA;

    double dist = getHydrogen ().distance (getLonePair ());
    value = (dist >= 0.1 && dist < 1.65) ? 1 : 0;
    return value;
  }
}
