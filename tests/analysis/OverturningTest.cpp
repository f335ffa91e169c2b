#include "analysis/Overturning.h"
#include "analysis/OverturningFixture.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/AnalysisOptions.h"
#include "model/ModelState.h"
#include "model/Session.h"
#include "model/UserDialogs.h"
#include "seismic/SeismicRecords.h"
#include "texts/UiTexts.h"

namespace
{

using analysis_test::Fixture;

void ExpectRel(float actual, double expected, double rel = 1e-5)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * rel + 1e-7) << "expected " << expected;
}

// One storey 3 m × 0.5 m, 150 kN with its centroid at mid-height, hinge on
// the outer face: Mst = 150·0.25, Mov = 150·1.5, α0 = 1/6, e* = 1,
// M* = 75²/(g·37.5), a0* = α0·g/1.35. The block tips over the hinge when
// θ passes atan(0.25/1.5) = 0.16515: 166 steps, d0* = 1.5·sin(0.166).
TEST(Overturning, OneStoreyExample)
{
    Fixture f;
    f.SetStoreys(1);
    const analysis::MechResult &m = f.Verify(0, 0);
    ExpectRel(m.StabilisingMoment, 37.5);
    ExpectRel(m.OverturningMoment, 225.0);
    ExpectRel(m.Alpha0, 1.0 / 6.0);
    ExpectRel(m.MStar, 15.296758);
    ExpectRel(m.EStar, 1.0);
    ExpectRel(m.A0Star, 1.2106173);
    ExpectRel(m.ControlPointHeight, 1.5);
    EXPECT_EQ(m.PsiZ, 0.0f);
    EXPECT_EQ(m.ActivationLevel, 0.0f);
    EXPECT_EQ(m.Kind, analysis::MechOverturningSingle);
    EXPECT_EQ(m.Name, "Ribaltamento Singola Parete  a quota zero");
    ASSERT_EQ(m.CurvePointCount(), 166);
    ExpectRel(m.ACurve[1], 0.1226956);
    ExpectRel(m.DCurve[1], 0.0015);
    EXPECT_EQ(m.ACurve[166], 0.0f);
    ExpectRel(m.DCurve[166], 0.2465985, 2e-5);
    ExpectRel(m.D0Star, 0.247858);
    ExpectRel(m.DuStar, 0.0991432);
    ExpectRel(m.DsStar, 0.4 * 0.0991432);
    ExpectRel(m.DuSlc(), 0.247858);
    // Ground-level demands and their ratios to a0*.
    EXPECT_EQ(m.AccDemandSlvHeight, 0.0f);
    EXPECT_GT(m.AccDemandSlvGround, 0.0f);
    ExpectRel(m.AccRatioSlvGround, m.AccDemandSlvGround / 1.2106173);
    // The non-linear check ran: SLV period at ds* on the curve.
    EXPECT_GT(m.Ts, 0.0f);
    EXPECT_GT(m.AsStar, 0.0f);
    EXPECT_GT(m.AgCapacityLinear, 0.0f);
    EXPECT_TRUE(f.Dialogs.Messages.empty());
}

struct SecantCase {
    const char *Edition;
    double Ds, As, Ts, AuSlc, TsSlc;
};

// The one-storey example's curve is a* = cot(φ + θ)/1.35, d* = 1.5·sin θ,
// interpolated linearly between the steps. NTC 2008: ds = 0.16·d0*, and the
// SLC capacity d0* lies beyond the last point, so a* = 0 there and TsSlc = 0.
// NTC 2018: ds = 0.4·d0*, SLC at 0.6·d0*, periods 0.84·2π·√(d/(a·g)) and
// TsSlc = T'·1.56/1.68.
const SecantCase kSecantCases[] = {
    {"NTC08", 0.039657280, 0.103410301, 1.24254889, 0.0, 0.0},
    {"NTC18", 0.099143200, 0.073577596, 1.95646408, 0.048842704, 2.73089984},
};

class OverturningSecant : public ::testing::TestWithParam<SecantCase>
{
};

