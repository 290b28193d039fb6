// The parser: what documents give (tree, result, exact messages for each option setting),
// the content handlers' events, the choice of a built-in DTD, the state reset between
// documents, and the documents that must fail alone and fast: non-XML input, unreadable
// input, entity bombs and recursion, stacks too deep. Under the sanitizer build the leak
// checker also sees that stopped documents free what they had built.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <random>

#include "FixtureDocument.h"
#include "GzipDamage.h"
#include "ParseTestUtil.h"

namespace {

using namespace tagweave_test;
namespace tw = tagweave_detail;

constexpr int kAllMessages =
    tagweaveValidityWarnings | tagweaveWellFormednessMessages | tagweaveSyntaxMessages;

// A built-in DTD "rnaml" version 1.1 whose entity table adds "rn" to the predefined ones and
// whose unparsed-entity map holds "u".
void registerRnamlDtd() {
  ReferenceTable* entities = tagweavenewGEReferenceTable();
  tagweaveputReferenceTable(entities, "rn", str("RNAML"));
  tagweaveMap* unparsed = tagweavenewMap();
  tagweaveString* key = str("u");
  tagweaveput(unparsed, key, tagweavenewSystemExternalID(str("u.bin")));
  tagweavedelete(key);
  tagweaveputStaticDTDTable(str("rnaml"), str("1.1"), tagweavenewMap(), entities, unparsed);
}

class Parser : public FreshEngine {
 protected:
  void SetUp() override {
    FreshEngine::SetUp();
    registerRnamlDtd();
  }
};

// The text of the character data, CDATA sections, comments and PIs of an element, and its
// child elements as <name>, in document order.
std::string contentOf(tagweaveElement* element) {
  std::string text;
  for (tagweaveObject* child : elementsOf(tw::as<tagweaveContent>(element->content)->list)) {
    if (auto* data = tw::as<tagweaveCharData>(child)) text += data->str->str;
    if (auto* cdata = tw::as<tagweaveCData>(child)) text += "[" + std::string(cdata->data->str) + "]";
    if (auto* comment = tw::as<tagweaveComment>(child)) text += "{" + std::string(comment->str->str) + "}";
    if (auto* pi = tw::as<tagweavePI>(child)) text += "?" + std::string(pi->pitarget->str) + "?";
    if (auto* e = tw::as<tagweaveElement>(child)) text += "<" + std::string(e->name->str) + ">";
  }
  return text;
}

struct DocumentCase {
  const char* name;
  std::string input;
  int result;
  bool tree;
  const char* errQuiet;  // standard error with every message switched off
  const char* errAll;    // and with every message switched on
};

TEST_F(Parser, ResultsAndMessagesByOption) {
  const std::string pdb =
      "HEADER    RIBONUCLEIC ACID                        01-JAN-00   1ABC\n"
      "ATOM      1  P     G A   1      10.000  10.000  10.000  1.00  0.00           P\n";
  const DocumentCase cases[] = {
      {"empty input", "", 0, false, "", "tagweave:1:syntax error\n"},
      {"a PDB file", pdb, 0, false, "", "tagweave:1:syntax error\n"},
      {"text after the root", "<a/>x", 0, false, "", "tagweave:1:syntax error\n"},
      {"end tag of another name", "<a></b>", 2, false, "",
       "The name in the element a's end-tag does not match the element type in the start tag.\n"},
      {"attribute twice", "<a x=\"1\" x=\"2\"/>", 2, false, "",
       "Attribute 'x' appears more than once in the element 'a' dtd\n"},
      // The first attribute whose name comes again is named, not the first repeat met.
      {"attributes twice", "<a x='1' y='2' y='3' x='4'/>", 2, false, "",
       "Attribute 'x' appears more than once in the element 'a' dtd\n"},
      {"literal < in a value", "<a v='a<b'/>", 2, false, "",
       "The attribute 'v' contains a < character.\n"},
      {"< from an entity's text", "<!DOCTYPE a [<!ENTITY e 'x<y'>]><a v='&e;'/>", 2, false, "",
       "The attribute 'v' contains a < character.\n"},
      {"< from references", "<a v='&lt;&#60;'/>", 0, true, "", ""},
      {"unknown version, start tag", "<!DOCTYPE rnaml><rnaml version='1.0'></rnaml>", 0, true,
       "Unable to retrieve rnaml dtd version 1.0.  File content will not be validated.\n",
       "Unable to retrieve rnaml dtd version 1.0.  File content will not be validated.\n"},
      {"unknown version, empty tag", "<!DOCTYPE rnaml><rnaml version='2'/>", 0, true,
       "Unable to retrieve rnaml dtd version 2.\n", "Unable to retrieve rnaml dtd version 2.\n"},
      {"version of control bytes", "<!DOCTYPE rnaml><rnaml version='1.&#27;&#7;'/>", 0, true,
       "Unable to retrieve rnaml dtd version 1.\\x1b\\x07.\n",
       "Unable to retrieve rnaml dtd version 1.\\x1b\\x07.\n"},
      {"no version", "<!DOCTYPE rnaml><rnaml/>", 0, true, "Unable to retrieve rnaml dtd version .\n",
       "Unable to retrieve rnaml dtd version .\n"},
      {"known version", "<!DOCTYPE rnaml><rnaml version='1.1'/>", 0, true, "", ""},
      // The root's own attributes are read before its version chooses the DTD.
      {"unparsed entity in a value",
       "<!DOCTYPE rnaml><rnaml version='1.1' a='&u;'><b a='&u;'/></rnaml>", 2, false, "",
       "Warning: entity 'u' is not expanded.\n"
       "The entity reference 'u' contain the name of an unparsed entity.\n"},
      {"starred #PCDATA alone", "<!DOCTYPE a [<!ELEMENT a (#PCDATA)*>]><a/>", 0, false, "",
       "tagweave:1:syntax error\n"},
      {"mixed content", "<!DOCTYPE a [<!ELEMENT a (#PCDATA|b)*><!ELEMENT b (#PCDATA)>]><a/>", 0,
       true, "", ""},
      {"content model name", "<!DOCTYPE a [<!ELEMENT a empty>]><a/>", 2, false,
       "EMPTY or ANY required.", "EMPTY or ANY required."},
      {"standalone value", "<?xml version='1.0' standalone='maybe'?><a/>", 2, false,
       "\"yes\" or \"no\" required in standalone declaration.",
       "\"yes\" or \"no\" required in standalone declaration."},
      {"missing DTD file", "<!DOCTYPE a SYSTEM 'no/such/file.dtd'><a/>", 0, true,
       "Unable to find DTD file.\n", "Unable to find DTD file.\n"},
      {"DTD path of a folder", "<!DOCTYPE a SYSTEM '/'><a/>", 0, true, "Unable to find DTD file.\n",
       "Unable to find DTD file.\n"},
      {"public DTD", "<!DOCTYPE a PUBLIC 'p' 'q'><a/>", 0, true, "Unable to find DTD file.\n",
       "Unable to find DTD file.\n"},
      {"built-in DTD named", "<!DOCTYPE rnaml SYSTEM 'no/such/file.dtd'><rnaml version='1.1'/>", 0,
       true, "", ""},
      {"ID attribute with a default",
       "<!DOCTYPE a [<!ATTLIST a i ID 'x' n NMTOKENS '1 %'>]><a/>", 0, true, "",
       "Validity Warning: The attribute 'i' must have a declared default of #IMPLIED or "
       "#REQUIRED \n"
       "Validity Warning: The declared default value of the attribute'n' doesn't meet the "
       "lexical constraints of its type\n"},
      {"notation declared twice",
       "<!DOCTYPE a [<!NOTATION n PUBLIC 'p'><!NOTATION n SYSTEM 's'>]><a/>", 0, true, "",
       "Validity Warning: The notation 'n' is declared more than once\n"},
      // Control bytes are refused in values and literals as in content, not cut at.
      {"NUL in a value", std::string("<a id='m\0 1'/>", 14), 0, false, "",
       "tagweave:1:syntax error\n"},
      {"control byte in a value", "<a id='m\x01 1'/>", 0, false, "", "tagweave:1:syntax error\n"},
      {"control byte in an entity value", "<!DOCTYPE a [<!ENTITY e 'x\x02y'>]><a/>", 0, false, "",
       "tagweave:1:syntax error\n"},
      {"control byte in a literal", "<!DOCTYPE a SYSTEM 'x\x0Cy'><a/>", 0, false, "",
       "tagweave:1:syntax error\n"},
      // A character reference must refer to a character of XML or a control character other
      // than NUL (which gives its byte), however many its digits.
      {"reference to NUL", "<a>&#0;</a>", 2, false, "",
       "The character reference '&#0;' does not refer to a legal character.\n"},
      {"reference to a surrogate", "<a v='&#xD800;'/>", 2, false, "",
       "The character reference '&#xD800;' does not refer to a legal character.\n"},
      {"reference beyond the last character", "<a>&#x110000;</a>", 2, false, "",
       "The character reference '&#x110000;' does not refer to a legal character.\n"},
      {"reference of many digits", "<a>&#4294967361;</a>", 2, false, "",
       "The character reference '&#4294967361;' does not refer to a legal character.\n"},
      {"reference to a control character", "<!DOCTYPE a [<!ENTITY e '&#1;'>]><a/>", 0, true, "",
       ""},
      {"reference to U+FFFF", "<a>&#xFFFF;</a>", 2, false, "",
       "The character reference '&#xFFFF;' does not refer to a legal character.\n"},
      // The engine reads single bytes: a UTF-8 byte-order mark is skipped, UTF-16 refused (the
      // caller says why).
      {"UTF-8 byte-order mark", "\xEF\xBB\xBF<?xml version='1.0'?><a/>", 0, true, "", ""},
      {"UTF-16", utf16("<?xml version='1.0'?><a/>", false, true), 2, false, "", ""},
  };
  for (const DocumentCase& c : cases) {
    for (int options : {0, kAllMessages}) {
      tagweaveconstraintsInit();
      Parsed parsed = parse(c.input, options);
      EXPECT_EQ(parsed.result, c.result) << c.name << ", options " << options;
      EXPECT_EQ(parsed.tree != nullptr, c.tree) << c.name << ", options " << options;
      EXPECT_EQ(parsed.err, options ? c.errAll : c.errQuiet) << c.name << ", options " << options;
      EXPECT_EQ(parsed.fatal, 0) << c.name;
    }
  }
}

TEST_F(Parser, EachBitSwitchesItsOwnMessages) {
  // The end-tag message needs the well-formedness bit, the syntax error the syntax bit.
  EXPECT_EQ(parse("<a></b>", tagweaveValidityWarnings | tagweaveSyntaxMessages).err, "");
  EXPECT_NE(parse("<a></b>", tagweaveWellFormednessMessages).err, "");
  EXPECT_EQ(parse("<a>", tagweaveValidityWarnings | tagweaveWellFormednessMessages).err, "");
  EXPECT_EQ(parse("\n\n<a>", tagweaveSyntaxMessages).err, "tagweave:3:syntax error\n");
}

const char* const kFixture =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!-- before -->\n"
    "<!DOCTYPE r [\n"
    "  <!ELEMENT r ANY>\n"
    "  <!ENTITY e \"E&#33;\">\n"
    "  <!ENTITY % p \"<!ELEMENT q EMPTY>\">\n"
    "  %p;\n"
    "]>\n"
    "<r id=\"1\" t='a&amp;b'>text &e; a&#65;b<q/><![CDATA[<raw>]]><?pi data?><!-- c -->\r\n"
    "  <s x=\"&quot;\">in s</s></r>\n"
    "<!-- after -->\n";

TEST_F(Parser, BuildsTheDocumentTree) {
  Parsed parsed = parse(kFixture);
  ASSERT_EQ(parsed.result, 0);
  EXPECT_EQ(parsed.err, "");
  auto* document = tw::as<tagweaveDocument>(parsed.tree.get());
  ASSERT_NE(document, nullptr);

  auto* prolog = tw::as<tagweaveProlog>(document->prolog);
  auto* xmldecl = tw::as<tagweaveXMLDecl>(prolog->xmldecl);
  EXPECT_STREQ(xmldecl->version->str, "1.0");
  EXPECT_STREQ(xmldecl->encoding->str, "UTF-8");
  EXPECT_EQ(xmldecl->sddecl, -1);
  EXPECT_EQ(elementsOf(prolog->misc1).size(), 1u);
  EXPECT_EQ(elementsOf(prolog->misc2).size(), 0u);
  auto* doctype = tw::as<tagweaveDocTypeDecl>(prolog->dtddecl);
  EXPECT_STREQ(doctype->name->str, "r");
  EXPECT_EQ(doctype->externalid, nullptr);
  std::vector<tagweaveObject*> markup = elementsOf(doctype->markupdecl);
  ASSERT_EQ(markup.size(), 4u);  // r, e, p and the q that %p; brought in
  EXPECT_STREQ(tw::as<tagweaveElementDecl>(markup[3])->name->str, "q");
  EXPECT_NE(tw::as<tagweaveEmpty>(tw::as<tagweaveElementDecl>(markup[3])->contentspec), nullptr);

  tagweaveElement* root = rootOf(parsed);
  EXPECT_STREQ(root->name->str, "r");
  std::vector<tagweaveObject*> attributes = elementsOf(root->attributes);
  ASSERT_EQ(attributes.size(), 2u);
  EXPECT_STREQ(tw::as<tagweaveAttribute>(attributes[1])->value->str, "a&b");
  EXPECT_EQ(contentOf(root), "text E! aAb<q>[<raw>]?pi?{ c }\n  <s>");
  auto* s = tw::as<tagweaveElement>(elementsOf(tw::as<tagweaveContent>(root->content)->list).back());
  EXPECT_STREQ(tw::as<tagweaveAttribute>(elementsOf(s->attributes)[0])->value->str, "\"");
  EXPECT_EQ(contentOf(s), "in s");
  EXPECT_EQ(elementsOf(document->misc).size(), 1u);
}

// The fixture document as the printers write it reads back, its stylesheet link a processing
// instruction of the prolog. Its document type declaration is left out: the printers write
// each declaration's external flag in it, which no document holds.
TEST_F(Parser, ReadsBackThePrintedFixture) {
  for (std::string printed : {kFixtureFlat, kFixtureIndented}) {
    std::size_t doctype = printed.find("<!DOCTYPE");
    printed.erase(doctype, printed.find("]>", doctype) + 2 - doctype);
    Parsed parsed = parse(printed, kAllMessages);
    ASSERT_EQ(parsed.result, 0) << printed;
    EXPECT_EQ(parsed.err, "");
    auto* document = tw::as<tagweaveDocument>(parsed.tree.get());
    ASSERT_NE(document, nullptr) << printed;
    std::vector<tagweaveObject*> misc = elementsOf(tw::as<tagweaveProlog>(document->prolog)->misc1);
    ASSERT_EQ(misc.size(), 2u);
    auto* stylesheet = tw::as<tagweavePI>(misc[0]);
    ASSERT_NE(stylesheet, nullptr);
    EXPECT_STREQ(stylesheet->pitarget->str, "xml-stylesheet");
    EXPECT_STREQ(stylesheet->piparam->str, "type=&#34;text/css&#34;");
    EXPECT_NE(tw::as<tagweaveComment>(misc[1]), nullptr);
    EXPECT_STREQ(rootOf(parsed)->name->str, "rnaml");
    std::vector<tagweaveObject*> after = elementsOf(document->misc);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_STREQ(tw::as<tagweavePI>(after[0])->pitarget->str, "done");
  }
}

TEST_F(Parser, ReportsTheDocumentToTheHandlers) {
  EventLog log;
  Parsed parsed = parse(kFixture);
  EXPECT_EQ(EventLog::events(),
            (std::vector<std::string>{"start document", "start r id=1 t=a&b",
                                      "chars 'text E! aAb' 0 11", "start q", "end q",
                                      // A CDATA section is character data too.
                                      "chars '<raw>' 0 5", "chars '\n  ' 0 3", "start s x=\"",
                                      "chars 'in s' 0 4",
                                      "end s", "end r", "end document"}));
}

TEST_F(Parser, HandlersStopWithTheDocument) {
  EventLog log;
  // Calls made before the failure stand; no end calls follow.
  parse("<a>x<b></c></a>");
  EXPECT_EQ(EventLog::events(),
            (std::vector<std::string>{"start document", "start a", "chars 'x' 0 1", "start b",
                                      "end c"}));
  EventLog::events().clear();
  parse("<a x='1' x='2'>y</a>");
  EXPECT_EQ(EventLog::events(), (std::vector<std::string>{"start document"}));
}

TEST_F(Parser, HandlerSlotsAreReadAtEachCall) {
  EventLog log;
  tagweavesetDocumentContentHandler(EventLog::startDocument, nullptr);
  tagweavesetCharDataContentHandler(nullptr);
  parse("<a>x</a>");
  tagweavesetElementContentHandler(nullptr, nullptr);
  parse("<b/>");
  EXPECT_EQ(EventLog::events(),
            (std::vector<std::string>{"start document", "start a", "end a", "start document"}));
}

// A tag read whole and the same tag read in pieces (blanks before its ">") give the same root,
// handler calls, messages and failure.
TEST_F(Parser, TagsReadWholeOrInPiecesAgree) {
  const std::string longName(100, 'n');
  const struct {
    const char* name;
    std::string whole, pieces;
  } cases[] = {
      {"nested elements", "<r><a>t</a><b/>x</r>", "<r\n><a\t>t</a\r\n><b/>x</r >"},
      {"odd name characters", "<r><_:\xC0-.9\xB7>x</_:\xC0-.9\xB7></r>",
       "<r ><_:\xC0-.9\xB7 >x</_:\xC0-.9\xB7 ></r >"},
      {"end tag of another name", "<r>\n<a>\n</b>\n</r>", "<r >\n<a >\n</b >\n</r >"},
      {"end tag at the end of input", "<r><a></a></r>", "<r ><a ></a ></r >"},
      {"unclosed elements", "<r>\n<a>", "<r >\n<a >"},
      {"end tag closed as empty", "<r><a></a/></r>", "<r ><a ></a /></r >"},
      {"root end tag closed as empty", "<r></r/>", "<r ></r />"},
      {"tag after the root", "<r></r>\n<a>", "<r ></r >\n<a >"},
      {"name beginning with a digit", "<r><1a></1a></r>", "<r ><1a ></1a ></r >"},
      {"long name", "<r><" + longName + "></" + longName + "></r>",
       "<r ><" + longName + " ></" + longName + " ></r >"},
      {"tags from an entity's text", "<!DOCTYPE r [<!ENTITY e '<a>x</a>'>]><r>&e;</r>",
       "<!DOCTYPE r [<!ENTITY e '<a >x</a >'>]><r >&e;</r >"},
  };
  auto run = [](const std::string& input) {
    EventLog log;
    Parsed parsed = parse(input, kAllMessages);
    std::string outcome = std::to_string(parsed.result) + "\n" + parsed.err + "\n" +
                          tw::parseFailure() + "\n" +
                          (rootOf(parsed) ? flatText(rootOf(parsed)) : "(no tree)");
    for (const std::string& event : EventLog::events()) outcome += "\n" + event;
    return outcome;
  };
  for (const auto& c : cases) EXPECT_EQ(run(c.whole), run(c.pieces)) << c.name;
}

// A character reference gives its character whole: one byte below 256, UTF-8 above, and the
// text after it is kept.
TEST_F(Parser, CharacterReferencesKeepTheirCharacter) {
  Parsed parsed = parse("<!DOCTYPE a [<!ENTITY e '&#8364;'>]>"
                        "<a v='&#256;x&#x10FFFF;'>&#321;&#xE9;&#9;z&e;&#xFFFD;</a>");
  ASSERT_NE(rootOf(parsed), nullptr) << parsed.err;
  auto* value = tw::as<tagweaveAttribute>(elementsOf(rootOf(parsed)->attributes)[0])->value;
  EXPECT_STREQ(value->str, "\xC4\x80x\xF4\x8F\xBF\xBF");
  EXPECT_EQ(contentOf(rootOf(parsed)), "\xC5\x81\xE9\tz\xE2\x82\xAC\xEF\xBF\xBD");
  // A control character other than NUL gives its byte, in values as in content.
  parsed = parse("<a v='a&#1;b&#x1F;'>&#8;&#x0B;c</a>");
  ASSERT_NE(rootOf(parsed), nullptr) << parsed.err;
  value = tw::as<tagweaveAttribute>(elementsOf(rootOf(parsed)->attributes)[0])->value;
  EXPECT_STREQ(value->str, "a\001b\037");
  EXPECT_EQ(contentOf(rootOf(parsed)), "\010\013c");
}

// Text cut into many tokens by line ends or references is capped as a whole, and one token
// as it is: a document whose literal, run of character data or name never ends fails when the
// text passes 16 MiB. Text of exactly 16 MiB is read, one byte more is not.
TEST_F(Parser, LongTextIsCappedAsAWhole) {
  const std::string line = std::string(79, 'x') + "\n";
  const std::string withAmp = std::string(999, 'x') + "&amp;";
  const std::string withCharRef = std::string(999, 'x') + "&#65;";
  const struct {
    const char* head;
    std::string unit;
    const char* kind;
    const char* tail;  // what closes a text of exactly the cap; null: not tried
  } cases[] = {
      {"<a v='", line, "attribute value", nullptr},
      {"<a v='", withAmp, "attribute value", nullptr},
      {"<a>", withAmp, "run of character data", nullptr},
      {"<a>", withCharRef, "run of character data", "</a>"},
      {"<!--", line, "comment", nullptr},
      {"<a><![CDATA[", line, "CDATA section", nullptr},
      {"<?t ", line, "processing instruction", nullptr},
      {"<!DOCTYPE a [<!ENTITY e '", line, "entity value", nullptr},
      {"<!DOCTYPE a SYSTEM '", line, "literal", nullptr},
      // One token.
      {"<a v='", "x", "attribute value", "'/>"},
      {"<a>", "x", "run of character data", "</a>"},
      {"<", "x", "name", "/>"},
  };
  // The text of `size` characters made of `unit`, a reference counting as one.
  auto textOf = [](const std::string& unit, std::size_t size) {
    std::size_t unitSize = unit.size();
    for (std::size_t at = unit.find('&'); at != std::string::npos; at = unit.find('&', at + 1))
      unitSize -= unit.find(';', at) - at;
    std::string text, piece = unit;
    for (std::size_t count = size / unitSize; count > 0; count /= 2, piece += piece)
      if (count % 2) text += piece;
    return text.append(size % unitSize, 'x');
  };
  const std::string capMessage = "The document has more than 16 MiB of text in one ";
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.head) + c.unit.substr(0, 5));
    FILE* endless = endlessFile(c.head, c.unit);
    Parsed parsed = parseFile(endless);
    std::fclose(endless);
    EXPECT_EQ(parsed.result, 2);
    EXPECT_EQ(parsed.tree, nullptr);
    EXPECT_EQ(parsed.fatal, 0);
    EXPECT_EQ(parsed.err, capMessage + c.kind + ".\n");
    EXPECT_EQ(contentOf(rootOf(parse("<a>next</a>"))), "next");
    if (!c.tail) continue;
    const std::size_t cap = tw::kMaxTextSize;
    parsed = parse(c.head + textOf(c.unit, cap) + c.tail);
    EXPECT_NE(rootOf(parsed), nullptr);
    EXPECT_EQ(parsed.err, "");
    parsed = parse(c.head + textOf(c.unit, cap + 1) + c.tail);
    EXPECT_EQ(parsed.result, 2);
    EXPECT_EQ(parsed.fatal, 0);
    EXPECT_EQ(parsed.err, capMessage + c.kind + ".\n");
  }
}

