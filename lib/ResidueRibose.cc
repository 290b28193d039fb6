// Ribose building: a residue's sugar, and on request its 5' phosphate group and O3', built in
// the residue's local frame from the pseudorotation phase, the glycosyl torsion and the
// backbone torsions gamma and beta, like an internal-coordinate build, then carried into the
// residue's coordinates. Also the pucker and glycosyl ranges that choose the values to build,
// the junction score against neighbouring phosphates, and whole ideal nucleotides.
//
// Every atom is placed at the origin of its frame, F_child = F_parent Ry(tau) Rz(theta)
// T(0, -d, 0): d is the bond length, 180 deg - theta the bond angle at the parent and tau the
// turn of the new bond about the previous one. The ring is not closed explicitly: nu0 and nu1
// follow a fixed-amplitude pseudorotation model and C3'-C4' comes out near a bond length.
#include "Residue.h"

#include <cmath>

#include "AtomType.h"
#include "ConformationRanges.h"
#include "Exception.h"
#include "HomogeneousTransfo.h"
#include "MathConstants.h"
#include "PropertyType.h"
#include "ResidueType.h"

namespace ribozen
{
  namespace
  {
    // One building step: bond angle complement theta and bond length d.
    struct Step
    {
      // The complement of the bond angle at the parent atom, in radians. For example, kO4p's
      // 1.2473868 is 71.47 degrees, which gives a bond angle of 180 - 71.47 = 108.53 degrees at
      // C1'.
      float theta;
      // Bond length from the parent atom to the new one. The O5' value 1.44 and the O3' value
      // 1.431 come back in _evaluate_ribose as the target lengths of the junctions.
      float d;
    };

    // C1' sits this far along -y from the origin of the residue's local frame. Every other sugar
    // atom is chained from C1''s frame, directly or through the atoms placed from it.
    const float kC1pDistance = 1.465f;
    const Step kO4p = { 1.2473868f, 1.417f };
    const Step kC2p = { 1.1863352f, 1.529f };
    const Step kC3p = { 1.3710259f, 1.523f };
    const Step kO2p = { 1.2257797f, 1.414f };
    const Step kC4p = { 1.2269665f, 1.452f };
    const Step kC5p = { 1.127727f, 1.51f };
    const Step kO5p = { 1.2321676f, 1.44f };
    const Step kP = { 1.0308962f, 1.593f };
    const Step kO1P = { 1.2583824f, 1.486f };
    const Step kO2P = { 1.2479104f, 1.483f };
    const Step kO3p = { 1.1899655f, 1.431f };

    // Fixed turns of C5' and O3' about the frames aligned on C4' and C3', and of O2P.
    const float kTauC5p = 0.5216964f;
    const float kTauO3p = 0.5286777f;
    // O1P is placed with no turn at all, so O2P lies about -119.47 degrees from it around the bond
    // into P.
    const float kTauO2P = -2.0851448f;

    // Turn offsets (118.44, 240.838, 121.16, 121.335 degrees).
    const double kOffsetC2p = 2.067167966062084;
    const double kOffsetC3p = 4.2034160639181035;
    const double kOffsetO2p = 2.1146409217163296;
    const double kOffsetC4p = 2.1176952479073194;

    // nu0 = 37.68 deg cos (rho + 432 deg), nu1 = 37.68 deg cos (rho + 576 deg).
    const double kAmplitude = 0.6576400621514634;
    const double kPhaseNu0 = 7.5398223686155035;
    const double kPhaseNu1 = 10.053096491487338;

    // Rz(theta) T(0, -d, 0), the constant part of a step.
    HomogeneousTransfo stepTail (const Step &s)
    {
      // Rz(theta) applied to (0, -d, 0) gives the translation column (d sin theta, -d cos theta,
      // 0). With theta 0, for example, the child sits straight down at (0, -d, 0).
      const float c = std::cos (s.theta);
      const float n = std::sin (s.theta);
      return HomogeneousTransfo (c, -n, 0, s.d * n,
                                 n, c, 0, -s.d * c,
                                 0, 0, 1, 0);
    }

