Pairscribe: pair-gc-nan.bin: [^
]*corrupted atom data in input binary stream \(coordinate not a finite number\)
