# Checks that CTest lists every test of a build under a name that says what it
# tests and stays the same from build to build, so that `ctest -R` can pick
# it: no parameterised case named by GoogleTest's dump of its parameter's
# bytes (padding and heap addresses, new in every run), none carrying what
# GoogleTest prints of its parameter, none named by its place in its table
# alone. tests/support/CaseNames.h names the cases.
# Usage: cmake -DBUILD=<folder holding a CTestTestfile.cmake> [-DFAULTS=<file>]
#              -P CheckTestNames.cmake
# Each fault is one line "<test name>: <what is wrong>", printed as it stands
# and, when FAULTS is given, written to that file (left empty when all is
# well): a test reads the faults there, as CMake wraps an error's text by the
# length of the folder's path.

# `ctest -N` lists the tests. It writes a log in the folder it runs in, and
# the suite's own run is writing its log in BUILD: it runs in a folder of its
# own that takes in BUILD's tests.
string(RANDOM LENGTH 12 tag)
set(scratch "${CMAKE_CURRENT_BINARY_DIR}/test-names-${tag}")
file(REMOVE_RECURSE "${scratch}")
file(MAKE_DIRECTORY "${scratch}")
file(WRITE "${scratch}/CTestTestfile.cmake" "subdirs([==[${BUILD}]==])\n")
execute_process(COMMAND "${CMAKE_CTEST_COMMAND}" -N WORKING_DIRECTORY "${scratch}"
                RESULT_VARIABLE result OUTPUT_VARIABLE listing ERROR_VARIABLE errors)
file(REMOVE_RECURSE "${scratch}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ctest -N failed in ${BUILD}:\n${errors}")
endif()

set(faults "")
set(count 0)
set(tests 0)
# One line at a time, by hand: a name may hold the semicolons and square
# brackets that CMake's lists take for their own.
set(rest "${listing}")
while(NOT rest STREQUAL "")
  string(FIND "${rest}" "\n" end)
  if(end EQUAL -1)
    set(line "${rest}")
    set(rest "")
  else()
    string(SUBSTRING "${rest}" 0 ${end} line)
    math(EXPR next "${end} + 1")
    string(SUBSTRING "${rest}" ${next} -1 rest)
  endif()
  if(NOT line MATCHES "^ *Test +#[0-9]+: ")
    continue()
  endif()
  string(REGEX REPLACE "^ *Test +#[0-9]+: " "" name "${line}")
  math(EXPR tests "${tests} + 1")
  set(fault "")
  if(name MATCHES "[0-9]+-byte object" OR name MATCHES "<[0-9A-F][0-9A-F]-[0-9A-F][0-9A-F]")
    set(fault "named by the bytes of its parameter")
  elseif(name MATCHES "GetParam\\(\\)" OR name MATCHES " # ")
    set(fault "carries its printed parameter")
  elseif(name MATCHES "/[0-9]+$")
    set(fault "named by its place in its table")
  endif()
  if(fault)
    message("${name}: ${fault}")
    string(APPEND faults "${name}: ${fault}\n")
    math(EXPR count "${count} + 1")
  endif()
endwhile()

if(DEFINED FAULTS)
  file(WRITE "${FAULTS}" "${faults}")
endif()
if(tests EQUAL 0)
  message(FATAL_ERROR "ctest -N lists no test in ${BUILD}")
endif()
if(count GREATER 0)
  message(FATAL_ERROR "${count} of the ${tests} tests in ${BUILD} are not named by what they "
                      "test (tests/support/CaseNames.h names parameterised cases)")
endif()
message(STATUS "${tests} tests in ${BUILD}, each named by what it tests")
