// The XML scanner: cuts the bytes of tagweavein into the parser's tokens. A longest-match
// scanner with a stack of start conditions (one per open construct); besides cutting tokens
// it gathers literals, normalises line ends, replaces character references in attribute and
// entity values, expands parameter entities in the DTD and general entities in content by
// pushing their text back into its input, and counts lines for the parser's messages.
//
// Entity expansion is bounded: a reference met again inside its own expansion, expansions
// nested deeper than 64, or more expanded text than the larger of 1 MiB and ten times the
// bytes read stop the document with a message. So does text beyond the cap on one piece
// (kMaxTextSize): one token (a name, a run of text), a gathered literal or a run of character
// data, however many tokens line ends and references cut it into. A character reference
// stands for its character whole (see characterText); one to NUL or to no character of XML
// stops the document as a well-formedness error, and control bytes are refused in values and
// literals as in content. A UTF-8 byte-order mark at the start of a document is skipped; a
// document in UTF-16 or UTF-32 is stopped before its first token, without a message of its own
// (see unreadEncoding). A fatal scanner error (unreadable input, a push-back overflow, no
// memory to grow the buffer, a broken start-condition stack) prints its message and fails the
// current document only: the scanner is reset and tagweaveFatalScannerError is set. Input that
// is damaged gzip data fails the document too, but silently and without that flag (see
// inputDamaged).
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

#include "records.h"

extern tagweaveInputStream* tagweavein;  // the input of the next parse; set by the caller
extern FILE* tagweaveout;                // where input no rule takes would be echoed (none is)
extern int tagweaveLineNo;               // line counter for messages, 1 at each parse's start
extern int isExtern;                     // set while an external subset is read: never here
// 1 when the last parse met a fatal scanner error, else 0.
extern int tagweaveFatalScannerError;
// The string record whose text is the literal being gathered (comment, PI data, CDATA
// section, attribute or entity value, public or system literal), or the last one; null
// before the first literal of a parse. The scanner's own: read it, never change or free it.
extern tagweaveString* tagweaveLexerStringBuffer;

// The next token code, 0 at the end of the input; each text is the caller's to free.
int tagweavelex();

// External-subset hooks: flush the current buffer; remember it; resume the remembered one
// (with isExtern) or start a fresh buffer over no input.
void tagweaveflushBuffer();
void tagweavesaveBuffer();
void tagweaveswitchToBuffer();

// Text helpers; each new text is the caller's to free.
char* tagweavecopy(const char* str);
// The characters [start, end) of `str`; null when start > end or either exceeds the length.
char* tagweavesubstring(unsigned start, unsigned end, const char* str);
// Pushes `str` back so that it is read next, first character first (null: nothing); 0 when
// the push-back overflowed (the document then fails as above), else 1.
int tagweaveUnputString(const char* str);
// A copy in which every tab, LF and CR is a space.
char* tagweaveAttValueNormalizeWhiteSpaces(const char* str);
// Adds the line ends of `str` (LF, CR LF, lone CR) to *lineNoVar.
void tagweaveAddLineNo(int* lineNoVar, const char* str);
// Hooks for PI targets and character references; they accept everything.
void tagweavevalidatePITarget(const char* str);
void tagweavevalidateCharData(int c);

namespace tagweave_detail {

// The most text the engine takes in one piece: one token in the scanner's buffer, one gathered
// literal (attribute or entity value, comment, CDATA section...), one run of character data. No
// RNAML document comes near it; a stream without end would otherwise take all memory.
inline constexpr std::size_t kMaxTextSize = std::size_t{16} << 20;
// What the cap's message calls a run of character data.
inline constexpr const char* kCharacterData = "run of character data";

// True when a piece of text of `length` bytes stays within the cap; otherwise false, after a
// message naming the cap and the `kind` of text, and the document stops.
bool withinTextCap(std::size_t length, const char* kind);

// The bytes that stand for the character of a reference: one byte below 256 (the engine reads
// Latin-1), the UTF-8 bytes above.
std::string characterText(long character);

// Starts a parse: a fresh scanner over tagweavein, line 1, no entity expanded yet.
void resetScanner();
// Pushes back the replacement text of entity `name`, whose reference of `referenceLength`
// characters has just been read, within the expansion limits: false when the document must
// stop (its message printed, or a fatal scanner error met).
bool expandEntity(const char* name, bool parameter, const char* text, int referenceLength);
// Whether the last attribute value delivered held a "<" written as such (a character
// reference does not count; an entity's replacement text does).
bool attributeValueHadLessThan();
// Whether the scanner has stopped the current document (entity limits, a fatal error, or a
// stop asked from outside it).
bool scannerStopped();
// The reason given to the stop of the current (or last) document (stopReading), also when a
// fatal error followed it; null when none was given.
const char* stoppedFor();
// Whether the input of the current (or last) parse began with markup: "<" after white space,
// also behind more than one UTF-8 byte-order mark (a document then refused).
bool beganWithMarkup();
// "UTF-16" or "UTF-32" when the input of the current (or last) parse was a document in that
// encoding ("<" after white space, with or without a byte-order mark), which the engine,
// reading single bytes, does not read; else null.
const char* unreadEncoding();
// Whether the current (or last) parse stopped at gzip data that zlib found damaged: the
// document failed without a message of the engine's, and the caller says zlib's reason.
bool inputDamaged();
// An entity reference that the tables do not know (never declared, or declared in an internal
// subset that a built-in DTD's tables replaced) expands to nothing: with validity warnings on,
// "Warning: entity '<name>' is not expanded." once per name in a document, in content and in
// attribute values alike.
void warnIfUnknownEntity(const char* name);
// The parser's next token: as tagweavelex gives it, except that a start tag without attributes
// or blanks is one START_TAG (the name its text), an end tag without blanks one END_TAG (the
// name lent, as ETAG_NAME's), and the text of CHARDATA is lent (lentval) until the next token.
int nextToken();

}  // namespace tagweave_detail
