// Fuzz target of the gzip file layer: the input written to a file, then read through the
// compressed-file streams as the tool reads a file, as PDB text and as a binary molecule
// file, to the end (where zlib checks the trailer).
#include <cstddef>
#include <cstdint>

#include "Binstream.h"
#include "FuzzReport.h"
#include "Pdbstream.h"

namespace
{
  template <class Stream>
  void readFile ()
  {
    Stream stream;
    stream.open (fuzz::scratchPath.c_str ());
    if (stream.fail ())
      return;
    fuzz::readAndReport (stream);
    stream.close ();
  }
}

extern "C" int LLVMFuzzerInitialize (int *, char ***)
{
  fuzz::quiet ();
  fuzz::makeScratchFile ("gzip");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t *data, std::size_t size)
{
  if (! fuzz::writeScratch (data, size))
    return 0;
  readFile<ribozen::izfPdbstream> ();
  readFile<ribozen::izfBinstream> ();
  return 0;
}
