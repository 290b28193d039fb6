// The marshaller and document writing: the printed forms of a small root, flat and indented,
// validation that prints warnings and changes nothing, wrong arguments, and a large document
// written and read back into an equal record.
#include <cerrno>

#include "FullDocument.h"
#include "UnmarshalTestUtil.h"

using namespace rnaml_test;
using tagweave_test::contentsOf;

namespace {

const std::string kSystem = std::string(rnamlDTDLocation) + "/rnaml/current/rnaml.dtd";

// What a marshaller with these settings prints for `root` on a system file, and on standard
// error meanwhile.
struct Printed {
  std::string out;
  std::string err;
};
Printed marshal(const rnamlRnaml* root, int formatted, int validating = 0) {
  Record<rnamlMarshaller> marshaller(rnamlnewMarshaller());
  rnamlsetMarshallerFormatted(marshaller.get(), formatted);
  rnamlsetMarshallerValidating(marshaller.get(), validating);
  FILE* file = std::tmpfile();
  Printed printed;
  printed.err = tagweave_test::stderrOf([&] { rnamlmarshallMarshaller(marshaller.get(), root, file); });
  printed.out = contentsOf(file);
  std::fclose(file);
  return printed;
}

Record<rnamlRnaml> rootWithMolecule(const char* id) {
  Record<rnamlRnaml> root(rnamlnewRnaml());
  rnamlsetRnamlVersion(root.get(), "1.1");
  rnamlMolecule* molecule = rnamlnewMolecule();
  rnamlsetMoleculeId(molecule, id);
  rnamladdRnamlChild(root.get(), molecule);
  return root;
}

TEST(Marshaller, PrintsTheDocumentFlatOrIndented) {
  Record<rnamlRnaml> empty(rnamlnewRnaml());
  rnamlsetRnamlVersion(empty.get(), "1.1");
  EXPECT_EQ(marshal(empty.get(), 0).out,
            "<?xml version=\"1.0\" standalone=\"yes\"?><!DOCTYPE rnaml SYSTEM \"" + kSystem +
                "\">\n\n<rnaml version=\"1.1\"/>\n");
  Record<rnamlRnaml> root = rootWithMolecule("m1");
  EXPECT_EQ(marshal(root.get(), 1).out,
            "<?xml version=\"1.0\"?>\n\n<!DOCTYPE rnaml SYSTEM \"" + kSystem +
                "\">\n<rnaml version=\"1.1\">\n  <molecule id=\"m1\"/>\n</rnaml>\n");
}

TEST(Marshaller, ValidationPrintsWarningsAndChangesNothing) {
  OptionsGuard options;
  tagweaveUserOptions |= tagweaveValidityWarnings;
  Record<rnamlRnaml> root = rootWithMolecule("m1");
  rnamladdRnamlChild(root.get(), rnamlnewMolecule());  // no id: not valid
  for (int formatted : {0, 1}) {
    Printed plain = marshal(root.get(), formatted);
    Printed checked = marshal(root.get(), formatted, 1);
    EXPECT_EQ(plain.err, "");
    EXPECT_EQ(checked.err,
              "Validity Warning: Attribute 'id' should be defined for element 'molecule'.\n");
    EXPECT_EQ(checked.out, plain.out);
  }
}

TEST(Marshaller, DocumentOfARecordThatCannotBeWritten) {
  EXPECT_EQ(rnamltoXMLDocument(nullptr), nullptr);
  Record<rnamlMolecule> molecule(rnamlnewMolecule());
  EXPECT_EQ(rnamltoXMLDocument(reinterpret_cast<rnamlRnaml*>(molecule.get())), nullptr);
  // A path without its url or file cannot be converted: the prolog alone is printed.
  Record<rnamlRnaml> root(rnamlnewRnaml());
  rnamlDataBaseEntry* entry = rnamlnewDataBaseEntry();
  rnamlsetDataBaseEntryPath(entry, rnamlnewPath());
  rnamladdRnamlChild(root.get(), entry);
  Printed printed = marshal(root.get(), 0);
  EXPECT_EQ(printed.out, "<?xml version=\"1.0\" standalone=\"yes\"?><!DOCTYPE rnaml SYSTEM \"" +
                             kSystem + "\">\n\n\n");
}

TEST(Marshaller, RefusesWrongArguments) {
  Record<rnamlMarshaller> marshaller(rnamlnewMarshaller());
  Record<rnamlUnmarshaller> other(rnamlnewUnmarshaller());
  Record<rnamlRnaml> root = rootWithMolecule("m1");
  Record<rnamlMolecule> molecule(rnamlnewMolecule());
  FILE* file = std::tmpfile();
  tagweavePrintStream* ps = tagweavenewPrintStream(tagweavenewFileOutputStreamFILE(file));
  auto* wrongMarshaller = reinterpret_cast<rnamlMarshaller*>(other.get());
  auto* wrongRoot = reinterpret_cast<rnamlRnaml*>(molecule.get());
  tagweaveFileOutputStream* os = tagweavenewFileOutputStreamFILE(file);
  auto* fileStream = reinterpret_cast<tagweavePrintStream*>(os);
  const struct {
    const char* what;
    std::function<void()> call;
  } cases[] = {
      {"marshaller", [&] { rnamlmarshallMarshallerStream(wrongMarshaller, root.get(), ps); }},
      {"root", [&] { rnamlmarshallMarshallerStream(marshaller.get(), wrongRoot, ps); }},
      {"print stream", [&] { rnamlmarshallMarshallerStream(marshaller.get(), root.get(), fileStream); }},
      {"null stream", [&] { rnamlmarshallMarshallerStream(marshaller.get(), root.get(), nullptr); }},
      {"file's marshaller", [&] { rnamlmarshallMarshaller(nullptr, root.get(), file); }},
      {"file's root", [&] { rnamlmarshallMarshaller(marshaller.get(), wrongRoot, file); }},
      {"file", [&] { rnamlmarshallMarshaller(marshaller.get(), root.get(), nullptr); }},
  };
  for (const auto& c : cases) {
    errno = 0;
    c.call();
    EXPECT_EQ(errno, EINVAL) << c.what;
  }
  EXPECT_EQ(contentsOf(file), "");
  rnamlmarshallMarshallerStream(marshaller.get(), root.get(), ps);
  EXPECT_NE(contentsOf(file), "");
  tagweavedeletePrintStream(ps);
  tagweavedeleteFileOutputStream(os);
  std::fclose(file);
}

TEST(Marshaller, ClonesCompareEqualUntilASettingChanges) {
  Record<rnamlMarshaller> marshaller(rnamlnewMarshaller());
  rnamlsetMarshallerValidating(marshaller.get(), 1);
  Record<rnamlMarshaller> copy(rnamlcloneMarshaller(marshaller.get()));
  EXPECT_TRUE(rnamlequalsMarshaller(marshaller.get(), copy.get()));
  rnamlsetMarshallerFormatted(copy.get(), 1);
  EXPECT_FALSE(rnamlequalsMarshaller(marshaller.get(), copy.get()));
}

// The document with every element, plus a molecule of many bases and atoms, written indented
// and read back with validation: an equal record, and not a warning.
TEST(Marshaller, LargeDocumentWrittenAndReadBackIsEqual) {
  Record<rnamlRnaml> root(fullDocument());
  rnamlModel* model = rnamlnewModel();
  rnamlsetModelId(model, "big");
  for (int position = 1; position <= 300; ++position) {
    rnamlBase* base = rnamlnewBase();
    rnamlsetBaseStrand(base, "B");
    rnamlsetBasePosition(base, position);
    rnamlsetBaseBaseType(base, std::string(1, "GCAU"[position % 4]).c_str());
    for (int i = 0; i < 20; ++i) {
      rnamlAtom* atom = rnamlnewAtom();
      rnamlsetAtomAtomType(atom, i % 2 ? "C1'" : "N9");
      // Floats nearest to decimals of up to six places, as coordinates read from a file are:
      // their "%f" texts read back into the same floats.
      rnamlsetAtomX(atom, 0.125f * static_cast<float>(position) - 17.5f);
      rnamlsetAtomY(atom, static_cast<float>((1000 * i + position) / 1000.0));
      rnamlsetAtomZ(atom, -3.75f);
      rnamladdBaseAtom(base, atom);
    }
    rnamladdModelBase(model, base);
  }
  rnamlStructure* structure = rnamlnewStructure();
  rnamladdStructureModel(structure, model);
  rnamlMolecule* molecule = rnamlnewMolecule();
  rnamlsetMoleculeId(molecule, "mol-big");
  rnamlsetMoleculeStructure(molecule, structure);
  rnamladdRnamlChild(root.get(), molecule);

  Printed printed = marshal(root.get(), 1);
  Unmarshalled read = unmarshal(printed.out, 1);
  EXPECT_EQ(read.err, "");
  ASSERT_NE(read.root, nullptr);
  EXPECT_TRUE(rnamlequals(read.root.get(), root.get()));
  // Equal texts again, so that a difference is easy to see should the records differ.
  EXPECT_EQ(marshal(read.root.get(), 1).out, printed.out);
}

}  // namespace
