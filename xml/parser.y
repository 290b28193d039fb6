/* The XML parser (see parser.h): the grammar of a document, with what each reduction builds.
 * Values left on the stack when a parse stops are freed by the destructors below; an action
 * that stops the parse frees the values of its own rule first. */

%code requires {
#include <cstddef>

#include "records.h"

namespace tagweave_detail {
// A text the scanner lends until it reads the next token.
struct LentText {
  const char* text;
  std::size_t length;
};
}  // namespace tagweave_detail

// The semantic values are plain pointers and numbers: the stack may be moved with memcpy.
#define TAGWEAVESTYPE_IS_TRIVIAL 1
}

%code {
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "contentHandlers.h"
#include "constraints.h"
#include "internal.h"
#include "lists.h"
#include "operations.h"
#include "parser.h"
#include "referenceTables.h"
#include "scanner.h"
#include "validator.h"

namespace tw = tagweave_detail;

namespace {

// The DTD of the document: the version map of the built-in DTD named by the document type
// declaration, then the entry of the root's version; null when none.
tagweaveObject* staticDTD = nullptr;
// Set until the first start or empty-element tag has been read.
int isRootElement = 1;
// Set by a failed check that stops the parse.
bool parseStopped = false;
// Why the parse built no tree, as parseFailure() gives it.
std::string failure;

void beginParse();
void stopParse();
// A string node of `text`, or null with `text` freed after "Out of Memory".
tagweaveString* adopt(char* text) {
  tagweaveString* string = tagweavenewString(text);
  if (!string) std::free(text);
  return string;
}
// The node made of `parts`; when it could not be made (after "Out of Memory", which stops the
// document), null with the parts deleted.
template <class Node, class... Parts>
Node* madeOf(Node* node, Parts*... parts) {
  if (!node) (tagweavedelete(parts), ...);
  return node;
}
// The node `make` builds of a string node of `text`, or null with both freed after "Out of
// Memory".
template <class Node>
Node* ofText(Node* (*make)(tagweaveString*), char* text) {
  tagweaveString* string = adopt(text);
  return madeOf(make(string), string);
}
// Appends `node` to `list`, or deletes it when no room can be had for it (or no list).
void addOrDelete(tagweaveList* list, tagweaveObject* node) {
  if (!list || !tw::addLast(list, node)) tagweavedelete(node);
}
// The element of `name`, `attributes` and `content`; null, all three freed, when it cannot be
// made (after "Out of Memory", which stops the document).
tagweaveElement* newElement(char* name, tagweaveList* attributes, tagweaveList* content) {
  tagweaveString* string = adopt(name);
  tagweaveObject* wrapped = madeOf(tagweavenewContent(content), content);
  auto* element = string && wrapped ? tagweavenewElement(string, attributes, wrapped) : nullptr;
  return madeOf(element, string, attributes, wrapped);
}
// Puts `node` before the other elements of `list`, or deletes it as addOrDelete does.
void addFirstOrDelete(tagweaveList* list, tagweaveObject* node) {
  if (!list || !tw::addFirst(list, node)) tagweavedelete(node);
}
// A particle wrapped by its modifier: none, "?", "*" or "+".
tagweaveObject* withModifier(tagweaveObject* particle, int modifier);
// Appends `node` to a content list; a node the list cannot take, or that a lean parse has no
// use for, is deleted.
void appendNode(tagweaveList* list, tagweaveObject* node);
// The run of character data being read, in a buffer that serves every run of a parse and grows
// with room to spare, so that a run of many pieces (an entity's text read back in) is gathered
// in linear time; runs never nest. Null when it could not be had.
char* runText = nullptr;
// The length of the run's text and the room of its buffer.
std::size_t runLength = 0;
std::size_t runRoom = 0;
void beginRun();
void appendToRun(const char* text, std::size_t size);
// Appends the character of a character reference to the run.
void appendReference(int character);
// Hands the run to the handler: the node to keep of it, if any.
tagweaveObject* endRun();
// Hands the text of a CDATA section to the handler: it is character data as much as a run.
void reportCData(const tagweaveObject* section);
tagweaveList* listWith(tagweaveObject* first);
bool checkElementName(const char* name, tagweaveList* attributes);
// The start tags of the open elements, innermost last, each name and attribute list owned here
// until its element is made (or the parse ends).
struct OpenTag {
  char* name;
  tagweaveList* attributes;
  void release() {
    std::free(name);
    tagweavedelete(attributes);
  }
};
std::vector<OpenTag> openTags;
// The checks and calls of a start tag, which opens an element; false, name and attributes
// freed, when the parse stops.
bool startTag(char* name, tagweaveList* attributes);
// The call of an end tag, then the element it closes, to *element; false, content freed, when
// the names differ or the element cannot be made, and the parse stops.
bool endElement(const char* endName, tagweaveList* content, tagweaveObject** element);
void chooseRootVersion(const char* name, tagweaveList* attributes, bool startTag);
void checkExternalSubset(const tagweaveObject* identifier);
bool expandAttributeReference(const char* name);
int standaloneValue(const char* text);
tagweaveObject* emptyOrAny(const char* name);
// False when a run of character data has grown beyond the cap on one piece of text: the
// document stops after its message.
bool runFits();

}  // namespace

// The generated parser runs under another name: tagweaveparse starts and ends each parse.
#undef yyparse
#define yyparse parseDocument
static int parseDocument();
#undef yylex
#define yylex tw::nextToken
}

