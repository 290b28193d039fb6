Document not read as RNAML: unexpected end of the document at line 62\.
Pairscribe: pair-gc-cut-in-data.rnaml.xml.gz: lib/RnamlReader:[0-9]+: read error: unexpected end of file
