// Compiling content models and attribute definitions written in DTD notation.
#include "dtdText.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include "internal.h"
#include "operations.h"

namespace tw = tagweave_detail;

namespace {

// A record under construction: deleted with what it holds unless released.
struct Deleter {
  void operator()(tagweaveObject* object) const { tagweavedelete(object); }
};
using Node = std::unique_ptr<tagweaveObject, Deleter>;

// Appends `item` to a list under construction; false (and `item` deleted) when the list
// cannot take it.
bool append(tagweaveObject* list, tagweaveObject* item, bool atFront = false) {
  std::size_t before = tagweavesize(list);
  if (atFront)
    tagweaveadd(static_cast<tagweaveList*>(list), item);
  else
    tagweaveaddLast(static_cast<tagweaveList*>(list), item);
  if (tagweavesize(list) != before) return true;
  tagweavedelete(item);
  return false;
}

// Whether a list of definitions (name . (type . default)) holds one of `name`.
bool definedIn(tagweaveObject* definitions, const tagweaveObject* name) {
  tagweaveListIterator it = tw::walker(static_cast<tagweaveList*>(definitions));
  while (tagweavehasNext(&it))
    if (tagweaveequals(static_cast<tagweavePair*>(tagweavenext(&it))->head, name)) return true;
  return false;
}

class Reader {
 public:
  explicit Reader(const char* text) : p_(text ? text : "") {}

  bool atEnd() {
    skipBlanks();
    return *p_ == '\0';
  }

  // contentspec: EMPTY | ANY | group
  tagweaveObject* contentSpec() {
    skipBlanks();
    if (keyword("EMPTY")) return tagweavenewEmpty();
    if (keyword("ANY")) return tagweavenewAny();
    if (*p_ != '(') return nullptr;
    return particle();
  }

  // One attribute definition: its name (a string record) and the pair (type . default).
  tagweavePair* definition() {
    Node name(word());
    if (!name) return nullptr;
    Node type(attributeType());
    if (!type) return nullptr;
    Node defaultDecl(defaultDeclaration());
    if (!defaultDecl) return nullptr;
    tagweavePair* value = tagweavenewPair(type.get(), defaultDecl.get());
    if (!value) return nullptr;
    type.release();
    defaultDecl.release();
    tagweavePair* definition = tagweavenewPair(name.get(), value);
    if (!definition) {
      tagweavedelete(value);
      return nullptr;
    }
    name.release();
    return definition;
  }

 private:
  static bool isDelimiter(char c) {
    return c == '\0' || tw::isBlank(c) || std::strchr("()|,?*+\"'", c) != nullptr;
  }

  void skipBlanks() {
    while (tw::isBlank(*p_)) ++p_;
  }

  // Takes `k` when it stands next as a whole word.
  bool keyword(const char* k) {
    skipBlanks();
    std::size_t n = std::strlen(k);
    if (std::strncmp(p_, k, n) != 0 || !isDelimiter(p_[n])) return false;
    p_ += n;
    return true;
  }

  bool take(char c) {
    skipBlanks();
    if (*p_ != c) return false;
    ++p_;
    return true;
  }

  tagweaveString* newString(const char* start, std::size_t length) {
    char* text = static_cast<char*>(tw::allocate(length + 1));
    if (!text) {
      tw::reportOutOfMemory(__LINE__);
      return nullptr;
    }
    std::memcpy(text, start, length);
    text[length] = '\0';
    tagweaveString* s = tagweavenewString(text);
    if (!s) std::free(text);
    return s;
  }

  // A name or name token, as a string record.
  tagweaveString* word() {
    skipBlanks();
    const char* start = p_;
    while (!isDelimiter(*p_)) ++p_;
    return p_ == start ? nullptr : newString(start, p_ - start);
  }

  tagweaveString* quoted() {
    skipBlanks();
    char quote = *p_;
    if (quote != '"' && quote != '\'') return nullptr;
    const char* end = std::strchr(p_ + 1, quote);
    if (!end) return nullptr;
    tagweaveString* value = newString(p_ + 1, end - p_ - 1);
    p_ = end + 1;
    return value;
  }

  // A particle with its occurrence mark.
  tagweaveObject* particle() {
    Node item;
    if (take('('))
      item.reset(group());
    else if (keyword("#PCDATA"))
      item.reset(tagweavenewPCData());
    else if (*p_ != '#')
      item.reset(word());
    if (!item) return nullptr;
    tagweaveObject* marked = item.get();
    if (take('?'))
      marked = tagweavenewChildrenOpt(item.get());
    else if (take('*'))
      marked = tagweavenewChildrenStar(item.get());
    else if (take('+'))
      marked = tagweavenewChildrenPlus(item.get());
    if (marked) item.release();
    return marked;
  }

