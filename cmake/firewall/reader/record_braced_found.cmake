# Where the reader of builds by position (record_braced.cmake) found a
# build, written for its report, in the scope of handle_record_braced_builds()
# on the tokens of handle_cpp_tokenize(): "WHERE: EXPRESSION". include() it.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/preprocessed_units.cmake")

# Appends to the list <into>, in handle_record_braced_builds(), where the
# build from token <start> to token <close> is, "WHERE: EXPRESSION".
macro(_handle_braced_found start close into)
  handle_cpp_token_begin(${start} from)
  math(EXPR length "${_hct_e${close}} - ${from}")
  string(SUBSTRING "${plain}" ${from} ${length} shown)
  string(REGEX REPLACE "[ \t\r\n]+" " " shown "${shown}")
  handle_cpp_origin(${text_var} ${from} file line)
  if(file STREQUAL "")
    handle_cpp_line("${plain}" ${from} line)
  else()
    set(line "${file}:${line}")
  endif()
  handle_list_encode(entry "${line}: ${shown}")
  list(APPEND ${into} "${entry}")
endmacro()

# Appends to `found` and `designated`, in handle_record_braced_builds(),
# each of the "RETURN:CLOSE" pairs in `returns` and `returns_DESIGNATED`.
macro(_handle_braced_found_returns)
  set(_hbf_into found designated)
  set(_hbf_pairs returns returns_DESIGNATED)
  foreach(into pairs IN ZIP_LISTS _hbf_into _hbf_pairs)
    foreach(pair IN LISTS ${pairs})
      string(REPLACE ":" ";" pair "${pair}")
      _handle_braced_found(${pair} ${into})
    endforeach()
  endforeach()
endmacro()
