#include "analysis/VerticalBending.h"
#include "analysis/AnalysisRun.h"
#include "analysis/PanelCuts.h"

#include "AnalysisTestModel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

using analysis_test::Project;

// A storey 3 m high, 5 m long, 0.5 m thick of 18 kN/m³: 45 kN per metre of
// height, 135 kN in all, centroid at 1.5 m.
model::StoreyPanel Storey(float lowestTie = 3.0f)
{
    model::StoreyPanel p;
    p.Height = 3.0f;
    p.Width = 5.0f;
    p.Thickness = 0.5f;
    p.Masonry = analysis_test::BrickMasonry();
    p.SelfWeight = 135.0f;
    p.CentroidZ = 1.5f;
    p.LowestTieHeight = lowestTie;
    return p;
}

TEST(VerticalBending, PanelCutWeights)
{
    struct Case {
        const char *Name;
        float LowestTie;
        bool Opening;
        double Below, CentroidBelow, Above, CentroidAbove;
    };
    const Case cases[] = {
        {"Plain", 3.0f, false, 45.0, 0.5, 90.0, 2.0},
        // A 1 × 0.5 m window from 0.5 to 1.0 m, its top at the cut: taken off
        // the part below whole, 4.5 m² with moment 2.5 − 0.375.
        {"OpeningTopAtCut", 3.0f, true, 40.5, 2.125 / 4.5, 94.5,
         (1.5 * 135 - 40.5 * 2.125 / 4.5) / 94.5},
        // A tie-rod at 2.5 m: the part above is the band 1 .. 2.5 m, and the
        // 22.5 kN above the tie belong to neither.
        {"BandUpToTheTie", 2.5f, false, 45.0, 0.5, 67.5, 1.75},
    };
    for (const Case &c : cases) {
        model::StoreyPanel p = Storey(c.LowestTie);
        if (c.Opening)
            analysis_test::AddOpening(p, analysis_test::Opening(2.0f, 0.5f, 1.0f, 0.5f));
        analysis::CutWeights w;
        ASSERT_TRUE(analysis::PanelCutWeights(1.0f, p, w)) << c.Name;
        EXPECT_NEAR(w.Below, c.Below, 1e-4) << c.Name;
        EXPECT_NEAR(w.CentroidBelow, c.CentroidBelow, 1e-5) << c.Name;
        EXPECT_NEAR(w.Above, c.Above, 1e-4) << c.Name;
        EXPECT_NEAR(w.CentroidAbove, c.CentroidAbove, 1e-5) << c.Name;
    }
    // An opening along the whole length below the cut leaves no part below.
    model::StoreyPanel p = Storey();
    analysis_test::AddOpening(p, analysis_test::Opening(0.0f, 0.0f, 5.0f, 1.0f));
    analysis::CutWeights w;
    EXPECT_FALSE(analysis::PanelCutWeights(1.0f, p, w));
}

TEST(VerticalBending, GableCutsAndTrapezoidCentroid)
{
    EXPECT_FLOAT_EQ(analysis::TrapezoidCentroid(4.0f, 4.0f, 3.0f), 1.5f);
    EXPECT_FLOAT_EQ(analysis::TrapezoidCentroid(4.0f, 0.0f, 3.0f), 1.0f);
    model::StoreyPanel g = Storey(1.5f);
    g.Height = 2.0f;
    g.RidgePosition = 1.0f;
    g.SelfWeight = 45.0f; // 5·2/2·0.5·18
    analysis::CutWeights w;
    ASSERT_TRUE(analysis::TrapezoidCutWeights(0.0f, g, 1, w));
    EXPECT_EQ(w.Below, 0.0f);
    EXPECT_FLOAT_EQ(w.Above, 45.0f);
    EXPECT_FLOAT_EQ(w.CentroidAbove, 2.0f / 3.0f);
    // Band from 1 m (2.5 m wide) to the tie at 1.5 m (1.25 m wide).
    ASSERT_TRUE(analysis::TrapezoidCutWeights(1.0f, g, 0, w));
    EXPECT_FLOAT_EQ(w.Below, (5.0f + 2.5f) / 2.0f * 9.0f);
    EXPECT_FLOAT_EQ(w.Above, 0.5f * (2.5f + 1.25f) / 2.0f * 9.0f);
}

