// Defaults and fixed-width setters of the PDB file header.
#include "PdbFileHeader.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "Pdbstream.h"
#include "Version.h"

namespace ribozen
{
  namespace
  {
    const char *const mnames[13] = { "???", "JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                     "JUL", "AUG", "SEP", "OCT", "NOV", "DEC" };

    // Trimmed, then blank-padded or cut to the width of its HEADER field.
    std::string fixedWidth (const std::string &str, std::size_t width)
    {
      std::string result = Pdbstream::trim (str);
      result.resize (width, ' ');
      return result;
    }

    const char* environment (const char *name, const char *fallback)
    {
      const char *value = std::getenv (name);
      return value != nullptr ? value : fallback;
    }
  }

  const std::size_t PdbFileHeader::linelength;

  const std::string PdbFileHeader::ElectronDiffraction = "ELECTRON DIFFRACTION";
  const std::string PdbFileHeader::FiberDiffraction = "FIBER DIFFRACTION";
  const std::string PdbFileHeader::FluorescenceTransfer = "FLUORESCENCE TRANSFER";
  const std::string PdbFileHeader::NeutronDiffraction = "NEUTRON DIFFRACTION";
  const std::string PdbFileHeader::NMR = "NMR";
  const std::string PdbFileHeader::TheoreticalModel = "THEORETICAL MODEL";
  const std::string PdbFileHeader::XRayDiffraction = "X-RAY DIFFRACTION";

  PdbFileHeader::PdbFileHeader (bool reset)
    : resolution (-1)
  {
    clear (reset);
  }

  PdbFileHeader::PdbFileHeader (const PdbFileHeader &other) = default;

  PdbFileHeader::~PdbFileHeader () {}

  PdbFileHeader& PdbFileHeader::operator= (const PdbFileHeader &other)
  {
    if (this != &other)
      {
        classification = other.classification;
        date = other.date;
        pdbId = other.pdbId;
        title = other.title;
        methods = other.methods;
        authors = other.authors;
        resolution = other.resolution;
        remarks = other.remarks;
        unclassified = other.unclassified;
      }
    return *this;
  }

  void PdbFileHeader::setClassification (const std::string &str)
  {
    classification = fixedWidth (str, 40);
  }

  void PdbFileHeader::setDate (const std::string &str)
  {
    date = fixedWidth (str, 11);
  }

  void PdbFileHeader::setPdbId (const std::string &str)
  {
    pdbId = fixedWidth (str, 4);
  }

  // A clock or calendar conversion that fails gives the date of all-zero parts.
  void PdbFileHeader::setDate ()
  {
    std::time_t now = std::time (nullptr);
    std::tm local;

    if (now == (std::time_t) -1 || localtime_r (&now, &local) == nullptr)
      setDate (0, 0, 0);
    else
      setDate (local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
  }

  void PdbFileHeader::setDate (unsigned int day, unsigned int month, unsigned int year)
  {
    char text[32];

    if (day >= 32)
      day = 0;
    if (month >= 13)
      month = 0;
    if (year >= 10000)
      year = 0;
    std::snprintf (text, sizeof (text), "%02u-%s-%04u", day, mnames[month], year);
    date = text;
  }

  void PdbFileHeader::setResolution (float r)
  {
    resolution = (double) r > 99.94 ? 99.94f : r;
  }

  void PdbFileHeader::addMethod (const std::string &name, const std::string &detail)
  {
    std::pair<std::map<std::string, std::string>::iterator, bool> inserted
      = methods.insert (std::make_pair (Pdbstream::trim (name), detail));

    if (! inserted.second && ! detail.empty ())
      inserted.first->second += ", " + detail;
  }

  void PdbFileHeader::clear (bool reset)
  {
    title.clear ();
    methods.clear ();
    authors.clear ();
    remarks.clear ();
    unclassified.clear ();
    resolution = -1;
    if (reset)
      {
        setClassification ("Unclassified");
        setDate ();
        setPdbId ("Void");
        addUnclassified ("File generated using ribozen " + Version ().version () + " by "
                         + environment ("USER", "anonymous") + "@"
                         + environment ("HOST", "nohost"));
      }
    else
      {
        setClassification ("");
        setDate ("");
        setPdbId ("");
      }
  }
}
