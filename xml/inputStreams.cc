// The file and gzip input streams and the generic operations over both.
#include "inputStreams.h"

#include <new>

#include "GzipInput.h"
#include "streamFiles.h"

namespace tw = tagweave_detail;

// A negative descriptor gives null without touching errno; only a failed allocation sets ENOMEM.
ribozen::GzipInput* tw::openGzipInput(int fd) {
  if (fd < 0) return nullptr;
  auto* input = new (std::nothrow) ribozen::GzipInput(fd);
  if (!input) errno = ENOMEM;
  return input;
}

// The decoder is deleted whatever its close returns, so the caller must not use `input`
// afterwards; the close's result is passed on.
int tw::closeGzip(ribozen::GzipInput* input) {
  int result = input->close();
  delete input;
  return result;
}

int tw::gzipAtEnd(const ribozen::GzipInput* input) { return input->at_end() ? 1 : 0; }

// For Z_ERRNO the failure came from the system, so the system error number is given instead of
// zlib's code; any other code is zlib's own.
int tw::gzipErrorNumber(const ribozen::GzipInput* input) {
  return input->error() == Z_ERRNO ? input->system_error() : input->error();
}

const char* tw::gzipErrorText(const ribozen::GzipInput* input) { return input->message(); }

// The file kind opens its file with mode "r"; the gzip kind builds its decoder through
// openGzipInput.
TW_FILE_STREAM_OPERATIONS(FileInputStream, tagweaveInputStream, "r")
TW_GZIP_STREAM_OPERATIONS(GZIPInputStream, tagweaveInputStream, tw::openGzipInput, FileInputStream)

int tagweavereadFileInputStream(tagweaveInputStream* is, void* ptr, int nbytes) {
  auto* stream = tw::openStreamOf<tagweaveFileInputStream>(is);
  // A wrong or closed record, a null buffer or a negative count all give -1 before any read.
  if (!stream || !tw::validBuffer(ptr, nbytes)) return -1;
  std::size_t count = std::fread(ptr, 1, nbytes, stream->file);
  // fread gives 0 both at the end and on an error; ferror tells them apart, so the end gives 0. A
  // short count with an error set still gives that count.
  if (count == 0 && std::ferror(stream->file)) return -1;
  return static_cast<int>(count);
}

int tagweavereadFileInputStreamChar(tagweaveInputStream* is) {
  auto* stream = tw::openStreamOf<tagweaveFileInputStream>(is);
  // getc already returns the byte as an unsigned value and EOF (-1) at the end or on an error.
  return stream ? std::getc(stream->file) : -1;
}

int tagweavereadGZIPInputStream(tagweaveInputStream* is, void* ptr, int nbytes) {
  auto* stream = tw::openStreamOf<tagweaveGZIPInputStream>(is);
  if (!stream || !tw::validBuffer(ptr, nbytes)) return -1;
  return stream->file->read(ptr, nbytes);
}

int tagweavereadGZIPInputStreamChar(tagweaveInputStream* is) {
  auto* stream = tw::openStreamOf<tagweaveGZIPInputStream>(is);
  unsigned char byte;
  // The byte is read as unsigned, so 0xFF gives 255 rather than -1; any result but 1, whether the
  // end or an error, gives -1.
  return stream && stream->file->read(&byte, 1) == 1 ? byte : -1;
}

namespace {
// The decoder of `is` when it is an open gzip input stream, else null.
ribozen::GzipInput* decoderOf(const tagweaveInputStream* is) {
  // The kind is tested first, so a file stream is never taken as a gzip stream.
  if (!tagweaveisGZIPInputStream(is)) return nullptr;
  const auto* stream = tw::openStreamOf<tagweaveGZIPInputStream>(is);
  return stream ? stream->file : nullptr;
}
}  // namespace

bool tw::damagedGzipInput(const tagweaveInputStream* is) {
  const ribozen::GzipInput* input = decoderOf(is);
  return input && input->damaged();
}

bool tw::gzipInputOutOfMemory(const tagweaveInputStream* is) {
  const ribozen::GzipInput* input = decoderOf(is);
  return input && input->error() == Z_MEM_ERROR;
}

bool tw::checkGzipRest(tagweaveInputStream* is) {
  ribozen::GzipInput* input = decoderOf(is);
  return input && input->check_rest();
}

int tagweaveisInputStream(const tagweaveObject* obj) {
  return tagweaveisFileInputStream(obj) || tagweaveisGZIPInputStream(obj) ? 1 : 0;
}

// The generic operations: the file kind first, then the gzip kind; anything else is refused
// with EINVAL and the result `neither`.
#define TW_FORWARD(Result, verb, suffix, neither, params, args)                             \
  Result tagweave##verb##InputStream##suffix params {                                       \
    if (tagweaveisFileInputStream(is)) return tagweave##verb##FileInputStream##suffix args; \
    if (tagweaveisGZIPInputStream(is)) return tagweave##verb##GZIPInputStream##suffix args; \
    errno = EINVAL;                                                                         \
    return neither;                                                                         \
  }
// Each generic operation tries the file kind first, then the gzip kind.
TW_FORWARD(int, read, , -1, (tagweaveInputStream * is, void* ptr, int size), (is, ptr, size))
TW_FORWARD(int, read, Char, -1, (tagweaveInputStream * is), (is))
TW_FORWARD(int, get, EOS, -1, (const tagweaveInputStream* is), (is))
TW_FORWARD(int, get, Error, -1, (const tagweaveInputStream* is), (is))
TW_FORWARD(const char*, get, ErrorString, tw::wrongKindText(), (const tagweaveInputStream* is),
           (is))
TW_FORWARD(int, close, , -1, (tagweaveInputStream * is), (is))
#undef TW_FORWARD

void tagweavedeleteInputStream(tagweaveInputStream* is) {
  // Only the record is freed; an open file stays open.
  if (tagweaveisFileInputStream(is))
    tagweavedeleteFileInputStream(is);
  else if (tagweaveisGZIPInputStream(is))
    tagweavedeleteGZIPInputStream(is);
  else
    errno = EINVAL;
}
