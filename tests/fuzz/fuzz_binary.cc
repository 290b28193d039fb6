// Fuzz target of the binary molecule reader: the input read as a binary molecule file, whose
// models (of whatever class the file names) are copied into annotated models, annotated and
// reported.
#include <cstddef>
#include <cstdint>

#include "Binstream.h"
#include "FuzzReport.h"

extern "C" int LLVMFuzzerInitialize (int *, char ***)
{
  fuzz::quiet ();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t *data, std::size_t size)
{
  fuzz::readAndReport<ribozen::iBinstream> (data, size);
  return 0;
}
