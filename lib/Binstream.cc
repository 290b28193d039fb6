// The binary streams' operators. Values travel big-endian with fixed widths: characters and
// booleans as 2 bytes, short 2, int and float 4, long, long long and double 8 (as two 4-byte
// halves, the high half first), texts as an unsigned 64-bit length then the bytes.
#include "Binstream.h"

#include <cstring>

#include "Exception.h"

namespace ribozen
{
  // ---------------------------------------------------------------- iBinstream

  iBinstream::iBinstream () : std::istream (nullptr) {}

  // The stream reads straight from the caller's buffer, and the stream never takes ownership of
  // it.
  iBinstream::iBinstream (std::streambuf *sb) : std::istream (sb) {}

  iBinstream::~iBinstream () {}

  // Only the stream state is reset; the buffer is left untouched.
  void iBinstream::open ()
  {
    clear ();
  }

  // Nothing is released here, because this class holds no buffer of its own.
  void iBinstream::close () {}

  // Returns true only when all n bytes arrive. A short read still leaves the bytes that did
  // arrive, and the rest stay zero, so callers that decode the result regardless get defined
  // values.
  bool iBinstream::_read_bytes (char *bytes, std::size_t n)
  {
    // A short read never leaves uninitialised bytes behind.
    std::memset (bytes, 0, n);
    read (bytes, static_cast<std::streamsize> (n));
    // On a short read std::istream::read has already set eofbit and failbit; the code below can
    // only add badbit.
    if (static_cast<std::size_t> (gcount ()) == n)
      return true;
    // The gzip buffer ends a corrupt or truncated file like a normal one; tell them apart.
    const zstreambuf *zbuf = dynamic_cast<const zstreambuf*> (std::istream::rdbuf ());
    if (zbuf != nullptr && zbuf->has_error ())
      setstate (std::ios_base::badbit);
    return false;
  }

  // Decodes the first byte as the high-order byte: bytes 0x12 0x34 give 0x1234.
  bool iBinstream::read16 (std::uint16_t &v)
  {
    unsigned char b[2];
    bool ok = _read_bytes (reinterpret_cast<char*> (b), 2);
    v = static_cast<std::uint16_t> ((b[0] << 8) | b[1]);
    return ok;
  }

  bool iBinstream::read32 (std::uint32_t &v)
  {
    unsigned char b[4];
    bool ok = _read_bytes (reinterpret_cast<char*> (b), 4);
    v = (std::uint32_t (b[0]) << 24) | (std::uint32_t (b[1]) << 16)
      | (std::uint32_t (b[2]) << 8) | std::uint32_t (b[3]);
    return ok;
  }

  // Both halves are always read, even when the first fails, so a failed read consumes the same
  // bytes as a good one. Bytes 00 00 00 01 00 00 00 02 give 0x0000000100000002.
  bool iBinstream::read64 (std::uint64_t &v)
  {
    std::uint32_t high, low;
    bool ok = read32 (high);
    ok = read32 (low) && ok;
    v = (std::uint64_t (high) << 32) | low;
    return ok;
  }

  // Only the low byte of the 2-byte field is kept. This matches the writer, which sign-extends
  // signed chars: 0xFFE9 and 0x00E9 both read back as 0xE9.
  iBinstream& iBinstream::operator>> (char &c)
  {
    std::uint16_t v;
    read16 (v);
    c = static_cast<char> (v & 0xff);
    return *this;
  }

  // Both char variants share the plain char decoding, so all three read the same single low byte.
  iBinstream& iBinstream::operator>> (signed char &c)
  {
    return *this >> reinterpret_cast<char&> (c);
  }

  iBinstream& iBinstream::operator>> (unsigned char &c)
  {
    return *this >> reinterpret_cast<char&> (c);
  }

  // The writer stores 'T' or 'F' as a character. If the read fails, b stays false and no exception
  // is raised. Any other byte means the data is corrupt, and the read throws.
  iBinstream& iBinstream::operator>> (bool &b)
  {
    std::uint16_t v;
    b = false;
    if (!read16 (v))
      return *this;
    char c = static_cast<char> (v & 0xff);
    if (c == 'T')
      b = true;
    else if (c != 'F')
      raise<FatalIntLibException> ("lib/Binstream", __LINE__,
                                   "corrupted bool data in input binary stream");
    return *this;
  }

