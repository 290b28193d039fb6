// rnaml::Object, the base of the RNAML binding's element classes: an object stands for one
// record of the RNAML document model and keeps no element data of its own; it mirrors the
// record's three id lists and offers what every kind shares (comment, ids, equality, copy,
// conversion to XML). `pack` wraps any record in an object of its kind's class.
//
// Ownership: an object owns the record it stands for and deletes it deeply with itself, unless
// it was handed out by a getter of a single child (Elements.h): such an object stands for a
// record that its parent record holds, and deleting it frees nothing of that record.
// Containers keep one object per child record; they detach each (setCStructure on null) before
// deleting it. setCStructure only points an object at a record (which it owns from then on):
// it never frees the one it held before.
//
// The id vectors lend the record's own strings: they are valid while the record holds them.
#pragma once

#include <new>
#include <vector>

#include "rnaml.h"

namespace rnaml {

namespace detail {
// Calls each(cell) for the cells of `list` (none when it is null), in list order. When memory
// runs out for the walk, or each throws, the walk is freed and the exception goes on: a walk
// that could not start would otherwise pass for an empty list.
template <class Each>
void forEachCell(tagweaveList* list, Each each) {
  if (!list) return;
  tagweaveIterator* it = tagweavenewIterator(list);
  if (!it) throw std::bad_alloc();
  try {
    while (tagweavehasNext(it)) each(tagweavenext(it));
  } catch (...) {
    tagweavedelete(it);
    throw;
  }
  tagweavedelete(it);
}
}  // namespace detail

class Object {
 public:
  // Stands for `record` (a detached object when it is no RNAML record) and owns it.
  explicit Object(rnamlObject* record);
  // A deep copy of the other's record: the two objects share nothing.
  Object(const Object& other);
  virtual ~Object();
  // Stands for a deep copy of the other's record, through the virtual setCStructure (so that
  // containers rebuild their children); the record held before is deleted when owned.
  Object& operator=(const Object& other);

  // The same object, or records equal by the document model's deep equality.
  virtual bool operator==(const Object& other) const;
  virtual const rnamlObject* getCStructure() const;
  virtual void setCStructure(rnamlObject* record);
  // A new element tree of the record, owned by the caller.
  virtual tagweaveObject* toXML() const;

  // The comment, borrowed; null when unset or detached. The setter copies (null removes).
  const char* getComment() const;
  void setComment(const char* comment);
  // Append a copy of the id to the record's list (a null id changes nothing), then refill the
  // matching vector from the list.
  void addReferenceId(const char* id);
  void addAnalysisId(const char* id);
  void addDatabaseId(const char* id);
  std::vector<const char*>& getReferenceIds();
  std::vector<const char*>& getAnalysisIds();
  std::vector<const char*>& getDatabaseIds();
  // The ids joined by single blanks, in a new text the caller frees; null when detached.
  char* getReferenceIdsString() const;
  char* getAnalysisIdsString() const;
  char* getDatabaseIdsString() const;

 protected:
  // A new object of the class of the record's kind, standing for that record; null for null,
  // and null after the internal error "Invalid Object" for a record of no class.
  static Object* pack(rnamlObject* record);
  // pack for a child that stays its parent record's: the object does not own the record.
  static Object* packChild(rnamlObject* record);
  // What a single-child setter does with its argument once the parent record had it offered:
  // an adopted record is left to the parent and the object deleted; a refused one is deleted
  // with the object.
  static void consume(Object* child, bool adopted);

  // Containers: one object per record of `list`, in list order (null for a record of no
  // class); and detaching and deleting them again. Memory that runs out while the objects are
  // made throws std::bad_alloc, those made so far left in `children` for the release.
  template <class C>
  static void wrapEach(std::vector<C*>& children, tagweaveList* list);
  template <class C>
  static void releaseEach(std::vector<C*>& children);

 private:
  rnamlObject* cStruct = nullptr;
  std::vector<const char*> referenceIds;
  std::vector<const char*> analysisIds;
  std::vector<const char*> databaseIds;
  // False for an object that stands for a record some other record holds.
  bool ownsRecord = true;
};

template <class C>
void Object::wrapEach(std::vector<C*>& children, tagweaveList* list) {
  // The place first: an object made could not be put anywhere.
  detail::forEachCell(list, [&children](tagweaveObject* cell) {
    children.push_back(nullptr);
    children.back() = static_cast<C*>(pack(reinterpret_cast<rnamlObject*>(cell)));
  });
}

template <class C>
void Object::releaseEach(std::vector<C*>& children) {
  for (C* child : children) {
    if (!child) continue;
    child->setCStructure(nullptr);
    delete child;
  }
  children.clear();
}

}  // namespace rnaml
