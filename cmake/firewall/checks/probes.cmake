# The probes: what a client's compiler says of the class's header. One unit
# that includes the header alone, as a client does, states every claim of
# these checks as a static_assert that names its test
# (probes/probe_text.cmake); the test PREFIX.probes writes it from the header
# as the preprocessor reads it and compiles it once, with the command of a
# client's unit that the build holds, and each claim's test reads its
# verdict. include() it.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/registry.cmake")

# Sets `var` to the claims that the probes judge for this call: those of the
# checks that are not switched off, and COPY's.
function(handle_firewall_claims var)
  set(claims "")
  foreach(check IN ITEMS header_alone record_size_hidden record_fields_hidden one_pointer no_incomplete_delete)
    if(NOT DEFINED fw_disabled_${check})
      list(APPEND claims ${check})
    endif()
  endforeach()
  if(NOT DEFINED fw_disabled_copies AND arg_COPY MATCHES "^(DELETED|DEFINED)$")
    string(TOLOWER "${arg_COPY}" copy)
    list(APPEND claims copy_construction_${copy} copy_assignment_${copy})
  endif()
  set(${var} "${claims}" PARENT_SCOPE)
endfunction()

# Adds the target FW_ID_client_unit, which the build leaves out, whose one
# unit is compiled as a client of TARGET is, with what TARGET gives those
# that link it: its command, as the build holds it, compiles every probe.
function(handle_firewall_client_unit)
  set(unit "${fw_work}/client/unit.cpp")
  file(CONFIGURE OUTPUT "${unit}" CONTENT "// A client's unit, whose command the probes take.\n" @ONLY)
  add_library(${fw_id}_client_unit OBJECT EXCLUDE_FROM_ALL "${unit}")
  target_link_libraries(${fw_id}_client_unit PRIVATE ${arg_TARGET})
  handle_firewall_quiet_analysis(${fw_id}_client_unit)
endfunction()

# Sets `var` to the arguments of run_probes.cmake that hold for every class
# of this call: the Ninja tree, the client's unit, the compiler.
function(handle_firewall_probe_arguments claims var)
  set(delete_warning "")
  if("no_incomplete_delete" IN_LIST claims)
    handle_firewall_delete_warning(delete_warning)
  endif()
  set(${var} "-DBUILD_DIR=${CMAKE_BINARY_DIR}" "-DNINJA=${CMAKE_MAKE_PROGRAM}" "-DNINJA_FILE=${fw_ninja_file}"
      "-DOBJECT=$<TARGET_OBJECTS:${fw_id}_client_unit>" "-DCOMPILER_ID=${CMAKE_CXX_COMPILER_ID}"
      "-DDELETE_WARNING=${delete_warning}" PARENT_SCOPE)
endfunction()

# Adds the test FW_PREFIX.probes, which judges the claims `claims` and
# writes the header as a client's preprocessor reads it, the fixture of the
# tests that read them (fw_probes_fixture); none where there is nothing to
# judge.
function(handle_firewall_add_probes claims)
  handle_firewall_client_unit()
  if(NOT claims AND DEFINED fw_disabled_header_text)
    return()
  endif()
  handle_firewall_probe_arguments("${claims}" common)
  list(JOIN claims "$<SEMICOLON>" claim_list)
  set(name "${fw_prefix}.probes")
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND} "-DPREFIX=${fw_prefix}" ${common} "-DHEADER=${arg_HEADER}" "-DCLASS=${arg_CLASS}"
            "-DRECORD=${arg_RECORD}" "-DSOURCE=${arg_SOURCE}" "-DCLAIMS=${claim_list}" "-DWORK_DIR=${fw_work}/probes"
            -P "${fw_scripts}/run_probes.cmake")
  set_tests_properties(${name} PROPERTIES LABELS firewall ENVIRONMENT LC_ALL=C FIXTURES_SETUP ${fw_probes_fixture})
endfunction()

