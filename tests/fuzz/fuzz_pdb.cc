// Fuzz target of the PDB text reader: the input read as a PDB file into a molecule, whose
// models are annotated and reported.
#include <cstddef>
#include <cstdint>

#include "FuzzReport.h"
#include "Pdbstream.h"

extern "C" int LLVMFuzzerInitialize (int *, char ***)
{
  fuzz::quiet ();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t *data, std::size_t size)
{
  fuzz::readAndReport<ribozen::iPdbstream> (data, size);
  return 0;
}
