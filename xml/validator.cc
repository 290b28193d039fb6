// Document validation and the compilation of markup declarations into a validator map.
#include "validator.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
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
  char* text = tw::formatMessage(kModule, __LINE__, format, tw::shown(name).get());
  if (!text) return;
  if (always)
    tagweavefatalError(text);
  else
    tagweavevalidityWarning(text);
  std::free(text);
}

bool allBlank(const char* text) {
  const char* p = text;
  while (tw::isBlank(*p)) ++p;
  return *p == '\0';
}

bool isBlankText(const tagweaveCharData* data) { return allBlank(textOf(data->str)); }

// Content models are matched on symbols. A child that counts is one number: an element the
// symbol of its name, character data (a CDATA section included) kPCData, anything else
// kOtherChild; the names that the particles of a model expect are symbols too, so that
// matching compares numbers.
constexpr int kPCData = -1;
constexpr int kOtherChild = -2;
using tw::NameSymbols;

// Whether a child counts for the content model: comments and processing instructions never
// do, nor blank text; a CDATA section does, even a blank one: it is text, not the blanks
// between tags.
bool counts(const tagweaveObject* child) {
  if (tw::as<tagweaveComment>(child) || tw::as<tagweavePI>(child)) return false;
  const auto* data = tw::as<tagweaveCharData>(child);
  return !data || !isBlankText(data);
}

// The symbol of a child for a model whose names are `names`.
int childSymbol(const tagweaveObject* child, const NameSymbols& names) {
  if (const auto* element = tw::as<tagweaveElement>(child)) {
    auto found = names.find(textOf(element->name));
    return found == names.end() ? kOtherChild : found->second;
  }
  return tw::as<tagweaveCharData>(child) || tw::as<tagweaveCData>(child) ? kPCData : kOtherChild;
}

// The symbols of the children of an element that count for its content model, in order.
void gatherRelevantChildren(const tagweaveElement* element, const NameSymbols& names,
                            std::vector<int>& relevant) {
  relevant.clear();
  const auto* content = tw::as<tagweaveContent>(element->content);
  tagweaveListIterator it = tw::walker(content ? content->list : nullptr);
  while (tagweavehasNext(&it)) {
    tagweaveObject* child = tagweavenext(&it);
    if (counts(child)) relevant.push_back(childSymbol(child, names));
  }
}

// A content model compiled for matching: its particles in one array, the items of its
// sequences and choices in another. A particle of no known kind (or none) is kept as INVALID,
// reported when the match comes to it.
struct ContentModel {
  enum class Kind : unsigned char { NAME, PCDATA, OPT, STAR, PLUS, SEQ, ALT, INVALID };
  struct Particle {
    Kind kind;
    int value;  // NAME: the symbol; OPT, STAR, PLUS: the particle; SEQ, ALT: the first item
    int count;  // SEQ, ALT: the number of items
  };
  std::vector<Particle> particles;
  std::vector<int> items;
  int root = 0;
  bool hasInvalid = false;  // a particle the match reports whenever it comes to it
};

