// Lookups of the naming tables; their built-in lists are in TypeRepresentationTablesData.cc.
#include "TypeRepresentationTables.h"

namespace ribozen
{
  // Out-of-class definitions of the constants initialised in the class, needed when code takes
  // their address or binds them by reference.
  template <typename T>
  const unsigned int TypeRepresentationTables<T>::PDB;

  template <typename T>
  const unsigned int TypeRepresentationTables<T>::AMBER;

  template <typename T>
  void TypeRepresentationTables<T>::_fill (const Row *names, std::size_t nameCount,
                                           const Row *types, std::size_t typeCount)
  {
    // A later row for the same name replaces an earlier one; a row without static pointer is
    // interned by its key.
    for (std::size_t i = 0; i < nameCount; ++i)
      typeTable[names[i].name] = names[i].type != nullptr ? *names[i].type : T::parseType (names[i].key);
    for (std::size_t i = 0; i < typeCount; ++i)
      representationTable[types[i].type != nullptr ? *types[i].type : T::parseType (types[i].key)] = types[i].name;
  }

  template <typename T>
  const T* TypeRepresentationTables<T>::parseType (const std::string &name) const
  {
    typename std::map<std::string, const T*>::const_iterator found = typeTable.find (name);

    if (found != typeTable.end ())
      return found->second;

    // An unlisted name is interned and cached under itself; insert keeps any name already held for
    // the type, so the first one met stays the one written.
    const T *type = T::parseType (name);
    typeTable[name] = type;
    representationTable.insert (std::make_pair (type, name));
    return type;
  }

  template <typename T>
  const char* TypeRepresentationTables<T>::toString (const T *type) const
  {
    typename std::map<const T*, std::string, less_created>::const_iterator found
      = representationTable.find (type);

    // A type with no entry is written through its own conversion to const char*.
    return found != representationTable.end () ? found->second.c_str () : (const char*) *type;
  }

  // These explicit instantiations match the extern template declarations in the header.
  template class TypeRepresentationTables<AtomType>;
  template class TypeRepresentationTables<ResidueType>;
}