TEST_P(OverturningSecant, NonLinearStageOfOneStorey)
{
    const SecantCase &c = GetParam();
    Fixture f(c.Edition);
    f.SetStoreys(1);
    const analysis::MechResult &m = f.Verify(0, 0);
    ExpectRel(m.DsStar, c.Ds, 2e-5);
    ExpectRel(m.AsStar, c.As, 2e-5);
    ExpectRel(m.Ts, c.Ts, 2e-5);
    EXPECT_EQ(m.SlvPeriodCopy(), m.Ts);
    ExpectRel(m.AuSlc(), c.AuSlc, 2e-5);
    ExpectRel(m.TsSlc(), c.TsSlc, 2e-5);
    EXPECT_EQ(m.SlcPeriodCopy(), m.TsSlc());
    // a*(ds) > 0: the SLV demand curve starts at ag·S.
    ExpectRel(m.SeSlv(0), 0.24);
}

INSTANTIATE_TEST_SUITE_P(Editions, OverturningSecant, ::testing::ValuesIn(kSecantCases),
                         [](const auto &info) { return std::string(info.param.Edition); });

TEST(Overturning, Ec8TakesItsBuildingHeightAndStoresNoDemandCurves)
{
    // Eurocode 8 input confirmed, the Italian one not: ψ(Z) of the raised
    // storey is 3 / 12 from the EC8 building height; du*, ds* and the SLC
    // capacity follow the 2008 rules; the periods are computed but the
    // demand curves are left as they were.
    Fixture f("EC8");
    f.SetStoreys(2);
    f.Seismic.NtcActive = 0;
    f.Seismic.Ec8Active = -1;
    f.Seismic.Ec8Input.BuildingHeight = 12.0f;
    const analysis::MechResult &m = f.Verify(1, 1);
    ExpectRel(m.PsiZ, 0.25);
    ExpectRel(m.DuStar, 0.4 * m.D0Star);
    ExpectRel(m.DsStar, 0.16 * m.D0Star);
    EXPECT_EQ(m.DuSlc(), m.D0Star);
    ExpectRel(m.Ts, 1.24254889, 2e-5); // the one-storey curve, 2π
    EXPECT_EQ(m.SeSlv(0), 0.0f);
    EXPECT_EQ(m.SdeSlv(499), 0.0f);
    EXPECT_TRUE(f.Dialogs.Messages.empty());
}

TEST(Overturning, FiniteCompressiveStrengthMovesTheHinge)
{
    // u = 2·150 / (3·1000·5) = 0.02 m: lever 0.23, α0 = 0.23·150/225.
    Fixture f;
    f.SetStoreys(1);
    f.Options.FiniteStrengthOverturning = -1;
    const analysis::MechResult &m = f.Verify(0, 0);
    ExpectRel(m.StabilisingMoment, 34.5);
    ExpectRel(m.Alpha0, 0.15333333);
    ExpectRel(m.A0Star, 0.15333333 * 9.806 / 1.35);
    // The block now tips at atan(0.23/1.5) = 0.15221: 153 steps.
    EXPECT_EQ(m.CurvePointCount(), 153);
}

// Storey 1 (0.4 m thick, 0.1 m further in) carries a floor (20 kN on the
// panel of 30 kN, 0.1 m in) and one side wall (wedge 40 kN at 0.5 m from
// the facade, 2 m up; floor 10 kN at 1 m).
void AddUpperStoreyWithSideWall(Fixture &f)
{
    model::StoreyPanel &p = f.Wall.StoreyPanels[1];
    p.Thickness = 0.4f;
    p.OrthogonalOffset = 0.1f;
    p.SelfWeight = 120.0f;
    p.SlabLoadOnPanel = 20.0f;
    p.SlabLoadTotal = 30.0f;
    p.SlabEccentricity = 0.1f;
    model::SideWallRecord wall;
    wall.WedgeWeight = 40.0f;
    wall.CentroidX = 0.5f;
    wall.CentroidZ = 2.0f;
    wall.SlabLoad = 10.0f;
    wall.HalfFloorLength = 2.0f;
    p.SideWallCount = 1;
    p.SideWalls = {wall};
}

