// The five callback slots of the parser's event interface.
#include "contentHandlers.h"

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

void tagweavecallCharDataContentHandler(const char* ch, int start, int length) {
  if (charData) charData(ch, start, length);
}

void tagweavecallStartDocumentContentHandler() {
  if (startDocument) startDocument();
}

void tagweavecallEndDocumentContentHandler() {
  if (endDocument) endDocument();
}

void tagweavecallStartElementContentHandler(const char* uri, const char* localName,
                                            const char* qName, tagweaveList* atts) {
  if (startElement) startElement(uri, localName, qName, atts);
}

void tagweavecallEndElementContentHandler(const char* uri, const char* localName,
                                          const char* qName) {
  if (endElement) endElement(uri, localName, qName);
}