%define api.prefix {tagweave}
/* Reduce without looking ahead only where nothing else can follow: a document with text after
 * its root then fails before its node and its end-of-document call are made. */
%define lr.default-reduction consistent
%expect 0

%union {
  int intval;
  char charval;
  char* textval;
  const char* nameval;  // lent by the scanner, not freed
  tagweave_detail::LentText lentval;
  tagweaveObject* objectval;
  tagweaveList* listval;
  tagweaveString* stringval;
}

%destructor { std::free($$); } <textval>
%destructor { tagweavedelete($$); } <objectval> <listval> <stringval>

%token <textval> NAME NMTOKEN_TEXT
%token <textval> KW_SYSTEM KW_PUBLIC KW_NDATA KW_CDATA KW_ID KW_IDREF KW_IDREFS KW_ENTITY
%token <textval> KW_ENTITIES KW_NMTOKEN KW_NMTOKENS KW_NOTATION
%token <lentval> CHARDATA
%token <textval> REFERENCE COMMENT_TEXT PI_DATA_TEXT CDATA_TEXT ENTITY_VALUE_TEXT
%token <textval> ATT_VALUE_TEXT PUBID_LITERAL SYSTEM_LITERAL VERSION_NUM
%token <nameval> ETAG_NAME
%token <intval> CHARREF
%token XMLDECL_OPEN COMMENT_OPEN PI_OPEN DOCTYPE_OPEN STAG_OPEN ETAG_OPEN CDATA_OPEN
%token ELEMENT_OPEN ATTLIST_OPEN ENTITY_OPEN NOTATION_OPEN EMPTY_CLOSE CLOSE
%token LBRACKET RBRACKET EQ LPAREN RPAREN BAR COMMA QMARK STAR PLUS PERCENT
%token KW_PCDATA KW_REQUIRED KW_IMPLIED KW_FIXED KW_VERSION KW_ENCODING KW_STANDALONE
%token PE_REFERENCE
 /* A start tag without attributes or blanks, an end tag without blanks: the parser's own. */
%token <textval> START_TAG
%token <nameval> END_TAG
 /* Tokens no rule takes: a byte no scanner rule takes, and the scanner stopping the document. */
%token UNEXPECTED STOP

 /* A run of character data takes every piece that follows it. */
%precedence RUN_END
%precedence CHARDATA CHARREF REFERENCE

%type <objectval> prolog xmldecl_opt XMLDecl Misc Comment PI CDSect doctype_part_opt doctypedecl
%type <objectval> MarkupDecl elementdecl contentspec children cp group Mixed AttlistDecl AttDef
%type <objectval> AttType NotationType Enumeration default_opt DefaultDecl EntityDecl GEDecl
%type <objectval> PEDecl EntityDef PEDef EntityValue ndata_opt NDataDecl ExternalID
%type <objectval> NotationDecl notation_id PublicID element EmptyElemTag Attribute
%type <listval> misc_list extpart_opt ExternalPart markupdecls intsubset_opt IntSubset
%type <listval> intsubset_items choice_tail seq_tail mixed_names attdefs notation_names
%type <listval> nmtokens attributes
%type <stringval> VersionInfo enc_opt EncodingDecl version_opt
%type <textval> pidata_opt DoctypeName AttName NmTok AttValue EntName SysLit
%type <intval> sd_opt SDDecl modifier
%type <listval> content

%initial-action { beginParse(); }

%%