// Adds `particle` and what it holds to `model`, the names made symbols by `symbolOf`; its index.
template <class SymbolOf>
int compileParticle(ContentModel& model, const tagweaveObject* particle, SymbolOf& symbolOf) {
  using Kind = ContentModel::Kind;
  ContentModel::Particle made{Kind::INVALID, 0, 0};
  const tagweaveObject* repeated = nullptr;  // of OPT, STAR and PLUS
  const tagweaveList* items = nullptr;
  switch (particle ? particle->tag : tagweaveObjectTag(-1)) {
    case tagweavestring:
      made = {Kind::NAME, symbolOf(textOf(particle)), 0};
      break;
    case tagweavepcdata:
      made.kind = Kind::PCDATA;
      break;
    case tagweavechildrenopt:
      made.kind = Kind::OPT;
      repeated = static_cast<const tagweaveChildrenOpt*>(particle)->child;
      break;
    case tagweavechildrenstar:
      made.kind = Kind::STAR;
      repeated = static_cast<const tagweaveChildrenStar*>(particle)->child;
      break;
    case tagweavechildrenplus:
      made.kind = Kind::PLUS;
      repeated = static_cast<const tagweaveChildrenPlus*>(particle)->child;
      break;
    case tagweavechildrenseq:
      made.kind = Kind::SEQ;
      items = static_cast<const tagweaveChildrenSeq*>(particle)->childlist;
      break;
    case tagweavechildrenalt:
      made.kind = Kind::ALT;
      items = static_cast<const tagweaveChildrenAlt*>(particle)->childlist;
      break;
    default:
      model.hasInvalid = true;
      break;
  }
  if (made.kind == Kind::OPT || made.kind == Kind::STAR || made.kind == Kind::PLUS)
    made.value = compileParticle(model, repeated, symbolOf);
  if (made.kind == Kind::SEQ || made.kind == Kind::ALT) {
    std::vector<int> compiled;
    tagweaveListIterator it = tw::walker(items);
    while (tagweavehasNext(&it)) compiled.push_back(compileParticle(model, tagweavenext(&it), symbolOf));
    made.value = static_cast<int>(model.items.size());
    made.count = static_cast<int>(compiled.size());
    model.items.insert(model.items.end(), compiled.begin(), compiled.end());
  }
  model.particles.push_back(made);
  return static_cast<int>(model.particles.size()) - 1;
}

template <class SymbolOf>
ContentModel compileModel(const tagweaveObject* specs, SymbolOf symbolOf) {
  ContentModel model;
  model.root = compileParticle(model, specs, symbolOf);
  return model;
}

// A model compiled with symbols of its own, entered into `names`.
ContentModel compileModel(const tagweaveObject* specs, NameSymbols& names) {
  return compileModel(specs, [&](const char* name) {
    return names.emplace(name, static_cast<int>(names.size())).first->second;
  });
}

// A position among the children that count: a place in the symbols the content check
// gathers, or a list iterator over a caller's list (tagweavevalidityChildren), whose children
// are made symbols as they are taken. step() takes the next child's symbol; positions are
// compared by their place.
struct SymbolPosition {
  const int* at;
  const int* end;
};
bool step(SymbolPosition& position, int& symbol) {
  if (position.at == position.end) return false;
  symbol = *position.at++;
  return true;
}
bool samePlace(const SymbolPosition& a, const SymbolPosition& b) { return a.at == b.at; }

struct ListPosition {
  tagweaveListIterator it;
  const NameSymbols* names;
};
bool step(ListPosition& position, int& symbol) {
  if (!tagweavehasNext(&position.it)) return false;
  symbol = childSymbol(tagweavenext(&position.it), *position.names);
  return true;
}
bool samePlace(const ListPosition& a, const ListPosition& b) { return a.it.pos == b.it.pos; }

template <class Position>
bool match(const ContentModel& model, int particle, Position& at);

// Repeats `particle` while it matches and takes children.
template <class Position>
void repeat(const ContentModel& model, int particle, Position& at) {
  for (;;) {
    Position next = at;
    if (!match(model, particle, next) || samePlace(next, at)) return;
    at = next;
  }
}

// Matches `particle` at `at`, moving `at` past what it took; false when it does not match.
template <class Position>
bool match(const ContentModel& model, int particle, Position& at) {
  using Kind = ContentModel::Kind;
  const ContentModel::Particle& p = model.particles[particle];
  switch (p.kind) {
    case Kind::NAME: {
      Position next = at;
      int symbol;
      if (!step(next, symbol) || symbol != p.value) return false;
      at = next;
      return true;
    }
    case Kind::PCDATA:
      // The text of an element, however many pieces comments, processing instructions and
      // CDATA sections cut it into, or none: "(#PCDATA)" allows an empty element.
      for (;;) {
        Position next = at;
        int symbol;
        if (!step(next, symbol) || symbol != kPCData) return true;
        at = next;
      }
    case Kind::OPT: {
      Position next = at;
      if (match(model, p.value, next)) at = next;
      return true;
    }
    case Kind::STAR:
      repeat(model, p.value, at);
      return true;
    case Kind::PLUS: {
      Position next = at;
      if (!match(model, p.value, next)) return false;
      repeat(model, p.value, next);
      at = next;
      return true;
    }
    case Kind::SEQ: {
      Position next = at;
      for (int i = p.value; i < p.value + p.count; ++i)
        if (!match(model, model.items[i], next)) return false;
      at = next;
      return true;
    }
    case Kind::ALT:
      for (int i = p.value; i < p.value + p.count; ++i) {
        Position next = at;
        if (match(model, model.items[i], next) && !samePlace(next, at)) {
          at = next;
          return true;
        }
      }
      return false;
    default:
      tagweavefatalError("Invalid dtd in tagweavevalidityChildren.");
      return false;
  }
}

