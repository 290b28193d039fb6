// The library's exception family. Raising code calls raise<E> with the place and the parts of
// the message, which builds the exception, streams the parts into it with operator<< and
// throws it by value. The internal branch (IntLibException and below) also carries the source
// file and line of the raise; the others drop them. What makes or copies a message may run
// out of memory and throw std::bad_alloc in its place; destructors and what () throw nothing.
#ifndef RIBOZEN_EXCEPTION_H
#define RIBOZEN_EXCEPTION_H

#include <exception>
#include <ostream>
#include <string>
#include <type_traits>

namespace ribozen
{
  class Exception : public std::exception
  {
    std::string mMessage;

  public:
    Exception () noexcept;
    Exception (const std::string &message);
    Exception (const Exception &other);
    ~Exception () noexcept override;

    Exception& operator= (const Exception &right);

    const char* what () const noexcept override;
    const char* GetMessage () const noexcept;
    virtual std::ostream& output (std::ostream &os) const;

    // Numbers are formatted in a fresh stream with default settings, so the text never
    // depends on the state of any other stream.
    Exception& operator<< (const char *message);
    Exception& operator<< (const std::string &message);
    Exception& operator<< (char theChar);
    Exception& operator<< (int integer);
    Exception& operator<< (unsigned int integer);
    Exception& operator<< (long integer);
    Exception& operator<< (unsigned long integer);
    Exception& operator<< (long long integer);
    Exception& operator<< (unsigned long long integer);
    Exception& operator<< (float float_val);
  };

  class InterruptException : public Exception
  {
  public:
    InterruptException () noexcept;
    InterruptException (const InterruptException &other);
    ~InterruptException () noexcept override;
    InterruptException& operator= (const InterruptException &right);
  };

  class LibException : public Exception
  {
  public:
    LibException () noexcept;
    LibException (const std::string &message);
    LibException (const LibException &other);
    ~LibException () noexcept override;
    LibException& operator= (const LibException &right);
  };

  class FatalLibException : public LibException
  {
  public:
    FatalLibException () noexcept;
    FatalLibException (const std::string &message);
    FatalLibException (const FatalLibException &other);
    ~FatalLibException () noexcept override;
    FatalLibException& operator= (const FatalLibException &right);
  };

  class IntLibException : public Exception
  {
  protected:
    std::string mFile;
    int mLine;

  public:
    IntLibException () noexcept;
    IntLibException (const std::string &message, const std::string &file, int line);
    IntLibException (const IntLibException &other);
    ~IntLibException () noexcept override;
    IntLibException& operator= (const IntLibException &right);

    const std::string& getFileName () const noexcept { return mFile; }
    int getLine () const noexcept { return mLine; }
    std::ostream& output (std::ostream &os) const override;
  };

  // The subclasses of IntLibException share one shape; the prefixed ones put their prefix
  // in front of the message given at construction. Extra constructors follow the name.
#define RIBOZEN_INTLIB_SUBCLASS(Name, ...)                                              \
  class Name : public IntLibException                                                   \
  {                                                                                     \
  public:                                                                               \
    Name ();                                                                            \
    Name (const std::string &message, const std::string &file, int line);              \
    Name (const Name &other);                                                           \
    ~Name () noexcept override;                                                         \
    Name& operator= (const Name &right);                                                \
    __VA_ARGS__                                                                         \
  };

  RIBOZEN_INTLIB_SUBCLASS (NoSuchAtomException, NoSuchAtomException (const std::string &message);)

  class FileNotFoundException : public IntLibException
  {
    std::string syserr_msg;

  public:
    FileNotFoundException () noexcept;
    FileNotFoundException (const std::string &message);
    FileNotFoundException (const std::string &message, const std::string &file, int line,
                           const std::string &syserr = "");
    FileNotFoundException (const FileNotFoundException &other);
    ~FileNotFoundException () noexcept override;
    FileNotFoundException& operator= (const FileNotFoundException &right);
    std::ostream& output (std::ostream &os) const override;
  };

  RIBOZEN_INTLIB_SUBCLASS (NoSuchElementException, NoSuchElementException (const std::string &message);)
  RIBOZEN_INTLIB_SUBCLASS (NullPointerException, )
  RIBOZEN_INTLIB_SUBCLASS (ArrayIndexOutOfBoundsException, )
  RIBOZEN_INTLIB_SUBCLASS (TypeException, TypeException (const std::string &message);)
  RIBOZEN_INTLIB_SUBCLASS (FatalIntLibException, FatalIntLibException (const IntLibException &other);)

#undef RIBOZEN_INTLIB_SUBCLASS

  class SocketException : public Exception
  {
  public:
    SocketException () noexcept;
    SocketException (const std::string &message);
    SocketException (const SocketException &other);
    ~SocketException () noexcept override;
    SocketException& operator= (const SocketException &right);
  };

  class ConnectionException : public SocketException
  {
  public:
    ConnectionException () noexcept;
    ConnectionException (const std::string &message);
    ConnectionException (const ConnectionException &other);
    ~ConnectionException () noexcept override;
    ConnectionException& operator= (const ConnectionException &right);
  };

  class FatalSocketException : public Exception
  {
    std::string mFile;
    int mLine;

  public:
    FatalSocketException () noexcept;
    FatalSocketException (const std::string &message, const std::string &file, int line);
    FatalSocketException (const FatalSocketException &other);
    ~FatalSocketException () noexcept override;
    FatalSocketException& operator= (const FatalSocketException &right);

    const std::string& getFileName () const noexcept { return mFile; }
    int getLine () const noexcept { return mLine; }
    std::ostream& output (std::ostream &os) const override;
  };

  // Appends the printed form of another exception (with its location, if any).
  Exception& operator<< (Exception &left, const Exception &right);

  // Throws an E whose message is the parts, streamed in order; an E that carries a place
  // (IntLibException and below) is located at file and line:
  //   raise<NoSuchAtomException> ("lib/Residue", __LINE__, "residue ", r, " is missing atom ", t);
  template <class E, class... Parts>
  [[noreturn]] void raise (const std::string &file, int line, const Parts &...parts)
  {
    E ex = [&] ()
      {
        if constexpr (std::is_constructible_v<E, const char *, const std::string &, int>)
          return E ("", file, line);
        else
          return E ("");
      } ();
    static_cast<void> ((ex << ... << parts));
    throw ex;
  }
}

// A line that the system's messages fix (printed with the message and relied on by its
// readers), given where the raise names its place: not a line of the raising source.
#define RIBOZEN_FIXED_LINE(line) (line)

namespace std
{
  ostream& operator<< (ostream &os, const ribozen::Exception &ex);
}

#endif
