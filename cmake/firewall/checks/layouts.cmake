# The checking program, compiled once against the interface, and run with
# the real unit (checking_program) and with each other layout of the record
# (layouts): the libraries of the layouts and the tests that run the program
# with them. include() it.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/registry.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../reader/record_layout.cmake")

# Gives the library `to` what the library `from` is built with: its sources'
# settings, what it links, what it gives its users, and its name and version,
# so that `to` can stand in for `from`, at link time or at load time.
function(handle_firewall_copy_settings from to)
  foreach(property INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FEATURES LINK_LIBRARIES
                   LINK_OPTIONS INTERFACE_INCLUDE_DIRECTORIES INTERFACE_COMPILE_DEFINITIONS
                   INTERFACE_COMPILE_OPTIONS INTERFACE_COMPILE_FEATURES INTERFACE_LINK_LIBRARIES
                   INTERFACE_LINK_OPTIONS CXX_STANDARD CXX_STANDARD_REQUIRED CXX_EXTENSIONS
                   POSITION_INDEPENDENT_CODE CXX_VISIBILITY_PRESET VISIBILITY_INLINES_HIDDEN OUTPUT_NAME VERSION
                   SOVERSION PREFIX SUFFIX DEFINE_SYMBOL INTERPROCEDURAL_OPTIMIZATION)
    get_target_property(value ${from} ${property})
    if(NOT value STREQUAL "value-NOTFOUND")
      set_property(TARGET ${to} PROPERTY ${property} "${value}")
    endif()
  endforeach()
  foreach(property OUTPUT_NAME DEFINE_SYMBOL)
    get_target_property(value ${from} ${property})
    if(NOT value)
      set(default_OUTPUT_NAME ${from})
      set(default_DEFINE_SYMBOL ${from}_EXPORTS)
      set_property(TARGET ${to} PROPERTY ${property} "${default_${property}}")
    endif()
  endforeach()
endfunction()

