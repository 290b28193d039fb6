// The engine's containers. A list is a chain of pairs behind a sentinel pair; a map is a list
// of key/value entries, newest first, whose keys are compared with tagweaveequals; iterators
// walk both and can unlink the element they returned last. Reference tables are maps keyed by
// string records and addressed with plain texts. Searching a list and counting either walks
// the chain; appending starts from the last cell, which the list keeps, and a map of more than
// a few entries finds a text key through a hashed index beside its chain (other keys along the
// chain). Iteration order is the chain's in every case.
//
// Lists may also hold values that are not records (plain texts, integers); such lists are only
// walked with iterators and freed with a light delete.
#pragma once

#include "records.h"

using ReferenceTable = tagweaveMap;

// Lists. Elements are adopted, never copied.
tagweaveList* tagweavenewList();
void tagweaveadd(tagweaveList* list, tagweaveObject* obj);      // as first element
void tagweaveaddLast(tagweaveList* list, tagweaveObject* obj);  // as last element
tagweaveObject* tagweavegetListLast(tagweaveList* list);

// Maps. A map keeps its own copy of a key and adopts the value.
tagweaveMap* tagweavenewMap();
tagweaveObject* tagweaveget(tagweaveMap* map, const tagweaveObject* key);
// Replaces the value of an equal key and returns the value replaced; otherwise adds a new
// entry at the front and returns null.
tagweaveObject* tagweaveput(tagweaveMap* map, tagweaveObject* key, tagweaveObject* value);
int tagweavecontainsKey(tagweaveObject* map, tagweaveObject* key);
tagweaveObject* tagweavegetKey(const tagweaveObject* entry);
tagweaveObject* tagweavegetValue(const tagweaveObject* entry);
// Stores `value` in the entry and returns the value it held.
tagweaveObject* tagweavesetValue(tagweaveObject* entry, tagweaveObject* value);

// Lists and maps.
unsigned int tagweavesize(const tagweaveObject* obj);
int tagweaveisEmpty(tagweaveObject* obj);
int tagweavecontains(tagweaveObject* container, tagweaveObject* obj);
// A list gives up every element equal to `obj` and returns the last of them; a map gives up
// the entry of the key `obj`. What is returned belongs to the caller.
tagweaveObject* tagweaveRemove(tagweaveObject* container, tagweaveObject* obj);
// Empties a list or map in place, deleting the elements (entries) unless `light` is set; a
// pair is emptied with the chain behind it.
void tagweaveclear(tagweaveObject* obj);
void tagweaveclearlight(tagweaveObject* obj, int light);

// Iterators, deleted with tagweavedelete; they own nothing.
tagweaveIterator* tagweavenewIterator(tagweaveObject* coll);
int tagweavehasNext(tagweaveIterator* it);
tagweaveObject* tagweavenext(tagweaveIterator* it);  // a map iterator returns entries
// Unlinks (without freeing) the element the last tagweavenext returned.
void tagweaveremove(tagweaveIterator* it);

// Reference tables. A name keeps its first value: a later one is deleted.
ReferenceTable* tagweavenewReferenceTable();
void tagweaveputReferenceTable(ReferenceTable* table, const char* key, tagweaveObject* value);
// The text of the string value stored under `key`, or "".
const char* tagweavegetReferenceTable(ReferenceTable* table, const char* key);
void tagweaveremoveReferenceTable(ReferenceTable* table, const char* key);
void tagweaveclearReferenceTable(ReferenceTable* table);
