// How the binding reads the record table of the document model (records.def): which rows have
// a class, and what the few classes with operations of their own add to the stamped ones.
// Everything else about a class (its accessors, whether it is a container) follows from the
// fields of its row.
//
// The row of the base element (records.def), for one, gives the class
//
//   class Base : public Object {
//    public:
//     Base();
//     Base* clone() const;
//     const char* getStrand() const;         (TEXT strand)
//     void setStrand(const char* value);
//     int getPosition() const;               (INT position)
//     void setPosition(int value);
//     ...
//     Base(const Base& other);               (LIST atoms: a container, which mirrors it)
//     Base& operator=(const Base& other);
//     ~Base() override;
//     void setCStructure(rnamlObject* record) override;
//     std::vector<Atom*>& getAtoms();
//     void addAtom(Atom* child);
//    private:
//     std::vector<Atom*> atoms;
//   };
//
// with each accessor defined in Elements.cc around the record's (rnamlgetBaseStrand ...).
// rnaml/README.md lists every class, written by scripts/rnaml-reference.
//
// A name is listed by defining RNAMLB_<list>_<Record> as RNAMLB_LISTED; RNAMLB_IS_LISTED of
// the pasted name is then 1, and 0 for every name not defined.
#pragma once

#include "recordMacros.h"

#define RNAMLB_LISTED ~, 1
#define RNAMLB_IS_LISTED(...) RNAMLB_SECOND_(__VA_ARGS__, 0, ~)
#define RNAMLB_SECOND_(...) RNAMLB_SECOND_OF_(__VA_ARGS__)
#define RNAMLB_SECOND_OF_(a, b, ...) b

// Rows without a class: "base-pair-id" is only ever referred to, and the unmarshaller and
// marshaller records stand for no element.
#define RNAMLB_NO_CLASS_BasePairId RNAMLB_LISTED
#define RNAMLB_NO_CLASS_Unmarshaller RNAMLB_LISTED
#define RNAMLB_NO_CLASS_Marshaller RNAMLB_LISTED

// The root has no default constructor: it is made with its version.
#define RNAMLB_NO_DEFAULT_CONSTRUCTOR_Rnaml RNAMLB_LISTED

// Operations of their own.
#define RNAMLB_MORE_Atom RNAMLB_LISTED
#define RNAMLB_MORE_DECLARATIONS_Atom void setCoordinates(float x, float y, float z);
#define RNAMLB_MORE_Rnaml RNAMLB_LISTED
// The root is made with a copy of its version, or "1.1" for null; its XML document, prolog
// included, is the caller's.
#define RNAMLB_MORE_DECLARATIONS_Rnaml \
  explicit Rnaml(const char* version); \
  tagweaveDocument* toXMLDocument() const;

// RNAMLB_FOR_CLASS(m, Record, rest...): m(Record, rest...) for a row that has a class, nothing
// for the others.
#define RNAMLB_FOR_CLASS(m, Record, ...) \
  TW_GLUE(RNAMLB_FOR_CLASS_, RNAMLB_IS_LISTED(RNAMLB_NO_CLASS_##Record))(m, Record, __VA_ARGS__)
#define RNAMLB_FOR_CLASS_0(m, ...) m(__VA_ARGS__)
#define RNAMLB_FOR_CLASS_1(m, ...)

// RNAMLB_VALUE_TYPE(type, output): the plain type of a text, number, character or molecule
// type field's accessors in the binding: the record accessor's, but bool for a flag.
#define RNAMLB_FLAG_FLAG RNAMLB_LISTED
#define RNAMLB_VALUE_TYPE(type, output) \
  TW_GLUE(RNAMLB_VALUE_TYPE_, RNAMLB_IS_LISTED(RNAMLB_FLAG_##output))(type)
#define RNAMLB_VALUE_TYPE_0(type) RNAML_GET_##type(None)
#define RNAMLB_VALUE_TYPE_1(type) bool

// RNAMLB_WHEN(probe)(tokens...): the tokens when the probe is listed.
#define RNAMLB_WHEN(probe) TW_GLUE(RNAMLB_WHEN_, RNAMLB_IS_LISTED(probe))
#define RNAMLB_UNLESS(probe) TW_GLUE(RNAMLB_UNLESS_, RNAMLB_IS_LISTED(probe))
#define RNAMLB_WHEN_0(...)
#define RNAMLB_WHEN_1(...) __VA_ARGS__
#define RNAMLB_UNLESS_0(...) __VA_ARGS__
#define RNAMLB_UNLESS_1(...)
