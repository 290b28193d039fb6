// Ribose fitting: a residue's sugar rebuilt to join the phosphates of its neighbours, either
// by a cyclic coordinate search over the pseudorotation phase and the glycosyl torsion that
// minimises the junction score, or by a closed-form estimate from the 3' phosphate alone.
#include "Residue.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "AtomType.h"
#include "Exception.h"
#include "HomogeneousTransfo.h"
#include "MathConstants.h"
#include "PropertyType.h"
#include "ResidueType.h"

namespace ribozen
{
  namespace
  {
    // The score of a fit that has no solution.
    const float kNoSolution = 3.4028235e38f;

    // The distance d of O3' to the local y axis follows d(rho) = 2.0778 + 1.3305 cos (rho +
    // 0.3041) over the pseudorotation cycle (a fit of built sugars).
    const float kReachCentre = 2.0778f;
    const float kReachAmplitude = 1.3305f;
    const float kReachPhase = 0.3041f;
    // 2 pi - 2 * 0.3041: the second phase with the same cosine.
    const float kReachMirror = 5.6749854f;
    const float kReachTolerance = 1.25f;

    // Angle of a point about the local y axis, in (0, 2 pi].
    float yrot (const Vector3D &p)
    {
      const float a = std::acos (p.x / std::sqrt (p.x * p.x + p.z * p.z));
      return p.z < 0 ? a : kTwoPi<float> - a;
    }

    // Where a target O3' (in the residue's frame) lies against the reach of built sugars,
    // in amplitudes of d: within [-1, 1] some phase reaches its distance to the y axis.
    float reachOf (const Vector3D &target)
    {
      const float xz_len = std::sqrt (target.x * target.x + target.z * target.z);
      return (xz_len - kReachCentre) / kReachAmplitude;
    }

    // Copies of some atoms (null ones skipped), to be put back later: the estimate keeps the
    // sugar of its first construction while it tries the second.
    class AtomSnapshot
    {
      std::vector<std::pair<Atom *, Atom> > saved;

    public:
      explicit AtomSnapshot (std::initializer_list<Atom *> atoms)
      {
        for (Atom *atom : atoms)
          if (atom != nullptr)
            saved.emplace_back (atom, *atom);
      }

      void restore () const
      {
        for (const std::pair<Atom *, Atom> &s : saved)
          *s.first = s.second;
      }
    };

    // The cyclic coordinate search over the two parameters (pseudorotation phase and
    // glycosyl torsion) within their ranges: a step of either sign along each coordinate in
    // turn is taken when it lowers the score by more than mindrop; a round without a step
    // scales the steps by shiftrate, until both are at most minshift. Leaves the best point
    // found in x.
    template <class Evaluate>
    void coordinateSearch (const float (&p_min)[2], const float (&p_max)[2], float minshift,
                           float mindrop, float shiftrate, Evaluate evaluate, float (&x)[2])
    {
      float p_shift[2], new_x[2];
      for (int i = 0; i < 2; ++i)
        {
          // From the middle of each range, with steps of a quarter of it.
          p_shift[i] = (p_max[i] - p_min[i]) * 0.25f;
          x[i] = new_x[i] = p_min[i] + (p_max[i] - p_min[i]) * 0.5f;
        }

      float eval_x = evaluate (x);
      while (p_shift[0] > minshift || p_shift[1] > minshift)
        {
          bool not_shifted = true;
          for (int i = 0; i < 2; ++i)
            {
              const float threshold = eval_x - mindrop;
              new_x[i] = std::min (x[i] + p_shift[i], p_max[i]);
              float eval_new_x = evaluate (new_x);
              bool accepted = eval_new_x < threshold;
              if (!accepted)
                {
                  new_x[i] = std::max (x[i] - p_shift[i], p_min[i]);
                  eval_new_x = evaluate (new_x);
                  accepted = eval_new_x < threshold;
                }
              if (accepted)
                {
                  x[i] = new_x[i];
                  eval_x = eval_new_x;
                  not_shifted = false;
                }
              else
                new_x[i] = x[i];
            }
          if (not_shifted)
            {
              p_shift[0] *= shiftrate;
              p_shift[1] *= shiftrate;
            }
        }
    }
  }

  // The search's defaults: it stops once both steps are below a tenth of a radian, a step
  // counts only when it lowers the score by more than 1e-5, and a round without a step halves
  // the steps.
  float Residue::s_rib_minshift = 0.1f;
  float Residue::s_rib_mindrop = 0.00001f;
  float Residue::s_rib_shiftrate = 0.5f;

