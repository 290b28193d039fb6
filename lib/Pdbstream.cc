// The shared statics of the PDB streams.
#include "Pdbstream.h"

namespace ribozen
{
  const unsigned int Pdbstream::LINELENGTH;
  const unsigned int Pdbstream::PDB;
  const unsigned int Pdbstream::AMBER;

  std::string Pdbstream::trim (const std::string &str)
  {
    static const char blanks[] = " \t\n\r\f";
    std::string::size_type first = str.find_first_not_of (blanks);

    if (first == std::string::npos)
      return std::string ();
    return str.substr (first, str.find_last_not_of (blanks) - first + 1);
  }
}