# Adds the library FW_ID_layout_LAYOUT, which the build leaves out: TARGET
# built from its units with the fields of RECORD laid out as LAYOUT
# (record_layout.cmake), in a folder of its own, under the same name as
# TARGET; and for a static one, the checking program linked with it. Where
# SOURCE is a unit of TARGET, its variant takes the place of the real one.
# Where SOURCE is a header, every unit is compiled against its variant: the
# units, and the headers of their folders and of SOURCE's, are copied into
# the layout's folder, where their quoted includes find the copies first,
# and an include folder that holds SOURCE is searched, first, in the copy. A second build of those units through the preprocessor then
# shows that none of them read SOURCE itself (check_layout.cmake).
function(handle_firewall_layout layout type)
  set(dir "${fw_work}/layout-${layout}")
  set(library ${fw_id}_layout_${layout})
  file(GLOB scripts "${fw_scripts}/make_layout.cmake" "${fw_dir}/reader/*.cmake"
       "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../../common/*.cmake")
  set(quoted "")
  if(fw_source_kind STREQUAL "unit")
    get_filename_component(name "${arg_SOURCE}" NAME)
    get_filename_component(source_dir "${arg_SOURCE}" DIRECTORY)
    set(variant "${dir}/${name}")
    set(outputs "${variant}")
    # A shared library stands in for the real one whole: beside the
    # variant, the objects of TARGET's other units, as the build compiles
    # them, which the record's layout leaves alone. A static one holds the
    # variant alone, ahead of the real library in the program's link, where
    # the linker takes what else the program needs.
    set(sources "${variant}")
    if(type STREQUAL "SHARED")
      handle_firewall_source_object(object)
      list(APPEND sources "$<FILTER:$<TARGET_OBJECTS:${arg_TARGET}>,EXCLUDE,${object}>")
    endif()
    set(depends "${arg_SOURCE}")
    # The unit's own includes in quotes, which the copy finds beside the real one.
    list(APPEND quoted "${source_dir}")
    set(from "")
    set(to "")
    set(before "")
  else()
    handle_firewall_header_mirror("${dir}/tree" from to before)
    list(FIND from "${arg_SOURCE}" at)
    list(GET to ${at} variant)
    list(REMOVE_AT from ${at})
    list(REMOVE_AT to ${at})
    set(outputs "${variant}" ${to})
    set(sources "")
    foreach(unit IN LISTS fw_units)
      list(FIND from "${unit}" at)
      if(at LESS 0)
        list(APPEND sources "${unit}")
      else()
        list(GET to ${at} copy)
        list(APPEND sources "${copy}")
      endif()
    endforeach()
    set(depends "${arg_SOURCE}" ${from})
    foreach(folder IN LISTS fw_mirrored_folders)
      file(RELATIVE_PATH in_tree "${fw_mirror_root}" "${folder}")
      list(APPEND quoted "${dir}/tree/${in_tree}")
    endforeach()
    list(APPEND quoted ${fw_mirrored_folders})
  endif()
  set(manifest "${dir}/copies.cmake")
  file(CONFIGURE OUTPUT "${manifest}" CONTENT "set(from [==[${from}]==])\nset(to [==[${to}]==])\n" @ONLY)
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} "-DSOURCE=${arg_SOURCE}" "-DRECORD=${arg_RECORD}" "-DLAYOUT=${layout}" "-DOUT=${variant}"
            "-DCOPIES=${manifest}" -P "${fw_scripts}/make_layout.cmake"
    DEPENDS ${depends} "${manifest}" ${scripts}
    COMMENT "Making the ${layout} layout of ${arg_RECORD}"
    VERBATIM)
  add_library(${library} ${type} EXCLUDE_FROM_ALL ${sources})
  set(builds ${library})
  if(fw_source_kind STREQUAL "header")
    # The same units through the preprocessor, whose line markers name every
    # header that each one reads.
    add_library(${library}_preprocessed OBJECT EXCLUDE_FROM_ALL ${sources})
    target_compile_options(${library}_preprocessed PRIVATE -E)
    list(APPEND builds ${library}_preprocessed)
  endif()
  foreach(build IN LISTS builds)
    handle_firewall_copy_settings(${arg_TARGET} ${build})
    target_include_directories(${build} BEFORE PRIVATE ${before})
    if(CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang|AppleClang)$")
      list(TRANSFORM quoted PREPEND "-iquote" OUTPUT_VARIABLE options)
      target_compile_options(${build} PRIVATE ${options})
    else()
      target_include_directories(${build} BEFORE PRIVATE ${quoted})
    endif()
    set_target_properties(${build} PROPERTIES ARCHIVE_OUTPUT_DIRECTORY "${dir}" LIBRARY_OUTPUT_DIRECTORY "${dir}"
                                              RUNTIME_OUTPUT_DIRECTORY "${dir}")
    handle_firewall_quiet_analysis(${build})
  endforeach()
  if(type STREQUAL "STATIC")
    add_executable(${library}_program EXCLUDE_FROM_ALL)
    set(rest "")
    if(fw_source_kind STREQUAL "unit")
      set(rest ${arg_TARGET})
    endif()
    target_link_libraries(${library}_program PRIVATE ${fw_id}_client ${library} ${rest})
    set_target_properties(${library}_program PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${dir}")
    handle_firewall_quiet_analysis(${library}_program)
  endif()
endfunction()

# For a record defined in the header SOURCE: sets `from_var` and `to_var` to
# the files copied into `tree`, each unit of TARGET that the sources hold and
# each header beside SOURCE or beside one of those units, at its place
# relative to the folder that holds them all (fw_mirror_root, in the
# caller's scope, with fw_mirrored_folders, the folders copied); and
# `before_var` to the copies of TARGET's include folders that hold SOURCE.
function(handle_firewall_header_mirror tree from_var to_var before_var)
  set(units "${fw_units}")
  list(REMOVE_ITEM units ${fw_generated_units})
  get_filename_component(source_dir "${arg_SOURCE}" DIRECTORY)
  set(folders "${source_dir}")
  foreach(unit IN LISTS units)
    get_filename_component(folder "${unit}" DIRECTORY)
    list(APPEND folders "${folder}")
  endforeach()
  # The include folders, as the target sets them, that hold SOURCE.
  get_target_property(includes ${arg_TARGET} INCLUDE_DIRECTORIES)
  set(holding "")
  foreach(include IN LISTS includes)
    string(REGEX REPLACE "^\\$<BUILD_INTERFACE:(.*)>$" "\\1" include "${include}")
    if(include MATCHES "\\$<" OR NOT IS_ABSOLUTE "${include}")
      continue()
    endif()
    file(RELATIVE_PATH inside "${include}" "${arg_SOURCE}")
    if(NOT inside MATCHES "^\\.\\./")
      list(APPEND holding "${include}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES folders)
  # The folder that holds them all.
  set(root "${source_dir}")
  foreach(folder IN LISTS folders holding)
    file(RELATIVE_PATH inside "${root}" "${folder}")
    while(inside MATCHES "^\\.\\.")
      get_filename_component(root "${root}" DIRECTORY)
      file(RELATIVE_PATH inside "${root}" "${folder}")
    endwhile()
  endforeach()
  set(from ${units})
  foreach(folder IN LISTS folders)
    file(GLOB headers LIST_DIRECTORIES false "${folder}/*.h" "${folder}/*.hh" "${folder}/*.hpp" "${folder}/*.hxx"
                                             "${folder}/*.h++" "${folder}/*.inl" "${folder}/*.ipp" "${folder}/*.tpp")
    list(APPEND from ${headers})
  endforeach()
  list(APPEND from "${arg_SOURCE}")
  list(REMOVE_DUPLICATES from)
  set(to "")
  foreach(file IN LISTS from)
    file(RELATIVE_PATH inside "${root}" "${file}")
    list(APPEND to "${tree}/${inside}")
  endforeach()
  set(before "")
  foreach(include IN LISTS holding)
    file(RELATIVE_PATH inside "${root}" "${include}")
    list(APPEND before "${tree}/${inside}")
  endforeach()
  set(${from_var} "${from}" PARENT_SCOPE)
  set(${to_var} "${to}" PARENT_SCOPE)
  set(${before_var} "${before}" PARENT_SCOPE)
  set(fw_mirror_root "${root}" PARENT_SCOPE)
  set(fw_mirrored_folders "${folders}" PARENT_SCOPE)
endfunction()

# Registers the check FW_PREFIX.`name` (of the check `layouts`, or
# `checking_program` where `layout` is empty): the checking program, with
# the real unit or with the unit of LAYOUT, linked (static) or loaded at run
# time in place of the real library (shared), must exit 0 (check_layout.cmake).
function(handle_firewall_layout_test name layout type)
  set(check layouts)
  set(build "")
  set(program $<TARGET_FILE:${fw_id}_checking_program>)
  set(library $<TARGET_FILE:${arg_TARGET}>)
  if(NOT layout)
    set(check checking_program)
  elseif(type STREQUAL "STATIC")
    set(build ${fw_id}_layout_${layout}_program)
    set(program $<TARGET_FILE:${build}>)
  else()
    set(build ${fw_id}_layout_${layout})
    set(library $<TARGET_FILE:${build}>)
  endif()
  set(loaded "")
  set(format ELF)
  if(WIN32)
    set(format PE)
  endif()
  if(type STREQUAL "SHARED")
    if(WIN32)
      set(loaded $<TARGET_FILE_NAME:${arg_TARGET}>)
    else()
      set(loaded $<TARGET_SONAME_FILE_NAME:${arg_TARGET}>)
    endif()
  endif()
  # Where the layout's units are built against a header's variant, the
  # preprocessor's reading of them, which must not reach the real header.
  set(read "")
  if(layout AND fw_source_kind STREQUAL "header")
    set(read "-DREAD=$<TARGET_OBJECTS:${fw_id}_layout_${layout}_preprocessed>" "-DNOT_READ=${arg_SOURCE}")
    set(build "${build}$<SEMICOLON>${fw_id}_layout_${layout}_preprocessed")
  endif()
  list(JOIN CMAKE_CROSSCOMPILING_EMULATOR "$<SEMICOLON>" emulator)
  handle_firewall_test(${check} NAME ${name} LOCK
    COMMAND ${CMAKE_COMMAND} "-DBUILD_DIR=${CMAKE_BINARY_DIR}" "-DCONFIG=$<CONFIG>" "-DBUILD=${build}"
            "-DPROGRAM=${program}" "-DLIBRARY=${library}" "-DLOADED=${loaded}" "-DEMULATOR=${emulator}"
            "-DFORMAT=${format}" "-DWORK_DIR=${fw_work}/run-${name}" ${read}
            -P "${fw_scripts}/check_layout.cmake")
endfunction()

# checking_program: the checking program passes with the real unit.
function(handle_firewall_register_checking_program)
  handle_firewall_layout_test(checking_program "" ${fw_library_type})
endfunction()
handle_firewall_define_check(checking_program)

# layouts: the checking program passes with each layout of the record.
function(handle_firewall_register_layouts)
  handle_record_layouts(layouts)
  foreach(layout IN LISTS layouts)
    if(layout IN_LIST fw_layouts)
      handle_firewall_layout(${layout} ${fw_library_type})
    endif()
    handle_firewall_layout_test(layout.${layout} ${layout} ${fw_library_type})
  endforeach()
endfunction()
handle_firewall_define_check(layouts)
