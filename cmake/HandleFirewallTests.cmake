# handle_add_firewall_tests(): the checks that a class keeps its record
# hidden, added as tests with one call. Installed with Handle's CMake package
# (find_package(Handle 1.3 CONFIG) includes it), and defined by the project
# itself for a parent that takes it in with add_subdirectory or FetchContent.
# docs/apply.md says what each check proves and which tools it needs.
#
#   handle_add_firewall_tests(
#     TARGET account                          # the library target that builds the class
#     CLASS Account                           # the class whose record is hidden
#     RECORD AccountRecord                    # named in HEADER, defined in SOURCE (Widget::Impl for a nested one)
#     HEADER include/account.h
#     SOURCE src/account.cpp                  # the unit, or the private header, that defines RECORD
#     EXPORT_MACRO ACCOUNT_EXPORT             # what marks an exported operation, or the whole class
#     CLIENT_SOURCES tests/account_checks.cpp # a checking program: includes HEADER only, exits 0
#     COPY DELETED                            # or DEFINED (a deep copy), or SHARED (a copy shares the record)
#     [PREFIX NAME]                           # the tests' names: NAME.CHECK, firewall.CLASS by default
#     [BASELINE FILE]                         # libabigail's dump of the shared library's ABI
#     [DISABLE CHECK "why" ...])              # checks switched off, each with its reason
#
# Call it once TARGET's properties are set: its layouts are built as it is.
# Several calls may name one TARGET, one for each of its classes.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/firewall/register.cmake")

