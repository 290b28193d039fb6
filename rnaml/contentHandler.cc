// The content handlers. The work of each element is stamped from two tables: handlers.def says
// which elements open a record (and which parents take it), records.def which fields a record
// reads from attributes, from its text and from the text elements it encloses. One generic
// implementation reads the values, opens, closes and attaches the records.
//
// The open records are a stack on the engine's list, pushed and popped at its head. The rule of
// an element name is found at its start tag, among the few that its parent's elements hold or
// else in a hash table built once, and kept for its end tag. Reading a document is thus linear
// in its size, apart from the records' own adders, which append at the end of their lists.
#include "contentHandler.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "accessors.h"
#include "rnamlInternal.h"

namespace tw = tagweave_detail;

namespace rnaml_detail {
namespace {

constexpr const char* kModule = "tagweave/rnaml/contentHandler";

// --- The state of the document being read.

tagweaveList* content = nullptr;  // the open records, innermost first; the cells own nothing
rnamlRnaml* root = nullptr;       // the finished root, until it is handed over
// The elements left out for their place, as (element, enclosing element): one warning each.
std::set<std::pair<std::string, std::string>> misplaced;

// The record at the head of the stack, read as an iterator over the list would read it: this
// is asked at every text.
rnamlObject* top() {
  const tagweavePair* sentinel = tw::as<tagweaveList>(content) ? content->begin : nullptr;
  tagweaveObject* first = tw::as<tagweavePair>(sentinel) ? sentinel->tail : nullptr;
  if (!first) return nullptr;
  const auto* cell = tw::as<tagweavePair>(first);
  return recordIn(cell ? cell->head : first);
}

rnamlObject* pop() {
  tagweaveListIterator it = tw::walker(content);
  if (!tagweavehasNext(&it)) return nullptr;
  rnamlObject* record = recordIn(tagweavenext(&it));
  tagweaveremove(&it);
  return record;
}

// False when there is no stack or no room for the cell.
bool push(rnamlObject* record) {
  if (!tw::as<tagweaveList>(content) || !content->begin) return false;
  tagweaveObject* first = content->begin->tail;
  tagweaveadd(content, cellOf(record));
  return content->begin->tail != first;
}

void deleteOpenRecords() {
  if (!content) return;
  tagweaveListIterator it = tw::walker(content);
  while (tagweavehasNext(&it)) rnamldelete(recordIn(tagweavenext(&it)));
  tagweavedeletelight(content, 1);
  content = nullptr;
}

const char* elementOf(const rnamlObject* record) {
  static const std::unordered_map<int, const char*> elements = [] {
    std::unordered_map<int, const char*> built;
    forEachRecord([&](auto* kind) {
      using R = std::remove_pointer_t<decltype(kind)>;
      built[R::kind] = Record<R>::kElement;
    });
    return built;
  }();
  auto found = elements.find(kindOf(record));
  return found == elements.end() ? "" : found->second;
}

// The warning on an element left out for its place, inside the innermost RNAML element around
// it (null: none); once per element and enclosing element in a document.
void warnMisplaced(const char* element, const char* enclosing) {
  if (!misplaced.emplace(element, enclosing ? enclosing : "").second) return;
  if (enclosing)
    std::fprintf(stderr, "Warning: RNAML element '%s' inside '%s' ignored.\n",
                 tw::shown(element).get(), enclosing);
  else
    std::fprintf(stderr, "Warning: RNAML element '%s' outside 'rnaml' ignored.\n",
                 tw::shown(element).get());
}

// An element that no enclosing record can take is left out like an unknown element, with
// what it holds (`record`, null for a text field), and the document goes on: documents of
// other tools put elements where the DTD has no place for them.
void ignoreMisplaced(const char* element, rnamlObject* record) {
  rnamldelete(record);
  const rnamlObject* parent = top();
  warnMisplaced(element, parent ? elementOf(parent) : nullptr);
}

// --- Values read from texts. A value that is absent or does not fit leaves its field as it
// was: nothing undefined is ever stored.

enum class Number { read, absent, tooLarge };

// A decimal integer as "%d" reads it from [p, end) (end null: to the terminating NUL): blanks,
// an optional sign, digits; p is left after the digits.
Number readInt(const char*& p, const char* end, int& value) {
  const char* q = p;
  auto more = [&] { return (!end || q < end) && *q; };
  while (more() && std::isspace(static_cast<unsigned char>(*q))) ++q;
  bool negative = false;
  if (more() && (*q == '+' || *q == '-')) negative = *q++ == '-';
  if (!more() || !std::isdigit(static_cast<unsigned char>(*q))) return Number::absent;
  constexpr long long kLimit = static_cast<long long>(INT_MAX) + 1;
  long long magnitude = 0;
  for (; more() && std::isdigit(static_cast<unsigned char>(*q)); ++q)
    if (magnitude <= kLimit) magnitude = 10 * magnitude + (*q - '0');
  p = q;
  if (magnitude > (negative ? kLimit : kLimit - 1)) return Number::tooLarge;
  value = static_cast<int>(negative ? -magnitude : magnitude);
  return Number::read;
}

// A plain decimal number of at most 15 significant digits and no exponent ("-12.375", the
// coordinates of a document), read as from_chars reads it, at a fraction of its cost: its digits
// and the power of ten that divides them are exact doubles, so their quotient is the double
// nearest the number, and that double rounds to the float nearest the number unless it lies
// halfway between two floats (a tie the division may have rounded onto). False for anything
// else, which from_chars reads.
bool readShortDecimal(const char* start, const char*& p, float& value) {
  static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                                            1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19};
  // At most 19 digits in all cannot overflow; at most 15 significant ones stay below 2^53.
  constexpr int kMostDigits = 19;
  constexpr std::uint64_t kSignificantLimit = 1000000000000000;
  auto isDigit = [](char c) { return static_cast<unsigned char>(c - '0') < 10; };
  const char* q = start;
  bool negative = *q == '-';
  q += negative;
  std::uint64_t digits = 0;
  const char* wholeFrom = q;
  for (; isDigit(*q); ++q) digits = 10 * digits + (*q - '0');
  int whole = static_cast<int>(q - wholeFrom);
  int fraction = 0;
  if (*q == '.') {
    const char* fractionFrom = ++q;
    for (; isDigit(*q); ++q) digits = 10 * digits + (*q - '0');
    fraction = static_cast<int>(q - fractionFrom);
    if (!fraction) return false;  // "5." and ".": left to from_chars, as is an exponent
  }
  if (whole + fraction == 0 || whole + fraction > kMostDigits || digits >= kSignificantLimit ||
      *q == 'e' || *q == 'E')
    return false;
  double quotient = static_cast<double>(digits) / kPowersOfTen[fraction];
  // The 29 bits of a double below a float's: a tie is the highest of them alone.
  std::uint64_t bits;
  std::memcpy(&bits, &quotient, sizeof bits);
  constexpr std::uint64_t kBelowFloat = (std::uint64_t{1} << 29) - 1;
  if ((bits & kBelowFloat) == std::uint64_t{1} << 28) return false;
  value = static_cast<float>(negative ? -quotient : quotient);
  p = q;
  return true;
}

// A plain decimal number ("-12.5", "3e2"), read with from_chars, which gives the float that
// strtof gives it at a fraction of the cost; false for anything else (a hexadecimal number, an
// infinity, a number out of range), which strtof then reads.
bool readDecimal(const char*& p, float& value) {
  const char* start = p;
  while (std::isspace(static_cast<unsigned char>(*start))) ++start;
  const char* digits = start + (*start == '-');
  bool decimal = std::isdigit(static_cast<unsigned char>(digits[0]))
                     ? !(digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
                     : digits[0] == '.' && std::isdigit(static_cast<unsigned char>(digits[1]));
  if (!decimal) return false;
  float number;
  if (readShortDecimal(start, p, value)) return true;
  std::from_chars_result read = std::from_chars(start, start + std::strlen(start), number);
  if (read.ec != std::errc()) return false;
  p = read.ptr;
  value = number;
  return true;
}

// A number as "%f" reads it; p is left after it, also when it overflows a float.
Number readFloat(const char*& p, float& value) {
  if (readDecimal(p, value)) return Number::read;
  int saved = errno;
  errno = 0;
  char* end = nullptr;
  float number = std::strtof(p, &end);
  bool overflow = errno == ERANGE && std::isinf(number);
  errno = saved;
  if (end == p) return Number::absent;
  p = end;
  if (overflow) return Number::tooLarge;
  value = number;
  return Number::read;
}

// A number read as the format reads it, from `text` up to `readTo`, but written otherwise: a
// warning names the element and its text, so that nothing of it is lost in silence. So does
// an element of one number (`single`) without it: empty, or a text without a number. A group
// with fewer numbers than its format reads (coordinates) leaves the rest unset in silence,
// which its reader sees.
void warnNumberText(const char* element, const char* text, const char* readTo, Number last,
                    bool single);

// The record being read is in no list while its text is read: memory that runs out for a
// warning's text stops the document here, rather than unwinding past the record.
void checkNumberText(const char* element, const char* text, const char* readTo, Number last,
                     bool single) {
  try {
    warnNumberText(element, text, readTo, last, single);
  } catch (const std::bad_alloc&) {
    reportOutOfMemory(kModule, __LINE__);
  }
}

void warnNumberText(const char* element, const char* text, const char* readTo, Number last,
                    bool single) {
  auto quoted = [](const char* from, const char* to) {
    constexpr std::size_t kLongest = 60;
    while (from < to && std::isspace(static_cast<unsigned char>(*from))) ++from;
    while (to > from && std::isspace(static_cast<unsigned char>(to[-1]))) --to;
    std::string shown(from, std::min(static_cast<std::size_t>(to - from), kLongest));
    return to - from > static_cast<std::ptrdiff_t>(kLongest) ? shown + "..." : shown;
  };
  if (last == Number::tooLarge) {
    std::fprintf(stderr, "Warning: RNAML element '%s' text '%s' is out of range: not read.\n",
                 tw::shown(element).get(), tw::shown(quoted(text, text + std::strlen(text))).get());
    return;
  }
  if (last == Number::absent && single) {
    std::string whole = quoted(text, text + std::strlen(text));
    if (whole.empty())
      std::fprintf(stderr, "Warning: RNAML element '%s' is empty: not read.\n",
                   tw::shown(element).get());
    else
      std::fprintf(stderr, "Warning: RNAML element '%s' text '%s' holds no number: not read.\n",
                   tw::shown(element).get(), tw::shown(whole).get());
    return;
  }
  if (!readTo) return;
  const char* rest = readTo;
  while (std::isspace(static_cast<unsigned char>(*rest))) ++rest;
  if (*rest)
    std::fprintf(stderr, "Warning: RNAML element '%s' text '%s' is read as '%s'.\n",
                 tw::shown(element).get(), tw::shown(quoted(text, rest + std::strlen(rest))).get(),
                 tw::shown(quoted(text, readTo)).get());
}

// Past blanks and one `separator`; false when it is not there.
bool skipSeparator(const char*& p, char separator) {
  while (std::isspace(static_cast<unsigned char>(*p))) ++p;
  if (*p != separator) return false;
  ++p;
  return true;
}

constexpr bool equalTexts(const char* a, const char* b) {
  while (*a && *a == *b) ++a, ++b;
  return *a == *b;
}

// The element whose text the field D is read from: its own (a text field or a group of
// them), or its record's.
template <class D>
constexpr const char* elementOfField() {
  return *D::kName ? D::kName : Record<typename D::R>::kElement;
}

// One field from the whole text: a text as it stands (null clears it), a number or the first
// character that is not a blank.
template <class D>
void storeValue(typename D::R* record, const char* text) {
  if constexpr (D::kType == FieldType::TEXT) {
    Accessors<D>::set(record, text);
  } else if constexpr (D::kType == FieldType::INT || D::kType == FieldType::REAL) {
    // An empty element reads as an empty text: no number.
    if (!text) text = "";
    const char* p = text;
    std::conditional_t<D::kType == FieldType::INT, int, float> value;
    Number read;
    if constexpr (D::kType == FieldType::INT)
      read = readInt(p, nullptr, value);
    else
      read = readFloat(p, value);
    if (read == Number::read) Accessors<D>::set(record, value);
    checkNumberText(elementOfField<D>(), text, read == Number::read ? p : nullptr, read, true);
  } else if constexpr (D::kType == FieldType::CHAR) {
    if (!text) return;
    const char* p = text;
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    if (*p) Accessors<D>::set(record, *p);
  }
}

// A field and the ALONG fields after it from one text: coordinates ("%f %f %f") or pages
// ("%d , %d"). Reading stops at the first value missing, leaving it and the rest unset.
template <class R, class First>
void storeGroup(R* record, const char* text) {
  if (!text) return;
  const char* p = text;
  const char* readTo = nullptr;  // after the last value read
  Number last = Number::read;
  bool inGroup = false;
  forEachField<R>([&](auto d) {
    using D = decltype(d);
    constexpr bool first = std::is_same_v<D, First>;
    if (first)
      inGroup = true;
    else if (D::kOutput != Output::ALONG)
      inGroup = false;
    if (!inGroup || last != Number::read) return;
    if constexpr (D::kType == FieldType::INT) {
      int value;
      last = first || skipSeparator(p, ',') ? readInt(p, nullptr, value) : Number::absent;
      if (last == Number::read) Accessors<D>::set(record, value);
    } else if constexpr (D::kType == FieldType::REAL) {
      float value;
      last = readFloat(p, value);
      if (last == Number::read) Accessors<D>::set(record, value);
    }
    if (last == Number::read) readTo = p;
  });
  checkNumberText(elementOfField<First>(), text, readTo, last, false);
}

// The values of a numbering table: the tokens between blanks, tabs and line ends, each read
// as a decimal integer (0 when it has no digits; left out when it does not fit).
template <class D>
void storeValues(typename D::R* record, const char* text) {
  if (!text) return;
  constexpr const char* kDelimiters = " \n\t";
  for (const char* p = text + std::strspn(text, kDelimiters); *p;
       p += std::strspn(p, kDelimiters)) {
    const char* end = p + std::strcspn(p, kDelimiters);
    int value = 0;
    if (readInt(p, end, value) != Number::tooLarge) Accessors<D>::add(record, value);
    p = end;
  }
}

// What a record reads from its own text: its CONTENT value, its pages or its list of values.
template <class R>
constexpr bool takesText() {
  return std::apply(
      [](auto... d) {
        return ((decltype(d)::kOutput == Output::CONTENT || decltype(d)::kOutput == Output::PAGES ||
                 decltype(d)::kType == FieldType::INTS) || ...);
      },
      typename Record<R>::Fields{});
}

template <class R>
void readText(R* record, const char* text) {
  forEachField<R>([&](auto d) {
    using D = decltype(d);
    if constexpr (D::kOutput == Output::CONTENT)
      storeValue<D>(record, text);
    else if constexpr (D::kOutput == Output::PAGES)
      storeGroup<R, D>(record, text);
    else if constexpr (D::kType == FieldType::INTS)
      storeValues<D>(record, text);
  });
}

void appendText(rnamlRevision* revision, const char* text) {
  rnamlPcData* data = rnamlnewPcData();
  rnamlsetPcDataValue(data, text);
  rnamladdRevisionChild(revision, data);
}

// --- Text fields: the fields of R written as elements named like First. Of several (two atom
// types of a distance constraint), the first one unset takes the text, else the last.

template <class R, class First>
constexpr int fieldsNamed() {
  return std::apply(
      [](auto... d) {
        return (0 + ... + (decltype(d)::kOutput == Output::ELEMENT &&
                           equalTexts(decltype(d)::kName, First::kName)));
      },
      typename Record<R>::Fields{});
}

template <class D>
bool isUnset(const typename D::R* record) {
  return Accessors<D>::get(record) == static_cast<GetOf<D>>(D::kUnset);
}

template <class R, class First>
void storeField(rnamlObject* parent, const char* text) {
  R* record = static_cast<R*>(parent);
  if constexpr (First::kOutput == Output::COORDINATES) {
    storeGroup<R, First>(record, text);
  } else {
    int seen = 0;
    bool stored = false;
    forEachField<R>([&](auto d) {
      using D = decltype(d);
      if constexpr (D::kOutput == Output::ELEMENT && equalTexts(D::kName, First::kName)) {
        if (!stored && (++seen == fieldsNamed<R, First>() || isUnset<D>(record))) {
          storeValue<D>(record, text);
          stored = true;
        }
      }
    });
  }
}

// --- Attaching a record X to its parent P: a child or list field of type X when P has one,
// else the fields of any kind that admit X. Of several single fields, the first empty one
// takes it, else the last, whose record is replaced.

template <class Accepts, class X>
constexpr bool admits() {
  if constexpr (std::is_same_v<Accepts, of::UrlOrFile>)
    return std::is_same_v<X, rnamlUrl> || std::is_same_v<X, rnamlFile>;
  else if constexpr (std::is_same_v<Accepts, of::BasePairOrId>)
    return std::is_same_v<X, rnamlBasePair> || std::is_same_v<X, rnamlBasePairId>;
  else
    return std::is_same_v<Accepts, of::AnyRecord> || std::is_same_v<Accepts, of::AnyPointer>;
}

template <class D, class X>
constexpr bool typedFor() {
  return (D::kType == FieldType::CHILD || D::kType == FieldType::LIST) &&
         std::is_same_v<typename D::OfType, X>;
}

template <class P, class X>
constexpr bool hasTypedField() {
  return std::apply([](auto... d) { return (typedFor<decltype(d), X>() || ...); },
                    typename Record<P>::Fields{});
}

template <class P, class X, class D>
constexpr bool takes() {
  if constexpr (hasTypedField<P, X>())
    return typedFor<D, X>();
  else
    return (D::kType == FieldType::SLOT || D::kType == FieldType::ANYLIST) &&
           admits<typename D::OfType, X>();
}

template <class P, class X>
constexpr int takers() {
  return std::apply([](auto... d) { return (0 + ... + takes<P, X, decltype(d)>()); },
                    typename Record<P>::Fields{});
}

template <class P, class X>
void attach(P* parent, X* child) {
  static_assert(takers<P, X>() > 0, "handlers.def names a parent without a field for the record");
  int seen = 0;
  bool attached = false;
  forEachField<P>([&](auto d) {
    using D = decltype(d);
    if constexpr (takes<P, X, D>()) {
      ++seen;
      if (attached) return;
      if constexpr (isList(D::kType)) {
        Accessors<D>::add(parent, child);
        attached = true;
      } else if (seen == takers<P, X>() || !Accessors<D>::get(parent)) {
        Accessors<D>::set(parent, child);
        attached = true;
      }
    }
  });
}

template <class... P>
struct Parents {};

template <class... P>
std::vector<rnamlObjectTag> kindsOf(Parents<P...>) {
  return {P::kind...};
}

// Attaches `child` to `parent` by the first of the parent kinds that it is; false when it is
// none of them (or null).
template <class X, class... P>
bool attachToParent(Parents<P...>, rnamlObject* parent, X* child) {
  bool matched = false;
  auto tryKind = [&](auto* kind) {
    using Parent = std::remove_pointer_t<decltype(kind)>;
    if (matched || !isKind<Parent>(parent)) return;
    attach(static_cast<Parent*>(parent), child);
    matched = true;
  };
  (tryKind(static_cast<P*>(nullptr)), ...);
  return matched;
}

// --- Attributes.

enum class Attributes { COMMON, OWN };

char* takeAttribute(tagweaveMap* map, const char* name) {
  if (!tw::as<tagweaveMap>(map)) return nullptr;
  tagweaveString key = tw::borrowedKey(name);
  tagweaveMapEntry* entry = tw::findEntry(map->assoc, &key);
  return entry ? const_cast<char*>(textIn(tagweavesetValue(entry, nullptr))) : nullptr;
}

void discardAttributes(tagweaveMap* map) {
  if (!tw::as<tagweaveMap>(map)) return;
  tagweaveListIterator it = tw::walker(map->assoc);
  while (tagweavehasNext(&it))
    if (auto* entry = tw::as<tagweaveMapEntry>(tagweavenext(&it)))
      std::free(const_cast<char*>(textIn(tagweavesetValue(entry, nullptr))));
  tagweavedelete(map);
}

template <class D>
constexpr bool isAttribute() {
  return D::kOutput == Output::ATTRIBUTE || D::kOutput == Output::ID_ATTRIBUTE ||
         D::kOutput == Output::FLAG;
}

template <class R>
constexpr bool hasOwnAttributes() {
  return std::apply([](auto... d) { return (isAttribute<decltype(d)>() || ...); },
                    typename Record<R>::Fields{});
}

// A flag is set only by "true"; a number is read as "%d"; texts are copied.
template <class R>
void readAttributes(R* record, tagweaveMap* map) {
  forEachField<R>([&](auto d) {
    using D = decltype(d);
    if constexpr (isAttribute<D>()) {
      char* value = takeAttribute(map, D::kName);
      if (!value) return;
      if constexpr (D::kOutput == Output::FLAG) {
        if (std::strcmp(value, "true") == 0) Accessors<D>::set(record, 1);
      } else if constexpr (D::kType == FieldType::INT) {
        const char* p = value;
        int number;
        if (readInt(p, nullptr, number) == Number::read) Accessors<D>::set(record, number);
      } else {
        Accessors<D>::set(record, value);
      }
      std::free(value);
    }
  });
}

// Coordinates that the document does not give in full are not numbers, never the origin: a
// reader must be able to tell an atom without coordinates from one at 0 0 0.
template <class R>
void clearCoordinates(R* record) {
  bool inGroup = false;
  forEachField<R>([&](auto d) {
    using D = decltype(d);
    if (D::kOutput == Output::COORDINATES)
      inGroup = true;
    else if (D::kOutput != Output::ALONG)
      inGroup = false;
    if constexpr (D::kType == FieldType::REAL)
      if (inGroup) Accessors<D>::set(record, std::numeric_limits<float>::quiet_NaN());
  });
}

// --- The work of the elements.

template <class X, Attributes attributes>
void openRecord(tagweaveList* atts) {
  X* record = Record<X>::make();
  if (!push(record)) {
    rnamldelete(record);
    rnamlStopHandlers();
    return;
  }
  clearCoordinates(record);
  if constexpr (attributes == Attributes::COMMON || hasOwnAttributes<X>()) {
    if (tagweaveisEmpty(atts)) return;  // most elements have no attribute: no map to make
    tagweaveMap* map = rnamlmapAttributes(atts);
    if constexpr (attributes == Attributes::COMMON) rnamladdObjectAttributes(record, map);
    readAttributes(record, map);
    discardAttributes(map);
  }
}

template <class X, class ParentList>
void closeRecord(const char* text) {
  rnamlObject* popped = pop();
  // No record open, or the end tag of another element than the innermost open one: the
  // stack is broken (the parser fails such a document at that tag anyway).
  if (!isKind<X>(popped)) {
    rnamldelete(popped);
    rnamlStopHandlers();
    return;
  }
  X* record = static_cast<X*>(popped);
  if constexpr (takesText<X>()) readText(record, text);
  // The last run of a revision's text, after its last child.
  if constexpr (std::is_same_v<X, rnamlRevision>)
    if (text) appendText(record, text);
  if constexpr (std::is_same_v<ParentList, Parents<>>) {
    static_assert(std::is_same_v<X, rnamlRnaml>, "only the root has no parent");
    // A root completed inside another one gives way to it.
    if (root != record) rnamldeleteRnaml(root);
    root = record;
  } else if (!attachToParent(ParentList{}, top(), record)) {
    ignoreMisplaced(Record<X>::kElement, record);
  }
}

template <class X, class ParentList>
void closeTextRecord(const char* text) {
  X* record = Record<X>::make();
  readText(record, text);
  if (!attachToParent(ParentList{}, top(), record)) ignoreMisplaced(Record<X>::kElement, record);
}

struct FieldStore {
  rnamlObjectTag kind;
  void (*store)(rnamlObject* parent, const char* text);
};

void closeField(const char* element, const std::vector<FieldStore>& stores, const char* text) {
  rnamlObject* parent = top();
  for (const FieldStore& field : stores) {
    if (parent && kindOf(parent) == field.kind) {
      field.store(parent, text);
      return;
    }
  }
  ignoreMisplaced(element, nullptr);
}

// --- The rules of the element names.

// What an element makes of its text: nothing, the whole of it at its end tag, or (a revision)
// each run of it between its known child elements.
enum class TextUse { NONE, WHOLE, RUNS };

template <class X>
constexpr TextUse textUseOf() {
  if constexpr (takesText<X>()) return TextUse::WHOLE;
  return std::is_same_v<X, rnamlRevision> ? TextUse::RUNS : TextUse::NONE;
}

struct Rule {
  Handling handling = Handling::FIELD;
  TextUse text = TextUse::WHOLE;
  void (*open)(tagweaveList* atts) = nullptr;
  void (*close)(const char* text) = nullptr;
  std::vector<FieldStore> stores;  // text fields: one per parent kind
  std::vector<rnamlObjectTag> parents;
  const char* element = nullptr;  // its name, set once the table is built
  // The element of the record that reads it once (handlers.def), null for none, and its bit
  // of that element's OpenElement::filled.
  const char* onceIn = nullptr;
  unsigned onceBit = 0;
  // The rules of the children met in its elements, found before the table is asked.
  mutable tw::FewByName<const Rule*> children;
};
using Rules = std::unordered_map<std::string_view, Rule>;

Rules buildRules() {
  Rules rules;
#define RNAML_OPENED(R, attributes, parents)                                               \
  rules[Record<rnaml##R>::kElement] =                                                      \
      Rule{Handling::OPENED, textUseOf<rnaml##R>(),                                        \
           &openRecord<rnaml##R, Attributes::attributes>,                                  \
           &closeRecord<rnaml##R, Parents<TW_UNPACK parents>>, {},                         \
           kindsOf(Parents<TW_UNPACK parents>{}), nullptr, nullptr, 0, {}};
#define RNAML_CLOSED(R, parents)                                                           \
  rules[Record<rnaml##R>::kElement] =                                                      \
      Rule{Handling::CLOSED, TextUse::WHOLE, nullptr,                                      \
           &closeTextRecord<rnaml##R, Parents<TW_UNPACK parents>>, {},                     \
           kindsOf(Parents<TW_UNPACK parents>{}), nullptr, nullptr, 0, {}};
  std::vector<std::pair<std::string_view, std::vector<const char*>>> readOnce;
#define RNAML_READ_ONCE(R, elements) \
  readOnce.push_back({Record<rnaml##R>::kElement, {TW_UNPACK elements}});
#include "handlers.def"

  forEachRecord([&](auto* kind) {
    using R = std::remove_pointer_t<decltype(kind)>;
    forEachField<R>([&](auto d) {
      using D = decltype(d);
      if constexpr (D::kOutput == Output::ELEMENT || D::kOutput == Output::COORDINATES) {
        Rule& rule = rules[D::kName];
        for (const FieldStore& field : rule.stores)
          if (field.kind == R::kind) return;  // the second field of the name: same store
        rule.stores.push_back({R::kind, &storeField<R, D>});
        rule.parents.push_back(R::kind);
      }
    });
  });
  for (auto& [name, rule] : rules) rule.element = name.data();
  for (const auto& [name, children] : readOnce) {
    unsigned bit = 1;
    for (const char* child : children) {
      Rule& rule = rules.at(child);
      // One record type per element keeps the test at a start tag to one comparison.
      if (rule.onceIn) throw std::logic_error("handlers.def reads an element once in two records");
      rule.onceIn = rules.at(name).element;
      rule.onceBit = bit;
      bit <<= 1;
    }
  }
  return rules;
}

const Rules& rules() {
  static const Rules built = buildRules();
  return built;
}

const Rule* ruleOf(const char* name) {
  if (!name) return nullptr;
  auto found = rules().find(name);
  return found == rules().end() ? nullptr : &found->second;
}

// The open elements, innermost last: the rule of each (null for an element without one),
// found once at its start tag and taken back by its end tag, and its text.
struct OpenElement {
  const Rule* rule;
  std::size_t textFrom;  // where its text begins in `texts`
  bool hasText;          // whether a piece of text came directly inside it
  // The innermost RNAML element around it, unknown elements passed over; null for none.
  const Rule* enclosing;
  // Left out with all it holds: an RNAML element inside a text element, a second one of a
  // field read once, or anything inside such an element. Its tags do nothing.
  bool ignored;
  // The children read once into its record (Rule::onceBit) met so far.
  unsigned filled;
};
std::vector<OpenElement> openElements;
// The texts of the open elements that use theirs, each after the texts of the elements that
// enclose it. An element's text goes when the element ends, so the pieces that come directly
// inside an element are joined at the end of the buffer, whatever comments, processing
// instructions and elements come between them. A buffer of its own, whose appending and
// cutting back (the path of every text of a document) stay inline.
class Texts {
 public:
  std::size_t size() const { return size_; }
  // The NUL-terminated text from `at`, which some append reached.
  const char* from(std::size_t at) const { return buffer_.get() + at; }
  // False, after "Out of memory" (which stops the document), when the buffer cannot grow.
  bool append(const char* text, std::size_t length) {
    if (size_ + length + 1 > room_ && !grow(size_ + length + 1)) return false;
    std::memcpy(buffer_.get() + size_, text, length + 1);
    size_ += length;
    return true;
  }
  void cutTo(std::size_t size) {
    if (size >= size_) return;
    size_ = size;
    buffer_[size] = '\0';
  }

 private:
  // Through the engine's seam, as every allocation of a read: an element's text may take
  // 16 MiB, and memory that runs out for it is said like any other.
  bool grow(std::size_t room) {
    room = std::max(room, 2 * room_);
    char* grown = static_cast<char*>(tw::allocate(room));
    if (!grown) {
      reportOutOfMemory(kModule, __LINE__);
      return false;
    }
    if (size_) std::memcpy(grown, buffer_.get(), size_);
    buffer_.reset(grown);
    room_ = room;
    return true;
  }
  struct Free {
    void operator()(char* memory) const { std::free(memory); }
  };
  std::unique_ptr<char[], Free> buffer_;
  std::size_t size_ = 0;
  std::size_t room_ = 0;
};
Texts texts;

void addText(const char* piece) {
  if (openElements.empty()) return;
  OpenElement& open = openElements.back();
  if (!open.rule || open.rule->text == TextUse::NONE) return;
  // The pieces of one text share the engine's cap on one piece of text: past it (or when
  // memory runs out) the document stops, and nothing more of it is handled.
  std::size_t length = std::strlen(piece);
  if (!tw::withinTextCap(texts.size() - open.textFrom + length, "element") ||
      !texts.append(piece, length)) {
    rnamlStopHandlers();
    return;
  }
  open.hasText = true;
}

// Null when no text came directly inside the element: an empty element has no text.
const char* textOf(const OpenElement& open) {
  return open.hasText ? texts.from(open.textFrom) : nullptr;
}

void dropText(OpenElement& open) {
  texts.cutTo(open.textFrom);
  open.hasText = false;
}

// A revision's run of text, which a child element ends, becomes a child of the revision.
void endRun(OpenElement& open) {
  rnamlObject* record = top();
  if (open.hasText && isKind<rnamlRevision>(record))
    appendText(static_cast<rnamlRevision*>(record), textOf(open));
  dropText(open);
}

// False for a child read once into its record (`enclosing`, the rule of the innermost RNAML
// element open) that the record has met before: the first is read, a later one is left out.
bool firstOfItsField(const Rule& rule, const Rule& enclosing) {
  if (rule.onceIn != enclosing.element) return true;
  // The enclosing element's entry: the innermost one with a rule (unknown elements between
  // have none).
  auto open = openElements.rbegin();
  while (!open->rule) ++open;
  const bool first = !(open->filled & rule.onceBit);
  open->filled |= rule.onceBit;
  return first;
}

// ruleOf at a start tag; the element is then open. Null also for an element left out: a text
// element has no record that its children could fill, so an RNAML element inside one (however
// deep in unknown elements) would change the enclosing record instead; and a second element
// of a field read once would write over the first.
const Rule* startRule(const char* name) {
  OpenElement* parent = openElements.empty() ? nullptr : &openElements.back();
  if (parent && parent->ignored) {
    openElements.push_back({nullptr, texts.size(), false, nullptr, true, 0});
    return nullptr;
  }
  const Rule* rule;
  if (!name || !parent || !parent->rule) {
    rule = ruleOf(name);
  } else if (const Rule* const* known = parent->rule->children.find(name)) {
    rule = *known;
  } else {
    rule = ruleOf(name);
    if (rule) parent->rule->children.add(rule->element, rule);
  }
  if (rule && parent && parent->rule && parent->rule->text == TextUse::RUNS) endRun(*parent);
  const Rule* enclosing = !parent ? nullptr : parent->rule ? parent->rule : parent->enclosing;
  if (rule && enclosing &&
      (enclosing->handling != Handling::OPENED || !firstOfItsField(*rule, *enclosing))) {
    warnMisplaced(rule->element, enclosing->element);
    openElements.push_back({nullptr, texts.size(), false, nullptr, true, 0});
    return nullptr;
  }
  openElements.push_back({rule, texts.size(), false, enclosing, false, 0});
  return rule;
}

// The innermost open element at an end tag, now closed, with the rule of the end tag's name:
// the rule of its start tag, unless the names differ (a document that the parser then fails).
OpenElement endElement(const char* name) {
  if (openElements.empty()) return {ruleOf(name), texts.size(), false, nullptr, false, 0};
  OpenElement open = openElements.back();
  openElements.pop_back();
  if (open.ignored) return open;
  if (!open.rule || !name || std::strcmp(open.rule->element, name) != 0) open.rule = ruleOf(name);
  return open;
}

void registerHandlers(bool on) {
  tagweavesetCharDataContentHandler(on ? rnamlCharDatContentHandler : nullptr);
  tagweavesetDocumentContentHandler(on ? rnamlStartDocumentContentHandler : nullptr,
                                    on ? rnamlEndDocumentContentHandler : nullptr);
  tagweavesetElementContentHandler(on ? rnamlStartElementContentHandler : nullptr,
                                   on ? rnamlEndElementContentHandler : nullptr);
}

// Deletes what the handlers built and still own.
void forgetDocument() {
  deleteOpenRecords();
  openElements.clear();
  texts.cutTo(0);
  rnamldeleteRnaml(root);
  root = nullptr;
}

}  // namespace

std::vector<HandledElement> handledElements() {
  std::vector<HandledElement> elements;
  for (const auto& [name, rule] : rules())
    elements.push_back({name.data(), rule.handling, rule.parents});
  return elements;
}

}  // namespace rnaml_detail

namespace rd = rnaml_detail;

void rnamlSetHandlers() {
  // Each document starts clean: nothing of an earlier one is read or kept.
  rd::forgetDocument();
  rd::registerHandlers(true);
}

void rnamlStopHandlers() {
  rd::forgetDocument();
  rd::registerHandlers(false);
}

rnamlRnaml* rnamlgetRoot() {
  rnamlRnaml* handedOver = rd::root;
  rd::root = nullptr;
  return handedOver;
}

void* rnamlStartDocumentContentHandler() {
  rd::deleteOpenRecords();
  rd::openElements.clear();
  rd::texts.cutTo(0);
  rd::content = tagweavenewList();
  rd::misplaced.clear();
  return nullptr;
}

void* rnamlEndDocumentContentHandler() {
  rd::deleteOpenRecords();
  return nullptr;
}

void* rnamlCharDatContentHandler(const char* ch, int, int) {
  if (ch) rd::addText(ch);
  return nullptr;
}

void* rnamlStartElementContentHandler(const char*, const char*, const char* qName,
                                      tagweaveList* atts) {
  const rd::Rule* rule = rd::startRule(qName);
  if (rule && rule->open) rule->open(atts);
  return nullptr;
}

void* rnamlEndElementContentHandler(const char*, const char*, const char* qName) {
  rd::OpenElement closed = rd::endElement(qName);
  if (!closed.rule) return nullptr;  // not RNAML, or left out: skipped with its text
  const char* text = rd::textOf(closed);
  if (closed.rule->close)
    closed.rule->close(text);
  else
    rd::closeField(qName, closed.rule->stores, text);
  // Gone with its element (unless a stop has emptied the buffer already).
  rd::dropText(closed);
  return nullptr;
}

tagweaveMap* rnamlmapAttributes(tagweaveList* atts) {
  if (!tw::as<tagweaveList>(atts)) return nullptr;
  tagweaveMap* map = tagweavenewMap();
  if (!map) return nullptr;
  tagweaveListIterator it = tw::walker(atts);
  while (tagweavehasNext(&it)) {
    const auto* attribute = tw::as<tagweaveAttribute>(tagweavenext(&it));
    if (!attribute || !attribute->name || !attribute->name->str) continue;
    const char* value = attribute->value && attribute->value->str ? attribute->value->str : "";
    char* copy = rd::copyText(value, rd::kModule, __LINE__);
    if (!copy) continue;
    tagweaveString key = tw::borrowedKey(attribute->name->str);
    if (tagweaveObject* previous = tagweaveput(map, &key, rd::cellOf(copy)))
      std::free(const_cast<char*>(rd::textIn(previous)));
    else if (tagweaveget(map, &key) != rd::cellOf(copy))
      std::free(copy);  // the map had no room for it
  }
  return map;
}

void rnamladdObjectAttributes(rnamlObject* obj, tagweaveMap* map) {
  static constexpr struct {
    const char* name;
    void (*store)(rnamlObject* obj, const char* value);
  } kHeaderAttributes[] = {
      {"comment", rnamlsetObjectComment},
      {"reference-ids", rnamladdObjectReferenceId},
      {"analysis-ids", rnamladdObjectAnalysisId},
      {"database-ids", rnamladdObjectDatabaseId},
  };
  if (!tw::as<tagweaveMap>(map)) return;
  tagweaveListIterator it = tw::walker(map->assoc);
  while (tagweavehasNext(&it)) {
    auto* entry = tw::as<tagweaveMapEntry>(tagweavenext(&it));
    const auto* key = entry ? tw::as<tagweaveString>(entry->key) : nullptr;
    if (!key || !key->str) continue;
    for (const auto& attribute : kHeaderAttributes) {
      if (std::strcmp(key->str, attribute.name) != 0) continue;
      char* value = const_cast<char*>(rd::textIn(tagweavesetValue(entry, nullptr)));
      attribute.store(obj, value);
      std::free(value);
    }
  }
}