  float Residue::buildRiboseByCCM (const Residue *po4_5p, const Residue *po4_3p,
                                   const HomogeneousTransfo &ref_override, float minshift,
                                   float mindrop, float shiftrate, const PropertyType *pucker,
                                   const PropertyType *glycosyl)
  {
    const bool build5p = po4_5p == nullptr;
    const bool build3p = po4_3p == nullptr;
    if (build5p && build3p)
      raise<IntLibException> ("lib/Residue", __LINE__,
                              "needs at least one phosphate to build ribose for ", *this);
    // Tuning values that would keep the search from ending.
    if (!(minshift > 0) || !(mindrop >= 0) || !(shiftrate > 0 && shiftrate < 1))
      raise<IntLibException> ("lib/Residue", __LINE__, "invalid ribose search tuning for ", *this,
                              ": needs minshift > 0, mindrop >= 0 and 0 < shiftrate < 1");

    // The ranges are read before anything is changed, so that an unknown label leaves the
    // residue as it was.
    float p_min[2] = { 0, 0 };
    float p_max[2] = { kTwoPi<float>, kTwoPi<float> };
    if (pucker != nullptr && pucker != PropertyType::pNull)
      {
        p_min[0] = getMinRho (pucker);
        p_max[0] = getMaxRho (pucker);
      }
    if (glycosyl != nullptr && glycosyl != PropertyType::pNull)
      {
        p_min[1] = getMinChi (glycosyl);
        p_max[1] = getMaxChi (glycosyl);
      }

    Atom anchor_O5p (0, 0, 0, AtomType::aNull);
    Atom anchor_O3p (0, 0, 0, AtomType::aNull);
    _build_ribose_preprocess (po4_5p, po4_3p, build5p, build3p, anchor_O5p, anchor_O3p,
                              ref_override);

    auto evaluate = [&] (const float *at)
      {
        _build_ribose (at[0], at[1], kPi<float>, kPi<float>, build5p, build3p);
        return _evaluate_ribose (anchor_O5p, anchor_O3p, build5p, build3p);
      };

    rib_built_count = 0;
    float x[2];
    coordinateSearch (p_min, p_max, minshift, mindrop, shiftrate, evaluate, x);
    const float result = evaluate (x);
    _build_ribose_postprocess (ref_override, build5p, build3p);
    rib_built_valid = true;
    return result;
  }

  float Residue::buildRiboseByCCM (const Residue *po4_5p, const Residue *po4_3p,
                                   const HomogeneousTransfo &ref_override,
                                   const PropertyType *pucker, const PropertyType *glycosyl)
  {
    return buildRiboseByCCM (po4_5p, po4_3p, ref_override, s_rib_minshift, s_rib_mindrop,
                             s_rib_shiftrate, pucker, glycosyl);
  }

  float Residue::buildRiboseByCCM (const Residue *po4_5p, const Residue *po4_3p,
                                   const PropertyType *pucker, const PropertyType *glycosyl)
  {
    return buildRiboseByCCM (po4_5p, po4_3p, getReferential (), pucker, glycosyl);
  }

  float Residue::buildRiboseByEstimation (const Residue *po4_5p, const Residue *po4_3p,
                                          const HomogeneousTransfo &ref_override)
  {
    if (po4_3p == nullptr)
      raise<IntLibException> ("lib/Residue", __LINE__,
                              "3' phosphate is mandatory to estimate ribose for ", *this);
    const bool build5p = po4_5p == nullptr;

    // The reach of the 3' phosphate is judged before the sugar atoms are looked up, so that
    // a phosphate out of reach leaves no new atom at the origin. The checks of the
    // preprocessing come first.
    if (!type->isRNA () && !type->isDNA ())
      raise<TypeException> ("lib/Residue", __LINE__, "cannot build ribose on residue ", *this);
    if (po4_5p != nullptr)
      po4_5p->_safe_get (AtomType::aO5p);
    Atom target (*po4_3p->_safe_get (AtomType::aO3p));
    target.transform (ref_override.invert ());
    omega = reachOf (target);
    if (omega < -kReachTolerance || omega > kReachTolerance)
      {
        rib_built_valid = false;
        rib_built_count = 0;
        return kNoSolution;
      }

    Atom anchor_O5p (0, 0, 0, AtomType::aNull);
    Atom anchor_O3p (0, 0, 0, AtomType::aNull);
    _build_ribose_preprocess (po4_5p, po4_3p, build5p, false, anchor_O5p, anchor_O3p,
                              ref_override);

    // The constructions write their O3' here, not into the residue; the pointer is reset
    // however this ends.
    Atom dummy_O3p (0, 0, 0, AtomType::aNull);
    struct ResetO3p
    {
      Atom *&slot;
      ~ResetO3p () { slot = nullptr; }
    } reset { rib_O3p };
    rib_O3p = &dummy_O3p;
    rib_built_valid = true;
    rib_built_count = 0;

    const float t = std::max (-1.0f, std::min (1.0f, omega));
    const float erho1 = std::acos (t) - kReachPhase;
    const float erho2 = kReachMirror - erho1;
    const float anchor_yrot = yrot (anchor_O3p);

    auto construct = [&] (float rho)
      {
        _build_ribose (rho, 0, kPi<float>, kPi<float>, build5p, true);
        const float built_yrot = yrot (dummy_O3p);
        _transform_ribose (HomogeneousTransfo::rotationY (anchor_yrot - built_yrot), build5p,
                           false);
        return _evaluate_ribose (anchor_O5p, anchor_O3p, build5p, false);
      };

    const float value1 = construct (erho1);
    const AtomSnapshot first ({ rib_C1p, rib_C2p, rib_C3p, rib_C4p, rib_C5p, rib_O4p, rib_O2p,
                                build5p ? rib_O5p : nullptr, build5p ? rib_O1P : nullptr,
                                build5p ? rib_O2P : nullptr, build5p ? rib_P : nullptr });
    const float value2 = construct (erho2);
    float final_value;
    if (value2 > value1)
      {
        first.restore ();
        estrho = 1;
        final_value = value1;
      }
    else
      {
        estrho = 2;
        final_value = value2;
      }

    _build_ribose_postprocess (ref_override, build5p, false);
    return final_value;
  }

  float Residue::buildRiboseByEstimation (const Residue *po4_5p, const Residue *po4_3p)
  {
    return buildRiboseByEstimation (po4_5p, po4_3p, getReferential ());
  }
}
