// The flat and the indented printer, kind by kind.
#include "printing.h"

#include <algorithm>
#include <cstring>

#include "internal.h"
#include "lists.h"
#include "outputStreams.h"
#include "QuotedBytes.h"
#include "streamFiles.h"

namespace tw = tagweave_detail;

// `null_` keeps a null text apart from an empty one. The escaping can throw bad_alloc; catching it
// here keeps the exception out of the printer and leaves `escaped_` empty.
tw::ShownText::ShownText(const char* text) : null_(!text) {
  try {
    if (text) escaped_ = ribozen::escapeControls(text);
  } catch (const std::bad_alloc&) {
    // Shown empty: the message says less, and the document stops.
    reportOutOfMemory(__LINE__);
  }
}

namespace {

using Stream = tagweavePrintStream;

void put(Stream* ps, const char* text) { tagweaveprintPrintStreamString(ps, text); }
void lineFeed(Stream* ps) { tagweaveprintPrintStreamLn(ps); }

template <class R>
const R& recordOf(const tagweaveObject* obj) {
  return *static_cast<const R*>(obj);
}

// The flat forms of a list's elements, with `separator` between them.
void flatEach(Stream* ps, const tagweaveList* list, const char* separator) {
  tagweaveListIterator it = tw::walker(list);
  // The `first` flag puts the separator only between elements. For example, a, b and c with " | "
  // print as "a | b | c", and an empty list prints nothing.
  for (bool first = true; tagweavehasNext(&it); first = false) {
    if (!first) put(ps, separator);
    tagweaveprintObject(ps, tagweavenext(&it));
  }
}

// Each element of a list in the indented form, after a line feed.
void prettyEachOnNewLine(Stream* ps, const tagweaveList* list, int indent) {
  tagweaveListIterator it = tw::walker(list);
  while (tagweavehasNext(&it)) {
    lineFeed(ps);
    tagweaveprettyPrintAux(ps, tagweavenext(&it), indent);
  }
}

void flatBetween(Stream* ps, const char* before, const tagweaveObject* obj, const char* after) {
  put(ps, before);
  tagweaveprintObject(ps, obj);
  put(ps, after);
}

// A default or entity value: in double quotes when it holds an apostrophe, else in apostrophes.
void quotedValue(Stream* ps, const tagweaveString* value) {
  // The quotes only delimit the value. Its text goes through the escaping string printer, so an
  // apostrophe or double quote inside it is written as a character reference either way.
  const char* quote = tagweaveisQuoted(value) ? "\"" : "'";
  flatBetween(ps, quote, value, quote);
}

// The flag is written as a plain decimal number, 0 or whatever else it holds.
void externFlag(Stream* ps, int isExtern) { tagweaveprintPrintStreamInt(ps, isExtern); }

// "<", the name and each attribute after a space, then "/>" for an element without children
// (false) or ">" (true).
bool startTag(Stream* ps, const tagweaveElement& element) {
  flatBetween(ps, "<", element.name, "");
  tagweaveListIterator attributes = tw::walker(element.attributes);
  while (tagweavehasNext(&attributes)) flatBetween(ps, " ", tagweavenext(&attributes), "");
  // Content that is not a content record counts as having no children, like an empty list. The
  // element is then closed with "/>" and the caller writes neither content nor end tag.
  const auto* content = tw::as<tagweaveContent>(element.content);
  tagweaveListIterator children = tw::walker(content ? content->list : nullptr);
  bool hasChildren = tagweavehasNext(&children);
  put(ps, hasChildren ? ">" : "/>");
  return hasChildren;
}

void endTag(Stream* ps, const tagweaveElement& element) {
  flatBetween(ps, "</", element.name, ">");
}

// The flat form writes the standalone part for every value, "yes" for any but 0; the
// indented form only for the values the declaration can hold, 1 and 0.
void xmlDeclaration(Stream* ps, const tagweaveXMLDecl& decl, bool indented) {
  flatBetween(ps, "<?xml version=\"", decl.version, "\"");
  if (decl.encoding) flatBetween(ps, " encoding=\"", decl.encoding, "\"");
  // For example, with `sddecl` 2 the flat form writes standalone="yes" and the indented form
  // writes no standalone part.
  if (!indented || decl.sddecl == 0 || decl.sddecl == 1)
    put(ps, decl.sddecl ? " standalone=\"yes\"" : " standalone=\"no\"");
  put(ps, "?>");
}

// The flat form ends with a line feed, the indented one starts with one and puts the
// internal subset's declarations two spaces deeper.
void docTypeDeclaration(Stream* ps, const tagweaveDocTypeDecl& decl, bool indented, int indent) {
  if (indented) lineFeed(ps);
  flatBetween(ps, "<!DOCTYPE ", decl.name, "");
  if (decl.externalid) {
    put(ps, " ");
    if (indented)
      tagweaveprettyPrintAux(ps, decl.externalid, 0);
    else
      tagweaveprintObject(ps, decl.externalid);
  }
  // The bracketed internal subset appears only when there is at least one markup declaration.
  tagweaveListIterator it = tw::walker(decl.markupdecl);
  if (tagweavehasNext(&it)) {
    put(ps, " [");
    while (tagweavehasNext(&it)) {
      if (indented)
        tagweaveprettyPrintAux(ps, tagweavenext(&it), indent + 2);
      else
        tagweaveprintObject(ps, tagweavenext(&it));
    }
    put(ps, "]");
  }
  put(ps, ">");
  if (!indented) lineFeed(ps);
}

// An element declaration without the line feed that ends its flat form.
void elementDeclaration(Stream* ps, const tagweaveElementDecl& decl) {
  // The flat form is the name, the content spec, then the extern flag as a number before ">".
  flatBetween(ps, "<!ELEMENT ", decl.name, " ");
  flatBetween(ps, "", decl.contentspec, " ");
  externFlag(ps, decl.isExtern);
  put(ps, ">");
}

void processingInstruction(Stream* ps, const tagweavePI& pi) {
  flatBetween(ps, "<?", pi.pitarget, "");
  if (pi.piparam) flatBetween(ps, " ", pi.piparam, "");
  put(ps, "?>");
}

// This is shared by general and parameter entity declarations, which differ only in `opening`.
void entityDeclaration(Stream* ps, const char* opening, const tagweaveString* name,
                       const tagweaveObject* definition, int isExtern) {
  flatBetween(ps, opening, name, " ");
  tagweaveprintObject(ps, definition);
  externFlag(ps, isExtern);
  put(ps, ">");
}

// A CDATA section; a record without text stands for the attribute type CDATA.
void cdata(Stream* ps, const tagweaveCData& section) {
  if (section.data)
    flatBetween(ps, "<![CDATA[", section.data, "]]>");
  else
    put(ps, "CDATA");
}

// The replacement of a special character, or null for any other.
const char* referenceFor(char c) {
  // The replacements are decimal character references. The terminating '\0', like any other
  // character, gets null, and the escaping loop relies on that to stop.
  switch (c) {
    case '"':
      return "&#34;";
    case '&':
      return "&#38;";
    case '\'':
      return "&#39;";
    case '<':
      return "&#60;";
    case '>':
      return "&#62;";
    default:
      return nullptr;
  }
}

}  // namespace

