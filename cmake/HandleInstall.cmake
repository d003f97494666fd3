# The install rules: the program, the library and its headers, the CMake
# packages and handle.pc, the licence, and for a shared Windows build the
# toolchain's runtime DLLs. Included only when HANDLE_INSTALL is on.
#
# Installed in four parts, as a distribution splits a library's packages:
# Runtime, the versioned shared library (and a shared Windows build's runtime
# DLLs); Development, the headers, the link-time name of the library or the
# static library, a CMake package, found with find_package(Handle 1.5
# CONFIG), that gives Handle::handle and, through HandleFirewall,
# handle_add_firewall_tests(), and handle.pc;
# FirewallChecks, the HandleFirewall package, found with
# find_package(HandleFirewall 1.5 CONFIG), which gives
# handle_add_firewall_tests() and needs nothing of the others;
# Program, the program, which does not belong in a package named after the
# library's SONAME. Every path in it is relative to the prefix, so the tree
# can be moved.
include(CMakePackageConfigHelpers)
include("${CMAKE_CURRENT_LIST_DIR}/common/regex_escape.cmake")
set(package_dir "${CMAKE_INSTALL_LIBDIR}/cmake/Handle")
set(generated "${PROJECT_BINARY_DIR}/package")
# The installed bin/ as the install scripts see it, for the steps that work on
# the files installed there.
if(IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}")
  set(installed_bin "\$ENV{DESTDIR}${CMAKE_INSTALL_BINDIR}")
else()
  set(installed_bin "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}")
endif()
# A shared Windows build's programs load the toolchain's C++ runtime DLLs,
# which a Windows machine does not have: they are installed beside them, as
# CMake finds them in the PE files' imports. No system DLL is among them: only
# DLLs of the toolchain's own folders are taken.
set(runtime_dependencies "")
if(MINGW AND BUILD_SHARED_LIBS)
  set(runtime_dependencies RUNTIME_DEPENDENCY_SET handle_runtime)
endif()
install(TARGETS handle_program ${runtime_dependencies}
        RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT Program)
if(HANDLE_RUN_PATH AND NOT HANDLE_INSTALLED_RUN_PATH)
  # The build tree's run path, which the installed program goes without.
  install(CODE "file(RPATH_REMOVE FILE \"${installed_bin}/$<TARGET_FILE_NAME:handle_program>\")"
          COMPONENT Program)
endif()
install(TARGETS handle EXPORT HandleTargets ${runtime_dependencies}
        RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT Runtime
        LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}" COMPONENT Runtime NAMELINK_COMPONENT Development
        ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}" COMPONENT Development)
