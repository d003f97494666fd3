# Runs PROGRAM, as it was built, with the shared library LIBRARY loaded in
# place of the library that it was linked with, LOADED (run_program.cmake
# says how, for ELF and PE FORMAT, and under EMULATOR), and fails unless it
# exits 0; or, with RUN, the command that runs the program (and its
# emulator), which follow it, unless RUN judges the run right. CI's swaps
# run each compiler's programs against another compiler's library with it.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../common/script_arguments.cmake")
handle_script_arguments(REQUIRED PROGRAM LIBRARY LOADED FORMAT WORK_DIR OPTIONAL EMULATOR RUN)
include("${CMAKE_CURRENT_LIST_DIR}/../as_built/run_program.cmake")
handle_firewall_run_program("${PROGRAM}" "${WORK_DIR}" run LIBRARY "${LIBRARY}" LOADED "${LOADED}"
                            FORMAT "${FORMAT}" EMULATOR ${EMULATOR} RUN ${RUN})
message(STATUS "${run_OUTPUT}")
if(NOT run_STATUS EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} failed (${run_STATUS}) with ${LIBRARY} in place of its library:\n${run_OUTPUT}")
endif()
