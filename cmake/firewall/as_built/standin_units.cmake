# What a stand-in of a library (standin.cmake) reads of each unit as the
# preprocessor leaves it: the records that it defines, checked to be defined
# where they should be, and the edits that lay each out otherwise, spliced
# back into the whole unit. include() it.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/../reader/preprocessed_units.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../reader/record_layout.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../reader/pimpl_class.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../reader/record_all.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../reader/record_braced.cmake")

# Sets <out> to the length of the longest common prefix of the texts in the
# variables <a_var> and <b_var>, looked for up to offset <limit>.
function(_handle_standin_common_prefix a_var b_var limit out)
  set(low 0)
  set(high ${limit})
  while(low LESS high)
    math(EXPR mid "(${low} + ${high} + 1) / 2")
    string(SUBSTRING "${${a_var}}" 0 ${mid} a)
    string(SUBSTRING "${${b_var}}" 0 ${mid} b)
    if(a STREQUAL b)
      set(low ${mid})
    else()
      math(EXPR high "${mid} - 1")
    endif()
  endwhile()
  set(${out} ${low} PARENT_SCOPE)
endfunction()

# For handle_firewall_standin(), in its scope: reads the records `records`
# (defined in the files `homes`; `bares`, the last word of each name) in
# the preprocessed unit `ii` and, for each that it defines, the span of
# its compact text that the layout `layout` rewrites. Appends to `edits`
# ("BEGIN:END:VARIABLE", handle_cpp_splice()), to `defined` the records that
# it defines, to `errors` each record that it defines but that cannot be
# read, with its file and line, and to `braced` each record that it builds
# by position, as an aggregate, which it leaves as it is, with
# where, "FILE:LINE: EXPRESSION", appended to braced_<SHA1 of the record>;
# for reordered, a record that it builds with designated initialisers too,
# which g++ wants in the fields' order, with where appended to
# designated_<SHA1 of the record>.
macro(_handle_standin_read_unit ii)
  file(READ "${ii}" whole)
  handle_cpp_compact(whole unit CHUNKS)
  set(edits "")
  set(edited_bodies "")
  set(k 0)
  # Only the records that the unit defines are read: the names of its
  # definitions first, at the cost of one walk of its text.
  handle_read_record_names(unit_TEXT unit_names)
  foreach(record home bare IN ZIP_LISTS records homes bares)
    # A unit whose text never names the record's last word can neither
    # define it nor alias it: a search, where reading its names costs a walk.
    string(FIND "${unit_TEXT}" "${bare}" named)
    if(named LESS 0)
      continue()
    endif()
    handle_defined_name(unit_TEXT "${record}" defined_name)
    string(REGEX REPLACE "^::" "" wanted "${defined_name}")
    set(here FALSE)
    foreach(name IN LISTS unit_names)
      if(name STREQUAL "::${wanted}" OR name MATCHES "::${wanted}$")
        set(here TRUE)
        break()
      endif()
    endforeach()
    if(NOT here)
      continue()
    endif()
    handle_read_record(unit_TEXT "${defined_name}" rec)
    if(NOT rec_FOUND)
      continue()
    endif()
    # Where it is defined: the file that should define it, and no other.
    handle_cpp_origin(unit_TEXT ${rec_BODY_BEGIN} defined_in defined_at)
    if(EXISTS "${defined_in}")
      file(REAL_PATH "${defined_in}" defined_in)
    endif()
    if(NOT defined_in STREQUAL home)
      list(APPEND errors "${record} is defined at ${defined_in}:${defined_at}, not in ${home}: a record defined where its clients may see it cannot change its layout without them")
      list(APPEND defined "${record}")
      continue()
    endif()
    list(APPEND defined "${record}")
    if(rec_ERROR)
      string(REGEX MATCH "^[0-9]+" line "${rec_ERROR}")
      string(REGEX REPLACE "^[0-9]+: " "" why "${rec_ERROR}")
      _handle_standin_line_origin(unit_TEXT ${line} defined_in defined_at)
      list(APPEND errors "${defined_in}:${defined_at}: the record ${record} cannot be read, to lay it out otherwise: ${why}")
      continue()
    endif()
    # Values given by their places would go to the fields that a layout
    # moves there.
    handle_record_braced_builds(unit_TEXT "${defined_name}" builds)
    if(NOT layout STREQUAL "reordered")
      set(builds_DESIGNATED "")
    endif()
    if(builds OR builds_DESIGNATED)
      list(APPEND braced "${record}")
      string(SHA1 braced_key "${record}")
      list(APPEND braced_${braced_key} ${builds})
      list(APPEND designated_${braced_key} ${builds_DESIGNATED})
      continue()
    endif()
    # Instances of one class template (Cache<int>::Impl, Cache<long>::Impl)
    # share its record's definition, which is laid out once.
    if(rec_BODY_BEGIN IN_LIST edited_bodies)
      continue()
    endif()
    list(APPEND edited_bodies ${rec_BODY_BEGIN})
    handle_relayout_record(unit_TEXT "${defined_name}" ${layout} rewritten)
    string(LENGTH "${unit_TEXT}" old_length)
    string(LENGTH "${rewritten}" new_length)
    math(EXPR tail "${old_length} - ${rec_BODY_END}")
    _handle_standin_common_prefix(unit_TEXT rewritten ${rec_BODY_BEGIN} edit_begin)
    math(EXPR new_end "${new_length} - ${tail}")
    math(EXPR n "${new_end} - ${edit_begin}")
    string(SUBSTRING "${rewritten}" ${edit_begin} ${n} edit_${k})
    # The layout adds lines (new fields, reordered's pragma): a line marker
    # puts the closing brace, and all that follows, back on their lines, so
    # that the compiler quotes the unit's own lines.
    handle_cpp_origin(unit_TEXT ${rec_BODY_END} mark_file mark_line)
    if(NOT mark_file STREQUAL "")
      string(APPEND edit_${k} "\n# ${mark_line} \"${mark_file}\"\n")
    endif()
    list(APPEND edits "${edit_begin}:${rec_BODY_END}:edit_${k}")
    math(EXPR k "${k} + 1")
  endforeach()
