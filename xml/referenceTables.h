// The engine's process-wide tables of DTDs, entities and IDs, created by tagweaveinit and
// deleted by tagweavedestroy, with the constructors tagweaveinit needs and the ID table entry
// that the element helpers update.
#pragma once

#include "lists.h"

extern tagweaveMap* staticDTDTable;      // DTD name -> version -> DTD entry
extern tagweaveMap* validatorStructure;  // the compiled DTD of the current document
extern ReferenceTable* GERTable;         // general entities: name -> replacement text
extern ReferenceTable* PERTable;         // parameter entities: name -> replacement text
extern ReferenceTable* EAITable;         // IDs: value -> copy of the element
extern tagweaveMap* UETable;             // unparsed entities of the current DTD

tagweaveMap* tagweavenewStaticDTDTable();
// A general entity table holding the five predefined entities.
ReferenceTable* tagweavenewGEReferenceTable();
ReferenceTable* tagweavenewPEReferenceTable();
ReferenceTable* tagweavenewEAIDTable();
// Adopts `e` under `id` in the ID table; an ID already known keeps its first element.
void tagweaveputEAIDTable(tagweaveElement* e, const char* id);
