#!/bin/sh
# Runs one already-built program, unchanged and not relinked, against another
# build of the shared Handle library chosen at load time, and checks the run
# as tests/program/check_run.sh does: exactly the line, nothing on standard
# error, status 0.
#
# usage: check_swap.sh LINE_END LIBRARY PROGRAM [EMULATOR...]
#   An ELF LIBRARY's folder goes first on LD_LIBRARY_PATH, and the loader must
#   resolve the program's libhandle to LIBRARY. A Windows LIBRARY (a .dll) is
#   put beside a byte-for-byte copy of PROGRAM in a folder of their own, the
#   first place where Windows looks for a DLL.
set -u
if [ "$#" -lt 3 ]; then
  echo "usage: check_swap.sh LINE_END LIBRARY PROGRAM [EMULATOR...]" >&2
  exit 2
fi
line_end=$1 library=$2 program=$3
shift 3
check_run=$(dirname "$0")/../program/check_run.sh

case $library in
  *.dll)
    work=$(mktemp -d) || exit 2
    trap 'rm -rf "$work"' EXIT
    cp "$program" "$library" "$work/" || exit 2
    copy=$work/$(basename "$program")
    cmp "$program" "$copy" || exit 2
    sh "$check_run" plain "$line_end" "$@" "$copy"
    ;;
  *)
    path=$(dirname "$library")${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}
    # The loader's variables are for PROGRAM alone. An ELF EMULATOR (qemu-user,
    # cmake/scripts/qemu-run.sh) is a host program, which the host's loader
    # would read them for: it is given them as qemu's -E NAME=VALUE.
    if [ "$#" -eq 0 ]; then
      set -- env "LD_LIBRARY_PATH=$path"
      trace=LD_TRACE_LOADED_OBJECTS=1
    else
      set -- "$@" -E "LD_LIBRARY_PATH=$path"
      trace="-E LD_TRACE_LOADED_OBJECTS=1"
    fi
    # shellcheck disable=SC2086 # $trace is one word or two
    loaded=$("$@" $trace "$program" | sed -n 's/^[[:space:]]*libhandle[^ ]* => \([^ ]*\).*/\1/p')
    if [ -z "$loaded" ] || [ ! "$loaded" -ef "$library" ]; then
      echo "FAIL: the loader takes libhandle from '$loaded', not $library" >&2
      exit 1
    fi
    echo "the loader takes libhandle from $loaded"
    sh "$check_run" plain "$line_end" "$@" "$program"
    ;;
esac