TEST_F(Parser, ChosenDtdServesTheEntities) {
  // The built-in DTD's table replaces the one the internal subset filled.
  Parsed parsed = parse("<!DOCTYPE rnaml [<!ENTITY mine 'M'>]><rnaml version='1.1'>"
                        "[&mine;|&rn;|&amp;]</rnaml>");
  ASSERT_NE(rootOf(parsed), nullptr);
  EXPECT_EQ(contentOf(rootOf(parsed)), "[|RNAML|&]");
}

// An entity reference in content or in an attribute value that the tables do not know still
// expands to nothing, with a warning once per name and document when warnings are on.
TEST_F(Parser, UnknownEntitiesAreWarnedAbout) {
  const std::string document =
      "<!DOCTYPE rnaml [<!ENTITY mine 'M'>]><rnaml version='1.1'>[&mine;|&rn;|&nope;|&mine;]"
      "<b v='&g;&mine;&rn;' w='&g;'/></rnaml>";
  for (int round = 0; round < 2; ++round) {
    Parsed parsed = parse(document, tagweaveValidityWarnings);
    ASSERT_NE(rootOf(parsed), nullptr);
    EXPECT_EQ(contentOf(rootOf(parsed)), "[|RNAML||]<b>");
    auto* b = tw::as<tagweaveElement>(
        elementsOf(tw::as<tagweaveContent>(rootOf(parsed)->content)->list).back());
    std::vector<tagweaveObject*> values = elementsOf(b->attributes);
    EXPECT_STREQ(tw::as<tagweaveAttribute>(values[0])->value->str, "RNAML");
    EXPECT_STREQ(tw::as<tagweaveAttribute>(values[1])->value->str, "");
    EXPECT_EQ(parsed.err,
              "Warning: entity 'mine' is not expanded.\nWarning: entity 'nope' is not expanded.\n"
              "Warning: entity 'g' is not expanded.\n");
  }
  EXPECT_EQ(parse(document).err, "");
  // Declared with an empty text, and kept: nothing to say.
  EXPECT_EQ(parse("<!DOCTYPE a [<!ENTITY z ''>]><a>[&z;]</a>", tagweaveValidityWarnings).err, "");
}

