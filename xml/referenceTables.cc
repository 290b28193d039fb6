// The engine's global tables and their constructors.
#include "referenceTables.h"

#include "internal.h"
#include "operations.h"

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
    tagweaveinternalError("Out of Memory", kModule, kGELine);
    return nullptr;
  }
  for (const auto& entity : kPredefined)
    tagweaveputReferenceTable(table, entity[0],
                              tagweavenewString(tw::copyText(entity[1], __LINE__)));
  return table;
}

ReferenceTable* tagweavenewPEReferenceTable() {
  ReferenceTable* table = tagweavenewReferenceTable();
  if (!table) tagweaveinternalError("Out of Memory", kModule, kPELine);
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
