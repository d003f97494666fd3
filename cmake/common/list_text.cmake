# A text as one element of a CMake list: escaped so that no ';', '[' or ']'
# in it splits or joins elements, and back. include() it, from a script or a
# module.
include_guard(GLOBAL)

# Sets <out> to <str> escaped as one safe list element: "@" -> "@a",
# ";" -> "@s", "[" -> "@o", "]" -> "@c".
function(handle_list_encode out str)
  string(REPLACE "@" "@a" str "${str}")
  string(REPLACE ";" "@s" str "${str}")
  string(REPLACE "[" "@o" str "${str}")
  string(REPLACE "]" "@c" str "${str}")
  set(${out} "${str}" PARENT_SCOPE)
endfunction()

# Sets <out> to the text that handle_list_encode() turned into <str>.
function(handle_list_decode out str)
  # "@a" last: every "@" in an encoded text starts an escape.
  string(REPLACE "@s" ";" str "${str}")
  string(REPLACE "@o" "[" str "${str}")
  string(REPLACE "@c" "]" str "${str}")
  string(REPLACE "@a" "@" str "${str}")
  set(${out} "${str}" PARENT_SCOPE)
endfunction()
