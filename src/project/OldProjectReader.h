#pragma once
// Reader of project files of format versions 1 to 45, which predate the
// section layout: their blocks come in another order and carry other data
// (openings and ties placed by elevation, loads as numbers, masonry as a type
// index plus values). The reader rebuilds panels, roof, openings, ties and
// loads, appends one archive record for each slab, opening, masonry and tie
// the file describes, and fills the analysis options and the parts of the
// seismic input the file carries. Side walls are not converted; a fixed
// message says so.

#include "project/ProjectState.h"

#include <string_view>

namespace project
{

// Reads the whole file into `data`, which starts as a copy of the live
// values. Throws ProjectReadError on any fault (the caller then keeps the
// live state as it was). Messages go through state.Dialogs; the archive
// files are found through state.Session.
void ReadOldProjectFile(std::string_view bytes, ProjectData &data, const ProjectState &state);

} // namespace project
