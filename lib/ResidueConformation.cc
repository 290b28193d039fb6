// Conformation of a residue from its coordinates: the pseudorotation phase of the sugar ring
// and its pucker class, the glycosyl torsion and its syn/anti class, and the conformational
// distance between two residues of one family.
#include "Residue.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <ostream>

#include "AtomSet.h"
#include "AtomType.h"
#include "ConformationRanges.h"
#include "Exception.h"
#include "HomogeneousTransfo.h"
#include "Messagestream.h"
#include "MathConstants.h"
#include "PropertyType.h"
#include "ResidueType.h"

namespace ribozen
{
  namespace
  {
    // 2 (sin 36 + sin 72), the denominator of the pseudorotation phase.
    const float kPseudorotationFactor = 3.077684f;
    // Beyond a few turns an angle is first reduced with fmod, so that wrapping one turn at a
    // time always ends.
    const float kWrapLimit = 16 * kTwoPi<float>;

    // The class of an angle among ranges that cover one turn in order: the angle is brought
    // into the turn by whole turns, and lies in the first range whose end it has not reached
    // (the end of the turn, and an angle that is not a finite number, in the last).
    template <std::size_t N>
    const PropertyType* classify (float angle, const ConformationRange (&ranges)[N])
    {
      const ConformationRange &last = ranges[N - 1];
      if (!std::isfinite (angle))
        return *last.label;
      if (std::fabs (angle) > kWrapLimit)
        angle = std::fmod (angle, kTwoPi<float>);
      while (angle < ranges[0].min)
        angle += kTwoPi<float>;
      while (angle > last.max)
        angle -= kTwoPi<float>;
      for (const ConformationRange &range : ranges)
        if (angle < range.max)
          return *range.label;
      return *last.label;
    }

    // The contribution of one torsion difference to the amino-acid distance: the shorter way
    // round the circle.
    float angularGap (float d)
    {
      float ad = std::fabs (d);
      float other = (float) (kTwoPi<double> - ad);
      return other < ad ? other : ad;
    }
  }

  float Residue::getRho () const
  {
    const Atom *c1, *c2, *c3, *c4, *o4;
    try
      {
        c1 = _safe_get (AtomType::aC1p);
        c2 = _safe_get (AtomType::aC2p);
        c3 = _safe_get (AtomType::aC3p);
        c4 = _safe_get (AtomType::aC4p);
        o4 = _safe_get (AtomType::aO4p);
      }
    catch (const Exception &ex)
      {
        raise<IntLibException> ("lib/Residue", RIBOZEN_FIXED_LINE (1561),
                                "cannot evaluate pseudorotation for ", *this, "\n\t", ex.what ());
      }
    float theta3 = o4->torsionAngle (*c4, *c1, *c2);
    float theta4 = c1->torsionAngle (*o4, *c2, *c3);
    float theta0 = c2->torsionAngle (*c1, *c3, *c4);
    float theta1 = c3->torsionAngle (*c2, *c4, *o4);
    float theta2 = c4->torsionAngle (*c3, *o4, *c1);
    double rho = std::atan2 (((double) theta2 + theta4) - theta1 - theta3,
                             (double) theta0 * kPseudorotationFactor);
    // A phase lies in (0, 2 pi]: 0 itself is given as 2 pi.
    if (rho <= 0)
      rho += kTwoPi<float>;
    return (float) rho;
  }

  float Residue::getRho (float &theta0, float &theta1, float &theta2, float &theta3,
                         float &theta4) const
  {
    const Atom *c1, *c2, *c3, *c4, *o4;
    try
      {
        c1 = _safe_get (AtomType::aC1p);
        c2 = _safe_get (AtomType::aC2p);
        c3 = _safe_get (AtomType::aC3p);
        c4 = _safe_get (AtomType::aC4p);
        o4 = _safe_get (AtomType::aO4p);
      }
    catch (const Exception &ex)
      {
        raise<IntLibException> ("lib/Residue", RIBOZEN_FIXED_LINE (1593),
                                "cannot evaluate pseudorotation for ", *this, "\n\t", ex.what ());
      }
    theta3 = o4->torsionAngle (*c4, *c1, *c2);
    theta4 = c1->torsionAngle (*o4, *c2, *c3);
    theta0 = c2->torsionAngle (*c1, *c3, *c4);
    theta1 = c3->torsionAngle (*c2, *c4, *o4);
    theta2 = c4->torsionAngle (*c3, *o4, *c1);
    float num = (theta2 + theta4) - theta1 - theta3;
    float den = theta0 * kPseudorotationFactor;
    float rho = atan2f (num, den);
    if (rho <= 0)
      rho += kTwoPi<float>;
    return rho;
  }

