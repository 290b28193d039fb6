// The unmarshaller record's construction: creating one prepares the engine for RNAML and
// switches its validity warnings and well-formedness messages on for the rest of the run.
#include "parser.h"
#include "rnaml.h"
#include "rnamlInternal.h"

void rnaml_detail::afterNew(rnamlUnmarshaller*) {
  tagweaveUserOptions |= tagweaveValidityWarnings | tagweaveWellFormednessMessages;
  rnamlinit();
}
