// The scanner on its own: the tokens (with their values) that short inputs give, the line
// counter, and the text helpers.
#include <cstdlib>
#include <map>

#include "ParseTestUtil.h"
#include "parserTokens.h"

namespace {

using namespace tagweave_test;

const std::map<int, const char*>& tokenNames() {
#define TW_TOKEN(code) {code, #code}
  static const std::map<int, const char*> names = {
      TW_TOKEN(NAME), TW_TOKEN(NMTOKEN_TEXT), TW_TOKEN(KW_SYSTEM), TW_TOKEN(KW_PUBLIC),
      TW_TOKEN(KW_NDATA), TW_TOKEN(KW_CDATA), TW_TOKEN(KW_ID), TW_TOKEN(KW_IDREF),
      TW_TOKEN(KW_IDREFS), TW_TOKEN(KW_ENTITY), TW_TOKEN(KW_ENTITIES), TW_TOKEN(KW_NMTOKEN),
      TW_TOKEN(KW_NMTOKENS), TW_TOKEN(KW_NOTATION), TW_TOKEN(CHARDATA), TW_TOKEN(REFERENCE),
      TW_TOKEN(COMMENT_TEXT), TW_TOKEN(PI_DATA_TEXT), TW_TOKEN(CDATA_TEXT),
      TW_TOKEN(ENTITY_VALUE_TEXT), TW_TOKEN(ATT_VALUE_TEXT), TW_TOKEN(PUBID_LITERAL),
      TW_TOKEN(SYSTEM_LITERAL), TW_TOKEN(VERSION_NUM), TW_TOKEN(CHARREF), TW_TOKEN(ETAG_NAME),
      TW_TOKEN(XMLDECL_OPEN),
      TW_TOKEN(COMMENT_OPEN), TW_TOKEN(PI_OPEN), TW_TOKEN(DOCTYPE_OPEN), TW_TOKEN(STAG_OPEN),
      TW_TOKEN(ETAG_OPEN), TW_TOKEN(CDATA_OPEN), TW_TOKEN(ELEMENT_OPEN), TW_TOKEN(ATTLIST_OPEN),
      TW_TOKEN(ENTITY_OPEN), TW_TOKEN(NOTATION_OPEN), TW_TOKEN(EMPTY_CLOSE), TW_TOKEN(CLOSE),
      TW_TOKEN(LBRACKET), TW_TOKEN(RBRACKET), TW_TOKEN(EQ), TW_TOKEN(LPAREN), TW_TOKEN(RPAREN),
      TW_TOKEN(BAR), TW_TOKEN(COMMA), TW_TOKEN(QMARK), TW_TOKEN(STAR), TW_TOKEN(PLUS),
      TW_TOKEN(PERCENT), TW_TOKEN(KW_PCDATA), TW_TOKEN(KW_REQUIRED), TW_TOKEN(KW_IMPLIED),
      TW_TOKEN(KW_FIXED), TW_TOKEN(KW_VERSION), TW_TOKEN(KW_ENCODING), TW_TOKEN(KW_STANDALONE),
      TW_TOKEN(UNEXPECTED), TW_TOKEN(STOP), TW_TOKEN(START_TAG), TW_TOKEN(END_TAG)};
#undef TW_TOKEN
  return names;
}

// The tokens of `text` as "NAME" or "NAME:value" (texts in brackets, numbers plain), up to
// the end of the input, as `lex` gives them (the parser's reader lends character data).
std::vector<std::string> tokensOf(const std::string& text, int (*lex)() = tagweavelex) {
  FILE* file = fileWith(text);
  tagweaveinit();
  tagweave_detail::resetScanner();
  tagweavein = tagweavenewFileInputStreamFILE(file);
  std::vector<std::string> tokens;
  for (int code; (code = lex()) != 0 && tokens.size() < 100;) {
    std::string token = tokenNames().at(code);
    if (code == CHARDATA && lex != tagweavelex) {
      token += ":[" + std::string(tagweavelval.lentval.text, tagweavelval.lentval.length) + "]";
    } else if (((code >= NAME && code <= VERSION_NUM) || code == START_TAG) &&
               tagweavelval.textval) {
      token += ":[" + std::string(tagweavelval.textval) + "]";
      std::free(tagweavelval.textval);
    } else if (code == ETAG_NAME || code == END_TAG) {
      token += ":[" + std::string(tagweavelval.nameval) + "]";  // lent, not freed
    } else if (code == CHARREF) {
      token += ":" + std::to_string(tagweavelval.intval);
    }
    tokens.push_back(token);
  }
  tagweavedeleteInputStream(tagweavein);
  tagweavein = nullptr;
  std::fclose(file);
  return tokens;
}

using Tokens = std::vector<std::string>;

struct TokenCase {
  const char* input;
  Tokens tokens;
};

TEST(Scanner, TokensOfShortInputs) {
  const TokenCase cases[] = {
      // Only the target "xml" opens a declaration, and only outside the content; a target
      // that goes on with a name character, or of other letter case, is a PI's everywhere.
      {"<?xml-s", {"PI_OPEN", "NAME:[xml-s]"}},
      {"<?xml-stylesheet href='r.xsl'?><?xmlfoo?><?xml:a?><?XML?><?Xml-x?>",
       {"PI_OPEN", "NAME:[xml-stylesheet]", "PI_DATA_TEXT:[href='r.xsl']", "CLOSE", "PI_OPEN",
        "NAME:[xmlfoo]", "CLOSE", "PI_OPEN", "NAME:[xml:a]", "CLOSE", "PI_OPEN", "NAME:[XML]",
        "CLOSE", "PI_OPEN", "NAME:[Xml-x]", "CLOSE"}},
      {"<?xml?><?xml ?>", {"XMLDECL_OPEN", "CLOSE", "XMLDECL_OPEN", "CLOSE"}},
      {"<!DOCTYPE r [<?xml-model a?><?xml?>]>",
       {"DOCTYPE_OPEN", "NAME:[r]", "LBRACKET", "PI_OPEN", "NAME:[xml-model]", "PI_DATA_TEXT:[a]",
        "CLOSE", "XMLDECL_OPEN", "CLOSE", "RBRACKET", "CLOSE"}},
      {"<a><?xml?><?xml-s?></a>",
       {"STAG_OPEN", "NAME:[a]", "CLOSE", "PI_OPEN", "NAME:[xml]", "CLOSE", "PI_OPEN",
        "NAME:[xml-s]", "CLOSE", "ETAG_OPEN", "ETAG_NAME:[a]", "CLOSE"}},
      {"<?xml version='1.0' encoding=\"UTF-8\" standalone='yes'?>",
       {"XMLDECL_OPEN", "KW_VERSION", "EQ", "VERSION_NUM:[1.0]", "KW_ENCODING", "EQ",
        "NAME:[UTF-8]", "KW_STANDALONE", "EQ", "NAME:[yes]", "CLOSE"}},
      {"<a b='1' c=\"2\"/>",
       {"STAG_OPEN", "NAME:[a]", "NAME:[b]", "EQ", "ATT_VALUE_TEXT:[1]", "NAME:[c]", "EQ",
        "ATT_VALUE_TEXT:[2]", "EMPTY_CLOSE"}},
      // Content: character data, references, CDATA sections, nested and end tags.
      {"<a>x&#65;&#x42;&#X41;</a>",
       {"STAG_OPEN", "NAME:[a]", "CLOSE", "CHARDATA:[x]", "CHARREF:65", "CHARREF:66",
        "UNEXPECTED", "CHARDATA:[#X41;]", "ETAG_OPEN", "ETAG_NAME:[a]", "CLOSE"}},
      {"<a><![CDATA[a]]b]]><![CDATA[]]]><b/>]]></a>",
       {"STAG_OPEN", "NAME:[a]", "CLOSE", "CDATA_OPEN", "CDATA_TEXT:[a]]b]", "CDATA_OPEN",
        "CDATA_TEXT:[]]", "STAG_OPEN", "NAME:[b]", "EMPTY_CLOSE", "CHARDATA:[]]>]", "ETAG_OPEN",
        "ETAG_NAME:[a]", "CLOSE"}},
      {"<a>x\r\ny\rz</a>",
       {"STAG_OPEN", "NAME:[a]", "CLOSE", "CHARDATA:[x\ny\nz]", "ETAG_OPEN", "ETAG_NAME:[a]",
        "CLOSE"}},
      // Attribute values: references replaced by their character (one byte below 256, UTF-8
      // above), "<" kept, blanks made spaces, control bytes refused.
      {"<a v='&#233;&#321;a<b&amp;'/>",
       {"STAG_OPEN", "NAME:[a]", "NAME:[v]", "EQ", "REFERENCE:[amp]",
        "ATT_VALUE_TEXT:[\xE9\xC5\x81" "a<b]", "EMPTY_CLOSE"}},
      // On either side of each length: one byte below 256 (127 and 128 alike), then two,
      // three and four bytes of UTF-8.
      {"<a v='&#127;&#128;&#255;&#256;&#2047;&#2048;&#65533;&#65536;'/>",
       {"STAG_OPEN", "NAME:[a]", "NAME:[v]", "EQ",
        "ATT_VALUE_TEXT:[\x7F\x80\xFF\xC4\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBD\xF0\x90\x80\x80]",
        "EMPTY_CLOSE"}},
      {"<a v='m\x01 1'/>",
       {"STAG_OPEN", "NAME:[a]", "NAME:[v]", "EQ", "UNEXPECTED", "ATT_VALUE_TEXT:[m 1]",
        "EMPTY_CLOSE"}},
      {"<a v='1\t2\n3\r4  5'/>",
       {"STAG_OPEN", "NAME:[a]", "NAME:[v]", "EQ", "ATT_VALUE_TEXT:[1 2 3 4  5]", "EMPTY_CLOSE"}},
      {"<a v='x&y'/>", {"STAG_OPEN", "NAME:[a]", "NAME:[v]", "EQ", "UNEXPECTED", "ATT_VALUE_TEXT:[xy]",
                        "EMPTY_CLOSE"}},
      // Comments and processing instructions.
      {"<!--a-\nb-->", {"COMMENT_OPEN", "COMMENT_TEXT:[a-\nb]"}},
      {"<?t a?" "?>", {"PI_OPEN", "NAME:[t]", "PI_DATA_TEXT:[a?]", "CLOSE"}},
      {"<?t?><?t ?>", {"PI_OPEN", "NAME:[t]", "CLOSE", "PI_OPEN", "NAME:[t]", "CLOSE"}},
      // Document type declarations.
      {"<!DOCTYPE r SYSTEM \"a/b.dtd\" PUBLIC 'x<y' [<!ELEMENT r (#PCDATA|a)*>]>",
       {"DOCTYPE_OPEN", "NAME:[r]", "KW_SYSTEM:[SYSTEM]", "PUBID_LITERAL:[a/b.dtd]",
        "KW_PUBLIC:[PUBLIC]", "SYSTEM_LITERAL:[x<y]", "LBRACKET", "ELEMENT_OPEN", "NAME:[r]",
        "LPAREN", "KW_PCDATA", "BAR", "NAME:[a]", "RPAREN", "STAR", "CLOSE", "RBRACKET", "CLOSE"}},
      {"<!DOCTYPE r [<!ATTLIST r a ID #REQUIRED b (x|1y) '1' c NOTATION (n) #FIXED \"v\">]>",
       {"DOCTYPE_OPEN", "NAME:[r]", "LBRACKET", "ATTLIST_OPEN", "NAME:[r]", "NAME:[a]",
        "KW_ID:[ID]", "KW_REQUIRED", "NAME:[b]", "LPAREN", "NAME:[x]", "BAR", "NMTOKEN_TEXT:[1y]",
        "RPAREN", "ATT_VALUE_TEXT:[1]", "NAME:[c]", "KW_NOTATION:[NOTATION]", "LPAREN", "NAME:[n]",
        "RPAREN", "KW_FIXED", "ATT_VALUE_TEXT:[v]", "CLOSE", "RBRACKET", "CLOSE"}},
      {"<!DOCTYPE r [<!ENTITY % p 'x&#37;%q;&e;'><!ENTITY u SYSTEM 'f' NDATA n>]>",
       {"DOCTYPE_OPEN", "NAME:[r]", "LBRACKET", "ENTITY_OPEN", "PERCENT", "NAME:[p]",
        "ENTITY_VALUE_TEXT:[x%&e;]", "CLOSE", "ENTITY_OPEN", "NAME:[u]", "KW_SYSTEM:[SYSTEM]",
        "PUBID_LITERAL:[f]", "KW_NDATA:[NDATA]", "NAME:[n]", "CLOSE", "RBRACKET", "CLOSE"}},
      // A UTF-8 byte-order mark is skipped at the start of a document only.
      {"\xEF\xBB\xBF<a>\xEF\xBB\xBF</a>",
       {"STAG_OPEN", "NAME:[a]", "CLOSE", "CHARDATA:[\xEF\xBB\xBF]", "ETAG_OPEN", "ETAG_NAME:[a]",
        "CLOSE"}},
      // Text outside the root, a NUL byte.
      {"hi", {"UNEXPECTED", "UNEXPECTED"}},
  };
  for (const TokenCase& c : cases) EXPECT_EQ(tokensOf(c.input), c.tokens) << c.input;

  std::string nul("<a>\0</a>", 8);
  EXPECT_EQ(tokensOf(nul), (Tokens{"STAG_OPEN", "NAME:[a]", "CLOSE", "UNEXPECTED", "ETAG_OPEN",
                                   "ETAG_NAME:[a]", "CLOSE"}));
  std::string nulInValue("<a id='m\0 1'/>", 14);
  EXPECT_EQ(tokensOf(nulInValue), (Tokens{"STAG_OPEN", "NAME:[a]", "NAME:[id]", "EQ", "UNEXPECTED",
                                          "ATT_VALUE_TEXT:[m 1]", "EMPTY_CLOSE"}));
}

// The parser takes a tag without attributes or blanks whole, and its runs of character data
// lent, with their line ends made LF; any other tag, and every tag given to tagweavelex, comes
// in pieces.
TEST(Scanner, TheParserReadsPlainTagsWhole) {
  const std::string longName(100, 'n');
  const struct {
    std::string input;
    Tokens tokens;
    int lastLine;
  } cases[] = {
      {"<a><b-.:_9\xB7\xC0>x</b-.:_9\xB7\xC0></a>",
       {"START_TAG:[a]", "START_TAG:[b-.:_9\xB7\xC0]", "CHARDATA:[x]", "END_TAG:[b-.:_9\xB7\xC0]",
        "END_TAG:[a]"}, 1},
      {"<a ><b\n></b\t></a >",
       {"STAG_OPEN", "NAME:[a]", "CLOSE", "STAG_OPEN", "NAME:[b]", "CLOSE", "ETAG_OPEN",
        "ETAG_NAME:[b]", "CLOSE", "ETAG_OPEN", "ETAG_NAME:[a]", "CLOSE"}, 2},
      {"<a>x\r\ny\rz\n</a>", {"START_TAG:[a]", "CHARDATA:[x\ny\nz\n]", "END_TAG:[a]"}, 4},
      {"<a>\n  <b>\n\t</b>\n x\n&amp;\n</a>",
       {"START_TAG:[a]", "CHARDATA:[\n  ]", "START_TAG:[b]", "CHARDATA:[\n\t]", "END_TAG:[b]",
        "CHARDATA:[\n x\n]", "REFERENCE", "CHARREF:38", "CHARDATA:[\n]", "END_TAG:[a]"}, 6},
      {"<a x='1'><b/><1></a>",
       {"STAG_OPEN", "NAME:[a]", "NAME:[x]", "EQ", "ATT_VALUE_TEXT:[1]", "CLOSE", "STAG_OPEN",
        "NAME:[b]", "EMPTY_CLOSE", "STAG_OPEN", "UNEXPECTED", "CLOSE", "END_TAG:[a]"}, 1},
      {"<" + longName + "></" + longName + ">",
       {"STAG_OPEN", "NAME:[" + longName + "]", "CLOSE", "ETAG_OPEN",
        "ETAG_NAME:[" + longName + "]", "CLOSE"}, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(tokensOf(c.input, tagweave_detail::nextToken), c.tokens) << c.input;
    EXPECT_EQ(tagweaveLineNo, c.lastLine) << c.input;
  }
  EXPECT_EQ(tokensOf("<a></a>"),
            (Tokens{"STAG_OPEN", "NAME:[a]", "CLOSE", "ETAG_OPEN", "ETAG_NAME:[a]", "CLOSE"}));
}

TEST(Scanner, CommentWithDoubleDashIsReportedAndDropped) {
  std::string err = stderrOf([] { EXPECT_EQ(tokensOf("<!--a--b-->")[1], "COMMENT_TEXT:[ab]"); });
  EXPECT_EQ(err, "Compatibility Error: Invalid comment\n");
}

TEST(Scanner, ParameterEntityIsReadBetweenBlanks) {
  tagweavedestroy();
  tagweaveinit();
  tagweaveputPEntity("e", "<!ELEMENT a EMPTY>");
  tagweaveputPEntity("n", "ELEMENT");
  Tokens tokens = tokensOf("<!DOCTYPE r [%e;<!%n; b ANY>%none;]>");
  EXPECT_EQ(tokens, (Tokens{"DOCTYPE_OPEN", "NAME:[r]", "LBRACKET", "ELEMENT_OPEN", "NAME:[a]",
                            "NAME:[EMPTY]", "CLOSE", "ELEMENT_OPEN", "NAME:[b]", "NAME:[ANY]",
                            "CLOSE", "RBRACKET", "CLOSE"}));
  tagweavedestroy();
}

TEST(Scanner, LinesAreCountedWhereTheyAreText) {
  // A lone CR in character data ends a line; between tags it does not.
  tokensOf("<a>x\ry\r\nz</a>");
  EXPECT_EQ(tagweaveLineNo, 3);
  tokensOf("<a\r>\n</a>");
  EXPECT_EQ(tagweaveLineNo, 2);
}

// Lexes `input` up to its `nth` token of kind `code`: the token's text and the text of the
// scanner's string buffer at that moment.
std::pair<std::string, std::string> literalOf(const std::string& input, int code, int nth = 1) {
  FILE* file = fileWith(input);
  tagweaveinit();
  tagweave_detail::resetScanner();
  EXPECT_EQ(tagweaveLexerStringBuffer, nullptr);
  tagweavein = tagweavenewFileInputStreamFILE(file);
  std::pair<std::string, std::string> found{"(none)", "(none)"};
  for (int token; (token = tagweavelex()) != 0;) {
    bool hit = token == code && --nth == 0;
    if (hit) found = {tagweavelval.textval, tagweaveLexerStringBuffer->str};
    if (token >= NAME && token <= VERSION_NUM) std::free(tagweavelval.textval);
    if (hit) break;
  }
  tagweavedeleteInputStream(tagweavein);
  tagweavein = nullptr;
  std::fclose(file);
  return found;
}

// The literal being gathered is the text of the scanner's string buffer, as gathered
// (before an attribute value's blanks are normalised), however long; each literal starts it
// afresh.
TEST(Scanner, LiteralIsGatheredInTheLexerStringBuffer) {
  std::string lines, normalised;
  for (int i = 0; i < 5000; ++i) {
    lines += "ab\r\n";
    normalised += "ab\n";
  }
  const struct {
    std::string input;
    int code, nth;
    std::string token, buffer;
  } cases[] = {
      {"<!--a\r\nb\rc-->", COMMENT_TEXT, 1, "a\nb\nc", "a\nb\nc"},
      {"<a b='x\ty&#65;&#x3C;'/>", ATT_VALUE_TEXT, 1, "x yA<", "x\tyA<"},
      {"<!DOCTYPE d [<!ENTITY e \"v&#65;&r;\">]>", ENTITY_VALUE_TEXT, 1, "vA&r;", "vA&r;"},
      {"<a><![CDATA[" + lines + "]]></a>", CDATA_TEXT, 1, normalised, normalised},
      {"<!--" + lines + "--><?p " + lines + "?><!--s-->", COMMENT_TEXT, 2, "s", "s"},
      {"<!--" + lines + "--><?p " + lines + "?>", PI_DATA_TEXT, 1, normalised, normalised},
  };
  for (const auto& c : cases) {
    auto found = literalOf(c.input, c.code, c.nth);
    EXPECT_EQ(found.first, c.token) << c.input.substr(0, 40);
    EXPECT_EQ(found.second, c.buffer) << c.input.substr(0, 40);
  }
  tagweave_detail::resetScanner();
  EXPECT_EQ(tagweaveLexerStringBuffer, nullptr);
}

// Memory that runs out while a literal grows fails the document, nothing cut short.
TEST(Scanner, LiteralThatCannotGrowFailsTheDocument) {
  FILE* file = fileWith("<!--" + std::string(1000, 'x') + "-->");
  tagweaveinit();
  tagweave_detail::resetScanner();
  tagweavein = tagweavenewFileInputStreamFILE(file);
  ASSERT_EQ(tagweavelex(), COMMENT_OPEN);
  int token = 0;
  std::string err = stderrOf([&] {
    FailingAllocation failing(1);
    token = tagweavelex();
  });
  EXPECT_EQ(token, STOP);
  EXPECT_EQ(tagweaveFatalScannerError, 1);
  EXPECT_NE(err.find("Out of Memory"), std::string::npos) << err;
  EXPECT_EQ(tagweavelex(), 0);
  tagweavedeleteInputStream(tagweavein);
  tagweavein = nullptr;
  std::fclose(file);
  tagweave_detail::resetScanner();
}

TEST(Scanner, TextHelpers) {
  auto text = [](char* t) {
    std::string s = t ? t : "(null)";
    std::free(t);
    return s;
  };
  EXPECT_EQ(text(tagweavesubstring(1, 3, "abcd")), "bc");
  EXPECT_EQ(text(tagweavesubstring(2, 2, "ab")), "");
  EXPECT_EQ(text(tagweavesubstring(3, 2, "abcd")), "(null)");
  EXPECT_EQ(text(tagweavesubstring(1, 5, "abcd")), "(null)");
  EXPECT_EQ(text(tagweaveAttValueNormalizeWhiteSpaces("a\tb\r\nc  d")), "a b  c  d");
  int line = 1;
  tagweaveAddLineNo(&line, "a\nb\r\nc\rd");
  EXPECT_EQ(line, 4);
}

}  // namespace
