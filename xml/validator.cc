// Document validation and the compilation of markup declarations into a validator map.
#include "validator.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "constraints.h"
#include "internal.h"
#include "operations.h"
#include "parser.h"
#include "referenceTables.h"

namespace tw = tagweave_detail;

namespace {

// The source path of this module's internal errors, and the line of the one about a list of
// attributes that holds something else.
constexpr const char* kModule = "tagweave/tagweave/validator";
constexpr int kAttributeListLine = 229;

const char* textOf(const tagweaveObject* s) {
  const auto* string = tw::as<tagweaveString>(s);
  return string && string->str ? string->str : "";
}

// A message about the element named `name`: a validity warning when those are asked for, or,
// with `always`, a bare line whatever the options.
void report(bool always, const char* format, const char* name) {
  if (!always && !(tagweaveUserOptions & tagweaveValidityWarnings)) return;
  char* text = tw::formatMessage(kModule, __LINE__, format, name);
  if (!text) return;
  if (always)
    tagweavefatalError(text);
  else
    tagweavevalidityWarning(text);
  std::free(text);
}

bool isBlank(const char* text) {
  for (const char* p = text; *p; ++p)
    if (*p != ' ' && *p != '\t' && *p != '\r' && *p != '\n') return false;
  return true;
}

bool isBlankText(const tagweaveCharData* data) { return isBlank(textOf(data->str)); }

// The children of an element that count for its content model, in order, gathered into
// `relevant`.
void gatherRelevantChildren(const tagweaveElement* element, std::vector<tagweaveObject*>& relevant) {
  relevant.clear();
  const auto* content = tw::as<tagweaveContent>(element->content);
  tagweaveListIterator it = tw::walker(content ? content->list : nullptr);
  while (tagweavehasNext(&it)) {
    tagweaveObject* child = tagweavenext(&it);
    if (tw::as<tagweaveComment>(child)) continue;
    if (const auto* data = tw::as<tagweaveCharData>(child); data && isBlankText(data)) continue;
    relevant.push_back(child);
  }
}

// A position among the children that count: a place in the vector the content check gathers,
// or a list iterator over a caller's list (tagweavevalidityChildren). step() takes the next
// child; positions are compared by their place.
struct Index {
  const std::vector<tagweaveObject*>* children;
  std::size_t at;
};
bool step(Index& position, const tagweaveObject*& child) {
  if (position.at == position.children->size()) return false;
  child = (*position.children)[position.at++];
  return true;
}
bool samePlace(const Index& a, const Index& b) { return a.at == b.at; }

bool step(tagweaveListIterator& position, const tagweaveObject*& child) {
  if (!tagweavehasNext(&position)) return false;
  child = tagweavenext(&position);
  return true;
}
bool samePlace(const tagweaveListIterator& a, const tagweaveListIterator& b) {
  return a.pos == b.pos;
}

template <class Position>
bool nextChildIs(Position& at, bool (*accept)(const tagweaveObject*, const tagweaveObject*),
                 const tagweaveObject* particle) {
  Position next = at;
  const tagweaveObject* child;
  if (!step(next, child) || !accept(child, particle)) return false;
  at = next;
  return true;
}

bool isElementNamed(const tagweaveObject* child, const tagweaveObject* name) {
  const auto* element = tw::as<tagweaveElement>(child);
  return element && std::strcmp(textOf(element->name), textOf(name)) == 0;
}

bool isCharData(const tagweaveObject* child, const tagweaveObject*) {
  return tw::as<tagweaveCharData>(child) != nullptr;
}

template <class Position>
bool match(const tagweaveObject* particle, Position& at);

// Repeats `particle` while it matches and takes children.
template <class Position>
void repeat(const tagweaveObject* particle, Position& at) {
  for (;;) {
    Position next = at;
    if (!match(particle, next) || samePlace(next, at)) return;
    at = next;
  }
}

// Matches `particle` at `at`, moving `at` past what it took; false when it does not match.
template <class Position>
bool match(const tagweaveObject* particle, Position& at) {
  switch (particle ? particle->tag : tagweaveObjectTag(-1)) {
    case tagweavestring:
      return nextChildIs(at, isElementNamed, particle);
    case tagweavepcdata:
      return nextChildIs(at, isCharData, particle);
    case tagweavechildrenopt: {
      Position next = at;
      if (match(static_cast<const tagweaveChildrenOpt*>(particle)->child, next)) at = next;
      return true;
    }
    case tagweavechildrenstar:
      repeat(static_cast<const tagweaveChildrenStar*>(particle)->child, at);
      return true;
    case tagweavechildrenplus: {
      const tagweaveObject* child = static_cast<const tagweaveChildrenPlus*>(particle)->child;
      Position next = at;
      if (!match(child, next)) return false;
      repeat(child, next);
      at = next;
      return true;
    }
    case tagweavechildrenseq: {
      Position next = at;
      tagweaveListIterator items = tw::walker(static_cast<const tagweaveChildrenSeq*>(particle)->childlist);
      while (tagweavehasNext(&items))
        if (!match(tagweavenext(&items), next)) return false;
      at = next;
      return true;
    }
    case tagweavechildrenalt: {
      tagweaveListIterator items = tw::walker(static_cast<const tagweaveChildrenAlt*>(particle)->childlist);
      while (tagweavehasNext(&items)) {
        Position next = at;
        if (match(tagweavenext(&items), next) && !samePlace(next, at)) {
          at = next;
          return true;
        }
      }
      return false;
    }
    default:
      tagweavefatalError("Invalid dtd in tagweavevalidityChildren.");
      return false;
  }
}

// The element due in the ID table. Validation empties the table at each element it checks, so
// the copy of an element (of its whole subtree) is made only for the one still due when the
// walk ends: copying every element that declares an ID would copy a document's largest
// subtrees (its molecules and models) whole.
const tagweaveElement* idElement = nullptr;
std::string idElementName;
int walkDepth = 0;

void putDueIdElement() {
  if (idElement)
    tagweaveputEAIDTable(static_cast<tagweaveElement*>(tagweaveclone(idElement)),
                         idElementName.c_str());
  idElement = nullptr;
}

// What the declaration of a checked element gives: its content model and its attribute map.
struct Declaration {
  const tagweaveObject* specs = nullptr;
  tagweaveMap* attributes = nullptr;
};

// The element's declaration in `elementMap`; false, after the message, for an element the map
// does not declare, which is not checked, nor anything below it. A declaration that is not a
// pair has neither content model nor attributes.
bool declarationOf(const tagweaveElement* e, tagweaveMap* elementMap, Declaration& found) {
  tagweaveObject* declaration = tagweaveget(elementMap, e->name);
  if (!declaration) {
    report(true, "The element '%s' is not present in the dtd", textOf(e->name));
    return false;
  }
  const auto* pair = tw::as<tagweavePair>(declaration);
  found.specs = pair ? pair->head : nullptr;
  found.attributes = tw::as<tagweaveMap>(pair ? pair->tail : nullptr);
  return true;
}

// The checks of an element's content, which follow those of its attributes.
void checkContent(const tagweaveElement* e, const Declaration& declaration) {
  tagweavevalidityElementValid(e, declaration.specs);
  if (tw::as<tagweaveEmpty>(declaration.specs))
    tagweavevalidityNoNotationonEmptyElement(e, declaration.attributes);
}

// What the attribute checks need of an attribute map: the keys of its required attributes,
// borrowed from the map in its order, their places by name, and the name of the ID attribute
// its type declares.
struct AttributeSummary {
  std::vector<const tagweaveObject*> required;
  std::unordered_map<std::string_view, std::size_t> requiredAt;
  const char* idName = nullptr;
};

AttributeSummary summaryOf(tagweaveMap* attributes) {
  AttributeSummary summary;
  tagweaveListIterator declared = tw::walker(tw::as<tagweaveMap>(attributes) ? attributes->assoc : nullptr);
  while (tagweavehasNext(&declared)) {
    const auto* entry = tw::as<tagweaveMapEntry>(tagweavenext(&declared));
    const auto* declaration = entry ? tw::as<tagweavePair>(entry->value) : nullptr;
    if (!declaration) continue;
    if (tw::as<tagweaveRequired>(declaration->tail)) {
      summary.requiredAt.emplace(textOf(entry->key), summary.required.size());
      summary.required.push_back(entry->key);
    }
    if (tw::as<tagweaveId>(declaration->head)) summary.idName = textOf(entry->key);
  }
  return summary;
}

// The attribute checks of one element against its attribute map, of which `summary` is the
// summary; the name of the ID attribute its type declares, or null.
const char* checkAttributes(tagweaveElement* element, tagweaveMap* attributes,
                            const AttributeSummary& summary) {
  // Whether the element gives each required attribute. They are crossed off rather than
  // unlinked from a list: unlinking the last cell of a chain makes every list forget the last
  // cell it keeps, and the lists of IDs and references, which grow with the document, would be
  // walked again at their next append.
  const std::vector<const tagweaveObject*>& required = summary.required;
  static std::vector<bool> present;  // reused: most elements of a document are checked here
  present.assign(required.size(), false);
  tagweaveListIterator given = tw::walker(element->attributes);
  while (tagweavehasNext(&given)) {
    const auto* attribute = tw::as<tagweaveAttribute>(tagweavenext(&given));
    if (!attribute) {
      tagweaveinternalError("Invalid attribute in attribute list.", kModule, kAttributeListLine);
      continue;
    }
    tagweavevalidityAttributeValueType(attribute, attributes, element);
    auto found = summary.requiredAt.find(textOf(attribute->name));
    if (found != summary.requiredAt.end()) present[found->second] = true;
  }
  // The list of what is missing, when something is: most elements give what they must.
  bool complete = std::find(present.begin(), present.end(), false) == present.end();
  if (tagweaveList* missing = complete ? nullptr : tagweavenewList()) {
    for (std::size_t i = 0; i < required.size(); ++i)
      if (!present[i]) tagweaveaddLast(missing, const_cast<tagweaveObject*>(required[i]));
    tagweavevalidityRequiredAttribute(missing, element);
    tagweavedeletelight(missing, 1);
  }
  tagweavevalidityOneIDperElementType(element, attributes);
  tagweavevalidityOneNotationPerElementType(element, attributes);
  return summary.idName;
}

// Puts `value` under `key`; a value replaced, or one the map could not take, is deleted.
void putOrDelete(tagweaveMap* map, tagweaveObject* key, tagweaveObject* value) {
  tagweaveObject* replaced = tagweaveput(map, key, value);
  if (!replaced && !tagweavecontainsKey(map, key)) replaced = value;
  tagweavedelete(replaced);
}

// A new pair of copies of `head` and `tail`; null, with nothing left allocated, when memory
// runs out.
tagweavePair* pairOfCopies(const tagweaveObject* head, const tagweaveObject* tail) {
  tagweaveObject* headCopy = tagweaveclone(head);
  tagweaveObject* tailCopy = tagweaveclone(tail);
  tagweavePair* pair = tagweavenewPair(headCopy, tailCopy);
  if (!pair) {
    tagweavedelete(headCopy);
    tagweavedelete(tailCopy);
  }
  return pair;
}

// Enters the definitions of an attribute-list declaration into an element's attribute map,
// each as the pair (type . default declaration); a name already in the map keeps its first
// definition.
void addDefinitions(tagweaveMap* attributes, const tagweaveAttlistDecl* list) {
  tagweaveListIterator it = tw::walker(list->attdefs);
  while (tagweavehasNext(&it)) {
    const auto* definition = tw::as<tagweaveAttDef>(tagweavenext(&it));
    if (!definition || tagweavecontainsKey(attributes, definition->name)) continue;
    if (tagweavePair* declaration = pairOfCopies(definition->attType, definition->defaultDecl))
      putOrDelete(attributes, definition->name, declaration);
  }
}

}  // namespace

