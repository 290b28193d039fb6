// What the stream tests share: temporary files, whole reads, counts of open descriptors and
// heap bytes, and tables of calls on wrong records.
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstdlib>
#include <utility>

#include "FixtureDocument.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own count of the bytes in use (its header is not installed with every compiler).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace tagweave_test {

// A file of the test's own, removed at the end.
struct TempFile {
  std::string path;
  explicit TempFile(const std::string& bytes = "", bool gzip = false) {
    path = testing::TempDir() + "tagweaveXXXXXX";
    int fd = mkstemp(path.data());
    close(fd);
    if (gzip) {
      gzFile out = gzopen(path.c_str(), "wb");
      gzwrite(out, bytes.data(), static_cast<unsigned>(bytes.size()));
      gzclose(out);
    } else {
      FILE* out = std::fopen(path.c_str(), "wb");
      std::fwrite(bytes.data(), 1, bytes.size(), out);
      std::fclose(out);
    }
  }
  ~TempFile() { unlink(path.c_str()); }
  std::string raw() const {
    FILE* in = std::fopen(path.c_str(), "rb");
    std::string text = contentsOf(in);
    std::fclose(in);
    return text;
  }
  int descriptor(int flags = O_RDONLY) const { return open(path.c_str(), flags); }
};

// The fixture's text with the bytes a character reader must not take for its end.
inline const std::string kBytes = std::string(kFixtureIndented) + std::string("\0\xff\x80", 3);

inline std::string readAll(tagweaveInputStream* is, int chunk) {
  std::string text;
  std::vector<char> buffer(chunk);
  for (int n; (n = tagweavereadInputStream(is, buffer.data(), chunk)) > 0;)
    text.append(buffer.data(), n);
  return text;
}

inline std::string readAllChars(tagweaveInputStream* is) {
  std::string text;
  for (int c; (c = tagweavereadInputStreamChar(is)) != -1;) {
    EXPECT_GE(c, 0);
    EXPECT_LE(c, 255);
    text += static_cast<char>(c);
  }
  return text;
}

inline int openDescriptors() {
  int count = 0;
  DIR* dir = opendir("/proc/self/fd");
  while (readdir(dir)) ++count;
  closedir(dir);
  return count;
}

inline std::size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

// A constructor that must fail: null, and errno set to `error` unless that is 0 (zlib's
// constructors leave errno alone).
template <class S>
struct Failure {
  const char* name;
  std::function<S*()> open;
  int error;
};

template <class S>
void expectFailures(const std::vector<Failure<S>>& cases) {
  for (const auto& c : cases) {
    errno = 0;
    EXPECT_EQ(c.open(), nullptr) << c.name;
    if (c.error) {
      EXPECT_EQ(errno, c.error) << c.name;
    }
  }
}

// One operation, its result written as text so that numbers and texts share a table.
template <class S>
using Call = std::function<std::string(S*)>;
inline const std::string kInvalid = std::strerror(EINVAL);

// Every call on every record gives its expected result and sets errno to EINVAL.
template <class S>
void expectWrongResults(const char* kind, const std::vector<std::pair<Call<S>, std::string>>& calls,
                        const std::vector<std::pair<const char*, S*>>& records) {
  for (const auto& [record, s] : records) {
    int i = 0;
    for (const auto& [call, expected] : calls) {
      errno = 0;
      EXPECT_EQ(call(s), expected) << kind << " operation " << i << " on " << record;
      EXPECT_EQ(errno, EINVAL) << kind << " operation " << i << " on " << record;
      ++i;
    }
  }
}

// Any record passed where the types allow only streams, as a caller with a wrong record would.
template <class S>
S* asStream(tagweaveObject* obj) {
  return reinterpret_cast<S*>(obj);
}

// A number as the call tables write it.
inline std::string n(int value) { return std::to_string(value); }

}  // namespace tagweave_test