TEST(Overturning, TwoStoreysWithSideWall)
{
    Fixture f;
    f.SetStoreys(2);
    AddUpperStoreyWithSideWall(f);
    analysis::RunOverturningChecks(f.Ctx);
    ASSERT_EQ(f.State.MechCount, 2);

    // Storey 1 alone, raised: lever arms from its own face.
    const analysis::MechResult &top = f.State.MechResults[0];
    EXPECT_EQ(top.FirstPanel, 1);
    EXPECT_EQ(top.LastPanel, 1);
    EXPECT_EQ(top.Kind, analysis::MechOverturningOneSideWall);
    ExpectRel(top.StabilisingMoment, 80.0);
    ExpectRel(top.OverturningMoment, 350.0);
    ExpectRel(top.ActivationLevel, 3.0);
    ExpectRel(top.PsiZ, 0.3);
    EXPECT_GT(top.AccDemandSlvHeight, 0.0f);
    EXPECT_EQ(top.Name, "Ribaltamento Singola Parete  con coinvolgimento una delle pareti "
                        "ortogonali a quota sopra elevata");

    // Both storeys: Mst = 150·0.25 + 120·0.3 + 20·0.4 + 40·1 + 10·1.5,
    // Mov = 150·1.5 + 120·4.5 + 30·6 + 40·5; the side wall's floor is in the
    // mass and in Mz but not in N = 330.
    const analysis::MechResult &all = f.State.MechResults[1];
    EXPECT_EQ(all.FirstPanel, 0);
    EXPECT_EQ(all.LastPanel, 1);
    EXPECT_EQ(all.Kind, analysis::MechOverturningOneSideWall);
    ExpectRel(all.StabilisingMoment, 136.5);
    ExpectRel(all.OverturningMoment, 1145.0);
    ExpectRel(all.Alpha0, 0.11921397);
    ExpectRel(all.MStar, 27.580445);
    ExpectRel(all.EStar, 0.8195571);
    ExpectRel(all.A0Star, 1.056589);
    ExpectRel(all.ControlPointHeight, 1145.0 / 330.0);
    EXPECT_EQ(all.PsiZ, 0.0f);
    EXPECT_GT(all.CurvePointCount(), 1);
}

TEST(Overturning, Ntc18TakesTotalsInMassAndWeight)
{
    // Same wall under NTC 2018: the floor's total is in the mass and Nm = 340;
    // α0 does not change.
    Fixture f("NTC18");
    f.SetStoreys(2);
    AddUpperStoreyWithSideWall(f);
    const analysis::MechResult &m = f.Verify(0, 1);
    ExpectRel(m.Alpha0, 0.11921397);
    ExpectRel(m.MStar, 28.43498);
    ExpectRel(m.EStar, 0.8200983);
}

// Gable 5 m × 2 m × 0.4 m on a one-storey wall: 36 kN at 2/3 m, roof 10 kN
// on the gable (12 kN total) 0.05 m in, at mid-height; its own masonry
// (FC 1.2) and strength; offset 0.05 m.
void AddGable(Fixture &f)
{
    f.Wall.RoofKind = 2;
    f.Wall.StoreyPanels[1].Height = 2.0f; // the pre-processing's sentinel height
    model::StoreyPanel &g = f.Wall.GablePanel;
    g.ShapeKind = 2;
    g.BaseZ = 3.0f;
    g.Height = 2.0f;
    g.Width = 5.0f;
    g.Thickness = 0.4f;
    g.OrthogonalOffset = 0.05f;
    g.SelfWeight = 36.0f;
    g.CentroidZ = 2.0f / 3.0f;
    g.SlabLoadOnPanel = 10.0f;
    g.SlabLoadTotal = 12.0f;
    g.SlabEccentricity = 0.05f;
    g.Fcd = 1000.0f;
    g.Masonry.ConfidenceFactor = 1.2f;
}

