Pairscribe: [^
]*/damaged-binary-start\.gz: lib/[A-Za-z]+:[0-9]+: read error: [a-z][a-z/ ]*[a-z]
Pairscribe: [^
]*/damaged-binary-middle\.gz: lib/[A-Za-z]+:[0-9]+: read error: [a-z][a-z/ ]*[a-z]
Pairscribe: [^
]*/damaged-binary-trailer\.gz: lib/[A-Za-z]+:[0-9]+: read error: incorrect data check
Pairscribe: [^
]*/damaged-binary-cut\.gz: lib/[A-Za-z]+:[0-9]+: read error: unexpected end of file
