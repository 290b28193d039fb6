// Atoms: comparison by type key, text and binary forms.
#include "Atom.h"

#include <cmath>
#include <string>

#include "Binstream.h"
#include "Exception.h"

namespace ribozen
{
  namespace
  {
    const std::string& keyOf (const AtomType *t)
    {
      static const std::string empty;
      return t == nullptr ? empty : t->toString ();
    }
  }

  bool Atom::operator== (const Atom &other) const
  {
    return keyOf (type) == keyOf (other.type);
  }

  // std::string compares its bytes as unsigned characters, a proper prefix first.
  bool Atom::operator< (const Atom &other) const
  {
    return keyOf (type) < keyOf (other.type);
  }

  std::ostream& operator<< (std::ostream &os, const Atom &atom)
  {
    return os << static_cast<const Vector3D &> (atom) << ' ' << keyOf (atom.getType ());
  }

  oBinstream& operator<< (oBinstream &obs, const Atom &atom)
  {
    obs << atom.getX () << atom.getY () << atom.getZ ();
    obs << atom.getType ();
    return obs;
  }

  // A coordinate that is not a finite number would give an invented report: the PDB reader
  // refuses such atoms too.
  iBinstream& operator>> (iBinstream &ibs, Atom &atom)
  {
    float x = 0, y = 0, z = 0;
    ibs >> x >> y >> z;
    if (! std::isfinite (x) || ! std::isfinite (y) || ! std::isfinite (z))
      {
        FatalIntLibException ex ("", "lib/Atom", __LINE__);
        ex << "corrupted atom data in input binary stream (coordinate not a finite number)";
        throw ex;
      }
    atom.Vector3D::set (x, y, z);
    const AtomType *type = AtomType::aNull;
    ibs >> type;
    atom.setType (type);
    return ibs;
  }
}