TEST(Overturning, GableWithFiniteStrength)
{
    Fixture f;
    f.SetStoreys(1);
    AddGable(f);
    f.Options.FiniteStrengthOverturning = -1;
    analysis::RunOverturningChecks(f.Ctx);
    ASSERT_EQ(f.State.MechCount, 2);
    const analysis::MechResult &m = f.State.MechResults[0];
    EXPECT_EQ(m.FirstPanel, 1);
    EXPECT_EQ(m.LastPanel, 1);
    EXPECT_EQ(m.Name, "Ribaltamento Timpano");
    EXPECT_EQ(m.Kind, analysis::MechOverturningSingle);
    // u = 2·46/(3·1000·5) from the gable's own strength and length.
    ExpectRel(m.StabilisingMoment, 11.717867);
    ExpectRel(m.OverturningMoment, 36.0);
    ExpectRel(m.Alpha0, 0.3254963);
    ExpectRel(m.MStar, 4.5341157);
    ExpectRel(m.EStar, 0.9665552);
    ExpectRel(m.A0Star, 2.7518835); // FC of the gable
    ExpectRel(m.PsiZ, 0.3);
    ExpectRel(m.ActivationLevel, 3.0);
    ExpectRel(m.ControlPointHeight, 34.0 / 46.0);

    // The storey below is measured against the height under the gable.
    const analysis::MechResult &storey = f.State.MechResults[1];
    EXPECT_EQ(storey.FirstPanel, 0);
    EXPECT_EQ(storey.Name, "Ribaltamento Singola Parete  a quota zero");
}

struct KindCase {
    const char *Name;
    std::vector<std::int16_t> SideWalls; // side-wall count of each storey, bottom-up
    std::int16_t First;
    std::int16_t Kind;
    const char *Text;
};

const KindCase kKindCases[] = {
    {"OneStoreyNone", {0}, 0, 0, "Ribaltamento Singola Parete  a quota zero"},
    {"OneStoreyTwoSideWalls",
     {2},
     0,
     2,
     "Ribaltamento Singola Parete  con coinvolgimento una delle pareti ortogonali a quota zero"},
    {"OneStoreyThreeSideWalls",
     {3},
     0,
     3,
     "Ribaltamento Singola Parete  con coinvolgimento di entrambe le pareti ortogonali a quota "
     "zero"},
    // Four or more side walls leave the kind to the other storeys.
    {"OneStoreyFourSideWalls", {4}, 0, 0, "Ribaltamento Singola Parete  a quota zero"},
    {"SeveralStoreysFour", {0, 4}, 0, 1, "Ribaltamento Pareti Multipla  a quota zero"},
    // Once 3, it stays 3 whatever the storeys above.
    {"ThreeThenOne",
     {3, 1},
     0,
     3,
     "Ribaltamento Singola Parete  con coinvolgimento di entrambe le pareti ortogonali a quota "
     "zero"},
    {"OneThenThree",
     {1, 3},
     0,
     3,
     "Ribaltamento Singola Parete  con coinvolgimento di entrambe le pareti ortogonali a quota "
     "zero"},
    {"RaisedStorey", {1, 0}, 1, 0, "Ribaltamento Singola Parete  a quota sopra elevata"},
};

class OverturningKinds : public ::testing::TestWithParam<KindCase>
{
};

TEST_P(OverturningKinds, KindAndNameFromSideWalls)
{
    const KindCase &c = GetParam();
    Fixture f;
    f.SetStoreys(static_cast<int>(c.SideWalls.size()));
    for (std::size_t k = 0; k < c.SideWalls.size(); ++k) {
        model::StoreyPanel &p = f.Wall.StoreyPanels[k];
        p.SideWallCount = c.SideWalls[k];
        p.SideWalls.assign(static_cast<std::size_t>(c.SideWalls[k]), model::SideWallRecord{});
    }
    const analysis::MechResult &m =
        f.Verify(c.First, static_cast<std::int16_t>(c.SideWalls.size() - 1));
    EXPECT_EQ(m.Kind, c.Kind);
    EXPECT_EQ(m.Name, c.Text);
}

INSTANTIATE_TEST_SUITE_P(SideWalls, OverturningKinds, ::testing::ValuesIn(kKindCases),
                         [](const auto &info) { return std::string(info.param.Name); });