    // Ry(tau) Rz(theta) T(0, -d, 0) with the constant tail worked out once.
    struct PrecomputedStep
    {
      HomogeneousTransfo tail;
      // The tail is computed once per step, so each later call costs one sine, one cosine and a
      // mix of rows.
      explicit PrecomputedStep (const Step &s) : tail (stepTail (s)) {}

      HomogeneousTransfo operator() (float tau) const
      {
        const float c = std::cos (tau);
        // Ry(tau) leaves the y axis alone, so row 1 of the tail is copied as it is and only rows 0
        // and 2 are mixed with cos and sin.
        const float n = std::sin (tau);
        // Ry(tau) tail, row by row.
        return HomogeneousTransfo (c * tail.elementAt (0, 0) + n * tail.elementAt (2, 0),
                                   c * tail.elementAt (0, 1) + n * tail.elementAt (2, 1),
                                   c * tail.elementAt (0, 2) + n * tail.elementAt (2, 2),
                                   c * tail.elementAt (0, 3) + n * tail.elementAt (2, 3),
                                   tail.elementAt (1, 0), tail.elementAt (1, 1),
                                   tail.elementAt (1, 2), tail.elementAt (1, 3),
                                   -n * tail.elementAt (0, 0) + c * tail.elementAt (2, 0),
                                   -n * tail.elementAt (0, 1) + c * tail.elementAt (2, 1),
                                   -n * tail.elementAt (0, 2) + c * tail.elementAt (2, 2),
                                   -n * tail.elementAt (0, 3) + c * tail.elementAt (2, 3));
      }
    };

    // The step composed from the elementary transformations.
    HomogeneousTransfo explicitStep (float tau, const Step &s)
    {
      // Gives the same frame as PrecomputedStep, but through three full matrix products;
      // _build_ribose_explicitly uses it.
      return HomogeneousTransfo::rotationY (tau) * HomogeneousTransfo::rotationZ (s.theta)
        * HomogeneousTransfo::translation (Vector3D (0, -s.d, 0));
    }

    // The step with tau 0, which is how O1P is placed.
    HomogeneousTransfo explicitStep (const Step &s)
    {
      return HomogeneousTransfo::rotationZ (s.theta)
        * HomogeneousTransfo::translation (Vector3D (0, -s.d, 0));
    }

    void placeAt (Atom *atom, const HomogeneousTransfo &frame)
    {
      // Only the frame's origin is used. Its rotation is dropped and the atom keeps its type.
      const Vector3D origin = frame.getTranslationVector ();
      atom->x = origin.x;
      atom->y = origin.y;
      atom->z = origin.z;
    }

    template <size_t N>
    const ConformationRange& findRange (const ConformationRange (&ranges)[N],
                                        const PropertyType *label, const char *what, int line)
    {
      // A linear search that compares label identity; the first matching range wins.
      for (const ConformationRange &r : ranges)
        if (label == *r.label)
          return r;
      // An unknown label raises a TypeException that names what was looked up and the caller's
      // line.
      raise<TypeException> ("lib/Residue", line, "unknown ", what, " type ", label);
    }
  }

  // Bounds of the pseudorotation phase range of a pucker label; an unknown label raises through
  // findRange.
  float Residue::getMinRho (const PropertyType *pucker)
  {
    return findRange (kPuckerRanges, pucker, "pucker", __LINE__).min;
  }

  float Residue::getMaxRho (const PropertyType *pucker)
  {
    return findRange (kPuckerRanges, pucker, "pucker", __LINE__).max;
  }

  // Bounds of the glycosyl torsion range of a label; an unknown label raises through findRange.
  float Residue::getMinChi (const PropertyType *glycosyl)
  {
    return findRange (kGlycosylRanges, glycosyl, "glycosyl torsion", __LINE__).min;
  }

  float Residue::getMaxChi (const PropertyType *glycosyl)
  {
    return findRange (kGlycosylRanges, glycosyl, "glycosyl torsion", __LINE__).max;
  }

