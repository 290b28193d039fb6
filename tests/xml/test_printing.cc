// The flat and the indented printer: a whole document, escaping, the layout of elements and
// declarations kind by kind, and printing through the convenience functions on a FILE.
#include <cerrno>
#include <cstdio>

#include "FixtureDocument.h"

using namespace tagweave_test;

namespace {

// What `print` writes on a print stream over a temporary file.
std::string printed(const std::function<void(tagweavePrintStream*)>& print) {
  FILE* file = std::tmpfile();
  tagweavePrintStream* ps = tagweavenewPrintStream(tagweavenewFileOutputStreamFILE(file));
  print(ps);
  // The print stream is deleted before the file contents are read back, and the FILE is closed
  // here afterwards, so deleting the stream is expected to leave the FILE open.
  tagweavedeletePrintStream(ps);
  std::string text = contentsOf(file);
  std::fclose(file);
  return text;
}

// The two helpers differ only in the printer they call, so each expected pair in these tests shows
// how the flat and the indented layouts differ for one object.
std::string flat(const tagweaveObject* obj) {
  return printed([&](tagweavePrintStream* ps) { tagweaveprintObject(ps, obj); });
}
std::string indented(const tagweaveObject* obj) {
  return printed([&](tagweavePrintStream* ps) { tagweaveprettyPrintObject(ps, obj); });
}

TEST(TagweavePrinting, FixtureDocumentInBothForms) {
  Owned<tagweaveDocument> document(fixtureDocument());
  EXPECT_EQ(flat(document.get()), kFixtureFlat);
  EXPECT_EQ(indented(document.get()), kFixtureIndented);

  // The FILE functions print the same and leave the file open.
  FILE* file = std::tmpfile();
  // Both printers write to the same file one after the other. The expected text is the plain
  // concatenation of the two fixture texts, so neither call adds a separator, and the file must
  // still be open for the read and the fclose that follow.
  tagweaveprint(file, document.get());
  tagweaveprettyPrint(file, document.get());
  EXPECT_EQ(contentsOf(file), std::string(kFixtureFlat) + kFixtureIndented);
  std::fclose(file);
}

// What the RNAML writer prints: declaration, document type, the element tree.
TEST(TagweavePrinting, WrittenDocumentLayout) {
  // Only the document is held by Owned at the end, so the test relies on the document freeing the
  // element tree, the prolog and the lists handed to it.
  tagweaveElement* root = tagweavenewElementWithName("rnaml");
  tagweaveaddAttribute(root, "version", "1.1", 0);
  tagweaveElement* molecule = tagweavenewElementWithName("molecule");
  tagweaveaddContentElement(molecule, elementWithText("seq-data", "ACGU"));
  tagweaveaddContentElement(molecule, tagweavenewElementWithName("empty"));
  tagweaveaddContentElement(root, molecule);
  // The second argument is null, so the external ID has a system identifier and no NDATA part.
  tagweaveObject* system = tagweavenewExternalID(
      tagweavenewSystemExternalID(str("http://host/rnaml/current/rnaml.dtd")), nullptr);
  // The prolog takes the built XML declaration, an empty list, and a pair of the document type
  // declaration and an empty list. The expected text shows a blank line between the declaration
  // and the DOCTYPE line.
  tagweaveProlog* prolog = tagweavenewProlog(
      tagweavebuildXMLDecl(), tagweavenewList(),
      tagweavenewPair(tagweavenewDocTypeDecl(str("rnaml"), system, tagweavenewList()),
                      tagweavenewList()));
  Owned<tagweaveDocument> document(tagweavenewDocument(prolog, root, tagweavenewList()));
  // Each nesting level adds two spaces. An element holding only text stays on one line, and an
  // element with no content prints as a self-closing tag.
  EXPECT_EQ(indented(document.get()),
            "<?xml version=\"1.0\"?>\n"
            "\n"
            "<!DOCTYPE rnaml SYSTEM \"http://host/rnaml/current/rnaml.dtd\">\n"
            "<rnaml version=\"1.1\">\n"
            "  <molecule>\n"
            "    <seq-data>ACGU</seq-data>\n"
            "    <empty/>\n"
            "  </molecule>\n"
            "</rnaml>\n");
}

TEST(TagweavePrinting, EscapingAndQuotes) {
  Owned<tagweaveString> special(str("a<b & \"c\" 'd' e>f\tg"));
  // The characters <, &, ", ' and > become decimal character references, while the tab is kept as
  // it is.
  const std::string escaped = "a&#60;b &#38; &#34;c&#34; &#39;d&#39; e&#62;f\tg";
  EXPECT_EQ(flat(special.get()), escaped);
  EXPECT_EQ(indented(special.get()), escaped);  // running text: no line feed after it

  // Every text of the document is escaped: names, attribute values, comments, CDATA text.
  tagweaveElement* element = tagweavenewElementWithName("a&b");
  tagweaveaddAttribute(element, "v", "x\"<y", 0);
  tagweaveaddContentElement(element, tagweavenewComment(str("--'")));
  Owned<tagweaveElement> owned(element);
  // The comment's hyphens are not escaped but its apostrophe is, and the flat form puts two line
  // feeds between the comment and the end tag.
  EXPECT_EQ(flat(element), "<a&#38;b v=\"x&#34;&#60;y\"><!----&#39;-->\n\n</a&#38;b>");

  // Default and entity values take double quotes only when they hold an apostrophe.
  const struct {
    tagweaveObject* value;
    const char* text;
  } values[] = {
      {tagweavenewAttValue(str("plain")), "'plain'"},
      {tagweavenewAttValue(str("it's")), "\"it&#39;s\""},
      {tagweavenewFixed(str("\"q\"")), "#FIXED '&#34;q&#34;'"},
      {tagweavenewEntityValue(str("5'")), "\"5&#39;\""},
  };
  // Each value prints the same in both forms, and Owned frees it at the end of its iteration.
  for (const auto& v : values) {
    Owned<tagweaveObject> value(v.value);
    EXPECT_EQ(flat(value.get()), v.text);
    EXPECT_EQ(indented(value.get()), v.text);
  }
  Owned<tagweaveString> apostrophe(str("'")), none(str("\""));
  // A string holding an apostrophe counts as quoted (1). One holding only a double quote gives 0,
  // and so does null, which matches the choice of quotes in the table above.
  EXPECT_EQ(tagweaveisQuoted(apostrophe.get()), 1);
  EXPECT_EQ(tagweaveisQuoted(none.get()), 0);
  EXPECT_EQ(tagweaveisQuoted(nullptr), 0);
}

// Builds an element from a list of children: "e:name" an empty element, "c:text" a comment,
// anything else character data.
tagweaveElement* elementOf(const char* name, std::initializer_list<const char*> children) {
  tagweaveElement* element = tagweavenewElementWithName(name);
  for (std::string child : children) {
    // rfind with start position 0 only checks position 0, so it is a prefix test; the text after
    // the two-character prefix becomes the element name or the comment text.
    if (child.rfind("e:", 0) == 0)
      tagweaveaddContentElement(element, tagweavenewElementWithName(child.c_str() + 2));
    else if (child.rfind("c:", 0) == 0)
      tagweaveaddContentElement(element, tagweavenewComment(str(child.c_str() + 2)));
    else
      tagweaveaddContentPCData(element, child.c_str());
  }
  return element;
}

TEST(TagweavePrinting, ElementLayout) {
  const struct {
    const char* name;
    tagweaveElement* element;
    const char* flat;
    const char* indented;
  } cases[] = {
      {"empty", elementOf("a", {}), "<a/>", "<a/>\n"},
      {"text only", elementOf("a", {"x y"}), "<a>x y\n</a>", "<a>x y</a>\n"},
      {"element last", elementOf("a", {"x", "e:b"}), "<a>x<b/>\n</a>", "<a>x<b/>\n</a>\n"},
      {"two elements", elementOf("a", {"e:b", "e:c"}), "<a><b/><c/>\n</a>",
       "<a>\n  <b/>\n  <c/>\n</a>\n"},
      {"mixed", elementOf("a", {"x", "e:b", "y"}), "<a>x<b/>y\n</a>", "<a>x<b/>y</a>\n"},
      {"comment first", elementOf("a", {"c:k", "e:b"}), "<a><!--k-->\n<b/>\n</a>",
       "<a>\n  \n<!--k-->\n  <b/>\n</a>\n"},
      {"comment after an element", elementOf("a", {"e:b", "c:k"}), "<a><b/><!--k-->\n\n</a>",
       "<a>\n  <b/>\n  \n<!--k-->\n</a>\n"},
      {"comment after text", elementOf("a", {"x", "c:k"}), "<a>x<!--k-->\n\n</a>",
       "<a>x\n<!--k-->\n</a>\n"},
  };
  // The case name is streamed into the failure message, so a mismatch points to its row.
  for (const auto& c : cases) {
    Owned<tagweaveElement> element(c.element);
    EXPECT_EQ(flat(element.get()), c.flat) << c.name;
    EXPECT_EQ(indented(element.get()), c.indented) << c.name;
  }

  // Attributes in order, each after a space; nested elements two spaces deeper each level.
  tagweaveElement* outer = elementOf("a", {});
  tagweaveaddAttribute(outer, "x", "1", 0);
  tagweaveaddAttribute(outer, "y", "2", 0);
  tagweaveElement* middle = elementOf("b", {"e:c"});
  tagweaveaddContentElement(outer, middle);
  // Only outer is owned, so freeing it must also free middle and the element inside middle.
  Owned<tagweaveElement> owned(outer);
  // Attributes keep the order they were added in, each after one space; c sits two levels deep and
  // so gets four spaces.
  EXPECT_EQ(indented(outer), "<a x=\"1\" y=\"2\">\n  <b>\n    <c/>\n  </b>\n</a>\n");
}

TEST(TagweavePrinting, DeclarationsAndProlog) {
  const struct {
    int standalone;
    const char* flat;
    const char* indented;
  } standalones[] = {
      {-1, " standalone=\"yes\"", ""},
      {0, " standalone=\"no\"", " standalone=\"no\""},
      {1, " standalone=\"yes\"", " standalone=\"yes\""},
      {2, " standalone=\"yes\"", ""},
  };
  for (const auto& s : standalones) {
    Owned<tagweaveXMLDecl> decl(tagweavenewXMLDecl(str("1.0"), str("UTF-8"), s.standalone));
    const std::string start = "<?xml version=\"1.0\" encoding=\"UTF-8\"";
    EXPECT_EQ(flat(decl.get()), start + s.flat + "?>") << s.standalone;
    EXPECT_EQ(indented(decl.get()), start + s.indented + "?>\n") << s.standalone;
  }

  // A prolog without a document type declaration: its own line feed and the final one.
  Owned<tagweaveProlog> prolog(
      tagweavenewProlog(tagweavebuildXMLDecl(), tagweavenewList(), nullptr));
  // This follows the table's pattern for -1 and 2: indented output omits standalone and ends the
  // declaration line with an extra blank line, while flat output writes standalone="yes" and a
  // single line feed.
  EXPECT_EQ(indented(prolog.get()), "<?xml version=\"1.0\"?>\n\n");
  EXPECT_EQ(flat(prolog.get()), "<?xml version=\"1.0\" standalone=\"yes\"?>\n");
}

// Every kind of the document type declarations, with the parts printed flat in both forms.
TEST(TagweavePrinting, DeclarationKinds) {
  using Make = std::function<tagweaveObject*()>;
  // Each case holds a factory instead of an object, so a fresh declaration is built and freed in
  // every iteration.
  const struct {
    Make make;
    const char* flat;
    const char* indented;
  } cases[] = {
      {[] { return tagweavenewElementDecl(str("e"), tagweavenewEmpty(), 1); },
       "<!ELEMENT e EMPTY\n 1>\n", "\n  <!ELEMENT e EMPTY\n 1>"},
      {[] { return tagweavenewElementDecl(str("e"), tagweavenewAny(), 0); }, "<!ELEMENT e ANY 0>\n",
       "\n  <!ELEMENT e ANY 0>"},
      {[] {
         // The content model nests an alternation, an optional name and a starred sequence;
         // alternatives are joined with " | " and sequence members with ", ".
         return tagweavenewElementDecl(
             str("e"),
             tagweavenewChildrenAlt(listOf(
                 {tagweavenewPCData(), tagweavenewChildrenOpt(str("a")),
                  tagweavenewChildrenStar(tagweavenewChildrenSeq(listOf({str("b"), str("c")})))})),
             0);
       },
       "<!ELEMENT e (#PCDATA | a? | (b, c)*) 0>\n", "\n  <!ELEMENT e (#PCDATA | a? | (b, c)*) 0>"},
      {[] {
         // CDATA and #IMPLIED are split by a line feed, and the last default value runs straight
         // into the trailing number with no space.
         return tagweavenewAttlistDecl(
             str("e"),
             listOf(
                 {tagweavenewAttDef(str("a"), tagweavenewCData(nullptr), tagweavenewImplied()),
                  tagweavenewAttDef(str("b"), tagweavenewEnumeration(listOf({str("x"), str("y")})),
                                    tagweavenewAttValue(str("x"))),
                  tagweavenewAttDef(str("c"), tagweavenewNotationType(listOf({str("n")})),
                                    tagweavenewFixed(str("n")))}),
             0);
       },
       "<!ATTLIST e a CDATA\n #IMPLIED b (x | y) 'x' c NOTATION (n) #FIXED 'n'0>",
       "\n  <!ATTLIST e a CDATA\n #IMPLIED b (x | y) 'x' c NOTATION (n) #FIXED 'n'0>"},
      {[] {
         // The trailing integer argument is printed directly after the NDATA name, with no space.
         return tagweavenewGEDecl(str("g"),
                                  tagweavenewExternalID(tagweavenewSystemExternalID(str("g.bin")),
                                                        tagweavenewNDataDecl(str("n"))),
                                  1);
       },
       "<!ENTITY g SYSTEM \"g.bin\" NDATA n1>", "\n  <!ENTITY g SYSTEM \"g.bin\" NDATA n1>"},
      {[] {
         return tagweavenewPEDecl(
             str("p"),
             tagweavenewExternalID(tagweavenewPublicExternalID(str("-//P"), str("p.dtd")), nullptr),
             0);
       },
       "<!ENTITY % p PUBLIC \"-//P\" \"p.dtd\"0>", "\n  <!ENTITY % p PUBLIC \"-//P\" \"p.dtd\"0>"},
      {[] { return tagweavenewNotationDecl(str("n"), tagweavenewPublicID(str("-//N")), 0); },
       "<!NOTATION n PUBLIC \"-//N\" 0>", "\n  <!NOTATION n PUBLIC \"-//N\" 0>"},
      {[] { return tagweavenewPEReference(str("p")); }, "%p;\n", "%p;"},
  };
  for (const auto& c : cases) {
    Owned<tagweaveObject> decl(c.make());
    EXPECT_EQ(flat(decl.get()), c.flat);
    // With depth 2 the indented form starts with a line feed and two spaces and has no line feed
    // at the end, while several flat forms end with one; the parameter entity reference is the
    // reverse case.
    EXPECT_EQ(printed([&](tagweavePrintStream* ps) { tagweaveprettyPrintAux(ps, decl.get(), 2); }),
              c.indented);
  }

  // The attribute types and default declarations that print as keywords.
  const struct {
    // Most keywords print the same in both forms. #IMPLIED gains a line feed only when indented,
    // and CDATA only when flat.
    tagweaveObject* leaf;
    const char* flat;
    const char* indented;
  } leaves[] = {
      {tagweavenewId(), "ID", "ID"},
      {tagweavenewIdRef(), "IDREF", "IDREF"},
      {tagweavenewIdRefs(), "IDREFS", "IDREFS"},
      {tagweavenewEntity(), "ENTITY", "ENTITY"},
      {tagweavenewEntities(), "ENTITIES", "ENTITIES"},
      {tagweavenewNmToken(), "NMTOKEN", "NMTOKEN"},
      {tagweavenewNmTokens(), "NMTOKENS", "NMTOKENS"},
      {tagweavenewRequired(), "#REQUIRED\n", "#REQUIRED\n"},
      {tagweavenewImplied(), "#IMPLIED", "#IMPLIED\n"},
      {tagweavenewEmpty(), "EMPTY\n", "EMPTY\n"},
      {tagweavenewCData(nullptr), "CDATA\n", "CDATA"},
  };
  for (const auto& l : leaves) {
    Owned<tagweaveObject> leaf(l.leaf);
    EXPECT_EQ(flat(leaf.get()), l.flat);
    EXPECT_EQ(indented(leaf.get()), l.indented);
  }
}

TEST(TagweavePrinting, ContainersAndOtherRecords) {
  Owned<tagweaveList> list(
      listOf({str("a"), tagweavenewChar('&'), tagweavenewEntityRef(str("amp"))}));
  // A list prints in parentheses with its items separated by spaces, and an entity reference
  // prints with its & and ;.
  EXPECT_EQ(flat(list.get()), "(a & &amp;)");  // a character reference prints as itself
  EXPECT_EQ(indented(list.get()), "(a & &amp;)\n");

  Owned<tagweavePair> pair(tagweavenewPair(str("a"), tagweavenewPair(str("b"), str("c"))));
  // Nested pairs print as one space-separated run.
  EXPECT_EQ(flat(pair.get()), "a b c");

  Owned<tagweaveMap> map(tagweavenewMap());
  Owned<tagweaveString> k1(str("k1")), k2(str("k2"));
  // The keys stay owned by the test, and the values are passed in directly. Here the pair put
  // second prints first, and values are escaped.
  tagweaveput(map.get(), k1.get(), str("v1"));
  tagweaveput(map.get(), k2.get(), str("v<2"));
  EXPECT_EQ(flat(map.get()), "[(k2,v&#60;2), (k1,v1)]");
  EXPECT_EQ(indented(map.get()), "[(k2,v&#60;2), (k1,v1)]");

  Owned<tagweavePI> pi(tagweavenewPI(str("t"), nullptr));
  // With null data nothing follows the target, not even a space; the indented form puts line feeds
  // on both sides.
  EXPECT_EQ(flat(pi.get()), "<?t?>");
  EXPECT_EQ(indented(pi.get()), "\n<?t?>\n");

  // Nothing for null, iterators and streams.
  Owned<tagweaveIterator> it(tagweavenewIterator(list.get()));
  FILE* file = std::tmpfile();
  tagweaveFileInputStream* stream = tagweavenewFileInputStreamFILE(file);
  // Null, an iterator and an input stream all print as nothing in both forms.
  for (const tagweaveObject* nothing :
       {static_cast<const tagweaveObject*>(nullptr), static_cast<const tagweaveObject*>(it.get()),
        static_cast<const tagweaveObject*>(stream)}) {
    EXPECT_EQ(flat(nothing), "");
    EXPECT_EQ(indented(nothing), "");
  }
  // The input stream is deleted before its FILE is closed.
  tagweavedeleteFileInputStream(stream);
  std::fclose(file);
}

TEST(TagweavePrinting, PrintStreamText) {
  EXPECT_EQ(
      printed([](tagweavePrintStream* ps) {
        tagweaveprintPrintStreamChar(ps, 'c');
        tagweaveprintPrintStreamString(ps, " text ");
        // A null string prints nothing.
        tagweaveprintPrintStreamString(ps, nullptr);
        tagweaveprintPrintStreamInt(ps, -42);
        tagweaveprintPrintStreamLn(ps);
        tagweaveprintPrintStreamUnsignedInt(ps, 4000000000u);
        tagweaveprintPrintStreamChar(ps, ' ');
        tagweaveprintPrintStreamLong(ps, -9000000000L);
        tagweaveprintPrintStreamChar(ps, ' ');
        // Floating-point values print with six decimals, and -1e20 is written out in full with no
        // exponent.
        tagweaveprintPrintStreamDouble(ps, 2.5);
        tagweaveprintPrintStreamChar(ps, ' ');
        tagweaveprintPrintStreamFloat(ps, 0.1f);
        tagweaveprintPrintStreamChar(ps, ' ');
        tagweaveprintPrintStreamDouble(ps, -1e20);
        // indentPrint(3) writes three spaces and indentPrint(-1) writes none, which gives the
        // three spaces before the final byte in the expected text.
        tagweaveindentPrint(ps, 3);
        tagweaveindentPrint(ps, -1);
        tagweaveprintPrintStreamChar(ps, '\xe9');
      }),
      "c text -42\n4000000000 -9000000000 2.500000 0.100000 -100000000000000000000.000000   \xe9");
  // Seventy spaces are written in full at this width.
  EXPECT_EQ(printed([](tagweavePrintStream* ps) { tagweaveindentPrint(ps, 70); }),
            std::string(70, ' '));
}

// Printing on anything but a print stream writes nothing and says EINVAL.
TEST(TagweavePrinting, OnlyOnPrintStreams) {
  FILE* file = std::tmpfile();
  tagweaveFileOutputStream* os = tagweavenewFileOutputStreamFILE(file);
  Owned<tagweaveDocument> document(fixtureDocument());
  // errno is cleared before each call, so EINVAL can only come from the call that follows.
  errno = 0;
  tagweaveprintPrintStreamString(os, "x");
  EXPECT_EQ(errno, EINVAL);
  errno = 0;
  // The cast gets past the compiler, so the stream kind is checked at run time; a null stream also
  // gives EINVAL.
  tagweaveprettyPrintObject(reinterpret_cast<tagweavePrintStream*>(os), document.get());
  EXPECT_EQ(errno, EINVAL);
  errno = 0;
  tagweaveprintObject(nullptr, document.get());
  EXPECT_EQ(errno, EINVAL);
  // None of the three calls wrote anything to the file.
  EXPECT_EQ(contentsOf(file), "");
  tagweavedeleteFileOutputStream(os);
  std::fclose(file);
}

}  // namespace
