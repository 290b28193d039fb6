// The engine's start-up and shutdown: its global tables (referenceTables.h) and the lists of
// the checks (constraints.h). Kept apart from the records, which the tables are made of.
#include <initializer_list>

#include "constraints.h"
#include "operations.h"
#include "referenceTables.h"

bool tagweaveinit() {
  if (!staticDTDTable) staticDTDTable = tagweavenewStaticDTDTable();
  if (!validatorStructure) validatorStructure = tagweavenewMap();
  if (!GERTable) GERTable = tagweavenewGEReferenceTable();
  if (!PERTable) PERTable = tagweavenewPEReferenceTable();
  if (!EAITable) EAITable = tagweavenewEAIDTable();
  if (!UETable) UETable = tagweavenewMap();
  return staticDTDTable && validatorStructure && GERTable && PERTable && EAITable && UETable;
}

void tagweavedestroy() {
  // Reset as they go, so that a later tagweaveinit starts from fresh tables.
  for (tagweaveMap** table :
       {&staticDTDTable, &validatorStructure, &PERTable, &GERTable, &EAITable, &UETable}) {
    tagweavedelete(*table);
    *table = nullptr;
  }
  tagweaveconstraintsDestroy();
}
