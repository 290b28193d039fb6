// Writing records back as an RNAML document: the whole document tree of a root record (the
// XML declaration, the RNAML document type declaration and the root element), and the
// marshaller record (records.def), which prints it, validated first and indented on request.
#pragma once

#include <cstdio>

#include "records.h"

// The base of the system identifier of the written documents' DOCTYPE, a build setting
// (PAIRSCRIBE_RNAML_DTD_LOCATION); "/rnaml/current/rnaml.dtd" follows it. Nothing reads it.
extern const char rnamlDTDLocation[];

// A new prolog: <?xml version="1.0"?> and <!DOCTYPE rnaml SYSTEM "<location>/rnaml/current/
// rnaml.dtd">; null when memory runs out.
tagweaveProlog* rnamlbuildProlog();
// A new document of the root record, the caller's to delete; null for any other record. A root
// that cannot be converted leaves the document without element.
tagweaveDocument* rnamltoXMLDocument(const rnamlRnaml* rnaml);

// Prints the document of `rnaml` on the print stream, or on an open system file (neither
// flushed nor closed). errno EINVAL, and nothing printed, for records of other kinds, a
// stream that is not a print stream of the engine or a null file.
void rnamlmarshallMarshallerStream(rnamlMarshaller* marshaller, const rnamlRnaml* rnaml,
                                   tagweavePrintStream* ps);
void rnamlmarshallMarshaller(rnamlMarshaller* marshaller, const rnamlRnaml* rnaml, FILE* f);
