// Hydrogens and lone pairs of a residue, placed from its heavy atoms by fixed rules: the
// hydrogens of the five standard bases and of the sugar (the donors of the pairing
// analysis) and the lone pairs of the bases' acceptor nitrogens and carbonyl oxygens.
// Each group of atoms is one guarded step: a missing defining atom skips the group with a
// level-4 message and the next group runs.
#include "Residue.h"

#include <initializer_list>
#include <ostream>
#include <vector>

#include "AtomType.h"
#include "Exception.h"
#include "Messagestream.h"
#include "ResidueType.h"

namespace ribozen
{
  namespace
  {
    // Bond lengths, angstroms.
    const float kAromaticCH = 1.08f;
    const float kCH = 1.09f;
    const float kNH = 1.01f;
    const float kOH = 0.96f;
    const float kLonePair = 1.0f;

    // Tangents of 60, 70, 30, 54 and 19 degrees: they set the angles of the placed atoms.
    const float kTan60 = 1.7320508f;
    const float kTan70 = 2.7474773f;
    const float kTan30 = 0.57735026f;
    const float kTan54 = 1.3763819f;
    const float kTan19 = 0.3443276f;

    typedef std::vector<Vector3D> Points;

    // One atom on ring atom r, on the outer bisector of the ring angle p-r-q.
    Vector3D ringPoint (const Vector3D &r, const Vector3D &p, const Vector3D &q, float d)
    {
      return r + ((r - p).normalize () + (r - q).normalize ()).normalize () * d;
    }

    // Two atoms on exocyclic atom e (bonded to ring atom r of ring neighbours p and q), in
    // the base plane at 120 degrees from the bond r-e: the first on the side of s, the
    // second on the side of s' (see the placement tables for which is which).
    Points exocyclicPair (const Vector3D &r, const Vector3D &p, const Vector3D &q,
                          const Vector3D &e, float d)
    {
      Vector3D x = (r - p).normalize ();
      Vector3D y = (r - q).normalize ();
      Vector3D up = x.cross (y).normalize ();
      Vector3D z = (e - r).normalize ();
      Vector3D s = up.cross (z).normalize ();
      Vector3D sp = z.cross (up).normalize ();
      return Points { e + (z + s * kTan60).normalize () * d,
                      e + (z + sp * kTan60).normalize () * d };
    }

    // The pair with s' first.
    Points swapped (const Points &pts)
    {
      return Points { pts[1], pts[0] };
    }

    // One sugar hydrogen on carbon r with the three heavy neighbours p, q and s.
    Vector3D tetrahedral (const Vector3D &r, const Vector3D &p, const Vector3D &q,
                          const Vector3D &s)
    {
      return r + ((r - p).normalize () + (r - q).normalize () + (r - s).normalize ()).normalize ()
        * kCH;
    }

    // Two sugar hydrogens on carbon r with the heavy neighbours p and q, 108 degrees apart and
    // symmetric about the plane p-r-q; the first on the side of (r - p) x (r - q).
    Points methylene (const Vector3D &r, const Vector3D &p, const Vector3D &q)
    {
      Vector3D x = (r - p).normalize ();
      Vector3D y = (r - q).normalize ();
      Vector3D z = (x + y).normalize ();
      Vector3D up = x.cross (y).normalize ();
      return Points { r + (up * kTan54 + z).normalize () * kCH,
                      r + (up * -kTan54 + z).normalize () * kCH };
    }

    // The hydrogen of oxygen o bonded to carbon ca, cr being the carbon bonded to ca that
    // fixes the torsion cr-ca-o-H: 180 degrees with sign -1, 0 degrees with sign +1.
    Vector3D hydroxyl (const Vector3D &cr, const Vector3D &ca, const Vector3D &o, float sign)
    {
      Vector3D a = (ca - cr).normalize ();
      Vector3D b = (o - ca).normalize ();
      Vector3D q = a.cross (b).cross (b).normalize ();
      return o + (b * kTan19 + q * sign).normalize () * kOH;
    }

