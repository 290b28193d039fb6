// The marshaller: a root record's document tree, printed by the engine's flat or indenting
// printer, validated first when asked. Creating the record prepares the engine.
#include "marshaller.h"

#include <cerrno>
#include <string>

#include "internal.h"
#include "rnaml.h"
#include "rnamlInternal.h"

namespace tw = tagweave_detail;

const char rnamlDTDLocation[] = PAIRSCRIBE_RNAML_DTD_LOCATION;

namespace {
constexpr const char* kDTDPath = "/rnaml/current/rnaml.dtd";
}  // namespace

void rnaml_detail::afterNew(rnamlMarshaller*) { rnamlinit(); }

// Builds the prolog from the inside out: each constructor runs only when all its parts were made,
// and where a combined piece is not made its parts are deleted at once, so a failure at any step
// returns null with nothing left behind.
tagweaveProlog* rnamlbuildProlog() {
  // For a base of dtd this gives dtd/rnaml/current/rnaml.dtd as the system identifier.
  std::string system = std::string(rnamlDTDLocation) + kDTDPath;
  tagweaveXMLDecl* declaration = tagweavebuildXMLDecl();
  tagweaveList* before = tagweavenewList();
  tagweaveString* name = tw::newStringCopy("rnaml", __LINE__);
  tagweaveString* location = tw::newStringCopy(system.c_str(), __LINE__);
  tagweaveSystemExternalID* identifier = location ? tagweavenewSystemExternalID(location) : nullptr;
  // No identifier took the location copy, so it is deleted here.
  if (!identifier) tagweavedelete(location);
  tagweaveList* subset = tagweavenewList();
  tagweaveDocTypeDecl* doctype =
      name && identifier && subset ? tagweavenewDocTypeDecl(name, identifier, subset) : nullptr;
  if (!doctype) {
    tagweavedelete(name);
    tagweavedelete(identifier);
    tagweavedelete(subset);
  }
  tagweaveList* after = tagweavenewList();
  // The document type declaration is paired with the empty list of what follows it in the prolog.
  tagweavePair* declarations = doctype && after ? tagweavenewPair(doctype, after) : nullptr;
  if (!declarations) {
    tagweavedelete(doctype);
    tagweavedelete(after);
  }
  tagweaveProlog* prolog = declaration && before && declarations
                               ? tagweavenewProlog(declaration, before, declarations)
                               : nullptr;
  if (!prolog) {
    // Everything or nothing: a document type declaration without its pieces would not print.
    tagweavedelete(declaration);
    tagweavedelete(before);
    tagweavedelete(declarations);
  }
  return prolog;
}

tagweaveDocument* rnamltoXMLDocument(const rnamlRnaml* rnaml) {
  if (!rnamlisRnaml(rnaml)) return nullptr;
  tagweaveProlog* prolog = rnamlbuildProlog();
  tagweaveObject* element = rnamltoXMLRnaml(rnaml);
  tagweaveList* misc = tagweavenewList();
  // The root's element is not required for the document to be made; prolog, element and the empty
  // trailing list are deleted together when the document is not made.
  tagweaveDocument* document =
      prolog && misc ? tagweavenewDocument(prolog, element, misc) : nullptr;
  if (!document) {
    tagweavedelete(prolog);
    tagweavedelete(element);
    tagweavedelete(misc);
  }
  return document;
}

void rnamlmarshallMarshallerStream(rnamlMarshaller* marshaller, const rnamlRnaml* rnaml,
                                   tagweavePrintStream* ps) {
  // All checks come before anything is built, so a refused call prints nothing.
  if (!rnamlisMarshaller(marshaller) || !rnamlisRnaml(rnaml) || !tagweaveisPrintStream(ps)) {
    errno = EINVAL;
    return;
  }
  tagweaveDocument* document = rnamltoXMLDocument(rnaml);
  if (!document) return;
  // Validation runs on the finished tree before printing, and the print happens whatever it finds.
  if (marshaller->validating) tagweavevalidate(document);
  if (marshaller->formatted)
    tagweaveprettyPrintObject(ps, document);
  else
    tagweaveprintObject(ps, document);
  tagweavedelete(document);
}

void rnamlmarshallMarshaller(rnamlMarshaller* marshaller, const rnamlRnaml* rnaml, FILE* f) {
  if (!rnamlisMarshaller(marshaller) || !rnamlisRnaml(rnaml) || !f) {
    errno = EINVAL;
    return;
  }
  // The system file is wrapped in an engine output stream and a print stream over it; when the
  // print stream cannot be made, only the output stream is deleted here.
  tagweaveFileOutputStream* os = tagweavenewFileOutputStreamFILE(f);
  tagweavePrintStream* ps = os ? tagweavenewPrintStream(os) : nullptr;
  if (!ps) {
    tagweavedeleteFileOutputStream(os);
    return;
  }
  rnamlmarshallMarshallerStream(marshaller, rnaml, ps);
  tagweavedeletePrintStream(ps);  // and the file output stream under it
}
