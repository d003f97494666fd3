#!/bin/sh
# Fails unless a shared Handle library exports exactly the four operations of
# Handle, and no symbol it defines or needs names Body.
#
# usage: check_exports.sh elf NM LIBRARY      (the dynamic symbol table)
#        check_exports.sh pe OBJDUMP LIBRARY  (a DLL's export table)
set -u
if [ "$#" -ne 3 ]; then
  echo "usage: check_exports.sh elf|pe TOOL LIBRARY" >&2
  exit 2
fi
format=$1 tool=$2 library=$3
work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT

case $format in
  elf)
    "$tool" -D --defined-only "$library" >"$work/table" || exit 2
    sed -n 's/^[0-9a-fA-F]* [A-Za-z] //p' "$work/table" >"$work/exported"
    "$tool" -D "$library" >"$work/all" || exit 2
    ;;
  pe)
    "$tool" -p "$library" >"$work/table" || exit 2
    sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/s/^[[:space:]]*\[ *[0-9]*\] //p' "$work/table" \
      >"$work/exported"
    cp "$work/exported" "$work/all"
    ;;
  *) echo "check_exports.sh: unknown format '$format'" >&2; exit 2 ;;
esac
c++filt <"$work/exported" | LC_ALL=C sort >"$work/demangled"
echo "exported by $library:"
sed 's/^/  /' "$work/demangled"

printf '%s\n' 'Handle::change(int)' 'Handle::cleanup()' 'Handle::initialize()' 'Handle::read()' \
  >"$work/expected"
status=0
if ! cmp -s "$work/expected" "$work/demangled"; then
  echo "FAIL: the exports are not exactly Handle's four operations:" >&2
  diff "$work/expected" "$work/demangled" >&2
  status=1
fi
if c++filt <"$work/all" | grep Body >&2; then
  echo "FAIL: a symbol names Body" >&2
  status=1
fi
exit "$status"
