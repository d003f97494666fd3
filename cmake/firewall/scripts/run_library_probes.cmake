# The probes of every class of a library (run_probes.cmake, with its whole
# verdicts: header_text and the copies' calls among them), a few classes at
# a time, as many as the machine has processors: the classes of CLASSES
# (library/register.cmake writes it), with the Ninja tree's command for
# OBJECT, a client's unit (BUILD_DIR, NINJA, NINJA_FILE), the compiler
# COMPILER_ID and its warning DELETE_WARNING, and NM and CXXFILT. Each
# class's verdicts are in its folder, WORK_N/probes/claims.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../common/script_arguments.cmake")
handle_script_arguments(REQUIRED CLASSES BUILD_DIR NINJA NINJA_FILE OBJECT COMPILER_ID
                        OPTIONAL DELETE_WARNING NM CXXFILT)
include("${CLASSES}")
include("${CMAKE_CURRENT_LIST_DIR}/../as_built/jobs.cmake")
set(jobs "")
foreach(n IN LISTS classes)
  string(REPLACE ";" "," claims "${CLAIMS_${n}}")
  set(job ${CMAKE_COMMAND} "-DPREFIX=${PREFIX_${n}}" "-DBUILD_DIR=${BUILD_DIR}" "-DNINJA=${NINJA}"
          "-DNINJA_FILE=${NINJA_FILE}" "-DOBJECT=${OBJECT}" "-DHEADER=${HEADER_${n}}" "-DCLASS=${CLASS_${n}}"
          "-DRECORD=${RECORD_${n}}" "-DSOURCE=${SOURCE_${n}}" "-DCLAIMS=${claims}"
          "-DWORK_DIR=${WORK_${n}}/probes" "-DCOMPILER_ID=${COMPILER_ID}" "-DDELETE_WARNING=${DELETE_WARNING}"
          -DWHOLE_VERDICTS=ON "-DNM=${NM}" "-DCXXFILT=${CXXFILT}" -P "${CMAKE_CURRENT_LIST_DIR}/run_probes.cmake")
  handle_list_encode(job "${job}")
  list(APPEND jobs "${CLASS_${n}}|${job}")
endforeach()
get_filename_component(work "${CLASSES}" DIRECTORY)
handle_run_jobs("${jobs}" "${work}/probes-jobs" failed)
if(failed)
  message(FATAL_ERROR "the probes of these classes did not run:${failed}")
endif()
list(LENGTH classes count)
message(STATUS "the probes of ${count} classes judged")
