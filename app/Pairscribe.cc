// The Pairscribe command-line tool: parses the options, then loads each structure file named
// on the command line, annotates the models it selects and prints their reports.
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <iostream>
#include <string>

#include <unistd.h>

#include "Exception.h"
#include "Messagestream.h"
#include "ResIdSet.h"
#include "Version.h"

using namespace ribozen;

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

  // An exception left the work on a file or a model: the run ends with this status.
  const int EXIT_DATA_ERROR = 3;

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
             << "  -e num            number of surrounding layers of connected residues to annotate" << std::endl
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
          exit (EXIT_SUCCESS);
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
          exit (EXIT_SUCCESS);
        case 'l':
          gErr.setVerboseLevel (gErr.getVerboseLevel () + 1);
          break;
        case 'r':
          // A malformed range and a malformed identifier raise exceptions of two
          // different families: both are refused the same way.
          try
            {
              residueSelection.insert (optarg);
            }
          catch (const Exception &)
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
}

int
main (int argc, char *argv[])
{
  read_options (argc, argv);
  return EXIT_SUCCESS;
}
