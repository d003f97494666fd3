# What the registering functions of the checks (this folder) share. Each
# check is a function handle_firewall_register_CHECK that
# handle_firewall_define_check() makes known: to DISABLE, and to
# handle_add_firewall_tests() (HandleFirewallTests.cmake), which calls each,
# in the order defined, in its own scope. They read that function's state:
# arg_TARGET and the call's other arguments, and
#   fw_dir                the checks' folder (its scripts in fw_scripts)
#   fw_id                 the prefix of every target that they add
#   fw_work               their folder in the build tree
#   fw_prefix             the prefix of every test's name
#   fw_disabled_CHECK     the reason, where DISABLE switches CHECK off
#   fw_source_kind        unit, or header: what SOURCE is, by its extension
#   fw_library_type       STATIC or SHARED
#   fw_clients            the checking program's sources
#   fw_ninja_file         the build file of the Ninja tree, for $<CONFIG>
#   fw_claims             the claims that FW_PREFIX.probes judges (probes.cmake)
#   fw_layouts            the layouts of the record that are built
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/../../common/regex_escape.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../common/ninja_commands.cmake")

# Makes the check `check` known, registered by the function
# handle_firewall_register_<check>, which must be defined.
function(handle_firewall_define_check check)
  if(NOT COMMAND handle_firewall_register_${check})
    message(FATAL_ERROR "handle_firewall_define_check: no function handle_firewall_register_${check}")
  endif()
  set_property(GLOBAL APPEND PROPERTY HANDLE_FIREWALL_CHECKS ${check})
endfunction()

# Sets fw_disabled_CHECK, in the caller's scope, to the reason given for each
# CHECK, one of those known (`checks`), that the pairs CHECK REASON of
# arg_DISABLE switch off. A reason is any text that is not empty; it is
# shown, never run.
function(handle_firewall_disabled checks)
  set(fw_checks "${checks}")
  set(pairs "${arg_DISABLE}")
  while(pairs)
    list(POP_FRONT pairs check reason)
    if(NOT check IN_LIST fw_checks OR "${reason}" STREQUAL "")
      list(JOIN fw_checks ", " known)
      message(FATAL_ERROR "handle_add_firewall_tests: DISABLE takes pairs CHECK \"why\", the reason not empty and "
                          "the CHECK one of ${known}: '${check}' '${reason}'")
    endif()
    set(fw_disabled_${check} "${reason}" PARENT_SCOPE)
  endwhile()
endfunction()

# Sets `var` to TRUE where `name` is the name of a class as a client writes
# it: names joined by "::", each with its template arguments where it has
# them, their brackets paired (Widget, ui::Widget::Impl, Cache<int>,
# ns::Map<std::string, int>::Node).
function(handle_firewall_is_class_name name var)
  set(${var} FALSE PARENT_SCOPE)
  set(rest "${name}")
  while(TRUE)
    if(NOT rest MATCHES "^[A-Za-z_][A-Za-z0-9_]*")
      return()
    endif()
    string(LENGTH "${CMAKE_MATCH_0}" n)
    string(SUBSTRING "${rest}" ${n} -1 rest)
    if(rest MATCHES "^<")
      # Its arguments, up to the ">" that closes them.
      set(depth 0)
      string(LENGTH "${rest}" length)
      set(i 0)
      while(i LESS length)
        string(SUBSTRING "${rest}" ${i} 1 c)
        if(c STREQUAL "<")
          math(EXPR depth "${depth} + 1")
        elseif(c STREQUAL ">")
          math(EXPR depth "${depth} - 1")
        elseif(c MATCHES "^[;{}]$")
          return()
        endif()
        math(EXPR i "${i} + 1")
        if(depth EQUAL 0)
          break()
        endif()
      endwhile()
      if(NOT depth EQUAL 0)
        return()
      endif()
      string(SUBSTRING "${rest}" ${i} -1 rest)
    endif()
    if(rest STREQUAL "")
      set(${var} TRUE PARENT_SCOPE)
      return()
    endif()
    if(NOT rest MATCHES "^::")
      return()
    endif()
    string(SUBSTRING "${rest}" 2 -1 rest)
  endwhile()
