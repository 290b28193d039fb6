// Content models and attribute definitions read from DTD notation: the nodes they compile to
// (seen through the flat printer), the order of the attribute map, and texts that are refused.
#include "TagweaveTestUtil.h"
#include "dtdText.h"

using namespace tagweave_test;

namespace {

// EMPTY prints with a trailing newline and the other kinds without one. Blanks and line breaks
// inside a model are dropped, and the printer writes ", " and " | " between members.
TEST(TagweaveDtdText, ContentModelsCompileToTheirNodes) {
  const struct {
    const char* text;
    const char* printed;
  } cases[] = {
      {"EMPTY", "EMPTY\n"},
      {"ANY", "ANY"},
      {"(a)", "(a)"},
      {"(#PCDATA)", "(#PCDATA)"},
      {"(#PCDATA | date)*", "(#PCDATA | date)*"},
      {" ( a ,b? ,\n(c|d)* )+ ", "(a, b?, (c | d)*)+"},
      {"((numbering-range)* | numbering-table)", "((numbering-range)* | numbering-table)"},
      {"(strand?, position, atom*)", "(strand?, position, atom*)"},
  };
  for (const auto& c : cases) {
    Owned<tagweaveObject> spec(tagweavecompileContentModel(c.text));
    ASSERT_NE(spec, nullptr) << c.text;
    EXPECT_EQ(flatText(spec.get()), c.printed) << c.text;
  }
  // The kinds behind the printed form: "(a)" is a sequence of one name, "*" wraps the group.
  Owned<tagweaveObject> one(tagweavecompileContentModel("(a)"));
  // "(a)" compiles to a sequence of one name, not to the bare name "a".
  Owned<tagweaveObject> expected(tagweavenewChildrenSeq(listOf({str("a")})));
  EXPECT_TRUE(tagweaveequals(one.get(), expected.get()));
  Owned<tagweaveObject> mixed(tagweavecompileContentModel("(#PCDATA | b)*"));
  // The star wraps the whole alternation, and #PCDATA becomes its own node within it.
  expected.reset(tagweavenewChildrenStar(
      tagweavenewChildrenAlt(listOf({tagweavenewPCData(), str("b")}))));
  EXPECT_TRUE(tagweaveequals(mixed.get(), expected.get()));
}

// Refused texts include empty or bare names, the lowercase keyword, trailing text, an empty or
// unclosed group, mixed separators in one group, a doubled "*", and null.
TEST(TagweaveDtdText, MalformedContentModelsAreRefused) {
  for (const char* text : std::initializer_list<const char*>{"", "a", "empty", "EMPTYX", "()", "(a", "(a,)", "(a, b | c)",
                           "(a) b", "(#PCDATAX)", "(#X)", "(a)**", nullptr})
    EXPECT_EQ(tagweavecompileContentModel(text), nullptr) << (text ? text : "null");
}

// The second text's definitions come out ahead of the map's earlier "z". The repeated "id" keeps
// its first, ID declaration. The default "rna" prints with single quotes, and "it's" prints
// double-quoted with its apostrophe as &#39;.
TEST(TagweaveDtdText, AttributeDefinitionsInWrittenOrderBeforeTheMapsEntries) {
  Owned<tagweaveMap> attributes(tagweavenewMap());
  ASSERT_TRUE(tagweavecompileAttributeDefinitions(attributes.get(), "z CDATA #IMPLIED"));
  ASSERT_TRUE(tagweavecompileAttributeDefinitions(
      attributes.get(),
      "id ID #REQUIRED type (rna|dna) \"rna\" ref IDREF #IMPLIED refs IDREFS #IMPLIED\n"
      "e ENTITY #IMPLIED es ENTITIES #IMPLIED t NMTOKEN #IMPLIED ts NMTOKENS #IMPLIED\n"
      "n NOTATION (gif|png) #IMPLIED f CDATA #FIXED \"it's\" id CDATA #IMPLIED"));
  EXPECT_EQ(definitionsOf(attributes.get()),
            (std::vector<std::string>{
                "id ID #REQUIRED", "type (rna | dna) 'rna'", "ref IDREF #IMPLIED",
                "refs IDREFS #IMPLIED", "e ENTITY #IMPLIED", "es ENTITIES #IMPLIED",
                "t NMTOKEN #IMPLIED", "ts NMTOKENS #IMPLIED", "n NOTATION (gif | png) #IMPLIED",
                "f CDATA #FIXED \"it&#39;s\"", "z CDATA #IMPLIED"}));
}

// An empty text succeeds and adds nothing, while a malformed one returns 0 and adds nothing. That
// holds even when a valid definition comes before the fault, as with "a CDATA #IMPLIED" ahead of
// "#DEFAULT". A null map also gives 0.
TEST(TagweaveDtdText, MalformedDefinitionsLeaveTheMapAsItWas) {
  Owned<tagweaveMap> attributes(tagweavenewMap());
  ASSERT_TRUE(tagweavecompileAttributeDefinitions(attributes.get(), ""));
  EXPECT_EQ(tagweavesize(attributes.get()), 0u);
  for (const char* text : {"id", "id ID", "id FOO #IMPLIED", "id ID \"x", "id (a|) #IMPLIED",
                           "a CDATA #IMPLIED id ID #DEFAULT", "n NOTATION #IMPLIED"}) {
    EXPECT_EQ(tagweavecompileAttributeDefinitions(attributes.get(), text), 0) << text;
    EXPECT_EQ(tagweavesize(attributes.get()), 0u) << text;
  }
  EXPECT_EQ(tagweavecompileAttributeDefinitions(nullptr, "a CDATA #IMPLIED"), 0);
}

TEST(TagweaveDtdText, FailedAllocationsLeaveNothingBehind) {
  // Each allocation in turn fails: the result is null (or 0) and nothing leaks (the
  // sanitizer build checks that), until the text compiles whole.
  for (long n = 1;; ++n) {
    std::string messages;
    tagweaveObject* spec;
    {
      // The failing allocation is scoped to the compile alone, so flatText and the checks after it
      // allocate normally. The loop ends at the first n where the whole model compiles.
      FailingAllocation failing(n);
      messages = stderrOf([&] { spec = tagweavecompileContentModel("(a, (b | #PCDATA)*)?"); });
    }
    if (spec) {
      EXPECT_EQ(flatText(spec), "(a, (b | #PCDATA)*)?");
      tagweavedelete(spec);
      break;
    }
    // The regex expects one or more out-of-memory messages from every failed attempt.
    EXPECT_TRUE(matches(messages, std::string("(") + kOutOfMemory + ")+")) << n << messages;
  }
  for (long n = 1;; ++n) {
    // A fresh map each round means any entry left by a failed attempt would surface in the final
    // comparison; the messages are discarded here.
    Owned<tagweaveMap> attributes(tagweavenewMap());
    int compiled;
    {
      FailingAllocation failing(n);
      stderrOf([&] {
        compiled = tagweavecompileAttributeDefinitions(attributes.get(),
                                                      "a (x|y) \"x\" b ID #REQUIRED");
      });
    }
    if (compiled) {
      EXPECT_EQ(definitionsOf(attributes.get()),
                (std::vector<std::string>{"a (x | y) 'x'", "b ID #REQUIRED"}));
      break;
    }
  }
}

}  // namespace
