/*
 * Draws panels, side walls and gables turned by the angles of a mechanism. A panel is copied, cut
 * into rectangles around its openings and, where parts move differently, cut again at the hinge;
 * the pieces go through DrawFrame into drawing units and on to the block functions with an angle
 * and a pivot. SetMaterial has to come before the faces it colours. Segment X values are relative
 * to the panel's offset, whereas segment Z values are model heights that already include the base.
 */
#include "view/Mechanism3D.h"

#include "analysis/MechGeometry.h"
#include "model/StartupModel.h"
#include "view/Blocks3D.h"
#include "view/CrackLines.h"
#include "view/DrawMath.h"
#include "view/Wall3D.h"

#include <algorithm>
#include <cmath>

namespace view
{

namespace
{

// The panel and each of its openings at rest, in dark-grey edges.
void DrawOutlineAtRest(SceneSink &sink, const DrawFrame &f, const model::StoreyPanel &p)
{
    const float x0 = p.CoplanarOffset, y0 = p.OrthogonalOffset, z0 = p.BaseZ;
    DrawBoxEdges(sink, f.Vx(x0), f.Vx(x0 + p.Width), f.Vy(y0), f.Vy(y0 + p.Thickness), f.Vz(z0),
                 f.Vz(z0 + p.Height));
    for (std::size_t k = 0; k < Counted(p.OpeningCount, p.Openings); ++k) {
        const model::OpeningRecord &o = p.Openings[k];
        DrawBoxEdges(sink, f.Vx(x0 + o.X), f.Vx(x0 + o.X + o.Width), f.Vy(y0),
                     f.Vy(y0 + p.Thickness), f.Vz(z0 + o.SillHeight),
                     f.Vz(z0 + o.SillHeight + o.Height));
    }
}

// The band at the top of a panel, sd high over the whole thickness.
void DrawTopBand(SceneSink &sink, const DrawFrame &f, const model::StoreyPanel &p, float angle,
                 float hy, float hz)
{
    const float x0 = p.CoplanarOffset, y0 = p.OrthogonalOffset, z0 = p.BaseZ;
    DrawBlockFaces3(sink, f.Vx(x0), f.Vx(x0 + p.Width), f.Vy(y0), f.Vy(y0 + p.Thickness),
                    f.Vz(z0 + p.Height), f.Vz(z0 + p.Height - p.SlabDepth), angle, f.Vy(hy),
                    f.Vz(hz));
}

void DrawSideWallsTurned(SceneSink &sink, const DrawFrame &f, const model::StoreyPanel &p,
                         float angle, float hy, float hz)
{
    const float x0 = p.CoplanarOffset, y0 = p.OrthogonalOffset, z0 = p.BaseZ, T = p.Thickness;
    const float ds = FrontDepth(p.SlabEccentricity, 0.1f);
    for (std::size_t k = 0; k < Counted(p.SideWallCount, p.SideWalls); ++k) {
        const model::SideWallRecord &w = p.SideWalls[k];
        const float bi = w.LowerBase, t = w.Thickness;
        // The wall's X is its centre line, hence half the thickness on both sides. The depth runs
        // from the rear face at the base to ds behind the outer face: T = 0.6, bi = 1.0 and ds =
        // 0.1 give 1.5, so the block spans y0 + 0.1 to y0 + 1.6. Being a length, it is scaled
        // without the centre offset.
        DrawRotatedSideWall3D(sink, f.Vx(x0 + w.X - t / 2), f.Vx(x0 + w.X + t / 2),
                              f.Vy(y0 + T + bi), f.Vz(z0), f.Vz(z0 + p.Height), w.Angle,
                              f.S((bi + T) - ds), angle, f.Vy(hy), f.Vz(hz));
    }
}

void SplitAt(model::StoreyPanel &panel, float v, bool alongX)
{
    const std::size_t n = Counted(panel.SegmentCount, panel.Segments);
    // Entries past the count are dropped first, so that appended pieces follow directly on the
    // counted ones and stale segments do not come into use. The loop stops at the old n, so new
    // pieces are not cut again.
    panel.Segments.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        model::PanelSegment &s = panel.Segments[i];
        const float lo = alongX ? s.X0 : s.Z0, hi = alongX ? s.X1 : s.Z1;
        // Both ends are included: a cut on an edge adds a piece of zero size, and a NaN cut
        // changes nothing. A segment from 0 to 3 cut at 1.2 becomes 0 to 1.2 in place, plus 1.2 to
        // 3 at the end.
        if (!(lo <= v && v <= hi))
            continue;
        model::PanelSegment upper = s;
        (alongX ? upper.X0 : upper.Z0) = v;
        (alongX ? s.X1 : s.Z1) = v;
        // push_back may move the storage and leave s dangling, so s has to be finished with by
        // now.
        panel.Segments.push_back(upper);
    }
    panel.SegmentCount =
        static_cast<std::int16_t>(std::min<std::size_t>(panel.Segments.size(), 32767));
}

} // namespace

