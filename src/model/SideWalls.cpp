/*
 * Keeps the side walls of a storey panel in step with the panel: adds, deletes and updates
 * records, and recomputes the wedge each one forms. Every upper base set here comes from
 * WedgeUpperBase, so it has to be recomputed whenever height, angle or lower base changes. The
 * stored count and the record list may disagree, so the loops and the add and delete steps first
 * reduce both to the part they agree on.
 */
#include "model/SideWalls.h"

#include <algorithm>
#include <cmath>

namespace model
{
namespace
{

// A negative count is taken as 0 and a count beyond the list as the list's size: 3 counted over 2
// records gives 2.
std::size_t Count(const StoreyPanel &panel)
{
    return std::min<std::size_t>(
        static_cast<std::size_t>(std::max<std::int16_t>(panel.SideWallCount, 0)),
        panel.SideWalls.size());
}

} // namespace

// Lower base 0, angle 30° and height 2.9 give 0.577 × 2.9, about 1.67.
float WedgeUpperBase(float lowerBase, float angleDegrees, float height)
{
    const float radians = angleDegrees * 3.1415927f / 180.0f;
    const auto tangent = static_cast<float>(std::tan(static_cast<double>(radians)));
    return tangent * height + lowerBase;
}

void AddSideWall(StoreyPanel &panel)
{
    // The count is 16-bit: one more than 32767 would not fit.
    if (panel.SideWallCount >= 32767)
        return;
    // Records past the counted ones are dropped, so the new wall directly follows the last counted
    // one.
    panel.SideWalls.resize(Count(panel));
    panel.SideWalls.emplace_back();
    panel.SideWallCount = static_cast<std::int16_t>(panel.SideWalls.size());
    // InitSideWall checks the index against the list, so the record must exist before this call.
    InitSideWall(panel, static_cast<std::int16_t>(panel.SideWallCount - 1));
}

void DeleteSideWall(StoreyPanel &panel, std::int16_t index)
{
    const std::size_t n = Count(panel);
    if (index < 0 || static_cast<std::size_t>(index) >= n)
        return;
    // Without this trim, uncounted records would enter the count taken from the list's size below.
    panel.SideWalls.resize(n);
    panel.SideWalls.erase(panel.SideWalls.begin() + index);
    panel.SideWallCount = static_cast<std::int16_t>(panel.SideWalls.size());
}

void InitSideWall(StoreyPanel &panel, std::int16_t index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= panel.SideWalls.size())
        return;
    SideWallRecord &w = panel.SideWalls[static_cast<std::size_t>(index)];
    w.X = index == 0 ? 0.0f : panel.SideWalls[static_cast<std::size_t>(index - 1)].X + 0.5f;
    w.LowerBase = 0.0f;
    w.Angle = 30.0f;
    w.Height = panel.Height;
    w.UpperBase = WedgeUpperBase(w.LowerBase, w.Angle, w.Height);
    w.Thickness = panel.Thickness;
    w.SlabShare = panel.Bidirectionality;
    w.LoadArm = 0.0f;
    w.HalfFloorLength = panel.HalfFloorLength;
    w.Slab = panel.Slab;
}

void UpdateSideWall(SideWallRecord &sideWall, std::int16_t mode, const StoreyPanel &panel,
                    const StoreyPanel &below)
{
    if (mode == 0) {
        sideWall.Height = panel.Height;
        sideWall.UpperBase = WedgeUpperBase(sideWall.LowerBase, sideWall.Angle, sideWall.Height);
    } else if (mode == 1) {
        const std::size_t n = Count(below);
        // The search runs on after a match, so the last equal X wins; with no match LowerBase
        // stays as it was.
        for (std::size_t k = 0; k < n; ++k)
            if (below.SideWalls[k].X == sideWall.X)
                sideWall.LowerBase = below.SideWalls[k].UpperBase;
        sideWall.UpperBase = WedgeUpperBase(sideWall.LowerBase, sideWall.Angle, panel.Height);
    }
}

void UpdateSideWalls(StoreyPanel &panel)
{
    const std::size_t n = Count(panel);
    for (std::size_t k = 0; k < n; ++k) {
        SideWallRecord &w = panel.SideWalls[k];
        w.Height = panel.Height;
        w.UpperBase = WedgeUpperBase(w.LowerBase, w.Angle, w.Height);
    }
}

void StackTopSideWalls(WallModel &model)
{
    if (model.PanelCount < 2 ||
        static_cast<std::size_t>(model.PanelCount) > model.StoreyPanels.size())
        return;
    // The top panel is found by PanelCount, as the list may hold more records than are counted.
    StoreyPanel &top = model.StoreyPanels[static_cast<std::size_t>(model.PanelCount - 1)];
    const StoreyPanel &below = model.StoreyPanels[static_cast<std::size_t>(model.PanelCount - 2)];
    const std::size_t n = Count(top);
    for (std::size_t k = 0; k < n; ++k)
        UpdateSideWall(top.SideWalls[k], 1, top, below);
}

} // namespace model
