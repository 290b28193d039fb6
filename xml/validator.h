// Validation of a parsed document against a DTD built into the program, and the compilation
// of DTD markup declarations into the validator map that validation works with.
//
// The root element's name and its `version` attribute choose the DTD in the static DTD table;
// every element of the tree is then checked for its attributes and its content model, with the
// checks of constraints.h. Validation never changes the document and never stops anything: it
// only prints warnings on standard error ("Validity Warning: ..." when the validity option is
// on; the messages about a broken DTD or an undeclared element or attribute always).
//
// Content models are matched greedily and without backtracking, in one pass over the children
// that count (elements, non-blank text, CDATA sections, which are text; comments, processing
// instructions and blank text are left out): a repetition takes every child it can before the
// next particle is tried, and a choice commits to its first alternative that takes a child.
// "#PCDATA" takes every piece of text in a row, or none, so "(#PCDATA)" allows an empty
// element and a text cut by a comment. Some contents that a DTD allows are reported:
// "(a*, a)" refuses "a a", and "((b)* | c)" refuses an empty content, since "(b)*" takes
// nothing there and "c" finds nothing.
#pragma once

#include "lists.h"

// Validates a document node against the built-in DTD named by its root element and the root's
// `version`; a root without `version`, or a DTD not built in, gets only the check of the root
// element's name and the resolution of the (then no) ID references.
void tagweavevalidate(tagweaveObject* xml);

// Validates `element` and its descendants against a validator map, with check lists emptied
// first, then checks the root element type of the last parsed document (tagweaveast) and
// resolves the ID references.
void tagweavespecializedValidator(tagweaveObject* element, tagweaveMap* elementMap);
// The same without the root element type check.
void tagweavespecializedValidatorElement(tagweaveObject* element, tagweaveMap* elementMap);
// Validates one element, then its child elements in document order; anything but an element
// is skipped.
void tagweaverecursiveSpecializedValidator(tagweaveObject* element, tagweaveMap* elementMap);

// Checks the content of an element against a content model.
void tagweavevalidityElementValid(const tagweaveElement* element, const tagweaveObject* specs);
// Matches a particle at the position of `it`, an iterator over the children that count: a new
// iterator after the children matched (the caller's), or null when the particle does not match.
tagweaveIterator* tagweavevalidityChildren(tagweaveIterator* it, const tagweaveObject* specs);

// Compiles a list of markup declarations (the markup list of a document type declaration) into
// a validator map: each element declaration with the attribute-list declarations of its name
// that follow it. Null, after a message, when a declaration comes where it is not expected (an
// attribute list before its element's declaration, for one).
tagweaveMap* tagweavegenerateValidatorStructure(const tagweaveList* dtd);
// A new map from the name of each notation declaration of the list to a copy of its identifier.
tagweaveMap* tagweavegenerateUnparsedEntityStructure(const tagweaveList* dtd);

namespace tagweave_detail {

// A lean parse: the next parse validates its document while it is read and keeps of its tree
// only what is still to be checked, for a caller that wants the document checked and not its
// tree (the RNAML unmarshaller). An element's content and attributes are freed at its end tag,
// once checked, so the tree left in tagweaveast is the root's name and little else; the texts
// given to the content handlers live no longer than their element. When `validating` is set,
// the elements are checked as tagweavevalidate checks them, with the same messages, and
// endLeanParse prints those in the same order; without it nothing is checked.
void beginLeanParse(bool validating);
// Called by the parser at each start tag, and at each end tag once the element's node is made.
void elementStarted(const char* name, tagweaveList* attributes);
void elementEnded(tagweaveElement* element);
// Whether the content of the innermost open element is to keep `child`, which the parser then
// appends, or else deletes: a checked element notes what the check of its content needs of
// each child instead of keeping it; only the element that may be due in the ID table keeps
// what it holds.
bool keepsChild(const tagweaveObject* child);
// Whether the parser is to make character data of `text` for keepsChild: false for text that
// no check counts.
bool keepsText(const char* text);
// Ends the lean parse: with the document parsed (null when the parse failed) and validation
// asked for, prints what tagweavevalidate would and leaves its check lists and ID table as
// tagweavevalidate would; otherwise validation leaves nothing behind.
void endLeanParse(const tagweaveDocument* document);

}  // namespace tagweave_detail
