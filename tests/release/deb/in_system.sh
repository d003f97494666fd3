#!/bin/sh
# Runs inside a clean Debian system (check_deb_system.cmake), as root, from
# /tmp/handle, which holds debs/ (the packages, their checksum files, and
# page-commands-firewall.sh and page-commands.sh, docs/packages.md's commands
# that check and install the checks' package alone and all of them),
# consumer/ (the package test's CMake project), firewall_consumer/ (a user's
# project that calls the checks on Account), UseHandle.cpp and check_run.sh.
# Installs sudo, then runs the page's commands for the checks' package
# alone, whose dependencies apt brings from the mirror, and fails unless:
# - no package of the library is installed, and no file of it is there;
# - the user's project, configured with Ninja and built, passes its checks
#   with ctest, and at least one ran;
# - the purge leaves nothing (below).
# Then it installs the tools that build a consumer, runs the page's commands
# for all the packages, and fails unless they succeed, the last printing the
# line, and:
# - PROGRAM, found on PATH, prints exactly the line and exits 0;
# - pkg-config --cflags names no system include folder, and a client built
#   with what pkg-config gives runs;
# - a CMake project that asks for find_package(Handle VERSION CONFIG) builds
#   the client, which runs;
# - the loader's cache lists the library once it is installed, and after the
#   purge no longer does, and no file that dpkg -L listed is left (only
#   folders that the system had before, or that a package still installed
#   holds).
#
# usage: sh in_system.sh PROGRAM VERSION FIREWALL_PACKAGE LIBRARY
#   (LIBRARY: the library's file name without its suffix, libhandle)
set -eu
program=$1 version=$2 firewall=$3 library=$4
cd /tmp/handle
step() { printf '=== %s\n' "$*"; }
fail() { echo "FAIL: $*" >&2; exit 1; }

# Runs docs/packages.md's commands in debs/, from the file NAME, and fails
# unless they succeed. Prints them and what they printed. apt asks before it
# installs more than it was named, and the user says yes.
page_commands() {
  cat "debs/$1"
  (cd debs && yes | sh -e "./$1") >"$1.log" 2>&1 ||
    { cat "$1.log" >&2; fail "docs/packages.md's commands ($1) failed"; }
  cat "$1.log"
}

# Purges the PACKAGES (one argument, names separated by spaces) and fails
# unless none is left installed and no path that dpkg -L listed is left: only
# folders that the system had before (the file dirs-before) or that a package
# still installed holds.
purged() {
  # shellcheck disable=SC2086 # one name a word
  dpkg -L $1 | grep -vx "/\." | sort -u >listed
  # shellcheck disable=SC2086
  apt-get purge -y -q $1 >apt-purge.log 2>&1 || { cat apt-purge.log >&2; fail "apt could not purge $1"; }
  for p in $1; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [ -z "$status" ] || [ "$status" = not-installed ] || fail "$p is still $status after the purge"
  done
  left=""
  while IFS= read -r path; do
    if [ -d "$path" ] && [ ! -L "$path" ]; then
      grep -Fxq -- "$path" dirs-before || dpkg-query -S "$path" >/dev/null 2>&1 || left="$left $path"
    elif [ -e "$path" ] || [ -L "$path" ]; then
      left="$left $path"
    fi
  done <listed
  [ -z "$left" ] || fail "the purge of $1 left:$left"
  echo "none of the $(wc -l <listed) paths that dpkg -L listed for $1 is left, but folders the system has"
}

apt-get update -q >/dev/null
# The tools are no part of what is tried: dpkg may skip its syncs for them,
# slow on a disk that other builds write to.
tools() {
  apt-get install -y -q --no-install-recommends -o DPkg::Options::=--force-unsafe-io "$@" >apt-tools.log 2>&1 ||
    { cat apt-tools.log >&2; fail "apt could not install $*"; }
}
tools sudo
find / -xdev -type d ! -path '/tmp/*' | sort >dirs-before

step "$firewall alone, with docs/packages.md's commands"
page_commands page-commands-firewall.sh
printf '%s %s\n' "$firewall" "$(dpkg-query -W -f='${Version} ${Status}' "$firewall")"
installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "$library*" 2>/dev/null | sed -n 's/^installed //p')
[ -z "$installed" ] || fail "$firewall brought the library's packages: $installed"
owned=$(dpkg -S "$library" 2>/dev/null) && fail "installed packages hold files of the library: $owned"
files=$(find / -xdev \( -name "$library.*" -o -name "$library-*" -o -path '*/cmake/Handle' -o -name Handle.h \) \
  ! -path '/tmp/*' -print)
[ -z "$files" ] || fail "with $firewall alone, files of the library are on the system: $files"
echo "no package of the library is installed, and no file of it is on the system"

step "a user's project whose checks $firewall runs, with Ninja"
cmake -S firewall_consumer -B firewall-consumer -G Ninja -DFORMS=account -DBUILD_SHARED_LIBS=ON \
  -DCMAKE_BUILD_TYPE=Release >firewall-consumer.log 2>&1 ||
  { cat firewall-consumer.log >&2; fail "the user's project does not configure with $firewall"; }
cmake --build firewall-consumer >>firewall-consumer.log 2>&1 ||
  { cat firewall-consumer.log >&2; fail "the user's project does not build with $firewall"; }
ctest --test-dir firewall-consumer --output-on-failure --no-tests=error -j 4 >firewall-checks.log 2>&1 ||
  { cat firewall-checks.log >&2; fail "the checks of the user's project fail with $firewall"; }
summary=$(grep -E '^100% tests passed, 0 tests failed out of [1-9]' firewall-checks.log) ||
  { cat firewall-checks.log >&2; fail "ctest did not pass every check of the user's project"; }
echo "the user's checks: $summary"

step "$firewall purged"
purged "$firewall"

step "the tools that build the consumers"
tools g++ make cmake pkgconf
find / -xdev -type d ! -path '/tmp/*' | sort >dirs-before

step "the packages, with docs/packages.md's commands"
packages=""
for deb in debs/*.deb; do
  packages="$packages $(dpkg-deb --field "$deb" Package)"
done
page_commands page-commands.sh
[ "$(tail -n 1 page-commands.sh.log)" = "Deleting smile..." ] ||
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
purged "$packages"
if ldconfig -p | grep libhandle; then
  fail "ldconfig -p still lists libhandle after the purge"
fi
echo "ldconfig -p lists no libhandle"
echo "ok: the packages install, run, build both consumers and purge cleanly"
