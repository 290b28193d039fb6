// What the RNAML document model's own sources share: allocation through the engine's seam (so
// that tests can make one allocation fail), the "Out of memory" report with the module's
// source path, header set-up and copy that say whether they came out whole, plain values in
// list cells, and the hooks of the records that do more than hold fields.
#pragma once

#include <cstdint>

#include "internal.h"
#include "records.h"

namespace rnaml_detail {

// Source path of the header's and the dispatchers' messages.
inline constexpr const char* kObjectModule = "tagweave/rnaml/object";

void reportOutOfMemory(const char* module, int line);
// A new copy of `text` (null for null); null after "Out of memory".
char* copyText(const char* text, const char* module, int line);

// rnamlinitObject: no comment, and id lists that are made when first asked for.
void initHeader(rnamlObject* obj);
// One id list of a record as it stands, without making it: null when it was never needed.
tagweaveList* peekIds(const rnamlObject* obj, tagweaveList* rnamlObject::*list);
// rnamlassignObject; false when a text or id could not be copied.
bool assignHeader(rnamlObject* left, const rnamlObject* right);

// Plain values in list cells.
inline tagweaveObject* cellOf(const char* text) {
  return reinterpret_cast<tagweaveObject*>(const_cast<char*>(text));
}
inline tagweaveObject* cellOf(int value) {
  return reinterpret_cast<tagweaveObject*>(static_cast<std::intptr_t>(value));
}
inline const char* textIn(const tagweaveObject* cell) { return reinterpret_cast<const char*>(cell); }
inline int intIn(const tagweaveObject* cell) {
  return static_cast<int>(reinterpret_cast<std::intptr_t>(cell));
}
inline rnamlObject* recordIn(tagweaveObject* cell) { return reinterpret_cast<rnamlObject*>(cell); }
inline tagweaveObject* cellOf(rnamlObject* record) { return reinterpret_cast<tagweaveObject*>(record); }

// Whether the built-in DTD is registered (rnamlinit): without it no document is read.
bool dtdRegistered();

// Side effects of the constructors of the unmarshaller and marshaller records, run once the
// record is complete.
void afterNew(rnamlUnmarshaller* record);
void afterNew(rnamlMarshaller* record);
template <class R>
void afterNew(R*) {}

}  // namespace rnaml_detail
