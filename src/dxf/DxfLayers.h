#pragma once
// The marks the user gives the layers of a drawing (walls, openings, or not
// imported) and the two lists of polylines they select.

#include "dxf/DxfReader.h"

#include <cstdint>
#include <string>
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
    std::vector<DxfProblem> Skipped;   // openings too far from the walls
};

// On a drawing in metres (DrawingInMetres, DxfUnits.h): for each layer in
// order (marks[i] belongs to drawing.LayerNames[i]), the polylines on it in
// file order go to the walls or the openings. Layer names are compared folded
// (FoldedLayerName), as CAD programs treat them.
//
// The drawing's own origin, the lowest corner of its walls (their lowest X
// and lowest Y), is then taken off every vertex, so a drawing placed in
// national-grid coordinates gives the sizes it gives at the origin: the
// lowest wall stands at elevation 0 and the leftmost at offset 0. An
// opening with an X or a Y from that corner beyond what a panel's offset or
// base elevation may be (model/ValueRanges.h) is skipped and listed in
// Skipped; walls that far refuse the import (DxfWallsProblem). Last the
// extents are computed and each list is ordered bottom-up.
DxfSelection SelectLayerPolylines(const DxfDrawing &drawing,
                                  const std::vector<DxfLayerMark> &marks);

// The message after the selection when it skipped polylines ("ENG" or
// Italian); empty when it skipped none.
std::string DxfSelectionMessage(const DxfSelection &selection, const std::string &language);

} // namespace dxf
