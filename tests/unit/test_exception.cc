// The exception family: printed forms of every class, the appenders at the limits of their
// types, appending one exception to another, copying, and the raise protocol.
#include <gtest/gtest.h>

#include <functional>
#include <iomanip>
#include <iostream>
#include <limits>
#include <locale>
#include <memory>
#include <sstream>

#include "Exception.h"

using namespace ribozen;

namespace
{
  // Gives the printed form, which for located exceptions adds the "file:line: " prefix and for
  // FileNotFoundException the bracketed second line; what () omits both, so rows below check the
  // two separately.
  std::string printed (const Exception &ex)
  {
    std::ostringstream oss;
    oss << ex;
    return oss.str ();
  }

  // Groups thousands with a comma: a locale that changes every number formatted in it.
  struct GroupingPunct : std::numpunct<char>
  {
    char do_thousands_sep () const override { return ','; }
    // Groups of three digits, the last size repeating for every higher group, so 1234567 prints as
    // 1,234,567.
    std::string do_grouping () const override { return "\3"; }
  };

  // Sets a global locale for one scope, restoring the previous one after.
  struct GlobalLocale
  {
    // Holds what std::locale::global returned on construction, which is the locale that was global
    // before.
    std::locale previous;
    explicit GlobalLocale (const std::locale &loc) : previous (std::locale::global (loc)) {}
    // Restoring in the destructor also runs when an ASSERT returns early, so no later test sees
    // the grouping locale.
    ~GlobalLocale () { std::locale::global (previous); }
  };
}

// Across these rows an empty file name drops the location prefix for most classes, while
// FatalSocketException keeps ":line: ". Named subclasses put their class name before the message
// in both forms.
TEST (Exception, PrintedFormsOfEveryClass)
{
  // A factory returning a base pointer lets rows of different classes share one element type; the
  // loop hands each object to a unique_ptr.
  struct Row { std::function<Exception* ()> make; const char *printed; const char *what; };
  const Row rows[] = {
    { [] { return new Exception ("M"); }, "M", "M" },
    { [] { return new IntLibException ("M", "F", 339); }, "F:339: M", "M" },
    { [] { return new IntLibException ("M", "", 7); }, "M", "M" },
    { [] { return new IntLibException ("M", "F", -1); }, "F:-1: M", "M" },
    { [] { return new NoSuchAtomException ("M", "F", 1); }, "F:1: NoSuchAtomException: M", "NoSuchAtomException: M" },
    { [] { return new NoSuchAtomException ("M", "", 1); }, "NoSuchAtomException: M", "NoSuchAtomException: M" },
    { [] { return new NoSuchElementException ("M", "F", 2); }, "F:2: NoSuchElementException: M", "NoSuchElementException: M" },
    { [] { return new NoSuchElementException (); }, "NoSuchElementException: ", "NoSuchElementException: " },
    { [] { return new NullPointerException ("", "f", 1); }, "f:1: ", "" },
    { [] { return new NullPointerException ("M", "", 1); }, "M", "M" },
    { [] { return new ArrayIndexOutOfBoundsException ("M", "F", 3); }, "F:3: ArrayIndexOutOfBoundsException: M", "ArrayIndexOutOfBoundsException: M" },
    { [] { return new TypeException ("x", "f", 2); }, "f:2: TypeException: x", "TypeException: x" },
    { [] { return new FatalIntLibException ("", "lib/HomogeneousTransfo", 99); }, "lib/HomogeneousTransfo:99: ", "" },
    { [] { return new FatalIntLibException ("M", "", 4); }, "M", "M" },
    { [] { return new FatalIntLibException (IntLibException ("M", "F", 5)); }, "F:5: M", "M" },
    { [] { return new FileNotFoundException ("M", "F", 6, "No such file or directory"); },
      "F:6: FileNotFoundException: M\n\t-> [No such file or directory]", "FileNotFoundException: M" },
    { [] { return new FileNotFoundException ("M", "", 6, "e"); }, "FileNotFoundException: M\n\t-> [e]", "FileNotFoundException: M" },
    { [] { return new LibException ("M"); }, "M", "M" },
    { [] { return new FatalLibException ("M"); }, "M", "M" },
    { [] { return new InterruptException (); }, "", "" },
    { [] { return new SocketException ("M"); }, "M", "M" },
    { [] { return new ConnectionException ("M"); }, "M", "M" },
    { [] { return new FatalSocketException ("m", "F", 5); }, "F:5: m", "m" },
    { [] { return new FatalSocketException ("m", "", 5); }, ":5: m", "m" },
  };
  for (const Row &row : rows)
    {
      // Printed through a reference to the base class: output dispatches on the real class.
      std::unique_ptr<Exception> ex (row.make ());
      EXPECT_EQ (row.printed, printed (*ex));
      EXPECT_STREQ (row.what, ex->what ());
      // GetMessage is expected to return the same text as what () for every row.
      EXPECT_STREQ (row.what, ex->GetMessage ());
    }
  // A NUL quoted into the text (a binary file's byte) ends what () but not the printed form.
  IntLibException nul ("tag '", "F", 1);
  // Appending the char '\0' stores it inside the message, so the C string from what () stops
  // there.
  nul << '\0' << "' end";
  // The explicit length 16 keeps the embedded NUL: "F:1: " is 5 characters, "tag '" 5, the NUL 1
  // and "' end" 5.
  EXPECT_EQ (std::string ("F:1: tag '\0' end", 16), printed (nul));
}

