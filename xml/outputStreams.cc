// The file, gzip and print output streams, the generic operations over the three, and the
// print stream's text and number printing.
#include "outputStreams.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "streamFiles.h"

namespace tw = tagweave_detail;

TW_FILE_STREAM_OPERATIONS(FileOutputStream, tagweaveOutputStream, "w")
TW_GZIP_STREAM_OPERATIONS(GZIPOutputStream, tagweaveOutputStream, tw::openGzipOutput,
                          FileOutputStream)

int tagweavewriteFileOutputStream(tagweaveOutputStream* os, const void* data, int count) {
  // Null for a record of another kind or a stream already closed, either of which gives -1 here.
  auto* stream = tw::openStreamOf<tagweaveFileOutputStream>(os);
  // Rejects a negative count or a null buffer, so the cast of `count` to a size below keeps its
  // value.
  if (!stream || !tw::validBuffer(data, count)) return -1;
  std::size_t written = std::fwrite(data, 1, count, stream->file);
  // A return of 0 is either a zero count or a failed write; the file's error indicator tells them
  // apart. For example, a count of 0 on a healthy file gives 0, and a write refused by the system
  // gives -1.
  if (written == 0) return std::ferror(stream->file) ? -1 : 0;
  // The count written never exceeds `count`, an int, so the cast cannot overflow.
  return static_cast<int>(written);
}

int tagweavewriteFileOutputStreamChar(tagweaveOutputStream* os, int c) {
  auto* stream = tw::openStreamOf<tagweaveFileOutputStream>(os);
  return stream ? std::fputc(c, stream->file) : -1;
}

int tagweaveflushFileOutputStream(tagweaveOutputStream* os) {
  auto* stream = tw::openStreamOf<tagweaveFileOutputStream>(os);
  return stream ? std::fflush(stream->file) : -1;
}

int tagweavewriteGZIPOutputStream(tagweaveOutputStream* os, const void* data, int count) {
  auto* stream = tw::openStreamOf<tagweaveGZIPOutputStream>(os);
  if (!stream || !tw::validBuffer(data, count)) return -1;
  // The count is known to be non-negative here, so the unsigned cast keeps its value.
  int written = gzwrite(stream->file, data, static_cast<unsigned>(count));
  // zlib reports failure as 0, which becomes -1; a zero count also yields 0 from gzwrite and so -1
  // here.
  return written == 0 ? -1 : written;
}

int tagweavewriteGZIPOutputStreamChar(tagweaveOutputStream* os, int c) {
  auto* stream = tw::openStreamOf<tagweaveGZIPOutputStream>(os);
  return stream ? gzputc(stream->file, c) : -1;
}

int tagweaveflushGZIPOutputStream(tagweaveOutputStream* os) {
  auto* stream = tw::openStreamOf<tagweaveGZIPOutputStream>(os);
  // Z_SYNC_FLUSH pushes all pending compressed output to the file without ending the gzip stream,
  // so writing can go on afterwards.
  return stream ? gzflush(stream->file, Z_SYNC_FLUSH) : -1;
}

// The new print stream takes `os` as the stream below it; deleting the print stream deletes `os`
// as well.
tagweavePrintStream* tagweavenewPrintStream(tagweaveOutputStream* os) {
  if (!tagweaveisOutputStream(os)) {
    errno = EINVAL;
    return nullptr;
  }
  // Null when allocation fails; the record is then not built and `os` stays with the caller.
  auto* ps = tw::allocateRecord<tagweavePrintStream>();
  if (ps) ps->os = os;
  return ps;
}

int tagweaveisPrintStream(const tagweaveObject* obj) {
  return tw::as<tagweavePrintStream>(obj) ? 1 : 0;
}

int tagweaveisOutputStream(const tagweaveObject* obj) {
  return tagweaveisFileOutputStream(obj) || tagweaveisGZIPOutputStream(obj) ||
                 tagweaveisPrintStream(obj)
             ? 1
             : 0;
}

// The operations that a print stream does through the stream below it and that the generic
// functions forward by kind: TW_OPERATION(result type, verb, suffix, result of a print stream
// function on a wrong record, result of a generic function on a wrong record, parameters,
// arguments).
#define TW_DISPATCHED_OPERATIONS                                                               \
  TW_OPERATION(int, write, , -1, -1, (tagweaveOutputStream * os, const void* data, int count), \
               (os, data, count))                                                              \
  TW_OPERATION(int, write, Char, -1, -1, (tagweaveOutputStream * os, int c), (os, c))          \
  TW_OPERATION(int, flush, , -1, -1, (tagweaveOutputStream * os), (os))                        \
  TW_OPERATION(int, close, , -1, -1, (tagweaveOutputStream * os), (os))                        \
  TW_OPERATION(int, get, Error, EINVAL, -1, (const tagweaveOutputStream* os), (os))            \
  TW_OPERATION(const char*, get, ErrorString, tw::wrongKindText(), tw::wrongKindText(),        \
               (const tagweaveOutputStream* os), (os))                                         \
  TW_OPERATION(int, get, EOS, 1, -1, (const tagweaveOutputStream* os), (os))

