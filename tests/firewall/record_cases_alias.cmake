# The types that aliases name (handle_resolve_alias): "using" and
# "typedef", at namespace scope and in a class, followed from one alias to
# the next from the scope of each, with line markers of the preprocessor
# between the statements; and the names that are no aliases.
set(aliases [=[
# 1 "lib.h"
#include <map>
#include <string>
#include <vector>

namespace lib {
template <class K, class V>
class Cache {};

using IntCache = Cache<int, std::string>;
typedef IntCache DefaultCache;
template <class T> using Vec = std::vector<T>;
# 12 "lib.h" 3
namespace detail {
using Local = DefaultCache;
typedef std::map<int, int> Map;
using Loop = Knot;
using Knot = Loop;
}  // namespace detail

class Widget {
 public:
  using Id = unsigned;
  typedef Id Key;
  struct Impl;

 private:
  typedef struct { int x; } Anonymous;
};
}  // namespace lib

using namespace std;
using std::string;
int f() {
  using Hidden = int;
  return Hidden{};
}
]=])
foreach(row IN ITEMS
    "IntCache=Cache<int, std::string>|::lib|10"
    "lib::DefaultCache=Cache<int, std::string>|::lib|10"
    "detail::Local=Cache<int, std::string>|::lib|10"
    "::lib::detail::Map=std::map<int, int>|::lib::detail|16"
    "Vec=std::vector<T>|::lib|12"
    "Widget::Key=unsigned|::lib::Widget|23"
    "lib::Widget::Id=unsigned|::lib::Widget|23"
    "detail::Loop=Loop|::lib::detail|18"
    "Widget::Impl=||" "Cache=||" "string=||" "Hidden=||" "Anonymous=||" "::IntCache=||")
  string(REGEX MATCH "^([^=]*)=(.*)$" _ "${row}")
  set(name "${CMAKE_MATCH_1}")
  handle_resolve_alias(aliases "${name}" A)
  expect_eq("alias ${name}" "${A_TYPE}|${A_SCOPE}|${A_LINE}" "${CMAKE_MATCH_2}")
endforeach()
