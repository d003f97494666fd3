# What a class's test prints of its claim's verdict (check_claim.cmake), on
# a table of verdicts as the checks write them: a test passes, or prints why
# its claim is unproved, or fails saying what fails in one sentence, once,
# with all else that the verdict holds. And the summary of a library's
# classes (check_library_summary.cmake): one line a class that did not pass
# every check, saying what failed and what is unproved, each once.
# usage: cmake -DWORK_DIR=... -P check_verdict_reports.cmake
cmake_minimum_required(VERSION 3.25)
set(scripts "${CMAKE_CURRENT_LIST_DIR}/../../cmake/firewall/scripts")
file(REMOVE_RECURSE "${WORK_DIR}")
set(failures "")

# Counts in `var` the times that `text` holds `part`, both with their
# whitespace runs one space each (CMake breaks a message's lines where it
# likes).
function(times_said var text part)
  string(REGEX REPLACE "[ \t\r\n]+" " " text "${text}")
  string(REGEX REPLACE "[ \t\r\n]+" " " part "${part}")
  string(LENGTH "${part}" length)
  set(count 0)
  string(FIND "${text}" "${part}" at)
  while(at GREATER -1)
    math(EXPR count "${count} + 1")
    math(EXPR at "${at} + ${length}")
    string(SUBSTRING "${text}" ${at} -1 text)
    string(FIND "${text}" "${part}" at)
  endwhile()
  set(${var} ${count} PARENT_SCOPE)
endfunction()

