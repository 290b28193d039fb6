// The node records: stamped constructors and accessors, strings and text helpers, and the
// error printers.
#include "records.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <utility>

#include "internal.h"
#include "lists.h"
#include "operations.h"

namespace tw = tagweave_detail;

namespace tagweave_detail {

// Read only through failureInjected(), which is not shown here.
long allocFailCountdown = 0;

// Returns null without calling malloc when failureInjected() says so, and otherwise the plain
// result of malloc.
void* allocate(std::size_t size) { return failureInjected() ? nullptr : std::malloc(size); }

namespace pool {

// One slot for each multiple of kStep from 0 to kLargest, so that a record size divided by kStep
// indexes it.
FreeRecord* freeRecords[kLargest / kStep + 1] = {};
// Bump range inside the newest block: the next bytes to hand out start at blockNext and must end
// before blockEnd.
char* blockNext = nullptr;
char* blockEnd = nullptr;

namespace {
struct Block {
  Block* next;
};
// Every block taken from malloc, linked newest first through its first bytes.
Block* blocks = nullptr;
}  // namespace

// Takes a fresh kBlockSize block and links it onto blocks; its first kStep bytes hold that link,
// so the caller's bytes start at offset kStep and blockNext goes past them. For example, with
// kStep 16 and bytes 48, the caller gets offset 16 and blockNext sits at offset 64. On failure it
// sets errno to ENOMEM and returns null, leaving blockNext and blockEnd on the old block.
void* fromNewBlock(std::size_t bytes) {
  auto* block = static_cast<Block*>(std::malloc(kBlockSize));
  if (!block) {
    errno = ENOMEM;
    return nullptr;
  }
  block->next = blocks;
  blocks = block;
  blockNext = reinterpret_cast<char*>(block) + kStep + bytes;
  blockEnd = reinterpret_cast<char*>(block) + kBlockSize;
  return reinterpret_cast<char*>(block) + kStep;
}

}  // namespace pool

// Null is ignored. Tags from tagweavefileinputstream upward go straight to free, and every kind
// listed in kinds.def below that goes back through releaseRecordMemory with its own record size.
// Any other tag is left alone.
void releaseRecord(tagweaveObject* record) {
  if (!record) return;
  if (record->tag >= tagweavefileinputstream) {
    std::free(record);
    return;
  }
  switch (record->tag) {
// Each kind from kinds.def gets its own case, which releases sizeof its record type.
#define TW_KIND(number, enumerator, Record, ...)          \
  case enumerator:                                        \
    releaseRecordMemory(record, sizeof(tagweave##Record)); \
    return;
// Leaf kinds have no fields but take the same case shape.
#define TW_LEAF(number, enumerator, Record) TW_KIND(number, enumerator, Record)
#include "kinds.def"
    default:
      return;
  }
}

// While this is non-null, printMessage appends to the string instead of writing to standard error.
std::string* messageCapture = nullptr;

void printMessage(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  if (!messageCapture) {
    std::vfprintf(stderr, format, args);
  } else {
    std::va_list again;
    // The first vsnprintf uses up `args`, so the real write needs a copy made beforehand.
    va_copy(again, args);
    // Only measures the message; nothing is written yet.
    int size = std::vsnprintf(nullptr, 0, format, args);
    std::size_t end = messageCapture->size();
    try {
      // One extra byte makes room for the NUL that vsnprintf writes; the second resize trims it.
      // For example, 10 held bytes and a 4-byte message resize to 15, write at offset 10 with a
      // limit of 5, then resize to 14.
      if (size > 0) messageCapture->resize(end + size + 1);
    } catch (const std::bad_alloc&) {
      // The message is lost, and so is the document it was held back for.
      size = 0;
      reportOutOfMemory(__LINE__);
    }
    if (size > 0) {
      std::vsnprintf(&(*messageCapture)[end], size + 1, format, again);
      messageCapture->resize(end + size);
    }
    va_end(again);
  }
  va_end(args);
}

void reportWrongKind(int line) { tagweaveinternalError("", kNodeModule, line); }

void reportOutOfMemory(int line) { reportOutOfMemory(kNodeModule, line); }

void reportOutOfMemory(const char* module, int line) {
  // Said at once, not held back with the messages of a check: the document stops.
  std::string* held = std::exchange(messageCapture, nullptr);
  tagweaveinternalError("Out of Memory", module, line);
  // Restored afterwards, so messages that follow still go to the capture.
  messageCapture = held;
  stopReading(kMemoryRanOut);
}

// A null text gives null with no report.
char* copyText(const char* text, int line) {
  return text ? copyText(text, std::strlen(text), line) : nullptr;
}

// Copies exactly `length` bytes and adds the NUL, so `text` need not be terminated at `length`.
char* copyText(const char* text, std::size_t length, int line) {
  char* copy = static_cast<char*>(allocate(length + 1));
  if (!copy) {
    reportOutOfMemory(line);
    return nullptr;
  }
  std::memcpy(copy, text, length);
  copy[length] = '\0';
  return copy;
}

tagweaveString* newStringCopy(const char* text, int line) {
  char* copy = copyText(text, line);
  // Tells a failed copy apart from a null text: a null text still yields a string, and
  // tagweavenewString gives it an empty buffer.
  if (text && !copy) return nullptr;
  tagweaveString* string = tagweavenewString(copy);
  // The record did not adopt the copy, so it is freed here.
  if (!string) std::free(copy);
  return string;
}

}  // namespace tagweave_detail

// Constructors.
#define TW_STORE_(Record, role, type, member, accessors, word, wrong) record->member = member;
#define TW_PARAM_(Record, role, type, member, accessors, word, wrong) type member
// Stamps a constructor that takes each field of the kind as a parameter, in kinds.def order, and
// stores each one into a new record.
#define TW_CONSTRUCTOR_NEW(Record, ...)                                                     \
  tagweave##Record* tagweavenew##Record(TW_EACH(TW_PARAM_, TW_COMMA, Record, __VA_ARGS__)) { \
    auto* record = tw::newRecord<tagweave##Record>(__LINE__);                               \
    if (!record) return nullptr;                                                           \
    TW_EACH(TW_STORE_, TW_NOSEP, Record, __VA_ARGS__)                                      \
    return record;                                                                         \
  }
// HAND kinds are written out by hand below, and NONE kinds get no constructor.
#define TW_CONSTRUCTOR_HAND(Record, ...)
#define TW_CONSTRUCTOR_NONE(Record, ...)
#define TW_KIND(number, enumerator, Record, view, constructor, operations, ...) \
  TW_CONSTRUCTOR_##constructor(Record, __VA_ARGS__)
// Leaf kinds carry only their tag, so their constructor takes no arguments.
#define TW_LEAF(number, enumerator, Record) \
  tagweave##Record* tagweavenew##Record() { return tw::newRecord<tagweave##Record>(__LINE__); }
#include "kinds.def"
#undef TW_CONSTRUCTOR_NEW
#undef TW_CONSTRUCTOR_HAND
#undef TW_CONSTRUCTOR_NONE
#undef TW_PARAM_
#undef TW_STORE_

// Accessors.
#define TW_ACCESSOR(Record, type, member, word, wrong)                      \
  type tagweaveget##Record##word(const tagweaveObject* record) {            \
    if (const auto* r = tw::as<tagweave##Record>(record)) return r->member; \
    tw::reportWrongKind(__LINE__);                                          \
    return static_cast<type>(wrong);                                        \
  }                                                                         \
  void tagweaveset##Record##word(tagweaveObject* record, type value) {      \
    if (auto* r = tw::as<tagweave##Record>(record)) {                       \
      r->member = value;                                                    \
      tw::fieldSet(r);                                                      \
    } else {                                                                \
      tw::reportWrongKind(__LINE__);                                        \
    }                                                                       \
  }
