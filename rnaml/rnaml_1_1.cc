// Compiling the RNAML 1.1 declarations into the engine's tables. The maps put new entries at
// their front, so each table is filled back to front to iterate in declaration order.
#include "rnaml_1_1.h"

#include <cstdlib>

#include "dtdText.h"
#include "rnamlInternal.h"
#include "rnaml_1_1Declarations.h"

namespace rd = rnaml_detail;

namespace {

constexpr const char* kModule = "tagweave/rnaml/rnaml_1_1";

// A string record over a copy of `text`; null after "Out of memory".
tagweaveString* newName(const char* text) {
  char* copy = rd::copyText(text, kModule, __LINE__);
  tagweaveString* name = copy ? tagweavenewString(copy) : nullptr;
  if (!name) std::free(copy);
  return name;
}

// Enters `value` under `name`: false when memory ran out for it (the value, null then, or
// the entry). What the map does not take is deleted.
bool put(tagweaveMap* map, const char* name, tagweaveObject* value) {
  tagweaveString* key = newName(name);
  bool entered = false;
  if (key && value)
    entered = tagweave_detail::putOrDelete(map, key, value);
  else
    tagweavedelete(value);
  tagweavedelete(key);
  return entered;
}

// The map whole, or null (the map deleted) when an entry could not be entered.
tagweaveMap* whole(tagweaveMap* map, bool complete) {
  if (complete) return map;
  tagweavedelete(map);
  return nullptr;
}

// The pair (content model . attribute map) of one declaration; null when memory
// runs out.
tagweaveObject* compile(const rd::Rnaml11Element& element) {
  tagweaveObject* spec = tagweavecompileContentModel(element.contentModel);
  tagweaveMap* attributes = tagweavenewMap();
  bool complete = spec && attributes &&
                  (!element.common ||
                   tagweavecompileAttributeDefinitions(attributes, rd::kRnaml11CommonAttributes)) &&
                  tagweavecompileAttributeDefinitions(attributes, element.attributes);
  tagweaveObject* pair = complete ? tagweavenewPair(spec, attributes) : nullptr;
  if (!pair) {
    tagweavedelete(spec);
    tagweavedelete(attributes);
  }
  return pair;
}

}  // namespace

tagweaveMap* buildrnaml_1_1Ast() {
  tagweaveMap* validator = tagweavenewMap();
  if (!validator) return nullptr;
  // A DTD without a declaration that memory lost would warn about valid documents.
  bool complete = true;
  for (std::size_t i = rd::kRnaml11ElementCount; complete && i-- > 0;)
    complete = put(validator, rd::kRnaml11Elements[i].name, compile(rd::kRnaml11Elements[i]));
  return whole(validator, complete);
}

tagweaveMap* buildrnaml_1_1GERTable() {
  tagweaveMap* entities = tagweavenewMap();
  if (!entities) return nullptr;
  bool complete = true;
  for (std::size_t i = rd::kRnaml11EntityCount; complete && i-- > 0;)
    complete = put(entities, rd::kRnaml11Entities[i][0], newName(rd::kRnaml11Entities[i][1]));
  return whole(entities, complete);
}

tagweaveMap* buildrnaml_1_1UEM() { return tagweavenewMap(); }
