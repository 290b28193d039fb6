// Damage done to the bytes of a gzip file whose header is the 10 bytes zlib writes (no name,
// no comment), at the places a reader must find it: a byte of the compressed data changed at
// their start or in their middle, a byte of the trailer's check value changed, or the data cut
// in their middle. A changed byte within the header would make a file read as plain bytes.
// Also files of two members cut around the end of the first, where the decoder must tell the
// end of a member from the end of the input.
#ifndef PAIRSCRIBE_TESTS_GZIPDAMAGE_H
#define PAIRSCRIBE_TESTS_GZIPDAMAGE_H

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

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

  // Numbered lines of text, at least `bytes` long, that compress about as a structure file does.
  inline std::string lines (std::size_t bytes)
  {
    std::string text;
    char line[80];
    for (unsigned i = 0; text.size () < bytes; ++i)
      {
        std::snprintf (line, sizeof line, "ATOM  %5u  C%u'   G A%4u    %8.3f%8.3f%8.3f\n", i % 99999,
                       i % 5 + 1, i / 20 % 10000, i * 0.37 - 50, i * 0.011 + 3, 20 - i * 0.29);
        text += line;
      }
    return text;
  }

  // zlib's gzip file reader takes the data in pieces of 8 KiB and inflates them into a window
  // of 16 KiB; when the data run out just as the window fills, it ends them with no error,
  // as it ends a whole file. The lengths at which the gzip bytes `gz`, cut there, end so: near
  // each point where the whole data fill a window, each length is inflated as that reader
  // does.
  inline std::vector<std::size_t> windowCuts (const std::string &gz)
  {
    const unsigned piece = 8192, window = 16384;
    // Inflates the first `length` bytes as zlib's reader does: the input bytes taken when
    // each window filled, or, with `endsWithWindow`, whether the input ran out as one filled.
    auto inflateAsReader = [&] (std::size_t length, std::vector<std::size_t> *filled) {
      z_stream z {};
      if (inflateInit2 (&z, 15 + 16) != Z_OK)
        return false;
      std::string out (window, '\0');
      std::size_t taken = 0;
      bool endsWithWindow = false;
      for (int status = Z_OK; status == Z_OK;)
        {
          if (z.avail_in == 0)
            {
              if (taken == length)
                break;
              z.next_in = reinterpret_cast<Bytef*> (const_cast<char*> (gz.data () + taken));
              z.avail_in = static_cast<uInt> (std::min<std::size_t> (piece, length - taken));
              taken += z.avail_in;
            }
          if (z.avail_out == 0 || z.next_out == nullptr)
            {
              z.next_out = reinterpret_cast<Bytef*> (&out[0]);
              z.avail_out = window;
            }
          status = inflate (&z, Z_NO_FLUSH);
          if (status == Z_OK && z.avail_out == 0)
            {
              if (filled != nullptr)
                filled->push_back (z.total_in);
              endsWithWindow = z.avail_in == 0 && taken == length;
            }
        }
      inflateEnd (&z);
      return endsWithWindow;
    };
    std::vector<std::size_t> filled, cuts;
    inflateAsReader (gz.size (), &filled);
    for (std::size_t at : filled)
      for (std::size_t length = at > 16 ? at - 16 : 1; length <= at + 16; ++length)
        if (length < gz.size () && (cuts.empty () || cuts.back () < length)
            && inflateAsReader (length, nullptr))
          cuts.push_back (length);
    return cuts;
  }

  // The gzip member `gz` (with zlib's 10-byte header) given a name that makes it `size` bytes
  // long, at least 2 more than it was.
  inline std::string sized (std::string gz, std::size_t size)
  {
    gz[3] = static_cast<char> (gz[3] | 0x08);
    gz.insert (10, std::string (size - gz.size () - 1, 'n') + '\0');
    return gz;
  }

  // A file of two members, whole or cut: a whole file reads as `text`; a cut one is refused
  // after a part of `text` at most.
  struct MemberCut
  {
    std::string what;
    std::string bytes;
    bool whole;
    std::string text;
  };

  // Files whose first member ends at raw bytes next to multiples of the decoder's system read
  // (16 KiB), so that the next member's first magic byte may be the last byte of one read:
  // each whole, and cut at every length from a few bytes before that end to a few after it.
  // The cut at the end leaves the first member alone, a whole file.
  inline std::vector<MemberCut> cutsAroundMemberEnds (const std::string &b)
  {
    const std::size_t read = 16384;
    const std::string gzb = compressed (b);
    std::vector<MemberCut> cuts;
    for (std::size_t k : { 1u, 2u })
      {
        // Data that span the reads before the end, not a name alone.
        const std::string a = lines (50000 * k), gza = compressed (a);
        for (std::size_t end = read * k - 2; end <= read * k + 1; ++end)
          {
            const std::string two = sized (gza, end) + gzb;
            const std::string at = "first member of " + std::to_string (end) + " bytes, ";
            cuts.push_back ({ at + "whole", two, true, a + b });
            for (std::size_t length = end - 3; length <= end + 4; ++length)
              cuts.push_back ({ at + "cut at " + std::to_string (length), two.substr (0, length),
                                length == end, a });
          }
      }
    return cuts;
  }

  // `text` as two members, its halves, cut at every length from 3 bytes before the end of
  // the first to 4 after it, each length with its bytes; the cut at that end, a whole file,
  // is left out.
  inline std::vector<std::pair<std::size_t, std::string>>
  twoMembersCutAroundTheFirstEnd (const std::string &text)
  {
    const std::string first = compressed (text.substr (0, text.size () / 2));
    const std::string two = first + compressed (text.substr (text.size () / 2));
    std::vector<std::pair<std::size_t, std::string>> cuts;
    for (std::size_t length = first.size () - 3; length <= first.size () + 4; ++length)
      if (length != first.size ())
        cuts.emplace_back (length, two.substr (0, length));
    return cuts;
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
