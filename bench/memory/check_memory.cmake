# Runs the memory program and fails unless 1,000 live Handles hold at least
# 1,000 times the record's size in heap, the record's size being what each
# Handle asks the free store for (sizeof(Body), which no user can see), and
# 1,000 live in-place objects hold no heap and ask for none.
# usage: cmake -DMEMORY=handle_memory -P check_memory.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/common/process.cmake")
handle_run("${MEMORY}")
message(STATUS "${out}")
foreach(form handle in_place)
  if(NOT out MATCHES "\n${form},1000,([0-9]+),([0-9]+),([0-9]+)\n")
    message(FATAL_ERROR "no row for 1000 ${form} objects")
  endif()
  set(requested_${form} ${CMAKE_MATCH_2})
  set(heap_${form} ${CMAKE_MATCH_3})
endforeach()
math(EXPR record "${requested_handle} / 1000")
math(EXPR floor "${record} * 1000")
if(record EQUAL 0 OR NOT requested_handle EQUAL floor)
  message(FATAL_ERROR "1000 Handles asked for ${requested_handle} bytes, not one record's size each")
endif()
if(heap_handle LESS floor)
  message(FATAL_ERROR "1000 live Handles hold ${heap_handle} bytes of heap, less than 1000 records of ${record}")
endif()
if(NOT heap_in_place EQUAL 0 OR NOT requested_in_place EQUAL 0)
  message(FATAL_ERROR "1000 live in-place objects hold ${heap_in_place} bytes of heap, "
                      "having asked for ${requested_in_place}")
endif()
message(STATUS "1000 Handles: ${heap_handle} bytes of heap for records of ${record} bytes; "
               "1000 in-place objects: none")
