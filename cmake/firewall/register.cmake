# The functions with which handle_add_firewall_tests() (HandleFirewallTests.cmake)
# registers its checks. They read that function's state, in its scope:
# arg_TARGET and the other arguments, and fw_dir (this folder), fw_id (the
# prefix of every target they add), fw_work (their folder in the build tree),
# fw_prefix (of every test's name) and fw_checks (the checks' names).
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/regex_escape.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/record.cmake")

# Sets fw_disabled_CHECK, in the caller's scope, to the reason given for each
# CHECK that the pairs CHECK REASON in ARGN switch off.
function(handle_firewall_disabled)
  set(pairs ${ARGN})
  while(pairs)
    list(POP_FRONT pairs check reason)
    if(NOT check IN_LIST fw_checks OR NOT reason)
      list(JOIN fw_checks ", " known)
      message(FATAL_ERROR "handle_add_firewall_tests: DISABLE takes pairs CHECK \"why\", the reason with no ';' and the CHECK one of ${known}: "
                          "'${check}' '${reason}'")
    endif()
    set(fw_disabled_${check} "${reason}" PARENT_SCOPE)
  endwhile()
endfunction()

# Sets `var` to the names of the fields of `record` that `source` defines,
# read now, at configure time, or to a name of no field where `source` does
# not define it, which the checks then fail on. A definition that cannot be
# read stops the configuration, naming the file and the line.
function(handle_firewall_record_fields source record var)
  file(READ "${source}" text)
  handle_read_record(text "${record}" found)
  if(found_FOUND AND found_ERROR)
    string(REGEX MATCH "^[0-9]+" line "${found_ERROR}")
    string(REGEX REPLACE "^[0-9]+: " "" why "${found_ERROR}")
    message(FATAL_ERROR "${source}:${line}: handle_add_firewall_tests cannot read the record ${record}: ${why}. "
                        "It reads the record's members, so that it can lay its data members out otherwise.")
  elseif(NOT found_FOUND)
    message(STATUS "${fw_prefix}: ${source} does not define ${record}: the checks that need it there will fail")
    set(found_NAMES handle_firewall_no_field)
  endif()
  set(${var} "${found_NAMES}" PARENT_SCOPE)
endfunction()

# Registers the test FW_PREFIX.NAME (NAME, or `check`) of the check `check`,
# running COMMAND, with the label `firewall`: switched off (DISABLED) where
# DISABLE names `check`, with its reason. LOCK: the test builds in the build
# tree, which one such test at a time may do; FAILS_WITH: it passes when its
# output matches that regular expression.
function(handle_firewall_test check)
  cmake_parse_arguments(PARSE_ARGV 1 arg "LOCK" "NAME;FAILS_WITH" "COMMAND")
  set(name "${fw_prefix}.${check}")
  if(arg_NAME)
    set(name "${fw_prefix}.${arg_NAME}")
  endif()
  if(DEFINED fw_disabled_${check})
    message(STATUS "${name}: switched off: ${fw_disabled_${check}}")
    add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -E echo "switched off: ${fw_disabled_${check}}")
    set_tests_properties(${name} PROPERTIES DISABLED TRUE)
  else()
    add_test(NAME ${name} COMMAND ${arg_COMMAND})
  endif()
  set_tests_properties(${name} PROPERTIES LABELS firewall ENVIRONMENT LC_ALL=C)
  if(arg_LOCK)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK "${CMAKE_BINARY_DIR}")
  endif()
  if(arg_FAILS_WITH)
    set_tests_properties(${name} PROPERTIES PASS_REGULAR_EXPRESSION "${arg_FAILS_WITH}")
  endif()
endfunction()

# Compiles the target `consumer` against the interface of the library
# `target`, what `target` gives its users, without linking it: a program
# that links `consumer`'s objects links the build of the unit that it names.
function(handle_firewall_compile_against target consumer)
  foreach(kind INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FEATURES)
    set_property(TARGET ${consumer} APPEND PROPERTY ${kind} "$<TARGET_PROPERTY:${target},INTERFACE_${kind}>")
  endforeach()
