# Runs the tool once and compares its exit status, standard output and standard error with
# what a case expects. Called by CTest as cmake -P with:
#   PROG      the tool;              DATA   the directory it runs in (file names are relative)
#   ARGS      the arguments, separated by '|';  STATUS the expected exit status
#   EXPECTED  the path of the expected texts without extension: <EXPECTED>.out and .err hold
#             the exact texts (a missing file means empty), <EXPECTED>.out.re a regular
#             expression that the whole output must match instead.
# Optional, in place of <EXPECTED>.out:
#   REPORTS   the number of model reports that the output must hold (for outputs too big to
#             keep whole);
#   SAME_AS   other arguments, separated by '|': the output must equal the output of that run.
# Also optional: STDOUT_FILE, a file that receives standard output (/dev/full, say); the
# output compared is then empty; MERGED, set to 1: standard error goes into the output in the
# order written (to check the order of messages on the two streams), and the error compared is
# then empty; FEED, a mode of feed.sh (pipe, fifo, zeros): the last argument is a file that
# the tool reads through that stream instead of by name, and THEN, arguments separated by '|',
# come after the stream.
# The program's own path in getopt's diagnostics is replaced by its plain name. Every report in
# the output is also checked for its form (see check_form).
# With UPDATE_EXPECTED=1 in the environment the actual texts are written over <EXPECTED>.out
# and .err instead of compared (an empty text removes its file), so that an intended change of
# the reports is one command and a reviewed diff: UPDATE_EXPECTED=1 ctest -R e2e_. Patterns
# (.re) are never rewritten.
string(REPLACE "|" ";" arg_list "${ARGS}")
set(command "${PROG}" ${arg_list})
if(DEFINED FEED)
  list(POP_BACK arg_list file)
  string(REPLACE "|" ";" then_list "${THEN}")
  set(command sh "${CMAKE_CURRENT_LIST_DIR}/feed.sh" ${FEED} "${file}" "${PROG}" ${arg_list}
      {} ${then_list})
endif()
if(DEFINED STDOUT_FILE)
  execute_process(COMMAND ${command}
    WORKING_DIRECTORY "${DATA}"
    RESULT_VARIABLE rc OUTPUT_FILE "${STDOUT_FILE}" ERROR_VARIABLE err)
  set(out "")
