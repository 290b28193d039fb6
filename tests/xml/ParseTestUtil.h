// Running the XML parser on a text in the engine's tests: the result, what it printed on
// standard error, the tree and the content handlers' events.
#pragma once

#include <sys/types.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "TagweaveTestUtil.h"
#include "contentHandlers.h"
#include "inputStreams.h"
#include "parser.h"
#include "scanner.h"

namespace tagweave_test {

// A temporary file holding `text`, positioned at its start; closed by the caller.
inline FILE* fileWith(const std::string& text) {
  FILE* file = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), file);
  std::rewind(file);
  return file;
}

// The ASCII `text` in units of `width` bytes (UTF-16: 2, UTF-32: 4) of either byte order,
// after a byte-order mark when `mark`.
inline std::string inUnits(const std::string& text, int width, bool bigEndian, bool mark) {
  std::string bytes;
  auto add = [&](unsigned long unit) {
    for (int i = 0; i < width; ++i)
      bytes += static_cast<char>(unit >> 8 * (bigEndian ? width - 1 - i : i) & 0xFF);
  };
  if (mark) add(0xFEFF);
  for (char c : text) add(static_cast<unsigned char>(c));
  return bytes;
}
inline std::string utf16(const std::string& text, bool bigEndian, bool mark) {
  return inUnits(text, 2, bigEndian, mark);
}
inline std::string utf32(const std::string& text, bool bigEndian, bool mark) {
  return inUnits(text, 4, bigEndian, mark);
}

// A file that reads as `head` followed by `unit` repeated without end (a stream that never
// ends, as a pipe may be); closed by the caller.
inline FILE* endlessFile(const std::string& head, const std::string& unit) {
  struct Source {
    std::string head, unit;
    std::size_t at = 0;  // bytes of head + unit* read so far
  };
  cookie_io_functions_t functions{};
  functions.read = [](void* cookie, char* buffer, std::size_t size) -> ssize_t {
    auto* source = static_cast<Source*>(cookie);
    for (std::size_t i = 0; i < size; ++i, ++source->at)
      buffer[i] = source->at < source->head.size()
                      ? source->head[source->at]
                      : source->unit[(source->at - source->head.size()) % source->unit.size()];
    return static_cast<ssize_t>(size);
  };
  functions.close = [](void* cookie) {
    delete static_cast<Source*>(cookie);
    return 0;
  };
  return fopencookie(new Source{head, unit}, "r", functions);
}

// A file that reads as `head` and then fails, as a damaged disk or stream does; closed by the
// caller.
inline FILE* failingFile(const std::string& head) {
  struct Source {
    std::string head;
    std::size_t at = 0;
  };
  cookie_io_functions_t functions{};
  functions.read = [](void* cookie, char* buffer, std::size_t size) -> ssize_t {
    auto* source = static_cast<Source*>(cookie);
    std::size_t count = std::min(size, source->head.size() - source->at);
    if (count == 0) return -1;
    source->head.copy(buffer, count, source->at);
    source->at += count;
    return static_cast<ssize_t>(count);
  };
  functions.close = [](void* cookie) {
    delete static_cast<Source*>(cookie);
    return 0;
  };
  return fopencookie(new Source{head}, "r", functions);
}

struct Parsed {
  int result = -1;
  int fatal = 0;  // tagweaveFatalScannerError after the parse
  std::string err;
  Owned<tagweaveObject> tree;
};

// Parses what the input stream `is` gives, with the given option bits (reset to 0
// afterwards); the stream stays the caller's.
inline Parsed parseStream(tagweaveInputStream* is, int options = 0) {
  Parsed parsed;
  tagweaveUserOptions = options;
  tagweavein = is;
  parsed.err = stderrOf([&] { parsed.result = tagweaveparse(); });
  parsed.fatal = tagweaveFatalScannerError;
  parsed.tree.reset(tagweaveast);
  tagweaveast = nullptr;
  tagweavein = nullptr;
  tagweaveUserOptions = 0;
  return parsed;
}

// Parses what `file` holds with the given option bits (reset to 0 afterwards).
inline Parsed parseFile(FILE* file, int options = 0) {
  tagweaveFileInputStream* is = tagweavenewFileInputStreamFILE(file);
  Parsed parsed = parseStream(is, options);
  tagweavedeleteInputStream(is);
  return parsed;
}

inline Parsed parse(const std::string& text, int options = 0) {
  FILE* file = fileWith(text);
  Parsed parsed = parseFile(file, options);
  std::fclose(file);
  return parsed;
}

// The root element of a parsed document, or null.
inline tagweaveElement* rootOf(const Parsed& parsed) {
  auto* document = tagweave_detail::as<tagweaveDocument>(parsed.tree.get());
  return document ? tagweave_detail::as<tagweaveElement>(document->element) : nullptr;
}

// Records the content handlers' calls as lines of text while it lives; the slots are
// emptied when it goes.
struct EventLog {
  static std::vector<std::string>& events() {
    static std::vector<std::string> log;
    return log;
  }
  static void* charData(const char* ch, int start, int length) {
    events().push_back("chars '" + std::string(ch) + "' " + std::to_string(start) + " " +
                       std::to_string(length));
    return nullptr;
  }
  static void* startDocument() {
    events().push_back("start document");
    return nullptr;
  }
  static void* endDocument() {
    events().push_back("end document");
    return nullptr;
  }
  static void* startElement(const char* uri, const char* localName, const char* qName,
                            tagweaveList* atts) {
    std::string line = std::string("start ") + qName;
    for (tagweaveObject* a : elementsOf(atts)) {
      auto* attribute = tagweave_detail::as<tagweaveAttribute>(a);
      line += std::string(" ") + attribute->name->str + "=" + attribute->value->str;
    }
    if (uri || localName) line += " (uri or local name given)";
    events().push_back(line);
    return nullptr;
  }
  static void* endElement(const char* uri, const char* localName, const char* qName) {
    events().push_back(std::string("end ") + qName + (uri || localName ? " (uri given)" : ""));
    return nullptr;
  }

  EventLog() {
    events().clear();
    tagweavesetCharDataContentHandler(charData);
    tagweavesetDocumentContentHandler(startDocument, endDocument);
    tagweavesetElementContentHandler(startElement, endElement);
  }
  ~EventLog() {
    tagweavesetCharDataContentHandler(nullptr);
    tagweavesetDocumentContentHandler(nullptr, nullptr);
    tagweavesetElementContentHandler(nullptr, nullptr);
  }
};

// A test that starts from fresh engine tables (no built-in DTD) and leaves none behind.
class FreshEngine : public testing::Test {
 protected:
  void SetUp() override {
    tagweavedestroy();
    tagweaveinit();
  }
  void TearDown() override { tagweavedestroy(); }
};

}  // namespace tagweave_test
