// rnaml::GZIPInputStream: the binding's stream over a file read through zlib, so that
// gzip-compressed and plain documents read alike (plain bytes pass through unchanged).
#pragma once

#include "FileInputStream.h"

namespace rnaml {

class GZIPInputStream : public InputStream {
 public:
  // Takes the place of an open file stream, reading on from its file. On success the file
  // stream object is deleted, its buffered file closed (zlib reads a duplicate of the
  // descriptor), and the gzip stream alone holds the file until its close(). On failure, or for
  // null, the object has no record and the file stream stays the caller's.
  explicit GZIPInputStream(FileInputStream* fileStream);
  // Over an open descriptor, which the stream's close() closes.
  explicit GZIPInputStream(int fd);
  RNAMLB_STREAM_DECLARATIONS(GZIPInputStream)

 private:
  tagweaveGZIPInputStream* is = nullptr;
};

}  // namespace rnaml
