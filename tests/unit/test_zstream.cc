// The gzip file stream buffer: identical bytes from plain and compressed files, put-back
// limits, the open modes, reopening, and failures that must not pass for success, with zlib's
// reason for damaged data or data cut at any length, read on after a failure within a cap.
#include <gtest/gtest.h>
#include <unistd.h>

#include <regex>
#include <string>
#include <vector>

#include "GzipDamage.h"
#include "GzipInput.h"
#include "TestFiles.h"
#include "zstream.h"

using namespace ribozen;

namespace
{
  const int in = std::ios_base::in;
  const int out = std::ios_base::out;
  const int eof = std::char_traits<char>::eof ();

  std::string drain (zstreambuf &zb)
  {
    std::string s;
    for (int c = zb.sbumpc (); c != eof; c = zb.sbumpc ())
      s += static_cast<char> (c);
    return s;
  }
}

TEST (zstreambuf, PlainAndGzipDeliverSameBytes)
{
  std::string payload = testfiles::sampleBytes (3500);
  testfiles::TempFile plain (".txt"), gz (".txt.gz");
  testfiles::writePlain (plain.path (), payload);
  testfiles::writeGzip (gz.path (), payload);

  for (const testfiles::TempFile *f : { &plain, &gz })
  {
    zstreambuf zb;
    ASSERT_EQ (&zb, zb.open (f->c_str (), in, 1));
    EXPECT_TRUE (zb.is_open ());
    EXPECT_EQ (payload, drain (zb)) << f->path ();
    EXPECT_EQ (eof, zb.sgetc ());
    EXPECT_EQ (eof, zb.sgetc ());
    EXPECT_FALSE (zb.has_error ());
    EXPECT_EQ (&zb, zb.close ());
    EXPECT_FALSE (zb.is_open ());
    EXPECT_EQ (&zb, zb.close ());
  }
}

TEST (zstreambuf, WritesGzipReadBackByZlib)
{
  std::string payload = testfiles::sampleBytes (3000);
  testfiles::TempFile gz (".gz");
  {
    // Destroying the open buffer hands the pending bytes to zlib and closes the file.
    zstreambuf zb;
    ASSERT_EQ (&zb, zb.open (gz.c_str (), out, 1));
    EXPECT_EQ (static_cast<std::streamsize> (payload.size ()), zb.sputn (payload.data (), payload.size ()));
    EXPECT_EQ (eof, zb.sgetc ()) << "an output buffer reads nothing";
  }
  gzFile f = gzopen (gz.c_str (), "rb");
  ASSERT_NE (nullptr, f);
  std::string back (4000, '\0');
  int n = gzread (f, &back[0], 4000);
  gzclose (f);
  back.resize (n > 0 ? n : 0);
  EXPECT_EQ (payload, back);
}

TEST (zstreambuf, PutbackLimits)
{
  std::string payload = testfiles::sampleBytes (2000);
  testfiles::TempFile gz (".gz");
  testfiles::writeGzip (gz.path (), payload);
  zstreambuf zb;
  ASSERT_NE (nullptr, zb.open (gz.c_str (), in, 1));

  EXPECT_EQ (eof, zb.sungetc ()) << "nothing read yet";
  zb.sbumpc ();
  zb.sbumpc ();
  EXPECT_EQ (static_cast<unsigned char> (payload[1]), zb.sungetc ());
  EXPECT_EQ (static_cast<unsigned char> (payload[0]), zb.sungetc ());
  EXPECT_EQ (eof, zb.sungetc ());

  // Past the first refill: the new byte and the 4 kept before it, no more.
  for (int i = 0; i < zstreambuf::buf_size + 1; ++i)
    zb.sbumpc ();
  for (int i = zstreambuf::buf_size; i >= zstreambuf::buf_size - 4; --i)
    EXPECT_EQ (static_cast<unsigned char> (payload[i]), zb.sungetc ()) << i;
  EXPECT_EQ (eof, zb.sungetc ());
  EXPECT_EQ (static_cast<unsigned char> (payload[zstreambuf::buf_size - 4]), zb.sbumpc ());
}

