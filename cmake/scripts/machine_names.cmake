# The check that an installed tree names nothing of the machine that built
# it; include() it.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/../common/regex_escape.cmake")

# Fails if a file of `tree` in the list `files` (relative to `tree`) holds a
# name of the machine that built it: the path of the sources, SOURCE_DIR, or
# of the test's folder, WORK_DIR, where it builds and installs, or the name of
# the host or of the user where a path or an embedded identity would hold it
# (`/home/NAME/`, `C:\Users\NAME`, `~NAME`, `NAME@HOST`), and where it is long
# enough (four characters) to be told apart from a part of a path. The name
# alone is an ordinary word: a comment may say "its user". The check is about
# what this project builds: the files named after NOT_BUILT are a
# toolchain's own, installed as they came (the mingw-w64 runtime DLLs), whose
# bytes may hold any word, and are left out.
function(handle_expect_no_machine_names tree files)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "NOT_BUILT")
  set(patterns "")
  foreach(path IN ITEMS "${SOURCE_DIR}" "${WORK_DIR}")
    handle_regex_escape(path "${path}")
    list(APPEND patterns "${path}")
  endforeach()
  cmake_host_system_information(RESULT host QUERY HOSTNAME)
  execute_process(COMMAND id -un OUTPUT_VARIABLE user OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(word "A-Za-z0-9_.-")
  foreach(name IN ITEMS "${host}" "${user}")
    if(name MATCHES "^[A-Za-z0-9_-][A-Za-z0-9_-][A-Za-z0-9_-][A-Za-z0-9_-]+$")
      list(APPEND patterns "[/\\\\~]${name}([^${word}]|$)" "(^|[^${word}])${name}@" "@${name}([^${word}]|$)")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES patterns)
  foreach(file IN LISTS files)
    get_filename_component(name "${file}" NAME)
    if(name IN_LIST arg_NOT_BUILT)
      message(STATUS "not built by this project, so not searched for this machine's names: ${file}")
      continue()
    endif()
    if(IS_SYMLINK "${tree}/${file}")
      continue()
    endif()
    foreach(pattern IN LISTS patterns)
      file(STRINGS "${tree}/${file}" hits REGEX "${pattern}")
      if(hits)
        message(FATAL_ERROR "installed ${file} holds a name of this machine, '${pattern}': ${hits}")
      endif()
    endforeach()
  endforeach()
endfunction()
