Pairscribe: [^
]*/damaged-pdb-start\.gz: lib/[A-Za-z]+:[0-9]+: read error: [a-z][a-z/ ]*[a-z]
Pairscribe: [^
]*/damaged-pdb-middle\.gz: lib/[A-Za-z]+:[0-9]+: read error: [a-z][a-z/ ]*[a-z]
Pairscribe: [^
]*/damaged-pdb-trailer\.gz: lib/[A-Za-z]+:[0-9]+: read error: incorrect data check
Pairscribe: [^
]*/damaged-pdb-cut\.gz: lib/[A-Za-z]+:[0-9]+: read error: unexpected end of file