TEST (zstreambuf, OpenModes)
{
  testfiles::TempFile file (".txt"), target (".out");
  testfiles::writePlain (file.path (), "abc");
  const std::ios_base::openmode app = std::ios_base::app, ate = std::ios_base::ate;
  const std::ios_base::openmode trunc = std::ios_base::trunc, binary = std::ios_base::binary;
  struct Row { int mode; int level; bool opens; const testfiles::TempFile *f; };
  const Row rows[] = {
    { in, 1, true, &file },
    { in | binary, 1, true, &file },
    { out, 1, true, &target },
    { out | trunc, 9, true, &target },
    { in | out, 1, false, &file },
    { out | app, 1, false, &target },
    { in | ate, 1, false, &file },
    { app, 1, false, &target },
    { 0, 1, false, &file },
    { binary, 1, false, &file },
    { in, 10, false, &file },
    { in, -1, false, &file },
    { in, 1234567, false, &file },
  };
  for (const Row &r : rows)
  {
    zstreambuf zb;
    EXPECT_EQ (r.opens, zb.open (r.f->c_str (), r.mode, r.level) == &zb) << r.mode << " " << r.level;
    EXPECT_EQ (r.opens, zb.is_open ());
  }

  zstreambuf missing;
  EXPECT_EQ (nullptr, missing.open ("/nonexistent/dir/x.gz", in, 1));
  EXPECT_FALSE (missing.is_open ());
  EXPECT_EQ (eof, missing.sgetc ());
  EXPECT_EQ (&missing, missing.close ());
}

TEST (zstreambuf, OpenTwiceAndReopen)
{
  testfiles::TempFile a (".a"), b (".b");
  testfiles::writePlain (a.path (), "first");
  testfiles::writePlain (b.path (), "second");
  zstreambuf zb;
  ASSERT_NE (nullptr, zb.open (a.c_str (), in, 1));
  EXPECT_EQ ('f', zb.sbumpc ());
  EXPECT_EQ (nullptr, zb.open (b.c_str (), in, 1));
  EXPECT_EQ ('i', zb.sbumpc ()) << "the first file stays open and readable";
  EXPECT_EQ (eof, zb.sputc ('x')) << "an input buffer writes nothing";

  // After reopening, nothing of the first file may show.
  EXPECT_EQ (&zb, zb.close ());
  ASSERT_NE (nullptr, zb.open (b.c_str (), in, 1));
  EXPECT_EQ (eof, zb.sungetc ());
  EXPECT_EQ ("second", drain (zb));
}

TEST (zstreambuf, TruncatedGzipIsReported)
{
  std::string payload = testfiles::sampleBytes (4000);
  testfiles::TempFile gz (".gz");
  testfiles::writeGzip (gz.path (), payload);
  std::string raw = testfiles::readRaw (gz.path ());
  testfiles::writePlain (gz.path (), raw.substr (0, raw.size () / 2));

  zstreambuf zb;
  ASSERT_NE (nullptr, zb.open (gz.c_str (), in, 1));
  std::string got = drain (zb);
  EXPECT_LT (got.size (), payload.size ());
  EXPECT_EQ (payload.substr (0, got.size ()), got);
  EXPECT_EQ (eof, zb.sgetc ());
  EXPECT_TRUE (zb.has_error ());
  EXPECT_FALSE (zb.error_text ().empty ());
  EXPECT_EQ (nullptr, zb.close ());
  EXPECT_FALSE (zb.is_open ());
}

