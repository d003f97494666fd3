#!/bin/sh
# Fails unless lintian, with every check at every level (--pedantic --info),
# reports no tag on the Debian packages in PACKAGES_DIR: only the tags that a
# package overrides itself, each with its reason, in
# /usr/share/lintian/overrides/PACKAGE, are let through, and lintian reports
# an override that matches nothing as a tag of its own. Every tag is printed,
# with lintian's explanation.
#
# usage: check_lintian.sh LINTIAN PACKAGES_DIR
set -u
if [ "$#" -ne 2 ]; then
  echo "usage: check_lintian.sh LINTIAN PACKAGES_DIR" >&2
  exit 2
fi
lintian=$1 dir=$2
set -- "$dir"/*.deb
[ -f "$1" ] || { echo "FAIL: no .deb in $dir" >&2; exit 2; }
out=$(mktemp) || exit 2
trap 'rm -f "$out"' EXIT
"$lintian" --pedantic --info --show-overrides "$@" >"$out" 2>&1
status=$?
# O: overridden, N: explanation; every other line is a tag or an error.
tags=$(grep -v -e '^O: ' -e '^N:' -e '^running with root privileges is not recommended!$' "$out")
grep '^O: ' "$out" | sed 's/^/overridden, with its reason: /'
if [ "$status" -ne 0 ] || [ -n "$tags" ]; then
  cat "$out" >&2
  echo "FAIL: lintian (status $status) reports on $*:" >&2
  printf '%s\n' "$tags" >&2
  exit 1
fi
echo "ok: lintian --pedantic --info reports no tag on $*"