// The print stream's: the same call on the stream below.
#define TW_OPERATION(Result, verb, suffix, wrongPrint, wrongAny, params, args) \
  Result tagweave##verb##PrintStream##suffix params {                          \
    const auto* ps = tw::streamOf<tagweavePrintStream>(os);                    \
    if (!ps) return wrongPrint;                                                \
    os = ps->os;                                                               \
    return tagweave##verb##OutputStream##suffix args;                          \
  }
// Each print stream function checks its own kind, swaps in the stream below and calls the generic
// function on it, so a chain of print streams recurses down to the file or gzip stream at its
// bottom. The generic functions are defined after these and are reached through their declarations
// in the header.
TW_DISPATCHED_OPERATIONS
#undef TW_OPERATION

// The generic ones: file, gzip, then print stream.
#define TW_OPERATION(Result, verb, suffix, wrongPrint, wrongAny, params, args)                \
  Result tagweave##verb##OutputStream##suffix params {                                        \
    if (tagweaveisFileOutputStream(os)) return tagweave##verb##FileOutputStream##suffix args; \
    if (tagweaveisGZIPOutputStream(os)) return tagweave##verb##GZIPOutputStream##suffix args; \
    if (tagweaveisPrintStream(os)) return tagweave##verb##PrintStream##suffix args;           \
    errno = EINVAL;                                                                           \
    return wrongAny;                                                                          \
  }
TW_DISPATCHED_OPERATIONS
#undef TW_OPERATION
#undef TW_DISPATCHED_OPERATIONS

void tagweavedeletePrintStream(tagweaveOutputStream* os) {
  // Deleting goes down the chain first: the stream below is deleted, then this record is freed. No
  // file is closed.
  auto* ps = tw::streamOf<tagweavePrintStream>(os);
  if (!ps) return;
  tagweavedeleteOutputStream(ps->os);
  std::free(ps);
}

// The kinds are tested in the same order as the generic operations: file, gzip, then print stream.
void tagweavedeleteOutputStream(tagweaveOutputStream* os) {
  if (tagweaveisFileOutputStream(os))
    tagweavedeleteFileOutputStream(os);
  else if (tagweaveisGZIPOutputStream(os))
    tagweavedeleteGZIPOutputStream(os);
  else if (tagweaveisPrintStream(os))
    tagweavedeletePrintStream(os);
  else
    errno = EINVAL;
}

void tagweaveprintPrintStreamChar(tagweaveOutputStream* ps, char c) {
  // Passing the char through unsigned char stops a byte above 127 from becoming a negative int.
  // For example, a signed 0xFF would otherwise arrive as -1, the value of EOF.
  tagweavewritePrintStreamChar(ps, static_cast<unsigned char>(c));
}

void tagweaveprintPrintStreamLn(tagweaveOutputStream* ps) {
  tagweaveprintPrintStreamChar(ps, '\n');
}

// The write functions take an int count, so a longer run is cut into pieces of at most INT_MAX
// bytes. For example, INT_MAX + 10 bytes go out as INT_MAX, then 10. The results of the writes are
// not checked.
void tagweave_detail::writeInPieces(tagweaveOutputStream* ps, const char* bytes, std::size_t size) {
  while (size > 0) {
    int piece = static_cast<int>(std::min<std::size_t>(size, INT_MAX));
    tagweavewritePrintStream(ps, bytes, piece);
    bytes += piece;
    size -= piece;
  }
}

void tagweaveprintPrintStreamString(tagweaveOutputStream* ps, const char* s) {
  // The kind is checked before strlen, so a wrong record writes nothing; a null string also writes
  // nothing.
  if (tw::streamOf<tagweavePrintStream>(ps) && s) tw::writeInPieces(ps, s, std::strlen(s));
}

namespace {

template <class N>
void printNumber(tagweaveOutputStream* ps, const char* format, N n) {
  // 1024 bytes hold the longest output of these formats: the largest double under "%f" is 309
  // digits plus ".000000". snprintf truncates anything longer in any case.
  char buffer[1024];
  std::snprintf(buffer, sizeof buffer, format, n);
  tagweaveprintPrintStreamString(ps, buffer);
}

}  // namespace

void tagweaveprintPrintStreamInt(tagweaveOutputStream* ps, int n) { printNumber(ps, "%d", n); }

void tagweaveprintPrintStreamUnsignedInt(tagweaveOutputStream* ps, unsigned int n) {
  printNumber(ps, "%u", n);
}

void tagweaveprintPrintStreamLong(tagweaveOutputStream* ps, long n) { printNumber(ps, "%ld", n); }

void tagweaveprintPrintStreamDouble(tagweaveOutputStream* ps, double x) {
  printNumber(ps, "%f", x);
}

void tagweaveprintPrintStreamFloat(tagweaveOutputStream* ps, float x) {
  // The float is promoted to double and printed as "%f".
  tagweaveprintPrintStreamDouble(ps, x);
}
