#pragma once
// The marks the user gives the layers of a drawing (walls, openings, or not
// imported) and the two lists of polylines they select.

#include "dxf/DxfReader.h"

#include <cstdint>
#include <vector>

namespace dxf
{

enum DxfLayerMark : std::int32_t {
    LayerNotImported = 0,
    LayerWalls = 1,
    LayerOpenings = 2,
};

// A tick or untick in the wall list: not imported <-> walls; a layer marked
// for openings stays so (it must first be unticked there).
DxfLayerMark ToggleWallMark(DxfLayerMark mark);
// The same in the opening list: not imported <-> openings; walls stay.
DxfLayerMark ToggleOpeningMark(DxfLayerMark mark);

struct DxfSelection {
    std::vector<DxfPolyline> Walls;    // with extents, ordered by MinY
    std::vector<DxfPolyline> Openings; // with extents, ordered by MinY
};

// For each layer in order (marks[i] belongs to drawing.LayerNames[i]), the
// polylines on it in file order go to the walls or the openings; then the
// extents are computed and each list is ordered bottom-up. Layer names are
// compared without regard to case, as CAD programs treat them.
DxfSelection SelectLayerPolylines(const DxfDrawing &drawing,
                                  const std::vector<DxfLayerMark> &marks);

} // namespace dxf
