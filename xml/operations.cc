// Copy, equality and deletion stamped field by field from kinds.def, the pair chains walked in
// loops, and the element helpers.
#include "operations.h"

#include <cstdlib>
#include <cstring>

#include "internal.h"
#include "lists.h"
#include "referenceTables.h"

namespace tw = tagweave_detail;

namespace {

// Field copies by role.
template <class P>
P copyField(tagweaverole::own, P field) {
  // An owned field is deep-copied through tagweaveclone. The cast back is sound because a clone
  // keeps the tag and record type of its source. A null field copies as null.
  return static_cast<P>(tagweaveclone(field));
}
template <class P>
P copyField(tagweaverole::held, P field) {
  // A held field is cloned just like an owned one. The two roles differ only in deletion, where a
  // light delete skips held fields.
  return static_cast<P>(tagweaveclone(field));
}
// A map's entry list is copied as an owned list. Its chain therefore goes through cloneChain, and
// the copy keeps the source's entry order.
tagweaveList* copyField(tagweaverole::entries, tagweaveList* field) { return copyField(tagweaverole::own{}, field); }
template <class V>
V copyField(tagweaverole::flag, V field) {
  // Flags are copied by value.
  return field;
}
template <class V>
V copyField(tagweaverole::value, V field) {
  return field;
}
template <class P>
P copyField(tagweaverole::ref, P field) {
  // A ref copies only the pointer, so the copy shares the referent. For that reason deleteField
  // never deletes a ref.
  return field;
}
// Texts are duplicated with copyText; deleteField frees them with std::free, whatever `light`
// says.
char* copyField(tagweaverole::text, const char* field) { return tw::copyText(field, __LINE__); }
template <class V>
V copyField(tagweaverole::hint, V) {
  // A hint is not carried over: the copy starts from a value-initialised hint. For a map index
  // that means null, so indexOf rebuilds the index on the copy's first lookup.
  return V{};
}

// Field comparisons by role.
bool fieldsEqual(tagweaverole::own, const tagweaveObject* a, const tagweaveObject* b) { return tagweaveequals(a, b); }
bool fieldsEqual(tagweaverole::held, const tagweaveObject* a, const tagweaveObject* b) { return tagweaveequals(a, b); }
// Maps: as many entries, and every key of `a` gives equal values in both.
bool fieldsEqual(tagweaverole::entries, const tagweaveList* a, const tagweaveList* b) {
  // The sizes are checked first because the loop only tries the keys of `a`. Without this check, a
  // `b` holding extra keys would still compare equal.
  if (tagweavesize(a) != tagweavesize(b)) return false;
  tagweaveListIterator it = tw::walker(a);
  while (tagweavehasNext(&it)) {
    const auto* entry = tw::as<tagweaveMapEntry>(tagweavenext(&it));
    if (!entry) continue;
    // Looks the key up along b's chain. A missing key compares as a null value, so an entry of `a`
    // that holds null matches a key absent from `b`.
    const tagweaveMapEntry* other = tw::findEntry(b, entry->key);
    if (!tagweaveequals(entry->value, other ? other->value : nullptr)) return false;
  }
  return true;
}
template <class V>
bool fieldsEqual(tagweaverole::flag, V, V) {
  // Flags play no part in equality.
  return true;
}
template <class V>
bool fieldsEqual(tagweaverole::value, V a, V b) {
  return a == b;
}
bool fieldsEqual(tagweaverole::text, const char* a, const char* b) {
  // Two null texts are equal; a null and a non-null text are not.
  return a == b || (a && b && std::strcmp(a, b) == 0);
}
// Refs are equal only when they point at the same record.
bool fieldsEqual(tagweaverole::ref, const tagweaveObject* a, const tagweaveObject* b) { return a == b; }
template <class V>
bool fieldsEqual(tagweaverole::hint, V, V) {
  // Hints play no part in equality.
  return true;
}

// Field deletion by role.
void deleteField(tagweaverole::own, tagweaveObject* field, int light) { tagweavedeletelight(field, light); }
void deleteField(tagweaverole::held, tagweaveObject* field, int light) {
  // Under a light delete a held field is left alone.
  if (!light) tagweavedelete(field);
}
void deleteField(tagweaverole::entries, tagweaveObject* field, int light) { tagweavedeletelight(field, light); }
template <class V>
void deleteField(tagweaverole::flag, V, int) {}
template <class V>
void deleteField(tagweaverole::value, V, int) {}
// Texts are freed even under a light delete.
void deleteField(tagweaverole::text, char* field, int) { std::free(field); }
void deleteField(tagweaverole::ref, tagweaveObject*, int) {}
template <class V>
void deleteField(tagweaverole::hint, V, int) {}
// This overload is chosen ahead of the template for a map-index hint, so the index is freed with
// its map.
void deleteField(tagweaverole::hint, tagweaveMapIndex* field, int) { tw::deleteMapIndex(field); }

// Pair chains, in loops: a list is as long as a document is wide.
tagweaveObject* cloneChain(const tagweavePair* pair) {
  tagweaveObject* copy = nullptr;
  // `slot` always points at the place where the next copied cell or tail is stored. This lets the
  // chain be built front to back without recursion.
  tagweaveObject** slot = &copy;
  const tagweaveObject* rest = pair;
  while (const auto* link = tw::as<tagweavePair>(rest)) {
    auto* linkCopy = tw::newRecord<tagweavePair>(__LINE__);
    // Returns the part already built. Such a copy no longer equals its source, which is what
    // tagweaveput checks for after cloning a key.
    if (!linkCopy) return copy;  // the copy ends with a null where the pair failed
    linkCopy->head = tagweaveclone(link->head);
    *slot = linkCopy;
    slot = &linkCopy->tail;
    rest = link->tail;
  }
  *slot = tagweaveclone(rest);
  return copy;
}

bool chainsEqual(const tagweaveObject* a, const tagweaveObject* b) {
  for (;;) {
    const auto* x = tw::as<tagweavePair>(a);
    const auto* y = tw::as<tagweavePair>(b);
    // Stops as soon as either side is not a pair, or both are the same object. tagweaveequals then
    // decides without coming back here, since it only calls chainsEqual when both are pairs and
    // distinct.
    if (a == b || !x || !y) return tagweaveequals(a, b);
    if (!tagweaveequals(x->head, y->head)) return false;
    a = x->tail;
    b = y->tail;
  }
}

void deleteChain(tagweavePair* pair, int light) {
  tagweaveObject* rest = pair;
  while (auto* link = tw::as<tagweavePair>(rest)) {
    // The tail is read before the cell is released.
    rest = link->tail;
    if (!light) tagweavedelete(link->head);
    tw::releaseRecordMemory(link, sizeof *link);
  }
  // What ends the chain is null or an improper tail, and it is deleted with the same `light`.
  tagweavedeletelight(rest, light);  // null, or an improper tail
}

}  // namespace

