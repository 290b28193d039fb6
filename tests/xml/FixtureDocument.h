// A small document built by hand, with an internal subset, mixed content, a comment, a CDATA
// section and every special character, and its two printed forms.
#pragma once

#include "TagweaveTestUtil.h"

namespace tagweave_test {

inline tagweaveElement* elementWithText(const char* name, const char* text) {
  tagweaveElement* element = tagweavenewElementWithName(name);
  tagweaveaddContentPCData(element, text);
  return element;
}

inline tagweaveDocument* fixtureDocument() {
  tagweaveList* subset = listOf({
      tagweavenewElementDecl(
          str("rnaml"), tagweavenewChildrenSeq(listOf({tagweavenewChildrenPlus(str("molecule"))})),
          0),
      tagweavenewAttlistDecl(
          str("molecule"),
          listOf({tagweavenewAttDef(str("id"), tagweavenewId(), tagweavenewRequired())}), 0),
      tagweavenewGEDecl(str("prime"), tagweavenewEntityValue(str("5'")), 0),
  });
  tagweaveObject* system =
      tagweavenewExternalID(tagweavenewSystemExternalID(str("rnaml.dtd")), nullptr);
  tagweaveDocTypeDecl* doctype = tagweavenewDocTypeDecl(str("rnaml"), system, subset);
  tagweaveList* beforeDoctype =
      listOf({tagweavenewPI(str("xml-stylesheet"), str("type=\"text/css\""))});
  tagweaveProlog* prolog =
      tagweavenewProlog(tagweavebuildXMLDecl(), beforeDoctype,
                        tagweavenewPair(doctype, listOf({tagweavenewComment(str(" hand-made "))})));

  tagweaveElement* sequence = tagweavenewElementWithName("sequence");
  tagweaveaddContentElement(sequence, elementWithText("seq-data", "GGAC & <U>"));
  tagweaveElement* note = elementWithText("note", "see ");
  tagweaveElement* ref = tagweavenewElementWithName("ref");
  tagweaveaddAttribute(ref, "target", "m1", 0);
  tagweaveaddContentElement(note, ref);
  tagweaveaddContentPCData(note, " too");

  tagweaveElement* molecule = tagweavenewElementWithName("molecule");
  tagweaveaddAttribute(molecule, "id", "m1", 0);
  tagweaveaddAttribute(molecule, "type", "rna", 0);
  tagweaveaddContentElement(molecule, sequence);
  tagweaveaddContentElement(molecule, tagweavenewElementWithName("structure"));
  tagweaveaddContentElement(molecule, tagweavenewComment(str(" 3' end ")));
  tagweaveaddContentElement(molecule, note);
  tagweaveaddContentElement(molecule, tagweavenewCData(str("1 < 2")));
  tagweaveElement* root = tagweavenewElementWithName("rnaml");
  tagweaveaddAttribute(root, "version", "1.1", 0);
  tagweaveaddContentElement(root, molecule);

  return tagweavenewDocument(prolog, root, listOf({tagweavenewPI(str("done"), nullptr)}));
}

// The flat form: line ends only after the content of an element, comments, CDATA sections,
// some declarations and the prolog and document themselves.
inline constexpr const char* kFixtureFlat =
    "<?xml version=\"1.0\" standalone=\"yes\"?>"
    "<?xml-stylesheet type=&#34;text/css&#34;?>"
    "<!DOCTYPE rnaml SYSTEM \"rnaml.dtd\" [<!ELEMENT rnaml (molecule+) 0>\n"
    "<!ATTLIST molecule id ID #REQUIRED\n"
    "0><!ENTITY prime \"5&#39;\"0>]>\n"
    "<!-- hand-made -->\n"
    "\n"
    "<rnaml version=\"1.1\"><molecule id=\"m1\" type=\"rna\">"
    "<sequence><seq-data>GGAC &#38; &#60;U&#62;\n"
    "</seq-data>\n"
    "</sequence><structure/><!-- 3&#39; end -->\n"
    "<note>see <ref target=\"m1\"/> too\n"
    "</note><![CDATA[1 &#60; 2]]>\n"
    "\n"
    "</molecule>\n"
    "</rnaml><?done?>\n";

// The indented form: a comment or CDATA section of the content follows a line of indentation
// only, a CDATA section leaves its parent's end tag on its own line.
inline constexpr const char* kFixtureIndented =
    "<?xml version=\"1.0\"?>\n"
    "\n"
    "<?xml-stylesheet type=&#34;text/css&#34;?>\n"
    "\n"
    "<!DOCTYPE rnaml SYSTEM \"rnaml.dtd\" [\n"
    "  <!ELEMENT rnaml (molecule+) 0>\n"
    "  <!ATTLIST molecule id ID #REQUIRED\n"
    "0>\n"
    "  <!ENTITY prime \"5&#39;\"0>]>\n"
    "\n"
    "<!-- hand-made -->\n"
    "<rnaml version=\"1.1\">\n"
    "  <molecule id=\"m1\" type=\"rna\">\n"
    "    <sequence>\n"
    "      <seq-data>GGAC &#38; &#60;U&#62;</seq-data>\n"
    "    </sequence>\n"
    "    <structure/>\n"
    "    \n"
    "<!-- 3&#39; end -->\n"
    "    <note>see <ref target=\"m1\"/> too</note>\n"
    "    \n"
    "<![CDATA[1 &#60; 2]]></molecule>\n"
    "</rnaml>\n"
    "\n"
    "<?done?>\n";

}  // namespace tagweave_test
