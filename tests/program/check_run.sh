#!/bin/sh
# Runs the built program once, in the way CASE names, and checks what an
# outside observer sees: the bytes on standard output, standard error and the
# exit status.
#
# usage: check_run.sh CASE LINE_END COMMAND...
#   CASE      plain | arguments | stdin-closed | stdin-data: the line, status 0,
#             and with stdin-data its input left unread
#             stdout-full | stdout-closed: status 1 and the program's own
#             diagnostic, exactly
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
  lf) eol='\n' ;;
  crlf) eol='\r\n' ;;
  *) echo "check_run.sh: unknown line end '$line_end'" >&2; exit 2 ;;
esac
printf "Deleting smile...$eol" >"$expected"
# What the program itself says when the line cannot be written: a program
# that never started, or that the shell could not find, says something else.
printf "UseHandle: error: could not write to standard output$eol" >"$work/diagnostic"

case $case_name in
  plain) "$@" >"$out" 2>"$err" </dev/null ;;
  arguments) "$@" --help -v 'two words' '' >"$out" 2>"$err" </dev/null ;;
  stdin-closed) "$@" >"$out" 2>"$err" <&- ;;
  # The input is opened here, so that its offset, which the program shares,
  # shows afterwards how much of it the program read.
  stdin-data) input_size=1048576
    head -c "$input_size" /dev/zero | tr '\0' 'x' >"$work/in" && exec 3<"$work/in" &&
    "$@" >"$out" 2>"$err" <&3 ;;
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
    [ "$status" -eq 1 ] || fail "exit status $status, expected 1 (EXIT_FAILURE) as the line could not be written"
    cmp -s "$work/diagnostic" "$err" || {
      echo "expected standard error:" >&2; od -c "$work/diagnostic" >&2
      echo "actual standard error:" >&2; od -c "$err" >&2
      fail "standard error is not exactly the program's diagnostic"
    }
    ;;
  *)
    [ "$status" -eq 0 ] || fail "exit status $status, expected 0"
    cmp -s "$expected" "$out" || {
      echo "expected standard output:" >&2; od -c "$expected" >&2
      echo "actual standard output:" >&2; od -c "$out" >&2
      fail "standard output is not exactly the line"
    }
    [ ! -s "$err" ] || fail "standard error is not empty"
    if [ "$case_name" = stdin-data ]; then
      unread=$(cat <&3 | wc -c)
      [ "$unread" -eq "$input_size" ] ||
        fail "the program read $((input_size - unread)) bytes of its standard input"
    fi
    ;;
esac
echo "ok ($case_name)"
