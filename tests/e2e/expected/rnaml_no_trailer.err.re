Pairscribe: pair-gc-no-trailer.rnaml.xml.gz: lib/RnamlReader:[0-9]+: read error: unexpected end of file
