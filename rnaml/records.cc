// The families of the RNAML records: one generic implementation of new, delete, clone, equals,
// toXML and the accessors, driven by the field descriptors of records.def (fields.h), with the
// named functions stamped as one-line wrappers; the writing hooks of the few records whose
// output does not follow from one field; and the kind dispatchers.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>

#include "fields.h"
#include "rnamlInternal.h"

namespace tw = tagweave_detail;

namespace rnaml_detail {

// The accept tests of the Accepts words that SLOT and ANYLIST rows put in their Of column.
// AnyRecord admits whatever rnamlisObject admits.
bool of::AnyRecord::accepts(const rnamlObject* obj) { return rnamlisObject(obj); }
// AnyPointer admits any non-null object, whatever its kind.
bool of::AnyPointer::accepts(const rnamlObject* obj) { return obj != nullptr; }
bool of::UrlOrFile::accepts(const rnamlObject* obj) { return rnamlisUrl(obj) || rnamlisFile(obj); }
bool of::BasePairOrId::accepts(const rnamlObject* obj) {
  return rnamlisBasePair(obj) || rnamlisBasePairId(obj);
}

namespace {

// These are declared ahead because the element helpers below call them for typed children, and the
// field operations that define them call those helpers back, so records of one kind can hold
// records of another.
template <class R>
void destroy(R* record);
template <class R>
R* duplicate(const R* record);
template <class R>
bool same(const R* left, const R* right);
template <class R>
tagweaveObject* write(const R* record);

// The typed operations of an element of field D, or the dispatchers for fields of any kind.
template <class D>
void deleteElement(rnamlObject* element) {
  // When isTyped holds for the field type, the element's record type D::OfType is fixed, so the
  // typed operation is called directly. Otherwise the kind dispatchers at the end of the file
  // choose it from the element's runtime kind.
  if constexpr (isTyped(D::kType))
    destroy(static_cast<typename D::OfType*>(element));
  else
    rnamldelete(element);
}
template <class D>
rnamlObject* copyElement(const rnamlObject* element) {
  if constexpr (isTyped(D::kType))
    return duplicate(static_cast<const typename D::OfType*>(element));
  else
    return rnamlclone(element);
}
template <class D>
bool equalElements(const rnamlObject* left, const rnamlObject* right) {
  if constexpr (isTyped(D::kType))
    return same(static_cast<const typename D::OfType*>(left),
                static_cast<const typename D::OfType*>(right));
  else
    return rnamlequals(left, right);
}
// Unlike write, which returns null silently on a wrong kind, the rnamltoXML dispatcher also
// reports "Invalid rnaml structure" for null, unknown kinds and rows whose writer is NONE.
template <class D>
tagweaveObject* writeElement(const rnamlObject* element) {
  if constexpr (isTyped(D::kType))
    return write(static_cast<const typename D::OfType*>(element));
  else
    return rnamltoXML(element);
}

// --- Construction and deletion.

template <class D>
bool initField(typename D::R* record) {
  // A list field starts as a fresh empty list, and that is the only field initialisation that can
  // fail. Every other field takes its unset value from the table, for example -1 for CHAR and
  // nullptr for TEXT.
  if constexpr (isList(D::kType)) {
    record->*D::field = tagweavenewList();
    return record->*D::field != nullptr;
  } else {
    record->*D::field = D::kUnset;
    return true;
  }
}

// Each field gives up what it owns: a TEXT field its copied text, a CHILD or SLOT field its
// element, and a list field its elements and then the list. Numbers, MTYPE and SETTING fields own
// nothing.
template <class D>
void deleteField(typename D::R* record) {
  auto& field = record->*D::field;
  if constexpr (D::kType == FieldType::TEXT) {
    std::free(field);
  } else if constexpr (D::kType == FieldType::CHILD || D::kType == FieldType::SLOT) {
    deleteElement<D>(field);
  } else if constexpr (isList(D::kType)) {
    // INTS cells hold plain ints rather than records, so only the list itself goes. Every other
    // list deletes each element record first.
    if constexpr (D::kType != FieldType::INTS) {
      tagweaveListIterator it = tw::walker(field);
      while (tagweavehasNext(&it)) deleteElement<D>(recordIn(tagweavenext(&it)));
    }
    tagweavedeletelight(field, 1);
  }
}

// A new record of kind R with its fields unset, or null after "Out of memory".
template <class R>
R* construct(int line) {
  // Raw memory is value-initialised with placement new, so every member starts zeroed before the
  // tag, the header and the fields are set.
  void* memory = tw::allocate(sizeof(R));
  if (!memory) {
    reportOutOfMemory(Record<R>::kModule, line);
    return nullptr;
  }
  R* record = new (memory) R{};
  // The tag goes in before any field, because destroy, used on the failure path below, does
  // nothing to a record that isKind rejects.
  record->tag = R::kind;
  initHeader(record);
  // The result is false when a list could not be made; destroy then frees whatever the fields
  // already hold.
  bool whole = allFields<R>([&](auto d) { return initField<decltype(d)>(record); });
  if (!whole) {
    reportOutOfMemory(Record<R>::kModule, line);
    destroy(record);
    return nullptr;
  }
  afterNew(record);
  return record;
}

template <class R>
void destroy(R* record) {
  // Null or a record of another kind is ignored without a message. The header is released first,
  // then every field, then the block itself.
  if (!isKind<R>(record)) return;
  rnamldeleteObject(record);
  forEachField<R>([&](auto d) { deleteField<decltype(d)>(record); });
  std::free(record);
}

// --- Copy.

template <class D>
bool copyField(const typename D::R* source, typename D::R* copy) {
  const auto& from = source->*D::field;
  auto& to = copy->*D::field;
  if constexpr (D::kType == FieldType::TEXT) {
    to = copyText(from, Record<typename D::R>::kModule, __LINE__);
    // A text field copies successfully when a text was copied or there was none: a null source
    // gives a null copy and true.
    return to || !from;
  } else if constexpr (D::kType == FieldType::CHILD || D::kType == FieldType::SLOT) {
    // A child that cannot be copied fails the whole copy rather than leaving a hole in it.
    if (!from) return true;
    // The element comes back as rnamlObject*, so it is cast to the member's own type, which is
    // either the typed child pointer or rnamlObject*.
    to = static_cast<std::remove_reference_t<decltype(to)>>(copyElement<D>(from));
    return to != nullptr;
  } else if constexpr (D::kType == FieldType::INTS) {
    // The int cells are appended to the empty list one by one, and the first failed append fails
    // the copy.
    tagweaveListIterator it = tw::walker(from);
    while (tagweavehasNext(&it))
      if (!tw::addLast(to, tagweavenext(&it))) return false;
    return true;
  } else if constexpr (isList(D::kType)) {
    tagweaveListIterator it = tw::walker(from);
    while (tagweavehasNext(&it)) {
      rnamlObject* element = copyElement<D>(recordIn(tagweavenext(&it)));
      // Only a WHOLE list fails the copy on an element that could not be copied; a PARTIAL list
      // goes on to the next element.
      if (!element && D::kCopy == Copy::WHOLE) return false;
      // A copied element that the list would not take is deleted here. The half-filled list is
      // left for duplicate to destroy with the rest of the copy.
      if (!tw::addLast(to, cellOf(element))) {
        deleteElement<D>(element);
        return false;
      }
    }
    return true;
  } else {
    // Numbers and SETTING fields are copied by value. MTYPE is copied by pointer, which keeps the
    // copy pointing at the same constant.
    to = from;
    return true;
  }
}

template <class R>
R* duplicate(const R* record) {
  if (!isKind<R>(record)) return nullptr;
  R* copy = Record<R>::make();
  if (!copy) return nullptr;
  // The header is copied first; because of && the fields are not copied once the header has
  // failed.
  bool whole = assignHeader(copy, record);
  whole = whole && allFields<R>([&](auto d) { return copyField<decltype(d)>(record, copy); });
  if (whole) return copy;
  // A copy that failed part way is destroyed, together with every field already copied into it,
  // and the caller gets null.
  destroy(copy);
  return nullptr;
}

// --- Equality.

template <class D>
bool fieldsEqual(const typename D::R* left, const typename D::R* right) {
  const auto& a = left->*D::field;
  const auto& b = right->*D::field;
  if constexpr (D::kType == FieldType::TEXT) {
    // Two texts are equal when both are null, when they are the same pointer, or when they hold
    // the same characters. Null and a non-null text differ.
    return a == b || (a && b && std::strcmp(a, b) == 0);
  } else if constexpr (D::kType == FieldType::CHILD || D::kType == FieldType::SLOT) {
    return equalElements<D>(a, b);
  } else if constexpr (isList(D::kType)) {
    // The sizes are compared first, so the lockstep walk below covers every element of both lists.
    if (tagweavesize(a) != tagweavesize(b)) return false;
    tagweaveListIterator x = tw::walker(a);
    tagweaveListIterator y = tw::walker(b);
    while (tagweavehasNext(&x) && tagweavehasNext(&y)) {
      tagweaveObject* p = tagweavenext(&x);
      tagweaveObject* q = tagweavenext(&y);
      bool equal;
      // INTS lists compare their ints; other lists compare record by record in order, so the same
      // elements in another order differ.
      if constexpr (D::kType == FieldType::INTS)
        equal = intIn(p) == intIn(q);
      else
        equal = equalElements<D>(recordIn(p), recordIn(q));
      if (!equal) return false;
    }
    return true;
  } else {
    // Numbers by value (a float that is not a number equals nothing), the molecule type by
    // identity of its constant.
    return a == b;
  }
}

template <class R>
bool same(const R* left, const R* right) {
  // The same pointer is equal to itself, and two null pointers are equal too. After that, both
  // records must be of kind R, their headers must match, and then every field must match.
  if (left == right) return true;
  if (!isKind<R>(left) || !isKind<R>(right) || !rnamlequalsObject(left, right)) return false;
  return allFields<R>([&](auto d) { return fieldsEqual<decltype(d)>(left, right); });
}

// --- Writing.

// Room for "%f" of any float (a sign, 39 digits, the point and six decimals) three times over.
constexpr std::size_t kNumberText = 160;
// The text is held in a struct so that it returns by value, and a caller can use .text within one
// expression without any allocation.
struct NumberText {
  char text[kNumberText];
};

// The format attribute lets the compiler check the arguments against the pattern.
NumberText format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
NumberText format(const char* pattern, ...) {
  NumberText number;
  va_list args;
  va_start(args, pattern);
  // vsnprintf cuts the output at the buffer's size and always ends it with a terminator.
  std::vsnprintf(number.text, sizeof number.text, pattern, args);
  va_end(args);
  return number;
}

// The text of a scalar field as the table writes it.
template <class D>
NumberText textOf(typename D::R const* record) {
  // REAL is written with %f, so 1.5f becomes "1.500000". CHAR, stored as an int, is written as one
  // character, and INT and SETTING as decimals.
  const auto& value = record->*D::field;
  if constexpr (D::kType == FieldType::REAL)
    return format("%f", static_cast<double>(value));
  else if constexpr (D::kType == FieldType::CHAR)
    return format("%c", static_cast<char>(value));
  else
    return format("%d", value);
}

// Appends `node` to the element's content; a node that did not land is deleted.
bool appendNode(tagweaveElement* element, tagweaveObject* node) {
  // A null node, meaning a writer failed, fails here with nothing to delete.
  if (!node) return false;
  if (tw::addLast(tagweavegetContentList(tagweavegetElementContent(element)), node)) return true;
  tagweavedelete(node);
  return false;
}

bool appendTextElement(tagweaveElement* element, const char* name, const char* text) {
  tagweaveElement* child = tagweavenewElementWithName(name);
  if (!child) return false;
  tagweaveaddContentPCData(child, text);
  return appendNode(element, child);
}

// Hooks: the outputs that take more than one field or a list of plain values.
bool writeCoordinates(tagweaveElement* element, const rnamlAtom* atom) {
  // An atom's position becomes a <coordinates> child; x=1, y=2, z=3 gives "1.000000 2.000000
  // 3.000000".
  return appendTextElement(
      element, "coordinates",
      format("%f %f %f", static_cast<double>(atom->x), static_cast<double>(atom->y),
             static_cast<double>(atom->z)).text);
}
bool writeCoordinates(tagweaveElement* element, const rnamlSsBaseCoord* coord) {
  return appendTextElement(
      element, "coordinates",
      format("%f %f", static_cast<double>(coord->x), static_cast<double>(coord->y)).text);
}
// Pages go into the element's own content rather than into a child: 12 and 19 give "12,19".
void writePages(tagweaveElement* element, const rnamlPages* pages) {
  tagweaveaddContentPCData(element, format("%d,%d", pages->startPage, pages->endPage).text);
}
// The values with single blanks between them, in a buffer that doubles as it fills; a value
// whose room cannot be had is left out.
void writeNumbers(tagweaveElement* element, tagweaveList* values) {
  // Worked example with values 3 and 14. The first value gives "3", so more=1; it needs 2 bytes
  // against a capacity of 0, so the room is max(0,2)=2. The second gives " 14", so more=3; it
  // needs 1+3+1=5 against 2, so the room is max(4,5)=5. The result is "3 14".
  char* text = nullptr;
  std::size_t length = 0, capacity = 0;
  tagweaveListIterator it = tw::walker(values);
  while (tagweavehasNext(&it)) {
    NumberText number = format(length ? " %d" : "%d", intIn(tagweavenext(&it)));
    std::size_t more = std::strlen(number.text);
    // The +1 leaves room for the terminator, which the memcpy below copies from the number, so the
    // text always ends in one.
    if (length + more + 1 > capacity) {
      std::size_t room = std::max(2 * capacity, length + more + 1);
      char* grown = static_cast<char*>(tw::allocate(room));
      if (!grown) {
        reportOutOfMemory(Record<rnamlNumberingTable>::kModule, __LINE__);
        // A value that finds no room is dropped, but the old buffer stays, so later shorter values
        // can still fit in it.
        continue;
      }
      if (text) std::memcpy(grown, text, length);
      std::free(text);
      text = grown;
      capacity = room;
    }
    std::memcpy(text + length, number.text, more + 1);
    length += more;
  }
  // An empty list writes no content at all.
  if (text) tagweaveaddContentPCData(element, text);
  std::free(text);
}

template <class D>
bool isSet(const typename D::R* record) {
  // A field is set when it differs from the table's unset value; for example, a CHAR field holding
  // -1 is not written.
  return !(record->*D::field == D::kUnset);
}

template <class D>
bool writeField(tagweaveElement* element, const typename D::R* record) {
  const auto& value = record->*D::field;
  constexpr FieldType type = D::kType;
  constexpr Output output = D::kOutput;
  if constexpr (output == Output::ATTRIBUTE || output == Output::ID_ATTRIBUTE) {
    if (!isSet<D>(record)) return true;
    // ID_ATTRIBUTE passes 1 as the attribute's id type and ATTRIBUTE passes 0. An unset field
    // writes no attribute.
    int idType = output == Output::ID_ATTRIBUTE;
    // Texts, and the MTYPE constant, are written as they are; numbers are written through textOf.
    if constexpr (type == FieldType::TEXT || type == FieldType::MTYPE)
      tagweaveaddAttribute(element, D::kName, value, idType);
    else
      tagweaveaddAttribute(element, D::kName, textOf<D>(record).text, idType);
  } else if constexpr (output == Output::FLAG) {
    // FLAG writes name="true" only when the field is set. An unset flag writes nothing, and
    // nothing here can fail.
    if (isSet<D>(record)) tagweaveaddAttribute(element, D::kName, "true", 0);
  } else if constexpr (output == Output::ELEMENT) {
    if (!isSet<D>(record)) return true;
    if constexpr (type == FieldType::TEXT)
      return appendTextElement(element, D::kName, value);
    else
      return appendTextElement(element, D::kName, textOf<D>(record).text);
  } else if constexpr (output == Output::CONTENT) {
    // CONTENT has no isSet check, so the value is written even when it equals the unset value.
    if constexpr (type == FieldType::TEXT)
      tagweaveaddContentPCData(element, value);
    else
      tagweaveaddContentPCData(element, textOf<D>(record).text);
  } else if constexpr (output == Output::COORDINATES) {
    // The COORDINATES and PAGES hooks are overloads on the record's type, so those outputs compile
    // only for the rows whose record has a matching overload.
    return writeCoordinates(element, record);
  } else if constexpr (output == Output::PAGES) {
    writePages(element, record);
  } else if constexpr (output == Output::NODE) {
    // A NODE child that is null writes nothing. A child that is present but fails to write fails
    // the whole record.
    return !value || appendNode(element, writeElement<D>(value));
  } else if constexpr (output == Output::REQUIRED) {
    // A REQUIRED value always goes through the dispatcher. A null value there gets "Invalid rnaml
    // structure" and a null node, which fails the write.
    return appendNode(element, rnamltoXML(value));
  } else if constexpr (output == Output::EACH) {
    // Each element is written in list order, and the first one that fails stops the loop and fails
    // the record.
    tagweaveListIterator it = tw::walker(value);
    while (tagweavehasNext(&it))
      if (!appendNode(element, writeElement<D>(recordIn(tagweavenext(&it))))) return false;
  } else if constexpr (output == Output::NUMBERS) {
    // NUMBERS never fails the write: values that find no room are only reported.
    writeNumbers(element, value);
  }
  return true;  // NONE, ALONG: nothing of its own
}

template <class R>
tagweaveObject* write(const R* record) {
  if (!isKind<R>(record)) return nullptr;
  // CHARDATA records become a character-data node holding their value rather than an element.
  if constexpr (Record<R>::kWriter == Writer::CHARDATA) {
    char* text = copyText(record->value, Record<R>::kModule, __LINE__);
    // A null value gives a null text and goes on; only a present text that failed to copy fails
    // here.
    if (record->value && !text) return nullptr;
    tagweaveString* string = tagweavenewString(text);
    if (!string) {
      std::free(text);
      return nullptr;
    }
    tagweaveCharData* data = tagweavenewCharData(string);
    // When the character-data node cannot be made, the string is deleted and null is returned.
    if (!data) tagweavedelete(string);
    return data;
  } else {
    tagweaveElement* element = tagweavenewElementWithName(Record<R>::kElement);
    if (!element) return nullptr;
    // The header's attributes come first, then the fields in row order, so attributes and children
    // follow records.def.
    rnamltoXMLObjectAttributes(record, element);
    if (allFields<R>([&](auto d) { return writeField<decltype(d)>(element, record); }))
      return element;
    // Any field that fails deletes the half-built element, and the caller gets null.
    tagweavedelete(element);
    return nullptr;
  }
}

// --- Accessors.

template <class D>
GetOf<D> get(const typename D::R* record) {
  // On a null record or another kind, the getter returns the unset value in its own type. Lists
  // and MTYPE return null instead, even though MTYPE's unset value is kRna.
  if (!isKind<typename D::R>(record)) {
    if constexpr (isList(D::kType) || D::kType == FieldType::MTYPE)
      return nullptr;
    else
      return static_cast<GetOf<D>>(D::kUnset);
  }
  // The stored value is cast to the getter's type: a CHAR stored as -1 comes back as a char, and a
  // TEXT comes back as const char*, lent and not copied.
  return static_cast<GetOf<D>>(record->*D::field);
}

template <class D>
void set(typename D::R* record, SetOf<D> value) {
  if (!isKind<typename D::R>(record)) return;
  auto& field = record->*D::field;
  if constexpr (D::kType == FieldType::TEXT) {
    // Copied before the old text goes, so that a field can be set to its own text.
    char* copy = copyText(value, Record<typename D::R>::kModule, __LINE__);
    // When the copy fails the old text stays. Setting null frees the old text and leaves the field
    // null.
    if (value && !copy) return;
    std::free(field);
    field = copy;
  } else if constexpr (D::kType == FieldType::CHILD || D::kType == FieldType::SLOT) {
    if (value == field) return;  // deleting it first would leave the field dangling
    // The old child is deleted, and the new value is adopted only when accepts<D> admits it.
    // Otherwise the field stays null and the caller keeps the value.
    deleteElement<D>(field);
    field = nullptr;
    if (accepts<D>(value)) field = value;
  } else if constexpr (D::kType == FieldType::CHAR) {
    // The char passes through signed char, so a char with its high bit set is stored as a negative
    // int: '\xE9' becomes -23.
    field = static_cast<signed char>(value);
  } else if constexpr (D::kType == FieldType::MTYPE) {
    // Any text other than exactly kDna, null included, stores kRna. The field only ever holds one
    // of these two constants, which lets equality compare pointers.
    field = value && std::strcmp(value, kDna) == 0 ? kDna : kRna;
  } else {
    field = value;
  }
}

}  // namespace

template <class D>
bool append(typename D::R* record, SetOf<D> item) {
  // The record is checked first: append does nothing and returns false on null or another kind.
  if (!isKind<typename D::R>(record)) return false;
  if constexpr (D::kType == FieldType::INTS) {
    // An int is appended as a cell, with no accept test.
    return tw::addLast(record->*D::field, cellOf(item));
  } else {
    // An item the field does not accept is refused, and the caller keeps it.
    if (!accepts<D>(item)) return false;
    // Adopted either way: an element the list could not take is deleted, not leaked.
    if (tw::addLast(record->*D::field, cellOf(static_cast<rnamlObject*>(item)))) return true;
    deleteElement<D>(item);
    return false;
  }
}

}  // namespace rnaml_detail

