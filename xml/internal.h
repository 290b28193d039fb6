// What the engine's own modules share and its callers do not use: allocation (with the
// seam through which tests make one allocation fail), the kind test, the report of a wrong
// kind and the roles of the fields in kinds.def.
#pragma once

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "records.h"
#include "textHash.h"

namespace tagweave_detail {

// Source path printed by the internal errors of the node, container and operation modules.
inline constexpr const char* kNodeModule = "tagweave/tagweave/tagweave";

// Test seam: when positive, it counts the engine's allocations down and the one that brings it
// to zero fails as malloc would (null, errno ENOMEM). Zero leaves every allocation alone.
extern long allocFailCountdown;

// Whether the seam fails this allocation (errno is then ENOMEM).
inline bool failureInjected() {
  if (allocFailCountdown > 0 && --allocFailCountdown == 0) {
    errno = ENOMEM;
    return true;
  }
  return false;
}

// The blanks of XML (space, tab, CR, LF), by byte: every run of a document's text is tested.
inline constexpr std::array<bool, 256> kBlankBytes = [] {
  std::array<bool, 256> blanks{};
  for (unsigned char blank : {' ', '\t', '\r', '\n'}) blanks[blank] = true;
  return blanks;
}();
inline bool isBlank(char c) { return kBlankBytes[static_cast<unsigned char>(c)]; }

// malloc through the seam; release with free.
void* allocate(std::size_t size);

// The memory of a record: every kind but the streams comes from a pool that hands a freed
// record to the next one of its size (a document makes and frees its nodes by the million, of
// a few sizes), each through the seam as one allocation. Builds with AddressSanitizer take it
// from malloc, so that a record leaked, freed twice or used once freed is still found. Streams
// come from malloc and go with free. The pool's common paths are inline: a record's size is
// known where it is made and freed, so that either is a few instructions.
namespace pool {
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kPooled = false;
#else
inline constexpr bool kPooled = true;
#endif
#else
inline constexpr bool kPooled = true;
#endif

// Sizes go by steps of 8 bytes up to the largest record; blocks of 64 KiB are cut into
// records as needed and stay with the process (listed, so that they remain reachable).
inline constexpr std::size_t kStep = 8;
inline constexpr std::size_t kLargest = 64;
inline constexpr std::size_t kBlockSize = 64 * 1024;

struct FreeRecord {
  FreeRecord* next;
};
// The freed records of each size, and the rest of the block being cut.
extern FreeRecord* freeRecords[kLargest / kStep + 1];
extern char* blockNext;
extern char* blockEnd;
// A record of `bytes` (a multiple of kStep) cut from a new block; null when none can be had.
void* fromNewBlock(std::size_t bytes);

inline std::size_t sizeClass(std::size_t size) { return (size + kStep - 1) / kStep; }
}  // namespace pool

inline void* allocateRecordMemory(std::size_t size) {
  if (!pool::kPooled || size > pool::kLargest) return allocate(size);
  if (failureInjected()) return nullptr;
  std::size_t step = pool::sizeClass(size);
  if (pool::FreeRecord* record = pool::freeRecords[step]) {
    pool::freeRecords[step] = record->next;
    return record;
  }
  std::size_t bytes = step * pool::kStep;
  if (static_cast<std::size_t>(pool::blockEnd - pool::blockNext) < bytes)
    return pool::fromNewBlock(bytes);
  void* memory = pool::blockNext;
  pool::blockNext += bytes;
  return memory;
}

inline void releaseRecordMemory(void* memory, std::size_t size) {
  if (!memory) return;
  if (!pool::kPooled || size > pool::kLargest) {
    std::free(memory);
    return;
  }
  std::size_t step = pool::sizeClass(size);
  auto* record = static_cast<pool::FreeRecord*>(memory);
  record->next = pool::freeRecords[step];
  pool::freeRecords[step] = record;
}

// Frees a record of any kind itself (not what it holds); null is ignored.
void releaseRecord(tagweaveObject* record);

// The internal errors: an empty message for a null or wrong record, "Out of Memory" for a
// failed allocation, which also stops the document being parsed; `line` is the reporting line
// (of the node module unless `module` is given).
void reportWrongKind(int line);
void reportOutOfMemory(int line);
void reportOutOfMemory(const char* module, int line);

// Runs `work`. Memory that runs out on its way in a standard container (std::bad_alloc) is
// said and stops the document as a failed allocation of the engine does: false then. No
// exception may cross the generated parser, whose stack of values it would leave unfreed: each
// call from it into code that allocates this way goes through here, at a frame that holds
// nothing that unwinding would lose.
template <class Work>
bool withinMemory(const char* module, int line, Work&& work) {
  try {
    work();
    return true;
  } catch (const std::bad_alloc&) {
    reportOutOfMemory(module, line);
    return false;
  }
}
template <class Work>
bool withinMemory(int line, Work&& work) {
  return withinMemory(kNodeModule, line, std::forward<Work>(work));
}

// Stops the document being parsed from outside the scanner (a content handler, say, or memory
// that ran out): the parse ends at the next token and builds no tree, and parseFailure() gives
// `reason` (null: the line where the parser stopped). The first stop of a document counts.
void stopReading(const char* reason);
// The reason of a document stopped because memory ran out.
inline constexpr const char* kMemoryRanOut = "memory ran out";

// Where the engine's messages go: standard error, or, while `messageCapture` is set, the end of
// that text (validation done while a document is parsed holds its messages back until the
// document is complete). printf-like.
extern std::string* messageCapture;
void printMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

// An argument of a message as it is written: a text, which may quote the document's bytes, with
// its control bytes escaped as the structure library's messages show them (so that a document
// cannot split a message or drive the terminal), anything else as it is. The message formats
// `shown(argument).get()`; the escaped text lives to the end of that full expression.
class ShownText {
 public:
  explicit ShownText(const char* text);
  const char* get() const { return null_ ? nullptr : escaped_.c_str(); }

