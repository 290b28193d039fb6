Document not read as RNAML: unexpected end of the document at line 283\.
Pairscribe: /dev/stdin: lib/RnamlReader:[0-9]+: read error: unexpected end of file
