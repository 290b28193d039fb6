// Fuzz target of the binary molecule reader: the input read as a binary molecule file, whose
// models (of whatever class the file names) are copied into annotated models, annotated and
// reported.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "Binstream.h"
#include "FuzzReport.h"

extern "C" int LLVMFuzzerInitialize (int *, char ***)
{
  fuzz::quiet ();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t *data, std::size_t size)
{
  std::stringbuf buf (std::string (reinterpret_cast<const char*> (data), size));
  ribozen::iBinstream stream (&buf);
  fuzz::readAndReport (stream);
  return 0;
}
