// The five callback slots of the parser's event interface.
#include "contentHandlers.h"

#include "internal.h"

namespace tw = tagweave_detail;

namespace {
tagweavecharDataContentHandler charData = nullptr;
tagweavestartDocumentContentHandler startDocument = nullptr;
tagweaveendDocumentContentHandler endDocument = nullptr;
tagweavestartElementContentHandler startElement = nullptr;
tagweaveendElementContentHandler endElement = nullptr;
}  // namespace

void tagweavesetCharDataContentHandler(tagweavecharDataContentHandler handler) {
  charData = handler;
}

void tagweavesetDocumentContentHandler(tagweavestartDocumentContentHandler start,
                                       tagweaveendDocumentContentHandler end) {
  startDocument = start;
  endDocument = end;
}

void tagweavesetElementContentHandler(tagweavestartElementContentHandler start,
                                      tagweaveendElementContentHandler end) {
  startElement = start;
  endElement = end;
}

// A handler is called from the parser, which no exception may cross: memory that runs out in
// a handler's standard containers stops the document as the engine's own does.
void tagweavecallCharDataContentHandler(const char* ch, int start, int length) {
  if (charData) tw::withinMemory(__LINE__, [&] { charData(ch, start, length); });
}

void tagweavecallStartDocumentContentHandler() {
  if (startDocument) tw::withinMemory(__LINE__, [] { startDocument(); });
}

void tagweavecallEndDocumentContentHandler() {
  if (endDocument) tw::withinMemory(__LINE__, [] { endDocument(); });
}

void tagweavecallStartElementContentHandler(const char* uri, const char* localName,
                                            const char* qName, tagweaveList* atts) {
  if (startElement)
    tw::withinMemory(__LINE__, [&] { startElement(uri, localName, qName, atts); });
}

void tagweavecallEndElementContentHandler(const char* uri, const char* localName,
                                          const char* qName) {
  if (endElement) tw::withinMemory(__LINE__, [&] { endElement(uri, localName, qName); });
}
