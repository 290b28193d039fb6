Pairscribe: [^
]*/damaged-binary-lone-magic\.gz: lib/[A-Za-z]+:[0-9]+: read error: unexpected end of file
