Pairscribe: [^
]*/damaged-pdb-lone-magic\.gz: lib/Pdbstream:[0-9]+: read error: unexpected end of file
Document not read as RNAML: unexpected end of the document at line 283\.
Pairscribe: [^
]*/damaged-rnaml-lone-magic\.gz: lib/RnamlReader:[0-9]+: read error: unexpected end of file
