// ExtendedResidue: a residue that also keeps each atom in its own frame and stores its
// referential, so that moving it (transform, setReferential) costs one matrix product. The
// model coordinates are a cache, recomputed all at once at the next read of an atom. The
// relation analysis builds its ideal bases as extended residues.
#ifndef RIBOZEN_EXTENDEDRESIDUE_H
#define RIBOZEN_EXTENDEDRESIDUE_H

#include <ostream>
#include <vector>

#include "HomogeneousTransfo.h"
#include "Residue.h"

namespace ribozen
{
  class ExtendedResidue : public Residue
  {
  protected:
    // One owned atom per atom of atomGlobal, same position and type, in the residue's frame.
    std::vector<Atom *> atomLocal;
    // Model coordinates of an atom = referential applied to its local coordinates.
    HomogeneousTransfo referential;
    // Whether the model coordinates are current.
    mutable bool placed;

  public:
    ExtendedResidue ();
    ExtendedResidue (const ResidueType *t, const ResId &i);
    ExtendedResidue (const ResidueType *t, const ResId &i, const std::vector<Atom> &vec);
    ExtendedResidue (const Residue &res);
    ExtendedResidue (const ExtendedResidue &exres);

    virtual ExtendedResidue* clone () const { return new ExtendedResidue (*this); }
    virtual ~ExtendedResidue ();
    virtual ExtendedResidue& assign (const Residue &res) { return assignNV (res); }
    ExtendedResidue& assignNV (const Residue &res);
    ExtendedResidue& operator= (const ExtendedResidue &exres);

    virtual HomogeneousTransfo getReferential () const { return referential; }
    virtual void setReferential (const HomogeneousTransfo &m);
    virtual void transform (const HomogeneousTransfo &m);
    virtual void place () const { _place (); }

    // The atom is given in model coordinates.
    virtual void insert (const Atom &atom);
    using Residue::erase;
    virtual iterator erase (const iterator &rit);
    virtual void clear ();
    virtual void finalize ();

    virtual std::ostream& display (std::ostream &os) const;

  protected:
    using Residue::_get;
    virtual Atom& _get (unsigned int pos) const;
    // Hands out the local atom.
    virtual Atom* _get_or_create (const AtomType *aType);
    virtual void _build_ribose_postprocess (const HomogeneousTransfo &referential, bool build5p,
                                            bool build3p);

    void _assign (const ExtendedResidue &exres);
    void _place () const;
    std::ostream& _display (std::ostream &os) const;

  private:
    void _release_local ();
    // Local atoms as clones of the model atoms, with the identity frame.
    void _local_from_global ();
  };
}

#endif
