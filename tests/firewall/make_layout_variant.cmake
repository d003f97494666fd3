# Writes a copy of the real Handle implementation unit whose Body has another
# layout, and which asserts at compile time that the value field has moved.
# usage: cmake -DIN=Handle.cpp -DOUT=variant.cpp -DLAYOUT=leading-fields|reordered -P make_layout_variant.cmake
file(READ "${IN}" source)

# Replaces `from` by `to` in `source`, and fails if `from` is not there, so
# that a change to the real unit cannot silently leave a variant unchanged.
macro(edit from to)
  string(FIND "${source}" "${from}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "layout ${LAYOUT}: '${from}' not found in ${IN}")
  endif()
  string(REPLACE "${from}" "${to}" source "${source}")
endmacro()

if(LAYOUT STREQUAL "leading-fields")
  # New fields ahead of the old ones: every offset moves and the size grows.
  edit("struct Body {\n" "struct Body {\n  double leading_stamp;\n  char leading_tag;\n  short leading_count;\n")
elseif(LAYOUT STREQUAL "reordered")
  # The same fields in the other order.
  edit("  int value;\n" "")
  edit("  float extra;\n" "  float extra;\n  int value;\n")
else()
  message(FATAL_ERROR "unknown LAYOUT '${LAYOUT}'")
endif()
string(APPEND source [[

#include <cstddef>
static_assert(offsetof(Body, value) != 0, "this layout must move Body::value");
]])
file(WRITE "${OUT}.tmp" "${source}")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
