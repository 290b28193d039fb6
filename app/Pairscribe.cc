// The Pairscribe command-line tool: parses the options, then loads each structure file named
// on the command line, annotates the models it selects and prints their reports.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <exception>
#include <memory>
#include <new>

#include "AnnotateModel.h"
#include "Binstream.h"
#include "Exception.h"
#include "GZIPInputStream.h"
#include "Messagestream.h"
#include "Molecule.h"
#include "Pdbstream.h"
#include "QuotedBytes.h"
#include "ReplayedInput.h"
#include "ResIdSet.h"
#include "Residue.h"
#include "ResidueFactoryMethod.h"
#include "RnamlReader.h"
#include "Version.h"

using namespace ribozen;
using pairscribe::ReplayedInput;

namespace
{
  const char *const PROGNAME = "Pairscribe";
  const char *const VERSION = "1.5";

  bool binary = false;
  unsigned int environment = 0;
  bool oneModel = false;
  unsigned int modelNumber = 0;
  ResIdSet residueSelection;
  const char *shortopts = "Vbe:f:hlr:v";

  // A file or a model could not be processed, the model asked for with -f was never met, or
  // the report could not be written: the run ends with this status.
  const int EXIT_DATA_ERROR = 3;
  // The XML scanner could not go on with a file (its input could not be read, say): it has
  // written its message, and the file went on to the PDB reader. The run ends with this
  // status unless a worse one was met.
  const int EXIT_SCANNER_FAILURE = 2;
  bool scannerFailed = false;

  // The most bytes of an input read once (a pipe) kept for its PDB reading; a test build
  // sets a smaller one, so that its inputs past the cap stay small.
#ifdef PAIRSCRIBE_TEST_REPLAY_CAP
  const std::size_t replayCap = PAIRSCRIBE_TEST_REPLAY_CAP;
#else
  const std::size_t replayCap = ReplayedInput::kMaxReplayed;
#endif

  // One line on gErr, after the report written so far.
  std::ostream& problem ()
  {
    // Selecting level 0 reattaches the buffer that a dropped message may have detached.
    gOut (0).flush ();
    return gErr (0) << PROGNAME << ": ";
  }

  // A warning on gErr, after the report written so far, at the level of the readers' own.
  std::ostream& warning ()
  {
    gOut (0).flush ();
    return gErr (1) << "Warning: ";
  }

  // A report that never reached standard output (a full disk) is a failure like any other:
  // the buffer reports it when flushed, and stdio keeps the error of any earlier write.
  bool outputFailed ()
  {
    gOut (0).flush ();
    return gOut.bad () || std::ferror (stdout) != 0;
  }

  int writeFailed ()
  {
    problem () << "write error on standard output." << std::endl;
    return EXIT_DATA_ERROR;
  }

  // Help and version text are output as a report is: when they cannot be written, the run
  // ends with the report's write error.
  [[noreturn]] void exitAfterText ()
  {
    exit (outputFailed () ? writeFailed () : EXIT_SUCCESS);
  }

  void usage ()
  {
    gOut (0) << "usage: " << PROGNAME
             << " [-bhlvV] [-e num] [-f <model number>] [-r <residue ids>] <structure file> ..."
             << std::endl;
  }

  void help ()
  {
    gOut (0) << "This program annotate structures (and more)." << std::endl
             << "  -b                read binary files instead of pdb files" << std::endl
             << "  -e num            number of surrounding layers of connected residues to "
                "annotate" << std::endl
             << "  -f model number   model to print" << std::endl
             << "  -h                print this help" << std::endl
             << "  -l                be more verbose (log)" << std::endl
             << "  -r sel            extract these residues from the structure" << std::endl
             << "  -v                be verbose" << std::endl
             << "  -V                print the software version info" << std::endl;
  }

  void version ()
  {
    Version libVersion;
    gOut (0) << PROGNAME << " " << VERSION << " (" << __DATE__ << ")" << std::endl
             << "  using " << libVersion << std::endl;
  }

  // strtol reads 64 bits here: the value must also fit a signed 32-bit integer.
  bool convertCount (const char *text, unsigned int &value)
  {
    errno = 0;
    long n = std::strtol (text, nullptr, 10);
    if (errno != 0 || n < 0 || n > INT_MAX)
      return false;
    value = static_cast<unsigned int> (n);
    return true;
  }