TEST(VerticalBending, HingeOffsetInTheGableUsesTheGable)
{
    model::WallModel wall;
    wall.PanelCount = 1;
    wall.StoreyPanels = {Storey(), model::StoreyPanel{}};
    wall.StoreyPanels[0].SlabLoadOnPanel = 10.0f;
    wall.StoreyPanels[0].Fcd = 1000.0f;
    wall.RoofKind = 2;
    wall.GablePanel.Fcd = 500.0f;
    wall.GablePanel.Width = 4.0f;
    wall.GablePanel.SelfWeight = 20.0f;
    wall.GablePanel.SlabLoadOnPanel = 5.0f;
    float u = 0.0f;
    // Hinge in the gable: no storey load, the roof's 25 kN, plus 5 kN given.
    ASSERT_TRUE(analysis::HingeOffset(5.0f, 1, 0, wall, u));
    EXPECT_FLOAT_EQ(u, 2.0f * 30.0f / (3.0f * 500.0f * 4.0f));
    // Hinge in the storey: its 10 kN floor and the roof's 25 kN.
    ASSERT_TRUE(analysis::HingeOffset(0.0f, 0, 0, wall, u));
    EXPECT_FLOAT_EQ(u, 2.0f * 35.0f / (3.0f * 1000.0f * 5.0f));
    wall.GablePanel.Fcd = 0.0f;
    EXPECT_FALSE(analysis::HingeOffset(5.0f, 1, 0, wall, u));
}

// One storey 3 × 5 m, 0.5 m thick, held by a ring beam, no loads, hinges on
// the faces. At a cut c the blocks weigh 45c and 45(3 − c); for a unit
// rotation of the lower block Ls = 67.5 kN·m whatever c and Lo = 67.5c, so
// α = 1/c falls to the last cut tried: s = 0.003 up to 0.2 m below the top,
// the last c with c + 2s < 2.8 m is 2.796 m: α0 = 0.357654. δx = c/2 for both
// blocks: M* = 135/9.806 = 13.7671, e* = 1, a0* = 0.357654·9.806/1.35 =
// 2.59788 m/s²; control point at the centroid, 1.5 m.
TEST(VerticalBending, OneStoreyPanelUnderARingBeam)
{
    Project p;
    analysis_test::BasicProject(p, 3.0f, 5.0f, 0.5f);
    p.Wall.StoreyPanels[0].RingBeam = -1;
    p.Options.FiniteStrengthVerticalBending = 0;
    analysis::AnalysisContext ctx = p.Context();
    ASSERT_TRUE(analysis::PreprocessModel(ctx));
    analysis::MechResult mech;
    analysis::CalcVerticalBending(ctx, 0, 0, mech, 0);
    EXPECT_TRUE(p.Dialogs.Messages.empty());
    EXPECT_NEAR(mech.Alpha0, 1.0 / 2.796, 1e-5);
    EXPECT_NEAR(mech.HingePosition, 2.796f, 1e-5);
    EXPECT_NEAR(mech.SecondBlockSize, 0.204f, 1e-5);
    EXPECT_NEAR(mech.MStar, 13.7671, 1e-3);
    EXPECT_NEAR(mech.EStar, 1.0, 1e-5);
    EXPECT_NEAR(mech.A0Star, 2.59788, 1e-3);
    EXPECT_NEAR(mech.ControlPointHeight, 1.5, 1e-5);
    EXPECT_EQ(mech.Kind, analysis::MechVerticalBendingSingle);
    EXPECT_EQ(mech.Name, " Espulsione Flessionale Verticale Singola a quota zero");
    ASSERT_GE(mech.CurvePointCount(), 2);
    EXPECT_EQ(mech.DCurve[1], 0.0f);
    EXPECT_NEAR(mech.ACurve[1], mech.Alpha0 / 1.35f, 1e-5); // no tie-rods in the span
    EXPECT_EQ(mech.ACurve.back(), 0.0f);
    EXPECT_GT(mech.AgCapacityLinear, 0.0f);
    EXPECT_TRUE(std::isfinite(mech.AgCapacityNonLinear));

    // d0* is the d* where the curve ends, after its last point was moved
    // onto a* = 0 (0.161233 m), not the d* of the step that went below zero
    // (0.161955 m); du* and the SLC capacity follow from it.
    EXPECT_NEAR(mech.DCurve.back(), 0.161233, 2e-6);
    EXPECT_EQ(mech.D0Star, mech.DCurve.back());
    EXPECT_NEAR(mech.DuStar, 0.4 * 0.161233, 1e-6);
    EXPECT_NEAR(mech.DuSlc(), 0.6 * 0.161233, 1e-6);
}

