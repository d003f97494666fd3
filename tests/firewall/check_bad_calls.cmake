# Calls of handle_add_firewall_tests() that are wrong, each in a project of
# its own, on a table: each must stop the configuration with its own clear
# message, and a correct call, the control, must configure.
# usage: cmake -DWORK_DIR=... -P check_bad_calls.cmake
cmake_minimum_required(VERSION 3.25)
set(module "${CMAKE_CURRENT_LIST_DIR}/../../cmake/HandleFirewallTests.cmake")
file(REMOVE_RECURSE "${WORK_DIR}")
set(failures "")

# Configures a project whose call takes the arguments `call`, after `setup`,
# with the languages `languages`, with Ninja or with the generator that
# follows `wanted`: its configuration must fail with a message that matches
# `wanted`, or, where `wanted` is empty, succeed.
function(bad_call id languages setup call wanted)
  set(generator Ninja)
  if(ARGC GREATER 5)
    set(generator "${ARGV5}")
  endif()
  set(dir "${WORK_DIR}/${id}")
  file(WRITE "${dir}/widget.h" "struct WidgetRecord;\nclass Widget { WidgetRecord* record; };\n")
  file(WRITE "${dir}/widget.cpp" "#include \"widget.h\"\nstruct WidgetRecord { int width; };\n")
  file(WRITE "${dir}/checks.cpp" "#include \"widget.h\"\nint main() { return 0; }\n")
  file(WRITE "${dir}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.25)
project(bad_call LANGUAGES ${languages})
include(\"${module}\")
${setup}
handle_add_firewall_tests(${call})
")
  execute_process(COMMAND ${CMAKE_COMMAND} -G "${generator}" -S "${dir}" -B "${dir}/build" RESULT_VARIABLE status
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REGEX REPLACE "[ \t\r\n]+" " " said "${err}")
  if(wanted STREQUAL "" AND NOT status EQUAL 0)
    string(APPEND failures "\n  ${id}: a correct call fails:\n${err}")
  elseif(NOT wanted STREQUAL "" AND status EQUAL 0)
    string(APPEND failures "\n  ${id}: configured, but must stop with '${wanted}'")
  elseif(NOT wanted STREQUAL "" AND NOT said MATCHES "${wanted}")
    string(APPEND failures "\n  ${id}: stopped, but without '${wanted}':\n${err}")
  else()
    message(STATUS "${id}: as it must")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

set(library "add_library(widget widget.cpp)")
set(good "TARGET widget CLASS Widget RECORD WidgetRecord HEADER widget.h SOURCE widget.cpp EXPORT_MACRO WIDGET_EXPORT
  CLIENT_SOURCES checks.cpp COPY SHARED")
string(REPLACE "RECORD WidgetRecord " "" no_record "${good}")
string(REPLACE "HEADER widget.h" "HEADER widget.hpp" no_header "${good}")
string(REPLACE "COPY SHARED" "COPY SHALLOW" bad_copy "${good}")
string(REPLACE "CLASS Widget " "CLASS Widget<int " bad_class "${good}")
string(REPLACE "TARGET widget" "TARGET program" program "${good}")

# Columns: id, the project's languages, what comes before the call, the
# call's arguments, what the message says.
bad_call(correct CXX "${library}" "${good}" "")
bad_call(keyword-missing NONE "" "${no_record}" "handle_add_firewall_tests: RECORD is missing")
bad_call(keyword-unknown NONE "" "${good} COLOUR blue" "unknown arguments: COLOUR;blue")
bad_call(file-missing NONE "" "${no_header}" "/widget\\.hpp does not exist")
bad_call(target-missing NONE "" "${good}" "TARGET widget is no target")
bad_call(target-no-library NONE "add_custom_target(program)" "${program}"
         "TARGET program is a UTILITY, not a static or shared library")
bad_call(copy-unknown NONE "" "${bad_copy}" "COPY is DELETED, DEFINED or SHARED, not 'SHALLOW'")
bad_call(class-no-name NONE "" "${bad_class}" "CLASS 'Widget<int' is not the name of a class")
bad_call(generator-not-ninja CXX "${library}" "${good}" "with the commands of a Ninja build tree: configure with -G Ninja"
         "Unix Makefiles")
bad_call(disable-unknown CXX "${library}" "${good} DISABLE layout \"no such check\""
         "DISABLE takes pairs CHECK \"why\".*'layout' 'no such check'")
bad_call(disable-no-reason CXX "${library}" "${good} DISABLE layouts" "DISABLE takes pairs CHECK \"why\".*'layouts' ''")
# The call on the whole library: DISABLE_FOR takes triples CLASS CHECK "why".
set(whole "TARGET widget HEADERS widget.h")
bad_call(library-disable-for CXX "${library}" "${whole} DISABLE_FOR Widget layouts \"its record; on trial\"" "")
bad_call(library-disable-for-no-reason CXX "${library}" "${whole} DISABLE_FOR Widget layouts"
         "DISABLE_FOR takes triples CLASS CHECK \"why\", the reason not empty: 'Widget' 'layouts' ''")
bad_call(prefix-twice CXX "${library}\nhandle_add_firewall_tests(${good})" "${good}"
         "the checks firewall\\.Widget\\.\\* of widget are added already: give this call a PREFIX of its own")
if(failures)
  message(FATAL_ERROR "handle_add_firewall_tests() takes wrong calls otherwise than it must:${failures}")
endif()
