// The property type store: registration of the built-in labels and interning by exact name.
#include "PropertyTypeStore.h"

namespace ribozen
{
  PropertyTypeStore::PropertyTypeStore ()
  {
    repository.registerBuiltins (builtins, builtinCount);
  }

  const PropertyType* PropertyTypeStore::get (const std::string &key)
  {
    return repository.intern (key, [&] { return new Unknown (key); });
  }
}
