# Copies the hazard grid files when they exist; without them the program
# starts and reports that the grid is not installed.
foreach(f ntc08_grid.csv ntc08_islands.csv comuni.csv)
  if(EXISTS "${SRC}/${f}")
    file(COPY "${SRC}/${f}" DESTINATION "${DST}")
  endif()
endforeach()
