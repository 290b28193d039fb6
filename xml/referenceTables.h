// The engine's process-wide tables of DTDs, entities and IDs, created by tagweaveinit and
// deleted by tagweavedestroy, and their operations.
//
// The static DTD table holds the DTDs built into the program: DTD name -> version map,
// version -> DTD entry, the entry being the pair (validator map . (general entity table .
// unparsed-entity map)). A validator map is a compiled DTD: element name -> pair (content
// model . attribute map), attribute name -> pair (attribute type . default
// declaration). The entity tables map names to string records holding replacement texts.
#pragma once

#include "lists.h"

extern tagweaveMap* staticDTDTable;      // DTD name -> version -> DTD entry
extern tagweaveMap* validatorStructure;  // the compiled DTD of the current document
extern ReferenceTable* GERTable;         // general entities: name -> replacement text
extern ReferenceTable* PERTable;         // parameter entities: name -> replacement text
extern ReferenceTable* EAITable;         // IDs: value -> copy of the element
extern tagweaveMap* UETable;             // unparsed entities of the current DTD

tagweaveMap* tagweavenewStaticDTDTable();
// A general entity table holding the five predefined entities; null when memory ran out for
// any part of it (after "Out of Memory").
ReferenceTable* tagweavenewGEReferenceTable();
ReferenceTable* tagweavenewPEReferenceTable();
ReferenceTable* tagweavenewEAIDTable();
// Adopts `e` under `id` in the ID table; an ID already known keeps its first element.
void tagweaveputEAIDTable(tagweaveElement* e, const char* id);

// Enters a DTD under its name `n` and version `v` (string records, deleted here; the table
// keeps copies) and takes over the three tables. A version already known is replaced after a
// warning on standard error. When memory runs out, after "Out of Memory", nothing is entered
// and the tables are deleted.
void tagweaveputStaticDTDTable(tagweaveObject* n, tagweaveObject* v, tagweaveObject* validator,
                               tagweaveObject* geTable, tagweaveObject* ueTable);
// The version map of a DTD name (a string record), borrowed; null when unknown.
tagweaveObject* tagweavegetStaticDTD(const tagweaveObject* n);
// A copy of the validator map of DTD `n` version `v`, the caller's; null when unknown.
tagweaveMap* tagweavegetValidatorStructure(const char* n, const char* v);
// Makes copies of a DTD entry's tables the current ones (validator map, general entities,
// unparsed entities): the entities declared so far are dropped. Anything but a pair is ignored.
void tagweavesetReferenceTables(tagweaveObject* entry);

// Entities. A name keeps its first replacement text; a null name stores nothing. The getters
// give the text (borrowed) or "" for an unknown name.
void tagweaveputGEntity(const char* key, const char* value);
void tagweaveputPEntity(const char* key, const char* value);
const char* tagweavegetGEntity(const char* str);
const char* tagweavegetPEntity(const char* str);
// 1 when the general entity table knows the name (its text may be empty), else 0.
int tagweavehasGEntity(const char* str);

// Deletes the elements of the ID table.
void tagweaveclearEAIDTable();
// The byte of a character reference below 256 (the low 8 bits of its number); characters
// beyond are written in UTF-8 by the scanner (characterText in scanner.h).
char tagweavegetCharacterReferenceTable(int val);
