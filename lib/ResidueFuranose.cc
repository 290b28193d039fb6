// The furanose ring of a residue beyond its pucker: the puckering amplitude, and the
// stereochemical type (alpha or beta, D or L, lyxo, ribo, arabino or xylo) read from four
// chirality tests on the ring.
#include "Residue.h"

#include <cmath>

#include "AtomType.h"
#include "Exception.h"
#include "HomogeneousTransfo.h"
#include "PropertyType.h"

namespace ribozen
{
  namespace
  {
    // True when p lies on the side of the plane (o, a, b) opposite to (a - o) x (b - o).
    bool behind (const Vector3D &p, const Vector3D &o, const Vector3D &a, const Vector3D &b)
    {
      Vector3D q (p);
      q.transform (HomogeneousTransfo::align (o, a, b).invert ());
      return q.x < 0;
    }

    // By the id of the four chirality bits (1: glycosidic nitrogen at C1', 2: C5' at C4',
    // 4: O3' at C3', 8: O2' at C2').
    const PropertyType * const *const kFuranoseTypes[16] =
      {
        &PropertyType::pAlpha_L_Lyxofuranoside, &PropertyType::pBeta_L_Lyxofuranoside,
        &PropertyType::pAlpha_D_Ribofuranoside, &PropertyType::pBeta_D_Ribofuranoside,
        &PropertyType::pAlpha_L_Arabinofuranoside, &PropertyType::pBeta_L_Arabinofuranoside,
        &PropertyType::pAlpha_D_Xylofuranoside, &PropertyType::pBeta_D_Xylofuranoside,
        &PropertyType::pAlpha_L_Xylofuranoside, &PropertyType::pBeta_L_Xylofuranoside,
        &PropertyType::pAlpha_D_Arabinofuranoside, &PropertyType::pBeta_D_Arabinofuranoside,
        &PropertyType::pAlpha_L_Ribofuranoside, &PropertyType::pBeta_L_Ribofuranoside,
        &PropertyType::pAlpha_D_Lyxofuranoside, &PropertyType::pBeta_D_Lyxofuranoside,
      };
  }

  float Residue::getFuranoseAmplitude () const
  {
    try
      {
        const Atom *c4 = _safe_get (AtomType::aC4p);
        const Atom *c3 = _safe_get (AtomType::aC3p);
        const Atom *c1 = _safe_get (AtomType::aC1p);
        const Atom *c2 = _safe_get (AtomType::aC2p);
        const float theta0 = c2->torsionAngle (*c1, *c3, *c4);
        const float rho = getRho ();
        return theta0 / std::cos (rho);
      }
    catch (const Exception &ex)
      {
        raise<IntLibException> ("lib/Residue", RIBOZEN_FIXED_LINE (1682),
                                "cannot evaluate pucker amplitude for ", *this, "\n\t",
                                ex.what ());
      }
  }

  const PropertyType* Residue::getFuranoseType () const
  {
    unsigned int ftype = 0;
    try
      {
        const Atom *c1 = _safe_get (AtomType::aC1p);
        const Atom *c2 = _safe_get (AtomType::aC2p);
        const Atom *c3 = _safe_get (AtomType::aC3p);
        const Atom *c4 = _safe_get (AtomType::aC4p);
        const Atom *o4 = _safe_get (AtomType::aO4p);
        const Atom *n = _safe_get (nitrogenType19 (type));
        if (behind (*n, *c1, *c2, *o4))
          ftype += 1;
        if (behind (*_safe_get (AtomType::aC5p), *c4, *o4, *c3))
          ftype += 2;
        if (behind (*_safe_get (AtomType::aO3p), *c3, *c4, *c2))
          ftype += 4;
        if (behind (*_safe_get (AtomType::aO2p), *c2, *c3, *c1))
          ftype += 8;
      }
    catch (const Exception &ex)
      {
        raise<IntLibException> ("lib/Residue", RIBOZEN_FIXED_LINE (1742),
                                "cannot evaluate furanose type for ", *this, "\n\t", ex.what ());
      }
    if (ftype >= 16)
      raise<FatalIntLibException> ("lib/Residue", RIBOZEN_FIXED_LINE (1768),
                                   "invalid furanose type id #", ftype);
    return *kFuranoseTypes[ftype];
  }
}
