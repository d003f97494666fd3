# Writes a copy of the in-place form's unit whose record has grown by a field
# that its storage has no room for, for the test that the unit refuses it.
# usage: cmake -DIN=in_place_handle.cpp -DOUT=outgrown.cpp -P make_outgrown.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/source_edits.cmake")
file(READ "${IN}" source)
handle_relayout_record(source InPlaceHandle::Record grown source)
handle_write_if_changed("${OUT}" "${source}")
