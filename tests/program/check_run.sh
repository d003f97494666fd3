#!/bin/sh
# Runs the built program once, in the way CASE names, and checks what an
# outside observer sees: the bytes on standard output, standard error and the
# exit status.
#
# usage: check_run.sh CASE LINE_END COMMAND...
#   CASE      plain | arguments | stdin-closed | stdin-data   (must succeed)
#             stdout-full | stdout-closed                     (must fail loudly)
#   LINE_END  lf, or crlf for a Windows C runtime writing in text mode
#   COMMAND   the program, after any launcher (wine, valgrind, ...)
set -u

if [ "$#" -lt 3 ]; then
  echo "usage: check_run.sh CASE LINE_END COMMAND..." >&2
  exit 2
fi
case_name=$1 line_end=$2
shift 2

work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
out=$work/out err=$work/err expected=$work/expected

case $line_end in
  lf) printf 'Deleting smile...\n' >"$expected" ;;
  crlf) printf 'Deleting smile...\r\n' >"$expected" ;;
  *) echo "check_run.sh: unknown line end '$line_end'" >&2; exit 2 ;;
esac

case $case_name in
  plain) "$@" >"$out" 2>"$err" </dev/null ;;
  arguments) "$@" --help -v 'two words' '' >"$out" 2>"$err" </dev/null ;;
  stdin-closed) "$@" >"$out" 2>"$err" <&- ;;
  stdin-data) head -c 1048576 /dev/zero | tr '\0' 'x' >"$work/in" &&
    "$@" >"$out" 2>"$err" <"$work/in" ;;
  stdout-full) "$@" >/dev/full 2>"$err" </dev/null ;;
  stdout-closed) "$@" >&- 2>"$err" </dev/null ;;
  *) echo "check_run.sh: unknown case '$case_name'" >&2; exit 2 ;;
esac
status=$?

fail() {
  echo "FAIL ($case_name): $*" >&2
  echo "--- standard error of the run:" >&2
  cat "$err" >&2
  exit 1
}

case $case_name in
  stdout-full | stdout-closed)
    [ "$status" -ne 0 ] || fail "exit status 0 although the line could not be written"
    [ "$status" -lt 128 ] || fail "killed by a signal (status $status) instead of exiting"
    grep -q 'UseHandle' "$err" || fail "no diagnostic naming the program on standard error"
    [ "$(wc -l <"$err")" -eq 1 ] || fail "the diagnostic is not exactly one line"
    ;;
  *)
    [ "$status" -eq 0 ] || fail "exit status $status, expected 0"
    cmp -s "$expected" "$out" || {
      echo "expected standard output:" >&2; od -c "$expected" >&2
      echo "actual standard output:" >&2; od -c "$out" >&2
      fail "standard output is not exactly the line"
    }
    [ ! -s "$err" ] || fail "standard error is not empty"
    ;;
esac
echo "ok ($case_name)"
