// Atom types: the neutral answers of the base class, the printed and stored forms, and the
// members that ask the registry.
#include "AtomType.h"

#include "AtomTypeStore.h"
#include "Binstream.h"
#include "Exception.h"
#include "TypeKeyIO.h"

namespace ribozen
{
  AtomTypeStore *AtomType::atstore = nullptr;

  void buildAtomTypes ()
  {
    // The force-field rules name residue types, and the registry writes on gOut.
    StaticInit<&buildResidueTypes> ();
    StaticInit<&buildMessagestreams> ();
    AtomType::atstore = new AtomTypeStore ();
  }

  AtomType::AtomType (const AtomType &other) : CreationSerial (other)
  {
    raise<FatalIntLibException> ("lib/AtomType", RIBOZEN_FIXED_LINE (202),
                                 "Use of copy constructor for class AtomType is prohibited.");
  }

  float AtomType::getVDWR (const ResidueType *) const { return 0; }
  float AtomType::getAmberEpsilon (const ResidueType *) const { return 0; }
  float AtomType::getAmberCharge (const ResidueType *) const { return 0; }

  Vector3D AtomType::getColor () const
  {
    return Vector3D (0.1f, 0.1f, 0.1f);
  }

  std::ostream& AtomType::output (std::ostream &out) const
  {
    return out << key.c_str ();
  }

  oBinstream& AtomType::output (oBinstream &out) const
  {
    return out << key;
  }

  const AtomType* AtomType::parseType (const char *str)
  {
    return atstore->get (str);
  }

  const AtomType* AtomType::parseType (const std::string &str)
  {
    return atstore->get (str);
  }

  std::size_t AtomType::registeredCount ()
  {
    return atstore->size ();
  }

  Exception& operator<< (Exception &ex, const AtomType *t)
  {
    return ex << (const char*) *(t == nullptr ? AtomType::aNull : t);
  }

  Exception& operator<< (Exception &ex, const AtomType &t)
  {
    return ex << (const char*) t;
  }

  oBinstream& operator<< (oBinstream &out, const AtomType *t)
  {
    return writeTypeKey (out, t, "lib/AtomType", RIBOZEN_FIXED_LINE (258),
                         "Cannot write null-pointed atom type to binstream: use AtomType::aNull");
  }

  iBinstream& operator>> (iBinstream &in, const AtomType *&t)
  {
    return readTypeKey (in, t);
  }
}

namespace std
{
  ostream& operator<< (ostream &out, const ribozen::AtomType *t)
  {
    return (t == nullptr ? ribozen::AtomType::aNull : t)->output (out);
  }

  ostream& operator<< (ostream &out, const ribozen::AtomType &t)
  {
    return t.output (out);
  }
}
