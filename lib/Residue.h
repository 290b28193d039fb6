// Residue: a typed, identified set of atoms holding at most one atom per atom type. The
// residue owns its atoms. Iteration, the binary record and the relation analysis follow the
// atom types' creation order (the index); the display and the default referential follow
// the order of first insertion (the atom vector). The geometric services (referential and
// pseudo-atoms, hydrogens, lone pairs, conformation, ideal geometry, validation, ribose
// building and fitting) are members of this class too.
#ifndef RIBOZEN_RESIDUE_H
#define RIBOZEN_RESIDUE_H

#include <cstddef>
#include <memory>
#include <type_traits>
#include <ostream>
#include <vector>

#include "Atom.h"
#include "AtomIndex.h"
#include "AtomSet.h"
#include "CreationOrder.h"
#include "ResId.h"

namespace ribozen
{
  class AtomType;
  class Exception;
  class HomogeneousTransfo;
  class PropertyType;
  class ResidueType;
  class iBinstream;
  class oBinstream;

  class Residue
  {
  public:
    // An iterator stands on an index entry whose atom its filter accepts (its rank in the
    // index), or at the end (AtomIndex::npos, which stays the end whatever is inserted or
    // erased). It owns its filter. An insertion of a new atom type or an erase invalidates
    // every other iterator on the residue but those at the end. The mutable and the
    // constant iterator are one template.
    template <bool Const>
    class BasicIterator
    {
      friend class Residue;
      friend class BasicIterator<true>;

      typedef typename std::conditional<Const, const Residue, Residue>::type Res;
      typedef std::size_t Pos;
      typedef typename std::conditional<Const, const Atom, Atom>::type AtomT;

      Res *res;
      Pos pos;
      // Null for every atom: the unfiltered iterators (begin, end, find) allocate nothing.
      std::unique_ptr<AtomSet> filter;

      void _skip ();
      // The atom is fetched even without a filter: fetching places the atoms of an
      // extended residue, and an iterator has always done that where it stands.
      bool accepts (const Atom &atom) const { return !filter || (*filter) (atom); }

    public:
      BasicIterator ();
      BasicIterator (Res *r, Pos p);
      BasicIterator (Res *r, Pos p, const AtomSet &f);
      BasicIterator (const BasicIterator &right);
      // A constant iterator from a mutable one.
      template <bool C = Const, typename = typename std::enable_if<C>::type>
      BasicIterator (const BasicIterator<false> &right)
        : res (right.res), pos (right.pos), filter (AtomSet::copy (right.filter))
      {}

      BasicIterator& operator= (const BasicIterator &right);
      template <bool C = Const, typename = typename std::enable_if<C>::type>
      BasicIterator& operator= (const BasicIterator<false> &right)
      { return operator= (BasicIterator (right)); }

      operator Res* () const { return res; }

      BasicIterator& operator++ ();
      BasicIterator operator++ (int ign);
      BasicIterator& operator+= (int k);
      BasicIterator operator+ (int k) const;

      AtomT& operator* () const;
      AtomT* operator-> () const { return &operator* (); }

      bool operator== (const BasicIterator &right) const
      { return res == right.res && pos == right.pos; }
      bool operator!= (const BasicIterator &right) const { return !operator== (right); }

      // By residue identifier (pointer order only between residues of one identifier), then
      // atom type creation order; the end comes last.
      bool operator< (const BasicIterator &right) const;
    };

    typedef BasicIterator<false> ResidueIterator;
    typedef BasicIterator<true> ResidueConstIterator;
    typedef ResidueIterator iterator;
    typedef ResidueConstIterator const_iterator;

  protected:
    typedef std::vector<std::unique_ptr<Atom> > AtomVector;

    // Never null: a null type is stored as ResidueType::rNull.
    const ResidueType *type;
    ResId resId;
    // Owned atoms, in the order of first insertion, in model coordinates.
    AtomVector atomGlobal;
    // Atom type -> position in atomGlobal, in atom type creation order.
    AtomIndex atomIndex;

