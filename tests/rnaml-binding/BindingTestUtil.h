// What the binding's tests share: the class of each record kind (from the same table as the
// binding), access to the protected packing, and a check that a container's vector stands
// for its record's list, element by element.
#pragma once

#include <type_traits>
#include <vector>

#include "../rnaml/RnamlTestUtil.h"
#include "Elements.h"

namespace binding_test {

using rnaml_test::own;
using rnaml_test::Record;
using tagweave_test::stderrOf;

// ClassOf<R>::type: the binding class of record type R, void for a kind without class.
template <class R>
struct ClassOf {
  using type = void;
};
#define BINDING_TEST_CLASS_OF_(Record, ...) \
  template <>                                \
  struct ClassOf<rnaml##Record> {            \
    using type = rnaml::Record;              \
  };
#define RNAML_RECORD(number, lower, Record, ...) \
  RNAMLB_FOR_CLASS(BINDING_TEST_CLASS_OF_, Record, ~)
#include "records.def"
#undef BINDING_TEST_CLASS_OF_

struct Packer : rnaml::Object {
  using Object::pack;
  using Object::packChild;
};

inline const char* kInvalidObject = ":tagweave/rnaml-binding/Object:376: Invalid Object\n";

inline std::vector<rnamlObject*> recordsIn(tagweaveList* list) {
  std::vector<rnamlObject*> records;
  for (tagweaveObject* cell : tagweave_test::elementsOf(list))
    records.push_back(rnaml_detail::recordIn(cell));
  return records;
}

// The records the objects of a vector stand for, in order.
template <class C>
std::vector<const rnamlObject*> recordsOf(const std::vector<C*>& objects) {
  std::vector<const rnamlObject*> records;
  for (const C* object : objects) records.push_back(object ? object->getCStructure() : nullptr);
  return records;
}

template <class C>
void expectMirrors(const std::vector<C*>& objects, tagweaveList* list) {
  std::vector<rnamlObject*> inList = recordsIn(list);
  EXPECT_EQ(recordsOf(objects), std::vector<const rnamlObject*>(inList.begin(), inList.end()));
}

// Leaves the object detached, its record deleted.
inline void detachAndDelete(rnaml::Object& object) {
  rnamlObject* record = const_cast<rnamlObject*>(object.getCStructure());
  object.setCStructure(nullptr);
  rnamldelete(record);
}

}  // namespace binding_test
