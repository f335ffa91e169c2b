# Checks that every hazard data file in DIR has the bytes it was shipped with:
# a changed line ending or a re-saved spreadsheet shifts sites' ag silently.
# Usage: cmake -DDIR=<folder> [-DFAULTS=<file>] -P CheckHazardData.cmake
# Each fault is one line "<file name>: <what differs>", printed as it stands
# and, when FAULTS is given, written to that file (left empty when all is
# well): a test reads the faults there, as CMake wraps an error's text by
# the length of the folder's path.
set(expected
    "ntc08_grid.csv=b272781a702a25a75554492e71fa3c3957322967fc2f6dd4f3d3761c5abf69e8"
    "ntc08_islands.csv=4405d919654b15f172349b6fd10bf36fd4a3418fc6e8cceeebb3718f26772dd7"
    "comuni.csv=087aa3bb300d95c7859ce02040617821a63fc931bdf53e38474a4ca81869587a")
set(faults "")
set(count 0)
foreach(entry IN LISTS expected)
  string(REPLACE "=" ";" pair "${entry}")
  list(GET pair 0 name)
  list(GET pair 1 want)
  set(fault "")
  if(NOT EXISTS "${DIR}/${name}")
    set(fault "${name}: missing")
  else()
    file(SHA256 "${DIR}/${name}" got)
    if(NOT got STREQUAL want)
      set(fault "${name}: sha256 ${got}, expected ${want}")
    endif()
  endif()
  if(fault)
    message("${fault}")
    string(APPEND faults "${fault}\n")
    math(EXPR count "${count} + 1")
  endif()
endforeach()
if(DEFINED FAULTS)
  file(WRITE "${FAULTS}" "${faults}")
endif()
if(count GREATER 0)
  message(FATAL_ERROR "${count} hazard data file(s) in ${DIR} differ from what was shipped")
endif()
message(STATUS "Hazard data in ${DIR}: all files as shipped")
