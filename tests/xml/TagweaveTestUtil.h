// Small builders and probes shared by the XML engine's tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "internal.h"
#include "tagweave.h"

namespace tagweave_test {

// Deep deletion when a test's record goes out of scope.
struct Deleter {
  void operator()(tagweaveObject* object) const { tagweavedelete(object); }
};
template <class R>
using Owned = std::unique_ptr<R, Deleter>;

// A string record over a copy of `text`.
inline tagweaveString* str(const char* text) { return tagweavenewString(strdup(text)); }

// The text of a string record, or null for anything else.
inline const char* text(const tagweaveObject* object) {
  const auto* s = tagweave_detail::as<tagweaveString>(object);
  return s ? s->str : nullptr;
}

inline tagweaveList* listOf(std::initializer_list<tagweaveObject*> elements) {
  tagweaveList* list = tagweavenewList();
  for (tagweaveObject* element : elements) tagweaveaddLast(list, element);
  return list;
}

// What an iterator over `container` returns, in order.
inline std::vector<tagweaveObject*> elementsOf(tagweaveObject* container) {
  std::vector<tagweaveObject*> elements;
  tagweaveIterator* it = tagweavenewIterator(container);
  while (tagweavehasNext(it)) elements.push_back(tagweavenext(it));
  tagweavedelete(it);
  return elements;
}

// The texts of the string elements of a list (other elements give "?").
inline std::vector<std::string> textsOf(tagweaveObject* list) {
  std::vector<std::string> texts;
  for (tagweaveObject* element : elementsOf(list)) {
    const char* t = text(element);
    texts.push_back(t ? t : "?");
  }
  return texts;
}

// What `action` writes on standard error.
inline std::string stderrOf(const std::function<void()>& action) {
  testing::internal::CaptureStderr();
  action();
  return testing::internal::GetCapturedStderr();
}

// Whole-text match; the patterns below are the engine's internal errors from the node module.
inline bool matches(const std::string& text, const std::string& pattern) {
  return std::regex_match(text, std::regex(pattern));
}
inline constexpr const char* kWrongKind = ":tagweave/tagweave/tagweave:[0-9]+: \n";
inline constexpr const char* kOutOfMemory = ":tagweave/tagweave/tagweave:[0-9]+: Out of Memory\n";

// Everything written on `file` so far; the file stays open, positioned at its end.
inline std::string contentsOf(FILE* file) {
  std::fflush(file);
  std::rewind(file);
  std::string text;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
  std::fseek(file, 0, SEEK_END);
  return text;
}

// The flat printed form of a record.
inline std::string flatText(const tagweaveObject* object) {
  FILE* file = std::tmpfile();
  tagweaveprint(file, object);
  std::string text = contentsOf(file);
  std::fclose(file);
  return text;
}

// "name type default" for each entry of an attribute map (name -> pair (type . default)), in
// iteration order, without the line feeds of the flat form.
inline std::vector<std::string> definitionsOf(tagweaveObject* attributes) {
  std::vector<std::string> definitions;
  for (tagweaveObject* entry : elementsOf(attributes)) {
    const auto* pair = tagweave_detail::as<tagweavePair>(tagweavegetValue(entry));
    std::string line = std::string(text(tagweavegetKey(entry))) + " " +
                       (pair ? flatText(pair->head) + " " + flatText(pair->tail) : "?");
    line.erase(std::remove(line.begin(), line.end(), '\n'), line.end());
    definitions.push_back(line);
  }
  return definitions;
}

// Whether the test programs' operator new counts with the seam (StandardAllocations.cc).
extern bool standardAllocationsFail;

// Makes the n-th allocation of the engine from now fail, and with `standardToo` the n-th
// allocation of the engine or of operator new; reset on destruction.
struct FailingAllocation {
  explicit FailingAllocation(long n, bool standardToo = false) {
    tagweave_detail::allocFailCountdown = n;
    standardAllocationsFail = standardToo;
  }
  ~FailingAllocation() {
    tagweave_detail::allocFailCountdown = 0;
    standardAllocationsFail = false;
  }
};

}  // namespace tagweave_test