# Runs the script `script` with the arguments that follow `status`, which
# its exit must match; sets `said`, all that it printed, and `wrong`, what
# went otherwise than it must.
macro(run_script script status)
  execute_process(COMMAND ${CMAKE_COMMAND} ${ARGN} -P "${scripts}/${script}"
                  RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(said "${out}${err}")
  set(wrong "")
  if(NOT (got EQUAL 0) STREQUAL (${status} EQUAL 0))
    string(APPEND wrong " exits ${got}, where it must exit ${status};")
  endif()
endmacro()

# Adds the case `id` to the failures where `wrong` says what went wrong.
macro(judge_case id)
  if(wrong)
    string(APPEND failures "\n  ${id}:${wrong} it printed:\n${said}")
  else()
    message(STATUS "${id}: as it must")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endmacro()

# Runs check_claim.cmake on the verdict `verdict` of the test lib.K.claim:
# it must exit with `status`, and say each of `once` (a list, split at
# "|") exactly once.
function(claim_case id verdict status once)
  set(file "${WORK_DIR}/${id}.txt")
  file(WRITE "${file}" "${verdict}")
  run_script(check_claim.cmake ${status} -DTEST=lib.K.claim "-DVERDICT=${file}")
  string(REPLACE "|" ";" once "${once}")
  foreach(part IN LISTS once)
    times_said(count "${said}" "${part}")
    if(NOT count EQUAL 1)
      string(APPEND wrong " says '${part}' ${count} times;")
    endif()
  endforeach()
  judge_case(${id})
endfunction()

claim_case(pass "pass\n" 0 "lib.K.claim: holds")
claim_case(unproved "unproved\nhandle_firewall: unproved: lib.K.claim: no test uses K\n" 0
           "handle_firewall: unproved: lib.K.claim: no test uses K")
# As handle_write_verdict() writes it, a sentence alone.
claim_case(sentence "fail\nlib.K.claim: K's record changed size\n" 1 "lib.K.claim: K's record changed size")
# As the probes write it: the sentence, then the compiler's diagnostics.
claim_case(diagnostics
  "fail\nlib.K.claim: k.h does not compile on its own, as a client compiles it:\n\nprobe.cpp:27:33: error: 'Rec' has not been declared\n"
  1 "k.h does not compile on its own|error: 'Rec' has not been declared")
# A script's error, its sentence broken over lines, then what it found.
claim_case(script_error
  "fail\nCMake Error at /x/check_exports.cmake:138 (message):\n  libk.so does not export exactly what\n  the headers mark of K with K_EXPORT:\n\n    it exports K::Impl::get() const\n"
  1 "libk.so does not export exactly what the headers mark of K with K_EXPORT:|it exports K::Impl::get() const")

# The summary of classes whose verdicts are given, "CLASS|CHECK=KIND,..."
# (KIND pass, fail or unproved; CHECK a claim of the probes, layout.NAME,
# rebuilds or exports): it must exit with `status`, and print `lines`, the
# lines that follow its count, in order, joined with "|". REPORT, where
# given, is the report of what the call found, its lines joined with "|".
function(summary_case id classes status lines)
  cmake_parse_arguments(PARSE_ARGV 4 arg "" "REPORT" "")
  set(dir "${WORK_DIR}/${id}")
  string(REPLACE "|" "\n" report "${arg_REPORT}")
  file(WRITE "${dir}/classes.txt" "${report}\n")
  include("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../../cmake/firewall/probes/verdict.cmake")
  set(text "set(classes \"\")\n")
  set(n 0)
  foreach(class IN LISTS classes)
    string(REGEX REPLACE "\\|.*$" "" name "${class}")
    string(REGEX REPLACE "^[^|]*\\|" "" verdicts "${class}")
    string(REPLACE "," ";" verdicts "${verdicts}")
    set(claims "")
    set(checks "")
    foreach(verdict IN LISTS verdicts)
      string(REGEX MATCH "^([^=]*)=(.*)$" _ "${verdict}")
      set(check "${CMAKE_MATCH_1}")
      set(kind "${CMAKE_MATCH_2}")
      if(check MATCHES "^layout[.]")
        set(file "${dir}/${n}/${check}.txt")
        list(APPEND checks layouts)
      elseif(check MATCHES "^(rebuilds|exports)$")
        set(file "${dir}/${n}/${check}.txt")
        list(APPEND checks ${check})
      else()
        set(file "${dir}/${n}/probes/claims/${check}.txt")
        list(APPEND claims ${check})
      endif()
      handle_write_verdict("${file}" "lib.${name}.${check}" ${kind} "a reason")
    endforeach()
    string(APPEND text "list(APPEND classes ${n})\nset(CLASS_${n} [==[${name}]==])\nset(PREFIX_${n} lib.${name})\n"
                       "set(WORK_${n} [==[${dir}/${n}]==])\nset(CLAIMS_${n} [==[${claims}]==])\n"
                       "set(CHECKS_${n} [==[${checks}]==])\n")
    math(EXPR n "${n} + 1")
  endforeach()
  file(WRITE "${dir}/classes.cmake" "${text}")
  run_script(check_library_summary.cmake ${status} "-DCLASSES=${dir}/classes.cmake" "-DREPORT=${dir}/classes.txt")
  # The lines that follow the count, their indentation dropped, joined
  # with "|".
  string(REGEX REPLACE "^.*classes\\.txt\\):?" "" rest "${said}")
  string(REGEX REPLACE "Call Stack.*$" "" rest "${rest}")
  string(STRIP "${rest}" rest)
  string(REGEX REPLACE "[ \t]*\n[ \t\n]*" "|" got_lines "${rest}")
  if(NOT got_lines STREQUAL lines)
    string(APPEND wrong " prints the lines '${got_lines}', where it must print '${lines}';")
  endif()
  judge_case("summary ${id}")
endfunction()

summary_case(all_pass "A|header_alone=pass,rebuilds=pass" 0 "")
summary_case(unproved_only "A|header_alone=pass;B|layout.leading-fields=pass,layout.reordered=unproved,rebuilds=pass" 0
             "B: unproved layout.reordered")
# The failed classes' lines, then the unproved: none runs into another, and
# a class that both failed and has a check unproved says each once.
summary_case(mixed
  "A|header_alone=pass,layout.leading-fields=unproved,layout.reordered=unproved;B|exports=fail;C|header_alone=fail,rebuilds=fail;D|layout.leading-fields=pass,layout.reordered=unproved,rebuilds=fail;E|rebuilds=pass"
  1 "B: failed exports|C: failed header_alone, rebuilds|D: failed rebuilds; unproved layout.reordered|A: unproved layout.leading-fields, layout.reordered")
# A class that the call could not check fails the summary, which says how
# to mend it, though every checked class passed; one that EXCLUDE leaves out
# does not.
summary_case(uncheckable "A|header_alone=pass" 1
  "cannot be checked: Index: index.h:13: it holds a second member (m_generation) beside its pointer d|so mend each class that cannot be checked, check it with a call of its own, or leave it out with EXCLUDE and its reason"
  REPORT "checked: A: record APrivate|cannot be checked: Index: index.h:13: it holds a second member (m_generation) beside its pointer d")
summary_case(left_out "A|header_alone=pass" 0 "" REPORT "checked: A: record APrivate|left out: Index: its generation is public")

if(failures)
  message(FATAL_ERROR "the reports of verdicts say otherwise than they must:${failures}")
endif()
