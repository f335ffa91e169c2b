/*
 * Turns a read drawing and one mark per layer into wall and opening lists measured from the walls'
 * lowest corner. The polylines are copied, so the drawing stays as read and can be selected again
 * with other marks. Both lists must be filled before the corner is taken, and the corner is needed
 * by the range test and the extents after it. The message is built from the skipped entries that
 * the selection leaves behind.
 */
#include "dxf/DxfLayers.h"

#include "model/ValueRanges.h"

#include <algorithm>
#include <optional>

namespace dxf
{

DxfLayerMark ToggleWallMark(DxfLayerMark mark)
{
    switch (mark) {
    case LayerNotImported:
        return LayerWalls;
    case LayerWalls:
        return LayerNotImported;
    // A value outside the enumeration also comes back unchanged.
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

namespace
{

// The lowest X and the lowest Y of the walls' vertices; the drawing's zero
// when there is no wall.
DxfVertex LowestCorner(const std::vector<DxfPolyline> &walls)
{
    if (walls.empty() || walls.front().Vertices.empty())
        return {};
    // Seeded from a real vertex, not from zero: walls with X from 500 to 510 would otherwise give
    // 0 instead of 500.
    DxfVertex corner = walls.front().Vertices.front();
    for (const DxfPolyline &p : walls)
        for (const DxfVertex &v : p.Vertices) {
            corner.X = std::min(corner.X, v.X);
            corner.Y = std::min(corner.Y, v.Y);
        }
    return corner;
}

// Moves the openings with a vertex beyond the ranges of a panel's offset
// (X) and base elevation (Y) from the corner to `skipped`: no panel could
// hold them, and the horizontal position of an opening is not tested
// against its panel.
void SkipFarFrom(const DxfVertex &corner, std::vector<DxfPolyline> &list,
                 std::vector<DxfProblem> &skipped)
{
    const model::ValueRange &alongX = model::RangeOf(model::ValueField::PanelCoplanarOffset);
    const model::ValueRange &alongY = model::RangeOf(model::ValueField::PanelBaseZ);
    // Reports the first vertex out of range, X before Y, so an opening yields one problem however
    // many of its vertices lie too far.
    auto problem = [&](const DxfPolyline &p) -> std::optional<DxfProblem> {
        for (const DxfVertex &v : p.Vertices) {
            const double x = v.X - corner.X;
            const double y = v.Y - corner.Y;
            if (!alongX.Contains(x))
                return DxfProblem{DxfFault::XOutOfRange, p.Line, p.Layer, x, alongX.Maximum};
            if (!alongY.Contains(y))
                return DxfProblem{DxfFault::YOutOfRange, p.Line, p.Layer, y, alongY.Maximum};
        }
        return std::nullopt;
    };
    std::vector<DxfPolyline> kept;
    for (DxfPolyline &p : list) {
        if (std::optional<DxfProblem> far = problem(p))
            skipped.push_back(std::move(*far));
        else
            kept.push_back(std::move(p));
    }
    // The kept polylines were moved out of the old list, which is replaced here before anyone
    // reads it.
    list = std::move(kept);
}

} // namespace

DxfSelection SelectLayerPolylines(const DxfDrawing &drawing, const std::vector<DxfLayerMark> &marks)
{
    DxfSelection selection;
    std::vector<std::u32string> polylineLayers;
    // Folded once per polyline; index k here matches drawing.Polylines[k] below.
    for (const DxfPolyline &p : drawing.Polylines)
        polylineLayers.push_back(FoldedLayerName(p.Layer));
    // Marks without a layer name, and layers without a mark, are ignored.
    const std::size_t layers = std::min(marks.size(), drawing.LayerNames.size());
    for (std::size_t i = 0; i < layers; ++i) {
        if (marks[i] != LayerWalls && marks[i] != LayerOpenings)
            continue;
        std::vector<DxfPolyline> &list =
            marks[i] == LayerWalls ? selection.Walls : selection.Openings;
        const std::u32string layer = FoldedLayerName(drawing.LayerNames[i]);
        for (std::size_t k = 0; k < drawing.Polylines.size(); ++k)
            if (polylineLayers[k] == layer)
                list.push_back(drawing.Polylines[k]);
    }
    const DxfVertex corner = LowestCorner(selection.Walls);
    // Runs before the extents sort the openings, so the problems are listed by layer and then in
    // file order.
    SkipFarFrom(corner, selection.Openings, selection.Skipped);
    CalcPolylineExtents(selection.Walls, corner);
    CalcPolylineExtents(selection.Openings, corner);
    return selection;
}

std::string DxfSelectionMessage(const DxfSelection &selection, const std::string &language)
{
    if (selection.Skipped.empty())
        return {};
    // Any language but "ENG" gets the Italian heading. With 12 openings skipped, the text shows
    // ten and then "...".
    return SkippedPolylinesText(language == "ENG"
                                    ? "Some openings of the drawing were not imported:"
                                    : "Alcune aperture del disegno non sono state importate:",
                                selection.Skipped, language);
}

} // namespace dxf
