// Stand-ins for the engine's static DTD table operations and the RNAML DTD builders: they keep
// the table's layout (name -> version map -> pair of the validator map and the pair of the
// general-entity table and the unparsed-entity map) so that the real ones can take their place.
#include "builtinDtd.h"

namespace rnaml_detail {

tagweaveObject* staticDTDEntry(tagweaveString* name) {
  return staticDTDTable ? tagweaveget(staticDTDTable, name) : nullptr;
}

void registerRnamlDTD(tagweaveString* name) {
  tagweaveMap* unparsedEntities = tagweavenewMap();
  ReferenceTable* generalEntities = tagweavenewGEReferenceTable();
  tagweaveMap* validator = tagweavenewMap();
  tagweaveString* version = tagweavenewString(nullptr);
  tagweaveconcatString(version, "1.1");
  tagweaveMap* versions = tagweavenewMap();
  tagweavePair* tables = nullptr;
  tagweavePair* entry = nullptr;
  if (unparsedEntities && generalEntities && validator)
    tables = tagweavenewPair(generalEntities, unparsedEntities);
  if (tables) entry = tagweavenewPair(validator, tables);
  if (staticDTDTable && version && versions && entry) {
    tagweaveput(versions, version, entry);
    tagweaveput(staticDTDTable, name, versions);
  } else {
    // The pairs own what they were made of.
    tagweavedelete(versions);
    if (entry) {
      tagweavedelete(entry);
    } else {
      tagweavedelete(validator);
      if (tables) {
        tagweavedelete(tables);
      } else {
        tagweavedelete(generalEntities);
        tagweavedelete(unparsedEntities);
      }
    }
  }
  tagweavedelete(version);
  tagweavedelete(name);
}

}  // namespace rnaml_detail
