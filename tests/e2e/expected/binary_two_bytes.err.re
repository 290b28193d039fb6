Pairscribe: pair-gc-two-bytes.bin: [^
]*file ends before its molecule: no ResidueFactoryMethod tag in binary stream\.
