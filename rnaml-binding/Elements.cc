// The element classes, stamped from the record table: every accessor is a few lines around the
// record accessor of its field (the adders around the document model's append, which says
// whether the list took the item); the generic parts (placing a child, appending one,
// mirroring a list) are the templates below and Object's.
#include "Elements.h"

#include "rnamlInternal.h"

namespace rd = rnaml_detail;

namespace rnaml {
namespace {

// The record an object stands for, as the record type R (the accessors check the kind).
template <class R>
R* recordOf(const Object& object) {
  return static_cast<R*>(const_cast<rnamlObject*>(object.getCStructure()));
}
rnamlObject* recordOf(const Object* object) {
  return object ? const_cast<rnamlObject*>(object->getCStructure()) : nullptr;
}

// add<Item> of a container, for the list field D. The child is consumed: kept when the
// record's list took its record; deleted with its record when the record refuses it (wrong
// kind, or a detached container), so that vector and list never differ; deleted without it
// when the list had no room, since the record has deleted what it adopted then.
template <class D, class C>
void append(std::vector<C*>& children, typename D::R* parent, C* child) {
  if (!child) return;
  rnamlObject* item = recordOf(child);
  if (!rd::isKind<typename D::R>(parent) || !rd::accepts<D>(item)) {
    delete child;
    return;
  }
  if (rd::append<D>(parent, static_cast<rd::SetOf<D>>(item))) {
    children.push_back(child);
    return;
  }
  child->setCStructure(nullptr);
  delete child;
}

}  // namespace

// Definitions, by field type. RNAMLB_RECORD_ is the object's record as its record type.
#define RNAMLB_RECORD_(Record) recordOf<rnaml##Record>(*this)
#define RNAMLB_DEFINE_VALUE_(Record, member, Word, type, output)                                \
  static_assert(std::is_same_v<RNAMLB_VALUE_TYPE(type, output),                               \
                               detail::FieldValue<rd::fields::Record##_##member>>,            \
                "the plain type of " #Record "::get" #Word " is not the table's");            \
  detail::FieldValue<rd::fields::Record##_##member> Record::get##Word() const {               \
    return static_cast<detail::FieldValue<rd::fields::Record##_##member>>(                    \
        rnamlget##Record##Word(RNAMLB_RECORD_(Record)));                                       \
  }                                                                                           \
  void Record::set##Word(detail::FieldValue<rd::fields::Record##_##member> value) {           \
    rnamlset##Record##Word(RNAMLB_RECORD_(Record),                                             \
                           static_cast<rd::SetOf<rd::fields::Record##_##member>>(value));      \
  }
#define RNAMLB_DEFINE_TEXT(Record, member, Word, Item, Of, output) \
  RNAMLB_DEFINE_VALUE_(Record, member, Word, TEXT, output)
#define RNAMLB_DEFINE_INT(Record, member, Word, Item, Of, output) \
  RNAMLB_DEFINE_VALUE_(Record, member, Word, INT, output)
#define RNAMLB_DEFINE_CHAR(Record, member, Word, Item, Of, output) \
  RNAMLB_DEFINE_VALUE_(Record, member, Word, CHAR, output)
#define RNAMLB_DEFINE_REAL(Record, member, Word, Item, Of, output) \
  RNAMLB_DEFINE_VALUE_(Record, member, Word, REAL, output)
#define RNAMLB_DEFINE_MTYPE(Record, member, Word, Item, Of, output) \
  RNAMLB_DEFINE_VALUE_(Record, member, Word, MTYPE, output)
