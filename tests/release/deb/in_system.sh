#!/bin/sh
# Runs inside a clean Debian system (check_deb_system.cmake), as root, from
# /tmp/handle, which holds debs/ (the packages, their checksum files and
# page-commands.sh, docs/packages.md's commands that check and install them),
# consumer/ (the package test's CMake project), UseHandle.cpp and
# check_run.sh. Installs the tools that build a consumer and sudo, then runs
# the page's commands in debs/, as a user would, and fails unless they
# succeed, the last printing the line, and:
# - PROGRAM, found on PATH, prints exactly the line and exits 0;
# - pkg-config --cflags names no system include folder, and a client built
#   with what pkg-config gives runs;
# - a CMake project that asks for find_package(Handle VERSION CONFIG) builds
#   the client, which runs;
# - the loader's cache lists the library once it is installed, and after the
#   purge no longer does, and no file that dpkg -L listed is left (only
#   folders that the system had before).
#
# usage: sh in_system.sh PROGRAM VERSION
set -eu
program=$1 version=$2
cd /tmp/handle
step() { printf '=== %s\n' "$*"; }
fail() { echo "FAIL: $*" >&2; exit 1; }

step "the tools that build the consumers"
apt-get update -q >/dev/null
# The tools are no part of what is tried: dpkg may skip its syncs for them,
# slow on a disk that other builds write to.
apt-get install -y -q --no-install-recommends -o DPkg::Options::=--force-unsafe-io \
  g++ make cmake pkgconf sudo >apt-tools.log 2>&1 ||
  { cat apt-tools.log >&2; fail "apt could not install the consumers' tools"; }
find / -xdev -type d ! -path '/tmp/*' | sort >dirs-before

step "the packages, with docs/packages.md's commands"
packages=""
for deb in debs/*.deb; do
  packages="$packages $(dpkg-deb --field "$deb" Package)"
done
cat debs/page-commands.sh
(cd debs && sh -e ./page-commands.sh) >page-commands.log 2>&1 </dev/null ||
  { cat page-commands.log >&2; fail "docs/packages.md's commands failed"; }
cat page-commands.log
[ "$(tail -n 1 page-commands.log)" = "Deleting smile..." ] ||
  fail "docs/packages.md's commands did not end with the program's line"
for p in $packages; do
  printf '%s %s\n' "$p" "$(dpkg-query -W -f='${Version} ${Status}' "$p")"
done

step "$program from PATH"
found=$(command -v "$program") || fail "$program is not on PATH"
sh ./check_run.sh plain lf "$program" || fail "$found does not print exactly the line"
echo "$found prints the line and exits 0"

step "a consumer through pkg-config"
cflags=$(pkg-config --cflags handle)
libs=$(pkg-config --libs handle)
echo "pkg-config --cflags handle: $cflags"
echo "pkg-config --libs handle: $libs"
system_include=$(echo | c++ -xc++ -E -v - 2>&1 | sed -n '/^#include <...> search starts here:/,/^End of search list/p' |
  sed -n 's/^ \(\/.*\)/\1/p')
for flag in $cflags; do
  case $flag in
    -I*)
      dir=$(readlink -f "${flag#-I}") || fail "pkg-config's $flag is no folder"
      [ -f "$dir/Handle.h" ] || fail "pkg-config's $flag holds no Handle.h"
      for system in $system_include; do
        [ "$dir" != "$(readlink -f "$system")" ] || fail "pkg-config's $flag is the compiler's system folder $system"
      done
      ;;
  esac
done
# shellcheck disable=SC2086 # pkg-config's flags are words
c++ UseHandle.cpp $cflags $libs -o consumer-pkg-config || fail "the client does not build with pkg-config's flags"
sh ./check_run.sh plain lf ./consumer-pkg-config || fail "the pkg-config consumer does not print exactly the line"
echo "the pkg-config consumer prints the line"

step "a consumer through find_package(Handle $version CONFIG)"
cmake -S consumer -B consumer-cmake -DHANDLE_VERSION="$version" -DCLIENT_SOURCE=/tmp/handle/UseHandle.cpp \
  >cmake.log 2>&1 || { cat cmake.log >&2; fail "the CMake consumer does not configure"; }
cmake --build consumer-cmake >>cmake.log 2>&1 || { cat cmake.log >&2; fail "the CMake consumer does not build"; }
sh ./check_run.sh plain lf consumer-cmake/consumer || fail "the CMake consumer does not print exactly the line"
echo "the CMake consumer prints the line"

step "the loader's cache"
ldconfig -p | grep libhandle || fail "ldconfig -p lists no libhandle with the packages installed"

step "purged"
# shellcheck disable=SC2086 # one name a word
dpkg -L $packages | grep -vx "/\." | sort -u >listed
# shellcheck disable=SC2086
apt-get purge -y -q $packages >apt-purge.log 2>&1 || { cat apt-purge.log >&2; fail "apt could not purge$packages"; }
for p in $packages; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ -z "$status" ] || [ "$status" = not-installed ] || fail "$p is still $status after the purge"
done
left=""
while IFS= read -r path; do
  if [ -d "$path" ] && [ ! -L "$path" ]; then
    grep -Fxq -- "$path" dirs-before || left="$left $path"
  elif [ -e "$path" ] || [ -L "$path" ]; then
    left="$left $path"
  fi
done <listed
[ -z "$left" ] || fail "the purge left:$left"
echo "none of the $(wc -l <listed) paths that dpkg -L listed is left, but the folders the system had"
if ldconfig -p | grep libhandle; then
  fail "ldconfig -p still lists libhandle after the purge"
fi
echo "ldconfig -p lists no libhandle"
echo "ok: the packages install, run, build both consumers and purge cleanly"
