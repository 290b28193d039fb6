#!/usr/bin/env bash
# Writes on standard output a large PDB model made of copies of one real structure:
#   bench/make_large_model.sh SOURCE.pdb COPIES
# Each copy keeps the source's atom and residue records (water left out), gets its own
# chain and residue numbers and is moved to its own cell of a near-cubic grid. Chains are the
# 62 one-character identifiers A-Z, a-z, 0-9; from the 63rd copy on they are used again with
# residue numbers shifted by 1000 per round (at most 9 rounds, 558 copies), so that every
# residue keeps an identifier of its own. The first 62 copies are the same whatever the
# count. The cells are 10 angstroms wider than the source on every axis, so no two copies
# come within the contact cutoff, and the model is as compact as a real large one.
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 SOURCE.pdb COPIES" >&2
  exit 1
fi
src=$1
copies=$2
chains=ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789
max=$((${#chains} * 9))
if ! [[ $copies =~ ^[0-9]+$ ]] || [ "$copies" -lt 1 ] || [ "$copies" -gt "$max" ]; then
  echo "$0: COPIES must be 1 to $max" >&2
  exit 1
fi

# Only the first model of the source; records of water are dropped.
awk -v copies="$copies" -v chains="$chains" '
  /^ENDMDL/ { exit }
  /^(ATOM  |HETATM)/ && substr($0, 18, 3) != "HOH" {
    line[n++] = $0
    for (a = 0; a < 3; a++) {
      c = substr($0, 31 + 8 * a, 8) + 0
      if (n == 1 || c < lo[a]) lo[a] = c
      if (n == 1 || c > hi[a]) hi[a] = c
    }
  }
  END {
    if (n == 0) { print "no atom record in the source" > "/dev/stderr"; exit 1 }
    side = 1
    while (side * side * side < copies) side++
    for (a = 0; a < 3; a++) step[a] = hi[a] - lo[a] + 10
    serial = 0
    for (k = 0; k < copies; k++) {
      cell[0] = k % side; cell[1] = int(k / side) % side; cell[2] = int(k / (side * side))
      chain = substr(chains, k % length(chains) + 1, 1)
      shift = int(k / length(chains)) * 1000
      for (i = 0; i < n; i++) {
        l = line[i]
        number = substr(l, 23, 4)
        if (shift > 0) number = sprintf("%4d", number + shift)
        out = sprintf("%-6s%5d%s%s%s%s", substr(l, 1, 6), serial % 99999 + 1,
                      substr(l, 12, 10), chain, number, substr(l, 27, 4))
        for (a = 0; a < 3; a++)
          out = out sprintf("%8.3f", substr(l, 31 + 8 * a, 8) - lo[a] + cell[a] * step[a])
        print out substr(l, 55)
        serial++
      }
      printf "TER\n"
    }
    print "END"
  }' "$src"
