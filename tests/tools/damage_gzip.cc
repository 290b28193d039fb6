// Writes damaged gzip forms of a file for the end-to-end tests, so that the repository keeps
// no more damaged files than the four of tests/data (two cut in their data, two without
// their trailer):
//   damage_gzip <file> <prefix>
// reads <file> (plain or gzip), compresses its bytes and writes <prefix>-<kind>.gz for each
// kind of damage of GzipDamage.h (start, middle, trailer, cut).
#include <cstdio>
#include <fstream>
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
}

int main (int argc, char *argv[])
{
  if (argc != 3)
    return fail ("usage: damage_gzip <file> <prefix>");
  const std::string prefix = argv[2];

  gzFile in = gzopen (argv[1], "rb");
  if (in == nullptr)
    return fail (std::string ("cannot read ") + argv[1]);
  std::string bytes;
  char chunk[8192];
  int n;
  while ((n = gzread (in, chunk, sizeof chunk)) > 0)
    bytes.append (chunk, static_cast<std::size_t> (n));
  if (gzclose (in) != Z_OK || n < 0)
    return fail (std::string ("cannot read ") + argv[1]);

  const std::string gz = gzipdamage::compressed (bytes);
  if (gz.empty ())
    return fail (std::string ("cannot compress ") + argv[1]);

  for (const gzipdamage::Kind &kind : gzipdamage::kinds)
    {
      const std::string name = prefix + "-" + kind.name + ".gz";
      const std::string damaged = gzipdamage::damaged (gz, kind.damage);
      std::ofstream file (name, std::ios::binary);
      file.write (damaged.data (), static_cast<std::streamsize> (damaged.size ()));
      if (!file.flush ())
        return fail ("cannot write " + name);
    }
  return 0;
}
