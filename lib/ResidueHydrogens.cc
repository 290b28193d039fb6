// Hydrogens and lone pairs of a residue, placed from its heavy atoms by fixed rules: the
// hydrogens of the five standard bases and of the sugar (the donors of the pairing
// analysis) and the lone pairs of the bases' acceptor nitrogens and carbonyl oxygens.
// Each group of atoms is one guarded step: a missing defining atom skips the group with a
// level-4 message and the next group runs.
#include "Residue.h"

#include <array>
#include <initializer_list>
#include <ostream>

#include "AtomType.h"
#include "Exception.h"
#include "MathConstants.h"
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

    // Tangents of 60, 30, 54 and 19 degrees (and kTan70): they set the angles of the placed
    // atoms.
    const float kTan60 = 1.7320508f;
    const float kTan30 = 0.57735026f;
    const float kTan54 = 1.3763819f;
    const float kTan19 = 0.3443276f;

    // The positions of a group's atoms (at most three).
    typedef std::array<Vector3D, 3> Points;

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

    // Stands in a group's list of defining atoms for the glycosidic nitrogen of the residue
    // type (Residue::nitrogenType19), which an unknown base type lacks.
    const AtomType *const kGlycosidicN = nullptr;

    // The defining atoms of a group, in the order in which they are fetched (the first
    // missing one is the one reported), and the rule that places the group's atoms from
    // their positions.
    typedef std::initializer_list<const AtomType *> Types;

    // One guarded group: when overwrite is false and every atom of the group is present,
    // nothing is done; otherwise the positions are computed (every defining atom is fetched
    // before the first write) and all the group's atoms are written. A missing atom, or
    // with catchType an unknown base type, skips the group with a level-4 message naming
    // it; when that level is not shown the group is skipped quietly on a first look at the
    // residue, without raising the exception that the message would print (amino acids and
    // water lack every sugar atom). get fetches an atom's position or raises the exception.
    template <class Get, class Rule>
    void placeGroup (Residue &res, bool overwrite, const char *what, Types types, Types needs,
                     Get get, Rule rule, bool catchType = false)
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

      Vector3D pos[4];
      if (!gOut.shows (4))
        {
          const Residue &cres = res;
          const ResidueType *rtype = res.getType ();
          std::size_t i = 0;
          for (const AtomType *t : needs)
            {
              if (t == kGlycosidicN)
                {
                  if (!rtype->isPurine () && !rtype->isPyrimidine ())
                    return;
                  t = Residue::nitrogenType19 (rtype);
                }
              Residue::const_iterator it = cres.find (t);
              if (it == cres.end ())
                return;
              pos[i++] = *it;
            }
          Points pts = rule (pos);
          std::size_t k = 0;
          for (const AtomType *t : types)
            res.insert (Atom (pts[k++], t));
          return;
        }

      try
        {
          std::size_t i = 0;
          for (const AtomType *t : needs)
            pos[i++] = get (t == kGlycosidicN ? Residue::nitrogenType19 (res.getType ()) : t);
          Points pts = rule (pos);
          std::size_t k = 0;
          for (const AtomType *t : types)
            res.insert (Atom (pts[k++], t));
        }
      catch (const IntLibException &ex)
        {
          if (dynamic_cast<const NoSuchAtomException *> (&ex) == nullptr
              && !(catchType && dynamic_cast<const TypeException *> (&ex) != nullptr))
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

    // The rules over the defining atoms' positions, in the order of their lists.
    auto ringRule (float d)
    {
      return [d] (const Vector3D *p) { return Points { ringPoint (p[0], p[1], p[2], d) }; };
    }

    auto pairRule (float d, bool sFirst)
    {
      return [d, sFirst] (const Vector3D *p)
        {
          Points pts = exocyclicPair (p[0], p[1], p[2], p[3], d);
          return sFirst ? pts : swapped (pts);
        };
    }

    Points tetrahedralRule (const Vector3D *p)
    {
      return Points { tetrahedral (p[0], p[1], p[2], p[3]) };
    }

    Points methyleneRule (const Vector3D *p)
    {
      return methylene (p[0], p[1], p[2]);
    }

    // Defining atoms C5M, C5, C4.
    Points methylRule (const Vector3D *p)
    {
      const Vector3D &c5m = p[0];
      const Vector3D &c5 = p[1];
      const Vector3D &c4 = p[2];
      Vector3D x = (c5m - c5).normalize ();
      Vector3D y = (c5 - c4).normalize ();
      Vector3D up = x.cross (y).normalize ();
      Vector3D w = x.cross (up);
      // Three directions 120 degrees apart about the C5-C5M axis, the first in the base
      // plane; each hydrogen makes 110 degrees with C5-C5M.
      Vector3D u[3] = { w, (up - w * kTan30).normalize (), (-up - w * kTan30).normalize () };
      Points pts;
      for (std::size_t k = 0; k < 3; ++k)
        pts[k] = c5m + (x + u[k] * kTan70).normalize () * kCH;
      return pts;
    }

    // Defining atoms Ca, Cr, O of the hydroxyl rule.
    auto hydroxylRule (float sign)
    {
      return [sign] (const Vector3D *p) { return Points { hydroxyl (p[1], p[0], p[2], sign) }; };
    }
  }

  void Residue::addHydrogens (bool overwrite)
  {
    Residue &res = *this;
    auto get = [this] (const AtomType *t) -> Vector3D { return *_safe_get (t); };
    auto group = [&res, overwrite, get] (Types types, Types needs, auto rule)
      { placeGroup (res, overwrite, "hydrogen", types, needs, get, rule); };

    if (type->isA ())
      {
        group ({ AtomType::aH2 }, { AtomType::aC2, AtomType::aN1, AtomType::aN3 },
               ringRule (kAromaticCH));
        group ({ AtomType::aH8 }, { AtomType::aC8, AtomType::aN7, AtomType::aN9 },
               ringRule (kAromaticCH));
        group ({ AtomType::a1H6, AtomType::a2H6 },
               { AtomType::aC6, AtomType::aN1, AtomType::aC5, AtomType::aN6 },
               pairRule (kNH, true));
      }
    else if (type->isG ())
      {
        group ({ AtomType::aH1 }, { AtomType::aN1, AtomType::aC2, AtomType::aC6 },
               ringRule (kNH));
        group ({ AtomType::aH8 }, { AtomType::aC8, AtomType::aN7, AtomType::aN9 },
               ringRule (kAromaticCH));
        group ({ AtomType::a1H2, AtomType::a2H2 },
               { AtomType::aC2, AtomType::aN1, AtomType::aN3, AtomType::aN2 },
               pairRule (kNH, false));
      }
    else if (type->isC ())
      {
        group ({ AtomType::aH5 }, { AtomType::aC5, AtomType::aC4, AtomType::aC6 }, ringRule (kCH));
        group ({ AtomType::aH6 }, { AtomType::aC6, AtomType::aC5, AtomType::aN1 },
               ringRule (kAromaticCH));
        group ({ AtomType::a1H4, AtomType::a2H4 },
               { AtomType::aC4, AtomType::aN3, AtomType::aC5, AtomType::aN4 },
               pairRule (kNH, false));
      }
    else if (type->isU ())
      {
        // N3-H3 is given the C-H length, not the N-H one.
        group ({ AtomType::aH3 }, { AtomType::aN3, AtomType::aC2, AtomType::aC4 }, ringRule (kCH));
        group ({ AtomType::aH5 }, { AtomType::aC5, AtomType::aC4, AtomType::aC6 }, ringRule (kCH));
        group ({ AtomType::aH6 }, { AtomType::aC6, AtomType::aC5, AtomType::aN1 },
               ringRule (kAromaticCH));
      }
    else if (type->isT ())
      {
        group ({ AtomType::aH3 }, { AtomType::aN3, AtomType::aC2, AtomType::aC4 }, ringRule (kCH));
        group ({ AtomType::aH6 }, { AtomType::aC6, AtomType::aC5, AtomType::aN1 },
               ringRule (kAromaticCH));
        group ({ AtomType::a1H5M, AtomType::a2H5M, AtomType::a3H5M },
               { AtomType::aC5M, AtomType::aC5, AtomType::aC4 }, methylRule);
      }
    _add_ribose_hydrogens (overwrite);
  }

  void Residue::_add_ribose_hydrogens (bool overwrite)
  {
    Residue &res = *this;
    auto get = [this] (const AtomType *t) -> Vector3D { return *_safe_get (t); };
    auto group = [&res, overwrite, get] (Types types, Types needs, auto rule)
      { placeGroup (res, overwrite, "hydrogen", types, needs, get, rule); };

    // H1' needs the glycosidic nitrogen, so an unknown base type only skips it.
    placeGroup (res, overwrite, "hydrogen", { AtomType::aH1p },
                { AtomType::aC1p, AtomType::aC2p, kGlycosidicN, AtomType::aO4p }, get,
                tetrahedralRule, true);
    group ({ AtomType::aH3p }, { AtomType::aC3p, AtomType::aC2p, AtomType::aO3p, AtomType::aC4p },
           tetrahedralRule);
    group ({ AtomType::aH4p }, { AtomType::aC4p, AtomType::aC3p, AtomType::aO4p, AtomType::aC5p },
           tetrahedralRule);
    group ({ AtomType::a1H5p, AtomType::a2H5p }, { AtomType::aC5p, AtomType::aC4p, AtomType::aO5p },
           methyleneRule);
    // Deoxyribose or ribose is read from the atoms present, not from the residue type.
    if (_get (AtomType::aO2p) == nullptr)
      group ({ AtomType::a1H2p, AtomType::a2H2p },
             { AtomType::aC2p, AtomType::aC1p, AtomType::aC3p }, methyleneRule);
    else
      {
        group ({ AtomType::aH2p },
               { AtomType::aC2p, AtomType::aC1p, AtomType::aC3p, AtomType::aO2p },
               tetrahedralRule);
        group ({ AtomType::aHO2p }, { AtomType::aC2p, AtomType::aC1p, AtomType::aO2p },
               hydroxylRule (-1.0f));
      }
  }

  void Residue::addHO3p (bool overwrite)
  {
    auto get = [this] (const AtomType *t) -> Vector3D { return *_safe_get (t); };
    placeGroup (*this, overwrite, "hydrogen", { AtomType::aHO3p },
                { AtomType::aC3p, AtomType::aC4p, AtomType::aO3p }, get, hydroxylRule (1.0f));
  }

  void Residue::addLonePairs (bool overwrite)
  {
    Residue &res = *this;
    auto get = [this] (const AtomType *t) -> Vector3D { return *_safe_get (t); };
    auto group = [&res, overwrite, get] (Types types, Types needs, auto rule)
      { placeGroup (res, overwrite, "lone pair", types, needs, get, rule); };
    auto ring = ringRule (kLonePair);

    if (type->isA ())
      {
        group ({ AtomType::aLP1 }, { AtomType::aN1, AtomType::aC2, AtomType::aC6 }, ring);
        group ({ AtomType::aLP3 }, { AtomType::aN3, AtomType::aC2, AtomType::aC4 }, ring);
        group ({ AtomType::aLP7 }, { AtomType::aN7, AtomType::aC5, AtomType::aC8 }, ring);
      }
    else if (type->isG ())
      {
        group ({ AtomType::aLP3 }, { AtomType::aN3, AtomType::aC2, AtomType::aC4 }, ring);
        group ({ AtomType::aLP7 }, { AtomType::aN7, AtomType::aC5, AtomType::aC8 }, ring);
        group ({ AtomType::a1LP6, AtomType::a2LP6 },
               { AtomType::aC6, AtomType::aN1, AtomType::aC5, AtomType::aO6 },
               pairRule (kLonePair, false));
      }
    else if (type->isC ())
      {
        group ({ AtomType::aLP3 }, { AtomType::aN3, AtomType::aC2, AtomType::aC4 }, ring);
        group ({ AtomType::a1LP2, AtomType::a2LP2 },
               { AtomType::aC2, AtomType::aN1, AtomType::aN3, AtomType::aO2 },
               pairRule (kLonePair, true));
      }
    else if (type->isU () || type->isT ())
      {
        group ({ AtomType::a1LP2, AtomType::a2LP2 },
               { AtomType::aC2, AtomType::aN1, AtomType::aN3, AtomType::aO2 },
               pairRule (kLonePair, true));
        group ({ AtomType::a1LP4, AtomType::a2LP4 },
               { AtomType::aC4, AtomType::aN3, AtomType::aC5, AtomType::aO4 },
               pairRule (kLonePair, false));
      }
  }
}
