// The parser's event interface: five process-wide slots for the callbacks that hear of the
// document as it is read (start and end of the document and of each element, and each run of
// character data or CDATA section: an element's text may come in several pieces). The RNAML
// model fills them before a parse; an empty slot is skipped, so the parser also runs with
// none. The slots keep their values until a setter changes them.
#pragma once

#include "records.h"

// Callbacks; the engine ignores what they return. Texts and lists passed to them belong to
// the parser: a handler copies what it keeps and changes nothing.
using tagweavecharDataContentHandler = void* (*)(const char* ch, int start, int length);
using tagweavestartDocumentContentHandler = void* (*)();
using tagweaveendDocumentContentHandler = void* (*)();
using tagweavestartElementContentHandler = void* (*)(const char* uri, const char* localName,
                                                     const char* qName, tagweaveList* atts);
using tagweaveendElementContentHandler = void* (*)(const char* uri, const char* localName,
                                                   const char* qName);

// Setters; null empties a slot.
void tagweavesetCharDataContentHandler(tagweavecharDataContentHandler handler);
void tagweavesetDocumentContentHandler(tagweavestartDocumentContentHandler start,
                                       tagweaveendDocumentContentHandler end);
void tagweavesetElementContentHandler(tagweavestartElementContentHandler start,
                                      tagweaveendElementContentHandler end);

// What the parser calls: the slot's callback when there is one, else nothing.
void tagweavecallCharDataContentHandler(const char* ch, int start, int length);
void tagweavecallStartDocumentContentHandler();
void tagweavecallEndDocumentContentHandler();
void tagweavecallStartElementContentHandler(const char* uri, const char* localName,
                                            const char* qName, tagweaveList* atts);
void tagweavecallEndElementContentHandler(const char* uri, const char* localName,
                                          const char* qName);
