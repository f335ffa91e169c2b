// The side section: the wall cut across its thickness, storey by storey.

#include "model/Records.h"
#include "view/Blocks3D.h"
#include "view/DrawMath.h"
#include "view/Drawing2D.h"

#include <algorithm>
#include <cmath>

namespace view
{

namespace
{

using namespace colours2d;

struct Section {
    Canvas2D &C;
    const Frame2D &F;

    // A rectangle by its lower-left model corner (x across the wall, z up)
    // and its size.
    void Box(float x, float z, float w, float h, Rgb fill, int pen = 1, Rgb outline = Black)
    {
        C.Rect(F.Column(x), F.Row(z), F.Column(x + w), F.Row(z + h), outline, fill, pen);
    }

    // Anchor plates seen edge-on outside the outer face, and the bars from
    // three plate thicknesses outside the plate into the building.
    void Ties(const model::StoreyPanel &p)
    {
        for (std::size_t j = 0; j < Counted(p.TieCount, p.Ties); ++j) {
            const model::TieRecord &t = p.Ties[j];
            const Rgb fill = t.TieKind == 2 ? TieToDesign : Tie;
            const float zt = p.BaseZ + t.Y, oo = p.OrthogonalOffset;
            const float tp = t.PlateThickness / 1000;
            Box(oo - tp, zt - t.PlateBase / 2000, tp, t.PlateBase / 1000, fill, 2);
            Box(oo - 4 * tp, zt - 3 * t.Diameter / 2000, model::TieLengthMetres(t),
                3 * t.Diameter / 1000, fill, 2, TieBar);
        }
    }

    // The floor slab bearing on a storey, hfl long from xs.
    void Floor(const model::StoreyPanel &p, float xs)
    {
        const model::SlabType &s = p.Slab;
        const float hfl = p.HalfFloorLength, D = s.JoistHeight, Dj = D - s.ToppingThickness;
        const float zb = p.BaseZ + p.Height - D, sp = s.JoistSpacing, jw = s.JoistWidth;
        // Whole joist modules and the margin left at each end; a spacing of
        // 0 has no modules.
        const int n =
            sp > 0 && std::isfinite(hfl / sp) ? static_cast<int>(std::floor(hfl / sp)) : 0;
        const float c = (hfl - static_cast<float>(n) * sp) / 2;
        if (s.SlabKind >= 2) {
            if (p.SlabDirection != 0) {
                Box(xs, zb + Dj, hfl, D - Dj, Wood);
                for (int k = 1; k <= n; ++k)
                    Box(xs + c + static_cast<float>(k - 1) * sp + (sp - jw) / 2, zb, jw, Dj, Wood);
            } else {
                Box(xs, zb, hfl, D, Wood);
                Box(xs, zb, hfl, Dj, Wood);
            }
            return;
        }
        Box(xs, zb, hfl, D, LightGrey);
        if (p.SlabDirection != 0) {
            for (int k = 1; k <= n; ++k)
                Box(xs + c + static_cast<float>(k - 1) * sp + jw / 2, zb, sp - jw, Dj, Blocks);
        } else {
            const int blocks = hfl > 0 ? static_cast<int>(std::floor(hfl / 0.25f)) : 0;
            for (int k = 1; k <= blocks; ++k)
                Box(xs + static_cast<float>(k - 1) * 0.25f, zb, 0.25f, Dj, Blocks);
            Box(xs + static_cast<float>(blocks) * 0.25f, zb,
                hfl - static_cast<float>(blocks) * 0.25f, Dj, Blocks);
        }
    }
};

// Where a floor or ring beam starts behind the outer face: twice the slab
// eccentricity, or the given depth when that is below 0.01 m.
float Depth(float eccentricity, float small)
{
    return eccentricity < 0.01f ? small : 2 * eccentricity;
}

} // namespace

void DrawSideSection(Canvas2D &canvas, const Frame2D &frame, const Drawing2DInput &input)
{
    Section s{canvas, frame};
    const model::WallModel &wall = input.Wall;
    const model::StoreyPanel &g = wall.GablePanel;
    if (wall.RoofKind == 2) {
        s.Box(g.OrthogonalOffset, g.BaseZ, g.Thickness, g.Height, Masonry);
        s.Box(g.OrthogonalOffset + Depth(g.SlabEccentricity, 0.05f),
              g.BaseZ + g.Height - g.SlabDepth, g.HalfFloorLength, g.SlabDepth, LightGrey);
        if (g.RingBeam == model::True)
            s.Box(g.OrthogonalOffset, g.BaseZ, Depth(g.SlabEccentricity, 0.1f), g.Height, DarkGrey);
        s.Ties(g);
    } else if (wall.RoofKind == 1) {
        // The roof slab rising at the roof angle from the top of the wall,
        // its thickness below that line.
        const float ox = g.OrthogonalOffset, oz = g.BaseZ;
        const float xs[4] = {ox, ox + g.HalfFloorLength, ox + g.HalfFloorLength, ox};
        const float zs[4] = {oz - g.SlabDepth, oz - g.SlabDepth, oz, oz};
        Point2 pts[4];
        for (int k = 0; k < 4; ++k) {
            float x = 0, z = 0;
            RotatePoint(xs[k], x, zs[k], z, -g.RoofAngle, ox, oz);
            pts[k] = {frame.Column(x), frame.Row(z)};
        }
        canvas.Polygon(pts, DarkGrey, 1);
    }
    const int count = std::min<int>(wall.PanelCount, static_cast<int>(wall.StoreyPanels.size()));
    for (int i = 0; i < count; ++i) {
        const model::StoreyPanel &p = wall.StoreyPanels[static_cast<std::size_t>(i)];
        const float oo = p.OrthogonalOffset;
        s.Box(oo, p.BaseZ, p.Thickness, p.Height, i == input.SelectedPanel ? Selected : Masonry);
        s.Floor(p, oo + Depth(p.SlabEccentricity, 0.1f));
        s.Ties(p);
        if (p.RingBeam == model::True)
            s.Box(oo, p.BaseZ + p.Height - p.Slab.JoistHeight, Depth(p.SlabEccentricity, 0.1f),
                  p.Slab.JoistHeight, DarkGrey);
    }
}

} // namespace view
