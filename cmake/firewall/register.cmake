# The functions with which handle_add_firewall_tests() (HandleFirewallTests.cmake)
# registers its checks. They read that function's state, in its scope:
# arg_TARGET and the other arguments, and fw_dir (this folder), fw_id (the
# prefix of every target they add), fw_work (their folder in the build tree),
# fw_prefix (of every test's name) and fw_checks (the checks' names).
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/regex_escape.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/record.cmake")

# Sets fw_disabled_CHECK, in the caller's scope, to the reason given for each
# CHECK that the pairs CHECK REASON of arg_DISABLE switch off. A reason is any
# text that is not empty; it is shown, never run.
function(handle_firewall_disabled)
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
# the build leaves out, with the further compiler OPTIONS; with FAILS_WITH,
# it must fail with a message that matches the regular expression, else it
# must compile.
function(handle_firewall_probe check text)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "NAME;FAILS_WITH" "OPTIONS")
  set(name "${check}")
  if(arg_NAME)
    set(name "${arg_NAME}")
  endif()
  file(CONFIGURE OUTPUT "${fw_work}/probes/${name}.cpp" CONTENT "${text}" @ONLY)
  add_library(${fw_id}_${name} OBJECT EXCLUDE_FROM_ALL "${fw_work}/probes/${name}.cpp")
  handle_firewall_compile_against(${arg_TARGET} ${fw_id}_${name})
  target_compile_options(${fw_id}_${name} PRIVATE ${arg_OPTIONS})
  handle_firewall_quiet_analysis(${fw_id}_${name})
  set(fails "")
  if(arg_FAILS_WITH)
    set(fails FAILS_WITH "${arg_FAILS_WITH}")
  endif()
  handle_firewall_test(${check} NAME ${name} LOCK ${fails}
    COMMAND ${CMAKE_COMMAND} --build "${CMAKE_BINARY_DIR}" --config $<CONFIG> --target ${fw_id}_${name})
endfunction()

