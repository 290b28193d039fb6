// The library's binary streams: a big-endian, fixed-width encoding of basic values with no
// header or padding, on which every stored data type builds its own read and write
// operators. oBinstream writes, iBinstream reads back, Binstream does both over one buffer
// and izfBinstream reads a plain or gzip-compressed file.
//
// Running out of data raises nothing: the stream's end-of-file and fail bits are set and
// callers test the stream. Texts read from a stream are outside input: a length beyond
// maxTextLength, beyond the data left or beyond the caller's array sets the fail bit and
// gives an empty text. A read that ends on a corrupt or truncated gzip file also sets the
// bad bit.
#ifndef RIBOZEN_BINSTREAM_H
#define RIBOZEN_BINSTREAM_H

#include <cstddef>
#include <cstdint>
#include <ios>
#include <istream>
#include <ostream>
#include <streambuf>
#include <string>

#include "zstream.h"

namespace ribozen
{
  class iBinstream : public std::istream
  {
  public:
    // Longest text a reader accepts; longer stored lengths are taken as corrupt data.
    static constexpr std::uint64_t maxTextLength = 1 << 24;

    iBinstream ();
    iBinstream (std::streambuf *sb);
    ~iBinstream () override;

    // The buffer is the owner's, already open: this only resets the state, to good, or to
    // bad when the stream has no buffer. It lets a stream read on after a failed read.
    void open ();
    virtual void close ();

    iBinstream& operator>> (char &c);
    iBinstream& operator>> (signed char &c);
    iBinstream& operator>> (unsigned char &c);
    iBinstream& operator>> (bool &b);
    iBinstream& operator>> (short &v);
    iBinstream& operator>> (unsigned short &v);
    iBinstream& operator>> (int &v);
    iBinstream& operator>> (unsigned int &v);
    iBinstream& operator>> (long &v);
    iBinstream& operator>> (unsigned long &v);
    iBinstream& operator>> (long long &v);
    iBinstream& operator>> (unsigned long long &v);
    iBinstream& operator>> (float &v);
    iBinstream& operator>> (double &v);

    // Texts. The standard string and the allocating readers (the caller owns the array
    // and frees it with delete[]; on failure it gets an empty array) keep the characters
    // before the first NUL byte; all stored bytes are consumed.
    iBinstream& operator>> (std::string &str);
    iBinstream& operator>> (char **str);
    iBinstream& operator>> (signed char **str);
    iBinstream& operator>> (unsigned char **str);

    // Into the caller's array of `capacity` bytes (text and NUL). A longer stored text
    // fails. The operators take arrays, whose size is known.
    iBinstream& readText (char *str, std::size_t capacity);
    iBinstream& readText (signed char *str, std::size_t capacity)
    { return readText (reinterpret_cast<char*> (str), capacity); }
    iBinstream& readText (unsigned char *str, std::size_t capacity)
    { return readText (reinterpret_cast<char*> (str), capacity); }

    template <std::size_t N>
    iBinstream& operator>> (char (&str)[N]) { return readText (str, N); }
    template <std::size_t N>
    iBinstream& operator>> (signed char (&str)[N]) { return readText (str, N); }
    template <std::size_t N>
    iBinstream& operator>> (unsigned char (&str)[N]) { return readText (str, N); }

    // A bare pointer carries no size: refused at compile time rather than falling back
    // on the standard stream's unbounded text extraction.
    iBinstream& operator>> (char *&str) = delete;
    iBinstream& operator>> (signed char *&str) = delete;
    iBinstream& operator>> (unsigned char *&str) = delete;

    iBinstream& operator>> (std::istream& (*f) (std::istream&));
    iBinstream& operator>> (std::ios& (*f) (std::ios&));
    iBinstream& operator>> (std::ios_base& (*f) (std::ios_base&));

  private:
    // Each returns whether all its bytes came; a short read leaves zeros, never garbage.
    bool _read_bytes (char *bytes, std::size_t n);
    bool _read_text (std::string &text);
    bool read16 (std::uint16_t &v);
    bool read32 (std::uint32_t &v);
    bool read64 (std::uint64_t &v);
  };

  class oBinstream : public std::ostream
  {
  public:
    oBinstream ();
    oBinstream (std::streambuf *sb);
    ~oBinstream () override;

    // As iBinstream::open: resets the state only.
    void open ();
    // Flushes the buffer.
    virtual void close ();

    oBinstream& operator<< (char c);
    oBinstream& operator<< (signed char c);
    oBinstream& operator<< (unsigned char c);
    oBinstream& operator<< (bool b);
    oBinstream& operator<< (short v);
    oBinstream& operator<< (unsigned short v);
    oBinstream& operator<< (int v);
    oBinstream& operator<< (unsigned int v);
    oBinstream& operator<< (long v);
    oBinstream& operator<< (unsigned long v);
    oBinstream& operator<< (long long v);
    oBinstream& operator<< (unsigned long long v);
    oBinstream& operator<< (float v);
    oBinstream& operator<< (double v);

    // Length as unsigned 64 bits, then the bytes without terminator. A null pointer is
    // written as the empty text.
    oBinstream& operator<< (const std::string &str);
    oBinstream& operator<< (const char *str);
    oBinstream& operator<< (const signed char *str);
    oBinstream& operator<< (const unsigned char *str);

    oBinstream& operator<< (std::ostream& (*f) (std::ostream&));
    oBinstream& operator<< (std::ios& (*f) (std::ios&));
    oBinstream& operator<< (std::ios_base& (*f) (std::ios_base&));

  private:
    void _write_text (const char *str, std::size_t n);
    void write16 (std::uint16_t v);
    void write32 (std::uint32_t v);
    void write64 (std::uint64_t v);
  };

  // Both directions over one buffer and one stream state.
  class Binstream : public iBinstream, public oBinstream
  {
  public:
    Binstream ();
    Binstream (std::streambuf *sb);
    ~Binstream () override;

    // Resets the one state both directions share.
    void open ();
    void close () override;
  };

  // Reads a plain or gzip-compressed file.
  class izfBinstream : public iBinstream
  {
    zstreambuf buf;

  public:
    izfBinstream ();
    izfBinstream (const char *name, std::ios_base::openmode mode = std::ios_base::in);
    ~izfBinstream () override;

    // Opens with compression level 1; sets the fail bit when the file cannot be opened;
    // std::bad_alloc when memory runs out for its decoder.
    void open (const char *name, std::ios_base::openmode mode = std::ios_base::in);
    // Sets the fail bit when closing fails (a truncated gzip file read to its end).
    void close () override;

    bool is_open () const { return buf.is_open (); }
    zstreambuf* rdbuf () const { return const_cast<zstreambuf*> (&buf); }
  };
}

#endif