TEST(Overturning, PitchedRoofThrust)
{
    // Pitched roof at the top of a one-storey wall: 20 kN of its own (no
    // lever), 10 kN of roof load on the wall's mid-plane, 5 kN of thrust at
    // 3 m. Mst = 37.5 + 10·0.25 - 3·5, Mov = 225 + 10·3, N = 180,
    // Mz = 225 + 20·3.5 + 10·3.
    Fixture f;
    f.SetStoreys(1);
    f.Wall.RoofKind = 1;
    model::StoreyPanel &g = f.Wall.GablePanel;
    g.ShapeKind = 1;
    g.BaseZ = 3.0f;
    g.Thickness = 0.5f;
    g.SelfWeight = 20.0f;
    g.CentroidZ = 0.5f;
    g.SlabLoadOnPanel = 10.0f;
    g.SlabLoadTotal = 10.0f;
    g.RoofThrust = 5.0f;
    const analysis::MechResult &m = f.Verify(0, 0);
    ExpectRel(m.StabilisingMoment, 25.0);
    ExpectRel(m.OverturningMoment, 255.0);
    ExpectRel(m.Alpha0, 25.0 / 255.0);
    ExpectRel(m.ControlPointHeight, 325.0 / 180.0);
    // The thrust goes on along the curve: the block tips before the one
    // without roof (166 steps), with a* at the first step
    // (150·r·cos(φ+θ) + 10·r'·cos(φ'+θ) - 5·r'·sin(φ'+θ)) / Mo(θ) / (FC·e*).
    EXPECT_LT(m.CurvePointCount(), 166);
    EXPECT_GT(m.CurvePointCount(), 1);
    const double th = 0.001;
    const double ms = 150 * (0.25 * std::cos(th) - 1.5 * std::sin(th)) +
                      10 * (0.25 * std::cos(th) - 3.0 * std::sin(th)) -
                      5 * (3.0 * std::cos(th) + 0.25 * std::sin(th));
    const double mo = 150 * (1.5 * std::cos(th) + 0.25 * std::sin(th)) +
                      10 * (3.0 * std::cos(th) + 0.25 * std::sin(th));
    ExpectRel(m.ACurve[1], ms / mo / (1.35 * m.EStar), 2e-5);
}

TEST(Overturning, RingBeamsStopTheFamily)
{
    Fixture f;
    f.SetStoreys(1);
    AddGable(f);
    f.Wall.GablePanel.RingBeam = -1;
    analysis::RunOverturningChecks(f.Ctx);
    EXPECT_EQ(f.State.MechCount, 0);

    // Three storeys, ring beam on storey 1 only: storey 2 alone.
    Fixture g;
    g.SetStoreys(3);
    g.Wall.StoreyPanels[1].RingBeam = -1;
    analysis::RunOverturningChecks(g.Ctx);
    ASSERT_EQ(g.State.MechCount, 1);
    EXPECT_EQ(g.State.MechResults[0].FirstPanel, 2);

    // No ring beam: n records, top storey alone first, whole wall last.
    Fixture h;
    h.SetStoreys(3);
    analysis::RunOverturningChecks(h.Ctx);
    ASSERT_EQ(h.State.MechCount, 3);
    EXPECT_EQ(h.State.MechResults[0].FirstPanel, 2);
    EXPECT_EQ(h.State.MechResults[2].FirstPanel, 0);
    EXPECT_EQ(h.State.MechResults[2].Kind, analysis::MechOverturningMultiple);
    EXPECT_EQ(h.State.MechResults[2].Name, "Ribaltamento Pareti Multipla  a quota zero");
}