void SplitSegmentsA(model::StoreyPanel &panel, float z)
{
    SplitAt(panel, z, false);
}

void SplitSegmentsB(model::StoreyPanel &panel, float x)
{
    SplitAt(panel, x, true);
}

void DrawMechBlocks3D(SceneSink &sink, const DrawFrame &f, const model::StoreyPanel &panel,
                      float angle, float hingeY, float hingeZ)
{
    if (angle != 0)
        DrawOutlineAtRest(sink, f, panel);
    model::StoreyPanel p = panel;
    model::SplitPanelByOpenings(p);
    sink.SetMaterial("MURATURA", 1);
    const float x0 = p.CoplanarOffset, y0 = p.OrthogonalOffset, T = p.Thickness;
    for (const model::PanelSegment &s : p.Segments)
        DrawBlockFaces3(sink, f.Vx(x0 + s.X0), f.Vx(x0 + s.X1), f.Vy(y0), f.Vy(y0 + T), f.Vz(s.Z0),
                        f.Vz(s.Z1), angle, f.Vy(hingeY), f.Vz(hingeZ));
    sink.SetMaterial(p.RingBeam == model::True ? "GRIGIO" : "MURATURA", 1);
    DrawTopBand(sink, f, p, angle, hingeY, hingeZ);
    DrawSideWallsTurned(sink, f, p, angle, hingeY, hingeZ);
}

void DrawRotatedSideWall3D(SceneSink &sink, float x1, float x2, float y, float z1, float z2,
                           float wedgeAngle, float back, float theta, float yc, float zc)
{
    // The rear face leans outwards by the height times the tangent of the wedge angle: a height of
    // 3 at 45 degrees adds 3 at the top and nothing at the base.
    const float w = std::fabs(z2 - z1) * std::tan(Radians(wedgeAngle));
    Block b;
    b.X = {x1, x2, x2, x1, x1, x2, x2, x1};
    b.Y = {y - back, y - back, y - back, y - back, y, y, y + w, y + w};
    b.Z = {z1, z1, z2, z2, z1, z1, z2, z2};
    sink.SetMaterial("MURATURA", 1);
    DrawBlockFaces(sink, b, theta, yc, zc);
    if (theta != 0)
        DrawBlockEdges(sink, b, 0, 0, 0);
}

void DrawMechRoof3D(SceneSink &sink, const DrawFrame &f, const model::WallModel &wall, float angle,
                    float hingeY, float hingeZ)
{
    if (wall.RoofKind != 2 || wall.PanelCount <= 0)
        return;
    const model::StoreyPanel &g = wall.GablePanel;
    const float xg =
        wall.StoreyPanels[static_cast<std::size_t>(wall.PanelCount - 1)].CoplanarOffset;
    Block b;
    // The ridge is listed twice, so two of the four corners coincide and the eight-cornered block
    // becomes a triangular prism.
    const float xs[4] = {f.Vx(xg), f.Vx(xg + g.Width), f.Vx(xg + g.RidgePosition),
                         f.Vx(xg + g.RidgePosition)};
    const float zs[4] = {f.Vz(g.BaseZ), f.Vz(g.BaseZ), f.Vz(g.BaseZ + g.Height),
                         f.Vz(g.BaseZ + g.Height)};
    for (int k = 0; k < 4; ++k) {
        b.X[k] = b.X[k + 4] = xs[k];
        b.Z[k] = b.Z[k + 4] = zs[k];
        b.Y[k] = f.Vy(g.OrthogonalOffset);
        b.Y[k + 4] = f.Vy(g.OrthogonalOffset + g.Thickness);
    }
    sink.SetMaterial("MURATURA", 1);
    DrawBlockFaces(sink, b, angle, f.Vy(hingeY), f.Vz(hingeZ));
    if (angle != 0)
        DrawBlockEdges(sink, b, 0, 0, 0);
}

