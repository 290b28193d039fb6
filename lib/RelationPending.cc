// The analysis stage of Relation that is not part of the library yet (pairing). It refuses
// to run rather than pretend to have found nothing.
#include "Relation.h"

#include "Exception.h"

namespace ribozen
{
  namespace
  {
    [[noreturn]] void unavailable (const char *operation, int line)
    {
      FatalIntLibException ex ("", "lib/Relation", line);
      ex << "Relation::" << operation << " is not available in this build";
      throw ex;
    }
  }

  void Relation::arePaired () { unavailable ("arePaired", __LINE__); }
}
