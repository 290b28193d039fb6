// The big-endian binary encoding: exact bytes of every basic type, round trips through plain
// and gzip files, corrupt data and hostile text lengths.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Binstream.h"
#include "Exception.h"
#include "GzipDamage.h"
#include "TestFiles.h"
#include "TestSupport.h"

using namespace ribozen;
using testsupport::bytes;

namespace
{
  struct Case
  {
    std::string name;
    std::function<void (oBinstream&)> put;
    std::string encoded;
    std::function<void (iBinstream&)> check;
  };

  template <typename T>
  Case value (const std::string &name, T v, std::string encoded)
  {
    return { name, [v] (oBinstream &os) { os << v; }, encoded,
             [v, name] (iBinstream &is) { T got {}; is >> got; EXPECT_EQ (v, got) << name; } };
  }

  Case text (const std::string &name, const char *v, std::string encoded)
  {
    return { name, [v] (oBinstream &os) { os << v; }, encoded,
             [v, name] (iBinstream &is) { std::string got = "x"; is >> got; EXPECT_EQ (v, got) << name; } };
  }

  const std::string zero8 (8, '\0');

  std::vector<Case> cases ()
  {
    return {
      value<int> ("int 1", 1, bytes ({ 0, 0, 0, 1 })),
      value<int> ("int min", -2147483647 - 1, bytes ({ 0x80, 0, 0, 0 })),
      value<unsigned int> ("uint", 0xdeadbeefu, bytes ({ 0xde, 0xad, 0xbe, 0xef })),
      value<short> ("short -2", -2, bytes ({ 0xff, 0xfe })),
      value<unsigned short> ("ushort", 0xbeef, bytes ({ 0xbe, 0xef })),
      value<long> ("long -1", -1L, std::string (8, '\xff')),
      value<unsigned long> ("ulong 1", 1UL, bytes ({ 0, 0, 0, 0, 0, 0, 0, 1 })),
      value<long long> ("llong", -2LL, bytes ({ 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xfe })),
      value<unsigned long long> ("ullong", 0x0102030405060708ULL, bytes ({ 1, 2, 3, 4, 5, 6, 7, 8 })),
      value<float> ("float 1", 1.0f, bytes ({ 0x3f, 0x80, 0, 0 })),
      value<float> ("float -2.5", -2.5f, bytes ({ 0xc0, 0x20, 0, 0 })),
      value<double> ("double 1", 1.0, bytes ({ 0x3f, 0xf0, 0, 0, 0, 0, 0, 0 })),
      value<char> ("char E9", '\xe9', bytes ({ 0xff, 0xe9 })),
      value<signed char> ("schar E9", static_cast<signed char> (-0x17), bytes ({ 0xff, 0xe9 })),
      value<unsigned char> ("uchar E9", 0xe9, bytes ({ 0x00, 0xe9 })),
      value<char> ("char A", 'A', bytes ({ 0x00, 0x41 })),
      value<bool> ("true", true, bytes ({ 0x00, 0x54 })),
      value<bool> ("false", false, bytes ({ 0x00, 0x46 })),
      value<std::string> ("string abc", "abc", zero8.substr (1) + bytes ({ 3, 'a', 'b', 'c' })),
      value<std::string> ("string empty", "", zero8),
      text ("const char*", "xy", zero8.substr (1) + bytes ({ 2, 'x', 'y' })),
      { "const unsigned char*",
        [] (oBinstream &os) { os << reinterpret_cast<const unsigned char*> ("q"); },
        zero8.substr (1) + bytes ({ 1, 'q' }),
        [] (iBinstream &is) { char *got = nullptr; is >> &got; EXPECT_STREQ ("q", got); delete[] got; } },
      { "array reader",
        [] (oBinstream &os) { os << std::string ("name"); },
        zero8.substr (1) + bytes ({ 4, 'n', 'a', 'm', 'e' }),
        [] (iBinstream &is) { char got[5]; is >> got; EXPECT_STREQ ("name", got); } },
    };
  }
}

