// One descriptor type per field of records.def, the field list of each record as a tuple of
// descriptors, and what the table says of each record: the generic operations of records.cc
// (and the tests) walk these instead of naming fields.
#pragma once

#include <tuple>

#include "records.h"

namespace rnaml_detail {

namespace fields {
#define RNAML_DESCRIPTOR_(Record, type, access, member, Word, Item, Of, unset, copy, output, \
                          name)                                                            \
  struct Record##_##member {                                                               \
    using R = rnaml##Record;                                                               \
    using OfType = of::Of;                                                                 \
    static constexpr FieldType kType = FieldType::type;                                    \
    static constexpr Copy kCopy = Copy::copy;                                              \
    static constexpr Output kOutput = Output::output;                                      \
    static constexpr const char* kName = name;                                             \
    static constexpr const char* kMember = #member;                                        \
    static constexpr auto field = &R::member;                                              \
    static constexpr Stored<FieldType::type, of::Of> kUnset = unset;                       \
  };
#define RNAML_RECORD(number, lower, Record, element, writer, ...) \
  RNAML_EACH_FIELD(RNAML_DESCRIPTOR_, TW_NOSEP, Record, __VA_ARGS__)
#include "records.def"
#undef RNAML_DESCRIPTOR_
}  // namespace fields

template <class D>
using GetOf = Get<D::kType, typename D::OfType>;
template <class D>
using SetOf = Set<D::kType, typename D::OfType>;

// Record<R>: the row of records.def for the record type R.
//   Fields     std::tuple of the field descriptors, in record order
//   kElement   element name ("" for none), kWriter, kModule (source path of its messages)
//   make       its constructor
template <class R>
struct Record;
#define RNAML_DESCRIPTOR_NAME_(Record, type, access, member, ...) fields::Record##_##member
#define RNAML_RECORD(number, lower, Record_, element, writer, ...)                           \
  template <>                                                                              \
  struct Record<rnaml##Record_> {                                                          \
    using Fields = std::tuple<RNAML_EACH_FIELD(RNAML_DESCRIPTOR_NAME_, TW_COMMA, Record_,  \
                                               __VA_ARGS__)>;                              \
    static constexpr const char* kElement = element;                                       \
    static constexpr Writer kWriter = Writer::writer;                                      \
    static constexpr const char* kModule = "tagweave/rnaml/" #lower;                       \
    static constexpr rnaml##Record_* (*make)() = &rnamlnew##Record_;                       \
  };
#include "records.def"
#undef RNAML_DESCRIPTOR_NAME_

// Calls f(D{}) for every field descriptor D of R, in order; the second form stops at the first
// call that returns false and says whether all returned true.
template <class R, class F>
void forEachField(F&& f) {
  std::apply([&](auto... d) { (f(d), ...); }, typename Record<R>::Fields{});
}
template <class R, class F>
bool allFields(F&& f) {
  return std::apply([&](auto... d) { return (f(d) && ...); }, typename Record<R>::Fields{});
}

// Fields whose elements or child are typed records, handled by their own family; the others
// hold records of any kind, handled by the dispatchers.
constexpr bool isTyped(FieldType type) { return type == FieldType::CHILD || type == FieldType::LIST; }

// Whether the child or list field D takes `item` (its kind, or the test of its Accepts word).
template <class D>
bool accepts(const rnamlObject* item) {
  if constexpr (isTyped(D::kType))
    return isKind<typename D::OfType>(item);
  else
    return D::OfType::accepts(item);
}

// What the adder of the list field D does (rnamladd<Record><Item>), saying whether `item` was
// appended: false when the record refuses it (the caller keeps it) or the list has no room (the
// item, adopted all the same, is deleted).
template <class D>
bool append(typename D::R* record, SetOf<D> item);

// Calls f(static_cast<R*>(nullptr)) for every record type R of the table, in kind order.
template <class F>
void forEachRecord(F&& f) {
#define RNAML_RECORD(number, lower, Record, ...) f(static_cast<rnaml##Record*>(nullptr));
#include "records.def"
}

}  // namespace rnaml_detail
