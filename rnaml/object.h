// The header that begins every RNAML record, the kind tag, the operations on the header, and
// the four dispatchers that delete, copy, compare or convert a record of any kind.
//
// Every record holds, in order: the header (tag 43, comment, and the three id lists of the
// reference-ids, analysis-ids and database-ids attributes), its kind, and its own fields
// (records.h). The records derive from rnamlRecord, which derives from rnamlObject, so a typed
// record passes where a record of any kind is expected; `tag` of the header and `tag` of the
// record are two members, the first always rnamlobject, the second the kind.
//
// The id lists hold plain owned char* in their cells, not engine records: they are only appended
// to, walked and freed lightly. A record makes each list when it is first asked for or added to
// (its member is null until then); the getters never give null for a record.
#pragma once

#include <cstdint>

#include "tagweave.h"

enum rnamlObjectTag : int32_t {
#define RNAML_RECORD(number, lower, ...) rnaml##lower = number,
#include "records.def"
  rnamlobject = 43,  // the header's own tag, no record kind
};

struct rnamlObject {
  rnamlObjectTag tag;
  char* comment;
  tagweaveList* referenceIds;
  tagweaveList* analysisIds;
  tagweaveList* databaseIds;
};

// The header followed by the record's kind: the part every record shares.
struct rnamlRecord : rnamlObject {
  rnamlObjectTag tag;
};

#define RNAML_RECORD(number, lower, Record, ...) struct rnaml##Record;
#include "records.def"

// Header operations. All but the first two do nothing (or return null) unless rnamlisObject
// holds for the record. Texts are copied in and borrowed out.
void rnamlinitObject(rnamlObject* obj);
int rnamlisObject(const rnamlObject* obj);
const char* rnamlgetObjectComment(const rnamlObject* obj);
// Null removes the comment.
void rnamlsetObjectComment(rnamlObject* obj, const char* comment);
tagweaveList* rnamlgetObjectReferenceIds(const rnamlObject* obj);
tagweaveList* rnamlgetObjectAnalysisIds(const rnamlObject* obj);
tagweaveList* rnamlgetObjectDatabaseIds(const rnamlObject* obj);
// Appends a copy of the id (null is ignored); the whole attribute value is one id.
void rnamladdObjectReferenceId(rnamlObject* obj, const char* id);
void rnamladdObjectAnalysisId(rnamlObject* obj, const char* id);
void rnamladdObjectDatabaseId(rnamlObject* obj, const char* id);
// The ids joined by single blanks, in a new text the caller frees.
char* rnamlgetObjectReferenceIdsString(const rnamlObject* obj);
char* rnamlgetObjectAnalysisIdsString(const rnamlObject* obj);
char* rnamlgetObjectDatabaseIdsString(const rnamlObject* obj);
// Comments and the three id lists, in order.
int rnamlequalsObject(const rnamlObject* left, const rnamlObject* right);
// Makes left's header a deep copy of right's; returns left.
rnamlObject* rnamlassignObject(rnamlObject* left, const rnamlObject* right);
// Frees what the header holds, not the record.
void rnamldeleteObject(rnamlObject* obj);
// Adds "comment", "reference-ids", "analysis-ids" and "database-ids", each when present.
void rnamltoXMLObjectAttributes(const rnamlObject* obj, tagweaveElement* element);

// Dispatchers over the 73 record kinds. rnamltoXML reports "Invalid rnaml structure." for null
// and for the kinds that are no document node (unmarshaller, marshaller); the others ignore
// what they do not know.
void rnamldelete(rnamlObject* obj);
rnamlObject* rnamlclone(const rnamlObject* obj);
int rnamlequals(const rnamlObject* left, const rnamlObject* right);
tagweaveObject* rnamltoXML(const rnamlObject* obj);
