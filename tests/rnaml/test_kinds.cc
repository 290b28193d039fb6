// The record kinds: numbers, element names and module paths against an independent list, and
// the kinds each dispatcher recognises.
#include <set>
#include <string>

#include "RnamlTestUtil.h"

using namespace rnaml_test;
namespace rd = rnaml_detail;

namespace {

// One row of the independent list: the enumerator, the number it must have, its element name, and
// the last part of its module path, which the test prefixes with "tagweave/rnaml/".
struct Kind {
  rnamlObjectTag tag;
  int number;
  const char* element;  // "" for the records that are no element
  const char* module;
};

// 73 rows covering the numbers 0 to 73 except 43, which belongs to rnamlobject, the header's own
// kind. That kind is no record, so it has no row. Only pcdata, unmarshaller and marshaller have an
// empty element, which leaves 70 elements.
const Kind kKinds[] = {
    {rnamlaffiliation, 0, "affiliation", "affiliation"},
    {rnamlalignment, 1, "alignment", "alignment"},
    {rnamlalignmentid, 2, "alignment-id", "alignmentid"},
    {rnamlalisequence, 3, "ali-sequence", "alisequence"},
    {rnamlanalysis, 4, "analysis", "analysis"},
    {rnamlatom, 5, "atom", "atom"},
    {rnamlauthor, 6, "author", "author"},
    {rnamlbase, 7, "base", "base"},
    {rnamlbaseconformation, 8, "base-conformation", "baseconformation"},
    {rnamlbaseid, 9, "base-id", "baseid"},
    {rnamlbaseid5p, 10, "base-id-5p", "baseid5p"},
    {rnamlbaseid3p, 11, "base-id-3p", "baseid3p"},
    {rnamlbasepair, 12, "base-pair", "basepair"},
    {rnamlbasepairid, 13, "base-pair-id", "basepairid"},
    {rnamlbasestack, 14, "base-stack", "basestack"},
    {rnamlbasetorsionangles, 15, "base-torsion-angles", "basetorsionangles"},
    {rnamlbooktitle, 16, "book-title", "booktitle"},
    {rnamlconsensusmolecule, 17, "consensus-molecule", "consensusmolecule"},
    {rnamldatabaseentry, 18, "database-entry", "databaseentry"},
    {rnamldate, 19, "date", "date"},
    {rnamldistanceconstraint, 20, "distance-constraint", "distanceconstraint"},
    {rnamleditor, 21, "editor", "editor"},
    {rnamlfreeenergy, 22, "free-energy", "freeenergy"},
    {rnamlfile, 23, "file", "file"},
    {rnamlhelix, 24, "helix", "helix"},
    {rnamlhelixid, 25, "helix-id", "helixid"},
    {rnamlidentity, 26, "identity", "identity"},
    {rnamlinteractions, 27, "interactions", "interactions"},
    {rnamlissue, 28, "issue", "issue"},
    {rnamljournal, 29, "journal", "journal"},
    {rnamlmethod, 30, "method", "method"},
    {rnamlmodel, 31, "model", "model"},
    {rnamlmodelid, 32, "model-id", "modelid"},
    {rnamlmodelinfo, 33, "model-info", "modelinfo"},
    {rnamlmodification, 34, "modification", "modification"},
    {rnamlmolecule, 35, "molecule", "molecule"},
    {rnamlmoleculeclass, 36, "molecule-class", "moleculeclass"},
    {rnamlmoleculeid, 37, "molecule-id", "moleculeid"},
    {rnamlnumberingrange, 38, "numbering-range", "numberingrange"},
    {rnamlnumberingsystem, 39, "numbering-system", "numberingsystem"},
    {rnamlnumberingtable, 40, "numbering-table", "numberingtable"},
    {rnamlpages, 41, "pages", "pages"},
    {rnamlpath, 42, "path", "path"},
    {rnamlrnaml, 44, "rnaml", "rnaml"},
    {rnamlperson, 45, "person", "person"},
    {rnamlprogname, 46, "prog-name", "progname"},
    {rnamlprogram, 47, "program", "program"},
    {rnamlprogversion, 48, "prog-version", "progversion"},
    {rnamlpseudoknot, 49, "pseudoknot", "pseudoknot"},
    {rnamlpubmedid, 50, "pubmed-id", "pubmedid"},
    {rnamlreference, 51, "reference", "reference"},
    {rnamlresolution, 52, "resolution", "resolution"},
    {rnamlrevision, 53, "revision", "revision"},
    {rnamlsecondarystructuredisplay, 54, "secondary-structure-display", "secondarystructuredisplay"},
    {rnamlsegment, 55, "segment", "segment"},
    {rnamlseqannotation, 56, "seq-annotation", "seqannotation"},
    {rnamlseqdata, 57, "seq-data", "seqdata"},
    {rnamlsequence, 58, "sequence", "sequence"},
    {rnamlsinglestrand, 59, "single-strand", "singlestrand"},
    {rnamlssbasecoord, 60, "ss-base-coord", "ssbasecoord"},
    {rnamlstrannotation, 61, "str-annotation", "strannotation"},
    {rnamlstructure, 62, "structure", "structure"},
    {rnamlsurfaceconstraint, 63, "surface-constraint", "surfaceconstraint"},
    {rnamltaxonomy, 64, "taxonomy", "taxonomy"},
    {rnamltitle, 65, "title", "title"},
    {rnamlurl, 66, "url", "url"},
    {rnamlvolume, 67, "volume", "volume"},
    {rnamlbasetriple, 68, "base-triple", "basetriple"},
    {rnamlpcdata, 69, "", "pcdata"},
    {rnamlunmarshaller, 70, "", "unmarshaller"},
    {rnamlmarshaller, 71, "", "marshaller"},
    {rnamllength, 72, "length", "length"},
    {rnamlend, 73, "end", "end"},
};

// Linear search by tag. It returns nullptr for a tag with no row, rnamlobject included.
const Kind* kindOf(int tag) {
  for (const Kind& kind : kKinds)
    if (kind.tag == tag) return &kind;
  return nullptr;
}

TEST(RnamlKinds, CountsNumbersAndNames) {
  EXPECT_EQ(rnamlobject, 43);
  std::set<int> numbers;
  int elements = 0;
  // The callback runs once per record type. Its pointer argument is used only for its type, which
  // yields R.
  rd::forEachRecord([&](auto* none) {
    using R = std::remove_pointer_t<decltype(none)>;
    const Kind* kind = kindOf(R::kind);
    // An ASSERT inside the lambda returns from the lambda alone. A record missing from the list
    // skips only its own checks, and the loop goes on.
    ASSERT_NE(kind, nullptr) << R::kind;
    numbers.insert(R::kind);
    EXPECT_EQ(int(R::kind), kind->number);
    EXPECT_STREQ(rd::Record<R>::kElement, kind->element);
    // kModule is compared as a std::string against the prefixed path, so only its text matters.
    EXPECT_EQ(rd::Record<R>::kModule, "tagweave/rnaml/" + std::string(kind->module));
    // Records with an empty element string are not counted, so the total should be 70.
    if (*kind->element) ++elements;
  });
  // Checks the table's own numbers too, including any row that forEachRecord never visits.
  for (const Kind& kind : kKinds) EXPECT_EQ(int(kind.tag), kind.number);
  // Adding 43 makes the set cover every enumerator. All the numbers lie in 0..73, so a size of 74
  // together with a largest value of 73 means each value from 0 to 73 occurs once, with no gap or
  // duplicate.
  numbers.insert(rnamlobject);
  EXPECT_EQ(numbers.size(), 74u);  // the enumerators, 0 to 73
  EXPECT_EQ(*numbers.rbegin(), 73);
  EXPECT_EQ(elements, 70);
  static_assert(sizeof(rnamlObjectTag) == 4, "the tag is a 32-bit integer");
}

// The record layout: the header by value, then the kind, then the fields.
TEST(RnamlKinds, EveryRecordBeginsWithTheHeaderAndItsKind) {
  // Built through the public constructor, so the layout tested is the one callers get.
  Record<rnamlAtom> atom = own(rnamlnewAtom());
  // The header sits at offset zero, so the record's address can be read as an rnamlObject whose
  // tag is the header kind.
  const auto* header = reinterpret_cast<const rnamlObject*>(atom.get());
  EXPECT_EQ(header->tag, rnamlobject);
  // The record's own kind tag starts exactly sizeof(rnamlObject) bytes in, right after the header.
  EXPECT_EQ(*reinterpret_cast<const rnamlObjectTag*>(reinterpret_cast<const char*>(atom.get()) +
                                                      sizeof(rnamlObject)),
            rnamlatom);
}

// Every kind but the header's is recognised by the dispatchers: a copy equal to its source
// and of its kind, deleted cleanly; rnamltoXML converts all but the two engine records.
// The records are populated: a path or base triple with an empty slot cannot be written.
TEST(RnamlKinds, DispatchersRecogniseEveryKind) {
  // dispatched counts records that clone and compare correctly; converted counts those for which
  // rnamltoXML gave a node.
  int dispatched = 0, converted = 0;
  rd::forEachRecord([&](auto* none) {
    using R = std::remove_pointer_t<decltype(none)>;
    SCOPED_TRACE(R::kind);
    // Populated rather than fresh, because a record with an empty required slot would fail
    // conversion for that reason instead of its kind.
    Record<R> record = own(populated<R>());
    Record<rnamlObject> copy = own(rnamlclone(record.get()));
    ASSERT_NE(copy, nullptr);
    // rd::kindOf reads the kind from the copy itself; it is not the local table search above.
    EXPECT_EQ(rd::kindOf(copy.get()), R::kind);
    EXPECT_TRUE(rnamlequals(record.get(), copy.get()));
    ++dispatched;
    tagweave_test::Owned<tagweaveObject> node;
    // Conversion messages go to standard error and are captured here, so the test can check them.
    std::string messages = stderrOf([&] { node.reset(rnamltoXML(record.get())); });
    // A node means the conversion succeeded and must print nothing. A null node must come with
    // exactly the invalid-structure message.
    if (node) {
      ++converted;
      EXPECT_EQ(messages, "");
    } else {
      EXPECT_TRUE(matches(messages, messagePattern("object", "Invalid rnaml structure\\.")));
    }
  });
  // 73 records are visited, one per row of kKinds. Conversion fails for exactly two of them, which
  // leaves 71.
  EXPECT_EQ(dispatched, 73);
  EXPECT_EQ(converted, 71);
}

}  // namespace
