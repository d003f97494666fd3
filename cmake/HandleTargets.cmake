# Build settings for the project's targets, applied target by target.

option(HANDLE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

set(HANDLE_STRICT_WARNINGS
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
    -Wold-style-cast -Wcast-align -Wnon-virtual-dtor -Woverloaded-virtual
    -Wnull-dereference -Wdouble-promotion)
set(HANDLE_BASE_WARNINGS -Wall -Wextra -Wpedantic)
set(HANDLE_SANITIZER_FLAGS
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)

# Usage requirements shared by every target: the language level and, when
# HANDLE_SANITIZE is on, the sanitizers, which must reach every object and the
# link alike.
add_library(handle_build_options INTERFACE)
target_compile_features(handle_build_options INTERFACE cxx_std_17)
set_target_properties(handle_build_options PROPERTIES CXX_EXTENSIONS OFF)
if(HANDLE_SANITIZE)
  target_compile_options(handle_build_options INTERFACE ${HANDLE_SANITIZER_FLAGS})
  target_link_options(handle_build_options INTERFACE ${HANDLE_SANITIZER_FLAGS})
endif()

# A unit of the system itself: the strictest warnings.
function(handle_system_target target)
  target_link_libraries(${target} PRIVATE handle_build_options)
  target_compile_options(${target} PRIVATE
    "$<$<CXX_COMPILER_ID:GNU,Clang,AppleClang>:${HANDLE_STRICT_WARNINGS}>")
  set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
endfunction()

# A test or benchmark: ordinary warnings, since framework macros trip the
# strict ones.
function(handle_support_target target)
  target_link_libraries(${target} PRIVATE handle_build_options)
  target_compile_options(${target} PRIVATE
    "$<$<CXX_COMPILER_ID:GNU,Clang,AppleClang>:${HANDLE_BASE_WARNINGS}>")
  set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
endfunction()