    // One guarded group: when overwrite is false and every atom of the group is present,
    // nothing is done; otherwise the positions are computed (every defining atom is fetched
    // before the first write) and all the group's atoms are written. A missing atom, or with
    // catchType an unknown base type, skips the group with a level-4 message naming it.
    // Hydrogens and lone pairs share these two placements: a point on the ring bisector and
    // a pair in the plane of an exocyclic group. Atoms are read in order when the group is
    // placed, so the first missing one is the one reported.
    template <typename Get>
    auto ringGroup (Get get, const AtomType *r, const AtomType *p, const AtomType *q, float d)
    {
      return [=] ()
        {
          Vector3D vr = get (r);
          Vector3D vp = get (p);
          Vector3D vq = get (q);
          return Points { ringPoint (vr, vp, vq, d) };
        };
    }

    template <typename Get>
    auto pairGroup (Get get, const AtomType *r, const AtomType *p, const AtomType *q,
                    const AtomType *e, float d, bool sFirst)
    {
      return [=] ()
        {
          Vector3D vr = get (r);
          Vector3D vp = get (p);
          Vector3D vq = get (q);
          Vector3D ve = get (e);
          Points pts = exocyclicPair (vr, vp, vq, ve, d);
          return sFirst ? pts : swapped (pts);
        };
    }

    template <class Compute>
    void placeGroup (Residue &res, bool overwrite, const char *what,
                     std::initializer_list<const AtomType *> types, Compute compute,
                     bool catchType = false)
    {
      if (!overwrite)
        {
          bool missing = false;
          for (const AtomType *t : types)
            if (!res.contains (t))
              {
                missing = true;
                break;
              }
          if (!missing)
            return;
        }
      try
        {
          Points pts = compute ();
          std::size_t i = 0;
          for (const AtomType *t : types)
            res.insert (Atom (pts[i++], t));
        }
      catch (IntLibException &ex)
        {
          if (dynamic_cast<NoSuchAtomException *> (&ex) == nullptr
              && !(catchType && dynamic_cast<TypeException *> (&ex) != nullptr))
            throw;
          gOut (4) << "Failed to add " << what << (types.size () > 1 ? "s " : " ");
          std::size_t i = 0;
          for (const AtomType *t : types)
            {
              if (i > 0)
                gOut << (i + 1 == types.size () ? " and " : ", ");
              gOut << t;
              ++i;
            }
          gOut << " in " << res << ": " << ex << std::endl;
        }
    }
  }

