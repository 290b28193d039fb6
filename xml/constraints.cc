// The checks of the XML engine and their state.
#include "constraints.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "internal.h"
#include "operations.h"
#include "parser.h"
#include "referenceTables.h"

namespace tw = tagweave_detail;

// Copies of the ID values recorded so far, appended only through idIndex.add; idIndex mirrors this
// list in a hash set for lookups.
tagweaveList* usedIDs = nullptr;
// Each IDREF or IDREFS token met, as a pair of the token's text and a new element that carries
// only the referring element's name. tagweavevalidityIDReferences resolves them once the walk is
// done, so a reference can find an ID that comes after it.
tagweaveList* idRefs = nullptr;
// Declared notation names, appended through notationIndex.add; a name declared twice appears
// twice.
tagweaveList* usedNameNotation = nullptr;
// Declared element type names, appended through elementTypeIndex.add; a duplicate is refused and
// not appended.
tagweaveList* elementList = nullptr;

namespace {

// The four check lists in one fixed order; listsAside is indexed by the same positions, so entry i
// of one always belongs with entry i of the other.
tagweaveList** const kLists[] = {&usedIDs, &idRefs, &usedNameNotation, &elementList};
// The lists a document being validated while it is parsed has set aside.
tagweaveList* listsAside[std::size(kLists)] = {};

// The source path of this module's internal errors, and the lines the two type checks
// report with.
constexpr const char* kModule = "tagweave/tagweave/constraints";
// Fixed line numbers, not __LINE__, so the two internal errors of the type switches keep reporting
// these numbers wherever the switches sit in this file.
constexpr int kValueTypeLine = 510;
constexpr int kDefaultTypeLine = 1525;

// Messages with document names in them go into buffers of this size, cut if need be.
constexpr std::size_t kShortMessage = 256;

// Reads the global option bit on every call, so a change to tagweaveUserOptions between two checks
// takes effect at once.
bool validityWarnings() { return tagweaveUserOptions & tagweaveValidityWarnings; }

// Prints a validity warning of an exactly sized message.
template <class... Args>
void warn(int line, const char* format, Args... args) {
  // formatMessage has already reported the shortage when it returns null, so nothing is printed
  // then; each argument goes through tw::shown before formatting.
  if (char* text = tw::formatMessage(kModule, line, format, tw::shown(args).get()...)) {
    tagweavevalidityWarning(text);
    std::free(text);
  }
}

// warn prints whatever the options say; this wrapper is for the checks that speak only when
// validity warnings are asked for.
template <class... Args>
void warnWhenAsked(int line, const char* format, Args... args) {
  if (validityWarnings()) warn(line, format, args...);
}

// Null, anything tw::as does not take as a string, or a string without text all give "", so
// callers can pass the result to strcmp and printf without null checks; nameOf and valueOf below
// follow the same rule.
const char* textOf(const tagweaveString* s) {
  const auto* string = tw::as<tagweaveString>(s);
  return string && string->str ? string->str : "";
}

const char* nameOf(const tagweaveElement* element) {
  const auto* e = tw::as<tagweaveElement>(element);
  return e ? textOf(e->name) : "";
}

const char* valueOf(const tagweaveAttribute* attribute) {
  const auto* a = tw::as<tagweaveAttribute>(attribute);
  return a ? textOf(a->value) : "";
}

// Latin-1 letters are the bytes 0xC0 to 0xFF except the multiplication and division signs (0xD7,
// 0xF7); each byte is judged alone.
bool isLatin1Letter(unsigned char c) { return c >= 0xC0 && c != 0xD7 && c != 0xF7; }
// A name starts with an ASCII letter, '_', ':' or a Latin-1 letter; digits, '-', '.' and 0xB7 are
// allowed only after the first byte.
bool isNameStart(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' ||
         isLatin1Letter(c);
}
bool isNameChar(unsigned char c) {
  return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == 0xB7;
}
// The four XML white space characters; any other byte belongs to a token.
bool isSeparator(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Calls f(token) for each token of a list value (IDREFS, ENTITIES, NMTOKENS): the value is cut
// at blanks, and the walk stops at the first empty token, so a leading blank yields none. The
// walk also stops where memory runs out for a token (which stops the document).
template <class F>
void forEachToken(const char* value, F f) {
  // One string is reused for every token, and f gets a pointer that is only good until the next
  // token.
  std::string token;
  for (const char* p = value;;) {
    const char* end = p;
    while (*end && !isSeparator(*end)) ++end;
    // Trace of "a  b": "a" is passed, p then points at the second blank, end equals p and the walk
    // ends, so "b" is never seen. "a " passes "a", then stops at the terminating NUL.
    if (end == p) return;
    if (!tw::withinMemory(kModule, __LINE__, [&] { token.assign(p, end); })) return;
    f(token.c_str());
    if (!*end) return;
    p = end + 1;
  }
}

// A linear scan, used for the short lists of one declared type (enumeration tokens, notation
// names); the match is exact byte for byte and entries that are not strings are skipped.
bool listHoldsText(const tagweaveList* list, const char* text) {
  tagweaveListIterator it = tw::walker(list);
  while (tagweavehasNext(&it)) {
    const auto* s = tw::as<tagweaveString>(tagweavenext(&it));
    if (s && s->str && std::strcmp(s->str, text) == 0) return true;
  }
  return false;
}

// A string record over a copy of `text`; null, with nothing left behind, when memory runs out.
tagweaveString* newText(const char* text) {
  // __LINE__ is passed so that a failed copy is reported from this line.
  char* copy = tw::copyText(text, __LINE__);
  tagweaveString* string = copy ? tagweavenewString(copy) : nullptr;
  // On success the string record owns the copy; on failure the copy (or null) is freed here.
  if (!string) std::free(copy);
  return string;
}

// The list, created when it does not exist yet.
tagweaveList* listOf(tagweaveList*& list) {
  // The lists are null after tagweaveconstraintsDestroy; this brings one back on demand.
  if (!list) list = tagweavenewList();
  return list;
}

// Appends `obj` to a check list; what the list cannot take for want of memory is deleted
// (false).
bool keep(tagweaveList*& list, tagweaveObject* obj) {
  // A null obj comes from an allocation that already failed; the list is left untouched.
  if (!obj) return false;
  // On success the list owns obj; on failure it is deleted here, so the caller never has to free
  // it.
  if (tw::addLast(listOf(list), obj)) return true;
  tagweavedelete(obj);
  return false;
}

// The texts of a check list in a hash set: every ID and every reference is looked up among
// the IDs met, every notation and element type declared among those before it, and a document
// can hold many thousand of each. The set mirrors the list it was filled from, which only this
// file appends to; the list replaced, it is filled anew.
class TextIndex {
 public:
  // Holds a reference to the global pointer, not its value, so it follows the list when
  // tagweaveconstraintsInit or setCheckListsAside puts a new one in place.
  explicit TextIndex(tagweaveList*& list) : list_(list) {}

  // Whether the list holds `text`. Memory that runs out for the set stops the document, whose
  // checks then say nothing more.
  bool holds(const char* text) {
    // The set is filled lazily, on the first lookup after the list changed: a different list
    // pointer means the set mirrors nothing and is rebuilt by walking the whole list.
    if (filledFrom_ != list_) {
      texts_.clear();
      bool filled = tw::withinMemory(kModule, __LINE__, [&] {
        tagweaveListIterator it = tw::walker(list_);
        while (tagweavehasNext(&it))
          if (const auto* s = tw::as<tagweaveString>(tagweavenext(&it)); s && s->str)
            texts_.insert(s->str);
      });
      // filledFrom_ is left as it was, so the next lookup tries the fill again; meanwhile this
      // lookup answers "not held".
      if (!filled) {
        texts_.clear();
        return false;
      }
      filledFrom_ = list_;
    }
    return texts_.count(text) != 0;
  }
  // Appends a copy of `text` to the list, and to the set while it mirrors the list.
  void add(const char* text);
  // Makes the next holds() rebuild the set from the list.
  void forget() {
    filledFrom_ = nullptr;
    texts_.clear();
  }

 private:
  tagweaveList*& list_;
  // The list the set was last filled from. Only the pointer is compared, so forget() must run
  // whenever a list is freed, because its replacement may be given the same address.
  const tagweaveList* filledFrom_ = nullptr;
  tw::CheckListTexts texts_;
};
// idRefs has no index: its entries are only walked, once, by tagweavevalidityIDReferences.
TextIndex idIndex(usedIDs);
TextIndex notationIndex(usedNameNotation);
TextIndex elementTypeIndex(elementList);
// Every index, so that forgetTexts reaches all of them.
TextIndex* const kIndexes[] = {&idIndex, &notationIndex, &elementTypeIndex};

// Called before any check list is deleted or replaced, because a new list may land at the address
// of the freed one and pass for the list the set was filled from.
void forgetTexts() {
  for (TextIndex* index : kIndexes) index->forget();
}

// The declared type of an attribute in an attribute map, or null when undeclared.
const tagweaveObject* declaredType(tagweaveMap* specs, const tagweaveAttribute* attribute) {
  // An attribute map sends each declared name to a pair whose head is the attribute's type; an
  // undeclared name, a null attribute or a specs that is not a map all give null.
  const auto* a = tw::as<tagweaveAttribute>(attribute);
  if (!a || !tw::as<tagweaveMap>(specs)) return nullptr;
  const auto* declaration = tw::as<tagweavePair>(tagweaveget(specs, a->name));
  return declaration ? declaration->head : nullptr;
}

// Walks the attributes of an element with their declared types (undeclared ones skipped).
template <class F>
void forEachDeclaredAttribute(const tagweaveElement* element, tagweaveMap* specs, F f) {
  // Attributes that are not attribute records are skipped along with undeclared ones, and f sees
  // the rest in the element's order.
  const auto* e = tw::as<tagweaveElement>(element);
  if (!e) return;
  tagweaveListIterator it = tw::walker(e->attributes);
  while (tagweavehasNext(&it)) {
    const auto* attribute = tw::as<tagweaveAttribute>(tagweavenext(&it));
    if (const tagweaveObject* type = declaredType(specs, attribute)) f(attribute, type);
  }
}

// The set is updated only while it mirrors this list; if that insert fails the set is dropped and
// rebuilt from the list, which already holds the copy. When the copy itself cannot be made,
// nothing is recorded.
void TextIndex::add(const char* text) {
  if (keep(list_, newText(text)) && filledFrom_ == list_ &&
      !tw::withinMemory(kModule, __LINE__, [&] { texts_.insert(text); }))
    forget();  // the set no longer mirrors the list
}

// Records an IDREF value with the name of the element that refers to it.
void recordReference(const char* value, const tagweaveElement* element) {
  // The referrer is a new element bearing only the name, so the reference does not depend on the
  // tree it came from.
  tagweaveObject* text = newText(value);
  tagweaveObject* referrer = tagweavenewElementWithName(nameOf(element));
  tagweavePair* reference = tagweavenewPair(text, referrer);
  // When no pair can be made its parts are deleted here; keep then drops the null pair.
  if (!reference) {
    tagweavedelete(text);
    tagweavedelete(referrer);
  }
  keep(idRefs, reference);
}

}  // namespace

// Deletes all four lists and puts empty ones in their place, so declarations and IDs recorded
// before no longer count; the sets are dropped first for the reason given at forgetTexts.
void tagweaveconstraintsInit() {
  forgetTexts();
  for (tagweaveList** list : kLists) {
    tagweavedelete(*list);
    *list = tagweavenewList();
  }
}

// Moves the current lists aside, deleting whatever was aside before, and gives the checks empty
// lists, so the lean parse's checks start from nothing while the earlier ones are kept.
void tagweave_detail::setCheckListsAside() {
  forgetTexts();
  for (std::size_t i = 0; i < std::size(kLists); ++i) {
    tagweavedelete(listsAside[i]);
    listsAside[i] = *kLists[i];
    *kLists[i] = tagweavenewList();
  }
}

// When validated is true the lean parse's lists stay in place and the set-aside lists are deleted;
// otherwise the swap puts the earlier lists back and the lean parse's lists are deleted.
// listsAside is all null afterwards either way.
void tagweave_detail::endCheckListsAside(bool validated) {
  forgetTexts();
  for (std::size_t i = 0; i < std::size(kLists); ++i) {
    if (!validated) std::swap(listsAside[i], *kLists[i]);
    tagweavedelete(listsAside[i]);
    listsAside[i] = nullptr;
  }
}

// All lists end up null; listOf recreates a check list the next time something is kept.
void tagweaveconstraintsDestroy() {
  forgetTexts();
  for (tagweaveList** list : kLists) {
    tagweavedelete(*list);
    *list = nullptr;
  }
  for (tagweaveList*& list : listsAside) {
    tagweavedelete(list);
    list = nullptr;
  }
}

// Without the well-formedness option the failure is silent; the caller still gets its failing
// result.
void tagweavewellFormedConstraintFailure(const char* message) {
  if (tagweaveUserOptions & tagweaveWellFormednessMessages) tagweavefatalError(message);
}

// A null message prints an empty warning rather than failing.
void tagweavevalidityWarning(const char* message) {
  tw::printMessage("Validity Warning: %s\n", message ? message : "");
}

void tagweavecompatibilityError(const char* message) {
  tw::printMessage("Compatibility Error: %s\n", message ? message : "");
}

// Null or empty gives 0. "_a1" gives 1, "1a" gives 0 because a digit cannot start a name.
int tagweavenameForm(const char* s) {
  if (!s || !isNameStart(static_cast<unsigned char>(*s))) return 0;
  for (const char* p = s + 1; *p; ++p)
    if (!isNameChar(static_cast<unsigned char>(*p))) return 0;
  return 1;
}

// Unlike a name, any name character may come first: "1a" gives 1, "" gives 0.
int tagweaveNmTokenForm(const char* s) {
  if (!s || !*s) return 0;
  for (const char* p = s; *p; ++p)
    if (!isNameChar(static_cast<unsigned char>(*p))) return 0;
  return 1;
}

// Well-formedness.

int tagweavewellFormednessElementTypeMatch(const char* stag, const char* etag) {
  // A null tag on either side never matches. The message is built even when the option hides it,
  // since tagweavewellFormedConstraintFailure decides whether it shows.
  if (stag && etag && std::strcmp(stag, etag) == 0) return 1;
  if (char* text = tw::formatMessage(kModule, 
          __LINE__,
          "The name in the element %s's end-tag does not match the element type in the start tag.",
          tw::shown(stag ? stag : "").get())) {
    tagweavewellFormedConstraintFailure(text);
    std::free(text);
  }
  return 0;
}

namespace {
// A well-formedness failure in a buffer of the short size: always 0.
template <class... Args>
int failShort(const char* format, Args... args) {
  // snprintf cuts the message to 255 bytes plus the terminating NUL.
  char text[kShortMessage];
  std::snprintf(text, sizeof text, format, tw::shown(args).get()...);
  tagweavewellFormedConstraintFailure(text);
  return 0;
}
}  // namespace

int tagweavewellFormednessUniqueAttSpec(const char* name, const tagweaveList* atts) {
  // A start tag of fewer than two attributes, as most of a document's, repeats none.
  tagweaveListIterator first = tw::walker(atts);
  // The comma expression steps past the first attribute before asking for a second, so zero or one
  // attribute returns 1 without any allocation.
  if (!tagweavehasNext(&first) || (tagweavenext(&first), !tagweavehasNext(&first))) return 1;
  // The message names the first attribute whose name comes again later, which need not be the
  // first repeat met ("a b b a" names a): the names are counted first, in one pass. Memory
  // that runs out for the counts stops the document, which is then blamed for nothing.
  tw::AttributeCounts counts;
  // The increment sits left of ||, so every name is counted even after a repeat was found.
  bool repeated = false;
  tagweaveListIterator it = tw::walker(atts);
  if (!tw::withinMemory(kModule, __LINE__, [&] {
        while (tagweavehasNext(&it))
          if (const auto* attribute = tw::as<tagweaveAttribute>(tagweavenext(&it)))
            repeated = ++counts[textOf(attribute->name)] > 1 || repeated;
      }))
    return 0;
  if (!repeated) return 1;
  // Second pass, in attribute order: for "a b b a" the counts are a=2 and b=2, and 'a' comes
  // first, so 'a' is named.
  it = tw::walker(atts);
  while (tagweavehasNext(&it)) {
    const auto* attribute = tw::as<tagweaveAttribute>(tagweavenext(&it));
    if (attribute && counts[textOf(attribute->name)] > 1)
      return failShort("Attribute '%s' appears more than once in the element '%s' dtd",
                       textOf(attribute->name), name ? name : "");
  }
  return 1;
}

// valueOf gives "" for a null attribute, which therefore passes.
int tagweavewellFormednessNoLessThanInAttributeValues(const tagweaveAttribute* attribute) {
  if (!std::strchr(valueOf(attribute), '<')) return 1;
  const auto* a = tw::as<tagweaveAttribute>(attribute);
  return failShort("The attribute '%s' contains a < character.", a ? textOf(a->name) : "");
}

int tagweavewellFormednessEntityDeclared(const char* entity) {
  if (tagweavegetGEntity(entity)) return 1;
  return failShort("The entity '%s' must be declared.", entity ? entity : "");
}

int tagweavewellFormednessNoExternalEntityReferences(const char* entityName) {
  if (tagweavegetGEntity(entityName)) return 1;
  return failShort("The external entity '%s' is refered in an attribute value.",
                   entityName ? entityName : "");
}

// Without an entity name or an unparsed-entity map there is nothing to refuse. The name is copied
// into a string record only because tagweavecontainsKey takes a key record.
int tagweavewellFormednessParsedEntity(const char* entity) {
  if (!entity || !tw::as<tagweaveMap>(UETable)) return 1;
  tagweaveString* key = newText(entity);
  bool unparsed = tagweavecontainsKey(UETable, key);
  tagweavedelete(key);
  if (!unparsed) return 1;
  return failShort("The entity reference '%s' contain the name of an unparsed entity.", entity);
}

// Accepted code points are 0x1 to 0xD7FF, 0xE000 to 0xFFFD and 0x10000 to 0x10FFFF. So 0, the
// surrogates 0xD800 to 0xDFFF, 0xFFFE, 0xFFFF and anything above 0x10FFFF fail; for example 0xD800
// fails.
int tagweavewellFormednessLegalCharacter(const char* reference, long character) {
  if ((character >= 0x1 && character <= 0xD7FF) || (character >= 0xE000 && character <= 0xFFFD) ||
      (character >= 0x10000 && character <= 0x10FFFF))
    return 1;
  return failShort("The character reference '%s' does not refer to a legal character.",
                   reference ? reference : "");
}

// Always a fatal error, whatever the options say.
void tagweavewellFormednessInDTD(const char* entity) {
  char text[kShortMessage];
  std::snprintf(text, sizeof text, "The parameter entity '%s' is refered in the DTD ",
                tw::shown(entity ? entity : "").get());
  tagweavefatalError(text);
}

int tagweavevalidityEntityDeclared(const char*) { return 1; }

int tagweavewellFormednessNoRecursion(const char*) { return 1; }

int tagweavevalidityNotationDeclared(const char*) { return 1; }

int tagweavewellFormednessExternalSubset(const tagweaveDocTypeDecl*) { return 1; }

int tagweavevalidityStandaloneDocumentDeclaration(const tagweaveDocument*) { return 1; }

int tagweavewellFormednessPEsinInternalSubset(const char*) { return 1; }

int tagweavewellFormednessPEBetweenDeclarations(const char*) { return 1; }

void tagweavevalidityLegalCharacter(int) {}

// Declarations.

int tagweavevalidityIDAttributeDefault(const tagweaveObject* attType,
                                       const tagweaveObject* defaultDecl,
                                       const char* nameAttribute) {
  // Only an ID-typed attribute whose default is neither #IMPLIED nor #REQUIRED fails; with
  // validity warnings off this always returns 1.
  if (!validityWarnings() || !tw::as<tagweaveId>(attType) ||
      tw::as<tagweaveImplied>(defaultDecl) || tw::as<tagweaveRequired>(defaultDecl))
    return 1;
  warn(__LINE__, "The attribute '%s' must have a declared default of #IMPLIED or #REQUIRED ",
       nameAttribute ? nameAttribute : "");
  return 0;
}

// Only #FIXED and literal defaults carry a value to check; any other default returns at once.
void tagweavevalidityAttributeDefaultLegal(const tagweaveAttDef* attDef) {
  const auto* definition = tw::as<tagweaveAttDef>(attDef);
  if (!definition) return;
  const tagweaveString* value = nullptr;
  if (const auto* fixed = tw::as<tagweaveFixed>(definition->defaultDecl))
    value = fixed->attribute;
  else if (const auto* given = tw::as<tagweaveAttValue>(definition->defaultDecl))
    value = given->attribute;
  else
    return;
  const char* text = textOf(value);
  const tagweaveObject* type = definition->attType;
  bool legal = true;
  // legal && form(token) keeps the first failure. An empty list value yields no token and so stays
  // legal, and a value cut by a double blank is checked only up to that point.
  auto everyToken = [&](int (*form)(const char*)) {
    forEachToken(text, [&](const char* token) { legal = legal && form(token); });
  };
  // A null type is switched on as tagweavepair, which no case takes, so it ends in the internal
  // error.
  switch (type ? type->tag : tagweavepair) {
    case tagweavecdata:
      break;
    case tagweaveid:
    case tagweaveidref:
    case tagweaveentity:
      legal = tagweavenameForm(text);
      break;
    case tagweaveidrefs:
    case tagweaveentities:
      everyToken(tagweavenameForm);
      break;
    case tagweavenmtoken:
      legal = tagweaveNmTokenForm(text);
      break;
    case tagweavenmtokens:
      everyToken(tagweaveNmTokenForm);
      break;
    case tagweavenotationtype:
      // A NOTATION default is looked up among all notations declared so far, not among the names
      // the type lists.
      legal = notationIndex.holds(text);
      break;
    case tagweaveenumeration:
      legal = listHoldsText(static_cast<const tagweaveEnumeration*>(type)->nmTokens, text);
      break;
    default:
      tagweaveinternalError("Invalid attribute type structure.", kModule, kDefaultTypeLine);
      return;
  }
  // With validity warnings off nothing is printed, though the check still runs.
  if (!legal)
    warnWhenAsked(__LINE__,
                  "The declared default value of the attribute'%s' doesn't meet the lexical "
                  "constraints of its type",
                  textOf(definition->name));
}

// The duplicate check runs only with validity warnings on, but the name is appended every time.
void tagweavevalidityUniqueNotationName(const tagweaveString* name) {
  const char* text = textOf(name);
  if (validityWarnings() && notationIndex.holds(text))
    warn(__LINE__, "The notation '%s' is declared more than once", text);
  notationIndex.add(text);
}

// Runs and warns whatever the options say; a duplicate returns 0 and is not appended again.
int tagweavevalidityUniqueElementTypeDeclaration(const tagweaveString* elementName) {
  const char* text = textOf(elementName);
  if (elementTypeIndex.holds(text)) {
    warn(__LINE__, "The element '%s' is declared more than once", text);
    return 0;
  }
  elementTypeIndex.add(text);
  return 1;
}

void tagweavevalidityProperDeclarationPENesting(const tagweavePEDecl* entity) {
  const auto* declaration = tw::as<tagweavePEDecl>(entity);
  const auto* value = declaration ? tw::as<tagweaveEntityValue>(declaration->peDef) : nullptr;
  if (!value) return;
  // Counts only balance, not order: "<x" ends at depth 1 and warns, "<a>" ends at 0, and "><" also
  // ends at 0. The warning is printed whatever the options say.
  long depth = 0;
  for (const char* p = textOf(value->value); *p; ++p) depth += (*p == '<') - (*p == '>');
  if (depth != 0)
    warn(__LINE__, "The entity '%s' is not properly nested with markup declaration",
         textOf(declaration->name));
}

void tagweavevalidityProperGroupPENesting(const tagweaveList*) {}

void tagweavevalidityNoDuplicateTypes(const tagweaveList*) {}

// Validity of a document.

int tagweavevalidityRootElementType(const tagweaveDocument* document) {
  const auto* d = tw::as<tagweaveDocument>(document);
  const auto* prolog = d ? tw::as<tagweaveProlog>(d->prolog) : nullptr;
  const auto* declaration = prolog ? tw::as<tagweaveDocTypeDecl>(prolog->dtddecl) : nullptr;
  // A document without a document type declaration has nothing to compare its root with and
  // passes.
  if (!declaration) return 1;
  const auto* root = tw::as<tagweaveElement>(d->element);
  // A missing root has the name "", which matches only a declaration whose name is "" too.
  if (std::strcmp(textOf(declaration->name), nameOf(root)) == 0) return 1;
  // The message carries its own line feed, and tagweavevalidityWarning adds another.
  if (validityWarnings())
    tagweavevalidityWarning("The root element does not have the same name as the document name \n");
  return 0;
}

void tagweavevalidityAttributeValueType(const tagweaveAttribute* attribute, tagweaveMap* specs,
                                        const tagweaveElement* element) {
  const auto* a = tw::as<tagweaveAttribute>(attribute);
  if (!a) return;
  const tagweaveObject* type = declaredType(specs, a);
  // An undeclared attribute is a fatal error whatever the options say; its value is not checked
  // further.
  if (!type) {
    char text[kShortMessage];
    std::snprintf(text, sizeof text, "The attribute '%s' is not present in element '%s' dtd",
                  tw::shown(textOf(a->name)).get(), tw::shown(nameOf(element)).get());
    tagweavefatalError(text);
    return;
  }
  switch (type->tag) {
    case tagweavecdata:
      break;
    case tagweaveid:
      tagweavevalidityID(a->value, element);
      break;
    case tagweaveidref:
      tagweavevalidityIDREF(a, element);
      break;
    case tagweaveidrefs:
      tagweavevalidityIDREFS(a, element);
      break;
    case tagweaveentity:
      tagweavevalidityEntityName(a, element);
      break;
    case tagweaveentities:
      tagweavevalidityEntityNames(a, element);
      break;
    case tagweavenmtoken:
      tagweavevalidityNameToken(a, element);
      break;
    case tagweavenmtokens:
      tagweavevalidityNameTokens(a, element);
      break;
    case tagweavenotationtype:
      tagweavevalidityNotationAttributes(
          a, static_cast<const tagweaveNotationType*>(type)->names, element);
      break;
    case tagweaveenumeration:
      tagweavevalidityEnumeration(a, static_cast<const tagweaveEnumeration*>(type)->nmTokens,
                                  element);
      break;
    default:
      tagweaveinternalError("Invalid attribute value type structure.", kModule, kValueTypeLine);
  }
}

void tagweavevalidityID(const tagweaveString* attributeValue, const tagweaveElement* element) {
  const char* value = textOf(attributeValue);
  // A malformed ID is still recorded, so later references to it resolve.
  if (!tagweavenameForm(value))
    warnWhenAsked(__LINE__, "ID '%s' from element '%s' is not in Name form.", value,
                  nameOf(element));
  // Duplicates are looked for only with validity warnings on; with them off every ID, repeats
  // included, is appended. A repeat that is found is not appended again.
  if (validityWarnings() && idIndex.holds(value)) {
    warn(__LINE__, "ID '%s' from element '%s' already defined.", value, nameOf(element));
    return;
  }
  idIndex.add(value);
}

void tagweavevalidityIDREF(const tagweaveAttribute* attribute, const tagweaveElement* element) {
  const char* value = valueOf(attribute);
  // The reference is recorded even when malformed; whether it resolves is decided at the end.
  if (!tagweavenameForm(value))
    warnWhenAsked(__LINE__, "IDREF '%s' from element '%s' is not in Name form.", value,
                  nameOf(element));
  recordReference(value, element);
}

void tagweavevalidityIDREFS(const tagweaveAttribute* attribute, const tagweaveElement* element) {
  // Each token is checked and recorded on its own, so "a b" records two references.
  forEachToken(valueOf(attribute), [&](const char* token) {
    if (!tagweavenameForm(token))
      warnWhenAsked(__LINE__, "IDREFS '%s' from element '%s' is not in Names form.", token,
                    nameOf(element));
    recordReference(token, element);
  });
}

namespace {
bool isUnparsedEntity(const char* name) {
  if (!tw::as<tagweaveMap>(UETable)) return false;
  // The map is keyed by string records, so the name is copied into one for the lookup and deleted
  // afterwards.
  tagweaveString* key = newText(name);
  bool known = tagweavecontainsKey(UETable, key);
  tagweavedelete(key);
  return known;
}

// The ENTITY and ENTITIES checks of one name, with the messages of the attribute's type.
void checkEntityName(const char* name, const tagweaveElement* element, const char* formMessage,
                     const char* unparsedMessage) {
  // The two checks are independent: one name can draw both warnings.
  if (!tagweavenameForm(name)) warnWhenAsked(__LINE__, formMessage, name, nameOf(element));
  if (!isUnparsedEntity(name)) warnWhenAsked(__LINE__, unparsedMessage, name, nameOf(element));
}
}  // namespace

void tagweavevalidityEntityName(const tagweaveAttribute* attribute, const tagweaveElement* element) {
  checkEntityName(valueOf(attribute), element, "ENTITY '%s' from element '%s' is not in Name form.",
                  "No unparsed entity referenced by ENTITY '%s' from element '%s'.");
}

void tagweavevalidityEntityNames(const tagweaveAttribute* attribute,
                                 const tagweaveElement* element) {
  forEachToken(valueOf(attribute), [&](const char* token) {
    checkEntityName(token, element, "ENTITIES '%s' from element '%s' is not in Names form.",
                    "No unparsed entity referenced by ENTITIES '%s' from element '%s'.");
  });
}

void tagweavevalidityNameToken(const tagweaveAttribute* attribute, const tagweaveElement* element) {
  const char* value = valueOf(attribute);
  if (!tagweaveNmTokenForm(value))
    warnWhenAsked(__LINE__, "NMTOKEN '%s' from element '%s' is not in NmToken form.", value,
                  nameOf(element));
}

void tagweavevalidityNameTokens(const tagweaveAttribute* attribute,
                                const tagweaveElement* element) {
  forEachToken(valueOf(attribute), [&](const char* token) {
    if (!tagweaveNmTokenForm(token))
      warnWhenAsked(__LINE__, "NMTOKENS '%s' from element '%s' is not in NmTokens form.", token,
                    nameOf(element));
  });
}

void tagweavevalidityNotationAttributes(const tagweaveAttribute* attribute,
                                        const tagweaveList* names,
                                        const tagweaveElement* element) {
  const char* value = valueOf(attribute);
  if (!listHoldsText(names, value))
    warnWhenAsked(__LINE__,
                  "NOTATION '%s' from element '%s' does not match any declared notation.", value,
                  nameOf(element));
}

void tagweavevalidityEnumeration(const tagweaveAttribute* attribute, const tagweaveList* nmTokens,
                                 const tagweaveElement* element) {
  const char* value = valueOf(attribute);
  if (!listHoldsText(nmTokens, value))
    warnWhenAsked(__LINE__,
                  "ENUMERATION '%s' from element '%s' does not match any declared name token.",
                  value, nameOf(element));
}

// container holds the names of the required attributes that the element did not give; each draws a
// warning, in list order, and the list is then cleared with tagweaveclearlight.
void tagweavevalidityRequiredAttribute(tagweaveList* container, const tagweaveElement* element) {
  tagweaveListIterator it = tw::walker(container);
  while (tagweavehasNext(&it))
    warnWhenAsked(__LINE__, "Attribute '%s' should be defined for element '%s'.",
                  textOf(tw::as<tagweaveString>(tagweavenext(&it))), nameOf(element));
  tagweaveclearlight(container, 1);
}

void tagweavevalidityOneIDperElementType(const tagweaveElement* element, tagweaveMap* specs) {
  int ids = 0;
  // Warns once for each ID attribute after the first, whatever the options say: an element with
  // three ID attributes draws two warnings.
  forEachDeclaredAttribute(element, specs, [&](const tagweaveAttribute*, const tagweaveObject* type) {
    if (tw::as<tagweaveId>(type) && ++ids > 1)
      warn(__LINE__, "The element '%s' has more than one ID.", nameOf(element));
  });
}

void tagweavevalidityOneNotationPerElementType(const tagweaveElement* element, tagweaveMap* specs) {
  int notations = 0;
  // Same count as above, for attributes of a NOTATION type.
  forEachDeclaredAttribute(element, specs, [&](const tagweaveAttribute*, const tagweaveObject* type) {
    if (tw::as<tagweaveNotationType>(type) && ++notations > 1)
      warn(__LINE__, "Element '%s'has more than one notation attribute specified",
           nameOf(element));
  });
}

void tagweavevalidityNoNotationonEmptyElement(const tagweaveElement* element, tagweaveMap* specs) {
  // Every attribute of a NOTATION type on the element warns, not just the second.
  forEachDeclaredAttribute(element, specs, [&](const tagweaveAttribute*, const tagweaveObject* type) {
    if (tw::as<tagweaveNotationType>(type))
      warn(__LINE__, "Element '%s' is empty and containt a notation attribute", nameOf(element));
  });
}

void tagweavevalidityFixedAttributeDefault(const tagweaveAttribute* attribute,
                                           const tagweaveFixed* defaultDecl,
                                           const tagweaveElement* element) {
  const auto* fixed = tw::as<tagweaveFixed>(defaultDecl);
  // A null or non-#FIXED default compares as "", and the comparison is exact byte for byte.
  const char* declared = fixed ? textOf(fixed->attribute) : "";
  const char* value = valueOf(attribute);
  if (std::strcmp(value, declared) != 0)
    warnWhenAsked(__LINE__,
                  "Fixed attribute '%s' from element '%s' does not match it's default value '%s'.",
                  value, nameOf(element), declared);
}

// Runs after the walk, so every ID in the document is recorded by then; references are reported in
// the order they were met, and entries that are not pairs are skipped.
void tagweavevalidityIDReferences() {
  tagweaveListIterator it = tw::walker(idRefs);
  while (tagweavehasNext(&it)) {
    const auto* reference = tw::as<tagweavePair>(tagweavenext(&it));
    if (!reference) continue;
    const char* value = textOf(tw::as<tagweaveString>(reference->head));
    if (!idIndex.holds(value))
      warnWhenAsked(__LINE__, "No referenced for IDREF '%s' from element '%s'.", value,
                    nameOf(tw::as<tagweaveElement>(reference->tail)));
  }
}

char* tagweave_detail::formatMessage(const char* module, int line, const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::va_list again;
  // vsnprintf consumes a va_list, so the copy is kept for the second, writing pass.
  va_copy(again, args);
  // A first pass with no buffer measures the text: for "ID '%s'" with "a" the size is 7 and 8
  // bytes are allocated.
  int size = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  // The caller owns the returned text and frees it with std::free, as warn does; when no text can
  // be made the shortage is reported from the caller's module and line.
  char* text = size < 0 ? nullptr : static_cast<char*>(tw::allocate(size + 1));
  if (text)
    std::vsnprintf(text, size + 1, format, again);
  else
    tw::reportOutOfMemory(module, line);
  va_end(again);
  return text;
}
