// The lists of ResidueSites, made with the atom filters of the stages that use them.
#include "ResidueSites.h"

#include <cstddef>
#include <memory>
#include <utility>

#include "Atom.h"
#include "AtomSet.h"
#include "AtomType.h"
#include "Residue.h"

namespace ribozen
{
  namespace
  {
    // A hydrogen or lone pair hangs on a heavy atom of its residue closer than this.
    const float kBoundDistance = 1.7f;
  }

  ResidueSites::ResidueSites (const Residue &res)
  {
    rings.state = Rings::UNSEEN;
    rings.purine = false;
    // The base atoms without the second and third methyl hydrogens: a methyl group donates
    // once.
    static const std::unique_ptr<AtomSet> pairing = makeAtomSet<AtomSetAnd> (
      makeAtomSet<AtomSetSideChain> (),
      makeAtomSet<AtomSetNot> (
        makeAtomSet<AtomSetOr> (std::make_unique<AtomSetAtom> (AtomType::a2H5M),
                                std::make_unique<AtomSetAtom> (AtomType::a3H5M))));
    // The base atoms with O2', O2P and O1P.
    static const std::unique_ptr<AtomSet> backbone = makeAtomSet<AtomSetOr> (
      makeAtomSet<AtomSetSideChain> (),
      makeAtomSet<AtomSetOr> (
        std::make_unique<AtomSetAtom> (AtomType::aO2p),
        makeAtomSet<AtomSetOr> (std::make_unique<AtomSetAtom> (AtomType::aO2P),
                                std::make_unique<AtomSetAtom> (AtomType::aO1P))));

    std::vector<const Atom *> atoms;
    const Residue::const_iterator end = res.end ();
    for (Residue::const_iterator it = res.begin (); it != end; ++it)
      {
        const Atom &atom = *it;
        if ((*pairing) (atom))
          atoms.push_back (&atom);
        if ((*backbone) (atom))
          {
            const AtomType *t = atom.getType ();
            contacts.push_back (Contact { &atom, t->isNitrogen (), t->isOxygen (),
                                          t->isBackbone () });
          }
      }

    for (const Atom *heavy : atoms)
      {
        const AtomType *th = heavy->getType ();
        if (!th->isCarbon () && !th->isNitrogen () && !th->isOxygen ())
          continue;
        for (const Atom *atom : atoms)
          {
            const AtomType *t = atom->getType ();
            const bool hydrogen = t->isHydrogen ();
            const bool lonePair = t->isLonePair ();
            if ((hydrogen || lonePair) && heavy->distance (*atom) < kBoundDistance)
              bound.push_back (Bound { atom, heavy, hydrogen, lonePair });
          }
      }
  }

  ResidueSites& ResidueSitesCache::get (const Residue *r)
  {
    std::unordered_map<const Residue *, ResidueSites>::iterator it = sites.find (r);
    if (it == sites.end ())
      it = sites.emplace (r, ResidueSites (*r)).first;
    return it->second;
  }
}
