// Printed forms for tests: a value through its text inserter, and bytes as spaced hex pairs
// ("00 41 00 20") so that binary records read like their documented layout.
#ifndef PAIRSCRIBE_TESTS_TESTTEXT_H
#define PAIRSCRIBE_TESTS_TESTTEXT_H

#include <sstream>
#include <string>

namespace testtext
{
  template <typename T>
  std::string text (const T &value)
  {
    std::ostringstream oss;
    oss << value;
    return oss.str ();
  }

  inline std::string hex (const std::string &bytes)
  {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes)
      {
        if (!out.empty ())
          out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
      }
    return out;
  }
}

#endif
