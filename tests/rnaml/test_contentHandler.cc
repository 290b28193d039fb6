// The content handlers: the vocabulary they recognise against the built-in DTD, and documents
// read into records, each shown as the records write themselves back (compact XML), including
// the values that cannot be read and the elements left out for their place; numbers are read
// as strtof reads them.
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>

#include "UnmarshalTestUtil.h"
#include "rnaml_1_1.h"

using namespace rnaml_test;
using rnaml_detail::Handling;
using tagweave_test::elementsOf;
using tagweave_test::Owned;

namespace {

// The element names that a content model mentions.
void collectNames(const tagweaveObject* node, std::set<std::string>& names) {
  namespace tw = tagweave_detail;
  // A node with text is a leaf naming one element. Sequences and alternatives recurse into every
  // child, and star and optional recurse into their single child. Any other node kind adds
  // nothing. Because the result is a set, a name the model mentions twice is counted once.
  if (const char* name = tagweave_test::text(node))
    names.insert(name);
  else if (const auto* seq = tw::as<tagweaveChildrenSeq>(node))
    for (tagweaveObject* child : elementsOf(seq->childlist)) collectNames(child, names);
  else if (const auto* alt = tw::as<tagweaveChildrenAlt>(node))
    for (tagweaveObject* child : elementsOf(alt->childlist)) collectNames(child, names);
  else if (const auto* star = tw::as<tagweaveChildrenStar>(node))
    collectNames(star->child, names);
  else if (const auto* opt = tw::as<tagweaveChildrenOpt>(node))
    collectNames(opt->child, names);
}

// Every element recognised is one of the DTD and the other way round, in the numbers of each
// kind of handling; the records that may enclose an element are exactly the elements whose
// content model names it.
TEST(ContentHandlers, RecogniseTheDtdVocabularyWithItsParents) {
  // Maps each record tag to the element name that record is written as. It is filled once from
  // every record type, so that parent tags below can be compared with DTD element names.
  std::map<rnamlObjectTag, std::string> elementOfKind;
  // The generic lambda is instantiated once per record type. Only the static type of its argument
  // is used, never the pointer's value.
  rnaml_detail::forEachRecord([&](auto* kind) {
    using R = std::remove_pointer_t<decltype(kind)>;
    elementOfKind[R::kind] = rnaml_detail::Record<R>::kElement;
  });
  // For each handled element name, the names of the elements whose records may enclose it. This is
  // built to have the same shape as the map read from the DTD below.
  std::map<std::string, std::set<std::string>> handled;
  // Counts per kind of handling. Each entry of handledElements adds one to its own kind.
  std::map<Handling, int> counts;
  // Walks every element the content handlers recognise, as listed by handledElements.
  for (const auto& element : rnaml_detail::handledElements()) {
    ++counts[element.handling];
    auto& parents = handled[element.name];
    // The tags are turned into element names through elementOfKind, so this set holds names rather
    // than tags.
    for (rnamlObjectTag kind : element.parents) parents.insert(elementOfKind[kind]);
    // The sizes agree only if each parent tag gives a distinct name not already in the set. A
    // repeated tag, two tags with one element name, or a second entry for the same name adding
    // other parents would make the set smaller or larger than this entry's list.
    EXPECT_EQ(parents.size(), element.parents.size()) << element.name;
  }
  // The three expected counts add up to 124 handled elements, one per entry. A changed handling
  // kind moves one from one count to another.
  EXPECT_EQ(counts[Handling::OPENED], 55);
  EXPECT_EQ(counts[Handling::CLOSED], 15);
  EXPECT_EQ(counts[Handling::FIELD], 54);

  // The AST of the built-in DTD, one map entry per declared element. Owned releases it when the
  // test ends.
  Owned<tagweaveMap> validator(buildrnaml_1_1Ast());
  // For each element the DTD declares, the elements whose content models name it. It is filled in
  // two passes so that both maps come out with the same key set.
  std::map<std::string, std::set<std::string>> declared;
  // The first pass gives every declared element a key, even one that no content model names. A
  // root element therefore appears with an empty parent set, as it does in handled.
  for (tagweaveObject* entry : elementsOf(validator.get())) declared[tagweave_test::text(tagweavegetKey(entry))];
  // The second pass adds each entry's key as a parent of every name its content model mentions. A
  // name used in several models gains each of them.
  for (tagweaveObject* entry : elementsOf(validator.get())) {
    std::set<std::string> children;
    // The entry's value is a pair whose head is the content model. Only that head is searched for
    // names.
    collectNames(static_cast<tagweavePair*>(tagweavegetValue(entry))->head, children);
    for (const std::string& child : children)
      declared[child].insert(tagweave_test::text(tagweavegetKey(entry)));
  }
  // Whole-map equality: an element recognised but not declared, declared but not recognised, or
  // with a different parent set fails here in one comparison.
  EXPECT_EQ(handled, declared);
}

// Wraps a body in a version 1.1 root. Expected records are wrapped the same way, since records are
// written back inside their root.
std::string inRoot(const std::string& body) { return "<rnaml version=\"1.1\">" + body + "</rnaml>"; }
// Wraps a body in a molecule with id m, the smallest molecule record with an id.
std::string inMolecule(const std::string& body) { return "<molecule id=\"m\">" + body + "</molecule>"; }
// Puts a body inside a model of a structure of the molecule from inMolecule. This is the path to
// bases, annotations and displays.
std::string inModel(const std::string& body) {
  return inMolecule("<structure><model>" + body + "</model></structure>");
}
// The base-id element with only a position. For example, baseId(2) gives
// "<base-id><position>2</position></base-id>", and the same text serves both input and expected
// output.
std::string baseId(int position) {
  return "<base-id><position>" + std::to_string(position) + "</position></base-id>";
}

// The unset float of a free energy or resolution, as "%f" writes it.
const std::string kLargestFloat = "340282346638528859811704183484516925440.000000";

// Each case reads a document and compares the records written back with the expected compact XML.
// Written-back order follows the records, not the input. In the attribute case, the common
// attributes (comment, reference-ids, database-ids) come before the molecule's own id and type,
// and the unknown size attribute is gone. Floats come back in "%f" form, so "1.5" is written as
// "1.500000".
TEST(ContentHandlers, ReadDocumentsIntoRecords) {
  // One case: a label for failures, the text to read, and the records it should yield.
  const struct {
    const char* what;
    std::string document;
    // Most cases give only the records inside the root. They are wrapped by inRoot before
    // comparison.
    std::string records;  // inside the root, or the whole text when no root is expected
  } cases[] = {
      {"molecule", inRoot("<molecule id=\"m1\"/>"), "<molecule id=\"m1\"/>"},
      {"common and own attributes; an id list is one id; unknown attributes are dropped",
       inRoot("<molecule id=\"m1\" type=\"dna\" comment=\"x\" reference-ids=\"r1 r2\" "
              "database-ids=\"d\" size=\"3\"/>"),
       "<molecule comment=\"x\" reference-ids=\"r1 r2\" database-ids=\"d\" id=\"m1\" "
       "type=\"dna\"/>"},
      {"base-id takes no common attribute; base-stack fills its first free slot",
       inRoot(inModel("<str-annotation><base-stack><base-id comment=\"x\" reference-ids=\"r\">"
                      "<position>1</position></base-id>" + baseId(2) +
                      "</base-stack></str-annotation>")),
       inModel("<str-annotation><base-stack>" + baseId(1) + baseId(2) +
               "</base-stack></str-annotation>")},
      {"flags only from \"true\"; a number attribute read as far as it goes",
       inRoot(inMolecule("<sequence circular=\"true\" length=\"12abc\"/><sequence circular=\"TRUE\"/>"
                         "<sequence circular=\"1\"/><sequence circular=\"false\" length=\"x\"/>")),
       inMolecule("<sequence length=\"12\" circular=\"true\"/><sequence/><sequence/><sequence/>")},
      {"distance constraint: first base-id and atom-type in the first slots",
       inRoot(inModel("<str-annotation><distance-constraint>" + baseId(1) +
                      "<atom-type>N1</atom-type>" + baseId(2) +
                      "<atom-type>N3</atom-type><mean>1.5</mean><range>0.5</range>"
                      "<weight>2.0</weight></distance-constraint></str-annotation>")),
       inModel("<str-annotation><distance-constraint>" + baseId(1) + "<atom-type>N1</atom-type>" +
               baseId(2) + "<atom-type>N3</atom-type><mean>1.500000</mean><range>0.500000</range>"
               "<weight>2.000000</weight></distance-constraint></str-annotation>")},
      {"surface value in a surface constraint",
       inRoot(inModel("<str-annotation><surface-constraint>" + baseId(3) +
                      "<atom-type>O2'</atom-type><surface-value> 0.5 </surface-value>"
                      "</surface-constraint></str-annotation>")),
       inModel("<str-annotation><surface-constraint>" + baseId(3) +
               "<atom-type>O2'</atom-type><surface-value>0.500000</surface-value>"
               "</surface-constraint></str-annotation>")},
      {"a third helix-id replaces the second; a fourth base-pair-id the third",
       inRoot(inModel("<str-annotation><pseudoknot><helix-id ref=\"h1\"/><helix-id ref=\"h2\"/>"
                      "<helix-id ref=\"h3\"/></pseudoknot><base-triple><base-pair-id ref=\"p1\"/>"
                      "<base-pair-id ref=\"p2\"/><base-pair-id ref=\"p3\"/><base-pair-id ref=\"p4\"/>"
                      "</base-triple></str-annotation>")),
       inModel("<str-annotation><pseudoknot><helix-id ref=\"h1\"/><helix-id ref=\"h3\"/>"
               "</pseudoknot><base-triple><base-pair-id ref=\"p1\"/><base-pair-id ref=\"p2\"/>"
               "<base-pair-id ref=\"p4\"/></base-triple></str-annotation>")},
      {"numbering tables: tokens at blanks, tabs and line ends; the length is not checked",
       inRoot(inMolecule("<sequence><numbering-system id=\"n1\"><numbering-table length=\"3\">"
                         "1 2\n3</numbering-table></numbering-system><numbering-system id=\"n2\">"
                         "<numbering-table length=\"5\">7\t8</numbering-table></numbering-system>"
                         "</sequence>")),
       inMolecule("<sequence><numbering-system id=\"n1\"><numbering-table length=\"3\">1 2 3"
                  "</numbering-table></numbering-system><numbering-system id=\"n2\">"
                  "<numbering-table length=\"5\">7 8</numbering-table></numbering-system>"
                  "</sequence>")},
      {"numbering table tokens without digits read 0; one too large for an int is left out",
       inRoot(inMolecule("<sequence><numbering-system id=\"n\"><numbering-table length=\"x\">"
                         "4 abc 99999999999 -5x</numbering-table></numbering-system></sequence>")),
       inMolecule("<sequence><numbering-system id=\"n\"><numbering-table>4 0 -5</numbering-table>"
                  "</numbering-system></sequence>")},
      {"coordinates: three numbers in an atom (a missing one is not a number), two in an "
       "ss-base-coord",
       inRoot(inModel("<base><position>1</position><atom><atom-type>P</atom-type><coordinates> 1.0 "
                      "2.0 3.0 </coordinates></atom><atom><atom-type>C</atom-type><coordinates>4 5"
                      "</coordinates></atom></base><secondary-structure-display><ss-base-coord>" +
                      baseId(1) + "<coordinates>6 7 8</coordinates></ss-base-coord>"
                      "</secondary-structure-display>")),
       inModel("<base><position>1</position><atom><atom-type>P</atom-type><coordinates>1.000000 "
               "2.000000 3.000000</coordinates></atom><atom><atom-type>C</atom-type><coordinates>"
               "4.000000 5.000000 nan</coordinates></atom></base><secondary-structure-display>"
               "<ss-base-coord>" + baseId(1) + "<coordinates>6.000000 7.000000</coordinates>"
               "</ss-base-coord></secondary-structure-display>")},
      {"pages read as \"%d , %d\", the end page only after a comma; text records in a reference",
       inRoot("<reference id=\"r\"><pages>12 , 15</pages><pages>7</pages><volume> 3 </volume>"
              "<issue>x</issue><title>T</title></reference>"),
       "<reference id=\"r\"><pages>12,15</pages><pages>7,-1</pages><volume>3</volume><issue>-1"
       "</issue><title>T</title></reference>"},
      {"values that cannot be read leave their fields unset; coordinates not given are not "
       "numbers",
       inRoot(inModel("<base><position>99999999999</position><alt-loc> </alt-loc><insertion> B "
                      "</insertion><atom><atom-type>P</atom-type><occupancy>1e99</occupancy>"
                      "<temp-factor>x</temp-factor></atom></base><model-info><method>X-ray</method>"
                      "<resolution> 1.5 </resolution><free-energy>-3.25</free-energy><free-energy>"
                      "abc</free-energy></model-info>")),
       inModel("<model-info><method>X-ray</method><resolution>1.500000</resolution><free-energy>"
               "-3.250000</free-energy><free-energy>" + kLargestFloat + "</free-energy>"
               "</model-info><base><insertion>B</insertion><atom><atom-type>P</atom-type>"
               "<coordinates>nan nan nan</coordinates></atom></base>")},
      {"an unknown element is skipped, what it holds is not",
       inRoot(inModel("<note><base><position>4</position></base></note>")),
       inModel("<base><position>4</position></base>")},
      {"text in a revision, interleaved with its dates",
       inRoot("<revision>first<date><year>2005</year></date>second</revision>"),
       "<revision>first<date><year>2005</year></date>second</revision>"},
      {"an empty element gets no text, not the white space before it: it clears its field",
       inRoot(inModel("<base> <strand></strand><position>1</position></base><base><position>2"
                      "</position><atom><seg-id>A</seg-id><seg-id></seg-id></atom></base><base>\n"
                      "<base-type/><position>3</position></base>")),
       inModel("<base><position>1</position></base><base><position>2</position><atom>"
               "<coordinates>nan nan nan</coordinates></atom></base><base><position>3</position>"
               "</base>")},
      {"segments end with a base-id-3p or a length",
       inRoot(inMolecule("<sequence><seq-annotation><segment><seg-name>s</seg-name><base-id-5p>" +
                         baseId(1) + "</base-id-5p><base-id-3p>" + baseId(3) + "</base-id-3p>"
                         "</segment><segment><base-id-5p>" + baseId(5) + "</base-id-5p><length>2"
                         "</length></segment></seq-annotation></sequence>")),
       inMolecule("<sequence><seq-annotation><segment><seg-name>s</seg-name><base-id-5p>" +
                  baseId(1) + "</base-id-5p><base-id-3p>" + baseId(3) + "</base-id-3p></segment>"
                  "<segment><base-id-5p>" + baseId(5) + "</base-id-5p><length>2</length></segment>"
                  "</seq-annotation></sequence>")},
      {"a molecule class with its identity, molecules, references and alignments",
       inRoot("<molecule-class><identity><name>c</name></identity><molecule id=\"m2\"/>"
              "<molecule-id ref=\"m1\"/><alignment id=\"a\"><ali-sequence><molecule-id ref=\"m2\"/>"
              "<seq-data>GC-A</seq-data></ali-sequence></alignment><consensus-molecule>"
              "<alignment-id ref=\"a\"/><molecule id=\"c\"/></consensus-molecule></molecule-class>"),
       "<molecule-class><identity><name>c</name></identity><molecule id=\"m2\"/><molecule-id "
       "ref=\"m1\"/><alignment id=\"a\"><ali-sequence><molecule-id ref=\"m2\"/><seq-data>GC-A"
       "</seq-data></ali-sequence></alignment><consensus-molecule><alignment-id ref=\"a\"/>"
       "<molecule id=\"c\"/></consensus-molecule></molecule-class>"},
      {"a root completed inside the root gives way to it",
       inRoot("<rnaml version=\"1.0\"><molecule id=\"inner\"/></rnaml><molecule id=\"m\"/>"),
       "<molecule id=\"m\"/>"},
  };
  // Every case is checked even after one fails. The label tells which case it was.
  for (const auto& c : cases) {
    // A records text of "(null)" is compared as it stands, and every other is wrapped in the
    // version 1.1 root.
    std::string expected = c.records == "(null)" ? c.records : inRoot(c.records);
    // readBack reads the document and writes the records back as text. The comparison covers both
    // what was kept and what was left out.
    EXPECT_EQ(readBack(c.document), expected) << c.what;
  }
}

// The text of an element is the character data directly inside it, joined in order: CDATA
// sections count, comments, processing instructions and elements inside it do not.
TEST(ContentHandlers, TheTextOfAnElementIsAllItsCharacterData) {
  // An atom as it is written back once its coordinates read 1, 2 and 3. Each "%f" value has six
  // decimals.
  const std::string atom = "<atom><atom-type>P</atom-type><coordinates>1.000000 2.000000 "
                           "3.000000</coordinates></atom>";
  // Each case pairs a document whose element texts are split by CDATA, comments, processing
  // instructions or child elements with the records that the joined texts give.
  const struct {
    const char* what;
    std::string document;
    // Records inside the root. Here every case's output is wrapped by inRoot.
    std::string records;
  } cases[] = {
      {"CDATA sections",
       inRoot(inModel("<base><strand><![CDATA[A]]></strand><base-type><![CDATA[R:G]]>"
                      "</base-type><atom><atom-type><![CDATA[P]]></atom-type><coordinates>"
                      "<![CDATA[1 2 3]]></coordinates></atom></base>")),
       inModel("<base><strand>A</strand><base-type>R:G</base-type>" + atom + "</base>")},
      {"a text cut by comments, processing instructions and CDATA sections",
       inRoot(inModel("<base><strand>A<![CDATA[B]]>&#67;</strand><position>3<!-- c -->81"
                      "</position><base-type>R:<?pi x?>G</base-type><atom><atom-type>C1<!-- x -->*"
                      "</atom-type></atom></base>")),
       inModel("<base><strand>ABC</strand><position>381</position><base-type>R:G</base-type>"
               "<atom><atom-type>C1*</atom-type><coordinates>nan nan nan</coordinates></atom>"
               "</base>")},
      {"elements inside a text are left out with their own texts",
       inRoot(inModel("<base><base-type>R:G<x/></base-type><strand>A<x>junk</x>B</strand>"
                      "<position><x>7</x></position></base>")),
       inModel("<base><strand>AB</strand><base-type>R:G</base-type></base>")},
      {"no character data is no text, not an empty one",
       inRoot(inModel("<base><strand><!-- c --></strand><base-type><![CDATA[]]></base-type>"
                      "</base>")),
       inModel("<base><base-type/></base>")},
      {"a revision's runs of text between its dates, each whole",
       inRoot("<revision>fi<!-- c -->rst<date><year>2005</year></date><![CDATA[sec]]>ond<x/>!"
              "</revision>"),
       "<revision>first<date><year>2005</year></date>second!</revision>"},
  };
  // The "&#67;" character reference in the second case is part of the joined text, so the strand
  // reads "ABC". The comment inside "3<!-- c -->81" leaves "381" as one number.
  for (const auto& c : cases) EXPECT_EQ(readBack(c.document), inRoot(c.records)) << c.what;
}

// A case whose standard error output is checked along with its records.
struct ReadCase {
  const char* what;
  std::string document;
  std::string records;  // inside the root, the whole text (from "<rnaml"), or "(null)"
  // The exact text expected on standard error, all warning lines in order. It is empty when
  // nothing should be printed.
  std::string err;
};

// What a document reads into and what it prints on standard error.
void expectRead(const ReadCase& c) {
  // unmarshal gives the root record, or none, together with what was printed on standard error
  // while reading.
  Unmarshalled result = unmarshal(c.document);
  // rfind with position 0 only matches at the start, so this is a prefix test. An expected text
  // beginning "<rnaml" is the whole output and is not wrapped again.
  bool whole = c.records == "(null)" || c.records.rfind("<rnaml", 0) == 0;
  // A missing root is shown as "(null)", so a case can expect that nothing was read.
  EXPECT_EQ(result.root ? xmlOfRecord(result.root.get()) : "(null)",
            whole ? c.records : inRoot(c.records))
      << c.what;
  // Compared exactly: a warning more, a warning less or a changed order fails.
  EXPECT_EQ(result.err, c.err) << c.what;
}

// A number written otherwise than its format reads it is read as the format reads it (none when
// it is out of range), after a warning that names the element and its text.
TEST(ContentHandlers, ReadNumbersWrittenOtherwiseWithAWarning) {
  // Puts a body in a base of a model, where position, occupancy and coordinates live.
  auto inBase = [](const std::string& body) { return inModel("<base>" + body + "</base>"); };
  // A warning shows at most the first 60 characters of a text and then "...". A "1" followed by 80
  // x's is shown as the 1 and 59 x's. Control bytes are escaped on one line, as "\x1b" and "\n".
  // "3.81e2" in an int element reads 3. "2147483648" does not fit in a 32-bit int and is not read.
  // "1e99" does not fit in a float. An empty or blank element says "is empty", while a text
  // without a leading number says "holds no number".
  const ReadCase cases[] = {
      {"text after a position; a float read as an int; blanks around are no text",
       inRoot(inBase("<position>381x</position>") + inBase("<position>3.81e2</position>") +
              inBase("<position> 7\n</position>")),
       inBase("<position>381</position>") + inBase("<position>3</position>") +
           inBase("<position>7</position>"),
       "Warning: RNAML element 'position' text '381x' is read as '381'.\n"
       "Warning: RNAML element 'position' text '3.81e2' is read as '3'.\n"},
      {"out of range: an int, a float",
       inRoot(inBase("<position>2147483648</position><atom><atom-type>P</atom-type><occupancy>"
                     "1e99</occupancy><coordinates>1 2 3</coordinates></atom>")),
       inBase("<atom><atom-type>P</atom-type><coordinates>1.000000 2.000000 3.000000"
              "</coordinates></atom>"),
       "Warning: RNAML element 'position' text '2147483648' is out of range: not read.\n"
       "Warning: RNAML element 'occupancy' text '1e99' is out of range: not read.\n"},
      {"groups: a fourth coordinate, a missing one (no warning), text after a page",
       inRoot(inBase("<atom><atom-type>P</atom-type><coordinates>1 2 3 4</coordinates></atom>"
                     "<atom><atom-type>C</atom-type><coordinates>4 5</coordinates></atom>") +
              "<reference id=\"r\"><pages>12 , x</pages></reference>"),
       inBase("<atom><atom-type>P</atom-type><coordinates>1.000000 2.000000 3.000000"
              "</coordinates></atom><atom><atom-type>C</atom-type><coordinates>4.000000 "
              "5.000000 nan</coordinates></atom>") +
           "<reference id=\"r\"><pages>12,-1</pages></reference>",
       "Warning: RNAML element 'coordinates' text '1 2 3 4' is read as '1 2 3'.\n"
       "Warning: RNAML element 'pages' text '12 , x' is read as '12'.\n"},
      {"the number of a text record; a long text is cut short",
       inRoot(inModel("<model-info><free-energy>-3.25 kcal</free-energy></model-info><base>"
                      "<position>1" + std::string(80, 'x') + "</position></base>")),
       inModel("<model-info><free-energy>-3.250000</free-energy></model-info><base><position>1"
               "</position></base>"),
       "Warning: RNAML element 'free-energy' text '-3.25 kcal' is read as '-3.25'.\n"
       "Warning: RNAML element 'position' text '1" + std::string(59, 'x') +
           "...' is read as '1'.\n"},
      {"no number in an element of one: a text without one, an empty element, blanks; "
       "coordinates without numbers are their reader's",
       inRoot(inBase("<position>x381</position><atom><atom-type>P</atom-type><occupancy>-"
                     "</occupancy><coordinates>x y z</coordinates></atom>") +
              inBase("<position/>") + inBase("<position> \n</position>") +
              "<reference id=\"r\"><volume></volume></reference>"),
       inBase("<atom><atom-type>P</atom-type><coordinates>nan nan nan</coordinates></atom>") +
           inModel("<base/>") + inModel("<base/>") +
           "<reference id=\"r\"><volume>-1</volume></reference>",
       "Warning: RNAML element 'position' text 'x381' holds no number: not read.\n"
       "Warning: RNAML element 'occupancy' text '-' holds no number: not read.\n"
       "Warning: RNAML element 'position' is empty: not read.\n"
       "Warning: RNAML element 'position' is empty: not read.\n"
       "Warning: RNAML element 'volume' is empty: not read.\n"},
      {"control bytes of a text are shown escaped: one warning, one line",
       inRoot(inBase("<position>381&#27;[0m\nx</position>") + inBase("<position>\x1b</position>")),
       inBase("<position>381</position>") + inModel("<base/>"),
       "Warning: RNAML element 'position' text '381\\x1b[0m\\nx' is read as '381'.\n"
       "Warning: RNAML element 'position' text '\\x1b' holds no number: not read.\n"},
  };
  // Each case checks both the records and the warnings.
  for (const auto& c : cases) expectRead(c);
}

// An element where no enclosing record can take it is left out with what it holds, and the
// document read on; one warning per element and enclosing element in a document.
TEST(ContentHandlers, LeaveOutMisplacedElementsWithAWarning) {
  // A misplaced element goes out together with all it holds, and reading goes on after it. A
  // warning is printed once per pair of element and enclosing element. Two bases directly in a
  // structure give one line, but a position in an atom and then in the root give two. A root other
  // than rnaml gives no result and a second line saying so.
  const ReadCase cases[] = {
      {"a numbering table directly in a sequence, as other tools write it",
       inRoot(inMolecule("<sequence><numbering-table length=\"2\">1 2</numbering-table>"
                         "<seq-data>GC</seq-data></sequence>")),
       inMolecule("<sequence><seq-data>GC</seq-data></sequence>"),
       "Warning: RNAML element 'numbering-table' inside 'sequence' ignored.\n"},
      {"what a misplaced record holds goes with it; one warning for two",
       inRoot(inMolecule("<structure><base><position>1</position><atom><atom-type>P</atom-type>"
                         "</atom></base><base/><model><base><position>2</position></base>"
                         "</model></structure>")),
       inMolecule("<structure><model><base><position>2</position></base></model></structure>"),
       "Warning: RNAML element 'base' inside 'structure' ignored.\n"},
      {"a text field where its parent has no field of that name",
       inRoot(inModel("<str-annotation><distance-constraint><surface-value>1</surface-value>"
                      "</distance-constraint></str-annotation>")),
       inModel("<str-annotation><distance-constraint/></str-annotation>"),
       "Warning: RNAML element 'surface-value' inside 'distance-constraint' ignored.\n"},
      {"position directly in an atom; the same element in another parent warns again",
       inRoot(inModel("<base><atom><position>1</position><atom-type>P</atom-type></atom>"
                      "<position>2</position></base>") +
              "<position>3</position><molecule id=\"n\"/>"),
       inModel("<base><position>2</position><atom><atom-type>P</atom-type><coordinates>nan nan "
               "nan</coordinates></atom></base>") + "<molecule id=\"n\"/>",
       "Warning: RNAML element 'position' inside 'atom' ignored.\n"
       "Warning: RNAML element 'position' inside 'rnaml' ignored.\n"},
      {"a text record outside its parent", inRoot("<title>T</title>"), "<rnaml version=\"1.1\"/>",
       "Warning: RNAML element 'title' inside 'rnaml' ignored.\n"},
      {"an RNAML element inside a text element, also through an unknown one, goes with what "
       "it holds; the warning names the text element",
       inRoot(inModel("<base><position>3<strand>Z</strand>8<x><atom><atom-type>P</atom-type>"
                      "</atom></x>1</position><base-type>R:U<position>999</position></base-type>"
                      "<atom><atom-type>C1*<base-type>A</base-type></atom-type><coordinates>1 2 3"
                      "<atom-type>P</atom-type></coordinates></atom></base>")),
       inModel("<base><position>381</position><base-type>R:U</base-type><atom><atom-type>C1*"
               "</atom-type><coordinates>1.000000 2.000000 3.000000</coordinates></atom></base>"),
       "Warning: RNAML element 'strand' inside 'position' ignored.\n"
       "Warning: RNAML element 'atom' inside 'position' ignored.\n"
       "Warning: RNAML element 'position' inside 'base-type' ignored.\n"
       "Warning: RNAML element 'base-type' inside 'atom-type' ignored.\n"
       "Warning: RNAML element 'atom-type' inside 'coordinates' ignored.\n"},
      {"a record element inside a text record",
       inRoot("<reference id=\"r\"><title>T<author><person><first-name>A</first-name></person>"
              "</author></title></reference>"),
       "<reference id=\"r\"><title>T</title></reference>",
       "Warning: RNAML element 'author' inside 'title' ignored.\n"},
      {"a root that is not rnaml yields nothing", "<molecule id=\"m1\"/>", "(null)",
       "Warning: RNAML element 'molecule' outside 'rnaml' ignored.\n"
       "Document not read as RNAML: no 'rnaml' root element.\n"},
  };
  // Checked like the cases before: records, or "(null)", and the exact warnings.
  for (const auto& c : cases) expectRead(c);
}

// Of the fields that the reader of structures takes from a molecule, a base or an atom, the
// first element is read; a later one in the same record is left out with what it holds, after
// one warning per element and enclosing element. Other fields keep the last one.
TEST(ContentHandlers, ReadTheFirstOfAFieldReadOnce) {
  // An atom as written back from coordinates 1 2 3, reused as the expected text in several cases.
  const std::string atomP = "<atom><atom-type>P</atom-type><coordinates>1.000000 2.000000 "
                            "3.000000</coordinates></atom>";
  // The first of a field in a base or an atom wins, even when it is empty and so left unset. For
  // example, "<position/>" followed by "<position>5</position>" gives a base with no position, an
  // empty-element warning and an ignored-element warning. Fields outside that set keep the last
  // value and print nothing, which is why the last case expects an empty error text.
  const ReadCase cases[] = {
      {"a second strand, position, base-type and insertion in a base",
       inRoot(inModel("<base><strand>A</strand><position>381</position><base-type>R:G</base-type>"
                      "<insertion>B</insertion><strand>Z</strand><position>999</position>"
                      "<base-type>R:U</base-type><insertion>C</insertion></base>")),
       inModel("<base><strand>A</strand><position>381</position><base-type>R:G</base-type>"
               "<insertion>B</insertion></base>"),
       "Warning: RNAML element 'strand' inside 'base' ignored.\n"
       "Warning: RNAML element 'position' inside 'base' ignored.\n"
       "Warning: RNAML element 'base-type' inside 'base' ignored.\n"
       "Warning: RNAML element 'insertion' inside 'base' ignored.\n"},
      {"a second atom-type and coordinates in an atom",
       inRoot(inModel("<base><atom><atom-type>P</atom-type><coordinates>1 2 3</coordinates>"
                      "<atom-type>OP1</atom-type><coordinates>4 5 6</coordinates></atom></base>")),
       inModel("<base>" + atomP + "</base>"),
       "Warning: RNAML element 'atom-type' inside 'atom' ignored.\n"
       "Warning: RNAML element 'coordinates' inside 'atom' ignored.\n"},
      {"a second structure goes with its models; so does a third",
       inRoot(inMolecule("<structure><model id=\"1\"><base><position>1</position>" + atomP +
                         "</base></model></structure><structure><model id=\"2\"><base>"
                         "<position>2</position>" + atomP + "</base></model></structure>"
                         "<structure><model id=\"3\"/></structure>")),
       inMolecule("<structure><model id=\"1\"><base><position>1</position>" + atomP +
                  "</base></model></structure>"),
       "Warning: RNAML element 'structure' inside 'molecule' ignored.\n"},
      {"the first is read when it holds nothing: an empty position, an empty strand",
       inRoot(inModel("<base><position/><strand/><position>5</position><strand>A</strand>"
                      "</base>")),
       inModel("<base/>"),
       "Warning: RNAML element 'position' is empty: not read.\n"
       "Warning: RNAML element 'position' inside 'base' ignored.\n"
       "Warning: RNAML element 'strand' inside 'base' ignored.\n"},
      {"each record reads its own first; one warning for two; through an unknown element",
       inRoot(inModel("<base><position>1</position><position>2</position></base><base><x>"
                      "<position>3</position></x><position>4</position></base>")),
       inModel("<base><position>1</position></base><base><position>3</position></base>"),
       "Warning: RNAML element 'position' inside 'base' ignored.\n"},
      {"fields the reader does not take keep the last: a base-id's position, an atom's seg-id, "
       "an ss-base-coord's coordinates",
       inRoot(inModel("<base><atom><atom-type>P</atom-type><seg-id>A</seg-id><seg-id>B</seg-id>"
                      "</atom></base><secondary-structure-display><ss-base-coord><base-id>"
                      "<position>1</position><position>2</position></base-id><coordinates>1 2"
                      "</coordinates><coordinates>3 4</coordinates></ss-base-coord>"
                      "</secondary-structure-display>")),
       inModel("<base><atom><atom-type>P</atom-type><coordinates>nan nan nan</coordinates>"
               "<seg-id>B</seg-id></atom></base><secondary-structure-display><ss-base-coord>" +
               baseId(2) + "<coordinates>3.000000 4.000000</coordinates></ss-base-coord>"
               "</secondary-structure-display>"),
       ""},
  };
  // Each case checks records and warnings together.
  for (const auto& c : cases) expectRead(c);
}

// Numbers are read as strtof reads them, to the bit, each from where the one before ended;
// what it cannot read, or reads out of the range of a float, leaves the field as it was and
// ends the reading. A short plain decimal (most coordinates) is read without strtof: ties
// between two floats are among the cases.
TEST(ContentHandlers, ReadNumbersAsStrtofReadsThem) {
  // Each text is read three times in a row as x, y and z. "1e-50" underflows: strtof reports
  // ERANGE but returns a finite value, so reading goes on. "1e400" overflows to infinity and stops
  // it. "16777217" is 2^24 + 1, halfway between the floats 16777216 and 16777218, so rounding to
  // even gives 16777216.
  const char* const texts[] = {
      "19.341000", " -0.25", "1e3", "1E-3", ".5", "-.5", "5.", "+2.5", "0x1p3", "-0X1.8P1",
      "0.1", "3.4028235e38", "3.4028236e38", "1e400", "-1e400", "1e-50", "1.4e-45",
      "1.00000005960464477539062500", "1.000000059604644775390625001",
      "123456789012345678901234567890", "nan", "inf", "-infinity", "1e", "12abc", "abc", "-",
      "16777217", "-16777219.000", "33554434", "16777216.5", "0", "-0.000", "00012.5000",
      "123456.789012345", "1234567890123456", "0.0000000000000000000001", "7.25.5", "3.25E2",
      // Not ties, but the nearest double to each is one.
      "7.71915078163147", "-9.94767141342163", "0.233599491417408",
  };
  // A fresh document is read for each text, so one text's result cannot affect another's.
  for (const char* text : texts) {
    // The text three times, separated by single blanks. Each coordinate is read from where the one
    // before ended, as with strtof's end pointer.
    const std::string coordinates = std::string(text) + " " + text + " " + text;
    // A document with one molecule, model, base and atom, whose coordinates hold the repeated
    // text.
    Unmarshalled result = unmarshal(inRoot(inModel("<base><atom><atom-type>P</atom-type>"
                                                   "<coordinates>" + coordinates +
                                                   "</coordinates></atom></base>")));
    // An ASSERT returns from the whole test on failure. No later text is tried once one gives no
    // root.
    ASSERT_NE(result.root, nullptr) << text;
    // Walks to the only atom: the root's first child is the molecule, then its structure's first
    // model, that model's first base and that base's first atom. Each at(0) throws if a list is
    // empty, rather than reading past it.
    auto* molecule = reinterpret_cast<rnamlMolecule*>(
        elementsOf(rnamlgetRnamlChildren(result.root.get())).at(0));
    auto* model = reinterpret_cast<rnamlModel*>(
        elementsOf(rnamlgetStructureModels(rnamlgetMoleculeStructure(molecule))).at(0));
    auto* base = reinterpret_cast<rnamlBase*>(elementsOf(rnamlgetModelBases(model)).at(0));
    auto* atom = reinterpret_cast<rnamlAtom*>(elementsOf(rnamlgetBaseAtoms(base)).at(0));
    // The position strtof reads from next. It only moves forward when a number was read.
    const char* next = coordinates.c_str();
    // Once a read fails, every later coordinate is expected to stay unset.
    bool reading = true;
    // The three coordinates as the reader left them, compared in order with what strtof gives.
    const float read[] = {rnamlgetAtomX(atom), rnamlgetAtomY(atom), rnamlgetAtomZ(atom)};
    for (float x : read) {
      // What strtof cannot read leaves the coordinate as an atom's starts: not a number.
      float expected = std::nanf("");
      // end is set by strtof. Starting it at null makes "nothing read" detectable only when end
      // equals next.
      char* end = nullptr;
      // strtof sets errno on range errors but never clears it, so it is reset before each call.
      errno = 0;
      // After a failure, strtof is not called again. The 0 is never used, since reading stays
      // false.
      float number = reading ? std::strtof(next, &end) : 0;
      // Reading stops when nothing was consumed or the value overflowed to infinity. For "12abc
      // 12abc 12abc", x reads 12 with end at "abc". y then consumes nothing, so y and z stay
      // not-a-number.
      reading = reading && end != next && !(errno == ERANGE && std::isinf(number));
      // Only a read number replaces the NaN expectation and moves the cursor past what it
      // consumed.
      if (reading) {
        expected = number;
        next = end;
      }
      // NaN never equals itself, so an unset or "nan" coordinate is checked with isnan alone.
      if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(x)) << coordinates;
      else
        EXPECT_EQ(std::memcmp(&x, &expected, sizeof x), 0)
            << coordinates << ": " << x << " " << expected;
    }
  }
}

