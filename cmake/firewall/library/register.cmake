# The tests of the call that checks every class of a library
# (library_call.cmake): for each class, the tests that the call on one class
# adds, named PREFIX.CLASS.CHECK, each reading its verdict; and the tests
# that do the work for every class at once, the fixtures of the classes'
# tests: PREFIX.probes, PREFIX.layout.LAYOUT, PREFIX.rebuilds and
# PREFIX.exports; then PREFIX.summary, which says how many classes passed
# every check. include() it.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/fixtures.cmake")

# Registers the test FW_PREFIX.`name` of the check `check`: the verdict in
# `verdict` of the fixture `fixture`, which judged every class. A class that
# nothing could prove has its test skipped.
function(_handle_firewall_verdict_test check name verdict fixture)
  handle_firewall_test(${check} NAME ${name}
    COMMAND ${CMAKE_COMMAND} "-DTEST=${fw_prefix}.${name}" "-DVERDICT=${verdict}" -P "${fw_scripts}/check_claim.cmake")
  set_tests_properties(${fw_prefix}.${name} PROPERTIES FIXTURES_REQUIRED ${fixture}
                                                      SKIP_REGULAR_EXPRESSION "handle_firewall: unproved")
endfunction()

# Sets `classes_var`, `checks_var` and `reasons_var` to the parts of each
# triple CLASS CHECK "why" of `triples`, DISABLE_FOR's, each reason encoded
# (handle_list_encode()); stops where a triple is not whole.
function(_handle_firewall_disable_for triples classes_var checks_var reasons_var)
  set(classes "")
  set(checks "")
  set(reasons "")
  while(triples)
    list(POP_FRONT triples class check reason)
    if("${reason}" STREQUAL "")
      message(FATAL_ERROR "handle_add_firewall_tests: DISABLE_FOR takes triples CLASS CHECK \"why\", the reason "
                          "not empty: '${class}' '${check}' '${reason}'")
    endif()
    list(APPEND classes "${class}")
    list(APPEND checks "${check}")
    handle_list_encode(reason "${reason}")
    list(APPEND reasons "${reason}")
  endwhile()
  set(${classes_var} "${classes}" PARENT_SCOPE)
  set(${checks_var} "${checks}" PARENT_SCOPE)
  set(${reasons_var} "${reasons}" PARENT_SCOPE)
endfunction()

