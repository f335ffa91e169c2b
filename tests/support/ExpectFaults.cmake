# Runs a check script on a folder made to break the check's rule, and passes
# when the check fails and names exactly the faults of EXPECTED, one a line.
# The faults come from the file the check writes, never from its console
# text, which CMake lays out by the length of the folder's path.
# Usage: cmake -DCHECK=<script> -DINPUT=<name of the check's folder variable>
#              -DFOLDER=<folder> -DEXPECTED=<file> -DFAULTS=<file to write>
#              -P ExpectFaults.cmake
file(REMOVE "${FAULTS}")
execute_process(COMMAND "${CMAKE_COMMAND}" "-D${INPUT}=${FOLDER}" "-DFAULTS=${FAULTS}" -P "${CHECK}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "The check accepted a folder that breaks its rule:\n${output}")
endif()
if(NOT EXISTS "${FAULTS}")
  message(FATAL_ERROR "The check stopped before naming its faults:\n${output}")
endif()
file(READ "${FAULTS}" got)
file(READ "${EXPECTED}" want)
if(NOT got STREQUAL want)
  message("The check named the faults\n${got}instead of\n${want}")
  message(FATAL_ERROR "The check named other faults than ${EXPECTED}")
endif()
