// Reading of one input, gzip-compressed or plain, through zlib's inflate: the one decoder of
// the file stream buffer (zstream.h) and of the XML engine's gzip input stream. zlib's gzip
// file interface ends data cut short where the inflated bytes reach a multiple of its output
// window as it ends a whole file, and no call of it tells the two apart: here data that end
// before the trailer of their last member are always an error. As that interface does, data
// that do not begin as gzip pass through unchanged, members are read one after another, and
// bytes after the last member that begin no other are ignored. Header-only, so that the XML
// engine, which links nothing of this library, reads through it.
#ifndef RIBOZEN_GZIPINPUT_H
#define RIBOZEN_GZIPINPUT_H

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>

#include <unistd.h>
#include <zlib.h>

namespace ribozen
{
  // The most inflated bytes read on after a reader's failure, to find whether damaged gzip
  // data caused it: past it an endless input is left alone. The tool keeps as many raw bytes
  // of a pipe for its second reader, which reads them again.
  constexpr std::size_t kMaxExtraInput = std::size_t {64} << 20;

  class GzipInput
  {
    // Raw bytes read per system read, and inflated bytes kept for reads smaller than that.
    static constexpr unsigned inSize = 16384;
    static constexpr unsigned outSize = 16384;

    enum class State { look, copy, inflate, done };

    int fd;
    State state = State::look;
    // A gzip member was met: what follows the last one is no data of the input.
    bool gzipData = false;
    bool inflating = false;
    bool inputEnded = false;
    // A read gave the end (whole or cut short).
    bool past = false;
    int err = Z_OK;
    int systemError = 0;
    const char *text = "";
    z_stream z {};
    // The inflated bytes not delivered yet.
    const unsigned char *next = out;
    unsigned have = 0;
    unsigned char in[inSize];
    unsigned char out[outSize];

  public:
    // Over an open descriptor, which close () closes.
    explicit GzipInput (int descriptor) : fd (descriptor) {}
    ~GzipInput () { close (); }
    GzipInput (const GzipInput &) = delete;
    GzipInput& operator= (const GzipInput &) = delete;

    // Up to size bytes into buffer (fewer only at the end): their count; 0 at the end, also
    // at the end of data cut short, which error () then tells; -1 once damaged data or a
    // failed system read stopped the input.
    int read (void *buffer, int size)
    {
      unsigned char *to = static_cast<unsigned char*> (buffer);
      int got = 0;
      while (got < size)
        {
          if (have > 0)
            {
              const unsigned n = std::min (have, static_cast<unsigned> (size - got));
              std::memcpy (to + got, next, n);
              next += n;
              have -= n;
              got += static_cast<int> (n);
            }
          else if (err != Z_OK || state == State::done)
            break;
          else if (static_cast<unsigned> (size - got) >= outSize)
            got += static_cast<int> (_produce (to + got, static_cast<unsigned> (size - got)));
          else
            {
              next = out;
              have = _produce (out, outSize);
            }
        }
      if (got > 0 || size <= 0)
        return got;
      if (err != Z_OK && err != Z_BUF_ERROR)
        return -1;
      past = true;
      return 0;
    }

    // Closes the descriptor (once): Z_OK; Z_BUF_ERROR when the data were found cut short, as
    // zlib's reader closes; Z_ERRNO when the system's close fails.
    int close ()
    {
      if (inflating)
        inflateEnd (&z);
      inflating = false;
      if (fd < 0)
        return Z_OK;
      const int closed = ::close (fd);
      fd = -1;
      if (closed != 0)
        return Z_ERRNO;
      return err == Z_BUF_ERROR ? Z_BUF_ERROR : Z_OK;
    }

    // Z_OK, or what stopped the input: Z_BUF_ERROR (cut short), Z_DATA_ERROR (damaged),
    // Z_MEM_ERROR, or Z_ERRNO (a failed system read, whose errno system_error () gives).
    int error () const { return err; }
    int system_error () const { return systemError; }
    // zlib's reason, or the system's text for a failed read; "" without an error.
    const char* message () const
    {
      return err == Z_ERRNO ? std::strerror (systemError) : text;
    }
    // Whether zlib found the gzip data damaged or cut short (as against a failure of the
    // system).
    bool damaged () const { return err == Z_DATA_ERROR || err == Z_BUF_ERROR; }
    // Whether the data are gzip, once a read has looked at their start.
    bool gzip () const { return gzipData; }
    // Whether a read gave the end.
    bool at_end () const { return past; }