TEST (Binstream, EncodingTable)
{
  for (const Case &c : cases ())
  {
    std::stringbuf sb;
    oBinstream os (&sb);
    c.put (os);
    EXPECT_TRUE (os.good ()) << c.name;
    EXPECT_EQ (c.encoded, sb.str ()) << c.name;

    iBinstream is (&sb);
    c.check (is);
    EXPECT_TRUE (is.good ()) << c.name;
    EXPECT_EQ (EOF, is.peek ()) << c.name << ": bytes left over";
  }
}

// The whole table in one stream, through a plain file and a gzip file written by the
// library's own buffer, read back with izfBinstream.
TEST (Binstream, FileRoundTrips)
{
  std::vector<Case> all = cases ();
  std::string expected;
  for (const Case &c : all)
    expected += c.encoded;

  for (bool gzip : { false, true })
  {
    testfiles::TempFile file (gzip ? ".bin.gz" : ".bin");
    {
      zstreambuf zbuf;
      std::filebuf fbuf;
      std::streambuf *sb = &fbuf;
      if (gzip)
      {
        ASSERT_EQ (&zbuf, zbuf.open (file.c_str (), std::ios_base::out, 1));
        sb = &zbuf;
      }
      else
        ASSERT_NE (nullptr, fbuf.open (file.path (), std::ios_base::out | std::ios_base::binary));
      oBinstream os (sb);
      for (const Case &c : all)
        c.put (os);
      os.close ();
      EXPECT_TRUE (os.good ());
      if (gzip)
      {
        EXPECT_EQ (&zbuf, zbuf.close ());
      }
    }
    std::string raw = testfiles::readRaw (file.path ());
    EXPECT_EQ (gzip ? std::string ("\x1f\x8b") : expected, gzip ? raw.substr (0, 2) : raw);

    izfBinstream is;
    is.open (file.c_str (), std::ios_base::in);
    ASSERT_TRUE (is.good () && is.is_open ()) << gzip;
    for (const Case &c : all)
      c.check (is);
    EXPECT_TRUE (is.good ()) << gzip;
    int extra;
    is >> extra;
    EXPECT_TRUE (is.eof () && is.fail () && !is.bad ()) << gzip;
    is.close ();
    EXPECT_FALSE (is.is_open ());
  }
}

TEST (Binstream, CorruptBool)
{
  std::stringbuf sb (bytes ({ 0x00, 0x41, 0xff, 0x54 }));
  iBinstream is (&sb);
  bool b = true;
  try
  {
    is >> b;
    FAIL () << "no exception";
  }
  catch (const FatalIntLibException &ex)
  {
    EXPECT_STREQ ("corrupted bool data in input binary stream", ex.what ());
    EXPECT_EQ ("lib/Binstream", ex.getFileName ());
  }
  EXPECT_TRUE (is.good ());
  is >> b;
  EXPECT_TRUE (b);
}

// A stored text cut by a NUL byte reads back up to it, and the next value follows all of
// its bytes.
TEST (Binstream, EmbeddedNul)
{
  std::string data = zero8.substr (1) + bytes ({ 3, 'a', 0, 'b' });
  std::string stored = data + data + bytes ({ 0, 0, 0, 7 });
  std::stringbuf sb (stored);
  iBinstream is (&sb);
  std::string s;
  char *p = nullptr;
  int next = 0;
  is >> s >> &p >> next;
  EXPECT_EQ ("a", s);
  EXPECT_STREQ ("a", p);
  EXPECT_EQ (7, next);
  EXPECT_TRUE (is.good ());
  delete[] p;
}

TEST (Binstream, RunningShort)
{
  std::stringbuf sb (bytes ({ 0, 1 }));
  iBinstream is (&sb);
  int v = 99;
  EXPECT_NO_THROW (is >> v);
  EXPECT_TRUE (is.eof () && is.fail ());
  bool b = true;
  EXPECT_NO_THROW (is >> b);
  long l = 5;
  EXPECT_NO_THROW (is >> l);

  iBinstream unbuffered;
  EXPECT_TRUE (unbuffered.bad ());
  EXPECT_NO_THROW (unbuffered >> v);
}

