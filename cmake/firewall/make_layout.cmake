# Writes OUT, the unit SOURCE with the fields of its record RECORD laid out
# as LAYOUT (record_layout.cmake), RECORD named as the text names it, with its
# qualifiers (Widget::Impl), for a build of the unit that its clients
# are run against unchanged. Where SOURCE does not define the record, or it
# cannot be read, OUT is a unit that does not compile and says why, so that
# the build goes on and the checks of the layouts fail, naming the fault.
# usage: cmake -DSOURCE=... -DRECORD=... -DLAYOUT=leading-fields|reordered -DOUT=... -P make_layout.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/record_layout.cmake")
file(READ "${SOURCE}" text)
handle_read_record(text "${RECORD}" record)
if(NOT record_FOUND)
  set(out "#error \"${SOURCE} defines no ${RECORD}: a record defined elsewhere, in a header, is seen by its clients, and its layout cannot change without them\"\n")
elseif(record_ERROR)
  string(REPLACE "\"" "'" why "${record_ERROR}")
  set(out "#error \"${SOURCE}:${why}: the record ${RECORD} cannot be read, to lay it out otherwise\"\n")
else()
  handle_relayout_record(text "${RECORD}" ${LAYOUT} out)
endif()
# Written only when it changes, so that its build is redone only then.
file(WRITE "${OUT}.new" "${out}")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
