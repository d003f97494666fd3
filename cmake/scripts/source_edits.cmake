# Edits of copies of real sources, for the scripts that make a source from
# another by a change; include() it.
include_guard(GLOBAL)

# For the scripts that write copies of the real Handle sources with one
# change: replaces `from` by `to` in the variable `var`, and fails, naming
# `what`, if `from` is not there, so that a change to the real sources cannot
# silently leave a copy unchanged.
function(handle_edit var what from to)
  string(FIND "${${var}}" "${from}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what}: '${from}' not found")
  endif()
  string(REPLACE "${from}" "${to}" edited "${${var}}")
  set(${var} "${edited}" PARENT_SCOPE)
endfunction()

# Changes the record, `value` then `extra`, in the text of `var`, as a new
# version of it would: `reorder` puts `value` after `extra`, which keeps the
# record's size; `grow` adds an int field after them, which grows it. `what`
# names the text for handle_edit.
function(handle_change_record var what change)
  set(text "${${var}}")
  if(change STREQUAL "reorder")
    handle_edit(text "${what}" "  int value;\n" "")
    handle_edit(text "${what}" "  float extra;\n" "  float extra;\n  int value;\n")
  elseif(change STREQUAL "grow")
    handle_edit(text "${what}" "  float extra;\n" "  float extra;\n  int added;\n")
  else()
    message(FATAL_ERROR "handle_change_record: unknown change '${change}'")
  endif()
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

# Writes `text` to `file`, touching it only if it changes, so that what is
# built from it is rebuilt only when it must be.
function(handle_write_if_changed file text)
  file(WRITE "${file}.tmp" "${text}")
  file(COPY_FILE "${file}.tmp" "${file}" ONLY_IF_DIFFERENT)
  file(REMOVE "${file}.tmp")
endfunction()
