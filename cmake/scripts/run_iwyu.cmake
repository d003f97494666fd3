# Runs include-what-you-use, through its iwyu_tool, on each unit of the
# compilation database in BUILD_DIR whose source lies in SOURCE_DIR, and fails
# if it finds anything. Left out: what the build generates in BUILD_DIR, the
# firewall's layouts of the system's unit and its probes among them.
# usage: cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DIWYU_TOOL=... -DMAPPING=...
#              -P run_iwyu.cmake
cmake_minimum_required(VERSION 3.25)
file(READ "${BUILD_DIR}/compile_commands.json" database)
string(JSON count LENGTH "${database}")
math(EXPR last "${count} - 1")
set(units "[]")
set(kept 0)
foreach(i RANGE ${last})
  string(JSON entry GET "${database}" ${i})
  string(JSON file GET "${entry}" file)
  file(RELATIVE_PATH in_source "${SOURCE_DIR}" "${file}")
  file(RELATIVE_PATH in_build "${BUILD_DIR}" "${file}")
  if(in_source MATCHES "^\\.\\./" OR NOT in_build MATCHES "^\\.\\./")
    continue()
  endif()
  string(JSON units SET "${units}" ${kept} "${entry}")
  math(EXPR kept "${kept} + 1")
endforeach()
set(filtered "${BUILD_DIR}/include-what-you-use")
file(MAKE_DIRECTORY "${filtered}")
file(WRITE "${filtered}/compile_commands.json" "${units}")
message(STATUS "include-what-you-use on ${kept} units")

cmake_host_system_information(RESULT jobs QUERY NUMBER_OF_LOGICAL_CORES)
# Includes, not forward declarations: a unit that names Body gets the name
# from the interface, which declares it on purpose, and declares nothing
# again itself.
execute_process(COMMAND "${IWYU_TOOL}" -p "${filtered}" -j ${jobs} -- -Xiwyu --error -Xiwyu
                        "--mapping_file=${MAPPING}" -Xiwyu --no_fwd_decls
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "include-what-you-use finds includes to add or remove (status ${status}):\n${out}${err}")
endif()
message(STATUS "include-what-you-use: every unit includes what it uses, and nothing else")