document
  : prolog { tagweavecallStartDocumentContentHandler(); } element misc_list {
      /* A document stopped from outside the scanner once its root was read builds no tree. */
      if (tw::scannerStopped()) {
        tagweavedelete($1);
        tagweavedelete($3);
        tagweavedelete($4);
        YYABORT;
      }
      tagweavecallEndDocumentContentHandler();
      tagweaveast = madeOf(tagweavenewDocument($1, $3, $4), $1, $3, $4);
    }
  | error {
      /* A syntax error ends the parse at once: no tree, and the rest is not read. A document
       * the scanner stopped leaves the tree pointer alone, as a failed check does. */
      if (tw::scannerStopped()) YYABORT;
      tagweaveast = nullptr;
      YYACCEPT;
    }
  ;

prolog
  : xmldecl_opt misc_list doctype_part_opt {
      $$ = madeOf(tagweavenewProlog($1, $2, $3), $1, $2, $3);
    }
  ;

doctype_part_opt
  : %empty { $$ = nullptr; }
  | doctypedecl misc_list { $$ = madeOf(tagweavenewPair($1, $2), $1, $2); }
  ;

misc_list
  : %empty { $$ = tagweavenewList(); }
  | misc_list Misc { $$ = $1; addOrDelete($$, $2); }
  ;

Misc : Comment | PI ;

xmldecl_opt
  : %empty { $$ = nullptr; }
  | XMLDecl
  ;

XMLDecl
  : XMLDECL_OPEN VersionInfo enc_opt sd_opt CLOSE {
      $$ = madeOf(tagweavenewXMLDecl($2, $3, $4), $2, $3);
    }
  ;

VersionInfo : KW_VERSION EQ VERSION_NUM { $$ = adopt($3); } ;

enc_opt
  : %empty { $$ = nullptr; }
  | EncodingDecl
  ;

EncodingDecl : KW_ENCODING EQ NAME { $$ = adopt($3); } ;

sd_opt
  : %empty { $$ = -1; }
  | SDDecl
  ;

SDDecl
  : KW_STANDALONE EQ NAME {
      $$ = standaloneValue($3);
      std::free($3);
      if ($$ < 0) {
        /* A value lost for want of memory has had its message. */
        if (!tw::scannerStopped())
          std::fputs("\"yes\" or \"no\" required in standalone declaration.", stderr);
        stopParse();
        YYABORT;
      }
    }
  ;

Comment : COMMENT_OPEN COMMENT_TEXT { $$ = ofText(tagweavenewComment, $2); } ;

PI
  : PI_OPEN NAME pidata_opt CLOSE {
      tagweaveString* target = adopt($2);
      tagweaveString* data = $3 ? adopt($3) : nullptr;
      $$ = madeOf(tagweavenewPI(target, data), target, data);
    }
  ;

pidata_opt
  : %empty { $$ = nullptr; }
  | PI_DATA_TEXT
  ;

CDSect : CDATA_OPEN CDATA_TEXT { $$ = ofText(tagweavenewCData, $2); } ;

doctypedecl
  : DOCTYPE_OPEN DoctypeName extpart_opt intsubset_opt CLOSE {
      tagweaveList* markup = $4 ? $4 : tagweavenewList();
      if ($3) {
        /* Declarations of an external part count only when no built-in DTD has the name. */
        if (!staticDTD) {
          tagweaveListIterator it = tw::walker($3);
          while (tagweavehasNext(&it)) addOrDelete(markup, tagweavenext(&it));
          tagweavedeletelight($3, 1);
        } else {
          tagweavedelete($3);
        }
      }
      tagweaveString* name = adopt($2);
      $$ = madeOf(tagweavenewDocTypeDecl(name, nullptr, markup), name, markup);
    }
  ;

DoctypeName
  : NAME {
      $$ = $1;
      tagweaveString name = tw::borrowedKey($1);
      staticDTD = tagweavegetStaticDTD(&name);
    }
  | KW_SYSTEM
  | KW_PUBLIC
  ;

extpart_opt
  : %empty { $$ = nullptr; }
  | ExternalPart
  ;

ExternalPart : external_checked textdecl_opt markupdecls { $$ = $3; } ;

external_checked : ExternalID { checkExternalSubset($1); tagweavedelete($1); } ;

textdecl_opt
  : %empty
  | XMLDECL_OPEN version_opt EncodingDecl CLOSE { tagweavedelete($2); tagweavedelete($3); }
  ;

