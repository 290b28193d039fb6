// The library version record: parsing, comparison, text and binary forms.
#include "Version.h"

#include <exception>
#include <ios>
#include <locale>
#include <sstream>

#include "Binstream.h"
#include "Exception.h"
#include "Messagestream.h"
#include "QuotedBytes.h"

namespace ribozen
{
  namespace
  {
    // The running library's version text, which the default constructor parses with no failure
    // check. It must keep the form number, one character, number, one character, number.
    const char *const packageVersion = "1.6.2";

    // The processor, vendor and operating system parts of the build's configuration
    // triple, as the compiler describes its target.
#if defined (__x86_64__)
    const char *const buildCpu = "x86_64";
    const char *const buildVendor = "pc";
#elif defined (__i386__)
    const char *const buildCpu = "i686";
    const char *const buildVendor = "pc";
#elif defined (__aarch64__)
    const char *const buildCpu = "aarch64";
    const char *const buildVendor = "unknown";
#else
    const char *const buildCpu = "unknown";
    const char *const buildVendor = "unknown";
#endif
#if defined (__linux__) && defined (__GLIBC__)
    const char *const buildOs = "linux-gnu";
#elif defined (__linux__)
    const char *const buildOs = "linux";
#elif defined (__APPLE__)
    const char *const buildOs = "darwin";
#else
    const char *const buildOs = "unknown";
#endif

    // "Mmm dd yyyy hh:mm:ss", the day padded with a blank.
    const char *const buildTime = __DATE__ " " __TIME__;
  }

  // The numbers come from packageVersion, the build strings from the preprocessor choices above,
  // and the time stamp from the compile time. Two copies of one build therefore compare equal with
  // ==, and a rebuild of the same version does not.
  Version::Version ()
    : major_no (-1), minor_no (-1), revision_no (-1),
      cpu (buildCpu), vendor (buildVendor), os (buildOs)
  {
    std::istringstream iss (packageVersion);
    // The classic locale keeps the user's global locale, such as digit grouping, from changing how
    // the numbers are read.
    iss.imbue (std::locale::classic ());
    char separator;
    // Each separator extraction skips blanks and takes any one character, so "1-6-2" also gives 1,
    // 6 and 2.
    iss >> major_no >> separator >> minor_no >> separator >> revision_no;
    timestamp = buildTime;
  }

  Version::Version (const std::string &s)
    : major_no (-1), minor_no (-1), revision_no (-1),
      cpu (buildCpu), vendor (buildVendor), os (buildOs)
  {
    std::istringstream iss (s);
    iss.imbue (std::locale::classic ());
    // With these flags a bad text throws instead of leaving numbers half read. "1.6" fails at the
    // third number, and "70000.1.1" overflows the 16-bit field. "1.6.2x" succeeds because the rest
    // is never read.
    iss.exceptions (std::ios_base::failbit | std::ios_base::badbit);
    try
      {
        char separator;
        iss >> major_no >> separator >> minor_no >> separator >> revision_no;
      }
    // The library may throw the stream failure under another ABI's class, so catch the base.
    catch (const std::exception &failure)
      {
        raise<IntLibException> ("lib/Version", __LINE__, "failed to initialize version to \"", s,
                                "\": ", failure.what ());
      }
  }

  bool Version::equals (const Version &other) const
  {
    return major_no == other.major_no && minor_no == other.minor_no
      && revision_no == other.revision_no;
  }

  bool Version::compatibleWith (const Version &other) const
  {
    // The revision is ignored, so 1.6.2 is compatible with 1.6.0 but not with 1.7.2.
    return major_no == other.major_no && minor_no == other.minor_no;
  }

  bool Version::operator== (const Version &other) const
  {
    // A differing time stamp alone makes two records unequal, which is what makes read() warn
    // about data from another build.
    return equals (other) && cpu == other.cpu && vendor == other.vendor && os == other.os
      && timestamp == other.timestamp;
  }

  std::string Version::version () const
  {
    std::ostringstream oss;
    oss.imbue (std::locale::classic ());
    oss << major_no << '.' << minor_no << '.' << revision_no;
    return oss.str ();
  }

  std::string Version::toString () const
  {
    // The time stamp itself holds blanks, so the text cannot be split back into its fields.
    return "ribozen " + version () + " " + cpu + " " + vendor + " " + os + " " + timestamp;
  }

  std::ostream& Version::write (std::ostream &out) const
  {
    return out << toString ();
  }

  oBinstream& Version::write (oBinstream &out) const
  {
    // read() takes the fields back in exactly this order.
    return out << major_no << minor_no << revision_no << cpu << vendor << os << timestamp;
  }

  iBinstream& Version::read (iBinstream &in)
  {
    // The record as it was before reading, normally the running library's, kept to compare
    // against.
    Version expected (*this);

    // Placeholders, so that any field the stream leaves unset shows as such in the warning.
    cpu = vendor = os = timestamp = "unread";
    major_no = minor_no = revision_no = -1;
    in >> major_no >> minor_no >> revision_no >> cpu >> vendor >> os >> timestamp;

    // Data from another build is read all the same: the difference is only reported.
    if (*this != expected)
      gErr (4) << "Warning: reading data created from package version: " << std::endl
               << '\t' << escaped (*this) << std::endl
               << "using package version: " << '\t' << expected << std::endl;
    // The read record is kept even when it differs.
    return in;
  }

  std::ostream& operator<< (std::ostream &out, const Version &v)
  {
    return v.write (out);
  }

  oBinstream& operator<< (oBinstream &out, const Version &v)
  {
    return v.write (out);
  }

  iBinstream& operator>> (iBinstream &in, Version &v)
  {
    return v.read (in);
  }
}
