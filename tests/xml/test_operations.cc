// Copy, equality and deletion of any record, and the element helpers.
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <set>

#include "TagweaveTestUtil.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

using namespace tagweave_test;
namespace tw = tagweave_detail;
using Texts = std::vector<std::string>;

namespace {

// Builds a map from key texts and value records; each key string is held by an Owned for one
// iteration only and goes when it ends, while the value record, nullptr included, is passed to
// tagweaveput as given.
tagweaveMap* mapOf(std::initializer_list<std::pair<const char*, tagweaveObject*>> entries) {
  tagweaveMap* map = tagweavenewMap();
  for (const auto& [key, value] : entries) {
    Owned<tagweaveString> k(str(key));
    tagweaveput(map, k.get(), value);
  }
  return map;
}

// The content specification is always a fresh empty-kind record, so two declarations built here
// can differ only in name and in the extern flag.
tagweaveElementDecl* elementDecl(const char* name, int isExtern) {
  return tagweavenewElementDecl(str(name), tagweavenewEmpty(), isExtern);
}

// Each case holds factories rather than records, so a and b are built fresh and never share a
// subrecord; besides the expected result, every case also checks that a clone of its first record
// equals that record.
TEST(TagweaveEquals, ByKind) {
  using Make = std::function<tagweaveObject*()>;
  // equal is an int because tagweaveequals answers 1 or 0; name goes into the failure message.
  const struct {
    const char* name;
    Make a, b;
    int equal;
  } cases[] = {
      {"null and null", [] { return nullptr; }, [] { return nullptr; }, 1},
      {"record and null", [] { return str("x"); }, [] { return nullptr; }, 0},
      {"null and record", [] { return nullptr; }, [] { return str("x"); }, 0},
      {"same texts", [] { return str("x"); }, [] { return str("x"); }, 1},
      {"other texts", [] { return str("x"); }, [] { return str("y"); }, 0},
      {"string and character data", [] { return str("x"); },
       [] { return tagweavenewCharData(str("x")); }, 0},
      {"extern flag not compared", [] { return elementDecl("e", 0); },
       [] { return elementDecl("e", 1); }, 1},
      {"element names compared", [] { return elementDecl("e", 0); },
       [] { return elementDecl("f", 0); }, 0},
      {"standalone compared", [] { return tagweavenewXMLDecl(str("1.0"), nullptr, 1); },
       [] { return tagweavenewXMLDecl(str("1.0"), nullptr, 0); }, 0},
      {"characters compared", [] { return tagweavenewChar('a'); },
       [] { return tagweavenewChar('b'); }, 0},
      {"fieldless kinds", [] { return tagweavenewEmpty(); }, [] { return tagweavenewEmpty(); }, 1},
      {"fieldless kinds differ", [] { return tagweavenewEmpty(); }, [] { return tagweavenewAny(); }, 0},
      {"empty lists", [] { return tagweavenewList(); }, [] { return tagweavenewList(); }, 1},
      {"lists in order", [] { return listOf({str("a"), str("b")}); },
       [] { return listOf({str("a"), str("b")}); }, 1},
      {"lists out of order", [] { return listOf({str("a"), str("b")}); },
       [] { return listOf({str("b"), str("a")}); }, 0},
      {"shorter list", [] { return listOf({str("a"), str("b")}); },
       [] { return listOf({str("a")}); }, 0},
      {"longer list", [] { return listOf({str("a")}); },
       [] { return listOf({str("a"), str("b")}); }, 0},
      {"maps in any order", [] { return mapOf({{"a", str("1")}, {"b", str("2")}}); },
       [] { return mapOf({{"b", str("2")}, {"a", str("1")}}); }, 1},
      {"maps with other values", [] { return mapOf({{"a", str("1")}}); },
       [] { return mapOf({{"a", str("2")}}); }, 0},
      {"maps of other sizes", [] { return mapOf({{"a", str("1")}}); },
       [] { return mapOf({{"a", str("1")}, {"b", str("2")}}); }, 0},
      // A key of the first map with a null value matches a key the second map lacks.
      {"null value against a missing key", [] { return mapOf({{"a", nullptr}}); },
       [] { return mapOf({{"c", str("x")}}); }, 1},
      {"entries", [] { return tagweavenewMapEntry(str("k"), str("v")); },
       [] { return tagweavenewMapEntry(str("k"), str("w")); }, 0},
      {"pair chains", [] { return tagweavenewPair(str("a"), tagweavenewPair(str("b"), nullptr)); },
       [] { return tagweavenewPair(str("a"), tagweavenewPair(str("b"), nullptr)); }, 1},
      {"improper tails", [] { return tagweavenewPair(str("a"), str("t")); },
       [] { return tagweavenewPair(str("a"), str("u")); }, 0},
  };
  // Owned frees both records, and the clone below, at the end of each pass, so the leak checker
  // sees any part the three operations lose.
  for (const auto& c : cases) {
    Owned<tagweaveObject> a(c.a()), b(c.b());
    EXPECT_EQ(tagweaveequals(a.get(), b.get()), c.equal) << c.name;
    Owned<tagweaveObject> copy(tagweaveclone(a.get()));
    EXPECT_EQ(tagweaveequals(copy.get(), a.get()), 1) << c.name;
  }
}

// Streams are outside the three operations: no copy, equal only to themselves, not freed.
TEST(TagweaveEquals, StreamsAndUnknownKinds) {
  // Bare stream records made without opening anything, so no file or descriptor stands behind
  // them; tagweavedelete leaves them, which is why they are released with std::free at the end.
  auto* file = tw::newRecord<tagweaveFileInputStream>(__LINE__);
  auto* other = tw::newRecord<tagweaveFileInputStream>(__LINE__);
  auto* print = tw::newRecord<tagweavePrintStream>(__LINE__);
  // Equality of streams is identity: the same record gives 1, a second record of the same kind
  // gives 0.
  EXPECT_EQ(tagweaveequals(file, file), 1);
  EXPECT_EQ(tagweaveequals(file, other), 0);
  EXPECT_EQ(tagweaveclone(file), nullptr);
  tagweavedelete(file);
  tagweavedelete(print);
  // Reading the tag after the two deletes would read freed memory if delete had released the
  // record, so this line also checks that nothing was freed.
  EXPECT_EQ(file->tag, tagweavefileinputstream);  // still there: freed below, once
  for (tagweaveObject* stream : {static_cast<tagweaveObject*>(file), static_cast<tagweaveObject*>(other),
                                 static_cast<tagweaveObject*>(print)})
    std::free(stream);

  // Two stack records carrying the same tag cast from an integer: unlike the fieldless kinds above
  // they compare unequal, and clone gives null for them.
  tagweaveObject unknown{static_cast<tagweaveObjectTag>(99)};
  tagweaveObject unknownToo{static_cast<tagweaveObjectTag>(99)};
  EXPECT_EQ(tagweaveequals(&unknown, &unknownToo), 0);
  EXPECT_EQ(tagweaveclone(&unknown), nullptr);
  tagweavedelete(&unknown);  // ignored (it is not on the heap)
}

// What a record owns, walked along the roles of kinds.def: every record and text buffer, and
// the string records apart.
struct Reach {
  // Addresses of every record and non-null text buffer reached; comparing two of these sets tells
  // whether a copy shares memory with its original.
  std::set<const void*> all;
  // Each string record in walk order, non-const so a caller can change one in place.
  std::vector<tagweaveString*> strings;
  // Tag values met, used to check that the random trees cover every kind.
  std::set<int> kinds;
};

// Declared ahead because the visit overloads below call collect and collect calls them.
void collect(const tagweaveObject* object, Reach& seen);

// Fields whose role is own, held, next or entries are walked as records; their first parameter is
// a fixed role type, so partial ordering prefers them to the catch-all template at the end.
template <class P>
void visit(tagweaverole::own, P field, Reach& seen) { collect(field, seen); }
template <class P>
void visit(tagweaverole::held, P field, Reach& seen) { collect(field, seen); }
template <class P>
void visit(tagweaverole::next, P field, Reach& seen) { collect(field, seen); }
template <class P>
void visit(tagweaverole::entries, P field, Reach& seen) { collect(field, seen); }
// A non-template overload, preferred for char* text fields; a null buffer is skipped so that
// nullptr never enters all, where it would sit in every set and make disjoint fail.
void visit(tagweaverole::text, char* field, Reach& seen) {
  if (field) seen.all.insert(field);
}
// Every other role, such as ref, hint, flag or value, is ignored, so records reached only through
// a ref field are not counted as owned.
template <class Role, class V>
void visit(Role, V, Reach&) {}

// Stops at null, then records the address and tag before following the fields; no visited set is
// kept, so a record reached along two paths is walked twice, though all counts it once.
void collect(const tagweaveObject* object, Reach& seen) {
  if (!object) return;
  seen.all.insert(object);
  seen.kinds.insert(object->tag);
  if (object->tag == tagweavestring)
    seen.strings.push_back(const_cast<tagweaveString*>(static_cast<const tagweaveString*>(object)));
  // The cases come from kinds.def: each TW_KIND expands to a case that casts to its record type
  // and visits every field through TW_EACH, while TW_LEAF kinds add no case and reach default.
  switch (object->tag) {
// Of the field descriptor only the role and the member are used; the role becomes a tag object
// that selects the visit overload.
#define TW_VISIT_(Record, role, type, member, accessors, word, wrong) \
  visit(tagweaverole::role{}, record->member, seen);
#define TW_KIND(number, enumerator, Record, view, constructor, operations, ...) \
  case enumerator: {                                                           \
    const auto* record = static_cast<const tagweave##Record*>(object);         \
    TW_EACH(TW_VISIT_, TW_NOSEP, Record, __VA_ARGS__)                          \
    break;                                                                     \
  }
#define TW_LEAF(number, enumerator, Record)
#include "kinds.def"
#undef TW_VISIT_
    default:
      break;
  }
}

Reach reachFrom(const tagweaveObject* object) {
  Reach seen;
  collect(object, seen);
  return seen;
}

// Only the address set is kept; the strings and kinds are dropped.
std::set<const void*> reachable(const tagweaveObject* object) { return reachFrom(object).all; }

// One set lookup in b per address of a; two empty sets count as disjoint.
bool disjoint(const std::set<const void*>& a, const std::set<const void*>& b) {
  for (const void* p : a)
    if (b.count(p)) return false;
  return true;
}

TEST(TagweaveClone, DocumentCopyIsEqualAndIndependent) {
  // The document touches many record kinds: XML and doctype declarations, an external ID, an
  // element declaration, a processing instruction, an attribute, a nested element, character data
  // and a trailing comment.
  tagweaveElement* root = tagweavenewElementWithName("rnaml");
  tagweaveaddAttribute(root, "version", "1.1", 0);
  tagweaveaddContentElement(root, tagweavenewElementWithName("molecule"));
  tagweaveaddContentPCData(root, "text");
  tagweaveProlog* prolog = tagweavenewProlog(
      tagweavebuildXMLDecl(), listOf({tagweavenewPI(str("target"), nullptr)}),
      tagweavenewPair(tagweavenewDocTypeDecl(
                          str("rnaml"), tagweavenewExternalID(tagweavenewSystemExternalID(str("rnaml.dtd")), nullptr),
                          listOf({tagweavenewElementDecl(str("rnaml"), tagweavenewAny(), 0)})),
                      tagweavenewList()));
  Owned<tagweaveDocument> document(
      tagweavenewDocument(prolog, root, listOf({tagweavenewComment(str("after"))})));

  tagweaveObject* copy = tagweaveclone(document.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(tagweaveequals(copy, document.get()), 1);
  EXPECT_EQ(tagweaveequals(document.get(), copy), 1);
  std::set<const void*> original = reachable(document.get());
  // More than 30 reached addresses shows the walk descended into the tree rather than stopping at
  // the document record.
  EXPECT_GT(original.size(), 30u);
  EXPECT_EQ(reachable(copy).size(), original.size());
  // Same count and no shared address: the clone made its own copy of every record and text buffer.
  EXPECT_TRUE(disjoint(original, reachable(copy)));
  tagweaveList* miscCopy = static_cast<tagweaveDocument*>(copy)->misc;
  EXPECT_NE(miscCopy, document->misc);
  EXPECT_EQ(tagweaveequals(miscCopy, document->misc), 1);

  // Deleting the copy must leave the original whole: its reached addresses are unchanged and it
  // still clones to an equal document.
  tagweavedelete(copy);
  Owned<tagweaveObject> again(tagweaveclone(document.get()));
  EXPECT_EQ(reachable(document.get()), original);
  EXPECT_EQ(tagweaveequals(again.get(), document.get()), 1);
}

TEST(TagweaveClone, IteratorCopyWalksOnByItself) {
  // The list is declared before the iterator, so Owned destroys the iterator first, while its list
  // still exists.
  Owned<tagweaveList> list(listOf({str("a"), str("b"), str("c"), str("d")}));
  Owned<tagweaveIterator> it(tagweavenewIterator(list.get()));
  tagweavenext(it.get());
  tagweavenext(it.get());
  // After two steps both iterators stand before "c" and compare equal; stepping the copy alone
  // makes them unequal, so position is part of equality and the copy keeps a position of its own.
  Owned<tagweaveIterator> copy(static_cast<tagweaveIterator*>(tagweaveclone(it.get())));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(tagweaveequals(copy.get(), it.get()), 1);
  EXPECT_STREQ(text(tagweavenext(copy.get())), "c");
  EXPECT_EQ(tagweaveequals(copy.get(), it.get()), 0);
  EXPECT_STREQ(text(tagweavenext(it.get())), "c");
}

// A copy that runs out of memory part way holds nulls where records failed.
TEST(TagweaveClone, OutOfMemoryLeavesNulls) {
  Owned<tagweaveAttribute> attribute(tagweavenewAttribute(str("name"), str("value")));
  // The clone's allocations come in the listed order and the value's is the one that fails: the
  // copy keeps its name, holds null for the value, prints the out-of-memory message and no longer
  // equals the original.
  FailingAllocation failing(4);  // record, name, name text, value
  tagweaveObject* copy = nullptr;
  EXPECT_TRUE(matches(stderrOf([&] { copy = tagweaveclone(attribute.get()); }), kOutOfMemory));
  ASSERT_NE(copy, nullptr);
  EXPECT_STREQ(text(tagweavegetAttributeName(copy)), "name");
  EXPECT_EQ(tagweavegetAttributeValue(copy), nullptr);
  EXPECT_EQ(tagweaveequals(copy, attribute.get()), 0);
  // Deleting a copy with a null field must work, since that is what a failed copy leaves behind.
  tagweavedelete(copy);

  Owned<tagweaveList> list(listOf({str("a"), str("b")}));
  Owned<tagweaveIterator> it(tagweavenewIterator(list.get()));
  // The first allocation of the iterator's clone fails, and unlike the attribute, clone then gives
  // null rather than a part-made record.
  FailingAllocation failingToo(1);
  tagweaveObject* itCopy = nullptr;
  EXPECT_TRUE(matches(stderrOf([&] { itCopy = tagweaveclone(it.get()); }), kOutOfMemory));
  EXPECT_EQ(itCopy, nullptr);
}

TEST(TagweaveDelete, LightDeleteLeavesTheElements) {
  // The elements survive a light delete (freeing them again below would be caught) and go
  // with a full one (the leak checker would see them otherwise).
  tagweaveString* a = str("a");
  tagweaveString* b = str("b");
  tagweavedeletelight(listOf({a, b}), 1);
  EXPECT_STREQ(a->str, "a");
  tagweavedelete(a);
  tagweavedelete(b);
  tagweavedelete(listOf({str("c"), str("d")}));

  // A light delete of a map keeps its entries, and the entries their keys and values.
  tagweaveMap* map = mapOf({{"k", str("v")}});
  // The entry is taken before the map is deleted lightly, since afterwards the map can no longer
  // be walked to reach it.
  tagweaveObject* entry = elementsOf(map).front();
  tagweavedeletelight(map, 1);
  EXPECT_STREQ(text(tagweavegetValue(entry)), "v");
  tagweaveObject* key = tagweavegetKey(entry);
  tagweaveObject* value = tagweavegetValue(entry);
  // Deleting the entry lightly as well leaves its key and value, freed one by one next.
  tagweavedeletelight(entry, 1);
  tagweavedelete(key);
  tagweavedelete(value);

  // Lists holding plain values rather than records: walked, then deleted lightly.
  char text[] = "plain";
  tagweaveList* plain = tagweavenewList();
  // Neither the stack array nor the integer 42 is a record; the walk and the light delete must
  // never read through them.
  tagweaveaddLast(plain, reinterpret_cast<tagweaveObject*>(text));
  tagweaveaddLast(plain, reinterpret_cast<tagweaveObject*>(static_cast<intptr_t>(42)));
  EXPECT_EQ(elementsOf(plain).size(), 2u);
  tagweavedeletelight(plain, 1);
}

// Deep chains are walked in loops: a list as long as a wide document does not exhaust the stack.
TEST(TagweaveDelete, LongListsCopyCompareAndDelete) {
  Owned<tagweaveList> list(tagweavenewList());
  // 200000 one-character records make a chain far longer than a recursive walk could follow on a
  // usual stack; the clone, the comparison and, through Owned, both deletes at the end run over
  // it.
  for (int i = 0; i < 200000; ++i) tagweaveadd(list.get(), tagweavenewChar('x'));
  Owned<tagweaveObject> copy(tagweaveclone(list.get()));
  EXPECT_EQ(tagweaveequals(copy.get(), list.get()), 1);
  EXPECT_EQ(tagweavesize(copy.get()), 200000u);
}

#if defined(__SANITIZE_ADDRESS__)
// The leak checker itself tells a light delete from a full one. The list is built in a frame
// of its own so that no pointer to its strings stays on the stack.
__attribute__((noinline)) tagweaveList* threeStrings() {
  return listOf({str("a"), str("b"), str("c")});
}

int leaksAfter(void (*drop)(tagweaveList*)) {
  // The recoverable check reports leaks without ending the process and returns nonzero when it
  // found any.
  drop(threeStrings());
  return __lsan_do_recoverable_leak_check();
}

TEST(TagweaveDeleteDeathTest, LeakCheckerSeesWhatALightDeleteLeaves) {
  // Each EXPECT_EXIT runs in a child process; _exit turns the check's result into exit code 3 or 0
  // and skips the exit-time handlers, so no second leak report is added at exit. The light delete
  // must leave the three strings as a leak named on stderr, the full delete nothing.
  EXPECT_EXIT(_exit(leaksAfter([](tagweaveList* l) { tagweavedeletelight(l, 1); }) ? 3 : 0),
              testing::ExitedWithCode(3), "LeakSanitizer");
  EXPECT_EXIT(_exit(leaksAfter([](tagweaveList* l) { tagweavedelete(l); }) ? 3 : 0),
              testing::ExitedWithCode(0), "");
}
#endif

// Random small trees of every kind but the streams: copies are equal, share nothing, survive
// the original's deletion, and stop being equal when one text changes.
class RandomTrees {
 public:
  // A fixed seed makes std::mt19937 give the same tree on every run for that seed.
  explicit RandomTrees(unsigned seed) : random_(seed) {}

  tagweaveObject* tree(int depth) {
    // Kind values 0 to 53 are drawn; at depth 0 or below anything but a string becomes a string or
    // the any kind, which ends the recursion since neither builds subtrees here.
    int kind = pick(54);
    if (depth <= 0 && kind != tagweavestring) kind = pick(2) ? tagweavestring : tagweaveany;
    switch (kind) {
      case tagweavepair: {
        // A chain of 1 to 3 pairs, built back to front; three times in four the tail is null,
        // otherwise a string gives an improper tail.
        tagweaveObject* tail = pick(4) ? nullptr : str(word().c_str());
        for (int n = 1 + pick(3); n > 0; --n) tail = tagweavenewPair(tree(depth - 1), tail);
        return tail;
      }
#define TW_FILL_(Record, role, type, member, accessors, word, wrong) \
  fill(tagweaverole::role{}, record->member, depth - 1);
// Kinds marked STAMP in kinds.def get a record of their own type with every field filled by role;
// HAND and NONE kinds add no case, and a drawn value with no case falls to default and yields
// null.
#define TW_BUILD_STAMP(enumerator, Record, ...)                 \
  case enumerator: {                                           \
    auto* record = tw::newRecord<tagweave##Record>(__LINE__);  \
    TW_EACH(TW_FILL_, TW_NOSEP, Record, __VA_ARGS__)           \
    return record;                                             \
  }
#define TW_BUILD_HAND(enumerator, Record, ...)
#define TW_BUILD_NONE(enumerator, Record, ...)
#define TW_KIND(number, enumerator, Record, view, constructor, operations, ...) \
  TW_BUILD_##operations(enumerator, Record, __VA_ARGS__)
// Leaf kinds have no fields and are made by their argument-less constructor.
#define TW_LEAF(number, enumerator, Record) \
  case enumerator:                          \
    return tagweavenew##Record();
#include "kinds.def"
#undef TW_BUILD_STAMP
#undef TW_BUILD_HAND
#undef TW_BUILD_NONE
#undef TW_FILL_
      default:
        return nullptr;
    }
  }

 private:
  // Uniform in 0 to n-1, so n must be at least 1; pick(2) is a coin toss.
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  // One to three copies of one letter from a to c, such as "bb"; the small alphabet makes equal
  // texts in different places common.
  std::string word() { return std::string(1 + pick(3), static_cast<char>('a' + pick(3))); }
  // Zero to three trees; the depth is passed on as given because each fill already lowered it by
  // one.
  tagweaveList* list(int depth) {
    tagweaveList* l = tagweavenewList();
    for (int n = pick(4); n > 0; --n) tagweaveaddLast(l, tree(depth));
    return l;
  }

  // A null text field one time in five, so equality and cloning meet absent strings as well.
  void fill(tagweaverole::own, tagweaveString*& field, int) { field = pick(5) ? str(word().c_str()) : nullptr; }
  void fill(tagweaverole::own, tagweaveList*& field, int depth) { field = list(depth); }
  void fill(tagweaverole::own, tagweavePair*& field, int depth) {
    tagweaveList* l = list(depth);  // a list's chain: take it over from a fresh list
    field = l->begin;
    tagweave_detail::releaseRecord(l);
  }
  void fill(tagweaverole::own, tagweaveObject*& field, int depth) { field = pick(5) ? tree(depth) : nullptr; }
  // A held field always gets a tree, never null, unlike an own object field, which is null one
  // time in five.
  void fill(tagweaverole::held, tagweaveObject*& field, int depth) { field = tree(depth); }
  // Keys count down from the drawn number, so three entries are keyed k3, k2, k1 and never repeat
  // within a map.
  void fill(tagweaverole::entries, tagweaveList*& field, int depth) {
    field = tagweavenewList();
    for (int n = pick(4); n > 0; --n) {
      std::string key = "k" + std::to_string(n);
      tagweaveadd(field, tagweavenewMapEntry(str(key.c_str()), tree(depth)));
    }
  }
  void fill(tagweaverole::text, char*& field, int) { field = strdup(word().c_str()); }
  // Referenced records are not owned, so the field stays null; collect likewise does not follow
  // ref fields.
  void fill(tagweaverole::ref, tagweaveObject*& field, int) { field = nullptr; }
  // Hints are value-initialised, flags drawn as 0 or 1, values drawn as a character from a to c.
  template <class V>
  void fill(tagweaverole::hint, V& field, int) { field = V{}; }
  template <class V>
  void fill(tagweaverole::flag, V& field, int) { field = static_cast<V>(pick(2)); }
  template <class V>
  void fill(tagweaverole::value, V& field, int) { field = static_cast<V>('a' + pick(3)); }

  std::mt19937 random_;
};

TEST(TagweaveClone, RandomTrees) {
  std::set<int> kinds;
  // 300 seeds, each giving a tree of depth at most 4.
  for (unsigned seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE(seed);
    RandomTrees trees(seed);
    tagweaveObject* original = trees.tree(4);
    Reach reach = reachFrom(original);
    // Kinds are gathered across all seeds, since one small tree holds only a few of them.
    kinds.insert(reach.kinds.begin(), reach.kinds.end());
    tagweaveObject* copy = tagweaveclone(original);
    ASSERT_EQ(tagweaveequals(copy, original), 1);
    ASSERT_EQ(tagweaveequals(original, copy), 1);
    std::set<const void*> copied = reachable(copy);
    // The copy reaches exactly as many addresses as the original and none of the same ones.
    ASSERT_EQ(copied.size(), reach.all.size());
    ASSERT_TRUE(disjoint(reach.all, copied));

    // The original goes before the copy is cloned, so a copy still pointing into it would be
    // caught reading freed memory.
    tagweavedelete(original);
    tagweaveObject* second = tagweaveclone(copy);
    ASSERT_EQ(tagweaveequals(second, copy), 1);

    // One changed text anywhere in the second copy breaks equality.
    std::vector<tagweaveString*> strings = reachFrom(second).strings;
    if (!strings.empty()) {
      // The string is chosen by the seed: seed 7 with three strings changes strings[1]; appending
      // '#' to it must make second differ from copy.
      tagweaveconcatChar(strings[seed % strings.size()], '#');
      EXPECT_EQ(tagweaveequals(second, copy), 0);
    }
    tagweavedelete(second);
    tagweavedelete(copy);
  }
  EXPECT_EQ(kinds.size(), 54u);  // every kind but the streams took part
}

TEST(TagweaveElements, CharacterDataJoins) {
  Owned<tagweaveElement> joined(tagweavenewElementWithName("e"));
  // Two character data appended in a row end as one record holding the joined text "ab".
  tagweaveaddContentPCData(joined.get(), "a");
  tagweaveaddContentPCData(joined.get(), "b");
  tagweaveList* content = tagweavegetContentList(joined->content);
  ASSERT_EQ(tagweavesize(content), 1u);
  EXPECT_STREQ(text(tagweavegetCharDataString(tagweavegetListLast(content))), "ab");

  Owned<tagweaveElement> apart(tagweavenewElementWithName("e"));
  tagweaveaddContentPCData(apart.get(), "a");
  // A child element between them keeps the two texts apart, giving three content items.
  tagweaveaddContentElement(apart.get(), tagweavenewElementWithName("child"));
  tagweaveaddContentPCData(apart.get(), "b");
  EXPECT_EQ(tagweavesize(tagweavegetContentList(apart->content)), 3u);

  // Not an element, or an element without content: reported, nothing appended.
  Owned<tagweaveString> notElement(str("x"));
  // A string record passed as an element must be refused with the wrong-kind message and left as
  // it was.
  auto* wrong = reinterpret_cast<tagweaveElement*>(notElement.get());
  EXPECT_TRUE(matches(stderrOf([&] { tagweaveaddContentPCData(wrong, "a"); }), kWrongKind));
  EXPECT_TRUE(matches(stderrOf([&] { tagweaveaddContentPCData(nullptr, "a"); }), kWrongKind));
  // Built with a null content field, so there is no list to append to.
  Owned<tagweaveElement> bare(tagweavenewElement(str("bare"), tagweavenewList(), nullptr));
  EXPECT_TRUE(matches(stderrOf([&] { tagweaveaddContentPCData(bare.get(), "a"); }), kWrongKind));
  Owned<tagweaveElement> child(tagweavenewElementWithName("child"));
  // Appending the child reports the wrong kind twice; the child stays with its Owned, which frees
  // it afterwards, so the failed call must not keep it.
  EXPECT_TRUE(matches(stderrOf([&] { tagweaveaddContentElement(bare.get(), child.get()); }),
                      std::string(kWrongKind) + kWrongKind));
  EXPECT_STREQ(notElement->str, "x");
}

TEST(TagweaveElements, Attributes) {
  Owned<tagweaveElement> element(tagweavenewElementWithName("atom"));
  tagweaveaddAttribute(element.get(), "x", "1", 0);
  tagweaveaddAttribute(element.get(), "y", "2", 0);
  // Adding x again replaces its value and moves it after y.
  tagweaveaddAttribute(element.get(), "x", "3", 0);
  Texts names;
  for (tagweaveObject* attribute : elementsOf(element->attributes))
    names.push_back(text(tagweavegetAttributeName(attribute)));
  EXPECT_EQ(names, (Texts{"y", "x"}));  // replaced and moved to the end
  Owned<tagweaveString> x(str("x")), z(str("z"));
  EXPECT_STREQ(text(tagweavegetElementAttributeByName(element.get(), x.get())), "3");
  EXPECT_EQ(tagweavegetElementAttributeByName(element.get(), z.get()), nullptr);

  // Of two attributes of one name (as a document may hold) the last one counts; other
  // members of the list are skipped.
  tagweaveaddLast(element->attributes, tagweavenewAttribute(str("x"), str("4")));
  tagweaveaddLast(element->attributes, tagweavenewComment(str("x")));
  EXPECT_STREQ(text(tagweavegetElementAttributeByName(element.get(), x.get())), "4");
  // A null element gives null without printing anything, unlike tagweaveaddContentPCData above,
  // which reports a null element.
  EXPECT_EQ(stderrOf([&] { EXPECT_EQ(tagweavegetElementAttributeByName(nullptr, x.get()), nullptr); }), "");
}

// Each allocation of building an element with an attribute and text fails in turn: the
// element is whole, lacks a part, or is not made, and nothing is left behind.
TEST(TagweaveElements, BuildingUnderFailingAllocations) {
  bool whole = false;
  // n rises from 1 until the countdown is not used up, that is, until every allocation of the
  // build succeeded; each earlier n leaves a part-built or missing element for Owned to free.
  for (long n = 1; !whole; ++n) {
    Owned<tagweaveElement> element;
    {
      // The failing allocator lives only in this block, so the checks below and the freeing of
      // element run with normal allocation.
      FailingAllocation failing(n);
      stderrOf([&] {
        element.reset(tagweavenewElementWithName("e"));
        tagweaveaddAttribute(element.get(), "a", "1", 0);
        tagweaveaddContentPCData(element.get(), "text");
      });
      // Read before failing is destroyed; a count still above zero means no allocation failed.
      whole = tagweave_detail::allocFailCountdown > 0;
    }
    if (whole) {
      ASSERT_NE(element, nullptr);
      EXPECT_EQ(tagweavesize(element->attributes), 1u);
      EXPECT_EQ(tagweavesize(tagweavegetContentList(element->content)), 1u);
    }
  }
}

TEST(TagweaveElements, IdAttributesMoveTheirTableEntry) {
  // tagweaveinit sets up the global tables, EAITable among them, torn down by tagweavedestroy
  // below.
  tagweaveinit();
  Owned<tagweaveElement> helix(tagweavenewElementWithName("helix"));
  tagweaveaddAttribute(helix.get(), "id", "H1", 1);  // new name: the table is not touched
  EXPECT_EQ(tagweavesize(EAITable), 0u);
  // Replacing an ID attribute registers the element under the new value, so the table now holds
  // one entry.
  tagweaveaddAttribute(helix.get(), "id", "H2", 1);
  EXPECT_EQ(tagweavesize(EAITable), 1u);
  Owned<tagweaveString> h2(str("H2")), h3(str("H3")), id(str("id"));
  tagweaveObject* registered = tagweaveget(EAITable, h2.get());
  ASSERT_NE(registered, nullptr);
  // The entry is a separate copy made before the replacement, so it still carries the old value
  // H1.
  EXPECT_NE(registered, helix.get());  // a copy, taken before the replacement
  EXPECT_STREQ(text(tagweavegetElementAttributeByName(static_cast<tagweaveElement*>(registered), id.get())), "H1");

  // Changing the ID again moves the entry from key H2 to key H3.
  tagweaveaddAttribute(helix.get(), "id", "H3", 1);
  EXPECT_FALSE(tagweavecontainsKey(EAITable, h2.get()));
  EXPECT_TRUE(tagweavecontainsKey(EAITable, h3.get()));
  tagweaveaddAttribute(helix.get(), "id", "H4", 0);  // not an ID: the table stays
  EXPECT_TRUE(tagweavecontainsKey(EAITable, h3.get()));
  tagweavedestroy();

  // Without the tables the copy meant for them is not lost (the leak checker watches).
  tagweaveaddAttribute(helix.get(), "id", "H5", 1);
  EXPECT_STREQ(text(tagweavegetElementAttributeByName(helix.get(), id.get())), "H5");
}

TEST(TagweaveElements, ChildrenOfOneName) {
  Owned<tagweaveElement> parent(tagweavenewElementWithName("molecule"));
  tagweaveElement* a1 = tagweavenewElementWithName("a");
  tagweaveElement* a2 = tagweavenewElementWithName("a");
  tagweaveaddContentElement(parent.get(), a1);
  tagweaveaddContentPCData(parent.get(), "text");
  tagweaveaddContentElement(parent.get(), tagweavenewElementWithName("b"));
  tagweaveaddContentElement(parent.get(), a2);

  // The iterator yields only the children named a, in content order, passing over the character
  // data and the b element.
  Owned<tagweaveIterator> it(tagweavegetSpecificContent(parent.get(), "a"));
  ASSERT_NE(it, nullptr);
  EXPECT_TRUE(tagweavehasnextElementType(it.get(), "a"));
  EXPECT_EQ(tagweavenextElementType(it.get(), "a"), a1);
  EXPECT_TRUE(tagweavehasnextElementType(it.get(), "a"));
  EXPECT_TRUE(tagweavehasnextElementType(it.get(), "a"));  // the question does not move it
  EXPECT_EQ(tagweavenextElementType(it.get(), "a"), a2);
  EXPECT_FALSE(tagweavehasnextElementType(it.get(), "a"));
  // Past the last match the next call gives null.
  EXPECT_EQ(tagweavenextElementType(it.get(), "a"), nullptr);
  EXPECT_FALSE(tagweavehasNext(it.get()));

  // No child of that name gives null rather than an empty iterator.
  EXPECT_EQ(tagweavegetSpecificContent(parent.get(), "c"), nullptr);
  EXPECT_EQ(tagweavegetSpecificContent(parent.get(), "text"), nullptr);  // character data is no child element
  tagweaveIterator* none = nullptr;
  // A null parent reports the wrong kind twice and gives null.
  EXPECT_TRUE(matches(stderrOf([&] { none = tagweavegetSpecificContent(nullptr, "a"); }),
                      std::string(kWrongKind) + kWrongKind));
  EXPECT_EQ(none, nullptr);

  Owned<tagweaveMap> map(tagweavenewMap());
  Owned<tagweaveIterator> mapIt(tagweavenewIterator(map.get()));
  // On an iterator over a map the next call reports the wrong kind and gives null, while the
  // question, and both calls with a null iterator, answer 0 or null without printing.
  EXPECT_TRUE(matches(stderrOf([&] { EXPECT_EQ(tagweavenextElementType(mapIt.get(), "a"), nullptr); }),
                      kWrongKind));
  EXPECT_EQ(stderrOf([&] {
              EXPECT_EQ(tagweavehasnextElementType(mapIt.get(), "a"), 0);
              EXPECT_EQ(tagweavehasnextElementType(nullptr, "a"), 0);
              EXPECT_EQ(tagweavenextElementType(nullptr, "a"), nullptr);
            }),
            "");
}

}  // namespace