# Registers one_pointer: CLASS holds one owning pointer to RECORD, a raw
# pointer, a std::unique_ptr with its default deleter or a std::shared_ptr,
# and nothing else, so that its size and alignment are that member's. The
# member is the data member of CLASS, read from HEADER, whose type names the
# record; it is reached as the argument of an explicit instantiation, where
# its access is not checked.
function(handle_firewall_one_pointer_probe)
  handle_firewall_pointer_member("${arg_HEADER}" "${arg_CLASS}" "${arg_RECORD}" member)
  if(member STREQUAL "")
    set(text "#error \"${arg_HEADER} declares no data member of ${arg_CLASS} that names ${arg_RECORD}: the class must hold one pointer to its record\"\n")
  else()
    set(text "#include \"${arg_HEADER}\"
#include <memory>
#include <type_traits>

// ${arg_CLASS} holds its pointer to the record and nothing else: a member
// added to it would change the size that every client holds.
template <typename R, typename M, M member> struct handle_firewall_one_member;
template <typename R, typename C, typename T, T C::*member> struct handle_firewall_one_member<R, T C::*, member> {
  typedef typename std::remove_const<T>::type Held;
  static_assert(std::is_same<Held, R*>::value || std::is_same<Held, std::unique_ptr<R> >::value ||
                    std::is_same<Held, std::shared_ptr<R> >::value,
                \"${arg_CLASS}::${member} is no ${arg_RECORD}*, std::unique_ptr<${arg_RECORD}> or std::shared_ptr<${arg_RECORD}>\");
  static_assert(sizeof(C) == sizeof(T),
                \"${arg_CLASS} holds more than ${arg_CLASS}::${member}: a member added to it would change the size that every client holds\");
  static_assert(alignof(C) == alignof(T), \"${arg_CLASS} is aligned as ${arg_CLASS}::${member} alone is not\");
};
template struct handle_firewall_one_member<${arg_RECORD}, decltype(&${arg_CLASS}::${member}), &${arg_CLASS}::${member}>;
")
  endif()
  handle_firewall_probe(one_pointer "${text}")
endfunction()

# Sets `var` to the name of the data member of `class`, as `header` defines
# the class, whose declaration names the record `record` (its last name), or
# to "" where there is none.
function(handle_firewall_pointer_member header class record var)
  file(READ "${header}" text)
  handle_read_record(text "${class}" class)
  string(REGEX REPLACE "^.*::" "" record_name "${record}")
  set(member "")
  if(class_FOUND)
    foreach(kind begin end names IN ZIP_LISTS class_ITEM_KINDS class_ITEM_BEGINS class_ITEM_ENDS class_ITEM_NAMES)
      math(EXPR length "${end} - ${begin}")
      string(SUBSTRING "${text}" ${begin} ${length} declaration)
      if(kind STREQUAL "data" AND declaration MATCHES "(^|[^A-Za-z0-9_])${record_name}([^A-Za-z0-9_]|$)")
        string(REPLACE "," ";" names "${names}")
        list(GET names 0 member)
        break()
      endif()
    endforeach()
  endif()
  set(${var} "${member}" PARENT_SCOPE)
endfunction()

# Registers no_incomplete_delete: what every client compiles deletes no
# record while the record is incomplete, which runs no destructor of the
# record's and is undefined. The class's destructor, implicit or inline, is
# defined in the probe as in any client that destroys an object, and the
# header's inline operations are compiled with it, with the compiler's
# warning of such a delete an error.
function(handle_firewall_delete_probe)
  set(option "")
  if(CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang|AppleClang)$")
    set(option -Werror=delete-incomplete)
  elseif(CMAKE_CXX_COMPILER_ID STREQUAL "MSVC")
    set(option /we4150)
  endif()
  if(option)
    include(CheckCXXCompilerFlag)
    check_cxx_compiler_flag("${option}" HANDLE_FIREWALL_DELETE_INCOMPLETE_IS_ERROR)
  endif()
  if(NOT HANDLE_FIREWALL_DELETE_INCOMPLETE_IS_ERROR AND NOT DEFINED fw_disabled_no_incomplete_delete)
    message(FATAL_ERROR "handle_add_firewall_tests: ${fw_prefix}.no_incomplete_delete needs a compiler that can make "
                        "its warning of a delete of an incomplete type an error (g++, clang, MSVC), not "
                        "${CMAKE_CXX_COMPILER_ID}: switch it off with DISABLE no_incomplete_delete \"why\"")
  endif()
  handle_firewall_probe(no_incomplete_delete "#include \"${arg_HEADER}\"

// As in every client that destroys a ${arg_CLASS}.
typedef ${arg_CLASS} handle_firewall_class;
void handle_firewall_destroy(handle_firewall_class* object) { object->~handle_firewall_class(); }
" OPTIONS ${option})
endfunction()

# Registers the checks of COPY: DELETED, that copying and assigning an
# object do not compile; DEFINED, that both copy operations are the class's
# own, declared in the header and defined in the library, so that a client's
# copy calls them (check_copies.cmake); SHARED, none, since a copy that shares
# the record is what the class documents.
function(handle_firewall_copies)
  set(header "#include \"${arg_HEADER}\"\n")
  if(arg_COPY STREQUAL "DELETED")
    set(forbidden "error: [^\n]*(deleted|private|inaccessible)")
    handle_firewall_probe(copies "${header}
void handle_firewall_copy(const ${arg_CLASS}& from) { ${arg_CLASS} copy(from); static_cast<void>(copy); }
" FAILS_WITH "${forbidden}" NAME copy_construction_deleted)
    handle_firewall_probe(copies "${header}
void handle_firewall_assign(${arg_CLASS}& to, const ${arg_CLASS}& from) { to = from; }
" FAILS_WITH "${forbidden}" NAME copy_assignment_deleted)
  elseif(arg_COPY STREQUAL "DEFINED")
    handle_firewall_tool(copies nm "nm (Debian: binutils)" GIVEN "${CMAKE_NM}" NAMES nm)
    handle_firewall_tool(copies cxxfilt "c++filt (Debian: binutils)" NAMES c++filt)
    set(probe ${fw_id}_copies)
    file(CONFIGURE OUTPUT "${fw_work}/probes/copies.cpp" CONTENT "${header}#include <new>

// A copy that the class defines out of line is a call into the library.
void handle_firewall_copy(const ${arg_CLASS}& from, void* to) { ::new (to) ${arg_CLASS}(from); }
void handle_firewall_assign(${arg_CLASS}& to, const ${arg_CLASS}& from) { to = from; }
" @ONLY)
    add_library(${probe} OBJECT EXCLUDE_FROM_ALL "${fw_work}/probes/copies.cpp")
    handle_firewall_compile_against(${arg_TARGET} ${probe})
    handle_firewall_quiet_analysis(${probe})
    foreach(operation construction assignment)
      handle_firewall_test(copies NAME copy_${operation}_defined LOCK
        COMMAND ${CMAKE_COMMAND} "-DBUILD_DIR=${CMAKE_BINARY_DIR}" "-DCONFIG=$<CONFIG>" "-DBUILD=${probe}"
                "-DOBJECT=$<TARGET_OBJECTS:${probe}>" "-DNM=${fw_tool_nm}" "-DCXXFILT=${fw_tool_cxxfilt}"
                "-DCLASS=${arg_CLASS}" "-DOPERATION=${operation}" -P "${fw_dir}/check_copies.cmake")
    endforeach()
  else()
    message(STATUS "${fw_prefix}: copies share the record (COPY SHARED), which no check can hold to")
  endif()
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

# Registers rebuilds: what a change of the record rebuilds, in a copy of the
# sources (check_rebuilds.cmake), with TARGET's units and the checking
# program's compiled as they are in this build: the settings of each, set
# on the target, on its folder or by what it links, evaluated here.
function(handle_firewall_rebuilds_test)
  set(given "")
  if(CMAKE_GENERATOR MATCHES "^Ninja")
    set(given GIVEN "${CMAKE_MAKE_PROGRAM}")
  endif()
  handle_firewall_tool(rebuilds ninja "Ninja (Debian: ninja-build)" ${given} NAMES ninja ninja-build)
  set(settings "")
  foreach(who unit client)
    if(who STREQUAL "unit")
      set(target ${arg_TARGET})
    else()
      set(target ${fw_id}_client)
    endif()
    foreach(property INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FEATURES CXX_STANDARD
                     CXX_EXTENSIONS)
      string(APPEND settings "set(${who}_${property} [==[$<TARGET_PROPERTY:${target},${property}>]==])\n")
    endforeach()
  endforeach()
  # What the export header takes to mean "building the library".
  if(library_type STREQUAL "SHARED")
    get_target_property(define_symbol ${arg_TARGET} DEFINE_SYMBOL)
    if(NOT define_symbol)
      set(define_symbol ${arg_TARGET}_EXPORTS)
    endif()
    string(APPEND settings "list(APPEND unit_COMPILE_DEFINITIONS ${define_symbol})\n")
  endif()
  string(APPEND settings "set(cxx_flags [==[${CMAKE_CXX_FLAGS}]==])\n")
  # Written for each language that the project enables; the C++ one is read.
  file(GENERATE OUTPUT "${fw_work}/rebuilds-$<CONFIG>-$<COMPILE_LANGUAGE>.cmake" CONTENT "${settings}")
  list(JOIN fw_units "$<SEMICOLON>" units)
  list(JOIN clients "$<SEMICOLON>" client_list)
  # Ninja's record of what this build's objects include, where it keeps one.
  set(deps "")
  if(CMAKE_GENERATOR STREQUAL "Ninja")
    set(deps "-DNINJA_FILE=build.ninja")
  elseif(CMAKE_GENERATOR STREQUAL "Ninja Multi-Config")
    set(deps "-DNINJA_FILE=build-$<CONFIG>.ninja")
  endif()
  if(deps)
    list(APPEND deps "-DOBJECTS=$<TARGET_OBJECTS:${arg_TARGET}>$<SEMICOLON>$<TARGET_OBJECTS:${fw_id}_client>")
  endif()
  handle_firewall_test(rebuilds LOCK
    COMMAND ${CMAKE_COMMAND} "-DBUILD_DIR=${CMAKE_BINARY_DIR}" "-DCONFIG=$<CONFIG>"
            "-DBUILD=${arg_TARGET}$<SEMICOLON>${fw_id}_client" "-DWORK_DIR=${fw_work}/rebuilds"
            "-DNINJA=${fw_tool_ninja}" "-DCXX=${CMAKE_CXX_COMPILER}" "-DTOOLCHAIN=${CMAKE_TOOLCHAIN_FILE}"
            "-DROOT=${CMAKE_SOURCE_DIR}" "-DBINARY_ROOT=${CMAKE_BINARY_DIR}" "-DUNITS=${units}"
            "-DCLIENTS=${client_list}" "-DHEADER=${arg_HEADER}" "-DSOURCE=${arg_SOURCE}" "-DRECORD=${arg_RECORD}"
            "-DSETTINGS=${fw_work}/rebuilds-$<CONFIG>-CXX.cmake" ${deps} -P "${fw_dir}/check_rebuilds.cmake")
endfunction()

include("${CMAKE_CURRENT_LIST_DIR}/register_layouts.cmake")
