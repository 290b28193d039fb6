#!/bin/sh
# Runs the tool on a file given as a stream it cannot read twice, for run_case.cmake:
#   feed.sh pipe|fifo|zeros FILE PROG ARGS...
# pipe:  the file through a pipe, read as /dev/stdin;
# fifo:  the file written into a FIFO of a fresh directory, read by its name;
# zeros: as pipe, the file followed by zero bytes without end, all gzip-compressed.
# The stream's name takes the place of an argument {} among ARGS, or comes after them.
mode=$1 file=$2
shift 2

# Runs PROG ARGS... with the stream's name $1 in place.
run() {
  stream=$1 placed=false
  shift
  for arg do
    shift
    if [ "$arg" = "{}" ] && ! $placed; then
      set -- "$@" "$stream"
      placed=true
    else
      set -- "$@" "$arg"
    fi
  done
  $placed || set -- "$@" "$stream"
  "$@"
}

case $mode in
  pipe) cat "$file" | run /dev/stdin "$@" ;;
  zeros) { cat "$file" && cat /dev/zero; } | gzip -1 | run /dev/stdin "$@" ;;
  fifo)
    dir=$(mktemp -d) || exit 125
    mkfifo "$dir/fifo" || exit 125
    cat "$file" > "$dir/fifo" &
    run "$dir/fifo" "$@"
    status=$?
    # A writer still waiting for its reader would keep the case from ending.
    kill $! 2> /dev/null
    rm -r "$dir"
    exit $status ;;
  *) echo "feed.sh: unknown mode '$mode'" >&2; exit 125 ;;
esac
