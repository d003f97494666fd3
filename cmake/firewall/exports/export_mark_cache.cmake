# The marks of the export macro as the checks of a whole library share
# them: the macro's expansion for a client, and each header's marks read
# once for all of its classes. include() it.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/export_marks.cmake")

# Writes to `mark_file` what `macro` expands to for a client: the text that
# follows the word handle_firewall_export_mark on its line of the
# preprocessed unit `preprocessed`, which wrote the macro after it; stops
# where the macro did not expand, as where `header` does not define it.
function(handle_export_macro_expansion preprocessed macro header mark_file)
  file(STRINGS "${preprocessed}" line REGEX "^handle_firewall_export_mark ")
  string(REGEX REPLACE "^handle_firewall_export_mark +" "" expansion "${line}")
  if(expansion STREQUAL macro)
    message(FATAL_ERROR "${macro} is no macro for a client of ${header}: the header does not define it")
  endif()
  file(WRITE "${mark_file}" "${expansion}\n")
endfunction()

# As handle_export_marks(), for the marks that do not depend on `class`,
# kept in `cache` (a folder that the checks of a whole library share), so
# that a header is read once for all of its classes: read, and kept, where
# the cache does not hold them yet; <prefix>_CHECKED is then the class of
# _CLASSES that `class` names.
function(handle_export_cached_marks file mark class cache prefix)
  string(SHA1 key "${file}|${mark}")
  set(kept "${cache}/${key}.cmake")
  set(vars SCOPES NAMES OWNERS EXPECT WHERE CLASSES CLASS_WHERE CLASS_WHOLE TYPES TYPE_WHERE TYPE_KEYS INLINE)
  if(EXISTS "${kept}")
    include("${kept}")
  else()
    handle_export_marks("${file}" "${mark}" "" read)
    set(text "")
    foreach(v IN LISTS vars)
      string(APPEND text "set(read_${v} [==[${read_${v}}]==])\n")
    endforeach()
    file(MAKE_DIRECTORY "${cache}")
    file(WRITE "${kept}.new" "${text}")
    file(RENAME "${kept}.new" "${kept}")
  endif()
  foreach(v IN LISTS vars)
    set(${prefix}_${v} "${read_${v}}" PARENT_SCOPE)
  endforeach()
  # The longest end of the class's name, its namespaces aside, that the
  # header names a class by.
  set(checked "")
  string(REPLACE "::" ";" parts "${class}")
  list(LENGTH parts count)
  set(from 0)
  while(from LESS count AND checked STREQUAL "")
    list(SUBLIST parts ${from} -1 tail)
    list(JOIN tail "::" tail)
    if(tail IN_LIST read_CLASSES)
      set(checked "${tail}")
    endif()
    math(EXPR from "${from} + 1")
  endwhile()
  set(${prefix}_CHECKED "${checked}" PARENT_SCOPE)
  set(${prefix}_ERROR "" PARENT_SCOPE)
endfunction()
