// What the PDB reader and writer share: the record length, the two naming conventions with
// their naming tables, the parsing and printing of type names under a convention, and the
// trimming of fields.
#ifndef RIBOZEN_PDBSTREAM_H
#define RIBOZEN_PDBSTREAM_H

#include <string>

namespace ribozen
{
  class Pdbstream
  {
  public:
    static const unsigned int LINELENGTH = 80;
    static const unsigned int PDB = 0;
    static const unsigned int AMBER = 1;

    // Drops leading and trailing blanks, tabs, line feeds, carriage returns and form feeds;
    // other white space (a vertical tab) stays.
    static std::string trim (const std::string &str);
  };
}

#endif
