// The stacking stage of Relation and the ring geometry it rests on. A base ring is
// summarised by its centre and unit normal; two rings stack when the centres are close,
// the normals nearly parallel or opposite, and the line between the centres runs close to
// the normal axis of one ring. The pairing stage reuses the six-membered ring's geometry.
#include "Relation.h"

#include <cmath>
#include <ostream>

#include "AtomType.h"
#include "Exception.h"
#include "MathConstants.h"
#include "Messagestream.h"
#include "Residue.h"
#include "ResidueSites.h"
#include "ResidueType.h"

namespace ribozen
{
  namespace
  {
    // Ring centres at most 4.5 angstroms apart (squared).
    const float kMaxSquareCenterDistance = 20.25f;
    // Angular tolerance, radians.
    const float kTolerance = 0.61f;

    // The ring atoms in ring order, with the cosine and sine of each atom's angle around the
    // ring: the weights that turn the ring into two in-plane axes whose cross product is
    // the normal.
    struct RingAtom
    {
      const AtomType * const *type;
      float cosWeight;
      float sinWeight;
    };

    const RingAtom kPyrimidineRing[] =
      {
        { &AtomType::aN1, 1.0f, 0.0f },
        { &AtomType::aC2, 0.5f, 0.8660254f },
        { &AtomType::aN3, -0.5f, 0.8660254f },
        { &AtomType::aC4, -1.0f, 0.0f },
        { &AtomType::aC5, -0.5f, -0.8660254f },
        { &AtomType::aC6, 0.5f, -0.8660254f },
      };

    const RingAtom kImidazoleRing[] =
      {
        { &AtomType::aC4, 1.0f, 0.0f },
        { &AtomType::aC5, 0.309017f, 0.95105654f },
        { &AtomType::aN7, -0.809017f, 0.58778524f },
        { &AtomType::aC8, -0.809017f, -0.58778524f },
        { &AtomType::aN9, 0.309017f, -0.95105654f },
      };

    template <std::size_t N>
    Vector3D ringCenter (const Residue &r, const RingAtom (&ring)[N])
    {
      // Looked up last atom first, so that a missing atom is reported in that order.
      Vector3D pos[N];
      for (std::size_t k = N; k-- > 0; )
        pos[k] = *r.safeFind (*ring[k].type);
      Vector3D sum = pos[0];
      for (std::size_t k = 1; k < N; ++k)
        sum = sum + pos[k];
      return sum / float (N);
    }

    template <std::size_t N>
    Vector3D ringNormal (const Residue &r, const RingAtom (&ring)[N], const Vector3D &center)
    {
      Vector3D x;
      Vector3D y;
      for (std::size_t k = 0; k < N; ++k)
        {
          Vector3D d = *r.safeFind (*ring[k].type) - center;
          x = x + d * ring[k].cosWeight;
          if (ring[k].sinWeight != 0.0f)
            y = y + d * ring[k].sinWeight;
        }
      Vector3D n = x.cross (y);
      return n / n.length ();
    }

    // The arc cosine of a product of unit vectors, kept within [-1, 1] so that rounding on
    // nearly (anti)parallel vectors cannot make it undefined. Not-a-number stays so.
    float clampedAcos (float c)
    {
      if (c > 1.0f)
        c = 1.0f;
      else if (c < -1.0f)
        c = -1.0f;
      return std::acos (c);
    }
  }

  Vector3D Relation::_pyrimidine_ring_center (const Residue &r)
  {
    return ringCenter (r, kPyrimidineRing);
  }

  Vector3D Relation::_imidazole_ring_center (const Residue &r)
  {
    return ringCenter (r, kImidazoleRing);
  }

  Vector3D Relation::_pyrimidine_ring_normal (const Residue &r, const Vector3D &center)
  {
    Vector3D n = ringNormal (r, kPyrimidineRing, center);
    // In a purine the same ring order turns the other way relative to the glycosidic bond:
    // negated, the normals of both kinds point the same way in the base's own frame.
    return r.getType ()->isPurine () ? -n : n;
  }

  Vector3D Relation::_imidazole_ring_normal (const Residue &r, const Vector3D &center)
  {
    return ringNormal (r, kImidazoleRing, center);
  }

