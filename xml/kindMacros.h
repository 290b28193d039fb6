// Preprocessor helpers for stamping code out of declarative tables (kinds.def here, the RNAML
// records' table in rnaml/): a field of a table is a parenthesised tuple, and TW_EACH applies
// a macro to every field of a row, in order.
#pragma once

#define TW_UNPACK(...) __VA_ARGS__
#define TW_CALL(macro, args) macro args
// m(context, the elements of the field's tuple in order)
#define TW_APPLY(m, context, field) TW_CALL(m, (context, TW_UNPACK field))

// Separators between the applications, used as sep().
#define TW_COMMA() ,
#define TW_AND() &&
#define TW_NOSEP()

// A record has one to 12 fields.
#define TW_COUNT(...) TW_COUNT_(__VA_ARGS__, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, )
#define TW_COUNT_(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, n, ...) n
#define TW_GLUE(a, b) TW_GLUE_(a, b)
#define TW_GLUE_(a, b) a##b

#define TW_EACH(m, sep, context, ...) \
  TW_GLUE(TW_EACH_, TW_COUNT(__VA_ARGS__))(m, sep, context, __VA_ARGS__)
#define TW_EACH_1(m, sep, c, f) TW_APPLY(m, c, f)
#define TW_EACH_2(m, sep, c, f, ...) TW_APPLY(m, c, f) sep() TW_EACH_1(m, sep, c, __VA_ARGS__)
#define TW_EACH_3(m, sep, c, f, ...) TW_APPLY(m, c, f) sep() TW_EACH_2(m, sep, c, __VA_ARGS__)
#define TW_EACH_4(m, sep, c, f, ...) TW_APPLY(m, c, f) sep() TW_EACH_3(m, sep, c, __VA_ARGS__)
#define TW_EACH_5(m, sep, c, f, ...) TW_APPLY(m, c, f) sep() TW_EACH_4(m, sep, c, __VA_ARGS__)
#define TW_EACH_6(m, sep, c, f, ...) TW_APPLY(m, c, f) sep() TW_EACH_5(m, sep, c, __VA_ARGS__)
#define TW_EACH_7(m, sep, c, f, ...) TW_APPLY(m, c, f) sep() TW_EACH_6(m, sep, c, __VA_ARGS__)
#define TW_EACH_8(m, sep, c, f, ...) TW_APPLY(m, c, f) sep() TW_EACH_7(m, sep, c, __VA_ARGS__)
#define TW_EACH_9(m, sep, c, f, ...) TW_APPLY(m, c, f) sep() TW_EACH_8(m, sep, c, __VA_ARGS__)
#define TW_EACH_10(m, sep, c, f, ...) TW_APPLY(m, c, f) sep() TW_EACH_9(m, sep, c, __VA_ARGS__)
#define TW_EACH_11(m, sep, c, f, ...) TW_APPLY(m, c, f) sep() TW_EACH_10(m, sep, c, __VA_ARGS__)
#define TW_EACH_12(m, sep, c, f, ...) TW_APPLY(m, c, f) sep() TW_EACH_11(m, sep, c, __VA_ARGS__)
