// rnaml::Unmarshaller: reads an RNAML document from a binding input stream into a tree of
// binding objects, over the document model's unmarshaller record, which it owns. Creating one
// prepares the XML engine for RNAML and switches its warnings on for the rest of the run.
#pragma once

#include <cstdio>

#include "Elements.h"
#include "InputStream.h"

namespace rnaml {

class Unmarshaller {
 public:
  Unmarshaller();
  Unmarshaller(const Unmarshaller& other);
  virtual ~Unmarshaller();
  Unmarshaller& operator=(const Unmarshaller& other);
  // The same object, or records with equal settings.
  bool operator==(const Unmarshaller& other) const;
  Unmarshaller* clone() const;

  // Whether each document is validated against its DTD (warnings only) once parsed.
  void setValidating(bool validating);
  // The document's root with an object for each record under it, which the caller owns; null
  // when the stream holds no RNAML document (or has no record). The stream stays open.
  // std::bad_alloc when memory ran out for this unmarshaller's record or for the root.
  Rnaml* unmarshall(InputStream& is) const;
  // The same from an open file, which stays open and the caller's; std::bad_alloc also when
  // memory runs out for the stream over it.
  Rnaml* unmarshall(FILE* file) const;

 private:
  rnamlUnmarshaller* um;
};

}  // namespace rnaml
