#!/bin/sh
# Runs the tool on a file given as a stream it cannot read twice, for run_case.cmake:
#   feed.sh pipe|fifo|endless FILE PROG ARGS...
# pipe:    the file through a pipe, PROG ARGS... /dev/stdin;
# fifo:    the file written into a FIFO of a fresh directory, PROG ARGS... <fifo>;
# endless: as pipe, the file followed by lines of "y" without end.
mode=$1 file=$2
shift 2
case $mode in
  pipe) cat "$file" | "$@" /dev/stdin ;;
  endless) { cat "$file" && yes; } | "$@" /dev/stdin ;;
  fifo)
    dir=$(mktemp -d) || exit 125
    mkfifo "$dir/fifo" || exit 125
    cat "$file" > "$dir/fifo" &
    "$@" "$dir/fifo"
    status=$?
    # A writer still waiting for its reader would keep the case from ending.
    kill $! 2> /dev/null
    rm -r "$dir"
    exit $status ;;
  *) echo "feed.sh: unknown mode '$mode'" >&2; exit 125 ;;
esac
