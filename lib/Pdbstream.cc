// The shared statics of the PDB streams: the naming tables, made on first use, and the
// type-name services over them.
#include "Pdbstream.h"

#include "Exception.h"
#include "TypeRepresentationTables.h"

namespace ribozen
{
  const unsigned int Pdbstream::LINELENGTH;
  const unsigned int Pdbstream::PDB;
  const unsigned int Pdbstream::AMBER;

  const PdbAtomTypeRepresentationTable *Pdbstream::pdbAtomTypeParseTable = nullptr;
  const AmberAtomTypeRepresentationTable *Pdbstream::amberAtomTypeParseTable = nullptr;
  const PdbResidueTypeRepresentationTable *Pdbstream::pdbResidueTypeParseTable = nullptr;
  const AmberResidueTypeRepresentationTable *Pdbstream::amberResidueTypeParseTable = nullptr;

  namespace
  {
    template <typename T>
    const TypeRepresentationTables<T>* table (const TypeRepresentationTables<T> *pdb,
                                              const TypeRepresentationTables<T> *amber,
                                              unsigned int convention, const char *operation,
                                              int line)
    {
      if (convention == Pdbstream::PDB)
        return pdb;
      if (convention == Pdbstream::AMBER)
        return amber;

      IntLibException ex ("", "lib/Pdbstream", line);
      ex << "Unknown table type " << convention << " in Pdbstream::" << operation << ".";
      throw ex;
    }
  }

  void Pdbstream::init ()
  {
    if (pdbAtomTypeParseTable != nullptr)
      return;
    pdbAtomTypeParseTable = new PdbAtomTypeRepresentationTable ();
    amberAtomTypeParseTable = new AmberAtomTypeRepresentationTable ();
    pdbResidueTypeParseTable = new PdbResidueTypeRepresentationTable ();
    amberResidueTypeParseTable = new AmberResidueTypeRepresentationTable ();
  }

  const ResidueType* Pdbstream::parseResidueType (const char *name, unsigned int convention)
  {
    init ();
    return table<ResidueType> (pdbResidueTypeParseTable, amberResidueTypeParseTable,
                               convention, "parseResidueType", __LINE__)->parseType (name);
  }

  const char* Pdbstream::stringifyResidueType (const ResidueType *type, unsigned int convention)
  {
    init ();
    return table<ResidueType> (pdbResidueTypeParseTable, amberResidueTypeParseTable,
                               convention, "stringifyResidueType", __LINE__)->toString (type);
  }

  const AtomType* Pdbstream::parseAtomType (const char *name, unsigned int convention)
  {
    init ();
    return table<AtomType> (pdbAtomTypeParseTable, amberAtomTypeParseTable,
                            convention, "parseAtomType", __LINE__)->parseType (name);
  }

  const char* Pdbstream::stringifyAtomType (const AtomType *type, unsigned int convention)
  {
    init ();
    return table<AtomType> (pdbAtomTypeParseTable, amberAtomTypeParseTable,
                            convention, "stringifyAtomType", __LINE__)->toString (type);
  }

  std::string Pdbstream::trim (const std::string &str)
  {
    static const char blanks[] = " \t\n\r\f";
    std::string::size_type first = str.find_first_not_of (blanks);

    if (first == std::string::npos)
      return std::string ();
    return str.substr (first, str.find_last_not_of (blanks) - first + 1);
  }
}
