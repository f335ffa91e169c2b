# Checks that every folder of the core includes only its own and lower
# layers, and that no core file includes a window (a gui/ folder).
# Usage: cmake -DSRC=<path of src> [-DFAULTS=<file>] -P CheckLayers.cmake
# Each fault is one line "<file>:<line>: <what it breaks>" (the file
# relative to SRC), printed as it stands and, when FAULTS is given, written
# to that file (left empty when the layers are kept), where a test reads it.
#
# The layers, bottom to top. Folders of one entry (joined by "|") share a layer and may
# include each other. A subsystem's gui/ folder holds its Qt windows and
# views: it may include the core and gui/ folders of its own and lower
# layers, and Qt; main.cpp may include everything.
cmake_minimum_required(VERSION 3.25)

set(LAYERS
    "texts"                                           # 1 bilingual text table
    "model"                                           # 2 wall model, archives, formatting, options
    "hazard"                                          # 3 national hazard grid, site record
    "seismic"                                         # 4 seismic input, spectra
    "pga"                                             # 5 hazard curve, activation PGA
    "analysis"                                        # 6 pre-processing, mechanisms, demands
    "results|view|report|dxf|archives|legacy_report|docxwriter"  # 7 outputs, drawings, report
    "project"                                         # 8 project file and its commands
    "ui"                                              # 9 Qt-free command layer
)

if(NOT DEFINED SRC)
  message(FATAL_ERROR "Give the source folder: cmake -DSRC=<src> -P CheckLayers.cmake")
endif()
get_filename_component(SRC "${SRC}" ABSOLUTE)
if(NOT IS_DIRECTORY "${SRC}")
  message(FATAL_ERROR "No source folder at ${SRC}")
endif()

# Layer number (1-based) of a top-level folder; 0 when it is in no layer.
function(layer_of folder out_number)
  set(number 0)
  set(i 0)
  foreach(entry IN LISTS LAYERS)
    math(EXPR i "${i} + 1")
    string(REPLACE "|" ";" members "${entry}")
    if(folder IN_LIST members)
      set(number ${i})
      break()
    endif()
  endforeach()
  set(${out_number} ${number} PARENT_SCOPE)
endfunction()

set(faults "")
set(count 0)
function(fault text)
  message("${text}")
  string(APPEND faults "${text}\n")
  math(EXPR count "${count} + 1")
  set(faults "${faults}" PARENT_SCOPE)
  set(count ${count} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE "${SRC}" "${SRC}/*.h" "${SRC}/*.cpp")
foreach(rel IN LISTS files)
  if(rel STREQUAL "main.cpp")
    continue()
  endif()
  string(REGEX MATCH "^[^/]+" folder "${rel}")
  layer_of("${folder}" own)
  set(own_name "${folder}")
  if(own EQUAL 0)
    fault("${rel}: folder '${folder}' is in no layer; add it to cmake/CheckLayers.cmake")
    continue()
  endif()
  set(in_gui FALSE)
  if(rel MATCHES "/gui/")
    set(in_gui TRUE)
  endif()
  file(STRINGS "${SRC}/${rel}" lines)
  set(line_no 0)
  foreach(line IN LISTS lines)
    math(EXPR line_no "${line_no} + 1")
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
      continue()
    endif()
    set(target "${CMAKE_MATCH_1}")
    if(NOT target MATCHES "/")
      continue() # a header beside the file
    endif()
    string(REGEX MATCH "^[^/]+" target_folder "${target}")
    layer_of("${target_folder}" theirs)
    set(theirs_name "${target_folder}")
    if(theirs EQUAL 0)
      continue() # not one of ours
    endif()
    if(target MATCHES "/gui/" AND NOT in_gui)
      fault("${rel}:${line_no}: layer ${own} (${own_name}) includes ${target} of the windows; \
core code may not include a gui/ folder")
    elseif(theirs GREATER own)
      fault("${rel}:${line_no}: layer ${own} (${own_name}) includes ${target} of layer \
${theirs} (${theirs_name}), a higher layer")
    endif()
  endforeach()
endforeach()

if(DEFINED FAULTS)
  file(WRITE "${FAULTS}" "${faults}")
endif()
if(count GREATER 0)
  message(FATAL_ERROR "${count} include(s) break the layers")
endif()
message("Layers kept: every folder includes only its own and lower layers")
