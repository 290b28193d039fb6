// The engine's global tables and their operations.
#include "referenceTables.h"

#include <cstdio>

#include "internal.h"
#include "operations.h"
#include "printing.h"

namespace tw = tagweave_detail;

tagweaveMap* staticDTDTable = nullptr;
tagweaveMap* validatorStructure = nullptr;
ReferenceTable* GERTable = nullptr;
ReferenceTable* PERTable = nullptr;
ReferenceTable* EAITable = nullptr;
tagweaveMap* UETable = nullptr;

namespace {

// The source path and lines these constructors report their failures with.
constexpr const char* kModule = "tagweave/tagweave/referenceTables";
constexpr int kGELine = 127;
constexpr int kPELine = 147;

// The predefined entities. "&" and "<" are kept as character references so that their
// replacement, scanned again as content, gives the character without starting markup.
constexpr const char* kPredefined[][2] = {
    {"amp", "&#38;"}, {"lt", "&#60;"}, {"gt", ">"}, {"apos", "'"}, {"quot", "\""}};

}  // namespace

tagweaveMap* tagweavenewStaticDTDTable() { return tagweavenewMap(); }

ReferenceTable* tagweavenewGEReferenceTable() {
  ReferenceTable* table = tagweavenewReferenceTable();
  if (!table) {
    tw::reportOutOfMemory(kModule, kGELine);
    return nullptr;
  }
  // A table without a predefined entity that memory lost (said by the constructors) would read
  // a document otherwise than as written.
  for (const auto& entity : kPredefined) {
    tagweaveputReferenceTable(table, entity[0], tw::newStringCopy(entity[1], __LINE__));
    if (*tagweavegetReferenceTable(table, entity[0]) == '\0') {
      tagweavedelete(table);
      return nullptr;
    }
  }
  return table;
}

ReferenceTable* tagweavenewPEReferenceTable() {
  ReferenceTable* table = tagweavenewReferenceTable();
  if (!table) tw::reportOutOfMemory(kModule, kPELine);
  return table;
}

ReferenceTable* tagweavenewEAIDTable() { return tagweavenewReferenceTable(); }

void tagweaveputEAIDTable(tagweaveElement* e, const char* id) {
  // Without a table the element, given over to it, would be lost: it is deleted.
  if (!tw::as<tagweaveMap>(EAITable))
    tagweavedelete(e);
  else
    tagweaveputReferenceTable(EAITable, id, e);
}

void tagweaveputStaticDTDTable(tagweaveObject* n, tagweaveObject* v, tagweaveObject* validator,
                               tagweaveObject* geTable, tagweaveObject* ueTable) {
  // What memory runs out for (after "Out of Memory") is deleted, and the DTD is not entered.
  tagweaveObject* tables = tagweavenewPair(geTable, ueTable);
  tagweaveObject* entry = tables ? tagweavenewPair(validator, tables) : nullptr;
  auto* versions = tw::as<tagweaveMap>(tagweaveget(staticDTDTable, n));
  if (!entry) {
    if (!tables) {
      tagweavedelete(geTable);
      tagweavedelete(ueTable);
    }
    tagweavedelete(tables);
    tagweavedelete(validator);
  } else if (!versions) {
    versions = tagweavenewMap();
    if (!versions)
      tagweavedelete(entry);
    else if (tw::putOrDelete(versions, v, entry))
      tw::putOrDelete(staticDTDTable, n, versions);
    else
      tagweavedelete(versions);
  } else {
    if (tagweavecontainsKey(versions, v)) {
      std::fputs("Warning: Static DTD table already contains an entry for ", stderr);
      tagweaveprint(stderr, n);
      std::fputs(" version ", stderr);
      tagweaveprint(stderr, v);
      std::fputs(".\n", stderr);
    }
    tw::putOrDelete(versions, v, entry);
  }
  tagweavedelete(n);
  tagweavedelete(v);
}

tagweaveObject* tagweavegetStaticDTD(const tagweaveObject* n) {
  return tw::as<tagweaveMap>(staticDTDTable) ? tagweaveget(staticDTDTable, n) : nullptr;
}

tagweaveMap* tagweavegetValidatorStructure(const char* n, const char* v) {
  if (!n || !v) return nullptr;
  tagweaveString name = tw::borrowedKey(n);
  tagweaveString version = tw::borrowedKey(v);
  auto* versions = tw::as<tagweaveMap>(tagweavegetStaticDTD(&name));
  auto* entry = versions ? tw::as<tagweavePair>(tagweaveget(versions, &version)) : nullptr;
  if (!entry) return nullptr;
  return tw::as<tagweaveMap>(tagweaveclone(entry->head));
}

void tagweavesetReferenceTables(tagweaveObject* entry) {
  auto* pair = tw::as<tagweavePair>(entry);
  if (!pair) return;
  tagweavedelete(validatorStructure);
  validatorStructure = tw::as<tagweaveMap>(tagweaveclone(pair->head));
  auto* tables = tw::as<tagweavePair>(pair->tail);
  if (!tables) return;
  tagweavedelete(GERTable);
  tagweavedelete(UETable);
  GERTable = tw::as<tagweaveMap>(tagweaveclone(tables->head));
  UETable = tw::as<tagweaveMap>(tagweaveclone(tables->tail));
}

void tagweaveputGEntity(const char* key, const char* value) {
  if (key) tagweaveputReferenceTable(GERTable, key, tw::newStringCopy(value, __LINE__));
}

void tagweaveputPEntity(const char* key, const char* value) {
  if (key) tagweaveputReferenceTable(PERTable, key, tw::newStringCopy(value, __LINE__));
}

const char* tagweavegetGEntity(const char* str) { return tagweavegetReferenceTable(GERTable, str); }

int tagweavehasGEntity(const char* str) {
  if (!str || !tw::as<tagweaveMap>(GERTable)) return 0;
  tagweaveString key = tw::borrowedKey(str);
  return tagweavecontainsKey(GERTable, &key) ? 1 : 0;
}

const char* tagweavegetPEntity(const char* str) { return tagweavegetReferenceTable(PERTable, str); }

void tagweaveclearEAIDTable() { tagweaveclearReferenceTable(EAITable); }

char tagweavegetCharacterReferenceTable(int val) { return static_cast<char>(val & 0xFF); }
