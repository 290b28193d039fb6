// The declarations of the RNAML 1.1 DTD, as data: each element's content model and attribute
// definitions in DTD notation (dtdText.h), and the general entities. rnaml_1_1.cc compiles them.
#pragma once

#include <cstddef>

namespace rnaml_detail {

struct Rnaml11Element {
  const char* name;
  const char* contentModel;
  const char* attributes;  // the element's own, in order
  bool common;             // also comment, reference-ids, analysis-ids and database-ids
};

// In the order in which the validator map iterates over them; that order is the order of
// the validator's messages when several elements are reported.
inline constexpr std::size_t kRnaml11ElementCount = 124;
extern const Rnaml11Element kRnaml11Elements[kRnaml11ElementCount];

// The attributes that most elements carry after their own.
extern const char* const kRnaml11CommonAttributes;

// Name and replacement text, in table order.
inline constexpr std::size_t kRnaml11EntityCount = 5;
extern const char* const kRnaml11Entities[kRnaml11EntityCount][2];

}  // namespace rnaml_detail