function(handle_add_firewall_tests)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "TARGET;CLASS;RECORD;HEADER;SOURCE;EXPORT_MACRO;COPY;PREFIX;BASELINE"
                        "CLIENT_SOURCES;DISABLE")
  set(fw "handle_add_firewall_tests")
  foreach(keyword TARGET CLASS RECORD HEADER SOURCE EXPORT_MACRO CLIENT_SOURCES COPY)
    if(NOT arg_${keyword})
      message(FATAL_ERROR "${fw}: ${keyword} is missing")
    endif()
  endforeach()
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "${fw}: unknown arguments: ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT arg_COPY MATCHES "^(DELETED|DEFINED|SHARED)$")
    message(FATAL_ERROR "${fw}: COPY is DELETED, DEFINED or SHARED, not '${arg_COPY}'")
  endif()
  foreach(keyword CLASS RECORD)
    string(REGEX REPLACE "^::" "" arg_${keyword} "${arg_${keyword}}")
    if(NOT arg_${keyword} MATCHES "^[A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_][A-Za-z0-9_]*)*$")
      message(FATAL_ERROR "${fw}: ${keyword} '${arg_${keyword}}' is not the name of a class")
    endif()
  endforeach()
  foreach(keyword HEADER SOURCE BASELINE)
    if(arg_${keyword})
      get_filename_component(arg_${keyword} "${arg_${keyword}}" ABSOLUTE)
    endif()
  endforeach()
  set(clients "")
  foreach(client IN LISTS arg_CLIENT_SOURCES)
    get_filename_component(client "${client}" ABSOLUTE)
    list(APPEND clients "${client}")
  endforeach()
  foreach(file IN ITEMS "${arg_HEADER}" "${arg_SOURCE}" ${clients})
    if(NOT EXISTS "${file}")
      message(FATAL_ERROR "${fw}: ${file} does not exist")
    endif()
  endforeach()
  if(NOT TARGET ${arg_TARGET})
    message(FATAL_ERROR "${fw}: TARGET ${arg_TARGET} is no target")
  endif()
  get_target_property(type ${arg_TARGET} TYPE)
  if(NOT type MATCHES "^(STATIC|SHARED)_LIBRARY$")
    message(FATAL_ERROR "${fw}: TARGET ${arg_TARGET} is a ${type}, not a static or shared library")
  endif()
  string(REGEX REPLACE "_LIBRARY$" "" library_type "${type}")
  set(prefix "${arg_PREFIX}")
  if(NOT prefix)
    set(prefix "firewall.${arg_CLASS}")
  endif()

  # The state that the registering functions of firewall/register.cmake read:
  # every target and file of a call is named after its tests' prefix, so
  # that several calls, on one TARGET or on several, keep theirs apart.
  set(fw_dir "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/firewall")
  string(MAKE_C_IDENTIFIER "${arg_TARGET}_${prefix}" fw_id)
  if(TARGET ${fw_id}_client)
    message(FATAL_ERROR "${fw}: the checks ${prefix}.* of ${arg_TARGET} are added already: give this call a PREFIX "
                        "of its own")
  endif()
  set(fw_work "${CMAKE_CURRENT_BINARY_DIR}/${fw_id}")
  set(fw_prefix "${prefix}")
  set(fw_checks header_alone record_size_hidden record_fields_hidden one_pointer no_incomplete_delete header_text
                checking_program layouts rebuilds exports copies abi_baseline)
  handle_firewall_disabled()
  handle_firewall_units(${arg_TARGET} fw_units fw_generated_units)
  set(fw_source_kind header)
  if(arg_SOURCE IN_LIST fw_units)
    set(fw_source_kind unit)
  endif()

  # The record's fields, read now, only for the checks that lay it out
  # otherwise: a record that cannot be read stops the configuration there,
  # and nowhere else.
  set(field handle_firewall_field)
  if(NOT DEFINED fw_disabled_layouts OR NOT DEFINED fw_disabled_rebuilds)
    handle_firewall_record_fields("${arg_SOURCE}" "${arg_RECORD}" fields)
    list(GET fields 0 field)
  endif()
  handle_regex_escape(record_regex "${arg_RECORD}")
  # What the compiler says, not what the build prints of the probe's name.
  set(incomplete "error: [^\n]*incomplete type '(const )?(struct |class )?(::)?([A-Za-z_][A-Za-z0-9_]*::)*${record_regex}'")
  set(forbidden "error: [^\n]*(deleted|private|inaccessible)")
  set(header "#include \"${arg_HEADER}\"\n")
  # The record is named in each probe as the argument of an explicit
  # instantiation, where access is not checked: a private nested record
  # fails a probe only by being defined or complete, never by being private.
  handle_firewall_probe(header_alone "${header}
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
  handle_firewall_probe(record_size_hidden "${header}
template <typename R> struct handle_firewall_size {
  static unsigned long size() { return sizeof(R); }
};
template struct handle_firewall_size<${arg_RECORD}>;
" FAILS_WITH "${incomplete}")
  handle_firewall_probe(record_fields_hidden "${header}
template <typename R> struct handle_firewall_field {
  static int field(R* record) { return static_cast<int>(sizeof(record->${field})); }
};
template struct handle_firewall_field<${arg_RECORD}>;
" FAILS_WITH "${incomplete}")
  handle_firewall_one_pointer_probe()
  handle_firewall_delete_probe()
  handle_firewall_copies()

  # The header's text, through the preprocessor.
  handle_firewall_preprocessed("${arg_HEADER}" header_text_target)
  handle_firewall_test(header_text LOCK
    COMMAND ${CMAKE_COMMAND} "-DBUILD_DIR=${CMAKE_BINARY_DIR}" "-DCONFIG=$<CONFIG>" "-DTARGET=${header_text_target}"
            "-DPREPROCESSED=$<TARGET_OBJECTS:${header_text_target}>" "-DHEADER=${arg_HEADER}"
            "-DCLASS=${arg_CLASS}" "-DRECORD=${arg_RECORD}" -P "${fw_dir}/check_header_text.cmake")

  # The checking program, compiled once against the interface, then run with
  # the real unit and with each other layout of the record.
  add_library(${fw_id}_client OBJECT ${clients})
  handle_firewall_compile_against(${arg_TARGET} ${fw_id}_client)
  add_executable(${fw_id}_checking_program)
  target_link_libraries(${fw_id}_checking_program PRIVATE ${fw_id}_client ${arg_TARGET})
  handle_firewall_layout_test(checking_program "" ${library_type})
  set(layouts "")
  if(NOT DEFINED fw_disabled_layouts)
    set(layouts leading-fields reordered)
  endif()
  foreach(layout IN ITEMS leading-fields reordered)
    if(layout IN_LIST layouts)
      handle_firewall_layout(${layout} ${library_type})
    endif()
    handle_firewall_layout_test(layout.${layout} ${layout} ${library_type})
  endforeach()

  handle_firewall_rebuilds_test()

  # A shared library's exports and binary interface.
  if(library_type STREQUAL "SHARED")
    handle_firewall_tool(exports cxxfilt "c++filt (Debian: binutils)" NAMES c++filt)
    if(WIN32)
      set(table pe "${CMAKE_OBJDUMP}")
    else()
      set(table elf "${CMAKE_NM}")
    endif()
    # The functions judged are those that the class's units define: the
    # unit's, or every unit's where a private header holds the record; and
    # what the headers of every class of TARGET that a call checks mark may
    # be exported.
    set_property(TARGET ${arg_TARGET} APPEND PROPERTY HANDLE_FIREWALL_HEADERS "${arg_HEADER}")
    set(judged "")
    if(fw_source_kind STREQUAL "unit")
      get_filename_component(judged "${arg_SOURCE}" NAME)
    endif()
    handle_firewall_test(exports
      COMMAND ${CMAKE_COMMAND} "-DFORMAT=${table}" "-DNM=${CMAKE_NM}" "-DCXXFILT=${fw_tool_cxxfilt}"
              "-DLIBRARY=$<TARGET_FILE:${arg_TARGET}>" "-DOBJECTS=$<TARGET_OBJECTS:${arg_TARGET}>" "-DUNIT=${judged}"
              "-DHEADER=${arg_HEADER}" "-DHEADERS=$<TARGET_PROPERTY:${arg_TARGET},HANDLE_FIREWALL_HEADERS>"
              "-DMACRO=${arg_EXPORT_MACRO}" "-DCLASS=${arg_CLASS}" "-DRECORD=${arg_RECORD}"
              -P "${fw_dir}/check_exports.cmake")
    if(arg_BASELINE OR DEFINED fw_disabled_abi_baseline)
      handle_firewall_abi_test("${arg_BASELINE}" "${header_text_target}" "${layouts}")
    endif()
  else()
    message(STATUS "${prefix}: exports and the ABI baseline are a shared library's; ${arg_TARGET} is static")
  endif()
endfunction()
