// Damage done to the bytes of a gzip file whose header is the 10 bytes zlib writes (no name,
// no comment), at the places a reader must find it: a byte of the compressed data changed at
// their start or in their middle, a byte of the trailer's check value changed, or the data cut
// in their middle. A changed byte within the header would make a file read as plain bytes.
#ifndef PAIRSCRIBE_TESTS_GZIPDAMAGE_H
#define PAIRSCRIBE_TESTS_GZIPDAMAGE_H

#include <cstddef>
#include <string>

#include <zlib.h>

namespace gzipdamage
{
  enum class Damage { start, middle, trailer, cut };

  struct Kind
  {
    Damage damage;
    const char *name;
  };

  inline constexpr Kind kinds[] = {
    { Damage::start, "start" },
    { Damage::middle, "middle" },
    { Damage::trailer, "trailer" },
    { Damage::cut, "cut" },
  };

  // zlib's words for the damage depend on the byte: any of its messages, in lower case.
  inline constexpr const char *reasonPattern = "[a-z][a-z/ ]*[a-z]";

  // `bytes` in gzip form, with the 10-byte header; empty when zlib fails.
  inline std::string compressed (const std::string &bytes)
  {
    z_stream z {};
    // 16 more bits of window ask for the gzip wrapper.
    if (deflateInit2 (&z, 6, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
      return std::string ();
    std::string gz (deflateBound (&z, static_cast<uLong> (bytes.size ())), '\0');
    z.next_in = reinterpret_cast<Bytef*> (const_cast<char*> (bytes.data ()));
    z.avail_in = static_cast<uInt> (bytes.size ());
    z.next_out = reinterpret_cast<Bytef*> (&gz[0]);
    z.avail_out = static_cast<uInt> (gz.size ());
    const bool done = deflate (&z, Z_FINISH) == Z_STREAM_END;
    gz.resize (done ? z.total_out : 0);
    deflateEnd (&z);
    return gz;
  }

  // The gzip bytes `gz` damaged as asked (unchanged when they are too short to hold data).
  inline std::string damaged (std::string gz, Damage damage)
  {
    const std::size_t header = 10, trailer = 8;
    if (gz.size () <= header + trailer)
      return gz;
    const std::size_t middle = header + (gz.size () - header - trailer) / 2;
    switch (damage)
      {
      case Damage::start: gz[header] = static_cast<char> (gz[header] ^ 0xff); break;
      case Damage::middle: gz[middle] = static_cast<char> (gz[middle] ^ 0xff); break;
      case Damage::trailer:
        gz[gz.size () - trailer] = static_cast<char> (gz[gz.size () - trailer] ^ 0xff);
        break;
      case Damage::cut: gz.resize (middle); break;
      }
    return gz;
  }
}

#endif
