// The atom type registry: registration of the built-in types, lookup by name, and the
// evaluation of force-field rules.
#include "AtomTypeStore.h"

#include <iterator>
#include <ostream>

#include "Messagestream.h"

namespace ribozen
{
  const AtomType *AtomType::aNull = nullptr;
  const AtomType *AtomType::aUnknown = nullptr;
#define RIBOZEN_ATOM_POINTER(Suffix, Key, ...) const AtomType *AtomType::a##Suffix = nullptr;
  RIBOZEN_ATOM_TYPES (RIBOZEN_ATOM_POINTER)
#undef RIBOZEN_ATOM_POINTER

  const AtomTypeStore::Builtin AtomTypeStore::builtins[] = {
    { "", &create<Null>, &AtomType::aNull },
    { "UNK", &create<Unknown>, &AtomType::aUnknown },
#define RIBOZEN_ATOM_ROW(Suffix, Key, ...) { Key, &create<A##Suffix>, &AtomType::a##Suffix },
    RIBOZEN_ATOM_TYPES (RIBOZEN_ATOM_ROW)
#undef RIBOZEN_ATOM_ROW
  };

  const std::size_t AtomTypeStore::builtinCount = std::size (builtins);

  AtomTypeStore::AtomTypeStore ()
  {
    repository.registerBuiltins (builtins, builtinCount);
  }

  const AtomType* AtomTypeStore::get (const std::string &key)
  {
    // Primes become asterisks and only the 26 ASCII letters change case: blanks and every
    // other byte stay where they are.
    std::string key2 (key);
    for (char &c : key2)
      if (c == '\'')
        c = '*';
      else if (c >= 'a' && c <= 'z')
        c = c - 'a' + 'A';

    const AtomType *t = repository.find (key2);
    if (t == nullptr)
      {
        t = repository.adopt (new Unknown (key2));
        gOut (4) << std::endl << "... created unknown atom type '" << t << "'" << std::endl;
      }
    return t;
  }

  bool AtomTypeStore::ResidueCase::holds (const ResidueType *r) const
  {
    if (identity != nullptr)
      return r == *identity;
    return (r->*strand) () && (base == nullptr || (r->*base) ());
  }

  float AtomTypeStore::ForceFieldRule::at (const ResidueType *r) const
  {
    if (r == nullptr)
      r = ResidueType::rNull;
    for (std::size_t i = 0; i < count; ++i)
      if (cases[i].holds (r))
        return cases[i].value;
    return otherwise;
  }
}
