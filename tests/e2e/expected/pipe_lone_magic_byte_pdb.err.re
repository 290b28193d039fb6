Pairscribe: /dev/stdin: lib/Pdbstream:[0-9]+: read error: unexpected end of file