// Two storeys of 3 m under a ring beam whose masonry weighs next to nothing
// (1e-9 kN/m³), with a floor on the lower storey only. For a hinge in the
// upper storey that floor turns with the lower block about A whatever the
// hinge height, and nothing else weighs enough to count: every cut of the
// upper storey gives the same multiplier, Ls/Lo = S·(t/2 + es)/(S̄·3) with
// es = 0.1 m. A hinge in the lower storey lifts the floor with the upper
// block, which asks more. Of the equal multipliers the lowest hinge is
// kept, the one tried first: 3 m plus one step (3 m / 1000), not the last
// one at 5.796 m.
TEST(VerticalBending, EqualMultipliersKeepTheLowestHinge)
{
    Project p;
    analysis_test::BasicProject(p, 3.0f, 5.0f, 0.5f);
    model::MasonryMaterial light = analysis_test::BrickMasonry();
    light.UnitWeight = 1e-9f;
    analysis_test::SetMasonryArchive(p, light);
    analysis_test::SetFloor(p.Wall.StoreyPanels[0]);
    analysis_test::AddStorey(p, 3.0f, 5.0f, 0.5f).RingBeam = -1;
    analysis_test::SetBuildingFromWall(p);
    p.Options.FiniteStrengthVerticalBending = 0;
    analysis::AnalysisContext ctx = p.Context();
    ASSERT_TRUE(analysis::PreprocessModel(ctx));
    analysis::MechResult mech;
    analysis::CalcVerticalBending(ctx, 0, 1, mech, 0);
    EXPECT_TRUE(p.Dialogs.Messages.empty());
    const model::StoreyPanel &floor = p.Wall.StoreyPanels[0];
    ASSERT_GT(floor.SlabLoadOnPanel, 0.0f);
    EXPECT_NEAR(mech.Alpha0, floor.SlabLoadOnPanel * 0.35 / (floor.SlabLoadTotal * 3.0), 1e-6);
    EXPECT_NEAR(mech.HingePosition, 3.003f, 1e-5);
    EXPECT_NEAR(mech.SecondBlockSize, 2.997f, 1e-5);
}

// Four storeys of 3 m with ring beams on the second and the fourth.
void FourStoreysWithTwoRingBeams(Project &p)
{
    analysis_test::BasicProject(p, 3.0f, 5.0f, 0.5f);
    for (int k = 1; k < 4; ++k)
        analysis_test::AddStorey(p, 3.0f, 5.0f, 0.5f);
    analysis_test::SetBuildingFromWall(p);
    p.Wall.StoreyPanels[1].RingBeam = -1;
    p.Wall.StoreyPanels[3].RingBeam = -1;
    p.Options.FiniteStrengthVerticalBending = 0;
}

