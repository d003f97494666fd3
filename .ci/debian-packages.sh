# shellcheck shell=bash
# The Debian packages that CI needs, the one list of them: .ci/run installs
# the missing ones, and README.md and docs/configurations.md point here. The
# cross compiler of each architecture of .ci/architectures.sh, g++-TUPLE, is
# taken from its toolchain file. Source it from the project's top folder.
# shellcheck source=.ci/architectures.sh
. .ci/architectures.sh
# shellcheck disable=SC2034 # the arrays are for the scripts that source this
packages=(
  # the program, and the test suite
  cmake ninja-build g++ googletest libgtest-dev valgrind pkgconf meson file
  # the other configurations
  clang clang-tidy clang-format cppcheck iwyu libbenchmark-dev strace gcovr abigail-tools diffoscope-minimal
  # the compiler matrix
  g++-11 g++-12 clang-13 clang-14 clang-15 clang-16
  # 32-bit Linux
  g++-12-multilib linux-libc-dev:i386 libc6-dbg:i386
  # 32-bit Windows
  g++-mingw-w64-i686 wine wine32:i386 nsis
  # the other architectures: qemu-user, and their cross compilers below
  qemu-user
  # the Debian packages and the clean system that they are tried in
  dpkg-dev lintian piuparts mmdebstrap
  # CI's compiler cache; the build-cost measurement; the check-cost measurement's report
  ccache hyperfine gnuplot-nox python3
)
for architecture in "${architectures[@]}"; do
  packages+=("g++-$(architecture_triple "$architecture")")
done
# Node.js for the link check: installed only where no npm is on PATH, since a
# machine may have it from elsewhere than Debian.
node_packages=(nodejs npm)
