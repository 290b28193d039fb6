// RNAML documents validated against the built-in RNAML 1.1 DTD: a document that uses most
// of the vocabulary passes without a word, and a copy with faults gives exactly the expected
// warnings, in document order, the ID references last.
#include "../xml/ParseTestUtil.h"
#include "rnaml_1_1.h"

using namespace tagweave_test;

namespace {

const char* const kDocument = R"(<?xml version="1.0"?>
<!DOCTYPE rnaml SYSTEM "rnaml.dtd">
<rnaml version="1.1" comment="a hairpin">
  <molecule id="m1" type="rna" reference-ids="r1" database-ids="db1">
    <identity>
      <name>hairpin</name>
      <taxonomy><domain>Eukarya</domain><species>S. cerevisiae</species></taxonomy>
    </identity>
    <sequence strand="A" length="4" circular="false">
      <numbering-system id="ns1" used-in-file="true">
        <numbering-range><start>1</start><end>4</end></numbering-range>
      </numbering-system>
      <seq-data>GGAC</seq-data>
      <seq-annotation>
        <modification>
          <base-id><position>2</position></base-id><modified-type>m2G</modified-type>
        </modification>
        <segment>
          <seg-name>stem</seg-name>
          <base-id-5p><base-id><position>1</position></base-id></base-id-5p>
          <length>2</length>
        </segment>
      </seq-annotation>
    </sequence>
    <structure>
      <model id="model1">
        <model-info><method>X-ray</method><resolution>1.9</resolution></model-info>
        <base>
          <position>1</position><base-type>G</base-type>
          <atom serial="1">
            <atom-type>P</atom-type><coordinates>1.0 2.0 3.0</coordinates>
            <occupancy>1.00</occupancy><element>P</element>
          </atom>
          <atom serial="2"><atom-type>C1'</atom-type><coordinates>4.0 5.0 6.0</coordinates></atom>
        </base>
        <base><strand>A</strand><position>4</position><base-type>C</base-type></base>
        <str-annotation>
          <base-pair>
            <base-id-5p><base-id><molecule-id ref="m1"/><position>1</position></base-id></base-id-5p>
            <base-id-3p><base-id><position>4</position></base-id></base-id-3p>
            <edge-5p>W</edge-5p><edge-3p>W</edge-3p><bond-orientation>c</bond-orientation>
          </base-pair>
          <helix id="h1">
            <base-id-5p><base-id><position>1</position></base-id></base-id-5p>
            <base-id-3p><base-id><position>4</position></base-id></base-id-3p>
            <length>2</length>
          </helix>
          <pseudoknot><helix-id ref="h1"/><helix-id ref="h1"/></pseudoknot>
          <base-conformation>
            <base-id><model-id ref="model1"/><position>1</position></base-id>
            <pucker>C3'-endo</pucker>
            <base-torsion-angles><alpha>-60.0</alpha><chi>-160.0</chi></base-torsion-angles>
          </base-conformation>
        </str-annotation>
        <secondary-structure-display>
          <ss-base-coord><base-id><position>1</position></base-id><coordinates>0 0</coordinates></ss-base-coord>
        </secondary-structure-display>
      </model>
    </structure>
  </molecule>
  <!-- annotations between molecules -->
  <interactions>
    <str-annotation>
      <base-stack>
        <base-id><position>1</position></base-id><base-id><position>2</position></base-id>
      </base-stack>
    </str-annotation>
  </interactions>
  <reference id="r1" comment="made up">
    <author><person><first-name>A.</first-name><last-name>Author</last-name></person></author>
    <title>A hairpin</title><date><year>2001</year></date>
  </reference>
  <database-entry id="db1">
    <database>PDB</database><entry>0XYZ</entry><path><url>https://example.org/0xyz</url></path>
  </database-entry>
  <analysis id="an1">
    <program><prog-name>annotator</prog-name><prog-version>1.5</prog-version></program>
    <date><day>1</day><month>2</month><year>2003</year></date>
  </analysis>
  <revision>first <date><year>2004</year></date> draft</revision>
</rnaml>
)";

