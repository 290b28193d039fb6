// The output streams: the document written through every kind, the caller's FILE left usable,
// the gzip stream that takes a file stream's place, write failures, and the results and errno
// of wrong records.
#include "StreamTestUtil.h"

using namespace tagweave_test;

namespace {

// A print stream over `os`, with the fixture printed indented, the stream flushed, closed
// through the print stream and deleted.
void printFixtureOn(tagweaveOutputStream* os) {
  // ASSERT_NE returns from this void function, so a null stream skips the rest instead of being
  // wrapped.
  ASSERT_NE(os, nullptr);
  // The print stream takes os over: deleting ps at the end disposes of os as well.
  tagweavePrintStream* ps = tagweavenewPrintStream(os);
  Owned<tagweaveDocument> document(fixtureDocument());
  tagweaveprettyPrintObject(ps, document.get());
  // Flushing pushes every printed byte down to the file; a clean stream then reports error 0, an
  // empty error text and no end of stream.
  EXPECT_EQ(tagweaveflushOutputStream(ps), 0);
  EXPECT_EQ(tagweavegetOutputStreamError(ps), 0);
  EXPECT_STREQ(tagweavegetOutputStreamErrorString(ps), "");
  EXPECT_EQ(tagweavegetOutputStreamEOS(ps), 0);
  EXPECT_EQ(tagweaveclosePrintStream(ps), 0);
  // Closing a second time succeeds again with 0.
  EXPECT_EQ(tagweaveclosePrintStream(ps), 0);
  errno = 0;
  // A write on the closed stream is refused with -1 and errno EINVAL.
  EXPECT_EQ(tagweavewriteOutputStream(ps, "x", 1), -1);  // closed below
  EXPECT_EQ(errno, EINVAL);
  tagweavedeletePrintStream(ps);
}

TEST(TagweaveOutputStreams, EveryKindWritesTheDocument) {
  // gzip tells whether the opener's file must start with the gzip magic bytes 1f 8b.
  const struct {
    const char* name;
    bool gzip;
    std::function<tagweaveOutputStream*(const TempFile&)> open;
  } openers[] = {
      {"file by name", false,
       [](const TempFile& f) { return tagweavenewFileOutputStreamString(f.path.c_str()); }},
      {"file by descriptor", false,
       [](const TempFile& f) { return tagweavenewFileOutputStreamFD(f.descriptor(O_WRONLY)); }},
      {"file over a FILE", false,
       [](const TempFile& f) {
         return tagweavenewFileOutputStreamFILE(std::fopen(f.path.c_str(), "w"));
       }},
      {"gzip by descriptor", true,
       [](const TempFile& f) { return tagweavenewGZIPOutputStreamFD(f.descriptor(O_WRONLY)); }},
      {"gzip in place of a file stream", true,
       [](const TempFile& f) {
         return tagweavenewGZIPOutputStream(tagweavenewFileOutputStreamString(f.path.c_str()));
       }},
      {"print stream over a print stream", false,
       [](const TempFile& f) {
         return tagweavenewPrintStream(tagweavenewFileOutputStreamString(f.path.c_str()));
       }},
  };
  // The open descriptor count is taken before the loop and compared after it, so nothing an
  // opener's stream opened or was given may stay open.
  const int descriptors = openDescriptors();
  for (const auto& opener : openers) {
    const TempFile file;
    printFixtureOn(opener.open(file));
    const std::string raw = file.raw();
    // Only the gzip openers may produce the magic bytes; the print stream over a print stream
    // writes plain text.
    EXPECT_EQ(raw.compare(0, 2, "\x1f\x8b") == 0, opener.gzip) << opener.name;
    // The gzip input stream reads the plain files too, so one reader checks every opener against
    // the indented fixture.
    tagweaveInputStream* is = tagweavenewGZIPInputStreamFD(file.descriptor());
    EXPECT_EQ(readAll(is, 100), kFixtureIndented) << opener.name;
    tagweavecloseInputStream(is);
    tagweavedeleteInputStream(is);
  }
  EXPECT_EQ(openDescriptors(), descriptors);
}

TEST(TagweaveOutputStreams, DeletingAPrintStreamLeavesTheCallersFileUsable) {
  // The caller owns this FILE and closes it at the end.
  FILE* file = std::tmpfile();
  tagweaveFileOutputStream* os = tagweavenewFileOutputStreamFILE(file);
  // The stream reports the FILE's own descriptor.
  EXPECT_EQ(tagweavegetFileOutputStreamFD(os), fileno(file));
  tagweavePrintStream* outer = tagweavenewPrintStream(tagweavenewPrintStream(os));
  tagweaveprintPrintStreamString(outer, "abc");
  // Deleted without being closed: the FILE stays open, and "abc" has reached it before the
  // caller's "def".
  tagweavedeletePrintStream(outer);  // both print streams and the file stream record go
  EXPECT_GE(std::fputs("def", file), 0);
  EXPECT_EQ(contentsOf(file), "abcdef");
  std::fclose(file);

  // The same with the FILE functions of the printers.
  file = std::tmpfile();
  Owned<tagweaveString> text(str("<"));
  // Both FILE printers write '<' as the character reference "&#60;" and leave the file open for
  // the next write.
  tagweaveprint(file, text.get());
  tagweaveprettyPrint(file, text.get());
  EXPECT_GE(std::fputs("!", file), 0);
  EXPECT_EQ(contentsOf(file), "&#60;&#60;!");
  std::fclose(file);
}

// What the file stream held back comes first, then the gzip member.
TEST(TagweaveOutputStreams, GzipInPlaceOfAFileStreamKeepsWhatItHeldBack) {
  const TempFile file;
  tagweaveFileOutputStream* os = tagweavenewFileOutputStreamString(file.path.c_str());
  // "head\n" is accepted but held back in the file stream.
  EXPECT_EQ(tagweavewriteFileOutputStream(os, "head\n", 5), 5);
  // The gzip stream takes the file stream's place; the held bytes go out first, so the raw file
  // begins with them and then the magic bytes.
  tagweaveGZIPOutputStream* gzip = tagweavenewGZIPOutputStream(os);
  ASSERT_NE(gzip, nullptr);
  EXPECT_EQ(tagweavewriteGZIPOutputStream(gzip, "body", 4), 4);
  // Writing one character returns that character.
  EXPECT_EQ(tagweavewriteGZIPOutputStreamChar(gzip, '!'), '!');
  EXPECT_EQ(tagweavecloseGZIPOutputStream(gzip), 0);
  tagweavedeleteGZIPOutputStream(gzip);

  const std::string raw = file.raw();
  EXPECT_EQ(raw.substr(0, 7), "head\n\x1f\x8b");
  int fd = file.descriptor();
  // The gzip member starts after the five plain bytes, so the descriptor is moved there before the
  // input stream reads it.
  lseek(fd, 5, SEEK_SET);
  tagweaveInputStream* is = tagweavenewGZIPInputStreamFD(fd);
  EXPECT_EQ(readAll(is, 100), "body!");
  tagweavecloseInputStream(is);
  tagweavedeleteInputStream(is);

  // What the file stream holds back cannot be written: no gzip stream, the file stream stays.
  os = tagweavenewFileOutputStreamString("/dev/full");
  ASSERT_NE(os, nullptr);
  // Writing to /dev/full succeeds at first because the four bytes are only held.
  EXPECT_EQ(tagweavewriteFileOutputStream(os, "held", 4), 4);
  errno = 0;
  // Replacing the stream forces the held bytes out; that write fails with ENOSPC, no gzip stream
  // is made, and os is still the caller's file output stream, its error set, to close and delete.
  EXPECT_EQ(tagweavenewGZIPOutputStream(os), nullptr);
  EXPECT_EQ(errno, ENOSPC);
  EXPECT_EQ(tagweaveisFileOutputStream(os), 1);
  EXPECT_NE(tagweavegetFileOutputStreamError(os), 0);
  tagweavecloseFileOutputStream(os);
  tagweavedeleteFileOutputStream(os);

  // Only a file output stream can be replaced; a failure leaves the stream given alone.
  tagweaveGZIPOutputStream* other = tagweavenewGZIPOutputStreamFD(file.descriptor(O_WRONLY));
  errno = 0;
  // A stream other than a file output stream is refused with EINVAL; the gzip stream passed in
  // still closes with 0.
  EXPECT_EQ(tagweavenewGZIPOutputStream(other), nullptr);
  EXPECT_EQ(errno, EINVAL);
  EXPECT_EQ(tagweavecloseGZIPOutputStream(other), 0);
  tagweavedeleteGZIPOutputStream(other);
}

TEST(TagweaveOutputStreams, ConstructorFailures) {
  const TempFile file;
  // Counted before the cases run and compared at the end, so no failing constructor may leave a
  // descriptor open.
  const int descriptors = openDescriptors();
  Owned<tagweaveString> string(str("not a stream"));
  tagweaveFileInputStream* input = tagweavenewFileInputStreamString(file.path.c_str());
  // Each case names a constructor call and the errno it must set on failure; the string and the
  // input stream are records of the wrong kind for a print stream.
  expectFailures<tagweaveOutputStream>({
      {"directory", [] { return tagweavenewFileOutputStreamString(testing::TempDir().c_str()); },
       EISDIR},
      {"null name", [] { return tagweavenewFileOutputStreamString(nullptr); }, EINVAL},
      {"bad descriptor", [] { return tagweavenewFileOutputStreamFD(-1); }, EBADF},
      {"bad gzip descriptor", [] { return tagweavenewGZIPOutputStreamFD(-1); }, 0},
      {"print stream over nothing", [] { return tagweavenewPrintStream(nullptr); }, EINVAL},
      {"print stream over a string",
       [&] { return tagweavenewPrintStream(asStream<tagweaveOutputStream>(string.get())); },
       EINVAL},
      {"print stream over an input stream",
       [&] { return tagweavenewPrintStream(asStream<tagweaveOutputStream>(input)); }, EINVAL},
      {"gzip over nothing", [] { return tagweavenewGZIPOutputStream(nullptr); }, EINVAL},
      {"no memory",
       [&] {
         FailingAllocation failing(1);
         return tagweavenewFileOutputStreamString(file.path.c_str());
       },
       ENOMEM},
  });
  // Over stdout; this stream is only deleted at the end, never closed, so stdout stays open.
  tagweaveFileOutputStream* os = tagweavenewFileOutputStreamFILE(stdout);
  {
    FailingAllocation failing(1);
    errno = 0;
    // With the first allocation failing the print stream is not made, errno is ENOMEM, and os
    // stays with the caller.
    EXPECT_EQ(tagweavenewPrintStream(os), nullptr);
    EXPECT_EQ(errno, ENOMEM);
  }
  tagweavedeleteFileOutputStream(os);
  tagweavecloseFileInputStream(input);
  tagweavedeleteFileInputStream(input);
  EXPECT_EQ(openDescriptors(), descriptors);
}

TEST(TagweaveOutputStreams, WriteResultsAndErrors) {
  // Counts: 0 writes nothing (a gzip stream says -1), a negative or bufferless count is refused.
  const TempFile scratch;
  tagweaveFileOutputStream* os = tagweavenewFileOutputStreamString(scratch.path.c_str());
  tagweaveGZIPOutputStream* gz = tagweavenewGZIPOutputStreamFD(scratch.descriptor(O_WRONLY));
  // A zero count writes nothing: the file stream returns 0 while the gzip stream returns -1.
  EXPECT_EQ(tagweavewriteFileOutputStream(os, "", 0), 0);
  EXPECT_EQ(tagweavewriteGZIPOutputStream(gz, "", 0), -1);
  for (tagweaveOutputStream* s :
       {static_cast<tagweaveOutputStream*>(os), static_cast<tagweaveOutputStream*>(gz)}) {
    errno = 0;
    // Through the generic write both kinds refuse a negative count or a null buffer with EINVAL.
    EXPECT_EQ(tagweavewriteOutputStream(s, "x", -1), -1);
    EXPECT_EQ(errno, EINVAL);
    errno = 0;
    EXPECT_EQ(tagweavewriteOutputStream(s, nullptr, 1), -1);
    EXPECT_EQ(errno, EINVAL);
    // The generic close and delete serve both kinds.
    tagweavecloseOutputStream(s);
    tagweavedeleteOutputStream(s);
  }

  // A file open for reading only: the write fails and says why, through a print stream too.
  const TempFile file("existing");
  tagweavePrintStream* ps =
      tagweavenewPrintStream(tagweavenewFileOutputStreamFILE(std::fopen(file.path.c_str(), "r")));
  int written = tagweavewritePrintStream(ps, "x", 1);
  // The message is copied straight after the failed write so the check sees that write's error.
  std::string text = tagweavegetPrintStreamErrorString(ps);
  EXPECT_EQ(written, -1);
  EXPECT_EQ(text, std::strerror(EBADF));
  EXPECT_NE(tagweavegetPrintStreamError(ps), 0);
  // The character write reports the failure as EOF.
  EXPECT_EQ(tagweavewritePrintStreamChar(ps, 'x'), EOF);
  tagweaveclosePrintStream(ps);
  tagweavedeletePrintStream(ps);

  // zlib holds the bytes back; the flush fails with Z_ERRNO, reported as errno.
  ps = tagweavenewPrintStream(tagweavenewGZIPOutputStreamFD(file.descriptor(O_RDONLY)));
  EXPECT_EQ(tagweavewritePrintStream(ps, "x", 1), 1);
  int flushed = tagweaveflushPrintStream(ps);
  int error = tagweavegetPrintStreamError(ps);
  text = tagweavegetPrintStreamErrorString(ps);
  EXPECT_EQ(flushed, Z_ERRNO);
  EXPECT_EQ(error, EBADF);
  EXPECT_EQ(text, std::strerror(EBADF));
  // Close fails as well, and the file keeps its original contents.
  EXPECT_NE(tagweaveclosePrintStream(ps), 0);
  tagweavedeletePrintStream(ps);
  EXPECT_EQ(file.raw(), "existing");
}

// The operations of one output kind (or the generic ones), with the results of a wrong record.
#define TW_OUTPUT_CALLS(Kind, error, eos)                                                        \
  std::vector<std::pair<Call<tagweaveOutputStream>, std::string>> {                              \
    {[](tagweaveOutputStream* s) { return n(tagweavewrite##Kind(s, "x", 1)); }, "-1"},           \
        {[](tagweaveOutputStream* s) { return n(tagweavewrite##Kind##Char(s, 'x')); }, "-1"},    \
        {[](tagweaveOutputStream* s) { return n(tagweaveflush##Kind(s)); }, "-1"},               \
        {[](tagweaveOutputStream* s) { return n(tagweaveget##Kind##Error(s)); }, error},         \
        {[](tagweaveOutputStream* s) { return std::string(tagweaveget##Kind##ErrorString(s)); }, \
         kInvalid},                                                                              \
        {[](tagweaveOutputStream* s) { return n(tagweaveget##Kind##EOS(s)); }, eos},             \
        {[](tagweaveOutputStream* s) {                                                           \
           tagweavedelete##Kind(s);                                                              \
           return std::string("deleted");                                                        \
         },                                                                                      \
         "deleted"},                                                                             \
  }

// Each call list pairs a call with the text it must give on a record of the wrong kind: write,
// character write and flush -1, error and end of stream as given per kind, the error text
// kInvalid, and delete doing nothing.
TEST(TagweaveOutputStreams, WrongRecords) {
  const TempFile target;
  // One scratch FILE backs the file stream, the print stream and the input stream, so an empty
  // sink at the end shows no wrong call wrote anything.
  FILE* sink = std::tmpfile();
  tagweaveOutputStream* file = tagweavenewFileOutputStreamFILE(sink);
  tagweaveOutputStream* gzip = tagweavenewGZIPOutputStreamFD(target.descriptor(O_WRONLY));
  tagweaveOutputStream* print = tagweavenewPrintStream(tagweavenewFileOutputStreamFILE(sink));
  Owned<tagweaveString> string(str("not a stream"));
  auto* notStream = asStream<tagweaveOutputStream>(string.get());
  tagweaveFileInputStream* input = tagweavenewFileInputStreamFILE(sink);
  auto* inputStream = asStream<tagweaveOutputStream>(input);

  // The file calls also cover close and the descriptor getter, both -1 on a wrong record.
  auto fileCalls = TW_OUTPUT_CALLS(FileOutputStream, "-1", "-1");
  fileCalls.push_back(
      {[](tagweaveOutputStream* s) { return n(tagweavecloseFileOutputStream(s)); }, "-1"});
  fileCalls.push_back(
      {[](tagweaveOutputStream* s) { return n(tagweavegetFileOutputStreamFD(s)); }, "-1"});
  // For gzip and print streams a wrong record's error is EINVAL and its end of stream 1.
  auto gzipCalls = TW_OUTPUT_CALLS(GZIPOutputStream, n(EINVAL), "1");
  gzipCalls.push_back(
      {[](tagweaveOutputStream* s) { return n(tagweavecloseGZIPOutputStream(s)); }, "-1"});
  auto printCalls = TW_OUTPUT_CALLS(PrintStream, n(EINVAL), "1");
  printCalls.push_back(
      {[](tagweaveOutputStream* s) { return n(tagweaveclosePrintStream(s)); }, "-1"});
  auto genericCalls = TW_OUTPUT_CALLS(OutputStream, "-1", "-1");
  genericCalls.push_back(
      {[](tagweaveOutputStream* s) { return n(tagweavecloseOutputStream(s)); }, "-1"});
  // The text functions of a print stream write nothing and say EINVAL.
  for (auto text : std::vector<std::function<void(tagweaveOutputStream*)>>{
           [](tagweaveOutputStream* s) { tagweaveprintPrintStreamChar(s, 'x'); },
           [](tagweaveOutputStream* s) { tagweaveprintPrintStreamLn(s); },
           [](tagweaveOutputStream* s) { tagweaveprintPrintStreamString(s, "x"); },
           [](tagweaveOutputStream* s) { tagweaveprintPrintStreamInt(s, 1); },
           [](tagweaveOutputStream* s) { tagweaveprintPrintStreamUnsignedInt(s, 1); },
           [](tagweaveOutputStream* s) { tagweaveprintPrintStreamLong(s, 1); },
           [](tagweaveOutputStream* s) { tagweaveprintPrintStreamDouble(s, 1); },
           [](tagweaveOutputStream* s) { tagweaveprintPrintStreamFloat(s, 1); }})
    printCalls.push_back({[text](tagweaveOutputStream* s) {
                            text(s);
                            return std::string("printed");
                          },
                          "printed"});

  // Each kind's calls run against null, the other output kinds, a string and an input stream
  // passed as streams; the generic calls only against records that are not output streams.
  expectWrongResults<tagweaveOutputStream>(
      "file", fileCalls,
      {{"null", nullptr}, {"gzip", gzip}, {"print", print}, {"string", notStream}});
  expectWrongResults<tagweaveOutputStream>(
      "gzip", gzipCalls,
      {{"null", nullptr}, {"file", file}, {"print", print}, {"input", inputStream}});
  expectWrongResults<tagweaveOutputStream>(
      "print", printCalls,
      {{"null", nullptr}, {"file", file}, {"gzip", gzip}, {"string", notStream}});
  expectWrongResults<tagweaveOutputStream>(
      "generic", genericCalls, {{"null", nullptr}, {"string", notStream}, {"input", inputStream}});
  EXPECT_EQ(contentsOf(sink), "");

  errno = 0;
  for (const tagweaveObject* obj : {static_cast<const tagweaveObject*>(nullptr),
                                    static_cast<const tagweaveObject*>(string.get()),
                                    static_cast<const tagweaveObject*>(input)}) {
    // None of the four predicates accepts null, a string or an input stream.
    EXPECT_EQ(tagweaveisFileOutputStream(obj) + tagweaveisGZIPOutputStream(obj) +
                  tagweaveisPrintStream(obj) + tagweaveisOutputStream(obj),
              0);
  }
  EXPECT_EQ(
      tagweaveisOutputStream(file) + tagweaveisOutputStream(gzip) + tagweaveisOutputStream(print),
      3);
  // Kind predicates do not cross: a file stream is no print or gzip stream, and a print stream no
  // file stream.
  EXPECT_EQ(tagweaveisPrintStream(file) + tagweaveisFileOutputStream(print) +
                tagweaveisGZIPOutputStream(file),
            0);
  // The predicates leave errno untouched.
  EXPECT_EQ(errno, 0);

  // Closed: wrong for everything but close (0 again) and delete.
  tagweaveOutputStream* closedFile = tagweavenewFileOutputStreamFILE(std::tmpfile());
  EXPECT_EQ(tagweavecloseOutputStream(closedFile), 0);
  EXPECT_EQ(tagweavecloseOutputStream(gzip), 0);
  // The last three file calls are delete, close and the descriptor getter; the getter is added
  // back because a closed stream must refuse it too.
  fileCalls.resize(fileCalls.size() - 3);  // delete, close, descriptor
  fileCalls.push_back(
      {[](tagweaveOutputStream* s) { return n(tagweavegetFileOutputStreamFD(s)); }, "-1"});
  // The gzip list loses its delete and close calls.
  gzipCalls.resize(gzipCalls.size() - 2);
  expectWrongResults<tagweaveOutputStream>("file", fileCalls, {{"closed file", closedFile}});
  expectWrongResults<tagweaveOutputStream>("gzip", gzipCalls, {{"closed gzip", gzip}});
  // A second close on each still gives 0.
  EXPECT_EQ(tagweavecloseOutputStream(closedFile), 0);
  EXPECT_EQ(tagweavecloseOutputStream(gzip), 0);
  tagweavedeleteOutputStream(closedFile);

  // The file and print streams are deleted without being closed, which leaves sink open for the
  // fclose below.
  tagweavedeleteOutputStream(file);
  tagweavedeleteOutputStream(gzip);
  tagweavedeleteOutputStream(print);
  tagweavedeleteFileInputStream(input);
  std::fclose(sink);
}

}  // namespace