# Registers, in the scope of handle_firewall_library_call(), each class's
# tests and the tests that they need, for the classes lib_CLASSES, and
# writes FW_WORK/classes.cmake, which the fixtures read: for each class N,
# CLASS_N, RECORD_N, HEADER_N, SOURCE_N, COPY_N, EXPORT_MACRO_N, SYMBOL_N
# (the class as its symbols name it), PREFIX_N (its tests' prefix), WORK_N (its folder), CLAIMS_N and CHECKS_N (the checks
# that are not switched off).
function(handle_firewall_register_library)
  set(library_prefix "${fw_prefix}")
  set(library_work "${fw_work}")
  set(library_disable "${arg_DISABLE}")
  get_property(checks GLOBAL PROPERTY HANDLE_FIREWALL_CHECKS)
  _handle_firewall_disable_for("${arg_DISABLE_FOR}" for_classes for_checks for_reasons)
  handle_firewall_client_unit()
  handle_record_layouts(layouts)
  set(fw_probes_fixture ${fw_id}_probes)
  set(text "set(classes \"\")\n")
  set(needs "")
  set(records "")
  set(sources "")
  foreach(n IN LISTS lib_CLASSES)
    set(class "${lib_${n}_CLASS}")
    string(MAKE_C_IDENTIFIER "${class}" cid)
    # The call's state, as the checks' registering functions read it, for
    # this class: its work in a folder of its own, its probes in the
    # library's.
    set(fw_prefix "${library_prefix}.${class}")
    set(fw_work "${library_work}/${cid}")
    foreach(v CLASS RECORD HEADER SOURCE COPY)
      set(arg_${v} "${lib_${n}_${v}}")
    endforeach()
    set(arg_EXPORT_MACRO "${lib_${n}_MACRO}")
    # DISABLE for every class, and DISABLE_FOR this one: CLASS CHECK "why".
    set(arg_DISABLE "${library_disable}")
    foreach(for for_check for_reason IN ZIP_LISTS for_classes for_checks for_reasons)
      if(for STREQUAL class)
        # As DISABLE holds a reason: its ";" escaped, one element.
        handle_list_decode(for_reason "${for_reason}")
        string(REPLACE ";" "\\;" for_reason "${for_reason}")
        list(APPEND arg_DISABLE "${for_check}" "${for_reason}")
      endif()
    endforeach()
    if(NOT arg_EXPORT_MACRO)
      list(APPEND arg_DISABLE exports "no export macro found in its header: give the call EXPORT_MACRO, the macro that marks what the library exports")
    endif()
    foreach(check IN LISTS checks)
      unset(fw_disabled_${check})
    endforeach()
    handle_firewall_disabled("${checks}")
    handle_firewall_claims(claims)
    if(NOT DEFINED fw_disabled_header_text)
      list(APPEND claims header_text)
    endif()
    set(enabled "")
    foreach(check IN LISTS checks)
      if(NOT DEFINED fw_disabled_${check})
        list(APPEND enabled ${check})
        list(APPEND needs ${check})
      endif()
    endforeach()
    # The probes' claims, header_text and the copies' calls, as
    # FW_PREFIX.probes judged them.
    foreach(claim IN LISTS claims)
      string(REGEX REPLACE "^copy_.*$" "copies" check "${claim}")
      if(claim STREQUAL "header_text")
        set(check header_text)
      endif()
      _handle_firewall_verdict_test(${check} ${claim} "${fw_work}/probes/claims/${claim}.txt" ${fw_probes_fixture})
    endforeach()
    foreach(layout IN LISTS layouts)
      _handle_firewall_verdict_test(layouts layout.${layout} "${fw_work}/layout.${layout}.txt"
                                    ${fw_id}_layout_${layout})
    endforeach()
    _handle_firewall_verdict_test(rebuilds rebuilds "${fw_work}/rebuilds.txt" ${fw_id}_rebuilds)
    if(fw_library_type STREQUAL "SHARED")
      _handle_firewall_verdict_test(exports exports "${fw_work}/exports.txt" ${fw_id}_exports)
    endif()
    if(NOT DEFINED fw_disabled_layouts)
      list(APPEND records "${arg_RECORD}")
      list(APPEND sources "${arg_SOURCE}")
    endif()
    string(APPEND text "list(APPEND classes ${n})\n")
    foreach(v CLASS RECORD HEADER SOURCE COPY EXPORT_MACRO)
      string(APPEND text "set(${v}_${n} [==[${arg_${v}}]==])\n")
    endforeach()
    string(APPEND text "set(SYMBOL_${n} [==[${lib_${n}_SYMBOL}]==])\n")
    string(APPEND text "set(PREFIX_${n} [==[${fw_prefix}]==])\nset(WORK_${n} [==[${fw_work}]==])\n"
                       "set(CLAIMS_${n} [==[${claims}]==])\nset(CHECKS_${n} [==[${enabled}]==])\n")
  endforeach()
  set(fw_prefix "${library_prefix}")
  set(fw_work "${library_work}")
  file(WRITE "${fw_work}/classes.cmake" "${text}")
  # DISABLE for every class, as the library's own tests read it.
  set(arg_DISABLE "${library_disable}")
  foreach(check IN LISTS checks)
    unset(fw_disabled_${check})
  endforeach()
  handle_firewall_disabled("${checks}")
  handle_firewall_register_library_fixtures("${needs}" "${records}" "${sources}")
endfunction()