void tagweaveprintEscapedString(tagweavePrintStream* ps, const tagweaveString* s) {
  const auto* string = tw::as<tagweaveString>(s);
  if (!string || !string->str) return;
  const char* run = string->str;  // ordinary characters not yet written
  // `run` marks the start of ordinary characters not yet written. Each special character, or the
  // terminator, flushes the run and then writes the reference. For example, "a<b" writes "a",
  // "&#60;", and finally "b" at the terminator.
  for (const char* c = run;; ++c) {
    const char* reference = referenceFor(*c);
    // An ordinary character is skipped. The terminator falls through because it has no reference
    // and is zero.
    if (!reference && *c) continue;
    tw::writeInPieces(ps, run, c - run);
    if (!*c) return;
    put(ps, reference);
    run = c + 1;
  }
}

int tagweaveisQuoted(const tagweaveString* s) {
  const auto* string = tw::as<tagweaveString>(s);
  // Gives 0 for a record that is not a string or a string without text.
  return string && string->str && std::strchr(string->str, '\'') ? 1 : 0;
}

void tagweaveindentPrint(tagweavePrintStream* ps, int indent) {
  static const char kSpaces[] = "                                ";
  constexpr int kChunk = sizeof kSpaces - 1;
  // Spaces are written in chunks of 32. For example, an indent of 70 writes 32, 32 and 6. An
  // indent of zero or less writes nothing.
  for (; indent > 0; indent -= kChunk)
    tagweavewritePrintStream(ps, kSpaces, std::min(indent, kChunk));
}

