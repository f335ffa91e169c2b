#include "analysis/NonLinearCheck.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/UserDialogs.h"

namespace
{

// SLV: ag 0.2 g, F0 2.5, TB 0.15, TC 0.5, TD 2.4, S 1.2; SLC: ag 0.25 g.
seismic::SeismicDesignSet MakeSet()
{
    seismic::SeismicDesignSet set;
    set.Slv = {10, 475, 0.3f, 0.2f, 2.5f, 0.15f, 0.5f, 2.4f, 1.2f};
    set.Slc = {5, 975, 0.3f, 0.25f, 2.5f, 0.15f, 0.5f, 2.6f, 1.2f};
    set.Sld = {63, 50, 0.3f, 0.08f, 2.5f, 0.15f, 0.5f, 1.9f, 1.2f};
    set.TE = 4.5f;
    set.TF = 10.0f;
    set.T1 = 0.3f;
    return set;
}

// A capacity curve indexed from 1: a* falls linearly from 0.2 g to 0 over
// 0.1 m.
const std::vector<float> kD{0.0f, 0.001f, 0.05f, 0.1f};
const std::vector<float> kA{0.0f, 0.198f, 0.1f, 0.0f};

struct InterpCase {
    const char *Name;
    float P;
    double Expected;
};

const InterpCase kInterpCases[] = {
    {"Between", 0.075f, 0.05},
    {"AtInnerPoint", 0.05f, 0.1},
    {"AtFirstPointGivesZero", 0.001f, 0.0},
    {"BelowGivesZero", 0.0005f, 0.0},
    {"BeyondGivesZero", 0.2f, 0.0},
};

class InterpCases : public ::testing::TestWithParam<InterpCase>
{
};

TEST_P(InterpCases, OnSortedAndShuffledCurve)
{
    const InterpCase &c = GetParam();
    EXPECT_NEAR(analysis::InterpCurve(kD, kA, c.P), c.Expected, 1e-6);
    // Out of order of d*: sorted first, same result.
    const std::vector<float> d{0.0f, 0.1f, 0.001f, 0.05f};
    const std::vector<float> a{0.0f, 0.0f, 0.198f, 0.1f};
    EXPECT_NEAR(analysis::InterpCurve(d, a, c.P), c.Expected, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Points, InterpCases, ::testing::ValuesIn(kInterpCases),
                         [](const auto &info) { return std::string(info.param.Name); });

TEST(SecantPeriod, TwoPiRootAndNtc18Factor)
{
    float a = 0;
    const float t08 = analysis::SecantPeriod(kD, kA, 0.05f, a, "NTC08");
    EXPECT_FLOAT_EQ(a, 0.1f);
    EXPECT_NEAR(t08, 6.2831855 * std::sqrt(0.05 / (0.1 * 9.806)), 1e-6);
    const float t18 = analysis::SecantPeriod(kD, kA, 0.05f, a, "NTC18");
    EXPECT_NEAR(t18, 0.84 * t08, 1e-6);
    // Past the end of the curve: a* = 0, no period.
    EXPECT_EQ(analysis::SecantPeriod(kD, kA, 0.2f, a, "NTC18"), 0.0f);
    EXPECT_EQ(a, 0.0f);
}

TEST(NonLinearCheckState, ElasticSpectrumAroundThePeriod)
{
    const seismic::SeismicDesignSet set = MakeSet();
    std::vector<float> se(500, -1.0f), sde(500, -1.0f);
    // T = 1 s: step max(3, 10)/500 = 0.02 s.
    ASSERT_TRUE(analysis::NonLinearCheckState(1.0f, se.data(), sde.data(), 1, set, "NTC18"));
    EXPECT_NEAR(se[0], 0.2 * 1.2, 1e-6); // ag·S at T = 0
    EXPECT_EQ(sde[0], 0.0f);
    EXPECT_NEAR(se[10], 0.2 * 1.2 * 2.5, 1e-6); // plateau at 0.2 s
    // 1.0 s on the 1/T branch: 0.6·0.5/1.0; displacement Se·g·(T/2π)².
    EXPECT_NEAR(se[50], 0.3, 2e-6);
    EXPECT_NEAR(sde[50], 0.3 * 9.806 / (6.2831855 * 6.2831855), 2e-6);
    // 3.0 s beyond TD: 0.6·0.5·2.4/9.
    EXPECT_NEAR(se[150], 0.6 * 0.5 * 2.4 / 9.0, 2e-6);

    std::vector<float> untouched(500, -1.0f), untouched2(500, -1.0f);
    ASSERT_TRUE(
        analysis::NonLinearCheckState(1.0f, untouched.data(), untouched2.data(), 1, set, "EC8"));
    EXPECT_EQ(untouched[0], -1.0f);
}

TEST(CheckNonLinear, StoresPeriodsAndDemandBlocks)
{
    const seismic::SeismicDesignSet set = MakeSet();
    model::ScriptedDialogs dialogs;
    analysis::MechResult mech;
    mech.DuSlc() = 0.075f;
    float as = 0, ts = 0;
    ASSERT_TRUE(analysis::CheckNonLinear(1, 0, mech, kA, kD, 0.05f, as, ts, set, "NTC08", dialogs));
    const double t = 6.2831855 * std::sqrt(0.05 / (0.1 * 9.806));
    EXPECT_NEAR(ts, t, 1e-6);
    EXPECT_FLOAT_EQ(as, 0.1f);
    EXPECT_FLOAT_EQ(mech.SlvPeriodCopy(), ts);
    // SLC under NTC 2008: T' · 2 / 1.68 with T' at 0.075 m, a* 0.05.
    const double tSlc = 6.2831855 * std::sqrt(0.075 / (0.05 * 9.806)) * 2.0 / 1.68;
    EXPECT_NEAR(mech.TsSlc(), tSlc, 2e-6);
    EXPECT_FLOAT_EQ(mech.SlcPeriodCopy(), mech.TsSlc());
    EXPECT_FLOAT_EQ(mech.AuSlc(), 0.05f);
    EXPECT_NEAR(mech.SeSlv(0), 0.24, 1e-6);
    EXPECT_NEAR(mech.SeSlc(0), 0.3, 1e-6);
    EXPECT_TRUE(dialogs.Messages.empty());
}

TEST(CheckNonLinear, NoCapacityAtDsLeavesDemandBlocks)
{
    const seismic::SeismicDesignSet set = MakeSet();
    model::ScriptedDialogs dialogs;
    analysis::MechResult mech;
    mech.SeSlv(0) = 7.0f;
    mech.DuSlc() = 0.05f;
    float as = -1, ts = -1;
    // ds at the first point of the curve: a* = 0, Ts = 0.
    ASSERT_TRUE(
        analysis::CheckNonLinear(1, 0, mech, kA, kD, 0.001f, as, ts, set, "NTC18", dialogs));
    EXPECT_EQ(as, 0.0f);
    EXPECT_EQ(ts, 0.0f);
    EXPECT_EQ(mech.SeSlv(0), 7.0f);
    // The SLC period is computed on its own: 0.84·2π·√(0.05/(0.1 g))·1.56/1.68.
    EXPECT_NEAR(mech.TsSlc(), 0.84 * 6.2831855 * std::sqrt(0.05 / (0.1 * 9.806)) * 1.56 / 1.68,
                2e-6);
}

TEST(CheckNonLinear, SpectrumWithoutValueReportsSeismicDataError)
{
    // TB = TC = 0: Se at T = 0 is 0/0.
    seismic::SeismicDesignSet set = MakeSet();
    set.Slv.TB = 0.0f;
    set.Slv.TC = 0.0f;
    model::ScriptedDialogs dialogs;
    analysis::MechResult mech;
    mech.DuSlc() = 0.075f;
    float as = 0, ts = 0;
    EXPECT_FALSE(
        analysis::CheckNonLinear(1, 0, mech, kA, kD, 0.05f, as, ts, set, "NTC08", dialogs));
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Text, "Error Sismic Data");
    EXPECT_EQ(dialogs.Messages[0].Icon, model::MsgIcon::Critical);
    // What was computed before the fault keeps its value.
    EXPECT_GT(mech.TsSlc(), 0.0f);

    // A negative displacement has no secant period.
    dialogs.Messages.clear();
    const std::vector<float> d{0.0f, -0.1f, -0.05f, 0.0f};
    const std::vector<float> a{0.0f, 0.1f, 0.2f, 0.0f};
    EXPECT_FALSE(
        analysis::CheckNonLinear(1, 0, mech, a, d, -0.07f, as, ts, MakeSet(), "NTC08", dialogs));
    EXPECT_EQ(dialogs.Messages.size(), 1u);
}

} // namespace
