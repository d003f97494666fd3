#!/bin/sh
# Fails if an ELF program's run path (DT_RUNPATH or DT_RPATH) has an entry
# that is not absolute: an empty entry, ".", or any other relative path is
# taken from the current directory, so a library planted wherever the program
# is started would be loaded in place of the real one. $ORIGIN, the program's
# own folder, is absolute.
#
# usage: check_run_path.sh READELF PROGRAM
set -u
if [ "$#" -ne 2 ]; then
  echo "usage: check_run_path.sh READELF PROGRAM" >&2
  exit 2
fi
dynamic=$("$1" -d "$2") || exit 2
paths=$(printf '%s\n' "$dynamic" | sed -n 's/.*(R[A-Z]*PATH).*\[\(.*\)\]$/\1/p')
if [ -z "$paths" ]; then
  echo "ok: $2 has no run path"
  exit 0
fi
status=0
for path in $paths; do
  # Every entry, an empty one included, between the colons.
  rest=$path:
  while [ -n "$rest" ]; do
    entry=${rest%%:*}
    rest=${rest#*:}
    case $entry in
      /* | '$ORIGIN' | '$ORIGIN/'* | '${ORIGIN}' | '${ORIGIN}/'*) ;;
      *)
        echo "FAIL: the run path of $2, '$path', has the entry '$entry', relative to the current directory" >&2
        status=1
        ;;
    esac
  done
  [ "$status" -ne 0 ] || echo "ok: $2 has the run path '$path'"
done
exit "$status"
