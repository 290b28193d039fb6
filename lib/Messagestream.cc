// The message streams and the construction of gOut and gErr.
#include "Messagestream.h"

namespace ribozen
{
  Messagestream::Messagestream () : std::ostream (nullptr), verboseLevel (2), buf_alias (nullptr) {}

  Messagestream::Messagestream (std::streambuf *buffer, unsigned int level)
    : std::ostream (buffer), verboseLevel (level), buf_alias (buffer) {}

  Messagestream::~Messagestream () {}

  Messagestream& Messagestream::operator() (unsigned int level)
  {
    rdbuf (shows (level) ? buf_alias : nullptr);
    // A dropped message consumes no field width (its inserters fail before resetting it),
    // so a width it set would otherwise pad the first item of the next message.
    width (0);
    return *this;
  }

  oMessagestream::oMessagestream () {}
  oMessagestream::oMessagestream (std::ostream &os, unsigned int level) : Messagestream (os.rdbuf (), level) {}
  oMessagestream::~oMessagestream () {}

  namespace
  {
    StaticSlot<oMessagestream> outSlot;
    StaticSlot<oMessagestream> errSlot;
  }

  oMessagestream &gOut = outSlot.object;
  oMessagestream &gErr = errSlot.object;

  void buildMessagestreams ()
  {
    // The standard streams must exist before their buffers are taken.
    static std::ios_base::Init iostreamsInit;
    outSlot.build (std::cout, 2u);
    errSlot.build (std::cerr, 2u);
  }
}