// What the parse leaves for a caller that explains a refused document.
TEST_F(Parser, SaysWhyADocumentFailed) {
  const struct {
    std::string input;
    bool markup;
    const char* failure;
  } cases[] = {
      {"<a>ok</a>", true, ""},
      {"  \n<?xml version='1.0'?><a/>", true, ""},
      {"ATOM      1  P     G A   1", false, "syntax error at line 1"},
      {"", false, "unexpected end of the document at line 1"},
      {"<a>\n<b>\n", true, "unexpected end of the document at line 3"},
      {"<a>\n<b></a>", true, "the parser stopped at line 2"},
      {"<a/>\n\ntrailing", true, "syntax error at line 3"},
      // A UTF-8 byte-order mark counts only at the start, and only once: a document behind
      // more marks began as XML all the same. A document in UTF-16 or UTF-32 is "<" after white
      // space, in either byte order, with or without a byte-order mark.
      {"\xEF\xBB\xBF\n<a/>", true, ""},
      {"\357\273\277ATOM", false, "syntax error at line 1"},
      {"<a/>\xEF\xBB\xBF", true, "syntax error at line 1"},
      {"\xEF\xBB\xBF\xEF\xBB\xBF<a/>", true, "syntax error at line 1"},
      {"\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF \n<a/>", true, "syntax error at line 1"},
      {"\xEF\xBB\xBF\xEF\xBB\xBF" "ATOM", false, "syntax error at line 1"},
      {utf16("<a/>", false, true), true, "UTF-16 documents are not read"},
      {utf16("<a/>", true, true), true, "UTF-16 documents are not read"},
      {utf16(" \r\n<a/>", false, false), true, "UTF-16 documents are not read"},
      {utf16("<a/>", true, false), true, "UTF-16 documents are not read"},
      {utf16("ATOM", false, true), false, "syntax error at line 1"},
      {utf32("<a/>", false, true), true, "UTF-32 documents are not read"},
      {utf32("<a/>", true, true), true, "UTF-32 documents are not read"},
      {utf32(" \n<a/>", false, false), true, "UTF-32 documents are not read"},
      {utf32("<a/>", true, false), true, "UTF-32 documents are not read"},
      // Little-endian, its "<" also reads as a UTF-16 "<".
      {utf32("<a/>", false, false), true, "UTF-32 documents are not read"},
      {utf32("ATOM", true, true), false, "syntax error at line 1"},
  };
  for (const auto& c : cases) {
    parse(c.input);
    EXPECT_EQ(tw::beganWithMarkup(), c.markup) << c.input;
    EXPECT_STREQ(tw::parseFailure(), c.failure) << c.input;
  }
  std::string deep;
  for (int i = 0; i < 5000; ++i) deep += "<e>";
  parse(deep);
  EXPECT_STREQ(tw::parseFailure(), "elements nested too deeply at line 1");
  parse("<!DOCTYPE a [\n<!ELEMENT a " + std::string(20000, '(') + "b" + std::string(20000, ')') +
        ">]><a/>");
  EXPECT_STREQ(tw::parseFailure(), "content-model groups nested too deeply at line 2");
}

