// The adjacency stage of Relation: whether ref and res are covalently linked in a chain
// (phosphodiester O3'-P or peptide C-N) and, for two linked nucleotides, the frame of the
// phosphate that joins them, in ref's local frame.
#include "Relation.h"

#include <ostream>

#include "AtomType.h"
#include "Exception.h"
#include "Messagestream.h"
#include "Residue.h"
#include "ResidueType.h"

namespace ribozen
{
  namespace
  {
    // Linked atoms are at most 2.0 angstroms apart; squared distances avoid the root.
    const float kLinkSquareDistance = 4.0f;

    // One link test: an atom of one residue against an atom of the other.
    struct LinkTest
    {
      bool fromRef;
      const AtomType * const *first;
      const AtomType * const *second;
      const PropertyType * const *label;
    };

    // Tried in this order; the first hit wins.
    const LinkTest kLinkTests[] =
      {
        { true, &AtomType::aO3p, &AtomType::aP, &PropertyType::pAdjacent5p },
        { false, &AtomType::aO3p, &AtomType::aP, &PropertyType::pAdjacent3p },
        { true, &AtomType::aC, &AtomType::aN, &PropertyType::pAdjacent5p },
        { false, &AtomType::aC, &AtomType::aN, &PropertyType::pAdjacent3p },
      };
  }

  void Relation::areAdjacent ()
  {
    const PropertyType *found = PropertyType::pNull;

    for (const LinkTest &test : kLinkTests)
      {
        const Residue *a = test.fromRef ? ref : res;
        const Residue *b = test.fromRef ? res : ref;
        Residue::const_iterator first = a->find (*test.first);
        if (first == a->end ())
          continue;
        Residue::const_iterator second = b->find (*test.second);
        if (second == b->end ())
          continue;
        if (first->squareDistance (*second) <= kLinkSquareDistance)
          {
            found = *test.label;
            break;
          }
      }

    if (found != PropertyType::pNull)
      {
        labels.insert (found);
        type_aspb |= adjacent_mask;
      }

    po4_tfo.setIdentity ();

    if (ref->getType ()->isNucleicAcid ()
        && res->getType ()->isNucleicAcid ()
        && found->is (PropertyType::pAdjacent))
      {
        try
          {
            // O3' from the residue on the 5' side, the phosphate group from the 3' side.
            const Residue *side5 = found == PropertyType::pAdjacent5p ? ref : res;
            const Residue *side3 = found == PropertyType::pAdjacent5p ? res : ref;
            Residue po4 (ResidueType::rPhosphate, ResId (' ', -1, ' '));
            po4.insert (*side5->safeFind (AtomType::aO3p));
            po4.insert (*side3->safeFind (AtomType::aP));
            po4.insert (*side3->safeFind (AtomType::aO1P));
            po4.insert (*side3->safeFind (AtomType::aO2P));
            po4.insert (*side3->safeFind (AtomType::aO5p));
            po4.finalize ();
            HomogeneousTransfo po4Referential = po4.getReferential ();
            HomogeneousTransfo refReferential = ref->getReferential ();
            po4_tfo = refReferential.invert () * po4Referential;
          }
        catch (const IntLibException &ex)
          {
            gOut (3) << "unable to compute phosphate transfo in adjacent relation: " << ex
                     << std::endl;
            po4_tfo.setIdentity ();
          }
      }
  }
}
