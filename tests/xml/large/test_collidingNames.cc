// Documents of 65,536 names built to share one value of the standard library's string hash,
// which keyed the engine's tables once: each lookup then walked every name before it, and
// reading one such document took minutes. ctest runs these cases under a time limit that only
// that quadratic work exceeds. Each type of table keyed by a document's names is also filled
// with such names, and its fullest bucket counted.
//
// The names are built by inverting the hash (libstdc++'s, MurmurHash2 64-bit): it mixes each
// 8-byte block into its state with invertible steps, so for any first block of a pair of
// blocks, the second that brings the state to a chosen value can be computed; it is kept when
// its bytes are name characters. Two steps of 256 such pairs give 256 x 256 names.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "../ParseTestUtil.h"
#include "RnamlReader.h"
#include "constraints.h"
#include "internal.h"
#include "validator.h"

namespace {

using namespace tagweave_test;
namespace tw = tagweave_detail;

using Names = std::vector<std::string>;

constexpr std::uint64_t kMul = 0xc6a4a7935bd1e995ull;
constexpr std::uint64_t kSeed = 0xc70f6907ull;
constexpr std::uint64_t kMulInverse = [] {
  std::uint64_t inverse = kMul;  // Newton's iteration doubles the bits right at each step
  for (int i = 0; i < 6; ++i) inverse *= 2 - kMul * inverse;
  return inverse;
}();
static_assert(kMul * kMulInverse == 1);

constexpr std::uint64_t shiftMix(std::uint64_t v) { return v ^ (v >> 47); }  // its own inverse
constexpr std::uint64_t mixBlock(std::uint64_t block) { return shiftMix(block * kMul) * kMul; }
constexpr std::uint64_t unmixBlock(std::uint64_t mixed) {
  return shiftMix(mixed * kMulInverse) * kMulInverse;
}

std::uint64_t load(const char* p) {
  std::uint64_t block = 0;
  for (int i = 0; i < 8; ++i) block |= std::uint64_t{static_cast<unsigned char>(p[i])} << (8 * i);
  return block;
}

std::string store(std::uint64_t block) {
  std::string bytes(8, '\0');
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<char>(block >> (8 * i));
  return bytes;
}

bool nameByte(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_' || c == '.' || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

constexpr std::size_t kPrefix = 8;
constexpr std::size_t kChoices = 256;
constexpr std::size_t kLength = kPrefix + 2 * 16;  // two steps of a pair of blocks

// kChoices^2 distinct names of kLength bytes, all of one standard hash.
Names buildNames() {
  const std::string prefix = "collide-";
  std::uint64_t state = (kSeed ^ (kLength * kMul) ^ mixBlock(load(prefix.data()))) * kMul;
  std::vector<std::string> steps[2];
  const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::uint64_t counter = 0;
  for (std::vector<std::string>& pairs : steps) {
    const std::uint64_t target = state ^ 0x5555555555555555ull;  // any value will do
    while (pairs.size() < kChoices) {
      std::string first;
      for (std::uint64_t c = counter++, i = 0; i < 8; ++i, c >>= 6) first += alphabet[c & 63];
      const std::string second =
          store(unmixBlock(((state ^ mixBlock(load(first.data()))) * kMul) ^ target));
      bool allNameBytes = true;
      for (char c : second) allNameBytes = allNameBytes && nameByte(static_cast<unsigned char>(c));
      if (allNameBytes) pairs.push_back(first + second);
    }
    state = target * kMul;
  }
  Names names;
  for (const std::string& head : steps[0])
    for (const std::string& tail : steps[1]) names.push_back(prefix + head + tail);
  return names;
}

const Names& names() {
  static const Names built = buildNames();
  return built;
}

class CollidingNames : public FreshEngine {};

TEST_F(CollidingNames, AreDistinctNamesOfOneStandardHash) {
  // Ordered: a hashed set of them would be as slow as the tables were.
  EXPECT_EQ(std::set<std::string>(names().begin(), names().end()).size(), kChoices * kChoices);
  for (const std::string& name : names()) ASSERT_EQ(tagweavenameForm(name.c_str()), 1) << name;
#if defined(__GLIBCXX__)
  // The hash that the engine's tables used.
  if (sizeof(std::size_t) == 8) {
    const std::size_t first = std::hash<std::string_view>()(names()[0]);
    for (const std::string& name : names()) ASSERT_EQ(std::hash<std::string_view>()(name), first);
  }
#endif
}

tagweaveList* markupOf(const Parsed& parsed) {
  auto* prolog = tw::as<tagweaveProlog>(tw::as<tagweaveDocument>(parsed.tree.get())->prolog);
  return tw::as<tagweaveDocTypeDecl>(prolog->dtddecl)->markupdecl;
}

// A document made of the names, and what parsing it and then validating it against its own
// internal subset print.
struct Case {
  const char* label;
  std::string (*document)(const Names&);
  std::string (*parseMessages)(const Names&);
  std::string (*validationMessages)(const Names&);
};

std::string none(const Names&) { return ""; }

const Case kCases[] = {
    {"AttributesOfOneElement",
     [](const Names& names) {
       std::string dtd = "<!DOCTYPE a [<!ELEMENT a EMPTY><!ATTLIST a";
       std::string tag = "<a";
       for (const std::string& n : names) {
         dtd += " " + n + " CDATA #REQUIRED";
         tag += " " + n + "='v'";
       }
       return dtd + ">]>" + tag + "/>";
     },
     none, none},
    {"EntityDeclarations",
     [](const Names& names) {
       std::string dtd = "<!DOCTYPE a [<!ELEMENT a ANY>";
       for (const std::string& n : names) dtd += "<!ENTITY " + n + " 'v'>";
       // Each found, or the scanner warns that it is not expanded.
       return dtd + "]><a>&" + names.front() + ";&" + names.back() + ";</a>";
     },
     none, none},
    {"ReferencesToUndeclaredEntities",
     [](const Names& names) {
       std::string content;
       for (const std::string& n : names) content += "&" + n + ";";
       return "<!DOCTYPE a [<!ELEMENT a ANY>]><a>" + content + "&" + names.front() + ";</a>";
     },
     [](const Names& names) {
       std::string warnings;  // one for each name, the first not again
       for (const std::string& n : names)
         warnings += "Warning: entity '" + n + "' is not expanded.\n";
       return warnings;
     },
     none},
    {"IDs",
     [](const Names& names) {
       std::string elements;
       for (const std::string& n : names)
         elements += "<b id='" + n + "' to='" + names.back() + "'/>";
       return "<!DOCTYPE a [<!ELEMENT a (b*)><!ELEMENT b EMPTY>"
              "<!ATTLIST b id ID #REQUIRED to IDREF #IMPLIED>]><a>" +
              elements + "<b id='" + names.front() + "'/></a>";
     },
     none,
     [](const Names& names) {
       return "Validity Warning: ID '" + names.front() + "' from element 'b' already defined.\n";
     }},
};

class CollidingNamesIn : public CollidingNames, public testing::WithParamInterface<Case> {};

TEST_P(CollidingNamesIn, ReadAndValidateInLinearTime) {
  const Case& c = GetParam();
  constexpr int kAllMessages =
      tagweaveValidityWarnings | tagweaveWellFormednessMessages | tagweaveSyntaxMessages;
  Parsed parsed = parse(c.document(names()), kAllMessages);
  ASSERT_EQ(parsed.result, 0);
  EXPECT_EQ(parsed.err, c.parseMessages(names()));
  tagweaveElement* root = rootOf(parsed);
  ASSERT_NE(root, nullptr);

  tagweaveconstraintsInit();
  Owned<tagweaveMap> validator(tagweavegenerateValidatorStructure(markupOf(parsed)));
  ASSERT_NE(validator, nullptr);
  tagweaveUserOptions = kAllMessages;
  EXPECT_EQ(stderrOf([&] { tagweavespecializedValidatorElement(root, validator.get()); }),
            c.validationMessages(names()));
  tagweaveUserOptions = 0;
}

INSTANTIATE_TEST_SUITE_P(Kinds, CollidingNamesIn, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& row) { return row.param.label; });

// The most of `count` names that share one bucket of a table of type `Table` holding them.
template <class Table>
std::size_t largestBucket(std::size_t count) {
  Table table;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string& name = names()[i];
    if constexpr (std::is_same_v<typename Table::key_type, typename Table::value_type>)
      table.emplace(name);
    else
      table.emplace(name, typename Table::mapped_type{});
  }
  std::size_t largest = 0;
  for (std::size_t b = 0; b < table.bucket_count(); ++b)
    largest = std::max(largest, table.bucket_size(b));
  return largest;
}