void tagweavevalidate(tagweaveObject* xml) {
  auto* document = tw::as<tagweaveDocument>(xml);
  if (!document) return;
  tagweaveconstraintsInit();
  tagweavevalidityRootElementType(document);
  if (auto* root = tw::as<tagweaveElement>(document->element)) {
    tagweaveString versionName = tw::borrowedKey("version");
    const tagweaveString* version = tagweavegetElementAttributeByName(root, &versionName);
    if (version) {
      tagweaveMap* validator = tagweavegetValidatorStructure(textOf(root->name), textOf(version));
      if (validator) {
        tagweaverecursiveSpecializedValidator(root, validator);
        tagweavedelete(validator);
      }
    }
  }
  tagweavevalidityIDReferences();
}

void tagweavespecializedValidator(tagweaveObject* element, tagweaveMap* elementMap) {
  tagweaveconstraintsInit();
  tagweaverecursiveSpecializedValidator(element, elementMap);
  tagweavevalidityRootElementType(tw::as<tagweaveDocument>(tagweaveast));
  tagweavevalidityIDReferences();
}

void tagweavespecializedValidatorElement(tagweaveObject* element, tagweaveMap* elementMap) {
  tagweaveconstraintsInit();
  tagweaverecursiveSpecializedValidator(element, elementMap);
  tagweavevalidityIDReferences();
}

