// Writes damaged gzip forms of a file for the end-to-end tests, so that the repository keeps
// no more damaged files than the four of tests/data (two cut in their data, two without
// their trailer):
//   damage_gzip <file> <prefix>
// reads <file> (plain or gzip), compresses its bytes and writes <prefix>-<kind>.gz for each
// kind of damage of GzipDamage.h (start, middle, trailer, cut);
//   damage_gzip -w <file> <prefix>
// writes <prefix>-window.gz, the gzip file <file> as it is, cut at the first length at which
// zlib's own reader took the cut data for a whole file (GzipDamage.h, windowCuts);
//   damage_gzip -m <file> <prefix>
// writes <prefix>-lone-magic.gz, the first half of the bytes of <file> (plain or gzip) as a
// gzip member, then the first byte of a second member alone (zlib's reader took it for
// trailing bytes).
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include <zlib.h>

#include "GzipDamage.h"

namespace
{
  int fail (const std::string &what)
  {
    std::fprintf (stderr, "damage_gzip: %s\n", what.c_str ());
    return 1;
  }

  bool write (const std::string &name, const std::string &bytes)
  {
    std::ofstream file (name, std::ios::binary);
    file.write (bytes.data (), static_cast<std::streamsize> (bytes.size ()));
    return static_cast<bool> (file.flush ());
  }

  int windowCut (const char *path, const std::string &prefix)
  {
    std::ifstream in (path, std::ios::binary);
    const std::string gz ((std::istreambuf_iterator<char> (in)), std::istreambuf_iterator<char> ());
    const std::vector<std::size_t> cuts = gzipdamage::windowCuts (gz);
    if (cuts.empty ())
      return fail (std::string ("no window cut in ") + path);
    const std::string name = prefix + "-window.gz";
    return write (name, gz.substr (0, cuts.front ())) ? 0 : fail ("cannot write " + name);
  }
}

int main (int argc, char *argv[])
{
  if (argc == 4 && std::strcmp (argv[1], "-w") == 0)
    return windowCut (argv[2], argv[3]);
  const bool loneMagic = argc == 4 && std::strcmp (argv[1], "-m") == 0;
  if (argc != 3 && ! loneMagic)
    return fail ("usage: damage_gzip [-w|-m] <file> <prefix>");
  const char *path = argv[argc - 2];
  const std::string prefix = argv[argc - 1];

  gzFile in = gzopen (path, "rb");
  if (in == nullptr)
    return fail (std::string ("cannot read ") + path);
  std::string bytes;
  char chunk[8192];
  int n;
  while ((n = gzread (in, chunk, sizeof chunk)) > 0)
    bytes.append (chunk, static_cast<std::size_t> (n));
  if (gzclose (in) != Z_OK || n < 0)
    return fail (std::string ("cannot read ") + path);

  if (loneMagic)
    {
      const std::string name = prefix + "-lone-magic.gz";
      const std::string first = gzipdamage::compressed (bytes.substr (0, bytes.size () / 2));
      if (first.empty ())
        return fail (std::string ("cannot compress ") + path);
      return write (name, first + "\x1f") ? 0 : fail ("cannot write " + name);
    }

  const std::string gz = gzipdamage::compressed (bytes);
  if (gz.empty ())
    return fail (std::string ("cannot compress ") + path);

  for (const gzipdamage::Kind &kind : gzipdamage::kinds)
    {
      const std::string name = prefix + "-" + kind.name + ".gz";
      if (! write (name, gzipdamage::damaged (gz, kind.damage)))
        return fail ("cannot write " + name);
    }
  return 0;
}