TEST(VerticalBending, SpansBetweenRingBeamsBottomUp)
{
    Project p;
    FourStoreysWithTwoRingBeams(p);
    analysis::AnalysisContext ctx = p.Context();
    ASSERT_TRUE(analysis::PreprocessModel(ctx));
    analysis::RunVerticalBendingChecks(ctx);
    ASSERT_EQ(p.State.MechCount, 2);
    EXPECT_EQ(p.State.MechResults[0].FirstPanel, 0);
    EXPECT_EQ(p.State.MechResults[0].LastPanel, 1);
    EXPECT_EQ(p.State.MechResults[1].FirstPanel, 2);
    EXPECT_EQ(p.State.MechResults[1].LastPanel, 3);
    for (int m = 0; m < 2; ++m) {
        EXPECT_EQ(p.State.MechResults[m].Kind, analysis::MechVerticalBendingMultiple);
        EXPECT_GT(p.State.MechResults[m].Alpha0, 0.0f);
    }
    EXPECT_EQ(p.Progress.Lines.back(), "VerEsp1");
}

TEST(VerticalBending, StoreyWithSideWallsGivesNoSpan)
{
    Project p;
    analysis_test::BasicProject(p, 3.0f, 5.0f, 0.5f);
    model::StoreyPanel &s = p.Wall.StoreyPanels[0];
    s.RingBeam = -1;
    analysis_test::AddSideWall(s, analysis_test::SideWall(0.0f, 3.0f, 0.4f));
    analysis::AnalysisContext ctx = p.Context();
    ASSERT_TRUE(analysis::PreprocessModel(ctx));
    analysis::RunVerticalBendingChecks(ctx);
    EXPECT_EQ(p.State.MechCount, 0);
}

// A storey under a gable held by its tie-rod, with a heavy floor: the floor
// rides on the upper block and counts in M*, while the participating weight
// of e* leaves the top storey's floor out. The fraction of the moving mass
// can never pass 1; a0* and the curve follow the fraction kept.
TEST(VerticalBending, MassFractionUnderATiedGableNeverPassesOne)
{
    Project p;
    analysis_test::BasicProject(p, 3.0f, 5.0f, 0.5f);
    analysis_test::SetFloor(p.Wall.StoreyPanels[0], 40.0f, 3.0f);
    analysis_test::SetGable(p, 1.5f);
    analysis_test::AddTie(p.Wall.GablePanel, analysis_test::ExistingTie(2.5f, 0.5f));
    analysis_test::SetBuildingFromWall(p);
    p.Options.FiniteStrengthVerticalBending = 0;
    analysis::AnalysisContext ctx = p.Context();
    ASSERT_TRUE(analysis::PreprocessModel(ctx));
    analysis::MechResult mech;
    analysis::CalcVerticalBending(ctx, 0, 0, mech, 1);
    ASSERT_GT(mech.Alpha0, 0.0f);
    EXPECT_EQ(mech.Kind, analysis::MechVerticalBendingUnderGable);
    EXPECT_GT(mech.EStar, 0.0f);
    EXPECT_LE(mech.EStar, 1.0f);
    const float fc = p.Wall.StoreyPanels[0].Masonry.ConfidenceFactor;
    EXPECT_NEAR(mech.A0Star, mech.Alpha0 * 9.806f / (mech.EStar * fc), 1e-4);
}

TEST(VerticalBending, NoBuildingHeightIsNoMechanism)
{
    Project p;
    analysis_test::BasicProject(p, 3.0f, 5.0f, 0.5f);
    p.Wall.StoreyPanels[0].RingBeam = -1;
    analysis::AnalysisContext ctx = p.Context();
    ASSERT_TRUE(analysis::PreprocessModel(ctx));
    p.Seismic.NtcInput.BuildingHeight = 0.0f;
    analysis::MechResult mech;
    analysis::CalcVerticalBending(ctx, 0, 0, mech, 0);
    EXPECT_EQ(mech.Alpha0, 0.0f);
    EXPECT_EQ(mech.A0Star, 0.0f);
}

} // namespace