void DrawMechBlock3D(SceneSink &sink, const DrawFrame &f, const model::StoreyPanel &panel,
                     float theta1, float hingeY1, float hingeZ1, float theta2, float hingeY2,
                     float hingeZ2, float zh)
{
    if (theta1 != 0)
        DrawOutlineAtRest(sink, f, panel);
    const float zt = panel.BaseZ + panel.LowestTieHeight;
    model::StoreyPanel p = panel;
    model::SplitPanelByOpenings(p);
    // After both cuts a segment lies within one zone, which the tests below rely on. With a base
    // of 3, zh = 4.2 and a lowest tie 2.5 above the base, zt is 5.5: a segment from 3 to 6 gives 3
    // to 4.2 turned by theta1, 4.2 to 5.5 by theta2 and 5.5 to 6 at rest.
    SplitSegmentsA(p, zh);
    SplitSegmentsA(p, zt);
    sink.SetMaterial("MURATURA", 1);
    const float x0 = p.CoplanarOffset, y0 = p.OrthogonalOffset, T = p.Thickness;
    for (const model::PanelSegment &s : p.Segments) {
        const auto draw = [&](float angle, float hy, float hz) {
            DrawBlockFaces3(sink, f.Vx(x0 + s.X0), f.Vx(x0 + s.X1), f.Vy(y0), f.Vy(y0 + T),
                            f.Vz(s.Z0), f.Vz(s.Z1), angle, f.Vy(hy), f.Vz(hz));
        };
        if (s.Z1 <= zh)
            draw(theta1, hingeY1, hingeZ1);
        else if (s.Z0 >= zh && s.Z1 <= zt)
            draw(theta2, hingeY2, hingeZ2);
        else if (s.Z0 >= zt)
            draw(0, 0, 0);
    }
    sink.SetMaterial(p.RingBeam == model::True ? "GRIGIO" : "MURATURA", 1);
    const float top = p.BaseZ + p.Height;
    if (top <= zh)
        DrawTopBand(sink, f, p, theta1, hingeY1, hingeZ1);
    if (top >= zh) {
        // A tie exactly at the top lets the band turn with the upper block; otherwise the band
        // stays at rest, like the masonry above the tie.
        if (p.LowestTieHeight == p.Height)
            DrawTopBand(sink, f, p, theta2, hingeY2, hingeZ2);
        else
            DrawTopBand(sink, f, p, 0, 0, 0);
    }
}

void DrawBendingStrip3D(SceneSink &sink, const DrawFrame &f, const model::StoreyPanel &strip,
                        const analysis::MechResult &mechanism, float theta1, float theta2)
{
    const float x0 = strip.CoplanarOffset, y0 = strip.OrthogonalOffset, z0 = strip.BaseZ;
    const float W = strip.Width, T = strip.Thickness, H = strip.Height;
    const float a = mechanism.HingePosition;
    model::StoreyPanel p = strip;
    model::SplitPanelByOpenings(p);
    // Cutting at the hinge, measured from the strip's left edge, keeps a segment from lying on
    // both sides of it.
    SplitSegmentsB(p, a);
    // If the clipping reports failure, no faces are drawn and the strip appears as its outline and
    // side walls at rest.
    if (ClipStripByCrackLines(p, a, mechanism.SecondBlockSize, p.WedgeHeight)) {
        for (const model::ClippedOpening &piece : p.ClippedOpenings) {
            sink.SetMaterial(piece.Used != 0 ? "MURATURA_SEL" : "MURATURA", 1);
            Block b;
            for (int k = 0; k < 4; ++k) {
                b.X[k] = b.X[k + 4] = f.Vx(x0 + piece.X[k]);
                b.Z[k] = b.Z[k + 4] = f.Vz(piece.Z[k]);
                b.Y[k] = f.Vy(y0);
                b.Y[k + 4] = f.Vy(y0 + T);
            }
            // The last argument of DrawBlockFaces2 is here an x position, not a height: the two
            // parts turn in plan, the left about x0 by theta1 and the right about x0 + W by
            // -theta2, so they swing to the same side. Unused pieces stay at rest.
            if (piece.Used == 0)
                DrawBlockFaces2(sink, b, 0, 0, 0);
            else if (analysis::InRange(piece, mechanism))
                DrawBlockFaces2(sink, b, theta1, f.Vy(0), f.Vx(x0));
            else
                DrawBlockFaces2(sink, b, -theta2, f.Vy(0), f.Vx(x0 + W));
        }
        sink.SetMaterial("MURATURA_SEL", 1);
        DrawBlockFaces2(sink,
                        BoxBlock(f.Vx(x0), f.Vx(x0 + a), f.Vy(y0), f.Vy(y0 + T),
                                 f.Vz(z0 + H - strip.SlabDepth), f.Vz(z0 + H)),
                        theta1, f.Vy(0), f.Vx(x0));
        DrawBlockFaces2(sink,
                        BoxBlock(f.Vx(x0 + a), f.Vx(x0 + W), f.Vy(y0), f.Vy(y0 + T),
                                 f.Vz(z0 + H - strip.SlabDepth), f.Vz(z0 + H)),
                        -theta2, f.Vy(0), f.Vx(x0 + W));
    }
    DrawOutlineAtRest(sink, f, strip);
    DrawSideWallsTurned(sink, f, strip, 0, 0, 0);
}

void DrawPanelScaled(SceneSink &sink, const DrawFrame &f, const model::StoreyPanel &gable,
                     float angle, float pivotY, float pivotZ)
{
    const float S = f.Scale;
    // Positions get the centre offset and the scale, sizes the scale alone: with a centre of -1
    // and a scale of 0.5, a pivot of 2 arrives as 0.5 and a width of 2 as 1.
    DrawBlockPair3D(sink, f.CentreX * S, (gable.OrthogonalOffset + f.CentreY) * S,
                    (gable.BaseZ + f.CentreZ) * S, gable.Width * S, gable.Height * S,
                    gable.RidgePosition * S, gable.LowestTieHeight * S, gable.Thickness * S, angle,
                    (f.CentreY + pivotY) * S, (f.CentreZ + pivotZ) * S);
}

} // namespace view
