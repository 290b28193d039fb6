// Residue operations that stand on parts of the library not built yet (ribose building).
// They refuse to run rather than pretend.
#include "Residue.h"

#include "Exception.h"
#include "HomogeneousTransfo.h"

namespace ribozen
{
  namespace
  {
    [[noreturn]] void unavailable (const char *operation, int line)
    {
      FatalIntLibException ex ("", "lib/Residue", line);
      ex << "Residue::" << operation << " is not available in this build";
      throw ex;
    }
  }

  void Residue::_build_ribose_postprocess (const HomogeneousTransfo &, bool, bool)
  {
    unavailable ("_build_ribose_postprocess", __LINE__);
  }
}
