#!/bin/sh
# Runs a Windows program under wine, quietly: no debug channels, so that the
# program's own output is all that appears, in a prefix made once, under a
# lock, so that parallel tests can share it.
#
# usage: wine-run.sh [-L DIR]... PROGRAM [ARG]...
#        wine-run.sh --clean PREFIX PROGRAM [ARG]...
#   -L DIR          a folder of DLLs that the program may load, put on WINEPATH
#   --clean PREFIX  as on a clean Windows machine: in the prefix PREFIX, whose
#                   drives, once it is made, map nothing of the host's file
#                   system, so that nothing of the build or the toolchain can
#                   be reached, with no WINEPATH; waits for every process of
#                   the prefix to end (an uninstaller runs a copy of itself).
#                   The program runs in a session that another process holds
#                   (see the end).
set -eu
clean=
winepath=
if [ "$#" -ge 2 ] && [ "$1" = --clean ]; then
  clean=yes
  WINEPREFIX=$2
  shift 2
  unset WINEPATH
fi
while [ -z "$clean" ] && [ "$#" -ge 2 ] && [ "$1" = -L ]; do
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
      wineboot --init >/dev/null 2>&1 && wineserver --wait
      # The host's root, Z:, is the one drive that maps it.
      [ -z "$clean" ] || rm -f "$WINEPREFIX/dosdevices/z:"
      touch "$WINEPREFIX/.ready"
    fi
  ) 9>"$WINEPREFIX.lock"
fi
if [ -z "$clean" ]; then
  exec wine "$@"
fi
# Wine's own processes (its services, device drivers and desktop) start
# with a session's first process and write to its standard error, where a
# crash of one of them, under load, would read as the program's. A holder,
# with nowhere to write, keeps the session while the program runs, and a
# command with nowhere to write runs first, so that the session is up
# before the program starts. The holder ends when its input closes, whose
# writing end no other process may hold.
hold=$(mktemp -u "${TMPDIR:-/tmp}/handle-wine-hold.XXXXXX")
mkfifo "$hold"
wine cmd <"$hold" >/dev/null 2>&1 &
exec 8>"$hold"
rm -f "$hold"
wine cmd /c exit >/dev/null 2>&1 8>&- || true
status=0
wine "$@" 8>&- || status=$?
exec 8>&-
wineserver --wait
exit "$status"
