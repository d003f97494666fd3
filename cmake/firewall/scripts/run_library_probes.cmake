# The probes of every class of a library (run_probes.cmake, with its whole
# verdicts: header_text and the copies' calls among them), in as many groups
# of classes as the machine has processors, at once, each group's classes
# one after the other in one process: the classes of CLASSES
# (library/register.cmake writes it), with the Ninja tree's command for
# OBJECT, a client's unit (BUILD_DIR, NINJA, NINJA_FILE), the compiler
# COMPILER_ID and its warning DELETE_WARNING, and NM and CXXFILT. Each
# class's verdicts are in its folder, WORK_N/probes/claims. The classes of a
# group whose process stops run again, each alone, so that one class's stop
# leaves every other class judged, and is named.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../common/script_arguments.cmake")
handle_script_arguments(REQUIRED CLASSES BUILD_DIR NINJA NINJA_FILE OBJECT COMPILER_ID
                        OPTIONAL DELETE_WARNING NM CXXFILT)
include("${CLASSES}")
include("${CMAKE_CURRENT_LIST_DIR}/../as_built/jobs.cmake")
cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
set(common "-DBUILD_DIR=${BUILD_DIR}" "-DNINJA=${NINJA}" "-DNINJA_FILE=${NINJA_FILE}" "-DOBJECT=${OBJECT}"
           "-DCOMPILER_ID=${COMPILER_ID}" "-DDELETE_WARNING=${DELETE_WARNING}" -DWHOLE_VERDICTS=ON "-DNM=${NM}"
           "-DCXXFILT=${CXXFILT}")
set(script "${CMAKE_CURRENT_LIST_DIR}/run_probes.cmake")
# Class K of `classes` goes to group K modulo the processors.
set(groups "")
set(k 0)
foreach(n IN LISTS classes)
  math(EXPR g "${k} % ${cores}")
  if(NOT g IN_LIST groups)
    list(APPEND groups ${g})
    set(group_${g} "")
  endif()
  list(APPEND group_${g} ${n})
  math(EXPR k "${k} + 1")
endforeach()
set(jobs "")
foreach(g IN LISTS groups)
  string(REPLACE ";" "," members "${group_${g}}")
  set(job ${CMAKE_COMMAND} "-DCLASSES=${CLASSES}" "-DGROUP=${members}" ${common} -P "${script}")
  handle_list_encode(job "${job}")
  list(APPEND jobs "group ${g}|${job}")
endforeach()
get_filename_component(work "${CLASSES}" DIRECTORY)
handle_run_jobs("${jobs}" "${work}/probes-jobs" failed)
if(failed)
  set(jobs "")
  foreach(g IN LISTS groups)
    if(NOT failed MATCHES "\n  group ${g}:\n")
      continue()
    endif()
    foreach(n IN LISTS group_${g})
      set(job ${CMAKE_COMMAND} "-DCLASSES=${CLASSES}" "-DGROUP=${n}" ${common} -P "${script}")
      handle_list_encode(job "${job}")
      list(APPEND jobs "${CLASS_${n}}|${job}")
    endforeach()
  endforeach()
  handle_run_jobs("${jobs}" "${work}/probes-jobs" failed)
endif()
if(failed)
  message(FATAL_ERROR "the probes of these classes did not run:${failed}")
endif()
list(LENGTH classes count)
message(STATUS "the probes of ${count} classes judged")
