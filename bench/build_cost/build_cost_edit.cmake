# Sets the record of a project that make_build_cost_project.cmake wrote to one
# version of it, by real edits of its sources, read as C++
# (source_edits.cmake): CHANGE=none, the pristine record; reorder, its fields
# reordered, which keeps its size; grow, a field added, which grows it and,
# for the in-place form, raises the storage that its header holds to fit.
# Only files whose text changes are written.
# usage: cmake -DPROJECT=... -DFORM=... -DCHANGE=none|reorder|grow -P build_cost_edit.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/build_cost_forms.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/source_edits.cmake")
if(NOT CHANGE MATCHES "^(none|reorder|grow)$" OR NOT FORM IN_LIST build_cost_forms)
  message(FATAL_ERROR "usage: -DPROJECT=... -DFORM=${build_cost_forms_usage} -DCHANGE=none|reorder|grow")
endif()
list(GET build_cost_edited_${FORM} 0 record_file)
foreach(file IN LISTS build_cost_edited_${FORM})
  file(READ "${PROJECT}/pristine/${file}" text)
  if(NOT CHANGE STREQUAL "none" AND file STREQUAL record_file)
    set(layout_reorder reordered)
    set(layout_grow grown)
    handle_relayout_record(text "${build_cost_record_${FORM}}" ${layout_${CHANGE}} text)
  elseif(CHANGE STREQUAL "grow")
    # Two int fields and a float: 12 bytes, at the alignment that the storage has.
    handle_member_span(text "${file}" InPlaceHandle kStorageSize begin end)
    math(EXPR length "${end} - ${begin}")
    string(SUBSTRING "${text}" ${begin} ${length} declaration)
    string(REGEX REPLACE "=[^;]*;$" "= 12;" declaration "${declaration}")
    handle_replace_span(text ${begin} ${end} "${declaration}")
  endif()
  handle_write_if_changed("${PROJECT}/${file}" "${text}")
endforeach()