    // The atoms that ribose building overwrites, as it last resolved them; stale while
    // rib_dirty_ref is set (every change of the set of atoms sets it).
    Atom *rib_C1p;
    Atom *rib_C2p;
    Atom *rib_C3p;
    Atom *rib_C4p;
    Atom *rib_C5p;
    Atom *rib_O2p;
    Atom *rib_O3p;
    Atom *rib_O4p;
    Atom *rib_O5p;
    Atom *rib_O1P;
    Atom *rib_O2P;
    Atom *rib_P;
    bool rib_dirty_ref;
    bool rib_built_valid;
    unsigned int rib_built_count;

  public:
    // Recorded by ribose estimation.
    float omega;
    unsigned short estrho;

    // Tuning values of the ribose search.
    static float s_rib_minshift;
    static float s_rib_mindrop;
    static float s_rib_shiftrate;

    // Container.

    Residue ();
    Residue (const ResidueType *t, const ResId &i);
    Residue (const ResidueType *t, const ResId &i, const std::vector<Atom> &vec);
    Residue (const Residue &res);

    virtual Residue* clone () const { return new Residue (*this); }
    virtual ~Residue () = default;
    virtual Residue& assign (const Residue &res);

    const ResidueType* getType () const { return type; }
    void setType (const ResidueType *t);
    const ResId& getResId () const { return resId; }
    void setResId (const ResId &id) { resId = id; }

    // By identifier and type key; atoms take no part.
    virtual bool operator== (const Residue &other) const;
    virtual bool operator!= (const Residue &other) const { return !operator== (other); }
    // By identifier alone.
    virtual bool operator< (const Residue &other) const { return resId < other.resId; }

    virtual iterator begin ();
    virtual iterator begin (const AtomSet &atomset);
    virtual iterator end ();
    virtual const_iterator begin () const;
    virtual const_iterator begin (const AtomSet &atomset) const;
    virtual const_iterator end () const;

    iterator find (const AtomType *k);
    const_iterator find (const AtomType *k) const;
    iterator safeFind (const AtomType *k);
    const_iterator safeFind (const AtomType *k) const;
    virtual bool contains (const AtomType *k) const { return find (k) != end (); }

    // Referential and pseudo-atoms.

    virtual HomogeneousTransfo getReferential () const;
    virtual void setReferential (const HomogeneousTransfo &m);
    virtual void transform (const HomogeneousTransfo &m);
    virtual void place () const {}

    virtual void insert (const Atom &atom);
    virtual iterator erase (const AtomType *atype);
    virtual iterator erase (const iterator &rit);
    virtual unsigned int size () const { return atomIndex.size (); }
    virtual bool empty () const { return atomIndex.empty (); }
    virtual void clear ();

    // Validation against the obligatory atoms of the type.
    virtual void validate ();
    virtual void removeOptionals ();

    // Hydrogens and lone pairs placed from the heavy atoms.
    virtual void addHydrogens (bool overwrite);
    virtual void addLonePairs (bool overwrite);
    void addHO3p (bool overwrite);

    // Readers call it after the last atom: it adds the pseudo-atoms.
    virtual void finalize ();

  protected:
    // The atom at a position of atomGlobal, unchecked; ExtendedResidue places first.
    virtual Atom& _get (unsigned int pos) const;
    // The atom of a type, created at the origin when absent.
    virtual Atom* _get_or_create (const AtomType *aType);
    virtual void _build_ribose_postprocess (const HomogeneousTransfo &referential, bool build5p,
                                            bool build3p);

  public:

    static const AtomType* nitrogenType19 (const ResidueType *rtype);
    static const AtomType* carbonType68 (const ResidueType *rtype);
    static const AtomType* carbonType24 (const ResidueType *rtype);

    // Conformation.

    float getRho () const;
    float getRho (float &theta0, float &theta1, float &theta2, float &theta3, float &theta4) const;
    float getFuranoseAmplitude () const;
    const PropertyType* getPucker () const;
    static const PropertyType* getPuckerType (float rho);
    float getChi () const;
    const PropertyType* getGlycosyl () const;
    static const PropertyType* getGlycosylType (float chi);
    const PropertyType* getFuranoseType () const;
    float distance (const Residue &r) const;

