Pairscribe: /dev/zero: [^
]*read failed: line 1 longer than 1048576 characters
