# Checks Debian's four packages as they were written into PACKAGES: each
# with its checksum file; named as Debian names a library's packages, from
# the SONAME (libNAME.so.MAJOR: libNAMEMAJOR, libNAME-dev), the program's name
# and the checks' (NAME-firewall-checks), in its section, of the project's
# version; of the architecture whose multiarch folder they install into, the
# checks' of all; Multi-Arch: same for the library's two, foreign for the
# checks'; the -dev package depends on exactly the runtime package's and the
# checks' version, the program's on the runtime package, and the checks' on
# what they run, a CMake that every script of theirs accepts among it; each
# holds exactly its files, so that none holds another's; the runtime package
# has the shlibs, symbols and ldconfig trigger that name its library; and
# their ELF files are stripped.
# usage: cmake -DPACKAGES=... -DWORK_DIR=... -DSOURCE_DIR=... -DDPKG_DEB=... -DDPKG_ARCHITECTURE=... -DREADELF=...
#              -DSONAME=libhandle.so.1 -DLIBRARY_FILE=libhandle.so.1.2.0 -DPROGRAM=UseHandle -DVERSION=1.2.0
#              -DMULTIARCH=x86_64-linux-gnu -P check_deb.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../../cmake/common/process.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../../cmake/common/regex_escape.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../release_checks.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/deb_packages.cmake")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

handle_deb_names()
set(section_${runtime} libs)
set(section_${development} libdevel)
set(section_${program} utils)
set(section_${firewall} devel)
set(multi_arch_${runtime} same)
set(multi_arch_${development} same)
set(multi_arch_${program} no)
set(multi_arch_${firewall} foreign)

set(lib "usr/lib/${MULTIARCH}")
# What every package holds in its own name.
function(own_files var package)
  set(${var} usr/share/doc/${package}/changelog.Debian.gz usr/share/doc/${package}/copyright
      usr/share/lintian/overrides/${package} PARENT_SCOPE)
endfunction()
own_files(files_${runtime} ${runtime})
list(APPEND files_${runtime} ${lib}/${SONAME} ${lib}/${LIBRARY_FILE})
own_files(files_${development} ${development})
list(APPEND files_${development} usr/include/handle/Handle.h usr/include/handle/handle_export.h
     ${lib}/cmake/Handle/HandleConfig.cmake ${lib}/cmake/Handle/HandleConfigVersion.cmake
     ${lib}/cmake/Handle/HandleTargets-relwithdebinfo.cmake ${lib}/cmake/Handle/HandleTargets.cmake
     ${lib}/lib${name}.so ${lib}/pkgconfig/handle.pc)
own_files(files_${program} ${program})
list(APPEND files_${program} usr/bin/${PROGRAM} usr/share/man/man1/${PROGRAM}.1.gz)
own_files(files_${firewall} ${firewall})
handle_firewall_package_files(firewall_files)
list(TRANSFORM firewall_files PREPEND usr/)
list(APPEND files_${firewall} ${firewall_files})

file(GLOB debs LIST_DIRECTORIES false "${PACKAGES}/*.deb")
set(found "")
set(failures "")
foreach(deb IN LISTS debs)
  handle_expect_checksum("${deb}")
  handle_deb_field(package "${deb}" Package)
  list(APPEND found "${package}")
  set(deb_${package} "${deb}")
endforeach()
list(SORT found)
set(expected ${runtime} ${development} ${program} ${firewall})
list(SORT expected)
if(NOT found STREQUAL expected)
  message(FATAL_ERROR "${PACKAGES} holds the packages '${found}', not '${expected}'")
endif()

handle_deb_field(version "${deb_${runtime}}" Version)
if(NOT version MATCHES "^${VERSION}-[0-9A-Za-z.+~]+$")
  string(APPEND failures "\n  ${runtime}'s version is ${version}, not the project's ${VERSION} and a Debian revision")
endif()
# The architecture whose multiarch folder the library's files are in.
handle_deb_field(architecture "${deb_${runtime}}" Architecture)
handle_deb_multiarch(tuple "${architecture}")
if(NOT tuple STREQUAL MULTIARCH)
  string(APPEND failures "\n  ${runtime} is of architecture ${architecture}, whose multiarch folder is ${tuple}, "
         "not ${MULTIARCH}")