  void read_options (int argc, char *argv[])
  {
    int c;

    while ((c = getopt (argc, argv, shortopts)) != -1)
      switch (c)
        {
        case 'V':
          version ();
          exitAfterText ();
        case 'b':
          binary = true;
          break;
        case 'e':
          if (!convertCount (optarg, environment))
            {
              gErr (0) << PROGNAME << ": invalid environment value." << std::endl;
              exit (EXIT_FAILURE);
            }
          break;
        case 'f':
          if (!convertCount (optarg, modelNumber))
            {
              gErr (0) << PROGNAME << ": invalid model value." << std::endl;
              exit (EXIT_FAILURE);
            }
          oneModel = true;
          break;
        case 'h':
          usage ();
          help ();
          exitAfterText ();
        case 'l':
          gErr.setVerboseLevel (gErr.getVerboseLevel () + 1);
          break;
        case 'r':
          // A malformed range and a malformed identifier raise exceptions of two
          // different families, and a selection too large for memory a third: all are
          // refused the same way.
          try
            {
              residueSelection.insert (optarg);
            }
          catch (const std::exception &)
            {
              gErr (0) << PROGNAME << ": invalid residue selection." << std::endl;
              exit (EXIT_FAILURE);
            }
          break;
        case 'v':
          gOut.setVerboseLevel (gOut.getVerboseLevel () + 1);
          break;
        default:
          usage ();
          exit (EXIT_FAILURE);
        }

    if (argc - optind <= 0)
      {
        usage ();
        exit (EXIT_FAILURE);
      }
  }

  // A corrupt or truncated gzip file ends like a complete one: ask the buffer whether the
  // end was real, so that no report is made from part of a file.
  void checkRead (const zstreambuf &buf, const std::string &name)
  {
    if (buf.out_of_memory ())
      throw std::bad_alloc ();
    if (buf.has_error ())
      raise<FatalIntLibException> ("app/Pairscribe", __LINE__, "read error in '", name, "': ",
                                   buf.error_text ());
  }

  // Damaged gzip data may first show as any failure of a reader, on the bytes zlib gave
  // before it found the damage: zlib's reason is then the true cause, said at the place the
  // reader failed. The buffer reads on only where the data are gzip, and not without end.
  // zlib's want of memory is said as memory.
  void refuseDamaged (zstreambuf &buf, const std::string &file, int line)
  {
    if (buf.check_rest ())
      raise<FatalIntLibException> (file, line, "read error: ", buf.error_text ());
    if (buf.out_of_memory ())
      throw std::bad_alloc ();
  }

  // An input read once of which more than can be kept for the PDB reader had been read for
  // the RNAML reader, which then found no document. The count is of the pipe's bytes, read
  // ahead of the reader and before any inflating, so the line says so.
  Molecule* refuseReplay (const std::string &name)
  {
    problem () << name << ": not read: more than " << (replayCap >> 20)
               << " MiB of it had been read from the pipe (its bytes as they came: compressed,"
                  " for gzip data) when the RNAML reader found no document in it, and a pipe"
                  " cannot be read again as PDB."
               << std::endl;
    return nullptr;
  }

  // A failed read of an input read once gave its readers an end of input: nothing read from
  // it is reported. Memory that ran out for the bytes kept is said as any other.
  void checkInput (const ReplayedInput *replayed, const std::string &name)
  {
    if (replayed != nullptr && replayed->error () == ENOMEM)
      throw std::bad_alloc ();
    if (replayed != nullptr && replayed->error () != 0)
      raise<FatalIntLibException> ("app/Pairscribe", __LINE__, "read error in '", name, "': ",
                                   std::strerror (replayed->error ()));
  }

  // A reader of an input read once may fail at the end that a failed read of the input gave
  // it (a gzip stream cut short): that read's failure is said in its place.
  template <class Read>
  auto readOnce (const ReplayedInput *replayed, const std::string &name, Read read)
    -> decltype (read ())
  {
    try
      {
        return read ();
      }
    catch (const std::exception &)
      {
        checkInput (replayed, name);
        throw;
      }
  }

