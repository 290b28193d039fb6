// How rnamlinit reaches the engine's static DTD table. These two hooks stand for engine and
// DTD functions that are not in the tree yet; each says what it stands for.
#pragma once

#include "tagweave.h"

namespace rnaml_detail {

// The static DTD table's entry (version map) for `name`, borrowed; null when there is none.
// Stands for tagweavegetStaticDTD(name).
tagweaveObject* staticDTDEntry(tagweaveString* name);

// Builds the RNAML 1.1 tables (unparsed-entity map, general-entity table, validator map, in
// that order) and enters them under `name` and version "1.1"; deletes `name`. Stands for
// tagweaveputStaticDTDTable(name, "1.1", buildrnaml_1_1Ast(), buildrnaml_1_1GERTable(),
// buildrnaml_1_1UEM()). Until the DTD's declarations are built, the validator map it enters
// is empty.
void registerRnamlDTD(tagweaveString* name);

}  // namespace rnaml_detail