 private:
  std::string escaped_;
  bool null_;
};
template <class T>
struct ShownValue {
  T value;
  T get() const { return value; }
};
inline ShownText shown(const char* text) { return ShownText(text); }
inline ShownText shown(const std::string& text) { return ShownText(text.c_str()); }
template <class T, std::enable_if_t<!std::is_convertible_v<T, std::string_view>, int> = 0>
ShownValue<T> shown(T value) {
  return {value};
}

// A new copy of `text` (null for null), or of its first `length` bytes; null after "Out of
// Memory".
char* copyText(const char* text, int line);
char* copyText(const char* text, std::size_t length, int line);

// A new copy of the `length` bytes of `text` with each line end ("\r\n", "\r" or "\n") as one
// "\n", adding their number to *lineEnds unless it is null; null after "Out of Memory".
char* normalisedLineEnds(const char* text, std::size_t length, int* lineEnds);
// The same into `result`, which has room for length + 1 bytes: the length of the new text.
std::size_t normaliseLineEnds(const char* text, std::size_t length, char* result, int* lineEnds);

// A new string record holding a copy of `text`; null, with nothing left allocated, when either
// allocation fails.
tagweaveString* newStringCopy(const char* text, int line);

// A new zeroed record of type R carrying its tag; null with errno ENOMEM when memory runs
// out. The stream constructors report their failures this way only.
template <class R>
R* allocateRecord() {
  void* memory = R::kind < tagweavefileinputstream ? allocateRecordMemory(sizeof(R))
                                                   : allocate(sizeof(R));
  if (!memory) {
    errno = ENOMEM;
    return nullptr;
  }
  R* record = new (memory) R{};
  record->tag = R::kind;
  return record;
}

// The same, reported as "Out of Memory" on failure.
template <class R>
R* newRecord(int line) {
  R* record = allocateRecord<R>();
  if (!record) reportOutOfMemory(line);
  return record;
}

// `object` as a record of type R, or null when it is null or of another kind.
template <class R>
R* as(tagweaveObject* object) {
  return object && object->tag == R::kind ? static_cast<R*>(object) : nullptr;
}
template <class R>
const R* as(const tagweaveObject* object) {
  return object && object->tag == R::kind ? static_cast<const R*>(object) : nullptr;
}

// A list keeps its last cell so that appending does not walk the chain, and a map an index of
// its entries by key text so that a lookup does not either. Each is trusted only in the epoch
// in which it was made. chainEpoch moves on whenever a chain may have lost its last cell
// behind its list's back (a pair's field set through an accessor, a bare chain cleared, a
// chain's last cell unlinked by an iterator, which does not know its list); mapEpoch whenever
// an entry may have left a map's chain behind the map's back (a pair's field set, a bare chain
// cleared, an entry unlinked by a map iterator). A key is the map's own copy, never changed
// in place.
extern unsigned long long chainEpoch;
extern unsigned long long mapEpoch;
inline void fieldSet(tagweaveObject*) {}
inline void fieldSet(tagweavePair*) {
  ++chainEpoch;
  ++mapEpoch;
}

// tagweaveaddLast and tagweaveadd that say whether `obj` was added (false after an internal
// error).
bool addLast(tagweaveList* list, tagweaveObject* obj);
bool addFirst(tagweaveList* list, tagweaveObject* obj);
// tagweaveput that owns `value` either way: the value it replaces, or `value` itself when
// memory ran out for the entry, is deleted. Whether `value` was entered.
bool putOrDelete(tagweaveMap* map, tagweaveObject* key, tagweaveObject* value);

// An iterator on the stack for the engine's own walks over a list, which cannot fail; over
// anything that is not a list it has nothing to visit.
tagweaveListIterator walker(const tagweaveList* list);

// The entry of `key` in a map's entry list (elements that are not entries are skipped),
// searched along the chain.
tagweaveMapEntry* findEntry(const tagweaveList* entries, const tagweaveObject* key);
// The same in a map, through its index when `key` is a text.
tagweaveMapEntry* findEntry(tagweaveMap* map, const tagweaveObject* key);
// Frees a map's index (null: nothing).
void deleteMapIndex(tagweaveMapIndex* index);

// The tables keyed by a document's names, each under the keyed text hash (textHash.h says
// why), named here so that a test can fill each with names built to collide: the texts of a
// check list (constraints.cc), the attribute names of one start tag, a map's entries by key
// text, the validator's element names as symbols, a type's required attributes and the
// element names a DTD declares, and the unknown entities warned about (scanner.l).
using CheckListTexts = std::unordered_set<std::string, tagweaveTextHash>;
using AttributeCounts = std::unordered_map<std::string_view, int, tagweaveTextHash>;
using MapIndexEntries = std::unordered_map<std::string_view, tagweaveMapEntry*, tagweaveTextHash>;
using NameSymbols = std::unordered_map<std::string_view, int, tagweaveTextHash>;
using RequiredPlaces = std::unordered_map<std::string_view, std::size_t, tagweaveTextHash>;
using DeclaredNames = std::unordered_set<std::string_view, tagweaveTextHash>;
using UnexpandedEntities = std::unordered_set<std::string, tagweaveTextHash>;

// tagweavedelete of what an element holds, its attribute list or its content, which releases
// an empty list (with its content record) at once instead of field by field: the lean parse
// frees an element's parts, mostly empty, at every end tag.
void deleteElementPart(tagweaveObject* part);

// A message formatted into a buffer of exactly the size needed, which the caller frees; null
// after an "Out of Memory" internal error reported with `module` and `line`.
char* formatMessage(const char* module, int line, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// A few values by name, searched along before a table is asked: the elements of one type hold
// children of a few types. The names are borrowed and outlive it; a name beyond the few is
// not kept.
template <class Value, std::size_t kFew = 8>
class FewByName {
 public:
  const Value* find(const char* name) const {
    for (std::size_t i = 0; i < size_; ++i)
      if (names_[i][0] == name[0] && std::strcmp(names_[i], name) == 0) return &values_[i];
    return nullptr;
  }
  void add(const char* name, const Value& value) {
    if (size_ == kFew) return;
    names_[size_] = name;
    values_[size_++] = value;
  }

 private:
  const char* names_[kFew] = {};
  Value values_[kFew] = {};
  std::size_t size_ = 0;
};

// A string record on the stack over a borrowed text, for lookups that only compare keys: it
// costs no allocation and so cannot fail. Never to be stored or deleted.
inline tagweaveString borrowedKey(const char* text) {
  tagweaveString key{};
  key.tag = tagweavestring;
  key.str = const_cast<char*>(text);
  return key;
}

}  // namespace tagweave_detail

// Roles of the fields in kinds.def; the operations overload on them.
namespace tagweaverole {
struct own {};
struct held {};
struct next {};
struct entries {};
struct flag {};
struct value {};
struct text {};
struct ref {};
struct raw {};
struct hint {};
}  // namespace tagweaverole
