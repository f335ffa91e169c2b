// The front elevation and the single-panel view.

#include "view/DrawMath.h"
#include "view/Drawing2D.h"

#include <algorithm>
#include <cmath>

namespace view
{

namespace
{

using namespace colours2d;

struct Elevation {
    Canvas2D &C;
    const Frame2D &F;
    const Drawing2DInput &In;

    // A rectangle by its lower-left model corner and its size.
    void Box(float x, float z, float w, float h, Rgb fill, int pen = 1)
    {
        C.Rect(F.Column(x), F.Row(z), F.Column(x + w), F.Row(z + h), Black, fill, pen);
    }

    void Triangle(float x0, const model::StoreyPanel &p, Rgb fill)
    {
        const Point2 pts[3] = {{F.Column(x0), F.Row(p.BaseZ)},
                               {F.Column(x0 + p.RidgePosition), F.Row(p.BaseZ + p.Height)},
                               {F.Column(x0 + p.Width), F.Row(p.BaseZ)}};
        C.Polygon(pts, fill, 1);
    }

    // The ring beam of a gable: a band along the two slopes, SD / 2 wide at
    // the base and SD / 3 deep at the ridge.
    void GableBand(float x0, const model::StoreyPanel &p)
    {
        const float sd = p.SlabDepth, base = F.Row(p.BaseZ);
        const Point2 pts[6] = {{F.Column(x0), base},
                               {F.Column(x0 + p.RidgePosition), F.Row(p.BaseZ + p.Height)},
                               {F.Column(x0 + p.Width), base},
                               {F.Column(x0 + p.Width - sd / 2), base},
                               {F.Column(x0 + p.RidgePosition), F.Row(p.BaseZ + p.Height - sd / 3)},
                               {F.Column(x0 + sd / 2), base}};
        C.Polygon(pts, LightGrey, 1);
    }

    // The anchor-plate symbol of each tie: a square with an X for a
    // rectangular plate, a disc with a cross for a circular one.
    void Ties(const model::StoreyPanel &p, float x0, float z0)
    {
        for (std::size_t j = 0; j < Counted(p.TieCount, p.Ties); ++j) {
            const model::TieRecord &t = p.Ties[j];
            const float cx = F.Column(x0 + t.X), cz = F.Row(z0 + t.Y);
            const float half = F.Sc * t.PlateBase / 1000 / 2;
            Rgb fill = t.TieKind == 2 ? TieToDesign : Tie;
            if (In.SelectedTie >= 0 && In.SelectedTie == static_cast<int>(j))
                fill = Selected;
            if (t.PlateHeight >= 0) {
                C.Rect(cx - half, cz + half, cx + half, cz - half, Black, fill, 2);
                C.Line(cx - half, cz + half, cx + half, cz - half, Black, 2);
                C.Line(cx - half, cz - half, cx + half, cz + half, Black, 2);
            } else {
                C.Circle(cx, cz, half, fill, 2);
                C.Line(cx, cz - half, cx, cz + half, Black, 2);
                C.Line(cx - half, cz, cx + half, cz, Black, 2);
            }
        }
    }
};

} // namespace

void DrawFrontElevation(Canvas2D &canvas, const Frame2D &frame, const Drawing2DInput &input)
{
    Elevation e{canvas, frame, input};
    const auto &panels = input.Panels;
    if (panels.empty() && input.Wall.RoofKind == 0)
        return;
    // The gable, the roof and a gable-shaped element stand at the x offset
    // of the last element drawn (the top storey, or the panel being edited).
    const float xTop = panels.empty() ? 0.0f : panels.back().CoplanarOffset;
    for (std::size_t i = 0; i < panels.size(); ++i) {
        const model::StoreyPanel &p = panels[i];
        const bool selected = static_cast<int>(i) == input.SelectedPanel;
        if (p.ShapeKind == 2) {
            e.Triangle(xTop, p, selected ? SelectedTriangle : Masonry);
        } else {
            const Rgb fill = selected && !input.SinglePanel ? Selected : Masonry;
            e.Box(p.CoplanarOffset, p.BaseZ, p.Width, p.Height, fill);
        }
        for (std::size_t j = 0; j < Counted(p.OpeningCount, p.Openings); ++j) {
            const model::OpeningRecord &o = p.Openings[j];
            const bool hit =
                input.SelectedOpening >= 0 && input.SelectedOpening == static_cast<int>(j);
            e.Box(p.CoplanarOffset + o.X, p.BaseZ + o.SillHeight, o.Width, o.Height,
                  hit ? Selected : Opening);
        }
        if (p.RingBeam == model::True) {
            if (p.ShapeKind == 2)
                e.GableBand(xTop, p);
            else
                e.Box(p.CoplanarOffset, p.BaseZ + p.Height - p.SlabDepth, p.Width, p.SlabDepth,
                      LightGrey);
        }
    }
    if (!input.SinglePanel && !panels.empty()) {
        const model::StoreyPanel &g = input.Wall.GablePanel;
        if (input.Wall.RoofKind == 2) {
            e.Triangle(xTop, g, Masonry);
            if (g.RingBeam == model::True)
                e.GableBand(xTop, g);
            e.Ties(g, xTop, g.BaseZ);
        } else if (input.Wall.RoofKind == 1) {
            const float rise = std::fabs(g.HalfFloorLength) * std::sin(Radians(g.RoofAngle));
            e.Box(xTop, g.BaseZ, g.Width, rise, g.SlabDirection == 0 ? DarkGrey : LightGrey);
        }
    }
    for (const model::StoreyPanel &p : panels)
        e.Ties(p, p.CoplanarOffset, p.BaseZ);
}

} // namespace view
