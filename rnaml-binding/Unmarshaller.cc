// rnaml::Unmarshaller: the document model's unmarshalling, its root wrapped in a binding root.
#include "Unmarshaller.h"

#include <new>

#include "FileInputStream.h"

namespace rnaml {

Unmarshaller::Unmarshaller() : um(rnamlnewUnmarshaller()) {}
Unmarshaller::Unmarshaller(const Unmarshaller& other) : um(rnamlcloneUnmarshaller(other.um)) {}
Unmarshaller::~Unmarshaller() { rnamldeleteUnmarshaller(um); }

Unmarshaller& Unmarshaller::operator=(const Unmarshaller& other) {
  if (&other == this) return *this;
  rnamldeleteUnmarshaller(um);
  um = rnamlcloneUnmarshaller(other.um);
  return *this;
}

bool Unmarshaller::operator==(const Unmarshaller& other) const {
  return &other == this || rnamlequalsUnmarshaller(um, other.um) != 0;
}

Unmarshaller* Unmarshaller::clone() const { return new Unmarshaller(*this); }

void Unmarshaller::setValidating(bool validating) {
  rnamlsetUnmarshallerValidating(um, validating ? 1 : 0);
}

Rnaml* Unmarshaller::unmarshall(InputStream& is) const {
  rnamlRnaml* root = rnamlunmarshallUnmarshallerStream(um, is.getCStructure());
  if (!root) return nullptr;
  Rnaml* document;
  try {
    document = new Rnaml(nullptr);
  } catch (const std::bad_alloc&) {
    rnamldelete(root);
    throw;
  }
  rnamldelete(const_cast<rnamlObject*>(document->getCStructure()));
  document->setCStructure(root);
  return document;
}

Rnaml* Unmarshaller::unmarshall(FILE* file) const {
  FileInputStream is(file);
  return unmarshall(is);
}

}  // namespace rnaml
