// rnaml::FileInputStream: the binding's stream over a plain file, read through the XML
// engine's file input stream. Without a record (a file that could not be opened) it answers
// as the engine does for a missing stream: at its end, in error, "Invalid argument".
#pragma once

#include <cstdio>

#include "InputStream.h"

namespace rnaml {

class FileInputStream : public InputStream {
 public:
  // Opens the named file for reading; the object is made without record when that fails or
  // the name is a directory's.
  explicit FileInputStream(const char* name);
  // Over an open file, which stays the caller's.
  explicit FileInputStream(FILE* file);
  explicit FileInputStream(int fd);
  RNAMLB_STREAM_DECLARATIONS(FileInputStream)
  // The file's descriptor, -1 without a record.
  int getFD() const;

 private:
  tagweaveFileInputStream* is = nullptr;
};

}  // namespace rnaml
