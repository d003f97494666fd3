# The units that the reader must not take for a definition of Body, the
# records that it must refuse, each with the line that its message names and
# words of the message (rows of record_case(), check_record_reader.cmake),
# and the relayouts that must stop.

# Not definitions of Body.
record_case(forward
[=[
struct Body;
Body* make_body();
void use(struct Body* b);
// struct Body { int x; };
const char* note = "struct Body { int x; };";
]=] "" "" FALSE "" "" "" "")
record_case(enum "enum class Body { Small, Large };\n" "" "" FALSE "" "" "" "")
record_case(template-parameter
  "template <class Body> struct Holder {\n  Body held;\n};\n" "" "" FALSE "" "" "" "")
record_case(longer-names
  "struct Bodywork { int x; };\nstruct NoBody { int y; };\n" "" "" FALSE "" "" "" "")
record_case(local-class
  "int f() {\n  struct Body { int x; } b{1};\n  return b.x;\n}\nauto g = [] { struct Body { int y; }; return 0; };\n" "" "" FALSE "" "" "" "")
record_case(other-class "struct Widget { struct Body { int x; }; };\n" "" "" FALSE "" "" "" "" NAME Gadget::Body)
record_case(deeper-name "namespace a { struct Body { int x; }; }\n" "" "" FALSE "" "" "" "" NAME ::Body)

# Definitions that cannot be read; the error names the offending line.

record_case(twice-in-classes [=[
struct Widget { struct Impl; };
struct Gadget { struct Impl; };
struct Widget::Impl { int w; };
struct Gadget::Impl { int g; };
]=] "" "" TRUE 3 "" "" "4:defined more than once .first on line 3." NAME Impl)
record_case(twice [=[
namespace a { struct Body { int x; }; }
namespace b { struct Body { int y; }; }
]=] "" "" TRUE 1 "" "" "2:more than once")
record_case(missing-semicolon
  "struct Body {\n  int a;\n  int b\n};\n" "" "" TRUE 1 "" "" "3:not ended by ';'")
record_case(no-declarator
  "struct Body {\n  int value;\n  int;\n};\n" "" "" TRUE 1 "" "" "3:no field name: 'int'")
record_case(unbalanced
  "struct Body {\n  int value;\n  int grid[2;\n};\n" "" "" TRUE 1 "" "" "3:unbalanced brackets: 'int grid\\[2'")
record_case(directive-in-member [=[
struct Body {
  int value
#if defined(WIDE)
      = 1
#endif
      ;
};
]=] "" "" TRUE 1 "" "" "3:preprocessor line inside a member: 'int value'")
record_case(conditional-not-closed
  "struct Body {\n  int value;\n#if defined(WIDE)\n  long extra;\n};\n" "" "" TRUE 1 "" "" "3:not closed by #endif")
record_case(endif-alone
  "struct Body {\n  int value;\n#endif\n};\n" "" "" TRUE 1 "" "" "3:without its #if")
record_case(function-not-ended
  "struct Body {\n  int value;\n  int get() const\n};\n" "" "" TRUE 1 "" "" "3:not ended by ';' or a body: 'int get\\(\\)'")
record_case(unclosed
  "int x;\nstruct Body {\n  int value;\n" "" "" TRUE 2 "" "" "2:not closed")

# A relayout that cannot be done stops the configure/script with a message
# that names the record and the reason.
# Runs the relayout of <text> for <layout> in a child cmake; fails <id>
# unless it stops with an error matching <want>.
function(expect_fatal id text layout want)
  file(WRITE "${OUT_DIR}/${id}.txt" "${text}")
  file(WRITE "${OUT_DIR}/${id}.cmake"
    "cmake_minimum_required(VERSION 3.25)\n"
    "include(\"${RECORD_CMAKE}\")\n"
    "file(READ \"${OUT_DIR}/${id}.txt\" text)\n"
    "handle_relayout_record(text Body ${layout} out)\n")
  execute_process(COMMAND "${CMAKE_COMMAND}" -P "${OUT_DIR}/${id}.cmake"
    RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
  string(REPLACE " " "[ \n]+" want_re "${want}")   # CMake wraps messages
  if(rc EQUAL 0 OR NOT err MATCHES "${want_re}")
    fail("${id}: exit ${rc}, stderr [${err}], want [${want}]")
  endif()
endfunction()
expect_fatal(fatal-missing "struct Other { int x; };\n" grown
  "record 'Body' is not defined")
expect_fatal(fatal-unreadable "struct Body {\n  int x;\n  int y\n};\n" reordered
  "record 'Body' cannot be read: line 3: member declaration not ended by ';'")
expect_fatal(fatal-layout "struct Body { int x; };\n" sideways
  "unknown layout 'sideways' for record 'Body'")
