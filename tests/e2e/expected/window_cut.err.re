Pairscribe: [^
]*/cut-pdb-window\.gz: lib/Pdbstream:[0-9]+: read error: unexpected end of file
Document not read as RNAML: unexpected end of the document at line 469\.
Pairscribe: [^
]*/cut-rnaml-window\.gz: lib/RnamlReader:[0-9]+: read error: unexpected end of file