  // The RNAML reader's stream over the first reading of an input read once. Only memory that
  // runs out fails the engine's stream, which then leaves the descriptor open.
  rnaml::GZIPInputStream* firstReading (ReplayedInput &replayed)
  {
    const int fd = replayed.takeFirst ();
    std::unique_ptr<rnaml::GZIPInputStream> stream;
    try
      {
        stream.reset (new rnaml::GZIPInputStream (fd));
      }
    catch (const std::bad_alloc &)
      {
        ::close (fd);
        throw;
      }
    if (stream->getCStructure () == nullptr)
      {
        ::close (fd);
        throw std::bad_alloc ();
      }
    return stream.release ();
  }

  // The factory of the annotated models, with the options' selection and environment.
  annotate::AnnotateModelFM annotationFactory ()
  {
    ResidueFM rFM;
    return annotate::AnnotateModelFM (residueSelection, environment, &rFM);
  }

  // Reads one molecule from the file through a Stream (null, with a message naming the kind
  // of file, when it cannot be opened); atEnd checks the stream after the molecule. The file
  // opened is `path`, named `name` in messages.
  template <class Stream, class AtEnd>
  Molecule* readMolecule (const std::string &path, const std::string &name, const char *kind,
                          const ModelFactoryMethod &fm, AtEnd atEnd)
  {
    Stream in;
    in.open (path.c_str ());
    if (in.fail () || in.bad ())
      {
        gErr (0) << PROGNAME << ": cannot open " << kind << " file '" << name << "'." << std::endl;
        return nullptr;
      }
    std::unique_ptr<Molecule> molecule (new Molecule (&fm));
    try
      {
        in >> *molecule;
        atEnd (in);
      }
    catch (const IntLibException &ex)
      {
        refuseDamaged (*in.rdbuf (), ex.getFileName (), ex.getLine ());
        throw;
      }
    catch (const std::exception &)
      {
        refuseDamaged (*in.rdbuf (), "app/Pairscribe", __LINE__);
        throw;
      }
    checkRead (*in.rdbuf (), name);
    in.close ();
    return molecule.release ();
  }

  // A model of an RNAML document of which no atom was read (its bases left out, or without
  // atoms) holds no structure, as a PDB MODEL of no ATOM record: it is left out, and -f does
  // not count it. A warning names each one left out beside others kept; a document left with
  // none is "no structure read".
  void leaveOutModelsWithoutAtoms (Molecule &molecule, const std::string &name)
  {
    std::vector<unsigned int> leftOut;
    unsigned int number = 0;
    for (Molecule::molecule_iterator it = molecule.begin (); it != molecule.end ();)
      {
        ++number;
        if (std::any_of (it->begin (), it->end (),
                         [] (const Residue &residue) { return ! residue.empty (); }))
          ++it;
        else
          {
            it = molecule.erase (it);
            leftOut.push_back (number);
          }
      }
    if (! molecule.empty ())
      for (unsigned int model : leftOut)
        warning () << name << ": RNAML model " << model << " holds no atom: left out."
                   << std::endl;
  }

  Molecule* loadFile (const std::string &name)
  {
    const annotate::AnnotateModelFM fm = annotationFactory ();

    if (binary)
      return readMolecule<izfBinstream> (name, name, "binary", fm, [&name] (izfBinstream &ibs) {
          // The file is one molecule: what follows it is corrupt data, and reading on to the
          // end has zlib check the gzip trailer.
          if (ibs.rdbuf ()->sgetc () != std::char_traits<char>::eof ())
            raise<FatalIntLibException> ("app/Pairscribe", __LINE__,
                                         "unexpected data after the molecule in '", name, "'");
        });

    // Only the first molecule of an RNAML document is used; anything else (a PDB file, which
    // the XML parser gives up at its first bytes) is read again as PDB. An input that cannot
    // be read twice (a pipe) is opened once: the bytes the RNAML reader took are given again
    // to the PDB reader, before the rest.
    std::unique_ptr<ReplayedInput> replayed (ReplayedInput::open (name, replayCap));
    std::unique_ptr<RnamlReader> reader
      (replayed ? new RnamlReader (firstReading (*replayed), &fm)
                : new RnamlReader (name.c_str (), &fm));
    std::unique_ptr<Molecule> molecule
      (readOnce (replayed.get (), name, [&reader] { return reader->read (); }));
    if (molecule)
      {
        leaveOutModelsWithoutAtoms (*molecule, name);
        if (std::size_t left = reader->moleculesLeft ())
          warning () << name << ": only the first RNAML molecule is read, " << left
                     << " more left unread." << std::endl;
        checkInput (replayed.get (), name);
        return molecule.release ();
      }
    if (reader->scannerFailed ())
      scannerFailed = true;
    if (replayed && ! replayed->replay ())
      {
        checkInput (replayed.get (), name);
        return refuseReplay (name);
      }
    molecule.reset (readOnce (replayed.get (), name, [&] {
        return readMolecule<izfPdbstream> (replayed ? replayed->secondName () : name, name,
                                           "pdb", fm, [] (izfPdbstream &) {});
      }));
    checkInput (replayed.get (), name);
    return molecule.release ();
  }

