Pairscribe: [^
]*/damaged-rnaml-start\.gz: lib/[A-Za-z]+:[0-9]+: read error: [a-z][a-z/ ]*[a-z]
Pairscribe: [^
]*/damaged-rnaml-middle\.gz: lib/[A-Za-z]+:[0-9]+: read error: [a-z][a-z/ ]*[a-z]
Pairscribe: [^
]*/damaged-rnaml-trailer\.gz: lib/[A-Za-z]+:[0-9]+: read error: incorrect data check
(Document not read as RNAML: [^
]*\.
)?Pairscribe: [^
]*/damaged-rnaml-cut\.gz: lib/[A-Za-z]+:[0-9]+: read error: unexpected end of file