  void Residue::addHydrogens (bool overwrite)
  {
    Residue &res = *this;
    auto get = [this] (const AtomType *t) -> Vector3D { return *_safe_get (t); };
    auto ring = [get] (const AtomType *r, const AtomType *p, const AtomType *q, float d)
      { return ringGroup (get, r, p, q, d); };
    auto pair = [get] (const AtomType *r, const AtomType *p, const AtomType *q,
                       const AtomType *e, bool sFirst)
      { return pairGroup (get, r, p, q, e, kNH, sFirst); };
    const char *h = "hydrogen";

    if (type->isA ())
      {
        placeGroup (res, overwrite, h, { AtomType::aH2 },
                    ring (AtomType::aC2, AtomType::aN1, AtomType::aN3, kAromaticCH));
        placeGroup (res, overwrite, h, { AtomType::aH8 },
                    ring (AtomType::aC8, AtomType::aN7, AtomType::aN9, kAromaticCH));
        placeGroup (res, overwrite, h, { AtomType::a1H6, AtomType::a2H6 },
                    pair (AtomType::aC6, AtomType::aN1, AtomType::aC5, AtomType::aN6, true));
      }
    else if (type->isG ())
      {
        placeGroup (res, overwrite, h, { AtomType::aH1 },
                    ring (AtomType::aN1, AtomType::aC2, AtomType::aC6, kNH));
        placeGroup (res, overwrite, h, { AtomType::aH8 },
                    ring (AtomType::aC8, AtomType::aN7, AtomType::aN9, kAromaticCH));
        placeGroup (res, overwrite, h, { AtomType::a1H2, AtomType::a2H2 },
                    pair (AtomType::aC2, AtomType::aN1, AtomType::aN3, AtomType::aN2, false));
      }
    else if (type->isC ())
      {
        placeGroup (res, overwrite, h, { AtomType::aH5 },
                    ring (AtomType::aC5, AtomType::aC4, AtomType::aC6, kCH));
        placeGroup (res, overwrite, h, { AtomType::aH6 },
                    ring (AtomType::aC6, AtomType::aC5, AtomType::aN1, kAromaticCH));
        placeGroup (res, overwrite, h, { AtomType::a1H4, AtomType::a2H4 },
                    pair (AtomType::aC4, AtomType::aN3, AtomType::aC5, AtomType::aN4, false));
      }
    else if (type->isU ())
      {
        // N3-H3 is given the C-H length, not the N-H one.
        placeGroup (res, overwrite, h, { AtomType::aH3 },
                    ring (AtomType::aN3, AtomType::aC2, AtomType::aC4, kCH));
        placeGroup (res, overwrite, h, { AtomType::aH5 },
                    ring (AtomType::aC5, AtomType::aC4, AtomType::aC6, kCH));
        placeGroup (res, overwrite, h, { AtomType::aH6 },
                    ring (AtomType::aC6, AtomType::aC5, AtomType::aN1, kAromaticCH));
      }
    else if (type->isT ())
      {
        placeGroup (res, overwrite, h, { AtomType::aH3 },
                    ring (AtomType::aN3, AtomType::aC2, AtomType::aC4, kCH));
        placeGroup (res, overwrite, h, { AtomType::aH6 },
                    ring (AtomType::aC6, AtomType::aC5, AtomType::aN1, kAromaticCH));
        placeGroup (res, overwrite, h, { AtomType::a1H5M, AtomType::a2H5M, AtomType::a3H5M },
                    [this] ()
                    {
                      Vector3D c5m = *_safe_get (AtomType::aC5M);
                      Vector3D c5 = *_safe_get (AtomType::aC5);
                      Vector3D c4 = *_safe_get (AtomType::aC4);
                      Vector3D x = (c5m - c5).normalize ();
                      Vector3D y = (c5 - c4).normalize ();
                      Vector3D up = x.cross (y).normalize ();
                      Vector3D w = x.cross (up);
                      // Three directions 120 degrees apart about the C5-C5M axis, the first
                      // in the base plane; each hydrogen makes 110 degrees with C5-C5M.
                      Vector3D u[3] = { w, (up - w * kTan30).normalize (),
                                        (-up - w * kTan30).normalize () };
                      Points pts;
                      for (const Vector3D &uk : u)
                        pts.push_back (c5m + (x + uk * kTan70).normalize () * kCH);
                      return pts;
                    });
      }
    _add_ribose_hydrogens (overwrite);
  }

  void Residue::_add_ribose_hydrogens (bool overwrite)
  {
    Residue &res = *this;
    auto tetra = [this] (const AtomType *r, const AtomType *p, const AtomType *q,
                         const AtomType *s)
      {
        return [this, r, p, q, s] ()
          {
            Vector3D vr = *_safe_get (r);
            Vector3D vp = *_safe_get (p);
            Vector3D vq = *_safe_get (q);
            Vector3D vs = *_safe_get (s);
            return Points { tetrahedral (vr, vp, vq, vs) };
          };
      };
    auto methyl2 = [this] (const AtomType *r, const AtomType *p, const AtomType *q)
      {
        return [this, r, p, q] ()
          {
            Vector3D vr = *_safe_get (r);
            Vector3D vp = *_safe_get (p);
            Vector3D vq = *_safe_get (q);
            return methylene (vr, vp, vq);
          };
      };
    const char *h = "hydrogen";

    // H1' needs the glycosidic nitrogen, so an unknown base type only skips it.
    placeGroup (res, overwrite, h, { AtomType::aH1p },
                [this] ()
                {
                  Vector3D r = *_safe_get (AtomType::aC1p);
                  Vector3D p = *_safe_get (AtomType::aC2p);
                  Vector3D q = *_safe_get (nitrogenType19 (type));
                  Vector3D s = *_safe_get (AtomType::aO4p);
                  return Points { tetrahedral (r, p, q, s) };
                },
                true);
    placeGroup (res, overwrite, h, { AtomType::aH3p },
                tetra (AtomType::aC3p, AtomType::aC2p, AtomType::aO3p, AtomType::aC4p));
    placeGroup (res, overwrite, h, { AtomType::aH4p },
                tetra (AtomType::aC4p, AtomType::aC3p, AtomType::aO4p, AtomType::aC5p));
    placeGroup (res, overwrite, h, { AtomType::a1H5p, AtomType::a2H5p },
                methyl2 (AtomType::aC5p, AtomType::aC4p, AtomType::aO5p));
    // Deoxyribose or ribose is read from the atoms present, not from the residue type.
    if (_get (AtomType::aO2p) == nullptr)
      placeGroup (res, overwrite, h, { AtomType::a1H2p, AtomType::a2H2p },
                  methyl2 (AtomType::aC2p, AtomType::aC1p, AtomType::aC3p));
    else
      {
        placeGroup (res, overwrite, h, { AtomType::aH2p },
                    tetra (AtomType::aC2p, AtomType::aC1p, AtomType::aC3p, AtomType::aO2p));
        placeGroup (res, overwrite, h, { AtomType::aHO2p },
                    [this] ()
                    {
                      Vector3D ca = *_safe_get (AtomType::aC2p);
                      Vector3D cr = *_safe_get (AtomType::aC1p);
                      Vector3D o = *_safe_get (AtomType::aO2p);
                      return Points { hydroxyl (cr, ca, o, -1.0f) };
                    });
      }
  }