// Only the role and the member of a table field are used here; the other tuple elements are
// ignored.
#define TW_COPY_(Record, role, type, member, accessors, word, wrong) \
  copy->member = copyField(tagweaverole::role{}, source->member);
// Gives one case for each table row marked STAMP. If the record cannot be made, null is returned.
// A field copy that fails leaves a null in the copy, and the copy is still returned.
#define TW_CLONE_STAMP(enumerator, Record, ...)                                 \
  case enumerator: {                                                            \
    const auto* source = static_cast<const tagweave##Record*>(obj);             \
    auto* copy = tw::newRecord<tagweave##Record>(__LINE__);                     \
    if (!copy) return nullptr;                                                  \
    TW_EACH(TW_COPY_, TW_NOSEP, Record, __VA_ARGS__)                            \
    return copy;                                                                \
  }
// HAND and NONE rows expand to nothing, so their rows add no case to this switch.
#define TW_CLONE_HAND(enumerator, Record, ...)
#define TW_CLONE_NONE(enumerator, Record, ...)
// The row's operations word is pasted onto the macro name, so a row marked STAMP expands
// TW_CLONE_STAMP.
#define TW_KIND(number, enumerator, Record, view, constructor, operations, ...) \
  TW_CLONE_##operations(enumerator, Record, __VA_ARGS__)
