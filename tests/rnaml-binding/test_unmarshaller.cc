// The binding's unmarshaller: documents read from plain and gzip-compressed files and from a
// caller's FILE into trees of binding objects, the inputs that yield no document, and the
// unmarshallers' copies and equality.
#include <memory>

#include "../rnaml/UnmarshalTestUtil.h"
#include "../xml/StreamTestUtil.h"
#include "BindingTestUtil.h"
#include "GZIPInputStream.h"
#include "Unmarshaller.h"

using namespace binding_test;
using tagweave_test::TempFile;

namespace {

const std::string kOneMolecule =
    "<?xml version=\"1.0\"?>\n"
    "<!DOCTYPE rnaml SYSTEM \"rnaml.dtd\">\n"
    "<rnaml version=\"1.1\">\n"
    "  <molecule id=\"m1\" comment=\"one\">\n"
    "    <structure>\n"
    "      <model id=\"model1\">\n"
    "        <base><strand>A</strand><position>12</position><base-type>G</base-type>\n"
    "          <atom><atom-type>C1'</atom-type><coordinates>1.5 -2 3.25</coordinates></atom>\n"
    "          <atom><atom-type>N9</atom-type><coordinates>0 0 1</coordinates></atom>\n"
    "        </base>\n"
    "      </model>\n"
    "    </structure>\n"
    "  </molecule>\n"
    "</rnaml>\n";

// The document of a file as the RNAML reader opens it: a file stream by name, turned into a
// gzip stream, unmarshalled with validation; what the engine wrote on standard error.
std::unique_ptr<rnaml::Rnaml> readFile(const std::string& path, std::string& messages) {
  rnaml_test::OptionsGuard options;
  rnaml::GZIPInputStream stream(new rnaml::FileInputStream(path.c_str()));
  std::unique_ptr<rnaml::Rnaml> document;
  messages = stderrOf([&] {
    rnaml::Unmarshaller unmarshaller;
    unmarshaller.setValidating(true);
    document.reset(unmarshaller.unmarshall(stream));
  });
  EXPECT_FALSE(stream.close());
  return document;
}

TEST(BindingUnmarshaller, OneMoleculeDocument) {
  for (bool gzip : {false, true}) {
    TempFile file(kOneMolecule, gzip);
    std::string messages;
    std::unique_ptr<rnaml::Rnaml> document = readFile(file.path, messages);
    EXPECT_EQ(messages, "") << gzip;
    ASSERT_NE(document, nullptr) << gzip;
    EXPECT_TRUE(rnamlisRnaml(document->getCStructure()));
    EXPECT_STREQ(document->getVersion(), "1.1");
    ASSERT_EQ(document->getChildren().size(), 1u);
    auto* molecule = dynamic_cast<rnaml::Molecule*>(document->getChildren()[0]);
    ASSERT_NE(molecule, nullptr);
    EXPECT_EQ(molecule->getCStructure(),
              recordsIn(rnamlgetRnamlChildren(
                  static_cast<const rnamlRnaml*>(document->getCStructure())))[0]);
    EXPECT_STREQ(molecule->getId(), "m1");
    EXPECT_STREQ(molecule->getType(), "rna");
    EXPECT_STREQ(molecule->getComment(), "one");

    std::unique_ptr<rnaml::Structure> structure(molecule->getStructure());
    ASSERT_NE(structure, nullptr);
    ASSERT_EQ(structure->getModels().size(), 1u);
    ASSERT_EQ(structure->getModels()[0]->getBases().size(), 1u);
    rnaml::Base* base = structure->getModels()[0]->getBases()[0];
    EXPECT_STREQ(base->getStrand(), "A");
    EXPECT_EQ(base->getPosition(), 12);
    EXPECT_STREQ(base->getBaseType(), "G");
    ASSERT_EQ(base->getAtoms().size(), 2u);
    rnaml::Atom* atom = base->getAtoms()[0];
    EXPECT_STREQ(atom->getAtomType(), "C1'");
    EXPECT_EQ(atom->getX(), 1.5f);
    EXPECT_EQ(atom->getY(), -2.0f);
    EXPECT_EQ(atom->getZ(), 3.25f);
    EXPECT_STREQ(base->getAtoms()[1]->getAtomType(), "N9");

    tagweave_test::Owned<tagweaveDocument> xml(document->toXMLDocument());
    EXPECT_NE(xml, nullptr);
  }
}

TEST(BindingUnmarshaller, InputsWithoutDocument) {
  rnaml_test::OptionsGuard options;
  rnaml::Unmarshaller unmarshaller;
  rnaml::FileInputStream missing("/nonexistent/document.xml");
  EXPECT_EQ(unmarshaller.unmarshall(missing), nullptr);

  for (const char* text : {"ATOM      1  P     G A   1      1.0   2.0   3.0\n",
                           "<html><body/></html>\n"}) {
    FILE* file = tagweave_test::fileWith(text);
    rnaml::Rnaml* document = nullptr;
    stderrOf([&] { document = unmarshaller.unmarshall(file); });
    EXPECT_EQ(document, nullptr) << text;
    std::fclose(file);
  }

  // From a caller's FILE: the document, and the FILE left open.
  FILE* file = tagweave_test::fileWith(kOneMolecule);
  std::unique_ptr<rnaml::Rnaml> document(unmarshaller.unmarshall(file));
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->getChildren().size(), 1u);
  EXPECT_EQ(std::fseek(file, 0, SEEK_SET), 0);
  EXPECT_EQ(std::fgetc(file), '<');
  EXPECT_EQ(std::fclose(file), 0);
  EXPECT_EQ(tagweavein, nullptr);  // the engine keeps no freed stream
}

