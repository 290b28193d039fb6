// The accessors: every one by name with the value a new record holds, every generated one on
// records of other kinds, and what setters and adders do with what they are given.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <set>

#include "RnamlTestUtil.h"

using namespace rnaml_test;
namespace rd = rnaml_detail;
using rd::FieldType;

namespace {

// What a getter returned, as text.
std::string show(const char* text) { return text ? "\"" + std::string(text) + "\"" : "null"; }
std::string show(int value) { return std::to_string(value); }
// Goes through unsigned char so that the unset character reads "char 255" whatever the signedness
// of char; a stored -1 becomes 255.
std::string show(char value) { return "char " + std::to_string(int(static_cast<unsigned char>(value))); }
// FLT_MAX, the unset value of free-energy and resolution getters, prints as "largest". Other
// values go through %g, so 2.5 shows "2.5" and 0 shows "0".
std::string show(float value) {
  if (value == FLT_MAX) return "largest";
  char text[32];
  std::snprintf(text, sizeof text, "%g", double(value));
  return text;
}
// A list shows only its size, so a new record's empty list reads "list of 0" and a null list reads
// "null".
std::string show(const tagweaveList* list) {
  return list ? "list of " + std::to_string(tagweavesize(list)) : "null";
}
// Records are only told apart as present or absent; their content is checked elsewhere.
std::string show(const rnamlObject* record) { return record ? "record" : "null"; }

// One line per getter, named as the document model names it: the value on a new record and on
// a record of another kind. Lists and the molecule type are null on another kind.
struct Getter {
  // The full accessor name. It serves as the trace label and as the key that proves no getter is
  // listed twice.
  const char* name;
  // Builds a new record of the getter's own kind, the only record whose fields the getter may
  // read.
  std::function<rnamlObject*()> make;
  // Runs the getter on any record, cast to the getter's kind, and turns the result into text with
  // show.
  std::function<std::string(const rnamlObject*)> get;
  // The expected text on a new record: "null" for texts and children, "-1" or "0" for numbers,
  // "char 255", "largest", "\"rna\"" or "list of 0".
  std::string unset;
};

// Pastes names together, so GET(Atom, X, "0") calls rnamlnewAtom and rnamlgetAtomX. The
// reinterpret_cast lets the same lambda be tried on null and on records of other kinds.
#define GET(Record, Word, unset)                                                              \
  Getter{"rnamlget" #Record #Word, [] { return rnamlnew##Record(); },                         \
         [](const rnamlObject* r) {                                                           \
           return show(rnamlget##Record##Word(reinterpret_cast<const rnaml##Record*>(r)));    \
         },                                                                                   \
         unset}
// A list: its getter and, to have the compiler check its name, its adder.
#define LIST(Record, Word, Item) GET(Record, Word, (static_cast<void>(&rnamladd##Record##Item), "list of 0"))

// One entry per getter. The size of this table is compared with the number of getter fields
// counted in UnsetValues and with the sweep count, so adding a field without an entry fails both
// tests.
const Getter kGetters[] = {
    GET(Affiliation, Value, "null"),
    GET(Alignment, Id, "null"), LIST(Alignment, AliSequences, AliSequence),
    GET(AlignmentId, Ref, "null"),
    GET(AliSequence, MoleculeId, "null"), GET(AliSequence, SeqData, "null"),
    GET(Analysis, Id, "null"), LIST(Analysis, Children, Child),
    GET(Atom, Serial, "null"), GET(Atom, AtomType, "null"), GET(Atom, X, "0"), GET(Atom, Y, "0"),
    GET(Atom, Z, "0"), GET(Atom, Occupancy, "0"), GET(Atom, TempFactor, "0"),
    GET(Atom, SegId, "null"), GET(Atom, Element, "null"), GET(Atom, Charge, "null"),
    GET(Author, Person, "null"),
    GET(Base, Strand, "null"), GET(Base, Position, "-1"), GET(Base, BaseType, "null"),
    GET(Base, AltLoc, "char 255"), GET(Base, Insertion, "char 255"), LIST(Base, Atoms, Atom),
    GET(BaseConformation, BaseId, "null"), GET(BaseConformation, Pucker, "null"),
    GET(BaseConformation, Glycosyl, "null"), GET(BaseConformation, BaseTorsionAngles, "null"),
    GET(BaseId, MoleculeId, "null"), GET(BaseId, ModelId, "null"), GET(BaseId, Strand, "null"),
    GET(BaseId, Position, "-1"),
    GET(BaseId5p, BaseId, "null"),
    GET(BaseId3p, BaseId, "null"),
    GET(BasePair, BaseId5p, "null"), GET(BasePair, BaseId3p, "null"),
    GET(BasePair, Edge5p, "null"), GET(BasePair, Edge3p, "null"),
    GET(BasePair, BondOrientation, "null"), GET(BasePair, StrandOrientation, "null"),
    GET(BasePairId, Ref, "null"),
    GET(BaseStack, BaseId1, "null"), GET(BaseStack, BaseId2, "null"),
    GET(BaseTorsionAngles, Alpha, "0"), GET(BaseTorsionAngles, Beta, "0"),
    GET(BaseTorsionAngles, Gamma, "0"), GET(BaseTorsionAngles, Delta, "0"),
    GET(BaseTorsionAngles, Epsilon, "0"), GET(BaseTorsionAngles, Zeta, "0"),
    GET(BaseTorsionAngles, Chi, "0"), GET(BaseTorsionAngles, Nu0, "0"),
    GET(BaseTorsionAngles, Nu1, "0"), GET(BaseTorsionAngles, Nu2, "0"),
    GET(BaseTorsionAngles, Nu3, "0"), GET(BaseTorsionAngles, Nu4, "0"),
    GET(BookTitle, Value, "null"),
    GET(ConsensusMolecule, AlignmentId, "null"), GET(ConsensusMolecule, Molecule, "null"),
    GET(DataBaseEntry, Id, "null"), GET(DataBaseEntry, DataBase, "null"),
    GET(DataBaseEntry, Entry, "null"), GET(DataBaseEntry, Path, "null"),
    GET(Date, Day, "-1"), GET(Date, Month, "-1"), GET(Date, Year, "-1"),
    GET(DistanceConstraint, BaseId1, "null"), GET(DistanceConstraint, AtomType1, "null"),
    GET(DistanceConstraint, BaseId2, "null"), GET(DistanceConstraint, AtomType2, "null"),
    GET(DistanceConstraint, Mean, "0"), GET(DistanceConstraint, Range, "0"),
    GET(DistanceConstraint, Weight, "0"),
    GET(Editor, Value, "null"),
    GET(FreeEnergy, Value, "largest"),
    GET(File, Value, "null"),
    GET(Helix, Id, "null"), GET(Helix, BaseId5p, "null"), GET(Helix, BaseId3p, "null"),
    GET(Helix, Length, "null"),
    GET(HelixId, Ref, "null"),
    GET(Identity, Name, "null"), GET(Identity, Taxonomy, "null"),
    LIST(Interactions, StrAnnotations, StrAnnotation),
    GET(Issue, Value, "-1"),
    GET(Journal, Value, "null"),
    GET(Method, Value, "null"),
    GET(Model, Id, "null"), GET(Model, ModelInfo, "null"), LIST(Model, Bases, Base),
    GET(Model, StrAnnotation, "null"), GET(Model, SecondaryStructureDisplay, "null"),
    GET(ModelId, Ref, "null"),
    GET(ModelInfo, Method, "null"), GET(ModelInfo, Resolution, "null"),
    LIST(ModelInfo, FreeEnergies, FreeEnergy),
    GET(Modification, BaseId, "null"), GET(Modification, ModifiedType, "null"),
    GET(Molecule, Id, "null"), GET(Molecule, Type, "\"rna\""), GET(Molecule, Identity, "null"),
    LIST(Molecule, Sequences, Sequence), GET(Molecule, Structure, "null"),
    GET(MoleculeClass, Identity, "null"), LIST(MoleculeClass, Children, Child),
    GET(MoleculeId, Ref, "null"),
    GET(NumberingRange, Start, "-1"), GET(NumberingRange, End, "null"),
    GET(NumberingSystem, Id, "null"), GET(NumberingSystem, UsedInFile, "0"),
    LIST(NumberingSystem, Children, Child),
    GET(NumberingTable, Length, "0"), LIST(NumberingTable, Values, Value),
    GET(Pages, StartPage, "-1"), GET(Pages, EndPage, "-1"),
    GET(Path, Child, "null"),
    GET(Rnaml, Version, "null"), LIST(Rnaml, Children, Child),
    GET(Person, FirstName, "null"), GET(Person, LastName, "null"),
    LIST(Person, Affiliations, Affiliation),
    GET(ProgName, Value, "null"),
    LIST(Program, Children, Child),
    GET(ProgVersion, Value, "null"),
    GET(Pseudoknot, HelixId1, "null"), GET(Pseudoknot, HelixId2, "null"),
    GET(PubmedId, Value, "null"),
    GET(Reference, Id, "null"), LIST(Reference, Children, Child),
    GET(Resolution, Value, "largest"),
    LIST(Revision, Children, Child),
    LIST(SecondaryStructureDisplay, SsBaseCoords, SsBaseCoord),
    GET(Segment, SegName, "null"), GET(Segment, BaseId5p, "null"), GET(Segment, End, "null"),
    LIST(SeqAnnotation, Child, Child),
    GET(SeqData, Value, "null"),
    GET(Sequence, Strand, "null"), GET(Sequence, Length, "0"), GET(Sequence, Circular, "0"),
    LIST(Sequence, NumberingSystems, NumberingSystem), GET(Sequence, SeqData, "null"),
    GET(Sequence, SeqAnnotation, "null"),
    GET(SingleStrand, Segment, "null"),
    GET(SsBaseCoord, BaseId, "null"), GET(SsBaseCoord, X, "0"), GET(SsBaseCoord, Y, "0"),
    LIST(StrAnnotation, Children, Child),
    LIST(Structure, Models, Model),
    GET(SurfaceConstraint, BaseId, "null"), GET(SurfaceConstraint, AtomType, "null"),
    GET(SurfaceConstraint, SurfaceValue, "0"),
    GET(Taxonomy, Domain, "null"), GET(Taxonomy, Kingdom, "null"), GET(Taxonomy, Phylum, "null"),
    GET(Taxonomy, Class, "null"), GET(Taxonomy, Order, "null"), GET(Taxonomy, Family, "null"),
    GET(Taxonomy, Genus, "null"), GET(Taxonomy, Species, "null"), GET(Taxonomy, Strain, "null"),
    GET(Title, Value, "null"),
    GET(Url, Value, "null"),
    GET(Volume, Value, "-1"),
    GET(BaseTriple, Child1, "null"), GET(BaseTriple, Child2, "null"),
    GET(BaseTriple, Child3, "null"),
    GET(PcData, Value, "null"),
    GET(Length, Value, "-1"),
    GET(End, Value, "-1"),
};

TEST(RnamlAccessors, UnsetValues) {
  // Getters are tried on a populated record of another kind, so that reading that record's set
  // fields would show up as a wrong value.
  Record<rnamlObject> other = own(populated<rnamlTaxonomy>());
  // Taxonomy getters cannot use the taxonomy above, since it is their own kind, so they get a
  // populated title instead.
  Record<rnamlObject> otherForTaxonomy = own(populated<rnamlTitle>());
  std::set<std::string> names;
  for (const Getter& getter : kGetters) {
    SCOPED_TRACE(getter.name);
    names.insert(getter.name);
    Record<rnamlObject> record = own(getter.make());
    EXPECT_EQ(getter.get(record.get()), getter.unset);
    // Lists and the molecule type have a non-null value on a new record but read null on null or
    // another kind; every other getter returns its unset value there too. For example "list of 0"
    // becomes "null", while "-1" stays "-1". The rfind(..., 0) == 0 call is a prefix test.
    bool notNullElsewhere = getter.unset.rfind("list", 0) == 0 || getter.unset == "\"rna\"";
    std::string elsewhere = notNullElsewhere ? "null" : getter.unset;
    EXPECT_EQ(getter.get(nullptr), elsewhere);
    bool ofTaxonomy = std::string(getter.name).rfind("rnamlgetTaxonomy", 0) == 0;
    // The getter must check the record's kind before reading, so a populated record of another
    // kind still yields the unset value.
    EXPECT_EQ(getter.get(ofTaxonomy ? otherForTaxonomy.get() : other.get()), elsewhere);
  }
  // The setters-only fields of the engine records.
  Record<rnamlUnmarshaller> unmarshaller = own(rnamlnewUnmarshaller());
  // The unmarshaller and marshaller switches have setters only, so their start values are read
  // from the fields directly.
  Record<rnamlMarshaller> marshaller = own(rnamlnewMarshaller());
  EXPECT_EQ(unmarshaller->validating, 0);
  EXPECT_EQ(marshaller->validating, 0);
  EXPECT_EQ(marshaller->formatted, 0);

  // Every field with a getter is in the list above, once.
  int getters = 0, fields = 0;
  // forEachRecord passes a null pointer of each record type; R is recovered from its type alone,
  // and the pointer is never used.
  rd::forEachRecord([&](auto* none) {
    using R = std::remove_pointer_t<decltype(none)>;
    rd::forEachField<R>([&](auto d) {
      ++fields;
      // SETTING fields have no getter, so they are counted as fields but not as getters.
      if (decltype(d)::kType != FieldType::SETTING) ++getters;
    });
  });
  // Names are gathered in a set, so equal sizes mean no getter appears twice in the table.
  EXPECT_EQ(names.size(), std::size(kGetters));
  EXPECT_EQ(int(std::size(kGetters)), getters);
  // Besides the getter fields, exactly three SETTING fields exist; the sweep at the end of the
  // next test expects the same count.
  EXPECT_EQ(fields, getters + 3);
  // The unset float of free energies and resolutions is the largest finite float.
  float largest = rnamlgetResolutionValue(nullptr);
  std::uint32_t bits;
  std::memcpy(&bits, &largest, sizeof bits);
  // 0x7F7FFFFF is the IEEE single-precision pattern of the largest finite float: exponent 254 and
  // all mantissa bits set. It is neither infinity nor NaN.
  EXPECT_EQ(bits, 0x7F7FFFFFu);
}

// --- The generated accessors on records of other kinds, and on their own kind.

// A value to give the setter or adder of field D; records are new, and the caller's.
template <class D>
rd::SetOf<D> sample() {
  // "dna" also names the non-default molecule type, so a molecule set with it reads back as kDna
  // rather than the default.
  if constexpr (D::kType == FieldType::TEXT || D::kType == FieldType::MTYPE)
    return "dna";
  else if constexpr (D::kType == FieldType::CHAR)
    return 'q';
  else if constexpr (D::kType == FieldType::REAL)
    return 2.5f;
  else if constexpr (D::kType == FieldType::INT || D::kType == FieldType::SETTING ||
                     D::kType == FieldType::INTS)
    return 5;
  else if constexpr (D::kType == FieldType::CHILD || D::kType == FieldType::LIST)
    return rd::Record<typename D::OfType>::make();
  else
    return admittedBy<typename D::OfType>();
}

// Field kinds whose setter or adder takes a record. The caller must delete such a record when the
// setter refuses it.
template <class D>
constexpr bool holdsRecord() {
  return D::kType == FieldType::CHILD || D::kType == FieldType::SLOT ||
         D::kType == FieldType::LIST || D::kType == FieldType::ANYLIST;
}

// The record that a getter's element of another kind is tried on: populated, and small, so that
// a field access beyond it shows under the address checker.
template <class R>
rnamlObject* otherThan() {
  // An End record stands in for every kind but End itself, which gets a Length, so the record
  // tried is always of another kind.
  if constexpr (std::is_same_v<R, rnamlEnd>)
    return populated<rnamlLength>();
  else
    return populated<rnamlEnd>();
}

// Checks that the getter of field D returns its unset value both on null and on a record of
// another kind.
template <class D, class Get>
void checkGetter(Get get) {
  using R = typename D::R;
  Record<rnamlObject> other = own(otherThan<R>());
  for (const rnamlObject* record : {static_cast<const rnamlObject*>(nullptr),
                                    static_cast<const rnamlObject*>(other.get())}) {
    // The cast is deliberately to the wrong type; only the getter's own kind check keeps it from
    // reading the other record's layout.
    auto got = get(reinterpret_cast<const R*>(record));
    // List and molecule-type getters yield null here. Every other getter yields D::kUnset
    // converted to the getter's return type, for example -1 for an unset int.
    if constexpr (rd::isList(D::kType) || D::kType == FieldType::MTYPE)
      EXPECT_EQ(got, nullptr);
    else
      EXPECT_EQ(got, static_cast<rd::GetOf<D>>(D::kUnset));
  }
}

// A setter or adder: nothing happens on null or another kind (the other record stays equal to
// its copy, and a record given stays the caller's: deleting it must be its only deletion);
// on its own kind the value is there afterwards.
template <class D, class Set, class Get>
void checkSetter(Set set, Get get) {
  using R = typename D::R;
  // A small record of another kind, with a clone taken before any call so that any write to it
  // shows up as inequality.
  Record<rnamlObject> other = own(otherThan<R>());
  Record<rnamlObject> before = own(rnamlclone(other.get()));
  for (rnamlObject* record : {static_cast<rnamlObject*>(nullptr), other.get()}) {
    // A fresh value on each pass, because a record value is deleted right after the call below.
    rd::SetOf<D> value = sample<D>();
    set(reinterpret_cast<R*>(record), value);
    // A refused record stays with the caller and is deleted here exactly once.
    if constexpr (holdsRecord<D>()) rnamldelete(value);
  }
  // Neither the null nor the wrong-kind call may change the other record.
  EXPECT_TRUE(rnamlequals(other.get(), before.get()));

  // On a new record of its own kind, the value must land in the field.
  Record<R> mine = own(rd::Record<R>::make());
  rd::SetOf<D> value = sample<D>();
  set(mine.get(), value);
  const auto& field = mine.get()->*D::field;
  if constexpr (D::kType == FieldType::TEXT) {
    // A text is copied: the contents are equal but the addresses differ.
    EXPECT_STREQ(field, value);
    EXPECT_NE(field, value);  // a copy
  } else if constexpr (D::kType == FieldType::MTYPE) {
    EXPECT_EQ(field, rd::kDna);
  } else if constexpr (D::kType == FieldType::CHILD || D::kType == FieldType::SLOT) {
    // A child or slot record is adopted as the very pointer given and is then freed with mine.
    EXPECT_EQ(field, value);
  } else if constexpr (rd::isList(D::kType)) {
    // A list gains exactly one cell per add; an INTS cell holds the int and other cells hold the
    // record.
    ASSERT_EQ(tagweavesize(field), 1u);
    tagweaveObject* only = tagweavegetListLast(field);
    if constexpr (D::kType == FieldType::INTS)
      EXPECT_EQ(rd::intIn(only), value);
    else
      EXPECT_EQ(rd::recordIn(only), static_cast<rnamlObject*>(value));
  } else {
    // Scalars are compared after converting the sample to the field's own type, for example 'q' or
    // 2.5f.
    EXPECT_EQ(field, static_cast<std::remove_cv_t<std::remove_reference_t<decltype(field)>>>(value));
  }
  // SETTING fields have no getter; SWEEP_S passes 0 for get, which this branch never calls.
  if constexpr (D::kType != FieldType::SETTING) {
    // A list getter returns the record's own list pointer, the same one the field holds.
    if constexpr (rd::isList(D::kType))
      EXPECT_EQ(get(mine.get()), field);
    else if constexpr (D::kType == FieldType::CHAR)
      EXPECT_EQ(get(mine.get()), value);
    else
      EXPECT_EQ(get(mine.get()), static_cast<rd::GetOf<D>>(field));
  }
}

// Counts every field visited by the sweep. The count must equal the getter table plus the three
// setter-only fields.
int swept = 0;

// A lambda around the getter of Record.Word, passed to both checks.
#define SWEEP_GETTER_(Record, Word) \
  [](const rnaml##Record* r) { return rnamlget##Record##Word(r); }
// For fields with a getter and a setter.
#define SWEEP_GS(Record, Word, Item, D)                                      \
  checkGetter<D>(SWEEP_GETTER_(Record, Word));                               \
  checkSetter<D>([](rnaml##Record* r, rd::SetOf<D> v) { rnamlset##Record##Word(r, v); }, \
                 SWEEP_GETTER_(Record, Word));
// For list fields: the getter is named by Word and the adder by Item.
#define SWEEP_GA(Record, Word, Item, D)                                      \
  checkGetter<D>(SWEEP_GETTER_(Record, Word));                               \
  checkSetter<D>([](rnaml##Record* r, rd::SetOf<D> v) { rnamladd##Record##Item(r, v); }, \
                 SWEEP_GETTER_(Record, Word));
// For setter-only fields; no getter exists to check.
#define SWEEP_S(Record, Word, Item, D) \
  checkSetter<D>([](rnaml##Record* r, rd::SetOf<D> v) { rnamlset##Record##Word(r, v); }, 0);
// The access argument selects one of the three expansions, and rd::fields::Record_member names the
// field's descriptor. The remaining arguments are accepted but unused.
#define SWEEP_(Record, type, access, member, Word, Item, Of, unset, copy, output, name) \
  {                                                                                     \
    SCOPED_TRACE(#Record "." #member);                                                  \
    ++swept;                                                                            \
    SWEEP_##access(Record, Word, Item, rd::fields::Record##_##member)                   \
  }

TEST(RnamlAccessors, EveryAccessorChecksTheKind) {
// Each record line in records.def expands every one of its fields through SWEEP_, with no
// separator, so every field of every record gets its own traced block.
#define RNAML_RECORD(number, lower, Record, element, writer, ...) \
  RNAML_EACH_FIELD(SWEEP_, TW_NOSEP, Record, __VA_ARGS__)
#include "records.def"
  EXPECT_EQ(swept, int(std::size(kGetters)) + 3);
}

// --- What setters and adders do with their arguments.

TEST(RnamlSetters, TextsAreCopiedAndNullClears) {
  Record<rnamlAtom> atom = own(rnamlnewAtom());
  // A writable buffer, changed after the set to prove the record kept its own copy.
  char text[] = "CA";
  rnamlsetAtomAtomType(atom.get(), text);
  text[0] = 'N';
  EXPECT_STREQ(rnamlgetAtomAtomType(atom.get()), "CA");
  rnamlsetAtomAtomType(atom.get(), nullptr);
  EXPECT_EQ(rnamlgetAtomAtomType(atom.get()), nullptr);
  // An empty text is stored as an empty text, distinct from the null that clears the field.
  rnamlsetAtomAtomType(atom.get(), "");
  EXPECT_STREQ(rnamlgetAtomAtomType(atom.get()), "");
}

// A field set to the text or child it already holds keeps it (the address checker sees any
// read of freed memory).
TEST(RnamlSetters, SettingAFieldToItsOwnValueKeepsIt) {
  Record<rnamlBase> base = own(rnamlnewBase());
  rnamlsetBaseStrand(base.get(), "A");
  // The argument is the stored pointer itself, so the setter must not free the old text before it
  // has the new one.
  rnamlsetBaseStrand(base.get(), rnamlgetBaseStrand(base.get()));
  EXPECT_STREQ(rnamlgetBaseStrand(base.get()), "A");

  rnamlsetObjectComment(base.get(), "c");
  rnamlsetObjectComment(base.get(), rnamlgetObjectComment(base.get()));
  EXPECT_STREQ(rnamlgetObjectComment(base.get()), "c");

  Record<rnamlModel> model = own(rnamlnewModel());
  // The record setter adopts the new model info; setting the same pointer again must neither
  // delete it nor drop it.
  rnamlsetModelModelInfo(model.get(), rnamlnewModelInfo());
  rnamlModelInfo* info = rnamlgetModelModelInfo(model.get());
  rnamlsetModelModelInfo(model.get(), info);
  EXPECT_EQ(rnamlgetModelModelInfo(model.get()), info);
  EXPECT_TRUE(rnamlisModelInfo(info));

  Record<rnamlPath> path = own(rnamlnewPath());
  // The same rule holds for a slot, which takes a URL or a file.
  rnamlsetPathChild(path.get(), rnamlnewUrl());
  rnamlObject* url = rnamlgetPathChild(path.get());
  rnamlsetPathChild(path.get(), url);
  EXPECT_EQ(rnamlgetPathChild(path.get()), url);
  EXPECT_TRUE(rnamlisUrl(url));
}

// A child setter deletes the old child; a new child of the wrong kind leaves the field empty
// and stays with the caller (who deletes it here, once).
TEST(RnamlSetters, ChildrenOfTheWrongKindAreNotAdopted) {
  Record<rnamlBasePair> pair = own(rnamlnewBasePair());
  // The first child is adopted. The wrong-kind set below deletes it and leaves the field null.
  rnamlsetBasePairBaseId5p(pair.get(), rnamlnewBaseId5p());
  Record<rnamlBaseId3p> wrong = own(rnamlnewBaseId3p());
  // The wrong-kind record stays owned by the test's holder and is not freed by the setter.
  rnamlsetBasePairBaseId5p(pair.get(), reinterpret_cast<rnamlBaseId5p*>(wrong.get()));
  EXPECT_EQ(rnamlgetBasePairBaseId5p(pair.get()), nullptr);

  Record<rnamlPath> path = own(rnamlnewPath());
  rnamlsetPathChild(path.get(), rnamlnewFile());
  Record<rnamlTitle> title = own(rnamlnewTitle());
  rnamlsetPathChild(path.get(), title.get());
  EXPECT_EQ(rnamlgetPathChild(path.get()), nullptr);
  // The refused title is still whole and readable, as its conversion shows.
  EXPECT_EQ(xmlOfRecord(title.get()), "<title/>");

  // The kinds each slot takes.
  const struct {
    std::function<rnamlObject*()> make;
    bool inTriple, inEnd, inPath;
  } cases[] = {
      {[] { return rnamlnewBasePair(); }, true, true, false},
      {[] { return rnamlnewBasePairId(); }, true, true, false},
      {[] { return rnamlnewUrl(); }, false, true, true},
      {[] { return rnamlnewFile(); }, false, true, true},
      {[] { return rnamlnewBaseId3p(); }, false, true, false},
  };
  for (const auto& c : cases) {
    Record<rnamlBaseTriple> triple = own(rnamlnewBaseTriple());
    Record<rnamlSegment> segment = own(rnamlnewSegment());
    // Three separate records, because each accepting slot adopts its own.
    rnamlObject* records[] = {c.make(), c.make(), c.make()};
    rnamlsetBaseTripleChild2(triple.get(), records[0]);
    rnamlsetSegmentEnd(segment.get(), records[1]);
    rnamlsetPathChild(path.get(), records[2]);
    EXPECT_EQ(rnamlgetBaseTripleChild2(triple.get()) == records[0], c.inTriple);
    EXPECT_EQ(rnamlgetSegmentEnd(segment.get()) == records[1], c.inEnd);
    EXPECT_EQ(rnamlgetPathChild(path.get()) == records[2], c.inPath);
    // Only the records a slot refused are deleted by the test; adopted ones go with their holders.
    if (!c.inTriple) rnamldelete(records[0]);
    if (!c.inEnd) rnamldelete(records[1]);
    if (!c.inPath) rnamldelete(records[2]);
  }
  // An end of any kind replaces the old one, whatever its kind.
  Record<rnamlNumberingRange> range = own(rnamlnewNumberingRange());
  // An End record set first is replaced by a Length record and deleted.
  rnamlsetNumberingRangeEnd(range.get(), rnamlnewEnd());
  rnamlsetNumberingRangeEnd(range.get(), rnamlnewLength());
  EXPECT_TRUE(rnamlisLength(rnamlgetNumberingRangeEnd(range.get())));
}

TEST(RnamlSetters, AddersTestTheirItems) {
  Record<rnamlModel> model = own(rnamlnewModel());
  Record<rnamlAtom> atom = own(rnamlnewAtom());
  // An atom passed as a base and a null are both refused, so the list stays empty.
  rnamladdModelBase(model.get(), reinterpret_cast<rnamlBase*>(atom.get()));
  rnamladdModelBase(model.get(), nullptr);
  EXPECT_EQ(tagweavesize(rnamlgetModelBases(model.get())), 0u);

  Record<rnamlPerson> person = own(rnamlnewPerson());
  Record<rnamlTitle> title = own(rnamlnewTitle());
  rnamladdPersonAffiliation(person.get(), reinterpret_cast<rnamlAffiliation*>(title.get()));
  EXPECT_EQ(tagweavesize(rnamlgetPersonAffiliations(person.get())), 0u);

  // Lists of any record take any record, and only records; the root's and a numbering
  // system's take anything but null.
  Record<rnamlStrAnnotation> annotation = own(rnamlnewStrAnnotation());
  // A list of any record takes the title. The bare header below, whose tag is zero, and null are
  // both refused, leaving one item.
  rnamladdStrAnnotationChild(annotation.get(), rnamlnewTitle());
  rnamlObject header{};
  rnamladdStrAnnotationChild(annotation.get(), &header);
  rnamladdStrAnnotationChild(annotation.get(), nullptr);
  EXPECT_EQ(tagweavesize(rnamlgetStrAnnotationChildren(annotation.get())), 1u);
  Record<rnamlRnaml> root = own(rnamlnewRnaml());
  // The root's list takes an atom, but not null.
  rnamladdRnamlChild(root.get(), rnamlnewAtom());
  rnamladdRnamlChild(root.get(), nullptr);
  EXPECT_EQ(tagweavesize(rnamlgetRnamlChildren(root.get())), 1u);

  // A list got from its record is the record's own.
  Record<rnamlSeqAnnotation> seqAnnotation = own(rnamlnewSeqAnnotation());
  // The getter hands out the record's own list, so a cell added to it directly appears in the
  // conversion.
  tagweaveaddLast(rnamlgetSeqAnnotationChild(seqAnnotation.get()),
                  rd::cellOf(rnamlnewSegment()));
  EXPECT_EQ(xmlOfRecord(seqAnnotation.get()), "<seq-annotation><segment/></seq-annotation>");
  // On a record of another kind, the list getter returns null rather than that record's list.
  EXPECT_EQ(rnamlgetSeqAnnotationChild(reinterpret_cast<rnamlSeqAnnotation*>(root.get())),
            nullptr);
}

TEST(RnamlSetters, NumbersCharactersAndTheMoleculeType) {
  Record<rnamlBase> base = own(rnamlnewBase());
  rnamlsetBaseInsertion(base.get(), 'A');
  EXPECT_EQ(base->insertion, 'A');
  // 0xE9 is 233, stored sign-extended as 233 - 256 = -23; the getter returns the same char.
  rnamlsetBaseInsertion(base.get(), static_cast<char>(0xE9));
  EXPECT_EQ(base->insertion, -23);  // sign-extended
  EXPECT_EQ(rnamlgetBaseInsertion(base.get()), static_cast<char>(0xE9));
  // 255 stores -1, the unset value, so the base converts with no insertion attribute.
  rnamlsetBaseInsertion(base.get(), static_cast<char>(255));
  EXPECT_EQ(base->insertion, -1);  // the unset value
  EXPECT_EQ(xmlOfRecord(base.get()), "<base/>");

  Record<rnamlMolecule> molecule = own(rnamlnewMolecule());
  // Only the last call counts: each set replaces the type, and the final "dna" leaves kDna.
  for (const char* type : std::initializer_list<const char*>{"DNA", "", "rna ", nullptr, "dna"}) rnamlsetMoleculeType(molecule.get(), type);
  EXPECT_EQ(rnamlgetMoleculeType(molecule.get()), rd::kDna);
  // Matching is exact. After "dna", the names "DNA", "", "dnaa" and null each reset the type to
  // kRna.
  for (const char* type : std::initializer_list<const char*>{"DNA", "", "dnaa", nullptr}) {
    rnamlsetMoleculeType(molecule.get(), "dna");
    rnamlsetMoleculeType(molecule.get(), type);
    EXPECT_EQ(rnamlgetMoleculeType(molecule.get()), rd::kRna) << (type ? type : "null");
  }

  Record<rnamlDistanceConstraint> constraint = own(rnamlnewDistanceConstraint());
  // Setting range and weight leaves mean at its unset 0, and a negative weight is stored as given.
  rnamlsetDistanceConstraintRange(constraint.get(), 0.5f);
  rnamlsetDistanceConstraintWeight(constraint.get(), -2.0f);
  EXPECT_EQ(rnamlgetDistanceConstraintMean(constraint.get()), 0.0f);
  EXPECT_EQ(rnamlgetDistanceConstraintRange(constraint.get()), 0.5f);
  EXPECT_EQ(rnamlgetDistanceConstraintWeight(constraint.get()), -2.0f);
}

}  // namespace
