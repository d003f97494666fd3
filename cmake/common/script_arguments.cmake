# The arguments of a script that CMake runs with -P, stated once, where the
# script starts: each one that it needs must be given it (-DNAME=VALUE), and
# a script run without one stops and says how it is run. include() it.
include_guard(GLOBAL)

# Stops the script that calls it, with its usage, unless each name after
# REQUIRED is defined; the names after OPTIONAL may be. The usage names them
# all, in that order.
function(handle_script_arguments)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "REQUIRED;OPTIONAL")
  set(missing "")
  set(usage "")
  foreach(name IN LISTS arg_REQUIRED)
    string(APPEND usage " -D${name}=...")
    if(NOT DEFINED ${name})
      list(APPEND missing ${name})
    endif()
  endforeach()
  foreach(name IN LISTS arg_OPTIONAL)
    string(APPEND usage " [-D${name}=...]")
  endforeach()
  if(missing)
    get_filename_component(script "${CMAKE_SCRIPT_MODE_FILE}" NAME)
    list(JOIN missing ", " missing)
    message(FATAL_ERROR "${script} needs ${missing}\nusage: cmake${usage} -P ${script}")
  endif()
endfunction()
