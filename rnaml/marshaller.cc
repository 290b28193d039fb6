// The marshaller record's construction: creating one prepares the engine for RNAML.
#include "rnaml.h"
#include "rnamlInternal.h"

void rnaml_detail::afterNew(rnamlMarshaller*) { rnamlinit(); }