// rnamlmapAttributes turns an attribute list into a map of names to values, which
// rnamladdObjectAttributes then reads from.
TEST(ContentHandlers, MapAttributesCopiesNamesAndValues) {
  // No list gives no map.
  EXPECT_EQ(rnamlmapAttributes(nullptr), nullptr);
  // A string object passed as a list also gives no map, since it is not a list.
  Owned<tagweaveObject> notList(tagweave_test::str("x"));
  EXPECT_EQ(rnamlmapAttributes(reinterpret_cast<tagweaveList*>(notList.get())), nullptr);

  // Two attributes: comment, which rnamladdObjectAttributes takes, and id, which it leaves.
  Owned<tagweaveList> atts(tagweave_test::listOf(
      {tagweavenewAttribute(tagweave_test::str("comment"), tagweave_test::str("c")),
       tagweavenewAttribute(tagweave_test::str("id"), tagweave_test::str("m1"))}));
  // The map is owned by the test and deleted below after its values are cleared.
  tagweaveMap* map = rnamlmapAttributes(atts.get());
  Record<rnamlMolecule> molecule(rnamlnewMolecule());
  // Takes the common attributes out of the map into the molecule. After this, comment's value is
  // gone from the map.
  rnamladdObjectAttributes(molecule.get(), map);
  EXPECT_STREQ(rnamlgetObjectComment(molecule.get()), "c");
  // What is left is the id, its value a plain copy; "comment" was taken out.
  std::vector<std::string> left;
  // Every entry the map still holds, including the one whose value was taken.
  for (tagweaveObject* entry : elementsOf(map)) {
    // textIn gives a copy of the value's text that the caller frees, as the free below does. It
    // gives null for the taken value.
    const char* value = rnaml_detail::textIn(tagweavegetValue(entry));
    left.push_back(std::string(tagweave_test::text(tagweavegetKey(entry))) + "=" +
                   (value ? value : "(taken)"));
    // free on a null pointer does nothing, so the taken entry needs no special case.
    std::free(const_cast<char*>(value));
    tagweavesetValue(entry, nullptr);
  }
  // Deletes the map, whose entries no longer hold values.
  tagweavedelete(map);
  // The expected order is the order in which the map is walked, with id before comment, not the
  // order in which the attributes were listed.
  EXPECT_EQ(left, (std::vector<std::string>{"id=m1", "comment=(taken)"}));
}

}  // namespace