void tagweaveprintObject(tagweavePrintStream* ps, const tagweaveObject* obj) {
  if (!obj) return;
  switch (obj->tag) {
    // Following the tail in a loop instead of recursing keeps long chains from deepening the
    // stack. For example, pair(a, pair(b, c)) prints "a b c", while a chain ending in a null tail
    // prints a trailing space.
    case tagweavepair: {  // head, a space, tail: along the chain in a loop
      const tagweaveObject* rest = obj;
      for (const tagweavePair* pair; (pair = tw::as<tagweavePair>(rest)); rest = pair->tail)
        flatBetween(ps, "", pair->head, " ");
      tagweaveprintObject(ps, rest);
      return;
    }
    case tagweavedocument: {
      const auto& document = recordOf<tagweaveDocument>(obj);
      tagweaveprintObject(ps, document.prolog);
      tagweaveprintObject(ps, document.element);
      flatEach(ps, document.misc, "");
      lineFeed(ps);
      return;
    }
    case tagweaveprolog: {
      const auto& prolog = recordOf<tagweaveProlog>(obj);
      tagweaveprintObject(ps, prolog.xmldecl);
      flatEach(ps, prolog.misc1, "");
      tagweaveprintObject(ps, prolog.dtddecl);
      flatEach(ps, prolog.misc2, "");
      lineFeed(ps);
      return;
    }
    case tagweaveelement: {
      const auto& element = recordOf<tagweaveElement>(obj);
      // Without children, startTag has already written "/>", so neither content nor end tag
      // follows.
      if (!startTag(ps, element)) return;
      tagweaveprintObject(ps, element.content);
      endTag(ps, element);
      return;
    }
    case tagweavelist:
      put(ps, "(");
      flatEach(ps, static_cast<const tagweaveList*>(obj), " ");
      put(ps, ")");
      return;
    // The character data is printed through its string, so its special characters are escaped.
    case tagweavechardata:
      tagweaveprintObject(ps, recordOf<tagweaveCharData>(obj).str);
      return;
    case tagweavestring:
      tagweaveprintEscapedString(ps, static_cast<const tagweaveString*>(obj));
      return;
    case tagweavecomment:
      flatBetween(ps, "<!--", recordOf<tagweaveComment>(obj).str, "-->");
      lineFeed(ps);
      return;
    case tagweavepi:
      processingInstruction(ps, recordOf<tagweavePI>(obj));
      return;
    case tagweavecdata:
      cdata(ps, recordOf<tagweaveCData>(obj));
      lineFeed(ps);
      return;
    case tagweavexmldecl:
      xmlDeclaration(ps, recordOf<tagweaveXMLDecl>(obj), false);
      return;
    case tagweavedoctypedecl:
      docTypeDeclaration(ps, recordOf<tagweaveDocTypeDecl>(obj), false, 0);
      return;
    case tagweavepereference:
      flatBetween(ps, "%", recordOf<tagweavePEReference>(obj).name, ";");
      lineFeed(ps);
      return;
    case tagweaveattribute: {
      const auto& attribute = recordOf<tagweaveAttribute>(obj);
      flatBetween(ps, "", attribute.name, "=\"");
      flatBetween(ps, "", attribute.value, "\"");
      return;
    }
    case tagweavecontent:
      flatEach(ps, recordOf<tagweaveContent>(obj).list, "");
      lineFeed(ps);
      return;
    case tagweaveelementdecl:
      elementDeclaration(ps, recordOf<tagweaveElementDecl>(obj));
      lineFeed(ps);
      return;
    // The flat EMPTY and #REQUIRED carry a line feed of their own, which the indented forms leave
    // out.
    case tagweaveempty:
      put(ps, "EMPTY\n");
      return;
    case tagweaveany:
      put(ps, "ANY");
      return;
    case tagweavechildrenopt:
      flatBetween(ps, "", recordOf<tagweaveChildrenOpt>(obj).child, "?");
      return;
    case tagweavechildrenstar:
      flatBetween(ps, "", recordOf<tagweaveChildrenStar>(obj).child, "*");
      return;
    case tagweavechildrenplus:
      flatBetween(ps, "", recordOf<tagweaveChildrenPlus>(obj).child, "+");
      return;
    case tagweavechildrenalt:
      put(ps, "(");
      flatEach(ps, recordOf<tagweaveChildrenAlt>(obj).childlist, " | ");
      put(ps, ")");
      return;
    case tagweavechildrenseq:
      put(ps, "(");
      flatEach(ps, recordOf<tagweaveChildrenSeq>(obj).childlist, ", ");
      put(ps, ")");
      return;
    case tagweavepcdata:
      put(ps, "#PCDATA");
      return;
    // Each attribute definition prints with a leading space, so none is needed after the list
    // name.
    case tagweaveattlistdecl: {
      const auto& decl = recordOf<tagweaveAttlistDecl>(obj);
      flatBetween(ps, "<!ATTLIST ", decl.name, "");
      flatEach(ps, decl.attdefs, "");
      externFlag(ps, decl.isExtern);
      put(ps, ">");
      return;
    }
    case tagweaveattdef: {
      const auto& definition = recordOf<tagweaveAttDef>(obj);
      flatBetween(ps, " ", definition.name, " ");
      flatBetween(ps, "", definition.attType, " ");
      tagweaveprintObject(ps, definition.defaultDecl);
      return;
    }
    case tagweaveid:
      put(ps, "ID");
      return;
    case tagweaveidref:
      put(ps, "IDREF");
      return;
    case tagweaveidrefs:
      put(ps, "IDREFS");
      return;
    case tagweaveentity:
      put(ps, "ENTITY");
      return;
    case tagweaveentities:
      put(ps, "ENTITIES");
      return;
    case tagweavenmtoken:
      put(ps, "NMTOKEN");
      return;
    case tagweavenmtokens:
      put(ps, "NMTOKENS");
      return;
    case tagweavenotationtype:
      put(ps, "NOTATION (");
      flatEach(ps, recordOf<tagweaveNotationType>(obj).names, " | ");
      put(ps, ")");
      return;
    case tagweaveenumeration:
      put(ps, "(");
      flatEach(ps, recordOf<tagweaveEnumeration>(obj).nmTokens, " | ");
      put(ps, ")");
      return;
    case tagweaverequired:
      put(ps, "#REQUIRED\n");
      return;
    case tagweaveimplied:
      put(ps, "#IMPLIED");
      return;
    case tagweavefixed:
      put(ps, "#FIXED ");
      quotedValue(ps, recordOf<tagweaveFixed>(obj).attribute);
      return;
    case tagweaveattvalue:
      quotedValue(ps, recordOf<tagweaveAttValue>(obj).attribute);
      return;
    // A character reference is written as the character itself, not as a reference.
    case tagweavecharref:
      tagweaveprintPrintStreamChar(ps, recordOf<tagweaveChar>(obj).cr);
      return;
    case tagweaveentityref:
      flatBetween(ps, "&", recordOf<tagweaveEntityRef>(obj).name, ";");
      return;
    case tagweavegedecl: {
      const auto& decl = recordOf<tagweaveGEDecl>(obj);
      entityDeclaration(ps, "<!ENTITY ", decl.name, decl.entityDef, decl.isExtern);
      return;
    }
    case tagweavepedecl: {
      const auto& decl = recordOf<tagweavePEDecl>(obj);
      entityDeclaration(ps, "<!ENTITY % ", decl.name, decl.peDef, decl.isExtern);
      return;
    }
    case tagweaveentityvalue:
      quotedValue(ps, recordOf<tagweaveEntityValue>(obj).value);
      return;
    // The optional NDATA part prints its own leading " NDATA ".
    case tagweaveexternalid: {
      const auto& id = recordOf<tagweaveExternalID>(obj);
      tagweaveprintObject(ps, id.id);
      tagweaveprintObject(ps, id.ndata);
      return;
    }
    case tagweavesystemexternalid:
      flatBetween(ps, "SYSTEM \"", recordOf<tagweaveSystemExternalID>(obj).name, "\"");
      return;
    case tagweavepublicexternalid: {
      const auto& id = recordOf<tagweavePublicExternalID>(obj);
      flatBetween(ps, "PUBLIC \"", id.Public, "\" ");
      flatBetween(ps, "\"", id.system, "\"");
      return;
    }
    case tagweavendatadecl:
      flatBetween(ps, " NDATA ", recordOf<tagweaveNDataDecl>(obj).name, "");
      return;
    case tagweavenotationdecl: {
      const auto& decl = recordOf<tagweaveNotationDecl>(obj);
      flatBetween(ps, "<!NOTATION ", decl.name, " ");
      flatBetween(ps, "", decl.id, " ");
      externFlag(ps, decl.isExtern);
      put(ps, ">");
      return;
    }
    case tagweavepublicid:
      flatBetween(ps, "PUBLIC \"", recordOf<tagweavePublicID>(obj).name, "\"");
      return;
    // A map prints as its entries, each in the form "(key,value)", with ", " between them, inside
    // square brackets.
    case tagweavemap:
      put(ps, "[");
      flatEach(ps, recordOf<tagweaveMap>(obj).assoc, ", ");
      put(ps, "]");
      return;
    case tagweavemapentry: {
      const auto& entry = recordOf<tagweaveMapEntry>(obj);
      flatBetween(ps, "(", entry.key, ",");
      flatBetween(ps, "", entry.value, ")");
      return;
    }
    default:  // iterators, streams and unknown kinds print nothing
      return;
  }
}

