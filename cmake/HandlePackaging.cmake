# Release packages, made by CPack: for Windows an NSIS installer and a ZIP,
# elsewhere a .tar.gz, each of the whole install, or with HANDLE_DEB_PACKAGES
# Debian's four packages of it (HandleDebianPackages.cmake), stripped, written to
# packages/ in the build tree with a SHA-256 checksum file beside it. Name,
# version, summary and licence come from the project; the installer installs
# under Program Files by default, shows the licence, offers the install's
# parts as components, every one selected, and an uninstaller.
set(CPACK_PACKAGE_NAME "${PROJECT_NAME}")
# The file name tells what is in the package, so that no two configurations
# write one name: system and processor (win32 for a 32-bit Windows build),
# static or shared, and the compiler unless it is g++, e.g.
# Handle-1.2.0-win32-shared-clang.exe; and the build type of a build that is
# not optimised (below).
if(WIN32)
  math(EXPR pointer_bits "${CMAKE_SIZEOF_VOID_P} * 8")
  set(system "win${pointer_bits}")
else()
  set(processor "${CMAKE_SYSTEM_PROCESSOR}")
  # A 32-bit build on a 64-bit x86 host (g++ -m32) is told the host's.
  if(processor STREQUAL "x86_64" AND CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(processor i686)
  endif()
  set(system "${CMAKE_SYSTEM_NAME}-${processor}")
endif()
if(BUILD_SHARED_LIBS)
  set(linkage shared)
else()
  set(linkage static)
endif()
set(compiler "")
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  string(TOLOWER "-${CMAKE_CXX_COMPILER_ID}" compiler)
endif()
set(CPACK_PACKAGE_FILE_NAME "${PROJECT_NAME}-${PROJECT_VERSION}-${system}-${linkage}${compiler}")
set(CPACK_PACKAGE_VENDOR "The Handle authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}/packages")
set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_STRIP_FILES ON)
set(package_environment "")

# Every file in an archive has one time, so that the package's bytes do not
# depend on when it was built: the release's date, HANDLE_RELEASE_DATE, at
# 00:00 UTC, or for Debian's packages their changelog's date, which
# HandleDebianPackages.cmake sets. CPack takes it from SOURCE_DATE_EPOCH,
# which the project file below sets when CPack runs, with what else the
# package's tools read from the environment (package_environment).
if(NOT HANDLE_RELEASE_DATE MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
  message(FATAL_ERROR "HANDLE_RELEASE_DATE is '${HANDLE_RELEASE_DATE}', not a date YYYY-MM-DD")
endif()
# The date's days since 1970-01-01 (H. Hinnant's days_from_civil), in seconds.
math(EXPR year "${CMAKE_MATCH_1}")
math(EXPR month "${CMAKE_MATCH_2}")
math(EXPR day "${CMAKE_MATCH_3}")
if(month LESS_EQUAL 2)
  math(EXPR year "${year} - 1")
  math(EXPR month "${month} + 9")
else()
  math(EXPR month "${month} - 3")
endif()
math(EXPR era "${year} / 400")
math(EXPR year_of_era "${year} - ${era} * 400")
math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100
                      + (153 * ${month} + 2) / 5 + ${day} - 1")
math(EXPR handle_package_epoch "(${era} * 146097 + ${day_of_era} - 719468) * 86400")

# The install's four parts, as a package that is split by them shows them:
# Debian's packages, and the components that the installer offers, each with
# its name and description. A part that depends on another brings it: the
# CMake package Handle finds HandleFirewall of its very version. An archive
# holds them all.
set(CPACK_COMPONENTS_ALL Runtime Development Program FirewallChecks)
set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS Runtime FirewallChecks)
set(CPACK_COMPONENT_PROGRAM_DEPENDS Runtime)
set(CPACK_COMPONENT_RUNTIME_DISPLAY_NAME "Library")
if(BUILD_SHARED_LIBS)
  set(CPACK_COMPONENT_RUNTIME_DESCRIPTION "The shared library, and the runtime libraries that it loads.")
else()
  set(CPACK_COMPONENT_RUNTIME_DESCRIPTION "The licence: the library is static, and is linked from the development files.")
endif()
set(CPACK_COMPONENT_DEVELOPMENT_DISPLAY_NAME "Development files")
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION
    "The headers, the library to link, the CMake package Handle, found with find_package(Handle CONFIG), and handle.pc.")
set(CPACK_COMPONENT_PROGRAM_DISPLAY_NAME "UseHandle")
set(CPACK_COMPONENT_PROGRAM_DESCRIPTION "The program, which takes one Handle through its life.")
set(CPACK_COMPONENT_FIREWALLCHECKS_DISPLAY_NAME "Firewall checks")
set(CPACK_COMPONENT_FIREWALLCHECKS_DESCRIPTION
    "The CMake package HandleFirewall: handle_add_firewall_tests(), the checks that a class of your own keeps its record hidden. Needs nothing of the library.")

if(WIN32)
  set(CPACK_GENERATOR NSIS ZIP)
  set(CPACK_PACKAGE_INSTALL_DIRECTORY "${PROJECT_NAME}")
  set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES")
  set(CPACK_NSIS_PACKAGE_NAME "${PROJECT_NAME} ${PROJECT_VERSION}")
  set(CPACK_NSIS_DISPLAY_NAME "${PROJECT_NAME} ${PROJECT_VERSION}")
  # A ZIP stores its files' times in the local time of the machine that
  # makes it: in UTC, whatever the machine's zone.
  set(package_environment "set(ENV{TZ} UTC0)\n")
  # The installer stores its files' times: makensis runs through a script
  # that gives them the archives' time first, the staged install's and those
  # of the files that CPack writes beside it at each run. Without makensis,
  # a build is still configured; CPack says that it is missing.
  find_program(HANDLE_MAKENSIS makensis)
  if(HANDLE_MAKENSIS)
    set(CPACK_NSIS_EXECUTABLE "${PROJECT_SOURCE_DIR}/cmake/scripts/makensis-fixed-times.sh")
    string(APPEND package_environment "set(ENV{HANDLE_MAKENSIS} \"${HANDLE_MAKENSIS}\")\n")
  endif()
elseif(HANDLE_DEB_PACKAGES)
  include(HandleDebianPackages)
else()
  set(CPACK_GENERATOR TGZ)
endif()
# A package of a build that is not optimised says so in its name, after the
# rest (Handle-1.2.0-Linux-x86_64-static-debug.tar.gz), so that it is never
# taken for a release package, all of which come from optimised builds. The
# build type is the one that CPack is given (-C), as a multi-configuration
# build's must be, else the build's own.
string(CONFIGURE [[
set(handle_config "${CPACK_BUILD_CONFIG}")
if(NOT handle_config)
  set(handle_config "@CMAKE_BUILD_TYPE@")
endif()
if(NOT handle_config MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
  if(NOT handle_config)
    set(handle_config unoptimised)
  endif()
  string(TOLOWER "-${handle_config}" handle_config)
  string(APPEND CPACK_PACKAGE_FILE_NAME "${handle_config}")
endif()
]] unoptimised_name @ONLY)
file(WRITE "${PROJECT_BINARY_DIR}/cpack-project.cmake"
     "set(ENV{SOURCE_DATE_EPOCH} ${handle_package_epoch})\n${package_environment}${unoptimised_name}")
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_BINARY_DIR}/cpack-project.cmake")
include(CPack)
