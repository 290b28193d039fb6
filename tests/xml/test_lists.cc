// Lists, maps, iterators and reference tables.
#include <cstdlib>

#include "TagweaveTestUtil.h"

using namespace tagweave_test;
using Texts = std::vector<std::string>;

namespace {

TEST(TagweaveLists, AddAtEitherEnd) {
  Owned<tagweaveList> front(tagweavenewList());
  Owned<tagweaveList> back(tagweavenewList());
  EXPECT_EQ(tagweavesize(front.get()), 0u);
  EXPECT_EQ(tagweavegetListLast(front.get()), nullptr);
  for (const char* t : {"a", "b", "c"}) {
    tagweaveadd(front.get(), str(t));
    tagweaveaddLast(back.get(), str(t));
  }
  EXPECT_EQ(textsOf(front.get()), (Texts{"c", "b", "a"}));
  EXPECT_EQ(textsOf(back.get()), (Texts{"a", "b", "c"}));
  EXPECT_EQ(tagweavesize(back.get()), 3u);
  EXPECT_STREQ(text(tagweavegetListLast(back.get())), "c");
  EXPECT_FALSE(tagweaveisEmpty(back.get()));

  Owned<tagweaveString> b(str("b")), z(str("z"));
  EXPECT_TRUE(tagweavecontains(back.get(), b.get()));
  EXPECT_FALSE(tagweavecontains(back.get(), z.get()));
}

// Appending and the last element start from the last cell the list keeps: whatever changed the
// chain before, they find the real end (a cell the list still trusted after it was freed would
// show under the sanitizers).
TEST(TagweaveLists, AppendAfterEveryChangeOfTheChain) {
  auto firstCell = [](tagweaveList* l) { return static_cast<tagweavePair*>(l->begin->tail); };
  auto removeAt = [](tagweaveList* l, int index) {
    tagweaveIterator* it = tagweavenewIterator(l);
    tagweaveObject* element = nullptr;
    for (int i = 0; i <= index; ++i) element = tagweavenext(it);
    tagweaveremove(it);
    tagweavedelete(it);
    tagweavedelete(element);
  };
  const struct {
    const char* change;
    std::function<void(tagweaveList*)> apply;
    const char* last;
    Texts after;
  } cases[] = {
      {"nothing", [](tagweaveList*) {}, "c", {"a", "b", "c", "z"}},
      {"last removed by an iterator", [&](tagweaveList* l) { removeAt(l, 2); }, "b", {"a", "b", "z"}},
      {"middle removed by an iterator", [&](tagweaveList* l) { removeAt(l, 1); }, "c", {"a", "c", "z"}},
      {"every element removed", [&](tagweaveList* l) { for (int i = 0; i < 3; ++i) removeAt(l, 0); },
       nullptr, {"z"}},
      {"last removed by value",
       [](tagweaveList* l) {
         Owned<tagweaveString> c(str("c"));
         tagweavedelete(tagweaveRemove(l, c.get()));
       },
       "b", {"a", "b", "z"}},
      {"cleared", [](tagweaveList* l) { tagweaveclear(l); }, nullptr, {"z"}},
      {"chain cleared as a bare pair", [](tagweaveList* l) { tagweaveclear(l->begin); }, nullptr, {"z"}},
      {"cut by hand",
       [&](tagweaveList* l) {
         tagweaveObject* rest = tagweavegetPairTail(firstCell(l));
         tagweavesetPairTail(firstCell(l), nullptr);
         tagweavedelete(rest);
       },
       "a", {"a", "z"}},
      {"cells linked on by hand",
       [](tagweaveList* l) {
         tagweavePair* end = l->begin;
         while (end->tail) end = static_cast<tagweavePair*>(end->tail);
         end->tail = tagweavenewPair(str("d"), nullptr);
       },
       "d", {"a", "b", "c", "d", "z"}},
      {"element added in front", [](tagweaveList* l) { tagweaveadd(l, str("p")); },
       "c", {"p", "a", "b", "c", "z"}},
  };
  for (const auto& c : cases) {
    Owned<tagweaveList> list(listOf({str("a"), str("b"), str("c")}));
    c.apply(list.get());
    tagweaveObject* last = tagweavegetListLast(list.get());
    if (c.last)
      EXPECT_STREQ(last ? text(last) : "(none)", c.last) << c.change;
    else
      EXPECT_EQ(last, nullptr) << c.change;
    tagweaveaddLast(list.get(), str("z"));
    EXPECT_EQ(textsOf(list.get()), c.after) << c.change;
  }

  // A copy keeps none of its source's cells; equality does not look at the kept cell.
  Owned<tagweaveList> list(listOf({str("a"), str("b")}));
  Owned<tagweaveList> copy(static_cast<tagweaveList*>(tagweaveclone(list.get())));
  Owned<tagweaveList> front(tagweavenewList());
  for (const char* t : {"b", "a"}) tagweaveadd(front.get(), str(t));
  EXPECT_TRUE(tagweaveequals(list.get(), front.get()));
  tagweaveaddLast(copy.get(), str("z"));
  EXPECT_EQ(textsOf(list.get()), (Texts{"a", "b"}));
  EXPECT_EQ(textsOf(copy.get()), (Texts{"a", "b", "z"}));
}

// Functions with a neutral result on null and on a record that is no container, silently.
TEST(TagweaveLists, NeutralResultsWithoutMessage) {
  Owned<tagweaveString> s(str("s"));
  for (tagweaveObject* record : {static_cast<tagweaveObject*>(nullptr), static_cast<tagweaveObject*>(s.get())}) {
    std::string messages = stderrOf([&] {
      EXPECT_EQ(tagweavesize(record), 0u);
      EXPECT_EQ(tagweaveisEmpty(record), 0);  // null is not empty
      EXPECT_EQ(tagweavecontains(record, s.get()), 0);
      EXPECT_EQ(tagweavecontainsKey(record, s.get()), 0);
      EXPECT_EQ(tagweavegetListLast(reinterpret_cast<tagweaveList*>(record)), nullptr);
      EXPECT_EQ(tagweavehasNext(reinterpret_cast<tagweaveIterator*>(record)), 0);
      EXPECT_STREQ(tagweavegetReferenceTable(reinterpret_cast<ReferenceTable*>(record), "s"), "");
      tagweaveclear(record);
      tagweaveputReferenceTable(reinterpret_cast<ReferenceTable*>(record), "k", nullptr);
    });
    EXPECT_EQ(messages, "");
    EXPECT_STREQ(s->str, "s");
  }
  EXPECT_EQ(tagweaveRemove(s.get(), s.get()), nullptr);
  EXPECT_EQ(tagweavenewIterator(nullptr), nullptr);
  EXPECT_EQ(tagweavenext(nullptr), nullptr);
}

// Functions that report a null or wrong container and change nothing.
TEST(TagweaveLists, WrongContainerReported) {
  Owned<tagweaveString> s(str("s"));
  Owned<tagweaveString> element(str("e"));
  auto* notList = reinterpret_cast<tagweaveList*>(s.get());
  auto* notMap = reinterpret_cast<tagweaveMap*>(s.get());
  auto* notIterator = reinterpret_cast<tagweaveIterator*>(s.get());
  const std::pair<const char*, std::function<void()>> calls[] = {
      {"add", [&] { tagweaveadd(notList, element.get()); }},
      {"addLast", [&] { tagweaveaddLast(nullptr, element.get()); }},
      {"get", [&] { EXPECT_EQ(tagweaveget(notMap, element.get()), nullptr); }},
      {"put", [&] { EXPECT_EQ(tagweaveput(nullptr, element.get(), element.get()), nullptr); }},
      {"Remove", [&] { EXPECT_EQ(tagweaveRemove(nullptr, element.get()), nullptr); }},
      {"newIterator", [&] { EXPECT_EQ(tagweavenewIterator(s.get()), nullptr); }},
      {"next", [&] { EXPECT_EQ(tagweavenext(notIterator), nullptr); }},
      {"remove", [&] { tagweaveremove(notIterator); }},
      {"removeReferenceTable", [&] { tagweaveremoveReferenceTable(notMap, "s"); }},
  };
  for (const auto& [name, call] : calls) EXPECT_TRUE(matches(stderrOf(call), kWrongKind)) << name;
  EXPECT_STREQ(s->str, "s");
}

TEST(TagweaveMaps, PutGetAndReplace) {
  Owned<tagweaveMap> map(tagweavenewMap());
  EXPECT_TRUE(tagweaveisEmpty(map.get()));
  tagweaveString* key = str("k");
  tagweaveString* first = str("first");
  EXPECT_EQ(tagweaveput(map.get(), key, first), nullptr);
  EXPECT_EQ(tagweavesize(map.get()), 1u);
  tagweavedelete(key);  // the map holds its own copy

  Owned<tagweaveString> probe(str("k"));
  EXPECT_EQ(tagweaveget(map.get(), probe.get()), first);
  Owned<tagweaveObject> previous(tagweaveput(map.get(), probe.get(), str("second")));
  EXPECT_EQ(previous.get(), first);
  EXPECT_EQ(tagweavesize(map.get()), 1u);
  EXPECT_STREQ(text(tagweaveget(map.get(), probe.get())), "second");

  // A null value is a value: the key is there, a second put replaces it.
  Owned<tagweaveString> nothing(str("nothing")), absent(str("absent"));
  EXPECT_EQ(tagweaveput(map.get(), nothing.get(), nullptr), nullptr);
  EXPECT_EQ(tagweaveget(map.get(), nothing.get()), nullptr);
  EXPECT_EQ(tagweaveget(map.get(), absent.get()), nullptr);
  EXPECT_TRUE(tagweavecontainsKey(map.get(), nothing.get()));
  EXPECT_FALSE(tagweavecontainsKey(map.get(), absent.get()));
  EXPECT_EQ(tagweaveput(map.get(), nothing.get(), str("now")), nullptr);
  EXPECT_EQ(tagweavesize(map.get()), 2u);
  EXPECT_TRUE(tagweavecontains(map.get(), nothing.get()));
}

TEST(TagweaveMaps, NewestEntryFirst) {
  Owned<tagweaveMap> map(tagweavenewMap());
  for (const char* k : {"a", "b", "c"}) {
    Owned<tagweaveString> key(str(k));
    tagweaveput(map.get(), key.get(), tagweavenewEmpty());
  }
  Texts keys;
  for (tagweaveObject* entry : elementsOf(map.get())) keys.push_back(text(tagweavegetKey(entry)));
  EXPECT_EQ(keys, (Texts{"c", "b", "a"}));
}

// In a small map and in one large enough to be searched through an index.
TEST(TagweaveMaps, RemoveGivesTheEntryToTheCaller) {
  for (int others : {0, 100}) {
    Owned<tagweaveMap> map(tagweavenewMap());
    Owned<tagweaveString> a(str("a")), b(str("b"));
    tagweaveput(map.get(), a.get(), str("1"));
    tagweaveput(map.get(), b.get(), str("2"));
    for (int i = 0; i < others; ++i) {
      Owned<tagweaveString> key(str(("k" + std::to_string(i)).c_str()));
      tagweaveput(map.get(), key.get(), nullptr);
    }
    tagweaveObject* entry = tagweaveRemove(map.get(), a.get());
    ASSERT_NE(entry, nullptr) << others;
    EXPECT_EQ(entry->tag, tagweavemapentry);
    EXPECT_STREQ(text(tagweavegetValue(entry)), "1");
    EXPECT_FALSE(tagweavecontainsKey(map.get(), a.get())) << others;
    tagweavedelete(entry);  // key and value go with it, and the map reads neither
    EXPECT_FALSE(tagweavecontainsKey(map.get(), a.get())) << others;
    EXPECT_EQ(tagweaveget(map.get(), a.get()), nullptr);
    EXPECT_STREQ(text(tagweaveget(map.get(), b.get())), "2");
    EXPECT_EQ(tagweaveRemove(map.get(), a.get()), nullptr);
    EXPECT_EQ(tagweavesize(map.get()), 1u + others);
  }
}

TEST(TagweaveLists, RemoveEveryEqualElement) {
  tagweaveString* x1 = str("x");
  tagweaveString* x2 = str("x");
  Owned<tagweaveList> list(listOf({x1, str("y"), x2}));
  Owned<tagweaveString> x(str("x"));
  EXPECT_EQ(tagweaveRemove(list.get(), x.get()), x2);
  EXPECT_EQ(textsOf(list.get()), (Texts{"y"}));
  tagweavedelete(x1);  // both unlinked elements are the caller's
  tagweavedelete(x2);
  EXPECT_EQ(tagweaveRemove(list.get(), x.get()), nullptr);
}

TEST(TagweaveIterators, WalkAndRemove) {
  tagweaveString* b = str("b");
  Owned<tagweaveList> list(listOf({str("a"), b, str("c")}));
  tagweaveIterator* it = tagweavenewIterator(list.get());
  ASSERT_NE(it, nullptr);
  EXPECT_EQ(it->tag, tagweavelistiterator);
  tagweaveremove(it);  // nothing returned yet: nothing removed
  EXPECT_STREQ(text(tagweavenext(it)), "a");
  EXPECT_EQ(tagweavenext(it), b);
  tagweaveremove(it);
  tagweaveremove(it);  // a second remove without a step does nothing
  EXPECT_EQ(textsOf(list.get()), (Texts{"a", "c"}));
  tagweavedelete(b);
  tagweaveObject* c = tagweavenext(it);
  EXPECT_STREQ(text(c), "c");  // the element after the removed one
  EXPECT_FALSE(tagweavehasNext(it));
  EXPECT_EQ(tagweavenext(it), nullptr);  // at the end nothing moves
  tagweaveremove(it);                     // the last element can go too
  EXPECT_EQ(textsOf(list.get()), (Texts{"a"}));
  tagweavedelete(c);
  tagweavedelete(it);

  Owned<tagweaveMap> map(tagweavenewMap());
  Owned<tagweaveString> key(str("k"));
  tagweaveput(map.get(), key.get(), str("v"));
  Owned<tagweaveIterator> mapIt(tagweavenewIterator(map.get()));
  EXPECT_EQ(mapIt->tag, tagweavemapiterator);
  tagweaveObject* entry = tagweavenext(mapIt.get());
  EXPECT_STREQ(text(tagweavegetValue(entry)), "v");
  tagweaveremove(mapIt.get());
  EXPECT_TRUE(tagweaveisEmpty(map.get()));
  tagweavedelete(entry);
}

// A chain that ends in a record other than a pair, as tagweavesetPairTail can make.
TEST(TagweaveLists, ImproperTail) {
  Owned<tagweaveList> list(listOf({str("a")}));
  tagweavesetPairTail(list->begin->tail, str("end"));
  EXPECT_EQ(textsOf(list.get()), (Texts{"a", "end"}));
  EXPECT_EQ(tagweavesize(list.get()), 2u);
  EXPECT_STREQ(text(tagweavegetListLast(list.get())), "end");

  // A map iterator does not return what is not an entry.
  Owned<tagweaveMap> map(tagweavenewMap());
  Owned<tagweaveString> key(str("k"));
  tagweaveput(map.get(), key.get(), str("v"));
  tagweavesetPairTail(map->assoc->begin->tail, str("odd"));
  Owned<tagweaveIterator> mapIt(tagweavenewIterator(map.get()));
  EXPECT_EQ(tagweavenext(mapIt.get())->tag, tagweavemapentry);
  EXPECT_TRUE(tagweavehasNext(mapIt.get()));
  EXPECT_EQ(tagweavenext(mapIt.get()), nullptr);
  EXPECT_FALSE(tagweavehasNext(mapIt.get()));

  // Appending first turns the tail into an ordinary element.
  tagweaveaddLast(list.get(), str("b"));
  EXPECT_EQ(textsOf(list.get()), (Texts{"a", "end", "b"}));
  const auto* first = static_cast<tagweavePair*>(list->begin->tail);
  EXPECT_EQ(tagweave_detail::as<tagweavePair>(first->tail)->head->tag, tagweavestring);

  // Removing an improper tail through an iterator cuts it off.
  Owned<tagweaveList> cut(listOf({str("a")}));
  tagweaveString* end = str("end");
  tagweavesetPairTail(cut->begin->tail, end);
  Owned<tagweaveIterator> it(tagweavenewIterator(cut.get()));
  tagweavenext(it.get());
  EXPECT_EQ(tagweavenext(it.get()), end);
  tagweaveremove(it.get());
  EXPECT_EQ(textsOf(cut.get()), (Texts{"a"}));
  tagweavedelete(end);
}

TEST(TagweaveLists, ClearInPlace) {
  // Full clear: the elements go (the leak checker watches); the list stays usable.
  Owned<tagweaveList> list(listOf({str("a"), str("b")}));
  tagweavePair* sentinel = list->begin;
  tagweaveclear(list.get());
  EXPECT_EQ(list->begin, sentinel);
  EXPECT_TRUE(tagweaveisEmpty(list.get()));
  tagweaveaddLast(list.get(), str("c"));
  EXPECT_EQ(textsOf(list.get()), (Texts{"c"}));

  // Light clear: the elements stay the caller's (freeing them twice would be caught).
  tagweaveString* kept = str("kept");
  tagweaveadd(list.get(), kept);
  tagweaveObject* c = tagweavegetListLast(list.get());
  tagweaveclearlight(list.get(), 1);
  EXPECT_EQ(tagweavesize(list.get()), 0u);
  tagweavedelete(kept);
  tagweavedelete(c);

  // A map's entries, keys and values go with a full clear.
  Owned<tagweaveMap> map(tagweavenewMap());
  Owned<tagweaveString> key(str("k"));
  tagweaveput(map.get(), key.get(), str("v"));
  tagweaveclear(map.get());
  EXPECT_TRUE(tagweaveisEmpty(map.get()));

  // A bare pair: head and chain.
  tagweavePair* pair = tagweavenewPair(str("h"), tagweavenewPair(str("t"), str("improper")));
  tagweaveclear(pair);
  EXPECT_EQ(pair->head, nullptr);
  EXPECT_EQ(pair->tail, nullptr);
  tagweavedelete(pair);
}

TEST(TagweaveTables, FirstDefinitionKept) {
  Owned<ReferenceTable> table(tagweavenewReferenceTable());
  tagweaveputReferenceTable(table.get(), "e", str("x"));
  tagweaveputReferenceTable(table.get(), "e", str("y"));  // deleted, not stored
  EXPECT_EQ(tagweavesize(table.get()), 1u);
  EXPECT_STREQ(tagweavegetReferenceTable(table.get(), "e"), "x");
  EXPECT_STREQ(tagweavegetReferenceTable(table.get(), "missing"), "");
  tagweaveputReferenceTable(table.get(), "node", tagweavenewAny());
  EXPECT_STREQ(tagweavegetReferenceTable(table.get(), "node"), "");  // not a string value

  tagweaveremoveReferenceTable(table.get(), "e");
  tagweaveremoveReferenceTable(table.get(), "e");
  EXPECT_STREQ(tagweavegetReferenceTable(table.get(), "e"), "");
  EXPECT_EQ(tagweavesize(table.get()), 1u);
  tagweaveclearReferenceTable(table.get());
  EXPECT_TRUE(tagweaveisEmpty(table.get()));
}

TEST(TagweaveTables, AValueTheTableHasNoMemoryForIsDeleted) {
  // Each allocation of a put in turn fails; the sanitizer build finds a value left behind.
  for (long n = 1;; ++n) {
    Owned<ReferenceTable> table(tagweavenewReferenceTable());
    {
      FailingAllocation failing(n);
      stderrOf([&] { tagweaveputReferenceTable(table.get(), "e", tagweavenewAny()); });
    }
    if (tagweavesize(table.get()) == 1) break;
  }
}

// A failed allocation leaves the container as it was.
TEST(TagweaveLists, OutOfMemoryLeavesContainersUnchanged) {
  Owned<tagweaveList> list(listOf({str("a")}));
  Owned<tagweaveString> b(str("b"));
  for (const auto& add : {tagweaveadd, tagweaveaddLast}) {
    FailingAllocation failing(1);
    EXPECT_TRUE(matches(stderrOf([&] { add(list.get(), b.get()); }), kOutOfMemory));
    EXPECT_EQ(textsOf(list.get()), (Texts{"a"}));
  }

  Owned<tagweaveMap> map(tagweavenewMap());
  Owned<tagweaveString> key(str("k"));
  Owned<tagweaveString> value(str("v"));
  for (long n : {1, 2, 3, 4}) {  // the key's copy, its text, the entry, the pair
    FailingAllocation failing(n);
    std::string messages = stderrOf([&] { EXPECT_EQ(tagweaveput(map.get(), key.get(), value.get()), nullptr); });
    EXPECT_TRUE(matches(messages, kOutOfMemory)) << n << ": " << messages;
    EXPECT_TRUE(tagweaveisEmpty(map.get())) << n;
  }

  FailingAllocation failing(1);
  tagweaveIterator* it = nullptr;
  EXPECT_TRUE(matches(stderrOf([&] { it = tagweavenewIterator(list.get()); }), kOutOfMemory));
  EXPECT_EQ(it, nullptr);
}

}  // namespace
