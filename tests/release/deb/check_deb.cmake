# Checks Debian's three packages as they were written into PACKAGES: each
# with its checksum file; named as Debian names a library's packages, from
# the SONAME (libNAME.so.MAJOR: libNAMEMAJOR, libNAME-dev) and the program's
# name, in its section, of the project's version; the -dev package depends on
# exactly the runtime package's version and the program's on the runtime
# package; each holds exactly its files, so that none holds another's; the
# runtime package has the shlibs, symbols and ldconfig trigger that name its
# library; and their ELF files are stripped.
# usage: cmake -DPACKAGES=... -DWORK_DIR=... -DSOURCE_DIR=... -DDPKG_DEB=... -DREADELF=... -DSONAME=libhandle.so.1
#              -DLIBRARY_FILE=libhandle.so.1.2.0 -DPROGRAM=UseHandle -DVERSION=1.2.0
#              -DMULTIARCH=x86_64-linux-gnu -P check_deb.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../../cmake/common/process.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../release_checks.cmake")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

string(REGEX MATCH "^lib(.+)\\.so\\.([0-9]+)$" matched "${SONAME}")
if(NOT matched)
  message(FATAL_ERROR "'${SONAME}' is not a SONAME of the form libNAME.so.MAJOR")
endif()
set(name "${CMAKE_MATCH_1}")
set(major "${CMAKE_MATCH_2}")
set(runtime "lib${name}${major}")
set(development "lib${name}-dev")
string(TOLOWER "${PROGRAM}" program)
set(section_${runtime} libs)
set(section_${development} libdevel)
set(section_${program} utils)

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
     ${lib}/lib${name}.so ${lib}/pkgconfig/handle.pc ${lib}/cmake/Handle/HandleFirewallTests.cmake)
# handle_add_firewall_tests()'s checks, as cmake/ holds them.
file(GLOB firewall RELATIVE "${SOURCE_DIR}/cmake" "${SOURCE_DIR}/cmake/firewall/*")
list(TRANSFORM firewall PREPEND "${lib}/cmake/Handle/")
list(APPEND files_${development} ${firewall})
own_files(files_${program} ${program})
list(APPEND files_${program} usr/bin/${PROGRAM} usr/share/man/man1/${PROGRAM}.1.gz)

# Sets `var` to the control field `field` of the package file `deb`.
function(deb_field var deb field)
  handle_run("${DPKG_DEB}" --field "${deb}" ${field})
  string(STRIP "${out}" value)
  set(${var} "${value}" PARENT_SCOPE)
endfunction()

file(GLOB debs LIST_DIRECTORIES false "${PACKAGES}/*.deb")
set(found "")
set(failures "")
foreach(deb IN LISTS debs)
  handle_expect_checksum("${deb}")
  deb_field(package "${deb}" Package)
  list(APPEND found "${package}")
  set(deb_${package} "${deb}")
endforeach()
list(SORT found)
set(expected ${runtime} ${development} ${program})
list(SORT expected)
if(NOT found STREQUAL expected)
  message(FATAL_ERROR "${PACKAGES} holds the packages '${found}', not '${expected}'")
endif()

deb_field(version "${deb_${runtime}}" Version)
if(NOT version MATCHES "^${VERSION}-[0-9A-Za-z.+~]+$")
  string(APPEND failures "\n  ${runtime}'s version is ${version}, not the project's ${VERSION} and a Debian revision")
endif()
set(everything "${WORK_DIR}/all")
foreach(package IN LISTS expected)
  set(deb "${deb_${package}}")
  deb_field(Section "${deb}" Section)
  deb_field(Version "${deb}" Version)
  if(NOT Section STREQUAL section_${package})
    string(APPEND failures "\n  ${package} is in Section ${Section}, not ${section_${package}}")
  endif()
  if(NOT Version STREQUAL version)
    string(APPEND failures "\n  ${package} is of version ${Version}, not ${version}")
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
  message(STATUS "${package} ${Version}, Section ${Section}: ${files}")
endforeach()

# Dependencies: the -dev package on exactly this version of the library's,
# the program's on the library's and on what dpkg-shlibdeps found (the C
# and C++ runtimes).
deb_field(depends "${deb_${development}}" Depends)
if(NOT depends MATCHES "(^|, )${runtime} \\(= ${version}\\)(,|$)")
  string(APPEND failures "\n  ${development} depends on '${depends}', not on ${runtime} (= ${version})")
endif()
message(STATUS "${development} depends on ${depends}")
deb_field(depends "${deb_${program}}" Depends)
if(NOT depends MATCHES "(^|, )${runtime} \\(" OR NOT depends MATCHES "(^|, )libc6 \\(>= "
   OR NOT depends MATCHES "(^|, )libstdc\\+\\+6 \\(>= ")
  string(APPEND failures "\n  ${program} depends on '${depends}', not on ${runtime}, libc6 and libstdc++6")
endif()
message(STATUS "${program} depends on ${depends}")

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