class Rnaml11Validation : public FreshEngine {
 protected:
  void SetUp() override {
    FreshEngine::SetUp();
    tagweaveputStaticDTDTable(str("rnaml"), str("1.1"), buildrnaml_1_1Ast(),
                              buildrnaml_1_1GERTable(), buildrnaml_1_1UEM());
  }

  // What validating `text` prints with validity warnings on.
  static std::string validated(const std::string& text) {
    Parsed parsed = parse(text);
    EXPECT_NE(parsed.tree, nullptr) << parsed.err;
    tagweaveUserOptions = tagweaveValidityWarnings;
    std::string err = stderrOf([&] { tagweavevalidate(parsed.tree.get()); });
    tagweaveUserOptions = 0;
    return err;
  }

  // `text` with its first occurrence of `from` replaced by `to`.
  static std::string replaced(std::string text, const std::string& from, const std::string& to) {
    std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
  }
};

TEST_F(Rnaml11Validation, ADocumentUsingMostOfTheVocabularyPasses) {
  EXPECT_EQ(validated(kDocument), "");
  // The DTD is chosen by the root alone, with or without a document type declaration; a
  // version that is not built in is not validated.
  std::string bare = replaced(kDocument, "<!DOCTYPE rnaml SYSTEM \"rnaml.dtd\">", "");
  EXPECT_EQ(validated(replaced(bare, "<name>hairpin</name>", "")),
            "Validity Warning: Content of element 'identity' does not match the content "
            "model.\n");
  EXPECT_EQ(validated(replaced(replaced(bare, "<name>hairpin</name>", ""), "version=\"1.1\"",
                               "version=\"1.0\"")),
            "");
}

TEST_F(Rnaml11Validation, AFaultyCopyGivesExactlyItsWarnings) {
  std::string text = kDocument;
  const std::pair<const char*, const char*> faults[] = {
      // A molecule without its required id, of a type the DTD does not know; the reference
      // to it then goes nowhere.
      {"<molecule id=\"m1\" type=\"rna\"", "<molecule type=\"protein\""},
      // An empty numbering system: its model is "((numbering-range)* | numbering-table)", and
      // the matcher, greedy and committed to the first alternative that takes a child, finds
      // none that does.
      {"<numbering-range><start>1</start><end>4</end></numbering-range>", ""},
      // Children out of order, an attribute the DTD does not declare.
      {"<position>1</position><base-type>G</base-type>",
       "<base-type>G</base-type><position>1</position>"},
      {"<atom serial=\"1\">", "<atom serial=\"1\" x=\"2\">"},
      // An element the DTD does not declare: the model refuses it, and nothing below it is
      // looked at.
      {"<secondary-structure-display>", "<bases><position/></bases><secondary-structure-display>"},
      // reference carries comment alone of the common attributes.
      {"<reference id=\"r1\" comment=\"made up\">",
       "<reference id=\"r1\" reference-ids=\"r1\">"},
      // An ID given twice; an empty text element, which "(#PCDATA)" allows.
      {"<analysis id=\"an1\">", "<analysis id=\"r1\">"},
      {"<prog-version>1.5</prog-version>", "<prog-version/>"},
  };
  for (const auto& fault : faults) text = replaced(text, fault.first, fault.second);
  EXPECT_EQ(validated(text),
            "Validity Warning: ENUMERATION 'protein' from element 'molecule' does not match any "
            "declared name token.\n"
            "Validity Warning: Attribute 'id' should be defined for element 'molecule'.\n"
            "Validity Warning: Content of element 'numbering-system' does not match the content "
            "model.\n"
            // An element's content is looked at before its children.
            "Validity Warning: Content of element 'model' does not match the content model.\n"
            "Validity Warning: Content of element 'base' does not match the content model.\n"
            "The attribute 'x' is not present in element 'atom' dtd\n"
            "The element 'bases' is not present in the dtd\n"
            "The attribute 'reference-ids' is not present in element 'reference' dtd\n"
            "Validity Warning: ID 'r1' from element 'analysis' already defined.\n"
            "Validity Warning: No referenced for IDREF 'm1' from element 'molecule-id'.\n");
}

}  // namespace
