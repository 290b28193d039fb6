// The binding's base: packing records of every kind into their classes, the mirrored ids,
// equality, copies and assignment, re-pointing, and conversion to XML. Double deletions,
// leaks and reads of freed records show under the sanitizers.
#include <cstdlib>
#include <string>
#include <typeinfo>

#include "BindingTestUtil.h"

using namespace binding_test;
namespace rd = rnaml_detail;

namespace {

std::string takeText(char* text) {
  std::string result = text ? text : "(null)";
  std::free(text);
  return result;
}

std::vector<std::string> textsOf(const std::vector<const char*>& ids) {
  return std::vector<std::string>(ids.begin(), ids.end());
}

// Every kind of the table, fully populated: the 70 with a class become an object of that class
// standing for the very record (containers wrapping its children), which deleting the object
// frees; the others are reported and stay the caller's.
TEST(BindingPack, EveryKindGetsItsClass) {
  int classes = 0;
  rd::forEachRecord([&](auto* none) {
    using R = std::remove_pointer_t<decltype(none)>;
    using C = typename ClassOf<R>::type;
    R* record = rnaml_test::populated<R>();
    rnaml::Object* object = nullptr;
    const std::string messages = stderrOf([&] { object = Packer::pack(record); });
    if constexpr (std::is_void_v<C>) {
      EXPECT_EQ(object, nullptr) << R::kind;
      EXPECT_EQ(messages, kInvalidObject) << R::kind;
      rnamldelete(record);
    } else {
      ++classes;
      EXPECT_EQ(messages, "") << R::kind;
      ASSERT_NE(object, nullptr) << R::kind;
      EXPECT_EQ(typeid(*object), typeid(C)) << R::kind;
      EXPECT_EQ(object->getCStructure(), record);
      EXPECT_STREQ(object->getComment(), "note");
      delete object;
    }
  });
  EXPECT_EQ(classes, 70);

  EXPECT_EQ(stderrOf([] { EXPECT_EQ(Packer::pack(nullptr), nullptr); }), "");
  // Anything that is no RNAML record has no class either.
  tagweave_test::Owned<tagweaveString> text(tagweave_test::str("atom"));
  rnaml::Object* object = nullptr;
  EXPECT_EQ(stderrOf([&] { object = Packer::pack(reinterpret_cast<rnamlObject*>(text.get())); }),
            kInvalidObject);
  EXPECT_EQ(object, nullptr);
}

TEST(BindingObject, IdsMirrorTheRecord) {
  rnaml::Helix helix;
  EXPECT_TRUE(helix.getReferenceIds().empty());
  EXPECT_TRUE(helix.getAnalysisIds().empty());
  EXPECT_TRUE(helix.getDatabaseIds().empty());

  const char id[] = "d1";
  helix.addDatabaseId(id);
  helix.addReferenceId(nullptr);
  ASSERT_EQ(helix.getDatabaseIds().size(), 1u);
  EXPECT_STREQ(helix.getDatabaseIds()[0], "d1");
  EXPECT_NE(helix.getDatabaseIds()[0], id);  // the record's own copy
  EXPECT_EQ(recordsIn(rnamlgetObjectDatabaseIds(helix.getCStructure()))[0],
            reinterpret_cast<const rnamlObject*>(helix.getDatabaseIds()[0]));
  EXPECT_TRUE(helix.getReferenceIds().empty());
  EXPECT_EQ(tagweavesize(rnamlgetObjectReferenceIds(helix.getCStructure())), 0u);

  // Pointed at a record with ids, the vectors take them in list order.
  rnamlHelix* other = rnamlnewHelix();
  for (const char* reference : {"r1", "r2", "r1"}) rnamladdObjectReferenceId(other, reference);
  rnamladdObjectAnalysisId(other, "a1");
  rnamlHelix* own = rnamlnewHelix();
  rnaml::Object* object = Packer::pack(own);
  object->setCStructure(other);
  rnamldelete(own);
  EXPECT_EQ(textsOf(object->getReferenceIds()), (std::vector<std::string>{"r1", "r2", "r1"}));
  EXPECT_EQ(textsOf(object->getAnalysisIds()), (std::vector<std::string>{"a1"}));
  EXPECT_TRUE(object->getDatabaseIds().empty());
  EXPECT_EQ(takeText(object->getReferenceIdsString()), "r1 r2 r1");
  EXPECT_EQ(takeText(object->getDatabaseIdsString()), "");

  // Detached: nothing mirrored, nothing read or written.
  object->setCStructure(nullptr);
  EXPECT_TRUE(object->getReferenceIds().empty() && object->getAnalysisIds().empty());
  object->addReferenceId("r3");
  object->setComment("lost");
  EXPECT_TRUE(object->getReferenceIds().empty());
  EXPECT_EQ(object->getComment(), nullptr);
  EXPECT_EQ(object->getReferenceIdsString(), nullptr);
  delete object;
  EXPECT_EQ(takeText(rnamlgetObjectReferenceIdsString(other)), "r1 r2 r1");
  rnamldelete(other);
}

TEST(BindingObject, Equality) {
  rnaml::Atom atom;
  rnaml::Atom detached;
  rnaml::Atom otherDetached;
  detachAndDelete(detached);
  detachAndDelete(otherDetached);
  rnaml::Atom sameValues;
  rnaml::Atom otherComment;
  otherComment.setComment("c");
  rnaml::Base base;
  const struct {
    const char* name;
    const rnaml::Object& left;
    const rnaml::Object& right;
    bool equal;
  } cases[] = {
      {"itself", atom, atom, true},
      {"two detached", detached, otherDetached, true},
      {"detached and attached", detached, atom, false},
      {"equal records", atom, sameValues, true},
      {"different comments", atom, otherComment, false},
      {"different kinds", atom, base, false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.left == c.right, c.equal) << c.name;

  // An object is equal to itself without a look at its record.
  rnamldelete(const_cast<rnamlObject*>(atom.getCStructure()));
  EXPECT_TRUE(atom == atom);
  atom.setCStructure(nullptr);
}

TEST(BindingObject, CopiesAndAssignmentAreDeep) {
  rnaml::Atom first;
  first.setComment("first");
  first.addReferenceId("r1");
  rnaml::Atom copy(first);
  EXPECT_NE(copy.getCStructure(), first.getCStructure());
  EXPECT_TRUE(copy == first);
  copy.setComment("copy");
  EXPECT_STREQ(first.getComment(), "first");
  ASSERT_EQ(copy.getReferenceIds().size(), 1u);
  EXPECT_NE(copy.getReferenceIds()[0], first.getReferenceIds()[0]);

  const rnamlObject* before = first.getCStructure();
  rnaml::Atom& alias = first;
  first = alias;
  EXPECT_EQ(first.getCStructure(), before);

  // The record held before is freed (the sanitizers see it), a copy of the other's taken.
  first = copy;
  EXPECT_NE(first.getCStructure(), copy.getCStructure());
  EXPECT_STREQ(first.getComment(), "copy");
  EXPECT_EQ(first.getReferenceIds().size(), 1u);
}

// The other object may stand for a record that the assigned object's record holds: it is
// copied before the old record goes.
TEST(BindingObject, AssignmentFromAPartOfItself) {
  rnaml::Rnaml root(nullptr);
  root.addChild(new rnaml::Rnaml("inner"));
  ASSERT_EQ(root.getChildren().size(), 1u);
  root = *static_cast<rnaml::Rnaml*>(root.getChildren()[0]);
  EXPECT_STREQ(root.getVersion(), "inner");
  EXPECT_TRUE(root.getChildren().empty());

  rnaml::Molecule molecule;
  molecule.setStructure(new rnaml::Structure());
  rnaml::Structure* structure = molecule.getStructure();
  rnaml::Object& whole = molecule;
  whole = *structure;  // the base's assignment: no test of the kind
  EXPECT_TRUE(rnamlisStructure(molecule.getCStructure()));
  EXPECT_EQ(molecule.getSequences().size(), 0u);
  structure->setCStructure(nullptr);
  delete structure;
}

TEST(BindingObject, RepointingNeverFrees) {
  auto* atom = new rnaml::Atom();
  rnamlObject* record = const_cast<rnamlObject*>(atom->getCStructure());
  atom->setCStructure(nullptr);
  EXPECT_EQ(atom->getCStructure(), nullptr);
  delete atom;  // frees its vectors only
  rnamlsetObjectComment(record, "still here");
  EXPECT_STREQ(rnamlgetObjectComment(record), "still here");

  // Anything that is no RNAML record leaves the object detached.
  rnaml::Atom other;
  rnamlObject* own = const_cast<rnamlObject*>(other.getCStructure());
  tagweave_test::Owned<tagweaveString> text(tagweave_test::str("x"));
  other.setCStructure(reinterpret_cast<rnamlObject*>(text.get()));
  EXPECT_EQ(other.getCStructure(), nullptr);
  other.setCStructure(record);
  EXPECT_STREQ(other.getComment(), "still here");
  rnamldelete(own);
}

TEST(BindingObject, ToXML) {
  rnaml::Atom atom;
  atom.setAtomType("C1'");
  atom.setCoordinates(1.5f, -2.0f, 3.25f);
  atom.addAnalysisId("a1");
  tagweave_test::Owned<tagweaveObject> element(atom.toXML());
  EXPECT_EQ(rnaml_test::xmlOf(element.get()),
            "<atom analysis-ids=\"a1\"><atom-type>C1'</atom-type>"
            "<coordinates>1.500000 -2.000000 3.250000</coordinates></atom>");

  detachAndDelete(atom);
  EXPECT_TRUE(rnaml_test::matches(stderrOf([&] { EXPECT_EQ(atom.toXML(), nullptr); }),
                                  rnaml_test::messagePattern("object", "Invalid rnaml structure.")));
}

}  // namespace
