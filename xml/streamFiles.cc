// The handle-level helpers that the input and output streams share.
#include "streamFiles.h"

#include <unistd.h>

#include <cstring>

void tagweave_detail::closeDescriptorKeepingErrno(int descriptor) {
  int error = errno;
  ::close(descriptor);
  errno = error;
}

int tagweave_detail::duplicateDescriptor(FILE* file) {
  // fflush writes what an output file holds back and moves a readable file's descriptor back
  // to the first byte not yet read (where it can seek), so the duplicate goes on from there.
  if (std::fflush(file) != 0) return -1;
  int descriptor = fileno(file);
  if (descriptor < 0) {
    errno = EBADF;  // a FILE over memory, say
    return -1;
  }
  return dup(descriptor);
}

FILE* tagweave_detail::openNamedFile(const char* name, const char* mode) {
  if (!name) {
    errno = EINVAL;
    return nullptr;
  }
  return std::fopen(name, mode);
}

const char* tagweave_detail::wrongKindText() { return std::strerror(EINVAL); }

const char* tagweave_detail::fileErrorText(FILE* file) {
  return std::ferror(file) ? std::strerror(errno) : "";
}

gzFile tagweave_detail::openGzipOutput(int fd) { return gzdopen(fd, "wb"); }

int tagweave_detail::closeGzip(gzFile file) { return gzclose(file); }

int tagweave_detail::gzipAtEnd(gzFile file) { return gzeof(file); }

int tagweave_detail::gzipErrorNumber(gzFile file) {
  if (gzeof(file)) return 0;
  int number = Z_OK;
  gzerror(file, &number);
  return number == Z_ERRNO ? errno : number;
}

const char* tagweave_detail::gzipErrorText(gzFile file) {
  int number = Z_OK;
  const char* message = gzerror(file, &number);
  return number == Z_ERRNO ? std::strerror(errno) : message;
}

bool tagweave_detail::validBuffer(const void* buffer, int count) {
  if (count < 0 || (count > 0 && !buffer)) {
    errno = EINVAL;
    return false;
  }
  return true;
}
