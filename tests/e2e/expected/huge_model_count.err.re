Pairscribe: huge-model-count.bin: [^
]*read failure, [0-9]+ to go\.
