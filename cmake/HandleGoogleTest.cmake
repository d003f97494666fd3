# Provides GTest::gtest and GTest::gtest_main, or stops the configuration.
#
# By default the installed GoogleTest is used. HANDLE_GTEST_SOURCE_DIR names a
# GoogleTest source tree to build with this project's own toolchain instead,
# for configurations (32-bit, cross) that an installed copy does not fit.
if(HANDLE_GTEST_SOURCE_DIR)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  # GoogleTest 1.11 and later define GTest::gtest and GTest::gtest_main themselves.
  # Static whatever the project's libraries are, so that test programs need
  # no GoogleTest library at run time.
  block(SCOPE_FOR VARIABLES)
    set(BUILD_SHARED_LIBS OFF)
    add_subdirectory("${HANDLE_GTEST_SOURCE_DIR}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
  endblock()
else()
  # GLOBAL: the benchmarks' own tests use it too.
  find_package(GTest 1.10 REQUIRED GLOBAL)
endif()
