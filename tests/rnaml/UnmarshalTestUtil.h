// Reading RNAML texts through the unmarshaller in tests: the root records, what was printed
// on standard error, and the engine's message switches put back afterwards (an unmarshaller
// turns some on for the rest of the run).
#pragma once

#include <string>

#include "../xml/ParseTestUtil.h"
#include "RnamlTestUtil.h"

namespace rnaml_test {

struct OptionsGuard {
  int saved = tagweaveUserOptions;
  ~OptionsGuard() { tagweaveUserOptions = saved; }
};

struct Unmarshalled {
  Record<rnamlRnaml> root;
  std::string err;
};

// Reads each text in turn with one unmarshaller, as the file of a system FILE.
inline std::vector<Unmarshalled> unmarshalAll(const std::vector<std::string>& texts,
                                              int validating = 0) {
  OptionsGuard options;
  std::vector<Unmarshalled> results;
  Record<rnamlUnmarshaller> um(rnamlnewUnmarshaller());
  rnamlsetUnmarshallerValidating(um.get(), validating);
  for (const std::string& text : texts) {
    FILE* file = tagweave_test::fileWith(text);
    Unmarshalled result;
    result.err = stderrOf([&] { result.root.reset(rnamlunmarshallUnmarshaller(um.get(), file)); });
    std::fclose(file);
    results.push_back(std::move(result));
  }
  return results;
}

inline Unmarshalled unmarshal(const std::string& text, int validating = 0) {
  return std::move(unmarshalAll({text}, validating).front());
}

// The compact XML of what a document reads into: "(null)" when it yields no root.
inline std::string readBack(const std::string& text) {
  Unmarshalled result = unmarshal(text);
  return result.root ? xmlOfRecord(result.root.get()) : "(null)";
}

}  // namespace rnaml_test