// Damage anywhere after the header is reported with zlib's reason alone (not the file's name),
// whether it shows while reading or only once the rest is read; a failure of the system is no
// damage, and a plain file is never read on.
TEST (zstreambuf, DamagedGzipGivesZlibsReason)
{
  const std::string payload = testfiles::sampleBytes (3000) + std::string (20000, 'a');
  testfiles::TempFile gz (".gz");
  testfiles::writeGzip (gz.path (), payload);
  const std::string sound = testfiles::readRaw (gz.path ());
  struct Row { const char *what; std::string bytes; const char *reason; };
  std::vector<Row> rows;
  for (const gzipdamage::Kind &kind : gzipdamage::kinds)
    rows.push_back ({ kind.name, gzipdamage::damaged (sound, kind.damage),
                      kind.damage == gzipdamage::Damage::trailer ? "incorrect data check"
                      : kind.damage == gzipdamage::Damage::cut ? "unexpected end of file"
                      : gzipdamage::reasonPattern });
  rows.push_back ({ "cut in the trailer", sound.substr (0, sound.size () - 3),
                    "unexpected end of file" });
  for (const Row &r : rows)
  {
    testfiles::writePlain (gz.path (), r.bytes);
    for (bool readFirst : { true, false })
    {
      zstreambuf zb;
      ASSERT_NE (nullptr, zb.open (gz.c_str (), in, 1));
      if (readFirst)
        drain (zb);
      else
        zb.sgetc ();
      EXPECT_TRUE (zb.check_rest ()) << r.what << " " << readFirst;
      EXPECT_TRUE (zb.has_error ()) << r.what;
      EXPECT_TRUE (zb.damaged ()) << r.what;
      EXPECT_TRUE (std::regex_match (zb.error_text (), std::regex (r.reason)))
        << r.what << ": " << zb.error_text ();
      EXPECT_EQ (eof, zb.sgetc ());
    }
  }

  // Sound data: nothing to report, the rest read to its end.
  testfiles::writePlain (gz.path (), sound);
  zstreambuf zb;
  ASSERT_NE (nullptr, zb.open (gz.c_str (), in, 1));
  EXPECT_EQ (static_cast<unsigned char> (payload[0]), zb.sbumpc ());
  EXPECT_FALSE (zb.check_rest ());
  EXPECT_FALSE (zb.has_error ());
  EXPECT_EQ (eof, zb.sgetc ());
  EXPECT_EQ (&zb, zb.close ());

  // A plain file stays where it was; a directory fails to read, which is no damage.
  testfiles::writePlain (gz.path (), "plain text");
  ASSERT_NE (nullptr, zb.open (gz.c_str (), in, 1));
  EXPECT_EQ ('p', zb.sbumpc ());
  EXPECT_FALSE (zb.check_rest ());
  EXPECT_EQ ('l', zb.sbumpc ());
  EXPECT_EQ (&zb, zb.close ());
  ASSERT_NE (nullptr, zb.open (::testing::TempDir ().c_str (), in, 1));
  EXPECT_EQ (eof, zb.sgetc ());
  EXPECT_TRUE (zb.has_error ());
  EXPECT_FALSE (zb.damaged ());
  EXPECT_FALSE (zb.check_rest ());
}

// Data cut short are an error wherever they end, at the lengths where zlib's own reader took
// them for a whole file too; the whole file is none. Fewer than two bytes hold no gzip magic:
// they are plain data, passed through.
TEST (zstreambuf, GzipCutAtAnyLengthIsAnError)
{
  const std::string text = gzipdamage::lines (50000);
  const std::string gz = gzipdamage::compressed (text);
  ASSERT_GE (gzipdamage::windowCuts (gz).size (), 3u);
  testfiles::TempFile file (".gz");
  testfiles::writePlain (file.path (), gz);
  std::vector<std::size_t> wrong;
  // The file is cut shorter and shorter in place: rewriting it whole each time costs a flush.
  for (std::size_t length = gz.size (); length >= 2; --length)
  {
    ASSERT_EQ (0, ::truncate (file.c_str (), static_cast<off_t> (length)));
    zstreambuf zb;
    ASSERT_NE (nullptr, zb.open (file.c_str (), in, 1));
    const std::string got = drain (zb);
    const bool whole = length == gz.size ();
    const bool right = whole ? got == text && ! zb.has_error () && zb.close () == &zb
      : text.compare (0, got.size (), got) == 0 && zb.damaged ()
        && zb.error_text () == "unexpected end of file" && zb.close () == nullptr;
    if (! right)
      wrong.push_back (length);
  }
  EXPECT_TRUE (wrong.empty ()) << wrong.size () << " lengths read wrong, the longest "
                               << (wrong.empty () ? 0 : wrong.front ()) << " of " << gz.size ();
}

