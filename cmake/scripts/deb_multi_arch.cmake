# A CPack post-build script (CPACK_POST_BUILD_SCRIPTS) of the Debian
# packages: gives each package that CPACK_HANDLE_DEB_MULTI_ARCH names
# (PACKAGE=VALUE, one an entry) its Multi-Arch field, which CPack's DEB
# generator does not write, after the Architecture field. CPack runs it on the
# packages it has made (CPACK_PACKAGE_FILES) before it copies them out and
# writes their checksum files, so that those are of the packages as shipped.
# Each is unpacked and built again by dpkg-deb (CPACK_HANDLE_DPKG_DEB), with
# its files owned by root and every time SOURCE_DATE_EPOCH, which CPack's
# project file has set: the package stays reproducible. Fails on a
# package that has the field already, and on a name that no package has.
include("${CMAKE_CURRENT_LIST_DIR}/../common/process.cmake")
set(wanted "")
foreach(entry IN LISTS CPACK_HANDLE_DEB_MULTI_ARCH)
  if(NOT entry MATCHES "^([a-z0-9][a-z0-9+.-]+)=(same|foreign|allowed)$")
    message(FATAL_ERROR "CPACK_HANDLE_DEB_MULTI_ARCH: '${entry}' is not PACKAGE=same|foreign|allowed")
  endif()
  set(multi_arch_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
  list(APPEND wanted "${CMAKE_MATCH_1}")
endforeach()
if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH is not set: the packages made again would carry today's time")
endif()

foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  if(NOT deb MATCHES "\\.deb$")
    continue()
  endif()
  handle_run("${CPACK_HANDLE_DPKG_DEB}" --field "${deb}" Package)
  string(STRIP "${out}" package)
  if(NOT DEFINED multi_arch_${package})
    continue()
  endif()
  list(REMOVE_ITEM wanted "${package}")
  set(tree "${deb}.multi-arch")
  file(REMOVE_RECURSE "${tree}")
  handle_run("${CPACK_HANDLE_DPKG_DEB}" --raw-extract "${deb}" "${tree}")
  file(READ "${tree}/DEBIAN/control" control)
  if(control MATCHES "(^|\n)Multi-Arch:")
    message(FATAL_ERROR "${package}'s control has a Multi-Arch field already:\n${control}")
  endif()
  string(REGEX REPLACE "(^|\n)(Architecture: [^\n]*\n)" "\\1\\2Multi-Arch: ${multi_arch_${package}}\n" control
                       "${control}")
  if(NOT control MATCHES "\nMulti-Arch: ")
    message(FATAL_ERROR "${package}'s control has no Architecture field to put Multi-Arch after:\n${control}")
  endif()
  file(WRITE "${tree}/DEBIAN/control" "${control}")
  # dpkg-deb clamps the times to SOURCE_DATE_EPOCH, but would keep the
  # unpacking's time of a folder that it made, where that is earlier.
  file(GLOB_RECURSE entries LIST_DIRECTORIES true "${tree}/*")
  handle_run(touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" "${tree}" ${entries})
  file(REMOVE "${deb}")
  handle_run("${CPACK_HANDLE_DPKG_DEB}" --root-owner-group -Zxz --build "${tree}" "${deb}")
  file(REMOVE_RECURSE "${tree}")
  message(STATUS "${package}: Multi-Arch: ${multi_arch_${package}}")
endforeach()
if(wanted)
  message(FATAL_ERROR "CPACK_HANDLE_DEB_MULTI_ARCH names packages that CPack did not make: ${wanted}")
endif()