void tagweaverecursiveSpecializedValidator(tagweaveObject* element, tagweaveMap* elementMap) {
  auto* e = tw::as<tagweaveElement>(element);
  if (!e || !tw::as<tagweaveMap>(elementMap)) return;
  Declaration declaration;
  if (!declarationOf(e, elementMap, declaration)) return;
  tagweaveclearEAIDTable();
  const char* idName =
      checkAttributes(e, declaration.attributes, summaryOf(declaration.attributes));
  idElement = idName ? e : nullptr;
  if (idName) idElementName = idName;
  checkContent(e, declaration);

  ++walkDepth;
  const auto* content = tw::as<tagweaveContent>(e->content);
  tagweaveListIterator it = tw::walker(content ? content->list : nullptr);
  while (tagweavehasNext(&it)) tagweaverecursiveSpecializedValidator(tagweavenext(&it), elementMap);
  if (--walkDepth == 0) putDueIdElement();
}

void tagweavevalidityElementValid(const tagweaveElement* element, const tagweaveObject* specs) {
  const auto* e = tw::as<tagweaveElement>(element);
  if (!e) return;
  // Gathered anew for each element into the same vector: no allocation once it is large enough.
  static std::vector<tagweaveObject*> relevant;
  try {
    gatherRelevantChildren(e, relevant);
  } catch (const std::bad_alloc&) {
    return;
  }
  switch (specs ? specs->tag : tagweaveObjectTag(-1)) {
    case tagweaveempty:
      if (!relevant.empty())
        report(false, "Element '%s' is not EMPTY as specified.", textOf(e->name));
      break;
    case tagweaveany:
      break;
    case tagweavechildrenopt:
    case tagweavechildrenstar:
    case tagweavechildrenplus:
    case tagweavechildrenalt:
    case tagweavechildrenseq: {
      Index at{&relevant, 0};
      if (!match(specs, at) || at.at != relevant.size())
        report(false, "Content of element '%s' does not match the content model.",
               textOf(e->name));
      break;
    }
    default:
      tagweavefatalError("Invalid dtd in tagweavevalidityElementValid.");
  }
}