    // Ideal geometry.

    void setTheoretical (bool base_with_C1p);
    void setFullTheoretical ();

    // Ribose building and fitting.

    float buildRibose (float rho, float chi, float gamma, float beta, bool build5p, bool build3p,
                       const HomogeneousTransfo &ref_override);
    float buildRibose (const PropertyType *pucker, const PropertyType *glycosyl, bool build5p,
                       bool build3p, const HomogeneousTransfo &ref_override);
    float buildRibose (const PropertyType *pucker, const PropertyType *glycosyl, bool build5p,
                       bool build3p);
    static float getMinRho (const PropertyType *pucker);
    static float getMaxRho (const PropertyType *pucker);
    static float getMinChi (const PropertyType *glycosyl);
    static float getMaxChi (const PropertyType *glycosyl);
    bool validateRiboseBuilding () const { return rib_built_valid; }
    unsigned int getRiboseBuiltCount () const { return rib_built_count; }

    float buildRiboseByCCM (const Residue *po4_5p, const Residue *po4_3p,
                            const HomogeneousTransfo &ref_override, float minshift,
                            float mindrop, float shiftrate, const PropertyType *pucker,
                            const PropertyType *glycosyl);
    float buildRiboseByCCM (const Residue *po4_5p, const Residue *po4_3p,
                            const HomogeneousTransfo &ref_override, const PropertyType *pucker,
                            const PropertyType *glycosyl);
    float buildRiboseByCCM (const Residue *po4_5p, const Residue *po4_3p,
                            const PropertyType *pucker, const PropertyType *glycosyl);
    float buildRiboseByEstimation (const Residue *po4_5p, const Residue *po4_3p,
                                   const HomogeneousTransfo &ref_override);
    float buildRiboseByEstimation (const Residue *po4_5p, const Residue *po4_3p);

    // Text, diagnostic and binary forms.

    // The identifier followed directly by the type key: "A12R:A".
    virtual std::ostream& output (std::ostream &os) const;
    virtual std::ostream& display (std::ostream &os) const;
    virtual iBinstream& input (iBinstream &ibs);
    // Atoms whose coordinates are not all finite are left out, with a warning each.
    virtual oBinstream& output (oBinstream &obs) const;

  protected:
    void _assign (const Residue &res);
    Atom* _get (const AtomType *aType) const;
    Atom* _safe_get (const AtomType *aType) const;
    std::ostream& _display (std::ostream &os) const;

    void _set_pseudos ();
    HomogeneousTransfo _compute_referential () const;
    void _add_ribose_hydrogens (bool overwrite);

    void _build_ribose_preprocess (const Residue *po4_5p, const Residue *po4_3p, bool build5p,
                                   bool build3p, Atom &o5p, Atom &o3p,
                                   const HomogeneousTransfo &referential);
    void _build_ribose (float rho, float chi, float gamma, float beta, bool build5p, bool build3p);
    void _build_ribose_explicitly (float rho, float chi, float gamma, float beta, bool build5p,
                                   bool build3p);
    float _evaluate_ribose (const Atom &o5p, const Atom &o3p, bool build5p, bool build3p) const;
    void _transform_ribose (const HomogeneousTransfo &tfo, bool build5p, bool build3p);

    // The removal shared with ExtendedResidue, which drops the same slot of its local atoms.
    iterator _erase (const iterator &rit, AtomVector *parallel, const char *file, int line);
    // Copies of the atoms, in the same order.
    static AtomVector _clone_atoms (const AtomVector &atoms);

  private:
    void _null_ribose_pointers ();
  };

  std::ostream& operator<< (std::ostream &os, const Residue &res);
  // "<" identifier ":" type key ">": "<A12:R:A>".
  Exception& operator<< (Exception &ex, const Residue &res);
  oBinstream& operator<< (oBinstream &obs, const Residue &res);
  iBinstream& operator>> (iBinstream &ibs, Residue &res);
}

#endif
