# shellcheck shell=bash
# The Debian packages that CI needs, read by .ci/run, which installs the
# missing ones, and by .ci/check-readme, which holds README.md's
# "Prerequisites (Debian packages)" to naming exactly these.
# shellcheck disable=SC2034 # the arrays are for the scripts that source this
packages=(
  cmake ninja-build g++ clang clang-tidy clang-format cppcheck valgrind file
  googletest libgtest-dev libbenchmark-dev strace gcovr abigail-tools
  pkgconf meson diffoscope-minimal
  g++-11 g++-12 clang-13 clang-14 clang-15 clang-16
  g++-12-multilib linux-libc-dev:i386 libc6-dbg:i386
  g++-mingw-w64-i686 wine wine32:i386 nsis
  g++-s390x-linux-gnu g++-aarch64-linux-gnu g++-arm-linux-gnueabihf
  g++-powerpc64le-linux-gnu g++-riscv64-linux-gnu qemu-user
  hyperfine iwyu gnuplot-nox
  dpkg-dev lintian piuparts debootstrap
  ccache
)
# Node.js for the link check: installed only where no npm is on PATH, since a
# machine may have it from elsewhere than Debian.
node_packages=(nodejs npm)
