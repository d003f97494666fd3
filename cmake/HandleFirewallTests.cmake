# handle_add_firewall_tests(): the checks that a class keeps its record
# hidden, added as tests with one call. Installed with Handle's CMake package
# (find_package(Handle 1.2 CONFIG) includes it), and defined by the project
# itself for a parent that takes it in with add_subdirectory or FetchContent.
# docs/apply.md says what each check proves and which tools it needs.
#
#   handle_add_firewall_tests(
#     TARGET account                          # the library target that compiles SOURCE
#     CLASS Account                           # the class whose record is hidden
#     RECORD AccountRecord                    # named in HEADER, defined in SOURCE; qualified where it is nested (Widget::Impl)
#     HEADER include/account.h
#     SOURCE src/account.cpp
#     EXPORT_MACRO ACCOUNT_EXPORT             # what marks an exported operation
#     CLIENT_SOURCES tests/account_checks.cpp # a checking program: includes HEADER only, exits 0
#     COPY DELETED                            # or SHARED: a copy shares the record
#     [PREFIX NAME]                           # the tests' names: NAME.CHECK, firewall.CLASS by default
#     [BASELINE FILE]                         # libabigail's dump of the shared library's ABI
#     [DISABLE CHECK "why" ...])              # checks switched off, each with its reason
#
# Call it once TARGET's properties are set: its layouts are built as it is.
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
  if(NOT arg_COPY MATCHES "^(DELETED|SHARED)$")
    message(FATAL_ERROR "${fw}: COPY is DELETED or SHARED, not '${arg_COPY}'")
  endif()
  if(NOT TARGET ${arg_TARGET})
    message(FATAL_ERROR "${fw}: TARGET ${arg_TARGET} is no target")
  endif()
  get_target_property(type ${arg_TARGET} TYPE)
  if(NOT type MATCHES "^(STATIC|SHARED)_LIBRARY$")
    message(FATAL_ERROR "${fw}: TARGET ${arg_TARGET} is a ${type}, not a static or shared library")
  endif()
  string(REGEX REPLACE "_LIBRARY$" "" library_type "${type}")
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
  set(prefix "${arg_PREFIX}")
  if(NOT prefix)
    set(prefix "firewall.${arg_CLASS}")
  endif()

  # The state that the registering functions of firewall/register.cmake read.
  set(fw_dir "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/firewall")
  set(fw_id "${arg_TARGET}_firewall")
  set(fw_work "${CMAKE_CURRENT_BINARY_DIR}/${fw_id}")
  set(fw_prefix "${prefix}")
  set(fw_checks header_alone record_size_hidden record_fields_hidden one_pointer header_text checking_program
                layouts rebuilds exports copies abi_baseline)
  handle_firewall_disabled(${arg_DISABLE})
  handle_firewall_record_fields("${arg_SOURCE}" "${arg_RECORD}" fields)
  list(GET fields 0 field)
  handle_regex_escape(record_regex "${arg_RECORD}")
  # What the compiler says, not what the build prints of the probe's name.
  set(incomplete "error: [^\n]*incomplete type '(const )?(struct |class )?(::)?${record_regex}'")
  set(forbidden "error: [^\n]*(deleted|private|inaccessible)")
  set(header "#include \"${arg_HEADER}\"\n")

  # The header alone, as every client sees it.
  handle_firewall_probe(header_alone "${header}
// The header must define neither the record nor anything that needs it.
template <typename T> char (&handle_firewall_sized(int (*)[sizeof(T)]))[1];
template <typename T> char (&handle_firewall_sized(...))[2];
static_assert(sizeof(handle_firewall_sized<${arg_RECORD}>(0)) == 2,
              \"the header defines ${arg_RECORD}: its definition belongs in ${arg_SOURCE} alone\");
${arg_CLASS}* handle_firewall_class_named = nullptr;
")
  handle_firewall_probe(record_size_hidden "${header}
unsigned long handle_firewall_record_size() { return sizeof(${arg_RECORD}); }
" FAILS_WITH "${incomplete}")
  handle_firewall_probe(record_fields_hidden "${header}
int handle_firewall_record_field(${arg_RECORD}* record) { return static_cast<int>(sizeof(record->${field})); }
" FAILS_WITH "${incomplete}")
  handle_firewall_probe(one_pointer "${header}
static_assert(sizeof(${arg_CLASS}) == sizeof(void*),
              \"${arg_CLASS} holds more than one pointer: a member added to it would change the size that every client holds\");
static_assert(alignof(${arg_CLASS}) == alignof(void*), \"${arg_CLASS} is aligned as no lone pointer is\");
")
  if(arg_COPY STREQUAL "DELETED")
    handle_firewall_probe(copies "${header}
void handle_firewall_copy(const ${arg_CLASS}& from) { ${arg_CLASS} copy(from); static_cast<void>(copy); }
" FAILS_WITH "${forbidden}" NAME copy_construction_deleted)
    handle_firewall_probe(copies "${header}
void handle_firewall_assign(${arg_CLASS}& to, const ${arg_CLASS}& from) { to = from; }
" FAILS_WITH "${forbidden}" NAME copy_assignment_deleted)
  else()
    message(STATUS "${prefix}: copies share the record (COPY SHARED), which no check can hold to")
  endif()

  # The header's text, through the preprocessor.
  handle_firewall_preprocessed("${arg_HEADER}" header_text_target)
  handle_firewall_test(header_text
    COMMAND ${CMAKE_COMMAND} "-DBUILD_DIR=${CMAKE_BINARY_DIR}" "-DCONFIG=$<CONFIG>" "-DTARGET=${header_text_target}"
            "-DPREPROCESSED=$<TARGET_OBJECTS:${header_text_target}>" "-DHEADER=${arg_HEADER}"
            "-DSOURCE=${arg_SOURCE}" "-DRECORD=${arg_RECORD}" -P "${fw_dir}/check_header_text.cmake"
    LOCK)

  # The checking program, compiled once against the interface, then with the
  # real unit and with each other layout of the record.
  add_library(${fw_id}_client OBJECT ${clients})
  handle_firewall_compile_against(${arg_TARGET} ${fw_id}_client)
  add_executable(${fw_id}_checking_program)
  target_link_libraries(${fw_id}_checking_program PRIVATE ${fw_id}_client ${arg_TARGET})
  handle_firewall_layout_test(checking_program "" ${library_type})
  foreach(layout leading-fields reordered)
    handle_firewall_layout("${arg_TARGET}" "${arg_SOURCE}" "${arg_RECORD}" ${layout} ${library_type})
    handle_firewall_layout_test(layout.${layout} ${layout} ${library_type})
  endforeach()

  # What a change of the record rebuilds, in a copy of the sources: the unit
  # compiled as the library compiles it, with the macro that says so.
  handle_firewall_tool(rebuilds ninja "Ninja (Debian: ninja-build)" NAMES ninja ninja-build)
  set(definitions "$<TARGET_PROPERTY:${arg_TARGET},COMPILE_DEFINITIONS>")
  if(library_type STREQUAL "SHARED")
    get_target_property(define_symbol ${arg_TARGET} DEFINE_SYMBOL)
    if(NOT define_symbol)
      set(define_symbol ${arg_TARGET}_EXPORTS)
    endif()
    string(APPEND definitions "$<SEMICOLON>${define_symbol}")
  endif()
  list(JOIN clients "$<SEMICOLON>" client_list)
  handle_firewall_test(rebuilds
    COMMAND ${CMAKE_COMMAND} "-DWORK_DIR=${fw_work}/rebuilds" "-DNINJA=${fw_tool_ninja}"
            "-DCXX=${CMAKE_CXX_COMPILER}" "-DTOOLCHAIN=${CMAKE_TOOLCHAIN_FILE}" "-DROOT=${CMAKE_SOURCE_DIR}"
            "-DBINARY_ROOT=${CMAKE_BINARY_DIR}" "-DUNIT=${arg_SOURCE}" "-DCLIENTS=${client_list}" "-DHEADER=${arg_HEADER}"
            "-DRECORD=${arg_RECORD}" "-DINCLUDES=$<TARGET_PROPERTY:${arg_TARGET},INCLUDE_DIRECTORIES>"
            "-DDEFINITIONS=${definitions}"
            "-DFEATURES=$<TARGET_PROPERTY:${arg_TARGET},COMPILE_FEATURES>"
            "-DCLIENT_INCLUDES=$<TARGET_PROPERTY:${arg_TARGET},INTERFACE_INCLUDE_DIRECTORIES>"
            "-DCLIENT_DEFINITIONS=$<TARGET_PROPERTY:${arg_TARGET},INTERFACE_COMPILE_DEFINITIONS>"
            -P "${fw_dir}/check_rebuilds.cmake")

  # A shared library's exports and binary interface.
  if(library_type STREQUAL "SHARED")
    handle_firewall_tool(exports cxxfilt "c++filt (Debian: binutils)" NAMES c++filt)
    if(WIN32)
      set(table pe "${CMAKE_OBJDUMP}")
    else()
      set(table elf "${CMAKE_NM}")
    endif()
    handle_firewall_test(exports
      COMMAND ${CMAKE_COMMAND} "-DFORMAT=${table}" "-DCXXFILT=${fw_tool_cxxfilt}" "-DLIBRARY=$<TARGET_FILE:${arg_TARGET}>"
              "-DHEADER=${arg_HEADER}" "-DMACRO=${arg_EXPORT_MACRO}" "-DCLASS=${arg_CLASS}" "-DRECORD=${arg_RECORD}"
              -P "${fw_dir}/check_exports.cmake")
    if(arg_BASELINE OR DEFINED fw_disabled_abi_baseline)
      handle_firewall_abi_test("${arg_TARGET}" "${arg_BASELINE}" "${header_text_target}")
    endif()
  else()
    message(STATUS "${prefix}: exports and the ABI baseline are a shared library's; ${arg_TARGET} is static")
  endif()
endfunction()