endif()
set(architecture_${runtime} "${architecture}")
set(architecture_${development} "${architecture}")
set(architecture_${program} "${architecture}")
set(architecture_${firewall} all)
set(everything "${WORK_DIR}/all")
foreach(package IN LISTS expected)
  set(deb "${deb_${package}}")
  foreach(field IN ITEMS Section Architecture Multi-Arch)
    string(MAKE_C_IDENTIFIER "${field}" key)
    string(TOLOWER "${key}" key)
    handle_deb_field(value "${deb}" ${field})
    if(NOT value STREQUAL "${${key}_${package}}")
      string(APPEND failures "\n  ${package}'s ${field} is '${value}', not '${${key}_${package}}'")
    endif()
  endforeach()
  handle_deb_field(Version "${deb}" Version)
  if(NOT Version STREQUAL version)
    string(APPEND failures "\n  ${package} is of version ${Version}, not ${version}")
  endif()
  get_filename_component(file "${deb}" NAME)
  if(NOT file STREQUAL "${package}_${Version}_${architecture_${package}}.deb")
    string(APPEND failures "\n  ${package}'s file is named ${file}, not by its name, version and architecture")
  endif()
  set(tree "${WORK_DIR}/${package}")
  handle_run("${DPKG_DEB}" -x "${deb}" "${tree}")
  handle_run("${DPKG_DEB}" -x "${deb}" "${everything}")
  handle_files_of("${tree}" files)
  list(SORT files_${package})
  if(NOT files STREQUAL files_${package})
    string(APPEND failures "\n  ${package} holds\n    ${files}\n  not\n    ${files_${package}}")
  endif()
  foreach(file IN LISTS files)
    if(DEFINED owner_${file})
      string(APPEND failures "\n  ${file} is in both ${owner_${file}} and ${package}")
    endif()
    set(owner_${file} ${package})
  endforeach()
  message(STATUS "${package} ${Version}: ${files}")
endforeach()

# Dependencies: the -dev package on exactly this version of the library's
# and the checks', the program's on the library's and on what dpkg-shlibdeps
# found (the C and C++ runtimes), the checks' on what they run.
handle_deb_field(depends "${deb_${development}}" Depends)
foreach(needed ${runtime} ${firewall})
  handle_regex_escape(needed_regex "${needed} (= ${version})")
  if(NOT depends MATCHES "(^|, )${needed_regex}(,|$)")
    string(APPEND failures "\n  ${development} depends on '${depends}', not on ${needed} (= ${version})")
  endif()
endforeach()
message(STATUS "${development} depends on ${depends}")
handle_deb_field(depends "${deb_${program}}" Depends)
if(NOT depends MATCHES "(^|, )${runtime} \\(" OR NOT depends MATCHES "(^|, )libc6 \\(>= "
   OR NOT depends MATCHES "(^|, )libstdc\\+\\+6 \\(>= ")
  string(APPEND failures "\n  ${program} depends on '${depends}', not on ${runtime}, libc6 and libstdc++6")
endif()
message(STATUS "${program} depends on ${depends}")
# The checks need nothing of the library's packages, and a CMake that each of
# their scripts accepts.
handle_deb_field(depends "${deb_${firewall}}" Depends)
handle_deb_field(suggests "${deb_${firewall}}" Suggests)
string(REGEX REPLACE ", " ";" alternatives "${depends}")
set(expect_depends "cmake (>= [0-9.]+)" "g++ | clang | c++-compiler" ninja-build binutils)
set(listed "${alternatives}")
list(TRANSFORM listed REPLACE "^cmake \\(>= [0-9.]+\\)$" "cmake (>= [0-9.]+)")
if(NOT listed STREQUAL expect_depends OR NOT suggests STREQUAL "abigail-tools")
  string(APPEND failures "\n  ${firewall} depends on '${depends}' and suggests '${suggests}', not on "
         "'${expect_depends}' and abigail-tools")
elseif(depends MATCHES "(^|, )lib${name}")
  string(APPEND failures "\n  ${firewall} depends on the library's packages: ${depends}")
else()
  string(REGEX MATCH "cmake \\(>= ([0-9.]+)\\)" cmake_needed "${depends}")
  set(cmake_needed "${CMAKE_MATCH_1}")
  file(GLOB_RECURSE scripts "${WORK_DIR}/${firewall}/*.cmake")
  foreach(script IN LISTS scripts)
    file(STRINGS "${script}" required REGEX "^cmake_minimum_required\\(VERSION [0-9.]+")
    string(REGEX MATCH "[0-9]+(\\.[0-9]+)*" required "${required}")
    if(required AND required VERSION_GREATER cmake_needed)
      string(APPEND failures "\n  ${script} requires CMake ${required}, but ${firewall} accepts ${cmake_needed}")
    endif()
  endforeach()
endif()
message(STATUS "${firewall} depends on ${depends} and suggests ${suggests}")

# The runtime package's control files, for dpkg-shlibdeps and the loader's
# cache.
set(control "${WORK_DIR}/control-${runtime}")
handle_run("${DPKG_DEB}" -e "${deb_${runtime}}" "${control}")
set(expect_shlibs "^lib${name} ${major} ${runtime} \\(>= ${VERSION}[^)]*\\)\n$")
set(expect_symbols "^${SONAME} ${runtime} #MINVER#\n( [^ ]+@Base [0-9][^\n]*\n)+$")
set(expect_triggers "^activate-noawait ldconfig\n$")
foreach(file shlibs symbols triggers)
  if(NOT EXISTS "${control}/${file}")
    string(APPEND failures "\n  ${runtime} has no ${file} control file")
    continue()
  endif()
  file(READ "${control}/${file}" text)
  if(NOT text MATCHES "${expect_${file}}")
    string(APPEND failures "\n  ${runtime}'s ${file} holds '${text}'")
  endif()
  message(STATUS "${runtime}'s ${file}:\n${text}")
endforeach()

handle_expect_stripped("${everything}")
if(failures)
  message(FATAL_ERROR "Debian's packages are not as they must be:${failures}")
endif()
