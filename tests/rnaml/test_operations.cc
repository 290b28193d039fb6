// The record header's operations, and copy, equality and deletion of records of every kind,
// fully populated, with failing allocations among them. Leaks, double deletions and reads of
// freed memory show under the sanitizers.
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "RnamlTestUtil.h"

using namespace rnaml_test;
namespace rd = rnaml_detail;
using rd::FieldType;

namespace {

std::string takeText(char* text) {
  std::string result = text ? text : "(null)";
  std::free(text);
  return result;
}

// Makes the field D of a populated record differ from what it was.
template <class D>
void change(typename D::R* record) {
  auto& field = record->*D::field;
  if constexpr (D::kType == FieldType::TEXT) {
    std::free(field);
    field = strdup("changed");
  } else if constexpr (D::kType == FieldType::REAL) {
    field += 0.5f;
  } else if constexpr (D::kType == FieldType::MTYPE) {
    field = rd::kRna;
  } else if constexpr (D::kType == FieldType::CHILD || D::kType == FieldType::SLOT) {
    rnamldelete(field);
    field = nullptr;
  } else if constexpr (D::kType == FieldType::INTS) {
    tagweaveaddLast(field, rd::cellOf(0));
  } else if constexpr (rd::isList(D::kType)) {
    tagweaveaddLast(field, rd::cellOf(rnamlclone(rd::recordIn(tagweavegetListLast(field)))));
  } else {
    field += 1;
  }
}

// What the tests of every kind need of a row of the record table, gathered once: the cases
// then run over it at run time, so that the templates are stamped once per kind and field
// instead of once per case (and per pair of kinds).
struct Field {
  const char* member;
  void (*change)(rnamlObject* record);
};
struct Kind {
  rnamlObjectTag kind;
  bool written;  // it has a conversion to XML
  rnamlObject* (*make)();
  rnamlObject* (*populated)();
  bool (*is)(const rnamlObject* record);  // the kind test of the stamped code
  std::vector<Field> fields;
};

const std::vector<Kind>& kinds() {
  static const std::vector<Kind> rows = [] {
    std::vector<Kind> table;
    rd::forEachRecord([&](auto* none) {
      using R = std::remove_pointer_t<decltype(none)>;
      Kind row{R::kind,
               rd::Record<R>::kWriter != rd::Writer::NONE,
               []() -> rnamlObject* { return rd::Record<R>::make(); },
               []() -> rnamlObject* { return populated<R>(); },
               &rd::isKind<R>,
               {}};
      rd::forEachField<R>([&](auto d) {
        using D = decltype(d);
        row.fields.push_back({D::kMember, [](rnamlObject* record) {
                                change<D>(static_cast<R*>(record));
                              }});
      });
      table.push_back(std::move(row));
    });
    return table;
  }();
  return rows;
}

// --- The header.

TEST(RnamlHeader, KindTests) {
  for (const Kind& row : kinds()) {
    Record<rnamlObject> record = own(row.make());
    EXPECT_TRUE(rnamlisObject(record.get()));
    for (const Kind& other : kinds())
      EXPECT_EQ(other.is(record.get()), &row == &other) << row.kind << " " << other.kind;
  }
  EXPECT_EQ(kinds().size(), 73u);
  EXPECT_FALSE(rnamlisObject(nullptr));
  EXPECT_FALSE(rnamlisAtom(nullptr));
  rnamlObject notYet{};
  EXPECT_FALSE(rnamlisObject(&notYet));
  rnamlinitObject(nullptr);
}

TEST(RnamlHeader, IdsKeepTheirOrderAndDuplicates) {
  Record<rnamlHelix> helix = own(rnamlnewHelix());
  for (const char* id : {"r1", "r2", static_cast<const char*>(nullptr), "r1"})
    rnamladdObjectReferenceId(helix.get(), id);
  rnamladdObjectAnalysisId(helix.get(), "a1 a2");  // one id, blanks and all
  EXPECT_EQ(takeText(rnamlgetObjectReferenceIdsString(helix.get())), "r1 r2 r1");
  EXPECT_EQ(takeText(rnamlgetObjectAnalysisIdsString(helix.get())), "a1 a2");
  EXPECT_EQ(takeText(rnamlgetObjectDatabaseIdsString(helix.get())), "");
  EXPECT_EQ(tagweavesize(rnamlgetObjectAnalysisIds(helix.get())), 1u);
  // A list never added to is still a list, empty.
  ASSERT_NE(rnamlgetObjectDatabaseIds(helix.get()), nullptr);
  EXPECT_EQ(tagweavesize(rnamlgetObjectDatabaseIds(helix.get())), 0u);
  EXPECT_EQ(xmlOfRecord(helix.get()),
            "<helix reference-ids=\"r1 r2 r1\" analysis-ids=\"a1 a2\"/>");

  rnamlsetObjectComment(helix.get(), "");
  EXPECT_EQ(xmlOfRecord(helix.get()),
            "<helix comment=\"\" reference-ids=\"r1 r2 r1\" analysis-ids=\"a1 a2\"/>");
  rnamlsetObjectComment(helix.get(), nullptr);
  EXPECT_EQ(rnamlgetObjectComment(helix.get()), nullptr);
  rnamltoXMLObjectAttributes(helix.get(), nullptr);

  // Not a record: nothing read, nothing written.
  rnamlObject notYet{};
  rnamladdObjectDatabaseId(&notYet, "d");
  rnamlsetObjectComment(&notYet, "c");
  EXPECT_EQ(notYet.comment, nullptr);
  EXPECT_EQ(rnamlgetObjectReferenceIdsString(&notYet), nullptr);
  EXPECT_EQ(rnamlgetObjectDatabaseIds(&notYet), nullptr);
}

TEST(RnamlHeader, EqualityAndAssignment) {
  using Fill = std::function<void(rnamlObject*)>;
  const Fill r1r2 = [](rnamlObject* r) {
    rnamladdObjectReferenceId(r, "r1");
    rnamladdObjectReferenceId(r, "r2");
  };
  const struct {
    const char* name;
    Fill left, right;
    bool equal;
  } cases[] = {
      {"empty headers", [](rnamlObject*) {}, [](rnamlObject*) {}, true},
      {"same ids", r1r2, r1r2, true},
      {"ids in another order", r1r2,
       [](rnamlObject* r) {
         rnamladdObjectReferenceId(r, "r2");
         rnamladdObjectReferenceId(r, "r1");
       },
       false},
      {"analysis ids differ",
       [&](rnamlObject* r) { r1r2(r), rnamladdObjectAnalysisId(r, "a"); },
       [&](rnamlObject* r) { r1r2(r), rnamladdObjectAnalysisId(r, "b"); }, false},
      {"the same id in another list", [](rnamlObject* r) { rnamladdObjectReferenceId(r, "x"); },
       [](rnamlObject* r) { rnamladdObjectDatabaseId(r, "x"); }, false},
      {"comment and none", [](rnamlObject* r) { rnamlsetObjectComment(r, ""); },
       [](rnamlObject*) {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Record<rnamlTitle> left = own(rnamlnewTitle());
    Record<rnamlTitle> right = own(rnamlnewTitle());
    c.left(left.get());
    c.right(right.get());
    EXPECT_EQ(rnamlequalsObject(left.get(), right.get()), c.equal);
    EXPECT_EQ(rnamlequals(left.get(), right.get()), c.equal);
    // Assignment replaces every id and the comment.
    EXPECT_EQ(rnamlassignObject(left.get(), right.get()), left.get());
    EXPECT_TRUE(rnamlequalsObject(left.get(), right.get()));
    rnamlassignObject(left.get(), left.get());
    EXPECT_TRUE(rnamlequalsObject(left.get(), right.get()));
  }
  // The header of a record of another kind compares like any other.
  Record<rnamlTitle> title = own(rnamlnewTitle());
  Record<rnamlAtom> atom = own(rnamlnewAtom());
  EXPECT_TRUE(rnamlequalsObject(title.get(), atom.get()));
  EXPECT_FALSE(rnamlequals(title.get(), atom.get()));
}

// --- Copy, equality and deletion.

// Every kind, fully populated: a copy is equal, shares nothing (both are deleted), and writes
// the same XML.
TEST(RnamlRecords, PopulatedRecordsCopyCompareAndDelete) {
  for (const Kind& row : kinds()) {
    SCOPED_TRACE(row.kind);
    Record<rnamlObject> record = own(row.populated());
    Record<rnamlObject> copy = own(rnamlclone(record.get()));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(rnamlequals(record.get(), copy.get()));
    EXPECT_TRUE(rnamlequals(copy.get(), record.get()));
    if (row.written) {
      EXPECT_EQ(xmlOfRecord(copy.get()), xmlOfRecord(record.get()));
    }
    // The copy outlives its source.
    record.reset();
    EXPECT_TRUE(rnamlequals(copy.get(), copy.get()));
  }
}

// A copy whose one field (or header) differs is unequal to its source, both ways.
TEST(RnamlRecords, EqualityLooksAtEveryFieldAndTheHeader) {
  int fields = 0;
  for (const Kind& row : kinds()) {
    Record<rnamlObject> record = own(row.populated());
    for (const Field& field : row.fields) {
      SCOPED_TRACE(std::to_string(row.kind) + "." + field.member);
      ++fields;
      Record<rnamlObject> copy = own(rnamlclone(record.get()));
      field.change(copy.get());
      EXPECT_FALSE(rnamlequals(record.get(), copy.get()));
      EXPECT_FALSE(rnamlequals(copy.get(), record.get()));
    }
    for (void (*add)(rnamlObject*, const char*) :
         {rnamladdObjectReferenceId, rnamladdObjectAnalysisId, rnamladdObjectDatabaseId}) {
      Record<rnamlObject> copy = own(rnamlclone(record.get()));
      add(copy.get(), "x");
      EXPECT_FALSE(rnamlequals(record.get(), copy.get())) << row.kind;
    }
  }
  EXPECT_EQ(fields, 173);
}

TEST(RnamlRecords, EqualityOfListsIsInOrder) {
  using Make = std::function<rnamlObject*(bool swapped)>;
  const struct {
    const char* name;
    Make make;
  } cases[] = {
      {"atoms of a base",
       [](bool swapped) {
         rnamlBase* base = rnamlnewBase();
         for (const char* type : {swapped ? "N1" : "C1'", swapped ? "C1'" : "N1"}) {
           rnamlAtom* atom = rnamlnewAtom();
           rnamlsetAtomAtomType(atom, type);
           rnamladdBaseAtom(base, atom);
         }
         return base;
       }},
      {"affiliations of a person",
       [](bool swapped) {
         rnamlPerson* person = rnamlnewPerson();
         for (const char* name : {swapped ? "B" : "A", swapped ? "A" : "B"}) {
           rnamlAffiliation* affiliation = rnamlnewAffiliation();
           rnamlsetAffiliationValue(affiliation, name);
           rnamladdPersonAffiliation(person, affiliation);
         }
         return person;
       }},
      {"children of a structure annotation",
       [](bool swapped) {
         rnamlStrAnnotation* annotation = rnamlnewStrAnnotation();
         rnamlObject* pair = rnamlnewBasePair();
         rnamlObject* stack = rnamlnewBaseStack();
         rnamladdStrAnnotationChild(annotation, swapped ? stack : pair);
         rnamladdStrAnnotationChild(annotation, swapped ? pair : stack);
         return annotation;
       }},
      {"values of a numbering table",
       [](bool swapped) {
         rnamlNumberingTable* table = rnamlnewNumberingTable();
         rnamladdNumberingTableValue(table, swapped ? 2 : 1);
         rnamladdNumberingTableValue(table, swapped ? 1 : 2);
         return table;
       }},
      {"children of the root",
       [](bool swapped) {
         rnamlRnaml* root = rnamlnewRnaml();
         rnamlObject* molecule = rnamlnewMolecule();
         rnamlObject* reference = rnamlnewReference();
         rnamladdRnamlChild(root, swapped ? reference : molecule);
         rnamladdRnamlChild(root, swapped ? molecule : reference);
         return root;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Record<rnamlObject> one = own(c.make(false));
    Record<rnamlObject> same = own(c.make(false));
    Record<rnamlObject> swapped = own(c.make(true));
    EXPECT_TRUE(rnamlequals(one.get(), same.get()));
    EXPECT_FALSE(rnamlequals(one.get(), swapped.get()));
  }
}

TEST(RnamlRecords, EqualityOfNumbersAndKinds) {
  Record<rnamlAtom> atom = own(rnamlnewAtom());
  rnamlsetAtomX(atom.get(), std::numeric_limits<float>::quiet_NaN());
  Record<rnamlAtom> copy = own(rnamlcloneAtom(atom.get()));
  EXPECT_FALSE(rnamlequalsAtom(atom.get(), copy.get()));
  EXPECT_TRUE(rnamlequalsAtom(atom.get(), atom.get()));

  Record<rnamlTitle> title = own(rnamlnewTitle());
  EXPECT_TRUE(rnamlequals(nullptr, nullptr));
  EXPECT_FALSE(rnamlequals(title.get(), nullptr));
  EXPECT_FALSE(rnamlequals(nullptr, title.get()));
  EXPECT_FALSE(rnamlequalsAtom(atom.get(), reinterpret_cast<rnamlAtom*>(title.get())));
  EXPECT_FALSE(rnamlequalsAtom(nullptr, atom.get()));

  // Typed operations leave records of other kinds alone.
  rnamldeleteAtom(reinterpret_cast<rnamlAtom*>(title.get()));
  rnamldeleteAtom(nullptr);
  rnamldelete(nullptr);
  EXPECT_EQ(rnamlcloneAtom(reinterpret_cast<rnamlAtom*>(title.get())), nullptr);
  EXPECT_EQ(rnamltoXMLAtom(reinterpret_cast<rnamlAtom*>(title.get())), nullptr);
  EXPECT_EQ(rnamlclone(nullptr), nullptr);
  EXPECT_TRUE(rnamlisTitle(title.get()));
}

// A record that no dispatcher knows (the header's own kind): it cannot be copied or deleted.
struct Unknown : rnamlRecord {};
Unknown unknownRecord() {
  Unknown record{};
  record.rnamlObject::tag = rnamlobject;
  record.rnamlRecord::tag = rnamlobject;
  return record;
}

// Lists of any record either keep an element that cannot be copied as a hole, or fail the copy.
TEST(RnamlRecords, ElementsThatCannotBeCopied) {
  Unknown unknown = unknownRecord();
  EXPECT_EQ(rnamlclone(&unknown), nullptr);
  rnamldelete(&unknown);

  Record<rnamlStrAnnotation> annotation = own(rnamlnewStrAnnotation());
  rnamladdStrAnnotationChild(annotation.get(), rnamlnewBasePair());
  rnamladdStrAnnotationChild(annotation.get(), &unknown);
  Record<rnamlStrAnnotation> copy = own(rnamlcloneStrAnnotation(annotation.get()));
  ASSERT_NE(copy, nullptr);
  tagweaveList* children = rnamlgetStrAnnotationChildren(copy.get());
  ASSERT_EQ(tagweavesize(children), 2u);
  EXPECT_EQ(tagweavegetListLast(children), nullptr);
  EXPECT_FALSE(rnamlequals(annotation.get(), copy.get()));
  EXPECT_TRUE(matches(stderrOf([&] { EXPECT_EQ(rnamltoXML(copy.get()), nullptr); }),
                      messagePattern("object", "Invalid rnaml structure\\.")));

  Record<rnamlRnaml> root = own(rnamlnewRnaml());
  rnamladdRnamlChild(root.get(), rnamlnewMolecule());
  rnamladdRnamlChild(root.get(), &unknown);
  EXPECT_EQ(rnamlcloneRnaml(root.get()), nullptr);
  Record<rnamlNumberingSystem> system = own(rnamlnewNumberingSystem());
  rnamladdNumberingSystemChild(system.get(), &unknown);
  EXPECT_EQ(rnamlcloneNumberingSystem(system.get()), nullptr);
}

// --- Failed allocations.

TEST(RnamlRecords, ConstructorsReportOutOfMemory) {
  rnamlAtom* atom = reinterpret_cast<rnamlAtom*>(1);
  {
    FailingAllocation failing(1);
    EXPECT_TRUE(matches(stderrOf([&] { atom = rnamlnewAtom(); }),
                        messagePattern("atom", "Out of memory")));
  }
  EXPECT_EQ(atom, nullptr);
  // A list of the record that cannot be made (the model's bases: a list and its sentinel) fails
  // the record, which leaves nothing behind.
  for (long n = 2; n <= 3; ++n) {
    FailingAllocation failing(n);
    Record<rnamlModel> model;
    std::string messages = stderrOf([&] { model.reset(rnamlnewModel()); });
    EXPECT_EQ(model, nullptr) << n;
    EXPECT_NE(messages.find(":tagweave/rnaml/model:"), std::string::npos) << messages;
  }
}

// Every allocation of a copy and of a conversion fails in turn: each attempt gives null or a
// result that can be deleted, and leaves nothing behind. A copy is whole, or has holes where a
// list of any record kept an element that could not be copied. A sequence has texts, numbers,
// children, a typed list and lists of any record that keep holes or fail the copy.
TEST(RnamlRecords, CopiesAndConversionsUnderFailingAllocations) {
  Record<rnamlSequence> sequence = own(populated<rnamlSequence>());
  int failedCopies = 0, failedConversions = 0, copiesWithHoles = 0;
  bool copied = false, converted = false;
  for (long n = 1; !(copied && converted); ++n) {
    Record<rnamlSequence> copy;
    tagweave_test::Owned<tagweaveObject> node;
    {
      FailingAllocation failing(n);
      stderrOf([&] {
        if (!copied) copy.reset(rnamlcloneSequence(sequence.get()));
        if (!converted) node.reset(rnamltoXML(sequence.get()));
      });
      copied = copied || (copy && tagweave_detail::allocFailCountdown > 0);
      converted = converted || (node && tagweave_detail::allocFailCountdown > 0);
    }
    failedCopies += !copy;
    failedConversions += !node;
    copiesWithHoles += copy && !rnamlequals(copy.get(), sequence.get());
  }
  EXPECT_GT(failedCopies, 20);
  EXPECT_GT(failedConversions, 20);
  EXPECT_GT(copiesWithHoles, 0);
  Record<rnamlSequence> copy = own(rnamlcloneSequence(sequence.get()));
  EXPECT_TRUE(rnamlequals(copy.get(), sequence.get()));
}

TEST(RnamlRecords, ASetterWhoseCopyFailsKeepsTheOldText) {
  Record<rnamlTitle> title = own(rnamlnewTitle());
  rnamlsetTitleValue(title.get(), "old");
  rnamlsetObjectComment(title.get(), "old");
  {
    FailingAllocation failing(1);
    std::string messages = stderrOf([&] { rnamlsetTitleValue(title.get(), "new"); });
    EXPECT_TRUE(matches(messages, messagePattern("title", "Out of memory")));
  }
  {
    FailingAllocation failing(1);
    stderrOf([&] { rnamlsetObjectComment(title.get(), "new"); });
  }
  EXPECT_STREQ(rnamlgetTitleValue(title.get()), "old");
  EXPECT_STREQ(rnamlgetObjectComment(title.get()), "old");
}

}  // namespace
