# Shows that the hardening check fails on each ELF property alone: links a
# small program hardened but for one property, once for each, and fails unless
# the check fails on it and names that property, and passes on the program
# with none missing.
# usage: cmake -DCXX=... [-DCXX_FLAGS=...] -DREADELF=... -DCHECK_SH=check_hardening.sh
#              -DWORK_DIR=... -P check_each_property.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/common/process.cmake")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
file(WRITE "${WORK_DIR}/program.cpp" "int main() { return 0; }\n")
separate_arguments(cxx_flags UNIX_COMMAND "${CXX_FLAGS}")
set(hardened -fPIE -pie -Wl,-z,relro -Wl,-z,now -Wl,-z,noexecstack)

# Each case: its name, the one option that undoes a property, and the words
# that the check's report must use for it.
set(cases
  "none|-Wl,-z,now|"
  "not-pie|-no-pie|position independence"
  "lazy-binding|-Wl,-z,lazy|immediate binding"
  "no-relro|-Wl,-z,norelro|a GNU_RELRO segment"
  "executable-stack|-Wl,-z,execstack|a non-executable stack")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 name)
  list(GET case 1 option)
  list(GET case 2 property)
  set(program "${WORK_DIR}/${name}")
  # The option comes last, so that it wins over the hardened ones.
  handle_run("${CXX}" ${cxx_flags} "${WORK_DIR}/program.cpp" ${hardened} ${option} -o "${program}")
  execute_process(COMMAND sh "${CHECK_SH}" elf "${READELF}" none "${program}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT property)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "the check fails on a program that lacks nothing:\n${out}${err}")
    endif()
  elseif(NOT status EQUAL 1 OR NOT out MATCHES "FAIL: [^\n]* lacks ${property}")
    message(FATAL_ERROR "${name}: the check does not report the missing ${property} "
                        "(status ${status}):\n${out}${err}")
  endif()
  message(STATUS "${name}: the check says what it should (status ${status})")
endforeach()
