// The input streams: plain and gzip-compressed files read alike, the gzip stream that takes a
// file stream's place, open and read failures, damaged gzip data and data cut at any length,
// and the results and errno of wrong records.
#include "GzipDamage.h"
#include "StreamTestUtil.h"

using namespace tagweave_test;

namespace {

using InputOpener = std::function<tagweaveInputStream*(const TempFile&)>;

const struct {
  const char* name;
  bool gzip;  // the file is compressed
  InputOpener open;
} kInputOpeners[] = {
    {"file by name", false,
     [](const TempFile& f) { return tagweavenewFileInputStreamString(f.path.c_str()); }},
    {"file by descriptor", false,
     [](const TempFile& f) { return tagweavenewFileInputStreamFD(f.descriptor()); }},
    {"file over a FILE", false,
     [](const TempFile& f) {
       return tagweavenewFileInputStreamFILE(std::fopen(f.path.c_str(), "r"));
     }},
    {"gzip by descriptor, plain file", false,
     [](const TempFile& f) { return tagweavenewGZIPInputStreamFD(f.descriptor()); }},
    {"gzip by descriptor, compressed file", true,
     [](const TempFile& f) { return tagweavenewGZIPInputStreamFD(f.descriptor()); }},
    {"gzip in place of a file stream, plain file", false,
     [](const TempFile& f) {
       return tagweavenewGZIPInputStream(tagweavenewFileInputStreamString(f.path.c_str()));
     }},
    {"gzip in place of a file stream, compressed file", true,
     [](const TempFile& f) {
       return tagweavenewGZIPInputStream(tagweavenewFileInputStreamString(f.path.c_str()));
     }},
};

TEST(TagweaveInputStreams, PlainAndGzipFilesReadAlike) {
  const TempFile plain(kBytes), compressed(kBytes, true);
  ASSERT_NE(compressed.raw(), kBytes);
  for (const auto& opener : kInputOpeners) {
    const TempFile& file = opener.gzip ? compressed : plain;
    for (int chunk : {1, 7, 8192}) {
      tagweaveInputStream* is = opener.open(file);
      ASSERT_NE(is, nullptr) << opener.name;
      EXPECT_EQ(tagweaveisInputStream(is), 1);
      EXPECT_EQ(tagweavegetInputStreamEOS(is), 0) << opener.name;
      EXPECT_EQ(readAll(is, chunk), kBytes) << opener.name << ", by " << chunk;
      char byte;
      EXPECT_EQ(tagweavereadInputStream(is, &byte, 1), 0) << opener.name;  // the end, not an error
      EXPECT_NE(tagweavegetInputStreamEOS(is), 0) << opener.name;
      EXPECT_EQ(tagweavegetInputStreamError(is), 0) << opener.name;
      EXPECT_STREQ(tagweavegetInputStreamErrorString(is), "") << opener.name;
      EXPECT_EQ(tagweavecloseInputStream(is), 0) << opener.name;
      EXPECT_EQ(tagweavecloseInputStream(is), 0) << opener.name;
      tagweavedeleteInputStream(is);
    }
    tagweaveInputStream* is = opener.open(file);
    EXPECT_EQ(readAllChars(is), kBytes) << opener.name;
    EXPECT_EQ(tagweavereadInputStreamChar(is), -1);
    tagweavecloseInputStream(is);
    tagweavedeleteInputStream(is);
  }
}

// The file stream's FILE is closed and freed, its descriptor duplicated and the original
// closed: a run of them leaves neither descriptors nor memory behind.
TEST(TagweaveInputStreams, GzipInPlaceOfAFileStreamLeavesNothingBehind) {
  const TempFile compressed(kBytes, true);
  auto readOnce = [&] {
    tagweaveFileInputStream* file = tagweavenewFileInputStreamString(compressed.path.c_str());
    tagweaveGZIPInputStream* gzip = tagweavenewGZIPInputStream(file);
    EXPECT_EQ(tagweaveisGZIPInputStream(gzip), 1);
    EXPECT_EQ(readAll(gzip, 8192), kBytes);
    EXPECT_EQ(tagweavecloseGZIPInputStream(gzip), 0);
    tagweavedeleteGZIPInputStream(gzip);
  };
  readOnce();  // zlib's and the C library's one-time allocations
  const int descriptors = openDescriptors();
  const std::size_t heap = heapInUse();
  constexpr int kRuns = 50;
  for (int i = 0; i < kRuns; ++i) readOnce();
  EXPECT_EQ(openDescriptors(), descriptors);
  EXPECT_LT(heapInUse(), heap + kRuns * 64);  // a FILE left behind costs hundreds of bytes
}

TEST(TagweaveInputStreams, GzipInPlaceOfAFileStreamGoesOnFromTheNextByte) {
  const TempFile plain(kBytes);
  tagweaveFileInputStream* file = tagweavenewFileInputStreamString(plain.path.c_str());
  char head[3];
  ASSERT_EQ(tagweavereadFileInputStream(file, head, 3), 3);  // the FILE has read far ahead
  tagweaveGZIPInputStream* gzip = tagweavenewGZIPInputStream(file);
  ASSERT_NE(gzip, nullptr);
  EXPECT_EQ(std::string(head, 3) + readAll(gzip, 100), kBytes);
  tagweavecloseGZIPInputStream(gzip);
  tagweavedeleteGZIPInputStream(gzip);
}

// On failure the stream given stays usable and nothing is left open.
TEST(TagweaveInputStreams, GzipInPlaceFailures) {
  const TempFile plain(kBytes);
  const int descriptors = openDescriptors();

  tagweaveGZIPInputStream* gzip = tagweavenewGZIPInputStreamFD(plain.descriptor());
  errno = 0;
  EXPECT_EQ(tagweavenewGZIPInputStream(gzip), nullptr);
  EXPECT_EQ(errno, EINVAL);
  errno = 0;
  EXPECT_EQ(tagweavenewGZIPInputStream(nullptr), nullptr);
  EXPECT_EQ(errno, EINVAL);
  EXPECT_EQ(readAll(gzip, 100), kBytes);
  tagweavecloseGZIPInputStream(gzip);
  tagweavedeleteGZIPInputStream(gzip);

  // A FILE over memory has no descriptor.
  char memory[] = "in memory";
  tagweaveFileInputStream* file = tagweavenewFileInputStreamFILE(fmemopen(memory, 9, "r"));
  EXPECT_EQ(tagweavegetFileInputStreamFD(file), -1);
  EXPECT_EQ(tagweavenewGZIPInputStream(file), nullptr);
  EXPECT_EQ(readAll(file, 4), "in memory");
  tagweavecloseFileInputStream(file);
  tagweavedeleteFileInputStream(file);

  // No memory for the gzip record: the duplicate descriptor is closed again.
  file = tagweavenewFileInputStreamString(plain.path.c_str());
  {
    FailingAllocation failing(1);
    errno = 0;
    EXPECT_EQ(tagweavenewGZIPInputStream(file), nullptr);
    EXPECT_EQ(errno, ENOMEM);
  }
  EXPECT_EQ(readAll(file, 100), kBytes);
  tagweavecloseFileInputStream(file);
  tagweavedeleteFileInputStream(file);
  EXPECT_EQ(openDescriptors(), descriptors);
}

TEST(TagweaveInputStreams, OpenFailures) {
  const TempFile plain(kBytes);
  const std::string missing = plain.path + ".missing";
  const int descriptors = openDescriptors();
  expectFailures<tagweaveInputStream>({
      {"missing file", [&] { return tagweavenewFileInputStreamString(missing.c_str()); }, ENOENT},
      {"null name", [] { return tagweavenewFileInputStreamString(nullptr); }, EINVAL},
      {"bad descriptor", [] { return tagweavenewFileInputStreamFD(-1); }, EBADF},
      {"bad gzip descriptor", [] { return tagweavenewGZIPInputStreamFD(-1); }, 0},
      {"no memory",
       [&] {
         FailingAllocation failing(1);
         return tagweavenewFileInputStreamString(plain.path.c_str());
       },
       ENOMEM},
      {"no memory for a gzip stream",
       [&] {
         FailingAllocation failing(1);
         return tagweavenewGZIPInputStreamFD(-1);
       },
       ENOMEM},
      {"no memory for a FILE's stream",
       [] {
         FailingAllocation failing(1);
         return tagweavenewFileInputStreamFILE(stdin);
       },
       ENOMEM},
  });
  EXPECT_EQ(openDescriptors(), descriptors);
}

TEST(TagweaveInputStreams, ReadErrors) {
  // A directory opens for reading, and every read of it fails.
  const std::string dir = testing::TempDir();
  tagweaveFileInputStream* file = tagweavenewFileInputStreamString(dir.c_str());
  ASSERT_NE(file, nullptr);
  char buffer[16];
  int read = tagweavereadFileInputStream(file, buffer, sizeof buffer);
  int error = tagweavegetFileInputStreamError(file);
  std::string text = tagweavegetFileInputStreamErrorString(file);
  EXPECT_EQ(read, -1);
  EXPECT_NE(error, 0);
  EXPECT_EQ(text, std::strerror(EISDIR));
  EXPECT_EQ(tagweavereadFileInputStreamChar(file), -1);
  EXPECT_EQ(tagweavegetFileInputStreamEOS(file), 0);
  tagweavecloseFileInputStream(file);
  tagweavedeleteFileInputStream(file);

  tagweaveGZIPInputStream* gzip = tagweavenewGZIPInputStreamFD(open(dir.c_str(), O_RDONLY));
  ASSERT_NE(gzip, nullptr);
  read = tagweavereadGZIPInputStream(gzip, buffer, sizeof buffer);
  error = tagweavegetGZIPInputStreamError(gzip);
  text = tagweavegetGZIPInputStreamErrorString(gzip);
  EXPECT_EQ(read, -1);
  EXPECT_EQ(error, EISDIR);  // zlib's Z_ERRNO turned into errno
  EXPECT_EQ(text, std::strerror(EISDIR));
  EXPECT_FALSE(tagweave_detail::damagedGzipInput(gzip));
  tagweavecloseGZIPInputStream(gzip);
  tagweavedeleteGZIPInputStream(gzip);

  // Counts that do not fit a buffer are refused; a count of 0 reads nothing.
  const TempFile plain(kBytes);
  for (const auto& opener : kInputOpeners) {
    if (opener.gzip) continue;
    tagweaveInputStream* is = opener.open(plain);
    errno = 0;
    EXPECT_EQ(tagweavereadInputStream(is, buffer, -1), -1) << opener.name;
    EXPECT_EQ(errno, EINVAL) << opener.name;
    errno = 0;
    EXPECT_EQ(tagweavereadInputStream(is, nullptr, 4), -1) << opener.name;
    EXPECT_EQ(errno, EINVAL) << opener.name;
    EXPECT_EQ(tagweavereadInputStream(is, buffer, 0), 0) << opener.name;
    EXPECT_EQ(readAll(is, 64), kBytes) << opener.name;
    tagweavecloseInputStream(is);
    tagweavedeleteInputStream(is);
  }
}

// Damaged gzip data, wherever the damage lies, are told from a failure of the system and from
// sound data, with zlib's reason as the error text.
TEST(TagweaveInputStreams, DamagedGzipData) {
  const std::string sound = gzipdamage::compressed(kBytes);
  const TempFile plain(kBytes);
  tagweaveInputStream* file = tagweavenewFileInputStreamString(plain.path.c_str());
  EXPECT_EQ(readAll(file, 64), kBytes);
  EXPECT_FALSE(tagweave_detail::damagedGzipInput(file));
  tagweavecloseInputStream(file);
  tagweavedeleteInputStream(file);
  for (bool damage : {false, true})
    for (const gzipdamage::Kind& kind : gzipdamage::kinds) {
      const TempFile gz(damage ? gzipdamage::damaged(sound, kind.damage) : sound);
      tagweaveInputStream* is = tagweavenewGZIPInputStreamFD(gz.descriptor());
      readAll(is, 64);
      EXPECT_EQ(tagweave_detail::damagedGzipInput(is), damage) << kind.name;
      const std::string text = tagweavegetInputStreamErrorString(is);
      EXPECT_TRUE(!damage || matches(text, gzipdamage::reasonPattern))
          << kind.name << ": " << text;
      tagweavecloseInputStream(is);
      tagweavedeleteInputStream(is);
    }
}

// Gzip data cut short are an error wherever they end, at the lengths where zlib's own reader
// took them for a whole file too: the read gives the end, and the error number and text tell.
// Fewer than two bytes hold no gzip magic: they are plain data, passed through.
TEST(TagweaveInputStreams, GzipCutAtAnyLengthIsAnError) {
  const std::string text = gzipdamage::lines(50000);
  const std::string gz = gzipdamage::compressed(text);
  ASSERT_GE(gzipdamage::windowCuts(gz).size(), 3u);
  const TempFile file(gz);
  std::vector<std::size_t> wrong;
  // The file is cut shorter and shorter in place: rewriting it whole each time costs a flush.
  for (std::size_t length = gz.size(); length >= 2; --length) {
    ASSERT_EQ(truncate(file.path.c_str(), static_cast<off_t>(length)), 0);
    tagweaveInputStream* is = tagweavenewGZIPInputStreamFD(file.descriptor());
    const std::string got = readAll(is, 8192);
    const std::string reason = tagweavegetInputStreamErrorString(is);
    const bool ended = tagweavegetInputStreamEOS(is) != 0;
    const int error = tagweavegetInputStreamError(is);
    const bool damaged = tagweave_detail::damagedGzipInput(is);
    const int closed = tagweavecloseInputStream(is);
    tagweavedeleteInputStream(is);
    const bool right =
        ended && (length == gz.size()
                      ? got == text && error == 0 && reason.empty() && closed == 0
                      : text.compare(0, got.size(), got) == 0 && damaged && error == Z_BUF_ERROR &&
                            reason == "unexpected end of file" && closed == Z_BUF_ERROR);
    if (!right) wrong.push_back(length);
  }
  EXPECT_TRUE(wrong.empty()) << wrong.size() << " lengths read wrong, the longest "
                             << (wrong.empty() ? 0 : wrong.front()) << " of " << gz.size();
}

// The end of a member is the end of the input only where no byte follows: a first magic byte
// alone after a member is a member cut short, and one that is the last byte of a read of the
// decoder begins the next member.
TEST(TagweaveInputStreams, GzipMembersCutAroundTheirEnd) {
  for (const gzipdamage::MemberCut& c : gzipdamage::cutsAroundMemberEnds("second member\n")) {
    const TempFile file(c.bytes);
    tagweaveInputStream* is = tagweavenewGZIPInputStreamFD(file.descriptor());
    const std::string got = readAll(is, 8192);
    EXPECT_NE(tagweavegetInputStreamEOS(is), 0) << c.what;
    EXPECT_EQ(tagweavegetInputStreamError(is), c.whole ? 0 : Z_BUF_ERROR) << c.what;
    EXPECT_STREQ(tagweavegetInputStreamErrorString(is), c.whole ? "" : "unexpected end of file")
        << c.what;
    EXPECT_EQ(tagweave_detail::damagedGzipInput(is), !c.whole) << c.what;
    EXPECT_EQ(tagweavecloseInputStream(is), c.whole ? 0 : Z_BUF_ERROR) << c.what;
    tagweavedeleteInputStream(is);
    if (c.whole)
      EXPECT_EQ(got, c.text) << c.what;
    else
      EXPECT_EQ(c.text.compare(0, got.size(), got), 0) << c.what;
  }
}

// The operations of one input kind (or the generic ones), with the results of a wrong record.
#define TW_INPUT_CALLS(Kind, eos, error)                                                        \
  std::vector<std::pair<Call<tagweaveInputStream>, std::string>> {                              \
    {[](tagweaveInputStream* s) {                                                               \
       char b[4];                                                                               \
       return n(tagweaveread##Kind(s, b, 4));                                                   \
     },                                                                                         \
     "-1"},                                                                                     \
        {[](tagweaveInputStream* s) { return n(tagweaveread##Kind##Char(s)); }, "-1"},          \
        {[](tagweaveInputStream* s) { return n(tagweaveget##Kind##EOS(s)); }, eos},             \
        {[](tagweaveInputStream* s) { return n(tagweaveget##Kind##Error(s)); }, error},         \
        {[](tagweaveInputStream* s) { return std::string(tagweaveget##Kind##ErrorString(s)); }, \
         kInvalid},                                                                             \
        {[](tagweaveInputStream* s) {                                                           \
           tagweavedelete##Kind(s);                                                             \
           return std::string("deleted");                                                       \
         },                                                                                     \
         "deleted"},                                                                            \
  }

TEST(TagweaveInputStreams, WrongRecords) {
  const TempFile plain(kBytes);
  tagweaveInputStream* file = tagweavenewFileInputStreamString(plain.path.c_str());
  tagweaveInputStream* gzip = tagweavenewGZIPInputStreamFD(plain.descriptor());
  tagweaveInputStream* closedFile = tagweavenewFileInputStreamString(plain.path.c_str());
  tagweaveInputStream* closedGzip = tagweavenewGZIPInputStreamFD(plain.descriptor());
  tagweavecloseInputStream(closedFile);
  tagweavecloseInputStream(closedGzip);
  tagweaveInputStream* overNull = tagweavenewFileInputStreamFILE(nullptr);
  Owned<tagweaveString> string(str("not a stream"));
  FILE* sink = std::tmpfile();
  tagweaveFileOutputStream* output = tagweavenewFileOutputStreamFILE(sink);
  auto* notStream = asStream<tagweaveInputStream>(string.get());

  auto fileCalls = TW_INPUT_CALLS(FileInputStream, "-1", "-1");
  fileCalls.push_back(
      {[](tagweaveInputStream* s) { return n(tagweavecloseFileInputStream(s)); }, "-1"});
  fileCalls.push_back(
      {[](tagweaveInputStream* s) { return n(tagweavegetFileInputStreamFD(s)); }, "-1"});
  auto gzipCalls = TW_INPUT_CALLS(GZIPInputStream, "1", n(EINVAL));
  gzipCalls.push_back(
      {[](tagweaveInputStream* s) { return n(tagweavecloseGZIPInputStream(s)); }, "-1"});
  auto genericCalls = TW_INPUT_CALLS(InputStream, "-1", "-1");
  genericCalls.push_back(
      {[](tagweaveInputStream* s) { return n(tagweavecloseInputStream(s)); }, "-1"});
  expectWrongResults<tagweaveInputStream>(
      "file", fileCalls, {{"null", nullptr}, {"gzip", gzip}, {"string", notStream}});
  expectWrongResults<tagweaveInputStream>(
      "gzip", gzipCalls, {{"null", nullptr}, {"file", file}, {"string", notStream}});
  expectWrongResults<tagweaveInputStream>("generic", genericCalls,
                                          {{"null", nullptr},
                                           {"string", notStream},
                                           {"output", asStream<tagweaveInputStream>(output)}});
  // A closed stream (or one over no FILE) answers as a wrong record, but closes with 0.
  fileCalls.pop_back();
  fileCalls.pop_back();
  fileCalls.pop_back();  // not its deletion either
  gzipCalls.pop_back();
  gzipCalls.pop_back();
  expectWrongResults<tagweaveInputStream>("file", fileCalls,
                                          {{"closed file", closedFile}, {"null FILE", overNull}});
  expectWrongResults<tagweaveInputStream>("gzip", gzipCalls, {{"closed gzip", closedGzip}});
  EXPECT_EQ(tagweavecloseInputStream(closedFile), 0);
  EXPECT_EQ(tagweavecloseInputStream(closedGzip), 0);
  EXPECT_EQ(tagweavecloseInputStream(overNull), 0);

  // The kind tests never touch errno.
  errno = 0;
  for (const tagweaveObject* obj : {static_cast<const tagweaveObject*>(nullptr),
                                    static_cast<const tagweaveObject*>(string.get()),
                                    static_cast<const tagweaveObject*>(output)}) {
    EXPECT_EQ(tagweaveisFileInputStream(obj) + tagweaveisGZIPInputStream(obj) +
                  tagweaveisInputStream(obj),
              0);
  }
  EXPECT_EQ(tagweaveisFileInputStream(gzip), 0);
  EXPECT_EQ(tagweaveisGZIPInputStream(file), 0);
  EXPECT_EQ(
      tagweaveisGZIPInputStream(gzip) + tagweaveisInputStream(gzip) + tagweaveisInputStream(file),
      3);
  EXPECT_EQ(errno, 0);

  for (tagweaveInputStream* is : {file, gzip, closedFile, closedGzip, overNull}) {
    tagweavecloseInputStream(is);
    tagweavedeleteInputStream(is);
  }
  tagweavedeleteFileOutputStream(output);
  std::fclose(sink);
}

}  // namespace
