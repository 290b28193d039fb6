// Binary form shared by the interned types (residue, property and atom types): a type is
// stored as its key and read back by interning the key, so a reading run maps it to its own
// object of that key. Included by the types' sources only.
#ifndef RIBOZEN_TYPEKEYIO_H
#define RIBOZEN_TYPEKEYIO_H

#include <string>

#include "Binstream.h"
#include "Exception.h"

namespace ribozen
{
  // Writes t through its binary `output`; a null pointer is refused with the given location
  // and message, and nothing is written.
  template <typename T>
  oBinstream& writeTypeKey (oBinstream &out, const T *t, const char *file, int line, const char *refusal)
  {
    if (t == nullptr)
      raise<FatalIntLibException> (file, line, refusal);
    return t->output (out);
  }

  // Reads a key through the bounded text reader (which stops at the first NUL byte) and
  // interns it with T::parseType. A failed read gives the empty key, hence the null type;
  // the caller tests the stream.
  template <typename T>
  iBinstream& readTypeKey (iBinstream &in, const T *&t)
  {
    std::string key;
    in >> key;
    t = T::parseType (key);
    return in;
  }
}

#endif