TEST_F(Parser, EveryDocumentStartsAfresh) {
  // Entities of one document are not those of the next.
  EXPECT_EQ(contentOf(rootOf(parse("<!DOCTYPE a [<!ENTITY e 'one'>]><a>&e;</a>"))), "one");
  EXPECT_EQ(contentOf(rootOf(parse("<!DOCTYPE a [<!ENTITY e 'two'>]><a>&e;</a>"))), "two");
  EXPECT_EQ(contentOf(rootOf(parse("<a>[&e;]</a>"))), "[]");
  // Documents that stop inside a tag, a comment or content leave nothing for the next.
  for (const char* broken : {"REMARK   1 <b>\nATOM", "<a><b", "<!-- open", "<a x='", "<a>\n\n&"}) {
    parse(broken);
    Parsed next = parse("<c>ok</c>", tagweaveSyntaxMessages);
    ASSERT_NE(rootOf(next), nullptr) << broken;
    EXPECT_EQ(contentOf(rootOf(next)), "ok") << broken;
    EXPECT_EQ(parse("\n<d", tagweaveSyntaxMessages).err, "tagweave:2:syntax error\n") << broken;
  }
}

// What the scanner knows of one document (its first bytes, its first token, where it stopped,
// its lines, the entities it warned about or was expanding, the text it read and expanded)
// says nothing of the next: each row's second document reads as it does alone.
TEST_F(Parser, TheScannerStartsEachDocumentAfresh) {
  struct Input {
    std::string bytes;
    bool readFails = false;  // the read after the bytes fails
  };
  auto parseInput = [](const Input& input) {
    FILE* file = input.readFails ? failingFile(input.bytes) : fileWith(input.bytes);
    Parsed parsed = parseFile(file, kAllMessages);
    std::fclose(file);
    return parsed;
  };
  // References to an entity of 1,000 bytes: the text expanded grows with their count while
  // the text read stays small.
  auto references = [](int count) {
    std::string document = "<!DOCTYPE a [<!ENTITY x '" + std::string(1000, 'x') + "'>]><a>";
    for (int i = 0; i < count; ++i) document += "&x;";
    return document + "</a>";
  };
  const std::string expandsTooMuch = "The entity 'x' expands to more text than the document allows.\n";
  const struct {
    const char* label;
    Input first, second;
    const char* failure;  // of the second, "" when it reads
    bool markup;
    std::string err;
  } rows[] = {
      {"UTF-16 then a byte-order mark", {utf16("<a/>", false, true)}, {"\xEF\xBB\xBF<b/>"}, "", true, ""},
      {"first bytes", {"<a/>"}, {utf16("<b/>", true, false)}, "UTF-16 documents are not read", true, ""},
      {"stopped", {"<a>&#0;</a>"}, {"<b/>"}, "", true, ""},
      {"first token", {"<a/>"}, {"<b>"}, "unexpected end of the document at line 1", true,
       "tagweave:1:syntax error\n"},
      {"began with markup", {"<a/>"}, {"", true}, "the parser stopped at line 1", false,
       "input in flex scanner failed\n"},
      {"end tag begun", {"<a></"}, {"<b>ok</b>"}, "", true, ""},
      {"open elements", {"<a><b><c>"}, {"<d>ok</d>\n<?p?>\n"}, "", true, ""},
      {"entities warned about", {"<a>&e;</a>"}, {"<b>&e;</b>"}, "", true,
       "Warning: entity 'e' is not expanded.\n"},
      {"entity being expanded", {"<!DOCTYPE a [<!ENTITY e '&#0;'>]><a>&e;</a>"},
       {"<!DOCTYPE b [<!ENTITY e 'x'>]><b>&e;</b>"}, "", true, ""},
      {"text read", {"<a>" + std::string(300000, 'x') + "</a>"}, {references(1200)},
       "the parser stopped at line 1", true, expandsTooMuch},
      {"text expanded", {references(1000)}, {references(100)}, "", true, ""},
      {"lines", {"<a>\n\n\n</a>"}, {"<b>\n<"}, "unexpected end of the document at line 2", true,
       "tagweave:2:syntax error\n"},
      {"fatal error", {"<a>", true}, {"<b/>"}, "", true, ""},
      {"inside a tag", {"<a x='"}, {"<b/>"}, "", true, ""},
  };
  for (const auto& row : rows) {
    parseInput(row.first);
    Parsed next = parseInput(row.second);
    EXPECT_STREQ(tw::parseFailure(), row.failure) << row.label;
    EXPECT_EQ(rootOf(next) != nullptr, *row.failure == '\0') << row.label;
    EXPECT_EQ(tw::beganWithMarkup(), row.markup) << row.label;
    EXPECT_EQ(next.fatal, row.second.readFails ? 1 : 0) << row.label;
    EXPECT_EQ(next.err, row.err) << row.label;
  }
}