tagweaveIterator* tagweavevalidityChildren(tagweaveIterator* it, const tagweaveObject* specs) {
  const auto* start = tw::as<tagweaveListIterator>(it);
  if (!start) return nullptr;
  tagweaveListIterator at = *start;
  if (!match(specs, at)) return nullptr;
  auto* result = tw::newRecord<tagweaveListIterator>(__LINE__);
  if (result) *result = at;
  return result;
}

// One pass in document order: an element declaration enters its content model with an empty
// attribute map, which the attribute-list declarations of its name that follow it then fill
// (they belong to the first declaration of the name, the only one entered). An attribute-list
// declaration whose element has not been declared before it is out of place.
tagweaveMap* tagweavegenerateValidatorStructure(const tagweaveList* dtd) {
  if (!tw::as<tagweaveList>(dtd)) return nullptr;
  tagweaveMap* elements = tagweavenewMap();
  std::unordered_set<std::string_view> declared;  // element names met, entered or not
  tagweaveListIterator it = tw::walker(dtd);
  while (elements && tagweavehasNext(&it)) {
    const tagweaveObject* declaration = tagweavenext(&it);
    switch (declaration ? declaration->tag : tagweaveObjectTag(-1)) {
      case tagweaveelementdecl: {
        const auto* element = static_cast<const tagweaveElementDecl*>(declaration);
        declared.insert(textOf(element->name));
        if (!tagweavevalidityUniqueElementTypeDeclaration(element->name)) break;
        tagweaveMap* attributes = tagweavenewMap();
        tagweavePair* entry = attributes ? pairOfCopies(element->contentspec, nullptr) : nullptr;
        if (entry) {
          entry->tail = attributes;
          putOrDelete(elements, element->name, entry);
        } else {
          tagweavedelete(attributes);
        }
        break;
      }
      case tagweaveattlistdecl: {
        const auto* list = static_cast<const tagweaveAttlistDecl*>(declaration);
        if (!declared.count(textOf(list->name))) {
          tagweavefatalError("Invalid dtd in groupElementsAndAttributes.");
          tagweavedelete(elements);
          elements = nullptr;
          break;
        }
        // A name refused (declared already when the check lists were last emptied) has no
        // entry: its definitions are dropped.
        if (const auto* entry = tw::as<tagweavePair>(tagweaveget(elements, list->name)))
          if (auto* attributes = tw::as<tagweaveMap>(entry->tail)) addDefinitions(attributes, list);
        break;
      }
      case tagweavecomment:
      case tagweavepi:
      case tagweavegedecl:
      case tagweavenotationdecl:
        break;
      case tagweavepedecl:
        tagweavevalidityProperDeclarationPENesting(static_cast<const tagweavePEDecl*>(declaration));
        break;
      default:
        tagweavefatalError("Invalid dtd in groupElementsAndAttributes.");
        tagweavedelete(elements);
        elements = nullptr;
    }
  }
  return elements;
}

