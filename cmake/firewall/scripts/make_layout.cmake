# Writes OUT, the file SOURCE (the unit, or the header, that defines RECORD)
# with the fields of RECORD laid out as LAYOUT (record_layout.cmake), for a
# build of the unit that its clients are run against unchanged; and copies
# the files that the manifest COPIES lists (`from`, and where each goes,
# `to`), the units and headers that are built beside a header's variant.
# Where SOURCE does not define the record, or it cannot be read, OUT says why
# with an #error, so that the build goes on and the checks of the layouts
# fail, naming the fault.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../common/script_arguments.cmake")
handle_script_arguments(REQUIRED SOURCE RECORD LAYOUT OUT COPIES)
include("${CMAKE_CURRENT_LIST_DIR}/../reader/record_layout.cmake")
include("${COPIES}")
file(READ "${SOURCE}" text)
handle_read_record(text "${RECORD}" record)
if(NOT record_FOUND)
  set(out "#error \"${SOURCE} defines no ${RECORD}: a record defined where a client sees it cannot change its layout without them\"\n")
elseif(record_ERROR)
  string(REPLACE "\"" "'" why "${record_ERROR}")
  set(out "#error \"${SOURCE}:${why}: the record ${RECORD} cannot be read, to lay it out otherwise\"\n")
else()
  handle_relayout_record(text "${RECORD}" ${LAYOUT} out)
endif()
# Each written only when it changes, so that what is built from it is built
# again only then.
foreach(file copy IN ZIP_LISTS from to)
  get_filename_component(folder "${copy}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  file(COPY_FILE "${file}" "${copy}" ONLY_IF_DIFFERENT)
endforeach()
file(WRITE "${OUT}.new" "${out}")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
