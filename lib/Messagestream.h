// The two global message streams, gOut (standard output) and gErr (standard error). Each
// message selects its level first, as in gOut (3) << ...; it is shown only when that level
// does not exceed the stream's verbosity level.
#ifndef RIBOZEN_MESSAGESTREAM_H
#define RIBOZEN_MESSAGESTREAM_H

#include <iostream>
#include <ostream>
#include <streambuf>

#include "StaticInit.h"

namespace ribozen
{
  class Messagestream : public std::ostream
  {
  protected:
    unsigned int verboseLevel;
    std::streambuf *buf_alias;

  public:
    Messagestream ();
    Messagestream (std::streambuf *buffer, unsigned int level);
    ~Messagestream () override;

    // For a message above the verbosity level the buffer is detached, and the resulting
    // bad state makes every inserter write nothing. Each selection resets the state, so a
    // write error of an earlier message is forgotten.
    Messagestream& operator() (unsigned int level);

    // Whether a message of this level is shown: a costly trace can then be skipped whole.
    bool shows (unsigned int level) const { return level <= verboseLevel; }

    void setVerboseLevel (unsigned int level) { verboseLevel = level; }
    unsigned int getVerboseLevel () const { return verboseLevel; }
  };

  class oMessagestream : public Messagestream
  {
  protected:
    oMessagestream ();

  public:
    oMessagestream (std::ostream &os, unsigned int level);
    ~oMessagestream () override;
  };

  extern oMessagestream &gOut;
  extern oMessagestream &gErr;

  void buildMessagestreams ();
  namespace { const StaticInit<&buildMessagestreams> messagestreamsInit; }
}

#endif
