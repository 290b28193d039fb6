// The tables of the built-in RNAML 1.1 DTD that rnamlinit registers with the engine. These
// three builders stand for the DTD's own (buildrnaml_1_1UEM, buildrnaml_1_1GERTable and
// buildrnaml_1_1Ast), which are not in the tree yet; until then the validator map is empty.
// Each call builds fresh tables owned by the caller.
#pragma once

#include "tagweave.h"

namespace rnaml_detail {

tagweaveMap* buildUnparsedEntities();  // buildrnaml_1_1UEM
tagweaveMap* buildGeneralEntities();   // buildrnaml_1_1GERTable
tagweaveMap* buildValidator();         // buildrnaml_1_1Ast

}  // namespace rnaml_detail
