# The negative control of the hardening check: builds the project with
# HANDLE_HARDENING=OFF, runs the same check on the same kinds of files, and
# fails unless the check fails and names what this build lacks: immediate
# binding, and with CET the objects' IBT and SHSTK properties (cet) or BTI
# and PAC (bti) (ELF), or
# DYNAMIC_BASE and NX_COMPAT (PE). The PE linker of binutils 2.36 and later
# sets those two by default, so the control turns its defaults off as well.
# usage: cmake -DSOURCE_DIR=... -DWORK_DIR=... -DGENERATOR=... -DMAKE_PROGRAM=... -DCXX=...
#              -DCXX_STANDARD=17|20|23 -DSHARED=0|1 [-DTOOLCHAIN=...] -DFORMAT=elf|pe
#              -DTOOL=READELF|OBJDUMP [-DCET=cet|bti|none] -DCHECK_SH=check_hardening.sh
#              -P check_unhardened.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/copies.cmake")
set(build "${WORK_DIR}/build")
file(REMOVE_RECURSE "${WORK_DIR}")

set(options "")
if(FORMAT STREQUAL "pe")
  set(check pe "${TOOL}")
  handle_add_link_flags(-Wl,--disable-dynamicbase,--disable-nxcompat)
  set(wanted DYNAMIC_BASE NX_COMPAT)
else()
  set(check elf "${TOOL}" ${CET})
  set(wanted "immediate binding")
  if(CET STREQUAL "cet")
    list(APPEND wanted "IBT and SHSTK")
  elseif(CET STREQUAL "bti")
    list(APPEND wanted "BTI and PAC")
  endif()
endif()
handle_build_copy("${SOURCE_DIR}" "${build}" OPTIONS ${options} -DCMAKE_BUILD_TYPE=Release
                  "-DBUILD_SHARED_LIBS=${SHARED}" -DHANDLE_HARDENING=OFF -DBUILD_TESTING=OFF)

# The files that hardening.built checks in the real build.
file(GLOB files LIST_DIRECTORIES false "${build}/bin/UseHandle" "${build}/bin/UseHandle.exe")
if(SHARED)
  file(GLOB library LIST_DIRECTORIES false "${build}/lib/libhandle.so.*.*.*" "${build}/bin/handle.dll")
  list(APPEND files ${library})
endif()
if(NOT FORMAT STREQUAL "pe")
  file(GLOB_RECURSE objects LIST_DIRECTORIES false "${build}/src/*.o")
  list(APPEND files ${objects})
endif()

execute_process(COMMAND sh "${CHECK_SH}" ${check} ${files}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message(STATUS "the check on a build with HANDLE_HARDENING=OFF (status ${status}):\n${out}${err}")
if(NOT status EQUAL 1)
  message(FATAL_ERROR "the check did not fail on a build without hardening")
endif()
foreach(property IN LISTS wanted)
  if(NOT out MATCHES "FAIL: [^\n]* lacks [^\n]*${property}")
    message(FATAL_ERROR "the check did not report the missing ${property}")
  endif()
endforeach()
