// Helpers shared by the unit tests: printed forms (a value's text, bytes as spaced hex pairs
// so that binary records read like their documented layout, lines), byte strings, the data
// files, and the global message streams held at a level or captured at a level, put back
// even when the code under test throws.
#ifndef PAIRSCRIBE_TESTS_TESTSUPPORT_H
#define PAIRSCRIBE_TESTS_TESTSUPPORT_H

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "Messagestream.h"

namespace testsupport
{
  template <typename T>
  std::string text (const T &value)
  {
    std::ostringstream oss;
    oss << value;
    return oss.str ();
  }

  // "00 41 00 20"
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

  // The bytes of the given values, in order.
  inline std::string bytes (std::initializer_list<int> values)
  {
    std::string s;
    for (int v : values)
      s += static_cast<char> (v);
    return s;
  }

  // The lines of a text, without their ends.
  inline std::vector<std::string> lines (const std::string &text)
  {
    std::vector<std::string> result;
    std::istringstream in (text);
    for (std::string line; std::getline (in, line);)
      result.push_back (line);
    return result;
  }

  // A structure file of tests/data.
  inline std::string dataFile (const std::string &name)
  {
    return std::string (TEST_DATA_DIR) + "/" + name;
  }

  // Holds a message stream at a verbosity level, and gives its level back at the end.
  class LevelGuard
  {
    ribozen::Messagestream &stream;
    const unsigned int saved;

  public:
    LevelGuard (ribozen::Messagestream &s, unsigned int level)
      : stream (s), saved (s.getVerboseLevel ())
    {
      stream.setVerboseLevel (level);
    }
    // Only gives the level back.
    explicit LevelGuard (ribozen::Messagestream &s) : stream (s), saved (s.getVerboseLevel ()) {}
    ~LevelGuard () { stream.setVerboseLevel (saved); }
    LevelGuard (const LevelGuard &) = delete;
    LevelGuard& operator= (const LevelGuard &) = delete;
  };

  // Captures standard output or standard error (gOut and gErr write there through the
  // buffers they were built with, so the capture is at the file descriptor); a capture that
  // was not read is ended when the object goes.
  class Capture
  {
    const bool out;
    bool open;

  public:
    explicit Capture (bool standardOutput) : out (standardOutput), open (true)
    {
      if (out)
        testing::internal::CaptureStdout ();
      else
        testing::internal::CaptureStderr ();
    }
    ~Capture ()
    {
      if (open)
        text ();
    }
    Capture (const Capture &) = delete;
    Capture& operator= (const Capture &) = delete;

    std::string text ()
    {
      open = false;
      return out ? testing::internal::GetCapturedStdout ()
                 : testing::internal::GetCapturedStderr ();
    }
  };

  // What gOut (or gErr) prints while f runs with the stream at the given level.
  template <typename F>
  std::string printedAtLevel (bool out, unsigned int level, F f)
  {
    LevelGuard guard (out ? ribozen::gOut : ribozen::gErr, level);
    Capture capture (out);
    f ();
    return capture.text ();
  }

  template <typename F>
  std::string outAtLevel (unsigned int level, F f) { return printedAtLevel (true, level, f); }

  template <typename F>
  std::string errAtLevel (unsigned int level, F f) { return printedAtLevel (false, level, f); }

  // x = x, through a reference so that compilers do not flag the deliberate self-assignment.
  template <typename T>
  void assignToSelf (T &x)
  {
    const T &same = x;
    x = same;
  }
}

#endif