// Lengths read from a file are outside input: none may drive an allocation or run past the
// data or the caller's array. Every reader fails cleanly and gives an empty text.
TEST (Binstream, HostileTextLengths)
{
  const std::uint64_t lengths[] = { ~0ULL, 1ULL << 40, iBinstream::maxTextLength + 1, 100, 8 };
  const std::function<std::string (iBinstream&)> readers[] = {
    [] (iBinstream &is) { std::string s = "old"; is >> s; return s; },
    [] (iBinstream &is) { char *p = nullptr; is >> &p; std::string s = p; delete[] p; return s; },
    [] (iBinstream &is) { unsigned char *p = nullptr; is >> &p; std::string s (reinterpret_cast<char*> (p)); delete[] p; return s; },
    [] (iBinstream &is) { char a[8] = "garbage"; is >> a; return std::string (a); },
    [] (iBinstream &is) { char a[4] = "old"; is.readText (a, 0); return std::string (a); },
  };
  for (std::uint64_t n : lengths)
    for (std::size_t r = 0; r < std::size (readers); ++r)
    {
      std::stringbuf tmp;
      oBinstream os (&tmp);
      os << static_cast<unsigned long long> (n);
      os.write ("payload", 7);
      std::stringbuf sb (tmp.str ());
      iBinstream is (&sb);
      std::string got = readers[r] (is);
      EXPECT_TRUE (is.fail ()) << n << " reader " << r;
      EXPECT_EQ (r == 4 ? "old" : "", got) << n << " reader " << r;
    }

  // A text that fills the array exactly, terminator included, still fits.
  std::stringbuf sb (zero8.substr (1) + bytes ({ 7 }) + "1234567");
  iBinstream is (&sb);
  char a[8];
  is >> a;
  EXPECT_TRUE (is.good ());
  EXPECT_STREQ ("1234567", a);
}

TEST (Binstream, LongRange)
{
  // Stored 64-bit values that fit are read whatever the width of long.
  std::stringbuf sb (bytes ({ 0, 0, 0, 0, 0x7f, 0xff, 0xff, 0xff }) + std::string (8, '\xff'));
  iBinstream is (&sb);
  long l = 0;
  unsigned long ul = 0;
  is >> l >> ul;
  EXPECT_EQ (2147483647L, l);
  EXPECT_EQ (~0UL, ul);
}

TEST (Binstream, Manipulators)
{
  std::stringbuf sb;
  oBinstream os (&sb);
  os << std::hex << 255 << std::endl;
  EXPECT_EQ (bytes ({ 0, 0, 0, 0xff, '\n' }), sb.str ());
  iBinstream is (&sb);
  int v;
  is >> std::dec >> std::ws >> v;
  EXPECT_EQ (255, v);
}

TEST (Binstream, BothDirections)
{
  std::stringbuf sb;
  Binstream bs (&sb);
  bs << 3.5 << std::string ("rt");
  double d;
  std::string s;
  bs >> d >> s;
  EXPECT_EQ (3.5, d);
  EXPECT_EQ ("rt", s);
  iBinstream &base = bs;
  base.close ();
  EXPECT_TRUE (bs.good ());
}

TEST (Binstream, OpenAndClose)
{
  izfBinstream missing;
  EXPECT_TRUE (missing.good ());
  missing.open ("/nonexistent/dir/file.bin", std::ios_base::in);
  EXPECT_TRUE (missing.fail ());
  EXPECT_FALSE (missing.is_open ());

  testfiles::TempFile plain (".bin"), gz (".bin.gz");
  testfiles::writePlain (plain.path (), "data");
  testfiles::writeGzip (gz.path (), "data");
  for (const testfiles::TempFile *f : { &plain, &gz })
  {
    izfBinstream is (f->c_str ());
    EXPECT_TRUE (is.good () && is.is_open ()) << f->path ();
    is.open (f->c_str ());
    EXPECT_TRUE (is.fail ()) << "second open must fail";
    iBinstream &base = is;
    base.close ();
    EXPECT_FALSE (is.is_open ());
  }
}

