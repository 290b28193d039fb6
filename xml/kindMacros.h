// Preprocessor helpers for stamping code out of kinds.def: a field of the table is a
// parenthesised tuple, and TW_EACH applies a macro to every field of a kind.
#pragma once

#define TW_UNPACK(...) __VA_ARGS__
#define TW_CALL(macro, args) macro args
// m(context, role, C type, member, accessors, accessor word, wrong-kind result)
#define TW_APPLY(m, context, field) TW_CALL(m, (context, TW_UNPACK field))

// Separators between the applications, used as sep().
#define TW_COMMA() ,
#define TW_AND() &&
#define TW_NOSEP()

// A kind has one to four fields.
#define TW_COUNT(...) TW_COUNT_(__VA_ARGS__, 4, 3, 2, 1, )
#define TW_COUNT_(a, b, c, d, n, ...) n
#define TW_GLUE(a, b) TW_GLUE_(a, b)
#define TW_GLUE_(a, b) a##b

#define TW_EACH(m, sep, context, ...) \
  TW_GLUE(TW_EACH_, TW_COUNT(__VA_ARGS__))(m, sep, context, __VA_ARGS__)
#define TW_EACH_1(m, sep, c, f1) TW_APPLY(m, c, f1)
#define TW_EACH_2(m, sep, c, f1, f2) TW_EACH_1(m, sep, c, f1) sep() TW_APPLY(m, c, f2)
#define TW_EACH_3(m, sep, c, f1, f2, f3) TW_EACH_2(m, sep, c, f1, f2) sep() TW_APPLY(m, c, f3)
#define TW_EACH_4(m, sep, c, f1, f2, f3, f4) \
  TW_EACH_3(m, sep, c, f1, f2, f3) sep() TW_APPLY(m, c, f4)
