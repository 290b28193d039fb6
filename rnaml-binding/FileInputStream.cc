// rnaml::FileInputStream over the engine's file input stream.
#include "FileInputStream.h"

#include "StreamOperations.h"

namespace rnaml {

FileInputStream::FileInputStream(const char* name) : is(tagweavenewFileInputStreamString(name)) {}
FileInputStream::FileInputStream(FILE* file) : is(tagweavenewFileInputStreamFILE(file)) {}
FileInputStream::FileInputStream(int fd) : is(tagweavenewFileInputStreamFD(fd)) {}

RNAMLB_STREAM_OPERATIONS(FileInputStream)

int FileInputStream::getFD() const { return tagweavegetFileInputStreamFD(is); }

}  // namespace rnaml
