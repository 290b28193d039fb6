// A stream buffer over one file, read through the library's gzip decoder (GzipInput.h) or
// written through zlib's gzip file interface. Every structure file read from disk goes through
// it: a gzip-compressed file is decompressed, a plain file is passed through unchanged. The
// buffer lives inside the object, so opening and reading cost nothing beyond the decoder's
// (or zlib's) own state. Only the area of the open direction exists, so writing into a
// reading (or closed) buffer fails at once.
#ifndef RIBOZEN_ZSTREAM_H
#define RIBOZEN_ZSTREAM_H

#include <memory>
#include <streambuf>
#include <string>

#include <zlib.h>

namespace ribozen
{
  class GzipInput;

  class zstreambuf : public std::streambuf
  {
  public:
    // Bytes asked of the decoder per refill (or handed to zlib per write), and bytes kept in
    // front of the read area so that the last characters read can be put back.
    static constexpr int buf_size = 1024;
    static constexpr int putback_size = 4;

  private:
    // The file being written, or read.
    gzFile file;
    std::unique_ptr<GzipInput> input;
    char buffer[buf_size + putback_size];
    bool opened;
    int _mode;

    // The report of the first read, write or close failure since the last open. A corrupt
    // or truncated gzip file ends like a normal file (underflow gives end-of-file), so the
    // owning stream asks here whether the end was a real one.
    bool err;
    std::string err_text;
    int err_code;
    // The name given to open: zlib's writer puts it in front of its messages.
    std::string _name;

  public:
    zstreambuf ();
    ~zstreambuf () override;

    zstreambuf (const zstreambuf &) = delete;
    zstreambuf& operator= (const zstreambuf &) = delete;

    // Opens name for reading (mode has in) or writing (mode has out) at the given
    // compression level (0-9). Returns this, or null when already open, the mode is
    // refused (ate, app, in with out, neither in nor out), the level is out of range or
    // the file cannot be opened; std::bad_alloc when memory runs out for the decoder.
    zstreambuf* open (const char *name, int mode, int level);

    // Flushes and closes. Returns this (also when nothing was open), null when the final
    // flush or the close failed (a truncated gzip file read to its end fails here too).
    zstreambuf* close ();

    bool is_open () const { return opened; }

    // Whether a read, write or close failed since the last open, and its text: zlib's
    // reason, or the system's for a failed system call (without the file name that zlib's
    // writer puts in front).
    bool has_error () const { return err; }
    const std::string& error_text () const { return err_text; }

    // Whether that failure is zlib's finding that the gzip data are damaged or cut short,
    // as against a failure of the system: error_text then gives zlib's reason.
    bool damaged () const;
    // Whether that failure is zlib's want of memory for its state.
    bool out_of_memory () const { return err && err_code == Z_MEM_ERROR; }

    // After a reader's failure: reads a gzip file on, at most kMaxExtraInput inflated bytes,
    // so that zlib checks its data and its trailer; a plain file (a device or a pipe may
    // have no end) is left where it is. Returns damaged ().
    bool check_rest ();

  protected:
    int sync () override;
    int_type underflow () override;
    int_type overflow (int_type c = traits_type::eof ()) override;

  private:
    void _reset_areas ();
    void _record_error (int code, const char *text);
  };
}

#endif
