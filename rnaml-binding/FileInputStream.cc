// rnaml::FileInputStream over the engine's file input stream.
#include "FileInputStream.h"

#include <sys/stat.h>

#include "StreamOperations.h"

namespace rnaml {

namespace {
bool isDirectory(const char* name) {
  struct stat status;
  return name && stat(name, &status) == 0 && S_ISDIR(status.st_mode);
}
}  // namespace

// A directory opens for reading, but every read of it then fails, and the scanner would end
// the run on it: it is refused here, like a file that cannot be opened.
FileInputStream::FileInputStream(const char* name)
    : is(isDirectory(name) ? nullptr : tagweavenewFileInputStreamString(name)) {}
FileInputStream::FileInputStream(FILE* file) : is(tagweavenewFileInputStreamFILE(file)) {}
FileInputStream::FileInputStream(int fd) : is(tagweavenewFileInputStreamFD(fd)) {}

RNAMLB_STREAM_OPERATIONS(FileInputStream)

int FileInputStream::getFD() const { return tagweavegetFileInputStreamFD(is); }

}  // namespace rnaml
