# Runs the tool once and compares its exit status, standard output and standard error with
# what a case expects. Called by CTest as cmake -P with:
#   PROG      the tool;              DATA   the directory it runs in (file names are relative)
#   ARGS      the arguments, separated by '|';  STATUS the expected exit status
#   EXPECTED  the path of the expected texts without extension: <EXPECTED>.out and .err hold
#             the exact texts (a missing file means empty), <EXPECTED>.out.re a regular
#             expression that the whole output must match instead.
# The program's own path in getopt's diagnostics is replaced by its plain name.
string(REPLACE "|" ";" arg_list "${ARGS}")
execute_process(COMMAND "${PROG}" ${arg_list}
  WORKING_DIRECTORY "${DATA}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REPLACE "${PROG}" "Pairscribe" err "${err}")

set(failed FALSE)
if(NOT "${rc}" STREQUAL "${STATUS}")
  message("exit status ${rc}, expected ${STATUS}")
  set(failed TRUE)
endif()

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
  if(NOT "${actual}" STREQUAL "${expected}")
    file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/actual-${NAME}-${what}" "${actual}")
    message("${what} differs from ${file}; actual text in "
            "${CMAKE_CURRENT_BINARY_DIR}/actual-${NAME}-${what}:\n${actual}")
    set(failed TRUE PARENT_SCOPE)
  endif()
endfunction()

compare(stdout "${out}" "${EXPECTED}.out")
compare(stderr "${err}" "${EXPECTED}.err")
if(failed)
  message(FATAL_ERROR "case ${NAME} failed")
endif()
