// The RNAML 1.1 DTD built into the program, in the engine's compiled form (the layout of
// referenceTables.h): RNAML documents are validated against it, never against a DTD file.
// Each builder makes fresh tables that the caller owns; rnamlinit enters them in the engine's
// static DTD table under "rnaml", version "1.1".
#pragma once

#include "tagweave.h"

// The validator map of the 124 element declarations: element name -> pair (content
// model . attribute map). Every element has an attribute map, empty when it declares
// no attribute; the maps iterate in declaration order.
tagweaveMap* buildrnaml_1_1Ast();
// The general entities amp, lt, gt, apos and quot, iterated in that order.
tagweaveMap* buildrnaml_1_1GERTable();
// No unparsed entities: a new empty map.
tagweaveMap* buildrnaml_1_1UEM();
