/*
 * Converts wall records in metres into boxes, strips and cylinders sent to a SceneSink, with
 * DrawFrame mapping positions through Vx, Vy and Vz and lengths through S. DrawPanel3D handles one
 * storey and hands its tie-rods and side walls to the helpers, while DrawRoofTop3D reuses the
 * tie-rod helper for the gable. The sink keeps the current material between calls, so each part
 * sets its own before drawing or relies on the one its caller set.
 */
#include "view/Wall3D.h"

#include "model/Records.h"
#include "model/StartupModel.h"
#include "view/Blocks3D.h"
#include "view/DrawMath.h"
#include "view/Roof3D.h"

#include <algorithm>
#include <cmath>

namespace view
{

float FrontDepth(float slabEccentricity, float minDepth)
{
    // An eccentricity of 0.15 gives a depth of 0.3; one of 0.005 gives minDepth.
    return slabEccentricity < 0.01f ? minDepth : 2 * slabEccentricity;
}

void DrawTies3D(SceneSink &sink, const DrawFrame &f, const model::StoreyPanel &panel, float x0,
                float y0, float z0)
{
    for (std::size_t k = 0; k < Counted(panel.TieCount, panel.Ties); ++k) {
        const model::TieRecord &t = panel.Ties[k];
        // Plate and bar sizes are divided by 1000 to match the metres of the panel coordinates.
        const float b = t.PlateBase / 1000, tp = t.PlateThickness / 1000;
        const float db = t.Diameter / 1000, L = model::TieLengthMetres(t);
        sink.SetMaterial(t.TieKind == 2 ? "VERDE" : "BLU", 1);
        // A negative PlateHeight selects a round plate with PlateBase as its diameter. The
        // cylinder starts one plate thickness outside the wall and runs inwards to the outer face.
        if (t.PlateHeight < 0) {
            sink.ClosedCylinder({f.Vx(x0 + t.X), f.Vy(y0) - f.S(tp), f.Vz(z0 + t.Y)}, f.S(tp),
                                f.S(b));
        } else {
            DrawBox3D(sink, f.Vx(x0 + t.X - b / 2), f.Vx(x0 + t.X + b / 2), f.Vy(y0 - tp), f.Vy(y0),
                      f.Vz(z0 + t.Y - b / 2), f.Vz(z0 + t.Y + b / 2));
        }
        // The bar is a box 2.5 diameters wide, so 24 mm is drawn as 60 mm. It begins 2.5 plate
        // thicknesses outside the face, which leaves its end visible 1.5 thicknesses in front of
        // the plate.
        DrawBox3D(sink, f.Vx(x0 + t.X - 1.25f * db), f.Vx(x0 + t.X + 1.25f * db),
                  f.Vy(y0 - 2.5f * tp), f.Vy(y0 + L), f.Vz(z0 + t.Y - 1.25f * db),
                  f.Vz(z0 + t.Y + 1.25f * db));
    }
}

void DrawPanel3D(SceneSink &sink, const DrawFrame &f, const model::StoreyPanel &panel,
                 bool selected, bool showSlabs)
{
    model::StoreyPanel pieces = panel;
    model::SplitPanelByOpenings(pieces);
    const char *masonry = selected ? "ROSSO" : "MURATURA";
    const float x0 = panel.CoplanarOffset, z0 = panel.BaseZ, H = panel.Height;
    const float W = panel.Width, T = panel.Thickness, y0 = panel.OrthogonalOffset;
    const float jh = panel.Slab.JoistHeight, hf = panel.HalfFloorLength;
    const float df = FrontDepth(panel.SlabEccentricity, 0.01f);
    const float ds = FrontDepth(panel.SlabEccentricity, 0.1f);
    sink.SetMaterial(masonry, 1);
    // Segment x values count from the panel's left end and need x0 added, while their z values are
    // used as model heights without z0.
    for (const model::PanelSegment &s : pieces.Segments)
        DrawBox3D(sink, f.Vx(x0 + s.X0), f.Vx(x0 + s.X1), f.Vy(y0), f.Vy(y0 + T), f.Vz(s.Z0),
                  f.Vz(s.Z1));
    if (showSlabs) {
        const int d = panel.SlabDirection == 1 ? 1 : 0;
        // The direction flag swaps the two plan lengths: with hf = 2.5 and W = 4 they are passed
        // as 2.5 and 4 for d = 0, and as 4 and 2.5 for d = 1. The slab starts at y0 + df, right
        // behind the band drawn below.
        DrawSlab3D(sink, f.Vx(x0), f.Vy(y0 + df), f.Vz(z0 + H), f.S(jh),
                   f.S(panel.Slab.ToppingThickness), f.S(panel.Slab.JoistWidth),
                   f.S(panel.Slab.JoistSpacing), f.S((1 - d) * hf + d * W),
                   f.S((1 - d) * W + d * hf), d, panel.Slab.SlabKind);
    }
    DrawTies3D(sink, f, panel, x0, y0, z0);
    // The masonry band, or the ring beam, in front of the floor slab.
    sink.SetMaterial(panel.RingBeam == model::True ? "GRIGIO" : masonry, 1);
    DrawBox3D(sink, f.Vx(x0), f.Vx(x0 + W), f.Vy(y0), f.Vy(y0 + df), f.Vz(z0 + H - jh),
              f.Vz(z0 + H));
    // With no floor behind the panel, the band's material covers the whole wall thickness over the
    // joist height.
    if (hf == 0)
        DrawBox3D(sink, f.Vx(x0), f.Vx(x0 + W), f.Vy(y0), f.Vy(y0 + T), f.Vz(z0 + H - jh),
                  f.Vz(z0 + H));
    // The band may have switched to the ring beam's material, so the masonry is set again for the
    // side walls.
    sink.SetMaterial(masonry, 1);
    for (std::size_t k = 0; k < Counted(panel.SideWallCount, panel.SideWalls); ++k) {
        const model::SideWallRecord &w = panel.SideWalls[k];
        const float bi = w.LowerBase, t = w.Thickness;
        // The length passed as back makes the solid part end at y0 + ds: with T = 0.3, bi = 0.5
        // and ds = 0.1 it starts at y0 + 0.8 and runs back 0.7.
        DrawSideWall3D(sink, f.Vx(x0 + w.X - t / 2), f.Vx(x0 + w.X + t / 2), f.Vy(y0 + T + bi),
                       f.Vz(z0), f.Vz(z0 + H), w.Angle, f.S((bi + T) - ds));
    }
}

void DrawSideWall3D(SceneSink &sink, float x1, float x2, float y, float z1, float z2, float angle,
                    float back)
{
    const float w = std::fabs(z2 - z1) * std::tan(Radians(angle));
    // A negative angle gives a wall that narrows upwards. The box below is then cut back to the
    // top's depth, and the wedge fills the gap at the base: 3 m at -10 degrees moves the face back
    // by 0.53 m.
    const float wn = w < 0 ? w : 0;
    const float sx = Sign(x2 - x1), sz = Sign(z2 - z1);
    // The wedge: nothing at the base, w wide at the top.
    const Vec3 a1{x1, y, z1}, b1{x1, y + wn, z1}, c1{x1, y + wn, z2}, d1{x1, y + w, z2};
    const Vec3 a2{x2, y, z1}, b2{x2, y + wn, z1}, c2{x2, y + wn, z2}, d2{x2, y + w, z2};
    // The first strip wraps the x1 side, the top and the x2 side; the second wraps the front, the
    // bottom and the back. Each pair after the first carries the normal of the face it closes, and
    // sx and sz keep those normals outward when the ends are given in reverse order.
    sink.Strip({StripPair{{-sx, 0, 0}, a1, b1}, StripPair{{-sx, 0, 0}, d1, c1},
                StripPair{{0, 0, sz}, d2, c2}, StripPair{{sx, 0, 0}, a2, b2}});
    sink.Strip({StripPair{{0, 1, 0}, d1, d2}, StripPair{{0, 1, 0}, a1, a2},
                StripPair{{0, 0, -sz}, b1, b2}, StripPair{{0, -1, 0}, c1, c2}});
    DrawBox3D(sink, x1, x2, y + wn, y - back, z1, z2);
}

void DrawRoofTop3D(SceneSink &sink, const DrawFrame &f, const model::WallModel &wall, bool selected,
                   bool showSlabs)
{
    if (wall.PanelCount <= 0)
        return;
    const model::StoreyPanel &g = wall.GablePanel;
    const model::StoreyPanel &top =
        wall.StoreyPanels[static_cast<std::size_t>(std::max<int>(wall.PanelCount - 1, 0))];
    const float xg = top.CoplanarOffset;
    const float H = g.Height, W = g.Width, T = g.Thickness, y0 = g.OrthogonalOffset;
    const float z0 = g.BaseZ, xr = g.RidgePosition, sd = g.SlabDepth, hf = g.HalfFloorLength;
    const float ds = FrontDepth(g.SlabEccentricity, 0.1f);
    if (wall.RoofKind == 2) {
        const char *masonry = selected ? "ROSSO" : "MURATURA";
        sink.SetMaterial(masonry, 1);
        // Slope of each pitch as rise over run; -1 marks a side with no run because the ridge
        // stands at that end of the wall.
        const float k1 = xr > 0 ? H / xr : -1;
        const float k2 = W - xr > 0 ? H / (W - xr) : -1;
        // A flat pitch (slope 0) has no run for the roof layer.
        const float m1 = k1 > 0 ? sd / k1 : 0, m2 = k2 > 0 ? sd / k2 : 0;
        // The masonry stops below the roof layer. With H = 2, xr = 4 and sd = 0.2 the slope is
        // 0.5, so it starts 0.4 further in and peaks at 1.8, which keeps its edge parallel to the
        // roof line.
        DrawRoofPitches3D(sink, f.Vx(xg + m1), f.Vx(xg + xr), f.Vy(y0), f.Vy(y0 + T), f.Vz(z0),
                          f.Vz(z0 + H - sd), f.Vx(xg + W - m2), 0, k1, k2);
        if (showSlabs) {
            if (g.SlabDirection == 1)
                DrawJoistSlabC(sink, f.Scale, f.Vx(xg), f.Vx(xg + xr), f.Vy(y0 + ds),
                               f.Vy(y0 + ds + hf), f.Vz(z0), f.Vz(z0 + H), f.Vx(xg + W), f.S(sd),
                               k1, k2);
            else
                DrawJoistSlabD(sink, f.Scale, f.Vx(xg), f.Vx(xg + xr), f.Vy(y0 + ds),
                               f.Vy(y0 + ds + hf), f.Vz(z0), f.Vx(xg + W), f.S(sd), k1, k2);
        }
        sink.SetMaterial(g.RingBeam == model::True ? "GRIGIO" : masonry, 1);
        // Only the front strip of depth ds reaches the full height H, so it covers the edge of the
        // slab that begins behind it.
        DrawRoofPitches3D(sink, f.Vx(xg), f.Vx(xg + xr), f.Vy(y0), f.Vy(y0 + ds), f.Vz(z0),
                          f.Vz(z0 + H), f.Vx(xg + W), f.S(sd), k1, k2);
        DrawTies3D(sink, f, g, xg, y0, z0);
    } else if (wall.RoofKind == 1 && showSlabs) {
        // The roof rests on the top storey: it is drawn at that storey's x.
        const float x0 = xg;
        // The slab begins 0.7 of the thickness behind the outer face, so it overlaps the inner 30
        // % of the wall; its top lies at the gable panel's base height.
        const float ys = y0 + 0.7f * T;
        if (g.SlabDirection == 1)
            DrawJoistSlabB(sink, f.Scale, f.Vx(x0), f.Vx(x0 + W), f.Vy(ys), f.Vy(ys + hf),
                           f.Vz(z0 - sd), f.Vz(z0), g.RoofAngle);
        else
            DrawJoistSlabA(sink, f.Scale, f.Vx(x0), f.Vx(x0 + W), f.Vy(ys), f.Vy(ys + hf),
                           f.Vz(z0 - sd), f.Vz(z0), g.RoofAngle);
    }
}

void DrawFooting3D(SceneSink &sink, const DrawFrame &f, const model::WallModel &wall)
{
    if (wall.PanelCount <= 0 || wall.StoreyPanels.empty())
        return;
    const model::StoreyPanel &p = wall.StoreyPanels[0];
    sink.SetMaterial("GRIGIO", 1);
    // Under the lowest panel wherever its offset puts it (a wall imported
    // from DXF keeps the drawing's coordinates).
    const float x0 = p.CoplanarOffset;
    // The top is fixed at z = 0 and not taken from the panel's BaseZ. A wall 0.3 m thick gets a
    // footing 0.5 m across.
    DrawBox3D(sink, f.Vx(x0), f.Vx(x0 + p.Width), f.Vy(p.OrthogonalOffset - 0.1f),
              f.Vy(p.OrthogonalOffset + p.Thickness + 0.1f), f.Vz(0), f.Vz(-0.7f));
}

} // namespace view
