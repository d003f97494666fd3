# Writes copies of the real Handle interface and implementation unit with one
# change that breaks binary compatibility, for the ABI check to catch:
#   member       Handle gains a data member, so every Handle grows
#   parameter    change() takes a long long: the operation's symbol changes
#   return-type  read() returns a long long: the symbol stays, the ABI does not
# usage: cmake -DSOURCE_DIR=src -DHEADER_OUT=dir/Handle.h -DUNIT_OUT=dir/Handle.cpp -DBREAK=... -P make_abi_break.cmake
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/source_edits.cmake")
file(READ "${SOURCE_DIR}/Handle.h" header)
file(READ "${SOURCE_DIR}/Handle.cpp" unit)
set(what "ABI break ${BREAK} of ${SOURCE_DIR}")

# Each edit is of the interface and of an operation's head, never of the
# record, which may change as it likes.
if(BREAK STREQUAL "member")
  handle_edit(header "${what}" "  Body* smile;\n" "  Body* smile;\n  int generation;\n")
  # Set, so that no compiler reports it as unused.
  handle_edit(unit "${what}" "void Handle::initialize() {\n" "void Handle::initialize() {\n  generation = 0;\n")
elseif(BREAK STREQUAL "parameter")
  handle_edit(header "${what}" "void change(int n);" "void change(long long n);")
  handle_edit(unit "${what}" "void Handle::change(int n) {"
              "void Handle::change(long long wide) {\n  const int n = static_cast<int>(wide);\n ")
elseif(BREAK STREQUAL "return-type")
  handle_edit(header "${what}" "int read();" "long long read();")
  handle_edit(unit "${what}" "int Handle::read() {" "long long Handle::read() {")
else()
  message(FATAL_ERROR "unknown BREAK '${BREAK}'")
endif()
handle_write_if_changed("${HEADER_OUT}" "${header}")
handle_write_if_changed("${UNIT_OUT}" "${unit}")