  // The 16-bit pattern is reinterpreted as a signed value, so 0xFFFF reads back as -1.
  iBinstream& iBinstream::operator>> (short &v)
  {
    std::uint16_t u;
    read16 (u);
    v = static_cast<short> (u);
    return *this;
  }

  iBinstream& iBinstream::operator>> (unsigned short &v)
  {
    std::uint16_t u;
    read16 (u);
    v = u;
    return *this;
  }

  // The 32-bit pattern is reinterpreted in the same way, so 0xFFFFFFFF reads back as -1.
  iBinstream& iBinstream::operator>> (int &v)
  {
    std::uint32_t u;
    read32 (u);
    v = static_cast<int> (u);
    return *this;
  }

  iBinstream& iBinstream::operator>> (unsigned int &v)
  {
    std::uint32_t u;
    read32 (u);
    v = u;
    return *this;
  }

  // long and unsigned long are stored on 64 bits whatever their width here; a value that
  // does not survive the round trip through the narrower type is refused.
  iBinstream& iBinstream::operator>> (long &v)
  {
    std::uint64_t u;
    read64 (u);
    std::int64_t s = static_cast<std::int64_t> (u);
    // The value is narrowed and then widened again. Any change means it does not fit: with a
    // 32-bit long, 0x100000000 comes back as 0 and the read throws.
    if (static_cast<std::int64_t> (static_cast<long> (s)) != s)
      raise<FatalIntLibException> ("lib/Binstream", __LINE__,
                                   "overflow while reading 64b signed integer value into a",
                                   static_cast<int> (sizeof (long) * 8), " long variable.");
    v = static_cast<long> (s);
    return *this;
  }

  iBinstream& iBinstream::operator>> (unsigned long &v)
  {
    std::uint64_t u;
    read64 (u);
    // Same round-trip check for the unsigned type: with a 32-bit unsigned long, any value above
    // 0xFFFFFFFF is refused.
    if (static_cast<std::uint64_t> (static_cast<unsigned long> (u)) != u)
      raise<FatalIntLibException> ("lib/Binstream", __LINE__,
                                   "overflow while reading 64b unsigned integer value into a",
                                   static_cast<int> (sizeof (unsigned long) * 8),
                                   " unsigned long variable.");
    v = static_cast<unsigned long> (u);
    return *this;
  }

  // long long holds at least 64 bits, so no range check is needed.
  iBinstream& iBinstream::operator>> (long long &v)
  {
    std::uint64_t u;
    read64 (u);
    v = static_cast<long long> (u);
    return *this;
  }

  iBinstream& iBinstream::operator>> (unsigned long long &v)
  {
    std::uint64_t u;
    read64 (u);
    v = u;
    return *this;
  }

  // The stored bits are copied unchanged, so NaN payloads and signed zeros survive the round trip.
  iBinstream& iBinstream::operator>> (float &v)
  {
    std::uint32_t u;
    read32 (u);
    std::memcpy (&v, &u, sizeof v);
    return *this;
  }

  iBinstream& iBinstream::operator>> (double &v)
  {
    std::uint64_t u;
    read64 (u);
    std::memcpy (&v, &u, sizeof v);
    return *this;
  }

  // The length is checked against maxTextLength before any bytes are read. A larger length sets
  // failbit, and nothing is consumed past the length field.
  bool iBinstream::_read_text (std::string &text)
  {
    text.clear ();
    std::uint64_t n;
    if (!read64 (n))
      return false;
    if (n > maxTextLength)
    {
      setstate (std::ios_base::failbit);
      return false;
    }
    // Memory grows with the bytes actually delivered, never with the stored length.
    char chunk[4096];
    // Text is read in chunks of at most 4096 bytes: a length of 10000 reads 4096, 4096 and 1808.
    while (n > 0)
    {
      std::size_t k = n < sizeof chunk ? static_cast<std::size_t> (n) : sizeof chunk;
      if (!_read_bytes (chunk, k))
      {
        // A truncated text yields an empty string, never a partial one.
        text.clear ();
        return false;
      }
      text.append (chunk, k);
      n -= k;
    }
    return true;
  }

  // The string ends at the first NUL byte if there is one. Otherwise find returns npos and the
  // whole text is kept. A failed read leaves str empty.
  iBinstream& iBinstream::operator>> (std::string &str)
  {
    std::string text;
    _read_text (text);
    str.assign (text, 0, text.find ('\0'));
    return *this;
  }

