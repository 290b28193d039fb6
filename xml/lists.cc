// Lists, maps, iterators and reference tables.
#include "lists.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>
#include <unordered_map>

#include "internal.h"
#include "operations.h"

namespace tw = tagweave_detail;

// A map's entries by the text of their keys: the entity tables and DTDs of a document can hold
// a hundred thousand names, each looked up or entered at every declaration. The texts are the
// keys' own, which the map owns; keys that are not texts are found along the chain.
struct tagweaveMapIndex {
  unsigned long long epoch;
  tw::MapIndexEntries entries;
};

namespace {

bool isPair(const tagweaveObject* object) { return tw::as<tagweavePair>(object) != nullptr; }

// The two iterator kinds share their layout; this is the part the walk moves.
struct Cursor {
  tagweaveObject** pos;
  tagweaveObject** last;
  bool overList;
};

bool cursorOf(tagweaveIterator* it, Cursor& cursor) {
  if (auto* listIt = tw::as<tagweaveListIterator>(it)) {
    cursor = {&listIt->pos, &listIt->last, true};
    return true;
  }
  if (auto* mapIt = tw::as<tagweaveMapIterator>(it)) {
    cursor = {&mapIt->pos, &mapIt->last, false};
    return true;
  }
  return false;
}

// Links `obj` right behind the sentinel; false (after a report) when that cannot be done.
bool pushFront(tagweaveList* list, tagweaveObject* obj) {
  auto* l = tw::as<tagweaveList>(list);
  if (!l || !l->begin) {
    tw::reportWrongKind(__LINE__);
    return false;
  }
  tagweavePair* pair = tagweavenewPair(obj, l->begin->tail);
  if (!pair) return false;
  l->begin->tail = pair;
  return true;
}

// Maps with fewer entries are searched along their chain: an index would cost more than it
// saves.
constexpr unsigned kIndexedSize = 8;

// The text by which a key is indexed; null for a key that is not a text.
const char* keyText(const tagweaveObject* key) {
  const auto* string = tw::as<tagweaveString>(key);
  return string ? string->str : nullptr;
}

void dropIndex(tagweaveMap* map) {
  tw::deleteMapIndex(map->index);
  map->index = nullptr;
}

// The map's index, made anew when it is stale; null for a small map, or when memory runs out.
tagweaveMapIndex* indexOf(tagweaveMap* map) {
  if (map->index && map->index->epoch == tw::mapEpoch) return map->index;
  dropIndex(map);
  tagweaveListIterator it = tw::walker(map->assoc);
  unsigned size = 0;
  for (; size < kIndexedSize && tagweavehasNext(&it); ++size) tagweavenext(&it);
  if (size < kIndexedSize) return nullptr;
  try {
    auto index = std::make_unique<tagweaveMapIndex>();
    index->epoch = tw::mapEpoch;
    it = tw::walker(map->assoc);
    while (tagweavehasNext(&it)) {
      auto* entry = tw::as<tagweaveMapEntry>(tagweavenext(&it));
      // The first of equal keys, as a search along the chain finds it.
      if (const char* text = entry ? keyText(entry->key) : nullptr)
        index->entries.emplace(text, entry);
    }
    map->index = index.release();
  } catch (const std::bad_alloc&) {
  }
  return map->index;
}

// Keeps a fresh index in step with an entry just linked in or about to be unlinked.
void indexEntry(tagweaveMap* map, tagweaveMapEntry* entry, bool linked) {
  const char* text = keyText(entry->key);
  if (!text || !map->index || map->index->epoch != tw::mapEpoch) return;
  try {
    if (linked)
      map->index->entries.emplace(text, entry);
    else
      map->index->entries.erase(text);
  } catch (const std::bad_alloc&) {
    dropIndex(map);
  }
}

// The entry whose key is a string record holding `text`.
tagweaveMapEntry* findTextEntry(tagweaveMap* map, const char* text) {
  tagweaveString key = tw::borrowedKey(text);
  return tw::findEntry(map, &key);
}

}  // namespace

unsigned long long tagweave_detail::chainEpoch = 0;
unsigned long long tagweave_detail::mapEpoch = 0;

tagweaveMapEntry* tagweave_detail::findEntry(tagweaveMap* map, const tagweaveObject* key) {
  const char* text = keyText(key);
  tagweaveMapIndex* index = text ? indexOf(map) : nullptr;
  if (!index) return findEntry(map->assoc, key);
  auto found = index->entries.find(text);
  return found == index->entries.end() ? nullptr : found->second;
}

void tagweave_detail::deleteMapIndex(tagweaveMapIndex* index) { delete index; }

