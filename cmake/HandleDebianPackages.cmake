# Debian packages, made by CPack's DEB generator from the install components,
# split as Debian ships a shared library (Policy 8): Runtime becomes the
# package named after the SONAME (libhandle1, Section libs), with the shlibs
# and symbols files and the ldconfig trigger; Development the -dev package
# (libhandle-dev, Section libdevel), which depends on exactly that version of
# it and of the checks' package; Program the program's own package
# (usehandle, Section utils), with its manual page; FirewallChecks the
# HandleFirewall package (handle-firewall-checks, Section devel), of
# architecture all, which needs nothing of the library's packages. The
# library's two packages are Multi-Arch: same, so that those of several
# architectures install side by side, and the checks' Multi-Arch: foreign, so
# that it serves a -dev package of any architecture. Included by
# HandlePackaging.cmake with HANDLE_DEB_PACKAGES, whose validation
# (HandleOptions.cmake) has made sure of a shared ELF library installed under
# /usr without a run path.
#
# Each package carries what Debian asks of every package: a machine-readable
# copyright file and changelog.Debian.gz in /usr/share/doc/PACKAGE, and a
# synopsis and a description of its own; its ELF files carry no .comment
# section. Names, version and the SONAME's number come from the project and
# the library target. The packages are reproducible: their files' time,
# handle_package_epoch for HandlePackaging.cmake, is the date of the
# changelog's entry.
find_program(HANDLE_GZIP gzip REQUIRED)
find_program(HANDLE_OBJCOPY NAMES objcopy REQUIRED)
find_program(HANDLE_DPKG_GENSYMBOLS dpkg-gensymbols REQUIRED)
find_program(HANDLE_DPKG_PARSECHANGELOG dpkg-parsechangelog REQUIRED)
find_program(HANDLE_DPKG_ARCHITECTURE dpkg-architecture REQUIRED)
find_program(HANDLE_DPKG_DEB dpkg-deb REQUIRED)
# CPack runs dpkg-shlibdeps itself; without it, configuring fails rather
# than packaging.
find_program(HANDLE_DPKG_SHLIBDEPS dpkg-shlibdeps REQUIRED)

set(debian_sources "${PROJECT_SOURCE_DIR}/cmake/debian")
set(debian_generated "${PROJECT_BINARY_DIR}/debian")

# The names. A library's runtime package is named after its SONAME,
# libNAME.so.MAJOR: libNAMEMAJOR.
get_target_property(library_name handle OUTPUT_NAME)
get_target_property(soversion handle SOVERSION)
set(soname "lib${library_name}.so.${soversion}")
set(runtime_package "lib${library_name}${soversion}")
set(development_package "lib${library_name}-dev")
get_target_property(program_name handle_program OUTPUT_NAME)
string(TOLOWER "${program_name}" program_package)
string(TOLOWER "${PROJECT_NAME}" source_package)
set(firewallchecks_package "${source_package}-firewall-checks")
# The first packaging of this version; a new packaging of the same version
# raises it, with a new entry in the changelog.
set(debian_revision 1)
set(deb_version "${PROJECT_VERSION}-${debian_revision}")
set(maintainer "${CPACK_PACKAGE_VENDOR} <handle@example.org>")
# For the tests of the packages, which are registered before this runs.
set_property(TARGET handle PROPERTY HANDLE_DEB_VERSION "${deb_version}")

# The architecture of the packages that hold the build's files: Debian's name
# for the multiarch tuple that the compiler, or the toolchain file, installs
# the library under (x86_64-linux-gnu: amd64, i386-linux-gnu: i386), where
# CPack would take the machine's own from dpkg. Read back, the name must give
# the tuple again.
if(NOT CMAKE_LIBRARY_ARCHITECTURE)
  message(FATAL_ERROR "HANDLE_DEB_PACKAGES needs the target's multiarch tuple, CMAKE_LIBRARY_ARCHITECTURE, "
                      "which neither the compiler nor a toolchain file gives")
endif()
execute_process(COMMAND "${HANDLE_DPKG_ARCHITECTURE}" -t "${CMAKE_LIBRARY_ARCHITECTURE}" -q DEB_HOST_ARCH
                OUTPUT_VARIABLE deb_architecture ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND "${HANDLE_DPKG_ARCHITECTURE}" -a "${deb_architecture}" -q DEB_HOST_MULTIARCH
                OUTPUT_VARIABLE multiarch ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT deb_architecture OR NOT multiarch STREQUAL CMAKE_LIBRARY_ARCHITECTURE)
  message(FATAL_ERROR "dpkg-architecture names no Debian architecture of the multiarch tuple "
                      "${CMAKE_LIBRARY_ARCHITECTURE} (it gives '${deb_architecture}', whose tuple is '${multiarch}')")
