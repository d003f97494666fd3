# The table of the other architectures in docs/targets.md, made from what
# the architectures' toolchain files state (cmake/toolchains/linux-ARCH.cmake)
# for each architecture of .ci/architectures.sh, in that order. Without
# WRITE, fails when the page's table is another than the one made, and shows
# the one made; with -DWRITE=ON, writes it into the page, between its two
# marker lines. A toolchain file that lacks a fact fails either way.
#
# usage: cmake [-DWRITE=ON] -P .ci/targets.cmake
cmake_minimum_required(VERSION 3.25)
set(top "${CMAKE_CURRENT_LIST_DIR}/..")
set(page "${top}/docs/targets.md")
set(begin "<!-- the table of the architectures, made by `cmake -DWRITE=ON -P .ci/targets.cmake`: edit the toolchain files instead -->")
set(end "<!-- the end of the table of the architectures -->")

file(STRINGS "${top}/.ci/architectures.sh" line REGEX "^architectures=\\(")
if(NOT line MATCHES "^architectures=\\(([a-z0-9_ ]*)\\)$")
  message(FATAL_ERROR ".ci/architectures.sh has no line architectures=(...)")
endif()
separate_arguments(architectures UNIX_COMMAND "${CMAKE_MATCH_1}")

# Appends to `table` the row of `architecture`, from its toolchain file.
function(add_row architecture)
  set(file "cmake/toolchains/linux-${architecture}.cmake")
  if(NOT EXISTS "${top}/${file}")
    message(FATAL_ERROR ".ci/architectures.sh names ${architecture}, which has no ${file}")
  endif()
  include("${top}/${file}")
  if(handle_target_file_type MATCHES " MSB ")
    set(order big-endian)
  elseif(handle_target_file_type MATCHES " LSB ")
    set(order little-endian)
  else()
    message(FATAL_ERROR "${file}: its file type names no byte order (MSB, LSB): ${handle_target_file_type}")
  endif()
  string(APPEND table "| ${handle_target_description} | `HANDLE_ARCH=${architecture} cmake --workflow --preset "
         "linux-cross` | `${handle_target_triple}-g++` | `${handle_target_qemu}` | ${order} | "
         "`tests/abi/${handle_target_triple}.abi` | `${file}` |\n")
  set(table "${table}" PARENT_SCOPE)
endfunction()

set(table "| architecture | built and tested by | compiler | emulator | byte order | ABI baseline | toolchain file |\n")
string(APPEND table "|---|---|---|---|---|---|---|\n")
foreach(architecture IN LISTS architectures)
  add_row(${architecture})
endforeach()

file(READ "${page}" text)
string(FIND "${text}" "${begin}\n" from)
string(FIND "${text}" "${end}\n" to)
if(from EQUAL -1 OR to LESS from)
  message(FATAL_ERROR "${page} has no lines\n${begin}\n...\n${end}")
endif()
string(LENGTH "${begin}\n" length)
math(EXPR inner "${from} + ${length}")
math(EXPR inner_length "${to} - ${inner}")
string(SUBSTRING "${text}" ${inner} ${inner_length} shown)
if(shown STREQUAL table)
  message(STATUS "docs/targets.md's table of the architectures is the one that their toolchain files make")
elseif(WRITE)
  string(SUBSTRING "${text}" 0 ${inner} before)
  string(SUBSTRING "${text}" ${to} -1 after)
  file(WRITE "${page}" "${before}${table}${after}")
  message(STATUS "wrote docs/targets.md's table of the architectures")
else()
  message(FATAL_ERROR "docs/targets.md's table of the architectures is not the one that .ci/architectures.sh "
                      "and the toolchain files make; `cmake -DWRITE=ON -P .ci/targets.cmake` writes it:\n${table}")
endif()
