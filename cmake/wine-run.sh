#!/bin/sh
# Runs a Windows program under wine, quietly: a private prefix (made once,
# under a lock, so that parallel tests share it) and no debug channels, so
# that the program's own output is all that appears.
#
# usage: wine-run.sh [-L DIR]... PROGRAM [ARG]...
#   -L DIR  a folder of DLLs that the program may load, put on WINEPATH
set -eu
winepath=
while [ "$#" -ge 2 ] && [ "$1" = -L ]; do
  winepath="${winepath:+$winepath;}Z:$2"
  shift 2
done
[ -z "$winepath" ] || export WINEPATH="$winepath${WINEPATH:+;$WINEPATH}"
: "${WINEPREFIX:=${TMPDIR:-/tmp}/handle-wine-prefix-$(id -u)}"
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/.ready" ]; then
  mkdir -p "$WINEPREFIX"
  (
    flock 9
    if [ ! -f "$WINEPREFIX/.ready" ]; then
      wineboot --init >/dev/null 2>&1 && wineserver --wait && touch "$WINEPREFIX/.ready"
    fi
  ) 9>"$WINEPREFIX.lock"
fi
exec wine "$@"
