# Builds the code of the guide PAGE, as the page shows it. The page marks each
# fenced block that is code as handle_doc_blocks (cmake/scripts/doc_blocks.cmake) reads
# the markers:
#   <!-- compiled as DIR/FILE [and DIR/FILE...] -->
#       the block is that file of the project DIR (before, after or nested),
#       which is configured and built with the strict WARNINGS as errors,
#       static, and but for before also shared, and whose `client` must print
#       exactly 640; after and nested use Handle's package, which a copy of
#       this project installs first, and the checks that their calls of
#       handle_add_firewall_tests() add must all pass;
#   <!-- fails to compile as NAME.cpp -->
#       the block is a unit of its own, with the after project's headers in
#       reach, which must not compile, and must fail because the record,
#       WidgetRecord, is incomplete.
# A marker that is not followed by a block fails the test, as does a file
# that two blocks write.
#
# usage: run by handle_add_build_test with -DPAGE=docs/apply.md
#        -DCXX_FLAGS=... -DWARNINGS=... -DSTD_FLAG=-std=c++17 (the compiler's flag for the level)
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/copies.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/doc_blocks.cmake")

set(src "${WORK_DIR}/src")
set(builds "${WORK_DIR}/build")
file(REMOVE_RECURSE "${WORK_DIR}")

# The blocks, in the order of the page.
handle_doc_blocks("${PAGE}" block)
set(written "")
set(failing "")
foreach(i IN LISTS block_indexes)
  set(kind "${block_kind_${i}}")
  if(NOT kind MATCHES "^(compiled as|fails to compile as)$")
    continue()
  endif()
  string(REPLACE " and " ";" paths "${block_what_${i}}")
  foreach(path IN LISTS paths)
    if(kind STREQUAL "compiled as" AND NOT path MATCHES "^(before|after|nested)/[A-Za-z_.]+$")
      message(FATAL_ERROR "${PAGE}: '${path}' is not a file of before/, after/ or nested/")
    elseif(kind STREQUAL "fails to compile as" AND NOT path MATCHES "^[a-z_]+\\.cpp$")
      message(FATAL_ERROR "${PAGE}: '${path}' is not the name of a unit, NAME.cpp")
    endif()
    if(path IN_LIST written)
      message(FATAL_ERROR "${PAGE}: two blocks are ${path}")
    endif()
    list(APPEND written "${path}")
    if(kind STREQUAL "compiled as")
      file(WRITE "${src}/${path}" "${block_text_${i}}")
    else()
      file(WRITE "${src}/fails/${path}" "${block_text_${i}}")
      list(APPEND failing "${path}")
    endif()
  endforeach()
endforeach()
message(STATUS "blocks of ${PAGE}: ${written}")

# Handle's package, for the after and nested projects.
set(prefix "${WORK_DIR}/handle")
handle_build_copy("${SOURCE_DIR}" "${WORK_DIR}/handle-build" PREFIX "${prefix}"
                  OPTIONS -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF)

# Each project, with the strict warnings as errors, at the build's own level.
set(options "-DCMAKE_CXX_FLAGS=${CXX_FLAGS} ${WARNINGS}" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
            "-DCMAKE_CXX_STANDARD=${CXX_STANDARD}" -DCMAKE_CXX_EXTENSIONS=OFF "-DCMAKE_PREFIX_PATH=${prefix}")
foreach(build IN ITEMS before after after-shared nested nested-shared)
  string(REGEX REPLACE "-shared$" "" project "${build}")
  if(build MATCHES "-shared$")
    set(shared ON)
  else()
    set(shared OFF)
  endif()
  handle_build_copy("${src}/${project}" "${builds}/${build}" OPTIONS ${options} -DBUILD_SHARED_LIBS=${shared})
  handle_run("${builds}/${build}/client")
  if(NOT out STREQUAL "640\n")
    message(FATAL_ERROR "${build}: the client printed '${out}', not 640 and a newline")
  endif()
  message(STATUS "${build}: built with the strict warnings as errors; the client printed 640")
  if(NOT project STREQUAL "before")
    handle_run(ctest --test-dir "${builds}/${build}" --output-on-failure --no-tests=error -j 4)
    string(REGEX MATCH "[0-9]+% tests passed[^\n]*" summary "${out}")
    message(STATUS "${build}: the checks of handle_add_firewall_tests(): ${summary}")
  endif()
endforeach()
# The SONAME that VERSION and SOVERSION give an ELF library.
foreach(build after-shared nested-shared)
  if(EXISTS "${builds}/${build}/libwidget.so" AND NOT EXISTS "${builds}/${build}/libwidget.so.1")
    message(FATAL_ERROR "${build}: libwidget.so has no libwidget.so.1, the name that its SONAME gives")
  endif()
endforeach()

# The blocks that must not compile, each against the after project's headers
# (widget_export.h is generated in its build folder), in the C locale, so that
# the compiler's quotes are plain.
if(NOT failing)
  message(FATAL_ERROR "${PAGE}: no block is marked 'fails to compile'")
endif()
separate_arguments(flags UNIX_COMMAND "${CXX_FLAGS}")
foreach(unit IN LISTS failing)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C "${CXX}" ${flags} ${STD_FLAG}
                          -fsyntax-only "-I${src}/after" "-I${builds}/after" "${src}/fails/${unit}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(status EQUAL 0)
    message(FATAL_ERROR "${unit}: compiled, but the page says that it does not")
  endif()
  if(NOT err MATCHES "incomplete type '(const )?(struct )?WidgetRecord'")
    message(FATAL_ERROR "${unit}: did not compile, but not because WidgetRecord is incomplete:\n${out}${err}")
  endif()
  message(STATUS "${unit}: does not compile, because WidgetRecord is incomplete")
endforeach()
