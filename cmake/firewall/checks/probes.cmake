# The probes: units that include the header alone, as a client does, and
# must compile, or must not and fail for the reason given. The record is
# named in each as the argument of an explicit instantiation, where access is
# not checked: a private nested record fails a probe only by being defined
# or complete, never by being private. include() it.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/registry.cmake")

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
  handle_build_command(build "${CMAKE_GENERATOR}" "${CMAKE_MAKE_PROGRAM}" "${CMAKE_BINARY_DIR}" "$<CONFIG>")
  handle_firewall_test(${check} NAME ${name} LOCK ${fails} COMMAND ${build} ${fw_id}_${name})
endfunction()

# The compiler's message where a probe names the record's size or a field,
# not what the build prints of the probe's name.
macro(handle_firewall_incomplete var)
  handle_regex_escape(${var} "${arg_RECORD}")
  set(${var} "error: [^\n]*incomplete type '(const )?(struct |class )?(::)?([A-Za-z_][A-Za-z0-9_]*::)*${${var}}'")
endmacro()

# header_alone: the header compiles on its own and names the record without
# defining it.
function(handle_firewall_register_header_alone)
  handle_firewall_probe(header_alone "#include \"${arg_HEADER}\"
// The header must name the record and define neither it nor anything that needs it.
template <typename T> char (&handle_firewall_sized(int (*)[sizeof(T)]))[1];
template <typename T> char (&handle_firewall_sized(...))[2];
template <typename R> struct handle_firewall_hidden {
  static_assert(sizeof(handle_firewall_sized<R>(0)) == 2,
                \"the header defines ${arg_RECORD}: its definition belongs in ${arg_SOURCE} alone\");
};
template struct handle_firewall_hidden<${arg_RECORD}>;
${arg_CLASS}* handle_firewall_class_named = nullptr;
")
endfunction()
handle_firewall_define_check(header_alone)

# record_size_hidden: a client that takes the record's size does not compile,
# since the record is incomplete.
function(handle_firewall_register_record_size_hidden)
  handle_firewall_incomplete(incomplete)
  handle_firewall_probe(record_size_hidden "#include \"${arg_HEADER}\"
template <typename R> struct handle_firewall_size {
  static unsigned long size() { return sizeof(R); }
};
template struct handle_firewall_size<${arg_RECORD}>;
" FAILS_WITH "${incomplete}")
endfunction()
handle_firewall_define_check(record_size_hidden)

# record_fields_hidden: a client that reaches a field does not compile, since
# the record is incomplete.
function(handle_firewall_register_record_fields_hidden)
  handle_firewall_incomplete(incomplete)
  handle_firewall_probe(record_fields_hidden "#include \"${arg_HEADER}\"
template <typename R> struct handle_firewall_field {
  static int field(R* record) { return static_cast<int>(sizeof(record->${fw_field})); }
};
template struct handle_firewall_field<${arg_RECORD}>;
" FAILS_WITH "${incomplete}")
endfunction()
handle_firewall_define_check(record_fields_hidden)

# Registers one_pointer: CLASS holds one owning pointer to RECORD, a raw
# pointer, a std::unique_ptr with its default deleter or a std::shared_ptr,
# and nothing else, so that its size and alignment are that member's. The
# member is the data member of CLASS, read from HEADER, whose type names the
# record; it is reached as the argument of an explicit instantiation, where
# its access is not checked.
function(handle_firewall_register_one_pointer)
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
handle_firewall_define_check(one_pointer)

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
function(handle_firewall_register_no_incomplete_delete)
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
handle_firewall_define_check(no_incomplete_delete)

# Registers the checks of COPY: DELETED, that copying and assigning an
# object do not compile; DEFINED, that both copy operations are the class's
# own, declared in the header and defined in the library, so that a client's
# copy calls them (check_copies.cmake); SHARED, none, since a copy that shares
# the record is what the class documents.
function(handle_firewall_register_copies)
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
                "-DCLASS=${arg_CLASS}" "-DOPERATION=${operation}" -P "${fw_scripts}/check_copies.cmake")
    endforeach()
  else()
    message(STATUS "${fw_prefix}: copies share the record (COPY SHARED), which no check can hold to")
  endif()
endfunction()
handle_firewall_define_check(copies)