// A fieldless record is cloned by making a fresh one of the same type.
#define TW_LEAF(number, enumerator, Record) \
  case enumerator:                          \
    return tw::newRecord<tagweave##Record>(__LINE__);

tagweaveObject* tagweaveclone(const tagweaveObject* obj) {
  if (!obj) return nullptr;
  switch (obj->tag) {
    case tagweavepair:
      // Pairs are copied in a loop rather than by recursion, so a chain of any length costs no
      // extra stack.
      return cloneChain(static_cast<const tagweavePair*>(obj));
#include "kinds.def"
    default:
      // A kind without a case cannot be cloned and yields null.
      return nullptr;
  }
}
#undef TW_CLONE_STAMP
#undef TW_CLONE_HAND
#undef TW_CLONE_NONE
#undef TW_COPY_

// The field comparisons are joined with &&, so for a three-field row the case reads f1 && f2 && f3
// and stops at the first difference.
#define TW_SAME_(Record, role, type, member, accessors, word, wrong) \
  fieldsEqual(tagweaverole::role{}, x->member, y->member)
#define TW_EQUALS_STAMP(enumerator, Record, ...)                         \
  case enumerator: {                                                     \
    const auto* x = static_cast<const tagweave##Record*>(a);             \
    const auto* y = static_cast<const tagweave##Record*>(b);             \
    return TW_EACH(TW_SAME_, TW_AND, Record, __VA_ARGS__) ? 1 : 0;       \
  }
#define TW_EQUALS_HAND(enumerator, Record, ...)
#define TW_EQUALS_NONE(enumerator, Record, ...)
#define TW_KIND(number, enumerator, Record, view, constructor, operations, ...) \
  TW_EQUALS_##operations(enumerator, Record, __VA_ARGS__)
// Two fieldless records of the same tag are always equal.
#define TW_LEAF(number, enumerator, Record) \
  case enumerator:                          \
    return 1;

int tagweaveequals(const tagweaveObject* a, const tagweaveObject* b) {
  // This covers two nulls as well as the same record twice.
  if (a == b) return 1;
  if (!a || !b || a->tag != b->tag) return 0;
  switch (a->tag) {
    case tagweavepair:
      return chainsEqual(a, b) ? 1 : 0;
#include "kinds.def"
    default:
      // A kind without a case is equal only to itself, which was settled above.
      return 0;
  }
}
#undef TW_EQUALS_STAMP
#undef TW_EQUALS_HAND
#undef TW_EQUALS_NONE
#undef TW_SAME_

// Fields are dropped in table order, and then the record's memory is released.
#define TW_DROP_(Record, role, type, member, accessors, word, wrong) \
  deleteField(tagweaverole::role{}, record->member, light);
#define TW_DELETE_STAMP(enumerator, Record, ...)                  \
  case enumerator: {                                              \
    auto* record = static_cast<tagweave##Record*>(obj);           \
    TW_EACH(TW_DROP_, TW_NOSEP, Record, __VA_ARGS__)              \
    tw::releaseRecordMemory(record, sizeof *record);              \
    return;                                                       \
  }
#define TW_DELETE_HAND(enumerator, Record, ...)
#define TW_DELETE_NONE(enumerator, Record, ...)
#define TW_KIND(number, enumerator, Record, view, constructor, operations, ...) \
  TW_DELETE_##operations(enumerator, Record, __VA_ARGS__)
