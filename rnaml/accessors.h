// The named accessors of every field of records.def, found from the field's descriptor
// (fields.h): Accessors<D>::get, ::set and ::add are rnamlget<Record><Word>,
// rnamlset<Record><Word> and rnamladd<Record><Item>, as the field has them. Code stamped from
// the table (the content handlers) thus goes through the very functions a reader written by
// hand would call, with their kind tests and ownership rules.
#pragma once

#include "fields.h"

namespace rnaml_detail {

template <class D>
struct Accessors;

#define RNAML_ACCESSORS_GS(Record, member, Word, Item)            \
  template <>                                                     \
  struct Accessors<fields::Record##_##member> {                   \
    static constexpr auto get = &rnamlget##Record##Word;          \
    static constexpr auto set = &rnamlset##Record##Word;          \
  };
#define RNAML_ACCESSORS_GA(Record, member, Word, Item)            \
  template <>                                                     \
  struct Accessors<fields::Record##_##member> {                   \
    static constexpr auto get = &rnamlget##Record##Word;          \
    static constexpr auto add = &rnamladd##Record##Item;          \
  };
#define RNAML_ACCESSORS_S(Record, member, Word, Item)             \
  template <>                                                     \
  struct Accessors<fields::Record##_##member> {                   \
    static constexpr auto set = &rnamlset##Record##Word;          \
  };
#define RNAML_ACCESSORS_(Record, type, access, member, Word, Item, Of, unset, copy, output, \
                         name)                                                             \
  RNAML_ACCESSORS_##access(Record, member, Word, Item)
#define RNAML_RECORD(number, lower, Record, element, writer, ...) \
  RNAML_EACH_FIELD(RNAML_ACCESSORS_, TW_NOSEP, Record, __VA_ARGS__)
#include "records.def"
#undef RNAML_ACCESSORS_GS
#undef RNAML_ACCESSORS_GA
#undef RNAML_ACCESSORS_S
#undef RNAML_ACCESSORS_

}  // namespace rnaml_detail