#include "accessors.def"

tagweaveProlog* tagweavenewProlog(tagweaveObject* xmldecl, tagweaveList* misc1, tagweaveObject* dtd) {
  auto* record = tw::newRecord<tagweaveProlog>(__LINE__);
  if (!record) return nullptr;
  record->xmldecl = xmldecl;
  record->misc1 = misc1;
  auto* pair = tw::as<tagweavePair>(dtd);
  // A non-null dtd of another kind is reported, and the prolog is then built as if there were
  // none.
  if (dtd && !pair) tw::reportWrongKind(__LINE__);
  if (!pair) {
    record->misc2 = tagweavenewList();
    return record;
  }
  // The declaration moves into the prolog.
  record->dtddecl = pair->head;
  // The misc2 field is a list: a tail of another kind is reported and dropped.
  if (!pair->tail || tw::as<tagweaveList>(pair->tail)) {
    record->misc2 = static_cast<tagweaveList*>(pair->tail);
  } else {
    tw::reportWrongKind(__LINE__);
    tagweavedelete(pair->tail);
    record->misc2 = tagweavenewList();
  }
  // Both links are cleared first, so deleting the pair cannot reach what the prolog now holds.
  pair->head = pair->tail = nullptr;
  tagweavedelete(pair);
  return record;
}

