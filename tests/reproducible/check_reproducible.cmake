# Builds the project twice as CONFIG, each time from its own copy of the
# sources into its own build folder and installed tree, all at other paths of
# other lengths, at other times and in other time zones, and fails unless the two installed trees
# are the same, file by file and byte for byte, and hold no path of this
# machine, no user name and no host name. Each build also makes its release
# packages with CPack, with DEB_PACKAGES Debian's (HANDLE_DEB_PACKAGES), and
# the two builds' packages must be the same bytes too. Where they differ, it shows how: through diffoscope when it is given,
# else the first differing bytes.
# usage: cmake -DSOURCE_DIR=... -DWORK_DIR=... -DGENERATOR=... -DMAKE_PROGRAM=... -DCXX=...
#              -DCXX_STANDARD=17|20|23 -DSHARED=0|1 [-DTOOLCHAIN=...]
#              -DCONFIG=RelWithDebInfo|Release [-DDIFFOSCOPE=...] ["-DTOOLCHAIN_DLLS=a.dll b.dll ..."]
#              [-DDEB_PACKAGES=ON] -P check_reproducible.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/copies.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/machine_names.cmake")
file(REMOVE_RECURSE "${WORK_DIR}")
separate_arguments(TOOLCHAIN_DLLS UNIX_COMMAND "${TOOLCHAIN_DLLS}")

# Both builds compile for real, with no compiler cache: ccache hands the
# compiler paths it has made relative, which -ffile-prefix-map cannot map,
# and a hit would give one build the objects of another, so that the two
# trees compared would not be two builds.
unset(ENV{CMAKE_CXX_COMPILER_LAUNCHER})
set(ENV{CCACHE_DISABLE} 1)

set(toolchain "${TOOLCHAIN}")
set(package_options "")
if(DEB_PACKAGES)
  handle_deb_package_options(package_options)
endif()
set(installed "")
set(package_dirs "")
set(trees one second-tree)
set(zones UTC0 JST-9)
foreach(tree zone IN ZIP_LISTS trees zones)
  set(ENV{TZ} "${zone}")
  set(copy "${WORK_DIR}/${tree}/sources-${tree}")
  set(build "${WORK_DIR}/${tree}/build-of-${tree}")
  set(prefix "${WORK_DIR}/${tree}/installed-${tree}")
  handle_copy_sources("${copy}")
  # Each copy is built with its own copy of the toolchain file, if any.
  string(REPLACE "${SOURCE_DIR}/" "${copy}/" TOOLCHAIN "${toolchain}")
  handle_build_copy("${copy}" "${build}" PREFIX "${prefix}"
                    OPTIONS "-DCMAKE_BUILD_TYPE=${CONFIG}" "-DBUILD_SHARED_LIBS=${SHARED}" -DBUILD_TESTING=OFF
                            ${package_options})
  list(APPEND installed "${prefix}")
  handle_run(${CMAKE_COMMAND} -E chdir "${build}" ${CMAKE_CPACK_COMMAND} --config CPackConfig.cmake)
  set(packages "${WORK_DIR}/${tree}/packages")
  file(GLOB made LIST_DIRECTORIES false "${build}/packages/*")
  file(COPY ${made} DESTINATION "${packages}")
  list(APPEND package_dirs "${packages}")
endforeach()
# Fails unless the trees `first` and `second` hold the same entries, symbolic
# links as links, with the same bytes, and shows how they differ; `what`
# names them. Sets `files` to their entries.
function(expect_same_trees first second what)
  handle_files_of("${first}" files)
  handle_files_of("${second}" second_files)
  if(NOT files STREQUAL second_files)
    message(FATAL_ERROR "the two builds' ${what} are other files:\n  ${files}\n  ${second_files}")
  endif()
  if(NOT files)
    message(FATAL_ERROR "the builds made no ${what}")
  endif()
  set(differing "")
  foreach(file IN LISTS files)
    if(IS_SYMLINK "${first}/${file}")
      file(READ_SYMLINK "${first}/${file}" a)
      file(READ_SYMLINK "${second}/${file}" b)
    else()
      file(SHA256 "${first}/${file}" a)
      file(SHA256 "${second}/${file}" b)
    endif()
    if(a STREQUAL b)
      message(STATUS "same: ${file}")
    else()
      list(APPEND differing "${file}")
    endif()
  endforeach()
  if(differing)
    foreach(file IN LISTS differing)
      if(DIFFOSCOPE)
        execute_process(COMMAND "${DIFFOSCOPE}" --text - --max-text-report-size 100000
                                "${first}/${file}" "${second}/${file}")
      else()
        execute_process(COMMAND cmp -l "${first}/${file}" "${second}/${file}" OUTPUT_VARIABLE bytes)
        string(SUBSTRING "${bytes}" 0 2000 bytes)
        message("${file}: the first differing bytes (offset, octal values):\n${bytes}")
      endif()
    endforeach()
    message(FATAL_ERROR "two builds as ${CONFIG} make other bytes in their ${what}: ${differing}")
  endif()
  set(files "${files}" PARENT_SCOPE)
endfunction()

list(GET package_dirs 0 first)
list(GET package_dirs 1 second)
expect_same_trees("${first}" "${second}" "packages")
message(STATUS "two builds as ${CONFIG} from other folders make the same packages: ${files}")
list(GET installed 0 first)
list(GET installed 1 second)
expect_same_trees("${first}" "${second}" "installed trees")

# A tree built anywhere names none of this machine's paths, nor its host or
# user; with RelWithDebInfo, what it builds holds debug information.
handle_expect_no_machine_names("${first}" "${files}" NOT_BUILT ${TOOLCHAIN_DLLS})
set(debug_info FALSE)
foreach(file IN LISTS files)
  get_filename_component(name "${file}" NAME)
  if(name IN_LIST TOOLCHAIN_DLLS)
    continue()
  endif()
  file(STRINGS "${first}/${file}" sections REGEX "\\.debug_info$")
  if(sections)
    set(debug_info TRUE)
  endif()
endforeach()
if(CONFIG STREQUAL "RelWithDebInfo" AND NOT debug_info)
  message(FATAL_ERROR "the ${CONFIG} tree holds no debug information")
endif()
list(LENGTH files count)
if(debug_info)
  set(debug_info " with debug information")
else()
  set(debug_info "")
endif()
message(STATUS "two builds as ${CONFIG} from other folders install the same ${count} files${debug_info}")
