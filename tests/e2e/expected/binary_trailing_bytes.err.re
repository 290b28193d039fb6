Pairscribe: pair-gc-trailing-bytes.bin: [^
]*unexpected data after the molecule in 'pair-gc-trailing-bytes.bin'