// The values of the numbering tables of a document's first sequences, which the binding's
// objects mirror.
std::vector<int> numberingValues(rnaml::Rnaml& document) {
  std::vector<int> values;
  for (rnaml::Object* child : document.getChildren())
    if (auto* molecule = dynamic_cast<rnaml::Molecule*>(child))
      for (rnaml::Sequence* sequence : molecule->getSequences())
        for (rnaml::NumberingSystem* system : sequence->getNumberingSystems())
          for (rnaml::Object* part : system->getChildren())
            if (auto* table = dynamic_cast<rnaml::NumberingTable*>(part))
              values.insert(values.end(), table->getValues().begin(), table->getValues().end());
  return values;
}

// Memory that runs out at any allocation of a read, the unmarshaller's record and the objects
// of the tree included, gives the whole document, std::bad_alloc, or no document and the
// reason said; nothing is left behind, as the sanitizer build checks. The objects mirror the
// record's lists of children, of numbers (a numbering table) and of ids.
TEST(BindingUnmarshaller, MemoryThatRunsOutIsSaid) {
  rnaml_test::OptionsGuard options;
  const std::string numbered =
      "<rnaml version=\"1.1\"><molecule id=\"m\"><sequence>"
      "<numbering-system id=\"n\" used-in-file=\"false\"><numbering-range><start>1</start>"
      "<end>4</end></numbering-range><numbering-table length=\"4\">1 2 3 4</numbering-table>"
      "</numbering-system><seq-data>GCAU</seq-data>"
      "</sequence><structure><model id=\"a\" reference-ids=\"r1 r2\" analysis-ids=\"x\">"
      "<base><position>1</position><base-type>G</base-type></base></model></structure>"
      "</molecule></rnaml>";
  for (const std::string& text : {kOneMolecule, numbered}) {
    FILE* file = tagweave_test::fileWith(text);
    const std::unique_ptr<rnaml::Rnaml> whole(rnaml::Unmarshaller().unmarshall(file));
    ASSERT_NE(whole, nullptr) << text;
    EXPECT_EQ(numberingValues(*whole).size(), text == numbered ? 4u : 0u);
    long thrown = 0;
    for (long n = 1;; ++n) {
      std::rewind(file);
      std::unique_ptr<rnaml::Rnaml> document;
      bool reached = false, threw = false;
      std::string err = stderrOf([&] {
        tagweave_test::FailingAllocation failing(n, true);
        try {
          rnaml::Unmarshaller unmarshaller;
          document.reset(unmarshaller.unmarshall(file));
        } catch (const std::bad_alloc&) {
          threw = true;
        }
        reached = tagweave_detail::allocFailCountdown == 0;
      });
      if (document) {
        EXPECT_TRUE(rnamlequals(document->getCStructure(), whole->getCStructure())) << n;
        EXPECT_EQ(document->getChildren().size(), 1u) << n;
        EXPECT_EQ(numberingValues(*document), numberingValues(*whole)) << n;
      } else if (threw) {
        ++thrown;
      } else {
        EXPECT_NE(err.find("Document not read as RNAML: memory ran out.\n"), std::string::npos)
            << n << ": " << err;
      }
      if (!reached) break;
    }
    EXPECT_GT(thrown, 2);
    std::fclose(file);
  }
}

TEST(BindingUnmarshaller, CopiesAndEquality) {
  rnaml_test::OptionsGuard options;
  rnaml::Unmarshaller plain;
  rnaml::Unmarshaller validating;
  validating.setValidating(true);
  EXPECT_TRUE(plain == plain);
  EXPECT_TRUE(plain == rnaml::Unmarshaller());
  EXPECT_FALSE(plain == validating);
  std::unique_ptr<rnaml::Unmarshaller> clone(validating.clone());
  EXPECT_TRUE(*clone == validating);
  rnaml::Unmarshaller copy(validating);
  EXPECT_TRUE(copy == validating);
  copy = plain;
  EXPECT_TRUE(copy == plain);
  rnaml::Unmarshaller& alias = copy;
  copy = alias;
  EXPECT_TRUE(copy == plain);
}

}  // namespace
