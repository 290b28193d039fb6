// The well-formedness and validity checks with their exact messages, the lexical forms, the
// reference tables (built-in DTDs, entities) and the content handler slots.
#include "ParseTestUtil.h"

namespace {

using namespace tagweave_test;
namespace tw = tagweave_detail;

// Each test starts with freshly initialised constraint tables and with validity warnings and
// well-formedness messages on. Syntax messages stay off, and a test that needs other bits sets the
// global itself.
class Checks : public FreshEngine {
 protected:
  void SetUp() override {
    FreshEngine::SetUp();
    // The checks record IDs, IDREFs, notation names and element names across calls, so this clears
    // them before every test. Otherwise a name registered in one test would read as a second
    // declaration in the next.
    tagweaveconstraintsInit();
    tagweaveUserOptions = tagweaveValidityWarnings | tagweaveWellFormednessMessages;
  }
  void TearDown() override {
    // tagweaveUserOptions is a global, so it goes back to 0 to keep later tests, including those
    // without this fixture, from printing.
    tagweaveUserOptions = 0;
    FreshEngine::TearDown();
  }
};

// Builds a bare element with its attributes in the order given, duplicates included; the
// uniqueness and ID checks below depend on seeing both copies of a repeated name.
Owned<tagweaveElement> element(const char* name,
                               std::initializer_list<std::pair<const char*, const char*>> atts) {
  tagweaveElement* e = tagweavenewElementWithName(name);
  for (const auto& a : atts) tagweaveaddLast(e->attributes, tagweavenewAttribute(str(a.first), str(a.second)));
  return Owned<tagweaveElement>(e);
}

// Uses at(), so an index past the attribute count throws instead of reading past the list.
tagweaveAttribute* attributeOf(tagweaveElement* e, std::size_t i) {
  return tw::as<tagweaveAttribute>(elementsOf(e->attributes).at(i));
}

// An attribute map declaring each name with its type (no default).
Owned<tagweaveMap> attributeMap(std::initializer_list<std::pair<const char*, tagweaveObject*>> types) {
  // Each value is a pair of the type and a null default, which is the shape the value and element
  // checks below look up. The key string is deleted right after tagweaveput, so the map must keep
  // what it needs of the key.
  tagweaveMap* map = tagweavenewMap();
  for (const auto& t : types) {
    tagweaveString* key = str(t.first);
    tagweaveput(map, key, tagweavenewPair(t.second, nullptr));
    tagweavedelete(key);
  }
  return Owned<tagweaveMap>(map);
}

// A name may not start with a digit or '-', but a name token may; a blank makes both fail, and so
// does the empty string. Among single high bytes, \xB7, \xC0 and \xF8 are accepted, while \xD7 and
// \xF7 are refused anywhere in the text.
TEST(Forms, NamesAndNameTokens) {
  const struct {
    const char* text;
    int name, nmtoken;
  } cases[] = {{"1a", 0, 1}, {":x", 1, 1}, {"a-b.c\xB7", 1, 1}, {"\xC0\xF8", 1, 1},
               {"\xD7", 0, 0}, {"a b", 0, 0},  {"", 0, 0},         {"-", 0, 1},
               {"m1\xF7", 0, 0}};
  // Streaming c.text after each expectation names the failing case in the output.
  for (const auto& c : cases) {
    EXPECT_EQ(tagweavenameForm(c.text), c.name) << c.text;
    EXPECT_EQ(tagweaveNmTokenForm(c.text), c.nmtoken) << c.text;
  }
  // Null input gives 0 for both forms, the same as the empty string.
  EXPECT_EQ(tagweavenameForm(nullptr), 0);
  EXPECT_EQ(tagweaveNmTokenForm(nullptr), 0);
}

// The verdict of each check is the same in both rounds; only the printing depends on the
// well-formedness bit. The entity checks on "nbsp" pass and stay silent in both rounds.
TEST_F(Checks, WellFormednessMessagesNeedTheirBit) {
  Owned<tagweaveElement> e = element("e", {{"x", "1"}, {"y", "a<b"}, {"x", "2"}});
  for (int options : {tagweaveWellFormednessMessages, tagweaveValidityWarnings}) {
    tagweaveUserOptions = options;
    bool on = options & tagweaveWellFormednessMessages;
    std::string err = stderrOf([&] {
      EXPECT_EQ(tagweavewellFormednessElementTypeMatch("a", "b"), 0);
      EXPECT_EQ(tagweavewellFormednessElementTypeMatch("a", "a"), 1);
      // "x" occurs twice among three attributes, so the check fails and reports "x" once.
      EXPECT_EQ(tagweavewellFormednessUniqueAttSpec("e", e->attributes), 0);
      // Attribute 1 is y="a<b", so this call fails; attribute 0 is x="1" and passes on the next
      // line.
      EXPECT_EQ(tagweavewellFormednessNoLessThanInAttributeValues(attributeOf(e.get(), 1)), 0);
      EXPECT_EQ(tagweavewellFormednessNoLessThanInAttributeValues(attributeOf(e.get(), 0)), 1);
      EXPECT_EQ(tagweavewellFormednessEntityDeclared("nbsp"), 1);
      EXPECT_EQ(tagweavewellFormednessNoExternalEntityReferences("nbsp"), 1);
      EXPECT_EQ(tagweavewellFormednessParsedEntity("nbsp"), 1);
    });
    EXPECT_EQ(err, on ? "The name in the element a's end-tag does not match the element type in "
                        "the start tag.\n"
                        "Attribute 'x' appears more than once in the element 'e' dtd\n"
                        "The attribute 'y' contains a < character.\n"
                      : "");
  }
  // At this point only the validity bit is left on from the loop's last round, yet the message
  // still prints, so this check does not wait for the well-formedness bit.
  EXPECT_EQ(stderrOf([] { tagweavewellFormednessInDTD("p"); }),
            "The parameter entity 'p' is refered in the DTD \n");
}

// The constraints the engine does not test pass on what a real test would refuse, and stay
// silent with every message bit set.
TEST_F(Checks, UntestedConstraintsAlwaysPass) {
  // ~0 turns on every bit, syntax messages included, so any message these checks could print would
  // show up here.
  tagweaveUserOptions = ~0;
  Parsed standalone =
      parse("<?xml version='1.0' standalone='yes'?><!DOCTYPE d SYSTEM 'x.dtd'><d/>");
  auto* document = tw::as<tagweaveDocument>(standalone.tree.get());
  ASSERT_NE(document, nullptr);
  auto* prolog = tw::as<tagweaveProlog>(document->prolog);
  ASSERT_NE(prolog, nullptr);
  auto* doctype = tw::as<tagweaveDocTypeDecl>(prolog->dtddecl);
  ASSERT_NE(doctype, nullptr);
  // Set again after parse, so the checks below run with every bit whatever parse left in the
  // global.
  tagweaveUserOptions = ~0;
  std::string err = stderrOf([&] {
    EXPECT_EQ(tagweavevalidityEntityDeclared("undeclared"), 1);
    EXPECT_EQ(tagweavewellFormednessNoRecursion("self"), 1);
    EXPECT_EQ(tagweavevalidityNotationDeclared("undeclared"), 1);
    EXPECT_EQ(tagweavewellFormednessExternalSubset(doctype), 1);
    // The document says standalone='yes' and still has an external subset, and the check passes
    // anyway; a null document passes too.
    EXPECT_EQ(tagweavevalidityStandaloneDocumentDeclaration(document), 1);
    EXPECT_EQ(tagweavevalidityStandaloneDocumentDeclaration(nullptr), 1);
    EXPECT_EQ(tagweavewellFormednessPEsinInternalSubset("p"), 1);
    EXPECT_EQ(tagweavewellFormednessPEBetweenDeclarations(nullptr), 1);
    // These return nothing that is checked here; the test only needs them to print nothing, for 0
    // and for 0xFFFE alike.
    tagweavevalidityLegalCharacter(0);
    tagweavevalidityLegalCharacter(0xFFFE);
  });
  EXPECT_EQ(err, "");
}

// A 1000-character name is cut to the message buffer: 255 characters plus the newline gives 256
// bytes. The first 19 are "Attribute '" (11 characters) followed by eight of the name's
// characters.
TEST_F(Checks, DocumentNamesAreCutToTheMessageBuffer) {
  std::string longName(1000, 'n');
  Owned<tagweaveElement> e = element(longName.c_str(), {{longName.c_str(), "1"}, {longName.c_str(), "2"}});
  std::string err = stderrOf([&] { tagweavewellFormednessUniqueAttSpec(longName.c_str(), e->attributes); });
  EXPECT_EQ(err.size(), 256u);  // 255 characters and the line end
  EXPECT_EQ(err.substr(0, 19), "Attribute 'nnnnnnnn");
}

// Runs every declaration-level check inside one capture, so the expected text below also pins down
// their order.
TEST_F(Checks, DeclarationChecks) {
  std::string err = stderrOf([] {
    // An ID attribute needs #IMPLIED or #REQUIRED (absent counts as neither).
    Owned<tagweaveObject> id(tagweavenewId()), implied(tagweavenewImplied()), fixed(tagweavenewFixed(str("x")));
    // #IMPLIED passes silently; #FIXED and a missing default both fail and each name their
    // attribute ('i', 'j') in the output.
    EXPECT_EQ(tagweavevalidityIDAttributeDefault(id.get(), implied.get(), "i"), 1);
    EXPECT_EQ(tagweavevalidityIDAttributeDefault(id.get(), fixed.get(), "i"), 0);
    EXPECT_EQ(tagweavevalidityIDAttributeDefault(id.get(), nullptr, "j"), 0);
    // With every bit off, the same #FIXED default now passes with 1. Unlike the well-formedness
    // checks, this verdict depends on the validity bit.
    tagweaveUserOptions = 0;
    EXPECT_EQ(tagweavevalidityIDAttributeDefault(id.get(), fixed.get(), "k"), 1);
    tagweaveUserOptions = tagweaveValidityWarnings;
    // Defaults against their types.
    Owned<tagweaveString> n(str("n"));
    // The first call registers "n" and the second finds it already there, which prints one
    // warning.
    tagweavevalidityUniqueNotationName(n.get());
    tagweavevalidityUniqueNotationName(n.get());
    const struct {
      tagweaveObject* type;
      const char* value;
    } defaults[] = {
        {tagweavenewCData(nullptr), "any < thing"},   {tagweavenewIdRef(), "1x"},
        {tagweavenewIdRefs(), "a b"},                 {tagweavenewIdRefs(), "a 1"},
        {tagweavenewNmTokens(), "1 2"},               {tagweavenewNmTokens(), "1 %"},
        {tagweavenewNotationType(listOf({str("n")})), "n"},
        {tagweavenewNotationType(listOf({str("n")})), "m"},
        {tagweavenewEnumeration(listOf({str("a"), str("b")})), "b"},
        {tagweavenewEnumeration(listOf({str("a")})), "c"},
    };
    // The entries are named d0 to d9, and the odd-numbered ones carry the refused defaults: "1x"
    // as IDREF, "a 1" as IDREFS, "1 %" as NMTOKENS, "m" outside its notation list and "c" outside
    // its enumeration. CDATA takes "any < thing" without complaint.
    int i = 0;
    for (const auto& d : defaults) {
      std::string name = "d" + std::to_string(i++);
      Owned<tagweaveObject> definition(tagweavenewAttDef(str(name.c_str()), d.type, tagweavenewAttValue(str(d.value))));
      tagweavevalidityAttributeDefaultLegal(tw::as<tagweaveAttDef>(definition.get()));
    }
    // ANY is not an attribute type, so this prints the structural error with its source location
    // instead of a lexical warning.
    Owned<tagweaveObject> odd(tagweavenewAttDef(str("odd"), tagweavenewAny(), tagweavenewFixed(str("v"))));
    tagweavevalidityAttributeDefaultLegal(tw::as<tagweaveAttDef>(odd.get()));
    // Element types and parameter entities.
    Owned<tagweaveString> a(str("a"));
    // The first declaration of "a" gives 1, and the second gives 0 with a warning.
    EXPECT_EQ(tagweavevalidityUniqueElementTypeDeclaration(a.get()), 1);
    EXPECT_EQ(tagweavevalidityUniqueElementTypeDeclaration(a.get()), 0);
    // The entity text "p" lacks the closing '>' of its declaration and gets reported; "q" is
    // complete and stays silent.
    Owned<tagweaveObject> open(tagweavenewPEDecl(str("p"), tagweavenewEntityValue(str("<!ELEMENT a EMPTY")), 0));
    Owned<tagweaveObject> closed(tagweavenewPEDecl(str("q"), tagweavenewEntityValue(str("<!ELEMENT a EMPTY>")), 0));
    tagweavevalidityProperDeclarationPENesting(tw::as<tagweavePEDecl>(open.get()));
    tagweavevalidityProperDeclarationPENesting(tw::as<tagweavePEDecl>(closed.get()));
  });
  const std::string lexical = "' doesn't meet the lexical constraints of its type\n";
  EXPECT_EQ(err,
            "Validity Warning: The attribute 'i' must have a declared default of #IMPLIED or #REQUIRED \n"
            "Validity Warning: The attribute 'j' must have a declared default of #IMPLIED or #REQUIRED \n"
            "Validity Warning: The notation 'n' is declared more than once\n"
            "Validity Warning: The declared default value of the attribute'd1" + lexical +
            "Validity Warning: The declared default value of the attribute'd3" + lexical +
            "Validity Warning: The declared default value of the attribute'd5" + lexical +
            "Validity Warning: The declared default value of the attribute'd7" + lexical +
            "Validity Warning: The declared default value of the attribute'd9" + lexical +
            ":tagweave/tagweave/constraints:1525: Invalid attribute type structure.\n"
            "Validity Warning: The element 'a' is declared more than once\n"
            "Validity Warning: The entity 'p' is not properly nested with markup declaration\n");
}

// Every attribute of e and of f is checked against the map, then pending IDREFs are resolved. The
// ID table carries over from e to f, which is why f's "x" counts as already defined.
TEST_F(Checks, AttributeValuesAgainstTheirTypes) {
  Owned<tagweaveMap> specs = attributeMap(
      {{"id", tagweavenewId()}, {"ref", tagweavenewIdRef()}, {"refs", tagweavenewIdRefs()},
       {"ent", tagweavenewEntity()}, {"ents", tagweavenewEntities()}, {"tok", tagweavenewNmToken()},
       {"toks", tagweavenewNmTokens()}, {"note", tagweavenewNotationType(listOf({str("n")}))},
       {"enum", tagweavenewEnumeration(listOf({str("a")}))}, {"text", tagweavenewCData(nullptr)},
       {"odd", tagweavenewAny()}});
  // "ents" with a leading blank, "refs" "y z", "text" "<" and "id" "x" produce no form message
  // here. "toks" "a %" is reported by naming only the token "%", not the whole value.
  Owned<tagweaveElement> e = element(
      "e", {{"id", "x"}, {"ref", "1y"}, {"refs", "y z"}, {"ent", "u"}, {"ents", " u"},
            {"tok", "a b"}, {"toks", "a %"}, {"note", "m"}, {"enum", "b"}, {"text", "<"},
            {"odd", "v"}, {"undeclared", "v"}});
  Owned<tagweaveElement> f = element("f", {{"id", "x"}, {"id", "1"}, {"ref", " "}});
  std::string err = stderrOf([&] {
    for (tagweaveElement* owner : {e.get(), f.get()})
      for (tagweaveObject* a : elementsOf(owner->attributes))
        tagweavevalidityAttributeValueType(tw::as<tagweaveAttribute>(a), specs.get(), owner);
    // Every IDREF registered above is listed because no ID matches it. That includes '1y', which
    // was already refused for its form.
    tagweavevalidityIDReferences();
  });
  EXPECT_EQ(err,
            "Validity Warning: IDREF '1y' from element 'e' is not in Name form.\n"
            "Validity Warning: No unparsed entity referenced by ENTITY 'u' from element 'e'.\n"
            "Validity Warning: NMTOKEN 'a b' from element 'e' is not in NmToken form.\n"
            "Validity Warning: NMTOKENS '%' from element 'e' is not in NmTokens form.\n"
            "Validity Warning: NOTATION 'm' from element 'e' does not match any declared notation.\n"
            "Validity Warning: ENUMERATION 'b' from element 'e' does not match any declared name token.\n"
            ":tagweave/tagweave/constraints:510: Invalid attribute value type structure.\n"
            "The attribute 'undeclared' is not present in element 'e' dtd\n"
            "Validity Warning: ID 'x' from element 'f' already defined.\n"
            "Validity Warning: ID '1' from element 'f' is not in Name form.\n"
            "Validity Warning: IDREF ' ' from element 'f' is not in Name form.\n"
            // References resolve at the end, in the order they were met.
            "Validity Warning: No referenced for IDREF '1y' from element 'e'.\n"
            "Validity Warning: No referenced for IDREF 'y' from element 'e'.\n"
            "Validity Warning: No referenced for IDREF 'z' from element 'e'.\n"
            "Validity Warning: No referenced for IDREF ' ' from element 'f'.\n");
  // An IDREFS value that begins with a blank registers nothing; "y z" registered two.
  EXPECT_EQ(elementsOf(idRefs).size(), 4u);
  // Without the validity bit only the "always" messages remain.
  tagweaveconstraintsInit();
  // After the tables are cleared and every bit is off, f's repeated ID, bad forms and unresolved
  // IDREF all stay silent.
  tagweaveUserOptions = 0;
  err = stderrOf([&] {
    for (tagweaveObject* a : elementsOf(f->attributes))
      tagweavevalidityAttributeValueType(tw::as<tagweaveAttribute>(a), specs.get(), f.get());
    tagweavevalidityIDReferences();
  });
  EXPECT_EQ(err, "");
}

// With three ID attributes there are two warnings, one for each ID after the first. Two notation
// attributes give one "more than one" warning and one "empty" warning each. "u" is not in the map
// and draws nothing.
TEST_F(Checks, ElementLevelChecks) {
  Owned<tagweaveMap> specs = attributeMap({{"i", tagweavenewId()}, {"j", tagweavenewId()},
                                           {"k", tagweavenewId()},
                                           {"n", tagweavenewNotationType(listOf({str("x")}))},
                                           {"m", tagweavenewNotationType(listOf({str("x")}))}});
  Owned<tagweaveElement> e =
      element("e", {{"i", "1"}, {"j", "2"}, {"u", "3"}, {"k", "4"}, {"n", "x"}, {"m", "x"}});
  Owned<tagweaveString> required1(str("r1")), required2(str("r2"));
  // The check removes names from this list as it goes, so it ends empty (checked below) even
  // though neither r1 nor r2 is given.
  tagweaveList* required = listOf({required1.get(), required2.get()});
  Owned<tagweaveObject> fixed(tagweavenewFixed(str("v")));
  // A #FIXED value is compared whole: neither a value that begins with it nor one it begins
  // with matches.
  Owned<tagweaveObject> fixedLonger(tagweavenewFixed(str("vw")));
  Owned<tagweaveElement> g = element("g", {{"a", "v"}, {"b", "vw"}});
  // The document type is named "root" but the root element is "other", which fails with a message
  // followed by an extra blank line.
  Owned<tagweaveDocument> document(tagweavenewDocument(
      tagweavenewProlog(nullptr, tagweavenewList(),
                        tagweavenewPair(tagweavenewDocTypeDecl(str("root"), nullptr, tagweavenewList()),
                                        tagweavenewList())),
      tagweavenewElementWithName("other"), tagweavenewList()));
  std::string err = stderrOf([&] {
    tagweavevalidityOneIDperElementType(e.get(), specs.get());
    tagweavevalidityOneNotationPerElementType(e.get(), specs.get());
    tagweavevalidityNoNotationonEmptyElement(e.get(), specs.get());
    tagweavevalidityRequiredAttribute(required, e.get());
    // Attribute 0 of e is i="1", which differs from "v", so this call warns.
    tagweavevalidityFixedAttributeDefault(attributeOf(e.get(), 0), tw::as<tagweaveFixed>(fixed.get()), e.get());
    // "v" against "v" is the only silent one of the four #FIXED checks.
    tagweavevalidityFixedAttributeDefault(attributeOf(g.get(), 0),
                                          tw::as<tagweaveFixed>(fixed.get()), g.get());
    tagweavevalidityFixedAttributeDefault(attributeOf(g.get(), 1),
                                          tw::as<tagweaveFixed>(fixed.get()), g.get());
    tagweavevalidityFixedAttributeDefault(attributeOf(g.get(), 0),
                                          tw::as<tagweaveFixed>(fixedLonger.get()), g.get());
    EXPECT_EQ(tagweavevalidityRootElementType(document.get()), 0);
  });
  EXPECT_EQ(err,
            "Validity Warning: The element 'e' has more than one ID.\n"
            "Validity Warning: The element 'e' has more than one ID.\n"
            "Validity Warning: Element 'e'has more than one notation attribute specified\n"
            "Validity Warning: Element 'e' is empty and containt a notation attribute\n"
            "Validity Warning: Element 'e' is empty and containt a notation attribute\n"
            "Validity Warning: Attribute 'r1' should be defined for element 'e'.\n"
            "Validity Warning: Attribute 'r2' should be defined for element 'e'.\n"
            "Validity Warning: Fixed attribute '1' from element 'e' does not match it's default "
            "value 'v'.\n"
            "Validity Warning: Fixed attribute 'vw' from element 'g' does not match it's default "
            "value 'v'.\n"
            "Validity Warning: Fixed attribute 'v' from element 'g' does not match it's default "
            "value 'vw'.\n"
            "Validity Warning: The root element does not have the same name as the document "
            "name \n\n");
  EXPECT_EQ(tagweavesize(required), 0u);
  // Frees the now-empty list itself; its strings belong to required1 and required2.
  tagweavedeletelight(required, 1);
}

TEST_F(Checks, MessagesAreNotPrintedWhenMemoryRunsOut) {
  Owned<tagweaveElement> e = element("e", {{"ref", "1"}});
  tagweaveAttribute* ref = attributeOf(e.get(), 0);
  // The first allocation fails, so the IDREF check reports running out of memory, with a source
  // location, instead of its usual warning.
  FailingAllocation fail(1);
  std::string err = stderrOf([&] { tagweavevalidityIDREF(ref, e.get()); });
  EXPECT_TRUE(matches(err, ":tagweave/tagweave/constraints:[0-9]+: Out of Memory\n")) << err;
}

// Each call registers a map keyed by "first" or "second" under the same name and version. The
// second call warns about the duplicate, yet its map is the one the lookups return.
TEST_F(Checks, StaticDtdTable) {
  auto entry = [](const char* version) {
    tagweaveMap* validator = tagweavenewMap();
    tagweaveString* key = str(version);  // a recognisable validator map per version
    tagweaveput(validator, key, tagweavenewAny());
    tagweavedelete(key);
    tagweaveputStaticDTDTable(str("rnaml"), str("1.1"), validator, tagweavenewGEReferenceTable(),
                              tagweavenewMap());
  };
  EXPECT_EQ(stderrOf([&] { entry("first"); }), "");
  EXPECT_EQ(stderrOf([&] { entry("second"); }),
            "Warning: Static DTD table already contains an entry for rnaml version 1.1.\n");
  // A lookup needs both the exact name and the exact version; a null or other version, or another
  // name, finds nothing.
  EXPECT_EQ(tagweavegetValidatorStructure("rnaml", nullptr), nullptr);
  EXPECT_EQ(tagweavegetValidatorStructure("rnaml", "1.0"), nullptr);
  EXPECT_EQ(tagweavegetValidatorStructure("other", "1.1"), nullptr);
  // The result is held by Owned and freed with reset(), yet the next lookup still finds the
  // "second" entry, so freeing a returned map leaves the table's entry in place.
  Owned<tagweaveMap> copy(tagweavegetValidatorStructure("rnaml", "1.1"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(tagweavesize(copy.get()), 1u);
  Owned<tagweaveString> second(str("second"));
  EXPECT_TRUE(tagweavecontainsKey(copy.get(), second.get()));
  copy.reset();
  Owned<tagweaveMap> again(tagweavegetValidatorStructure("rnaml", "1.1"));
  EXPECT_TRUE(tagweavecontainsKey(again.get(), second.get()));
}

TEST_F(Checks, EntityTables) {
  // amp and lt come back as character references, quot as the character itself, and an unknown
  // name as an empty string rather than null.
  EXPECT_STREQ(tagweavegetGEntity("amp"), "&#38;");
  EXPECT_STREQ(tagweavegetGEntity("lt"), "&#60;");
  EXPECT_STREQ(tagweavegetGEntity("quot"), "\"");
  EXPECT_STREQ(tagweavegetGEntity("nbsp"), "");
  // A second value for "e" is ignored, so the first one stays, and a null name is ignored too.
  tagweaveputGEntity("e", "x");
  tagweaveputGEntity("e", "y");
  tagweaveputGEntity(nullptr, "z");
  EXPECT_STREQ(tagweavegetGEntity("e"), "x");
  tagweaveputPEntity("p", "1");
  EXPECT_STREQ(tagweavegetPEntity("p"), "1");
  // Parameter and general entities live in separate tables, so "p" is not found as a general
  // entity.
  EXPECT_STREQ(tagweavegetGEntity("p"), "");
  // A DTD's tables replace the document's: its own entities stay known, the predefined ones too.
  ReferenceTable* dtdEntities = tagweavenewGEReferenceTable();
  tagweaveputReferenceTable(dtdEntities, "d", str("D"));
  Owned<tagweaveObject> dtd(tagweavenewPair(tagweavenewMap(), tagweavenewPair(dtdEntities, tagweavenewMap())));
  // The pair holds a map, then a pair of the general-entity table and another map. Installing it
  // replaces the document's general entities ("e" is gone) but leaves the parameter table as it
  // was ("p" still gives "1").
  tagweavesetReferenceTables(dtd.get());
  EXPECT_STREQ(tagweavegetGEntity("e"), "");
  EXPECT_STREQ(tagweavegetGEntity("d"), "D");
  EXPECT_STREQ(tagweavegetGEntity("amp"), "&#38;");
  EXPECT_STREQ(tagweavegetPEntity("p"), "1");
  tagweavesetReferenceTables(nullptr);  // ignored
  EXPECT_STREQ(tagweavegetGEntity("d"), "D");
  EXPECT_EQ(tagweavegetCharacterReferenceTable(321), 'A');
  EXPECT_EQ(static_cast<unsigned char>(tagweavegetCharacterReferenceTable(233)), 0xE9);
}

TEST_F(Checks, IdTableIsEmptied) {
  // One element registered under "x" makes one entry, and clearing leaves none.
  tagweaveputEAIDTable(tagweavenewElementWithName("a"), "x");
  EXPECT_EQ(tagweavesize(EAITable), 1u);
  tagweaveclearEAIDTable();
  EXPECT_EQ(tagweavesize(EAITable), 0u);
}

}  // namespace
