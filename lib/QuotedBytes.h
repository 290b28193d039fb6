// How a message on standard error shows bytes it quotes from its input (a text, a name, a
// value): those below 0x20 and 0x7F escaped, so that a file cannot split a message over two
// lines or write control sequences to the user's terminal. The message's own words are written
// as they are. Header-only, so that the XML engine, which links nothing of this library, prints
// its messages through the same function.
#ifndef RIBOZEN_QUOTEDBYTES_H
#define RIBOZEN_QUOTEDBYTES_H

#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace ribozen
{
  // The bytes with tab, line feed and carriage return as "\t", "\n" and "\r", the other
  // control bytes as "\x1b" and the like; bytes from 0x80 up stay, as every printable one.
  inline std::string escapeControls (std::string_view bytes)
  {
    static const char digits[] = "0123456789abcdef";
    std::string shown;
    shown.reserve (bytes.size ());
    for (char c : bytes)
      {
        const unsigned char byte = static_cast<unsigned char> (c);
        if (byte >= 0x20 && byte != 0x7f)
          shown += c;
        else if (c == '\t')
          shown += "\\t";
        else if (c == '\n')
          shown += "\\n";
        else if (c == '\r')
          shown += "\\r";
        else
          {
            const char escape[] = { '\\', 'x', digits[byte >> 4], digits[byte & 0xf] };
            shown.append (escape, sizeof escape);
          }
      }
    return shown;
  }

  // A value quoted into a message on a stream: gErr (1) << "record {" << escaped (r) << "}".
  // A value that is no text is written as its own inserter writes it, then escaped.
  template <class T>
  struct Escaped
  {
    const T &value;
  };

  template <class T>
  Escaped<T> escaped (const T &value) { return Escaped<T> { value }; }

  template <class T>
  std::ostream& operator<< (std::ostream &os, const Escaped<T> &quote)
  {
    if constexpr (std::is_convertible_v<const T&, std::string_view>)
      return os << escapeControls (quote.value);
    else
      {
        std::ostringstream text;
        text << quote.value;
        return os << escapeControls (text.str ());
      }
  }
}

#endif
