// The container printers used by traces: brackets and blanks, element printers found in
// the element's own namespace, and the stream's format and buffer left alone.
#include <gtest/gtest.h>

#include <iomanip>
#include <list>
#include <sstream>
#include <vector>

#include "stlio.h"

namespace
{
  template <typename C>
  std::string printed (const C &c)
  {
    std::ostringstream oss;
    oss << c;
    return oss.str ();
  }
}

namespace traced
{
  // Prints like a path: its vertices in brackets, then its value, no blank at the end.
  struct Walk { std::vector<unsigned int> vertices; unsigned int value; };

  std::ostream& operator<< (std::ostream &os, const Walk &w)
  {
    os << "[ ";
    for (unsigned int v : w.vertices)
      os << v << " ";
    return os << "] " << w.value;
  }
}

TEST (ContainerPrinters, VectorAndListForms)
{
  EXPECT_EQ ("[1 2 3]", printed (std::vector<int> { 1, 2, 3 }));
  EXPECT_EQ ("[-7]", printed (std::vector<int> { -7 }));
  EXPECT_EQ ("[]", printed (std::vector<int> ()));
  EXPECT_EQ ("1 2 3 ", printed (std::list<unsigned int> { 1, 2, 3 }));
  EXPECT_EQ ("4294967295 ", printed (std::list<unsigned int> { 4294967295u }));
  EXPECT_EQ ("", printed (std::list<unsigned int> ()));
  EXPECT_EQ ("[[1 2] []]", printed (std::vector<std::vector<int> > { { 1, 2 }, {} }));

  std::vector<traced::Walk> walks { { { 1, 2 }, 3 }, { {}, 0 } };
  EXPECT_EQ ("[[ 1 2 ] 3 [ ] 0]", printed (walks));
}

TEST (ContainerPrinters, FollowsStreamFormatWithoutChangingOrFlushing)
{
  struct CountingBuf : std::stringbuf
  {
    int syncs = 0;
    int sync () override { ++syncs; return std::stringbuf::sync (); }
  } buf;
  std::ostream os (&buf);
  os << std::fixed << std::setprecision (2);
  os << std::vector<float> { 1.5f, 2.0f } << "|" << std::list<unsigned int> { 255u };
  os << std::hex << std::vector<int> { 255, 16 };
  EXPECT_EQ ("[1.50 2.00]|255 [ff 10]", buf.str ());
  EXPECT_EQ (0, buf.syncs);
  EXPECT_TRUE ((os.flags () & std::ios_base::fixed) != 0);
  EXPECT_TRUE ((os.flags () & std::ios_base::hex) != 0);
  EXPECT_EQ (2, os.precision ());
}