  void Residue::addHO3p (bool overwrite)
  {
    placeGroup (*this, overwrite, "hydrogen", { AtomType::aHO3p },
                [this] ()
                {
                  Vector3D ca = *_safe_get (AtomType::aC3p);
                  Vector3D cr = *_safe_get (AtomType::aC4p);
                  Vector3D o = *_safe_get (AtomType::aO3p);
                  return Points { hydroxyl (cr, ca, o, 1.0f) };
                });
  }

  void Residue::addLonePairs (bool overwrite)
  {
    Residue &res = *this;
    auto get = [this] (const AtomType *t) -> Vector3D { return *_safe_get (t); };
    auto ring = [get] (const AtomType *r, const AtomType *p, const AtomType *q)
      { return ringGroup (get, r, p, q, kLonePair); };
    auto pair = [get] (const AtomType *r, const AtomType *p, const AtomType *q,
                       const AtomType *e, bool sFirst)
      { return pairGroup (get, r, p, q, e, kLonePair, sFirst); };
    const char *lp = "lone pair";

    if (type->isA ())
      {
        placeGroup (res, overwrite, lp, { AtomType::aLP1 },
                    ring (AtomType::aN1, AtomType::aC2, AtomType::aC6));
        placeGroup (res, overwrite, lp, { AtomType::aLP3 },
                    ring (AtomType::aN3, AtomType::aC2, AtomType::aC4));
        placeGroup (res, overwrite, lp, { AtomType::aLP7 },
                    ring (AtomType::aN7, AtomType::aC5, AtomType::aC8));
      }
    else if (type->isG ())
      {
        placeGroup (res, overwrite, lp, { AtomType::aLP3 },
                    ring (AtomType::aN3, AtomType::aC2, AtomType::aC4));
        placeGroup (res, overwrite, lp, { AtomType::aLP7 },
                    ring (AtomType::aN7, AtomType::aC5, AtomType::aC8));
        placeGroup (res, overwrite, lp, { AtomType::a1LP6, AtomType::a2LP6 },
                    pair (AtomType::aC6, AtomType::aN1, AtomType::aC5, AtomType::aO6, false));
      }
    else if (type->isC ())
      {
        placeGroup (res, overwrite, lp, { AtomType::aLP3 },
                    ring (AtomType::aN3, AtomType::aC2, AtomType::aC4));
        placeGroup (res, overwrite, lp, { AtomType::a1LP2, AtomType::a2LP2 },
                    pair (AtomType::aC2, AtomType::aN1, AtomType::aN3, AtomType::aO2, true));
      }
    else if (type->isU () || type->isT ())
      {
        placeGroup (res, overwrite, lp, { AtomType::a1LP2, AtomType::a2LP2 },
                    pair (AtomType::aC2, AtomType::aN1, AtomType::aN3, AtomType::aO2, true));
        placeGroup (res, overwrite, lp, { AtomType::a1LP4, AtomType::a2LP4 },
                    pair (AtomType::aC4, AtomType::aN3, AtomType::aC5, AtomType::aO4, false));
      }
  }
}
