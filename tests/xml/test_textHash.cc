// The hash of the tables keyed by a document's names: its key is drawn in each process, and
// names that differ in any one byte, the last ones included, hash apart.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "textHash.h"

namespace {

std::size_t hashOf(const std::string& text) { return tagweaveTextHash()(text); }

// What the same hash gives in a process of its own.
std::string hashInAnotherProcess(const std::string& text) {
  FILE* pipe = popen(("'" TEXT_HASH_PROGRAM "' " + text).c_str(), "r");
  if (!pipe) return "";
  std::string out;
  char buffer[64];
  while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
  return pclose(pipe) == 0 ? out : "";
}

TEST(TextHash, KeyIsDrawnInEachProcess) {
  const std::string here = std::to_string(hashOf("name")) + "\n";
  const std::string first = hashInAnotherProcess("name");
  const std::string second = hashInAnotherProcess("name");
  ASSERT_NE(first, "");
  ASSERT_NE(second, "");
  EXPECT_NE(first, here);
  EXPECT_NE(second, here);
  EXPECT_NE(first, second);
}

// Every text of up to 17 bytes (two whole blocks and a tail) that differs from a run of 'n' in
// one byte, or in its length ("n", "a", "b" and "x" among them).
TEST(TextHash, TextsDifferingInOneByteHashApart) {
  std::set<std::string> texts;
  for (std::size_t length = 0; length <= 17; ++length) {
    const std::string base(length, 'n');
    texts.insert(base);
    for (std::size_t at = 0; at < length; ++at)
      for (char byte : {'\0', 'a', 'b', 'x', '\x80', '\xff'}) {
        std::string text = base;
        text[at] = byte;
        texts.insert(text);
      }
  }
  std::set<std::size_t> hashes;
  for (const std::string& text : texts) hashes.insert(hashOf(text));
  EXPECT_EQ(hashes.size(), texts.size());
}

}  // namespace
