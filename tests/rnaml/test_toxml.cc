// Conversion of records to element trees: the records whose output takes more than one field
// or a special rule, the failures that abandon a conversion, the root record, a document with
// every element, and the engine's preparation for RNAML.
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <set>

#include "../xml/ParseTestUtil.h"
#include "FullDocument.h"
#include "RnamlTestUtil.h"
#include "printing.h"

using namespace rnaml_test;
namespace rd = rnaml_detail;

namespace {

using Make = std::function<rnamlObject*()>;

// A named case: make builds a fresh record each time it is called, and xml is the exact string the
// conversion must give.
struct Golden {
  const char* name;
  Make make;
  const char* xml;
};

// Calls the setter and returns the same record with its own type, so creating and setting a record
// fit in one expression and calls can nest.
template <class R, class Set, class V>
R* with(R* record, Set set, V value) {
  set(record, value);
  return record;
}

// Each case pins one output rule: which default values are left out and which are still written,
// the fixed order of child elements whatever order the setters ran in, and how numbers and flags
// are written.
const Golden kGolden[] = {
    {"new atom", [] { return rnamlnewAtom(); },
     "<atom><coordinates>0.000000 0.000000 0.000000</coordinates></atom>"},
    {"atom: occupancy 1 and temperature factor 0",
     [] {
       // Occupancy 1 is written while a temperature factor of 0 is left out, as the expected XML
       // shows.
       rnamlAtom* atom = with(rnamlnewAtom(), rnamlsetAtomOccupancy, 1.0f);
       return with(atom, rnamlsetAtomTempFactor, 0.0f);
     },
     "<atom><coordinates>0.000000 0.000000 0.000000</coordinates>"
     "<occupancy>1.000000</occupancy></atom>"},
    {"atom: every field, a temperature factor that is not a number",
     [] {
       // The setters below run roughly in reverse of the output order, which shows the order is
       // fixed by the converter, not by the calls.
       rnamlAtom* atom = with(rnamlnewAtom(), rnamlsetAtomSerial, "12");
       rnamlsetAtomCharge(atom, "-1");
       rnamlsetAtomElement(atom, "N");
       rnamlsetAtomSegId(atom, "S");
       // A NaN is not treated as unset: it is written as "nan".
       rnamlsetAtomTempFactor(atom, std::numeric_limits<float>::quiet_NaN());
       rnamlsetAtomOccupancy(atom, 0.5f);
       rnamlsetAtomZ(atom, 3.0f);
       rnamlsetAtomY(atom, -2.25f);
       rnamlsetAtomX(atom, 1.5f);
       rnamlsetAtomAtomType(atom, "N1");
       // The comment is set through the common object setter and comes out as the first attribute,
       // before serial.
       rnamlsetObjectComment(atom, "c");
       return atom;
     },
     "<atom comment=\"c\" serial=\"12\"><atom-type>N1</atom-type>"
     "<coordinates>1.500000 -2.250000 3.000000</coordinates><occupancy>0.500000</occupancy>"
     "<temp-factor>nan</temp-factor><seg-id>S</seg-id><element>N</element><charge>-1</charge></atom>"},
    {"ss-base-coord",
     [] {
       // x stays 0 yet both coordinates are written, as for atoms whose coordinates appear even
       // when all are zero.
       rnamlSsBaseCoord* coord = with(rnamlnewSsBaseCoord(), rnamlsetSsBaseCoordY, 2.0f);
       rnamlsetSsBaseCoordBaseId(coord, with(rnamlnewBaseId(), rnamlsetBaseIdPosition, 3));
       return coord;
     },
     "<ss-base-coord><base-id><position>3</position></base-id>"
     "<coordinates>0.000000 2.000000</coordinates></ss-base-coord>"},
    {"new pages", [] { return rnamlnewPages(); }, "<pages>-1,-1</pages>"},
    {"pages 12 to 19",
     [] { return with(with(rnamlnewPages(), rnamlsetPagesStartPage, 12), rnamlsetPagesEndPage, 19); },
     "<pages>12,19</pages>"},
    {"new resolution", [] { return rnamlnewResolution(); },
     "<resolution>340282346638528859811704183484516925440.000000</resolution>"},
    {"new free energy", [] { return rnamlnewFreeEnergy(); },
     "<free-energy>340282346638528859811704183484516925440.000000</free-energy>"},
    {"free energy -3.5", [] { return with(rnamlnewFreeEnergy(), rnamlsetFreeEnergyValue, -3.5f); },
     "<free-energy>-3.500000</free-energy>"},
    {"new volume, issue, length and end",
     [] {
       // A reference holds the four new records so their defaults show in one string; each writes
       // -1, whereas a new numbering-range or base-id leaves its -1 out.
       rnamlReference* holder = rnamlnewReference();
       for (rnamlObject* record : std::initializer_list<rnamlObject*>{
                rnamlnewVolume(), rnamlnewIssue(), rnamlnewLength(), rnamlnewEnd()})
         rnamladdReferenceChild(holder, record);
       return holder;
     },
     "<reference><volume>-1</volume><issue>-1</issue><length>-1</length><end>-1</end></reference>"},
    {"new date", [] { return rnamlnewDate(); }, "<date/>"},
    {"date with a year", [] { return with(rnamlnewDate(), rnamlsetDateYear, 2003); },
     "<date><year>2003</year></date>"},
    {"date in full",
     [] {
       // Month 0 is still written, and output runs day, month, year whatever order they were set
       // in.
       rnamlDate* date = with(rnamlnewDate(), rnamlsetDateYear, 2003);
       return with(with(date, rnamlsetDateMonth, 0), rnamlsetDateDay, 31);
     },
     "<date><day>31</day><month>0</month><year>2003</year></date>"},
    {"title without text", [] { return rnamlnewTitle(); }, "<title/>"},
    {"title", [] { return with(rnamlnewTitle(), rnamlsetTitleValue, "a & b"); },
     "<title>a & b</title>"},
    {"new numbering table", [] { return rnamlnewNumberingTable(); }, "<numbering-table/>"},
    {"numbering table 1 2 10",
     [] {
       // The length attribute appears only because it is set here; the -3 case below adds a value
       // without it and gets no attribute.
       rnamlNumberingTable* table = with(rnamlnewNumberingTable(), rnamlsetNumberingTableLength, 3);
       // Values are written in the order added, separated by single spaces.
       for (int value : {1, 2, 10}) rnamladdNumberingTableValue(table, value);
       return table;
     },
     "<numbering-table length=\"3\">1 2 10</numbering-table>"},
    {"numbering table -3",
     [] { return with(rnamlnewNumberingTable(), rnamladdNumberingTableValue, -3); },
     "<numbering-table>-3</numbering-table>"},
    {"new molecule", [] { return rnamlnewMolecule(); }, "<molecule/>"},
    {"dna molecule with an id and a comment",
     [] {
       // Output puts the common attributes (comment, reference-ids) before id and type.
       rnamlMolecule* molecule = with(rnamlnewMolecule(), rnamlsetMoleculeType, "dna");
       rnamlsetMoleculeId(molecule, "m1");
       rnamlsetObjectComment(molecule, "c");
       // "r1 r2" is added as one string and written as it is.
       rnamladdObjectReferenceId(molecule, "r1 r2");
       return molecule;
     },
     "<molecule comment=\"c\" reference-ids=\"r1 r2\" id=\"m1\" type=\"dna\"/>"},
    {"sequence with length 0 and circular 0", [] { return rnamlnewSequence(); }, "<sequence/>"},
    {"sequence with strand, length and circular 5",
     [] {
       // Any nonzero circular value is written as "true"; a new sequence, with length and circular
       // 0, writes no attributes.
       rnamlSequence* sequence = with(rnamlnewSequence(), rnamlsetSequenceCircular, 5);
       rnamlsetSequenceLength(sequence, 12);
       return with(sequence, rnamlsetSequenceStrand, "A");
     },
     "<sequence strand=\"A\" length=\"12\" circular=\"true\"/>"},
    {"numbering system not used in the file",
     [] { return with(rnamlnewNumberingSystem(), rnamlsetNumberingSystemId, "n1"); },
     "<numbering-system id=\"n1\"/>"},
    {"numbering system used in the file",
     [] { return with(rnamlnewNumberingSystem(), rnamlsetNumberingSystemUsedInFile, 1); },
     "<numbering-system used-in-file=\"true\"/>"},
    {"numbering range starting at -1", [] { return rnamlnewNumberingRange(); },
     "<numbering-range/>"},
    {"numbering range starting at 0 with an end",
     [] {
       // Start 0 is written; only the default -1 is left out.
       rnamlNumberingRange* range = with(rnamlnewNumberingRange(), rnamlsetNumberingRangeStart, 0);
       // The end is a record of its own, so it comes out as a nested element holding its value.
       rnamlsetNumberingRangeEnd(range, with(rnamlnewEnd(), rnamlsetEndValue, 5));
       return range;
     },
     "<numbering-range><start>0</start><end>5</end></numbering-range>"},
    {"base at position 0 with insertion code A",
     [] { return with(with(rnamlnewBase(), rnamlsetBasePosition, 0), rnamlsetBaseInsertion, 'A'); },
     "<base><position>0</position><insertion>A</insertion></base>"},
    {"base in full",
     [] {
       // Position is set last but written second: strand, position, base-type, alt-loc, then
       // atoms.
       rnamlBase* base = with(rnamlnewBase(), rnamlsetBaseAltLoc, 'B');
       rnamlsetBaseBaseType(base, "G");
       rnamlsetBaseStrand(base, "X");
       // Atoms follow all the scalar children of the base.
       rnamladdBaseAtom(base, with(rnamlnewAtom(), rnamlsetAtomAtomType, "P"));
       return with(base, rnamlsetBasePosition, 7);
     },
     "<base><strand>X</strand><position>7</position><base-type>G</base-type><alt-loc>B</alt-loc>"
     "<atom><atom-type>P</atom-type><coordinates>0.000000 0.000000 0.000000</coordinates></atom>"
     "</base>"},
    {"base id at position -1", [] { return rnamlnewBaseId(); }, "<base-id/>"},
    {"distance constraint with a mean",
     [] { return with(rnamlnewDistanceConstraint(), rnamlsetDistanceConstraintMean, 2.5f); },
     "<distance-constraint><mean>2.500000</mean></distance-constraint>"},
    {"torsion angles 0 and -0.5",
     [] {
       // An angle of 0 is left out while -0.5 is written, so only nu4 appears.
       rnamlBaseTorsionAngles* angles = with(rnamlnewBaseTorsionAngles(), rnamlsetBaseTorsionAnglesAlpha, 0.0f);
       return with(angles, rnamlsetBaseTorsionAnglesNu4, -0.5f);
     },
     "<base-torsion-angles><nu4>-0.500000</nu4></base-torsion-angles>"},
    {"database entry",
     [] {
       // entry is set before database yet written after it.
       rnamlDataBaseEntry* entry = with(rnamlnewDataBaseEntry(), rnamlsetDataBaseEntryEntry, "1EHZ");
       rnamlsetDataBaseEntryDataBase(entry, "PDB");
       rnamlsetDataBaseEntryId(entry, "d1");
       // The path's child is a url here; the full document also uses a file.
       rnamlPath* path = rnamlnewPath();
       rnamlsetPathChild(path, with(rnamlnewUrl(), rnamlsetUrlValue, "http://x"));
       rnamlsetDataBaseEntryPath(entry, path);
       return entry;
     },
     "<database-entry id=\"d1\"><database>PDB</database><entry>1EHZ</entry>"
     "<path><url>http://x</url></path></database-entry>"},
    {"reference without an id", [] { return rnamlnewReference(); }, "<reference/>"},
    {"person",
     [] {
       // The last name is set first yet written after the first name.
       rnamlPerson* person = with(rnamlnewPerson(), rnamlsetPersonLastName, "B");
       rnamladdPersonAffiliation(person, with(rnamlnewAffiliation(), rnamlsetAffiliationValue, "X"));
       // An affiliation with no value still appears, as an empty element, and affiliations keep
       // their order.
       rnamladdPersonAffiliation(person, rnamlnewAffiliation());
       return with(person, rnamlsetPersonFirstName, "A");
     },
     "<person><first-name>A</first-name><last-name>B</last-name><affiliation>X</affiliation>"
     "<affiliation/></person>"},
    {"helix with an id",
     [] {
       rnamlHelix* helix = with(rnamlnewHelix(), rnamlsetHelixId, "h1");
       rnamlsetHelixLength(helix, with(rnamlnewLength(), rnamlsetLengthValue, 4));
       return helix;
     },
     "<helix id=\"h1\"><length>4</length></helix>"},
    {"helix and base-pair ids", [] {
       rnamlBaseTriple* triple = rnamlnewBaseTriple();
       // The three setters share a type, so they can be listed and called in a loop; each slot
       // gets its own base-pair-id, written in slot order.
       for (auto set : {rnamlsetBaseTripleChild1, rnamlsetBaseTripleChild2, rnamlsetBaseTripleChild3})
         set(triple, with(rnamlnewBasePairId(), rnamlsetBasePairIdRef, "p"));
       return triple;
     },
     "<base-triple><base-pair-id ref=\"p\"/><base-pair-id ref=\"p\"/><base-pair-id ref=\"p\"/>"
     "</base-triple>"},
    {"revision with text and a date",
     [] {
       // Text and elements are kept in the order added, with no space inserted between them.
       rnamlRevision* revision = rnamlnewRevision();
       rnamladdRevisionChild(revision, with(rnamlnewPcData(), rnamlsetPcDataValue, "one "));
       rnamladdRevisionChild(revision, rnamlnewDate());
       rnamladdRevisionChild(revision, with(rnamlnewPcData(), rnamlsetPcDataValue, "two"));
       return revision;
     },
     "<revision>one <date/>two</revision>"},
    {"root with a version and a molecule",
     [] {
       rnamlRnaml* root = with(rnamlnewRnaml(), rnamlsetRnamlVersion, "1.1");
       rnamladdRnamlChild(root, with(rnamlnewMolecule(), rnamlsetMoleculeId, "m1"));
       return root;
     },
     "<rnaml version=\"1.1\"><molecule id=\"m1\"/></rnaml>"},
    {"root whose version was removed, holding an atom",
     [] {
       rnamlRnaml* root = with(rnamlnewRnaml(), rnamlsetRnamlVersion, "1.1");
       // Setting the version to null removes it, and the attribute is then left out.
       rnamlsetRnamlVersion(root, nullptr);
       // The converter does not check the root's content model: an atom under the root is written
       // as given.
       rnamladdRnamlChild(root, rnamlnewAtom());
       return root;
     },
     "<rnaml><atom><coordinates>0.000000 0.000000 0.000000</coordinates></atom></rnaml>"},
};

TEST(RnamlToXML, Golden) {
  for (const Golden& golden : kGolden) {
    SCOPED_TRACE(golden.name);
    // own makes the record freed at the end of each iteration.
    Record<rnamlObject> record = own(golden.make());
    // The conversion is run inside the capture so that any message it prints makes the outer check
    // fail.
    EXPECT_EQ(stderrOf([&] { EXPECT_EQ(xmlOfRecord(record.get()), golden.xml); }), "");
  }
}

TEST(RnamlToXML, CharacterData) {
  // A null value, an empty one and one with markup characters; null becomes an empty string and
  // the markup is kept as raw text in the node.
  for (const char* value : {static_cast<const char*>(nullptr), "", "a <b>"}) {
    Record<rnamlPcData> data = own(with(rnamlnewPcData(), rnamlsetPcDataValue, value));
    tagweave_test::Owned<tagweaveObject> node(rnamltoXMLPcData(data.get()));
    const auto* chars = tagweave_detail::as<tagweaveCharData>(node.get());
    ASSERT_NE(chars, nullptr);
    EXPECT_STREQ(chars->str->str, value ? value : "");
  }
}

TEST(RnamlToXML, NumberingTableOfManyValues) {
  Record<rnamlNumberingTable> table = own(rnamlnewNumberingTable());
  std::string expected;
  // From -1000 up to 998 in steps of 3 gives 667 values, joined with single spaces just as the
  // converter joins them.
  for (int value = -1000; value < 1000; value += 3) {
    rnamladdNumberingTableValue(table.get(), value);
    expected += (expected.empty() ? "" : " ") + std::to_string(value);
  }
  EXPECT_EQ(xmlOfRecord(table.get()), "<numbering-table>" + expected + "</numbering-table>");
}

// Slots that must be set, and everything around them: the whole conversion is abandoned with
// "Invalid rnaml structure." for the missing record, and nothing is left behind.
TEST(RnamlToXML, MissingRequiredRecordsAbandonTheConversion) {
  const struct {
    const char* name;
    Make make;
  } cases[] = {
      {"new path", [] { return rnamlnewPath(); }},
      {"path given a title",
       [] {
         rnamlPath* path = rnamlnewPath();
         rnamlsetPathChild(path, rnamlnewUrl());
         rnamlTitle* title = rnamlnewTitle();
         // The slot is given a title after a url; the conversion is then expected to fail.
         rnamlsetPathChild(path, title);
         rnamldeleteTitle(title);
         return path;
       }},
      {"database entry with an empty path",
       [] {
         rnamlDataBaseEntry* entry = with(rnamlnewDataBaseEntry(), rnamlsetDataBaseEntryId, "d");
         // The empty path sits one level down, so its failure must end the entry's conversion too.
         rnamlsetDataBaseEntryPath(entry, rnamlnewPath());
         return entry;
       }},
      {"reference holding an empty path, in a root",
       [] {
         rnamlReference* reference = with(rnamlnewReference(), rnamlsetReferenceId, "r");
         rnamladdReferenceChild(reference, rnamlnewTitle());
         rnamladdReferenceChild(reference, rnamlnewPath());
         rnamlRnaml* root = rnamlnewRnaml();
         // The molecule converts fine, yet the failure in the later reference, two levels down,
         // must still make the whole root yield null.
         rnamladdRnamlChild(root, rnamlnewMolecule());
         rnamladdRnamlChild(root, reference);
         return root;
       }},
      {"base triple with two slots set",
       [] {
         rnamlBaseTriple* triple = rnamlnewBaseTriple();
         // The second slot is left unset while the first and third are filled.
         rnamlsetBaseTripleChild1(triple, rnamlnewBasePair());
         rnamlsetBaseTripleChild3(triple, rnamlnewBasePairId());
         return triple;
       }},
      {"structure annotation holding an unmarshaller",
       [] {
         rnamlStrAnnotation* annotation = rnamlnewStrAnnotation();
         rnamladdStrAnnotationChild(annotation, rnamlnewBasePair());
         // An unmarshaller is not a structure annotation child, so the annotation cannot be
         // converted.
         rnamladdStrAnnotationChild(annotation, rnamlnewUnmarshaller());
         return annotation;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Record<rnamlObject> record = own(c.make());
    // Null is the only sign of failure the caller gets; the cause goes to stderr.
    std::string messages = stderrOf([&] { EXPECT_EQ(rnamltoXML(record.get()), nullptr); });
    // The message is the "object" kind with the text "Invalid rnaml structure.".
    EXPECT_TRUE(matches(messages, messagePattern("object", "Invalid rnaml structure\\.")))
        << messages;
  }
}

TEST(RnamlRoot, CopyEqualityAndVersion) {
  Record<rnamlRnaml> root = own(with(rnamlnewRnaml(), rnamlsetRnamlVersion, "1.1"));
  rnamladdRnamlChild(root.get(), with(rnamlnewMolecule(), rnamlsetMoleculeId, "m1"));
  rnamladdRnamlChild(root.get(), with(rnamlnewReference(), rnamlsetReferenceId, "r1"));
  Record<rnamlRnaml> copy = own(rnamlcloneRnaml(root.get()));
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(rnamlequalsRnaml(copy.get(), root.get()));
  // Equal but not the same pointer: the clone holds its own copy of the version string.
  EXPECT_NE(rnamlgetRnamlVersion(copy.get()), rnamlgetRnamlVersion(root.get()));
  // Deleting the copy leaves the source whole.
  copy.reset();
  // After the copy is deleted the source still converts whole, so the two share no child records.
  EXPECT_EQ(xmlOfRecord(root.get()), "<rnaml version=\"1.1\"><molecule id=\"m1\"/><reference id=\"r1\"/></rnaml>");

  Record<rnamlRnaml> unversioned = own(rnamlcloneRnaml(root.get()));
  rnamlsetRnamlVersion(unversioned.get(), nullptr);
  // Equality looks at the version as well as the children.
  EXPECT_FALSE(rnamlequalsRnaml(unversioned.get(), root.get()));
  Record<rnamlTitle> title = own(with(rnamlnewTitle(), rnamlsetTitleValue, "1.1"));
  // Read through a title record, the version getter yields null instead of reading the title's
  // value.
  EXPECT_EQ(rnamlgetRnamlVersion(reinterpret_cast<rnamlRnaml*>(title.get())), nullptr);
}

// The document written by the engine's indenting printer.
std::string printed(const tagweaveObject* tree) {
  char* text = nullptr;
  std::size_t size = 0;
  // open_memstream gives a FILE that writes into a growing buffer; text and size are valid only
  // after fclose.
  FILE* file = open_memstream(&text, &size);
  tagweaveprettyPrint(file, tree);
  std::fclose(file);
  // The size is used, not a search for the terminator, so the whole written length is kept.
  std::string result(text, size);
  // The buffer belongs to the caller and is released with free.
  std::free(text);
  return result;
}

// Collects the names of element nodes only; character data and other non-element nodes end the
// recursion, and the set keeps each name once.
void collectNames(const tagweaveObject* node, std::set<std::string>& names) {
  const auto* element = tagweave_detail::as<tagweaveElement>(node);
  if (!element) return;
  names.insert(element->name->str);
  const auto* content = tagweave_detail::as<tagweaveContent>(element->content);
  for (tagweaveObject* child : tagweave_test::elementsOf(content->list)) collectNames(child, names);
}

// Every element record of the model, populated and written. The names written are the 70
// elements of the records and the 54 elements that hold their text fields: the 124 names of
// the RNAML 1.1 document type.
TEST(RnamlToXML, DocumentWithEveryElement) {
  Record<rnamlRnaml> root = own(fullDocument());
  tagweave_test::Owned<tagweaveObject> tree;
  // Converting the full document must print nothing.
  EXPECT_EQ(stderrOf([&] { tree.reset(rnamltoXML(root.get())); }), "");
  ASSERT_NE(tree, nullptr);
  std::set<std::string> names;
  collectNames(tree.get(), names);
  int records = 0;
  // forEachRecord passes a null pointer of each record type; only its type is used, to read the
  // record's element name.
  rd::forEachRecord([&](auto* none) {
    using R = std::remove_pointer_t<decltype(none)>;
    const char* element = rd::Record<R>::kElement;
    // Records with an empty element name write no element of their own and are not counted.
    if (!*element) return;
    ++records;
    EXPECT_EQ(names.count(element), 1u) << element;
  });
  // 70 records with an element each, and 124 names in all once the elements holding text fields
  // are included.
  EXPECT_EQ(records, 70);
  EXPECT_EQ(names.size(), 124u);
  // The indenting printer writes apostrophes as &#39; and puts no line breaks around the text in
  // revision's mixed content.
  EXPECT_EQ(printed(tree.get()), R"(<rnaml comment="every element" reference-ids="ref1" analysis-ids="an1" database-ids="db1" version="1.1">
  <molecule comment="yeast tRNA fragment" id="mol1" type="dna">
    <identity>
      <name>tRNA-Phe</name>
      <taxonomy>
        <domain>Eukaryota</domain>
        <kingdom>Fungi</kingdom>
        <phylum>Ascomycota</phylum>
        <class>Saccharomycetes</class>
        <order>Saccharomycetales</order>
        <family>Saccharomycetaceae</family>
        <genus>Saccharomyces</genus>
        <species>cerevisiae</species>
        <strain>S288C</strain>
      </taxonomy>
    </identity>
    <sequence strand="A" length="4" circular="true">
      <numbering-system id="ns1" used-in-file="true">
        <numbering-range>
          <start>1</start>
          <end>3</end>
        </numbering-range>
        <numbering-range>
          <start>10</start>
          <length>2</length>
        </numbering-range>
      </numbering-system>
      <numbering-system id="ns2">
        <numbering-table length="3">1 2 10</numbering-table>
      </numbering-system>
      <seq-data>GCGA</seq-data>
      <seq-annotation>
        <modification>
          <base-id>
            <position>2</position>
          </base-id>
          <modified-type>PSU</modified-type>
        </modification>
        <segment>
          <seg-name>loop</seg-name>
          <base-id-5p>
            <base-id>
              <position>1</position>
            </base-id>
          </base-id-5p>
          <base-id-3p>
            <base-id>
              <position>3</position>
            </base-id>
          </base-id-3p>
        </segment>
      </seq-annotation>
    </sequence>
    <structure>
      <model id="model1">
        <model-info>
          <method>X-RAY DIFFRACTION</method>
          <resolution>1.930000</resolution>
          <free-energy>-3.500000</free-energy>
        </model-info>
        <base>
          <strand>A</strand>
          <position>1</position>
          <base-type>G</base-type>
          <alt-loc>B</alt-loc>
          <insertion>C</insertion>
          <atom serial="1">
            <atom-type>C1&#39;</atom-type>
            <coordinates>1.500000 -2.250000 3.000000</coordinates>
            <occupancy>1.000000</occupancy>
            <temp-factor>20.500000</temp-factor>
            <seg-id>S1</seg-id>
            <element>C</element>
            <charge>0</charge>
          </atom>
        </base>
        <str-annotation>
          <base-conformation>
            <base-id>
              <molecule-id ref="mol1"/>
              <model-id ref="model1"/>
              <strand>A</strand>
              <position>1</position>
            </base-id>
            <pucker>C3&#39;-endo</pucker>
            <glycosyl>anti</glycosyl>
            <base-torsion-angles>
              <alpha>-60.250000</alpha>
              <beta>-60.250000</beta>
              <gamma>-60.250000</gamma>
              <delta>-60.250000</delta>
              <epsilon>-60.250000</epsilon>
              <zeta>-60.250000</zeta>
              <chi>-60.250000</chi>
              <nu0>-60.250000</nu0>
              <nu1>-60.250000</nu1>
              <nu2>-60.250000</nu2>
              <nu3>-60.250000</nu3>
              <nu4>-60.250000</nu4>
            </base-torsion-angles>
          </base-conformation>
          <base-pair comment="Watson-Crick">
            <base-id-5p>
              <base-id>
                <position>1</position>
              </base-id>
            </base-id-5p>
            <base-id-3p>
              <base-id>
                <position>4</position>
              </base-id>
            </base-id-3p>
            <edge-5p>W</edge-5p>
            <edge-3p>W</edge-3p>
            <bond-orientation>c</bond-orientation>
            <strand-orientation>a</strand-orientation>
          </base-pair>
          <base-triple>
            <base-pair>
              <base-id-5p>
                <base-id>
                  <position>2</position>
                </base-id>
              </base-id-5p>
              <base-id-3p>
                <base-id>
                  <position>3</position>
                </base-id>
              </base-id-3p>
              <edge-5p>W</edge-5p>
              <edge-3p>W</edge-3p>
              <bond-orientation>c</bond-orientation>
              <strand-orientation>a</strand-orientation>
            </base-pair>
            <base-pair-id ref="helix1"/>
            <base-pair-id ref="helix1"/>
          </base-triple>
          <base-stack>
            <base-id>
              <position>1</position>
            </base-id>
            <base-id>
              <position>2</position>
            </base-id>
          </base-stack>
          <helix id="helix1">
            <base-id-5p>
              <base-id>
                <position>1</position>
              </base-id>
            </base-id-5p>
            <base-id-3p>
              <base-id>
                <position>4</position>
              </base-id>
            </base-id-3p>
            <length>2</length>
          </helix>
          <pseudoknot>
            <helix-id ref="helix1"/>
            <helix-id ref="helix1"/>
          </pseudoknot>
          <single-strand>
            <segment>
              <base-id-5p>
                <base-id>
                  <position>2</position>
                </base-id>
              </base-id-5p>
              <length>1</length>
            </segment>
          </single-strand>
          <distance-constraint>
            <base-id>
              <position>1</position>
            </base-id>
            <atom-type>N1</atom-type>
            <base-id>
              <position>4</position>
            </base-id>
            <atom-type>N3</atom-type>
            <mean>2.875000</mean>
            <range>0.250000</range>
            <weight>1.000000</weight>
          </distance-constraint>
          <surface-constraint>
            <base-id>
              <position>3</position>
            </base-id>
            <atom-type>O2&#39;</atom-type>
            <surface-value>0.500000</surface-value>
          </surface-constraint>
        </str-annotation>
        <secondary-structure-display>
          <ss-base-coord>
            <base-id>
              <position>1</position>
            </base-id>
            <coordinates>10.000000 20.500000</coordinates>
          </ss-base-coord>
        </secondary-structure-display>
      </model>
    </structure>
  </molecule>
  <molecule-class>
    <identity>
      <name>tRNA</name>
    </identity>
    <molecule-id ref="mol1"/>
    <numbering-system id="ns3">
      <numbering-table length="1">5</numbering-table>
    </numbering-system>
    <consensus-molecule>
      <alignment-id ref="ali1"/>
      <molecule id="mol2"/>
    </consensus-molecule>
    <alignment id="ali1">
      <ali-sequence>
        <molecule-id ref="mol1"/>
        <seq-data>GCG-A</seq-data>
      </ali-sequence>
    </alignment>
  </molecule-class>
  <interactions>
    <str-annotation>
      <base-pair>
        <base-id-5p>
          <base-id>
            <position>2</position>
          </base-id>
        </base-id-5p>
        <base-id-3p>
          <base-id>
            <position>3</position>
          </base-id>
        </base-id-3p>
        <edge-5p>W</edge-5p>
        <edge-3p>W</edge-3p>
        <bond-orientation>c</bond-orientation>
        <strand-orientation>a</strand-orientation>
      </base-pair>
    </str-annotation>
  </interactions>
  <reference comment="the structure&#39;s paper" id="ref1">
    <author>
      <person>
        <first-name>Ada</first-name>
        <last-name>Lovelace</last-name>
        <affiliation>Analytical Engines Ltd</affiliation>
      </person>
    </author>
    <title>A tRNA at 1.93 A</title>
    <journal>J. Mol. Struct.</journal>
    <date>
      <day>1</day>
      <month>2</month>
      <year>2003</year>
    </date>
    <pubmed-id>12345</pubmed-id>
    <book-title>RNA</book-title>
    <editor>B. Editor</editor>
    <volume>12</volume>
    <issue>3</issue>
    <pages>12,19</pages>
    <path>
      <url>http://example.org/1ehz</url>
    </path>
  </reference>
  <database-entry id="db1">
    <database>PDB</database>
    <entry>1EHZ</entry>
    <path>
      <file>1ehz.pdb</file>
    </path>
  </database-entry>
  <analysis id="an1">
    <program>
      <prog-name>Pairscribe</prog-name>
      <prog-version>1.5</prog-version>
      <reference id="ref2"/>
    </program>
    <date>
      <year>2004</year>
    </date>
    <author>
      <person>
        <first-name>Alan</first-name>
        <last-name>Turing</last-name>
        <affiliation>Bletchley</affiliation>
      </person>
    </author>
    <reference id="ref3"/>
  </analysis>
  <revision>first revision<date>
      <month>6</month>
      <year>2005</year>
    </date>second</revision>
</rnaml>
)");
  // The generic equality must also hold between a clone of the whole document and its source.
  Record<rnamlRnaml> copy = own(rnamlcloneRnaml(root.get()));
  EXPECT_TRUE(rnamlequals(copy.get(), root.get()));
}

// That document, written and read back, conforms to the RNAML DTD that rnamlinit registers;
// with a title directly under the root it does not.
TEST(RnamlToXML, DocumentWithEveryElementIsValid) {
  // Registers the DTD the validator uses for a root named rnaml.
  rnamlinit();
  auto validated = [](const rnamlRnaml* root) {
    tagweave_test::Owned<tagweaveObject> tree(rnamltoXML(root));
    tagweave_test::Parsed parsed =
        tagweave_test::parse("<?xml version=\"1.0\"?>\n" + printed(tree.get()));
    EXPECT_NE(parsed.tree, nullptr) << parsed.err;
    EXPECT_EQ(parsed.err, "");
    // The engine options are global, so they are saved and restored around the validation.
    const int options = tagweaveUserOptions;
    tagweaveUserOptions = tagweaveValidityWarnings | tagweaveWellFormednessMessages;
    std::string warnings = stderrOf([&] { tagweavevalidate(parsed.tree.get()); });
    tagweaveUserOptions = options;
    return warnings;
  };
  Record<rnamlRnaml> root = own(fullDocument());
  EXPECT_EQ(validated(root.get()), "");
  rnamlTitle* title = rnamlnewTitle();
  rnamlsetTitleValue(title, "misplaced");
  // Conversion accepts the misplaced title; only the validator reports it, once, for the root's
  // content.
  rnamladdRnamlChild(root.get(), title);
  EXPECT_EQ(validated(root.get()),
            "Validity Warning: Content of element 'rnaml' does not match the content model.\n");
}

// rnamlinit enters the RNAML DTD in the engine's static table once, under "rnaml" and "1.1";
// a later call (and every unmarshaller or marshaller made) finds it there and prints nothing,
// where a second entry would have printed the table's warning.
TEST(RnamlInit, RegistersTheDtdOnce) {
  // Nothing is printed whether this call registers the DTD or finds it already there.
  std::string messages = stderrOf([] { rnamlinit(); });
  EXPECT_EQ(messages, "");
  tagweave_test::Owned<tagweaveString> name(tagweave_test::str("rnaml"));
  tagweave_test::Owned<tagweaveString> version(tagweave_test::str("1.1"));
  // The static table maps a root name to a map of versions, which must hold exactly one.
  auto* versions = tagweave_detail::as<tagweaveMap>(tagweavegetStaticDTD(name.get()));
  ASSERT_NE(versions, nullptr);
  EXPECT_EQ(tagweavesize(versions), 1u);
  tagweaveObject* entry = tagweaveget(versions, version.get());
  ASSERT_NE(tagweave_detail::as<tagweavePair>(entry), nullptr);
  // The number of all registered DTDs, checked at the end so that no new entry appears.
  const unsigned int dtds = tagweavesize(staticDTDTable);

  EXPECT_EQ(stderrOf([] {
              rnamlinit();
              rnamldelete(rnamlnewUnmarshaller());
              Record<rnamlMarshaller> marshaller = own(rnamlnewMarshaller());
              rnamldelete(rnamlcloneMarshaller(marshaller.get()));
            }),
            "");
  // The same entry is still in place, so the later calls neither replaced nor re-entered it.
  EXPECT_EQ(tagweaveget(versions, version.get()), entry);
  EXPECT_EQ(tagweavesize(staticDTDTable), dtds);
}

// A new unmarshaller switches the engine's validity warnings and well-formedness messages on
// and leaves its syntax messages as they were; a marshaller changes none of them.
TEST(RnamlInit, UnmarshallersSwitchTheEngineMessagesOn) {
  const int options = tagweaveUserOptions;
  // Runs once from no options and once from syntax messages alone, so the unmarshaller is seen to
  // add its two flags without touching the syntax bit.
  for (int before : {0, int(tagweaveSyntaxMessages)}) {
    tagweaveUserOptions = before;
    // Making and deleting a marshaller must leave the options exactly as they were.
    rnamldelete(rnamlnewMarshaller());
    EXPECT_EQ(tagweaveUserOptions, before);
    rnamldelete(rnamlnewUnmarshaller());
    EXPECT_EQ(tagweaveUserOptions,
              before | tagweaveValidityWarnings | tagweaveWellFormednessMessages);
  }
  // The options are global, so they are put back for the tests that follow.
  tagweaveUserOptions = options;
}

}  // namespace
