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
    AtomVector atomLocal;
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

    ExtendedResidue* clone () const override { return new ExtendedResidue (*this); }
    ~ExtendedResidue () override = default;
    ExtendedResidue& assign (const Residue &res) override { return assignNV (res); }
    ExtendedResidue& assignNV (const Residue &res);
    ExtendedResidue& operator= (const ExtendedResidue &exres);

    HomogeneousTransfo getReferential () const override { return referential; }
    void setReferential (const HomogeneousTransfo &m) override;
    void transform (const HomogeneousTransfo &m) override;
    void place () const override { _place (); }

    // The atom is given in model coordinates.
    void insert (const Atom &atom) override;
    using Residue::erase;
    iterator erase (const iterator &rit) override;
    void clear () override;
    void finalize () override;

    std::ostream& display (std::ostream &os) const override;

  protected:
    using Residue::_get;
    Atom& _get (unsigned int pos) const override;
    // Hands out the local atom.
    Atom* _get_or_create (const AtomType *aType) override;
    void _build_ribose_postprocess (const HomogeneousTransfo &referential, bool build5p,
                                            bool build3p) override;

    void _assign (const ExtendedResidue &exres);
    void _place () const;
    std::ostream& _display (std::ostream &os) const;

  private:
    // Local atoms as clones of the model atoms, with the identity frame.
    void _local_from_global ();
  };
}

#endif
