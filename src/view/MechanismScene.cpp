/*
 * Chooses, from the kind of the current mechanism, the angle and hinge given to each part of the
 * wall, and leaves the cutting and drawing to the Mechanism3D routines. Horizontal bending and
 * overturning return from their own branches, so the code after them handles vertical bending
 * alone. Bending angles come from the two block solvers through Rotations, and a solution that is
 * not Ok is replaced by zero angles.
 */
#include "view/MechanismScene.h"

#include "analysis/BlockRotation.h"
#include "view/Mechanism3D.h"

namespace view
{

namespace
{

struct Rotations {
    bool Ok = false;
    float First = 0, Second = 0; // degrees
};

struct Hinge {
    float Y = 0, Z = 0;
};

// The two-block chain of a vertical bending: lower hinge a, upper hinge c,
// intermediate hinge b.
Rotations ChainRotations(Hinge a, Hinge c, Hinge b)
{
    Rotations r;
    r.Ok = analysis::TwoBlockRotation(a.Y, a.Z, c.Y, c.Z, b.Y, b.Z, r.First, r.Second);
    return r;
}

// The two blocks of a horizontal-bending strip in plan.
Rotations StripRotations(float thickness, const analysis::MechResult &m)
{
    Rotations r;
    r.Ok = analysis::BlockRotation(thickness, m, m.SecondBlockSize, r.First, r.Second);
    return r;
}

} // namespace

void DrawMechanismScene(SceneSink &sink, const DrawFrame &f, const model::WallModel &wall,
                        const analysis::AnalysisState &analysis)
{
    // The smaller of the stored count and the vector's size, so that panel(i) stays inside the
    // vector for every i the loops reach.
    const int count = std::min<int>(wall.PanelCount, static_cast<int>(wall.StoreyPanels.size()));
    const auto panel = [&wall](int i) -> const model::StoreyPanel & {
        return wall.StoreyPanels[static_cast<std::size_t>(i)];
    };
    const int current = analysis.CurrentMech;
    if (current < 0 || current >= analysis.MechCount ||
        current >= static_cast<int>(analysis.MechResults.size())) {
        for (int i = 0; i < count; ++i)
            DrawMechBlocks3D(sink, f, panel(i), 0, 0, 0);
        DrawMechRoof3D(sink, f, wall, 0, 0, 0);
        return;
    }
    const analysis::MechResult &m = analysis.MechResults[static_cast<std::size_t>(current)];
    const int K = m.Kind, F = m.FirstPanel, L = m.LastPanel;
    const model::StoreyPanel &g = wall.GablePanel;

    if (K == analysis::MechHorizontalBending) {
        const int strips =
            std::min<int>(wall.StripCount, static_cast<int>(wall.BendingStrips.size()));
        for (int j = 0; j < strips; ++j) {
            const model::StoreyPanel &s = wall.BendingStrips[static_cast<std::size_t>(j)];
            if (j == F) {
                const Rotations r = StripRotations(s.Thickness, m);
                DrawBendingStrip3D(sink, f, s, m, r.Ok ? r.First : 0, r.Ok ? r.Second : 0);
            } else if (j < F || j > L) {
                DrawMechBlocks3D(sink, f, s, 0, 0, 0);
            }
        }
        DrawMechRoof3D(sink, f, wall, 0, 0, 0);
        return;
    }

    // A range test, so it relies on the vertical-bending kinds being numbered without a gap; a
    // kind that is neither in this range nor horizontal bending is drawn as overturning.
    const bool bending =
        K >= analysis::MechVerticalBendingSingle && K <= analysis::MechVerticalBendingUnderGable;
    if (!bending) {
        // Overturning: a fixed 20° about the outer edge of the first
        // panel's base; for the gable (F = PanelCount) the top of the wall.
        const bool inWall = F >= 0 && F < static_cast<int>(wall.StoreyPanels.size());
        const Hinge h = inWall ? Hinge{panel(F).OrthogonalOffset, panel(F).BaseZ}
                               : Hinge{g.OrthogonalOffset, g.BaseZ};
        // With F = 1 panel 0 stays at rest and those above share one hinge; with F equal to count
        // no panel turns, only the gable.
        for (int i = 0; i < count; ++i) {
            if (i < F)
                DrawMechBlocks3D(sink, f, panel(i), 0, 0, 0);
            else
                DrawMechBlocks3D(sink, f, panel(i), 20, h.Y, h.Z);
        }
        DrawMechRoof3D(sink, f, wall, 20, h.Y, h.Z);
        return;
    }

    // Both ends of the span are used as indices below; 0 <= F <= L < count keeps the two of them
    // valid.
    if (F < 0 || L < F || L >= count) {
        for (int i = 0; i < count; ++i)
            DrawMechBlocks3D(sink, f, panel(i), 0, 0, 0);
        DrawMechRoof3D(sink, f, wall, 0, 0, 0);
        return;
    }
    const model::StoreyPanel &first = panel(F), &last = panel(L);
    const Hinge a{first.OrthogonalOffset, first.BaseZ};
    // HingePosition counts up from the base of the span's first panel: a base at 3 m and a
    // position of 2 m give b.Z = 5 m. Hinge a lies on the outer face, b and c on the opposite one.
    const Hinge b{last.OrthogonalOffset + last.Thickness, first.BaseZ + m.HingePosition};
    const Hinge c =
        K == analysis::MechVerticalBendingUnderGable
            ? Hinge{g.OrthogonalOffset + g.Thickness, g.BaseZ + g.LowestTieHeight}
            : Hinge{last.OrthogonalOffset + last.Thickness, last.BaseZ + last.LowestTieHeight};
    const Rotations r = ChainRotations(a, c, b);
    const float t1 = r.Ok ? r.First : 0, t2 = r.Ok ? r.Second : 0;
    for (int i = 0; i < count; ++i) {
        // Each panel of the span gets the same hinges and the same absolute cut height b.Z, so
        // pieces of different storeys turn together as one block.
        if (i >= F && i <= L)
            DrawMechBlock3D(sink, f, panel(i), t1, a.Y, a.Z, t2, c.Y, c.Z, b.Z);
        else
            DrawMechBlocks3D(sink, f, panel(i), 0, 0, 0);
    }
    if (K == analysis::MechVerticalBendingUnderGable) {
        if (wall.RoofKind == 2)
            DrawPanelScaled(sink, f, g, t2, c.Y, c.Z);
    } else {
        DrawMechRoof3D(sink, f, wall, 0, g.OrthogonalOffset, g.BaseZ);
    }
}

} // namespace view
