// rnaml::Unmarshaller: the document model's unmarshalling, its root wrapped in a binding root.
#include "Unmarshaller.h"

#include <memory>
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
  // Memory ran out for the record (said by it): no document can be read.
  if (!um) throw std::bad_alloc();
  rnamlRnaml* root = rnamlunmarshallUnmarshallerStream(um, is.getCStructure());
  if (!root) return nullptr;
  std::unique_ptr<Rnaml> document;
  try {
    document.reset(new Rnaml(nullptr));
  } catch (const std::bad_alloc&) {
    rnamldelete(root);
    throw;
  }
  rnamldelete(const_cast<rnamlObject*>(document->getCStructure()));
  // The document owns the root from here, also when memory runs out for its objects.
  document->setCStructure(root);
  return document.release();
}

Rnaml* Unmarshaller::unmarshall(FILE* file) const {
  FileInputStream is(file);
  // Over an open file only memory can fail the stream's record.
  if (file && !is.getCStructure()) throw std::bad_alloc();
  return unmarshall(is);
}

}  // namespace rnaml