version_opt
  : %empty { $$ = nullptr; }
  | VersionInfo
  ;

markupdecls
  : %empty { $$ = tagweavenewList(); }
  | markupdecls MarkupDecl { $$ = $1; addOrDelete($$, $2); }
  ;

intsubset_opt
  : %empty { $$ = nullptr; }
  | IntSubset
  ;

IntSubset : LBRACKET intsubset_items RBRACKET { $$ = $2; } ;

intsubset_items
  : %empty { $$ = tagweavenewList(); }
  | intsubset_items MarkupDecl { $$ = $1; addOrDelete($$, $2); }
  | intsubset_items PE_REFERENCE { $$ = $1; }
  ;

MarkupDecl : elementdecl | AttlistDecl | EntityDecl | NotationDecl | PI | Comment ;

elementdecl
  : ELEMENT_OPEN NAME contentspec CLOSE {
      tagweaveString* name = adopt($2);
      $$ = madeOf(tagweavenewElementDecl(name, $3, isExtern), name, $3);
    }
  ;

contentspec
  : NAME {
      $$ = emptyOrAny($1);
      std::free($1);
      if (!$$) {
        /* A name or node lost for want of memory has had its message. */
        if (!tw::scannerStopped()) std::fputs("EMPTY or ANY required.", stderr);
        stopParse();
        YYABORT;
      }
    }
  | Mixed
  | children
  ;

children : group modifier { $$ = withModifier($1, $2); } ;

cp
  : NAME modifier { $$ = withModifier(adopt($1), $2); }
  | group modifier { $$ = withModifier($1, $2); }
  ;

group
  : LPAREN cp RPAREN {
      tagweaveList* list = listWith($2);
      $$ = madeOf(tagweavenewChildrenSeq(list), list);
    }
  | LPAREN cp choice_tail RPAREN {
      addFirstOrDelete($3, $2);
      $$ = madeOf(tagweavenewChildrenAlt($3), $3);
    }
  | LPAREN cp seq_tail RPAREN {
      addFirstOrDelete($3, $2);
      $$ = madeOf(tagweavenewChildrenSeq($3), $3);
    }
  ;

choice_tail
  : BAR cp { $$ = listWith($2); }
  | choice_tail BAR cp { $$ = $1; addOrDelete($$, $3); }
  ;

seq_tail
  : COMMA cp { $$ = listWith($2); }
  | seq_tail COMMA cp { $$ = $1; addOrDelete($$, $3); }
  ;

modifier
  : %empty { $$ = 0; }
  | QMARK { $$ = 1; }
  | STAR { $$ = 2; }
  | PLUS { $$ = 3; }
  ;

Mixed
  : LPAREN KW_PCDATA mixed_names RPAREN STAR {
      tagweavevalidityProperGroupPENesting($3);
      tagweavevalidityNoDuplicateTypes($3);
      addFirstOrDelete($3, tagweavenewPCData());
      tagweaveObject* choice = madeOf(tagweavenewChildrenAlt($3), $3);
      $$ = madeOf(tagweavenewChildrenStar(choice), choice);
    }
  | LPAREN KW_PCDATA RPAREN {
      tagweaveList* list = listWith(tagweavenewPCData());
      $$ = madeOf(tagweavenewChildrenSeq(list), list);
    }
  ;

mixed_names
  : BAR NAME { $$ = listWith(adopt($2)); }
  | mixed_names BAR NAME { $$ = $1; addOrDelete($$, adopt($3)); }
  ;

AttlistDecl
  : ATTLIST_OPEN AttName attdefs CLOSE {
      tagweaveString* name = adopt($2);
      $$ = madeOf(tagweavenewAttlistDecl(name, $3, isExtern), name, $3);
    }
  ;

AttName
  : NAME | KW_CDATA | KW_ID | KW_IDREF | KW_IDREFS | KW_ENTITY | KW_ENTITIES | KW_NMTOKEN
  | KW_NMTOKENS | KW_NOTATION
  ;

attdefs
  : %empty { $$ = tagweavenewList(); }
  | attdefs AttDef { $$ = $1; if ($2) addOrDelete($$, $2); }
  ;

AttDef
  : AttName AttType default_opt {
      if (!tagweavevalidityIDAttributeDefault($2, $3, $1)) {
        std::free($1);
        tagweavedelete($2);
        tagweavedelete($3);
        $$ = nullptr;
      } else {
        tagweaveString* name = adopt($1);
        auto* definition = madeOf(tagweavenewAttDef(name, $2, $3), name, $2, $3);
        tagweavevalidityAttributeDefaultLegal(definition);
        $$ = definition;
      }
    }
  ;

