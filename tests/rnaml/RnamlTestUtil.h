// Builders and probes shared by the RNAML document model's tests: owned records, the XML text
// of an element tree, and fully populated records of every kind.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "../xml/TagweaveTestUtil.h"
#include "fields.h"
#include "rnamlInternal.h"
#include "rnaml.h"

namespace rnaml_test {

using tagweave_test::FailingAllocation;
using tagweave_test::matches;
using tagweave_test::stderrOf;

// Deletion through the dispatcher when a test's record goes out of scope.
struct RecordDeleter {
  void operator()(rnamlObject* record) const { rnamldelete(record); }
};
template <class R>
using Record = std::unique_ptr<R, RecordDeleter>;
template <class R>
Record<R> own(R* record) {
  return Record<R>(record);
}

// The engine's internal errors of the RNAML modules.
inline std::string messagePattern(const std::string& module, const std::string& message) {
  return ":tagweave/rnaml/" + module + ":[0-9]+: " + message + "\n";
}

// A compact XML text of an element tree: attributes in order, character data as it stands,
// "<name/>" for an element without content.
inline std::string xmlOf(const tagweaveObject* node) {
  if (!node) return "(null)";
  if (const auto* data = tagweave_detail::as<tagweaveCharData>(node))
    return data->str && data->str->str ? data->str->str : "(no text)";
  const auto* element = tagweave_detail::as<tagweaveElement>(node);
  if (!element) return "(kind " + std::to_string(node->tag) + ")";
  std::string text = "<" + std::string(element->name->str);
  for (tagweaveObject* a : tagweave_test::elementsOf(element->attributes)) {
    const auto* attribute = tagweave_detail::as<tagweaveAttribute>(a);
    text += " " + std::string(attribute->name->str) + "=\"" + attribute->value->str + "\"";
  }
  std::string content;
  const auto* body = tagweave_detail::as<tagweaveContent>(element->content);
  for (tagweaveObject* child : tagweave_test::elementsOf(body ? body->list : nullptr))
    content += xmlOf(child);
  if (content.empty()) return text + "/>";
  return text + ">" + content + "</" + element->name->str + ">";
}

// The XML text of a record's conversion; the tree is deleted.
inline std::string xmlOfRecord(const rnamlObject* record) {
  tagweave_test::Owned<tagweaveObject> node(rnamltoXML(record));
  return xmlOf(node.get());
}

// A record of kind R with every field set (texts named after their members, numbers away
// from their unset values, children and two elements in each list, themselves populated),
// and a comment and one id of each kind in its header. Records that a field of any kind
// takes are leaves, so that the tree stays finite.
template <class R>
R* populated();

inline void populateHeader(rnamlObject* record) {
  rnamlsetObjectComment(record, "note");
  rnamladdObjectReferenceId(record, "r1");
  rnamladdObjectAnalysisId(record, "a1");
  rnamladdObjectDatabaseId(record, "d1");
}

// A populated record that the Accepts test of a field admits.
template <class Accepts>
rnamlObject* admittedBy() {
  if constexpr (std::is_same_v<Accepts, rnaml_detail::of::UrlOrFile>)
    return populated<rnamlUrl>();
  else if constexpr (std::is_same_v<Accepts, rnaml_detail::of::BasePairOrId>)
    return populated<rnamlBasePairId>();
  else
    return populated<rnamlTitle>();
}

template <class D>
void populateField(typename D::R* record) {
  using rnaml_detail::FieldType;
  auto& field = record->*D::field;
  if constexpr (D::kType == FieldType::TEXT) {
    field = strdup(D::kMember);
  } else if constexpr (D::kType == FieldType::INT || D::kType == FieldType::SETTING) {
    field = 7 + static_cast<int>(std::strlen(D::kMember));
  } else if constexpr (D::kType == FieldType::CHAR) {
    field = 'A' + static_cast<int>(std::strlen(D::kMember));
  } else if constexpr (D::kType == FieldType::REAL) {
    field = 1.25f * static_cast<float>(std::strlen(D::kMember));
  } else if constexpr (D::kType == FieldType::MTYPE) {
    field = rnaml_detail::kDna;
  } else if constexpr (D::kType == FieldType::CHILD) {
    field = populated<typename D::OfType>();
  } else if constexpr (D::kType == FieldType::SLOT) {
    field = admittedBy<typename D::OfType>();
  } else {
    for (int i = 0; i < 2; ++i) {
      tagweaveObject* cell;
      if constexpr (D::kType == FieldType::INTS)
        cell = rnaml_detail::cellOf(10 * i - 3);
      else if constexpr (D::kType == FieldType::LIST)
        cell = rnaml_detail::cellOf(populated<typename D::OfType>());
      else
        cell = rnaml_detail::cellOf(admittedBy<typename D::OfType>());
      tagweaveaddLast(field, cell);
    }
  }
}

template <class R>
R* populated() {
  R* record = rnaml_detail::Record<R>::make();
  populateHeader(record);
  rnaml_detail::forEachField<R>([&](auto d) { populateField<decltype(d)>(record); });
  return record;
}

}  // namespace rnaml_test
