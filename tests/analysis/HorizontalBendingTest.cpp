#include "analysis/HorizontalBending.h"
#include "analysis/AnalysisRun.h"
#include "analysis/HorizontalBendingGeometry.h"

#include "AnalysisTestModel.h"
#include "seismic/SeismicSync.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

using analysis_test::Project;

// A strip 6 m long, 3 m high, 0.4 m thick with a 1.5 m band, masonry 18
// kN/m³ and FC 1.35, no loads, openings or ties, between side walls whose
// entered thrusts are 12 and 8 kN; building 3 m high.
model::StoreyPanel SixMetreStrip()
{
    model::StoreyPanel s;
    s.Width = 6.0f;
    s.Height = 3.0f;
    s.Thickness = 0.4f;
    s.WedgeHeight = 1.5f;
    s.Masonry = analysis_test::BrickMasonry();
    s.Fcd = 888.9f;
    s.SideWallCount = 2;
    s.SideWalls.resize(2);
    s.SideWalls[0].Thrust = 12.0f;
    s.SideWalls[1].Thrust = 8.0f;
    return s;
}

void SetStrip(Project &p, const model::StoreyPanel &strip)
{
    analysis_test::BasicProject(p);
    p.Seismic.NtcInput.BuildingHeight = 3.0f;
    seismic::CopyNtcParams(p.Seismic);
    p.Options.FiniteStrengthHorizontalBending = 0;
    p.Wall.BendingStrips = {strip, model::StoreyPanel{}};
    p.Wall.StripCount = 1;
}

// Blocks W = 5.4·x kN with centroids at 2x/3 from their walls; for a unit
// rotation of block 1, Mov = 3.6·x1·L and Mst = N·t·L/x2, so α =
// N·t / (3.6·x1·x2), smallest at the middle: 8·0.4/(3.6·9) = 0.098765.
// δ = 2/3 for both blocks: ΣPδ = 21.6, ΣPδ² = 14.4, M* = 21.6²/(14.4·9.806)
// = 3.30410, e* = 9.806·M*/32.4 = 1, a0* = 0.098765·9.806/1.35 = 0.71740.
TEST(HorizontalBending, SixMetreStripWithEnteredThrustsBendsAtItsMiddle)
{
    Project p;
    SetStrip(p, SixMetreStrip());
    analysis::AnalysisContext ctx = p.Context();
    analysis::MechResult mech;
    analysis::CalcHorizontalBending(ctx, 0, mech);
    EXPECT_TRUE(p.Dialogs.Messages.empty());
    EXPECT_NEAR(mech.Alpha0, 0.0987654, 1e-6);
    EXPECT_NEAR(mech.HingePosition, 3.0f, 1e-6);
    EXPECT_NEAR(mech.SecondBlockSize, 3.0f, 1e-6);
    EXPECT_NEAR(mech.MStar, 3.30410, 1e-4);
    EXPECT_NEAR(mech.EStar, 1.0, 1e-5);
    EXPECT_NEAR(mech.A0Star, 0.717401, 1e-5);
    EXPECT_NEAR(mech.ControlPointHeight, 3.0, 1e-5); // Xc, along the strip
    EXPECT_NEAR(mech.PsiZ, 0.5, 1e-6);               // (3 − 1.5) / 3
    EXPECT_EQ(mech.Kind, analysis::MechHorizontalBending);
    EXPECT_EQ(mech.Name.rfind(" Espulsione Flessionale Orizzontale", 0), 0u);
    // The curve starts at rotation 0 with α/(e*·FC) and no displacement, and
    // ends on a* = 0.
    ASSERT_GE(mech.CurvePointCount(), 2);
    EXPECT_EQ(mech.DCurve[1], 0.0f);
    EXPECT_NEAR(mech.ACurve[1], 0.0987654 / 1.35, 1e-6);
    EXPECT_EQ(mech.ACurve.back(), 0.0f);
    // The entered thrusts stay as they are.
    EXPECT_EQ(p.Wall.BendingStrips[0].SideWalls[0].Thrust, 12.0f);
}