AttType
  : KW_CDATA { std::free($1); $$ = tagweavenewCData(nullptr); }
  | KW_ID { std::free($1); $$ = tagweavenewId(); }
  | KW_IDREF { std::free($1); $$ = tagweavenewIdRef(); }
  | KW_IDREFS { std::free($1); $$ = tagweavenewIdRefs(); }
  | KW_ENTITY { std::free($1); $$ = tagweavenewEntity(); }
  | KW_ENTITIES { std::free($1); $$ = tagweavenewEntities(); }
  | KW_NMTOKEN { std::free($1); $$ = tagweavenewNmToken(); }
  | KW_NMTOKENS { std::free($1); $$ = tagweavenewNmTokens(); }
  | NotationType
  | Enumeration
  ;

NotationType
  : KW_NOTATION LPAREN notation_names RPAREN {
      std::free($1);
      $$ = madeOf(tagweavenewNotationType($3), $3);
    }
  ;

notation_names
  : AttName { $$ = listWith(adopt($1)); }
  | notation_names BAR AttName { $$ = $1; addOrDelete($$, adopt($3)); }
  ;

Enumeration : LPAREN nmtokens RPAREN { $$ = madeOf(tagweavenewEnumeration($2), $2); } ;

nmtokens
  : NmTok { $$ = listWith(adopt($1)); }
  | nmtokens BAR NmTok { $$ = $1; addOrDelete($$, adopt($3)); }
  ;

NmTok : NAME | NMTOKEN_TEXT ;

default_opt
  : %empty { $$ = nullptr; }
  | DefaultDecl
  ;

DefaultDecl
  : KW_REQUIRED { $$ = tagweavenewRequired(); }
  | KW_IMPLIED { $$ = tagweavenewImplied(); }
  | KW_FIXED AttValue { $$ = ofText(tagweavenewFixed, $2); }
  | AttValue { $$ = ofText(tagweavenewAttValue, $1); }
  ;

 /* The references of a value come before the text that closes it: each pushes its
  * replacement text back, to be read into that text. The reduction after a reference
  * needs no lookahead, so the text is pushed back before anything further is read. */
AttValue : attvalue_refs ATT_VALUE_TEXT { $$ = $2; } ;

attvalue_refs
  : %empty
  | attvalue_refs REFERENCE {
      bool expanded = expandAttributeReference($2);
      std::free($2);
      if (!expanded) {
        stopParse();
        YYABORT;
      }
    }
  ;

EntityDecl : GEDecl | PEDecl ;

GEDecl
  : ENTITY_OPEN EntName EntityDef CLOSE {
      if (auto* value = tw::as<tagweaveEntityValue>($3)) tagweaveputGEntity($2, value->value->str);
      tagweaveString* name = adopt($2);
      $$ = madeOf(tagweavenewGEDecl(name, $3, isExtern), name, $3);
    }
  ;

PEDecl
  : ENTITY_OPEN PERCENT EntName PEDef CLOSE {
      if (auto* value = tw::as<tagweaveEntityValue>($4)) tagweaveputPEntity($3, value->value->str);
      tagweaveString* name = adopt($3);
      $$ = madeOf(tagweavenewPEDecl(name, $4, isExtern), name, $4);
    }
  ;

EntName : NAME | KW_SYSTEM | KW_PUBLIC ;

EntityDef
  : EntityValue
  | ExternalID ndata_opt { $$ = madeOf(tagweavenewExternalID($1, $2), $1, $2); }
  ;

PEDef : EntityValue | ExternalID ;

EntityValue : ENTITY_VALUE_TEXT { $$ = ofText(tagweavenewEntityValue, $1); } ;

ndata_opt
  : %empty { $$ = nullptr; }
  | NDataDecl
  ;

NDataDecl
  : KW_NDATA NAME { std::free($1); $$ = ofText(tagweavenewNDataDecl, $2); }
  | KW_NDATA KW_NDATA { std::free($1); $$ = ofText(tagweavenewNDataDecl, $2); }
  ;

ExternalID
  : KW_SYSTEM SysLit { std::free($1); $$ = ofText(tagweavenewSystemExternalID, $2); }
  | KW_PUBLIC PUBID_LITERAL SysLit {
      std::free($1);
      tagweaveString* publicId = adopt($2);
      tagweaveString* systemId = adopt($3);
      $$ = madeOf(tagweavenewPublicExternalID(publicId, systemId), publicId, systemId);
    }
  ;

