// The gzip file stream buffer. One array serves both directions: when reading, its first
// putback_size bytes keep the last characters read so they can be put back after a refill;
// when writing, all but its last byte form the put area and the last byte holds the
// character that overflow stores before handing everything to zlib.
#include "zstream.h"

#include "GzipInput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ios>
#include <new>

#include <fcntl.h>
#include <unistd.h>

namespace ribozen
{
  namespace
  {
    const int modeIn = std::ios_base::in;
    const int modeOut = std::ios_base::out;
    const int modeApp = std::ios_base::app;
    const int modeAte = std::ios_base::ate;
  }

  zstreambuf::zstreambuf ()
    : file (nullptr), opened (false), _mode (0), err (false), err_code (Z_OK)
  {
    _reset_areas ();
  }

  zstreambuf::~zstreambuf ()
  {
    close ();
  }

  // The two areas share one array, so only the one of the open direction exists: a write
  // into a buffer that is reading (or closed) must not overwrite the bytes being read.
  void zstreambuf::_reset_areas ()
  {
    setg (buffer + putback_size, buffer + putback_size, buffer + putback_size);
    if (opened && (_mode & modeOut))
      setp (buffer, buffer + buf_size + putback_size - 1);
    else
      setp (nullptr, nullptr);
  }

  void zstreambuf::_record_error (int code, const char *text)
  {
    if (err)
      return;
    err = true;
    err_code = code;
    err_text = (text != nullptr && *text != '\0') ? text : zError (code);
  }

  bool zstreambuf::damaged () const
  {
    return err && (err_code == Z_DATA_ERROR || err_code == Z_BUF_ERROR);
  }

  bool zstreambuf::check_rest ()
  {
    if (input && input->gzip ())
      {
        // What is left in the get area is read already.
        setg (eback (), egptr (), egptr ());
        input->check_rest ();
        if (input->error () != Z_OK)
          _record_error (input->error (), input->message ());
      }
    return damaged ();
  }

  zstreambuf* zstreambuf::open (const char *name, int mode, int level)
  {
    if (opened)
      return nullptr;
    _mode = mode;
    if ((mode & modeAte) || (mode & modeApp) || ((mode & modeIn) && (mode & modeOut))
        || !(mode & (modeIn | modeOut)))
      return nullptr;
    // zlib reads the level as one digit: anything else would be misread, not refused.
    if (level < 0 || level > 9 || name == nullptr)
      return nullptr;

    if (mode & modeIn)
      {
        const int fd = ::open (name, O_RDONLY | O_CLOEXEC);
        if (fd < 0)
          return nullptr;
        // Memory that runs out for the decoder is said as such, not as a file that cannot be
        // opened.
        try
          {
            input.reset (new GzipInput (fd));
          }
        catch (const std::bad_alloc &)
          {
            ::close (fd);
            throw;
          }
      }
    else
      {
        char fmode[8];
        std::snprintf (fmode, sizeof fmode, "wb%d", level);
        file = gzopen (name, fmode);
        if (file == nullptr)
          return nullptr;
      }

    // Nothing of an earlier file may be delivered or written after reopening.
    opened = true;
    _reset_areas ();
    err = false;
    err_text.clear ();
    err_code = Z_OK;
    _name = name;
    return this;
  }

  zstreambuf* zstreambuf::close ()
  {
    if (!opened)
      return this;
    bool flushed = sync () == 0;
    opened = false;
    _reset_areas ();
    int status = Z_OK;
    if (input)
      {
        status = input->close ();
        input.reset ();
      }
    else
      {
        status = gzclose (file);
        file = nullptr;
      }
    if (status != Z_OK)
    {
      _record_error (status, status == Z_ERRNO ? std::strerror (errno) : nullptr);
      return nullptr;
    }
    return flushed ? this : nullptr;
  }

  int zstreambuf::sync ()
  {
    if (pptr () != nullptr && pptr () > pbase ())
      if (overflow (traits_type::eof ()) == traits_type::eof ())
        return -1;
    return 0;
  }

  zstreambuf::int_type zstreambuf::underflow ()
  {
    if (gptr () < egptr ())
      return traits_type::to_int_type (*gptr ());
    if (!(_mode & modeIn) || !opened)
      return traits_type::eof ();

    int kept = static_cast<int> (gptr () - eback ());
    if (kept > putback_size)
      kept = putback_size;
    std::memmove (buffer + putback_size - kept, gptr () - kept, kept);

    int count = input->read (buffer + putback_size, buf_size);
    if (count <= 0)
    {
      // Data cut short end with 0, as a whole file does: only the decoder's error tells.
      if (input->error () != Z_OK)
        _record_error (input->error (), input->message ());
      return traits_type::eof ();
    }
    setg (buffer + putback_size - kept, buffer + putback_size, buffer + putback_size + count);
    return traits_type::to_int_type (*gptr ());
  }

  zstreambuf::int_type zstreambuf::overflow (int_type c)
  {
    if (!(_mode & modeOut) || !opened)
      return traits_type::eof ();

    int pending = static_cast<int> (pptr () - pbase ());
    if (!traits_type::eq_int_type (c, traits_type::eof ()))
    {
      *pptr () = traits_type::to_char_type (c);
      pbump (1);
      ++pending;
    }
    if (pending == 0)
      return 0;

    int written = gzwrite (file, pbase (), static_cast<unsigned> (pending));
    if (written != pending)
    {
      // zlib accepts less only after a write error: the output is lost either way, and
      // the put area is emptied so that no later write runs past the spare byte.
      // zlib puts the file name in front of its text.
      int errnum = Z_OK;
      std::string text = gzerror (file, &errnum);
      const std::string prefix = _name + ": ";
      if (text.compare (0, prefix.size (), prefix) == 0)
        text.erase (0, prefix.size ());
      if (errnum == Z_ERRNO)
        text = std::strerror (errno);
      _record_error (errnum, text.empty () ? "write error" : text.c_str ());
      setp (buffer, buffer + buf_size + putback_size - 1);
      return traits_type::eof ();
    }
    pbump (-written);
    return 0;
  }
}