namespace rd = rnaml_detail;

// The named families.
#define RNAML_TOXML_DEFINITION_ELEMENT(Record)                          \
  tagweaveObject* rnamltoXML##Record(const rnaml##Record* record) { \
    return rd::write(record);                                         \
  }
// CHARDATA rows get the same wrapper as ELEMENT rows, because write picks its path by kWriter.
// NONE rows get no toXML function and no case in rnamltoXML.
#define RNAML_TOXML_DEFINITION_CHARDATA(Record) RNAML_TOXML_DEFINITION_ELEMENT(Record)
#define RNAML_TOXML_DEFINITION_NONE(Record)

#define RNAML_GETTER_DEFINITION_(Record, Word, D)                           \
  rd::GetOf<D> rnamlget##Record##Word(const rnaml##Record* record) { \
    return rd::get<D>(record);                                            \
  }
#define RNAML_SETTER_DEFINITION_(Record, Word, D)                                 \
  void rnamlset##Record##Word(rnaml##Record* record, rd::SetOf<D> value) { \
    rd::set<D>(record, value);                                                  \
  }
#define RNAML_ACCESSOR_DEFINITION_GS(Record, Word, Item, D) \
  RNAML_GETTER_DEFINITION_(Record, Word, D) RNAML_SETTER_DEFINITION_(Record, Word, D)