endfunction()

# Leaves what the checks generate out of the static analysis that the build
# may run on its own units.
function(handle_firewall_quiet_analysis)
  set_target_properties(${ARGN} PROPERTIES CXX_CLANG_TIDY "" CXX_CPPCHECK "" CXX_INCLUDE_WHAT_YOU_USE "")
endfunction()

# Registers the check `check` (test NAME, or `check`): the unit `text`,
# compiled against TARGET's interface alone by building its target, which
# the build leaves out; with FAILS_WITH, it must fail with a message that
# matches the regular expression, else it must compile.
function(handle_firewall_probe check text)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "NAME;FAILS_WITH" "")
  set(name "${check}")
  if(arg_NAME)
    set(name "${arg_NAME}")
  endif()
  file(CONFIGURE OUTPUT "${fw_work}/probes/${name}.cpp" CONTENT "${text}" @ONLY)
  add_library(${fw_id}_${name} OBJECT EXCLUDE_FROM_ALL "${fw_work}/probes/${name}.cpp")
  handle_firewall_compile_against(${arg_TARGET} ${fw_id}_${name})
  handle_firewall_quiet_analysis(${fw_id}_${name})
  set(fails "")
  if(arg_FAILS_WITH)
    set(fails FAILS_WITH "${arg_FAILS_WITH}")
  endif()
  handle_firewall_test(${check} NAME ${name} LOCK ${fails}
    COMMAND ${CMAKE_COMMAND} --build "${CMAKE_BINARY_DIR}" --config $<CONFIG> --target ${fw_id}_${name})
endfunction()

# Sets `var` to the target, left out of the build, whose object is `header`
# through the preprocessor (-E), compiled against TARGET's interface.
function(handle_firewall_preprocessed header var)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang|AppleClang)$" AND NOT DEFINED fw_disabled_header_text)
    message(FATAL_ERROR "handle_add_firewall_tests: ${fw_prefix}.header_text reads the header through the "
                        "preprocessor of g++ or clang, not of ${CMAKE_CXX_COMPILER_ID}: switch it off with "
                        "DISABLE header_text \"why\"")
  endif()
  file(CONFIGURE OUTPUT "${fw_work}/probes/header_text.cpp" CONTENT "#include \"${header}\"\n" @ONLY)
  add_library(${fw_id}_header_text OBJECT EXCLUDE_FROM_ALL "${fw_work}/probes/header_text.cpp")
  handle_firewall_compile_against(${arg_TARGET} ${fw_id}_header_text)
  target_compile_options(${fw_id}_header_text PRIVATE -E)
  handle_firewall_quiet_analysis(${fw_id}_header_text)
  set(${var} ${fw_id}_header_text PARENT_SCOPE)
endfunction()

# Sets fw_tool_VAR, in the caller's scope, to the program that the check
# `check` needs, found by the NAMES that follow; stops the configuration,
# saying what it is and how to switch the check off, where there is none.
function(handle_firewall_tool check var description)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "NAMES")
  if(var STREQUAL "ninja" AND CMAKE_GENERATOR MATCHES "^Ninja")
    set(HANDLE_FIREWALL_${var} "${CMAKE_MAKE_PROGRAM}")
  else()
    find_program(HANDLE_FIREWALL_${var} NAMES ${arg_NAMES})
  endif()
  if(NOT HANDLE_FIREWALL_${var} AND NOT DEFINED fw_disabled_${check})
    message(FATAL_ERROR "handle_add_firewall_tests: ${fw_prefix}.${check} needs ${description}, which is not "
                        "found: install it, or switch the check off with DISABLE ${check} \"why\"")
  endif()
  set(fw_tool_${var} "${HANDLE_FIREWALL_${var}}" PARENT_SCOPE)
endfunction()

include("${CMAKE_CURRENT_LIST_DIR}/register_layouts.cmake")
