// Bodies of the exception family: message building and the printed forms.
#include "Exception.h"

#include <locale>
#include <sstream>

namespace ribozen
{
  namespace
  {
    // A fresh stream with default settings, so no other stream's state leaks in: the line of
    // a location stays decimal even on a stream left in hexadecimal or with a plus sign.
    template <typename T>
    std::string format (T value)
    {
      // Built anew for each value, so nothing carries over between calls.
      std::ostringstream oss;
      // The global locale may group digits; the classic one keeps a line such as 1234 as "1234"
      // rather than "1,234".
      oss.imbue (std::locale::classic ());
      // A char is inserted as the character itself, not its code, and a float with the default
      // precision of six significant digits.
      oss << value;
      return oss.str ();
    }
  }

  // The message stays empty, so what () gives an empty text.
  Exception::Exception () noexcept {}
  Exception::Exception (const std::string &message) : mMessage (message) {}
  Exception::Exception (const Exception &other) : std::exception (other), mMessage (other.mMessage) {}
  Exception::~Exception () noexcept {}

  // Only the message is taken over; the self test skips the needless string copy.
  Exception& Exception::operator= (const Exception &right)
  {
    if (this != &right)
      mMessage = right.mMessage;
    return *this;
  }

  // Both return a pointer into mMessage: it lives as long as the exception, and any later append
  // through operator<< may move the text and leave an older pointer dangling.
  const char* Exception::what () const noexcept { return mMessage.c_str (); }
  const char* Exception::GetMessage () const noexcept { return mMessage.c_str (); }
  std::ostream& Exception::output (std::ostream &os) const { return os << mMessage; }

  // Each operator appends to the message in place and returns the exception, so calls chain: e <<
  // "x = " << 3 leaves "x = 3".
  Exception& Exception::operator<< (const char *message) { mMessage += message; return *this; }
  Exception& Exception::operator<< (const std::string &message) { mMessage += message; return *this; }
  Exception& Exception::operator<< (char theChar) { mMessage += format (theChar); return *this; }
  // Integers go through format, so they come out in decimal whatever flags any other stream holds.
  Exception& Exception::operator<< (int integer) { mMessage += format (integer); return *this; }
  Exception& Exception::operator<< (unsigned int integer) { mMessage += format (integer); return *this; }
  Exception& Exception::operator<< (long integer) { mMessage += format (integer); return *this; }
  Exception& Exception::operator<< (unsigned long integer) { mMessage += format (integer); return *this; }
  Exception& Exception::operator<< (long long integer) { mMessage += format (integer); return *this; }
  Exception& Exception::operator<< (unsigned long long integer) { mMessage += format (integer); return *this; }
  // With six significant digits, 3.14159265f appends "3.14159".
  Exception& Exception::operator<< (float float_val) { mMessage += format (float_val); return *this; }

  // Carries an empty message.
  InterruptException::InterruptException () noexcept {}
  InterruptException::InterruptException (const InterruptException &other) : Exception (other) {}
  InterruptException::~InterruptException () noexcept {}
  InterruptException& InterruptException::operator= (const InterruptException &right)
  { Exception::operator= (right); return *this; }

  LibException::LibException () noexcept {}
  LibException::LibException (const std::string &message) : Exception (message) {}
  LibException::LibException (const LibException &other) : Exception (other) {}
  LibException::~LibException () noexcept {}
  LibException& LibException::operator= (const LibException &right)
  { Exception::operator= (right); return *this; }

  FatalLibException::FatalLibException () noexcept {}
  FatalLibException::FatalLibException (const std::string &message) : LibException (message) {}
  FatalLibException::FatalLibException (const FatalLibException &other) : LibException (other) {}
  FatalLibException::~FatalLibException () noexcept {}
  FatalLibException& FatalLibException::operator= (const FatalLibException &right)
  { LibException::operator= (right); return *this; }

  // An empty file with line -1 marks an exception without a location; output tests the file alone.
  IntLibException::IntLibException () noexcept : mLine (-1) {}
  IntLibException::IntLibException (const std::string &message, const std::string &file, int line)
    : Exception (message), mFile (file), mLine (line) {}
  IntLibException::IntLibException (const IntLibException &other)
    : Exception (other), mFile (other.mFile), mLine (other.mLine) {}
  IntLibException::~IntLibException () noexcept {}

  IntLibException& IntLibException::operator= (const IntLibException &right)
  {
    if (this != &right)
      {
        Exception::operator= (right);
        mFile = right.mFile;
        mLine = right.mLine;
      }
    return *this;
  }

  std::ostream& IntLibException::output (std::ostream &os) const
  {
    if (!mFile.empty ())
      os << mFile << ":" << format (mLine) << ": ";
    // The whole text: a byte quoted from a file may be a NUL, at which what () ends.
    return Exception::output (os);
  }

// Defines the four standard members of each subclass. The prefix comes before any message, so a
// default-constructed one holds the prefix alone, with no location; NullPointerException and
// FatalIntLibException take the empty prefix and keep their messages as given.
#define RIBOZEN_INTLIB_SUBCLASS_BODIES(Name, prefix)                                        \
  Name::Name () : IntLibException (prefix, "", -1) {}                                        \
  Name::Name (const std::string &message, const std::string &file, int line)                 \
    : IntLibException (std::string (prefix) + message, file, line) {}                        \
  Name::Name (const Name &other) : IntLibException (other) {}                                \
  Name::~Name () noexcept {}                                                                 \
  Name& Name::operator= (const Name &right)                                                  \
  { IntLibException::operator= (right); return *this; }

