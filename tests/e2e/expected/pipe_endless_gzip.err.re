Pairscribe: /dev/stdin: lib/Pdbstream:[0-9]+: read failed: line 1 longer than 1048576 characters
