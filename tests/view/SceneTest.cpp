#include "view/Scene.h"

#include "analysis/BlockRotation.h"
#include "view/DrawFrame.h"
#include "view/MechanismScene.h"
#include "view/RecordingSink.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

model::StoreyPanel Storey(float base, float height = 3, float width = 5, float thickness = 0.5f)
{
    model::StoreyPanel p;
    p.BaseZ = base;
    p.Height = height;
    p.Width = width;
    p.Thickness = thickness;
    p.LowestTieHeight = height;
    return p;
}

model::WallModel TwoStoreys()
{
    model::WallModel w;
    w.StoreyPanels = {Storey(0), Storey(3), Storey(6, 0)};
    w.PanelCount = 2;
    return w;
}

// Drawing units equal to metres: scale 1, no centre offsets.
view::ViewState UnitView()
{
    view::ViewState v;
    v.ViewScale = 1;
    v.AxisLength = 10;
    return v;
}

TEST(Scene, EmptyWallShowsOnlyTheAxes)
{
    model::WallModel w;
    analysis::AnalysisState a;
    view::SceneInput in{w, a};
    in.ShowAxes = 1;
    viewtest::RecordingSink sink;
    view::DrawSceneContent(sink, UnitView(), in);
    EXPECT_TRUE(sink.Strips.empty());
    EXPECT_EQ(sink.Lines.size(), 3u);
    in.MechanismScene = true;
    viewtest::RecordingSink mech;
    view::DrawSceneContent(mech, UnitView(), in);
    EXPECT_TRUE(mech.Strips.empty());
}

TEST(Scene, GroundNeedsAPanelAndTheToggle)
{
    const model::WallModel w = TwoStoreys();
    analysis::AnalysisState a;
    for (const bool mechanism : {false, true}) {
        view::SceneInput in{w, a};
        in.MechanismScene = mechanism;
        viewtest::RecordingSink on, off;
        view::DrawSceneContent(on, UnitView(), in);
        in.ShowZeroFloor = 0;
        view::DrawSceneContent(off, UnitView(), in);
        EXPECT_EQ(on.SolidsOf("TERRENO"), 1u);
        EXPECT_EQ(off.SolidsOf("TERRENO"), 0u);
        EXPECT_EQ(on.Solids(), off.Solids() + 1);
    }
}

TEST(Scene, SelectedPanelAndGableAreRed)
{
    model::WallModel w = TwoStoreys();
    w.GablePanel = Storey(6, 2);
    w.GablePanel.RidgePosition = 2.5f;
    analysis::AnalysisState a;
    view::SceneInput in{w, a};
    in.ShowSlabs = 0;
    in.SelectedLevel = 1;
    viewtest::RecordingSink panel;
    view::DrawSceneContent(panel, UnitView(), in);
    // The selected panel's masonry, its band and, with no floor bearing on
    // it, the band across its whole thickness; no gable without RoofKind 2.
    EXPECT_EQ(panel.SolidsOf("ROSSO"), 3u);
    in.SelectedLevel = 2; // the gable's level
    viewtest::RecordingSink pitched;
    view::DrawSceneContent(pitched, UnitView(), in);
    EXPECT_EQ(pitched.SolidsOf("ROSSO"), 0u);
    w.RoofKind = 2;
    viewtest::RecordingSink gable;
    view::DrawSceneContent(gable, UnitView(), in);
    EXPECT_EQ(gable.SolidsOf("ROSSO"), 4u); // two pitches, two band pitches
}

// The footing lies under the lowest panel wherever its offset puts it, as
// a wall imported from DXF keeps the drawing's coordinates.
TEST(Scene, FootingFollowsTheLowestPanel)
{
    for (const float offset : {0.0f, 12.5f, -2.0f}) {
        model::WallModel w = TwoStoreys();
        w.StoreyPanels[0].CoplanarOffset = offset;
        w.StoreyPanels[1].CoplanarOffset = offset + 1;
        analysis::AnalysisState a;
        view::SceneInput in{w, a};
        in.ShowZeroFloor = 0;
        viewtest::RecordingSink sink;
        view::DrawSceneContent(sink, UnitView(), in);
        float lo = 1e9f, hi = -1e9f;
        // The footing's faces: grey, all below elevation 0.
        for (const auto &strip : sink.Strips) {
            bool below = strip.Material == "GRIGIO";
            for (const view::StripPair &pair : strip.Strip)
                below = below && pair.A.Z <= 0 && pair.B.Z <= 0;
            if (below)
                for (const view::StripPair &pair : strip.Strip)
                    for (const view::Vec3 &v : {pair.A, pair.B}) {
                        lo = std::min(lo, v.X);
                        hi = std::max(hi, v.X);
                    }
        }
        EXPECT_FLOAT_EQ(lo, offset) << offset;
        EXPECT_FLOAT_EQ(hi, offset + 5) << offset;
    }
}