  RIBOZEN_INTLIB_SUBCLASS_BODIES (NoSuchAtomException, "NoSuchAtomException: ")
  RIBOZEN_INTLIB_SUBCLASS_BODIES (NoSuchElementException, "NoSuchElementException: ")
  RIBOZEN_INTLIB_SUBCLASS_BODIES (NullPointerException, "")
  RIBOZEN_INTLIB_SUBCLASS_BODIES (ArrayIndexOutOfBoundsException, "ArrayIndexOutOfBoundsException: ")
  RIBOZEN_INTLIB_SUBCLASS_BODIES (TypeException, "TypeException: ")
  RIBOZEN_INTLIB_SUBCLASS_BODIES (FatalIntLibException, "")

#undef RIBOZEN_INTLIB_SUBCLASS_BODIES

  NoSuchAtomException::NoSuchAtomException (const std::string &message)
    : IntLibException ("NoSuchAtomException: " + message, "", -1) {}
  // The one-argument constructors add the prefix but no location, so output prints the message
  // alone.
  NoSuchElementException::NoSuchElementException (const std::string &message)
    : IntLibException ("NoSuchElementException: " + message, "", -1) {}
  TypeException::TypeException (const std::string &message)
    : IntLibException ("TypeException: " + message, "", -1) {}
  // Copies the message, file and line of any IntLibException unchanged, with no further prefix, so
  // an internal error can be rethrown as fatal with its original location.
  FatalIntLibException::FatalIntLibException (const IntLibException &other)
    : IntLibException (other) {}

  FileNotFoundException::FileNotFoundException () noexcept {}
  FileNotFoundException::FileNotFoundException (const std::string &message)
    : IntLibException ("FileNotFoundException: " + message, "", -1) {}
  // The system's error text is held apart from the message and printed on its own line by output.
  FileNotFoundException::FileNotFoundException (const std::string &message, const std::string &file,
                                                int line, const std::string &syserr)
    : IntLibException ("FileNotFoundException: " + message, file, line), syserr_msg (syserr) {}
  FileNotFoundException::FileNotFoundException (const FileNotFoundException &other)
    : IntLibException (other), syserr_msg (other.syserr_msg) {}
  FileNotFoundException::~FileNotFoundException () noexcept {}

  FileNotFoundException& FileNotFoundException::operator= (const FileNotFoundException &right)
  {
    if (this != &right)
      {
        IntLibException::operator= (right);
        syserr_msg = right.syserr_msg;
      }
    return *this;
  }

  std::ostream& FileNotFoundException::output (std::ostream &os) const
  {
    // The location and message, then std::endl (a newline and a flush), then a tab and the system
    // text in brackets; an empty system text still prints "-> []".
    IntLibException::output (os) << std::endl;
    return os << "\t-> [" << syserr_msg << "]";
  }

  SocketException::SocketException () noexcept {}
  SocketException::SocketException (const std::string &message) : Exception (message) {}
  SocketException::SocketException (const SocketException &other) : Exception (other) {}
  SocketException::~SocketException () noexcept {}
  SocketException& SocketException::operator= (const SocketException &right)
  { Exception::operator= (right); return *this; }

  ConnectionException::ConnectionException () noexcept {}
  ConnectionException::ConnectionException (const std::string &message) : SocketException (message) {}
  ConnectionException::ConnectionException (const ConnectionException &other) : SocketException (other) {}
  ConnectionException::~ConnectionException () noexcept {}
  ConnectionException& ConnectionException::operator= (const ConnectionException &right)
  { SocketException::operator= (right); return *this; }

  // Holds its own file and line, as IntLibException does, without deriving from it.
  FatalSocketException::FatalSocketException () noexcept : mLine (-1) {}
  FatalSocketException::FatalSocketException (const std::string &message, const std::string &file, int line)
    : Exception (message), mFile (file), mLine (line) {}
  FatalSocketException::FatalSocketException (const FatalSocketException &other)
    : Exception (other), mFile (other.mFile), mLine (other.mLine) {}
  FatalSocketException::~FatalSocketException () noexcept {}

  FatalSocketException& FatalSocketException::operator= (const FatalSocketException &right)
  {
    if (this != &right)
      {
        Exception::operator= (right);
        mFile = right.mFile;
        mLine = right.mLine;
      }
    return *this;
  }

  std::ostream& FatalSocketException::output (std::ostream &os) const
  {
    // Unlike IntLibException::output, the location is always printed, so a default-constructed one
    // gives ":-1: "; the message comes through what () and so stops at its first NUL byte.
    return os << mFile << ":" << format (mLine) << ": " << what ();
  }

  // Appends right's printed form, location and system text included, to left's message, so one
  // exception can quote another.
  Exception& operator<< (Exception &left, const Exception &right)
  {
    std::ostringstream oss;
    oss << right;
    return left << oss.str ();
  }
}

namespace std
{
  // Declared in namespace std, so any ostream insertion of an exception prints the form its output
  // member gives.
  ostream& operator<< (ostream &os, const ribozen::Exception &ex)
  {
    return ex.output (os);
  }
}
