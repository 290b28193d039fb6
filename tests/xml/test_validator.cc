// Document validation: content models matched greedily (with the contents they wrongly
// refuse), the checks of one element and their order, the choice of the DTD by the root
// element, the options, and DTDs compiled from a document's internal subset.
#include "ParseTestUtil.h"
#include "dtdText.h"
#include "validator.h"

using namespace tagweave_test;
namespace tw = tagweave_detail;

namespace {

struct Declaration {
  const char* name;
  const char* model;
  const char* attributes;
};

// A validator map of declarations in DTD notation, iterating in the order given.
tagweaveMap* validatorOf(std::initializer_list<Declaration> declarations) {
  tagweaveMap* validator = tagweavenewMap();
  for (auto d = std::rbegin(declarations); d != std::rend(declarations); ++d) {
    tagweaveMap* attributes = tagweavenewMap();
    EXPECT_TRUE(tagweavecompileAttributeDefinitions(attributes, d->attributes)) << d->name;
    tagweaveObject* model = tagweavecompileContentModel(d->model);
    EXPECT_NE(model, nullptr) << d->name;
    Owned<tagweaveString> key(str(d->name));
    tagweaveput(validator, key.get(), tagweavenewPair(model, attributes));
  }
  return validator;
}

const char* const kNoMatch = "Validity Warning: Content of element 'r' does not match the content model.\n";
const char* const kNotEmpty = "Validity Warning: Element 'r' is not EMPTY as specified.\n";

class Validator : public FreshEngine {
 protected:
  // The built-in DTD "doc" version "1" of the document tests.
  void SetUp() override {
    FreshEngine::SetUp();
    tagweaveputStaticDTDTable(
        str("doc"), str("1"),
        validatorOf({
            {"doc", "(item | ref | note)*", "version CDATA #REQUIRED"},
            {"item", "(#PCDATA)", "id ID #REQUIRED kind (x|y) 'x' refs IDREFS #IMPLIED"},
            {"ref", "EMPTY", "to IDREF #REQUIRED"},
            {"note", "(#PCDATA | ref)*", "n NMTOKEN #IMPLIED"},
        }),
        tagweavenewGEReferenceTable(), tagweavenewMap());
  }

