// The tagged node records of the XML engine: the kind tag, one plain record per kind (all
// stamped from kinds.def), their constructors and field accessors, the string record with its
// text helpers, the internal error printer, and the start-up and shutdown of the engine's tables.
//
// Every record begins with its kind tag, so any of them can be handed around as a
// tagweaveObject* and told apart by `tag`. The records derive from tagweaveObject (or from one
// of the tag-only views tagweaveIterator, tagweaveInputStream, tagweaveOutputStream), which
// keeps the tag first and lets a typed record pass where a tagweaveObject* is expected.
// Each record type also names its own tag as `kind`.
//
// Accessors take any record, check its kind first and report an internal error with an empty
// message on a null or wrong record (getters then return null or 0, -1 for the three noted in
// kinds.def). Setters store what they are given and never free what the field held.
#pragma once

#include <cstdint>
#include <cstdio>
#include <zlib.h>

#include "kindMacros.h"

enum tagweaveObjectTag : int32_t {
#define TW_KIND(number, enumerator, ...) enumerator = number,
#define TW_LEAF(number, enumerator, Record) enumerator = number,
#include "kinds.def"
};

struct tagweaveObject {
  tagweaveObjectTag tag;
};
// The decoder a gzip input stream reads through (the structure library's GzipInput.h).
namespace ribozen {
class GzipInput;
}
// Tag-only views: any iterator (list or map), any input stream, any output stream.
struct tagweaveIterator : tagweaveObject {};
struct tagweaveInputStream : tagweaveObject {};
struct tagweaveOutputStream : tagweaveObject {};

#define TW_KIND(number, enumerator, Record, ...) struct tagweave##Record;
#define TW_LEAF(number, enumerator, Record) struct tagweave##Record;
#include "kinds.def"
// The hashed index a map keeps of its entries (lists.cc); no record of its own.
struct tagweaveMapIndex;

#define TW_MEMBER_(Record, role, type, member, accessors, word, wrong) type member;
#define TW_KIND(number, enumerator, Record, view, constructor, operations, ...) \
  struct tagweave##Record : tagweave##view {                                   \
    static constexpr tagweaveObjectTag kind = enumerator;                      \
    TW_EACH(TW_MEMBER_, TW_NOSEP, Record, __VA_ARGS__)                         \
  };
#define TW_LEAF(number, enumerator, Record)            \
  struct tagweave##Record : tagweaveObject {            \
    static constexpr tagweaveObjectTag kind = enumerator; \
  };
#include "kinds.def"
#undef TW_MEMBER_

// Constructors: each takes the fields of its kind in order and adopts them; null after an
// "Out of Memory" internal error.
#define TW_PARAM_(Record, role, type, member, accessors, word, wrong) type member
#define TW_CONSTRUCTOR_NEW(Record, ...) \
  tagweave##Record* tagweavenew##Record(TW_EACH(TW_PARAM_, TW_COMMA, Record, __VA_ARGS__));
#define TW_CONSTRUCTOR_HAND(Record, ...)
#define TW_CONSTRUCTOR_NONE(Record, ...)
#define TW_KIND(number, enumerator, Record, view, constructor, operations, ...) \
  TW_CONSTRUCTOR_##constructor(Record, __VA_ARGS__)
#define TW_LEAF(number, enumerator, Record) tagweave##Record* tagweavenew##Record();
#include "kinds.def"
#undef TW_CONSTRUCTOR_NEW
#undef TW_CONSTRUCTOR_HAND
#undef TW_CONSTRUCTOR_NONE
#undef TW_PARAM_

// Field accessors: tagweaveget<Record><word>, tagweaveset<Record><word>.
#define TW_ACCESSOR(Record, type, member, word, wrong)          \
  type tagweaveget##Record##word(const tagweaveObject* record); \
  void tagweaveset##Record##word(tagweaveObject* record, type value);
#include "accessors.def"

// Constructors that do more than store their arguments.
//
// A prolog: `dtd` is null, or a pair (document type declaration . misc2 list) that the prolog
// takes apart and frees. Without it the prolog gets no declaration and a new empty misc2 list.
tagweaveProlog* tagweavenewProlog(tagweaveObject* xmldecl, tagweaveList* misc1, tagweaveObject* dtd);
// An element named by a copy of `name`, with empty attribute and content lists.
tagweaveElement* tagweavenewElementWithName(const char* name);
// <?xml version="1.0"?>: no encoding, no standalone attribute.
tagweaveXMLDecl* tagweavebuildXMLDecl();

// Strings. The record owns its buffer: tagweavenewString takes `s` over (null: a new empty
// text); the setter does not free the buffer it replaces.
tagweaveString* tagweavenewString(char* s);
// Append to the text in place; null for a null or non-string `s` or a null `text`.
tagweaveString* tagweaveconcatString(tagweaveString* s, const char* text);
tagweaveString* tagweaveconcatChar(tagweaveString* s, char c);
// A new string without the leading and trailing blanks (space, CR, LF, tab) of `s`.
tagweaveString* tagweavetrimString(const tagweaveString* s);

// Text helpers for the scanner and the parser; each returns a new buffer the caller frees.
// Every CR LF and every lone CR becomes one LF.
char* tagweaveEOLNormalisation(const char* text);
// Apostrophes become "&#39;" and double quotes "&#34;".
char* tagweaveattributeQuoteReplacement(const char* text);

// ":file:line: message" on standard error; the run goes on.
void tagweaveinternalError(const char* message, const char* file, int line);
// The message and a line feed on standard error; the run goes on.
void tagweavefatalError(const char* message);

// The engine's global tables: created once by the first tagweaveinit, deleted by
// tagweavedestroy, after which tagweaveinit creates them anew (init.cc; xml/README.md lists
// the engine's global variables). A table that memory ran out for (after "Out of Memory") is
// created by a later tagweaveinit, as each parse makes one; false while one is missing.
bool tagweaveinit();
void tagweavedestroy();
