// Residue's local frame: the pseudo-atoms that carry it (PSX, PSY, PSZ and PSO on the
// glycosidic nitrogen of a base, PSAZ above the CA of an amino acid), the frame rules by
// residue kind, the move of a residue onto a given frame, and the names of the glycosidic
// nitrogen and of the two ring carbons next to it.
#include "Residue.h"

#include <ostream>

#include "AtomType.h"
#include "Exception.h"
#include "HomogeneousTransfo.h"
#include "Messagestream.h"
#include "ResidueType.h"

namespace ribozen
{
  void Residue::finalize ()
  {
    _set_pseudos ();
  }

  void Residue::_set_pseudos ()
  {
    try
      {
        if (type->isNucleicAcid ())
          {
            // Every lookup comes before the first insertion, so a failure inserts nothing.
            Vector3D n = *_safe_get (nitrogenType19 (type));
            Vector3D c68 = *_safe_get (carbonType68 (type));
            Vector3D c24 = *_safe_get (carbonType24 (type));
            Vector3D a = c68 - n;
            Vector3D b = c24 - n;
            // j bisects the two ring bonds at the nitrogen, into the base; k is the normal
            // of the base plane.
            Vector3D j = (a + b).normalize ();
            Vector3D k = b.cross (a).normalize ();
            Vector3D i = j.cross (k).normalize ();
            insert (Atom (n + i, AtomType::aPSX));
            insert (Atom (n + j, AtomType::aPSY));
            insert (Atom (n + k, AtomType::aPSZ));
            insert (Atom (n, AtomType::aPSO));
          }
        else if (type->isPhosphate () || type->isRibose ())
          {
            // Their frames come from named atoms.
          }
        else if (type->isAminoAcid ())
          {
            Vector3D ca = *_safe_get (AtomType::aCA);
            Vector3D nn = *_safe_get (AtomType::aN);
            Vector3D c = *_safe_get (AtomType::aC);
            Vector3D a = (nn - ca).normalize ();
            Vector3D b = (c - ca).normalize ();
            insert (Atom (ca + b.cross (a).normalize (), AtomType::aPSAZ));
          }
        else
          gOut (4) << "Unknown pseudo-atoms for residue type " << *this << std::endl;
      }
    catch (const IntLibException &ex)
      {
        gOut (4) << "Unknown pseudo-atoms for residue " << *this << ": " << ex << std::endl;
      }
  }

  HomogeneousTransfo Residue::getReferential () const
  {
    return _compute_referential ();
  }

  HomogeneousTransfo Residue::_compute_referential () const
  {
    try
      {
        if (type->isNucleicAcid ())
          {
            // The pseudo-atoms are taken as they are: their axes are not normalised again.
            const Vector3D o = *_safe_get (AtomType::aPSO);
            const Vector3D z = *_safe_get (AtomType::aPSZ);
            const Vector3D y = *_safe_get (AtomType::aPSY);
            const Vector3D x = *_safe_get (AtomType::aPSX);
            return HomogeneousTransfo::frame (x - o, y - o, z - o, o);
          }
        if (type->isPhosphate ())
          {
            const Vector3D o = *_safe_get (AtomType::aP);
            const Vector3D a = *_safe_get (AtomType::aO3p);
            const Vector3D b = *_safe_get (AtomType::aO5p);
            return HomogeneousTransfo::align (o, a, b);
          }
        if (type->isRibose ())
          {
            const Vector3D o = *_safe_get (AtomType::aC1p);
            const Vector3D a = *_safe_get (AtomType::aC2p);
            const Vector3D b = *_safe_get (AtomType::aO4p);
            return HomogeneousTransfo::align (o, a, b);
          }
        if (type->isAminoAcid ())
          {
            const Vector3D o = *_safe_get (AtomType::aCA);
            const Vector3D a = *_safe_get (AtomType::aN);
            const Vector3D b = *_safe_get (AtomType::aPSAZ);
            return HomogeneousTransfo::align (o, a, b);
          }
        if (size () > 2)
          {
            gOut (4) << "default referential with first three atoms for residue type " << *this
                     << std::endl;
            // The order of first insertion, not the atom type order.
            const Vector3D o = _get (0u);
            const Vector3D a = _get (1u);
            const Vector3D b = _get (2u);
            return HomogeneousTransfo::align (o, a, b);
          }
        gOut (4) << "no referential for residue type " << *this << std::endl;
      }
    catch (const NoSuchAtomException &ex)
      {
        gOut (4) << "no referential for residue " << *this << ": " << ex << std::endl;
      }
    return HomogeneousTransfo ();
  }

  void Residue::setReferential (const HomogeneousTransfo &m)
  {
    _set_pseudos ();
    HomogeneousTransfo t = m * _compute_referential ().invert ();
    for (std::unique_ptr<Atom> &atom : atomGlobal)
      atom->transform (t);
  }

  const AtomType* Residue::nitrogenType19 (const ResidueType *rtype)
  {
    if (rtype != nullptr)
      {
        if (rtype->isPurine ())
          return AtomType::aN9;
        if (rtype->isPyrimidine ())
          return AtomType::aN1;
      }
    raise<TypeException> ("lib/Residue", RIBOZEN_FIXED_LINE (2196),
                          "No terminus nitrogen known for residue type \"", rtype, "\".");
  }

  const AtomType* Residue::carbonType68 (const ResidueType *rtype)
  {
    if (rtype != nullptr)
      {
        if (rtype->isPurine ())
          return AtomType::aC8;
        if (rtype->isPyrimidine ())
          return AtomType::aC6;
      }
    raise<TypeException> ("lib/Residue", RIBOZEN_FIXED_LINE (2226),
                          "No terminus carbon known for residue type \"", rtype, "\".");
  }

  const AtomType* Residue::carbonType24 (const ResidueType *rtype)
  {
    if (rtype != nullptr)
      {
        if (rtype->isPurine ())
          return AtomType::aC4;
        if (rtype->isPyrimidine ())
          return AtomType::aC2;
      }
    raise<TypeException> ("lib/Residue", RIBOZEN_FIXED_LINE (2211),
                          "No terminus carbon known for residue type \"", rtype, "\".");
  }
}
