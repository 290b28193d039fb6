// The version record of the structure library: the package version as three numbers and
// the processor, vendor, operating system and time of the build. A default record
// describes the running library; records travel in binary files, and reading one made by
// another build warns on gErr at level 4 but is never refused.
#ifndef RIBOZEN_VERSION_H
#define RIBOZEN_VERSION_H

#include <cstdint>
#include <ostream>
#include <string>

namespace ribozen
{
  class iBinstream;
  class oBinstream;

  class Version
  {
    std::int16_t major_no;
    std::int16_t minor_no;
    std::int16_t revision_no;
    std::string cpu;
    std::string vendor;
    std::string os;
    std::string timestamp;

  public:
    // The running library's record.
    Version ();

    // Numbers parsed from a text such as "1.6.2" (any one character separates them, blanks
    // before each are skipped, anything after the third is ignored); the build strings are
    // the running library's and the time stamp is empty. Raises IntLibException when the
    // text does not give three 16-bit numbers.
    Version (const std::string &s);

    // Copying copies all seven fields.
    Version (const Version &other) = default;
    Version& operator= (const Version &right) = default;

    int getMajor () const { return major_no; }
    int getMinor () const { return minor_no; }
    int getRevision () const { return revision_no; }

    // Same three numbers; the build strings are not compared.
    bool equals (const Version &other) const;
    // Same major and minor numbers.
    bool compatibleWith (const Version &other) const;
    // Same numbers and same build strings, time stamp included.
    bool operator== (const Version &other) const;
    bool operator!= (const Version &other) const { return !operator== (other); }

    // "major.minor.revision".
    std::string version () const;
    // "ribozen", the version, cpu, vendor, os and time stamp, separated by single blanks.
    std::string toString () const;

    std::ostream& write (std::ostream &out) const;
    oBinstream& write (oBinstream &out) const;
    iBinstream& read (iBinstream &in);
  };

  std::ostream& operator<< (std::ostream &out, const Version &v);
  oBinstream& operator<< (oBinstream &out, const Version &v);
  iBinstream& operator>> (iBinstream &in, Version &v);
}

#endif
