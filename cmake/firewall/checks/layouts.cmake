# The checking program, compiled once against the interface, run with the
# real library (checking_program) and with stand-ins of it whose record has
# other layouts (layouts): each stand-in is the library as the build links
# it, from all of its objects and with its own commands, with the units that
# define the record compiled again, as the preprocessor reads them, with the
# record laid out otherwise (as_built/standin.cmake, check_standin.cmake).
# include() it.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/registry.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../reader/record_layout.cmake")

# Sets `var` to the arguments of check_standin.cmake that say which library
# of this build it stands in for, and how a program of this build is run
# against it: the Ninja tree, the library's files, its type, the name that
# the loader looks for, the format and the emulator.
function(handle_firewall_standin_arguments var)
  set(loaded "")
  set(format ELF)
  if(WIN32)
    set(format PE)
  endif()
  if(fw_library_type STREQUAL "SHARED")
    if(WIN32)
      set(loaded $<TARGET_FILE_NAME:${arg_TARGET}>)
    else()
      set(loaded $<TARGET_SONAME_FILE_NAME:${arg_TARGET}>)
    endif()
  endif()
  list(JOIN CMAKE_CROSSCOMPILING_EMULATOR "$<SEMICOLON>" emulator)
  list(JOIN CMAKE_CXX_SOURCE_FILE_EXTENSIONS "$<SEMICOLON>" extensions)
  set(${var} "-DBUILD_DIR=${CMAKE_BINARY_DIR}" "-DNINJA=${CMAKE_MAKE_PROGRAM}" "-DNINJA_FILE=${fw_ninja_file}"
      "-DLIBRARY=$<TARGET_FILE:${arg_TARGET}>" "-DLINKER_FILE=$<TARGET_LINKER_FILE:${arg_TARGET}>"
      "-DTYPE=${fw_library_type}" "-DLOADED=${loaded}" "-DFORMAT=${format}" "-DEMULATOR=${emulator}"
      "-DEXTENSIONS=${extensions}" PARENT_SCOPE)
endfunction()

# Sets `var` to the arguments of check_standin.cmake that name the record
# and the units that may define it: SOURCE where it is a unit, every unit
# where it is a header, which its units include.
function(handle_firewall_record_arguments var)
  set(units "")
  if(fw_source_kind STREQUAL "unit")
    set(units "${arg_SOURCE}")
  endif()
  set(${var} "-DRECORDS=${arg_RECORD}" "-DSOURCES=${arg_SOURCE}" "-DUNITS=${units}" PARENT_SCOPE)
endfunction()

# Registers the check FW_PREFIX.`name` (of the check `layouts`, or
# `checking_program` where `layout` is empty): the checking program, with
# the real library or with its stand-in of the layout `layout`, linked again
# with it (static) or loading it in the real library's place (shared), must
# exit 0.
function(handle_firewall_layout_test name layout)
  set(check layouts)
  set(record "")
  if(NOT layout)
    set(check checking_program)
  else()
    handle_firewall_record_arguments(record)
  endif()
  handle_firewall_standin_arguments(standin)
  handle_firewall_test(${check} NAME ${name}
    COMMAND ${CMAKE_COMMAND} "-DCHECK=${fw_prefix}.${name}" "-DCLASS=${arg_CLASS}" ${standin} ${record}
            "-DLAYOUT=${layout}" "-DPROGRAMS=$<TARGET_FILE:${fw_id}_checking_program>"
            "-DWORK_DIR=${fw_work}/${name}" -P "${fw_scripts}/check_standin.cmake")
endfunction()

# checking_program: the checking program passes with the real library.
function(handle_firewall_register_checking_program)
  handle_firewall_layout_test(checking_program "")
endfunction()
handle_firewall_define_check(checking_program)

# layouts: the checking program passes with each layout of the record.
function(handle_firewall_register_layouts)
  handle_record_layouts(layouts)
  foreach(layout IN LISTS layouts)
    handle_firewall_layout_test(layout.${layout} ${layout})
  endforeach()
endfunction()
handle_firewall_define_check(layouts)
