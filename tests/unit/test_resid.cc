// Residue identifiers and identifier sets: text forms and their parsers (the -r selection),
// order, and the binary records.
#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <sstream>
#include <string>

#include "Binstream.h"
#include "Exception.h"
#include "ResId.h"
#include "ResIdSet.h"
#include "TestSupport.h"

using namespace ribozen;
using testsupport::hex;
using testsupport::text;

namespace
{
  // The message of the FatalLibException that parsing the text throws, or "" when none.
  std::string parseError (const char *str)
  {
    // Only the construction from text is inside the try; any other exception type passes through.
    try
      {
        ResId id (str);
      }
    catch (const FatalLibException &ex)
      {
        return ex.what ();
      }
    return "";
  }
}

TEST (ResId, ParseAndPrint)
{
  // A quoted chain accepts any character; printing quotes it only when needed: '1' stays quoted,
  // 'A' loses its quotes and a blank chain is dropped. Leading zeros vanish, as in b007 giving b7,
  // and a number too large for int comes out as INT_MAX.
  struct { const char *in; char chain; int no; char ic; const char *out; } cases[] = {
    { "12", ' ', 12, ' ', "12" },
    { "A12", 'A', 12, ' ', "A12" },
    { "A12.B", 'A', 12, 'B', "A12.B" },
    { "'1'12", '1', 12, ' ', "'1'12" },
    { "'A'5", 'A', 5, ' ', "A5" },
    { "7.D", ' ', 7, 'D', "7.D" },
    { "b007", 'b', 7, ' ', "b7" },
    { "' '3", ' ', 3, ' ', "3" },
    { "99999999999", ' ', INT_MAX, ' ', "2147483647" },
  };
  for (const auto &c : cases)
    {
      SCOPED_TRACE (c.in);
      const ResId id (c.in);
      EXPECT_EQ (c.chain, id.getChainId ());
      EXPECT_EQ (c.no, id.getResNo ());
      EXPECT_EQ (c.ic, id.getInsertionCode ());
      EXPECT_EQ (c.out, text (id));
      EXPECT_EQ (c.out, text (&id));
      // Streaming the id into an Exception gives the same text as printing it.
      Exception ex;
      ex << id;
      EXPECT_STREQ (c.out, ex.what ());
    }
  // A default identifier has a blank chain and number -1.
  EXPECT_EQ ("-1", text (ResId ()));
  EXPECT_EQ ("'#'-4.x", text (ResId ('#', -4, 'x')));
}

TEST (ResId, ParseErrors)
{
  // Signs, inner spaces and letters after the number are all non numeric; each message shows the
  // chain read so far, quoted, and then the rest of the text.
  struct { const char *in; const char *message; } cases[] = {
    { "A", "Malformed residue number in residue id 'A'" },
    { "", "Malformed residue number in residue id ' '" },
    { ".B", "Malformed residue number in residue id ' '.B" },
    { "A.", "Malformed residue number in residue id 'A'" },
    { "A1x", "Residue number is non numeric in residue id 'A'1x" },
    { "-5", "Residue number is non numeric in residue id ' '-5" },
    { "A+5", "Residue number is non numeric in residue id 'A'+5" },
    { " 12", "Residue number is non numeric in residue id ' ' 12" },
    { "1x.C", "Residue number is non numeric in residue id ' '1x.C" },
    { "A12.BC", "Malformed insertion code in residue id 'A'12.BC" },
    { "12.", "Malformed insertion code in residue id ' '12." },
    { "'A'", "Malformed residue id 'A'" },
    { "'AB5", "Malformed residue id 'AB5" },
  };
  for (const auto &c : cases)
    EXPECT_EQ (c.message, parseError (c.in)) << c.in;
  // The parser's family is not the internal one.
  EXPECT_THROW (ResId ("x"), FatalLibException);
  // The parse error is caught by the Exception handler; reaching the IntLibException handler fails
  // the test.
  try { ResId ("x"); } catch (const IntLibException &) { FAIL (); } catch (const Exception &) {}
}

TEST (ResId, Order)
{
  // Chain is compared first, then number, then insertion code; the '\x80' chain sorts before the
  // blank chain, and A2 before A2.A.
  const ResId ordered[] = { ResId ('\x80', 1, ' '), ResId ("5"), ResId ("A1"), ResId ("A2"),
                            ResId ("A2.A"), ResId ("B1") };
  const int n = std::size (ordered);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      {
        // Every ordered pair is checked both ways, so < must hold only for i < j and == only on
        // the diagonal.
        EXPECT_EQ (i < j, ordered[i] < ordered[j]) << i << " " << j;
        EXPECT_EQ (i == j, ordered[i] == ordered[j]) << i << " " << j;
      }
  EXPECT_NE (ResId ('A', 2, ' '), ResId ('A', 2, 'B'));
  // Consecutive numbers on the same chain are contiguous whatever the first insertion code; a
  // chain change breaks contiguity.
  EXPECT_TRUE (ResId ('A', 3, 'C').areContiguous (ResId ('A', 4, ' ')));
  EXPECT_FALSE (ResId ('A', 3, ' ').areContiguous (ResId ('B', 4, ' ')));
  // Adding 2 to A3.C gives A5 with a blank insertion code.
  EXPECT_EQ (ResId ('A', 5, ' '), ResId ('A', 3, 'C') + 2);
}

