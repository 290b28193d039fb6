// Documents generated large enough that work growing with the square of their size would take
// minutes where linear work takes a second: ctest runs this program as one case under a time
// limit of a minute. One element with 100,000 attributes, and an internal subset of 100,000
// declarations, each read, compiled and validated; a text of 200,000 pieces (10 MB) and an
// element of 100,000 children.
#include <string>
#include <vector>

#include "../ParseTestUtil.h"
#include "validator.h"

namespace {

using namespace tagweave_test;
namespace tw = tagweave_detail;

constexpr int kCount = 100000;
constexpr int kAllMessages =
    tagweaveValidityWarnings | tagweaveWellFormednessMessages | tagweaveSyntaxMessages;

class LargeDocuments : public FreshEngine {};

tagweaveList* markupOf(const Parsed& parsed) {
  auto* prolog = tw::as<tagweaveProlog>(tw::as<tagweaveDocument>(parsed.tree.get())->prolog);
  return tw::as<tagweaveDocTypeDecl>(prolog->dtddecl)->markupdecl;
}

TEST_F(LargeDocuments, OneElementWithAHundredThousandAttributes) {
  std::string dtd = "<!DOCTYPE a [<!ELEMENT a EMPTY><!ATTLIST a";
  std::string tag = "<a";
  for (int i = 0; i < kCount; ++i) {
    std::string n = std::to_string(i);
    dtd += " a" + n + " CDATA #REQUIRED";
    tag += " a" + n + "='" + n + "'";
  }
  Parsed parsed = parse(dtd + ">]>" + tag + "/>", kAllMessages);
  ASSERT_EQ(parsed.result, 0);
  EXPECT_EQ(parsed.err, "");
  tagweaveElement* root = rootOf(parsed);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(tagweavesize(root->attributes), static_cast<unsigned>(kCount));
  Owned<tagweaveString> last(str("a99999"));
  EXPECT_STREQ(tagweavegetElementAttributeByName(root, last.get())->str, "99999");

  // Every attribute declared required, and given.
  tagweaveconstraintsInit();
  Owned<tagweaveMap> validator(tagweavegenerateValidatorStructure(markupOf(parsed)));
  ASSERT_NE(validator, nullptr);
  tagweaveUserOptions = kAllMessages;
  EXPECT_EQ(stderrOf([&] { tagweavespecializedValidatorElement(root, validator.get()); }), "");
  tagweaveUserOptions = 0;
}

TEST_F(LargeDocuments, AnInternalSubsetOfAHundredThousandDeclarations) {
  // A fifth of each: general and parameter entities, notations, element types and their
  // attribute lists, each with a notation attribute whose default must be a notation declared.
  std::string dtd = "<!DOCTYPE a [<!ELEMENT a ANY>";
  for (int i = 0; i < kCount / 5; ++i) {
    std::string n = std::to_string(i);
    dtd += "<!ENTITY e" + n + " '" + n + "'><!ENTITY % p" + n + " '<!ELEMENT y" + n +
           " EMPTY>'><!NOTATION n" + n + " SYSTEM 'n'><!ELEMENT x" + n + " EMPTY><!ATTLIST x" +
           n + " t NOTATION (n" + n + ") 'n" + n + "'>";
  }
  // A name declared again keeps its first value; the last parameter entity is used.
  dtd += "<!ENTITY e0 'again'>%p19999;]>";
  Parsed parsed = parse(dtd + "<a>&e0;-&e19999;</a>", kAllMessages);
  ASSERT_EQ(parsed.result, 0);
  EXPECT_EQ(parsed.err, "");
  ASSERT_NE(rootOf(parsed), nullptr);
  tagweaveObject* text = elementsOf(tw::as<tagweaveContent>(rootOf(parsed)->content)->list)[0];
  EXPECT_STREQ(tw::as<tagweaveCharData>(text)->str->str, "0-19999");
  EXPECT_EQ(tagweavesize(markupOf(parsed)), static_cast<unsigned>(kCount + 3));

  tagweaveconstraintsInit();
  Owned<tagweaveMap> validator(tagweavegenerateValidatorStructure(markupOf(parsed)));
  ASSERT_NE(validator, nullptr);
  EXPECT_EQ(tagweavesize(validator.get()), static_cast<unsigned>(kCount / 5 + 2));
  Owned<tagweaveString> name(str("x19999"));
  auto* declaration = tw::as<tagweavePair>(tagweaveget(validator.get(), name.get()));
  ASSERT_NE(declaration, nullptr);
  EXPECT_EQ(definitionsOf(declaration->tail),
            (std::vector<std::string>{"t NOTATION (n19999) 'n19999'"}));
}

TEST_F(LargeDocuments, ATextOfTwoHundredThousandPiecesAndAHundredThousandChildren) {
  // Text and character references alternating: one run of character data of 10 MB, gathered
  // piece by piece; then as many child elements.
  const std::string piece = std::string(100, 'x') + "&#65;";
  std::string run, children;
  for (int i = 0; i < kCount; ++i) {
    run += piece;
    children += "<b/>";
  }
  Parsed parsed = parse("<a>" + run + children + "</a>", kAllMessages);
  ASSERT_EQ(parsed.result, 0);
  EXPECT_EQ(parsed.err, "");
  ASSERT_NE(rootOf(parsed), nullptr);
  std::vector<tagweaveObject*> content =
      elementsOf(tw::as<tagweaveContent>(rootOf(parsed)->content)->list);
  ASSERT_EQ(content.size(), static_cast<std::size_t>(kCount + 1));
  const char* text = tw::as<tagweaveCharData>(content[0])->str->str;
  EXPECT_EQ(std::string(text).size(), static_cast<std::size_t>(101 * kCount));
  EXPECT_EQ(std::string(text + 99, 4), "xAxx");
}

}  // namespace