// The result is 1 when the printed item ends at line level, so a following markup sibling starts a
// new line. It is 0 when the item is running text that the next output continues. The content
// case, the element case and tagweaveprettyPrintObject all decide on line feeds by this result.
int tagweaveprettyPrintAux(tagweavePrintStream* ps, const tagweaveObject* obj, int indent) {
  if (!obj) return 0;
  switch (obj->tag) {
    // The pair gives back the result of whatever ends its chain.
    case tagweavepair: {  // head, a space, tail; the flag is the tail's
      const tagweaveObject* rest = obj;
      for (const tagweavePair* pair; (pair = tw::as<tagweavePair>(rest)); rest = pair->tail) {
        tagweaveprettyPrintAux(ps, pair->head, indent);
        put(ps, " ");
      }
      return tagweaveprettyPrintAux(ps, rest, indent);
    }
    // The root element goes on a new line after the prolog, and each trailing misc item on a new
    // line of its own.
    case tagweavedocument: {
      const auto& document = recordOf<tagweaveDocument>(obj);
      tagweaveprettyPrintAux(ps, document.prolog, indent);
      lineFeed(ps);
      tagweaveprettyPrintAux(ps, document.element, indent);
      prettyEachOnNewLine(ps, document.misc, indent);
      return 1;
    }
    case tagweaveprolog: {
      const auto& prolog = recordOf<tagweaveProlog>(obj);
      tagweaveprettyPrintAux(ps, prolog.xmldecl, indent);
      prettyEachOnNewLine(ps, prolog.misc1, indent);
      lineFeed(ps);
      tagweaveprettyPrintAux(ps, prolog.dtddecl, indent);
      prettyEachOnNewLine(ps, prolog.misc2, indent);
      return 1;
    }
    case tagweaveelement: {
      const auto& element = recordOf<tagweaveElement>(obj);
      if (startTag(ps, element)) {
        // Children go two spaces deeper. If the content ended at line level, the end tag goes on a
        // new line at the element's own indent. For example, <a><b/></a> prints "<a>", a line
        // feed, two spaces, "<b/>", a line feed and "</a>", while <a>hi</a> stays on one line
        // because the text gives 0.
        if (tagweaveprettyPrintAux(ps, element.content, indent + 2)) {
          lineFeed(ps);
          tagweaveindentPrint(ps, indent);
        }
        endTag(ps, element);
      }
      return 1;
    }
    case tagweavecontent: {
      // A child of markup starts a new line when its elder sibling ended one; running text
      // stays where it is.
      int endedLine = 1;
      tagweaveListIterator it = tw::walker(recordOf<tagweaveContent>(obj).list);
      while (tagweavehasNext(&it)) {
        const tagweaveObject* child = tagweavenext(&it);
        if (endedLine && !tw::as<tagweaveCharData>(child)) {
          lineFeed(ps);
          tagweaveindentPrint(ps, indent);
        }
        endedLine = tagweaveprettyPrintAux(ps, child, indent);
      }
      return endedLine;
    }
    // A list prints in its flat form and counts as ending at line level.
    case tagweavelist:
      tagweaveprintObject(ps, obj);
      return 1;
    // Unlike the flat form, the indented form writes no line feed after a parameter entity
    // reference and gives 0.
    case tagweavepereference:
      flatBetween(ps, "%", recordOf<tagweavePEReference>(obj).name, ";");
      return 0;
    // Comments and processing instructions start a new line before them instead of ending one
    // after them.
    case tagweavecomment:
      lineFeed(ps);
      flatBetween(ps, "<!--", recordOf<tagweaveComment>(obj).str, "-->");
      return 1;
    case tagweavepi:
      lineFeed(ps);
      processingInstruction(ps, recordOf<tagweavePI>(obj));
      return 1;
    // A CDATA section starts a new line but gives 0, so what follows stays on its line. A record
    // without text, the attribute type CDATA, prints in place.
    case tagweavecdata: {
      const auto& section = recordOf<tagweaveCData>(obj);
      if (section.data) lineFeed(ps);
      cdata(ps, section);
      return 0;
    }
    case tagweavexmldecl:
      xmlDeclaration(ps, recordOf<tagweaveXMLDecl>(obj), true);
      return 1;
    case tagweavedoctypedecl:
      docTypeDeclaration(ps, recordOf<tagweaveDocTypeDecl>(obj), true, indent);
      return 1;
    // The helper is used instead of the flat case because the flat case appends a line feed.
    case tagweaveelementdecl:
      lineFeed(ps);
      tagweaveindentPrint(ps, indent);
      elementDeclaration(ps, recordOf<tagweaveElementDecl>(obj));
      return 1;
    // The flat forms of these four declarations end without a line feed, so the flat printer
    // serves after the new line and indent.
    case tagweaveattlistdecl:
    case tagweavegedecl:
    case tagweavepedecl:
    case tagweavenotationdecl:
      lineFeed(ps);
      tagweaveindentPrint(ps, indent);
      tagweaveprintObject(ps, obj);
      return 1;
    case tagweaveempty:
      put(ps, "EMPTY");
      return 1;
    case tagweaverequired:
      put(ps, "#REQUIRED");
      return 1;
    case tagweaveimplied:
      put(ps, "#IMPLIED");
      return 1;
    // Anything else prints in the flat form and counts as running text, including character data,
    // strings and references.
    default:  // the flat form inside running text; nothing for iterators and streams
      tagweaveprintObject(ps, obj);
      return 0;
  }
}