// Whether `specs` is a content model of particles, which the check compiles.
bool hasParticles(const tagweaveObject* specs) {
  switch (specs ? specs->tag : tagweaveObjectTag(-1)) {
    case tagweavechildrenopt:
    case tagweavechildrenstar:
    case tagweavechildrenplus:
    case tagweavechildrenalt:
    case tagweavechildrenseq:
      return true;
    default:
      return false;
  }
}

// Whether the symbols of `children` match the whole of `model`.
bool matchesWhole(const ContentModel& model, const int* children, std::size_t count) {
  SymbolPosition at{children, children + count};
  return match(model, model.root, at) && at.at == at.end;
}

// The check of an element's content against the content model `specs`, given the number of its
// children that count; `matches` says whether they match a model of particles.
template <class Matches>
void checkChildren(const char* name, const tagweaveObject* specs, std::size_t count,
                   Matches matches) {
  if (hasParticles(specs)) {
    if (!matches())
      report(false, "Content of element '%s' does not match the content model.", name);
  } else if (tw::as<tagweaveEmpty>(specs)) {
    if (count) report(false, "Element '%s' is not EMPTY as specified.", name);
  } else if (!tw::as<tagweaveAny>(specs)) {
    tagweavefatalError("Invalid dtd in tagweavevalidityElementValid.");
  }
}

// A content model compiled with symbols of its own.
struct OwnModel {
  NameSymbols names;
  ContentModel model;
};

OwnModel compileOwn(const tagweaveObject* specs) {
  OwnModel own;
  if (hasParticles(specs)) own.model = compileModel(specs, own.names);
  return own;
}

// The check of an element's content against `specs`, compiled as `own`.
void checkElementContent(const tagweaveElement* e, const tagweaveObject* specs,
                         const OwnModel& own) {
  // Gathered anew for each element into the same vector: no allocation once it is large enough.
  static std::vector<int> relevant;
  try {
    gatherRelevantChildren(e, own.names, relevant);
  } catch (const std::bad_alloc&) {
    return;
  }
  checkChildren(textOf(e->name), specs, relevant.size(),
                [&] { return matchesWhole(own.model, relevant.data(), relevant.size()); });
}

// The element due in the ID table. Validation empties the table at each element it checks, so
// the copy of an element (of its whole subtree) is made only for the one still due when the
// walk ends: copying every element that declares an ID would copy a document's largest
// subtrees (its molecules and models) whole.
const tagweaveElement* idElement = nullptr;
std::string idElementName;
int walkDepth = 0;
// The content models compiled during one walk, by model: the map walked does not change.
std::unordered_map<const tagweaveObject*, OwnModel> walkModels;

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

// A validator map's entry for an element type, as a declaration: an entry that is not a pair
// has neither content model nor attributes.
Declaration declarationIn(const tagweaveObject* entry) {
  const auto* pair = tw::as<tagweavePair>(entry);
  return {pair ? pair->head : nullptr, tw::as<tagweaveMap>(pair ? pair->tail : nullptr)};
}

void reportUndeclared(const char* name) {
  report(true, "The element '%s' is not present in the dtd", name);
}

// The element's declaration in `elementMap`; false, after the message, for an element the map
// does not declare, which is not checked, nor anything below it.
bool declarationOf(const tagweaveElement* e, tagweaveMap* elementMap, Declaration& found) {
  tagweaveObject* declaration = tagweaveget(elementMap, e->name);
  if (!declaration) {
    reportUndeclared(textOf(e->name));
    return false;
  }
  found = declarationIn(declaration);
  return true;
}