TEST_F(Parser, StoppedDocumentsFreeWhatTheyBuilt) {
  // Stops deep inside content and declarations, each with values on the parser's stack.
  const char* const stopped[] = {
      "<!DOCTYPE a [<!ELEMENT a (b,c)*><!ATTLIST a x CDATA #IMPLIED>]><a x='1'><b>t<c/></b></x>",
      "<?xml version='1.0'?><!--c--><a><b y='2'>text<![CDATA[d]]><?p q?>&</b></a>",
      "<a><b><c>x</c><c z='1' z='2'/></b></a>",
      "<!DOCTYPE a [<!ENTITY e '&e;'>]><a><b>t</b>&e;</a>",
      "<!DOCTYPE a [<!ENTITY % p 'x'><!ELEMENT a (b|c)+>]><a><b/><c>t</c></a>trailing",
  };
  for (const char* document : stopped) {
    Parsed parsed = parse(document);
    EXPECT_EQ(parsed.tree, nullptr) << document;
  }
}

// Memory that runs out at any allocation of a parse, the engine's or a standard container's,
// stops the document with the reason and builds no tree, and with no other complaint; under
// the sanitizer build the leak checker sees that the parts of a node that could not be made
// are freed.
TEST_F(Parser, MemoryThatRunsOutStopsTheDocument) {
  const char* const documents[] = {
      "<?xml version='1.0' standalone='yes'?><?p d?><a><?q?>t<?r s?></a><?z?>",
      "<!DOCTYPE a [<!ELEMENT a ((b|c)+,d?)><!ELEMENT b (#PCDATA|c)*><!ELEMENT c (#PCDATA)>"
      "<!ELEMENT d EMPTY><!ATTLIST a x CDATA #IMPLIED y (p|q) 'p' z NOTATION (n) #FIXED 'n'>"
      "<!ENTITY e 'v'><!ENTITY f SYSTEM 'f' NDATA n><!ENTITY % g PUBLIC 'p' 's'>"
      "<!NOTATION n PUBLIC 'n'><?p?><!--c-->]><a x='1'><b>t&e;<c/></b></a>",
      "<!DOCTYPE a [<!ENTITY % p '<!ENTITY e \"&#233;&#x141;\">'>%p;]>"
      "<a b='&e;&#10;&#x3C;'>\r\n&e;&#65;&#x2022;"
      "<![CDATA[x]]><b\n>&e;</b\n></a>",
      // Start tags of several attributes, whose names are counted to find one written twice.
      "<a x='1' y='2'><b p='q' q='r' r='s'>t</b><b p='q' q='r'/></a>",
  };
  for (const char* document : documents) {
    long failures = 0;
    for (long n = 1;; ++n) {
      FILE* file = fileWith(document);
      tagweaveFileInputStream* is = tagweavenewFileInputStreamFILE(file);
      tagweavein = is;
      int result = 0;
      bool failed = false;
      std::string err = stderrOf([&] {
        FailingAllocation failing(n, true);
        result = tagweaveparse();
        failed = tw::allocFailCountdown == 0;
      });
      Owned<tagweaveObject> tree(tagweaveast);
      tagweaveast = nullptr;
      tagweavein = nullptr;
      tagweavedeleteInputStream(is);
      std::fclose(file);
      if (!failed) {
        EXPECT_EQ(result, 0) << document;
        EXPECT_NE(tree, nullptr) << document;
        break;
      }
      ++failures;
      EXPECT_EQ(tree, nullptr) << document << " " << n;
      EXPECT_STREQ(tw::parseFailure(), "memory ran out") << document << " " << n;
      EXPECT_NE(err.find("Out of Memory"), std::string::npos) << document << " " << n << err;
      // No check blames the document for a name or value that memory lost.
      EXPECT_EQ(err.find("required"), std::string::npos) << document << " " << n << err;
    }
    EXPECT_GT(failures, 20) << document;
  }
}

