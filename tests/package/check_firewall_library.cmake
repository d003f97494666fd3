# Builds one library of every form that the checks hold (firewall_library/:
# the consumer's forms in one library, and three classes that each break one
# claim) and runs its checks, added by one call of handle_add_firewall_tests()
# without CLASS, against an install of the FirewallChecks component alone,
# static or shared as this build is. The call must find every class that the
# library's headers hold, and no other; the library's own tests, its
# clients, must pass, and prove every class but Meter's layouts, unproved
# for its unit's aggregate braces, and Census's reordered layout, unproved
# for its unit's designated initialisers; and exactly the three classes' checks that name their
# faults must fail, each for its reason, with the summary, which names them.
# usage: run by handle_add_build_test [-DWINEPATH=FOLDERS]
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/copies.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/junit.cmake")
file(REMOVE_RECURSE "${WORK_DIR}")
# A Windows build's programs, under wine, find the toolchain's DLLs on
# WINEPATH, as Windows would on PATH.
if(WINEPATH)
  set(ENV{WINEPATH} "${WINEPATH}")
endif()
set(prefix "${WORK_DIR}/installed")
handle_install_firewall_checks("${prefix}")
handle_consumer_options(options)
set(build "${WORK_DIR}/library")
# A shared ELF library is held to an ABI baseline too, where libabigail is
# installed: with debug information, which it reads; a DLL (a Windows build,
# given WINEPATH) is not.
find_program(abidw NAMES abidw)
set(baseline "${WORK_DIR}/mixed.abi")
set(type Release)
set(abi FALSE)
if(SHARED AND abidw AND CMAKE_HOST_UNIX AND NOT WINEPATH)
  set(abi TRUE)
  set(type RelWithDebInfo)
  list(APPEND options "-DMIXED_BASELINE=${baseline}")
endif()
handle_build_project("${CMAKE_CURRENT_LIST_DIR}/firewall_library" "${build}"
                     OPTIONS ${options} "-DCMAKE_BUILD_TYPE=${type}" "-DBUILD_SHARED_LIBS=${SHARED}"
                             "-DCMAKE_PREFIX_PATH=${prefix}")

# The classes found, as the report says.
file(READ "${build}/checks/mixed_firewall/classes.txt" report)
set(failures "")
foreach(class Drain Glance Stamp Account ui::Widget Gadget shapes::Polygon shapes::Canvas scene::Node scene::Label
              scene::Shape Cache<int> Cache<long> Document Gauge Tally books::Ledger Meter
              Cursor Census)
  string(REGEX REPLACE "([<>:])" "\\\\\\1" pattern "${class}")
  if(NOT report MATCHES "(^|\n)checked: ${pattern}: ")
    string(APPEND failures "\n  the report does not check ${class}:\n${report}")
  endif()
endforeach()
string(REGEX MATCHALL "(^|\n)checked: " checked "${report}")
list(LENGTH checked count)
if(NOT count EQUAL 20)
  string(APPEND failures "\n  the report checks ${count} classes, where the library holds 20:\n${report}")
endif()

# Sets name and reason from a row "TEST|REASON": the test's name, up to the
# first "|", and its reason, a regular expression.
function(name_and_reason row)
  string(FIND "${row}" "|" at)
  string(SUBSTRING "${row}" 0 ${at} name)
  math(EXPR at "${at} + 1")
  string(SUBSTRING "${row}" ${at} -1 reason)
  set(name "${name}" PARENT_SCOPE)
  set(reason "${reason}" PARENT_SCOPE)
endfunction()

