// The RNAML document model: one plain record per RNAML element, over the XML engine's lists
// and element trees. Include this header for all of it.
//
//   records.def   the one table of the 73 record kinds and their fields, from which the record
//                 structs, their families of functions and the dispatchers are stamped
//   object.h      the kind tag, the header every record begins with, its operations, and the
//                 dispatchers rnamldelete, rnamlclone, rnamlequals and rnamltoXML
//   records.h     the records and their families (rnamlnewAtom, rnamlgetAtomX, ...)
//   contentHandler.h  the parser's callbacks that build the records of a document
//   unmarshaller.h    a document read into records, validated on request
//   marshaller.h      records written back as a document
//
// Records own what they hold: texts, children, list elements. Ownership passes to a record
// with the setter or adder that accepts a child; the root of a document owns the whole tree.
// Failed allocations report "Out of memory" through the engine's internal-error printer with
// the record's module ("tagweave/rnaml/atom") and yield null; nothing else prints.
#pragma once

#include "records.h"
#include "contentHandler.h"
#include "unmarshaller.h"
#include "marshaller.h"

// Makes the XML engine ready for RNAML: its global tables, and the built-in RNAML 1.1 DTD
// registered under the name "rnaml" once per run. False when memory ran out for the DTD or
// the tables (said by the engine): the DTD is then not registered, and a later call tries
// again.
bool rnamlinit();
