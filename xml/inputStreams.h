// Byte input of the XML engine: the file input stream over a buffered system file, the gzip
// input stream over the structure library's gzip decoder (which passes plain files through
// unchanged and tells data cut short wherever they end), and generic operations that take
// either and forward by kind (file first). The scanner reads its document through the
// generic ones.
//
// Errors follow the system's convention: -1 (or null) and errno, EINVAL for a null record,
// a record of another kind or a stream already closed, ENOMEM when a record cannot be
// allocated. Nothing here prints. A stream owns its file from creation to close; deleting
// the record never closes the file.
#pragma once

#include "records.h"

// Constructors. A failed open frees the record and gives null, errno as the open left it.
tagweaveFileInputStream* tagweavenewFileInputStreamString(const char* name);  // mode "r"
tagweaveFileInputStream* tagweavenewFileInputStreamFILE(FILE* f);             // f is not checked
tagweaveFileInputStream* tagweavenewFileInputStreamFD(int fd);                // mode "r"
tagweaveGZIPInputStream* tagweavenewGZIPInputStreamFD(int fd);                // reads fd
// A gzip stream in place of the file input stream `is`, reading on from the same open file
// and closing it at its own close. On success `is` is gone: its buffered file is closed and
// its record freed (the decoder works on a duplicate of the descriptor). On failure `is` is
// left.
tagweaveGZIPInputStream* tagweavenewGZIPInputStream(tagweaveInputStream* is);

// The same operations for each kind, named with the kind word FileInputStream,
// GZIPInputStream or, for the generic ones, InputStream (tagweavereadGZIPInputStreamChar,
// tagweavegetInputStreamEOS, ...). What each gives, and gives for a wrong record (errno EINVAL):
//   is           1 for a record of the kind, else 0 (errno untouched)
//   read         up to `nbytes` bytes into `ptr`: the count, 0 at the end, -1 on an error;
//                gzip data cut short end with 0, and get...Error then tells; wrong: -1
//                (also for a negative count or a null buffer)
//   read...Char  the next byte as an unsigned value, -1 at the end or on an error; wrong: -1
//   get...EOS    non-zero at the end of the stream; wrong: file and generic -1, gzip 1
//   get...Error  file: its error indicator; gzip: 0 without an error, else zlib's error number
//                (errno for Z_ERRNO); wrong: file and generic -1, gzip EINVAL
//   get...ErrorString  file: "" without an error, else the system's text for errno; gzip:
//                zlib's message (the system's text for errno for Z_ERRNO); wrong: the
//                system's text for EINVAL
//   close        closes the file: the close's result, 0 when closed before; wrong: -1
//   delete       frees the record only
#define TW_INPUT_STREAM_OPERATIONS(Kind)                                     \
  int tagweaveis##Kind(const tagweaveObject* obj);                           \
  int tagweaveread##Kind(tagweaveInputStream* is, void* ptr, int nbytes);    \
  int tagweaveread##Kind##Char(tagweaveInputStream* is);                     \
  int tagweaveget##Kind##EOS(const tagweaveInputStream* is);                 \
  int tagweaveget##Kind##Error(const tagweaveInputStream* is);               \
  const char* tagweaveget##Kind##ErrorString(const tagweaveInputStream* is); \
  int tagweaveclose##Kind(tagweaveInputStream* is);                          \
  void tagweavedelete##Kind(tagweaveInputStream* is);
TW_INPUT_STREAM_OPERATIONS(FileInputStream)
TW_INPUT_STREAM_OPERATIONS(GZIPInputStream)
TW_INPUT_STREAM_OPERATIONS(InputStream)
#undef TW_INPUT_STREAM_OPERATIONS

// The descriptor of a file input stream; -1 for a wrong record.
int tagweavegetFileInputStreamFD(const tagweaveInputStream* is);

namespace tagweave_detail {
// Whether `is` is a gzip stream whose compressed data zlib found damaged or cut short, as
// against a failure of the system: its error string then gives zlib's reason.
bool damagedGzipInput(const tagweaveInputStream* is);
// Whether `is` is a gzip stream that stopped because zlib had no memory for its state.
bool gzipInputOutOfMemory(const tagweaveInputStream* is);
// After a reader's failure: whether `is` is a gzip stream whose data are damaged or cut short,
// read on first, where they are gzip, as far as the gzip decoder's check_rest goes (GzipInput.h:
// never plain data, at most its cap of inflated bytes).
bool checkGzipRest(tagweaveInputStream* is);
}  // namespace tagweave_detail
