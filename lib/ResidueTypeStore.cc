// The residue type registry: registration of the built-in kinds, lookup by name and the
// invalid twins.
#include "ResidueTypeStore.h"

namespace ribozen
{
  ResidueTypeStore::ResidueTypeStore ()
  {
    repository.registerBuiltins (builtins, builtinCount);
  }

  const ResidueType* ResidueTypeStore::get (const std::string &key)
  {
    // Only the 26 ASCII letters change case; blanks and other bytes stay as they are.
    std::string upper (key);
    for (char &c : upper)
      if (c >= 'a' && c <= 'z')
        c = c - 'a' + 'A';
    return repository.intern (upper, [&] { return new Unknown (upper, key); });
  }

  const ResidueType* ResidueTypeStore::getInvalid (const ResidueType *t)
  {
    return invalid_repository.intern (t->toString (),
                                      [t] { return new Unknown (t->toString (), t->toLongString ()); });
  }
}
