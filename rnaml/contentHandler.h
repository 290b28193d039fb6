// The content handlers that build the records of an RNAML document while the XML parser reads
// it, beside the parser's own tree: one record per RNAML element, made at its start tag (or,
// for text elements, at its end tag), filled by its children and attached to the record of
// the enclosing element when it ends. Unknown elements are skipped; an element in a place
// where no enclosing record can take it (an RNAML element inside a text element among them,
// whatever unknown elements stand between, and a second element of a field that is read once,
// handlers.def) is left out with what it holds, after a warning on standard error naming the
// innermost RNAML element around it ("Warning: RNAML element 'numbering-table' inside
// 'sequence' ignored.", once per element and enclosing element in a document). Only a broken
// stack of open records (an end tag that is not the innermost open record's, a record that
// cannot be pushed), a text past the cap below or memory that runs out for a text stops the
// handlers: they delete what they built and ignore the rest of the document, which then yields
// no root.
//
// The text of an element is the character data directly inside it, CDATA sections included,
// joined in order: comments, processing instructions and the text of the elements inside it
// are left out; an element with none (an empty one) has no text, which clears a text field.
// The joined text of one element has the engine's cap on one piece of text: past it the
// document stops ("The document has more than 16 MiB of text in one element.").
// Text inside a revision becomes its children, one per run between its known child elements.
// A number read from a text but written otherwise (with text after it, or out of range) is
// read as its format reads it after a warning on standard error ("Warning: RNAML element
// 'position' text '381x' is read as '381'.").
//
// The handlers keep the state of one document at a time: the stack of open records, the open
// elements with the texts of those that use theirs (copies: the unmarshaller's parse frees the
// texts of an element once it is complete) and the finished root. Records with coordinates
// start with coordinates that are not numbers, which the numbers of a coordinates text
// replace. The unmarshaller drives them: rnamlSetHandlers, the parse, rnamlgetRoot,
// rnamlStopHandlers.
#pragma once

#include <vector>

#include "records.h"

// Registers the five handlers with the parser and forgets the root and the texts of any
// earlier document.
void rnamlSetHandlers();
// Deletes every record built and not handed over (the open records, a root not taken) and
// unregisters the handlers: the rest of the document is not handled and yields no root. Also
// what ends every parse, so that a failed document leaves nothing behind.
void rnamlStopHandlers();
// Hands over the root of the document once its </rnaml> has been handled (the caller owns
// it); null otherwise, and for a second call.
rnamlRnaml* rnamlgetRoot();

// The handlers, as the parser calls them. Only `qName`, `atts` and `ch` are used.
void* rnamlStartDocumentContentHandler();
void* rnamlEndDocumentContentHandler();
void* rnamlCharDatContentHandler(const char* ch, int start, int length);
void* rnamlStartElementContentHandler(const char* uri, const char* localName, const char* qName,
                                      tagweaveList* atts);
void* rnamlEndElementContentHandler(const char* uri, const char* localName, const char* qName);

// A new map from a copy of each attribute's name (a string record) to a copy of its value as
// plain text (a char* the map does not own: whoever empties the map frees it); null when
// `atts` is not a list.
tagweaveMap* rnamlmapAttributes(tagweaveList* atts);
// Takes "comment", "reference-ids", "analysis-ids" and "database-ids" out of the map into the
// record's header (each id attribute is one whole id) and frees their values.
void rnamladdObjectAttributes(rnamlObject* obj, tagweaveMap* map);

namespace rnaml_detail {

// What the handlers make of an element: a record opened at its start tag, a record made at its
// end tag from its text, or a field of the enclosing record.
enum class Handling { OPENED, CLOSED, FIELD };
struct HandledElement {
  const char* name;
  Handling handling;
  std::vector<rnamlObjectTag> parents;  // the kinds of the records that may enclose it
};
// Every element the handlers recognise.
std::vector<HandledElement> handledElements();

}  // namespace rnaml_detail