  // Always allocates, even on failure, where the result is a one-byte empty string. The caller
  // owns the array and must release it with delete[]. Bytes after an embedded NUL are dropped.
  iBinstream& iBinstream::operator>> (char **str)
  {
    std::string text;
    _read_text (text);
    std::size_t len = std::strlen (text.c_str ());
    char *array = new char[len + 1];
    std::memcpy (array, text.c_str (), len + 1);
    *str = array;
    return *this;
  }

  iBinstream& iBinstream::operator>> (signed char **str)
  {
    return *this >> reinterpret_cast<char**> (str);
  }

  iBinstream& iBinstream::operator>> (unsigned char **str)
  {
    return *this >> reinterpret_cast<char**> (str);
  }

  // The capacity counts the terminator, so a capacity of 8 accepts a stored length of at most 7. A
  // capacity of zero fails before anything is read. A length that is too long sets failbit and
  // leaves its bytes unread.
  iBinstream& iBinstream::readText (char *str, std::size_t capacity)
  {
    if (capacity == 0)
    {
      setstate (std::ios_base::failbit);
      return *this;
    }
    str[0] = '\0';
    std::uint64_t n;
    if (!read64 (n))
      return *this;
    if (n >= capacity)
    {
      setstate (std::ios_base::failbit);
      return *this;
    }
    if (!_read_bytes (str, static_cast<std::size_t> (n)))
    {
      str[0] = '\0';
      return *this;
    }
    // The terminator goes right after the n bytes read, which the capacity check above keeps
    // inside the buffer.
    str[n] = '\0';
    return *this;
  }

  // Manipulators act on the plain std::istream, so one such as std::ws skips raw bytes outside
  // this binary format.
  iBinstream& iBinstream::operator>> (std::istream& (*f) (std::istream&))
  {
    f (*this);
    return *this;
  }

  iBinstream& iBinstream::operator>> (std::ios& (*f) (std::ios&))
  {
    f (*this);
    return *this;
  }

  iBinstream& iBinstream::operator>> (std::ios_base& (*f) (std::ios_base&))
  {
    f (*this);
    return *this;
  }

  // ---------------------------------------------------------------- oBinstream

  oBinstream::oBinstream () : std::ostream (nullptr) {}

  // Output goes straight into the caller's buffer, and the stream never takes ownership of it.
  oBinstream::oBinstream (std::streambuf *sb) : std::ostream (sb) {}

  oBinstream::~oBinstream () {}

  void oBinstream::open ()
  {
    clear ();
  }

  // Flushing is all this does; the buffer stays with its owner.
  void oBinstream::close ()
  {
    flush ();
  }

  void oBinstream::write16 (std::uint16_t v)
  {
    // Writes the high-order byte first, which is what read16 expects.
    const char b[2] = { static_cast<char> (v >> 8), static_cast<char> (v) };
    write (b, 2);
  }

  void oBinstream::write32 (std::uint32_t v)
  {
    const char b[4] = { static_cast<char> (v >> 24), static_cast<char> (v >> 16),
                        static_cast<char> (v >> 8), static_cast<char> (v) };
    write (b, 4);
  }

  void oBinstream::write64 (std::uint64_t v)
  {
    write32 (static_cast<std::uint32_t> (v >> 32));
    write32 (static_cast<std::uint32_t> (v));
  }

  // Going through signed char sign-extends the 2-byte field where char is signed; the reader keeps
  // only the low byte, so either form round-trips.
  oBinstream& oBinstream::operator<< (char c)
  {
    return *this << static_cast<signed char> (c);
  }

  oBinstream& oBinstream::operator<< (signed char c)
  {
    write16 (static_cast<std::uint16_t> (static_cast<std::int16_t> (c)));
    return *this;
  }

  oBinstream& oBinstream::operator<< (unsigned char c)
  {
    write16 (c);
    return *this;
  }

  // The bool is written as the character 'T' or 'F' in the 2-byte character field, the only two
  // values the reader accepts.
  oBinstream& oBinstream::operator<< (bool b)
  {
    return *this << (b ? 'T' : 'F');
  }

  oBinstream& oBinstream::operator<< (short v)
  {
    write16 (static_cast<std::uint16_t> (v));
    return *this;
  }

  oBinstream& oBinstream::operator<< (unsigned short v)
  {
    write16 (v);
    return *this;
  }

  oBinstream& oBinstream::operator<< (int v)
  {
    write32 (static_cast<std::uint32_t> (v));
    return *this;
  }