endif()

# What each package carries besides its component's files.
include("${CMAKE_CURRENT_LIST_DIR}/HandleDebianFiles.cmake")

# The packages.
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE "${deb_architecture}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE "${debian_revision}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${maintainer}")
set(CPACK_DEBIAN_PACKAGE_SOURCE "${source_package}")
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
# Each package's synopsis and description are its own: with the project's
# summary set, CPack would put it first in every one.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CPACK_DEFAULT_PACKAGE_DESCRIPTION_SUMMARY}")
set(what "Handle is a C++ class whose record, Body, is hidden from the code that
uses it: a Handle holds one pointer to its record, which only the library
defines, so the record can change without its users being rebuilt.")

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME "${runtime_package}")
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_RUNTIME_DESCRIPTION "C++ class with a hidden record (shared library)
${what}
.
This package holds the shared library, ${soname}.")
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA "${debian_generated}/symbols" "${debian_generated}/triggers")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME "${development_package}")
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "C++ class with a hidden record (development files)
${what}
.
This package holds what a program that uses Handle is built with: the
headers, the link to the library, the CMake package, found with
find_package(Handle CONFIG), and handle.pc for pkg-config. The CMake package
gives handle_add_firewall_tests() too, from ${firewallchecks_package}.")

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME "${program_package}")
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION "program that shows a C++ class with a hidden record
${what}
.
This package holds ${program_name}, which takes one Handle through its life
and prints the line that its release writes.")
# dpkg-shlibdeps finds the library in the build tree, but no package that
# holds it: the dependency on the runtime package is stated.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "${CMAKE_LIBRARY_OUTPUT_DIRECTORY}")

# The checks are CMake scripts: one package serves every architecture. They
# run CMake of at least the version that the module requires, a C++ compiler,
# Ninja, and binutils' nm, c++filt and objdump; abidw and abidiff for a
# BASELINE.
set(CPACK_DEBIAN_FIREWALLCHECKS_PACKAGE_NAME "${firewallchecks_package}")
set(CPACK_DEBIAN_FIREWALLCHECKS_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_FIREWALLCHECKS_PACKAGE_ARCHITECTURE all)
# The CMake that they need: the highest that a script of theirs requires.
file(GLOB_RECURSE scripts "${PROJECT_SOURCE_DIR}/cmake/firewall/*.cmake" "${PROJECT_SOURCE_DIR}/cmake/common/*.cmake")
set(cmake_needed "")
foreach(script IN LISTS scripts)
  file(STRINGS "${script}" required REGEX "^cmake_minimum_required\\(VERSION [0-9.]+")
  foreach(line IN LISTS required)
    string(REGEX MATCH "[0-9]+(\\.[0-9]+)*" version "${line}")
    if(NOT cmake_needed OR version VERSION_GREATER cmake_needed)
      set(cmake_needed "${version}")
    endif()
  endforeach()
endforeach()
if(NOT cmake_needed)
  message(FATAL_ERROR "no script of cmake/firewall/ says which CMake it requires")
endif()
set(CPACK_DEBIAN_FIREWALLCHECKS_PACKAGE_DEPENDS
    "cmake (>= ${cmake_needed}), g++ | clang | c++-compiler, ninja-build, binutils")
set(CPACK_DEBIAN_FIREWALLCHECKS_PACKAGE_SUGGESTS abigail-tools)
set(CPACK_DEBIAN_FIREWALLCHECKS_DESCRIPTION "checks that a C++ class keeps its record hidden (CMake package)
${what}
.
This package holds the CMake package HandleFirewall, found with
find_package(HandleFirewall CONFIG): handle_add_firewall_tests() adds the
tests that prove that a class of one's own keeps its implementation record
out of its users' sight, as Handle does. It needs nothing of libhandle.")

# Multi-Arch, which CPack's DEB generator does not write: added to each
# package's control once CPack has made it, and before it writes the
# checksum files (deb_multi_arch.cmake).
set(CPACK_HANDLE_DEB_MULTI_ARCH "${runtime_package}=same" "${development_package}=same"
                                "${firewallchecks_package}=foreign")
set(CPACK_HANDLE_DPKG_DEB "${HANDLE_DPKG_DEB}")
set(CPACK_POST_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/cmake/scripts/deb_multi_arch.cmake")
