#include "dxf/DxfLayers.h"

#include <algorithm>

namespace dxf
{

DxfLayerMark ToggleWallMark(DxfLayerMark mark)
{
    switch (mark) {
    case LayerNotImported:
        return LayerWalls;
    case LayerWalls:
        return LayerNotImported;
    default:
        return mark;
    }
}

DxfLayerMark ToggleOpeningMark(DxfLayerMark mark)
{
    switch (mark) {
    case LayerNotImported:
        return LayerOpenings;
    case LayerOpenings:
        return LayerNotImported;
    default:
        return mark;
    }
}

DxfSelection SelectLayerPolylines(const DxfDrawing &drawing, const std::vector<DxfLayerMark> &marks)
{
    DxfSelection selection;
    const std::size_t layers = std::min(marks.size(), drawing.LayerNames.size());
    for (std::size_t i = 0; i < layers; ++i) {
        if (marks[i] != LayerWalls && marks[i] != LayerOpenings)
            continue;
        std::vector<DxfPolyline> &list =
            marks[i] == LayerWalls ? selection.Walls : selection.Openings;
        for (const DxfPolyline &p : drawing.Polylines)
            if (SameLayerName(p.Layer, drawing.LayerNames[i]))
                list.push_back(p);
    }
    CalcPolylineExtents(selection.Walls);
    CalcPolylineExtents(selection.Openings);
    return selection;
}

} // namespace dxf