// A GA row gets a getter and an adder named with the row's Item word; the adder drops append's
// result. The row also instantiates rd::append explicitly for its field.
#define RNAML_ACCESSOR_DEFINITION_GA(Record, Word, Item, D)                      \
  RNAML_GETTER_DEFINITION_(Record, Word, D)                                      \
  void rnamladd##Record##Item(rnaml##Record* record, rd::SetOf<D> item) { \
    rd::append<D>(record, item);                                                 \
  }                                                                              \
  template bool rd::append<D>(rnaml##Record*, rd::SetOf<D>);
#define RNAML_ACCESSOR_DEFINITION_S(Record, Word, Item, D) RNAML_SETTER_DEFINITION_(Record, Word, D)
// The plain types that records.h declares a field's member and accessors with are the table's.
#define RNAML_PLAIN_TYPES_CHECK_(Record, type, member, Of, D)                                \
  static_assert(std::is_same_v<RNAML_STORED_##type(Of), rd::Stored<D::kType, D::OfType>> && \
                    std::is_same_v<RNAML_GET_##type(Of), rd::GetOf<D>> &&                  \
                    std::is_same_v<RNAML_SET_##type(Of), rd::SetOf<D>>,                    \
                "the plain types of " #Record "." #member " are not the table's");
// Every field is first checked against its plain types from records.h, then given the accessors
// its access column names.
#define RNAML_ACCESSOR_DEFINITION_(Record, type, access, member, Word, Item, Of, unset, copy, \
                                   output, name)                                            \
  RNAML_PLAIN_TYPES_CHECK_(Record, type, member, Of, rd::fields::Record##_##member)          \
  RNAML_ACCESSOR_DEFINITION_##access(Record, Word, Item, rd::fields::Record##_##member)

// Each row of records.def stamps its family of named functions as one-line wrappers over the
// generic templates above.
#define RNAML_RECORD(number, lower, Record, element, writer, ...)                              \
  int rnamlis##Record(const rnamlObject* obj) { return rd::isKind<rnaml##Record>(obj); }     \
  rnaml##Record* rnamlnew##Record() { return rd::construct<rnaml##Record>(__LINE__); }       \
  void rnamldelete##Record(rnaml##Record* record) { rd::destroy(record); }                   \
  rnaml##Record* rnamlclone##Record(const rnaml##Record* record) {                           \
    return rd::duplicate(record);                                                            \
  }                                                                                          \
  int rnamlequals##Record(const rnaml##Record* left, const rnaml##Record* right) {           \
    return rd::same(left, right);                                                            \
  }                                                                                          \
  RNAML_TOXML_DEFINITION_##writer(Record)                                                    \
  RNAML_EACH_FIELD(RNAML_ACCESSOR_DEFINITION_, TW_NOSEP, Record, __VA_ARGS__)