tagweaveListIterator tagweave_detail::walker(const tagweaveList* list) {
  tagweaveListIterator it{};
  it.tag = tagweavelistiterator;
  it.pos = tw::as<tagweaveList>(list) ? list->begin : nullptr;
  return it;
}

tagweaveMapEntry* tagweave_detail::findEntry(const tagweaveList* entries, const tagweaveObject* key) {
  tagweaveListIterator it = tw::walker(entries);
  while (tagweavehasNext(&it)) {
    auto* entry = tw::as<tagweaveMapEntry>(tagweavenext(&it));
    if (entry && tagweaveequals(entry->key, key)) return entry;
  }
  return nullptr;
}

tagweaveList* tagweavenewList() {
  tagweavePair* sentinel = tagweavenewPair(nullptr, nullptr);
  if (!sentinel) return nullptr;
  auto* list = tw::newRecord<tagweaveList>(__LINE__);
  if (!list) {
    tw::releaseRecordMemory(sentinel, sizeof *sentinel);
    return nullptr;
  }
  list->begin = sentinel;
  return list;
}

void tagweaveadd(tagweaveList* list, tagweaveObject* obj) { pushFront(list, obj); }

bool tagweave_detail::addFirst(tagweaveList* list, tagweaveObject* obj) {
  return pushFront(list, obj);
}

bool tagweave_detail::addLast(tagweaveList* list, tagweaveObject* obj) {
  auto* l = tw::as<tagweaveList>(list);
  if (!l || !l->begin) {
    tw::reportWrongKind(__LINE__);
    return false;
  }
  tagweavePair* end = l->end && l->endEpoch == tw::chainEpoch ? l->end : l->begin;
  // The walk is empty from a cached end, unless cells were linked on by hand.
  while (end->tail) {
    if (!isPair(end->tail)) {
      // An improper tail becomes an ordinary element before the new one.
      tagweavePair* wrapped = tagweavenewPair(end->tail, nullptr);
      if (!wrapped) return false;
      end->tail = wrapped;
    }
    end = static_cast<tagweavePair*>(end->tail);
  }
  tagweavePair* pair = tagweavenewPair(obj, nullptr);
  if (!pair) return false;
  end->tail = pair;
  l->end = pair;
  l->endEpoch = tw::chainEpoch;
  return true;
}

void tagweaveaddLast(tagweaveList* list, tagweaveObject* obj) { tw::addLast(list, obj); }

tagweaveObject* tagweavegetListLast(tagweaveList* list) {
  if (!tw::as<tagweaveList>(list)) return nullptr;
  // From the kept last cell when it is trusted, as appending does: the walk is then empty.
  tagweaveListIterator it = tw::walker(list);
  tagweaveObject* last = nullptr;
  if (list->end && list->endEpoch == tw::chainEpoch) {
    it.pos = list->end;
    last = list->end->head;
  }
  while (tagweavehasNext(&it)) last = tagweavenext(&it);
  return last;
}

tagweaveMap* tagweavenewMap() {
  tagweaveList* entries = tagweavenewList();
  if (!entries) return nullptr;
  auto* map = tw::newRecord<tagweaveMap>(__LINE__);
  if (!map) {
    tagweavedelete(entries);
    return nullptr;
  }
  map->assoc = entries;
  return map;
}

tagweaveObject* tagweaveget(tagweaveMap* map, const tagweaveObject* key) {
  auto* m = tw::as<tagweaveMap>(map);
  if (!m) {
    tw::reportWrongKind(__LINE__);
    return nullptr;
  }
  tagweaveMapEntry* entry = tw::findEntry(m, key);
  return entry ? entry->value : nullptr;
}

tagweaveObject* tagweaveput(tagweaveMap* map, tagweaveObject* key, tagweaveObject* value) {
  auto* m = tw::as<tagweaveMap>(map);
  if (!m) {
    tw::reportWrongKind(__LINE__);
    return nullptr;
  }
  if (tagweaveMapEntry* entry = tw::findEntry(m, key)) {
    tagweaveObject* previous = entry->value;
    entry->value = value;
    return previous;
  }
  // On a failed allocation the map stays as it was and `value` stays the caller's. A copy
  // that failed part way holds a null somewhere, so it no longer equals the key.
  tagweaveObject* keyCopy = tagweaveclone(key);
  if (!tagweaveequals(keyCopy, key)) {
    tagweavedelete(keyCopy);
    return nullptr;
  }
  tagweaveMapEntry* entry = tagweavenewMapEntry(keyCopy, value);
  if (!entry) {
    tagweavedelete(keyCopy);
    return nullptr;
  }
  if (!pushFront(m->assoc, entry)) {
    entry->value = nullptr;
    tagweavedelete(entry);
    return nullptr;
  }
  indexEntry(m, entry, true);
  return nullptr;
}

