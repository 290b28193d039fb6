// rnaml::GZIPInputStream over the engine's gzip input stream.
#include "GZIPInputStream.h"

#include "StreamOperations.h"

namespace rnaml {

// The engine's gzip stream takes the file stream's place whole: a gzip stream over the bare
// descriptor would leave the file stream's buffered FILE open and allocated behind it.
GZIPInputStream::GZIPInputStream(FileInputStream* fileStream) {
  if (!fileStream) return;
  is = tagweavenewGZIPInputStream(fileStream->getCStructure());
  if (!is) return;
  fileStream->setCStructure(nullptr);
  delete fileStream;
}

GZIPInputStream::GZIPInputStream(int fd) : is(tagweavenewGZIPInputStreamFD(fd)) {}

RNAMLB_STREAM_OPERATIONS(GZIPInputStream)

}  // namespace rnaml
