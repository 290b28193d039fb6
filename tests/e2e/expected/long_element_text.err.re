The document has more than 16 MiB of text in one element\.
Document not read as RNAML: the parser stopped at line 278529\.
Pairscribe: [^
]*/long-coordinates\.xml: no structure read\.
