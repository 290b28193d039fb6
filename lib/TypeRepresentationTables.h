// Two-way naming tables between the names that one file convention (PDB or Amber) uses for
// atoms or residues and the interned types. A name the table does not list goes to the type
// registry, and the answer is remembered under that name; the first name met for a type is
// the one it is written under.
#ifndef RIBOZEN_TYPEREPRESENTATIONTABLES_H
#define RIBOZEN_TYPEREPRESENTATIONTABLES_H

#include <cstddef>
#include <map>
#include <string>

#include "AtomType.h"
#include "CreationOrder.h"
#include "ResidueType.h"

namespace ribozen
{
  template <typename T>
  class TypeRepresentationTables
  {
  protected:
    // Both maps grow as a cache inside the const lookups.
    mutable std::map<std::string, const T*> typeTable;
    mutable std::map<const T*, std::string, less_created> representationTable;

    // One entry of a built-in list: a name and its type, given by the type's static pointer
    // or, for a type without one, by its registry key.
    struct Row
    {
      const char *name;
      const T *const *type;
      const char *key;
    };

    void _fill (const Row *names, std::size_t nameCount, const Row *types, std::size_t typeCount);

    template <std::size_t N, std::size_t M>
    void _fill (const Row (&names)[N], const Row (&types)[M]) { _fill (names, N, types, M); }

  public:
    static const unsigned int PDB = 0;
    static const unsigned int AMBER = 1;

    TypeRepresentationTables () {}
    virtual ~TypeRepresentationTables () {}

    const T* parseType (const std::string &name) const;
    const char* toString (const T *type) const;
  };

  extern template class TypeRepresentationTables<AtomType>;
  extern template class TypeRepresentationTables<ResidueType>;

  class PdbAtomTypeRepresentationTable : public TypeRepresentationTables<AtomType>
  {
  public:
    PdbAtomTypeRepresentationTable ();
    ~PdbAtomTypeRepresentationTable () override {}
  };

  class PdbResidueTypeRepresentationTable : public TypeRepresentationTables<ResidueType>
  {
  public:
    PdbResidueTypeRepresentationTable ();
    ~PdbResidueTypeRepresentationTable () override {}
  };

  class AmberAtomTypeRepresentationTable : public TypeRepresentationTables<AtomType>
  {
  public:
    AmberAtomTypeRepresentationTable ();
    ~AmberAtomTypeRepresentationTable () override {}
  };

  class AmberResidueTypeRepresentationTable : public TypeRepresentationTables<ResidueType>
  {
  public:
    AmberResidueTypeRepresentationTable ();
    ~AmberResidueTypeRepresentationTable () override {}
  };
}

#endif
