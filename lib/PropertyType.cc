// Property labels: construction, inversion, the printed forms and the lookup by name.
#include "PropertyType.h"

#include "Exception.h"
#include "PropertyTypeStore.h"
#include "TypeKeyIO.h"

namespace ribozen
{
  // Keeps the property labels in one store, made by buildPropertyTypes; every lookup by name and
  // the label count go through it, and ptstore stays null until then. Labels print as their key
  // text, both to text and to binary streams. Copying a label raises a fatal exception. invert
  // swaps the paired direction and adjacency labels and returns any other label unchanged.
  PropertyTypeStore *PropertyType::ptstore = nullptr;

  void buildPropertyTypes ()
  {
    PropertyType::ptstore = new PropertyTypeStore ();
  }

  PropertyType::PropertyType () {}

  PropertyType::PropertyType (const std::string &ks) : key (ks) {}

  PropertyType::PropertyType (const PropertyType &other) : CreationSerial (other)
  {
    // Labels are compared by address, as invert does, so a copy would be a second label that never
    // equals the original.
    raise<FatalIntLibException> ("lib/PropertyType", RIBOZEN_FIXED_LINE (271),
                                 "Use of copy constructor for class PropertyType is prohibited.");
  }

  PropertyType::~PropertyType () {}

  std::ostream& PropertyType::output (std::ostream &out) const
  {
    return out << key.c_str ();
  }

  oBinstream& PropertyType::output (oBinstream &out) const
  {
    return out << key.c_str ();
  }

  const PropertyType* PropertyType::parseType (const char *str)
  {
    return ptstore->get (str);
  }

  const PropertyType* PropertyType::parseType (const std::string &str)
  {
    return ptstore->get (str);
  }

  // Upward and downward, and 5' and 3' adjacency, map onto each other; e.g. invert(pAdjacent5p)
  // gives pAdjacent3p. pNull and a null pointer come back as given.
  const PropertyType* PropertyType::invert (const PropertyType *t)
  {
    if (t == pUpward)
      return pDownward;
    if (t == pDownward)
      return pUpward;
    if (t == pAdjacent5p)
      return pAdjacent3p;
    if (t == pAdjacent3p)
      return pAdjacent5p;
    return t;
  }

  std::size_t PropertyType::registeredCount () { return ptstore->size (); }

  oBinstream& operator<< (oBinstream &out, const PropertyType *t)
  {
    return writeTypeKey (out, t, "lib/PropertyType", RIBOZEN_FIXED_LINE (348),
                         "Cannot write null-pointed property type to binstream: use "
                         "PropertyType::pNull");
  }

  iBinstream& operator>> (iBinstream &in, const PropertyType *&t)
  {
    return readTypeKey (in, t);
  }

  Exception& operator<< (Exception &ex, const PropertyType *t)
  {
    // A null label prints as pNull's text, as the std stream operator below also does.
    return ex << (const char*) *(t == nullptr ? PropertyType::pNull : t);
  }

  Exception& operator<< (Exception &ex, const PropertyType &t)
  {
    return ex << (const char*) t;
  }
}

namespace std
{
  ostream& operator<< (ostream &out, const ribozen::PropertyType *t)
  {
    return (t == nullptr ? ribozen::PropertyType::pNull : t)->output (out);
  }

  ostream& operator<< (ostream &out, const ribozen::PropertyType &t)
  {
    return t.output (out);
  }
}