if(runtime_dependencies)
  set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
  set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
  set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND "${CMAKE_OBJDUMP}")
  set(toolchain_dlls "")
  foreach(dll IN LISTS HANDLE_MINGW_RUNTIME_DLLS)
    handle_regex_escape(dll "${dll}")
    list(APPEND toolchain_dlls "^${dll}$")
  endforeach()
  install(RUNTIME_DEPENDENCY_SET handle_runtime
          PRE_INCLUDE_REGEXES ${toolchain_dlls} PRE_EXCLUDE_REGEXES ".*"
          DIRECTORIES ${HANDLE_MINGW_RUNTIME_DIRS}
          DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT Runtime)
  # They are shipped as the toolchain built them, with its debug information;
  # an install with --strip (as CPack's packages are made) strips them too.
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    foreach(dll IN ITEMS ${HANDLE_MINGW_RUNTIME_DLLS})
      set(installed \"${installed_bin}/\${dll}\")
      if(EXISTS \"\${installed}\")
        execute_process(COMMAND \"${CMAKE_STRIP}\" \"\${installed}\" COMMAND_ERROR_IS_FATAL ANY)
      endif()
    endforeach()
  endif()" COMPONENT Runtime)
endif()
install(FILES "${PROJECT_SOURCE_DIR}/src/Handle.h" "${PROJECT_BINARY_DIR}/src/handle_export.h"
        DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/handle" COMPONENT Development)
# The licence goes with each part; a Debian package carries it in its own
# copyright file instead (HandleDebianPackages.cmake).
if(NOT HANDLE_DEB_PACKAGES)
  foreach(component Runtime Development Program FirewallChecks)
    install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION "${CMAKE_INSTALL_DOCDIR}" COMPONENT ${component})
  endforeach()
endif()
install(EXPORT HandleTargets NAMESPACE Handle:: DESTINATION "${package_dir}" COMPONENT Development)
configure_package_config_file("${PROJECT_SOURCE_DIR}/cmake/HandleConfig.cmake.in"
                              "${generated}/HandleConfig.cmake"
                              INSTALL_DESTINATION "${package_dir}")
# A program written for 1.x works with any 1.y: the major version is the
# SONAME's, and changes with the ABI.
write_basic_package_version_file("${generated}/HandleConfigVersion.cmake"
                                 COMPATIBILITY SameMajorVersion)
install(FILES "${generated}/HandleConfig.cmake" "${generated}/HandleConfigVersion.cmake"
        DESTINATION "${package_dir}" COMPONENT Development)

# The HandleFirewall package, where CMake looks for the architecture's
# packages under every prefix: handle_add_firewall_tests() and what its
# checks run, as cmake/ holds them, and nothing of the library. Any 1.x
# serves a project that asks for 1.y, y up to x, and any architecture.
set(firewall_dir "${CMAKE_INSTALL_DATADIR}/cmake/HandleFirewall")
configure_package_config_file("${PROJECT_SOURCE_DIR}/cmake/HandleFirewallConfig.cmake.in"
                              "${generated}/HandleFirewallConfig.cmake" INSTALL_DESTINATION "${firewall_dir}")
# The file that ARCH_INDEPENDENT writes still holds the build's pointer size,
# in a check that it skips: without the size, it is the same bytes whichever
# architecture builds it, as Debian's package of architecture all must be.
block(SCOPE_FOR VARIABLES)
  unset(CMAKE_SIZEOF_VOID_P)
  write_basic_package_version_file("${generated}/HandleFirewallConfigVersion.cmake"
                                   COMPATIBILITY SameMajorVersion ARCH_INDEPENDENT)
endblock()
install(FILES "${generated}/HandleFirewallConfig.cmake" "${generated}/HandleFirewallConfigVersion.cmake"
              "${PROJECT_SOURCE_DIR}/cmake/HandleFirewallTests.cmake"
        DESTINATION "${firewall_dir}" COMPONENT FirewallChecks)
install(DIRECTORY "${PROJECT_SOURCE_DIR}/cmake/firewall" "${PROJECT_SOURCE_DIR}/cmake/common"
        DESTINATION "${firewall_dir}" COMPONENT FirewallChecks)

# And for pkg-config, as lib/pkgconfig/handle.pc. Its folders are found from
# its own, through the full install paths, so that absolute ones work too. A
# static library brings no C++ runtime of its own: whoever links it with
# pkg-config --static and a linker other than the C++ compiler's gets the
# runtime's libraries too.
set(pc_dir "${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig")
file(RELATIVE_PATH prefix_from_pc "${pc_dir}" "${CMAKE_INSTALL_PREFIX}")
file(RELATIVE_PATH libdir_from_prefix "${CMAKE_INSTALL_PREFIX}" "${CMAKE_INSTALL_FULL_LIBDIR}")
file(RELATIVE_PATH includedir_from_prefix "${CMAKE_INSTALL_PREFIX}" "${CMAKE_INSTALL_FULL_INCLUDEDIR}")
string(REGEX REPLACE "/$" "" prefix_from_pc "${prefix_from_pc}")
set(pc_prefix "\${pcfiledir}/${prefix_from_pc}")
# A Debian package's tree is not moved, and pkg-config recognises the
# system's library folder only by its own name: the prefix is written out.
if(HANDLE_DEB_PACKAGES)
  set(pc_prefix "${CMAKE_INSTALL_PREFIX}")
endif()
set(libs_private "")
if(NOT BUILD_SHARED_LIBS)
  set(runtime ${CMAKE_CXX_IMPLICIT_LINK_LIBRARIES})
  list(FILTER runtime INCLUDE REGEX "^(stdc\\+\\+|c\\+\\+|c\\+\\+abi|m)$")
  list(REMOVE_DUPLICATES runtime)
  list(TRANSFORM runtime PREPEND -l)
  list(JOIN runtime " " runtime)
  set(libs_private "Libs.private: ${runtime}")
endif()
configure_file("${PROJECT_SOURCE_DIR}/cmake/handle.pc.in" "${generated}/handle.pc" @ONLY)
install(FILES "${generated}/handle.pc" DESTINATION "${CMAKE_INSTALL_LIBDIR}/pkgconfig"
        COMPONENT Development)
