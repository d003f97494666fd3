# Where a unit builds its record with an aggregate's braces by position
# (cmake/firewall/reader/record_braced.cmake), on a table of units: each row
# must find exactly the builds that it names, by line and expression, and
# none in the forms that name their fields, copy a record, only define or
# derive from the record, or return braces from a function that returns
# another type; and, apart, the builds with two designated initialisers or
# more, whose order a layout that moves the fields breaks. A unit as the
# preprocessor leaves it is named by its line markers' file and line.
# usage: cmake -P check_braced_builds_cases.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/firewall/reader/record_braced.cmake")
set(failures "")

# The record that every row but those that say otherwise defines: no
# constructor, two fields.
set(state "struct State {\n  double tolerance;\n  int rounds = 0;\n};\n")

# Reads the unit `text`, after the record above where `opens` is STATE, for
# the record `record`: it must find `wanted`, the builds by position one a
# line ("LINE: EXPRESSION"), or none where it is empty, and the designated
# builds that an argument after it names, or none where there is none.
function(braced_case id record opens text wanted)
  if(opens STREQUAL "STATE")
    set(text "${state}${text}")
  endif()
  set(want_designated "${ARGN}")
  handle_record_braced_builds(text "${record}" got)
  foreach(kind IN ITEMS got got_DESIGNATED)
    set(lines_${kind} "")
    foreach(entry IN LISTS ${kind})
      handle_list_decode(entry "${entry}")
      string(APPEND lines_${kind} "${entry}\n")
    endforeach()
    string(STRIP "${lines_${kind}}" lines_${kind})
  endforeach()
  if(NOT lines_got STREQUAL wanted)
    string(APPEND failures "\n  ${id}: found [${lines_got}], want [${wanted}]")
  elseif(NOT lines_got_DESIGNATED STREQUAL want_designated)
    string(APPEND failures "\n  ${id}: found designated [${lines_got_DESIGNATED}], want [${want_designated}]")
  else()
    message(STATUS "${id}: as it must")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# Each row: id, record, STATE where the unit opens with the record above,
# the rest of the unit, the builds by position that it must find, and the
# designated builds.
braced_case(new_by_position State STATE [=[
State* make(double t) { return new State{t}; }]=]
  "5: new State{t}")
braced_case(new_two_values State STATE [=[
State* make() {
  return new State{0.5, 3};
}]=]
  "6: new State{0.5, 3}")
braced_case(variable_braced State STATE [=[
void f() { State s{1.0, 2}; (void)s; }]=]
  "5: State s{1.0, 2}")
braced_case(variable_equals State STATE [=[
void f() { const State s = {1.0, 2}; (void)s; }]=]
  "5: State s = {1.0, 2}")
braced_case(temporary_returned State STATE [=[
State f() { return State{1.0}; }]=]
  "5: State{1.0}")
braced_case(qualified geo::State "" [=[
namespace geo {
struct State {
  double tolerance;
};
}
void f() { auto* p = new geo::State{1.0}; (void)p; }]=]
  "6: new geo::State{1.0}")
braced_case(nested_braces State STATE [=[
void f() { State s{{1.0}, 2}; (void)s; }]=]
  "5: State s{{1.0}, 2}")
braced_case(member_initialiser State STATE [=[
struct Derived : State { Derived() : State{1.0, 2} {} };]=]
  "5: State{1.0, 2}")
braced_case(member_default State STATE [=[
struct Holder {
  State s{1.0, 2};
};]=]
  "6: State s{1.0, 2}")
braced_case(pointer_member_initialiser State STATE [=[
class Widget {
  State* d;
 public:
  Widget() : d{new State{1.0}} {}
};]=]
  "8: new State{1.0}")
include("${CMAKE_CURRENT_LIST_DIR}/braced_builds_returns_and_parentheses.cmake")
braced_case(defaulted_copy State "" [=[
struct State {
  State(const State &) = default;
  double tolerance;
};
State* make() { return new State(1.0); }]=]
  "")
braced_case(empty_braces State STATE [=[
void f() { State s{}; State t = {}; auto* p = new State{}; (void)s; (void)t; (void)p; }]=]
  "")
braced_case(designated State STATE [=[
void f() { State s{.tolerance = 1.0, .rounds = 2}; auto* p = new State{.tolerance = 2.0}; (void)s; (void)p; }]=]
  "" "5: State s{.tolerance = 1.0, .rounds = 2}")
braced_case(designated_new_and_returns State STATE [=[
State* make() { return new State{.tolerance = 1.0, .rounds = 2}; }
State f() { return {.tolerance = 0.5, .rounds = 1}; }
auto g() -> State { return State{.tolerance = 2.0, .rounds = {3}}; }]=]
  "" "5: new State{.tolerance = 1.0, .rounds = 2}\n6: return {.tolerance = 0.5, .rounds = 1}\n7: State{.tolerance = 2.0, .rounds = {3}}")
braced_case(designated_not_counted State STATE [=[
struct Holder { State s; int n; };
void f() { State one{.tolerance = {1.0}}; Holder h{.s = {}, .n = 1}; State t = {.rounds = 2}; (void)one; (void)h; (void)t; }]=]
  "")
braced_case(copy_of_dereference State STATE [=[
State* copy(const State* d) { return new State{*d}; }]=]
  "")
braced_case(definition_final State "" [=[
struct State final {
  double tolerance;
};
void f(State* p) { p->tolerance = 1; }]=]
  "")
braced_case(definition_with_macro State "" [=[
#define EXPORTED
struct EXPORTED State {
  double tolerance;
};]=]
  "")
braced_case(base_list State STATE [=[
struct Derived : public State {
  int more;
};
struct Other : Derived, State {};]=]
  "")
braced_case(function_bodies State STATE [=[
State make();
void take(State s) { (void)s; }
auto later() -> State { State s; s.tolerance = 1; return s; }]=]
  "")
braced_case(pointer_braced State STATE [=[
void f(State* other) { State* p{other}; State& r{*other}; (void)p; (void)r; }]=]
  "")
braced_case(set_by_name State STATE [=[
State* make(double t) { auto* s = new State; s->tolerance = t; return s; }]=]
  "")
braced_case(in_comment_and_literal State STATE [=[
// new State{1.0}
const char* text = "State s{1.0, 2};";]=]
  "")
braced_case(with_constructor State "" [=[
struct State {
  explicit State(double t) : tolerance(t) {}
  double tolerance;
};
State* make() { return new State{1.0}; }]=]
  "")
braced_case(not_defined State "" [=[
struct State;
State* make();]=]
  "")
braced_case(preprocessed State "" [=[
# 1 "src/simplifier.cpp"
# 1 "src/state_p.h" 1
struct State {
  double tolerance;
  int rounds = 0;
};
# 3 "src/simplifier.cpp" 2

State* make(double t) {
  return new State{t};
}]=]
  "src/simplifier.cpp:5: new State{t}")
braced_case(designated_preprocessed State "" [=[
# 1 "src/metrics.cpp"
struct State {
  double tolerance;
  int rounds = 0;
};
State* make() { return new State{.tolerance = 1.0,
                                 .rounds = 2}; }]=]
  "" "src/metrics.cpp:5: new State{.tolerance = 1.0, .rounds = 2}")
if(failures)
  message(FATAL_ERROR "the reader of braced builds reads otherwise than it must:${failures}")
endif()
