// The unmarshaller record's construction: creating one prepares the engine for RNAML.
#include "rnaml.h"
#include "rnamlInternal.h"

namespace rnaml_detail {

namespace {
// Switches the engine's validity warnings and well-formedness messages on (option bits 1 and
// 2). The engine's option word is not in the tree yet: this hook is where it is set.
void switchOnEngineMessages() {}
}  // namespace

void afterNew(rnamlUnmarshaller*) {
  switchOnEngineMessages();
  rnamlinit();
}

}  // namespace rnaml_detail
