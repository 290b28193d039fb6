// The record kinds, their constructors and accessors, strings and text helpers, the error
// printers, allocation failures and the engine's tables.
#include <cerrno>
#include <cstdlib>
#include <set>
#include <type_traits>

#include "TagweaveTestUtil.h"

using namespace tagweave_test;
namespace tw = tagweave_detail;

namespace {

// An independent list of the kind numbers, to catch a slip in kinds.def.
TEST(TagweaveKinds, NumbersAndCount) {
  // The numbers here are written out by hand rather than taken from kinds.def, so a renumbered or
  // swapped entry there fails one of these pairs.
  const std::pair<tagweaveObjectTag, int> kinds[] = {
      {tagweavepair, 0}, {tagweavedocument, 1}, {tagweaveprolog, 2}, {tagweaveelement, 3},
      {tagweavelist, 4}, {tagweavechardata, 5}, {tagweavecomment, 6}, {tagweavepi, 7},
      {tagweavecdata, 8}, {tagweavexmldecl, 9}, {tagweavedoctypedecl, 10},
      {tagweavepereference, 11}, {tagweaveattribute, 12}, {tagweavecontent, 13},
      {tagweaveelementdecl, 14}, {tagweaveempty, 15}, {tagweaveany, 16},
      {tagweavechildrenopt, 17}, {tagweavechildrenstar, 18}, {tagweavechildrenplus, 19},
      {tagweavechildrenalt, 20}, {tagweavechildrenseq, 21}, {tagweavepcdata, 22},
      {tagweavestring, 23}, {tagweaveattlistdecl, 24}, {tagweaveattdef, 25}, {tagweaveid, 26},
      {tagweaveidref, 27}, {tagweaveidrefs, 28}, {tagweaveentity, 29}, {tagweaveentities, 30},
      {tagweavenmtoken, 31}, {tagweavenmtokens, 32}, {tagweavenotationtype, 33},
      {tagweaveenumeration, 34}, {tagweaverequired, 35}, {tagweaveimplied, 36},
      {tagweavefixed, 37}, {tagweaveattvalue, 38}, {tagweavecharref, 39},
      {tagweaveentityref, 40}, {tagweavegedecl, 41}, {tagweavepedecl, 42},
      {tagweaveentityvalue, 43}, {tagweaveexternalid, 44}, {tagweavesystemexternalid, 45},
      {tagweavepublicexternalid, 46}, {tagweavendatadecl, 47}, {tagweavenotationdecl, 48},
      {tagweavepublicid, 49}, {tagweavelistiterator, 50}, {tagweavemap, 51},
      {tagweavemapiterator, 52}, {tagweavemapentry, 53}, {tagweavefileinputstream, 54},
      {tagweavegzipinputstream, 55}, {tagweavefileoutputstream, 56},
      {tagweavegzipoutputstream, 57}, {tagweaveprintstream, 58}};
  for (const auto& [kind, number] : kinds) EXPECT_EQ(kind, number);

  std::set<int> numbers;
// Each kinds.def entry expands to this once: it records the entry's number and checks that the
// record type's static kind matches the entry's enumerator.
#define TW_LEAF(number, enumerator, Record) \
  numbers.insert(number);                   \
  EXPECT_EQ(tagweave##Record::kind, enumerator);
// Kinds with extra columns are reduced to the same leaf check, so every entry is counted alike
// whatever its shape.
#define TW_KIND(number, enumerator, Record, ...) TW_LEAF(number, enumerator, Record)
#include "kinds.def"
  // Fifty-nine distinct numbers whose smallest is 0 and largest is 58 can only be exactly 0..58,
  // so these three checks together rule out gaps and duplicates.
  EXPECT_EQ(numbers.size(), 59u);
  EXPECT_EQ(*numbers.begin(), 0);
  EXPECT_EQ(*numbers.rbegin(), 58);
  static_assert(sizeof(tagweaveObjectTag) == 4, "the tag is a 32-bit integer");
}

// Every stamped constructor tags its record; the record deletes.
template <class R>
void checkTag(R* record, tagweaveObjectTag kind, int& constructors) {
  // The count goes up before the null check, so a constructor that returns null is still counted;
  // the ASSERT only leaves this helper, not the test.
  ++constructors;
  ASSERT_NE(record, nullptr) << kind;
  EXPECT_EQ(record->tag, kind);
  tagweavedelete(record);
}

// kinds.def is expanded a second time with new definitions, so that it calls each generated
// constructor with zero arguments and checks the tag on the result.
TEST(TagweaveKinds, StampedConstructorsTagTheirRecords) {
  int constructors = 0;
// Gives a zero of each field's own type, so pointer fields get null and numeric fields get 0.
#define TW_ZERO_(Record, role, type, member, accessors, word, wrong) static_cast<type>(0)
#define TW_CONSTRUCTOR_NEW(Record, enumerator, ...) \
  checkTag(tagweavenew##Record(TW_EACH(TW_ZERO_, TW_COMMA, Record, __VA_ARGS__)), enumerator, constructors);
// Kinds whose constructor is HAND or NONE expand to nothing and are not counted.
#define TW_CONSTRUCTOR_HAND(Record, enumerator, ...)
#define TW_CONSTRUCTOR_NONE(Record, enumerator, ...)
#define TW_KIND(number, enumerator, Record, view, constructor, operations, ...) \
  TW_CONSTRUCTOR_##constructor(Record, enumerator, __VA_ARGS__)
// Leaf kinds have no fields, so their constructors take no arguments.
#define TW_LEAF(number, enumerator, Record) checkTag(tagweavenew##Record(), enumerator, constructors);
#include "kinds.def"
#undef TW_CONSTRUCTOR_NEW
#undef TW_CONSTRUCTOR_HAND
#undef TW_CONSTRUCTOR_NONE
#undef TW_ZERO_
  // With List, Map, String, Prolog, the element by name, the built declaration and the
  // iterator, the engine has 55 constructors.
  EXPECT_EQ(constructors, 48);
}

// A distinct value of a field's type, never dereferenced.
char probeTarget;
// Pointers get the address of probeTarget and numbers get 7, which differ from the 0, null and -1
// that the accessors return on a wrong kind. A stored probe is therefore never mistaken for a
// rejected call.
template <class T>
T probe() {
  if constexpr (std::is_pointer_v<T>)
    return reinterpret_cast<T>(&probeTarget);
  else
    return T(7);
}

// Every accessor, on a null record, on a record of another kind (a bare tag, so that any field
// access is out of bounds under the address checker) and on its own kind.
TEST(TagweaveAccessors, EveryAccessorChecksTheKind) {
  // Counts every accessor pair that accessors.def expands, and separately how many of them return
  // -1 rather than zero or null on a wrong kind.
  int fields = 0;
  int minusOne = 0;
// errno is set to 4321 first, so the later check shows that rejecting a wrong kind reports on
// stderr without touching errno. The check that other still carries the any tag shows that the
// rejected setter wrote nothing into the bare record.
#define TW_ACCESSOR(Record, type, member, word, wrong)                                       \
  {                                                                                          \
    SCOPED_TRACE("tagweaveget" #Record #word);                                               \
    ++fields;                                                                                \
    if (static_cast<long>(wrong) == -1) ++minusOne;                                          \
    Owned<tagweaveAny> other(tagweavenewAny());                                              \
    for (tagweaveObject* record : {static_cast<tagweaveObject*>(nullptr),                    \
                                   static_cast<tagweaveObject*>(other.get())}) {             \
      type got = probe<type>();                                                              \
      errno = 4321;                                                                          \
      EXPECT_TRUE(matches(stderrOf([&] { got = tagweaveget##Record##word(record); }),        \
                          kWrongKind));                                                      \
      EXPECT_EQ(got, static_cast<type>(wrong));                                              \
      EXPECT_TRUE(matches(                                                                   \
          stderrOf([&] { tagweaveset##Record##word(record, probe<type>()); }), kWrongKind)); \
      EXPECT_EQ(errno, 4321);                                                                \
    }                                                                                        \
    EXPECT_EQ(other->tag, tagweaveany);                                                      \
    auto* own = tw::newRecord<tagweave##Record>(__LINE__);                                   \
    EXPECT_EQ(stderrOf([&] { tagweaveset##Record##word(own, probe<type>()); }), "");         \
    EXPECT_EQ(own->member, probe<type>());                                                   \
    EXPECT_EQ(tagweaveget##Record##word(own), probe<type>());                                \
    tw::releaseRecord(own);                                                                  \
  }
#include "accessors.def"
  // accessors.def holds 65 getter and setter pairs, and 3 of them use -1 as their wrong-kind
  // result.
  EXPECT_EQ(fields, 65);
  EXPECT_EQ(minusOne, 3);
}

TEST(TagweaveAccessors, WrongKindResults) {
  // Each result starts at a value the getter cannot return, so a getter that failed to write its
  // result would show.
  Owned<tagweaveString> s(str("x"));
  int cr = 0, isExtern = 0, standalone = 0, attlistExtern = 1;
  std::string messages = stderrOf([&] {
    cr = tagweavegetCharCr(s.get());
    isExtern = tagweavegetElementDeclisExtern(s.get());
    standalone = tagweavegetXMLDeclStandalone(s.get());
    attlistExtern = tagweavegetAttlistDeclIsExtern(s.get());
  });
  EXPECT_EQ(cr, -1);
  EXPECT_EQ(isExtern, -1);
  EXPECT_EQ(standalone, -1);
  // The attlist declaration's extern flag is the odd one out: it gives 0 on a wrong kind where the
  // other three give -1. That is why it starts at 1.
  EXPECT_EQ(attlistExtern, 0);
  // Each of the four calls prints one internal-error line with an empty message, in the
  // ":file:number: " form checked in TagweaveErrors.Printers.
  EXPECT_TRUE(matches(messages, "(:tagweave/tagweave/tagweave:[0-9]+: \n){4}"));

  // The name getter of an element: null record and attribute record alike.
  Owned<tagweaveAttribute> attribute(tagweavenewAttribute(str("a"), str("b")));
  for (tagweaveObject* record : {static_cast<tagweaveObject*>(nullptr),
                                 static_cast<tagweaveObject*>(attribute.get())}) {
    // Preset to a non-null value so that the null check below proves the getter really wrote its
    // result.
    tagweaveString* name = s.get();
    EXPECT_TRUE(matches(stderrOf([&] { name = tagweavegetElementName(record); }), kWrongKind));
    EXPECT_EQ(name, nullptr);
  }

  // The map entry accessors.
  tagweaveObject* got = s.get();
  EXPECT_TRUE(matches(stderrOf([&] { got = tagweavegetKey(s.get()); }), kWrongKind));
  EXPECT_EQ(got, nullptr);
  EXPECT_TRUE(matches(stderrOf([&] { got = tagweavegetValue(nullptr); }), kWrongKind));
  EXPECT_EQ(got, nullptr);
  // setValue returns the previous value; on a wrong kind it returns null and stores nothing.
  EXPECT_TRUE(matches(stderrOf([&] { got = tagweavesetValue(s.get(), s.get()); }), kWrongKind));
  EXPECT_EQ(got, nullptr);
}

// Constructor arguments land in the fields the accessors of the same words read.
char slots[4];
// Pointer arguments get the addresses of distinct slots, and numbers get i+1 (1, 2, 3). Every
// position thus gets its own nonzero value, and two swapped fields cannot both compare equal.
template <class T>
T arg(int i) {
  if constexpr (std::is_pointer_v<T>)
    return reinterpret_cast<T>(&slots[i]);
  else
    return T(i + 1);
}
// decltype does not evaluate the getter call on nullptr; it only takes the getter's return type as
// the argument type.
#define ARG(Record, word, i) arg<decltype(tagweaveget##Record##word(nullptr))>(i)
#define GOT(Record, word, i) (tagweaveget##Record##word(r) == ARG(Record, word, i))
// The lambdas capture nothing, so they convert to the plain function pointers that the cases table
// stores.
#define ORDER2(Record, w1, w2)                                                   \
  {#Record, [] {                                                                 \
     auto* r = tagweavenew##Record(ARG(Record, w1, 0), ARG(Record, w2, 1));      \
     bool ok = GOT(Record, w1, 0) && GOT(Record, w2, 1);                         \
     tw::releaseRecord(r);                                                       \
     return ok;                                                                  \
   }}
#define ORDER3(Record, w1, w2, w3)                                                          \
  {#Record, [] {                                                                            \
     auto* r = tagweavenew##Record(ARG(Record, w1, 0), ARG(Record, w2, 1), ARG(Record, w3, 2)); \
     bool ok = GOT(Record, w1, 0) && GOT(Record, w2, 1) && GOT(Record, w3, 2);              \
     tw::releaseRecord(r);                                                                  \
     return ok;                                                                             \
   }}

TEST(TagweaveAccessors, ConstructorArgumentsInFieldOrder) {
  const std::pair<const char*, bool (*)()> cases[] = {
      ORDER2(Pair, Head, Tail),
      ORDER3(Document, Prolog, Element, Misc),
      ORDER3(Element, Name, Attributes, Content),
      ORDER2(PI, Target, Parameters),
      ORDER3(XMLDecl, Version, Encoding, Standalone),
      ORDER3(DocTypeDecl, Name, ExternalID, MarkupDecl),
      ORDER2(Attribute, Name, Value),
      ORDER3(ElementDecl, Name, ContentSpec, isExtern),
      ORDER3(AttlistDecl, Name, Attdefs, IsExtern),
      ORDER3(AttDef, Name, AttType, DefaultDecl),
      ORDER3(GEDecl, Name, EntityDef, IsExtern),
      ORDER3(PEDecl, Name, PeDef, IsExtern),
      ORDER2(ExternalID, Id, Ndata),
      ORDER2(PublicExternalID, Public, System),
      ORDER3(NotationDecl, Name, Id, IsExtern),
  };
  for (const auto& [name, check] : cases) EXPECT_TRUE(check()) << name;

  // Key 0 and value 1 go in; setting value 2 must hand back 1, and the getter must then read 2.
  tagweaveMapEntry* entry = tagweavenewMapEntry(arg<tagweaveObject*>(0), arg<tagweaveObject*>(1));
  EXPECT_EQ(tagweavegetKey(entry), arg<tagweaveObject*>(0));
  EXPECT_EQ(tagweavesetValue(entry, arg<tagweaveObject*>(2)), arg<tagweaveObject*>(1));
  EXPECT_EQ(tagweavegetValue(entry), arg<tagweaveObject*>(2));
  tw::releaseRecord(entry);
}

// Neither setter frees the value it replaces: the old attribute value and the old text buffer are
// still readable afterwards, and this test releases them itself.
TEST(TagweaveRecords, SettersLeaveTheOldValueToTheCaller) {
  tagweaveString* first = str("first");
  Owned<tagweaveAttribute> attribute(tagweavenewAttribute(str("name"), first));
  tagweavesetAttributeValue(attribute.get(), str("second"));
  EXPECT_STREQ(text(tagweavegetAttributeValue(attribute.get())), "second");
  EXPECT_STREQ(text(first), "first");  // still the caller's, still alive
  tagweavedelete(first);

  char* buffer = strdup("old");
  Owned<tagweaveString> s(tagweavenewString(buffer));
  tagweavesetStringStr(s.get(), strdup("new"));
  EXPECT_STREQ(buffer, "old");
  std::free(buffer);
}

TEST(TagweaveRecords, Prolog) {
  // Without a document type declaration: an empty misc2 list of its own.
  Owned<tagweaveProlog> plain(tagweavenewProlog(tagweavebuildXMLDecl(), tagweavenewList(), nullptr));
  EXPECT_EQ(plain->dtddecl, nullptr);
  ASSERT_NE(plain->misc2, nullptr);
  EXPECT_EQ(tagweavesize(plain->misc2), 0u);

  // From the parser's pair: the pair is taken apart and freed (the leak checker would see it).
  tagweaveDocTypeDecl* dtd = tagweavenewDocTypeDecl(str("rnaml"), nullptr, tagweavenewList());
  tagweaveList* misc2 = listOf({tagweavenewComment(str("c"))});
  // The pair's head and tail are taken over as they are (the pointers are identical) rather than
  // copied.
  Owned<tagweaveProlog> full(tagweavenewProlog(nullptr, tagweavenewList(), tagweavenewPair(dtd, misc2)));
  EXPECT_EQ(full->dtddecl, dtd);
  EXPECT_EQ(full->misc2, misc2);

  // Neither null nor a pair: reported, and the prolog is left as without a declaration.
  Owned<tagweaveString> stray(str("stray"));
  tagweaveProlog* odd = nullptr;
  // A stray third argument is only reported; the caller keeps ownership of it, which is why stray
  // is Owned here.
  EXPECT_TRUE(matches(stderrOf([&] { odd = tagweavenewProlog(nullptr, nullptr, stray.get()); }),
                      kWrongKind));
  ASSERT_NE(odd, nullptr);
  EXPECT_EQ(odd->dtddecl, nullptr);
  EXPECT_EQ(tagweavesize(odd->misc2), 0u);
  EXPECT_TRUE(tagweaveisEmpty(odd->misc2));
  tagweavedelete(odd);

  // A pair whose tail is not a list: the tail is reported and dropped.
  tagweaveProlog* badTail = nullptr;
  EXPECT_TRUE(matches(stderrOf([&] {
                        // The pair's null head leaves dtddecl null, and its string tail is
                        // replaced by an empty misc2.
                        badTail = tagweavenewProlog(nullptr, nullptr,
                                                    tagweavenewPair(nullptr, str("not a list")));
                      }),
                      kWrongKind));
  EXPECT_TRUE(tagweaveisEmpty(badTail->misc2));
  tagweavedelete(badTail);
}

TEST(TagweaveRecords, ElementWithNameAndBuiltDeclaration) {
  // The name is a writable array so that changing it after construction shows the element stored
  // its own copy.
  char name[] = "molecule";
  Owned<tagweaveElement> element(tagweavenewElementWithName(name));
  name[0] = 'M';  // the element holds a copy
  EXPECT_STREQ(text(element->name), "molecule");
  EXPECT_TRUE(tagweaveisEmpty(element->attributes));
  // The ASSERT stops the test before content->list is read if content is null.
  const auto* content = tw::as<tagweaveContent>(element->content);
  ASSERT_NE(content, nullptr);
  EXPECT_TRUE(tagweaveisEmpty(content->list));

  // The built declaration defaults to version "1.0", no encoding, and standalone -1, which is the
  // same value the standalone getter gives on a wrong kind.
  Owned<tagweaveXMLDecl> declaration(tagweavebuildXMLDecl());
  EXPECT_STREQ(text(declaration->version), "1.0");
  EXPECT_EQ(declaration->encoding, nullptr);
  EXPECT_EQ(declaration->sddecl, -1);
}

TEST(TagweaveStrings, NewConcatAndTrim) {
  // A null argument gives an empty text, not a null one, unless that allocation fails (see
  // OutOfMemory).
  Owned<tagweaveString> empty(tagweavenewString(nullptr));
  EXPECT_STREQ(empty->str, "");

  Owned<tagweaveString> s(str("ab"));
  // Both concatenations grow the record in place and return the same record. A null suffix returns
  // null and leaves the text as it was.
  EXPECT_EQ(tagweaveconcatChar(s.get(), 'c'), s.get());
  EXPECT_STREQ(s->str, "abc");
  EXPECT_EQ(tagweaveconcatString(s.get(), "de"), s.get());
  EXPECT_STREQ(s->str, "abcde");
  EXPECT_EQ(tagweaveconcatString(s.get(), nullptr), nullptr);
  EXPECT_STREQ(s->str, "abcde");

  Owned<tagweaveComment> comment(tagweavenewComment(str("x")));
  // A comment record passed as a string checks that the kind test, not the C++ type, guards
  // concatenation.
  auto* notString = reinterpret_cast<tagweaveString*>(comment.get());
  EXPECT_EQ(tagweaveconcatString(notString, "y"), nullptr);
  EXPECT_EQ(tagweaveconcatChar(notString, 'y'), nullptr);
  EXPECT_EQ(tagweaveconcatString(nullptr, "y"), nullptr);
  EXPECT_EQ(tagweaveconcatChar(nullptr, 'y'), nullptr);

  // Trimming removes leading and trailing spaces, tabs, CR and LF but keeps inner blanks; for
  // example "\tx\t y" gives "x\t y". The result is a new record, and the source text is left
  // unchanged.
  const std::pair<const char*, const char*> trims[] = {
      {"  a b \r\n", "a b"}, {"\t \n \t", ""}, {"", ""}, {"x", "x"}, {"\tx\t y", "x\t y"}};
  for (const auto& [input, expected] : trims) {
    Owned<tagweaveString> source(str(input));
    Owned<tagweaveString> trimmed(tagweavetrimString(source.get()));
    ASSERT_NE(trimmed, nullptr);
    EXPECT_STREQ(trimmed->str, expected) << '"' << input << '"';
    EXPECT_STREQ(source->str, input);
  }
  tagweaveString* none = s.get();
  EXPECT_TRUE(matches(stderrOf([&] { none = tagweavetrimString(notString); }), kWrongKind));
  EXPECT_EQ(none, nullptr);
  EXPECT_TRUE(matches(stderrOf([&] { none = tagweavetrimString(nullptr); }), kWrongKind));
}

TEST(TagweaveStrings, TextHelpers) {
  // CRLF and a lone CR both become LF. In "\r\r\n\r" the first CR, the CRLF pair and the last CR
  // each give one LF, three in all.
  const std::pair<const char*, const char*> lineEnds[] = {
      {"a\r\nb\rc\n", "a\nb\nc\n"}, {"\r\r\n\r", "\n\n\n"}, {"plain", "plain"}, {"", ""}};
  for (const auto& [input, expected] : lineEnds) {
    char* result = tagweaveEOLNormalisation(input);
    EXPECT_STREQ(result, expected);
    std::free(result);
  }
  EXPECT_EQ(tagweaveEOLNormalisation(nullptr), nullptr);

  const std::pair<const char*, const char*> quotes[] = {
      {"a'b\"c\"", "a&#39;b&#34;c&#34;"}, {"no quotes", "no quotes"}, {"", ""}};
  for (const auto& [input, expected] : quotes) {
    char* result = tagweaveattributeQuoteReplacement(input);
    EXPECT_STREQ(result, expected);
    std::free(result);
  }
  // Each of the three one-byte quotes becomes a five-byte character reference, so the text grows
  // by 3 × 4 = 12 bytes.
  EXPECT_EQ(std::strlen("a&#39;b&#34;c&#34;") - std::strlen("a'b\"c\""), 12u);
  EXPECT_EQ(tagweaveattributeQuoteReplacement(nullptr), nullptr);
}

TEST(TagweaveErrors, Printers) {
  // Internal errors print ":file:number: message" followed by a newline, even when the message is
  // empty. Fatal errors print the message alone.
  EXPECT_EQ(stderrOf([] { tagweaveinternalError("Out of Memory", "tagweave/x/y", 42); }),
            ":tagweave/x/y:42: Out of Memory\n");
  EXPECT_EQ(stderrOf([] { tagweaveinternalError("", "f", 1); }), ":f:1: \n");
  EXPECT_EQ(stderrOf([] { tagweavefatalError("The entity 'e' must be declared."); }),
            "The entity 'e' must be declared.\n");
}

// A failed allocation: "Out of Memory", a null result, nothing half-made left behind (the
// leak checker watches the sanitizer build).
TEST(TagweaveErrors, OutOfMemory) {
  {
    // The argument picks which allocation, counted from one, fails while failing is alive.
    FailingAllocation failing(1);
    tagweaveAny* any = nullptr;
    EXPECT_TRUE(matches(stderrOf([&] { any = tagweavenewAny(); }), kOutOfMemory));
    EXPECT_EQ(any, nullptr);
  }
  {
    tagweaveString* name = str("n");
    FailingAllocation failing(1);
    tagweaveElement* element = nullptr;
    // The failed constructor does not take its name argument, so the test must still delete it.
    EXPECT_TRUE(matches(stderrOf([&] { element = tagweavenewElement(name, nullptr, nullptr); }),
                        kOutOfMemory));
    EXPECT_EQ(element, nullptr);
    tagweavedelete(name);  // not freed by the failed constructor
  }
  {
    FailingAllocation failing(2);  // the empty text of a null argument
    tagweaveString* s = nullptr;
    // When only the empty text fails to allocate, the record still comes back, with a null str.
    EXPECT_TRUE(matches(stderrOf([&] { s = tagweavenewString(nullptr); }), kOutOfMemory));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->str, nullptr);
    tagweavedelete(s);
  }
  for (long n : {1, 2}) {  // the sentinel, then the list record
    FailingAllocation failing(n);
    tagweaveList* list = nullptr;
    EXPECT_TRUE(matches(stderrOf([&] { list = tagweavenewList(); }), kOutOfMemory));
    EXPECT_EQ(list, nullptr);
  }
  {
    Owned<tagweaveString> s(str("ab"));
    // A failed concatenation returns the same record with its old text rather than null.
    FailingAllocation failing(1);
    tagweaveString* result = nullptr;
    EXPECT_TRUE(matches(stderrOf([&] { result = tagweaveconcatString(s.get(), "cd"); }),
                        kOutOfMemory));
    EXPECT_EQ(result, s.get());
    EXPECT_STREQ(s->str, "ab");
  }
  {
    FailingAllocation failing(1);
    char* result = nullptr;
    EXPECT_TRUE(matches(stderrOf([&] { result = tagweaveEOLNormalisation("a\r"); }),
                        kOutOfMemory));
    EXPECT_EQ(result, nullptr);
  }
}

// A second tagweaveinit keeps the existing tables, as the pointer checks show. Only
// tagweavedestroy clears them, together with usedIDs and elementList.
TEST(TagweaveTables, InitOnceDestroyAndInitAgain) {
  tagweaveinit();
  tagweaveMap* const tables[] = {staticDTDTable, validatorStructure, GERTable,
                                 PERTable,       EAITable,           UETable};
  for (tagweaveMap* table : tables) ASSERT_NE(table, nullptr);
  tagweaveinit();
  EXPECT_EQ(staticDTDTable, tables[0]);
  EXPECT_EQ(GERTable, tables[2]);

  // The general entity table starts with the five predefined entities. amp and lt map to character
  // references, while gt, apos and quot map to the characters themselves. An unknown name gives an
  // empty string.
  EXPECT_EQ(tagweavesize(GERTable), 5u);
  const std::pair<const char*, const char*> predefined[] = {
      {"amp", "&#38;"}, {"lt", "&#60;"}, {"gt", ">"}, {"apos", "'"}, {"quot", "\""}};
  for (const auto& [name, replacement] : predefined)
    EXPECT_STREQ(tagweavegetReferenceTable(GERTable, name), replacement);
  EXPECT_STREQ(tagweavegetReferenceTable(GERTable, "nbsp"), "");
  EXPECT_EQ(tagweavesize(PERTable), 0u);

  tagweaveconstraintsInit();
  tagweaveputReferenceTable(PERTable, "p", str("x"));
  tagweavedestroy();
  for (tagweaveMap* table : {staticDTDTable, validatorStructure, GERTable, PERTable, EAITable, UETable})
    EXPECT_EQ(table, nullptr);
  EXPECT_EQ(usedIDs, nullptr);
  EXPECT_EQ(elementList, nullptr);

  // After destroy and a new init, PERTable no longer holds "p", and GERTable has its five
  // predefined entries again.
  tagweaveinit();
  ASSERT_NE(PERTable, nullptr);
  EXPECT_STREQ(tagweavegetReferenceTable(PERTable, "p"), "");
  EXPECT_EQ(tagweavesize(GERTable), 5u);
  tagweavedestroy();
}

TEST(TagweaveTables, EntityTableOutOfMemory) {
  FailingAllocation failing(1);
  ReferenceTable* table = nullptr;
  // With its first allocation failing, the constructor returns null after two Out of Memory
  // reports, the second of them from the reference-table code.
  std::string messages = stderrOf([&] { table = tagweavenewGEReferenceTable(); });
  EXPECT_EQ(table, nullptr);
  EXPECT_TRUE(matches(messages, std::string(kOutOfMemory) +
                                    ":tagweave/tagweave/referenceTables:127: Out of Memory\n"));
}

}  // namespace