    // After a reader's failure, whose cause damaged gzip data may be that zlib has not found
    // yet (in a later block, in the trailer): reads on, where the data are gzip, at most
    // kMaxExtraInput inflated bytes, so that zlib checks them. Plain data are never read on:
    // a device or a pipe may have no end. Returns damaged ().
    bool check_rest ()
    {
      std::size_t left = kMaxExtraInput;
      char sink[outSize];
      while (gzipData && left > 0)
        {
          const int n = read (sink, static_cast<int> (std::min (left, sizeof sink)));
          if (n <= 0)
            break;
          left -= static_cast<std::size_t> (n);
        }
      return damaged ();
    }

  private:
    void _fail (int code, const char *reason)
    {
      err = code;
      text = reason;
    }

    // A system read into to: its count, 0 at the end of input, -1 on a failure (recorded).
    long _system_read (unsigned char *to, unsigned room)
    {
      ssize_t n;
      do
        n = ::read (fd, to, room);
      while (n < 0 && errno == EINTR);
      if (n < 0)
        {
          systemError = errno;
          _fail (Z_ERRNO, "");
        }
      else if (n == 0)
        inputEnded = true;
      return static_cast<long> (n);
    }

    // More raw input after the bytes not yet taken; false when none came.
    bool _load ()
    {
      if (inputEnded || err != Z_OK)
        return false;
      if (z.avail_in > 0 && z.next_in != in)
        std::memmove (in, z.next_in, z.avail_in);
      z.next_in = in;
      const long n = _system_read (in + z.avail_in, inSize - z.avail_in);
      if (n <= 0)
        return false;
      z.avail_in += static_cast<uInt> (n);
      return true;
    }

    // The input's start, or what follows a member: gzip's two magic bytes begin a member;
    // anything else is data passed through at the start, ignored after a member, except a
    // first magic byte that ends the input there: a member cut short, as every longer
    // prefix of one is.
    void _look ()
    {
      while (z.avail_in < 2 && _load ())
        ;
      if (err != Z_OK)
        return;
      if (z.avail_in >= 2 && z.next_in[0] == 0x1f && z.next_in[1] == 0x8b)
        {
          // 16 more bits of window: a gzip wrapper, its trailer checked.
          const int ready = inflating ? inflateReset (&z) : inflateInit2 (&z, 15 + 16);
          if (ready != Z_OK)
            return _fail (Z_MEM_ERROR, "out of memory");
          inflating = true;
          gzipData = true;
          state = State::inflate;
        }
      else if (gzipData && z.avail_in == 1 && z.next_in[0] == 0x1f)
        _fail (Z_BUF_ERROR, "unexpected end of file");
      else if (gzipData)
        {
          z.avail_in = 0;
          state = State::done;
        }
      else
        state = State::copy;
    }

    // Some bytes into to (possibly none, as when a member's header is read): their count.
    unsigned _produce (unsigned char *to, unsigned room)
    {
      switch (state)
        {
        case State::look:
          _look ();
          return 0;
        case State::copy:
          if (z.avail_in > 0)
            {
              const unsigned n = std::min (static_cast<unsigned> (z.avail_in), room);
              std::memcpy (to, z.next_in, n);
              z.next_in += n;
              z.avail_in -= n;
              return n;
            }
          else
            {
              const long n = _system_read (to, room);
              if (n == 0)
                state = State::done;
              return n > 0 ? static_cast<unsigned> (n) : 0;
            }
        case State::inflate:
          {
            if (z.avail_in == 0 && ! _load ())
              {
                if (err == Z_OK)
                  _fail (Z_BUF_ERROR, "unexpected end of file");
                return 0;
              }
            z.next_out = to;
            z.avail_out = room;
            const int status = inflate (&z, Z_NO_FLUSH);
            if (status == Z_STREAM_END)
              state = State::look;
            else if (status == Z_MEM_ERROR)
              _fail (Z_MEM_ERROR, "out of memory");
            else if (status != Z_OK && status != Z_BUF_ERROR)
              {
                // The bytes inflated with the damage found are no data of the file: none
                // of them is given (as zlib's reader gives none of its window).
                _fail (Z_DATA_ERROR, z.msg != nullptr ? z.msg : "compressed data error");
                return 0;
              }
            return room - z.avail_out;
          }
        case State::done:
          break;
        }
      return 0;
    }
  };
}

#endif
