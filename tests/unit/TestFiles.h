// Files for tests that read from disk: unique temporary paths (tests run in parallel, one
// process each) and plain or gzip-compressed files made straight through zlib.
#ifndef PAIRSCRIBE_TESTS_TESTFILES_H
#define PAIRSCRIBE_TESTS_TESTFILES_H

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace testfiles
{
  // A path named after the running test, removed when the object goes.
  class TempFile
  {
    std::string path_;

  public:
    explicit TempFile (const std::string &suffix)
    {
      const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance ()->current_test_info ();
      path_ = ::testing::TempDir () + "pairscribe_" + info->test_suite_name () + "_"
        + info->name () + "_" + std::to_string (::getpid ()) + suffix;
    }
    ~TempFile () { std::remove (path_.c_str ()); }
    TempFile (const TempFile &) = delete;
    TempFile& operator= (const TempFile &) = delete;

    const char* c_str () const { return path_.c_str (); }
    const std::string& path () const { return path_; }
  };

  inline void writePlain (const std::string &path, const std::string &bytes)
  {
    std::ofstream out (path, std::ios::binary);
    out.write (bytes.data (), static_cast<std::streamsize> (bytes.size ()));
  }

  inline void writeGzip (const std::string &path, const std::string &bytes)
  {
    gzFile f = gzopen (path.c_str (), "wb6");
    ASSERT_NE (nullptr, f);
    ASSERT_EQ (static_cast<int> (bytes.size ()),
               gzwrite (f, bytes.data (), static_cast<unsigned> (bytes.size ())));
    ASSERT_EQ (Z_OK, gzclose (f));
  }

  inline std::string readRaw (const std::string &path)
  {
    std::ifstream in (path, std::ios::binary);
    return std::string (std::istreambuf_iterator<char> (in), std::istreambuf_iterator<char> ());
  }

  // Bytes that compress poorly and hold every byte value, 0xFF included.
  inline std::string sampleBytes (std::size_t n)
  {
    std::string s (n, '\0');
    unsigned int x = 12345;
    for (std::size_t i = 0; i < n; ++i)
    {
      x = x * 1103515245u + 12345u;
      s[i] = static_cast<char> (i % 7 == 0 ? 0xff : (x >> 16) & 0xff);
    }
    return s;
  }
}

#endif