// Hand-worked overturning of the upper storey of two (each 3 m high, 0.5 m
// thick, outer face at y 0): panel 0 stays, panel 1 turns by 20° about the
// outer edge of its base (y 0, z 3).
TEST(Scene, OverturningTurnsTheBlockAboutItsBaseHinge)
{
    const model::WallModel w = TwoStoreys();
    analysis::AnalysisState a;
    analysis::MechResult &m = a.AppendMechResult();
    m.Kind = analysis::MechOverturningSingle;
    m.FirstPanel = 1;
    m.LastPanel = 1;
    a.CurrentMech = 0;
    viewtest::RecordingSink sink;
    view::DrawMechanismScene(sink, view::DrawFrame{1, 0, 0, 0}, w, a);
    // Panel 0: masonry and band at rest (four strips); then panel 1's
    // masonry (strips 4 and 5), after its outline at rest.
    ASSERT_GE(sink.Strips.size(), 6u);
    EXPECT_EQ(sink.Strips[0].Strip[1].A.Z, 3.0f); // panel 0's top corner, not moved
    EXPECT_EQ(sink.Strips[0].Strip[1].A.Y, 0.0f);
    const float s = std::sin(20 * 3.1415927f / 180), c = std::cos(20 * 3.1415927f / 180);
    const view::QuadStrip &turned = sink.Strips[4].Strip;
    const view::Vec3 hinge = turned[0].A;       // corner 0, on the hinge
    const view::Vec3 topOuter = turned[1].A;    // corner 3
    const view::Vec3 topInner = turned[2].A;    // corner 7
    const view::Vec3 bottomInner = turned[3].A; // corner 4
    EXPECT_NEAR(hinge.Y, 0, 1e-5f);
    EXPECT_NEAR(hinge.Z, 3, 1e-5f);
    EXPECT_NEAR(topOuter.Y, -3 * s, 1e-4f);
    EXPECT_NEAR(topOuter.Z, 3 + 3 * c, 1e-4f);
    EXPECT_NEAR(topInner.Y, 0.5f * c - 3 * s, 1e-4f);
    EXPECT_NEAR(topInner.Z, 3 + 3 * c + 0.5f * s, 1e-4f);
    EXPECT_NEAR(bottomInner.Y, 0.5f * c, 1e-4f);
    EXPECT_NEAR(bottomInner.Z, 3 + 0.5f * s, 1e-4f);
    // The outline at rest of the turned panel only: 12 edges.
    EXPECT_EQ(sink.Lines.size(), 12u);
}

// Hand-worked vertical bending of one storey 3 m high and 0.4 m thick:
// base hinge A (0, 0) on the outer face, intermediate hinge B (0.4, 1.5) on
// the inner face, top hinge C (0.4, 3) at the storey's top (no tie below
// it). The chain turns the lower block by about 14.7° and the upper one by
// about -15.2°; both carry B to the same place.
TEST(Scene, VerticalBendingTurnsBothBlocksAboutTheirHinges)
{
    model::WallModel w;
    w.StoreyPanels = {Storey(0, 3, 5, 0.4f), Storey(3, 0, 5, 0.4f)};
    w.PanelCount = 1;
    analysis::AnalysisState a;
    analysis::MechResult &m = a.AppendMechResult();
    m.Kind = analysis::MechVerticalBendingSingle;
    m.FirstPanel = 0;
    m.LastPanel = 0;
    m.HingePosition = 1.5f;
    a.CurrentMech = 0;
    float t1 = 0, t2 = 0;
    ASSERT_TRUE(analysis::TwoBlockRotation(0, 0, 0.4f, 3, 0.4f, 1.5f, t1, t2));
    EXPECT_NEAR(t1, 14.7f, 0.1f);
    EXPECT_NEAR(t2, -15.2f, 0.1f);
    viewtest::RecordingSink sink;
    view::DrawMechanismScene(sink, view::DrawFrame{1, 0, 0, 0}, w, a);
    // Lower block (strips 0, 1), upper block (strips 2, 3).
    ASSERT_GE(sink.Strips.size(), 4u);
    const view::Vec3 lowerTopInner = sink.Strips[0].Strip[2].A;    // corner 7
    const view::Vec3 upperBottomInner = sink.Strips[2].Strip[3].A; // corner 4
    const float r1 = t1 * 3.1415927f / 180, r2 = t2 * 3.1415927f / 180;
    EXPECT_NEAR(lowerTopInner.Y, 0.4f * std::cos(r1) - 1.5f * std::sin(r1), 1e-4f);
    EXPECT_NEAR(lowerTopInner.Z, 1.5f * std::cos(r1) + 0.4f * std::sin(r1), 1e-4f);
    EXPECT_NEAR(upperBottomInner.Y, 0.4f + 1.5f * std::sin(r2), 1e-4f);
    EXPECT_NEAR(upperBottomInner.Z, 3 - 1.5f * std::cos(r2), 1e-4f);
    EXPECT_NEAR(lowerTopInner.Y, upperBottomInner.Y, 0.01f);
    EXPECT_NEAR(lowerTopInner.Z, upperBottomInner.Z, 0.01f);
    // The hinge B moves outwards, towards smaller y.
    EXPECT_LT(lowerTopInner.Y, 0.4f - 0.2f);
}

TEST(Scene, HorizontalBendingDrawsStripsNotStoreys)
{
    model::WallModel w = TwoStoreys();
    model::StoreyPanel strip = Storey(0, 6, 4, 0.5f);
    strip.WedgeHeight = 2;
    w.BendingStrips = {strip, strip};
    w.BendingStrips[1].CoplanarOffset = 4;
    w.StripCount = 2;
    analysis::AnalysisState a;
    analysis::MechResult &m = a.AppendMechResult();
    m.Kind = analysis::MechHorizontalBending;
    m.FirstPanel = 0;
    m.LastPanel = 0;
    m.HingePosition = 2;
    m.SecondBlockSize = 2;
    a.CurrentMech = 0;
    viewtest::RecordingSink sink;
    view::DrawMechanismScene(sink, view::DrawFrame{1, 0, 0, 0}, w, a);
    // Strip 1 at rest (masonry and band), strip 0 cut: two pieces below
    // the crack lines, wedge pieces and two top bands in "MURATURA_SEL".
    EXPECT_GT(sink.SolidsOf("MURATURA_SEL"), 2u);
    for (const auto &call : sink.Strips)
        for (const auto &pair : call.Strip)
            EXPECT_LE(pair.A.Z, 6.0f + 1e-4f); // nothing of the storeys' 6 to 9 m
}

} // namespace
