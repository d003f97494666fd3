# Which header declares each incomplete class that a class of the library
# points to, from the public headers' whole preprocessed text, the system's
# headers in: a class that points to one that only a header outside the
# library declares (sqlite3 of <sqlite3.h>, wl_surface of another package's
# folder) wraps another library's handle and hides no record of its own.
# include() it.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/../../common/list_text.cmake")

# Sets, for each name of `names` (a class's last name), <out>_<name> to the
# first header of the preprocessed text in <whole_var> that declares it
# (`struct sqlite3;`, `typedef struct _IO_FILE FILE;`, `using N = ...;`, a
# class key before it anywhere) where no header of the library's does, and
# to "" where one does or none declares it. The library's headers are
# `headers` and the files under `dirs`; the file of each piece of the text
# is its line marker's.
function(handle_firewall_foreign_declarations whole_var names headers dirs out)
  foreach(name IN LISTS names)
    set(foreign_${name} "")
    set(own_${name} FALSE)
  endforeach()
  list(JOIN names "|" any)
  if(any STREQUAL "")
    return()
  endif()
  set(w "[^A-Za-z0-9_]")
  handle_list_encode(encoded "${${whole_var}}")
  string(REGEX REPLACE "\n(# [0-9]+ \")" "\n;\\1" encoded "${encoded}")
  set(file "")
  foreach(piece IN LISTS encoded)
    if(piece MATCHES "^# [0-9]+ \"([^\"\n]*)\"")
      set(file "${CMAKE_MATCH_1}")
    endif()
    if(NOT piece MATCHES "${w}(${any})${w}")
      continue()
    endif()
    handle_list_decode(piece "${piece}")
    set(own "")
    foreach(name IN LISTS names)
      if(own_${name} OR NOT (piece MATCHES "(struct|class|union)[ \t\r\n]+${name}(${w}|$)"
                              OR piece MATCHES "(^|${w})typedef${w}[^;{}]*${w}${name}[ \t\r\n]*;"
                              OR piece MATCHES "(^|${w})using[ \t\r\n]+${name}[ \t\r\n]*="))
        continue()
      endif()
      if(own STREQUAL "")
        _handle_firewall_is_own("${file}" "${headers}" "${dirs}" own)
      endif()
      if(own)
        set(own_${name} TRUE)
        set(foreign_${name} "")
      elseif(foreign_${name} STREQUAL "")
        set(foreign_${name} "${file}")
      endif()
    endforeach()
  endforeach()
  foreach(name IN LISTS names)
    if(EXISTS "${foreign_${name}}")
      file(REAL_PATH "${foreign_${name}}" foreign_${name})
    endif()
    set(${out}_${name} "${foreign_${name}}" PARENT_SCOPE)
  endforeach()
endfunction()

# Sets `var` to TRUE where `file` is one of `headers` or lies under one of
# `dirs`, FALSE elsewhere: a file that is not there (<built-in>) is none
# of the library's; text that no marker places is taken for the library's.
function(_handle_firewall_is_own file headers dirs var)
  set(${var} TRUE PARENT_SCOPE)
  if(file STREQUAL "")
    return()
  endif()
  set(${var} FALSE PARENT_SCOPE)
  if(NOT EXISTS "${file}")
    return()
  endif()
  file(REAL_PATH "${file}" real)
  if(real IN_LIST headers)
    set(${var} TRUE PARENT_SCOPE)
    return()
  endif()
  foreach(dir IN LISTS dirs)
    file(REAL_PATH "${dir}" dir)
    string(LENGTH "${dir}/" length)
    string(SUBSTRING "${real}" 0 ${length} head)
    if(head STREQUAL "${dir}/")
      set(${var} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()
