// Walking the fields of a row of records.def in one shape, whatever their type, and the plain C
// types of a field.
//
// RNAML_EACH_FIELD(m, sep, context, field...) calls, for each field of a row in order,
//   m(context, type, access, member, Word, Item, Of, unset, copy, output, name)
// with sep() between the calls, where
//   access  GS: getter and setter; GA: getter and adder (lists); S: setter only
//   Item    the adder's word (lists; otherwise Word again)
//   Of      the child's record word (CHILD, LIST), the Accepts word (SLOT, ANYLIST), else None
//   unset   what a new record holds (lists: nullptr, created empty by the constructor)
//   copy    WHOLE or PARTIAL; output, name as in the table (NODE and EACH for children and lists)
// `context` must be one token or a parenthesised group. m must not use TW_CALL, TW_EACH or the
// walking helpers of this file (RNAML_EACH_FIELD and the RNAML_ macros ending in _): it runs
// inside their expansion.
#pragma once

#include "kindMacros.h"

#define RNAML_EACH_FIELD(m, sep, context, ...) \
  TW_EACH(RNAML_NORMALISED_, sep, (m, context), __VA_ARGS__)

#define RNAML_NORMALISED_(mc, type, ...) \
  RNAML_CALL_(RNAML_FIRST_ mc, (RNAML_SECOND_ mc, RNAML_FIELD_##type(__VA_ARGS__)))
#define RNAML_FIRST_(a, b) a
#define RNAML_SECOND_(a, b) b
#define RNAML_CALL_(m, args) m args

#define RNAML_FIELD_TEXT(member, Word, output, name) \
  TEXT, GS, member, Word, Word, None, nullptr, WHOLE, output, name
#define RNAML_FIELD_INT(member, Word, unset, output, name) \
  INT, GS, member, Word, Word, None, unset, WHOLE, output, name
#define RNAML_FIELD_CHAR(member, Word, output, name) \
  CHAR, GS, member, Word, Word, None, -1, WHOLE, output, name
#define RNAML_FIELD_REAL(member, Word, unset, output, name) \
  REAL, GS, member, Word, Word, None, unset, WHOLE, output, name
#define RNAML_FIELD_MTYPE(member, Word, output, name) \
  MTYPE, GS, member, Word, Word, None, rnaml_detail::kRna, WHOLE, output, name
#define RNAML_FIELD_SETTING(member, Word) \
  SETTING, S, member, Word, Word, None, 0, WHOLE, NONE, ""
#define RNAML_FIELD_CHILD(member, Word, Of) \
  CHILD, GS, member, Word, Word, Of, nullptr, WHOLE, NODE, ""
#define RNAML_FIELD_SLOT(member, Word, Accepts, output) \
  SLOT, GS, member, Word, Word, Accepts, nullptr, WHOLE, output, ""
#define RNAML_FIELD_LIST(member, Word, Item, Of) \
  LIST, GA, member, Word, Item, Of, nullptr, WHOLE, EACH, ""
#define RNAML_FIELD_ANYLIST(member, Word, Item, Accepts, copy) \
  ANYLIST, GA, member, Word, Item, Accepts, nullptr, copy, EACH, ""
#define RNAML_FIELD_INTS(member, Word, Item) \
  INTS, GA, member, Word, Item, None, nullptr, WHOLE, NUMBERS, ""

// The plain C types of a field, by its type: RNAML_STORED_<type>(Of) is the record's member,
// RNAML_GET_<type>(Of) what the getter returns, RNAML_SET_<type>(Of) what the setter or the
// adder takes (Of: the field's Of word). The declarations of records.h are written in them so
// that they read as C; the generic code works with rnaml_detail::Types (fieldTypes.h), which
// says the same, and records.cc checks the two field by field.
#define RNAML_STORED_TEXT(Of) char*
#define RNAML_GET_TEXT(Of) const char*
#define RNAML_SET_TEXT(Of) const char*
#define RNAML_STORED_INT(Of) int
#define RNAML_GET_INT(Of) int
#define RNAML_SET_INT(Of) int
#define RNAML_STORED_CHAR(Of) int
#define RNAML_GET_CHAR(Of) char
#define RNAML_SET_CHAR(Of) char
#define RNAML_STORED_REAL(Of) float
#define RNAML_GET_REAL(Of) float
#define RNAML_SET_REAL(Of) float
#define RNAML_STORED_MTYPE(Of) const char*
#define RNAML_GET_MTYPE(Of) const char*
#define RNAML_SET_MTYPE(Of) const char*
#define RNAML_STORED_SETTING(Of) int
#define RNAML_GET_SETTING(Of) int
#define RNAML_SET_SETTING(Of) int
#define RNAML_STORED_CHILD(Of) rnaml##Of*
#define RNAML_GET_CHILD(Of) rnaml##Of*
#define RNAML_SET_CHILD(Of) rnaml##Of*
#define RNAML_STORED_SLOT(Of) rnamlObject*
#define RNAML_GET_SLOT(Of) rnamlObject*
#define RNAML_SET_SLOT(Of) rnamlObject*
#define RNAML_STORED_LIST(Of) tagweaveList*
#define RNAML_GET_LIST(Of) tagweaveList*
#define RNAML_SET_LIST(Of) rnaml##Of*
#define RNAML_STORED_ANYLIST(Of) tagweaveList*
#define RNAML_GET_ANYLIST(Of) tagweaveList*
#define RNAML_SET_ANYLIST(Of) rnamlObject*
#define RNAML_STORED_INTS(Of) tagweaveList*
#define RNAML_GET_INTS(Of) tagweaveList*
#define RNAML_SET_INTS(Of) int
