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
#   fw_units, fw_generated_units  TARGET's C++ units, and those generated
#   fw_source_kind        unit, or header: what SOURCE is to TARGET
#   fw_field              the name of one of the record's fields
#   fw_library_type       STATIC or SHARED
#   fw_clients            the checking program's sources
#   fw_header_text_target the target whose object is the header, preprocessed
#   fw_layouts            the layouts of the record that are built
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/../../common/build_step.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../common/regex_escape.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../reader/record.cmake")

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

# Sets `units_var` to the C++ units that `target` compiles, absolute, and
# `generated_var` to those of them that the build generates.
function(handle_firewall_units target units_var generated_var)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set(units "")
  set(generated "")
  foreach(source IN LISTS sources)
    get_filename_component(extension "${source}" LAST_EXT)
    string(REGEX REPLACE "^\\." "" extension "${extension}")
    if(source MATCHES "\\$<" OR NOT extension IN_LIST CMAKE_CXX_SOURCE_FILE_EXTENSIONS)
      continue()
    endif()
    get_filename_component(unit "${source}" ABSOLUTE BASE_DIR "${source_dir}")
    get_source_file_property(made "${unit}" DIRECTORY "${source_dir}" GENERATED)
    if(NOT made AND NOT EXISTS "${unit}" AND NOT IS_ABSOLUTE "${source}")
      get_filename_component(unit "${source}" ABSOLUTE BASE_DIR "${binary_dir}")
      set(made TRUE)
    endif()
    list(APPEND units "${unit}")
    if(made)
      list(APPEND generated "${unit}")
    endif()
  endforeach()
  set(${units_var} "${units}" PARENT_SCOPE)
  set(${generated_var} "${generated}" PARENT_SCOPE)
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
    message(FATAL_ERROR "${source}:${line}: handle_add_firewall_tests cannot read the record ${record}, to lay "
                        "it out otherwise: ${why}. The checks that need its fields, layouts and rebuilds, can be "
                        "switched off with DISABLE.")
  elseif(NOT found_FOUND)
    message(STATUS "${fw_prefix}: ${source} does not define ${record}: the checks that need it there will fail")
  endif()
  if(NOT found_NAMES)
    set(found_NAMES handle_firewall_field)
  endif()
  set(${var} "${found_NAMES}" PARENT_SCOPE)
endfunction()

# Sets `var` to a regular expression, for $<FILTER>, that matches the path
# of the object that TARGET builds from SOURCE, a unit of it: named after
# the unit's path in the target's folder, or after its name where it lies
# outside.
function(handle_firewall_source_object var)
  get_target_property(target_dir ${arg_TARGET} SOURCE_DIR)
  file(RELATIVE_PATH object "${target_dir}" "${arg_SOURCE}")
  if(object MATCHES "^\\.\\./")
    get_filename_component(object "${arg_SOURCE}" NAME)
  endif()
  handle_regex_escape(object "/${object}${CMAKE_CXX_OUTPUT_EXTENSION}")
  string(REPLACE "," "$<COMMA>" object "${object}")
  set(${var} "${object}$" PARENT_SCOPE)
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
    add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -E true)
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

# Sets `var` to the target, left out of the build, whose object is `header`
# through the preprocessor (-E), compiled against TARGET's interface, for
# the check CHECK (header_text by default), after which the target and its
# unit are named; with TEXT, the unit holds that text after the #include.
function(handle_firewall_preprocessed header var)
  cmake_parse_arguments(PARSE_ARGV 2 pp "" "CHECK;TEXT" "")
  if(NOT pp_CHECK)
    set(pp_CHECK header_text)
  endif()
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang|AppleClang)$" AND NOT DEFINED fw_disabled_${pp_CHECK})
    message(FATAL_ERROR "handle_add_firewall_tests: ${fw_prefix}.${pp_CHECK} reads the header through the "
                        "preprocessor of g++ or clang, not of ${CMAKE_CXX_COMPILER_ID}: switch it off with "
                        "DISABLE ${pp_CHECK} \"why\"")
  endif()
  set(target ${fw_id}_${pp_CHECK})
  file(CONFIGURE OUTPUT "${fw_work}/probes/${pp_CHECK}.cpp" CONTENT "#include \"${header}\"\n${pp_TEXT}" @ONLY)
  add_library(${target} OBJECT EXCLUDE_FROM_ALL "${fw_work}/probes/${pp_CHECK}.cpp")
  handle_firewall_compile_against(${arg_TARGET} ${target})
  target_compile_options(${target} PRIVATE -E)
  handle_firewall_quiet_analysis(${target})
  set(${var} ${target} PARENT_SCOPE)
endfunction()