TEST (Exception, AppendersAtTheirExtremes)
{
  struct Row { std::function<void (Exception&)> append; const char *text; };
  // Float rows follow default stream formatting with six significant digits: 1234567.0f needs
  // seven, so it turns scientific, and 0.00001f is below 1e-4, so it prints as 1e-05, while
  // 100000.0f still fits.
  const Row rows[] = {
    { [] (Exception &e) { e << std::numeric_limits<int>::min (); }, "-2147483648" },
    { [] (Exception &e) { e << std::numeric_limits<int>::max (); }, "2147483647" },
    { [] (Exception &e) { e << 0u; }, "0" },
    { [] (Exception &e) { e << std::numeric_limits<unsigned int>::max (); }, "4294967295" },
    { [] (Exception &e) { e << std::numeric_limits<long long>::min (); }, "-9223372036854775808" },
    { [] (Exception &e) { e << std::numeric_limits<unsigned long long>::max (); }, "18446744073709551615" },
    { [] (Exception &e) { e << -1L; }, "-1" },
    { [] (Exception &e) { e << 1234567UL; }, "1234567" },
    { [] (Exception &e) { e << 1.5f; }, "1.5" },
    { [] (Exception &e) { e << 0.1f; }, "0.1" },
    { [] (Exception &e) { e << 1234567.0f; }, "1.23457e+06" },
    { [] (Exception &e) { e << 100000.0f; }, "100000" },
    { [] (Exception &e) { e << 0.0001f; }, "0.0001" },
    { [] (Exception &e) { e << 0.00001f; }, "1e-05" },
    { [] (Exception &e) { e << -0.0f; }, "-0" },
    { [] (Exception &e) { e << std::numeric_limits<float>::max (); }, "3.40282e+38" },
    { [] (Exception &e) { e << std::numeric_limits<float>::denorm_min (); }, "1.4013e-45" },
    { [] (Exception &e) { e << std::numeric_limits<float>::infinity (); }, "inf" },
    { [] (Exception &e) { e << -std::numeric_limits<float>::infinity (); }, "-inf" },
    { [] (Exception &e) { e << 'c'; }, "c" },
    { [] (Exception &e) { e << '\xe9'; }, "\xe9" },
    { [] (Exception &e) { e << ""; }, "" },
    { [] (Exception &e) { e << std::string (3, 'x'); }, "xxx" },
    { [] (Exception &e) { e << "a" << 1 << ' ' << 2.5f << std::string ("z"); }, "a1 2.5z" },
  };
  for (const Row &row : rows)
    {
      // The "<" before and ">" after each appended part make an empty or extra character visible,
      // as in the empty-string row, which must give exactly "<>".
      Exception ex ("<");
      row.append (ex);
      ex << ">";
      EXPECT_EQ (std::string ("<") + row.text + ">", ex.what ());
    }
  // Messages grow without limit.
  Exception big;
  // 10000 appends of 10 characters each give the 100000 checked below.
  for (int i = 0; i < 10000; ++i)
    big << "0123456789";
  EXPECT_EQ (100000u, std::string (big.what ()).size ());
}

TEST (Exception, TextIndependentOfOtherStreamsAndTheGlobalLocale)
{
  // The locale takes ownership of the facet allocated with new, so nothing here deletes it.
  GlobalLocale grouping (std::locale (std::locale::classic (), new GroupingPunct));
  std::ostringstream probe;
  probe << 1234567;
  // An ostringstream created after the global change is imbued with the new locale; if no grouping
  // appears, the premise of the test fails and the rest is skipped.
  ASSERT_EQ ("1,234,567", probe.str ()) << "the test locale must change number formatting";

  // Every flag set on cout here would alter numbers written to it; the exception text below must
  // show none of them.
  std::cout << std::hex << std::showpos << std::setprecision (2) << std::uppercase;
  FatalIntLibException ex ("", "lib/X", 4242);
  ex << 1234567 << " " << 1234567.0f << " " << 255u << " " << -7L;
  // cout is restored before the checks so that failure messages and later tests print in the usual
  // format.
  std::cout << std::dec << std::noshowpos << std::setprecision (6) << std::nouppercase;
  // Decimal, no plus sign, lowercase and six-digit precision, with no thousands separator despite
  // the global locale.
  EXPECT_STREQ ("1234567 1.23457e+06 255 -7", ex.what ());

  // The line of a location stays decimal on a stream left in another format.
  std::ostringstream os;
  os << std::hex << std::showpos;
  os << ex;
  EXPECT_EQ ("lib/X:4242: 1234567 1.23457e+06 255 -7", os.str ());
}

