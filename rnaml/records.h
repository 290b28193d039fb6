// The RNAML element records and their families of functions, all stamped from records.def,
// which lists every record's fields with their types, unset values and output rules.
//
// For each row Record of the table:
//   int rnamlis<Record>(const rnamlObject*)            1 for a non-null record of the kind
//   rnaml<Record>* rnamlnew<Record>()                  every field unset, lists empty; null
//                                                      after "Out of memory"
//   void rnamldelete<Record>(rnaml<Record>*)           the record and everything it holds
//   rnaml<Record>* rnamlclone<Record>(const ...*)      a deep copy, or null
//   int rnamlequals<Record>(const ...*, const ...*)    header and every field, lists in order
//   tagweaveObject* rnamltoXML<Record>(const ...*)     a new element (or character-data node)
//                                                      owned by the caller; null when any part
//                                                      of it cannot be made
// and the accessors of its fields (records.def says which). Every function checks the record's
// kind first: on another kind or null a getter returns the field's unset value (null for lists
// and the molecule type) and the others do nothing and return null or 0, without a message.
//
// Setters copy texts; a child setter deletes the child it replaces and adopts the new one only
// when its kind fits (otherwise the caller keeps it); an adder adopts what it appends. Setting a
// field to the value it holds keeps it. Getters lend what the record owns.
//
// rnaml/README.md lists every record with its members and functions in their plain types.
#pragma once

#include <cfloat>

#include "fieldTypes.h"
#include "recordMacros.h"

// The stamping macros stay defined: scripts/rnaml-reference expands them as well, to write the
// reference of every record's declarations in rnaml/README.md.
//
// RNAML_STRUCT(row): the record struct, its members in their plain types.
#define RNAML_MEMBER_(Record, type, access, member, Word, Item, Of, unset, copy, output, name) \
  RNAML_STORED_##type(Of) member;
#define RNAML_STRUCT(number, lower, Record, element, writer, ...)   \
  struct rnaml##Record : rnamlRecord {                             \
    static constexpr rnamlObjectTag kind = rnaml##lower;           \
    RNAML_EACH_FIELD(RNAML_MEMBER_, TW_NOSEP, Record, __VA_ARGS__) \
  };

// RNAML_FAMILY(row): the declarations of the record's family and accessors, in plain types.
#define RNAML_TOXML_DECLARATION_ELEMENT(Record) \
  tagweaveObject* rnamltoXML##Record(const rnaml##Record* record);
#define RNAML_TOXML_DECLARATION_CHARDATA(Record) RNAML_TOXML_DECLARATION_ELEMENT(Record)
#define RNAML_TOXML_DECLARATION_NONE(Record)

#define RNAML_GETTER_DECLARATION_(Record, Word, type, Of) \
  RNAML_GET_##type(Of) rnamlget##Record##Word(const rnaml##Record* record);
#define RNAML_ACCESSOR_DECLARATION_GS(Record, Word, Item, type, Of) \
  RNAML_GETTER_DECLARATION_(Record, Word, type, Of)                 \
  void rnamlset##Record##Word(rnaml##Record* record, RNAML_SET_##type(Of) value);
#define RNAML_ACCESSOR_DECLARATION_GA(Record, Word, Item, type, Of) \
  RNAML_GETTER_DECLARATION_(Record, Word, type, Of)                 \
  void rnamladd##Record##Item(rnaml##Record* record, RNAML_SET_##type(Of) item);
#define RNAML_ACCESSOR_DECLARATION_S(Record, Word, Item, type, Of) \
  void rnamlset##Record##Word(rnaml##Record* record, RNAML_SET_##type(Of) value);
#define RNAML_ACCESSOR_DECLARATION_(Record, type, access, member, Word, Item, Of, unset, copy, \
                                    output, name)                                            \
  RNAML_ACCESSOR_DECLARATION_##access(Record, Word, Item, type, Of)

#define RNAML_FAMILY(number, lower, Record, element, writer, ...)                       \
  int rnamlis##Record(const rnamlObject* obj);                                          \
  rnaml##Record* rnamlnew##Record();                                                    \
  void rnamldelete##Record(rnaml##Record* record);                                      \
  rnaml##Record* rnamlclone##Record(const rnaml##Record* record);                       \
  int rnamlequals##Record(const rnaml##Record* left, const rnaml##Record* right);       \
  RNAML_TOXML_DECLARATION_##writer(Record)                                              \
  RNAML_EACH_FIELD(RNAML_ACCESSOR_DECLARATION_, TW_NOSEP, Record, __VA_ARGS__)

#define RNAML_RECORD RNAML_STRUCT
#include "records.def"
#define RNAML_RECORD RNAML_FAMILY
#include "records.def"