// Every table keyed by a document's names: the names that one standard hash gives share one
// bucket of a table under that hash, and a few at most under the keyed one. A few thousand
// names show it, and cost little even in a table that walks them all at each insertion.
TEST(CollidingNamesInTables, ShareNoBucket) {
  constexpr std::size_t kNames = 4096;
  const struct {
    const char* table;
    std::size_t (*largest)(std::size_t);
  } rows[] = {
      {"constraints' texts", largestBucket<tw::CheckListTexts>},
      {"constraints' attribute counts", largestBucket<tw::AttributeCounts>},
      {"lists' map entries", largestBucket<tw::MapIndexEntries>},
      {"validator's names", largestBucket<tw::NameSymbols>},
      {"validator's required attributes", largestBucket<tw::RequiredPlaces>},
      {"validator's declared elements", largestBucket<tw::DeclaredNames>},
      {"scanner's unexpanded entities", largestBucket<tw::UnexpandedEntities>},
      {"RNAML reader's atom types", largestBucket<ribozen::RnamlReader::AtomTypeTable>},
  };
#if defined(__GLIBCXX__)
  // Under the standard hash every name shares the first one's bucket.
  if (sizeof(std::size_t) == 8) {
    EXPECT_EQ(largestBucket<std::unordered_set<std::string_view>>(kNames), kNames);
  }
#endif
  for (const auto& row : rows) EXPECT_LE(row.largest(kNames), 16u) << row.table;
}

}  // namespace