TEST_F(Parser, NestingBeyondTheStackLimitFails) {
  auto nested = [](int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "<e>";
    for (int i = 0; i < depth; ++i) text += "</e>";
    return text;
  };
  EXPECT_NE(parse(nested(2000)).tree, nullptr);
  Parsed deep = parse(nested(5000), tagweaveSyntaxMessages);
  EXPECT_EQ(deep.result, 2);
  EXPECT_EQ(deep.tree, nullptr);
  EXPECT_EQ(deep.err, "tagweave:1:memory exhausted\n");
}

// Input that is not XML stops the parse at its first bytes: the file is never read whole.
TEST_F(Parser, NonXmlInputStopsAtItsFirstBytes) {
  std::string pdbLine =
      "ATOM      1  P     G A   1      10.000  10.000  10.000  1.00  0.00           P\n";
  std::string oneLine(4 << 20, 'A');
  std::string binary(1 << 20, '\0');
  std::mt19937 random(27);
  for (char& byte : binary) byte = static_cast<char>(random());
  std::string pdb;
  while (pdb.size() < (4u << 20)) pdb += pdbLine;
  std::string remark = "REMARK   1 <b> a tag in a remark\n" + pdb;
  for (const std::string* input : {&pdb, &oneLine, &binary, &remark}) {
    FILE* file = fileWith(*input);
    Parsed parsed = parseFile(file);
    EXPECT_EQ(parsed.tree, nullptr);
    EXPECT_EQ(parsed.err, "");
    EXPECT_LE(std::ftell(file), 16384L);
    std::fclose(file);
  }
  FILE* zero = std::fopen("/dev/zero", "r");
  ASSERT_NE(zero, nullptr);
  Parsed parsed = parseFile(zero);
  EXPECT_EQ(parsed.result, 0);
  EXPECT_EQ(parsed.tree, nullptr);
  std::fclose(zero);
}