TEST (ResId, BinaryRecord)
{
  std::stringbuf buf;
  oBinstream obs (&buf);
  obs << ResId ('A', 12, ' ') << ResId ('\xE9', -2, 'B');
  // Each identifier takes eight bytes: four for the number, then two for the chain and two for the
  // insertion code.
  EXPECT_EQ ("00 00 00 0C 00 41 00 20 FF FF FF FE FF E9 00 42", hex (buf.str ()));

  iBinstream ibs (&buf);
  ResId a, b;
  // Reading the two records back in order restores both identifiers, including the negative number
  // and the non-ASCII chain.
  ibs >> a >> b;
  EXPECT_TRUE (ibs.good ());
  EXPECT_EQ (ResId ('A', 12, ' '), a);
  EXPECT_EQ (ResId ('\xE9', -2, 'B'), b);
}

namespace
{
  // Parses one selection text into an empty set and prints the set back.
  std::string selection (const char *str)
  {
    ResIdSet set;
    set.insert (str);
    return text (set);
  }
}

TEST (ResIdSet, SelectionText)
{
  // Printing sorts and merges contiguous runs into ranges, so 3,1,2 gives 1-3; A1 and A1.A share a
  // number and stay apart, while A1.A to A2 are contiguous and merge. In A1-A3-A9 only the first
  // range survives.
  struct { const char *in; const char *out; } cases[] = {
    { "A1-A3", "A1-A3" },
    { "A1,A3 B7", "A1,A3,B7" },
    { "12-14", "12-14" },
    { "A1.B-A3", "A1.B-A3" },
    { "A1-A3-A9", "A1-A3" },
    { "A1-A3.B", "A1-A3" },
    { "3,1,2", "1-3" },
    { "A1,A1", "A1" },
    { "A1,A1.A,A2", "A1,A1.A-A2" },
    { "A1-A3,A5,B1", "A1-A3,A5,B1" },
    { "A2147483646-A2147483647", "A2147483646-A2147483647" },
    { "", "" },
  };
  for (const auto &c : cases)
    EXPECT_EQ (c.out, selection (c.in)) << c.in;

  ResIdSet set;
  set.insert ("A1.B-A3");
  // A1.B-A3 holds A1.B, A2 and A3, three identifiers, but not the plain A1.
  EXPECT_EQ (3u, set.size ());
  EXPECT_EQ (1u, set.count (ResId ('A', 1, 'B')));
  EXPECT_EQ (0u, set.count (ResId ('A', 1, ' ')));
  // A null text adds nothing.
  set.insert (static_cast<const char *> (nullptr));
  EXPECT_EQ (3u, set.size ());
}

TEST (ResIdSet, SelectionErrors)
{
  // Empty tokens (doubled, leading or trailing separators) and empty range ends.
  for (const char *bad : { "A1, A2", "A1,", " A1", "A1-", "-A5", "A1,,A2" })
    EXPECT_THROW (selection (bad), FatalLibException) << bad;

  // A range end without a chain, equal ends and descending ends are all refused with the same
  // internal error.
  for (const char *bad : { "A1-5", "A5-A5", "A5-A3" })
    {
      ResIdSet set;
      try
        {
          set.insert (bad);
          ADD_FAILURE () << bad;
        }
      catch (const IntLibException &ex)
        {
          EXPECT_EQ ("lib/ResIdSet:153: Malformed residue id range", text (ex)) << bad;
        }
      EXPECT_EQ (1u, set.size ()) << bad;  // the range's first identifier stays
    }

  ResIdSet kept;
  // B2 and A7 are inserted before Q fails and stay behind, printed in sorted order.
  EXPECT_THROW (kept.insert ("B2,A7,Q"), FatalLibException);
  EXPECT_EQ ("A7,B2", text (kept));

  // A text names at most a million identifiers, counting those already held and repeats:
  // a range to the largest number is refused before anything is inserted for it.
  for (const char *tooMany : { "A1-A2147483647", "A1-A1000001", "A1-A500000,B1-B500001",
                               "A1-A600000,A1-A600000", "Z9,A1-A1000000" })
    {
      ResIdSet set;
      try
        {
          set.insert (tooMany);
          ADD_FAILURE () << tooMany;
        }
      catch (const IntLibException &ex)
        {
          EXPECT_NE (text (ex).find ("selection of more than 1000000 identifiers"),
                     std::string::npos) << text (ex);
        }
      // The most kept is 600000, from A1-A600000,A1-A600000: its first range fits, while the
      // repeat would bring the count to 1200000. Likewise 500000 + 500001 = 1000001 refuses the
      // second range of the third case.
      EXPECT_LE (set.size (), 600000u) << tooMany;
    }
  ResIdSet full;
  // Exactly a million is accepted; after that even a repeated identifier throws.
  full.insert ("A1-A1000000");
  EXPECT_EQ (1000000u, full.size ());
  EXPECT_THROW (full.insert ("A1"), IntLibException);
}

