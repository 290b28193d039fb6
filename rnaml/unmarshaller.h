// Reading an RNAML document into records. An unmarshaller record (records.def) holds one
// setting, whether each document is validated against the built-in DTD once parsed; making
// one prepares the engine for RNAML and switches its validity warnings and well-formedness
// messages on for the rest of the run.
#pragma once

#include <cstdio>

#include "records.h"

// Parses the document of `is` with the content handlers and returns its root, which the
// caller owns; null when the input is not a well-formed document with an RNAML root, or the
// handlers stopped. An input that began with markup and gives no root gets one line on
// standard error saying why ("Document not read as RNAML: syntax error at line 12."), unless
// the scanner gave up on it with its own message or it stopped at damaged gzip data, whose
// reason the caller gives; one that did not (a PDB file) gets none, unless memory ran out
// ("... memory ran out."), as does every input, unread, while the DTD is missing (memory ran
// out for it: rnamlinit). Validation only prints its warnings. errno EINVAL for a record of
// another kind or a stream that is not an input stream of the engine. The stream stays the
// caller's, and the engine's input until the next parse.
rnamlRnaml* rnamlunmarshallUnmarshallerStream(rnamlUnmarshaller* um, tagweaveInputStream* is);
// The same from an open system file, which is left open (errno EINVAL for a null file).
rnamlRnaml* rnamlunmarshallUnmarshaller(rnamlUnmarshaller* um, FILE* f);
