Pairscribe: truncated.pdb.gz: [^
]+
