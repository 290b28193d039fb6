Pairscribe: huge-vertex-count.bin: [^
]*read failure, [0-9]+ to go\.
