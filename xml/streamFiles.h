// What the engine's input and output streams share. A stream record holds one handle, a
// buffered system file (file streams), the library's gzip decoder (gzip input streams) or a
// zlib stream (gzip output streams), and opens, queries,
// closes and frees it the same way whichever way the bytes go; the two macros at the end
// stamp these shared operations under each stream kind's own names. For the engine's stream
// and printing modules only.
//
// A stream whose handle is null (closed, or wrapped around a null FILE) answers every
// operation but close and delete as a record of the wrong kind would: errno EINVAL.
#pragma once

#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "internal.h"

namespace tagweave_detail {

// The stream of kind R, or null with errno EINVAL.
template <class R>
R* streamOf(tagweaveObject* s) {
  R* record = as<R>(s);
  if (!record) errno = EINVAL;
  return record;
}
template <class R>
const R* streamOf(const tagweaveObject* s) {
  const R* record = as<R>(s);
  if (!record) errno = EINVAL;
  return record;
}

// The same for a stream whose handle is open.
template <class R, class S>
auto openStreamOf(S* s) {
  auto* record = streamOf<R>(s);
  if (record && !record->file) {
    errno = EINVAL;
    return decltype(record){};
  }
  return record;
}

// A new stream of kind R over `handle`, which is not checked.
template <class R, class H>
R* streamOver(H handle) {
  R* record = allocateRecord<R>();
  if (record) record->file = handle;
  return record;
}

// A new stream of kind R over the handle that `open` gives; when it gives none the record is
// freed and null returned, errno as the open left it.
template <class R, class Open>
R* openStreamOver(Open open) {
  R* record = allocateRecord<R>();
  if (!record) return nullptr;
  record->file = open();
  if (!record->file) {
    int error = errno;
    std::free(record);
    errno = error;
    return nullptr;
  }
  return record;
}

// Closes the handle once and forgets it: the close's result, 0 for a closed stream.
template <class R, class Close>
int closeStream(tagweaveObject* s, Close close) {
  R* record = streamOf<R>(s);
  if (!record) return -1;
  if (!record->file) return 0;
  int result = close(record->file);
  record->file = nullptr;
  return result;
}

// Frees the record, never its handle.
template <class R>
void deleteStream(tagweaveObject* s) {
  if (R* record = streamOf<R>(s)) std::free(record);
}

// close(2) that leaves errno as it was.
void closeDescriptorKeepingErrno(int descriptor);

// A duplicate of the file's descriptor, once its pending bytes are on that descriptor (and,
// for a file being read, the descriptor is back at the byte the file would give next); -1
// with errno when the file cannot give one.
int duplicateDescriptor(FILE* file);

// The gzip stream that takes the place of the file stream `s` of kind F: it is made by
// `onDescriptor` over a duplicate descriptor, then the buffered file is closed and its record
// freed, so nothing of the file stream is left behind and only the gzip stream holds the file.
// On failure (errno set) `s` stays as it was.
template <class F, class G>
G* gzipStreamInPlaceOf(tagweaveObject* s, G* (*onDescriptor)(int)) {
  F* fileStream = openStreamOf<F>(s);
  if (!fileStream) return nullptr;
  int descriptor = duplicateDescriptor(fileStream->file);
  if (descriptor < 0) return nullptr;
  G* gzip = onDescriptor(descriptor);
  if (!gzip) {
    closeDescriptorKeepingErrno(descriptor);
    return nullptr;
  }
  std::fclose(fileStream->file);
  std::free(fileStream);
  return gzip;
}

// fopen that refuses a null name with EINVAL.
FILE* openNamedFile(const char* name, const char* mode);
// The system's text for EINVAL: what the error texts of a wrong record are.
const char* wrongKindText();
// "" while the file's error indicator is clear, else the system's text for errno.
const char* fileErrorText(FILE* file);
// The handle of a gzip stream over a descriptor: the decoder that reads it, or zlib's stream
// that writes it; null when it cannot be made (errno ENOMEM when memory ran out).
ribozen::GzipInput* openGzipInput(int fd);
gzFile openGzipOutput(int fd);
// Closes a handle (and frees it). The decoder: Z_OK, Z_BUF_ERROR for data it found cut
// short, Z_ERRNO when the system's close fails; zlib's stream: gzclose's result.
int closeGzip(ribozen::GzipInput* input);
int closeGzip(gzFile file);
// Non-zero once a read gave the end.
int gzipAtEnd(const ribozen::GzipInput* input);
int gzipAtEnd(gzFile file);
// 0 without an error (zlib's stream: also at the end of input); otherwise zlib's error number,
// or errno when that number is Z_ERRNO.
int gzipErrorNumber(const ribozen::GzipInput* input);
int gzipErrorNumber(gzFile file);
// zlib's message, or the system's text for errno when the error number is Z_ERRNO.
const char* gzipErrorText(const ribozen::GzipInput* input);
const char* gzipErrorText(gzFile file);
// False, with errno EINVAL, for a negative count or a null buffer of a positive count.
bool validBuffer(const void* buffer, int count);
// Writes `size` bytes on a print stream in pieces that fit the int count of a write; the
// results are not checked.
void writeInPieces(tagweaveOutputStream* ps, const char* bytes, std::size_t size);

}  // namespace tagweave_detail

