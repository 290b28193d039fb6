// Analysis stages of Relation that are not part of the library yet (adjacency, stacking,
// pairing, base-to-backbone). Each one refuses to run rather than pretend to have found
// nothing; the stages replace these bodies one by one.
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

  void Relation::areAdjacent () { unavailable ("areAdjacent", __LINE__); }
  void Relation::areStacked () { unavailable ("areStacked", __LINE__); }
  void Relation::arePaired () { unavailable ("arePaired", __LINE__); }
  void Relation::areHBonded () { unavailable ("areHBonded", __LINE__); }
}