// Whatever zlib's reader read whole still reads whole: members one after another, bytes after
// the last member that begin no other, plain data; a member begun is read to its trailer, one
// begun by its first magic byte alone too (that reader took it for trailing bytes).
TEST (zstreambuf, GzipMembersAndTrailingBytes)
{
  const std::string a = gzipdamage::lines (40000), b = "second member\n";
  const std::string gza = gzipdamage::compressed (a), gzb = gzipdamage::compressed (b);
  struct Row { const char *what; std::string bytes; std::string text; const char *error; };
  const Row rows[] = {
    { "two members", gza + gzb, a + b, "" },
    { "an empty member after", gza + gzipdamage::compressed ("") + gzb, a + b, "" },
    { "text after the member", gza + "trailing text\n", a, "" },
    { "one magic byte after the member", gza + "\x1f", a, "unexpected end of file" },
    { "a magic byte and another after the member", gza + "\x1f\x8a", a, "" },
    { "a second member cut", gza + gzb.substr (0, gzb.size () - 3), a + b,
      "unexpected end of file" },
    { "a second member's header cut", gza + gzb.substr (0, 5), a, "unexpected end of file" },
    { "a second member's header damaged", gza + "\x1f\x8b\x01" + gzb.substr (3), a,
      "unknown compression method" },
    { "plain text", a, a, "" },
    { "one plain byte", "\x1f", "\x1f", "" },
    { "nothing", "", "", "" },
  };
  testfiles::TempFile file (".gz");
  for (const Row &r : rows)
  {
    testfiles::writePlain (file.path (), r.bytes);
    zstreambuf zb;
    ASSERT_NE (nullptr, zb.open (file.c_str (), in, 1));
    EXPECT_EQ (r.text, drain (zb)) << r.what;
    EXPECT_EQ (r.error, zb.error_text ()) << r.what;
  }
}

// The end of a member is the end of the input only where no byte follows: the next member's
// magic bytes may lie on both sides of one of the decoder's reads.
TEST (zstreambuf, GzipMembersCutAroundTheirEnd)
{
  testfiles::TempFile file (".gz");
  for (const gzipdamage::MemberCut &c : gzipdamage::cutsAroundMemberEnds ("second member\n"))
  {
    testfiles::writePlain (file.path (), c.bytes);
    zstreambuf zb;
    ASSERT_NE (nullptr, zb.open (file.c_str (), in, 1));
    const std::string got = drain (zb);
    if (c.whole)
      EXPECT_EQ (c.text, got) << c.what;
    else
      EXPECT_EQ (0, c.text.compare (0, got.size (), got)) << c.what;
    EXPECT_EQ (c.whole ? "" : "unexpected end of file", zb.error_text ()) << c.what;
    EXPECT_EQ (c.whole, zb.close () == &zb) << c.what;
  }
}

// After a reader's failure gzip data are read on to find zlib's reason, no further than
// kMaxExtraInput inflated bytes: past it, an endless stream say, the reader's reason stands.
// The data here are members of 1 MiB of zeros, the last with a damaged check value.
TEST (zstreambuf, CheckOfTheRestStopsAtTheCap)
{
  const std::size_t mib = std::size_t (1) << 20;
  const std::string member = gzipdamage::compressed (std::string (mib, '\0'));
  const std::string damaged = gzipdamage::damaged (member, gzipdamage::Damage::trailer);
  const std::size_t members = kMaxExtraInput / mib;
  testfiles::TempFile file (".gz");
  for (std::size_t count : { members, members + 1 })
  {
    std::string bytes;
    for (std::size_t i = 1; i < count; ++i)
      bytes += member;
    testfiles::writePlain (file.path (), bytes + damaged);
    zstreambuf zb;
    ASSERT_NE (nullptr, zb.open (file.c_str (), in, 1));
    EXPECT_EQ (0, zb.sbumpc ());
    const bool withinCap = count == members;
    EXPECT_EQ (withinCap, zb.check_rest ()) << count;
    EXPECT_EQ (withinCap ? "incorrect data check" : "", zb.error_text ()) << count;
  }
}

// Output that never reaches the disk is a failure, at the latest when closing.
TEST (zstreambuf, FailedWriteIsReported)
{
  if (::access ("/dev/full", W_OK) != 0)
    GTEST_SKIP () << "no /dev/full";
  for (std::size_t size : { std::size_t (10), std::size_t (300000) })
  {
    zstreambuf zb;
    ASSERT_NE (nullptr, zb.open ("/dev/full", out, 1));
    std::ostream os (&zb);
    std::string payload = testfiles::sampleBytes (size);
    os.write (payload.data (), payload.size ());
    os.flush ();
    // A large write fails while writing; a small one stays in zlib until the close.
    EXPECT_EQ (size > 100000, os.bad ()) << size;
    EXPECT_EQ (nullptr, zb.close ()) << size;
    EXPECT_TRUE (zb.has_error ()) << size;
  }
}
