# A text as a regular expression that matches it alone; include() it, from a
# script or a module.
include_guard(GLOBAL)

# Sets `var` to `text` with every character that CMake's regular expressions
# give a meaning to escaped.
function(handle_regex_escape var text)
  string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" escaped "${text}")
  set(${var} "${escaped}" PARENT_SCOPE)
endfunction()