// Fieldless records are released directly.
#define TW_LEAF(number, enumerator, Record) \
  case enumerator:                          \
    tw::releaseRecord(obj);                 \
    return;

void tagweavedeletelight(tagweaveObject* obj, int light) {
  if (!obj) return;
  switch (obj->tag) {
    case tagweavepair:
      deleteChain(static_cast<tagweavePair*>(obj), light);
      return;
#include "kinds.def"
    default:
      return;  // streams and unknown kinds
  }
}
#undef TW_DELETE_STAMP
#undef TW_DELETE_HAND
#undef TW_DELETE_NONE
#undef TW_DROP_

void tagweavedelete(tagweaveObject* obj) { tagweavedeletelight(obj, 0); }

void tagweave_detail::deleteElementPart(tagweaveObject* part) {
  auto* content = as<tagweaveContent>(part);
  auto* list = as<tagweaveList>(content ? content->list : part);
  tagweavePair* sentinel = list ? as<tagweavePair>(list->begin) : nullptr;
  // The fast path applies only to an empty list, whose sentinel holds no head and no tail.
  // Anything else goes through the full delete. `part` may be a content record or the list itself.
  if (!sentinel || sentinel->head || sentinel->tail) {
    tagweavedelete(part);
    return;
  }
  // In the order of the delete field by field.
  releaseRecordMemory(sentinel, sizeof *sentinel);
  // The list is released after its sentinel.
  releaseRecordMemory(list, sizeof *list);
  // The content record, if any, goes last.
  if (content) releaseRecordMemory(content, sizeof *content);
}

void tagweaveaddContentElement(tagweaveElement* ele, tagweaveObject* child) {
  // Appends through the element's content list. If the list cannot take the child, the child is
  // not deleted here.
  tagweaveaddLast(tagweavegetContentList(tagweavegetElementContent(ele)), child);
}

namespace {

// The element's content list, or null after an internal error.
tagweaveList* contentListOf(tagweaveElement* ele) {
  const auto* element = tw::as<tagweaveElement>(ele);
  const auto* content = element ? tw::as<tagweaveContent>(element->content) : nullptr;
  auto* list = content ? tw::as<tagweaveList>(content->list) : nullptr;
  // The report is made once here, so callers only need to check for null.
  if (!list) tw::reportWrongKind(__LINE__);
  return list;
}

// Appends a node made for the list; one that the list could not take is deleted, not leaked.
void appendOrDelete(tagweaveList* list, tagweaveObject* node) {
  // Used for nodes made inside this file, which no caller holds.
  if (!tw::addLast(list, node)) tagweavedelete(node);
}

bool isElementNamed(const tagweaveObject* obj, const char* name) {
  const auto* element = tw::as<tagweaveElement>(obj);
  const auto* elementName = element ? tw::as<tagweaveString>(element->name) : nullptr;
  // A null name, or an element with no name text, never matches.
  return name && elementName && elementName->str && std::strcmp(elementName->str, name) == 0;
}

}  // namespace

void tagweaveaddContentPCData(tagweaveElement* ele, const char* text) {
  tagweaveList* list = contentListOf(ele);
  if (!list || !text) return;
  // Adjacent text is merged into one node. Adding "ab" and then "cd" leaves a single char-data
  // node holding "abcd".
  if (auto* last = tw::as<tagweaveCharData>(tagweavegetListLast(list))) {
    tagweaveconcatString(last->str, text);
    return;
  }
  // The text is copied, so the caller keeps `text`.
  tagweaveString* string = tw::newStringCopy(text, __LINE__);
  tagweaveCharData* data = string ? tagweavenewCharData(string) : nullptr;
  if (!data) {
    tagweavedelete(string);
    return;
  }
  appendOrDelete(list, data);
}

