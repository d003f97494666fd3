#!/bin/sh
# The public ABI of a shared Handle library, as libabigail reads it from the
# library's debug information, restricted to what the public headers in
# HEADERS_DIR declare: Body, which they only name, is not part of it.
#
# usage: abi.sh dump LIBRARY HEADERS_DIR > BASELINE
#        abi.sh check BASELINE LIBRARY HEADERS_DIR
#        abi.sh check-changed BASELINE LIBRARY HEADERS_DIR
#   dump           writes LIBRARY's ABI as XML, with no path of this machine in it
#   check          passes when abidiff finds LIBRARY's ABI the same as BASELINE's;
#                  fails, naming the command that makes it, without BASELINE
#   check-changed  the same comparison, which must find an ABI change: it shows
#                  that `check` can fail
set -u
usage() {
  echo "usage: abi.sh dump LIBRARY HEADERS_DIR | abi.sh check|check-changed BASELINE LIBRARY HEADERS_DIR" >&2
  exit 2
}
[ "$#" -ge 1 ] || usage
mode=$1
shift
# The ABI of LIBRARY as XML, with no path of this machine in it.
dump() {
  # Without the headers, every type would count as public, Body's fields too.
  [ -f "$2/Handle.h" ] || { echo "abi.sh: $2 holds no Handle.h" >&2; exit 2; }
  out=$(abidw --drop-private-types --exported-interfaces-only --headers-dir "$2" \
    --no-corpus-path --no-comp-dir-path --no-show-locs "$1") ||
    { echo "abi.sh: abidw could not read $1" >&2; exit 2; }
  case $out in
    *"<class-decl name='Handle' size-in-bits="*) ;;
    *) echo "abi.sh: $1 has no debug information that defines Handle" >&2; exit 2 ;;
  esac
  # The translation unit's path is the one machine path left: keep its name.
  printf '%s\n' "$out" | sed -E "s|(<abi-instr [^>]*path=')[^']*/|\1|"
}

case $mode in
  dump)
    [ "$#" -eq 2 ] || usage
    dump "$1" "$2"
    ;;
  check | check-changed)
    [ "$#" -eq 3 ] || usage
    baseline=$1 library=$2 headers=$3
    if [ ! -f "$baseline" ]; then
      echo "FAIL: this target has no ABI baseline, $baseline. Make it from this build, as docs/abi.md says," >&2
      echo "check that it shows the four operations, and commit it:" >&2
      echo "  sh $0 dump $library $headers >$baseline" >&2
      exit 1
    fi
    if grep -n "='/" "$baseline" >&2; then
      echo "abi.sh: $baseline holds a path of the machine that made it" >&2
      exit 2
    fi
    # Both sides as the same view of the ABI: the library is dumped as the
    # baseline was.
    current=$(mktemp) || exit 2
    trap 'rm -f "$current"' EXIT
    dump "$library" "$headers" >"$current"
    abidiff "$baseline" "$current"
    status=$?
    # abidiff's status is a bit mask: 1 error, 2 usage, 4 ABI change,
    # 8 incompatible ABI change.
    if [ $((status & 3)) -ne 0 ]; then
      echo "abi.sh: abidiff could not compare $library with $baseline (status $status)" >&2
      exit 2
    fi
    if [ "$mode" = check ]; then
      [ $((status & 12)) -eq 0 ] || { echo "FAIL: the ABI of $library is not the baseline's" >&2; exit 1; }
      echo "ok: $library has the baseline's ABI"
    else
      [ $((status & 12)) -ne 0 ] || { echo "FAIL: abidiff found no ABI change in $library" >&2; exit 1; }
      echo "ok: abidiff reports the ABI change in $library (status $status)"
    fi
    ;;
  *) usage ;;
esac