bool tagweave_detail::putOrDelete(tagweaveMap* map, tagweaveObject* key, tagweaveObject* value) {
  tagweaveObject* replaced = tagweaveput(map, key, value);
  const bool entered = replaced || tagweavecontainsKey(map, key);
  tagweavedelete(entered ? replaced : value);
  return entered;
}

int tagweavecontainsKey(tagweaveObject* map, tagweaveObject* key) {
  auto* m = tw::as<tagweaveMap>(map);
  return m && tw::findEntry(m, key) ? 1 : 0;
}

tagweaveObject* tagweavegetKey(const tagweaveObject* entry) {
  if (const auto* e = tw::as<tagweaveMapEntry>(entry)) return e->key;
  tw::reportWrongKind(__LINE__);
  return nullptr;
}

tagweaveObject* tagweavegetValue(const tagweaveObject* entry) {
  if (const auto* e = tw::as<tagweaveMapEntry>(entry)) return e->value;
  tw::reportWrongKind(__LINE__);
  return nullptr;
}

tagweaveObject* tagweavesetValue(tagweaveObject* entry, tagweaveObject* value) {
  auto* e = tw::as<tagweaveMapEntry>(entry);
  if (!e) {
    tw::reportWrongKind(__LINE__);
    return nullptr;
  }
  tagweaveObject* previous = e->value;
  e->value = value;
  return previous;
}

unsigned int tagweavesize(const tagweaveObject* obj) {
  if (const auto* map = tw::as<tagweaveMap>(obj)) return tagweavesize(map->assoc);
  const auto* list = tw::as<tagweaveList>(obj);
  if (!list) return 0;
  tagweaveListIterator it = tw::walker(list);
  unsigned int size = 0;
  for (; tagweavehasNext(&it); ++size) tagweavenext(&it);
  return size;
}

int tagweaveisEmpty(tagweaveObject* obj) {
  if (auto* map = tw::as<tagweaveMap>(obj)) obj = map->assoc;
  auto* list = tw::as<tagweaveList>(obj);
  if (!list) return 0;
  return !list->begin || !list->begin->tail ? 1 : 0;
}

int tagweavecontains(tagweaveObject* container, tagweaveObject* obj) {
  if (tw::as<tagweaveMap>(container)) return tagweavecontainsKey(container, obj);
  auto* list = tw::as<tagweaveList>(container);
  if (!list) return 0;
  tagweaveListIterator it = tw::walker(list);
  while (tagweavehasNext(&it))
    if (tagweaveequals(obj, tagweavenext(&it))) return 1;
  return 0;
}

tagweaveObject* tagweaveRemove(tagweaveObject* container, tagweaveObject* obj) {
  if (!container) {
    tw::reportWrongKind(__LINE__);
    return nullptr;
  }
  if (auto* map = tw::as<tagweaveMap>(container)) {
    tagweaveMapEntry* entry = tw::findEntry(map, obj);
    if (!entry) return nullptr;
    // The walk to the entry's cell is the map's own: its index is kept, not made stale.
    tagweaveListIterator it = tw::walker(map->assoc);
    while (tagweavehasNext(&it) && tagweavenext(&it) != entry) {
    }
    indexEntry(map, entry, false);
    tagweaveremove(&it);
    return entry;
  }
  auto* list = tw::as<tagweaveList>(container);
  if (!list) return nullptr;
  tagweaveListIterator it = tw::walker(list);
  tagweaveObject* removed = nullptr;
  while (tagweavehasNext(&it)) {
    tagweaveObject* element = tagweavenext(&it);
    if (tagweaveequals(obj, element)) {
      tagweaveremove(&it);
      removed = element;
    }
  }
  return removed;
}

void tagweaveclear(tagweaveObject* obj) { tagweaveclearlight(obj, 0); }

void tagweaveclearlight(tagweaveObject* obj, int light) {
  if (auto* map = tw::as<tagweaveMap>(obj)) {
    dropIndex(map);
    obj = map->assoc;
  }
  if (auto* list = tw::as<tagweaveList>(obj)) {
    list->end = nullptr;
    obj = list->begin;
  } else if (tw::as<tagweavePair>(obj)) {
    // The chain of a list or a map, perhaps.
    ++tw::chainEpoch;
    ++tw::mapEpoch;
  }
  auto* pair = tw::as<tagweavePair>(obj);
  if (!pair) return;
  // A loop rather than recursion: chains can be as long as a document is wide.
  tagweaveObject* element = pair->head;
  tagweaveObject* rest = pair->tail;
  pair->head = pair->tail = nullptr;
  for (;;) {
    if (!light) tagweavedelete(element);
    auto* link = tw::as<tagweavePair>(rest);
    if (!link) break;
    element = link->head;
    rest = link->tail;
    tw::releaseRecordMemory(link, sizeof *link);
  }
  if (rest && !light) tagweavedelete(rest);  // an improper tail counts as an element
}