SysLit : PUBID_LITERAL | SYSTEM_LITERAL ;

NotationDecl
  : NOTATION_OPEN NAME notation_id CLOSE {
      tagweaveString* name = adopt($2);
      tagweavevalidityUniqueNotationName(name);
      $$ = madeOf(tagweavenewNotationDecl(name, $3, isExtern), name, $3);
    }
  ;

notation_id : ExternalID | PublicID ;

PublicID : KW_PUBLIC PUBID_LITERAL { std::free($1); $$ = ofText(tagweavenewPublicID, $2); } ;

element
  : EmptyElemTag
  | STag content ETAG_OPEN ETAG_NAME CLOSE { if (!endElement($4, $2, &$$)) YYABORT; }
  | STag content END_TAG { if (!endElement($3, $2, &$$)) YYABORT; }
  ;

STag
  : STAG_OPEN NAME attributes CLOSE { if (!startTag($2, $3)) YYABORT; }
  | START_TAG { if (!startTag($1, tagweavenewList())) YYABORT; }
  ;

EmptyElemTag
  : STAG_OPEN NAME attributes EMPTY_CLOSE {
      if (!checkElementName($2, $3)) {
        std::free($2);
        tagweavedelete($3);
        YYABORT;
      }
      chooseRootVersion($2, $3, false);
      tw::elementStarted($2, $3);
      tagweaveElement* element = newElement($2, $3, tagweavenewList());
      if (!element) YYABORT;
      tagweavecallStartElementContentHandler(nullptr, nullptr, element->name->str, $3);
      tagweavecallEndElementContentHandler(nullptr, nullptr, element->name->str);
      tw::elementEnded(element);
      $$ = element;
    }
  ;

attributes
  : %empty { $$ = tagweavenewList(); }
  | attributes Attribute { $$ = $1; addOrDelete($$, $2); }
  ;

Attribute
  : NAME EQ AttValue {
      tagweaveString* name = adopt($1);
      tagweaveString* value = adopt($3);
      auto* attribute = madeOf(tagweavenewAttribute(name, value), name, value);
      /* Only a "<" written as such counts, not one from a character reference. */
      if (tw::attributeValueHadLessThan() &&
          !tagweavewellFormednessNoLessThanInAttributeValues(attribute)) {
        tagweavedelete(attribute);
        stopParse();
        YYABORT;
      }
      $$ = attribute;
    }
  ;

 /* The children in document order; a list appends at its kept last cell. A run of character
  * data ends where no piece of it follows. */
content
  : %empty { $$ = tagweavenewList(); }
  | content charrun %prec RUN_END {
      $$ = $1;
      if (tagweaveObject* run = endRun()) appendNode($$, run);
    }
  | content element { $$ = $1; appendNode($$, $2); }
  | content CDSect {
      $$ = $1;
      reportCData($2);
      appendNode($$, $2);
    }
  | content PI { $$ = $1; appendNode($$, $2); }
  | content Comment { $$ = $1; appendNode($$, $2); }
  ;

 /* A run of character data, character references and entity references (whose text has
  * already been pushed back and arrives as further pieces) makes one text. Character data is
  * copied as it comes: the scanner only lends it. */
charrun
  : CHARDATA { beginRun(); appendToRun($1.text, $1.length); }
  | CHARREF { beginRun(); appendReference($1); }
  | REFERENCE { beginRun(); std::free($1); }
  | charrun CHARDATA {
      appendToRun($2.text, $2.length);
      if (!runFits()) YYABORT;
    }
  | charrun CHARREF {
      appendReference($2);
      if (!runFits()) YYABORT;
    }
  | charrun REFERENCE { std::free($2); }
  ;

%%

tagweaveObject* tagweaveast = nullptr;
int tagweaveUserOptions = 0;