  const PropertyType* Relation::_ring_stacking (const Vector3D &centerA, const Vector3D &normalA,
                                                const Vector3D &centerB, const Vector3D &normalB)
  {
    // Bit 2: opposite normals; bit 1: B lies on the side of A opposite to A's normal.
    unsigned int code = 0;

    if (centerA.squareDistance (centerB) > kMaxSquareCenterDistance)
      return PropertyType::pNull;

    float theta1 = clampedAcos (normalA.dot (normalB));
    if (theta1 > kTolerance)
      {
        if (kPi<float> - theta1 < kTolerance)
          code = 2;
        else
          return PropertyType::pNull;
      }

    Vector3D v = (centerB - centerA).normalize ();
    float theta2 = clampedAcos (v.dot (normalA));
    if (theta2 > kTolerance)
      {
        if (kPi<float> - theta2 < kTolerance)
          ++code;
        else
          {
            // B is off A's normal axis; accept when A lies on B's normal axis instead.
            float theta3 = clampedAcos (v.dot (normalB));
            if (theta3 < kTolerance || kPi<float> - theta3 < kTolerance)
              {
                if (theta2 > kHalfPi<double>)
                  ++code;
              }
            else
              return PropertyType::pNull;
          }
      }

    type_aspb |= stacking_mask;
    switch (code)
      {
      case 0:
        return PropertyType::pUpward;
      case 1:
        return PropertyType::pDownward;
      case 2:
        return PropertyType::pInward;
      default:
        return PropertyType::pOutward;
      }
  }

  void Relation::areStacked ()
  {
    ResidueSitesCache sites;
    _areStacked (sites);
  }

  const ResidueSites::Rings& Relation::_rings (ResidueSitesCache &sites, const Residue *r)
  {
    ResidueSites::Rings &rings = sites.get (r).getRings ();
    if (rings.state != ResidueSites::Rings::UNSEEN)
      return rings;
    rings.state = ResidueSites::Rings::UNUSABLE;
    const ResidueType *type = r->getType ();
    rings.purine = type->isPurine ();
    if (!rings.purine && !type->isPyrimidine ())
      return rings;
    for (const RingAtom &atom : kPyrimidineRing)
      if (!r->contains (*atom.type))
        return rings;
    if (rings.purine)
      for (const RingAtom &atom : kImidazoleRing)
        if (!r->contains (*atom.type))
          return rings;
    rings.center6 = _pyrimidine_ring_center (*r);
    rings.normal6 = _pyrimidine_ring_normal (*r, rings.center6);
    if (rings.purine)
      {
        rings.center5 = _imidazole_ring_center (*r);
        rings.normal5 = _imidazole_ring_normal (*r, rings.center5);
      }
    rings.state = ResidueSites::Rings::USABLE;
    return rings;
  }

  void Relation::_stackRings (const ResidueSites::Rings &a, const ResidueSites::Rings &b)
  {
    const PropertyType *found = _ring_stacking (a.center6, a.normal6, b.center6, b.normal6);
    if (found == PropertyType::pNull && a.purine)
      found = _ring_stacking (a.center5, a.normal5, b.center6, b.normal6);
    if (found == PropertyType::pNull && b.purine)
      found = _ring_stacking (a.center6, a.normal6, b.center5, b.normal5);
    if (found == PropertyType::pNull && a.purine && b.purine)
      found = _ring_stacking (a.center5, a.normal5, b.center5, b.normal5);
    if (found != PropertyType::pNull)
      labels.insert (found);
  }

  void Relation::_areStacked (ResidueSitesCache &sites)
  {
    if (!ref->getType ()->isNucleicAcid () || !res->getType ()->isNucleicAcid ())
      return;

    // Rings computed once per residue serve whenever both bases have all their ring atoms;
    // otherwise they are computed here again, so that the first missing atom is the one
    // reported.
    const ResidueSites::Rings &refRings = _rings (sites, ref);
    const ResidueSites::Rings &resRings = _rings (sites, res);
    if (refRings.state == ResidueSites::Rings::USABLE
        && resRings.state == ResidueSites::Rings::USABLE)
      {
        _stackRings (refRings, resRings);
        return;
      }

    try
      {
        const Residue *const both[] = { ref, res };
        ResidueSites::Rings rings[2];
        for (int i = 0; i < 2; ++i)
          {
            rings[i].center6 = _pyrimidine_ring_center (*both[i]);
            rings[i].normal6 = _pyrimidine_ring_normal (*both[i], rings[i].center6);
          }
        for (int i = 0; i < 2; ++i)
          {
            const Residue &r = *both[i];
            rings[i].purine = r.getType ()->isPurine ();
            if (rings[i].purine)
              {
                rings[i].center5 = _imidazole_ring_center (r);
                rings[i].normal5 = _imidazole_ring_normal (r, rings[i].center5);
              }
            else if (!r.getType ()->isPyrimidine ())
              raise<IntLibException> ("lib/Relation", __LINE__, "Type ", '"', r.getType (), '"',
                                      " not handled for residue", r.getResId ());
          }
        _stackRings (rings[0], rings[1]);
      }
    catch (const IntLibException &ex)
      {
        gOut (3) << "An error occured during stacking annotation: " << ex << std::endl;
      }
  }
}