  // One line on gErr for an exception that ended the work on a file or a model. Its text may
  // quote the file's bytes (a binary file's tag byte): it is shown escaped. Memory that ran out
  // is said in words, as the RNAML reader says it.
  void reportFailure (const char *name, const std::exception &ex)
  {
    if (dynamic_cast<const std::bad_alloc*> (&ex) != nullptr)
      {
        problem () << name << ": memory ran out." << std::endl;
        return;
      }
    std::ostringstream text;
    if (const Exception *libEx = dynamic_cast<const Exception*> (&ex))
      text << *libEx;
    else
      text << ex.what ();
    problem () << name << ": " << escaped (text.str ()) << std::endl;
  }

  // The models of a binary file are of the class the file names: an annotated copy is made
  // of any other (a stored annotated graph keeps its relations).
  annotate::AnnotateModel& annotatedModel (AbstractModel &model,
                                           std::unique_ptr<AbstractModel> &holder)
  {
    if (annotate::AnnotateModel *am = dynamic_cast<annotate::AnnotateModel*> (&model))
      return *am;
    holder.reset (annotationFactory ().createModel (model));
    return dynamic_cast<annotate::AnnotateModel&> (*holder);
  }
}

int
main (int argc, char *argv[])
{
  int status = EXIT_SUCCESS;

  read_options (argc, argv);

  // What -f asked for, and whether the model it names was met.
  const unsigned int modelsToSkip = modelNumber;
  unsigned long long modelsMet = 0;
  bool selected = false;

  for (; optind < argc; ++optind)
    {
      // Copied only within the try below, where memory that runs out for it is reported.
      const char *const name = argv[optind];
      std::unique_ptr<Molecule> molecule;

      try
        {
          molecule.reset (loadFile (name));
        }
      catch (const std::exception &ex)
        {
          reportFailure (name, ex);
          status = EXIT_DATA_ERROR;
          continue;
        }
      // The file could not be opened: its message is written, the run goes on.
      if (!molecule)
        {
          status = EXIT_DATA_ERROR;
          continue;
        }
      // An empty file, or one that is no structure file at all.
      if (molecule->empty ())
        {
          problem () << name << ": no structure read." << std::endl;
          status = EXIT_DATA_ERROR;
          continue;
        }

      for (Molecule::molecule_iterator it = molecule->begin (); it != molecule->end (); ++it)
        {
          ++modelsMet;
          if (modelNumber != 0)
            {
              --modelNumber;
              continue;
            }
          selected = true;
          try
            {
              std::unique_ptr<AbstractModel> holder;
              annotate::AnnotateModel &model = annotatedModel (*it, holder);
              model.annotate ();
              gOut (0) << model;
            }
          catch (const std::exception &ex)
            {
              reportFailure (name, ex);
              status = EXIT_DATA_ERROR;
            }
          // Nothing more can be delivered.
          if (outputFailed ())
            return writeFailed ();
          if (oneModel)
            break;
        }
    }

  if (oneModel && !selected)
    {
      problem () << "-f " << modelsToSkip << ": only " << modelsMet
                 << (modelsMet == 1 ? " model" : " models") << " in the files given." << std::endl;
      status = EXIT_DATA_ERROR;
    }
  if (outputFailed ())
    return writeFailed ();
  if (scannerFailed && status == EXIT_SUCCESS)
    return EXIT_SCANNER_FAILURE;
  return status;
}
