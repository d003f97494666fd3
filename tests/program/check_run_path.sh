#!/bin/sh
# Fails if an ELF program's run path (DT_RUNPATH or DT_RPATH) has an empty
# entry: the loader reads it as the current directory, so a library planted
# wherever the program is started would be loaded in place of the real one.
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
for path in $paths; do
  case ":$path:" in
    *::*)
      echo "FAIL: the run path of $2, '$path', has an empty entry, the current directory" >&2
      exit 1
      ;;
  esac
  echo "ok: $2 has the run path '$path'"
done