  // The rest of a group after its "(": particles joined by one kind of connector.
  tagweaveObject* group() {
    Node list(tagweavenewList());
    if (!list) return nullptr;
    char connector = 0;
    do {
      tagweaveObject* item = particle();
      if (!item || !append(list.get(), item)) return nullptr;
      skipBlanks();
      if (*p_ == ')') break;
      if ((*p_ != ',' && *p_ != '|') || (connector && *p_ != connector)) return nullptr;
      connector = *p_++;
    } while (true);
    ++p_;
    auto* particles = static_cast<tagweaveList*>(list.get());
    tagweaveObject* node = connector == '|' ? static_cast<tagweaveObject*>(tagweavenewChildrenAlt(particles))
                                            : tagweavenewChildrenSeq(particles);
    if (node) list.release();
    return node;
  }

  // "(" word ("|" word)* ")" as a list of string records.
  tagweaveList* wordList() {
    if (!take('(')) return nullptr;
    Node list(tagweavenewList());
    if (!list) return nullptr;
    do {
      tagweaveString* item = word();
      if (!item || !append(list.get(), item)) return nullptr;
    } while (take('|'));
    if (!take(')')) return nullptr;
    return static_cast<tagweaveList*>(list.release());
  }

  tagweaveObject* attributeType() {
    if (keyword("CDATA")) return tagweavenewCData(nullptr);
    if (keyword("IDREFS")) return tagweavenewIdRefs();
    if (keyword("IDREF")) return tagweavenewIdRef();
    if (keyword("ID")) return tagweavenewId();
    if (keyword("ENTITIES")) return tagweavenewEntities();
    if (keyword("ENTITY")) return tagweavenewEntity();
    if (keyword("NMTOKENS")) return tagweavenewNmTokens();
    if (keyword("NMTOKEN")) return tagweavenewNmToken();
    bool notation = keyword("NOTATION");
    Node names(wordList());
    if (!names) return nullptr;
    auto* list = static_cast<tagweaveList*>(names.get());
    tagweaveObject* type = notation ? static_cast<tagweaveObject*>(tagweavenewNotationType(list))
                                    : tagweavenewEnumeration(list);
    if (type) names.release();
    return type;
  }

  tagweaveObject* defaultDeclaration() {
    if (keyword("#REQUIRED")) return tagweavenewRequired();
    if (keyword("#IMPLIED")) return tagweavenewImplied();
    bool fixed = keyword("#FIXED");
    Node value(quoted());
    if (!value) return nullptr;
    auto* text = static_cast<tagweaveString*>(value.get());
    tagweaveObject* decl = fixed ? static_cast<tagweaveObject*>(tagweavenewFixed(text))
                                 : tagweavenewAttValue(text);
    if (decl) value.release();
    return decl;
  }

  const char* p_;
};

}  // namespace

tagweaveObject* tagweavecompileContentModel(const char* text) {
  Reader reader(text);
  Node spec(reader.contentSpec());
  if (!spec || !reader.atEnd()) return nullptr;
  return spec.release();
}

int tagweavecompileAttributeDefinitions(tagweaveMap* attributes, const char* text) {
  if (!tw::as<tagweaveMap>(attributes)) return 0;
  // Everything is read first, into pairs (name . (type . default)) in reverse order: the map
  // puts new entries at its front, so putting them back to front leaves them in written order.
  // A name defined before (earlier in the text, or in the map) keeps that definition.
  Node definitions(tagweavenewList());
  if (!definitions) return 0;
  Reader reader(text);
  while (!reader.atEnd()) {
    tagweavePair* definition = reader.definition();
    if (!definition) return 0;
    if (definedIn(definitions.get(), definition->head))
      tagweavedelete(definition);
    else if (!append(definitions.get(), definition, true))
      return 0;
  }
  int complete = 1;
  tagweaveListIterator it = tw::walker(static_cast<tagweaveList*>(definitions.get()));
  while (tagweavehasNext(&it)) {
    auto* definition = static_cast<tagweavePair*>(tagweavenext(&it));
    if (tagweavecontainsKey(attributes, definition->head)) continue;
    tagweaveput(attributes, definition->head, definition->tail);
    if (tagweavecontainsKey(attributes, definition->head))
      definition->tail = nullptr;  // the map took it
    else
      complete = 0;
  }
  return complete;
}
