// Message streams: which levels are shown, what a dropped message leaves behind, the global
// gOut/gErr captured at the file-descriptor level of standard output and error, and how
// messages show the bytes they quote from their input.
#include <gtest/gtest.h>

#include <climits>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "Messagestream.h"
#include "QuotedBytes.h"
#include "ResId.h"
#include "TestSupport.h"

using namespace ribozen;
using testsupport::LevelGuard;
using testing::internal::CaptureStderr;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStderr;
using testing::internal::GetCapturedStdout;

namespace
{
  // A buffer that refuses every character, as a full disk would.
  struct FailingBuf : std::streambuf
  {
    int_type overflow (int_type) override { return traits_type::eof (); }
    std::streamsize xsputn (const char*, std::streamsize) override { return 0; }
  };
}

TEST (Messagestream, LevelGatingTable)
{
  struct Row { unsigned int verbosity, level; bool shown; };
  const Row rows[] = {
    { 2, 0, true }, { 2, 1, true }, { 2, 2, true }, { 2, 3, false }, { 2, 6, false },
    { 3, 3, true }, { 3, 4, false },
    { 0, 0, true }, { 0, 1, false },
    { 6, 6, true }, { 6, 5, true },
    { UINT_MAX, UINT_MAX, true }, { 0, UINT_MAX, false },
  };
  for (const Row &row : rows)
    {
      std::ostringstream sink;
      oMessagestream ms (sink, row.verbosity);
      ms (row.level) << "msg " << 42 << std::endl;
      EXPECT_EQ (row.shown ? "msg 42\n" : "", sink.str ())
        << "verbosity " << row.verbosity << ", level " << row.level;
      EXPECT_EQ (row.verbosity, ms.getVerboseLevel ()) << "selecting a level keeps the verbosity";
    }
}

TEST (Messagestream, DroppedMessagesLeaveNothingAndSelectionPersists)
{
  std::ostringstream sink;
  oMessagestream ms (sink, 2);
  ms (3) << "dropped" << 1.5 << std::endl;
  ms (2) << "shown" << std::endl;
  ms (4) << "dropped";
  ms << " still dropped" << std::endl;  // no new selection: the last one holds
  ms (0) << "always";
  ms << " continued" << std::endl;
  ms.setVerboseLevel (0);
  ms (1) << "dropped too" << std::endl;
  ms.setVerboseLevel (3);
  ms (3) << "now shown" << std::endl;
  EXPECT_EQ ("shown\nalways continued\nnow shown\n", sink.str ());
}

TEST (Messagestream, DroppedMessageLeavesNoFieldWidth)
{
  std::ostringstream sink;
  oMessagestream ms (sink, 2);
  ms (5) << std::setw (5) << 12;
  ms (0) << "H" << std::endl;
  EXPECT_EQ ("H\n", sink.str ());
}

TEST (Messagestream, WriteErrorIsForgottenAtNextSelection)
{
  FailingBuf failing;
  Messagestream ms (&failing, 2);
  ms (1) << "lost";
  EXPECT_TRUE (ms.bad ());
  ms (1);
  EXPECT_TRUE (ms.good ());
  ms (3);
  EXPECT_TRUE (ms.bad ()) << "a dropped level leaves the stream without a buffer";
  EXPECT_EQ (nullptr, ms.rdbuf ());
  ms (2);
  EXPECT_EQ (&failing, ms.rdbuf ());
}

TEST (Messagestream, KeepsTheBufferItWasBuiltOver)
{
  std::stringbuf first, second;
  std::ostream os (&first);
  oMessagestream ms (os, 2);
  os.rdbuf (&second);
  ms (0) << "to first";
  os << "to second";
  EXPECT_EQ ("to first", first.str ());
  EXPECT_EQ ("to second", second.str ());
}

TEST (Messagestream, GlobalOutputCapturedAtDescriptor)
{
  LevelGuard keepOut (gOut), keepErr (gErr);
  EXPECT_EQ (2u, gOut.getVerboseLevel ());
  EXPECT_EQ (2u, gErr.getVerboseLevel ());

  CaptureStdout ();
  gOut (0) << "report" << std::endl;
  std::cout << "direct" << std::endl;      // interleaves in writing order
  gOut (3) << "trace" << std::endl;
  gOut (2) << "level two" << std::endl;

  // gOut keeps the descriptor's buffer even while std::cout writes elsewhere.
  std::stringbuf elsewhere;
  std::streambuf *saved = std::cout.rdbuf (&elsewhere);
  gOut (1) << "still on stdout" << std::endl;
  std::cout.rdbuf (saved);

  gOut.setVerboseLevel (3);
  gOut (3) << "trace shown" << std::endl;
  EXPECT_EQ ("report\ndirect\nlevel two\nstill on stdout\ntrace shown\n", GetCapturedStdout ());
  EXPECT_EQ ("", elsewhere.str ());
  EXPECT_EQ (2u, gErr.getVerboseLevel ()) << "the two levels are independent";

  CaptureStderr ();
  gErr (3) << "hidden" << std::endl;
  gErr (2) << "warning" << std::endl;
  std::cerr << "direct" << std::endl;
  gErr.setVerboseLevel (0);
  gErr (1) << "hidden too" << std::endl;
  gErr (0) << "error" << std::endl;
  EXPECT_EQ ("warning\ndirect\nerror\n", GetCapturedStderr ());
  EXPECT_EQ (3u, gOut.getVerboseLevel ());
}

// Bytes below 0x20 and 0x7F are escaped; printable ones, the backslash and bytes from 0x80 up
// stay; a NUL does not end the text.
TEST (Messagestream, QuotedBytesTable)
{
  struct Row { std::string bytes, shown; };
  const Row rows[] = {
    { "", "" },
    { "A521", "A521" },
    { "\x1b[31mabc", "\\x1b[31mabc" },
    { "5.82pe>\n  654999", "5.82pe>\\n  654999" },
    { "a\tb\rc", "a\\tb\\rc" },
    { std::string ("tag \0 end", 9), "tag \\x00 end" },
    { "\x01\x1f\x7f", "\\x01\\x1f\\x7f" },
    { " ~\\x", " ~\\x" },
    { "\xc3\xa9\x80\xff", "\xc3\xa9\x80\xff" },
  };
  for (const Row &row : rows)
    {
      SCOPED_TRACE (row.shown);
      EXPECT_EQ (escapeControls (row.bytes), row.shown);
      // Quoted into a message, between the message's own words, a line end among them.
      std::ostringstream message;
      message << "text '" << escaped (row.bytes) << "'\n";
      EXPECT_EQ (message.str (), "text '" + row.shown + "'\n");
    }
  // A value that is no text is escaped as its inserter writes it.
  EXPECT_EQ (testsupport::text (escaped (ResId ('\x1b', 521, '\n'))), "'\\x1b'521.\\n");
}