TEST(Overturning, TieModes)
{
    Fixture f;
    f.SetStoreys(2);
    analysis::MechResult scratch;
    float moment = -123.0f;
    // Mode 2 with an upper storey beyond the wall: the block stops at the top.
    EXPECT_TRUE(
        analysis::CalcOverturning(f.Ctx, 0, 6, scratch, 0, analysis::OverturningTieFactor, moment));
    EXPECT_EQ(scratch.LastPanel, 1);
    // αreq = FC·e*·max(SLV demands)/g; e* = 1 for two equal storeys.
    const float alphaReq = 1.35f * scratch.EStar *
                           std::max(scratch.AccDemandSlvGround, scratch.AccDemandSlvHeight) /
                           9.806f;
    ExpectRel(f.State.TieForceMultiplier, alphaReq);
    EXPECT_EQ(moment, -123.0f);
    // A lower storey beyond the wall has no block at all.
    analysis::MechResult none;
    EXPECT_FALSE(
        analysis::CalcOverturning(f.Ctx, 5, 6, none, 0, analysis::OverturningTieFactor, moment));
    EXPECT_EQ(none.Alpha0, 0.0f);

    // Mode 1 with the multiplier just set: m·Mov - Mst, design multiplier m.
    analysis::MechResult tie;
    ASSERT_TRUE(
        analysis::CalcOverturning(f.Ctx, 1, 1, tie, 0, analysis::OverturningTieDesign, moment));
    ExpectRel(moment, alphaReq * 225.0 - 37.5);
    ExpectRel(f.Wall.StoreyPanels[1].DesignAlpha, alphaReq);

    // A negative multiplier asks for nothing: the moment stays.
    f.State.TieForceMultiplier = -1.0f;
    moment = 5.0f;
    ASSERT_TRUE(
        analysis::CalcOverturning(f.Ctx, 1, 1, tie, 0, analysis::OverturningTieDesign, moment));
    EXPECT_EQ(moment, 5.0f);
    EXPECT_EQ(f.Wall.StoreyPanels[1].DesignAlpha, 0.0f);
}

TEST(Overturning, GableTieDesignLeavesItsOwnTiesOut)
{
    // The gable of AddGable with a tie of 50 kN at 1 m, mode 1 with no
    // multiplier set. Without the tie: Mst = 36·0.25 + 10·0.3 = 12,
    // Mov = 36·2/3 + 12·1 = 36; e* = 8.5²/(1.625·46). The SLV demand at
    // ground 0.2·g·1.2/2 exceeds the one at height 0.6·g·0.3·1.2/2, so
    // αreq = 1.2·e*·0.12 with the gable's FC (the top sentinel has none).
    Fixture f;
    f.SetStoreys(1);
    AddGable(f);
    model::TieRecord tie;
    tie.Y = 1.0f;
    tie.DesignForceLimit = 50.0f;
    f.Wall.GablePanel.TieCount = 1;
    f.Wall.GablePanel.Ties = {tie};
    analysis::MechResult scratch;
    float moment = 0.0f;
    ASSERT_TRUE(
        analysis::CalcOverturning(f.Ctx, 1, 1, scratch, 1, analysis::OverturningTieDesign, moment));
    ExpectRel(scratch.StabilisingMoment, 12.0);
    ExpectRel(scratch.OverturningMoment, 36.0);
    const double eStar = 8.5 * 8.5 / (1.625 * 46.0);
    ExpectRel(scratch.EStar, eStar);
    const double alphaReq = 1.2 * eStar * 0.12;
    ExpectRel(moment, alphaReq * 36.0 - 12.0, 2e-5);
    ExpectRel(f.Wall.GablePanel.DesignAlpha, alphaReq);
    ExpectRel(f.Wall.StoreyPanels[1].DesignAlpha, alphaReq);
    EXPECT_EQ(f.Wall.StoreyPanels[0].DesignAlpha, 0.0f);

    // In verification the tie is in: Mst = 12 + 1·50.
    const analysis::MechResult &m = f.Verify(1, 1, 1);
    ExpectRel(m.StabilisingMoment, 62.0);
}