  void Residue::_build_ribose_preprocess (const Residue *po4_5p, const Residue *po4_3p,
                                          bool build5p, bool build3p, Atom &o5p, Atom &o3p,
                                          const HomogeneousTransfo &referential)
  {
    // The atom pointers are looked up again only when the cache is marked dirty or when an end to
    // build has no O5' or O3' cached.
    const bool lookup = rib_dirty_ref || (build5p && rib_O5p == nullptr)
      || (build3p && rib_O3p == nullptr);

    // Everything that can fail comes before the first atom is created, so that a refused
    // build leaves the residue as it was.
    if (lookup && !type->isRNA () && !type->isDNA ())
      raise<TypeException> ("lib/Residue", __LINE__, "cannot build ribose on residue ", *this);
    // With no neighbour the anchor stays null, and the caller's o5p or o3p is left as it was
    // passed in.
    const Atom *anchor5p = po4_5p == nullptr ? nullptr : po4_5p->_safe_get (AtomType::aO5p);
    const Atom *anchor3p = po4_3p == nullptr ? nullptr : po4_3p->_safe_get (AtomType::aO3p);

    if (lookup)
      {
        // A stale cache may point at erased atoms: forget all of it before looking up.
        _null_ribose_pointers ();
        // DNA leaves rib_O2p null, and every builder and _transform_ribose skip it.
        rib_O2p = type->isRNA () ? _get_or_create (AtomType::aO2p) : nullptr;
        rib_C1p = _get_or_create (AtomType::aC1p);
        rib_C2p = _get_or_create (AtomType::aC2p);
        rib_C3p = _get_or_create (AtomType::aC3p);
        rib_C4p = _get_or_create (AtomType::aC4p);
        rib_C5p = _get_or_create (AtomType::aC5p);
        rib_O4p = _get_or_create (AtomType::aO4p);
        if (build5p)
          {
            rib_O5p = _get_or_create (AtomType::aO5p);
            rib_P = _get_or_create (AtomType::aP);
            rib_O1P = _get_or_create (AtomType::aO1P);
            rib_O2P = _get_or_create (AtomType::aO2P);
          }
        if (build3p)
          rib_O3p = _get_or_create (AtomType::aO3p);
        rib_dirty_ref = false;
      }

    // The neighbours' atoms are brought into the local frame where the sugar is built. This is the
    // inverse of the referential that _build_ribose_postprocess later applies.
    const HomogeneousTransfo inverse = referential.invert ();
    if (anchor5p != nullptr)
      {
        // Only the copy is transformed; the neighbour's own atom stays where it is.
        o5p = *anchor5p;
        o5p.transform (inverse);
      }
    if (anchor3p != nullptr)
      {
        o3p = *anchor3p;
        o3p.transform (inverse);
      }
  }

