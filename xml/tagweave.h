// tagweave: the XML engine that reads RNAML documents (and writes them).
//
// The engine is procedural by design: plain records that begin with a kind tag, and free
// functions named tagweave + verb + type that check the tag before they touch a field.
// Include this header for all of it. Its layers, each building on those above:
//
//   kinds.def         the one table of the 59 record kinds and their fields; the record
//                     structs, constructors, accessors and the copy/equality/deletion
//                     dispatch are all stamped from it (kindMacros.h holds the stamping
//                     helpers). A new field or kind is a new line there.
//   records.h         the kind tag, the records, their constructors and accessors, strings
//                     and text helpers, internal errors, tagweaveinit/tagweavedestroy
//                     (defined apart, in init.cc, over the tables below).
//   lists.h           lists, maps, iterators and the string-keyed reference tables.
//   operations.h      tagweaveclone, tagweaveequals, tagweavedelete(light) on any record,
//                     and the element helpers of the document tree.
//   referenceTables.h the global DTD, entity and ID tables.
//   constraints.h     the well-formedness and validity checks, their messages and state.
//   inputStreams.h    the file and gzip input streams the scanner reads.
//   outputStreams.h   the file, gzip and print output streams.
//   printing.h        the flat and the indented printer of any record.
//   contentHandlers.h the callbacks the parser reports a document to.
//   scanner.h         the scanner (generated from scanner.l) and its text helpers.
//   parser.h          the parser (generated from parser.y): a document into a tree.
//   validator.h       validation of a document tree against a built-in DTD.
//   dtdText.h         content models and attribute definitions read from DTD notation.
//   textHash.h        the hash of the tables keyed by a document's names, under a key drawn
//                     at random once per process.
//
// Ownership: a record owns what its fields point to, a list its elements, a map its entries;
// constructors and adders adopt what they are given; setters never free the value they
// replace; iterators own nothing; streams are closed and freed only by their own functions.
// Errors: internal errors are printed as ":file:line: message" on standard error and the run
// goes on; a failed allocation reports "Out of Memory" and yields null. The stream functions
// print nothing: they return -1 or null and set errno. internal.h (with streamFiles.h) is for
// the engine's own modules (and its tests) only. The data of a parse passes through global
// variables: xml/README.md lists them, with who sets, reads and clears each.
#pragma once

#include "records.h"
#include "lists.h"
#include "operations.h"
#include "referenceTables.h"
#include "constraints.h"
#include "inputStreams.h"
#include "outputStreams.h"
#include "printing.h"
#include "contentHandlers.h"
#include "scanner.h"
#include "parser.h"
#include "validator.h"
#include "dtdText.h"
#include "textHash.h"
