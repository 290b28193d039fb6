// What the fuzz targets share: the tool's road from a reader on. A molecule is read and every
// model of it copied into an annotated model, annotated and reported as the tool does; the
// report goes to standard output, which the targets send to /dev/null. Data errors of the library are
// exceptions of its family and end the input quietly; anything else (std::bad_alloc on a
// blow-up, a crash, a sanitizer report) is a finding. The targets that open a file by name, as
// the tool does, write each input to a scratch file; the XML engine's messages are muted.
#ifndef PAIRSCRIBE_FUZZREPORT_H
#define PAIRSCRIBE_FUZZREPORT_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include <unistd.h>

#include "AnnotateModel.h"
#include "Exception.h"
#include "Messagestream.h"
#include "Molecule.h"
#include "ResIdSet.h"
#include "ResidueFactoryMethod.h"

namespace fuzz
{
  // Quiet streams: reports to /dev/null, warnings not shown.
  inline void quiet ()
  {
    if (std::freopen ("/dev/null", "w", stdout) == nullptr)
      std::perror ("/dev/null");
    ribozen::gErr.setVerboseLevel (0);
  }

  // The file each input is written to by the targets that open a file by name; made by
  // makeScratchFile, removed at exit.
  inline std::string scratchPath;

  inline void makeScratchFile (const char *kind)
  {
    std::string name = std::string ("/tmp/pairscribe-fuzz-") + kind + "-XXXXXX";
    int fd = mkstemp (&name[0]);
    if (fd < 0)
      {
        std::perror ("mkstemp");
        std::exit (1);
      }
    close (fd);
    scratchPath = name;
    std::atexit ([] { unlink (scratchPath.c_str ()); });
  }

  // Writes the input over the scratch file; false when it could not be written whole.
  inline bool writeScratch (const std::uint8_t *data, std::size_t size)
  {
    std::FILE *file = std::fopen (scratchPath.c_str (), "wb");
    if (file == nullptr)
      return false;
    bool written = std::fwrite (data, 1, size, file) == size;
    return std::fclose (file) == 0 && written;
  }

  // A stream to /dev/null, opened once.
  inline std::FILE* devNull ()
  {
    static std::FILE *sink = std::fopen ("/dev/null", "w");
    return sink;
  }

  // The XML engine writes its messages on stderr, where libFuzzer reports: while one of these
  // lives they go to /dev/null instead (glibc's stderr is a variable like any other). Sanitizer
  // reports are written to the descriptor and still show.
  class MutedStderr
  {
    std::FILE *saved;

  public:
    MutedStderr () : saved (stderr)
    {
      if (devNull () != nullptr)
        stderr = devNull ();
    }
    MutedStderr (const MutedStderr &) = delete;
    MutedStderr& operator= (const MutedStderr &) = delete;
    ~MutedStderr () { stderr = saved; }
  };

  // The application's factory of annotated models, without selection or environment.
  inline annotate::AnnotateModelFM annotationFactory ()
  {
    ribozen::ResidueFM rFM;
    const ribozen::ResIdSet none;
    return annotate::AnnotateModelFM (none, 0, &rFM);
  }

  void reportAll (ribozen::Molecule &molecule);

  // Reads a molecule from the stream, on to the end of the stream's data, and reports it.
  template <class Stream>
  void readAndReport (Stream &stream)
  {
    ribozen::Molecule molecule;
    try
      {
        stream >> molecule;
        stream.rdbuf ()->sgetc ();
        reportAll (molecule);
      }
    catch (const ribozen::Exception &)
      {
      }
  }

  // Reads a molecule from the input through a Stream over it in memory, and reports it.
  template <class Stream>
  void readAndReport (const std::uint8_t *data, std::size_t size)
  {
    std::stringbuf buf (std::string (reinterpret_cast<const char*> (data), size));
    Stream stream (&buf);
    readAndReport (stream);
  }

  inline void reportAll (ribozen::Molecule &molecule)
  {
    const annotate::AnnotateModelFM fm = annotationFactory ();
    for (ribozen::Molecule::molecule_iterator it = molecule.begin (); it != molecule.end (); ++it)
      {
        std::unique_ptr<ribozen::AbstractModel> copy (fm.createModel (*it));
        annotate::AnnotateModel &model = dynamic_cast<annotate::AnnotateModel&> (*copy);
        model.annotate ();
        ribozen::gOut (0) << model;
      }
  }
}

#endif
