// Making the XML engine ready for RNAML documents.
#include "rnaml.h"

#include "internal.h"
#include "rnaml_1_1.h"

void rnamlinit() {
  tagweaveinit();
  tagweaveString* name = tagweave_detail::newStringCopy("rnaml", __LINE__);
  if (!name) return;
  // Any version under the name counts: the DTD is registered once per run.
  if (tagweavegetStaticDTD(name)) {
    tagweavedelete(name);
    return;
  }
  tagweaveMap* unparsedEntities = buildrnaml_1_1UEM();
  tagweaveMap* generalEntities = buildrnaml_1_1GERTable();
  tagweaveMap* validator = buildrnaml_1_1Ast();
  tagweaveString* version = tagweave_detail::newStringCopy("1.1", __LINE__);
  if (!unparsedEntities || !generalEntities || !validator || !version) {
    // Reported by the engine's constructors; nothing is registered, a later call tries again.
    tagweavedelete(name);
    tagweavedelete(version);
    tagweavedelete(validator);
    tagweavedelete(generalEntities);
    tagweavedelete(unparsedEntities);
    return;
  }
  tagweaveputStaticDTDTable(name, version, validator, generalEntities, unparsedEntities);
}
