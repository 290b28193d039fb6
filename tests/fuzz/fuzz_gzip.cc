// Fuzz target of the gzip file layer: the input written to a file, then read through the
// compressed-file streams as the tool reads a file, as PDB text and as a binary molecule
// file, to the end (where zlib checks the trailer).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "Binstream.h"
#include "FuzzReport.h"
#include "Pdbstream.h"

namespace
{
  std::string path;

  void removeFile ()
  {
    if (! path.empty ())
      unlink (path.c_str ());
  }

  template <class Stream>
  void readFile ()
  {
    Stream stream;
    stream.open (path.c_str ());
    if (stream.fail ())
      return;
    fuzz::readAndReport (stream);
    stream.close ();
  }
}

extern "C" int LLVMFuzzerInitialize (int *, char ***)
{
  fuzz::quiet ();
  char name[] = "/tmp/pairscribe-fuzz-gzip-XXXXXX";
  int fd = mkstemp (name);
  if (fd < 0)
    {
      std::perror ("mkstemp");
      std::exit (1);
    }
  close (fd);
  path = name;
  std::atexit (removeFile);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t *data, std::size_t size)
{
  std::FILE *file = std::fopen (path.c_str (), "wb");
  if (file == nullptr)
    return 0;
  std::fwrite (data, 1, size, file);
  std::fclose (file);
  readFile<ribozen::izfPdbstream> ();
  readFile<ribozen::izfBinstream> ();
  return 0;
}
