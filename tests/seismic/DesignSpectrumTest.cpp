/*
 * Checks the design curves sampled from the NTC input block by BuildSpectrumPoints and from the
 * working design set by BuildSpectrumPoints2. Both read their input from a SeismicState and write
 * the period and value arrays, the defaults and RslMode back into it. Points 0 to 2 stand at T =
 * 0, TB and TC, points 3 to 12 lead to TD and 13 to 22 to TF. The builders differ when TC equals
 * TD: the first stops and returns false, the second goes on.
 */
#include "seismic/DesignSpectrum.h"

#include <gtest/gtest.h>

using namespace seismic;

namespace
{

// From the fourth number on, each set reads ag, F0, TB, TC, TD, S; for SLV ag x S = 0.2 x 1.2 =
// 0.24.
SeismicState NtcState()
{
    SeismicState s;
    NtcSeismicBlock &n = s.NtcInputWork;
    n.SlvSet = {10, 475, 0.3f, 0.2f, 2.5f, 0.15f, 0.5f, 2.4f, 1.2f};
    n.SldSet = {63, 50, 0.25f, 0.08f, 2.4f, 0.12f, 0.36f, 1.92f, 1.5f};
    n.QSlv = 2.0f;
    n.QSld = 1.0f;
    n.TF = 10.0f;
    return s;
}

// SLV: a = 0.24, P = 2.5 x 0.24 / 2 = 0.3; ten points from TC 0.5 to TD 2.4
// on 0.3 x 0.5 / T, then ten to TF 10 on 0.3 x 0.5 x 2.4 / T^2.
TEST(BuildSpectrumPoints, NtcCurvesPointByPoint)
{
    SeismicState s = NtcState();
    s.RslMode = 0;
    ASSERT_TRUE(BuildSpectrumPoints(s));
    EXPECT_EQ(s.RslMode, 5);
    const auto &T = s.DesignCurveSlvPeriods;
    const auto &V = s.DesignCurveSlvValues;
    // The fourth period is one step past TC: 0.5 + (2.4 - 0.5) / 10 = 0.69.
    const float expectedT[] = {0.0f, 0.15f, 0.5f, 0.69f};
    const float expectedV[] = {0.24f, 0.3f, 0.3f, 0.3f * 0.5f / 0.69f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(T[i], expectedT[i], 1e-6f) << i;
        EXPECT_NEAR(V[i], expectedV[i], 1e-6f) << i;
    }
    EXPECT_NEAR(T[12], 2.4f, 1e-6f);
    EXPECT_NEAR(V[12], 0.0625f, 1e-6f);
    // First step of the last branch: 2.4 + (10 - 2.4) / 10 = 3.16, where 0.36 is 0.3 x 0.5 x 2.4.
    EXPECT_NEAR(T[13], 3.16f, 1e-6f);
    EXPECT_NEAR(V[13], 0.36f / (3.16f * 3.16f), 1e-6f);
    EXPECT_NEAR(T[22], 10.0f, 1e-5f);
    EXPECT_NEAR(V[22], 0.0036f, 1e-7f);
    // SLD with q 1: a = 0.12, P = 0.288.
    EXPECT_NEAR(s.DesignCurveSldValues[0], 0.12f, 1e-6f);
    EXPECT_NEAR(s.DesignCurveSldValues[1], 0.288f, 1e-6f);
    EXPECT_NEAR(s.DesignCurveSldPeriods[12], 1.92f, 1e-6f);
}

TEST(BuildSpectrumPoints, ZeroQAndTFAreReplacedInTheBlock)
{
    SeismicState s = NtcState();
    s.NtcInputWork.QSld = 0.0f;
    s.NtcInputWork.QSlv = 0.0f;
    s.NtcInputWork.TF = 0.0f;
    ASSERT_TRUE(BuildSpectrumPoints(s));
    EXPECT_EQ(s.NtcInputWork.QSld, 1.0f);
    EXPECT_EQ(s.NtcInputWork.QSlv, 2.0f);
    EXPECT_EQ(s.NtcInputWork.TF, 10.0f);
    EXPECT_NEAR(s.DesignCurveSlvPeriods[22], 10.0f, 1e-5f);
}

TEST(BuildSpectrumPoints, EqualTCAndTDStopsAfterThePlateau)
{
    SeismicState s = NtcState();
    s.NtcInputWork.SldSet.TD = s.NtcInputWork.SldSet.TC;
    s.NtcInputWork.TF = 0.0f;
    s.RslMode = 1;
    // Old values that must not survive: the points after the plateau have to read 0, not 7,
    // although the build fails.
    s.DesignCurveSlvValues.fill(7.0f);
    EXPECT_FALSE(BuildSpectrumPoints(s));
    EXPECT_EQ(s.RslMode, 1);
    EXPECT_EQ(s.NtcInputWork.TF, 0.0f); // the build stopped before TF
    EXPECT_NEAR(s.DesignCurveSlvValues[2], 0.3f, 1e-6f);
    for (int i = 3; i < DesignCurvePoints; ++i)
        EXPECT_EQ(s.DesignCurveSlvValues[i], 0.0f) << i;
}

TEST(BuildSpectrumPoints2, WorkingSetGoesOnWithEqualTCAndTD)
{
    SeismicState s;
    s.Design.Slv = {10, 475, 0.3f, 0.2f, 2.5f, 0.15f, 0.5f, 0.5f, 1.2f};
    s.Design.Sld = {63, 50, 0.25f, 0.08f, 2.4f, 0.12f, 0.36f, 1.92f, 1.5f};
    s.Design.QSlv = 0.0f;
    s.Design.QSld = 0.0f;
    BuildSpectrumPoints2(s);
    EXPECT_EQ(s.Design.QSlv, 2.0f);
    EXPECT_EQ(s.Design.QSld, 1.0f);
    EXPECT_EQ(s.Design.TF, 10.0f);
    EXPECT_EQ(s.RslMode, 5);
    // With TC = TD the step between them is 0, so all ten points fall on 0.5 s at the plateau
    // value 0.3.
    for (int i = 3; i <= 12; ++i) {
        EXPECT_EQ(s.DesignCurveSlvPeriods[i], 0.5f) << i;
        EXPECT_NEAR(s.DesignCurveSlvValues[i], 0.3f, 1e-6f) << i;
    }
    EXPECT_NEAR(s.DesignCurveSlvPeriods[22], 10.0f, 1e-5f);
    EXPECT_NEAR(s.DesignCurveSlvValues[22], 0.3f * 0.25f / 100.0f, 1e-7f);
}

} // namespace
