// The record header: comment and id lists, their copy, equality, deletion and attributes.
#include "object.h"

#include <cstdlib>
#include <cstring>

#include "rnamlInternal.h"

namespace rd = rnaml_detail;
namespace tw = tagweave_detail;

namespace rnaml_detail {

// Reports through the engine's internal error with the module and line given, then stops reading
// with kMemoryRanOut, so a parse in progress ends there.
void reportOutOfMemory(const char* module, int line) {
  tagweaveinternalError("Out of memory", module, line);
  tw::stopReading(tw::kMemoryRanOut);
}

// The copy includes the terminating zero; a null text gives null without a report, while a failed
// allocation reports and also gives null, so callers tell the two apart by checking the input.
char* copyText(const char* text, const char* module, int line) {
  if (!text) return nullptr;
  std::size_t size = std::strlen(text) + 1;
  char* copy = static_cast<char*>(tw::allocate(size));
  if (!copy) {
    reportOutOfMemory(module, line);
    return nullptr;
  }
  std::memcpy(copy, text, size);
  return copy;
}

}  // namespace rnaml_detail

namespace {

// The three id lists of a header, in their order. A list is made when it is first asked for or
// added to: most records carry no id, and three empty lists would cost more than the record.
tagweaveList* rnamlObject::*const kIdLists[] = {
    &rnamlObject::referenceIds, &rnamlObject::analysisIds, &rnamlObject::databaseIds};

// The list of a record, made now when it is not there yet; null when it cannot be made.
tagweaveList* idList(const rnamlObject* obj, tagweaveList* rnamlObject::*list) {
  // The const is cast away because getters taking a const record still make the list on first use.
  auto* header = const_cast<rnamlObject*>(obj);
  if (!(header->*list)) header->*list = tagweavenewList();
  return header->*list;
}

void freeIds(tagweaveList* list) {
  // Frees each id text but not the cells or the list; callers then clear or delete the list
  // lightly.
  tagweaveListIterator it = tw::walker(list);
  while (tagweavehasNext(&it)) std::free(const_cast<char*>(rd::textIn(tagweavenext(&it))));
}

// Appends a copy of `id`; false when an allocation fails (nothing is appended then).
bool addId(rnamlObject* obj, tagweaveList* rnamlObject::*list, const char* id) {
  tagweaveList* ids = idList(obj, list);
  // The list is made first; when it or the copy fails nothing is appended, and a copy that cannot
  // be appended is freed.
  char* copy = ids ? rd::copyText(id, rd::kObjectModule, __LINE__) : nullptr;
  if (!copy) return false;
  if (tw::addLast(ids, rd::cellOf(copy))) return true;
  std::free(copy);
  return false;
}

bool idsEqual(const tagweaveList* left, const tagweaveList* right) {
  // Sizes are compared first, so the pairwise walk only has to find a differing id, as with ids a,
  // b against a, c.
  if (tagweavesize(left) != tagweavesize(right)) return false;
  tagweaveListIterator a = tw::walker(left);
  tagweaveListIterator b = tw::walker(right);
  while (tagweavehasNext(&a) && tagweavehasNext(&b))
    if (std::strcmp(rd::textIn(tagweavenext(&a)), rd::textIn(tagweavenext(&b))) != 0) return false;
  return true;
}

bool textsEqual(const char* left, const char* right) {
  // Two nulls are equal; a null and a text are not.
  return left == right || (left && right && std::strcmp(left, right) == 0);
}

// The ids joined by single blanks, in a new text; null after "Out of memory".
char* idsToString(const tagweaveList* list) {
  // One byte for the final zero plus each id's length and one for a blank: for ids r1 and r22 that
  // is 1 + 3 + 4 = 8 bytes for the 7 of r1 r22 and its zero.
  std::size_t size = 1;
  tagweaveListIterator it = tw::walker(list);
  while (tagweavehasNext(&it)) size += std::strlen(rd::textIn(tagweavenext(&it))) + 1;
  char* text = static_cast<char*>(tw::allocate(size));
  if (!text) {
    rd::reportOutOfMemory(rd::kObjectModule, __LINE__);
    return nullptr;
  }
  char* end = text;
  it = tw::walker(list);
  while (tagweavehasNext(&it)) {
    const char* id = rd::textIn(tagweavenext(&it));
    if (end != text) *end++ = ' ';
    std::size_t length = std::strlen(id);
    std::memcpy(end, id, length);
    end += length;
  }
  *end = '\0';
  return text;
}

void addIdOf(rnamlObject* obj, tagweaveList* rnamlObject::*list, const char* id) {
  if (rnamlisObject(obj) && id) addId(obj, list, id);
}

tagweaveList* idsOf(const rnamlObject* obj, tagweaveList* rnamlObject::*list) {
  return rnamlisObject(obj) ? idList(obj, list) : nullptr;
}

// Reads the member directly, so unlike the list getters it does not make a missing list.
char* idsStringOf(const rnamlObject* obj, tagweaveList* rnamlObject::*list) {
  return rnamlisObject(obj) ? idsToString(obj->*list) : nullptr;
}

}  // namespace

// Sets only the header part, not the record's kind member.
void rnaml_detail::initHeader(rnamlObject* obj) {
  if (!obj) return;
  obj->tag = rnamlobject;
  obj->comment = nullptr;
  for (auto list : kIdLists) obj->*list = nullptr;
}