// A fatal scanner error fails its document only, with its message, and the next one reads.
TEST_F(Parser, FatalScannerErrorsFailOneDocument) {
  auto readsNext = [] {
    Parsed next = parse("<a>fine</a>");
    EXPECT_EQ(next.result, 0);
    EXPECT_EQ(next.fatal, 0);
    ASSERT_NE(rootOf(next), nullptr);
    EXPECT_EQ(contentOf(rootOf(next)), "fine");
  };

  // A read that fails at the first byte leaves an input that was never XML; one that fails
  // once the document has begun, a document that failed but was XML.
  FILE* folder = std::fopen("/", "r");  // opens, but every read fails
  ASSERT_NE(folder, nullptr);
  for (FILE* file : {folder, failingFile("<a>\n<b>text")}) {
    const bool begun = file != folder;
    Parsed unreadable = parseFile(file);
    std::fclose(file);
    EXPECT_EQ(unreadable.result, 2);
    EXPECT_EQ(unreadable.fatal, 1);
    EXPECT_EQ(unreadable.tree, nullptr);
    EXPECT_EQ(unreadable.err, "input in flex scanner failed\n");
    EXPECT_EQ(tw::beganWithMarkup(), begun);
    readsNext();
  }

  // A replacement text larger than the scanner's buffer (made of pieces that each fit).
  std::string big = "<!DOCTYPE a [<!ENTITY % p '" + std::string(10000, 'x') +
                    "'><!ENTITY big '%p;%p;%p;'>]><a>&big;</a>";
  Parsed overflow = parse(big);
  EXPECT_EQ(overflow.result, 2);
  EXPECT_EQ(overflow.fatal, 1);
  EXPECT_EQ(overflow.err, "flex scanner push-back overflow\n");
  // A caller can still tell a document that failed from an input that was none.
  EXPECT_TRUE(tw::beganWithMarkup());
  readsNext();

  // Without an input stream the first read fails.
  Parsed none;
  none.err = stderrOf([&] { none.result = tagweaveparse(); });
  EXPECT_EQ(none.err, "input in flex scanner failed\n");
  EXPECT_EQ(none.result, 2);
  readsNext();
}