// A truncated or corrupt gzip file must not pass for a normal end of data: its buffer holds
// zlib's reason, wherever the damage lies, and wherever the file is cut (where zlib's own
// reader took it for a whole file, and next to such a length, too).
TEST (Binstream, DamagedGzipIsBad)
{
  std::string payload = testfiles::sampleBytes (40000);
  testfiles::TempFile good (".good.gz"), bad (".bad.gz");
  testfiles::writeGzip (good.path (), payload);
  std::string raw = testfiles::readRaw (good.path ());

  std::vector<std::string> damaged = {
    raw.substr (0, raw.size () - 20),                      // truncated inside the data
    raw.substr (0, raw.size () - 4),                       // truncated inside the trailer
    raw.substr (0, raw.size () - 8) + std::string (8, 'x') // wrong check value and size
  };
  for (const gzipdamage::Kind &kind : gzipdamage::kinds)
    damaged.push_back (gzipdamage::damaged (raw, kind.damage));
  const std::vector<std::size_t> cuts = gzipdamage::windowCuts (raw);
  ASSERT_GE (cuts.size (), 2u);
  for (std::size_t cut : cuts)
    for (std::size_t length : { cut - 1, cut, cut + 1 })
      damaged.push_back (raw.substr (0, length));
  for (const std::string &d : damaged)
  {
    testfiles::writePlain (bad.path (), d);
    izfBinstream is (bad.c_str ());
    ASSERT_TRUE (is.good ());
    char c;
    while (is >> c)
      ;
    EXPECT_TRUE (is.bad ()) << d.size ();
    EXPECT_TRUE (is.rdbuf ()->damaged ()) << d.size ();
    EXPECT_TRUE (std::regex_match (is.rdbuf ()->error_text (),
                                   std::regex (gzipdamage::reasonPattern)))
      << is.rdbuf ()->error_text ();
  }

  izfBinstream is (good.c_str ());
  char c;
  while (is >> c)
    ;
  EXPECT_TRUE (is.eof () && !is.bad ());
  EXPECT_FALSE (is.rdbuf ()->has_error ());
  is.close ();
  EXPECT_FALSE (is.bad ());
}

// open without a file name: the buffer stays, only the state is reset, so a stream can
// go on after a failed read; without a buffer the stream stays bad.
TEST (Binstream, OpenResetsTheStateOnly)
{
  std::stringbuf sb (bytes ({ 0, 0, 0, 7, 0, 1 }));
  iBinstream is (&sb);
  int v = 0;
  is >> v >> v;
  ASSERT_TRUE (is.eof () && is.fail ());
  is.open ();
  EXPECT_TRUE (is.good ());
  EXPECT_EQ (&sb, is.rdbuf ());

  // Both directions share one state: a failed read stops writing until open.
  std::stringbuf both;
  Binstream bs (&both);
  bs << 5;
  bs >> v >> v;
  ASSERT_TRUE (bs.fail ());
  bs << 6;
  EXPECT_EQ (bytes ({ 0, 0, 0, 5 }), both.str ());
  bs.open ();
  bs << 6;
  EXPECT_EQ (bytes ({ 0, 0, 0, 5, 0, 0, 0, 6 }), both.str ());
  EXPECT_TRUE (bs.good ());
  bs >> v;
  EXPECT_EQ (6, v);

  std::stringbuf out;
  oBinstream os (&out);
  os.setstate (std::ios_base::badbit);
  os.open ();
  os << 'x';
  EXPECT_TRUE (os.good ());
  EXPECT_EQ (bytes ({ 0, 'x' }), out.str ());

  iBinstream noBufferIn;
  oBinstream noBufferOut;
  Binstream noBuffer;
  noBufferIn.open ();
  noBufferOut.open ();
  noBuffer.open ();
  EXPECT_TRUE (noBufferIn.bad () && noBufferOut.bad () && noBuffer.bad ());
}