  void Residue::_build_ribose (float rho, float chi, float gamma, float beta, bool build5p,
                               bool build3p)
  {
    // These are built once, on the first call, since they depend only on the constant steps.
    static const PrecomputedStep sO4p (kO4p), sC2p (kC2p), sC3p (kC3p), sO2p (kO2p),
      sC4p (kC4p), sC5p (kC5p), sO5p (kO5p), sP (kP), sO2P (kO2P), sO3p (kO3p);
    // O1P takes no turn, so only its tail is kept.
    static const HomogeneousTransfo sO1P = stepTail (kO1P);

    // Counts builds since the last reset. buildRiboseByCCM sets it to zero first, so there it
    // counts the search's evaluations.
    ++rib_built_count;
    // Worked example with rho 0: nu0 = 37.68 cos 432 = 11.64 degrees and nu1 = 37.68 cos 576 =
    // -30.48 degrees.
    const double nu0 = kAmplitude * std::cos (rho + kPhaseNu0);
    const double nu1 = kAmplitude * std::cos (rho + kPhaseNu1);

    const HomogeneousTransfo fC1p = HomogeneousTransfo::translation (Vector3D (0, -kC1pDistance, 0));
    // O4' and C2' both branch from C1''s frame, and their turns differ by kOffsetC2p, so chi turns
    // the whole ring about the bond into C1'.
    const HomogeneousTransfo fO4p = fC1p * sO4p (-chi);
    const HomogeneousTransfo fC2p = fC1p * sC2p ((float) (kOffsetC2p - chi));
    // C3' is reached through C2' and C4' through O4'; the two branches meet without any closure
    // constraint.
    const HomogeneousTransfo fC3p = fC2p * sC3p ((float) (kOffsetC3p - nu1));
    const HomogeneousTransfo fC4p = fO4p * sC4p ((float) (kOffsetC4p - nu0));
    placeAt (rib_C1p, fC1p);
    placeAt (rib_O4p, fO4p);
    placeAt (rib_C2p, fC2p);
    placeAt (rib_C3p, fC3p);
    if (rib_O2p != nullptr)
      placeAt (rib_O2p, fC2p * sO2p ((float) (kOffsetO2p - nu1)));
    placeAt (rib_C4p, fC4p);

    // align reads the positions already placed for C4', C3' and O4', so C4' must be placed before
    // this line.
    const HomogeneousTransfo fC5p =
      HomogeneousTransfo::align (*rib_C4p, *rib_C3p, *rib_O4p) * sC5p (kTauC5p);
    placeAt (rib_C5p, fC5p);

    if (build5p)
      {
        // The torsions enter as turns of opposite sign: gamma turns O5' about the bond into C5',
        // and beta turns P about the bond into O5'.
        const HomogeneousTransfo fO5p = fC5p * sO5p (-gamma);
        const HomogeneousTransfo fP = fO5p * sP (-beta);
        placeAt (rib_O5p, fO5p);
        placeAt (rib_P, fP);
        placeAt (rib_O1P, fP * sO1P);
        placeAt (rib_O2P, fP * sO2P (kTauO2P));
      }
    if (build3p)
      placeAt (rib_O3p, HomogeneousTransfo::align (*rib_C3p, *rib_C4p, *rib_C2p) * sO3p (kTauO3p));
  }

  void Residue::_build_ribose_explicitly (float rho, float chi, float gamma, float beta,
                                          bool build5p, bool build3p)
  {
    typedef HomogeneousTransfo HT;

    // Same chain of frames as _build_ribose, with each step multiplied out from its elementary
    // transformations. It agrees up to float rounding and also advances the build counter.
    ++rib_built_count;
    const double nu0 = kAmplitude * std::cos (rho + kPhaseNu0);
    const double nu1 = kAmplitude * std::cos (rho + kPhaseNu1);

    const HT fC1p = HT::translation (Vector3D (0, -kC1pDistance, 0));
    const HT fO4p = fC1p * explicitStep (-chi, kO4p);
    const HT fC2p = fC1p * explicitStep ((float) (kOffsetC2p - chi), kC2p);
    const HT fC3p = fC2p * explicitStep ((float) (kOffsetC3p - nu1), kC3p);
    const HT fC4p = fO4p * explicitStep ((float) (kOffsetC4p - nu0), kC4p);
    placeAt (rib_C1p, fC1p);
    placeAt (rib_O4p, fO4p);
    placeAt (rib_C2p, fC2p);
    placeAt (rib_C3p, fC3p);
    if (rib_O2p != nullptr)
      placeAt (rib_O2p, fC2p * explicitStep ((float) (kOffsetO2p - nu1), kO2p));
    placeAt (rib_C4p, fC4p);

    const HT fC5p = HT::align (*rib_C4p, *rib_C3p, *rib_O4p) * explicitStep (kTauC5p, kC5p);
    placeAt (rib_C5p, fC5p);

    if (build5p)
      {
        const HT fO5p = fC5p * explicitStep (-gamma, kO5p);
        const HT fP = fO5p * explicitStep (-beta, kP);
        placeAt (rib_O5p, fO5p);
        placeAt (rib_P, fP);
        placeAt (rib_O1P, fP * explicitStep (kO1P));
        placeAt (rib_O2P, fP * explicitStep (kTauO2P, kO2P));
      }
    if (build3p)
      placeAt (rib_O3p, HT::align (*rib_C3p, *rib_C4p, *rib_C2p) * explicitStep (kTauO3p, kO3p));
  }

