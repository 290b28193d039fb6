// The printed forms of exceptions and the level gating of message streams.
#include <gtest/gtest.h>

#include <sstream>

#include "Exception.h"
#include "Messagestream.h"

using namespace ribozen;

namespace
{
  // Renders an exception through its stream operator, so the tests check the printed form rather
  // than what().
  std::string printed (const Exception &ex)
  {
    std::ostringstream oss;
    oss << ex;
    return oss.str ();
  }
}

TEST (Exception, PrintedForms)
{
  // The printed form depends on the class. IntLibException drops the location when the file name
  // is empty, FatalSocketException keeps ":5:" regardless, and NoSuchElementException and
  // TypeException put their class name before the message.
  IntLibException located ("M", "F", 339);
  EXPECT_EQ ("F:339: M", printed (located));
  EXPECT_EQ ("M", printed (IntLibException ("M", "", 7)));
  EXPECT_EQ ("NoSuchElementException: ", printed (NoSuchElementException ()));
  EXPECT_EQ ("f:1: ", printed (NullPointerException ("", "f", 1)));
  EXPECT_EQ ("f:2: TypeException: x", printed (TypeException ("x", "f", 2)));
  EXPECT_EQ (":5: m", printed (FatalSocketException ("m", "", 5)));
}

TEST (Exception, Appenders)
{
  Exception ex;
  // The extreme values of int, unsigned and long long come out digit for digit, while the float
  // uses the default six significant digits.
  ex << -2147483647 - 1 << " " << 4294967295u << " " << (-9223372036854775807LL - 1) << " "
     << 1234567.0f << " " << 'c';
  EXPECT_STREQ ("-2147483648 4294967295 -9223372036854775808 1.23457e+06 c", ex.what ());

  Exception outer ("before ");
  // Appending an exception adds its whole printed form, location included, between the surrounding
  // text.
  outer << IntLibException ("inner", "lib/X", 12) << " after";
  EXPECT_STREQ ("before lib/X:12: inner after", outer.what ());
}

TEST (Messagestream, LevelGating)
{
  std::ostringstream sink;
  // A message at level n is written only when n is at most the stream's verbose level, so level 0
  // always passes.
  oMessagestream ms (sink, 2);
  ms (3) << "dropped" << std::endl;
  ms (2) << "shown" << std::endl;
  ms (0) << "always" << std::endl;
  ms.setVerboseLevel (0);
  ms (1) << "dropped too" << std::endl;
  EXPECT_EQ ("shown\nalways\n", sink.str ());
  // The global streams still report level 2, so changing the level of a local stream leaves them
  // alone.
  EXPECT_EQ (2u, gOut.getVerboseLevel ());
  EXPECT_EQ (2u, gErr.getVerboseLevel ());
}
