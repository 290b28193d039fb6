// HBond: one candidate hydrogen bond between two residues, named by the atom types of its
// donor, hydrogen, acceptor and lone pair, with a value (its probability, and its capacity
// in the pairing stage's flow network). The residues are borrowed; atom positions are looked
// up in them when needed. The pattern table holds bonds of atom types only and compares them
// with a relation's bonds through operator==.
#ifndef RIBOZEN_HBOND_H
#define RIBOZEN_HBOND_H

#include <map>
#include <ostream>
#include <set>

#include "Algo.h"
#include "ResId.h"
#include "Vector3D.h"

namespace ribozen
{
  class Atom;
  class AtomType;
  class Residue;
  class iBinstream;
  class oBinstream;

  class HBond
  {
    friend class Relation;

    const AtomType *donor;
    const AtomType *hydrogen;
    const AtomType *acceptor;
    const AtomType *lonepair;
    float value;
    const Residue *resD;
    const Residue *resA;

    // The statistical model: a mixture of sNbGauss three-dimensional gaussians over the
    // hydrogen to lone-pair distance and two angles; component 0 stands for true bonds.
    static const int sNbGauss;
    static const float sProbH[];
    static const float sWeight[];
    static const float sMean[][3];
    static const float sCovarInv[][3][3];
    static const float sCovarDet[];

  public:
    HBond (float val);
    HBond (const AtomType *d, const AtomType *h, const AtomType *a, const AtomType *l);
    HBond (const HBond &other) = default;

    virtual HBond* clone () const { return new HBond (*this); }
    virtual ~HBond () {}

    HBond& operator= (const HBond &other) = default;

    // The same four atom types; value and residues are not compared.
    virtual bool operator== (const HBond &other) const;

    const AtomType* getDonorType () const { return donor; }
    const AtomType* getHydrogenType () const { return hydrogen; }
    const AtomType* getAcceptorType () const { return acceptor; }
    const AtomType* getLonePairType () const { return lonepair; }
    const Residue* getDonorResidue () const { return resD; }
    const Residue* getAcceptorResidue () const { return resA; }
    float getValue () const { return value; }

    // Atoms in the bond's own residues; a residue not set raises NullPointerException, a
    // missing atom NoSuchAtomException.
    const Atom& getDonor () const;
    const Atom& getHydrogen () const;
    const Atom& getAcceptor () const;
    const Atom& getLonePair () const;

    // The atom of the same type in r, whatever the bond's own residues (set or not); a
    // missing atom raises NoSuchAtomException.
    const Atom& getDonor (const Residue &r) const;
    const Atom& getHydrogen (const Residue &r) const;
    const Atom& getAcceptor (const Residue &r) const;
    const Atom& getLonePair (const Residue &r) const;

    // The posterior probability of the true-bond component for the bond's atoms in rD
    // (donor side) and rA (acceptor side); sets both residues and the value.
    float evalStatistically (const Residue *rD, const Residue *rA);
    // A 0-or-1 contact score on the hydrogen to lone-pair distance; sets the same fields.
    float eval (const Residue *rD, const Residue *rA);

    // "A12 -> B40  N1-H1 -> N3 (LP3) [0.75]" when both residues are set (the stream's
    // precision is left at 8), else only the atom types: "N1-H1 -> N3 (LP3)".
    std::ostream& output (std::ostream &os) const;

    // Binary record: the four atom types, the value, then the identifiers of the donor's and
    // the acceptor's residues, both of which must be set. The reader resolves identifiers
    // through resMap; the whole record is read before an identifier that the map lacks is
    // reported, and this bond then stays unchanged.
    virtual iBinstream& read (iBinstream &is, const std::map<ResId, const Residue*> &resMap);
    virtual oBinstream& write (oBinstream &os) const;

  private:
    // evalStatistically on atoms of the bond's types already found in rD (d, h) and rA (a, l),
    // as the pairing stage has them at hand: the same value, without looking them up.
    float _evalStatistically (const Residue *rD, const Residue *rA, const Atom &d,
                              const Atom &h, const Atom &a, const Atom &l);
    // The pseudo-hydrogen of a methyl donor d (bonded to c5), turned toward the lone pair l.
    static Vector3D _methylHydrogen (const Vector3D &c5, const Vector3D &d, const Vector3D &l);
    // The model's value for a donor d, hydrogen h, acceptor a and lone pair l.
    static float _probability (const Vector3D &d, const Vector3D &h, const Vector3D &a,
                               const Vector3D &l);

    // Whatever its angles, the model scores below sFarValue a bond whose hydrogen and lone
    // pair are at least sFarHydrogenLonePair angstroms apart.
    static constexpr float sFarHydrogenLonePair = 3.5f;
    static constexpr double sFarValue = 0.003;
    // Whether the bond of a donor of type donorType, its hydrogen h and the lone pair l is
    // surely scored below sFarValue, found without evaluating it. Never for a methyl donor,
    // whose evaluation places a hydrogen of its own (and needs the residue's C5).
    static bool _isFar (const AtomType *donorType, const Vector3D &h, const Vector3D &l);

    // Moves both residues onto the equal ones (same identifier) of resSet; both are looked
    // up before either changes.
    void reassignResiduePointers (const std::set<const Residue*, less_deref<Residue> > &resSet);
  };

  std::ostream& operator<< (std::ostream &os, const HBond &hbond);
}

#endif