// Loads on the top of the strip, D distributed and S from the slab, spread
// as q = (D + S)/L = 6 kN/m, act at the middle of each block: Mov = x1·L·
// (3.6 + q/2) keeps the hinge at the middle, α = 3.2/(9·6.6) = 0.053872.
// With δq = 1/2 they join the mass: ΣPδ = 3q + 21.6 = 39.6, ΣPδ² = 1.5q +
// 14.4 = 23.4, g·M* = 39.6²/23.4 = 67.0154. e* divides by W1 + W2 + S only,
// so the distributed load lifts e* past 1 (and lowers a0*, the safe side).
TEST(HorizontalBending, TopLoadsJoinTheMassButOnlyTheSlabLoadCountsInEStar)
{
    const struct {
        float D, S, MStar, EStar, Alpha;
    } cases[] = {
        {0.0f, 0.0f, 3.30410f, 1.0f, 0.0987654f},
        {36.0f, 0.0f, 6.83412f, 2.06838f, 0.0538721f},  // 67.0154 / 32.4
        {18.0f, 18.0f, 6.83412f, 1.32967f, 0.0538721f}, // 67.0154 / 50.4
        {0.0f, 36.0f, 6.83412f, 0.979757f, 0.0538721f}, // 67.0154 / 68.4
    };
    for (const auto &c : cases) {
        Project p;
        model::StoreyPanel strip = SixMetreStrip();
        strip.DistributedLoadTotal = c.D;
        strip.SlabLoadTotal = c.S;
        SetStrip(p, strip);
        analysis::AnalysisContext ctx = p.Context();
        analysis::MechResult mech;
        analysis::CalcHorizontalBending(ctx, 0, mech);
        EXPECT_NEAR(mech.HingePosition, 3.0f, 1e-6) << c.D << " " << c.S;
        EXPECT_NEAR(mech.Alpha0, c.Alpha, 1e-6) << c.D << " " << c.S;
        EXPECT_NEAR(mech.MStar, c.MStar, 1e-4) << c.D << " " << c.S;
        EXPECT_NEAR(mech.EStar, c.EStar, 1e-5) << c.D << " " << c.S;
        EXPECT_NEAR(mech.A0Star, c.Alpha * 9.806f / (c.EStar * 1.35f), 1e-5) << c.D << " " << c.S;
    }
}

TEST(HorizontalBending, NoArchThrustStopsBeforeTheSearch)
{
    for (std::int16_t confined : {std::int16_t{1}, std::int16_t{0}}) {
        Project p;
        model::StoreyPanel strip = SixMetreStrip();
        strip.Confined = confined;
        strip.SideWalls[1].Thrust = 0.0f; // N = 0 when not confined
        SetStrip(p, strip);
        analysis::AnalysisContext ctx = p.Context();
        analysis::MechResult mech;
        analysis::CalcHorizontalBending(ctx, 0, mech);
        ASSERT_EQ(p.Dialogs.Messages.size(), 1u);
        EXPECT_EQ(p.Dialogs.Messages[0].Text, analysis::HorizontalThrustErrorText);
        EXPECT_EQ(mech.Alpha0, 0.0f);
        EXPECT_EQ(mech.Kind, 0);
        EXPECT_TRUE(mech.Name.empty());
    }
}

TEST(HorizontalBending, RoofThrustBeyondTheArchGivesNoMechanism)
{
    Project p;
    model::StoreyPanel strip = SixMetreStrip();
    strip.RoofThrust = 600.0f;
    SetStrip(p, strip);
    analysis::AnalysisContext ctx = p.Context();
    analysis::MechResult mech;
    analysis::CalcHorizontalBending(ctx, 0, mech);
    ASSERT_EQ(p.Dialogs.Messages.size(), 1u);
    EXPECT_EQ(p.Dialogs.Messages[0].Text, analysis::HorizontalNoConvergenceText);
    EXPECT_EQ(mech.Alpha0, 0.0f);
    EXPECT_EQ(mech.FirstPanel, 0);
}

// L/500 = 0.000495 rounds to 0.0005, so the last hinge positions reach and
// pass the right end (x1 = 0.2475 at the 495th): they are skipped, not
// evaluated with a block of no or negative length, and no empty message box
// is shown.
TEST(HorizontalBending, ShortStripSkipsHingesPastItsEnd)
{
    Project p;
    model::StoreyPanel strip = SixMetreStrip();
    strip.Width = 0.2475f;
    SetStrip(p, strip);
    analysis::AnalysisContext ctx = p.Context();
    analysis::MechResult mech;
    analysis::CalcHorizontalBending(ctx, 0, mech);
    for (const auto &m : p.Dialogs.Messages)
        EXPECT_FALSE(m.Text.empty());
    EXPECT_GT(mech.Alpha0, 0.0f);
    EXPECT_GT(mech.SecondBlockSize, 0.0f);
    EXPECT_LT(mech.HingePosition, 0.2475f);
    EXPECT_TRUE(std::isfinite(mech.A0Star));
}

TEST(HorizontalBending, DegenerateStripIsNoMechanism)
{
    for (int which = 0; which < 2; ++which) {
        Project p;
        model::StoreyPanel strip = SixMetreStrip();
        if (which == 0)
            strip.Thickness = 0.0f;
        else
            strip.Masonry.UnitWeight = 0.0f;
        SetStrip(p, strip);
        analysis::AnalysisContext ctx = p.Context();
        analysis::MechResult mech;
        analysis::CalcHorizontalBending(ctx, 0, mech);
        EXPECT_EQ(mech.Alpha0, 0.0f) << which;
        EXPECT_EQ(mech.A0Star, 0.0f) << which;
        EXPECT_EQ(mech.AgCapacityLinear, 0.0f) << which;
    }
}

