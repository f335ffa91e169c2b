# A checkout that lies under a folder named "gui" (or "tools", or
# "docxwriter") configures like any other: the build sorts the sources into
# the core and the windows, and the tests into their programs, on their paths
# inside the checkout, never on the folders above it.
#
# Usage: cmake -DSOURCE=<checkout> -DWORK=<scratch folder> -DGENERATOR=<generator>
#              -DCXX=<C++ compiler> -P ConfigureUnderGuiFolder.cmake
# Copies the checkout's sources to WORK/gui/tools/docxwriter/veltora,
# configures it (no build), runs the layers' check on it and reads what each
# target holds from CMake's file API. WORK is emptied first and removed at
# the end.
cmake_minimum_required(VERSION 3.25)

foreach(var SOURCE WORK GENERATOR CXX)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "Give -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
set(clone "${WORK}/gui/tools/docxwriter/veltora")
set(build "${WORK}/build")
file(MAKE_DIRECTORY "${clone}")
# What a configure reads; never the checkout's own build folders.
foreach(item CMakeLists.txt Data bench cmake fuzz src tests)
  file(COPY "${SOURCE}/${item}" DESTINATION "${clone}")
endforeach()
file(WRITE "${build}/.cmake/api/v1/query/codemodel-v2" "")

execute_process(
  COMMAND "${CMAKE_COMMAND}" -S "${clone}" -B "${build}" -G "${GENERATOR}"
          "-DCMAKE_CXX_COMPILER=${CXX}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  file(REMOVE_RECURSE "${WORK}")
  message(FATAL_ERROR "A checkout under ${clone} does not configure:\n${output}")
endif()

# The layers' check reads the copy's sources as the layers.Source test does.
execute_process(
  COMMAND "${CMAKE_COMMAND}" "-DSRC=${clone}/src" -P "${clone}/cmake/CheckLayers.cmake"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  file(REMOVE_RECURSE "${WORK}")
  message(FATAL_ERROR "The layers' check fails on a checkout under ${clone}:\n${output}")
endif()

# The sources of every target, as paths inside the checkout.
file(GLOB index "${build}/.cmake/api/v1/reply/index-*.json")
file(READ "${index}" text)
string(JSON model_file GET "${text}" reply "codemodel-v2" jsonFile)
file(READ "${build}/.cmake/api/v1/reply/${model_file}" model)
string(JSON target_count LENGTH "${model}" configurations 0 targets)
math(EXPR last "${target_count} - 1")
foreach(t RANGE ${last})
  string(JSON name GET "${model}" configurations 0 targets ${t} name)
  string(JSON target_file GET "${model}" configurations 0 targets ${t} jsonFile)
  file(READ "${build}/.cmake/api/v1/reply/${target_file}" target)
  set(sources "")
  string(JSON source_count ERROR_VARIABLE none LENGTH "${target}" sources)
  if(source_count GREATER 0)
    math(EXPR last_source "${source_count} - 1")
    foreach(s RANGE ${last_source})
      string(JSON path GET "${target}" sources ${s} path)
      list(APPEND sources "${path}")
    endforeach()
  endif()
  set(sources_${name} "${sources}")
endforeach()
file(REMOVE_RECURSE "${WORK}")

set(faults "")
# target, a file it must hold, a pattern every one of its sources matches
# (or must not match, with a leading "!")
set(expectations
    "veltora_core|src/model/FileReplace.cpp|!/gui/"
    "veltora_gui|src/report/gui/RelazFrm.cpp|^src/[a-z_]+/gui/"
    "veltora_docxwriter|src/docxwriter/DocxWriter.cpp|^src/docxwriter/"
    "veltora_core_tests|tests/model/FileReplaceTest.cpp|!/gui/"
    "veltora_gui_tests|tests/report/gui/RelazFrmTest.cpp|.")
foreach(entry IN LISTS expectations)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 wanted)
  list(GET parts 2 pattern)
  if(NOT DEFINED sources_${name})
    string(APPEND faults "no target ${name}\n")
    continue()
  endif()
  if(NOT wanted IN_LIST sources_${name})
    string(APPEND faults "${name} does not hold ${wanted}\n")
  endif()
  set(refuse FALSE)
  if(pattern MATCHES "^!")
    set(refuse TRUE)
    string(SUBSTRING "${pattern}" 1 -1 pattern)
  endif()
  foreach(path IN LISTS sources_${name})
    if(path MATCHES "\\.(cpp|h)$" AND NOT path MATCHES "_autogen/")
      if(path MATCHES "${pattern}")
        set(matched TRUE)
      else()
        set(matched FALSE)
      endif()
      if(matched STREQUAL refuse)
        string(APPEND faults "${name} holds ${path}\n")
      endif()
    endif()
  endforeach()
endforeach()
if(NOT faults STREQUAL "")
  message(FATAL_ERROR "A checkout under a folder named gui sorts its sources wrongly:\n${faults}")
endif()
message("A checkout under ${clone} configures with every source in its target")
