# The forms of the record that the build-cost projects compare, the one list
# of them: the build-cost tests take it, build_cost.sh asks for it, and its
# report takes the forms from what it measured. For each form, its class, its
# header and unit (relative to bench/forms/, or to the project for the Handle
# form), whether its user calls initialize() and cleanup(), the files of a
# generated project that a change to the record edits, the first of them the
# one that defines the record, and the record's name there. include() it; run as a
# script, `cmake -P build_cost_forms.cmake`, it prints the forms' names on one
# line, separated by spaces.
set(build_cost_forms handle owning in_place exposed)
# The forms as a usage line offers them: handle|owning|...
list(JOIN build_cost_forms "|" build_cost_forms_usage)

# Sets `var` to the name of client `i` of a generated project: client_0001...
function(build_cost_client i var)
  string(LENGTH "${i}" digits)
  math(EXPR pad "4 - ${digits}")
  string(REPEAT "0" ${pad} zeros)
  set(${var} "client_${zeros}${i}" PARENT_SCOPE)
endfunction()

set(build_cost_class_handle Handle)
set(build_cost_header_handle Handle.h)
set(build_cost_unit_handle Handle.cpp)
set(build_cost_explicit_handle TRUE)
set(build_cost_edited_handle system/src/Handle.cpp)
set(build_cost_record_handle Body)

set(build_cost_class_owning OwningHandle)
set(build_cost_header_owning owning_handle.h)
set(build_cost_unit_owning owning_handle.cpp)
set(build_cost_explicit_owning FALSE)
set(build_cost_edited_owning form/owning_handle.cpp)
set(build_cost_record_owning OwningHandle::Record)

set(build_cost_class_in_place InPlaceHandle)
set(build_cost_header_in_place in_place_handle.h)
set(build_cost_unit_in_place in_place_handle.cpp)
set(build_cost_explicit_in_place FALSE)
# A record that grows needs more storage, which the header holds.
set(build_cost_edited_in_place form/in_place_handle.cpp form/in_place_handle.h)
set(build_cost_record_in_place InPlaceHandle::Record)

set(build_cost_class_exposed ExposedHandle)
set(build_cost_header_exposed exposed_handle.h)
set(build_cost_unit_exposed exposed_handle.cpp)
set(build_cost_explicit_exposed TRUE)
# Its "record" is the class itself, whose fields the header holds.
set(build_cost_edited_exposed form/exposed_handle.h)
set(build_cost_record_exposed ExposedHandle)

# Run as a script, not included: the names, for build_cost.sh.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E echo ${build_cost_forms})
endif()