tagweaveIterator* tagweavenewIterator(tagweaveObject* coll) {
  if (!coll) return nullptr;
  if (auto* list = tw::as<tagweaveList>(coll)) {
    auto* it = tw::newRecord<tagweaveListIterator>(__LINE__);
    if (it) it->pos = list->begin;
    return it;
  }
  if (auto* map = tw::as<tagweaveMap>(coll)) {
    auto* it = tw::newRecord<tagweaveMapIterator>(__LINE__);
    if (it) it->pos = map->assoc ? map->assoc->begin : nullptr;
    return it;
  }
  tw::reportWrongKind(__LINE__);
  return nullptr;
}

int tagweavehasNext(tagweaveIterator* it) {
  Cursor cursor;
  if (!cursorOf(it, cursor)) return 0;
  auto* pos = tw::as<tagweavePair>(*cursor.pos);
  return pos && pos->tail ? 1 : 0;
}

tagweaveObject* tagweavenext(tagweaveIterator* it) {
  if (!it) return nullptr;
  Cursor cursor;
  if (!cursorOf(it, cursor)) {
    tw::reportWrongKind(__LINE__);
    return nullptr;
  }
  if (!tagweavehasNext(it)) return nullptr;
  *cursor.last = *cursor.pos;
  *cursor.pos = static_cast<tagweavePair*>(*cursor.pos)->tail;
  if (auto* pos = tw::as<tagweavePair>(*cursor.pos)) return pos->head;
  return cursor.overList ? *cursor.pos : nullptr;  // an improper tail
}

void tagweaveremove(tagweaveIterator* it) {
  if (!it) return;
  Cursor cursor;
  if (!cursorOf(it, cursor)) {
    tw::reportWrongKind(__LINE__);
    return;
  }
  auto* last = tw::as<tagweavePair>(*cursor.last);
  if (!last) return;
  if (!cursor.overList) ++tw::mapEpoch;  // the iterator does not know its map
  if (auto* pos = tw::as<tagweavePair>(*cursor.pos)) {
    if (!isPair(pos->tail)) ++tw::chainEpoch;  // the last cell goes: no list may keep it
    last->tail = pos->tail;
    pos->head = pos->tail = nullptr;
    tw::releaseRecordMemory(pos, sizeof *pos);
  } else {
    last->tail = nullptr;  // an improper tail (of a map's list as well)
  }
  *cursor.pos = last;
  *cursor.last = nullptr;
}

ReferenceTable* tagweavenewReferenceTable() { return tagweavenewMap(); }

void tagweaveputReferenceTable(ReferenceTable* table, const char* key, tagweaveObject* value) {
  if (!tw::as<tagweaveMap>(table)) return;
  // A value that the table does not keep, a later one or one it has no memory for, is deleted.
  char* text = tw::copyText(key, __LINE__);  // a null key is the empty name
  tagweaveString* name = text || !key ? tagweavenewString(text) : nullptr;
  if (!name) std::free(text);
  if (name && !tagweavecontainsKey(table, name)) {
    tagweaveput(table, name, value);
    if (tagweavecontainsKey(table, name)) value = nullptr;
  }
  tagweavedelete(value);
  tagweavedelete(name);
}

const char* tagweavegetReferenceTable(ReferenceTable* table, const char* key) {
  auto* map = tw::as<tagweaveMap>(table);
  tagweaveMapEntry* entry = map ? findTextEntry(map, key ? key : "") : nullptr;
  const auto* value = entry ? tw::as<tagweaveString>(entry->value) : nullptr;
  return value && value->str ? value->str : "";
}

void tagweaveremoveReferenceTable(ReferenceTable* table, const char* key) {
  auto* map = tw::as<tagweaveMap>(table);
  if (!map) {
    tw::reportWrongKind(__LINE__);
    return;
  }
  tagweaveMapEntry* entry = findTextEntry(map, key ? key : "");
  if (!entry) return;
  tagweaveRemove(map, entry->key);
  tagweavedelete(entry);
}

void tagweaveclearReferenceTable(ReferenceTable* table) { tagweaveclear(table); }
