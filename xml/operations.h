// Operations on any record, by kind: deep copy, structural equality and deletion, plus the
// helpers that build and search elements of a document tree.
//
// Copy and deletion follow ownership: a record owns what its fields point to, a list its
// pairs and (unless deleted lightly) its elements, a map its entries with their keys and
// values; iterators own nothing and streams are left to their own functions. The operations
// expect trees: a record reachable along two paths is copied twice and must not be deleted
// through both.
#pragma once

#include "records.h"

// A deep copy; null for null, for streams and for unknown kinds.
tagweaveObject* tagweaveclone(const tagweaveObject* obj);
// 1 when equal: the same pointer, or the same kind with equal fields (extern flags are not
// compared; maps compare by key lookup); otherwise 0.
int tagweaveequals(const tagweaveObject* a, const tagweaveObject* b);
// Frees `obj` and what it owns. With `light` set, pairs keep their elements and map entries
// their keys and values, so a list or map goes without what it holds.
void tagweavedeletelight(tagweaveObject* obj, int light);
void tagweavedelete(tagweaveObject* obj);

// Element helpers.
// Appends `child` (adopted) to the element's content.
void tagweaveaddContentElement(tagweaveElement* ele, tagweaveObject* child);
// Appends text to the content, joined to character data that ends it.
void tagweaveaddContentPCData(tagweaveElement* ele, const char* text);
// Sets an attribute, at the end of the list; a replaced ID attribute moves the element's ID
// table entry to the new value when `idType` is set.
void tagweaveaddAttribute(tagweaveElement* ele, const char* name, const char* value, int idType);
// The value of the last attribute named `name` (borrowed), or null.
tagweaveString* tagweavegetElementAttributeByName(tagweaveElement* ele, tagweaveString* name);
// A new iterator over the content when a child element is named `name`, else null.
tagweaveIterator* tagweavegetSpecificContent(tagweaveElement* ele, const char* name);
// The next child element named `name`, or null at the end of the content.
tagweaveObject* tagweavenextElementType(tagweaveIterator* it, const char* name);
int tagweavehasnextElementType(tagweaveIterator* it, const char* name);
