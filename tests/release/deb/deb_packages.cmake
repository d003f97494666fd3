# The names and fields of Debian's packages of the project, for the scripts
# that check them; include() it. Reads DPKG_DEB and DPKG_ARCHITECTURE.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/../../../cmake/common/process.cmake")

# Sets, from SONAME (libNAME.so.MAJOR) and PROGRAM, as Debian names a
# library's packages: `name` and `major`; `runtime`, libNAMEMAJOR;
# `development`, libNAME-dev; `program`, the program's name in lower case;
# `firewall`, NAME-firewall-checks, the checks' package; and `deb_packages`,
# the four.
macro(handle_deb_names)
  if(NOT SONAME MATCHES "^lib(.+)\\.so\\.([0-9]+)$")
    message(FATAL_ERROR "'${SONAME}' is not a SONAME of the form libNAME.so.MAJOR")
  endif()
  set(name "${CMAKE_MATCH_1}")
  set(major "${CMAKE_MATCH_2}")
  set(runtime "lib${name}${major}")
  set(development "lib${name}-dev")
  string(TOLOWER "${PROGRAM}" program)
  set(firewall "${name}-firewall-checks")
  set(deb_packages ${runtime} ${development} ${program} ${firewall})
endmacro()

# Sets `var` to the control field `field` of the package file `deb`, as
# dpkg-deb reads it (Multi-Arch: no where the package has none).
function(handle_deb_field var deb field)
  handle_run("${DPKG_DEB}" --field "${deb}" ${field})
  string(STRIP "${out}" value)
  set(${var} "${value}" PARENT_SCOPE)
endfunction()

# Sets `var` to the multiarch tuple of the Debian architecture `architecture`
# (amd64: x86_64-linux-gnu), the folder under /usr/lib that is its own.
function(handle_deb_multiarch var architecture)
  handle_run("${DPKG_ARCHITECTURE}" -a "${architecture}" -q DEB_HOST_MULTIARCH)
  string(STRIP "${out}" tuple)
  set(${var} "${tuple}" PARENT_SCOPE)
endfunction()
