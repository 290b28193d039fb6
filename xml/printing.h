// The two printers of the XML engine, which turn any record into text on a print stream: the
// flat form, for diagnostics (the DTD table's warnings), and the indented form, in which
// documents are written. Every name, value and text passes through the escaping of the five
// special characters. The printers never flush and do not check the writes: a failed stream
// tells of it through its own error functions.
//
// The flat form puts a line end after some constructs only (after an element's content, a
// comment, a declaration), so it is no layout for people; the indented form puts each child
// element on a line of its own, two spaces deeper than its parent, and keeps running text
// (mixed content) on the line it belongs to.
#pragma once

#include <cstdio>

#include "records.h"

void tagweaveprintObject(tagweavePrintStream* ps, const tagweaveObject* obj);
// The indented form at indentation 0, with a line feed when it ended a line of markup.
void tagweaveprettyPrintObject(tagweavePrintStream* ps, const tagweaveObject* obj);
// The same on a file of the caller's, which stays open (and unflushed).
void tagweaveprint(FILE* f, const tagweaveObject* obj);
void tagweaveprettyPrint(FILE* f, const tagweaveObject* obj);

// The steps of the printers.
// The text of a string record with the double quote, ampersand, apostrophe, less-than and
// greater-than signs written as "&#34;", "&#38;", "&#39;", "&#60;" and "&#62;".
void tagweaveprintEscapedString(tagweavePrintStream* ps, const tagweaveString* s);
// 1 when the text holds an apostrophe: a default or entity value then goes in double quotes.
int tagweaveisQuoted(const tagweaveString* s);
// `indent` spaces (none for 0 or less).
void tagweaveindentPrint(tagweavePrintStream* ps, int indent);
// `obj` in the indented form at `indent` spaces: 1 when it ended with a complete line of
// markup (its next sibling starts a new line), 0 when it ended inside running text.
int tagweaveprettyPrintAux(tagweavePrintStream* ps, const tagweaveObject* obj, int indent);