tagweaveMap* tagweavegenerateUnparsedEntityStructure(const tagweaveList* dtd) {
  tagweaveMap* entities = tagweavenewMap();
  if (!entities) return nullptr;
  tagweaveListIterator it = tw::walker(tw::as<tagweaveList>(dtd));
  while (tagweavehasNext(&it)) {
    const auto* notation = tw::as<tagweaveNotationDecl>(tagweavenext(&it));
    if (!notation) continue;
    tagweaveObject* id = tagweaveclone(notation->id);
    if (id || !notation->id) putOrDelete(entities, notation->name, id);
  }
  return entities;
}

// Validation while the document is parsed. Start tags come in the order of the walk above, so
// the checks of an element's declaration and attributes run there, with the IDs and references
// met in the same order; the checks of its content run at its end tag, when the content is
// complete. The messages are held back with the place of their element in the walk and
// printed in that order once the document is complete, so that they come out as the walk
// would print them. Everything that validation leaves behind (the check lists, the ID table)
// is set only then; a document that fails leaves it as it was.
namespace {

struct OpenElement {
  long index;  // place in the walk
  bool checked;
  Declaration declaration;
};

// A message held back: its element's place, and whether it came from the element's start tag
// (0) or from its end tag (1).
struct HeldMessage {
  long index;
  int phase;
  std::string text;
};

struct LeanParse {
  bool on = false;
  bool validating = false;
  bool listsAside = false;
  tagweaveMap* validator = nullptr;  // copy for this document; null when nothing is checked
  std::vector<OpenElement> open;
  long elements = 0;
  bool anyChecked = false;
  // The last element checked, whether it is still open, the ID attribute name its type
  // declares, and the copy of it made at its end tag while no element checked after it has
  // begun.
  long lastChecked = -1;
  bool lastCheckedOpen = false;
  const char* lastIdName = nullptr;
  std::string dueName;
  tagweaveElement* due = nullptr;
  std::vector<HeldMessage> messages;
  std::string capture;
  // The declarations found in the validator by element name, and the summaries of their
  // attribute maps: a document has many elements of a few types.
  std::unordered_map<std::string, Declaration> declarations;
  std::unordered_map<const tagweaveMap*, AttributeSummary> summaries;
};
LeanParse lean;

// declarationOf in the validator, for an element of `name`.
bool leanDeclarationOf(const char* name, const tagweaveElement* e, Declaration& found) {
  auto known = lean.declarations.find(name);
  if (known != lean.declarations.end()) {
    found = known->second;
    return true;
  }
  if (!declarationOf(e, lean.validator, found)) return false;
  lean.declarations.emplace(name, found);
  return true;
}

// Holds back what the checks of one element print while it lives.
class HeldBack {
 public:
  HeldBack(long index, int phase) : index_(index), phase_(phase) {
    lean.capture.clear();
    tw::messageCapture = &lean.capture;
  }
  ~HeldBack() {
    tw::messageCapture = nullptr;
    if (!lean.capture.empty()) lean.messages.push_back({index_, phase_, lean.capture});
  }
  HeldBack(const HeldBack&) = delete;
  HeldBack& operator=(const HeldBack&) = delete;

 private:
  long index_;
  int phase_;
};

void dropDue() {
  tagweavedelete(lean.due);
  lean.due = nullptr;
}

// Whether an open element may still be due in the ID table: the last one checked, when it
// declares an ID; it must then be copied whole at its end, and everything inside it is kept.
bool dueMayBeOpen() { return lean.lastCheckedOpen && lean.lastIdName; }

// An element as its start tag gives it, for the checks that need no content.
tagweaveElement startTagView(tagweaveString* name, tagweaveList* attributes) {
  tagweaveElement view{};
  view.tag = tagweaveelement;
  view.name = name;
  view.attributes = attributes;
  return view;
}

// At the root's start tag: the lists the document fills, and the DTD it is checked against.
void beginValidation(tagweaveElement* root) {
  tw::setCheckListsAside();
  lean.listsAside = true;
  tagweaveString versionName = tw::borrowedKey("version");
  if (const tagweaveString* version = tagweavegetElementAttributeByName(root, &versionName))
    lean.validator = tagweavegetValidatorStructure(textOf(root->name), textOf(version));
}

}  // namespace