void tagweaveprettyPrintObject(tagweavePrintStream* ps, const tagweaveObject* obj) {
  // A final line feed is written only when the output ended at line level.
  if (tagweaveprettyPrintAux(ps, obj, 0)) lineFeed(ps);
}

namespace {

void printOnFile(FILE* f, const tagweaveObject* obj,
                 void (*printer)(tagweavePrintStream*, const tagweaveObject*)) {
  // The file output stream wraps `f` for the length of one print.
  tagweaveFileOutputStream* file = tagweavenewFileOutputStreamFILE(f);
  if (!file) return;
  tagweavePrintStream* ps = tagweavenewPrintStream(file);
  // If the print stream cannot be built, the file stream is deleted alone; `f` is not closed.
  if (!ps) {
    tagweavedeleteFileOutputStream(file);
    return;
  }
  printer(ps, obj);
  // Nothing here flushes `f`, so output may still sit in its buffer when this returns.
  tagweavedeletePrintStream(ps);  // the file output stream goes with it, `f` stays open
}

}  // namespace

void tagweaveprint(FILE* f, const tagweaveObject* obj) { printOnFile(f, obj, tagweaveprintObject); }

void tagweaveprettyPrint(FILE* f, const tagweaveObject* obj) {
  printOnFile(f, obj, tagweaveprettyPrintObject);
}
