# The rows of check_braced_builds_cases.cmake for the builds that do not
# name the record at the braces: a return of braces alone from a function
# that returns the record, and C++20's parentheses, beside the declarations
# that they must not be taken for. include() it there.
braced_case(return_braces_alone State STATE [=[
State make(double t) { return {t, 2}; }
inline const State fallback() noexcept { return {0.5}; }]=]
  "5: return {t, 2}\n6: return {0.5}")
braced_case(return_braces_in_blocks State STATE [=[
State pick(int n) {
  if (n > 0) {
    return {1.0, n};
  }
  try { return {2.0}; } catch (...) {}
  switch (n) { case 0: { return {3.0}; } }
  return {};
}]=]
  "7: return {1.0, n}\n9: return {2.0}\n10: return {3.0}")
braced_case(return_braces_member Widget::Impl "" [=[
class Widget {
  struct Impl;
};
struct Widget::Impl {
  double tolerance;
  const char* name;
  static Impl fresh() { return {1, "x"}; }
  Impl again() const;
};
Widget::Impl Widget::Impl::again() const { return {tolerance, "y"}; }]=]
  "7: return {1, \"x\"}\n10: return {tolerance, \"y\"}")
braced_case(return_braces_other_class Widget::Impl::State "" [=[
struct Widget {
  struct Impl {
    struct State {
      double tolerance;
      const char* name;
    };
    static Impl::State fresh() { return {1, "x"}; }
  };
};]=]
  "7: return {1, \"x\"}")
braced_case(return_braces_trailing State STATE [=[
auto later() -> State { return {1.0, 2}; }
auto f = [](double t) -> State { return {t, 1}; };]=]
  "5: return {1.0, 2}\n6: return {t, 1}")
braced_case(return_braces_other_type State STATE [=[
#include <memory>
int count() { return {1}; }
State* find(State* p) { return {p}; }
std::unique_ptr<State> own() { return {nullptr}; }
std::pair<State, int> both(State s) { return {s, 2}; }
State make() {
  auto n = []() -> std::pair<int, int> { return {1, 2}; };
  auto m = [] { struct Local { int f() { return {1}; } }; return Local{}.f(); };
  State s;
  s.tolerance = n().first + m();
  return s;
}
State copy(const State* d) { return {*d}; }]=]
  "")
braced_case(parentheses_new_and_temporary State STATE [=[
State* make(double t) { return new State(t, 2); }
State f() { return State(1.0, 2); }
void g(double t) { take(State(t)); }]=]
  "5: new State(t, 2)\n6: State(1.0, 2)\n7: State(t)")
braced_case(parentheses_variable State STATE [=[
void f(double a, Config c, Options o) {
  State s(a, 2);
  const State t(c, o);
  if (State u(a * 2); u.rounds) {}
}
State global(0.5, 1);]=]
  "6: State s(a, 2)\n7: State t(c, o)\n8: State u(a * 2)\n10: State global(0.5, 1)")
braced_case(parentheses_made Widget::Impl "" [=[
class Widget { struct Impl; Impl* d; public: Widget(); };
struct Widget::Impl { double tolerance; int rounds; };
Widget::Widget() : d(new Widget::Impl(1.0, 2)) {}
void f(double t) {
  auto u = std::make_unique<Widget::Impl>(2.0, 3);
  auto s = make_shared<Impl>(t);
}]=]
  "3: new Widget::Impl(1.0, 2)\n5: std::make_unique<Widget::Impl>(2.0, 3)\n6: make_shared<Impl>(t)")
braced_case(parentheses_not_builds State STATE [=[
State f(int);
State g(const State &other);
State h(Config, Options);
State k(std::vector<int> v, double);
State m(Config *config) noexcept;
std::function<State(Config)> factory;
State global(Config);
void use(State* other) {
  State t(*other);
  auto p = new State();
  auto q = std::make_unique<State>();
  auto r = std::make_unique<State>(*other);
  State (*fp)(int) = nullptr;
  State s();
}
struct Holder {
  State make(Config) const;
  State copy(const State &) = delete;
  virtual State made(int rounds) override;
};]=]
  "")
