#!/bin/sh
# Measures one whole run of the program: checks its system calls (exactly one
# write, of the line; no read of standard input; nothing opened but the
# runtime's shared libraries, each by its absolute path) and counts its
# instructions under callgrind against a baseline that only writes the same
# line with the same runtime, both started with the same fixed environment.
#
# usage: whole_run.sh PROGRAM BASELINE
set -eu
[ "$#" -eq 2 ] || { echo "usage: whole_run.sh PROGRAM BASELINE" >&2; exit 2; }
program=$1 baseline=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

strace -qq -o "$work/trace" -e trace=read,write,open,openat "$program" >/dev/null </dev/null
echo "system calls of one run (strace -e trace=read,write,open,openat):"
sed 's/^/  /' "$work/trace"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
[ "$(grep -c '^write(' "$work/trace")" -eq 1 ] || fail "expected exactly one write"
grep -Eq '^write\(1, "Deleting smile\.\.\.\\n", 18\) += 18$' "$work/trace" ||
  fail "the one write is not the whole line to standard output"
! grep -q '^read(0,' "$work/trace" || fail "standard input was read"
grep -E '^open(at)?\(' "$work/trace" | grep -Ev '"(/etc/ld\.so\.cache|/[^"]*\.so(\.[0-9]+)*)"' \
  >"$work/other-opens" || true
[ ! -s "$work/other-opens" ] || fail "opened more than the runtime's shared libraries: $(cat "$work/other-opens")"

# In an environment of its own, PATH alone: the count depends on the
# environment that the program starts with (its size, the locale), by some
# ten thousand instructions, and would otherwise be the caller's.
instructions() {
  env -i PATH=/usr/bin:/bin valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" 2>&1 >/dev/null </dev/null |
    sed -n 's/.*Collected : *//p'
}
used=$(instructions "$program")
base=$(instructions "$baseline")
echo
echo "instructions of one run (valgrind --tool=callgrind):"
printf '  %-12s %12s\n' program "$used" baseline "$base"
printf '  %-12s %12s\n' difference "$((used - base))"

[ "$failures" -eq 0 ]
