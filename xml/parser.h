// The XML parser: reads one document from the scanner (tagweavein), checks what it can of its
// well-formedness, builds the document tree in tagweaveast and reports the document to the
// content handlers as it goes. The DTD of a document is chosen among the built-in ones by the
// name of its document type declaration and the root element's `version`; external DTD
// subsets are never read.
//
// Every parse starts afresh: the scanner, its line counter and the entity tables of the
// previous document are reset first. A parse stops at the first syntax error or failed check
// without reading the rest of its input, and frees what it had built.
#pragma once

#include "records.h"

// Message switches, the bits of tagweaveUserOptions (0 at start).
enum : int {
  tagweaveValidityWarnings = 1,
  tagweaveWellFormednessMessages = 2,
  tagweaveSyntaxMessages = 4,
};
extern int tagweaveUserOptions;

// The document node of the last successful parse; null after a syntax error, untouched by a
// parse that a failed check stopped. The caller deletes it and clears the pointer.
extern tagweaveObject* tagweaveast;

// Parses tagweavein: 0 when the document was read, also after a syntax error (then without
// a tree); 2 when a failed check, an entity limit, the stack limit or a fatal scanner error
// stopped it; 1 when error recovery could not go on.
int tagweaveparse();
// Prints "tagweave:<line>:<s>" on standard error when syntax messages are on; returns 1.
int tagweaveerror(const char* s);

namespace tagweave_detail {

// Why the last parse built no tree, for a caller that explains a refused document, whatever
// the message switches: "syntax error at line 12", "unexpected end of the document at line
// 40", "elements nested too deeply at line 3", "content-model groups nested too deeply at line
// 2" (in the DTD), or for a document that a failed check or the scanner stopped (with a
// message of its own) "the parser stopped at line 5", for one stopped with a reason
// (stopReading) that reason ("memory ran out"), for one in UTF-16 or UTF-32 "UTF-16 documents
// are not read" or "UTF-32 documents are not read"; empty when the parse met none of these.
const char* parseFailure();

}  // namespace tagweave_detail
