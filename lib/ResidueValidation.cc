// Residue validation against the obligatory atoms of its type: the 3' oxygen read under the
// name O3P is repaired, the report goes to gOut (repairs at level 4, the rest at level 6), and
// an incomplete residue takes the invalid twin of its type so that later code sees an
// unknown residue rather than a standard one. removeOptionals strips a residue to its
// obligatory atoms.
#include "Residue.h"

#include <algorithm>
#include <iterator>

#include "AtomType.h"
#include "Messagestream.h"
#include "ResidueTopology.h"
#include "ResidueType.h"

namespace ribozen
{
  namespace
  {
    void listTypes (const ResidueTopology::AtomTypeSet &types)
    {
      gOut (6) << "\t\t";
      for (const AtomType *t : types)
        gOut (6) << t << ' ';
      gOut (6) << std::endl;
    }
  }

  void Residue::validate ()
  {
    gOut (6) << "Validating residue " << *this << " ..." << std::endl;

    if (type == ResidueType::rNull)
      {
        gOut (6) << "\tCannot validate an untyped residue" << std::endl;
        return;
      }
    if (!type->isNucleicAcid () && !type->isAminoAcid ())
      {
        gOut (6) << "\tCannot validate unhandled residue type: " << type << std::endl;
        return;
      }

    const Atom *O3_P = _get (AtomType::aO3P);
    if (O3_P != nullptr)
      {
        if (_get (AtomType::aO3p) != nullptr)
          {
            erase (AtomType::aO3P);
            gOut (4) << "\tRemoved O3P in residue " << *this << std::endl;
          }
        else
          {
            Atom renamed (*O3_P);
            renamed.setType (AtomType::aO3p);
            insert (renamed);
            erase (AtomType::aO3P);
            gOut (4) << "\tRenamed O3P to O3' in residue " << *this << std::endl;
          }
      }

    const ResidueTopology::AtomTypeSet oblset = ResidueTopology::getOblSet (type);
    ResidueTopology::AtomTypeSet actset;
    for (const_iterator it = begin (); it != end (); ++it)
      actset.insert (it->getType ());

    ResidueTopology::AtomTypeSet diffset;
    std::set_difference (oblset.begin (), oblset.end (), actset.begin (), actset.end (),
                         std::inserter (diffset, diffset.end ()), less_created ());
    if (!diffset.empty ())
      {
        gOut (6) << "\tResidue " << *this
                 << " is invalidated because the following atoms are missing: " << std::endl;
        listTypes (diffset);
        setType (type->invalidate ());
      }
    else
      {
        std::set_difference (actset.begin (), actset.end (), oblset.begin (), oblset.end (),
                             std::inserter (diffset, diffset.end ()), less_created ());
        gOut (6) << "\tResidue " << *this << " has the following non-obligatory atoms: "
                 << std::endl;
        listTypes (diffset);
      }

    gOut (6) << "Validated obligatory atoms and type is now "
             << (type->isUnknown () ? "invalid" : "valid") << std::endl;
  }

  void Residue::removeOptionals ()
  {
    if (type == ResidueType::rNull || (!type->isNucleicAcid () && !type->isAminoAcid ()))
      return;

    const ResidueTopology::AtomTypeSet oblset = ResidueTopology::getOblSet (type);
    iterator i = begin ();
    while (i != end ())
      {
        if (oblset.find (i->getType ()) == oblset.end ())
          i = erase (i);
        else
          ++i;
      }
  }
}