#include "records.def"

// The dispatchers.
void rnamldelete(rnamlObject* obj) {
  // Null and unknown kinds are ignored silently; each known kind is destroyed through its own
  // template.
  if (!obj) return;
  switch (rd::kindOf(obj)) {
#define RNAML_RECORD(number, lower, Record, ...)           \
  case rnaml##lower:                                       \
    rd::destroy(static_cast<rnaml##Record*>(obj));         \
    return;
#include "records.def"
    default:
      return;
  }
}

// Null and unknown kinds both give null.
rnamlObject* rnamlclone(const rnamlObject* obj) {
  if (!obj) return nullptr;
  switch (rd::kindOf(obj)) {
#define RNAML_RECORD(number, lower, Record, ...) \
  case rnaml##lower:                             \
    return rd::duplicate(static_cast<const rnaml##Record*>(obj));
#include "records.def"
    default:
      return nullptr;
  }
}

int rnamlequals(const rnamlObject* left, const rnamlObject* right) {
  if (left == right) return 1;
  if (!left || !right) return 0;
  // The kind of left picks the case, and same then rejects a right of another kind through its
  // isKind check.
  switch (rd::kindOf(left)) {
#define RNAML_RECORD(number, lower, Record, ...)                                   \
  case rnaml##lower:                                                               \
    return rd::same(static_cast<const rnaml##Record*>(left),                       \
                    static_cast<const rnaml##Record*>(right));
#include "records.def"
    default:
      return 0;
  }
}

// Null, unknown kinds and rows whose writer is NONE all fall through to the internal error and a
// null result.
tagweaveObject* rnamltoXML(const rnamlObject* obj) {
  if (obj) {
    switch (rd::kindOf(obj)) {
#define RNAML_TOXML_CASE_ELEMENT(lower, Record) \
  case rnaml##lower:                            \
    return rd::write(static_cast<const rnaml##Record*>(obj));
#define RNAML_TOXML_CASE_CHARDATA(lower, Record) RNAML_TOXML_CASE_ELEMENT(lower, Record)
#define RNAML_TOXML_CASE_NONE(lower, Record)
#define RNAML_RECORD(number, lower, Record, element, writer, ...) \
  RNAML_TOXML_CASE_##writer(lower, Record)
#include "records.def"
      default:
        break;
    }
  }
  tagweaveinternalError("Invalid rnaml structure.", rd::kObjectModule, __LINE__);
  return nullptr;
}
