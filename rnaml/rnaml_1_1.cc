// Compiling the RNAML 1.1 declarations into the engine's tables. The maps put new entries at
// their front, so each table is filled back to front to iterate in declaration order.
#include "rnaml_1_1.h"

#include <cstdlib>
#include <cstring>

#include "dtdText.h"
#include "rnaml_1_1Declarations.h"

namespace rd = rnaml_detail;

namespace {

// A string record over a copy of `text`.
tagweaveString* newName(const char* text) {
  char* copy = strdup(text);
  tagweaveString* name = copy ? tagweavenewString(copy) : nullptr;
  if (!name) std::free(copy);
  return name;
}

// Enters `value` under `name`; what the map does not take is deleted.
void put(tagweaveMap* map, const char* name, tagweaveObject* value) {
  tagweaveString* key = newName(name);
  if (key && value) {
    tagweaveObject* replaced = tagweaveput(map, key, value);
    if (replaced || tagweavecontainsKey(map, key)) value = replaced;
  }
  tagweavedelete(value);
  tagweavedelete(key);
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
  // A declaration that cannot be built for want of memory is left out; the rest go on.
  for (std::size_t i = rd::kRnaml11ElementCount; i-- > 0;)
    put(validator, rd::kRnaml11Elements[i].name, compile(rd::kRnaml11Elements[i]));
  return validator;
}

tagweaveMap* buildrnaml_1_1GERTable() {
  tagweaveMap* entities = tagweavenewMap();
  if (!entities) return nullptr;
  for (std::size_t i = rd::kRnaml11EntityCount; i-- > 0;)
    put(entities, rd::kRnaml11Entities[i][0], newName(rd::kRnaml11Entities[i][1]));
  return entities;
}

tagweaveMap* buildrnaml_1_1UEM() { return tagweavenewMap(); }
