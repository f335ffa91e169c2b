#pragma once
// The model as its project file holds it.
//
// The file keeps every real to a fixed number of decimals (three for most
// lengths, loads and strengths, five for the site hazard values, whole
// numbers for storey counts), while the program holds what the site library,
// a drawing or a computation gave at full precision. An analysis run on the
// full values and the same project reopened would give two sets of results
// (an SLD ratio of 0.517 before saving, 0.518 after): so the analysis runs
// on every stored input as the file holds it.
//
// RoundAsStored writes the project as Save writes it and reads the bytes
// back as Open reads them, into a scratch project, and the live project
// takes what was read:
//  - the archives, the analysis options and the seismic input whole, with
//    what the reader derives from them (the confirmed SLV and SLD sets, the
//    working set, the spectrum curves);
//  - of the wall, every field the file stores, the element above the top
//    storey, and the archive records it holds copies of (slab, masonry,
//    opening and tie types), as the reader links them again by identifier.
// What the file does not hold stays as it is: the panel being edited, the
// analysis results with what the analysis derived into the model (weights,
// strengths, tie capacities, bending strips), the names of archive records
// as typed (a name the file cannot hold is the user's to accept when he
// saves; the copies in the wall take the name of their record), the γM
// reduction of a masonry record, the wedge height, confinement and thrust
// mode of a panel without side walls, an S, TB or TC fitted from a local
// seismic response into the confirmed SLV and SLD sets, the local-response
// points read but not confirmed, whether the EC8 building height is the
// user's or follows the wall, and the site hazard curve (it depends on
// the site's location and categories, which the file keeps exactly).
//
// A model already read from a file comes back unchanged.

#include "project/ProjectState.h"

namespace project
{

// Returns true when the live project now holds its inputs as the file holds
// them. Returns false, changing nothing, when the model cannot be written as
// it stands (a value that is not finite, a count beyond what the reader
// accepts: the save refuses such a model and the pre-processing names what
// is wrong) or its storey panels do not match the lists they count.
bool RoundAsStored(ProjectState &state);

} // namespace project
