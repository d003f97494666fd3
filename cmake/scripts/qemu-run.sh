#!/bin/sh
# Runs a program of another architecture under qemu-user, its dynamic loader
# and libraries taken from SYSROOT. qemu is a host program, which the host's
# dynamic loader would read LD_TRACE_LOADED_OBJECTS, LD_PRELOAD and the like
# for: a variable meant for the program alone is given before it, as qemu's
# own -E NAME=VALUE.
#
# usage: qemu-run.sh QEMU SYSROOT [-E NAME=VALUE]... PROGRAM [ARG]...
set -u
if [ "$#" -lt 3 ]; then
  echo "usage: qemu-run.sh QEMU SYSROOT [-E NAME=VALUE]... PROGRAM [ARG]..." >&2
  exit 2
fi
qemu=$1 sysroot=$2
shift 2
[ -d "$sysroot" ] || { echo "qemu-run.sh: no sysroot $sysroot" >&2; exit 2; }
exec "$qemu" -L "$sysroot" "$@"