endfunction()

# Registers the test FW_PREFIX.NAME (NAME, or `check`) of the check `check`,
# running COMMAND, with the label `firewall`: switched off (DISABLED) where
# DISABLE names `check`, with its reason.
function(handle_firewall_test check)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "NAME" "COMMAND")
  set(name "${fw_prefix}.${check}")
  if(arg_NAME)
    set(name "${fw_prefix}.${arg_NAME}")
  endif()
  if(DEFINED fw_disabled_${check})
    message(STATUS "${name}: switched off: ${fw_disabled_${check}}")
    add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -E true)
    set_tests_properties(${name} PROPERTIES DISABLED TRUE)
  else()
    add_test(NAME ${name} COMMAND ${arg_COMMAND})
  endif()
  set_tests_properties(${name} PROPERTIES LABELS firewall ENVIRONMENT LC_ALL=C)
endfunction()

# Sets fw_tool_VAR, in the caller's scope, to the program that the check
# `check` needs: GIVEN, the one that the build already knows, where there is
# one, or else the first found by the NAMES that follow; stops the
# configuration, saying what it is and how to switch the check off, where
# there is none.
function(handle_firewall_tool check var description)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "GIVEN" "NAMES")
  if(arg_GIVEN)
    set(HANDLE_FIREWALL_${var} "${arg_GIVEN}")
  else()
    find_program(HANDLE_FIREWALL_${var} NAMES ${arg_NAMES})
  endif()
  if(NOT HANDLE_FIREWALL_${var} AND NOT DEFINED fw_disabled_${check})
    message(FATAL_ERROR "handle_add_firewall_tests: ${fw_prefix}.${check} needs ${description}, which is not "
                        "found: install it, or switch the check off with DISABLE ${check} \"why\"")
  endif()
  set(fw_tool_${var} "${HANDLE_FIREWALL_${var}}" PARENT_SCOPE)
endfunction()

# Leaves what the checks generate out of the static analysis that the build
# may run on its own units.
function(handle_firewall_quiet_analysis)
  set_target_properties(${ARGN} PROPERTIES CXX_CLANG_TIDY "" CXX_CPPCHECK "" CXX_INCLUDE_WHAT_YOU_USE "")
endfunction()

# Stops the call unless `target` is a static or shared library; sets
# fw_library_type, in the caller's scope, to STATIC or SHARED.
function(handle_firewall_check_target target)
  if(NOT target)
    message(FATAL_ERROR "handle_add_firewall_tests: TARGET is missing")
  endif()
  if(NOT TARGET ${target})
    message(FATAL_ERROR "handle_add_firewall_tests: TARGET ${target} is no target")
  endif()
  get_target_property(type ${target} TYPE)
  if(NOT type MATCHES "^(STATIC|SHARED)_LIBRARY$")
    message(FATAL_ERROR "handle_add_firewall_tests: TARGET ${target} is a ${type}, not a static or shared library")
  endif()
  string(REGEX REPLACE "_LIBRARY$" "" library_type "${type}")
  set(fw_library_type ${library_type} PARENT_SCOPE)
endfunction()

# Sets `firsts_var` and `seconds_var` to the first and the second of each
# pair of `pairs`, a list of pairs NAME "why", the why not empty; stops,
# naming `what`, where a pair is not whole.
function(handle_firewall_pairs what pairs firsts_var seconds_var)
  set(firsts "")
  set(seconds "")
  while(pairs)
    list(POP_FRONT pairs first second)
    if("${second}" STREQUAL "")
      message(FATAL_ERROR "${what} takes pairs NAME \"why\", the reason not empty: '${first}'")
    endif()
    list(APPEND firsts "${first}")
    handle_list_encode(second "${second}")
    list(APPEND seconds "${second}")
  endwhile()
  set(${firsts_var} "${firsts}" PARENT_SCOPE)
  set(${seconds_var} "${seconds}" PARENT_SCOPE)
endfunction()
