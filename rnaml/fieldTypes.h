// The vocabulary of records.def in C++: field types, output rules, copy policies and writers,
// the C types a field is stored, read and written as, the kind test, the two molecule-type
// constants, and the names the table's Of column refers to (records and the Accepts tests).
#pragma once

#include "object.h"

namespace rnaml_detail {

enum class FieldType { TEXT, INT, CHAR, REAL, MTYPE, SETTING, CHILD, SLOT, LIST, ANYLIST, INTS };
enum class Output {
  NONE, ATTRIBUTE, ID_ATTRIBUTE, FLAG, ELEMENT, CONTENT, COORDINATES, PAGES, ALONG,
  NODE, REQUIRED, EACH, NUMBERS
};
enum class Copy { WHOLE, PARTIAL };
enum class Writer { ELEMENT, CHARDATA, NONE };

constexpr bool isList(FieldType type) {
  return type == FieldType::LIST || type == FieldType::ANYLIST || type == FieldType::INTS;
}

// The kind of a record, and whether it is a record of type R.
inline rnamlObjectTag kindOf(const rnamlObject* obj) {
  return static_cast<const rnamlRecord*>(obj)->tag;
}
template <class R>
bool isKind(const rnamlObject* obj) {
  return obj && kindOf(obj) == R::kind;
}

// The molecule type points at one of these; equality compares the pointers.
inline constexpr char kRna[] = "rna";
inline constexpr char kDna[] = "dna";

namespace of {
#define RNAML_RECORD(number, lower, Record, ...) using Record = rnaml##Record;
#include "records.def"
struct None {};
// The tests of the SLOT and ANYLIST fields.
struct AnyRecord {
  static bool accepts(const rnamlObject* obj);
};
struct AnyPointer {
  static bool accepts(const rnamlObject* obj);
};
struct UrlOrFile {
  static bool accepts(const rnamlObject* obj);
};
struct BasePairOrId {
  static bool accepts(const rnamlObject* obj);
};
}  // namespace of

// Stored: the member; Get: what the getter returns; Set: what the setter or adder takes. The
// declarations say the same in plain types (RNAML_STORED_<type> ..., recordMacros.h), which
// records.cc checks against these.
template <FieldType T, class Of>
struct Types;
template <class Of>
struct Types<FieldType::TEXT, Of> {
  using Stored = char*;
  using Get = const char*;
  using Set = const char*;
};
template <class Of>
struct Types<FieldType::INT, Of> {
  using Stored = int;
  using Get = int;
  using Set = int;
};
template <class Of>
struct Types<FieldType::CHAR, Of> {
  using Stored = int;
  using Get = char;
  using Set = char;
};
template <class Of>
struct Types<FieldType::REAL, Of> {
  using Stored = float;
  using Get = float;
  using Set = float;
};
template <class Of>
struct Types<FieldType::MTYPE, Of> {
  using Stored = const char*;
  using Get = const char*;
  using Set = const char*;
};
template <class Of>
struct Types<FieldType::SETTING, Of> : Types<FieldType::INT, Of> {};
template <class Of>
struct Types<FieldType::CHILD, Of> {
  using Stored = Of*;
  using Get = Of*;
  using Set = Of*;
};
template <class Of>
struct Types<FieldType::SLOT, Of> {
  using Stored = rnamlObject*;
  using Get = rnamlObject*;
  using Set = rnamlObject*;
};
template <class Of>
struct Types<FieldType::LIST, Of> {
  using Stored = tagweaveList*;
  using Get = tagweaveList*;
  using Set = Of*;
};
template <class Of>
struct Types<FieldType::ANYLIST, Of> {
  using Stored = tagweaveList*;
  using Get = tagweaveList*;
  using Set = rnamlObject*;
};
template <class Of>
struct Types<FieldType::INTS, Of> {
  using Stored = tagweaveList*;
  using Get = tagweaveList*;
  using Set = int;
};

template <FieldType T, class Of>
using Stored = typename Types<T, Of>::Stored;
template <FieldType T, class Of>
using Get = typename Types<T, Of>::Get;
template <FieldType T, class Of>
using Set = typename Types<T, Of>::Set;

}  // namespace rnaml_detail
