#!/bin/sh
# Runs the tool through a pipe under limits of its address space from 20 MB (below, the thread
# that reads the pipe cannot start) on documents generated here: GNRA.rnaml.xml with its model
# 500 times at coordinates drawn at random (10 MB; 1.3 MB as gzip, so that the bytes kept of
# the pipe still grow while the read takes memory), as gzip and plain, and GNRA.pdb as 600
# models. Memory may run out anywhere: in the read, for the bytes kept, in the report. Each run
# must end with status 0, or with status 3 and a last line that says memory ran out (the tool's
# own; for an RNAML document, also the reader's followed by the PDB reader's "no structure
# read."), never with the line of a cut file. Then the test build whose replay cap is 1 MiB
# reads a document behind 29 MB of comments through a pipe, under a limit that keeping those
# bytes would exceed: past the cap nothing more is kept, and the document reads whole.
#   pipe_memory_limits.sh PROG SMALL_CAP_PROG DATA
prog=$1 smallCap=$2 data=$3
dir=$(mktemp -d) || exit 125
trap 'rm -r "$dir"' EXIT
awk 'BEGIN { srand(61) }
  NR < 7 { print; next }
  NR <= 562 { model[++m] = $0; next }
  { rest[++r] = $0 }
  END {
    for (i = 0; i < 500; ++i)
      for (j = 1; j <= m; ++j)
        if (model[j] ~ /<coordinates>/)
          printf "            <coordinates>%.6f %.6f %.6f</coordinates>\n",
                 rand() * 200 - 100, rand() * 200 - 100, rand() * 200 - 100
        else
          print model[j]
    for (j = 1; j <= r; ++j) print rest[j]
  }' "$data/GNRA.rnaml.xml" > "$dir/models.rnaml.xml" || exit 125
gzip -c "$dir/models.rnaml.xml" > "$dir/models.rnaml.xml.gz" || exit 125
awk 'BEGIN {
    for (i = 1; i <= 600; ++i) {
      printf "MODEL     %4d\n", i
      while ((getline line < ARGV[1]) > 0) print line
      close(ARGV[1])
      print "ENDMDL"
    }
    print "END"
  }' "$data/GNRA.pdb" > "$dir/models.pdb" || exit 125

# Whether the run's last line says memory ran out: the tool's line, or for an RNAML document
# the reader's and then the PDB reader's.
saidMemory() {
  last=$(tail -n 1 "$dir/err")
  [ "$last" = "Pairscribe: /dev/stdin: memory ran out." ] && return 0
  [ "$1" != models.pdb ] && [ "$last" = "Pairscribe: /dev/stdin: no structure read." ] &&
    [ "$(tail -n 2 "$dir/err" | head -n 1)" = "Document not read as RNAML: memory ran out." ]
}
failed=0
for document in models.rnaml.xml.gz models.rnaml.xml models.pdb; do
  ranOut=0
  for limit in 20 22 24 26 28 30 32 36 40 48; do
    ( ulimit -v $((limit * 1024)) && cat "$dir/$document" | exec "$prog" /dev/stdin ) \
      > /dev/null 2> "$dir/err"
    status=$?
    [ $status -eq 0 ] && continue
    ranOut=1
    if [ $status -ne 3 ] || grep -q "unexpected end of file" "$dir/err" ||
         ! saidMemory $document; then
      echo "$document at $limit MB: status $status" >&2
      tail -n 3 "$dir/err" >&2
      failed=1
    fi
  done
  # Else the sweep no longer reaches memory that runs out: the document must grow.
  if [ $ranOut -eq 0 ]; then
    echo "$document: memory never ran out" >&2
    failed=1
  fi
done

{
  sed -n '1,4p' "$data/GNRA.rnaml.xml"
  yes '  <!-- kept by no reader -->' | head -n 1000000
  sed -n '5,$p' "$data/GNRA.rnaml.xml"
} > "$dir/padded.rnaml.xml" || exit 125
"$prog" "$data/GNRA.rnaml.xml" > "$dir/expected" 2>&1 || exit 125
( ulimit -v $((28 * 1024)) && cat "$dir/padded.rnaml.xml" | exec "$smallCap" /dev/stdin ) \
  > "$dir/out" 2>&1
status=$?
if [ $status -ne 0 ] || ! cmp -s "$dir/out" "$dir/expected"; then
  echo "29 MB through a pipe past the cap at 28 MB: status $status" >&2
  tail -n 3 "$dir/out" >&2
  failed=1
fi
exit $failed