// The check of an EMPTY element's attributes, which follows that of its content.
void checkEmptyElementNotation(const tagweaveElement* e, const Declaration& declaration) {
  if (tw::as<tagweaveEmpty>(declaration.specs))
    tagweavevalidityNoNotationonEmptyElement(e, declaration.attributes);
}

// The checks of an element's content in a walk, which follow those of its attributes.
void checkContent(const tagweaveElement* e, const Declaration& declaration) {
  const tagweaveObject* specs = declaration.specs;
  auto compiled = walkModels.find(specs);
  try {
    if (compiled == walkModels.end()) compiled = walkModels.emplace(specs, compileOwn(specs)).first;
  } catch (const std::bad_alloc&) {
  }
  if (compiled != walkModels.end()) checkElementContent(e, specs, compiled->second);
  checkEmptyElementNotation(e, declaration);
}

// What the attribute checks need of an attribute map: the keys of its required attributes,
// borrowed from the map in its order, their places by name, and the name of the ID attribute
// its type declares.
struct AttributeSummary {
  std::vector<const tagweaveObject*> required;
  tw::RequiredPlaces requiredAt;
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
      tw::putOrDelete(attributes, definition->name, declaration);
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
  if (--walkDepth == 0) {
    putDueIdElement();
    walkModels.clear();
  }
}

void tagweavevalidityElementValid(const tagweaveElement* element, const tagweaveObject* specs) {
  const auto* e = tw::as<tagweaveElement>(element);
  if (!e) return;
  OwnModel own;
  try {
    own = compileOwn(specs);
  } catch (const std::bad_alloc&) {
    return;
  }
  checkElementContent(e, specs, own);
}