void tagweave_detail::beginLeanParse(bool validating) {
  endLeanParse(nullptr);
  lean.on = true;
  lean.validating = validating;
}

void tagweave_detail::elementStarted(const char* name, tagweaveList* attributes) {
  if (!lean.on) return;
  OpenElement element{lean.elements++, false, {}};
  tagweaveString nameNode = borrowedKey(name);
  tagweaveElement view = startTagView(&nameNode, attributes);
  if (element.index == 0 && lean.validating) beginValidation(&view);
  // The root, or a child of a checked element (the descendants of one that is not declared
  // are not checked).
  if (lean.validator && (lean.open.empty() || lean.open.back().checked)) {
    HeldBack held(element.index, 0);
    if (leanDeclarationOf(name, &view, element.declaration)) {
      element.checked = true;
      lean.anyChecked = true;
      lean.lastChecked = element.index;
      lean.lastCheckedOpen = true;
      tagweaveMap* declared = element.declaration.attributes;
      auto summary = lean.summaries.find(declared);
      if (summary == lean.summaries.end())
        summary = lean.summaries.emplace(declared, summaryOf(declared)).first;
      lean.lastIdName = checkAttributes(&view, declared, summary->second);
      dropDue();
    }
  }
  lean.open.push_back(element);
}

bool tagweave_detail::keepsChild(const tagweaveObject* child) {
  if (const auto* data = as<tagweaveCharData>(child)) return keepsText(textOf(data->str));
  if (!lean.on || lean.open.empty() || !child || dueMayBeOpen()) return true;
  // A checked element's content model needs no comment; what an element that is not checked
  // holds is never looked at.
  return lean.open.back().checked && !as<tagweaveComment>(child);
}

bool tagweave_detail::keepsText(const char* text) {
  if (!lean.on || lean.open.empty() || dueMayBeOpen()) return true;
  // Nor does it need blank text.
  return lean.open.back().checked && !isBlank(text);
}

void tagweave_detail::elementEnded(tagweaveElement* element) {
  if (!lean.on || lean.open.empty()) return;
  OpenElement open = lean.open.back();
  lean.open.pop_back();
  bool wasDue = open.index == lean.lastChecked && dueMayBeOpen();
  if (open.index == lean.lastChecked) lean.lastCheckedOpen = false;
  if (!as<tagweaveElement>(element)) return;  // no node: memory ran out
  if (open.checked) {
    HeldBack held(open.index, 1);
    checkContent(element, open.declaration);
  }
  if (wasDue) {
    lean.due = static_cast<tagweaveElement*>(tagweaveclone(element));
    lean.dueName = lean.lastIdName;
  }
  // Its parent's content model needs only its name. What an element that is not checked holds
  // is kept while the element that may be due encloses it.
  if (open.checked || !dueMayBeOpen()) {
    tagweavedelete(element->content);
    element->content = nullptr;
    tagweavedelete(element->attributes);
    element->attributes = nullptr;
  }
}

void tagweave_detail::endLeanParse(const tagweaveDocument* document) {
  if (!lean.on) return;
  bool validate = document && lean.validating;
  if (lean.listsAside) endCheckListsAside(validate);
  if (validate) {
    if (!lean.listsAside) tagweaveconstraintsInit();
    tagweavevalidityRootElementType(document);
    std::stable_sort(lean.messages.begin(), lean.messages.end(),
                     [](const HeldMessage& a, const HeldMessage& b) {
                       return a.index != b.index ? a.index < b.index : a.phase < b.phase;
                     });
    for (const HeldMessage& message : lean.messages) printMessage("%s", message.text.c_str());
    if (lean.anyChecked) {
      tagweaveclearEAIDTable();
      if (lean.due) tagweaveputEAIDTable(lean.due, lean.dueName.c_str());
      lean.due = nullptr;
    }
    tagweavevalidityIDReferences();
  }
  dropDue();
  tagweavedelete(lean.validator);
  lean = LeanParse{};
}