// A single child of one class (CHILD) or of several (SLOT, as rnaml::Object).
#define RNAMLB_DEFINE_PLACE_(Record, Word, Class, Stored)                     \
  Class* Record::get##Word() const {                                          \
    return static_cast<Class*>(packChild(rnamlget##Record##Word(RNAMLB_RECORD_(Record)))); \
  }                                                                           \
  void Record::set##Word(Class* child) {                                      \
    rnaml##Record* parent = RNAMLB_RECORD_(Record);                           \
    rnamlObject* placed = recordOf(child);                                    \
    rnamlset##Record##Word(parent, static_cast<Stored*>(placed));             \
    consume(child, placed && rnamlget##Record##Word(parent) == placed);       \
  }
#define RNAMLB_DEFINE_CHILD(Record, member, Word, Item, Of, output) \
  RNAMLB_DEFINE_PLACE_(Record, Word, Of, rnaml##Of)
#define RNAMLB_DEFINE_SLOT(Record, member, Word, Item, Of, output) \
  RNAMLB_DEFINE_PLACE_(Record, Word, Object, rnamlObject)
// The copies, destruction and re-pointing of a class that mirrors a list of its record, with
// `fill` rebuilding the mirror from the record and `release` emptying it.
#define RNAMLB_DEFINE_MIRROR_(Record, fill, release)              \
  Record::Record(const Record& other) : Object(other) { fill; }   \
  Record& Record::operator=(const Record& other) {                \
    Object::operator=(other);                                     \
    return *this;                                                 \
  }                                                               \
  Record::~Record() { release; }                                  \
  void Record::setCStructure(rnamlObject* record) {               \
    release;                                                      \
    Object::setCStructure(record);                                \
    fill;                                                         \
  }
// A container of objects: `mirror` mirrors the list field `member` of the record, and the
// vector's accessors are get<word> and add<item>.
#define RNAMLB_DEFINE_OBJECTS_(Record, member, Word, Item, Child, mirror, word, item)          \
  RNAMLB_DEFINE_MIRROR_(Record,                                                                \
                        wrapEach(mirror, rnamlget##Record##Word(RNAMLB_RECORD_(Record))),      \
                        releaseEach(mirror))                                                   \
  std::vector<Child*>& Record::get##word() { return mirror; }                                  \
  void Record::add##item(Child* child) {                                                       \
    append<rd::fields::Record##_##member>(mirror, RNAMLB_RECORD_(Record), child);              \
  }
#define RNAMLB_DEFINE_LIST(Record, member, Word, Item, Of, output) \
  RNAMLB_DEFINE_OBJECTS_(Record, member, Word, Item, Of, member, Word, Item)
#define RNAMLB_DEFINE_ANYLIST(Record, member, Word, Item, Of, output) \
  RNAMLB_DEFINE_OBJECTS_(Record, member, Word, Item, Object, children, Children, Child)
#define RNAMLB_DEFINE_INTS(Record, member, Word, Item, Of, output)                          \
  RNAMLB_DEFINE_MIRROR_(Record,                                                               \
                        fillValues(member, rnamlget##Record##Word(RNAMLB_RECORD_(Record))),   \
                        member.clear())                                                       \
  const std::vector<int>& Record::get##Word() const { return member; }                       \
  void Record::add##Item(int value) {                                                        \
    if (rd::append<rd::fields::Record##_##member>(RNAMLB_RECORD_(Record), value))            \
      member.push_back(value);                                                               \
  }
#define RNAMLB_DEFINE_FIELD_(Record, type, access, member, Word, Item, Of, unset, copy, output, \
                             name)                                                           \
  RNAMLB_DEFINE_##type(Record, member, Word, Item, Of, output)

#define RNAMLB_DEFINE_CLASS_(Record, ...)                                            \
  RNAMLB_UNLESS(RNAMLB_NO_DEFAULT_CONSTRUCTOR_##Record)(                             \
      Record::Record() : Object(rnamlnew##Record()) {})                              \
  Record::Record(detail::NoRecord) : Object(nullptr) {}                              \
  Record* Record::clone() const { return new Record(*this); }                        \
  RNAML_EACH_FIELD(RNAMLB_DEFINE_FIELD_, TW_NOSEP, Record, __VA_ARGS__)

namespace {
// The values of a numbering table's list, in list order; std::bad_alloc when memory runs out
// for them.
void fillValues(std::vector<int>& values, tagweaveList* list) {
  detail::forEachCell(list,
                      [&values](tagweaveObject* cell) { values.push_back(rd::intIn(cell)); });
}
}  // namespace

#define RNAML_RECORD(number, lower, Record, element, writer, ...) \
  RNAMLB_FOR_CLASS(RNAMLB_DEFINE_CLASS_, Record, __VA_ARGS__)
#include "records.def"

// What the atom and the root add.
void Atom::setCoordinates(float x, float y, float z) {
  rnamlAtom* record = recordOf<rnamlAtom>(*this);
  rnamlsetAtomX(record, x);
  rnamlsetAtomY(record, y);
  rnamlsetAtomZ(record, z);
}

Rnaml::Rnaml(const char* version) : Object(rnamlnewRnaml()) {
  rnamlsetRnamlVersion(recordOf<rnamlRnaml>(*this), version ? version : "1.1");
}

tagweaveDocument* Rnaml::toXMLDocument() const {
  return rnamltoXMLDocument(recordOf<rnamlRnaml>(*this));
}

}  // namespace rnaml
