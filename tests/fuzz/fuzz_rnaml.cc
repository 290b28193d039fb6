// Fuzz target of the RNAML road: the input written to a file and read as the tool reads a file
// without -b, through the RNAML reader (plain or gzip, validated, the engine's messages on);
// every molecule of the document is annotated and reported.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "FuzzReport.h"
#include "RnamlReader.h"

extern "C" int LLVMFuzzerInitialize (int *, char ***)
{
  fuzz::quiet ();
  fuzz::makeScratchFile ("rnaml");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t *data, std::size_t size)
{
  if (! fuzz::writeScratch (data, size))
    return 0;
  fuzz::MutedStderr muted;
  const annotate::AnnotateModelFM fm = fuzz::annotationFactory ();
  ribozen::RnamlReader reader (fuzz::scratchPath.c_str (), &fm);
  try
    {
      while (std::unique_ptr<ribozen::Molecule> molecule {reader.read ()})
        fuzz::reportAll (*molecule);
    }
  catch (const ribozen::Exception &)
    {
    }
  return 0;
}
