// Making the XML engine ready for RNAML documents.
#include "rnaml.h"

#include <cstdlib>

#include "builtinDtd.h"
#include "rnamlInternal.h"

void rnamlinit() {
  tagweaveinit();
  char* text = rnaml_detail::copyText("rnaml", "tagweave/rnaml/rnaml", __LINE__);
  tagweaveString* name = text ? tagweavenewString(text) : nullptr;
  if (!name) {
    std::free(text);
    return;
  }
  // Any version under the name counts: the DTD is registered once per run.
  if (rnaml_detail::staticDTDEntry(name)) {
    tagweavedelete(name);
    return;
  }
  rnaml_detail::registerRnamlDTD(name);
}
