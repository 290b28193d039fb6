// The unmarshaller: the content handlers driven over one parse, the document validated on
// request while it is parsed and its tree thrown away, the root handed over. Creating the
// record prepares the engine.
#include "unmarshaller.h"

#include <cerrno>
#include <cstdio>

#include "contentHandler.h"
#include "parser.h"
#include "rnaml.h"
#include "rnamlInternal.h"
#include "scanner.h"
#include "validator.h"

void rnaml_detail::afterNew(rnamlUnmarshaller*) {
  tagweaveUserOptions |= tagweaveValidityWarnings | tagweaveWellFormednessMessages;
  rnamlinit();
}

namespace {
void sayNotRead(const char* why) { std::fprintf(stderr, "Document not read as RNAML: %s.\n", why); }
}  // namespace

rnamlRnaml* rnamlunmarshallUnmarshallerStream(rnamlUnmarshaller* um, tagweaveInputStream* is) {
  if (!rnamlisUnmarshaller(um) || !tagweaveisInputStream(is)) {
    errno = EINVAL;
    return nullptr;
  }
  // Memory ran out for the DTD when the record was made: a document read without its
  // declarations and entities would not read as written. Nothing of the input is read, and
  // the scanner, whose state callers ask after, keeps nothing of an earlier document.
  if (!rnaml_detail::dtdRegistered()) {
    tagweave_detail::resetScanner();
    sayNotRead(tagweave_detail::kMemoryRanOut);
    return nullptr;
  }
  tagweavein = is;
  rnamlSetHandlers();
  // Only the records are wanted of the document: the parse validates it as it goes and frees
  // each element once it is checked, so that the tree is never whole beside the records.
  tagweave_detail::beginLeanParse(um->validating != 0);
  // A document counts only when this parse built its tree: a parse stopped by a failed check
  // leaves the tree pointer as it was.
  bool parsed = tagweaveparse() == 0 && tagweaveast;
  rnamlRnaml* root = parsed ? rnamlgetRoot() : nullptr;
  // Whatever the handlers still hold (the open records of a failed document, or a root
  // completed before the document failed) is deleted here.
  rnamlStopHandlers();
  // A file that is plainly no XML (a PDB file) costs nothing but the parse; one that began as
  // XML is said why it gave no root, unless the scanner gave up on it with its own message or
  // at damaged gzip data, whose reason the caller gives. Memory that ran out is said whatever
  // was read.
  if (!root && ((tagweave_detail::beganWithMarkup() && !tagweaveFatalScannerError &&
                 !tagweave_detail::inputDamaged()) ||
                tagweave_detail::stoppedFor()))
    sayNotRead(parsed ? "no 'rnaml' root element" : tagweave_detail::parseFailure());
  // The validation's messages, when the document is whole.
  tagweave_detail::endLeanParse(parsed ? tagweave_detail::as<tagweaveDocument>(tagweaveast)
                                       : nullptr);
  if (!parsed) return nullptr;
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
