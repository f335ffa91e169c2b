#include "analysis/CapacityCurve.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/ModelState.h"

namespace
{

using analysis::CapacityCurve;
using analysis::CurveConstants;
using analysis::CurveStatus;
using analysis::CurveStep;

// A 20 mm bar 5 m long (E 210 GPa, fyd 391 MPa, εu 5 %) whose anchorage
// limits it to 80 kN; yield force π·0.01²·391000 = 122.836 kN.
model::TieRecord MakeTie()
{
    model::TieRecord tie;
    tie.Diameter = 20.0f;
    tie.Length = 500.0f;
    tie.SteelStrength = 391000.0f;
    tie.SteelModulus = 2.1e8f;
    tie.UltimateStrain = 0.05f;
    tie.YieldForce = 122.83628f;
    tie.DesignForceLimit = 80.0f;
    return tie;
}

// One storey with the tie, a gable with a tie whose only limit is the bar,
// one bending strip with the tie.
model::WallModel MakeTiedWall()
{
    model::WallModel wall;
    wall.PanelCount = 1;
    wall.StoreyPanels.assign(2, model::StoreyPanel{});
    wall.StoreyPanels[0].TieCount = 1;
    wall.StoreyPanels[0].Ties = {MakeTie()};
    wall.GablePanel.TieCount = 1;
    wall.GablePanel.Ties = {MakeTie()};
    wall.GablePanel.Ties[0].OnlyChainRupture = -1;
    wall.StripCount = 1;
    wall.BendingStrips.assign(1, wall.StoreyPanels[0]);
    return wall;
}

// Elastic force E·ε·π·d²/4 at elongation δ of a 5 m bar.
double Elastic(double delta)
{
    return 2.1e8 * (delta / 5.0) * 3.1415927410125732 * 0.0004 / 4.0;
}

struct TieForceCase {
    const char *Name;
    std::int16_t Panel, Source;
    float Elongation;
    double Expected;
};

const TieForceCase kTieForceCases[] = {
    // 5 mm: ε 0.001 < fy/E 0.00186, 65.97 kN below the 80 kN plate limit.
    {"ElasticBelowPlateLimit", 0, 0, 0.005f, Elastic(0.005)},
    // 7 mm: 92.36 kN reaches the plate limit, the anchorage has failed.
    {"ElasticAbovePlateLimit", 0, 0, 0.007f, 0.0},
    // 10 mm: yielding, 122.8 kN, beyond the plate limit as well.
    {"YieldingAbovePlateLimit", 0, 0, 0.010f, 0.0},
    // The gable's tie counts only the rupture of the bar.
    {"GableElasticAboveLimitKept", 1, 0, 0.007f, Elastic(0.007)},
    {"GableYielding", 1, 0, 0.010f, 122.83628},
    // ε 0.06 beyond εu: the bar has broken.
    {"GableBroken", 1, 0, 0.30f, 0.0},
    // Bending strips: index StripCount is the gable.
    {"StripElastic", 0, 3, 0.005f, Elastic(0.005)},
    {"StripGable", 1, 3, 0.010f, 122.83628},
    // Beyond the lists: nothing, never an index past the panels.
    {"PanelBeyondGable", 2, 0, 0.005f, 0.0},
    {"NegativePanel", -1, 0, 0.005f, 0.0},
};

class TieForceCases : public ::testing::TestWithParam<TieForceCase>
{
};

TEST_P(TieForceCases, ForceAtElongation)
{
    const TieForceCase &c = GetParam();
    const model::WallModel wall = MakeTiedWall();
    const float f = analysis::TieForceAtDisp(wall, c.Panel, 0, c.Elongation, c.Source);
    EXPECT_NEAR(f, c.Expected, 1e-5 * c.Expected + 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Ties, TieForceCases, ::testing::ValuesIn(kTieForceCases),
                         [](const auto &info) { return std::string(info.param.Name); });

TEST(TieForceAtDisp, TieIndexBeyondThePanelGivesNothing)
{
    const model::WallModel wall = MakeTiedWall();
    EXPECT_EQ(analysis::TieForceAtDisp(wall, 0, 1, 0.005f, 0), 0.0f);
}

TEST(TieForceAtDisp, ElasticForceKeepsTheDiameterInSinglePrecision)
{
    // 12 mm bar 5 m long at 3 mm: E·ε·π·(d/1000)²/4 with d/1000 a 32-bit
    // value (0.012f) and only the area in 64 bits gives 14.2502661 kN; a
    // diameter widened before the division gives 14.2502651.
    model::WallModel wall = MakeTiedWall();
    model::TieRecord &tie = wall.StoreyPanels[0].Ties[0];
    tie.Diameter = 12.0f;
    tie.DesignForceLimit = 1000.0f;
    EXPECT_EQ(analysis::TieForceAtDisp(wall, 0, 0, 0.003f, 0), 0x1.c8022ep+3f);
}

TEST(ZeroCrossing, InterpolatesOntoTheAxis)
{
    EXPECT_NEAR(analysis::ZeroCrossing(0.10f, 3.0f, 0.11f, -1.0f), 0.1075f, 1e-7);
}

TEST(ToPolar, AnglesOnBothSidesOfTheHinge)
{
    EXPECT_FLOAT_EQ(analysis::ToPolar(0.0f, 2.0f).Phi, 1.5707964f);
    EXPECT_FLOAT_EQ(analysis::ToPolar(1.0f, 1.0f).Phi, 0.78539819f);
    EXPECT_FLOAT_EQ(analysis::ToPolar(-1.0f, 1.0f).Phi, 2.3561945f);
    EXPECT_FLOAT_EQ(analysis::ToPolar(3.0f, 4.0f).R, 5.0f);
}

CurveConstants UnitConstants()
{
    CurveConstants c;
    c.EStar = 1.0f;
    c.Fc = 1.0f;
    c.SumPDelta = 1.0f;
    c.SumPDelta2 = 1.0f;
    c.DeltaK = 1.0f;
    return c;
}

TEST(RunCapacityCurve, NegativeFirstPointKeepsSteppingThenInterpolates)
{
    // α = -1 at the first step, -2 at the second: two points, the second
    // interpolated between two negative ordinates (below the first d*).
    CapacityCurve curve;
    int calls = 0;
    const auto status = analysis::RunCapacityCurve(
        [&calls](float theta) {
            ++calls;
            return CurveStep{calls == 1 ? -1.0f : -2.0f, 1.0f, theta};
        },
        UnitConstants(), curve);
    EXPECT_EQ(status, CurveStatus::Complete);
    ASSERT_EQ(curve.Steps(), 2);
    EXPECT_FLOAT_EQ(curve.A[1], -1.0f);
    EXPECT_FLOAT_EQ(curve.A[2], 0.0f);
    EXPECT_NEAR(curve.D[2], 0.001 + 0.001 * -1.0 / 3.0, 1e-9);
    EXPECT_FLOAT_EQ(curve.D0, 0.002f);
}

TEST(RunCapacityCurve, ZeroAlphaAtSecondStepEndsWithTwoPoints)
{
    CapacityCurve curve;
    const auto status = analysis::RunCapacityCurve(
        [](float theta) {
            return CurveStep{theta < 0.0015f ? 1.0f : 0.0f, 2.0f, theta};
        },
        UnitConstants(), curve);
    EXPECT_EQ(status, CurveStatus::Complete);
    ASSERT_EQ(curve.Steps(), 2);
    EXPECT_FLOAT_EQ(curve.A[1], 0.5f);
    EXPECT_FLOAT_EQ(curve.A[2], 0.0f);
    EXPECT_FLOAT_EQ(curve.D[2], curve.D0);
}

TEST(RunCapacityCurve, NeverEndingOrUndefinedCurveStops)
{
    CapacityCurve curve;
    EXPECT_EQ(analysis::RunCapacityCurve(
                  [](float) {
                      return CurveStep{1.0f, 1.0f, 0.0f};
                  },
                  UnitConstants(), curve),
              CurveStatus::NotEnding);
    EXPECT_EQ(curve.Steps(), analysis::MaxCurveSteps);
    EXPECT_EQ(analysis::RunCapacityCurve(
                  [](float) {
                      return CurveStep{1.0f, 0.0f, 0.0f};
                  },
                  UnitConstants(), curve),
              CurveStatus::Undefined);
    CurveConstants noMass = UnitConstants();
    noMass.EStar = 0.0f;
    EXPECT_EQ(analysis::RunCapacityCurve(
                  [](float) {
                      return CurveStep{1.0f, 1.0f, 0.0f};
                  },
                  noMass, curve),
              CurveStatus::Undefined);
}

struct DerivedCase {
    const char *Name;
    const char *Edition;
    std::vector<float> A, D;
    double DuStar, DsStar, DuSlc;
};

// d0* = 0.5 throughout, so 0.4·d0* = 0.2.
const DerivedCase kDerivedCases[] = {
    {"Ntc08", "NTC08", {0, 0.1f, 0.2f, 1.0f, 0.5f}, {0, 0.1f, 0.15f, 0.18f, 0.3f}, 0.2, 0.08, 0.5},
    {"Ec8", "EC8", {0, 0.1f, 0.2f, 1.0f, 0.5f}, {0, 0.1f, 0.15f, 0.18f, 0.3f}, 0.2, 0.08, 0.5},
    // Rise of 0.8 at index 3 > 0.5: du* capped at d*(3) = 0.18.
    {"Ntc18BigStep",
     "NTC18",
     {0, 0.1f, 0.2f, 1.0f, 0.5f},
     {0, 0.1f, 0.15f, 0.18f, 0.3f},
     0.18,
     0.18,
     0.3},
    // A cap above 0.4·d0* does not apply.
    {"Ntc18CapAbove",
     "NTC18",
     {0, 0.1f, 0.2f, 1.0f, 0.5f},
     {0, 0.1f, 0.15f, 0.25f, 0.3f},
     0.2,
     0.2,
     0.3},
    // A big step at index 2 is not a cap.
    {"Ntc18StepAtTwo", "NTC18", {0, 0.1f, 1.0f, 0.9f}, {0, 0.01f, 0.02f, 0.3f}, 0.2, 0.2, 0.3},
    {"Ntc18Smooth",
     "NTC18",
     {0, 0.1f, 0.15f, 0.1f, 0.0f},
     {0, 0.1f, 0.2f, 0.3f, 0.4f},
     0.2,
     0.2,
     0.3},
};

class DerivedDisplacements : public ::testing::TestWithParam<DerivedCase>
{
};

TEST_P(DerivedDisplacements, FromD0AndCurve)
{
    const DerivedCase &c = GetParam();
    analysis::MechResult mech;
    analysis::SetMechResult(mech, 0.0f, 0.0f, 0.2f, 10.0f, 0.9f, 1.5f, 0.3f, c.A, c.D, 0.5f, 1.2f,
                            c.Edition);
    EXPECT_NEAR(mech.DuStar, c.DuStar, 1e-7);
    EXPECT_NEAR(mech.DsStar, c.DsStar, 1e-7);
    EXPECT_NEAR(mech.DuSlc(), c.DuSlc, 1e-7);
    EXPECT_EQ(mech.ACurve, c.A);
    EXPECT_FLOAT_EQ(mech.D0Star, 0.5f);
    EXPECT_FLOAT_EQ(mech.A0Star, 1.2f);
    EXPECT_FLOAT_EQ(mech.ControlPointHeight, 1.5f);
}

INSTANTIATE_TEST_SUITE_P(Editions, DerivedDisplacements, ::testing::ValuesIn(kDerivedCases),
                         [](const auto &info) { return std::string(info.param.Name); });

} // namespace