tagweaveElement* tagweavenewElementWithName(const char* name) {
  tagweaveString* nameNode = tw::newStringCopy(name, __LINE__);
  tagweaveList* attributes = tagweavenewList();
  tagweaveList* contentList = tagweavenewList();
  // The content record is built only around a list that exists, so a failed list never reaches
  // tagweavenewContent.
  tagweaveContent* content = contentList ? tagweavenewContent(contentList) : nullptr;
  tagweaveElement* element =
      nameNode && attributes && content ? tagweavenewElement(nameNode, attributes, content) : nullptr;
  if (!element) {
    // A failed constructor leaves its arguments to the caller.
    tagweavedelete(nameNode);
    tagweavedelete(attributes);
    // Once the content record is built it holds contentList, so only one of the two is deleted.
    if (content)
      tagweavedelete(content);
    else
      tagweavedelete(contentList);
  }
  return element;
}

tagweaveXMLDecl* tagweavebuildXMLDecl() {
  // If the copy of "1.0" fails, the version field is null.
  return tagweavenewXMLDecl(tw::newStringCopy("1.0", __LINE__), nullptr, -1);
}

tagweaveString* tagweavenewString(char* s) {
  auto* record = tw::newRecord<tagweaveString>(__LINE__);
  if (!record) return nullptr;
  // A null `s` gets a new one-byte empty text; if even that allocation fails, `str` stays null
  // after the report.
  if (!s) {
    s = static_cast<char*>(tw::allocate(1));
    if (s)
      s[0] = '\0';
    else
      tw::reportOutOfMemory(__LINE__);
  }
  record->str = s;
  return record;
}

namespace {

// Replaces the text of `s` by its text followed by the `size` bytes of `tail`; on a failed
// allocation the text stays as it was.
void appendText(tagweaveString* s, const char* tail, std::size_t size) {
  // A null text counts as empty. For example, "ab" plus the 2 bytes "cd" allocates 5 bytes and
  // gives "abcd".
  const char* old = s->str ? s->str : "";
  std::size_t length = std::strlen(old);
  char* text = static_cast<char*>(tw::allocate(length + size + 1));
  if (!text) {
    tw::reportOutOfMemory(__LINE__);
    return;
  }
  std::memcpy(text, old, length);
  std::memcpy(text + length, tail, size);
  text[length + size] = '\0';
  // The old buffer is freed only after its bytes have been copied.
  std::free(s->str);
  s->str = text;
}

}  // namespace

tagweaveString* tagweaveconcatString(tagweaveString* s, const char* text) {
  // Returns null silently, with no wrong-kind report, unlike tagweavetrimString.
  if (!tw::as<tagweaveString>(s) || !text) return nullptr;
  appendText(s, text, std::strlen(text));
  return s;
}

tagweaveString* tagweaveconcatChar(tagweaveString* s, char c) {
  if (!tw::as<tagweaveString>(s)) return nullptr;
  // Appending '\0' stores a byte that strlen never reaches, so the visible text stays the same.
  appendText(s, &c, 1);
  return s;
}

