// Declarations written in DTD notation, compiled into the nodes of a validator map: a content
// model as it stands in an element type declaration, and attribute definitions as they stand
// in an attribute-list declaration. A built-in DTD keeps its declarations as such texts, a
// table that reads like the DTD itself, instead of code that builds every node by hand.
//
// The notation is the DTD's own, with blanks allowed between any two tokens:
//   content model   EMPTY | ANY | group, where a group is "(" particles joined by "," or by
//                   "|" ")" and a particle is a name, #PCDATA or a group, each optionally
//                   followed by "?", "*" or "+"; "(x)" is a sequence of one particle
//   definitions     any number of: name type default, where type is CDATA, ID, IDREF, IDREFS,
//                   ENTITY, ENTITIES, NMTOKEN, NMTOKENS, NOTATION (n1|n2...) or (t1|t2...),
//                   and default is #REQUIRED, #IMPLIED, #FIXED "value" or "value" (quotes
//                   may also be apostrophes)
#pragma once

#include "lists.h"

// The content model node of `text`; null when the text does not follow the notation
// or memory runs out (after "Out of Memory").
tagweaveObject* tagweavecompileContentModel(const char* text);

// Puts the definitions of `text` into the attribute map `attributes` (name -> pair (type .
// default)), in front of the entries it holds, so that the map iterates over them in written
// order; a name defined before (earlier in the text or in the map) keeps that definition. 1 on success; 0 when the text does not follow
// the notation (the map is then left as it was) or memory runs out (definitions may be missing).
int tagweavecompileAttributeDefinitions(tagweaveMap* attributes, const char* text);
