# shellcheck shell=bash
# The other Linux architectures that CI builds and tests under qemu-user, each
# with the `linux-cross` preset and its toolchain file,
# cmake/toolchains/linux-ARCH.cmake, which holds its facts. Adding one is its
# toolchain file, its ABI baseline (tests/abi/TUPLE.abi, which its first run
# says how to make) and its name here; the docs' table of architectures is
# made from the toolchain files (cmake -P .ci/targets.cmake).
# shellcheck disable=SC2034 # for the scripts that source this
architectures=(s390x aarch64 armhf ppc64el riscv64)

# Prints the multiarch tuple that architecture $1's toolchain file names.
architecture_triple() {
  sed -n 's/^set(handle_target_triple \([^ )]*\))$/\1/p' "cmake/toolchains/linux-$1.cmake"
}
