// PairingPattern: a named base-pair pattern (a Saenger class or a one-hydrogen-bond class)
// against which a paired residue couple is classified: the residue type of each partner,
// the relative orientation of the bases and the hydrogen bonds each partner donates. Some
// bonds are ignored: listed with the pattern but not required to match, nor counted in its
// size. The built-in patterns form one list, built on first use and kept for the run.
#ifndef RIBOZEN_PAIRINGPATTERN_H
#define RIBOZEN_PAIRINGPATTERN_H

#include <cstdint>
#include <list>
#include <ostream>
#include <vector>

#include "HBond.h"

namespace ribozen
{
  class AtomType;
  class PropertyType;
  class Residue;
  class ResidueType;
  struct HBondFlow;

  class PairingPattern
  {
  public:
    class Description
    {
    public:
      bool ignored;
      HBond hbond;

      Description (bool ig, const HBond &hb) : ignored (ig), hbond (hb) {}
      Description (const Description &other) = default;
      Description& operator= (const Description &other) = default;
    };

  private:
    const PropertyType *name;
    const ResidueType *typeA;
    const ResidueType *typeB;
    const PropertyType *baseOrientation;
    // Bonds donated by the residue in role A to the one in role B, and the reverse.
    std::vector<Description> AtoB;
    std::vector<Description> BtoA;
    // The number of bonds of both vectors that are not ignored.
    std::uint32_t msize;

    // The built-in table as constant data that build walks. Static type pointers are named
    // by their addresses, since the table is initialised before the registries set them; a
    // side's bonds end at the first entry without a donor.
    struct TableBond
    {
      const AtomType *const *donor;
      const AtomType *const *hydrogen;
      const AtomType *const *acceptor;
      const AtomType *const *lonepair;
      bool ignored;
    };

    struct TableRow
    {
      const PropertyType *const *name;
      const ResidueType *const *typeA;
      const ResidueType *const *typeB;
      const PropertyType *const *orientation;
      TableBond AtoB[4];
      TableBond BtoA[4];
    };

    static const TableRow table[];
    static const unsigned tableSize;

    // The patterns of the table, in its order.
    static std::list<PairingPattern> build ();

    PairingPattern ();
    PairingPattern& operator= (const PairingPattern &other) = default;

  public:
    PairingPattern (const PropertyType *id, const ResidueType *type_a,
                    const ResidueType *type_b, const PropertyType *ori);
    PairingPattern (const PairingPattern &other) = default;
    ~PairingPattern () = default;

    const PropertyType* getName () const { return name; }
    const ResidueType* getTypeA () const { return typeA; }
    const ResidueType* getTypeB () const { return typeB; }
    std::vector<Description>& getAtoB () { return AtoB; }
    std::vector<Description>& getBtoA () { return BtoA; }
    std::uint32_t size () const { return msize; }

    // The built-in patterns in table order; the first call builds them.
    static const std::list<PairingPattern>& patternList ();
    // Builds the list now if no call has yet.
    static void init () { patternList (); }

    // Appends a bond to desc, which must be this pattern's AtoB or BtoA.
    void addBond (std::vector<Description> &desc, const AtomType *donor,
                  const AtomType *hydro, const AtomType *acceptor, const AtomType *lonepair,
                  bool ignore);

    // Whether every required bond of desc is among hbf, donated by rA. direction ('>' or
    // '<') only marks the traces.
    bool match (std::list<HBondFlow> &hbf, const std::vector<Description> &desc,
                const Residue *rA, char direction) const;

    // The pattern's name when the pair ra, rb with base orientation bpori and bonds hbf
    // realises it, in either role assignment; null otherwise. Sorts hbf by flow.
    const PropertyType* evaluate (const Residue *ra, const Residue *rb,
                                  const PropertyType *bpori,
                                  std::list<HBondFlow> &hbf) const;

    // "XIX: N:C N:G antiparallel", then one line per bond: "  > " for A to B, "  < " for
    // B to A, "!" in place of the first blank for an ignored bond.
    std::ostream& output (std::ostream &os) const;
  };

  std::ostream& operator<< (std::ostream &os, const PairingPattern &pattern);
}

#endif