endmacro()

# For handle_firewall_standin(), in its scope: sets <result>_BRACED and
# <result>_BRACED_WHY in its caller's scope from `braced` and the places
# that _handle_standin_read_unit() found.
macro(_handle_standin_braced_reasons result)
  set(_hsb_why "")
  foreach(_hsb_record IN LISTS braced)
    string(SHA1 _hsb_key "${_hsb_record}")
    set(_hsb_sentences "")
    set(_hsb_join "")
    foreach(_hsb_kind IN ITEMS braced designated)
      list(REMOVE_DUPLICATES ${_hsb_kind}_${_hsb_key})
      if(NOT ${_hsb_kind}_${_hsb_key})
        continue()
      endif()
      set(_hsb_places "")
      foreach(_hsb_place IN LISTS ${_hsb_kind}_${_hsb_key})
        handle_list_decode(_hsb_place "${_hsb_place}")
        string(APPEND _hsb_places "\n    ${_hsb_place}")
      endforeach()
      if(_hsb_kind STREQUAL "braced")
        string(APPEND _hsb_sentences "${_hsb_join}a unit of the library builds ${_hsb_record} by position, with an aggregate's braces or parentheses, each value given to the field in its place, which a layout fills with another field: its layouts cannot be varied by moving its fields, so they are not checked; give the record a constructor, or set each field by its name in a statement, and they are. It builds it so at:${_hsb_places}")
      else()
        string(APPEND _hsb_sentences "${_hsb_join}a unit of the library builds ${_hsb_record} with designated initialisers, which g++ wants in the order of the record's fields: ${layout} cannot move the fields of a record built so, so it leaves them as they are and does not check it; build the record otherwise (give it a constructor, or set each field by its name in a statement), and it is, or keep its layouts off with DISABLE_FOR (DISABLE in a call on its class). It builds it so at:${_hsb_places}")
      endif()
      set(_hsb_join "\n  ")
    endforeach()
    handle_list_encode(_hsb_sentence "${_hsb_sentences}")
    list(APPEND _hsb_why "${_hsb_sentence}")
  endforeach()
  set(${result}_BRACED "${braced}" PARENT_SCOPE)
  set(${result}_BRACED_WHY "${_hsb_why}" PARENT_SCOPE)
endmacro()

# Sets <file_var> and <line_var> to the file and line that line <line> of
# the compact text in <text_var> comes from.
function(_handle_standin_line_origin text_var line file_var line_var)
  set(offset 0)
  set(rest "${${text_var}}")
  set(i 1)
  while(i LESS line)
    string(FIND "${rest}" "\n" at)
    if(at LESS 0)
      break()
    endif()
    math(EXPR offset "${offset} + ${at} + 1")
    math(EXPR at "${at} + 1")
    string(SUBSTRING "${rest}" ${at} -1 rest)
    math(EXPR i "${i} + 1")
  endwhile()
  handle_cpp_origin(${text_var} ${offset} file at)
  set(${file_var} "${file}" PARENT_SCOPE)
  set(${line_var} "${at}" PARENT_SCOPE)
endfunction()