elseif(MERGED)
  execute_process(COMMAND ${command}
    WORKING_DIRECTORY "${DATA}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  string(REPLACE "${PROG}" "Pairscribe" out "${out}")
  set(err "")
else()
  execute_process(COMMAND ${command}
    WORKING_DIRECTORY "${DATA}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
endif()
string(REPLACE "${PROG}" "Pairscribe" err "${err}")

set(failed FALSE)
if(NOT "${rc}" STREQUAL "${STATUS}")
  message("exit status ${rc}, expected ${STATUS}")
  set(failed TRUE)
endif()

# Sets difference in the caller to where the text actual first parts from expected: the
# number of that line and both its forms, so that a change in a long report shows at once.
function(first_difference expected actual)
  string(LENGTH "${expected}" expected_length)
  string(LENGTH "${actual}" actual_length)
  # The longest common prefix, by bisection (equal prefixes only shrink to equal prefixes).
  set(low 0)
  set(high ${expected_length})
  if(actual_length LESS high)
    set(high ${actual_length})
  endif()
  while(low LESS high)
    math(EXPR middle "(${low} + ${high} + 1) / 2")
    string(SUBSTRING "${expected}" 0 ${middle} e)
    string(SUBSTRING "${actual}" 0 ${middle} a)
    if(e STREQUAL a)
      set(low ${middle})
    else()
      math(EXPR high "${middle} - 1")
    endif()
  endwhile()
  string(SUBSTRING "${expected}" 0 ${low} common)
  string(REGEX REPLACE "[^\n]" "" ends "${common}")
  string(LENGTH "${ends}" number)
  math(EXPR number "${number} + 1")
  string(FIND "${common}" "\n" start REVERSE)
  math(EXPR start "${start} + 1")
  foreach(side expected actual)
    string(SUBSTRING "${${side}}" ${start} -1 rest)
    string(FIND "${rest}" "\n" end)
    if(rest STREQUAL "")
      set(${side}_line "(end of text)")
    elseif(end EQUAL -1)
      set(${side}_line "'${rest}' (no line end)")
    else()
      string(SUBSTRING "${rest}" 0 ${end} line)
      set(${side}_line "'${line}'")
    endif()
  endforeach()
  set(difference "line ${number}:\n  expected ${expected_line}\n  actual   ${actual_line}"
      PARENT_SCOPE)
endfunction()

function(compare what actual file)
  if(EXISTS "${file}.re")
    file(READ "${file}.re" pattern)
    if(NOT "${actual}" MATCHES "^${pattern}$")
      message("${what} does not match ${file}.re:\n${actual}")
      set(failed TRUE PARENT_SCOPE)
    endif()
    return()
  endif()
  set(expected "")
  if(EXISTS "${file}")
    file(READ "${file}" expected)
  endif()
  if("$ENV{UPDATE_EXPECTED}" STREQUAL "1" AND NOT "${actual}" STREQUAL "${expected}")
    if("${actual}" STREQUAL "")
      file(REMOVE "${file}")
    else()
      file(WRITE "${file}" "${actual}")
    endif()
    message("${what} written to ${file}")
    return()
  endif()
  if(NOT "${actual}" STREQUAL "${expected}")
    file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/actual-${NAME}-${what}" "${actual}")
    first_difference("${expected}" "${actual}")
    message("${what} differs from ${file} at ${difference}\nactual text in "
            "${CMAKE_CURRENT_BINARY_DIR}/actual-${NAME}-${what}")
    set(failed TRUE PARENT_SCOPE)
  endif()
endfunction()

# The form of the report, whatever its content: the four headers are 65 characters long,
# stacking and pair lines end with exactly one blank, residue and count lines with none; a line
# of another kind (a message on standard output) ends the report.
# Sets reports in the caller to the number of complete reports seen.
function(check_form text)
  string(REGEX MATCHALL "[^\n]*\n" lines "${text}")
  set(section "")
  set(heads 0)
  set(bad "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "\n$" "" line "${line}")
    if(line MATCHES "^(Residue conformations|Adjacent stackings|Non-Adjacent stackings|Base-pairs) -+$")
      set(section "${CMAKE_MATCH_1}")
      string(LENGTH "${line}" length)
      if(NOT length EQUAL 65)
        string(APPEND bad "header of ${length} characters: ${line}\n")
      endif()
      math(EXPR heads "${heads} + 1")
    elseif(section STREQUAL "Residue conformations" OR line MATCHES "^Number of ")
      if(line MATCHES " $")
        string(APPEND bad "line ends with a blank: '${line}'\n")
      endif()
    elseif(NOT section STREQUAL "" AND line MATCHES " : ")
      if(NOT line MATCHES "[^ ] $")
        string(APPEND bad "line does not end with exactly one blank: '${line}'\n")
      endif()
    else()
      set(section "")
    endif()
  endforeach()
  if(NOT bad STREQUAL "")
    message("report form:\n${bad}")
    set(failed TRUE PARENT_SCOPE)
  endif()
  math(EXPR count "${heads} / 4")
  set(reports ${count} PARENT_SCOPE)
endfunction()

check_form("${out}")
if(DEFINED SAME_AS)
  string(REPLACE "|" ";" same_list "${SAME_AS}")
  execute_process(COMMAND "${PROG}" ${same_list}
    WORKING_DIRECTORY "${DATA}" OUTPUT_VARIABLE same_out ERROR_QUIET)
  if("${same_out}" STREQUAL "")
    message("the run on ${same_list} printed nothing to compare with")
    set(failed TRUE)
  elseif(NOT "${out}" STREQUAL "${same_out}")
    first_difference("${same_out}" "${out}")
    message("stdout differs from the output on ${same_list} at ${difference}")
    set(failed TRUE)
  endif()
elseif(DEFINED REPORTS)
  if(NOT reports EQUAL REPORTS)
    message("stdout holds ${reports} reports, expected ${REPORTS}")
    set(failed TRUE)
  endif()
else()
  compare(stdout "${out}" "${EXPECTED}.out")
endif()
compare(stderr "${err}" "${EXPECTED}.err")
if(failed)
  message(FATAL_ERROR "case ${NAME} failed")
endif()
