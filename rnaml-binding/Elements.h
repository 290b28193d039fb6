// The 70 element classes of the RNAML binding, one per record kind that stands for an element
// (and rnaml::PcData for the character data of a revision), all stamped from the document
// model's record table (records.def) through ElementRows.h. A class takes the name of its
// record (rnaml::Atom over rnamlAtom) and derives from rnaml::Object.
//
// Per field of the row:
//   text, number, character, molecule type   get<Word>() const and set<Word>(value), straight
//                                            to the record accessors; a flag is a bool
//   child of one kind (or of several)        get<Word>() const hands out a new object standing
//                                            for the child record, or null; the caller owns
//                                            the object, the parent keeps the record.
//                                            set<Word>(child) gives the child's record to the
//                                            parent (which deletes the one it held) and
//                                            consumes the child object; null empties the place
//   list of records                          the container's vector of child objects, one per
//                                            record of the list, in list order: get<Word>() and
//                                            add<Item>(child), which consumes the child: kept
//                                            in the vector when the record takes its record,
//                                            deleted with it otherwise; lists of records of any
//                                            kind are the container's `children`
//   list of numbers                          the numbering table's `values`: getValues() const
//                                            and addValue(int), both kept in step
// A child given to a setter or an adder must own its record (a new object, not one a getter
// handed out).
//
// Every class has a default constructor (a fresh empty record of its kind; the root takes its
// version instead), copies deep, and declares clone(). A container rebuilds its vector from
// the record whenever it is copied, assigned or pointed at a record.
#pragma once

#include <type_traits>
#include <vector>

#include "ElementRows.h"
#include "Object.h"
#include "fields.h"

namespace rnaml {

namespace detail {
// What a field's accessors take and give in the binding: the table's rule, which the plain
// types of the declarations (RNAMLB_VALUE_TYPE) are checked against in Elements.cc.
template <class D>
using FieldValue = std::conditional_t<D::kOutput == rnaml_detail::Output::FLAG, bool,
                                      rnaml_detail::GetOf<D>>;
// Picks the constructor by which Object::pack makes an object over no record, which it then
// points at the record it wraps (no fresh record made only to be deleted).
struct NoRecord {};
}  // namespace detail

#define RNAMLB_DECLARE_CLASS_(Record, ...) class Record;
#define RNAML_RECORD(number, lower, Record, element, writer, ...) \
  RNAMLB_FOR_CLASS(RNAMLB_DECLARE_CLASS_, Record, ~)
#include "records.def"
#undef RNAMLB_DECLARE_CLASS_

// Declarations, by field type, in plain types. The stamping macros stay defined:
// scripts/rnaml-reference expands RNAMLB_CLASS as well, to write the reference of every class
// in rnaml/README.md.
#define RNAMLB_DECLARE_VALUE_(Word, T) \
  T get##Word() const;                 \
  void set##Word(T value);
#define RNAMLB_DECLARE_TEXT(Record, member, Word, Item, Of, output) \
  RNAMLB_DECLARE_VALUE_(Word, RNAMLB_VALUE_TYPE(TEXT, output))
#define RNAMLB_DECLARE_INT(Record, member, Word, Item, Of, output) \
  RNAMLB_DECLARE_VALUE_(Word, RNAMLB_VALUE_TYPE(INT, output))
#define RNAMLB_DECLARE_CHAR(Record, member, Word, Item, Of, output) \
  RNAMLB_DECLARE_VALUE_(Word, RNAMLB_VALUE_TYPE(CHAR, output))
#define RNAMLB_DECLARE_REAL(Record, member, Word, Item, Of, output) \
  RNAMLB_DECLARE_VALUE_(Word, RNAMLB_VALUE_TYPE(REAL, output))
#define RNAMLB_DECLARE_MTYPE(Record, member, Word, Item, Of, output) \
  RNAMLB_DECLARE_VALUE_(Word, RNAMLB_VALUE_TYPE(MTYPE, output))
#define RNAMLB_DECLARE_CHILD(Record, member, Word, Item, Of, output) \
  Of* get##Word() const;                                             \
  void set##Word(Of* child);
#define RNAMLB_DECLARE_SLOT(Record, member, Word, Item, Of, output) \
  Object* get##Word() const;                                        \
  void set##Word(Object* child);
#define RNAMLB_DECLARE_MIRROR_(Record)          \
  Record(const Record& other);                  \
  Record& operator=(const Record& other);       \
  ~Record() override;                           \
  void setCStructure(rnamlObject* record) override;
#define RNAMLB_DECLARE_LIST(Record, member, Word, Item, Of, output) \
  RNAMLB_DECLARE_MIRROR_(Record)                                    \
  std::vector<Of*>& get##Word();                                    \
  void add##Item(Of* child);                                        \
                                                                    \
 private:                                                           \
  std::vector<Of*> member;                                          \
                                                                    \
 public:
#define RNAMLB_DECLARE_ANYLIST(Record, member, Word, Item, Of, output) \
  RNAMLB_DECLARE_MIRROR_(Record)                                       \
  std::vector<Object*>& getChildren();                                 \
  void addChild(Object* child);                                        \
                                                                       \
 private:                                                              \
  std::vector<Object*> children;                                       \
                                                                       \
 public:
#define RNAMLB_DECLARE_INTS(Record, member, Word, Item, Of, output) \
  RNAMLB_DECLARE_MIRROR_(Record)                                    \
  const std::vector<int>& get##Word() const;                        \
  void add##Item(int value);                                        \
                                                                    \
 private:                                                           \
  std::vector<int> member;                                          \
                                                                    \
 public:
#define RNAMLB_DECLARE_FIELD_(Record, type, access, member, Word, Item, Of, unset, copy, output, \
                              name)                                                           \
  RNAMLB_DECLARE_##type(Record, member, Word, Item, Of, output)

// RNAMLB_CLASS(Record, field...): the class of a row.
#define RNAMLB_CLASS(Record, ...)                                                    \
  class Record : public Object {                                                     \
   public:                                                                           \
    RNAMLB_UNLESS(RNAMLB_NO_DEFAULT_CONSTRUCTOR_##Record)(Record();)                 \
    RNAMLB_WHEN(RNAMLB_MORE_##Record)(RNAMLB_MORE_DECLARATIONS_##Record)             \
    Record* clone() const;                                                           \
    RNAML_EACH_FIELD(RNAMLB_DECLARE_FIELD_, TW_NOSEP, Record, __VA_ARGS__)           \
                                                                                     \
   private:                                                                          \
    friend class Object;                                                             \
    explicit Record(detail::NoRecord);                                               \
  };
#define RNAML_RECORD(number, lower, Record, element, writer, ...) \
  RNAMLB_FOR_CLASS(RNAMLB_CLASS, Record, __VA_ARGS__)
#include "records.def"

}  // namespace rnaml
