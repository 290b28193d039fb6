// Defaults and fixed-width setters of the PDB file header, its reader from the header
// records of a PDB text, and its output forms (PDB records, dump, binary record).
#include "PdbFileHeader.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>
#include <vector>

#include "Binstream.h"
#include "Exception.h"
#include "Messagestream.h"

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

    // A number at the start of text (leading blanks skipped, trailing characters ignored),
    // read in the classic locale.
    template <typename N>
    bool parseNumber (const std::string &text, N &value)
    {
      std::istringstream iss (text);
      iss.imbue (std::locale::classic ());
      iss >> value;
      return ! iss.fail ();
    }

    // The first number after "RESOLUTION." in the text of a group numbered 2 (the PDB
    // format puts it after a variable run of blanks), or -1 when there is none.
    float parseResolution (const std::string &text)
    {
      static const std::string label = "RESOLUTION.";
      std::string::size_type pos = text.find (label);
      float value;

      if (pos == std::string::npos)
        return -1;
      pos = text.find_first_not_of (' ', pos + label.size ());
      if (pos == std::string::npos || ! parseNumber (text.substr (pos), value))
        return -1;
      return value;
    }

    // The header records that are skipped with a message; any record name not here and
    // not parsed ends the header.
    const char *const skippedRecords[] = { "OBSLTE", "CAVEAT", "COMPND", "SOURCE", "KEYWDS",
                                          "REVDAT", "SPRSDE", "JRNL" };

    // Whether the record is one of skippedRecords (then it is reported at level 4).
    bool skipRecord (const std::string &rectype)
    {
      for (const char *name : skippedRecords)
        if (rectype == name)
          {
            gErr (4) << "skipped " << name << " record in PDB header" << std::endl;
            return true;
          }
      return false;
    }

    // The REMARK lines of a header in groups of text with their numbers: a blank remark line
    // closes a group and may name the next group's number. The number is -1 until one was
    // read: a group before any numbered line takes the number of its first line, or none
    // (then it is an unclassified remark).
    class RemarkGroups
    {
      std::string text;
      int number = -1;
      std::vector<std::pair<std::string, int> > groups;

      void close ()
      {
        if (! text.empty ())
          groups.push_back (std::make_pair (text, number));
        text.clear ();
      }

    public:
      // A REMARK line, padded to the header's line length.
      void add (const std::string &line)
      {
        const std::string t = Pdbstream::trim (line.substr (11, 59));
        int read;
        if (t.empty ())
          {
            close ();
            if (parseNumber (line.substr (7, 3), read))
              number = read;
            return;
          }
        if (text.empty () && number < 0 && parseNumber (line.substr (7, 3), read))
          number = read;
        if (! text.empty ())
          text += '\n';
        text += t;
      }

      const std::vector<std::pair<std::string, int> >& finish ()
      {
        close ();
        return groups;
      }
    };

    // The methods of EXPDTA records: pieces separated by ';', the first ',' of a piece
    // parting name and detail. The comma is sought within the piece: a search to the end of
    // the text for every piece made many pieces cost the square of the text.
    void addMethods (PdbFileHeader &header, const std::string &text)
    {
      std::string::size_type start = 0;
      while (true)
        {
          std::string::size_type semi = text.find (';', start);
          std::string::size_type end = semi == std::string::npos ? text.size () : semi;
          std::string::size_type comma
            = std::find (text.begin () + start, text.begin () + end, ',') - text.begin ();

          if (comma < end)
            header.addMethod (text.substr (start, comma - start),
                              text.substr (comma + 1, end - comma - 1));
          else
            header.addMethod (text.substr (start, end - start));
          if (semi == std::string::npos)
            break;
          start = semi + 1;
        }
    }

    // The authors of AUTHOR records, separated by ','.
    void addAuthors (PdbFileHeader &header, const std::string &text)
    {
      std::string::size_type start = 0;
      while (true)
        {
          std::string::size_type comma = text.find (',', start);
          std::string::size_type end = comma == std::string::npos ? text.size () : comma;

          header.addAuthor (Pdbstream::trim (text.substr (start, end - start)));
          if (comma == std::string::npos)
            break;
          start = comma + 1;
        }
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

  iPdbstream& PdbFileHeader::read (iPdbstream &ips)
  {
    std::string line;
    std::string methodtext;
    std::string authortext;
    RemarkGroups remarkGroups;

    clear (false);
    while (true)
      {
        ips.readLine (line);
        // A line was extracted unless the fail bit is set; then the end of input is normal.
        if (ips.bad () || (ips.fail () && ! ips.eof ()))
          raise<IntLibException> ("lib/PdbFileHeader", __LINE__, "read failed");
        if (ips.fail ())
          break;

        line.resize (linelength, ' ');
        std::string rectype = Pdbstream::trim (line.substr (0, 6));

        if (rectype.empty ())
          continue;
        if (rectype == "HEADER")
          {
            setClassification (line.substr (10, 40));
            setDate (line.substr (50, 11));
            setPdbId (line.substr (62, 4));
          }
        else if (rectype == "TITLE")
          {
            if (! title.empty ())
              title += '\n';
            title += Pdbstream::trim (line.substr (10, 60));
          }
        else if (rectype == "EXPDTA" || rectype == "AUTHOR")
          {
            std::string &text = rectype == "EXPDTA" ? methodtext : authortext;
            if (! text.empty ())
              text += '\n';
            text += line.substr (10, 60) + " ";
          }
        else if (rectype == "REMARK")
          remarkGroups.add (line);
        else if (! skipRecord (rectype))
          {
            ips.unreadLine ();
            break;
          }
      }

    addMethods (*this, methodtext);
    addAuthors (*this, authortext);
    for (const std::pair<std::string, int> &group : remarkGroups.finish ())
      {
        if (group.second == 2)
          resolution = parseResolution (group.first);
        else if (group.second < 0)
          addUnclassified (group.first);
        else
          addRemark (static_cast<unsigned int> (group.second), group.first);
      }
    return ips;
  }

  iPdbstream& operator>> (iPdbstream &ips, PdbFileHeader &header)
  {
    return header.read (ips);
  }

  // Output forms.

  oPdbstream& PdbFileHeader::write (oPdbstream &ops) const
  {
    std::ostream &os = ops;

    if (! Pdbstream::trim (classification).empty ())
      {
        // With the setters' widths (40, 11, 4) the fields fall in the columns the reader
        // takes them from, and the line is 80 characters long.
        os << std::left << std::setw (10) << "HEADER" << classification << date << ' '
           << pdbId << std::setw (14) << ' ' << '\n';
      }

    if (! title.empty ())
      ops.writeRecord ("TITLE", title, linelength);

    if (! methods.empty ())
      {
        std::string text;
        for (std::map<std::string, std::string>::const_iterator it = methods.begin ();
             it != methods.end (); ++it)
          {
            if (it != methods.begin ())
              text += "; ";
            text += it->first;
            if (! it->second.empty ())
              text += (it->second[0] == ' ' ? "," : ", ") + it->second;
          }
        ops.writeRecord ("EXPDTA", text, linelength);
      }

    if (! authors.empty ())
      {
        std::string text;
        for (std::list<std::string>::const_iterator it = authors.begin (); it != authors.end (); ++it)
          {
            if (it != authors.begin ())
              text += it->empty () || (*it)[0] == ' ' ? "," : ", ";
            text += *it;
          }
        ops.writeRecord ("AUTHOR", text, linelength);
      }

    std::ostringstream res;
    res.imbue (std::locale::classic ());
    res << "RESOLUTION.";
    if (resolution > 0)
      res << std::fixed << std::setprecision (2) << std::right << std::setw (5) << resolution
          << " Angstroms.";
    else
      res << " NOT APPLICABLE.";
    ops.writeRemark (res.str (), 2);

    for (std::list<std::string>::const_iterator it = unclassified.begin ();
         it != unclassified.end (); ++it)
      ops.writeRemark (*it, 99);
    for (std::list<std::pair<unsigned int, std::string> >::const_iterator it = remarks.begin ();
         it != remarks.end (); ++it)
      ops.writeRemark (it->second, it->first);
    return ops;
  }

  std::ostream& PdbFileHeader::write (std::ostream &os) const
  {
    os << "Classification: " << classification << std::endl
       << "PDB ID: " << pdbId << std::endl
       << "Date: " << date << std::endl
       << "Title: " << title << std::endl
       << "Methods:" << std::endl;
    for (std::map<std::string, std::string>::const_iterator it = methods.begin ();
         it != methods.end (); ++it)
      os << "\t- " << it->first << ", " << it->second << std::endl;
    os << "Authors: ";
    for (std::list<std::string>::const_iterator it = authors.begin (); it != authors.end (); ++it)
      os << *it << ", ";
    os << std::endl
       << "Resolution: " << resolution << std::endl
       << "Unclassified remarks:" << std::endl;
    for (std::list<std::string>::const_iterator it = unclassified.begin ();
         it != unclassified.end (); ++it)
      os << "\t- " << *it << std::endl;
    for (std::list<std::pair<unsigned int, std::string> >::const_iterator it = remarks.begin ();
         it != remarks.end (); ++it)
      os << it->first << "\t" << it->second << std::endl;
    return os;
  }

  oBinstream& PdbFileHeader::write (oBinstream &obs) const
  {
    obs << classification << date << pdbId << title << resolution;
    obs << static_cast<unsigned long long> (methods.size ());
    for (std::map<std::string, std::string>::const_iterator it = methods.begin ();
         it != methods.end (); ++it)
      obs << it->first << it->second;
    obs << static_cast<unsigned long long> (authors.size ());
    for (std::list<std::string>::const_iterator it = authors.begin (); it != authors.end (); ++it)
      obs << *it;
    obs << static_cast<unsigned long long> (unclassified.size ());
    for (std::list<std::string>::const_iterator it = unclassified.begin ();
         it != unclassified.end (); ++it)
      obs << *it;
    return obs;
  }

  namespace
  {
    // Reads up to count entries of a list, stopping once the stream is no longer good; the
    // count drives no allocation. Each entry is handed to store as soon as it is read.
    template <typename Store>
    void readList (iBinstream &ibs, Store store)
    {
      unsigned long long count = 0;

      ibs >> count;
      if (! ibs.good ())
        return;
      while (count > 0 && ibs.good ())
        {
          store ();
          --count;
        }
    }
  }

  iBinstream& PdbFileHeader::read (iBinstream &ibs)
  {
    clear (false);
    ibs >> classification >> date >> pdbId >> title >> resolution;
    readList (ibs, [&] () {
        std::string name, detail;
        ibs >> name >> detail;
        methods.insert (std::make_pair (name, detail));
      });
    readList (ibs, [&] () {
        std::string author;
        ibs >> author;
        authors.push_back (author);
      });
    readList (ibs, [&] () {
        std::string text;
        ibs >> text;
        unclassified.push_back (text);
      });
    return ibs;
  }

  oPdbstream& operator<< (oPdbstream &ops, const PdbFileHeader &header)
  {
    return header.write (ops);
  }

  oBinstream& operator<< (oBinstream &obs, const PdbFileHeader &header)
  {
    return header.write (obs);
  }

  iBinstream& operator>> (iBinstream &ibs, PdbFileHeader &header)
  {
    return header.read (ibs);
  }
}

namespace std
{
  ostream& operator<< (ostream &os, const ribozen::PdbFileHeader &header)
  {
    return header.write (os);
  }
}
