#!/bin/sh
# Runs the tool under limits of its address space from 40 to 200 MB on a document generated
# here: GNRA.rnaml.xml with 300,000 elements that the DTD does not declare before its molecule
# (1.5 MB), so that the read holds a message back for each one. Memory may run out anywhere in
# the read, the report or the messages; at every limit the run must end by itself, with status
# 0 or 3, and with a line that says memory ran out unless it read the molecule.
#   memory_limits.sh PROG DATA
prog=$1 data=$2
dir=$(mktemp -d) || exit 125
trap 'rm -r "$dir"' EXIT
document=$dir/undeclared.rnaml.xml
{
  echo '<rnaml version="1.1">'
  awk 'BEGIN { for (i = 0; i < 300000; ++i) print "<x/>" }'
  sed -n '/<molecule/,$p' "$data/GNRA.rnaml.xml"
} > "$document" || exit 125
failed=0 ranOut=0
# Memory runs out for this document below some 60 MB: the steps are finer there.
for limit in 40 44 48 52 56 60 64 80 120 160 200; do
  ( ulimit -v $((limit * 1024)) && exec "$prog" "$document" ) > "$dir/out" 2> "$dir/err"
  status=$?
  if grep -q "memory ran out\.$" "$dir/err"; then
    ranOut=1
  elif [ $status -ne 0 ]; then
    echo "limit $limit MB: status $status without a memory line" >&2
    grep -v "not present in the dtd" "$dir/err" | tail -n 3 >&2
    failed=1
  fi
  if [ $status -ne 0 ] && [ $status -ne 3 ]; then
    echo "limit $limit MB: status $status" >&2
    failed=1
  fi
done
# Else the sweep no longer reaches memory that runs out: the document must grow.
if [ $ranOut -eq 0 ]; then
  echo "memory never ran out" >&2
  failed=1
fi
exit $failed
