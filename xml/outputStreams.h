// Byte output of the XML engine: the file output stream over a buffered system file, the
// gzip output stream over zlib, and the print stream, which writes through any output stream
// (another print stream too) and adds the printing of text, characters and numbers. Generic
// operations take any of the three and forward by kind (file, gzip, then print stream).
//
// Errors follow the system's convention: -1 (or null) and errno, EINVAL for a null record,
// a record of another kind or a stream already closed, ENOMEM when a record cannot be
// allocated. A stream owns its file from creation to close; deleting the record never closes
// the file, so a caller that wrapped its own FILE keeps it open and usable. Nothing here
// flushes unless asked.
#pragma once

#include "records.h"

// Constructors. A failed open frees the record and gives null, errno as the open left it.
tagweaveFileOutputStream* tagweavenewFileOutputStreamFILE(FILE* f);             // f is not checked
tagweaveFileOutputStream* tagweavenewFileOutputStreamFD(int fd);                // mode "w"
tagweaveFileOutputStream* tagweavenewFileOutputStreamString(const char* name);  // mode "w"
tagweaveGZIPOutputStream* tagweavenewGZIPOutputStreamFD(int fd);                // mode "wb"
// A gzip stream in place of the file output stream `os`, writing on to the same open file
// after what `os` held back, and closing it at its own close. On success `os` is gone: its
// buffered file is flushed and closed and its record freed (zlib works on a duplicate of the
// descriptor). On failure `os` is left.
tagweaveGZIPOutputStream* tagweavenewGZIPOutputStream(tagweaveOutputStream* os);
// A print stream over `os`, which must be a file, gzip or print stream.
tagweavePrintStream* tagweavenewPrintStream(tagweaveOutputStream* os);

// The same operations for each kind, named with the kind word FileOutputStream,
// GZIPOutputStream, PrintStream or, for the generic ones, OutputStream
// (tagweavewriteGZIPOutputStreamChar, tagweaveflushPrintStream, ...). A print stream does
// each through the stream below it. What each gives, and gives for a wrong record (errno
// EINVAL):
//   is           1 for a record of the kind, else 0 (errno untouched)
//   write        writes `count` bytes of `data`; file: the number written, or when none was
//                written -1 if the file's error indicator is set, else 0; gzip: zlib's count,
//                -1 in place of 0; wrong: -1 (also for a negative count or a null buffer)
//   write...Char writes one character: the character, or -1 (EOF) on an error; wrong: -1
//   flush        file: fflush; gzip: a zlib sync flush; wrong: -1
//   close        closes the file: the close's result, 0 when closed before; wrong: -1
//   get...Error  file: its error indicator; gzip: zlib's error number (errno for Z_ERRNO);
//                wrong: file and generic -1, gzip and print EINVAL
//   get...ErrorString  file: "" without an error, else the system's text for errno; gzip:
//                zlib's message (the system's text for errno for Z_ERRNO); wrong: the
//                system's text for EINVAL
//   get...EOS    the end-of-file indicator; wrong: file and generic -1, gzip and print 1
//   delete       frees the record, not its file; a print stream deletes the stream below it
#define TW_OUTPUT_STREAM_OPERATIONS(Kind)                                         \
  int tagweaveis##Kind(const tagweaveObject* obj);                                \
  int tagweavewrite##Kind(tagweaveOutputStream* os, const void* data, int count); \
  int tagweavewrite##Kind##Char(tagweaveOutputStream* os, int c);                 \
  int tagweaveflush##Kind(tagweaveOutputStream* os);                              \
  int tagweaveclose##Kind(tagweaveOutputStream* os);                              \
  int tagweaveget##Kind##Error(const tagweaveOutputStream* os);                   \
  const char* tagweaveget##Kind##ErrorString(const tagweaveOutputStream* os);     \
  int tagweaveget##Kind##EOS(const tagweaveOutputStream* os);                     \
  void tagweavedelete##Kind(tagweaveOutputStream* os);
TW_OUTPUT_STREAM_OPERATIONS(FileOutputStream)
TW_OUTPUT_STREAM_OPERATIONS(GZIPOutputStream)
TW_OUTPUT_STREAM_OPERATIONS(PrintStream)
TW_OUTPUT_STREAM_OPERATIONS(OutputStream)
#undef TW_OUTPUT_STREAM_OPERATIONS

// The descriptor of a file output stream; -1 for a wrong record.
int tagweavegetFileOutputStreamFD(const tagweaveOutputStream* os);

// Printing on a print stream; a wrong record gets errno EINVAL and nothing is written.
void tagweaveprintPrintStreamChar(tagweaveOutputStream* ps, char c);
void tagweaveprintPrintStreamLn(tagweaveOutputStream* ps);                     // a line feed
void tagweaveprintPrintStreamString(tagweaveOutputStream* ps, const char* s);  // null: nothing
// Numbers as "%d", "%u", "%ld" and "%f" (six decimals); a float is printed as a double.
void tagweaveprintPrintStreamInt(tagweaveOutputStream* ps, int n);
void tagweaveprintPrintStreamUnsignedInt(tagweaveOutputStream* ps, unsigned int n);
void tagweaveprintPrintStreamLong(tagweaveOutputStream* ps, long n);
void tagweaveprintPrintStreamDouble(tagweaveOutputStream* ps, double x);
void tagweaveprintPrintStreamFloat(tagweaveOutputStream* ps, float x);