void tagweaveaddAttribute(tagweaveElement* ele, const char* name, const char* value, int idType) {
  tagweaveList* attributes = tagweavegetElementAttributes(ele);
  if (!tw::as<tagweaveElement>(ele)) return;
  if (!tw::as<tagweaveList>(attributes)) {
    tw::reportWrongKind(__LINE__);
    return;
  }
  // Both strings are made before the attribute. On any failure both are deleted, and a null among
  // them is ignored by the delete.
  tagweaveString* nameNode = tw::newStringCopy(name, __LINE__);
  tagweaveString* valueNode = tw::newStringCopy(value, __LINE__);
  tagweaveAttribute* attribute =
      nameNode && valueNode ? tagweavenewAttribute(nameNode, valueNode) : nullptr;
  if (!attribute) {
    tagweavedelete(nameNode);
    tagweavedelete(valueNode);
    return;
  }
  // Looks for an attribute with the same name. Only the first one found is replaced, because of
  // the break below.
  tagweaveListIterator it = tw::walker(attributes);
  while (tagweavehasNext(&it)) {
    auto* old = tw::as<tagweaveAttribute>(tagweavenext(&it));
    if (!old || !tagweaveequals(old->name, nameNode)) continue;
    // For an ID attribute, the old value's entry leaves the ID table. A clone of the element is
    // then registered under the new value.
    if (idType) {
      if (tw::as<tagweaveMap>(EAITable) && old->value && old->value->str)
        tagweaveremoveReferenceTable(EAITable, old->value->str);
      tagweaveputEAIDTable(static_cast<tagweaveElement*>(tagweaveclone(ele)), value);
    }
    // The old attribute is unlinked before it is freed. The new one is appended, so a replaced
    // attribute moves to the end of the order.
    tagweaveremove(&it);
    tagweavedelete(old);
    break;
  }
  appendOrDelete(attributes, attribute);
}

tagweaveString* tagweavegetElementAttributeByName(tagweaveElement* ele, tagweaveString* name) {
  auto* element = tw::as<tagweaveElement>(ele);
  if (!element) return nullptr;
  // Walks every attribute, so the last one with an equal name wins.
  tagweaveListIterator it = tw::walker(element->attributes);
  tagweaveString* found = nullptr;
  while (tagweavehasNext(&it)) {
    auto* attribute = tw::as<tagweaveAttribute>(tagweavenext(&it));
    if (attribute && tagweaveequals(attribute->name, name)) found = attribute->value;
  }
  return found;
}

tagweaveIterator* tagweavegetSpecificContent(tagweaveElement* ele, const char* name) {
  tagweaveList* list = tagweavegetContentList(tagweavegetElementContent(ele));
  if (!list) return nullptr;
  tagweaveListIterator it = tw::walker(list);
  // First checks that some child has the name. Only then does it hand back a fresh iterator from
  // the start of the list, to be freed with tagweavedelete. Otherwise it returns null.
  while (tagweavehasNext(&it))
    if (isElementNamed(tagweavenext(&it), name)) return tagweavenewIterator(list);
  return nullptr;
}

tagweaveObject* tagweavenextElementType(tagweaveIterator* it, const char* name) {
  if (!it) return nullptr;
  // Only list iterators can walk content here.
  if (!tw::as<tagweaveListIterator>(it)) {
    tw::reportWrongKind(__LINE__);
    return nullptr;
  }
  // Children that do not match are consumed. After a null return the iterator is exhausted.
  while (tagweavehasNext(it)) {
    tagweaveObject* child = tagweavenext(it);
    if (isElementNamed(child, name)) return child;
  }
  return nullptr;
}

int tagweavehasnextElementType(tagweaveIterator* it, const char* name) {
  const auto* listIt = tw::as<tagweaveListIterator>(it);
  if (!listIt) return 0;
  tagweaveListIterator copy = *listIt;  // the search must not move `it`
  // The copy lives on the stack and owns nothing, so nothing needs freeing.
  return tagweavenextElementType(&copy, name) ? 1 : 0;
}