# Every test, and the reason of each that must fail; abi_baseline, which
# has no baseline yet, follows.
execute_process(COMMAND ctest --test-dir "${build}" --output-on-failure -j 4 --output-junit "${build}/checks.xml"
                        -E "^firewall\\.abi_baseline$"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(READ "${build}/checks.xml" xml)
handle_junit_failed("${xml}" failed)
set(faults
  "firewall.Drain.no_incomplete_delete|delete-incomplete|deleting pointer to incomplete"
  "firewall.Glance.header_text|they cast Glance::record to const int\\*, which reaches GlanceRecord's bytes"
  "firewall.Glance.layout.leading-fields|a test of the library that uses Glance only through its header fails with GlanceRecord laid out as leading-fields"
  "firewall.Glance.layout.reordered|a test of the library that uses Glance only through its header fails with GlanceRecord laid out as reordered"
  "firewall.Stamp.rebuilds|stamp_checks[^ ]*, a client's, is compiled again: it reads [^ ]*stamp_p.h"
  "firewall.summary|15 of the library's 20 classes passed every check.*Drain: failed no_incomplete_delete.*Glance: failed header_text, layout.leading-fields, layout.reordered.*Stamp: failed rebuilds.*Census: unproved layout.reordered.*Meter: unproved layout.leading-fields, layout.reordered")
set(expected "")
foreach(fault IN LISTS faults)
  name_and_reason("${fault}")
  list(APPEND expected "${name}")
  handle_junit_status("${xml}" "${name}" ran)
  if(ran STREQUAL "")
    string(APPEND failures "\n  ${name} is not among the tests, where its fault must fail it")
    continue()
  elseif(NOT ran STREQUAL "fail")
    set(said "passed")
    if(NOT ran STREQUAL "run")
      set(said "did not run (${ran})")
    endif()
    string(APPEND failures "\n  ${name} ${said}, where its fault must fail it")
    continue()
  endif()
  handle_junit_output("${xml}" "${name}" said)
  if(NOT said MATCHES "${reason}")
    string(APPEND failures "\n  ${name} failed, but its output does not say '${reason}':\n${said}")
  else()
    message(STATUS "${name} fails, as it must: ${CMAKE_MATCH_0}")
  endif()
endforeach()
foreach(name IN LISTS failed)
  if(NOT name IN_LIST expected)
    string(APPEND failures "\n  ${name} fails, where nothing is wrong with its class")
  endif()
endforeach()
# Every class is used by a test of the library, so none is left unproved,
# which CTest reports as skipped, but Meter's layouts: its unit builds its
# record with an aggregate's braces, which no layout can keep; and Census's
# reordered layout: its unit builds its record with designated initialisers,
# which g++ holds to the fields' order, as leading-fields keeps it.
set(unproved
  "firewall.Meter.layout.leading-fields|builds Meter::State by position, with an aggregate's braces.*give the record a constructor, or set each field by its name in a statement.*meter.cpp:8: new State\\{tolerance\\}"
  "firewall.Meter.layout.reordered|builds Meter::State by position, with an aggregate's braces.*meter.cpp:8: new State\\{tolerance\\}"
  "firewall.Census.layout.reordered|builds Census::Counts with designated initialisers, which g[+][+] wants in the order of the record's fields.*build the record otherwise.*DISABLE_FOR.*census.cpp:12: new Counts\\{.limit = limit, .readings = 0, .rejected = 0, .total = 0.0\\}")
set(skipped "")
foreach(case IN LISTS unproved)
  name_and_reason("${case}")
  list(APPEND skipped "${name}")
  handle_junit_status("${xml}" "${name}" ran)
  handle_junit_output("${xml}" "${name}" said)
  string(REGEX REPLACE "[ \t\r\n]+" " " said_flat "${said}")
  if(ran STREQUAL "run" OR ran STREQUAL "fail" OR ran STREQUAL "")
    string(APPEND failures "\n  ${name} is not skipped (${ran}), where nothing can prove it:\n${said}")
  elseif(NOT said_flat MATCHES "${reason}")
    string(APPEND failures "\n  ${name} is skipped, but its output does not say '${reason}':\n${said}")
  else()
    message(STATUS "${name} is unproved, as it must be")
  endif()
endforeach()
handle_junit_with_status("${xml}" "notrun|disabled" not_run)
foreach(name IN LISTS not_run)
  if(NOT name IN_LIST skipped)
    handle_junit_output("${xml}" "${name}" said)
    string(APPEND failures "\n  ${name} is skipped, where a test of the library uses its class:\n${said}")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "the checks of the whole library judge it otherwise than they must:${failures}\n${out}")
endif()
string(REGEX MATCH "[0-9]+% tests passed[^\n]*" summary "${out}")
message(STATUS "the checks of the whole library: ${summary}; exactly the three faults fail")

# abi_baseline: the library's interface, and its stand-ins', every record
# laid out otherwise, is a dump of the library's own; and not a dump that
# lacks one of the library's functions, to which the library adds.
if(abi)
  file(GLOB library "${build}/libmixed.so.*.*.*")
  handle_run("${CMAKE_COMMAND}" -DMODE=dump "-DLIBRARIES=${library}"
             "-DPREPROCESSED=${build}/checks/mixed_firewall/discover/headers.ii" "-DABIDW=${abidw}"
             "-DWORK_DIR=${WORK_DIR}/dump" "-DOUT=${baseline}"
             -P "${prefix}/share/cmake/HandleFirewall/firewall/scripts/check_abi.cmake")
  foreach(case same less)
    if(case STREQUAL "less")
      file(READ "${baseline}" text)
      string(REGEX MATCH "\n *<elf-symbol name='[^']*' type='func-type'[^\n]*" symbol "${text}")
      string(REPLACE "${symbol}" "" text "${text}")
      file(WRITE "${baseline}" "${text}")
    endif()
    execute_process(COMMAND ctest --test-dir "${build}" --output-on-failure -R "^firewall\\.abi_baseline$"
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(case STREQUAL "same" AND NOT status EQUAL 0)
      message(FATAL_ERROR "firewall.abi_baseline fails against a dump of the library itself:\n${out}")
    elseif(case STREQUAL "less" AND (status EQUAL 0 OR NOT out MATCHES "is not the baseline's"))
      message(FATAL_ERROR "firewall.abi_baseline does not fail on a baseline without ${symbol}:\n${out}")
    endif()
  endforeach()
  message(STATUS "abi_baseline: the library and its stand-ins have the interface of its own dump, and not that of "
                 "a dump without one of its functions")
endif()
