#include "analysis/BendingStrips.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace analysis
{

namespace
{

void AppendStrip(model::WallModel &model, model::StoreyPanel strip)
{
    // The spare element sits at index StripCount; the new strip takes it and
    // a fresh spare follows.
    ++model.StripCount;
    model.BendingStrips.resize(static_cast<std::size_t>(model.StripCount) + 1);
    model.BendingStrips[static_cast<std::size_t>(model.StripCount) - 1] = std::move(strip);
    model.BendingStrips.back() = model::StoreyPanel{};
}

} // namespace

void SortSideWalls(model::StoreyPanel &panel)
{
    const int n = static_cast<int>(panel.SideWalls.size()) < panel.SideWallCount
                      ? static_cast<int>(panel.SideWalls.size())
                      : panel.SideWallCount;
    if (n < 2)
        return;
    // Bubble passes with a strict comparison keep equal positions in the
    // order the user entered them, which the tributary spans rely on.
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (int i = 0; i + 1 < n; ++i) {
            if (panel.SideWalls[i].X > panel.SideWalls[i + 1].X) {
                std::swap(panel.SideWalls[i], panel.SideWalls[i + 1]);
                swapped = true;
            }
        }
    }
}

model::StoreyPanel SlicePanel(const model::StoreyPanel &panel, float a, float b)
{
    model::StoreyPanel strip = panel;
    const float width = b - a;
    strip.Width = width;
    strip.CoplanarOffset = panel.CoplanarOffset + a;
    // A panel of zero width has no strip worth loading; it never gets here
    // after the consistency checks, but must not divide by zero.
    if (panel.Width != 0.0f) {
        strip.SlabLoadTotal = panel.SlabLoadTotal * width / panel.Width;
        strip.SlabLoadOnPanel = panel.SlabLoadOnPanel * width / panel.Width;
        strip.DistributedLoadTotal = panel.DistributedLoadTotal * width / panel.Width;
        strip.RoofThrust = panel.RoofThrust * width / panel.Width;
    } else {
        strip.SlabLoadTotal = strip.SlabLoadOnPanel = strip.DistributedLoadTotal =
            strip.RoofThrust = 0.0f;
    }

    strip.Openings.clear();
    const int nOpen = std::min<int>(panel.OpeningCount, static_cast<int>(panel.Openings.size()));
    for (int i = 0; i < nOpen; ++i) {
        const model::OpeningRecord &o = panel.Openings[i];
        const float x = o.X;
        const float w = o.Width;
        if (a <= x && x < b) {
            model::OpeningRecord c = o;
            c.X = x - a;
            if (x + w > b)
                c.Width = b - x; // cut at the strip's right end
            strip.Openings.push_back(c);
        } else if (x < a && a < x + w && x + w <= b) {
            model::OpeningRecord c = o;
            c.Width = x + w - a; // cut at the strip's left end
            c.X = 0.0f;
            strip.Openings.push_back(c);
        }
        // An opening that starts left of a and ends right of b is not carried:
        // both side walls of the strip then stand inside it.
    }
    strip.OpeningCount = static_cast<std::int16_t>(strip.Openings.size());

    strip.Ties.clear();
    const int nTies = std::min<int>(panel.TieCount, static_cast<int>(panel.Ties.size()));
    for (int i = 0; i < nTies; ++i) {
        const model::TieRecord &t = panel.Ties[i];
        if (a <= t.X && t.X <= b) {
            model::TieRecord c = t;
            c.X = t.X - a;
            strip.Ties.push_back(c);
        }
    }
    strip.TieCount = static_cast<std::int16_t>(strip.Ties.size());

    strip.SideWalls.clear();
    const int nWalls = std::min<int>(panel.SideWallCount, static_cast<int>(panel.SideWalls.size()));
    for (int i = 0; i < nWalls; ++i) {
        const model::SideWallRecord &s = panel.SideWalls[i];
        // The cut positions are the side walls' own X values: exact equality.
        if (s.X == a) {
            model::SideWallRecord c = s;
            c.X = 0.0f;
            strip.SideWalls.push_back(c);
        }
        if (s.X == b) {
            model::SideWallRecord c = s;
            c.X = width;
            strip.SideWalls.push_back(c);
        }
    }
    strip.SideWallCount = static_cast<std::int16_t>(strip.SideWalls.size());
    return strip;
}

void BuildBendingStrips(model::WallModel &model, model::StoreyPanel &panel)
{
    SortSideWalls(panel);
    const int n = std::min<int>(panel.SideWallCount, static_cast<int>(panel.SideWalls.size()));
    if (n < 1)
        return;
    std::vector<float> xs(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        xs[i] = panel.SideWalls[i].X;
    for (int i = 0; i < n; ++i) {
        if (xs[i] <= 0.0f)
            continue; // no strip of zero width at the left end
        if (i == 0)
            AppendStrip(model, SlicePanel(panel, 0.0f, xs[0]));
        else
            AppendStrip(model, SlicePanel(panel, xs[i - 1], xs[i]));
    }
    if (xs[n - 1] < panel.Width)
        AppendStrip(model, SlicePanel(panel, xs[n - 1], panel.Width));
}

void BuildBendingStripList(model::WallModel &model)
{
    model.StripCount = 0;
    model.BendingStrips.assign(1, model::StoreyPanel{});
    const int count = std::min<int>(model.PanelCount, static_cast<int>(model.StoreyPanels.size()));
    for (int i = 0; i < count; ++i) {
        model::StoreyPanel &panel = model.StoreyPanels[i];
        if (panel.SideWallCount > 1)
            BuildBendingStrips(model, panel);
        else
            AppendStrip(model, panel);
    }
}

} // namespace analysis
