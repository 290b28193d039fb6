// Walking the fields of a row of records.def in one shape, whatever their type.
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
// RNAML_ helpers of this file: it runs inside their expansion.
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