tagweaveIterator* tagweavevalidityChildren(tagweaveIterator* it, const tagweaveObject* specs) {
  const auto* start = tw::as<tagweaveListIterator>(it);
  if (!start) return nullptr;
  OwnModel own;
  try {
    own.model = compileModel(specs, own.names);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  ListPosition at{*start, &own.names};
  if (!match(own.model, own.model.root, at)) return nullptr;
  auto* result = tw::newRecord<tagweaveListIterator>(__LINE__);
  if (result) *result = at.it;
  return result;
}

// One pass in document order: an element declaration enters its content model with an empty
// attribute map, which the attribute-list declarations of its name that follow it then fill
// (they belong to the first declaration of the name, the only one entered). An attribute-list
// declaration whose element has not been declared before it is out of place.
tagweaveMap* tagweavegenerateValidatorStructure(const tagweaveList* dtd) {
  if (!tw::as<tagweaveList>(dtd)) return nullptr;
  tagweaveMap* elements = tagweavenewMap();
  // The element names met, entered or not.
  tw::DeclaredNames declared;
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
          tw::putOrDelete(elements, element->name, entry);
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
    if (id || !notation->id) tw::putOrDelete(entities, notation->name, id);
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
//
// A document has many elements of a few types: what a check needs of a type's declaration
// (its attribute summary, its content model compiled) is made once, and each element type met
// or named in a content model is a symbol, its place in the table of types. The content of a
// checked element is noted as the symbols of its children, as the parser hands them over,
// instead of kept for the check at its end tag.
namespace {

// An element type of the validator: declared or only named in a content model.
struct ElementType {
  const char* name;  // the validator's text
  bool declared = false;
  Declaration declaration;
  AttributeSummary summary;
  ContentModel model;  // of a declaration of particles, compiled at the first element checked
  bool compiled = false;
  tw::FewByName<int> children;  // the symbols of the children met in its elements
  // The children of its last element whose content was matched, and whether they matched:
  // the elements of a type mostly hold the same children. Not kept for a model that reports a
  // particle, whose report must come each time, nor for a long content.
  std::vector<int> lastChildren;
  bool lastKept = false;
  bool lastMatched = false;
};
constexpr std::size_t kChildrenKept = 16;

struct OpenElement {
  long index;  // place in the walk
  bool checked;
  int symbol;  // for its parent's content model
  ElementType* type;  // when checked
  std::size_t childrenFrom;  // where the symbols of its children begin in LeanParse::children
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
  // Memory ran out in a container of the lean parse: the document stops, and nothing more is
  // checked or noted of it.
  bool failed = false;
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
  // The symbols of the element types by name (texts of the validator).
  NameSymbols symbols;
  // The symbols of the children of the open checked elements, each element's after its
  // parent's; the element whose end tag came last, and its symbol, until its parent takes it.
  std::vector<int> children;
  const tagweaveObject* ended = nullptr;
  int endedSymbol = kOtherChild;
};
LeanParse lean;
// The element types by symbol. Apart from the lean parse's other state, which is made anew for
// each document without an allocation (a deque made anew would allocate); emptied in place.
std::deque<ElementType> leanTypes;

// Memory ran out for the lean parse at `line`: said, and the document stops.
void stopLean(int line) {
  lean.failed = true;
  tw::reportOutOfMemory(kModule, line);
}

// Whether the lean parse follows the document: on, and not failed.
bool following() { return lean.on && !lean.failed; }

// The symbol of the element type `name`, entered on first sight when the validator declares
// it or when `named` says that a content model of the validator names it (the text is then the
// validator's own); kOtherChild for a name neither declared nor named.
int typeSymbol(const char* name, bool named) {
  auto known = lean.symbols.find(name);
  if (known != lean.symbols.end()) return known->second;
  tagweaveString key = tw::borrowedKey(name);
  tagweaveMapEntry* entry = tw::findEntry(lean.validator, &key);
  bool declared = entry && entry->value;
  if (!declared && !named) return kOtherChild;
  ElementType& type = leanTypes.emplace_back();
  if (declared) {
    type.declared = true;
    type.declaration = declarationIn(entry->value);
    type.summary = summaryOf(type.declaration.attributes);
    name = textOf(entry->key);
  }
  type.name = name;
  int symbol = static_cast<int>(leanTypes.size()) - 1;
  lean.symbols.emplace(name, symbol);
  return symbol;
}

// typeSymbol for a child of an element of type `parent`.
int childTypeSymbol(ElementType& parent, const char* name) {
  if (const int* known = parent.children.find(name)) return *known;
  int symbol = typeSymbol(name, false);
  if (symbol >= 0) parent.children.add(leanTypes[symbol].name, symbol);
  return symbol;
}

// Whether `children` match the content model of `type`.
bool childrenMatch(ElementType& type, const int* children, std::size_t count) {
  if (type.lastKept && type.lastChildren.size() == count &&
      std::equal(children, children + count, type.lastChildren.begin()))
    return type.lastMatched;
  bool matched = matchesWhole(type.model, children, count);
  type.lastKept = false;
  if (!type.model.hasInvalid && count <= kChildrenKept) {
    try {
      type.lastChildren.assign(children, children + count);
    } catch (const std::bad_alloc&) {
      return matched;  // not kept: the next element of the type is matched anew
    }
    type.lastKept = true;
    type.lastMatched = matched;
  }
  return matched;
}

// The content model of a type checked for the first time, its names entered as types.
void compileType(ElementType& type) {
  if (type.compiled) return;
  type.compiled = true;
  const tagweaveObject* specs = type.declaration.specs;
  if (hasParticles(specs))
    type.model = compileModel(specs, [](const char* name) { return typeSymbol(name, true); });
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
    if (lean.capture.empty()) return;
    try {
      lean.messages.push_back({index_, phase_, lean.capture});
    } catch (const std::bad_alloc&) {
      stopLean(__LINE__);
    }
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

// The attribute checks of a start tag; the name of the ID attribute its type declares, or null.
// A start tag without attributes has nothing to check unless its type requires some.
const char* checkStartTag(tagweaveElement* view, const ElementType& type) {
  // No attribute given, as a walk over the list finds none.
  const auto* given = tw::as<tagweaveList>(view->attributes);
  const auto* first = given ? tw::as<tagweavePair>(given->begin) : nullptr;
  if ((!first || !first->tail) && type.summary.required.empty()) return type.summary.idName;
  return checkAttributes(view, type.declaration.attributes, type.summary);
}

// Notes `child` among the children of the innermost open element, a checked one, as the check
// of its content counts it.
void noteChild(const tagweaveObject* child) {
  int symbol;
  if (child && child == lean.ended)
    symbol = lean.endedSymbol;
  else if (counts(child))
    symbol = childSymbol(child, lean.symbols);
  else
    return;
  lean.children.push_back(symbol);
}

// The work of elementStarted.
void startElement(const char* name, tagweaveList* attributes) {
  OpenElement element{lean.elements++, false, kOtherChild, nullptr, lean.children.size()};
  tagweaveString nameNode = tw::borrowedKey(name);
  tagweaveElement view = startTagView(&nameNode, attributes);
  if (element.index == 0 && lean.validating) beginValidation(&view);
  // The root, or a child of a checked element (the descendants of one that is not declared
  // are not checked).
  if (lean.validator && (lean.open.empty() || lean.open.back().checked)) {
    HeldBack held(element.index, 0);
    element.symbol = lean.open.empty() ? typeSymbol(name, false)
                                       : childTypeSymbol(*lean.open.back().type, name);
    ElementType* type = element.symbol >= 0 ? &leanTypes[element.symbol] : nullptr;
    if (type && type->declared) {
      compileType(*type);
      element.checked = true;
      element.type = type;
      lean.anyChecked = true;
      lean.lastChecked = element.index;
      lean.lastCheckedOpen = true;
      lean.lastIdName = checkStartTag(&view, *type);
      dropDue();
    } else {
      reportUndeclared(name);
    }
  }
  lean.open.push_back(element);
}

}  // namespace

void tagweave_detail::beginLeanParse(bool validating) {
  endLeanParse(nullptr);
  lean.on = true;
  lean.validating = validating;
}

void tagweave_detail::elementStarted(const char* name, tagweaveList* attributes) {
  if (!following()) return;
  try {
    startElement(name, attributes);
  } catch (const std::bad_alloc&) {
    stopLean(__LINE__);
  }
}

bool tagweave_detail::keepsChild(const tagweaveObject* child) {
  if (!following() || lean.open.empty()) return true;
  if (lean.open.back().checked) {
    try {
      noteChild(child);
    } catch (const std::bad_alloc&) {
      stopLean(__LINE__);
      return true;
    }
  }
  lean.ended = nullptr;
  // Once noted, a child is not looked at again, unless the element that may be due in the ID
  // table holds it.
  return !child || dueMayBeOpen();
}

bool tagweave_detail::keepsText(const char* text) {
  if (!following() || lean.open.empty() || dueMayBeOpen()) return true;
  // The text of a checked element is made for keepsChild to note, unless it is blank: blank
  // text does not count.
  return lean.open.back().checked && !allBlank(text);
}

void tagweave_detail::elementEnded(tagweaveElement* element) {
  if (!following() || lean.open.empty()) return;
  OpenElement open = lean.open.back();
  lean.open.pop_back();
  bool wasDue = open.index == lean.lastChecked && dueMayBeOpen();
  if (open.index == lean.lastChecked) lean.lastCheckedOpen = false;
  if (!as<tagweaveElement>(element)) {  // no node: memory ran out
    lean.children.resize(open.childrenFrom);
    return;
  }
  if (open.checked) {
    HeldBack held(open.index, 1);
    const int* children = lean.children.data() + open.childrenFrom;
    std::size_t count = lean.children.size() - open.childrenFrom;
    checkChildren(textOf(element->name), open.type->declaration.specs, count,
                  [&] { return childrenMatch(*open.type, children, count); });
    checkEmptyElementNotation(element, open.type->declaration);
  }
  lean.children.resize(open.childrenFrom);
  lean.ended = element;
  lean.endedSymbol = open.symbol;
  if (wasDue) {
    lean.due = static_cast<tagweaveElement*>(tagweaveclone(element));
    lean.dueName = lean.lastIdName;
  }
  // Its parent's content model needs only its name. What an element that is not checked holds
  // is kept while the element that may be due encloses it.
  if (open.checked || !dueMayBeOpen()) {
    deleteElementPart(element->content);
    element->content = nullptr;
    deleteElementPart(element->attributes);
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
  leanTypes.clear();
}