  // What validating `text` prints with the given options; the tree is left as it was.
  std::string validated(const std::string& text, int options = tagweaveValidityWarnings) {
    Parsed parsed = parse(text);
    EXPECT_NE(parsed.tree, nullptr) << parsed.err;
    std::string before = flatText(parsed.tree.get());
    tagweaveUserOptions = options;
    std::string err = stderrOf([&] { tagweavevalidate(parsed.tree.get()); });
    tagweaveUserOptions = 0;
    EXPECT_EQ(flatText(parsed.tree.get()), before);
    return err;
  }
};

struct ContentCase {
  const char* model;
  const char* content;
  std::string err;
};

const ContentCase kContentCases[] = {
    {"(a*, b, a)", "<a/><b/><a/>", ""},
    {"(a*, b, a)", "<a/><a/><b/><a/>", ""},
    {"(a, b)", "<a/><b/><a/>", kNoMatch},  // a child left over
    {"(a, b)", "<b/><a/>", kNoMatch},
    {"(a?, b)", "<b/>", ""},
    {"(a | b)+", "<a/><b/><a/>", ""},
    {"(a | b)+", "", kNoMatch},
    {"(a | b)*", "", ""},
    // Blank text, comments and processing instructions are not children that count.
    {"(a, b)", "\n  <a/> <!-- c -->\n\t<b/>\r\n", ""},
    {"(a, b)", "<a/><?pi x?><b/>", ""},
    // A CDATA section is text, even a blank one.
    {"(a, b)", "<a/><![CDATA[ ]]><b/>", kNoMatch},
    // The text of an element, in as many pieces as comments, processing instructions and
    // CDATA sections cut it into, or none.
    {"(#PCDATA)", "text", ""},
    {"(#PCDATA)", "<!-- c -->text", ""},
    {"(#PCDATA)", "C1<!-- c -->*", ""},
    {"(#PCDATA)", "a<?pi?>b<![CDATA[c]]>d", ""},
    {"(#PCDATA)", "<![CDATA[text]]>", ""},
    {"(#PCDATA)", "", ""},
    {"(#PCDATA)", " \n\t ", ""},
    {"(#PCDATA)", "x<a/>", kNoMatch},
    {"(#PCDATA | a)*", "x<a/>y<a/><a/>", ""},
    {"(#PCDATA | a)*", "x<!-- c -->y<a/><![CDATA[z]]>", ""},
    {"(#PCDATA | a)*", "", ""},
    {"EMPTY", "", ""},
    {"EMPTY", " <!-- c --> <?pi?>", ""},
    {"EMPTY", "x", kNotEmpty},
    {"EMPTY", "<![CDATA[]]>", kNotEmpty},
    {"EMPTY", "<a/>", kNotEmpty},
    {"ANY", "x<a/><?pi?><b/>", ""},
    // Greedy: the repetition takes both children and leaves none for the last "a".
    {"(a*, a)", "<a/><a/>", kNoMatch},
    // The first alternative matches without taking a child and the second finds none.
    {"((b)* | c)", "", kNoMatch},
    {"((b)* | c)", "<c/>", ""},
    // The choice commits to "a", which takes a child, and never tries "(a, b)".
    {"((a | (a, b)), c)", "<a/><b/><c/>", kNoMatch},
    {"(((a, b) | a), c)", "<a/><b/><c/>", ""},
};

TEST_F(Validator, ContentModelsAreMatchedGreedilyWithoutBacktracking) {
  for (const auto& c : kContentCases) {
    Owned<tagweaveMap> validator(validatorOf({{"r", c.model, ""}, {"a", "EMPTY", ""},
                                              {"b", "EMPTY", ""}, {"c", "EMPTY", ""}}));
    Parsed parsed = parse(std::string("<r>") + c.content + "</r>");
    ASSERT_NE(parsed.tree, nullptr) << c.content;
    tagweaveUserOptions = tagweaveValidityWarnings;
    std::string err = stderrOf([&] {
      tagweavespecializedValidatorElement(rootOf(parsed), validator.get());
    });
    tagweaveUserOptions = 0;
    EXPECT_EQ(err, c.err) << c.model << " on " << c.content;
  }
}

// The validation done while a document is parsed (the RNAML unmarshaller's) notes each
// element's children as the parser hands them over, matches them on a model compiled once per
// element type and remembers the last verdict per type: it finds what the walk finds.
TEST_F(Validator, ValidationWhileParsingMatchesContentsAsTheWalkDoes) {
  const std::string sNoMatch =
      "Validity Warning: Content of element 's' does not match the content model.\n";
  std::vector<ContentCase> cases(std::begin(kContentCases), std::end(kContentCases));
  cases.insert(cases.end(), {
      // A name in a model that the DTD does not declare.
      {"(u, a)", "<u/><a/>", "The element 'u' is not present in the dtd\n"},
      {"(u, a)", "<v/><a/>", kNoMatch + std::string("The element 'v' is not present in the dtd\n")},
      // Elements of one type holding the same children, or others, one after the other.
      {"(s)*", "<s><a/><b/></s><s><a/><b/></s><s><a/></s><s><b/></s><s><b/></s><s><a/></s>",
       sNoMatch + sNoMatch},
      {"(#PCDATA | a)*", "<!-- c -->x<a/><!-- c --> <a>y</a>",
       "Validity Warning: Element 'a' is not EMPTY as specified.\n"},
  });
  int version = 0;
  for (const auto& c : cases) {
    std::string v = std::to_string(++version);
    tagweaveputStaticDTDTable(str("r"), str(v.c_str()),
                              validatorOf({{"r", c.model, "version CDATA #IMPLIED"},
                                           {"s", "(a, b?)", ""},
                                           {"a", "EMPTY", ""},
                                           {"b", "EMPTY", ""},
                                           {"c", "EMPTY", ""}}),
                              tagweavenewGEReferenceTable(), tagweavenewMap());
    const std::string document = "<r version='" + v + "'>" + c.content + "</r>";
    EXPECT_EQ(validated(document), c.err) << c.model << " on " << c.content;
    tw::beginLeanParse(true);
    Parsed parsed = parse(document, tagweaveValidityWarnings);
    tagweaveUserOptions = tagweaveValidityWarnings;
    std::string err = parsed.err + stderrOf([&] {
      tw::endLeanParse(tw::as<tagweaveDocument>(parsed.tree.get()));
    });
    tagweaveUserOptions = 0;
    EXPECT_EQ(err, c.err) << c.model << " on " << c.content;
  }
}

TEST_F(Validator, MatchingAParticleFromAPosition) {
  Owned<tagweaveList> children(listOf({tagweavenewElementWithName("a"),
                                       tagweavenewElementWithName("b")}));
  Owned<tagweaveObject> start(tagweavenewIterator(children.get()));
  Owned<tagweaveObject> a(str("a"));
  Owned<tagweaveObject> b(str("b"));
  Owned<tagweaveObject> afterA(
      tagweavevalidityChildren(static_cast<tagweaveIterator*>(start.get()), a.get()));
  ASSERT_NE(afterA, nullptr);
  auto* it = static_cast<tagweaveIterator*>(afterA.get());
  EXPECT_TRUE(tagweavehasNext(it));
  EXPECT_STREQ(text(tw::as<tagweaveElement>(tagweavenext(it))->name), "b");
  EXPECT_EQ(tagweavevalidityChildren(static_cast<tagweaveIterator*>(start.get()), b.get()),
            nullptr);
  // The start has not moved.
  EXPECT_TRUE(tagweaveequals(
      start.get(), Owned<tagweaveObject>(tagweavenewIterator(children.get())).get()));

  Owned<tagweaveObject> broken(tagweavenewAny());
  EXPECT_EQ(stderrOf([&] {
              EXPECT_EQ(tagweavevalidityChildren(static_cast<tagweaveIterator*>(start.get()),
                                                 broken.get()),
                        nullptr);
            }),
            "Invalid dtd in tagweavevalidityChildren.\n");
}

TEST_F(Validator, ChecksOfEachElementInDocumentOrder) {
  EXPECT_EQ(validated("<!DOCTYPE doc SYSTEM 'doc.dtd'>\n"
                      "<doc version='1'>\n"
                      "  <item id='a' bad='1'>t</item>\n"
                      "  <ref to='z'/>\n"
                      "  <item>t</item>\n"
                      "  <item kind='w' id='a'></item>\n"
                      "  <unknown><item/></unknown>\n"
                      "  <ref to='a'>x</ref>\n"
                      "  <note n='%'>text<ref to='later'/><ref/></note>\n"
                      "  <item id='later' refs='a nowhere'>t</item>\n"
                      "</doc>\n"),
            // The root's content first: it holds an element that it does not allow.
            "Validity Warning: Content of element 'doc' does not match the content model.\n"
            "The attribute 'bad' is not present in element 'item' dtd\n"
            "Validity Warning: Attribute 'id' should be defined for element 'item'.\n"
            "Validity Warning: ENUMERATION 'w' from element 'item' does not match any declared "
            "name token.\n"
            "Validity Warning: ID 'a' from element 'item' already defined.\n"
            // An empty item: "(#PCDATA)" allows it.
            "The element 'unknown' is not present in the dtd\n"
            "Validity Warning: Element 'ref' is not EMPTY as specified.\n"
            "Validity Warning: NMTOKEN '%' from element 'note' is not in NmToken form.\n"
            "Validity Warning: Attribute 'to' should be defined for element 'ref'.\n"
            // References are resolved at the end, in the order they were met.
            "Validity Warning: No referenced for IDREF 'z' from element 'ref'.\n"
            "Validity Warning: No referenced for IDREF 'nowhere' from element 'item'.\n");
}

// Each validation starts without the IDs of the one before; references find IDs met after
// them. The ID table keeps a copy of the last element checked that declares an ID attribute,
// unless an element checked after it emptied the table.
TEST_F(Validator, IdsOfEachValidationAndTheIdTable) {
  const struct {
    const char* document;
    const char* err;
    const char* inTable;
  } cases[] = {
      {"<doc version='1'><ref to='a'/><item id='a'>t</item></doc>", "", "<item id=\"a\">t\n</item>"},
      {"<doc version='1'><item id='a'>t</item><item id='a' refs='a b'>u</item></doc>",
       "Validity Warning: ID 'a' from element 'item' already defined.\n"
       "Validity Warning: No referenced for IDREF 'b' from element 'item'.\n",
       "<item id=\"a\" refs=\"a b\">u\n</item>"},
      {"<doc version='1'><item id='a'>t</item><ref to='a'/></doc>", "", nullptr},
  };
  for (const auto& c : cases)
    for (int round = 1; round <= 2; ++round) {
      EXPECT_EQ(validated(c.document), c.err) << c.document << ", validation " << round;
      std::vector<std::string> table;
      for (tagweaveObject* entry : elementsOf(EAITable))
        table.push_back(text(tagweavegetKey(entry)) + std::string(" ") +
                        flatText(tagweavegetValue(entry)));
      EXPECT_EQ(table, c.inTable ? std::vector<std::string>{std::string("id ") + c.inTable}
                                 : std::vector<std::string>{})
          << c.document;
    }
}

// The required attributes that an element does not give, in the order of its declaration.
TEST_F(Validator, MissingRequiredAttributesInDeclarationOrder) {
  Owned<tagweaveMap> validator(validatorOf(
      {{"r", "EMPTY", "a CDATA #REQUIRED b CDATA #REQUIRED c CDATA #IMPLIED d CDATA #REQUIRED"}}));
  const struct {
    const char* element;
    const char* err;
  } cases[] = {
      {"<r a='1' b='2' d='3'/>", ""},
      {"<r d='3' c='0' b='2'/>", "Validity Warning: Attribute 'a' should be defined for element 'r'.\n"},
      {"<r c='0'/>",
       "Validity Warning: Attribute 'a' should be defined for element 'r'.\n"
       "Validity Warning: Attribute 'b' should be defined for element 'r'.\n"
       "Validity Warning: Attribute 'd' should be defined for element 'r'.\n"},
  };
  for (const auto& c : cases) {
    Parsed parsed = parse(c.element);
    tagweaveUserOptions = tagweaveValidityWarnings;
    std::string err = stderrOf([&] { tagweavespecializedValidatorElement(rootOf(parsed), validator.get()); });
    tagweaveUserOptions = 0;
    EXPECT_EQ(err, c.err) << c.element;
  }
}

TEST_F(Validator, TheRootElementChoosesTheDtd) {
  const std::string body = "<item>t</item><ref to='z'/>";
  const struct {
    const char* name;
    std::string document;
    std::string err;
  } cases[] = {
      {"no document type declaration", "<doc version='1'>" + body + "</doc>",
       "Validity Warning: Attribute 'id' should be defined for element 'item'.\n"
       "Validity Warning: No referenced for IDREF 'z' from element 'ref'.\n"},
      {"no version", "<doc>" + body + "</doc>", ""},
      {"another version", "<doc version='2'>" + body + "</doc>", ""},
      {"another DTD name", "<other version='1'>" + body + "</other>", ""},
      {"a declaration naming another root",
       "<!DOCTYPE other SYSTEM 'x'><doc>" + body + "</doc>",
       // The message ends with a line feed of its own.
       "Validity Warning: The root element does not have the same name as the document name \n\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(validated(c.document), c.err) << c.name;
}

TEST_F(Validator, FailedAllocationsAreReportedAndLeaveNothingBehind) {
  // No ID reference: the referring element's copy is not safe from failing allocations yet.
  Parsed parsed = parse("<doc version='1'><item id='a'>t</item><note n='%'>x<note/></note></doc>");
  auto validate = [&] { return stderrOf([&] { tagweavevalidate(parsed.tree.get()); }); };
  tagweaveUserOptions = tagweaveValidityWarnings;
  const std::string complete = validate();
  EXPECT_EQ(complete,
            "Validity Warning: NMTOKEN '%' from element 'note' is not in NmToken form.\n"
            "Validity Warning: Content of element 'note' does not match the content model.\n");
  // Each allocation in turn fails; the sanitizer build finds what would leak or break.
  for (long n = 1;; ++n) {
    std::string err;
    {
      FailingAllocation failing(n);
      err = validate();
    }
    if (err == complete) break;
    EXPECT_NE(err.find("Out of Memory"), std::string::npos) << n << err;
  }
  tagweaveUserOptions = 0;
}

TEST_F(Validator, WithoutTheValidityOptionOnlyTheDtdMessagesArePrinted) {
  EXPECT_EQ(validated("<doc version='1'><item id='1' bad='x'/><ref to='z'/><odd/></doc>", 0),
            "The attribute 'bad' is not present in element 'item' dtd\n"
            "The element 'odd' is not present in the dtd\n");
}

TEST_F(Validator, ABrokenValidatorMapIsReported) {
  Owned<tagweaveMap> validator(validatorOf({{"r", "EMPTY", ""}}));
  Owned<tagweaveString> key(str("r"));
  tagweaveObject* declaration = tagweaveget(validator.get(), key.get());
  tagweavedelete(tagweavegetPairHead(declaration));
  tagweavesetPairHead(declaration, str("r"));  // a name where a content model belongs
  Parsed parsed = parse("<r/>");
  EXPECT_EQ(stderrOf([&] { tagweavespecializedValidatorElement(rootOf(parsed), validator.get()); }),
            "Invalid dtd in tagweavevalidityElementValid.\n");
  // An attribute list holding something else than attributes.
  tagweaveaddLast(rootOf(parsed)->attributes, tagweavenewAny());
  EXPECT_TRUE(matches(
      stderrOf([&] { tagweavespecializedValidatorElement(rootOf(parsed), validator.get()); }),
      ":tagweave/tagweave/validator:229: Invalid attribute in attribute list.\n"
      "Invalid dtd in tagweavevalidityElementValid.\n"));
}

TEST_F(Validator, TheSpecializedValidatorChecksTheLastParsedRootAfterTheElements) {
  Parsed parsed = parse("<!DOCTYPE x SYSTEM 'x'><r><a/></r>");
  Owned<tagweaveMap> validator(validatorOf({{"r", "EMPTY", ""}, {"a", "EMPTY", ""}}));
  tagweaveast = parsed.tree.get();
  tagweaveUserOptions = tagweaveValidityWarnings;
  std::string err =
      stderrOf([&] { tagweavespecializedValidator(rootOf(parsed), validator.get()); });
  tagweaveUserOptions = 0;
  tagweaveast = nullptr;
  EXPECT_EQ(err,
            "Validity Warning: Element 'r' is not EMPTY as specified.\n"
            "Validity Warning: The root element does not have the same name as the document "
            "name \n\n");
}

TEST_F(Validator, AnInternalSubsetCompilesToAValidatorMap) {
  Parsed parsed = parse(
      "<!DOCTYPE top [\n"
      "  <!-- the root -->\n"
      "  <!ELEMENT top (a*)>\n"
      "  <!ATTLIST top x CDATA #IMPLIED>\n"
      "  <!ENTITY e 'v'>\n"
      "  <!ELEMENT a EMPTY>\n"
      "  <!ATTLIST a y ID #REQUIRED>\n"
      "  <!ATTLIST top z CDATA #IMPLIED x ID #IMPLIED>\n"
      "  <!NOTATION n SYSTEM 'viewer'>\n"
      "  <!NOTATION m PUBLIC 'pub'>\n"
      "  <!ENTITY % p '<x'>\n"
      "  <?pi?>\n"
      "]>\n"
      "<top><a y='a1'/><a/><b/></top>");
  ASSERT_NE(parsed.tree, nullptr) << parsed.err;
  auto* prolog = tw::as<tagweaveProlog>(tw::as<tagweaveDocument>(parsed.tree.get())->prolog);
  tagweaveList* markup = tw::as<tagweaveDocTypeDecl>(prolog->dtddecl)->markupdecl;
  Owned<tagweaveList> before(static_cast<tagweaveList*>(tagweaveclone(markup)));

  tagweaveMap* compiled = nullptr;
  EXPECT_EQ(stderrOf([&] { compiled = tagweavegenerateValidatorStructure(markup); }),
            "Validity Warning: The entity 'p' is not properly nested with markup declaration\n");
  Owned<tagweaveMap> validator(compiled);
  ASSERT_NE(validator, nullptr);
  EXPECT_TRUE(tagweaveequals(markup, before.get()));
  // Each map puts new entries at its front; a name defined twice keeps its first definition.
  std::vector<std::string> elements;
  for (tagweaveObject* entry : elementsOf(validator.get()))
    elements.push_back(text(tagweavegetKey(entry)) + std::string(" ") +
                       flatText(tagweavegetPairHead(tagweavegetValue(entry))));
  EXPECT_EQ(elements, (std::vector<std::string>{"a EMPTY\n", "top (a*)"}));
  Owned<tagweaveString> top(str("top"));
  EXPECT_EQ(definitionsOf(tagweavegetPairTail(tagweaveget(validator.get(), top.get()))),
            (std::vector<std::string>{"z CDATA #IMPLIED", "x CDATA #IMPLIED"}));

  tagweaveUserOptions = tagweaveValidityWarnings;
  EXPECT_EQ(stderrOf([&] { tagweavespecializedValidatorElement(rootOf(parsed), validator.get()); }),
            "Validity Warning: Content of element 'top' does not match the content model.\n"
            "Validity Warning: Attribute 'y' should be defined for element 'a'.\n"
            "The element 'b' is not present in the dtd\n");
  tagweaveUserOptions = 0;

  Owned<tagweaveMap> notations(tagweavegenerateUnparsedEntityStructure(markup));
  ASSERT_NE(notations, nullptr);
  std::vector<std::string> identifiers;
  for (tagweaveObject* entry : elementsOf(notations.get()))
    identifiers.push_back(text(tagweavegetKey(entry)) + std::string(" ") +
                          flatText(tagweavegetValue(entry)));
  EXPECT_EQ(identifiers, (std::vector<std::string>{"m PUBLIC \"pub\"", "n SYSTEM \"viewer\""}));
}

TEST_F(Validator, DeclarationsOutOfPlaceAreRefused) {
  const struct {
    const char* subset;
    const char* err;
    bool compiled;
  } cases[] = {
      {"<!ATTLIST a y CDATA #IMPLIED><!ELEMENT a EMPTY>",
       "Invalid dtd in groupElementsAndAttributes.\n", false},
      {"<!ELEMENT a EMPTY><!ATTLIST b y CDATA #IMPLIED>",
       "Invalid dtd in groupElementsAndAttributes.\n", false},
      {"<!ELEMENT a EMPTY><!ELEMENT a ANY>",
       "Validity Warning: The element 'a' is declared more than once\n", true},
  };
  for (const auto& c : cases) {
    Parsed parsed = parse(std::string("<!DOCTYPE a [") + c.subset + "]><a/>");
    ASSERT_NE(parsed.tree, nullptr) << parsed.err;
    auto* prolog = tw::as<tagweaveProlog>(tw::as<tagweaveDocument>(parsed.tree.get())->prolog);
    tagweaveList* markup = tw::as<tagweaveDocTypeDecl>(prolog->dtddecl)->markupdecl;
    tagweaveconstraintsInit();  // element names compiled before count until then
    tagweaveMap* compiled = nullptr;
    EXPECT_EQ(stderrOf([&] { compiled = tagweavegenerateValidatorStructure(markup); }), c.err)
        << c.subset;
    Owned<tagweaveMap> validator(compiled);
    EXPECT_EQ(validator != nullptr, c.compiled) << c.subset;
    if (validator) {
      EXPECT_EQ(tagweavesize(validator.get()), 1u);
    }
  }
}

}  // namespace