TEST(Overturning, TieCarriesUntilItsAnchorageFails)
{
    // A 20 mm tie 5 m long at 2.5 m, anchorage limit 80 kN: Mst gains
    // 2.5·80. Along the curve its elastic force E·ε·A (elongation
    // (2.5·cosθ + 0.5·sinθ)·sinθ) holds the block at the first two steps,
    // reaches the limit at the third and is gone: the curve then ends like
    // the wall without tie.
    Fixture f;
    f.SetStoreys(1);
    model::TieRecord tie;
    tie.Y = 2.5f;
    tie.Diameter = 20.0f;
    tie.Length = 500.0f;
    tie.SteelStrength = 391000.0f;
    tie.SteelModulus = 2.1e8f;
    tie.UltimateStrain = 0.05f;
    tie.YieldForce = 122.83628f;
    tie.DesignForceLimit = 80.0f;
    f.Wall.StoreyPanels[0].TieCount = 1;
    f.Wall.StoreyPanels[0].Ties = {tie};
    const analysis::MechResult &m = f.Verify(0, 0);
    ExpectRel(m.StabilisingMoment, 237.5);
    ExpectRel(m.Alpha0, 237.5 / 225.0);
    ASSERT_EQ(m.CurvePointCount(), 166);
    const auto aStar = [](double th, double force) {
        const double ms = 150 * (0.25 * std::cos(th) - 1.5 * std::sin(th)) +
                          force * (2.5 * std::cos(th) + 0.5 * std::sin(th));
        const double mo = 150 * (1.5 * std::cos(th) + 0.25 * std::sin(th));
        return ms / mo / 1.35;
    };
    const auto force = [](double th) {
        const double elongation = (2.5 * std::cos(th) + 0.5 * std::sin(th)) * std::sin(th);
        return 2.1e8 * elongation / 5.0 * 3.1415927410125732 * 0.0004 / 4.0;
    };
    ExpectRel(m.ACurve[1], aStar(0.001, force(0.001)), 2e-5);
    ExpectRel(m.ACurve[2], aStar(0.002, force(0.002)), 2e-5);
    ExpectRel(m.ACurve[3], aStar(0.003, 0.0), 2e-5);
    ExpectRel(m.D0Star, 0.247858);
}

// Two storeys under a gable, NTC 2018, finite strength: storey 0 carries a
// floor (20 kN on the panel, 30 total), a distributed load (5 vertical, 8
// total) and a 20 mm tie at 2.5 m whose anchorage gives at 80 kN; storey 1
// carries a side wall; the gable (base 6 m, 2 m high, 0.15 m out) has a tie
// of the same bar at 1 m limited to 60 kN. N = 381, Nm = 396,
// u = 2·381/(3·1000·5), H = 3 + 3 + 2. Expected values worked out from the
// load table in double precision.
TEST(Overturning, TwoStoreysUnderGableWithTiesNtc18)
{
    Fixture f("NTC18");
    f.SetStoreys(2);
    f.Options.FiniteStrengthOverturning = -1;
    f.Seismic.NtcInput.BuildingHeight = 8.0f;
    model::TieRecord tie;
    tie.Diameter = 20.0f;
    tie.Length = 500.0f;
    tie.SteelStrength = 391000.0f;
    tie.SteelModulus = 2.1e8f;
    tie.UltimateStrain = 0.05f;
    tie.YieldForce = 122.83628f;

    model::StoreyPanel &p0 = f.Wall.StoreyPanels[0];
    p0.SlabLoadOnPanel = 20.0f;
    p0.SlabLoadTotal = 30.0f;
    p0.SlabEccentricity = 0.1f;
    p0.DistributedLoadVertical = 5.0f;
    p0.DistributedLoadTotal = 8.0f;
    p0.LoadEccentricity = 0.05f;
    tie.Y = 2.5f;
    tie.DesignForceLimit = 80.0f;
    p0.TieCount = 1;
    p0.Ties = {tie};

    model::StoreyPanel &p1 = f.Wall.StoreyPanels[1];
    p1.Thickness = 0.4f;
    p1.OrthogonalOffset = 0.1f;
    p1.SelfWeight = 120.0f;
    model::SideWallRecord wall;
    wall.WedgeWeight = 40.0f;
    wall.CentroidX = 0.5f;
    wall.CentroidZ = 2.0f;
    wall.SlabLoad = 10.0f;
    wall.HalfFloorLength = 2.0f;
    p1.SideWallCount = 1;
    p1.SideWalls = {wall};

    AddGable(f);
    f.Wall.StoreyPanels[1].Height = 3.0f; // AddGable takes index 1 for the top sentinel
    f.Wall.StoreyPanels[2].Height = 2.0f;
    model::StoreyPanel &g = f.Wall.GablePanel;
    g.BaseZ = 6.0f;
    g.OrthogonalOffset = 0.15f;
    tie.Y = 1.0f;
    tie.DesignForceLimit = 60.0f;
    g.TieCount = 1;
    g.Ties = {tie};

    const analysis::MechResult &m = f.Verify(0, 1);
    EXPECT_EQ(m.Kind, analysis::MechOverturningOneSideWall);
    // Mst includes 2.5·80 and 7·60 of the two ties.
    ExpectRel(m.StabilisingMoment, 753.2372);
    ExpectRel(m.OverturningMoment, 1403.0);
    ExpectRel(m.Alpha0, 0.53687612);
    ExpectRel(m.MStar, 32.641803);
    ExpectRel(m.EStar, 0.80829678); // g·M*/Nm
    ExpectRel(m.A0Star, 4.8246005); // FC of storey 0
    ExpectRel(m.ControlPointHeight, 3.7007874);
    // Along the curve both ties pull elastically at the first two steps;
    // at the third the storey tie reaches its 80 kN and lets go.
    ASSERT_EQ(m.CurvePointCount(), 95);
    ExpectRel(m.ACurve[1], 0.13998118, 2e-5);
    ExpectRel(m.ACurve[2], 0.19296274, 2e-5);
    ExpectRel(m.ACurve[3], 0.08424372, 2e-5);
    ExpectRel(m.DCurve[1], 0.0045269144, 2e-5);
    EXPECT_EQ(m.ACurve[95], 0.0f);
    ExpectRel(m.DCurve[95], 0.42587127, 2e-5);
    ExpectRel(m.D0Star, 0.42941035, 2e-5);
    // NTC 2018 without a big rise of the curve: du* = ds* = 0.4·d0*,
    // SLC capacity 0.6·d0*.
    ExpectRel(m.DuStar, 0.17176414, 2e-5);
    ExpectRel(m.DsStar, 0.17176414, 2e-5);
    ExpectRel(m.DuSlc(), 0.25764621, 2e-5);
}

