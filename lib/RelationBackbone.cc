// The base-to-backbone stage of Relation: a base nitrogen of one residue at hydrogen-bond
// distance from a backbone oxygen (O2', O1P or O2P) of the other. Each contact marks the
// relation as a pairing and records the base face against the backbone group.
#include "Relation.h"

#include <vector>

#include "AtomType.h"
#include "Residue.h"
#include "ResidueSites.h"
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
    ResidueSitesCache sites;
    _areHBonded (sites);
  }

  void Relation::_areHBonded (ResidueSitesCache &sites)
  {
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

    // The base atoms with O2', O2P and O1P of each side.
    const std::vector<ResidueSites::Contact> &others = sites.get (res).getContacts ();
    for (const ResidueSites::Contact &a : sites.get (ref).getContacts ())
      {
        if (!a.nitrogen && !a.oxygen)
          continue;
        for (const ResidueSites::Contact &b : others)
          {
            if (!((a.nitrogen && b.backbone) || (b.nitrogen && a.backbone)))
              continue;
            float d = a.atom->distance (*b.atom);
            if (!(d > kMinDistance && d < kMaxDistance))
              continue;
            labels.insert (PropertyType::pPairing);
            type_aspb |= pairing_mask;
            const PropertyType *refSide = sideFace (ref, *a.atom);
            const PropertyType *resSide = sideFace (res, *b.atom);
            pairedFaces.push_back (std::make_pair (refSide, resSide));
          }
      }
  }
}