// zlib's finding that gzip data are damaged fails the document without a message, before it
// began (at the first read) or after: its caller says zlib's reason. The next document reads
// as ever. A damaged check value is met at the last read, whatever the data.
TEST_F(Parser, DamagedGzipInputFailsOneDocumentSilently) {
  std::string longText = "<a>";
  for (int i = 0; i < 5000; ++i) longText += "<b>" + std::to_string(i * 7919 % 10007) + "</b>\n";
  longText += "</a>";
  const struct {
    std::string text;
    bool began;  // whether the damage is met after the document began
  } cases[] = {{"<a>fine</a>", false}, {longText, true}};
  for (const auto& c : cases) {
    FILE* file =
        fileWith(gzipdamage::damaged(gzipdamage::compressed(c.text), gzipdamage::Damage::trailer));
    tagweaveGZIPInputStream* gzip = tagweavenewGZIPInputStreamFD(dup(fileno(file)));
    Parsed damaged = parseStream(gzip, kAllMessages);
    tagweavecloseInputStream(gzip);
    tagweavedeleteInputStream(gzip);
    std::fclose(file);
    EXPECT_NE(damaged.result, 0);
    EXPECT_EQ(damaged.fatal, 0);
    EXPECT_EQ(damaged.tree, nullptr);
    EXPECT_EQ(damaged.err, "");
    EXPECT_TRUE(tw::inputDamaged());
    EXPECT_EQ(tw::beganWithMarkup(), c.began);
    Parsed next = parse("<a>fine</a>");
    EXPECT_EQ(next.result, 0);
    EXPECT_FALSE(tw::inputDamaged());
  }
}

std::string laughs(int levels) {
  std::string dtd = "<!DOCTYPE a [<!ENTITY l0 'lol'>";
  for (int i = 1; i <= levels; ++i) {
    dtd += "<!ENTITY l" + std::to_string(i) + " '";
    for (int j = 0; j < 10; ++j) dtd += "&l" + std::to_string(i - 1) + ";";
    dtd += "'>";
  }
  return dtd + "]>";
}

// Entities that refer to themselves or expand without measure fail their document alone.
TEST_F(Parser, EntityBombsAndRecursionFailTheirDocument) {
  std::string chain = "<!DOCTYPE a [";
  for (int i = 0; i < 70; ++i)
    chain += "<!ENTITY c" + std::to_string(i) + " '&c" + std::to_string(i + 1) + ";'>";
  chain += "]><a>&c0;</a>";
  const struct {
    std::string input;
    const char* err;
  } cases[] = {
      {laughs(9) + "<a>&l9;</a>", "The entity 'l0' expands to more text than the document allows.\n"},
      {laughs(9) + "<a v='&l9;'/>", "The entity 'l0' expands to more text than the document allows.\n"},
      {"<!DOCTYPE a [<!ENTITY e 'a&e;'>]><a>&e;</a>", "The entity 'e' refers to itself.\n"},
      {"<!DOCTYPE a [<!ENTITY e '&f;'><!ENTITY f 'x&e;'>]><a v='&e;'/>",
       "The entity 'e' refers to itself.\n"},
      {"<!DOCTYPE a [<!ENTITY % p '&#37;p;'>%p;]><a/>", "The entity 'p' refers to itself.\n"},
      {chain, "The entity 'c64' is nested too deeply in other entities.\n"},
  };
  for (const auto& c : cases) {
    Parsed parsed = parse(c.input, kAllMessages);
    EXPECT_EQ(parsed.result, 2);
    EXPECT_EQ(parsed.tree, nullptr);
    EXPECT_EQ(parsed.err, c.err);
    EXPECT_EQ(contentOf(rootOf(parse("<a>next</a>"))), "next");
  }
  // Entities used many times over within the limits expand in full.
  Parsed many = parse(laughs(4) + "<a>&l4;</a>");
  ASSERT_NE(rootOf(many), nullptr);
  EXPECT_EQ(contentOf(rootOf(many)).size(), 30000u);
}

// An entity value whose parameter references double at each declaration is bounded too.
TEST_F(Parser, ParameterEntitiesInValuesAreBounded) {
  std::string dtd = "<!DOCTYPE a [<!ENTITY % d0 'xxxxxxxxxxxxxxxx'>";
  for (int i = 1; i <= 30; ++i) {
    std::string previous = "%d" + std::to_string(i - 1) + ";";
    dtd += "<!ENTITY % d" + std::to_string(i) + " '" + previous + previous + "'>";
  }
  Parsed parsed = parse(dtd + "]><a/>");
  EXPECT_EQ(parsed.result, 2);
  EXPECT_EQ(parsed.err, "The entity 'd15' expands to more text than the document allows.\n");
}

TEST_F(Parser, ExistingDtdFileIsOnlyTested) {
  char path[] = "/tmp/tagweave-dtd-XXXXXX";
  int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  // Unreadable: only its being a regular file counts.
  fchmod(fd, 0);
  close(fd);
  Parsed parsed = parse(std::string("<!DOCTYPE a SYSTEM '") + path + "'><a/>");
  unlink(path);
  EXPECT_EQ(parsed.err, "");
  EXPECT_NE(parsed.tree, nullptr);
}

}  // namespace
