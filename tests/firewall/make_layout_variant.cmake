# Writes a copy of the real Handle implementation unit whose Body has another
# layout, and which asserts at compile time that the value field has moved.
# usage: cmake -DIN=Handle.cpp -DOUT=variant.cpp -DLAYOUT=leading-fields|reordered -P make_layout_variant.cmake
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/source_edits.cmake")
file(READ "${IN}" source)
set(what "layout ${LAYOUT} of ${IN}")

if(LAYOUT STREQUAL "leading-fields")
  # New fields ahead of the old ones: every offset moves and the size grows.
  handle_edit(source "${what}" "struct Body {\n"
              "struct Body {\n  double leading_stamp;\n  char leading_tag;\n  short leading_count;\n")
  # Set, as a record's new fields would be, to bytes that a client reading
  # the old place of the value would see.
  set(set_leading "  smile->leading_stamp = 0.1;\n  smile->leading_tag = 't';\n  smile->leading_count = -2;\n")
  handle_edit(source "${what}" "  smile = new Body;\n" "  smile = new Body;\n${set_leading}")
elseif(LAYOUT STREQUAL "reordered")
  # The same fields in the other order.
  handle_change_record(source "${what}" reorder)
else()
  message(FATAL_ERROR "unknown LAYOUT '${LAYOUT}'")
endif()
string(APPEND source [[

#include <cstddef>
static_assert(offsetof(Body, value) != 0, "this layout must move Body::value");
]])
handle_write_if_changed("${OUT}" "${source}")
