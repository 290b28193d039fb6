// Stand-ins for the builders of the RNAML 1.1 DTD's tables: an empty unparsed-entity map, the
// five predefined general entities, and a validator map without declarations.
#include "builtinDtd.h"

namespace rnaml_detail {

tagweaveMap* buildUnparsedEntities() { return tagweavenewMap(); }
tagweaveMap* buildGeneralEntities() { return tagweavenewGEReferenceTable(); }
tagweaveMap* buildValidator() { return tagweavenewMap(); }

}  // namespace rnaml_detail