namespace {

void beginParse() {
  // The scanner first: memory that runs out from here on stops the document.
  tw::resetScanner();
  tagweaveinit();
  // The entities and the DTD of the previous document are forgotten.
  tagweavedelete(GERTable);
  GERTable = tagweavenewGEReferenceTable();
  tagweavedelete(PERTable);
  PERTable = tagweavenewPEReferenceTable();
  tagweaveclear(validatorStructure);
  tagweaveclear(UETable);
  staticDTD = nullptr;
  isRootElement = 1;
  isExtern = 0;
  parseStopped = false;
  failure.clear();
}

void stopParse() { parseStopped = true; }

tagweaveObject* withModifier(tagweaveObject* particle, int modifier) {
  switch (modifier) {
    case 1:
      return madeOf(tagweavenewChildrenOpt(particle), particle);
    case 2:
      return madeOf(tagweavenewChildrenStar(particle), particle);
    case 3:
      return madeOf(tagweavenewChildrenPlus(particle), particle);
    default:
      return particle;
  }
}

void appendNode(tagweaveList* list, tagweaveObject* node) {
  if (!list || !tw::keepsChild(node) || !tw::addLast(list, node)) tagweavedelete(node);
}

void beginRun() {
  runLength = 0;
  if (runText)
    runText[0] = '\0';
  else
    appendToRun("", 0);
}

void appendToRun(const char* text, std::size_t size) {
  if (!text) return;
  if (runLength + size + 1 > runRoom) {
    std::size_t room = std::max({2 * runRoom, runLength + size + 1, std::size_t{256}});
    auto* grown = static_cast<char*>(tw::allocate(room));
    if (!grown) {
      tw::reportOutOfMemory(__LINE__);
      return;
    }
    if (runText) std::memcpy(grown, runText, runLength + 1);
    std::free(runText);
    runText = grown;
    runRoom = room;
  }
  std::memcpy(runText + runLength, text, size);
  runLength += size;
  runText[runLength] = '\0';
}

void appendReference(int character) {
  std::string text = tw::characterText(character);
  appendToRun(text.data(), text.size());
}

tagweaveObject* endRun() {
  if (!runText) return nullptr;
  tagweavecallCharDataContentHandler(runText, 0, static_cast<int>(runLength));
  // Most runs of a document are the blanks between tags, which no check looks at.
  if (!tw::keepsText(runText)) return nullptr;
  tagweaveString* text = tw::newStringCopy(runText, __LINE__);
  tagweaveObject* node = text ? tagweavenewCharData(text) : nullptr;
  if (!node) tagweavedelete(text);
  return node;
}

void reportCData(const tagweaveObject* section) {
  const auto* cdata = tw::as<tagweaveCData>(section);
  const char* text = cdata && cdata->data && cdata->data->str ? cdata->data->str : nullptr;
  if (text) tagweavecallCharDataContentHandler(text, 0, static_cast<int>(std::strlen(text)));
}

tagweaveList* listWith(tagweaveObject* first) {
  tagweaveList* list = tagweavenewList();
  addOrDelete(list, first);
  return list;
}

bool checkElementName(const char* name, tagweaveList* attributes) {
  // A name is null only after "Out of Memory", which has stopped the document.
  if (name && tagweavewellFormednessUniqueAttSpec(name, attributes)) return true;
  stopParse();
  return false;
}

bool startTag(char* name, tagweaveList* attributes) {
  OpenTag tag{name, attributes};
  if (!checkElementName(name, attributes) ||
      !tw::withinMemory(__LINE__, [&] { openTags.push_back(tag); })) {
    tag.release();
    return false;
  }
  chooseRootVersion(name, attributes, true);
  tw::elementStarted(name, attributes);
  tagweavecallStartElementContentHandler(nullptr, nullptr, name, attributes);
  return true;
}

bool endElement(const char* endName, tagweaveList* content, tagweaveObject** element) {
  tagweavecallEndElementContentHandler(nullptr, nullptr, endName);
  OpenTag tag = openTags.back();
  openTags.pop_back();
  if (!tagweavewellFormednessElementTypeMatch(tag.name, endName)) {
    tag.release();
    tagweavedelete(content);
    stopParse();
    return false;
  }
  tagweaveElement* made = newElement(tag.name, tag.attributes, content);
  *element = made;
  if (!made) return false;
  tw::elementEnded(made);
  return true;
}

void chooseRootVersion(const char* name, tagweaveList* attributes, bool startTag) {
  if (!isRootElement) return;
  isRootElement = 0;
  if (!tw::as<tagweaveMap>(staticDTD)) return;
  const tagweaveString* version = nullptr;
  tagweaveListIterator it = tw::walker(attributes);
  while (!version && tagweavehasNext(&it)) {
    auto* attribute = tw::as<tagweaveAttribute>(tagweavenext(&it));
    if (attribute && attribute->name && std::strcmp(attribute->name->str, "version") == 0)
      version = attribute->value;
  }
  tagweaveObject* entry =
      version ? tagweaveget(static_cast<tagweaveMap*>(staticDTD), version) : nullptr;
  if (entry) {
    staticDTD = entry;
    tagweavesetReferenceTables(entry);
    return;
  }
  staticDTD = nullptr;
  // Without a version attribute there is no version text to show.
  std::fprintf(stderr,
               startTag ? "Unable to retrieve %s dtd version %s.  File content will not be "
                          "validated.\n"
                        : "Unable to retrieve %s dtd version %s.\n",
               tw::shown(name).get(), tw::shown(version ? version->str : "").get());
}

void checkExternalSubset(const tagweaveObject* identifier) {
  if (staticDTD) return;
  // The file is never opened: only a regular file by that name counts as found.
  const auto* system = tw::as<tagweaveSystemExternalID>(identifier);
  struct stat status;
  if (system && system->name && stat(system->name->str, &status) == 0 && S_ISREG(status.st_mode))
    return;
  tagweavefatalError("Unable to find DTD file.");
}

bool expandAttributeReference(const char* name) {
  // A name is null only after "Out of Memory", which has stopped the document.
  if (!name || !tagweavewellFormednessEntityDeclared(name) ||
      !tagweavewellFormednessNoExternalEntityReferences(name) ||
      !tagweavewellFormednessParsedEntity(name))
    return false;
  tw::warnIfUnknownEntity(name);
  // Quotes become character references, so that they cannot close the value.
  char* text = tagweaveattributeQuoteReplacement(tagweavegetGEntity(name));
  int referenceLength = static_cast<int>(std::strlen(name)) + 2;  // "&name;"
  bool expanded = text && tw::expandEntity(name, false, text, referenceLength);
  std::free(text);
  return expanded;
}

// Texts of tokens are null only after "Out of Memory"; they then match nothing.
bool textIs(const char* text, const char* word) { return text && std::strcmp(text, word) == 0; }

int standaloneValue(const char* text) {
  if (textIs(text, "yes")) return 1;
  if (textIs(text, "no")) return 0;
  return -1;
}

tagweaveObject* emptyOrAny(const char* name) {
  if (textIs(name, "EMPTY")) return tagweavenewEmpty();
  if (textIs(name, "ANY")) return tagweavenewAny();
  return nullptr;
}

bool runFits() { return tw::withinTextCap(runLength, tw::kCharacterData); }

// The reason of a parse that built no tree, as parseFailure() gives it. Memory that runs out
// for its text stops the document, and is the reason.
template <class Reason>
void setFailure(Reason reason) {
  try {
    failure = reason();
  } catch (const std::bad_alloc&) {
    tw::reportOutOfMemory(__LINE__);
    failure = tw::kMemoryRanOut;  // short enough to need no allocation
  }
}

}  // namespace

