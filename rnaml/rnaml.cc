// Making the XML engine ready for RNAML documents.
#include "rnaml.h"

#include "internal.h"
#include "rnamlInternal.h"
#include "rnaml_1_1.h"

namespace {
// The name the DTD is registered under.
constexpr const char* kDtdName = "rnaml";
}  // namespace

bool rnaml_detail::dtdRegistered() {
  // Any version under the name counts: the DTD is registered once per run.
  tagweaveString name = tagweave_detail::borrowedKey(kDtdName);
  return tagweavegetStaticDTD(&name) != nullptr;
}

bool rnamlinit() {
  // Without the engine's tables nothing is registered, and a later call tries again.
  if (!tagweaveinit()) return false;
  if (rnaml_detail::dtdRegistered()) return true;
  tagweaveString* name = tagweave_detail::newStringCopy(kDtdName, __LINE__);
  tagweaveMap* unparsedEntities = buildrnaml_1_1UEM();
  tagweaveMap* generalEntities = buildrnaml_1_1GERTable();
  tagweaveMap* validator = buildrnaml_1_1Ast();
  tagweaveString* version = tagweave_detail::newStringCopy("1.1", __LINE__);
  if (!name || !unparsedEntities || !generalEntities || !validator || !version) {
    // Reported by the engine's constructors; nothing is registered, a later call tries again.
    tagweavedelete(name);
    tagweavedelete(version);
    tagweavedelete(validator);
    tagweavedelete(generalEntities);
    tagweavedelete(unparsedEntities);
    return false;
  }
  tagweaveputStaticDTDTable(name, version, validator, generalEntities, unparsedEntities);
  return rnaml_detail::dtdRegistered();
}
