# Checks that every hazard data file in DIR has the bytes it was shipped with:
# a changed line ending or a re-saved spreadsheet shifts sites' ag silently.
# Usage: cmake -DDIR=<folder> -P CheckHazardData.cmake
set(expected
    "ntc08_grid.csv=b272781a702a25a75554492e71fa3c3957322967fc2f6dd4f3d3761c5abf69e8"
    "ntc08_islands.csv=4405d919654b15f172349b6fd10bf36fd4a3418fc6e8cceeebb3718f26772dd7"
    "comuni.csv=087aa3bb300d95c7859ce02040617821a63fc931bdf53e38474a4ca81869587a")
set(faults "")
foreach(entry IN LISTS expected)
  string(REPLACE "=" ";" pair "${entry}")
  list(GET pair 0 name)
  list(GET pair 1 want)
  if(NOT EXISTS "${DIR}/${name}")
    string(APPEND faults "${DIR}/${name}: missing\n")
    continue()
  endif()
  file(SHA256 "${DIR}/${name}" got)
  if(NOT got STREQUAL want)
    string(APPEND faults "${DIR}/${name}: sha256 ${got}, expected ${want}\n")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "Hazard data differs from what was shipped:\n${faults}")
endif()
message(STATUS "Hazard data in ${DIR}: all files as shipped")
