// Every check of the XML engine with its message: the well-formedness checks the parser runs
// while it builds the tree, the checks of DTD declarations, the validity checks that document
// validation runs on the finished tree, the two lexical form tests, and the state they keep
// (the IDs, ID references, notation names and element type names met so far, each list
// owning copies of what it holds).
//
// No check stops anything: a well-formedness check returns 0 and the parser decides, a
// validity check prints a warning. Whether a message is printed depends on the option bits of
// tagweaveUserOptions (parser.h): validity warnings, well-formedness messages.
#pragma once

#include "lists.h"

extern tagweaveList* usedIDs;           // string records
extern tagweaveList* idRefs;            // pairs (IDREF value, the referring element's name)
extern tagweaveList* usedNameNotation;  // string records
extern tagweaveList* elementList;       // string records

// Empties the four lists (new empty lists in their place).
void tagweaveconstraintsInit();
// Deletes the four lists with their contents.
void tagweaveconstraintsDestroy();

// Reporting. A well-formedness failure is printed as a bare line when the option asks for
// it; a validity warning ("Validity Warning: ...") and a compatibility error ("Compatibility
// Error: ...") are printed always, their callers testing the option where it applies.
void tagweavewellFormedConstraintFailure(const char* message);
void tagweavevalidityWarning(const char* message);
void tagweavecompatibilityError(const char* message);

// Lexical forms: 1 when `s` is a Name (an NmToken), else 0; Latin-1 letters count.
int tagweavenameForm(const char* s);
int tagweaveNmTokenForm(const char* s);

// Well-formedness checks: 1 when the check passes, else 0 after the message (the engine's
// "Out of Memory" when memory ran out for the check, which stops the document).
int tagweavewellFormednessElementTypeMatch(const char* stag, const char* etag);
int tagweavewellFormednessUniqueAttSpec(const char* name, const tagweaveList* atts);
int tagweavewellFormednessNoLessThanInAttributeValues(const tagweaveAttribute* attribute);
int tagweavewellFormednessEntityDeclared(const char* entity);
int tagweavewellFormednessNoExternalEntityReferences(const char* entityName);
int tagweavewellFormednessParsedEntity(const char* entity);
// A character reference (`reference` as written) must refer to a character of XML (tab, line
// feed, carriage return, 0x20-0xD7FF, 0xE000-0xFFFD or 0x10000-0x10FFFF) or to another control
// character but NUL: the engine, which reads single bytes, has always given such a reference
// its byte, and documents that wrote one read. NUL would cut the text.
int tagweavewellFormednessLegalCharacter(const char* reference, long character);
// Reports a parameter entity referred to in the DTD, whatever the options.
void tagweavewellFormednessInDTD(const char* entity);

// Constraints this engine does not test here: each accepts whatever it is given (1, or
// nothing) and prints nothing, whatever the options. An undeclared entity has the empty
// text, recursive expansion is stopped by the scanner's bounds, and no external subset is
// ever read.
int tagweavevalidityEntityDeclared(const char* entity);
int tagweavewellFormednessNoRecursion(const char* entity);
int tagweavevalidityNotationDeclared(const char* notation);
int tagweavewellFormednessExternalSubset(const tagweaveDocTypeDecl* doctype);
int tagweavevalidityStandaloneDocumentDeclaration(const tagweaveDocument* document);
int tagweavewellFormednessPEsinInternalSubset(const char* entity);
int tagweavewellFormednessPEBetweenDeclarations(const char* entity);
void tagweavevalidityLegalCharacter(int c);

// Checks of DTD declarations.
// 0 after the warning when an ID attribute has a default other than #IMPLIED or #REQUIRED
// (the parser then drops the definition); always 1 without validity warnings.
int tagweavevalidityIDAttributeDefault(const tagweaveObject* attType,
                                       const tagweaveObject* defaultDecl,
                                       const char* nameAttribute);
// Warns when a #FIXED or value default does not fit the attribute's type.
void tagweavevalidityAttributeDefaultLegal(const tagweaveAttDef* attDef);
// Records a notation name, warning when it was declared before.
void tagweavevalidityUniqueNotationName(const tagweaveString* name);
// Records an element type name: 1, or 0 after a warning when it was declared before.
int tagweavevalidityUniqueElementTypeDeclaration(const tagweaveString* elementName);
// Warns when a parameter entity's value opens more markup than it closes, or the reverse.
void tagweavevalidityProperDeclarationPENesting(const tagweavePEDecl* entity);
// Checks of the names of mixed content; they accept everything.
void tagweavevalidityProperGroupPENesting(const tagweaveList* names);
void tagweavevalidityNoDuplicateTypes(const tagweaveList* names);

// Validity checks of a parsed document. `specs` is the element's attribute map of the
// validator map (attribute name -> pair (type . default declaration)); attributes the map
// does not declare are skipped where noted.
// 0 after the warning when a document type declaration names another root; else 1.
int tagweavevalidityRootElementType(const tagweaveDocument* document);
// The attribute checked against its declared type, or reported when undeclared.
void tagweavevalidityAttributeValueType(const tagweaveAttribute* attribute, tagweaveMap* specs,
                                        const tagweaveElement* element);
void tagweavevalidityID(const tagweaveString* attributeValue, const tagweaveElement* element);
void tagweavevalidityIDREF(const tagweaveAttribute* attribute, const tagweaveElement* element);
void tagweavevalidityIDREFS(const tagweaveAttribute* attribute, const tagweaveElement* element);
void tagweavevalidityEntityName(const tagweaveAttribute* attribute, const tagweaveElement* element);
void tagweavevalidityEntityNames(const tagweaveAttribute* attribute, const tagweaveElement* element);
void tagweavevalidityNameToken(const tagweaveAttribute* attribute, const tagweaveElement* element);
void tagweavevalidityNameTokens(const tagweaveAttribute* attribute, const tagweaveElement* element);
void tagweavevalidityNotationAttributes(const tagweaveAttribute* attribute,
                                        const tagweaveList* names, const tagweaveElement* element);
void tagweavevalidityEnumeration(const tagweaveAttribute* attribute, const tagweaveList* nmTokens,
                                 const tagweaveElement* element);
// Warns for each name left in `container` (the string records of the required attributes
// not given, borrowed) and empties it; the names themselves are left alone.
void tagweavevalidityRequiredAttribute(tagweaveList* container, const tagweaveElement* element);
void tagweavevalidityOneIDperElementType(const tagweaveElement* element, tagweaveMap* specs);
void tagweavevalidityOneNotationPerElementType(const tagweaveElement* element, tagweaveMap* specs);
// For an element declared EMPTY: warns for each of its notation attributes.
void tagweavevalidityNoNotationonEmptyElement(const tagweaveElement* element, tagweaveMap* specs);
void tagweavevalidityFixedAttributeDefault(const tagweaveAttribute* attribute,
                                           const tagweaveFixed* defaultDecl,
                                           const tagweaveElement* element);
// Warns for each recorded IDREF whose value no ID carries, in the order they were met.
void tagweavevalidityIDReferences();

namespace tagweave_detail {

// tagweaveconstraintsInit with the four lists set aside instead of deleted: validation done
// while a document is parsed fills the new lists, and the document decides at its end whether
// the old ones are dropped (it was validated, as tagweaveconstraintsInit would have dropped
// them) or come back (it failed, or was not validated: the lists are as they were).
void setCheckListsAside();
void endCheckListsAside(bool validated);

}  // namespace tagweave_detail