TEST (ResIdSet, Cursor)
{
  // Starts holding A5 alone.
  ResIdSet set (5, 'A');
  EXPECT_EQ (1u, set.size ());
  set.insert ("B1,A6");
  // reset puts the cursor on the first identifier in order: A5, then A6, then B1.
  set.reset ();
  EXPECT_EQ ('A', set.getChainId ());
  EXPECT_EQ (5, set.getResNo ());
  // Postfix ++ returns a copy still at A5 and moves the set itself to A6; the copy's cursor moves
  // independently afterwards.
  ResIdSet before = set++;
  EXPECT_EQ (5, before.getResNo ());
  EXPECT_EQ (6, set.getResNo ());
  ResIdSet copy (set);
  ++set;
  EXPECT_EQ (6, copy.getResNo ());
  EXPECT_EQ ('B', set.getChainId ());
  ++set;
  ++set;  // stays at the end
  // Past the last identifier the cursor reads a blank chain and -1, and further ++ leaves it
  // there.
  EXPECT_EQ (' ', set.getChainId ());
  EXPECT_EQ (-1, set.getResNo ());
  testsupport::assignToSelf (copy);
  EXPECT_EQ (6, copy.getResNo ());
  // clear empties the set, and the cursor then reads -1.
  copy.clear ();
  EXPECT_EQ (-1, copy.getResNo ());
}

TEST (ResIdSet, BinaryRecord)
{
  ResIdSet set;
  set.insert ("B2,A1");
  std::stringbuf buf;
  oBinstream obs (&buf);
  // The count comes first in eight bytes, then each identifier in sorted order, so A1 precedes B2
  // although B2 was inserted first.
  obs << set;
  EXPECT_EQ ("00 00 00 00 00 00 00 02 00 00 00 01 00 41 00 20 00 00 00 02 00 42 00 20",
             hex (buf.str ()));

  iBinstream ibs (&buf);
  ResIdSet back;
  back.insert ("Z9");
  // Reading replaces the previous contents: Z9 is gone.
  ibs >> back;
  EXPECT_EQ ("A1,B2", text (back));
}

TEST (ResIdSet, TruncatedRecord)
{
  // Announces n identifiers; the stream holds `whole` complete ones and `extra` bytes more.
  struct { unsigned long long n; int whole; int extra; const char *message; size_t kept; } cases[] = {
    { 5, 3, 0, "lib/ResIdSet:182: read failure, 1 to go.", 3 },
    { 5, 3, 5, "lib/ResIdSet:182: read failure, 1 to go.", 3 },
    { 2, 1, 7, "lib/ResIdSet:182: read failure, 0 to go.", 1 },
    { 4294967297ULL, 0, 0, "lib/ResIdSet:182: read failure, 0 to go.", 0 },
    { 3, 0, 0, "lib/ResIdSet:182: read failure, 2 to go.", 0 },
  };
  for (const auto &c : cases)
    {
      std::stringbuf buf;
      oBinstream obs (&buf);
      // The count is written as an unsigned long long, the same eight bytes the set writes for its
      // size.
      obs << c.n;
      for (int i = 0; i < c.whole; ++i)
        obs << ResId ('A', i + 1, ' ');
      // Appends the first `extra` bytes of another identifier; at most 7 of its 8 bytes, so never
      // a whole one.
      buf.sputn ("\0\0\0\x09\0\x41\0", c.extra);
      iBinstream ibs (&buf);
      ResIdSet set;
      try
        {
          ibs >> set;
          ADD_FAILURE () << c.n;
        }
      catch (const FatalIntLibException &ex)
        {
          EXPECT_EQ (c.message, text (ex));
        }
      // Identifiers read before the failure stay in the set.
      EXPECT_EQ (c.kept, set.size ());
    }
}