// The operations of a file stream kind tagweave<Kind> (generic view View) that do not depend
// on the direction, with files opened in `mode`: tagweavenew<Kind>String, FILE and FD,
// tagweaveis<Kind>, tagweaveclose<Kind>, tagweaveget<Kind>Error, ErrorString, EOS and FD, and
// tagweavedelete<Kind>.
#define TW_FILE_STREAM_OPERATIONS(Kind, View, mode)                                           \
  tagweave##Kind* tagweavenew##Kind##String(const char* name) {                               \
    return tagweave_detail::openStreamOver<tagweave##Kind>(                                   \
        [&] { return tagweave_detail::openNamedFile(name, mode); });                          \
  }                                                                                           \
  tagweave##Kind* tagweavenew##Kind##FILE(FILE* f) {                                          \
    return tagweave_detail::streamOver<tagweave##Kind>(f);                                    \
  }                                                                                           \
  tagweave##Kind* tagweavenew##Kind##FD(int fd) {                                             \
    return tagweave_detail::openStreamOver<tagweave##Kind>([&] { return fdopen(fd, mode); }); \
  }                                                                                           \
  int tagweaveis##Kind(const tagweaveObject* obj) {                                           \
    return tagweave_detail::as<tagweave##Kind>(obj) ? 1 : 0;                                  \
  }                                                                                           \
  int tagweaveclose##Kind(View* s) {                                                          \
    return tagweave_detail::closeStream<tagweave##Kind>(s, std::fclose);                      \
  }                                                                                           \
  int tagweaveget##Kind##Error(const View* s) {                                               \
    const auto* record = tagweave_detail::openStreamOf<tagweave##Kind>(s);                    \
    return record ? std::ferror(record->file) : -1;                                           \
  }                                                                                           \
  const char* tagweaveget##Kind##ErrorString(const View* s) {                                 \
    const auto* record = tagweave_detail::openStreamOf<tagweave##Kind>(s);                    \
    return record ? tagweave_detail::fileErrorText(record->file)                              \
                  : tagweave_detail::wrongKindText();                                         \
  }                                                                                           \
  int tagweaveget##Kind##EOS(const View* s) {                                                 \
    const auto* record = tagweave_detail::openStreamOf<tagweave##Kind>(s);                    \
    return record ? std::feof(record->file) : -1;                                             \
  }                                                                                           \
  int tagweaveget##Kind##FD(const View* s) {                                                  \
    const auto* record = tagweave_detail::openStreamOf<tagweave##Kind>(s);                    \
    return record ? fileno(record->file) : -1;                                                \
  }                                                                                           \
  void tagweavedelete##Kind(View* s) { tagweave_detail::deleteStream<tagweave##Kind>(s); }

// The same for a gzip stream kind tagweave<Kind> whose handles `open` makes over a descriptor
// and which can take the place of a file stream of kind tagweave<FileKind>: tagweavenew<Kind>FD,
// tagweavenew<Kind>, tagweaveis<Kind>, tagweaveclose<Kind>, tagweaveget<Kind>Error,
// ErrorString and EOS, and tagweavedelete<Kind>. A wrong record is at its end (EOS 1) and
// has the error number EINVAL.
#define TW_GZIP_STREAM_OPERATIONS(Kind, View, open, FileKind)                                  \
  tagweave##Kind* tagweavenew##Kind##FD(int fd) {                                              \
    return tagweave_detail::openStreamOver<tagweave##Kind>([&] { return open(fd); });          \
  }                                                                                            \
  tagweave##Kind* tagweavenew##Kind(View* s) {                                                 \
    return tagweave_detail::gzipStreamInPlaceOf<tagweave##FileKind>(s, tagweavenew##Kind##FD); \
  }                                                                                            \
  int tagweaveis##Kind(const tagweaveObject* obj) {                                            \
    return tagweave_detail::as<tagweave##Kind>(obj) ? 1 : 0;                                   \
  }                                                                                            \
  int tagweaveclose##Kind(View* s) {                                                           \
    return tagweave_detail::closeStream<tagweave##Kind>(                                      \
        s, [](auto handle) { return tagweave_detail::closeGzip(handle); });                    \
  }                                                                                            \
  int tagweaveget##Kind##Error(const View* s) {                                                \
    const auto* record = tagweave_detail::openStreamOf<tagweave##Kind>(s);                     \
    return record ? tagweave_detail::gzipErrorNumber(record->file) : EINVAL;                   \
  }                                                                                            \
  const char* tagweaveget##Kind##ErrorString(const View* s) {                                  \
    const auto* record = tagweave_detail::openStreamOf<tagweave##Kind>(s);                     \
    return record ? tagweave_detail::gzipErrorText(record->file)                               \
                  : tagweave_detail::wrongKindText();                                          \
  }                                                                                            \
  int tagweaveget##Kind##EOS(const View* s) {                                                  \
    const auto* record = tagweave_detail::openStreamOf<tagweave##Kind>(s);                     \
    return record ? tagweave_detail::gzipAtEnd(record->file) : 1;                              \
  }                                                                                            \
  void tagweavedelete##Kind(View* s) { tagweave_detail::deleteStream<tagweave##Kind>(s); }
