# What a compiler said of a probe (probe_text.cmake), claim by claim: its
# output cut into diagnostics, each an error with the context that g++
# prints ahead of it and the notes that clang prints after it, and each
# diagnostic given to the claim that its static_assert names; the
# compiler's own error of a delete of an incomplete type to
# no_incomplete_delete, and any other to `header`: the header does not
# compile on its own. include() it.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/../../common/list_text.cmake")

# Sets <out>_<CLAIM>, for each claim of `claims`, to the diagnostics of the
# compiler's `output` that are that claim's, each on its lines, separated
# by an empty line; empty where there are none; and <out>_header to those
# that no claim's static_assert names, nor are a delete of an incomplete
# type. The tests of the claims are named <prefix>.<CLAIM>, the names that
# their static_asserts start with.
function(handle_probe_diagnostics output prefix claims out)
  handle_list_encode(encoded "${output}")
  string(REPLACE "\n" ";" lines "${encoded}")
  set(error "(^|: |[0-9]\\): )(fatal )?error( [A-Z]+[0-9]+)?:")
  set(context "^(In file included from|In instantiation of| +from |[^ ].*: (In|At) [^:]*:$|[^ ].*: +required (from|by) )")
  set(groups "")
  set(current "")
  set(pending "")
  foreach(line IN LISTS lines)
    handle_list_decode(line "${line}")
    if(line MATCHES "${error}")
      if(NOT current STREQUAL "")
        list(APPEND groups "${current}")
      endif()
      handle_list_encode(current "${pending}${line}\n")
      set(pending "")
    elseif(line MATCHES "${context}")
      if(NOT current STREQUAL "")
        list(APPEND groups "${current}")
        set(current "")
      endif()
      string(APPEND pending "${line}\n")
    elseif(NOT current STREQUAL "")
      handle_list_encode(line "${line}\n")
      string(APPEND current "${line}")
    else()
      string(APPEND pending "${line}\n")
    endif()
  endforeach()
  if(NOT current STREQUAL "")
    list(APPEND groups "${current}")
  endif()

  foreach(claim IN LISTS claims ITEMS header)
    set(found_${claim} "")
  endforeach()
  set(delete "delete-incomplete|default_delete|deleting pointer to incomplete|delete pointer to incomplete|C4150")
  foreach(group IN LISTS groups)
    handle_list_decode(group "${group}")
    set(owner "")
    foreach(claim IN LISTS claims)
      string(FIND "${group}" "${prefix}.${claim}: " at)
      if(at GREATER_EQUAL 0)
        set(owner ${claim})
        break()
      endif()
    endforeach()
    if(owner STREQUAL "" AND "no_incomplete_delete" IN_LIST claims AND group MATCHES "${delete}")
      set(owner no_incomplete_delete)
    elseif(owner STREQUAL "")
      set(owner header)
    endif()
    string(APPEND found_${owner} "${group}\n")
  endforeach()
  foreach(claim IN LISTS claims ITEMS header)
    set(${out}_${claim} "${found_${claim}}" PARENT_SCOPE)
  endforeach()
endfunction()