TEST (Exception, AppendingAnotherException)
{
  Exception outer ("before ");
  // An appended exception contributes its printed form, location included, not just its what ()
  // text.
  outer << IntLibException ("inner", "lib/X", 12) << " after";
  EXPECT_STREQ ("before lib/X:12: inner after", outer.what ());

  FatalIntLibException located ("", "lib/Y", 3);
  located << Exception ("plain") << "|" << FatalLibException ("fatal") << "|"
          << NoSuchElementException ();
  // A default NoSuchElementException adds only its class name and ": ", since its message is
  // empty.
  EXPECT_EQ ("lib/Y:3: plain|fatal|NoSuchElementException: ", printed (located));

  LibException withTwoLines ("x: ");
  withTwoLines << FileNotFoundException ("f", "lib/Z", 8, "denied");
  // The bracketed line of the appended FileNotFoundException becomes part of the outer what (),
  // although its own what () leaves that line out.
  EXPECT_STREQ ("x: lib/Z:8: FileNotFoundException: f\n\t-> [denied]", withTwoLines.what ());
}

TEST (Exception, CopyAndAssignment)
{
  IntLibException a ("msg", "lib/A", 10);
  IntLibException &same = a;
  // Self-assignment through a reference must leave message, file and line unchanged.
  a = same;
  EXPECT_EQ ("lib/A:10: msg", printed (a));

  IntLibException b ("other", "lib/B", 20);
  // Assignment replaces the location as well as the message, which the two getters confirm.
  b = a;
  EXPECT_EQ ("lib/A:10: msg", printed (b));
  EXPECT_EQ ("lib/A", b.getFileName ());
  EXPECT_EQ (10, b.getLine ());

  FileNotFoundException f ("one", "lib/F", 1, "first"), g ("two", "", 2, "second");
  // The target starts with an empty file name; after assignment both print the same, bracketed
  // line included.
  g = f;
  EXPECT_EQ (printed (f), printed (g));
  FileNotFoundException copy (f);
  EXPECT_EQ ("lib/F:1: FileNotFoundException: one\n\t-> [first]", printed (copy));

  FatalSocketException s ("m", "lib/S", 7), t ("n", "", 8);
  t = s;
  EXPECT_EQ ("lib/S:7: m", printed (t));
  FatalSocketException &selfS = s;
  // Same self-assignment check for a class that keeps ":line: " with an empty file name.
  s = selfS;
  EXPECT_EQ ("lib/S:7: m", printed (s));
}

TEST (Exception, RaiseProtocolKeepsClassLocationAndMessage)
{
  // A raise site builds a local exception, appends the parts and throws the local object.
  try
    {
      TypeException ex ("", "lib/Residue", 42);
      ex << "residue " << 17 << " is not " << 'A';
      // throw copies ex using its static type TypeException, so the handler for the base class
      // still sees the derived object.
      throw ex;
    }
  catch (const IntLibException &caught)
    {
      // The dynamic_cast proves the thrown object kept its class rather than being sliced to the
      // base.
      EXPECT_NE (nullptr, dynamic_cast<const TypeException*> (&caught));
      EXPECT_EQ ("lib/Residue", caught.getFileName ());
      EXPECT_EQ (42, caught.getLine ());
      EXPECT_EQ ("lib/Residue:42: TypeException: residue 17 is not A", printed (caught));
    }
  // Each check below states one base that the thrown class derives from, down to std::exception.
  EXPECT_THROW (throw NoSuchElementException (), IntLibException);
  EXPECT_THROW (throw FatalLibException ("x"), LibException);
  EXPECT_THROW (throw ConnectionException ("x"), SocketException);
  EXPECT_THROW (throw InterruptException (), std::exception);
}

TEST (Exception, RaiseThrowsTheClassAtItsPlaceWithTheParts)
{
  try
    {
      raise<TypeException> ("lib/Residue", RIBOZEN_FIXED_LINE (42), "residue ", 17, " is not ",
                            'A', std::string (" but "), 2.5f);
    }
  catch (const IntLibException &caught)
    {
      EXPECT_NE (nullptr, dynamic_cast<const TypeException*> (&caught));
      EXPECT_EQ ("lib/Residue:42: TypeException: residue 17 is not A but 2.5", printed (caught));
    }
  try
    {
      // With no parts the message stays empty, so only the location prints.
      raise<NullPointerException> ("lib/Algo", 68);
    }
  catch (const IntLibException &caught)
    {
      EXPECT_NE (nullptr, dynamic_cast<const NullPointerException*> (&caught));
      EXPECT_EQ ("lib/Algo:68: ", printed (caught));
    }
}
