// The state of the well-formedness and validity checks: the IDs, ID references, notation
// names and element type names met so far, each list owning copies of what it holds.
#pragma once

#include "lists.h"

extern tagweaveList* usedIDs;           // string records
extern tagweaveList* idRefs;            // pairs (IDREF value, copy of the referring element)
extern tagweaveList* usedNameNotation;  // string records
extern tagweaveList* elementList;       // string records

// Empties the four lists (new empty lists in their place).
void tagweaveconstraintsInit();
// Deletes the four lists with their contents.
void tagweaveconstraintsDestroy();