  const PropertyType* Residue::getPucker () const
  {
    try
      {
        return getPuckerType (getRho ());
      }
    catch (const IntLibException &ex)
      {
        gOut (3) << "Failed to compute pseudorotation: " << ex << std::endl;
      }
    return PropertyType::pUnknown;
  }

  const PropertyType* Residue::getPuckerType (float rho)
  {
    return classify (rho, kPuckerRanges);
  }

  float Residue::getChi () const
  {
    try
      {
        const Atom *c = _safe_get (carbonType24 (type));
        const Atom *n = _safe_get (nitrogenType19 (type));
        const Atom *c1 = _safe_get (AtomType::aC1p);
        const Atom *o4 = _safe_get (AtomType::aO4p);
        return c1->torsionAngle (*o4, *n, *c);
      }
    catch (const IntLibException &ex)
      {
        raise<IntLibException> ("lib/Residue", RIBOZEN_FIXED_LINE (1641),
                                "cannot evaluate glycosyl torsion for ", *this, "\n\t",
                                ex.what ());
      }
  }

  const PropertyType* Residue::getGlycosyl () const
  {
    try
      {
        return getGlycosylType (getChi ());
      }
    catch (const IntLibException &ex)
      {
        gOut (3) << "Failed to compute glycosyl torsion: " << ex << std::endl;
      }
    return PropertyType::pUnknown;
  }

  const PropertyType* Residue::getGlycosylType (float chi)
  {
    return classify (chi, kGlycosylRanges);
  }

  float Residue::distance (const Residue &r) const
  {
    if (type->isAminoAcid ())
      {
        // Pseudo phi is the torsion H-N-CA-C, pseudo psi N-CA-C-O.
        auto pseudoPhi = [] (const Residue &res)
          {
            const Atom &c = *res.safeFind (AtomType::aC);
            const Atom &ca = *res.safeFind (AtomType::aCA);
            const Atom &h = *res.safeFind (AtomType::aH);
            const Atom &n = *res.safeFind (AtomType::aN);
            return n.torsionAngle (h, ca, c);
          };
        auto pseudoPsi = [] (const Residue &res)
          {
            const Atom &o = *res.safeFind (AtomType::aO);
            const Atom &c = *res.safeFind (AtomType::aC);
            const Atom &n = *res.safeFind (AtomType::aN);
            const Atom &ca = *res.safeFind (AtomType::aCA);
            return ca.torsionAngle (n, c, o);
          };
        float deltaPseudoPhi = pseudoPhi (*this) - pseudoPhi (r);
        float deltaPseudoPsi = pseudoPsi (*this) - pseudoPsi (r);
        return angularGap (deltaPseudoPhi) + angularGap (deltaPseudoPsi);
      }
    if (type->isNucleicAcid ())
      {
        // Superpose a copy of r on this residue's frame, then the root-mean-square deviation
        // of the backbone heavy atoms other than O2', paired by their rank in the walk.
        std::unique_ptr<Residue> tmpRef (clone ());
        std::unique_ptr<Residue> tmpRes (r.clone ());
        tmpRes->setReferential (tmpRef->getReferential ());
        const std::unique_ptr<AtomSet> as = makeAtomSet<AtomSetAnd> (
          makeAtomSet<AtomSetBackbone> (),
          makeAtomSet<AtomSetNot> (makeAtomSet<AtomSetOr> (
            makeAtomSet<AtomSetHydrogen> (), std::make_unique<AtomSetAtom> (AtomType::aO2p))));
        const Residue &ref = *tmpRef;
        const Residue &res = *tmpRes;
        float sum = 0;
        unsigned int count = 0;
        for (const_iterator i = ref.begin (*as), j = res.begin (*as);
             i != ref.end () && j != res.end (); ++i, ++j)
          {
            float dx = i->x - j->x;
            float dy = i->y - j->y;
            float dz = i->z - j->z;
            sum = (float) ((double) sum + (double) dx * dx + (double) dy * dy + (double) dz * dz);
            ++count;
          }
        return std::sqrt (sum / (float) count);
      }
    raise<TypeException> ("lib/Residue", RIBOZEN_FIXED_LINE (1831),
                          "Distance metric is not defined for residues ", type, " and ",
                          r.getType ());
  }
}
