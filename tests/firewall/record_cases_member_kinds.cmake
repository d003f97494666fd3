# Members that are not plain data members: each is read as what it is, and
# only the data members move (rows of record_case(),
# check_record_reader.cmake). Columns: id, text ahead of the record, the
# record, text after it, FOUND, LINE, NAMES, FIELDS, ERROR, then the options.
record_case(member-function "#include <cstdio>\n" [=[struct Body {
  int value;
  int get() const { return value; }
};]=] "\nint main() { Body b; b.value = 3; std::printf(\"%d\\n\", b.get()); return 0; }\n"
  TRUE 2 "value" "int value" ""
  ITEMS [=[
data:value:public:
function:get:public:inline_body]=])
record_case(constructor "" [=[struct Body {
  int value;
  Body() = default;
};]=] "" TRUE 1 "value" "int value" ""
  ITEMS "data:value:public:\nfunction:Body:public:defaulted")
record_case(function-pointer "" [=[struct Body {
  void (*callback)(int);
};]=] "" TRUE 1 "callback" "void (*callback)(int)" ""
  ITEMS "data:callback:public:")
record_case(nested "" [=[struct Body {
  int value;
  struct Inner {
    int x;
  } inner;
};]=] "" TRUE 1 "value inner" "int value\nstruct Inner { int x; } inner" ""
  ITEMS "data:value:public:\ndata:inner:public:")
record_case(nested-enum "" [=[struct Body {
  int value;
  enum Mode : int { Off, On } mode;
};]=] "" TRUE 1 "value mode" "int value\nenum Mode : int { Off, On } mode" ""
  ITEMS "data:value:public:\ndata:mode:public:")
record_case(static "" [=[struct Body {
  int value;
  static int count;
};]=] "" TRUE 1 "value" "int value" ""
  ITEMS "data:value:public:\nstatic:count:public:static")
record_case(using "\n" [=[struct Body {
  using Id = int;
  Id id;
};]=] "" TRUE 2 "id" "Id id" ""
  ITEMS "alias:Id:public:\ndata:id:public:")
record_case(typedef "" [=[struct Body {
  typedef int Id;
  Id id;
};]=] "" TRUE 1 "id" "Id id" ""
  ITEMS "alias:Id:public:\ndata:id:public:")
record_case(friend "struct Other;\n" [=[struct Body {
  int value;
  friend struct Other;
};]=] "" TRUE 2 "value" "int value" ""
  ITEMS "data:value:public:\nfriend:Other:public:friend")
record_case(template "" [=[struct Body {
  template <class T> T get() const;
};]=] "" TRUE 1 "" "" ""
  ITEMS "function:get:public:template")
record_case(preprocessor "" [=[struct Body {
  int value;
#if defined(EXTRA)
  int extra;
#endif
};]=] "" TRUE 1 "value extra" "int value\nint extra" ""
  ITEMS "data:value:public:\ngroup::public:")
record_case(empty "\n" [=[struct Body {
  // nothing yet
};]=] "" TRUE 2 "" "" "" ITEMS "")
record_case(no-name "" [=[struct Body {
  unsigned : 4;
  int value;
};]=] "\nint main() { Body b; b.value = 1; return b.value - 1; }\n" TRUE 1 "value" "unsigned : 4\nint value" ""
  ITEMS "data::public:\ndata:value:public:")