# Sets `var` to the name of the compiler's warning of a delete of an
# incomplete type, which the probe makes an error with a pragma; stops,
# saying how to switch the check off, where the compiler has none.
function(handle_firewall_delete_warning var)
  if(CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang|AppleClang)$")
    include(CheckCXXCompilerFlag)
    check_cxx_compiler_flag(-Werror=delete-incomplete HANDLE_FIREWALL_DELETE_INCOMPLETE_IS_ERROR)
  endif()
  if(NOT HANDLE_FIREWALL_DELETE_INCOMPLETE_IS_ERROR)
    message(FATAL_ERROR "handle_add_firewall_tests: ${fw_prefix}.no_incomplete_delete needs a compiler that can make "
                        "its warning of a delete of an incomplete type an error (g++, clang), not "
                        "${CMAKE_CXX_COMPILER_ID}: switch it off with DISABLE no_incomplete_delete \"why\"")
  endif()
  set(${var} -Wdelete-incomplete PARENT_SCOPE)
endfunction()

# Registers the test FW_PREFIX.`claim` of the check `check`: the verdict of
# its claim, as FW_PREFIX.probes judged it.
function(handle_firewall_claim_test check claim)
  handle_firewall_test(${check} NAME ${claim}
    COMMAND ${CMAKE_COMMAND} "-DTEST=${fw_prefix}.${claim}" "-DVERDICT=${fw_work}/probes/claims/${claim}.txt"
            -P "${fw_scripts}/check_claim.cmake")
  set_tests_properties(${fw_prefix}.${claim} PROPERTIES FIXTURES_REQUIRED ${fw_probes_fixture}
                                                       SKIP_REGULAR_EXPRESSION "handle_firewall: unproved")
endfunction()

# header_alone: the header compiles on its own and names the record without
# defining it.
function(handle_firewall_register_header_alone)
  handle_firewall_claim_test(header_alone header_alone)
endfunction()
handle_firewall_define_check(header_alone)

# record_size_hidden: a client cannot take the record's size.
function(handle_firewall_register_record_size_hidden)
  handle_firewall_claim_test(record_size_hidden record_size_hidden)
endfunction()
handle_firewall_define_check(record_size_hidden)

# record_fields_hidden: a client cannot reach a field of the record.
function(handle_firewall_register_record_fields_hidden)
  handle_firewall_claim_test(record_fields_hidden record_fields_hidden)
endfunction()
handle_firewall_define_check(record_fields_hidden)

# one_pointer: the class holds one owning pointer to its record, or inherits
# it, and nothing else besides its bases.
function(handle_firewall_register_one_pointer)
  handle_firewall_claim_test(one_pointer one_pointer)
endfunction()
handle_firewall_define_check(one_pointer)

# no_incomplete_delete: what a client compiles deletes no record while the
# record is incomplete, which runs none of its destructors.
function(handle_firewall_register_no_incomplete_delete)
  handle_firewall_claim_test(no_incomplete_delete no_incomplete_delete)
endfunction()
handle_firewall_define_check(no_incomplete_delete)

# copies: with COPY DELETED, a copy does not compile; with COPY DEFINED, a
# client's copy calls the class's own copy operations, which the library
# defines (check_copies.cmake); with COPY SHARED, nothing that a check can
# hold to.
function(handle_firewall_register_copies)
  if(arg_COPY STREQUAL "DELETED")
    handle_firewall_claim_test(copies copy_construction_deleted)
    handle_firewall_claim_test(copies copy_assignment_deleted)
  elseif(arg_COPY STREQUAL "DEFINED")
    handle_firewall_tool(copies nm "nm (Debian: binutils)" GIVEN "${CMAKE_NM}" NAMES nm)
    handle_firewall_tool(copies cxxfilt "c++filt (Debian: binutils)" NAMES c++filt)
    foreach(operation construction assignment)
      set(claim copy_${operation}_defined)
      handle_firewall_test(copies NAME ${claim}
        COMMAND ${CMAKE_COMMAND} "-DTEST=${fw_prefix}.${claim}" "-DVERDICT=${fw_work}/probes/claims/${claim}.txt"
                "-DOBJECT=${fw_work}/probes/copies-${operation}.o" "-DNM=${fw_tool_nm}" "-DCXXFILT=${fw_tool_cxxfilt}"
                "-DCLASS=${arg_CLASS}" "-DOPERATION=${operation}" -P "${fw_scripts}/check_copies.cmake")
      set_tests_properties(${fw_prefix}.${claim} PROPERTIES FIXTURES_REQUIRED ${fw_probes_fixture})
    endforeach()
  else()
    message(STATUS "${fw_prefix}: copies share the record (COPY SHARED), which no check can hold to")
  endif()
endfunction()
handle_firewall_define_check(copies)