int tagweaveparse() {
  int result = parseDocument();
  // What a stopped parse left open.
  for (OpenTag& tag : openTags) tag.release();
  openTags.clear();
  std::free(runText);
  runText = nullptr;
  runLength = runRoom = 0;
  bool stopped = parseStopped || tw::scannerStopped();
  // A failed check or the scanner has printed why, but for a document in UTF-16 or UTF-32.
  if (const char* encoding = tw::unreadEncoding())
    setFailure([&] { return std::string(encoding) + " documents are not read"; });
  else if (stopped)
    setFailure([] {
      return tw::stoppedFor() ? tw::stoppedFor()
                              : "the parser stopped at line " + std::to_string(tagweaveLineNo);
    });
  return stopped ? 2 : result;
}

int tagweaveerror(const char* s) {
  // A document the scanner stopped has had its message.
  if (tw::scannerStopped()) return 1;
  if (tagweaveUserOptions & tagweaveSyntaxMessages)
    std::fprintf(stderr, "tagweave:%d:%s\n", tagweaveLineNo, s);
  // The parser's stack reaches its depth limit under elements nested too deeply, or, before the
  // root's start tag, under content-model groups of the DTD nested too deeply.
  const char* what = "syntax error";
  if (std::strcmp(s, "memory exhausted") == 0)
    what = isRootElement ? "content-model groups nested too deeply" : "elements nested too deeply";
  else if (yychar == TAGWEAVEEOF)
    what = "unexpected end of the document";
  setFailure([&] { return what + std::string(" at line ") + std::to_string(tagweaveLineNo); });
  return 1;
}

const char* tagweave_detail::parseFailure() { return failure.c_str(); }