TEST(HorizontalBending, ArchThrustFromSideWallsAndSpandrel)
{
    // h 3, bi 0, bs 2, ts 0.3, γ 18, Ps 10, es 0.1:
    // (0.1 + 0.3)·10 + 3·0.3·18·0.15 = 6.43 kN·m.
    model::SideWallRecord sw;
    sw.Height = 3.0f;
    sw.UpperBase = 2.0f;
    sw.Thickness = 0.3f;
    sw.SlabLoad = 10.0f;
    sw.LoadArm = 0.1f;
    EXPECT_NEAR(analysis::CalcMomentTerm(sw, 18.0f), 6.43f, 1e-5);

    model::StoreyPanel strip = SixMetreStrip();
    strip.ComputeThrust = 1.0f;
    strip.SideWalls[0] = sw;
    strip.SideWalls[1] = sw;
    strip.SideWalls[1].SlabLoad = 0.0f; // 2.43 kN·m
    // Divided by the height of the blocks' centroid, 3 − 1.5/3 = 2.5 m.
    EXPECT_NEAR(analysis::StripWedges(strip), 2.43f / 2.5f, 1e-6);
    EXPECT_NEAR(strip.SideWalls[0].Thrust, 6.43f / 2.5f, 1e-6);

    struct Spandrel {
        std::vector<float> Tops;
        float Hs;
    };
    for (const Spandrel &c : {Spandrel{{2.2f, 2.5f}, 0.5f}, Spandrel{{1.8f}, 1.0f},
                              Spandrel{{}, 1.0f}, Spandrel{{3.0f}, 0.0f}}) {
        model::StoreyPanel s = SixMetreStrip();
        for (float top : c.Tops)
            analysis_test::AddOpening(s, analysis_test::Opening(1.0f, top - 1.0f, 1.0f, 1.0f));
        EXPECT_NEAR(analysis::StripSpandrel(s), 888.9f * 0.5f * 0.4f * c.Hs, 1e-3);
    }
}

// Block 1 of x1 = 3 in the 6 m strip: crack from (0, 3) to (3, 1.5), slope
// 0.5.
TEST(HorizontalBending, OpeningAreasCutByTheCrack)
{
    struct Case {
        const char *Name;
        float X, Sill, Width, Height;
        double Area, Centroid;
    };
    const Case cases[] = {
        // Top at 1.5, below the crack at both edges.
        {"Below", 2.0f, 0.5f, 1.0f, 1.0f, 0.0, 0.0},
        // Sill at 2.9, above the crack (2.5 and 2.0) at both edges.
        {"Above", 1.0f, 2.9f, 1.0f, 0.1f, 0.1, 1.5},
        // Crack 2.5 to 2.0 through both vertical edges, top 2.8: heights
        // 0.3 and 0.8, area 0.55, centroid 1 + (0.3 + 1.6)/3.3.
        {"BothEdges", 1.0f, 1.0f, 1.0f, 1.8f, 0.55, 1.0 + 1.9 / 3.3},
        // Top at 2.2 crosses the crack at x = 1.6: triangle of height 0.2
        // (top − 2.0) and width 0.4 to the right edge.
        {"TopEdge", 1.0f, 1.0f, 1.0f, 1.2f, 0.04, 2.0 - 0.4 / 3.0},
    };
    for (const Case &c : cases) {
        float area = -1, centroid = -1;
        analysis::InclinedCutArea(1.5f, 3.0f, 3.0f, 6.0f,
                                  analysis_test::Opening(c.X, c.Sill, c.Width, c.Height), area,
                                  centroid, 1);
        EXPECT_NEAR(area, c.Area, 1e-5) << c.Name;
        EXPECT_NEAR(centroid, c.Centroid, 1e-5) << c.Name;
    }
    // Sill exactly at the crack height of the right edge (2.0): the sill case
    // meets the case of both edges crossed.
    float a1 = 0, c1 = 0, a2 = 0, c2 = 0;
    analysis::InclinedCutArea(1.5f, 3.0f, 3.0f, 6.0f,
                              analysis_test::Opening(1.0f, 2.0f, 1.0f, 0.8f), a1, c1, 1);
    analysis::InclinedCutArea(1.5f, 3.0f, 3.0f, 6.0f,
                              analysis_test::Opening(1.0f, 1.999f, 1.0f, 0.801f), a2, c2, 1);
    EXPECT_NEAR(a1, a2, 1e-3);
    EXPECT_NEAR(c1, c2, 1e-3);
}

TEST(HorizontalBending, DriverTriesOnlyStripsBetweenTwoSideWallsWithABand)
{
    Project p;
    model::StoreyPanel held = SixMetreStrip();
    held.RingBeam = -1;
    model::StoreyPanel oneWall = SixMetreStrip();
    oneWall.SideWallCount = 1;
    analysis_test::BasicProject(p);
    p.Seismic.NtcInput.BuildingHeight = 3.0f;
    seismic::CopyNtcParams(p.Seismic);
    p.Wall.BendingStrips = {oneWall, SixMetreStrip(), held, model::StoreyPanel{}};
    p.Wall.StripCount = 3;
    analysis::AnalysisContext ctx = p.Context();
    analysis::RunHorizontalBendingChecks(ctx);
    ASSERT_EQ(p.State.MechCount, 1);
    EXPECT_EQ(p.State.MechResults[0].FirstPanel, 1);
    EXPECT_EQ(p.Progress.Lines, std::vector<std::string>{"VerEsp2"});
}

} // namespace