// Unlike the getters, this never makes the list: null means no list has been made for the record
// yet.
tagweaveList* rnaml_detail::peekIds(const rnamlObject* obj, tagweaveList* rnamlObject::*list) {
  return rnamlisObject(obj) ? obj->*list : nullptr;
}

bool rnaml_detail::assignHeader(rnamlObject* left, const rnamlObject* right) {
  // Copying a record onto itself, or from or to something that is no header, changes nothing and
  // counts as whole.
  if (left == right || !rnamlisObject(left) || !rnamlisObject(right)) return true;
  bool whole = true;
  char* comment = copyText(right->comment, kObjectModule, __LINE__);
  if (right->comment && !comment) whole = false;
  // The old comment goes even when the copy failed, leaving left with no comment.
  std::free(left->comment);
  left->comment = comment;
  for (auto list : kIdLists) {
    freeIds(left->*list);
    // Left keeps its own lists, emptied of texts and cells, and gets copies of right's ids
    // appended.
    tagweaveclearlight(left->*list, 1);
    // addId is called before && whole, so every id is still tried after an earlier failure.
    tagweaveListIterator it = tw::walker(right->*list);
    while (tagweavehasNext(&it)) whole = addId(left, list, textIn(tagweavenext(&it))) && whole;
  }
  return whole;
}

void rnamlinitObject(rnamlObject* obj) { rd::initHeader(obj); }

int rnamlisObject(const rnamlObject* obj) { return obj && obj->tag == rnamlobject; }

const char* rnamlgetObjectComment(const rnamlObject* obj) {
  return rnamlisObject(obj) ? obj->comment : nullptr;
}

void rnamlsetObjectComment(rnamlObject* obj, const char* comment) {
  if (!rnamlisObject(obj)) return;
  // Copied before the old text goes, so that a record's own comment can be set again.
  char* copy = rd::copyText(comment, rd::kObjectModule, __LINE__);
  // A failed copy of a non-null comment keeps the old one.
  if (comment && !copy) return;
  std::free(obj->comment);
  obj->comment = copy;
}

tagweaveList* rnamlgetObjectReferenceIds(const rnamlObject* obj) {
  return idsOf(obj, &rnamlObject::referenceIds);
}
tagweaveList* rnamlgetObjectAnalysisIds(const rnamlObject* obj) {
  return idsOf(obj, &rnamlObject::analysisIds);
}
tagweaveList* rnamlgetObjectDatabaseIds(const rnamlObject* obj) {
  return idsOf(obj, &rnamlObject::databaseIds);
}

void rnamladdObjectReferenceId(rnamlObject* obj, const char* id) {
  addIdOf(obj, &rnamlObject::referenceIds, id);
}
void rnamladdObjectAnalysisId(rnamlObject* obj, const char* id) {
  addIdOf(obj, &rnamlObject::analysisIds, id);
}
void rnamladdObjectDatabaseId(rnamlObject* obj, const char* id) {
  addIdOf(obj, &rnamlObject::databaseIds, id);
}

char* rnamlgetObjectReferenceIdsString(const rnamlObject* obj) {
  return idsStringOf(obj, &rnamlObject::referenceIds);
}
char* rnamlgetObjectAnalysisIdsString(const rnamlObject* obj) {
  return idsStringOf(obj, &rnamlObject::analysisIds);
}
char* rnamlgetObjectDatabaseIdsString(const rnamlObject* obj) {
  return idsStringOf(obj, &rnamlObject::databaseIds);
}

int rnamlequalsObject(const rnamlObject* left, const rnamlObject* right) {
  // The pointer test comes before the kind test, so two nulls compare equal.
  if (left == right) return 1;
  if (!rnamlisObject(left) || !rnamlisObject(right)) return 0;
  if (!textsEqual(left->comment, right->comment)) return 0;
  for (auto list : kIdLists)
    if (tagweavesize(left->*list) != tagweavesize(right->*list)) return 0;
  for (auto list : kIdLists)
    if (!idsEqual(left->*list, right->*list)) return 0;
  return 1;
}

rnamlObject* rnamlassignObject(rnamlObject* left, const rnamlObject* right) {
  // Whether the copy was whole is dropped; left is returned either way.
  rd::assignHeader(left, right);
  return left;
}

void rnamldeleteObject(rnamlObject* obj) {
  if (!rnamlisObject(obj)) return;
  std::free(obj->comment);
  obj->comment = nullptr;
  for (auto list : kIdLists) {
    freeIds(obj->*list);
    tagweavedeletelight(obj->*list, 1);
    // Members are nulled so that a second delete finds no list and a later getter makes a new one.
    obj->*list = nullptr;
  }
}

void rnamltoXMLObjectAttributes(const rnamlObject* obj, tagweaveElement* element) {
  if (!rnamlisObject(obj) || !element) return;
  if (obj->comment) tagweaveaddAttribute(element, "comment", obj->comment, 0);
  const struct {
    tagweaveList* rnamlObject::*list;
    const char* name;
  } idAttributes[] = {{&rnamlObject::referenceIds, "reference-ids"},
                      {&rnamlObject::analysisIds, "analysis-ids"},
                      {&rnamlObject::databaseIds, "database-ids"}};
  for (const auto& attribute : idAttributes) {
    // An empty list writes no attribute.
    if (tagweavesize(obj->*attribute.list) == 0) continue;
    char* text = idsToString(obj->*attribute.list);
    if (text) tagweaveaddAttribute(element, attribute.name, text, 0);
    // The joined text is freed right after the call, whether or not it was made.
    std::free(text);
  }
}
