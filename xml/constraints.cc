// The state of the well-formedness and validity checks.
#include "constraints.h"

#include "operations.h"

tagweaveList* usedIDs = nullptr;
tagweaveList* idRefs = nullptr;
tagweaveList* usedNameNotation = nullptr;
tagweaveList* elementList = nullptr;

namespace {
tagweaveList** const kLists[] = {&usedIDs, &idRefs, &usedNameNotation, &elementList};
}

void tagweaveconstraintsInit() {
  for (tagweaveList** list : kLists) {
    tagweavedelete(*list);
    *list = tagweavenewList();
  }
}

void tagweaveconstraintsDestroy() {
  for (tagweaveList** list : kLists) {
    tagweavedelete(*list);
    *list = nullptr;
  }
}
