Pairscribe: pair-gc-no-trailer.bin.gz: [^
]*unexpected end of file
