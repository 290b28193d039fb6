// Residue operations that stand on parts of the library not built yet (validation, ribose
// building). They refuse to run rather than pretend.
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

  void Residue::validate () { unavailable ("validate", __LINE__); }
  void Residue::removeOptionals () { unavailable ("removeOptionals", __LINE__); }

  void Residue::_build_ribose_postprocess (const HomogeneousTransfo &, bool, bool)
  {
    unavailable ("_build_ribose_postprocess", __LINE__);
  }
}
