// What the PDB reader and writer share: the record length, the two naming conventions with
// their naming tables, the parsing and printing of type names under a convention, and the
// trimming of fields.
#ifndef RIBOZEN_PDBSTREAM_H
#define RIBOZEN_PDBSTREAM_H

#include <string>

namespace ribozen
{
  class AtomType;
  class ResidueType;
  class PdbAtomTypeRepresentationTable;
  class AmberAtomTypeRepresentationTable;
  class PdbResidueTypeRepresentationTable;
  class AmberResidueTypeRepresentationTable;

  class Pdbstream
  {
  public:
    static const unsigned int LINELENGTH = 80;
    static const unsigned int PDB = 0;
    static const unsigned int AMBER = 1;

    // Made by the first init and kept for the whole run; null before.
    static const PdbAtomTypeRepresentationTable *pdbAtomTypeParseTable;
    static const AmberAtomTypeRepresentationTable *amberAtomTypeParseTable;
    static const PdbResidueTypeRepresentationTable *pdbResidueTypeParseTable;
    static const AmberResidueTypeRepresentationTable *amberResidueTypeParseTable;

    static void init ();

    // Names are looked up exactly as given (no trimming, no change of case); the
    // convention is PDB or AMBER, anything else raises IntLibException.
    static const ResidueType* parseResidueType (const char *name, unsigned int convention);
    static const char* stringifyResidueType (const ResidueType *type, unsigned int convention);
    static const AtomType* parseAtomType (const char *name, unsigned int convention);
    static const char* stringifyAtomType (const AtomType *type, unsigned int convention);

    // Drops leading and trailing blanks, tabs, line feeds, carriage returns and form feeds;
    // other white space (a vertical tab) stays.
    static std::string trim (const std::string &str);
  };
}

#endif