  oBinstream& oBinstream::operator<< (unsigned int v)
  {
    write32 (v);
    return *this;
  }

  // Widening to 64 bits first makes a negative long sign-extend, so -1 is written as eight 0xFF
  // bytes whatever the width of long.
  oBinstream& oBinstream::operator<< (long v)
  {
    write64 (static_cast<std::uint64_t> (static_cast<std::int64_t> (v)));
    return *this;
  }

  oBinstream& oBinstream::operator<< (unsigned long v)
  {
    write64 (v);
    return *this;
  }

  oBinstream& oBinstream::operator<< (long long v)
  {
    write64 (static_cast<std::uint64_t> (v));
    return *this;
  }

  oBinstream& oBinstream::operator<< (unsigned long long v)
  {
    write64 (v);
    return *this;
  }

  // The float's bit pattern is written as it is; the reader restores it with the same memcpy.
  oBinstream& oBinstream::operator<< (float v)
  {
    std::uint32_t u;
    std::memcpy (&u, &v, sizeof u);
    write32 (u);
    return *this;
  }

  oBinstream& oBinstream::operator<< (double v)
  {
    std::uint64_t u;
    std::memcpy (&u, &v, sizeof u);
    write64 (u);
    return *this;
  }

  // The length is written even when it is zero, so an empty text takes 8 bytes.
  void oBinstream::_write_text (const char *str, std::size_t n)
  {
    write64 (n);
    if (n > 0)
      write (str, static_cast<std::streamsize> (n));
  }

  oBinstream& oBinstream::operator<< (const std::string &str)
  {
    _write_text (str.data (), str.size ());
    return *this;
  }

  // A null pointer is written as an empty text, so it reads back as "".
  oBinstream& oBinstream::operator<< (const char *str)
  {
    _write_text (str, str == nullptr ? 0 : std::strlen (str));
    return *this;
  }

  oBinstream& oBinstream::operator<< (const signed char *str)
  {
    return *this << reinterpret_cast<const char*> (str);
  }

  oBinstream& oBinstream::operator<< (const unsigned char *str)
  {
    return *this << reinterpret_cast<const char*> (str);
  }

  // Manipulators go through the plain std::ostream, so std::endl writes one raw newline byte and
  // flushes; it does not use the 2-byte character field.
  oBinstream& oBinstream::operator<< (std::ostream& (*f) (std::ostream&))
  {
    f (*this);
    return *this;
  }

  oBinstream& oBinstream::operator<< (std::ios& (*f) (std::ios&))
  {
    f (*this);
    return *this;
  }

  oBinstream& oBinstream::operator<< (std::ios_base& (*f) (std::ios_base&))
  {
    f (*this);
    return *this;
  }

  // ---------------------------------------------------------------- Binstream

  Binstream::Binstream () : iBinstream (), oBinstream () {}

  // Both directions share one buffer. They also share one stream state, since std::istream and
  // std::ostream have std::ios as a virtual base.
  Binstream::Binstream (std::streambuf *sb) : iBinstream (sb), oBinstream (sb) {}

  Binstream::~Binstream () {}

  // Clearing the state once through the input side also clears it for the output side, since the
  // state is shared.
  void Binstream::open ()
  {
    iBinstream::open ();
  }

  // Only the pending output is flushed; the input side has nothing to release.
  void Binstream::close ()
  {
    oBinstream::close ();
  }

  // ---------------------------------------------------------------- izfBinstream

  izfBinstream::izfBinstream () : iBinstream ()
  {
    // The buffer exists only once the bases are built; from here on it is the stream's.
    std::istream::rdbuf (&buf);
  }

  // Delegating to the default constructor installs the gzip buffer before open runs.
  izfBinstream::izfBinstream (const char *name, std::ios_base::openmode mode) : izfBinstream ()
  {
    open (name, mode);
  }

  izfBinstream::~izfBinstream () {}

  // A failed open is reported through failbit on the stream rather than by an exception.
  void izfBinstream::open (const char *name, std::ios_base::openmode mode)
  {
    if (buf.open (name, mode, 1) == nullptr)
      setstate (std::ios_base::failbit);
  }

  // A failed close also sets failbit on the stream, so callers check the stream state after
  // closing.
  void izfBinstream::close ()
  {
    if (buf.close () == nullptr)
      setstate (std::ios_base::failbit);
  }
}
