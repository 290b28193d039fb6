// rnaml::Object: the record it stands for, the mirrored id lists, and pack, which picks the
// class of a record's kind among the element classes.
#include "Object.h"

#include "Elements.h"
#include "rnamlInternal.h"

namespace rnaml {
namespace {

// Source path and line that the report of a record without class has always carried.
constexpr const char* kModule = "tagweave/rnaml-binding/Object";
constexpr int kInvalidObjectLine = 376;

// The strings of an id list, in list order; std::bad_alloc when memory runs out for them.
void collect(std::vector<const char*>& ids, tagweaveList* list) {
  ids.clear();
  detail::forEachCell(list, [&ids](tagweaveObject* cell) {
    ids.push_back(rnaml_detail::textIn(cell));
  });
}

}  // namespace

Object::Object(rnamlObject* record) { Object::setCStructure(record); }

Object::Object(const Object& other) { Object::setCStructure(rnamlclone(other.cStruct)); }

Object::~Object() {
  if (ownsRecord) rnamldelete(cStruct);
}

Object& Object::operator=(const Object& other) {
  if (&other == this) return *this;
  // Copied before the own record goes: the other may stand for a part of it.
  rnamlObject* copy = rnamlclone(other.cStruct);
  if (ownsRecord) rnamldelete(cStruct);
  setCStructure(copy);
  return *this;
}

bool Object::operator==(const Object& other) const {
  if (&other == this) return true;
  return rnamlequals(getCStructure(), other.getCStructure()) != 0;
}

const rnamlObject* Object::getCStructure() const { return cStruct; }

void Object::setCStructure(rnamlObject* record) {
  cStruct = nullptr;
  ownsRecord = true;
  referenceIds.clear();
  analysisIds.clear();
  databaseIds.clear();
  if (!rnamlisObject(record)) return;
  cStruct = record;
  // Lists the record has not made yet are empty: they are not made for the mirror.
  collect(referenceIds, rnaml_detail::peekIds(record, &rnamlObject::referenceIds));
  collect(analysisIds, rnaml_detail::peekIds(record, &rnamlObject::analysisIds));
  collect(databaseIds, rnaml_detail::peekIds(record, &rnamlObject::databaseIds));
}

tagweaveObject* Object::toXML() const { return rnamltoXML(cStruct); }

const char* Object::getComment() const { return rnamlgetObjectComment(cStruct); }
void Object::setComment(const char* comment) { rnamlsetObjectComment(cStruct, comment); }

void Object::addReferenceId(const char* id) {
  rnamladdObjectReferenceId(cStruct, id);
  collect(referenceIds, rnamlgetObjectReferenceIds(cStruct));
}
void Object::addAnalysisId(const char* id) {
  rnamladdObjectAnalysisId(cStruct, id);
  collect(analysisIds, rnamlgetObjectAnalysisIds(cStruct));
}
void Object::addDatabaseId(const char* id) {
  rnamladdObjectDatabaseId(cStruct, id);
  collect(databaseIds, rnamlgetObjectDatabaseIds(cStruct));
}

std::vector<const char*>& Object::getReferenceIds() { return referenceIds; }
std::vector<const char*>& Object::getAnalysisIds() { return analysisIds; }
std::vector<const char*>& Object::getDatabaseIds() { return databaseIds; }

char* Object::getReferenceIdsString() const { return rnamlgetObjectReferenceIdsString(cStruct); }
char* Object::getAnalysisIdsString() const { return rnamlgetObjectAnalysisIdsString(cStruct); }
char* Object::getDatabaseIdsString() const { return rnamlgetObjectDatabaseIdsString(cStruct); }

Object* Object::pack(rnamlObject* record) {
  if (!record) return nullptr;
  Object* object = nullptr;
  // The class is found by the record's kind; the object is made over no record and then
  // pointed at this one, with no fresh record of the kind made only to be deleted.
  if (rnamlisObject(record)) {
    switch (rnaml_detail::kindOf(record)) {
#define RNAMLB_PACK_(Record, lower)               \
  case rnaml##lower:                              \
    object = new Record(detail::NoRecord{});      \
    break;
#define RNAML_RECORD(number, lower, Record, element, writer, ...) \
  RNAMLB_FOR_CLASS(RNAMLB_PACK_, Record, lower)
#include "records.def"
#undef RNAMLB_PACK_
      default:
        break;
    }
  }
  if (!object) {
    tagweaveinternalError("Invalid Object", kModule, kInvalidObjectLine);
    return nullptr;
  }
  // Memory that runs out for the objects under it leaves the record as it was.
  try {
    object->setCStructure(record);
  } catch (const std::bad_alloc&) {
    object->setCStructure(nullptr);
    delete object;
    throw;
  }
  return object;
}

Object* Object::packChild(rnamlObject* record) {
  Object* object = pack(record);
  if (object) object->ownsRecord = false;
  return object;
}

void Object::consume(Object* child, bool adopted) {
  if (!child) return;
  if (adopted) child->setCStructure(nullptr);
  delete child;
}

}  // namespace rnaml