tagweaveString* tagweavetrimString(const tagweaveString* s) {
  if (!tw::as<tagweaveString>(s)) {
    tw::reportWrongKind(__LINE__);
    return nullptr;
  }
  const char* begin = s->str ? s->str : "";
  const char* end = begin + std::strlen(begin);
  while (begin < end && tw::isBlank(*begin)) ++begin;
  while (end > begin && tw::isBlank(end[-1])) --end;
  std::size_t length = end - begin;
  char* text = static_cast<char*>(tw::allocate(length + 1));
  if (!text) {
    tw::reportOutOfMemory(__LINE__);
    return nullptr;
  }
  std::memcpy(text, begin, length);
  text[length] = '\0';
  tagweaveString* trimmed = tagweavenewString(text);
  if (!trimmed) std::free(text);
  return trimmed;
}

char* tagweave_detail::normalisedLineEnds(const char* text, std::size_t length, int* lineEnds) {
  // length + 1 bytes are always enough, because normalisation only ever shortens the text.
  char* result = static_cast<char*>(allocate(length + 1));
  if (!result) {
    reportOutOfMemory(__LINE__);
    return nullptr;
  }
  normaliseLineEnds(text, length, result, lineEnds);
  return result;
}

// Returns the new length and adds to *lineEnds rather than setting it. For example, "a\r\nb\rc" (6
// bytes) becomes "a\nb\nc" (5 bytes) and adds 2.
std::size_t tagweave_detail::normaliseLineEnds(const char* text, std::size_t length, char* result,
                                               int* lineEnds) {
  // Most runs hold no CR (only documents written with CRLF line ends do): copied whole, and
  // their line ends counted, by the library's block routines.
  if (!std::memchr(text, '\r', length)) {
    std::memcpy(result, text, length);
    result[length] = '\0';
    if (lineEnds) *lineEnds += static_cast<int>(std::count(text, text + length, '\n'));
    return length;
  }
  char* out = result;
  int ends = 0;
  for (const char* in = text, *end = text + length; in < end; ++in) {
    if (*in == '\n') {
      ++ends;
    } else if (*in == '\r') {
      ++ends;
      // A CR LF pair counts once: the LF is skipped here.
      if (in + 1 < end && in[1] == '\n') ++in;
      *out++ = '\n';
      continue;
    }
    *out++ = *in;
  }
  *out = '\0';
  if (lineEnds) *lineEnds += ends;
  return static_cast<std::size_t>(out - result);
}

char* tagweaveEOLNormalisation(const char* text) {
  return text ? tw::normalisedLineEnds(text, std::strlen(text), nullptr) : nullptr;
}

char* tagweaveattributeQuoteReplacement(const char* text) {
  if (!text) return nullptr;
  static const char kApostrophe[] = "&#39;";
  static const char kQuote[] = "&#34;";
  constexpr std::size_t kReference = sizeof kQuote - 1;  // both references are five bytes
  // Each quote or apostrophe grows by kReference - 1 bytes. For example, "a'b" allocates 3 + 4 + 1
  // = 8 bytes and writes "a&#39;b".
  std::size_t quotes = 0;
  for (const char* in = text; *in; ++in)
    if (*in == '\'' || *in == '"') ++quotes;
  char* result = static_cast<char*>(
      tw::allocate(std::strlen(text) + (kReference - 1) * quotes + 1));
  if (!result) {
    tw::reportOutOfMemory(__LINE__);
    return nullptr;
  }
  char* out = result;
  for (const char* in = text; *in; ++in) {
    const char* reference = *in == '\'' ? kApostrophe : *in == '"' ? kQuote : nullptr;
    if (reference) {
      std::memcpy(out, reference, kReference);
      out += kReference;
    } else {
      *out++ = *in;
    }
  }
  *out = '\0';
  return result;
}

void tagweaveinternalError(const char* message, const char* file, int line) {
  // Null parts print as empty. Because this goes through printMessage, it is captured whenever a
  // capture is set.
  tw::printMessage(":%s:%d: %s\n", file ? file : "", line, message ? message : "");
}

// Goes through printMessage too, so it is held back like other messages while a capture is set.
void tagweavefatalError(const char* message) { tw::printMessage("%s\n", message ? message : ""); }
