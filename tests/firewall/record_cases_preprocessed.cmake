# A class and its record read from a real output of the preprocessor
# (${CXX} -E) of a small unit, as the checks read them: the class from the
# user text of the output (handle_cpp_user_text), its macros expanded; the
# record, its members defined outside and each layout from the whole
# output, system headers, line markers and all, each layout compiling as
# the unit does (as preprocessed C++, ".ii", which the compiler does not
# preprocess again: -Wpedantic warns of its line markers otherwise).
file(WRITE "${OUT_DIR}/pre/document.h" [=[
#pragma once
#include <cstdint>
#include <utility>

#define DOC_EXPORT __attribute__((visibility("default")))
#define DOC_DISABLE_COPY(T) \
  T(const T&) = delete;     \
  T& operator=(const T&) = delete;

namespace doc {

// A document whose pages its record holds.
class DOC_EXPORT Document {
 public:
  Document();
  ~Document();
  DOC_DISABLE_COPY(Document)
  std::int32_t pages() const;
#if defined(DOC_WITH_TITLE)
  const char* title() const;
#endif

 private:
  struct Impl;
  Impl* impl_;
};

}  // namespace doc
]=])
file(WRITE "${OUT_DIR}/pre/document.cpp" [=[
#include "document.h"

#include <new>

#define DOC_FIELD(type, name) type name;

namespace doc {

struct Document::Impl {
  explicit Impl(std::int32_t n) : count(n), twice(count * 2) {}
  DOC_FIELD(std::int32_t, count)
  std::int32_t twice;
  std::pair<int, int> span{1, 2};
};

Document::Document() : impl_(new Impl(3)) {}

Document::~Document() { delete impl_; }

std::int32_t Document::pages() const {
  return impl_->count + impl_->twice + impl_->span.first - 1;
}

}  // namespace doc

int main() { return doc::Document().pages() == 9 ? 0 : 1; }
]=])
execute_process(COMMAND "${CXX}" -std=c++17 -E "${OUT_DIR}/pre/document.cpp" RESULT_VARIABLE rc
                OUTPUT_VARIABLE unit ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  fail("document.cpp through the preprocessor: ${err}")
endif()

# The class, from the header's text as a client compiles it.
handle_cpp_user_text("${unit}" interface headers)
read_items(interface doc::Document C)
expect_eq("preprocessed class: FOUND/ERROR/NAMES" "${C_FOUND}/${C_ERROR}/${C_NAMES}" "TRUE//impl_")
expect_eq("preprocessed class: HEAD" "${C_HEAD}" "class __attribute__((visibility(\"default\"))) Document")
expect_eq("preprocessed class: SCOPE" "${C_SCOPE}/${C_SCOPE_KINDS}" "::doc/namespace")
expect_eq("preprocessed class: ITEMS" "${C_ITEMS}" [=[
label:public:private:
function:Document:public:
function:~Document:public:
function:Document:public:deleted
function:operator=:public:deleted
function:pages:public:
label:private:public:
type:Impl:private:
data:impl_:private:]=])

# The record and the class's members, from the whole output.
read_items(unit doc::Document::Impl R)
expect_eq("preprocessed record: FOUND/ERROR/NAMES" "${R_FOUND}/${R_ERROR}/${R_NAMES}" "TRUE//count;twice;span")
string(SUBSTRING "${unit}" 0 ${R_BEGIN} before)
string(REGEX MATCHALL "\n" newlines "${before}")
list(LENGTH newlines n)
math(EXPR n "${n} + 1")
string(SUBSTRING "${unit}" ${R_BEGIN} 23 head)
expect_eq("preprocessed record: its line and head" "${n}/${head}" "${R_LINE}/struct Document::Impl {")
handle_read_member_definitions(unit doc::Document D)
set(got "")
foreach(name b e IN ZIP_LISTS D_NAMES D_BEGINS D_ENDS)
  math(EXPR n "${e} - ${b}")
  string(SUBSTRING "${unit}" ${b} ${n} definition)
  string(REGEX REPLACE "[ \n]+" " " definition "${definition}")
  string(APPEND got "${name}=${definition}|")
endforeach()
expect_eq("preprocessed members defined outside" "${got}" "Document=Document::Document() : impl_(new Impl(3)) {}|~Document=Document::~Document() { delete impl_; }|pages=std::int32_t Document::pages() const { return impl_->count + impl_->twice + impl_->span.first - 1; }|")
# Its line markers are the compiler's own, and clang 15 on warns of them
# under -Wpedantic: where the compiler knows that warning, it is off here.
file(WRITE "${OUT_DIR}/pre/empty.cpp" "")
execute_process(COMMAND "${CXX}" -Werror -Wgnu-line-marker -fsyntax-only "${OUT_DIR}/pre/empty.cpp"
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
set(markers "")
if(rc EQUAL 0)
  set(markers -Wno-gnu-line-marker)
endif()
file(WRITE "${OUT_DIR}/pre/unit.ii" "${unit}")
expect_compiles("preprocessed unit as written" "${OUT_DIR}/pre/unit.ii" "${OUT_DIR}/pre/unit" ${markers})
foreach(layout IN LISTS LAYOUTS)
  handle_relayout_record(unit doc::Document::Impl ${layout} out)
  read_items(out doc::Document::Impl N)
  expect_eq("preprocessed record, ${layout}: reads back" "${N_FOUND}/${N_ERROR}" "TRUE/")
  file(WRITE "${OUT_DIR}/pre/unit.${layout}.ii" "${out}")
  expect_compiles("preprocessed record, ${layout}" "${OUT_DIR}/pre/unit.${layout}.ii" "${OUT_DIR}/pre/unit.${layout}"
                  ${markers})
endforeach()

# The unit compacted, as the layouts read it: no system text left, and each
# run of user code where its chunk says, in the compact text and the whole.
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/firewall/reader/preprocessed_units.cmake")
handle_cpp_compact(unit compact CHUNKS)
if(compact_TEXT MATCHES "\n# [0-9]+ \"[^\n]*\"[0-9 ]* 3" OR compact_TEXT MATCHES "namespace std")
  fail("compacted unit: it keeps the text of a system header")
endif()
set(covered 0)
foreach(chunk IN LISTS compact_CHUNKS)
  string(REPLACE ":" ";" chunk "${chunk}")
  list(GET chunk 0 at)
  list(GET chunk 1 whole)
  list(GET chunk 2 length)
  string(SUBSTRING "${compact_TEXT}" ${at} ${length} kept)
  string(SUBSTRING "${unit}" ${whole} ${length} held)
  if(NOT at EQUAL covered OR NOT kept STREQUAL held)
    fail("compacted unit: the chunk ${at}:${whole}:${length} is not the unit's text at ${whole}")
  endif()
  math(EXPR covered "${covered} + ${length}")
endforeach()
string(LENGTH "${compact_TEXT}" length)
expect_eq("compacted unit: its chunks cover it" "${covered}" "${length}")

# Compaction on tiny texts: the text kept and its chunks, in one expression
# and, as for a text that holds the character that it marks pieces with, a
# piece at a time. Columns: id, text, TEXT, CHUNKS.
string(ASCII 31 unit_separator)
set(s "# 1 \"/usr/include/s.h\" 1 3 4\nint s\n")
foreach(row
    "empty|||"
    "no marker|int x|int x|0:0:5"
    "system first|${s}# 2 \"x.cpp\" 2\nint b\n|# 2 \"x.cpp\" 2\nint b\n|0:35:20"
    "user, system, user|int a\n${s}# 2 \"x.cpp\" 2\nint b\n|int a\n# 2 \"x.cpp\" 2\nint b\n|0:0:6,6:41:20"
    "two user pieces alike|# 1 \"u.h\" 1\nint u\n# 1 \"u.h\" 1\nint u\n|# 1 \"u.h\" 1\nint u\n# 1 \"u.h\" 1\nint u\n|0:0:18,18:18:18"
    "flags that hold 13, not 3|# 1 \"a.h\" 13\nint a\n# 1 \"b.h\" 1 3\nint b\n|# 1 \"a.h\" 13\nint a\n|0:0:19"
    "the marking character|char m = '${unit_separator}'\n${s}|char m = '${unit_separator}'\n|0:0:13")
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 id)
  list(GET row 1 text)
  list(GET row 2 want_text)
  list(GET row 3 want_chunks)
  string(REPLACE "," ";" want_chunks "${want_chunks}")
  handle_cpp_compact(text tiny CHUNKS)
  expect_eq("compaction, ${id}" "${tiny_TEXT}|${tiny_CHUNKS}" "${want_text}|${want_chunks}")
  _handle_cpp_compact_pieces(text walked walked_chunks)
  expect_eq("compaction a piece at a time, ${id}" "${walked}|${walked_chunks}" "${want_text}|${want_chunks}")
endforeach()