  float Residue::_evaluate_ribose (const Atom &o5p, const Atom &o3p, bool build5p,
                                   bool build3p) const
  {
    // An end being built has no anchor and adds zero. Otherwise the distance from C5' to the
    // anchor O5' is compared with the O5' bond length 1.44.
    const float e5p = build5p ? 0.0f : (float) (rib_C5p->distance (o5p) - 1.44);
    const float e3p = build3p ? 0.0f : (float) (rib_C3p->distance (o3p) - 1.431);
    // Root mean square over two terms, even when one end is built. For example, e5p = 0.1 with the
    // 3' end built gives sqrt(0.01 * 0.5) = 0.0707.
    return std::sqrt ((e5p * e5p + e3p * e3p) * 0.5f);
  }

  void Residue::_transform_ribose (const HomogeneousTransfo &tfo, bool build5p, bool build3p)
  {
    // Moves every atom that _build_ribose placed; the 5' group and O3' move only when their ends
    // were built.
    rib_C1p->transform (tfo);
    rib_C2p->transform (tfo);
    rib_C3p->transform (tfo);
    rib_C4p->transform (tfo);
    rib_C5p->transform (tfo);
    if (rib_O2p != nullptr)
      rib_O2p->transform (tfo);
    rib_O4p->transform (tfo);
    if (build5p)
      {
        rib_O5p->transform (tfo);
        rib_O1P->transform (tfo);
        rib_O2P->transform (tfo);
        rib_P->transform (tfo);
      }
    if (build3p)
      rib_O3p->transform (tfo);
  }

  void Residue::_build_ribose_postprocess (const HomogeneousTransfo &referential, bool build5p,
                                           bool build3p)
  {
    // Carries the atoms from the local frame into residue coordinates before hydrogens are added
    // on them.
    _transform_ribose (referential, build5p, build3p);
    _add_ribose_hydrogens (true);
  }

  float Residue::buildRibose (float rho, float chi, float gamma, float beta, bool build5p,
                              bool build3p, const HomogeneousTransfo &ref_override)
  {
    // With no neighbours these stay null-typed at the origin, and nothing here scores them.
    Atom o5p (0, 0, 0, AtomType::aNull);
    Atom o3p (0, 0, 0, AtomType::aNull);
    _build_ribose_preprocess (nullptr, nullptr, build5p, build3p, o5p, o3p, ref_override);
    _build_ribose (rho, chi, gamma, beta, build5p, build3p);
    _build_ribose_postprocess (ref_override, build5p, build3p);
    rib_built_valid = true;
    // No junction is scored here, so the result is always 0.
    return 0;
  }

  float Residue::buildRibose (const PropertyType *pucker, const PropertyType *glycosyl,
                              bool build5p, bool build3p, const HomogeneousTransfo &ref_override)
  {
    // An unknown label raises here, before preprocessing touches any atom.
    const float minRho = getMinRho (pucker);
    const float maxRho = getMaxRho (pucker);
    const float minChi = getMinChi (glycosyl);
    const float maxChi = getMaxChi (glycosyl);
    // Takes the middle of each range: for example, rho in [0.2, 0.8] gives 0.2 + 0.6 * 0.5 = 0.5.
    // Gamma and beta are both fixed at pi.
    return buildRibose (minRho + (maxRho - minRho) * 0.5f, minChi + (maxChi - minChi) * 0.5f,
                        kPi<float>, kPi<float>, build5p, build3p, ref_override);
  }

  float Residue::buildRibose (const PropertyType *pucker, const PropertyType *glycosyl,
                              bool build5p, bool build3p)
  {
    // Uses the residue's own referential.
    return buildRibose (pucker, glycosyl, build5p, build3p, getReferential ());
  }

  void Residue::setFullTheoretical ()
  {
    // A residue that is not a nucleic acid raises before any atom changes.
    if (!type->isNucleicAcid ())
      raise<IntLibException> ("lib/Residue", __LINE__,
                              "cannot create a full theoretical residue for ", *this);
    setTheoretical (false);
    // Builds C3'-endo and anti at the middles of their ranges, with both the 5' phosphate group
    // and O3'.
    buildRibose (PropertyType::pC3p_endo, PropertyType::pAnti, true, true);
  }
}