TEST(Overturning, TiesHoldTheBlockAlongTheCurve)
{
    // A 60 mm tie at 2.5 m yielding at 1000 kN that never breaks (only the
    // bar's rupture counts, εu 100 %): the block cannot tip within a quarter
    // turn, so the record has no mechanism.
    Fixture f;
    f.SetStoreys(1);
    model::TieRecord tie;
    tie.Y = 2.5f;
    tie.Diameter = 60.0f;
    tie.Length = 500.0f;
    tie.SteelStrength = 354000.0f;
    tie.SteelModulus = 2.1e8f;
    tie.UltimateStrain = 1.0f;
    tie.OnlyChainRupture = -1;
    tie.YieldForce = 1000.0f;
    tie.DesignForceLimit = 1000.0f;
    f.Wall.StoreyPanels[0].TieCount = 1;
    f.Wall.StoreyPanels[0].Ties = {tie};
    const analysis::MechResult &m = f.Verify(0, 0);
    EXPECT_EQ(m.Alpha0, 0.0f);
    EXPECT_EQ(m.A0Star, 0.0f);
    EXPECT_EQ(m.CurvePointCount(), 0);
    EXPECT_EQ(f.State.MechCount, 1);
}

TEST(Overturning, WeightlessBlockIsNotCalculable)
{
    Fixture f;
    f.SetStoreys(1);
    f.Wall.StoreyPanels[0].SelfWeight = 0.0f;
    float unused = 0;
    analysis::MechResult &m = f.State.AppendMechResult();
    EXPECT_FALSE(analysis::CalcOverturning(f.Ctx, 0, 0, m, 0, analysis::OverturningVerify, unused));
    EXPECT_EQ(m.Alpha0, 0.0f);
    EXPECT_EQ(m.Name, "Ribaltamento Singola Parete ");
    EXPECT_TRUE(std::isfinite(m.MStar));
}

} // namespace
