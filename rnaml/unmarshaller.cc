// The unmarshaller: the content handlers driven over one parse, the document tree validated
// on request and thrown away, the root handed over. Creating the record prepares the engine.
#include "unmarshaller.h"

#include <cerrno>
#include <cstdio>

#include "contentHandler.h"
#include "parser.h"
#include "rnaml.h"
#include "rnamlInternal.h"
#include "scanner.h"

void rnaml_detail::afterNew(rnamlUnmarshaller*) {
  tagweaveUserOptions |= tagweaveValidityWarnings | tagweaveWellFormednessMessages;
  rnamlinit();
}

rnamlRnaml* rnamlunmarshallUnmarshallerStream(rnamlUnmarshaller* um, tagweaveInputStream* is) {
  if (!rnamlisUnmarshaller(um) || !tagweaveisInputStream(is)) {
    errno = EINVAL;
    return nullptr;
  }
  tagweavein = is;
  rnamlSetHandlers();
  // A document counts only when this parse built its tree: a parse stopped by a failed check
  // leaves the tree pointer as it was.
  bool parsed = tagweaveparse() == 0 && tagweaveast;
  rnamlRnaml* root = parsed ? rnamlgetRoot() : nullptr;
  // Whatever the handlers still hold (the open records of a failed document, or a root
  // completed before the document failed) is deleted here.
  rnamlStopHandlers();
  // A file that is plainly no XML (a PDB file) costs nothing but the parse; one that began as
  // XML is said why it gave no root, unless the scanner gave up on it with its own message.
  if (!root && tagweave_detail::beganWithMarkup() && !tagweaveFatalScannerError)
    std::fprintf(stderr, "Document not read as RNAML: %s.\n",
                 parsed ? "no 'rnaml' root element" : tagweave_detail::parseFailure());
  if (!parsed) return nullptr;
  if (um->validating) tagweavevalidate(tagweaveast);
  tagweavedelete(tagweaveast);
  tagweaveast = nullptr;
  return root;
}

rnamlRnaml* rnamlunmarshallUnmarshaller(rnamlUnmarshaller* um, FILE* f) {
  if (!rnamlisUnmarshaller(um) || !f) {
    errno = EINVAL;
    return nullptr;
  }
  tagweaveFileInputStream* is = tagweavenewFileInputStreamFILE(f);
  if (!is) return nullptr;
  rnamlRnaml* root = rnamlunmarshallUnmarshallerStream(um, is);
  // The engine must not keep reading a stream that is about to be freed.
  if (tagweavein == is) tagweavein = nullptr;
  tagweavedeleteFileInputStream(is);
  return root;
}
