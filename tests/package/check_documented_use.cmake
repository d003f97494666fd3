# Follows docs/using.md as a user would: takes its blocks from the page and
# runs its commands as they are written. In a copy of the sources, the
# install block, with HOME a folder of the test's own; then, in a user's
# folder, the program and the projects that the page shows whole, built
# against the installed tree with CMake, a plain compiler command through
# pkg-config and Meson, and taken in as a subproject with FetchContent. Each
# program must print exactly the line. Then docs/apply.md's install of the
# checks alone, which must install the HandleFirewall package and build
# nothing. A block that the page no longer holds, or a command of it that
# fails, fails the test.
#
# usage: run by handle_add_build_test with -DPAGE=docs/using.md
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/copies.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/doc_blocks.cmake")

set(sources "${WORK_DIR}/handle")
set(user "${WORK_DIR}/user")
file(REMOVE_RECURSE "${WORK_DIR}")
handle_copy_sources("${sources}")
handle_copy_sources("${user}/parent/third_party/handle")

# The files that the page shows whole.
handle_doc_blocks("${PAGE}" block)
set(written "")
foreach(i IN LISTS block_indexes)
  if(block_kind_${i} STREQUAL "compiled as")
    file(WRITE "${user}/${block_what_${i}}" "${block_text_${i}}")
    list(APPEND written "${block_what_${i}}")
  endif()
endforeach()
foreach(file IN ITEMS app/main.cpp app/CMakeLists.txt app/meson.build parent/CMakeLists.txt)
  if(NOT file IN_LIST written)
    message(FATAL_ERROR "${PAGE}: no block is marked 'compiled as ${file}'")
  endif()
endforeach()
file(COPY_FILE "${user}/app/main.cpp" "${user}/parent/main.cpp")

# As a user's shell runs them, with the compiler and generator that CMake,
# Meson and `c++` pick by themselves, and nothing of the test's own run that
# would point them at a tree.
set(env "HOME=${WORK_DIR}/home" --unset=CXX --unset=CMAKE_GENERATOR --unset=LD_LIBRARY_PATH
        --unset=PKG_CONFIG_PATH --unset=CMAKE_PREFIX_PATH)
foreach(step IN ITEMS install cmake pkg-config meson subproject)
  if(step STREQUAL "install")
    set(dir "${sources}")
  else()
    set(dir "${user}")
  endif()
  handle_run_doc_block("${PAGE}" "package.documented_use (${step})" "${dir}" ENV ${env})
  # The last line that the commands wrote is the program's.
  if(NOT out MATCHES "(^|\n)Deleting smile\\.\\.\\.\n$")
    message(FATAL_ERROR "${step}: the program did not print the line last:\n${out}")
  endif()
  message(STATUS "${step}: the program printed the line")
endforeach()

# docs/apply.md's install of the checks alone: configured, not built, it
# installs the HandleFirewall package and nothing else.
get_filename_component(docs "${PAGE}" DIRECTORY)
handle_run_doc_block("${docs}/apply.md" "package.documented_use (checks)" "${sources}" ENV ${env})
handle_files_of("${WORK_DIR}/home/.local/handle-checks" installed)
handle_firewall_package_files(expected)
list(APPEND expected share/doc/Handle/LICENSE)
list(SORT expected)
if(NOT installed STREQUAL expected)
  message(FATAL_ERROR "the install of the checks alone is not the HandleFirewall package:\n  ${installed}\n"
                      "where it is:\n  ${expected}")
endif()
file(GLOB_RECURSE built "${sources}/build/checks/*handle*.a" "${sources}/build/checks/*handle*.so*"
     "${sources}/build/checks/*UseHandle*")
if(built)
  message(FATAL_ERROR "the install of the checks alone built ${built}")
endif()
message(STATUS "checks: the install of the checks alone, with no build, is the HandleFirewall package")
