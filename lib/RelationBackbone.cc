// The base-to-backbone stage of Relation: a base nitrogen of one residue at hydrogen-bond
// distance from a backbone oxygen (O2', O1P or O2P) of the other. Each contact marks the
// relation as a pairing and records the base face against the backbone group.
#include "Relation.h"

#include <vector>

#include "AtomSet.h"
#include "AtomType.h"
#include "Residue.h"
#include "ResidueType.h"

namespace ribozen
{
  namespace
  {
    // Open window on the distance between atom centres, angstroms.
    const float kMinDistance = 1.7f;
    const double kMaxDistance = 3.2;
  }

  void Relation::areHBonded ()
  {
    // The base atoms with O2', O2P and O1P.
    const AtomSetOr filter (new AtomSetSideChain (),
                            new AtomSetOr (new AtomSetAtom (AtomType::aO2p),
                                           new AtomSetOr (new AtomSetAtom (AtomType::aO2P),
                                                          new AtomSetAtom (AtomType::aO1P))));

    if (!ref->getType ()->isNucleicAcid () || !res->getType ()->isNucleicAcid ())
      return;

    // The face of one side of a contact: the base face at a nitrogen, else the backbone
    // group of the oxygen.
    auto sideFace = [] (const Residue *r, const Atom &atom) -> const PropertyType*
      {
        if (atom.getType ()->isNitrogen ())
          return getFace (r, atom);
        if (atom.getType () == AtomType::aO2p)
          return PropertyType::pRibose;
        return PropertyType::pPhosphate;
      };

    // The other residue's atoms are listed once rather than filtered again for every atom
    // of the reference residue.
    std::vector<const Atom *> others;
    for (Residue::const_iterator b = res->begin (filter); b != res->end (); ++b)
      others.push_back (&*b);

    for (Residue::const_iterator a = ref->begin (filter); a != ref->end (); ++a)
      {
        const AtomType *ta = a->getType ();
        if (!ta->isNitrogen () && !ta->isOxygen ())
          continue;
        for (const Atom *b : others)
          {
            const AtomType *tb = b->getType ();
            if (!((ta->isNitrogen () && tb->isBackbone ())
                  || (tb->isNitrogen () && ta->isBackbone ())))
              continue;
            float d = a->distance (*b);
            if (!(d > kMinDistance && d < kMaxDistance))
              continue;
            labels.insert (PropertyType::pPairing);
            type_aspb |= pairing_mask;
            const PropertyType *refSide = sideFace (ref, *a);
            const PropertyType *resSide = sideFace (res, *b);
            pairedFaces.push_back (std::make_pair (refSide, resSide));
          }
      }
  }
}
