// The element classes: every accessor of every class reaches its field of the record, the
// containers' vectors mirror their lists through construction, copy, assignment and
// re-pointing, and the ownership of children (single children handed out, placed, refused;
// children added, refused, or lost to a full memory). Leaks and double deletions show under
// the sanitizers.
#include <memory>
#include <string>

#include "BindingTestUtil.h"

using namespace binding_test;
namespace rd = rnaml_detail;
using rd::FieldType;

namespace {

template <class C>
std::unique_ptr<C> fresh() {
  if constexpr (std::is_same_v<C, rnaml::Rnaml>)
    return std::make_unique<C>(nullptr);
  else
    return std::make_unique<C>();
}

// The record of an object as the record type of field D.
template <class D>
const typename D::R* recordOf(const rnaml::Object& object) {
  return static_cast<const typename D::R*>(object.getCStructure());
}

// A value away from the field's unset one.
template <class D>
rnaml::detail::FieldValue<D> sample() {
  if constexpr (D::kType == FieldType::TEXT)
    return "text";
  else if constexpr (D::kType == FieldType::MTYPE)
    return "dna";
  else if constexpr (D::kType == FieldType::CHAR)
    return 'q';
  else if constexpr (D::kType == FieldType::REAL)
    return 2.5f;
  else if constexpr (D::kOutput == rd::Output::FLAG)
    return true;
  else
    return 42;
}

template <class D, class C, class V>
void checkValue(V (C::*get)() const, void (C::*set)(V)) {
  std::unique_ptr<C> object = fresh<C>();
  (object.get()->*set)(sample<D>());
  const auto& field = recordOf<D>(*object)->*D::field;
  if constexpr (std::is_same_v<V, const char*>) {
    EXPECT_STREQ((object.get()->*get)(), sample<D>()) << D::kMember;
    EXPECT_STREQ(field, sample<D>()) << D::kMember;
  } else {
    EXPECT_EQ((object.get()->*get)(), sample<D>()) << D::kMember;
    EXPECT_EQ(field, sample<D>()) << D::kMember;
  }
}

// A class whose record a place of several kinds admits.
template <class Accepts>
using Admitted = std::conditional_t<
    std::is_same_v<Accepts, rd::of::UrlOrFile>, rnaml::Url,
    std::conditional_t<std::is_same_v<Accepts, rd::of::BasePairOrId>, rnaml::BasePair,
                       rnaml::Title>>;

// A single child: placed by the setter, which consumes the object; handed out by the getter
// as a new object each time, which deleting does not free; emptied by a null.
template <class D, class C, class Of, class Child>
void checkChild(Of* (C::*get)() const, void (C::*set)(Of*)) {
  std::unique_ptr<C> object = fresh<C>();
  EXPECT_EQ((object.get()->*get)(), nullptr) << D::kMember;
  Of* child = new Child();
  const rnamlObject* childRecord = child->getCStructure();
  (object.get()->*set)(child);
  EXPECT_EQ(recordOf<D>(*object)->*D::field, childRecord) << D::kMember;
  Of* got = (object.get()->*get)();
  Of* again = (object.get()->*get)();
  ASSERT_NE(got, nullptr) << D::kMember;
  EXPECT_NE(got, again);
  EXPECT_EQ(got->getCStructure(), childRecord);
  EXPECT_EQ(again->getCStructure(), childRecord);
  EXPECT_EQ(typeid(*got), typeid(Child));
  delete got;
  again->setCStructure(nullptr);
  delete again;
  (object.get()->*set)(nullptr);
  EXPECT_EQ(recordOf<D>(*object)->*D::field, nullptr) << D::kMember;
}

template <class D, class C, class Child>
void checkList(std::vector<Child*>& (C::*get)(), void (C::*add)(Child*), Child* child) {
  std::unique_ptr<C> object = fresh<C>();
  (object.get()->*add)(child);
  const std::vector<Child*>& children = (object.get()->*get)();
  ASSERT_EQ(children.size(), 1u) << D::kMember;
  EXPECT_EQ(children[0], child);
  expectMirrors(children, recordOf<D>(*object)->*D::field);
}

template <class D, class C>
void checkValues(const std::vector<int>& (C::*get)() const, void (C::*add)(int)) {
  std::unique_ptr<C> object = fresh<C>();
  (object.get()->*add)(12);
  EXPECT_EQ((object.get()->*get)(), std::vector<int>{12});
  EXPECT_EQ(tagweavesize(recordOf<D>(*object)->*D::field), 1u);
}

#define CHECK_SCALAR_(Record, D, Word) \
  checkValue<D>(&rnaml::Record::get##Word, &rnaml::Record::set##Word);
#define CHECK_TEXT(Record, D, Word, Item, Of) CHECK_SCALAR_(Record, D, Word)
#define CHECK_INT(Record, D, Word, Item, Of) CHECK_SCALAR_(Record, D, Word)
#define CHECK_CHAR(Record, D, Word, Item, Of) CHECK_SCALAR_(Record, D, Word)
#define CHECK_REAL(Record, D, Word, Item, Of) CHECK_SCALAR_(Record, D, Word)
#define CHECK_MTYPE(Record, D, Word, Item, Of) CHECK_SCALAR_(Record, D, Word)
#define CHECK_CHILD(Record, D, Word, Item, Of) \
  checkChild<D, rnaml::Record, rnaml::Of, rnaml::Of>(&rnaml::Record::get##Word, &rnaml::Record::set##Word);
#define CHECK_SLOT(Record, D, Word, Item, Of)                                    \
  checkChild<D, rnaml::Record, rnaml::Object, Admitted<rd::of::Of>>(&rnaml::Record::get##Word, \
                                                                    &rnaml::Record::set##Word);
#define CHECK_LIST(Record, D, Word, Item, Of) \
  checkList<D>(&rnaml::Record::get##Word, &rnaml::Record::add##Item, new rnaml::Of());
#define CHECK_ANYLIST(Record, D, Word, Item, Of)                    \
  checkList<D>(&rnaml::Record::getChildren, &rnaml::Record::addChild, \
               static_cast<rnaml::Object*>(new rnaml::Title()));
#define CHECK_INTS(Record, D, Word, Item, Of) \
  checkValues<D>(&rnaml::Record::get##Word, &rnaml::Record::add##Item);
#define CHECK_FIELD_(Record, type, access, member, Word, Item, Of, unset, copy, output, name) \
  CHECK_##type(Record, rd::fields::Record##_##member, Word, Item, Of)
#define CHECK_CLASS_(Record, ...)                                        \
  RNAML_EACH_FIELD(CHECK_FIELD_, TW_NOSEP, Record, __VA_ARGS__) ++classes;

TEST(BindingElements, EveryAccessorReachesItsField) {
  int classes = 0;
#define RNAML_RECORD(number, lower, Record, element, writer, ...) \
  RNAMLB_FOR_CLASS(CHECK_CLASS_, Record, __VA_ARGS__)
#include "records.def"
  EXPECT_EQ(classes, 70);
}

TEST(BindingElements, OwnValuesAndUnsetOnes) {
  EXPECT_STREQ(rnaml::Rnaml(nullptr).getVersion(), "1.1");
  const char version[] = "2.0";
  rnaml::Rnaml root(version);
  EXPECT_STREQ(root.getVersion(), "2.0");
  EXPECT_NE(root.getVersion(), version);

  rnaml::Base base;
  EXPECT_EQ(base.getInsertion(), static_cast<char>(-1));
  EXPECT_EQ(base.getPosition(), -1);
  rnaml::Sequence sequence;
  EXPECT_FALSE(sequence.getCircular());
  sequence.setCircular(true);
  EXPECT_TRUE(sequence.getCircular());
  rnaml::Molecule molecule;
  EXPECT_STREQ(molecule.getType(), "rna");

  rnaml::Atom atom;
  atom.setCoordinates(1.0f, 2.0f, 3.0f);
  EXPECT_EQ(atom.getX(), 1.0f);
  EXPECT_EQ(atom.getY(), 2.0f);
  EXPECT_EQ(atom.getZ(), 3.0f);

  // Detached, an object reads the values of no record.
  detachAndDelete(atom);
  atom.setX(5.0f);
  EXPECT_EQ(atom.getX(), 0.0f);
  EXPECT_EQ(atom.getAtomType(), nullptr);
  delete rnaml::Atom().clone();
}

// --- Containers.

// A molecule record with sequences of the given strands.
rnamlMolecule* moleculeRecord(std::initializer_list<const char*> strands) {
  rnamlMolecule* record = rnamlnewMolecule();
  for (const char* strand : strands) {
    rnamlSequence* sequence = rnamlnewSequence();
    rnamlsetSequenceStrand(sequence, strand);
    rnamladdMoleculeSequence(record, sequence);
  }
  return record;
}

std::vector<std::string> strandsOf(rnaml::Molecule& molecule) {
  std::vector<std::string> strands;
  for (rnaml::Sequence* sequence : molecule.getSequences()) strands.push_back(sequence->getStrand());
  return strands;
}

TEST(BindingContainers, VectorMirrorsTheList) {
  std::unique_ptr<rnaml::Object> packed(Packer::pack(moleculeRecord({"A", "B"})));
  auto& molecule = dynamic_cast<rnaml::Molecule&>(*packed);
  EXPECT_EQ(strandsOf(molecule), (std::vector<std::string>{"A", "B"}));
  expectMirrors(molecule.getSequences(), rnamlgetMoleculeSequences(
                                             static_cast<const rnamlMolecule*>(molecule.getCStructure())));

  rnaml::Molecule copy(molecule);
  auto* copied = static_cast<const rnamlMolecule*>(copy.getCStructure());
  EXPECT_NE(copied, molecule.getCStructure());
  EXPECT_EQ(strandsOf(copy), (std::vector<std::string>{"A", "B"}));
  expectMirrors(copy.getSequences(), rnamlgetMoleculeSequences(copied));
  std::unique_ptr<rnaml::Molecule> cloned(molecule.clone());
  EXPECT_EQ(strandsOf(*cloned), (std::vector<std::string>{"A", "B"}));

  std::unique_ptr<rnaml::Object> three(Packer::pack(moleculeRecord({"C", "D", "E"})));
  molecule = dynamic_cast<rnaml::Molecule&>(*three);
  EXPECT_EQ(strandsOf(molecule), (std::vector<std::string>{"C", "D", "E"}));
  expectMirrors(molecule.getSequences(), rnamlgetMoleculeSequences(
                                             static_cast<const rnamlMolecule*>(molecule.getCStructure())));
  EXPECT_NE(molecule.getCStructure(), three->getCStructure());

  // Re-pointed, the old record stays allocated and the vector follows the new one.
  rnamlMolecule* one = moleculeRecord({"F"});
  auto* previous = const_cast<rnamlObject*>(copy.getCStructure());
  copy.setCStructure(one);
  EXPECT_EQ(strandsOf(copy), (std::vector<std::string>{"F"}));
  expectMirrors(copy.getSequences(), rnamlgetMoleculeSequences(one));
  rnamldelete(previous);
  copy.setCStructure(nullptr);
  EXPECT_TRUE(copy.getSequences().empty());
  rnamldelete(one);
}

TEST(BindingContainers, NumberingTableValues) {
  rnamlNumberingTable* record = rnamlnewNumberingTable();
  for (int value : {1, 5, 9}) rnamladdNumberingTableValue(record, value);
  std::unique_ptr<rnaml::Object> packed(Packer::pack(record));
  auto& table = dynamic_cast<rnaml::NumberingTable&>(*packed);
  EXPECT_EQ(table.getValues(), (std::vector<int>{1, 5, 9}));
  table.addValue(12);
  EXPECT_EQ(table.getValues(), (std::vector<int>{1, 5, 9, 12}));
  rnaml::NumberingTable copy(table);
  EXPECT_EQ(copy.getValues(), table.getValues());
  EXPECT_EQ(tagweave_test::elementsOf(rnamlgetNumberingTableValues(record)).back(),
            rd::cellOf(12));
  rnaml::NumberingTable other;
  other.addValue(3);
  table = other;
  EXPECT_EQ(table.getValues(), std::vector<int>{3});
  detachAndDelete(table);
  table.addValue(4);
  EXPECT_TRUE(table.getValues().empty());
}

// --- Ownership of children.

TEST(BindingOwnership, SingleChildren) {
  rnaml::Molecule molecule;
  EXPECT_EQ(molecule.getStructure(), nullptr);
  auto* placed = new rnaml::Structure();
  const rnamlObject* first = placed->getCStructure();
  molecule.setStructure(placed);
  auto holds = [&] { return std::unique_ptr<rnaml::Structure>(molecule.getStructure())->getCStructure(); };
  EXPECT_EQ(holds(), first);

  // Handed out, a child object owns nothing: deleting it directly frees no record.
  delete molecule.getStructure();
  rnaml::Structure* structure = molecule.getStructure();
  structure->addModel(new rnaml::Model());
  EXPECT_EQ(structure->getCStructure(), first);
  delete structure;
  structure = molecule.getStructure();
  EXPECT_EQ(structure->getModels().size(), 1u);

  // Assigned to, it owns the copy it takes.
  rnaml::Structure empty;
  *structure = empty;
  EXPECT_TRUE(structure->getModels().empty());
  delete structure;
  EXPECT_EQ(holds(), first);

  // Replaced: the old record goes with the place, the argument is consumed.
  auto* replacement = new rnaml::Structure();
  const rnamlObject* second = replacement->getCStructure();
  molecule.setStructure(replacement);
  EXPECT_EQ(holds(), second);

  // The record the place already holds stays.
  molecule.setStructure(molecule.getStructure());
  EXPECT_EQ(holds(), second);

  // A record of a kind the place refuses is deleted with its object.
  rnaml::Path path;
  path.setChild(new rnaml::Url());
  path.setChild(new rnaml::Title());
  EXPECT_EQ(path.getChild(), nullptr);
  molecule.setStructure(nullptr);
  EXPECT_EQ(molecule.getStructure(), nullptr);
}

TEST(BindingOwnership, AddedChildren) {
  rnaml::Molecule molecule;
  auto list = [&] {
    return rnamlgetMoleculeSequences(static_cast<const rnamlMolecule*>(molecule.getCStructure()));
  };
  molecule.addSequence(nullptr);
  molecule.addSequence(new rnaml::Sequence());
  ASSERT_EQ(molecule.getSequences().size(), 1u);

  // A sequence object over a record of another kind: refused, deleted with its record.
  auto* impostor = new rnaml::Sequence();
  rnamldelete(const_cast<rnamlObject*>(impostor->getCStructure()));
  impostor->setCStructure(rnamlnewAtom());
  molecule.addSequence(impostor);
  // The list has no room: the record's adder deletes the record, the object goes without it.
  std::string messages = stderrOf([&] {
    tagweave_test::FailingAllocation failing(1);
    molecule.addSequence(new rnaml::Sequence());
  });
  EXPECT_FALSE(messages.empty());
  EXPECT_EQ(molecule.getSequences().size(), 1u);
  expectMirrors(molecule.getSequences(), list());

  rnaml::NumberingTable table;
  messages = stderrOf([&] {
    tagweave_test::FailingAllocation failing(1);
    table.addValue(7);
  });
  EXPECT_TRUE(table.getValues().empty());

  // A detached container takes nothing.
  rnamlObject* record = const_cast<rnamlObject*>(molecule.getCStructure());
  molecule.setCStructure(nullptr);
  molecule.addSequence(new rnaml::Sequence());
  EXPECT_TRUE(molecule.getSequences().empty());
  molecule.setCStructure(record);
  EXPECT_EQ(molecule.getSequences().size(), 1u);
}

}  // namespace
