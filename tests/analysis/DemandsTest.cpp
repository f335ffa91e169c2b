// Limit-state demands and capacity ground acceleration, worked out by hand
// from the formulas of the Circolari (linear and non-linear checks of local
// mechanisms) for NTC 2008, NTC 2018 and Eurocode 8.

#include "analysis/Demands.h"

#include "analysis/MechResult.h"
#include "model/UserDialogs.h"
#include "texts/UiTexts.h"

#include "seismic/ReferenceSite.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace seismic;

namespace
{

SeismicDesignSet ReferenceSet()
{
    SeismicDesignSet d = seismictest::ReferenceSet();
    d.QSlv = 2.0f;
    d.QSld = 1.5f;
    d.XiSld = 17.5f; // 10 x 1.5^2 - 5
    return d;
}

texts::UiTexts Texts(const std::string &language)
{
    texts::UiTexts t;
    texts::LoadUiTexts(t, language, "NTC18");
    return t;
}

analysis::MechResult Mechanism()
{
    analysis::MechResult m;
    m.Name = "Ribaltamento Singola Parete ";
    m.PsiZ = 0.5f;
    m.Ts = 0.6f;
    m.TsSlc() = 0.8f;
    m.DuStar = 0.05f;
    m.DuSlc() = 0.075f;
    return m;
}

void ExpectNear(float actual, double expected)
{
    EXPECT_NEAR(actual, expected, 3e-6 + 3e-6 * std::fabs(expected));
}

struct LinearCase {
    const char *Edition;
    float Z;
    double SldGround, SlvGround, SldHeight, SlvHeight;
};

class LinearDemandsTest : public ::testing::TestWithParam<LinearCase>
{
};

// SLD ground: 0.08 g x 1.5; SLV ground: 0.2 g x 1.2 / 2. At height, Se(T1)
// g psi Gamma / q: SLD plateau 0.288 (EC8: Slv.F0 gives 0.3), SLV 0.6; NTC
// 2018 multiplies SLD by sqrt(1 + 0.0004 x 17.5^2) and divides SLV by QSld
// times sqrt(1.01).
TEST_P(LinearDemandsTest, DemandsPerLimitState)
{
    const LinearCase &c = GetParam();
    SeismicDesignSet d = ReferenceSet();
    SpectrumContext ctx{c.Edition, &d};
    analysis::MechResult m = Mechanism();
    EXPECT_TRUE(analysis::LinearDemands(ctx, Texts("ITA"), c.Z, m));
    ExpectNear(m.AccDemandSldGround, c.SldGround);
    ExpectNear(m.AccDemandSlvGround, c.SlvGround);
    ExpectNear(m.AccDemandSldHeight, c.SldHeight);
    ExpectNear(m.AccDemandSlvHeight, c.SlvHeight);
}

INSTANTIATE_TEST_SUITE_P(
    Editions, LinearDemandsTest,
    ::testing::Values(LinearCase{"NTC08", 0.0f, 1.17672, 1.17672, 0.0, 0.0},
                      LinearCase{"NTC18", 0.0f, 1.17672, 1.17672, 0.0, 0.0},
                      LinearCase{"EC8", 0.0f, 1.17672, 1.17672, 0.0, 0.0},
                      LinearCase{"NTC08", 3.0f, 1.17672, 1.17672, 1.1296512, 1.76508},
                      LinearCase{"NTC18", 3.0f, 1.17672, 1.17672, 1.196843988699014,
                                 1.182588964088537},
                      LinearCase{"EC8", 3.0f, 1.17672, 1.17672, 1.17672, 1.76508}),
    [](const auto &info) {
        return info.param.Edition + std::string("_z") + testsupport::Spelled(info.param.Z);
    });

TEST(LinearDemands, LevelSuffixFollowsTheLanguage)
{
    SeismicDesignSet d = ReferenceSet();
    SpectrumContext ctx{"NTC18", &d};
    analysis::MechResult ground = Mechanism();
    analysis::LinearDemands(ctx, Texts("ITA"), 0.0f, ground);
    EXPECT_EQ(ground.Name, "Ribaltamento Singola Parete  a quota zero");
    analysis::MechResult high = Mechanism();
    analysis::LinearDemands(ctx, Texts("ENG"), 2.5f, high);
    EXPECT_EQ(high.Name, "Ribaltamento Singola Parete  at high altitude");
}

TEST(LinearDemands, QSld1AndXi5ScaleBothHeightsBySqrt101)
{
    SeismicDesignSet d = ReferenceSet();
    d.QSld = 1.0f;
    d.XiSld = 5.0f;
    SpectrumContext ntc18{"NTC18", &d};
    SpectrumContext ntc08{"NTC08", &d};
    analysis::MechResult a = Mechanism(), b = Mechanism();
    analysis::LinearDemands(ntc18, Texts("ITA"), 1.0f, a);
    analysis::LinearDemands(ntc08, Texts("ITA"), 1.0f, b);
    ExpectNear(a.AccDemandSldHeight, b.AccDemandSldHeight * std::sqrt(1.01));
    ExpectNear(a.AccDemandSlvHeight, b.AccDemandSlvHeight * std::sqrt(1.01));
}

// NTC 2018 damping term of the SLD demand at height: the damping is squared
// before it is scaled, 0.0004 x (23 x 23) = 0.2116, so the factor is the
// 32-bit sqrt(1.2116) = 1.10072696 (scaling 23 first and then multiplying by
// 23 again rounds to 1.10072708).
TEST(LinearDemands, Ntc18DampingFactorSquaresTheDampingFirst)
{
    SeismicDesignSet d = ReferenceSet();
    d.XiSld = 23.0f;
    SpectrumContext ntc18{"NTC18", &d};
    SpectrumContext ntc08{"NTC08", &d};
    analysis::MechResult a = Mechanism(), b = Mechanism();
    analysis::LinearDemands(ntc18, Texts("ITA"), 1.0f, a);
    analysis::LinearDemands(ntc08, Texts("ITA"), 1.0f, b);
    EXPECT_EQ(a.AccDemandSldHeight, b.AccDemandSldHeight * 1.10072696f);
}

// A zero behaviour factor is refused at input; should one reach the demands
// all the same, the quotient is reported instead of becoming infinite.
TEST(LinearDemands, ZeroBehaviourFactorIsReportedNotDivided)
{
    SeismicDesignSet d = ReferenceSet();
    d.QSlv = 0.0f;
    SpectrumContext ctx{"NTC18", &d};
    analysis::MechResult m = Mechanism();
    EXPECT_FALSE(analysis::LinearDemands(ctx, Texts("ITA"), 1.0f, m));
    EXPECT_EQ(m.AccDemandSlvGround, 0.0f);
    EXPECT_EQ(m.AccDemandSlvHeight, 0.0f);
    ExpectNear(m.AccDemandSldGround, 1.17672); // the others are still written
    EXPECT_TRUE(std::isfinite(m.AccDemandSldHeight));
}

struct NonLinearCase {
    const char *Edition;
    float Z;
    double SlvGround, SlvHeight, SlcGround, SlcHeight;
};

class NonLinearDemandsTest : public ::testing::TestWithParam<NonLinearCase>
{
};

constexpr float Untouched = 123.0f;

// Ts 0.6 s, TsSlc 0.8 s, psi 0.5, du* 0.05 m, du SLC 0.075 m; damping 8 %
// SLV, 10 % SLC. SLV at ground: Se(0.6) = 0.45 g -> SDe = 0.45 (0.6/2pi)^2 g
// (x eta(8) under NTC 2018); at height the floor spectra of each edition.
TEST_P(NonLinearDemandsTest, DemandsAndRatios)
{
    const NonLinearCase &c = GetParam();
    SeismicDesignSet d = ReferenceSet();
    SpectrumContext ctx{c.Edition, &d, 8.0f, 10.0f};
    analysis::MechResult m = Mechanism();
    m.DispDemandSlcGround = m.DispDemandSlcHeight = Untouched;
    m.DispRatioSlcGround = m.DispRatioSlcHeight = Untouched;
    EXPECT_TRUE(analysis::NonLinearDemands(ctx, c.Z, m));
    ExpectNear(m.DispDemandSlvGround, c.SlvGround);
    ExpectNear(m.DispDemandSlvHeight, c.SlvHeight);
    ExpectNear(m.DispRatioSlvGround, c.SlvGround / 0.05);
    ExpectNear(m.DispRatioSlvHeight, c.SlvHeight / 0.05);
    if (c.SlcGround < 0) { // SLC not written outside NTC 2018
        EXPECT_EQ(m.DispDemandSlcGround, Untouched);
        EXPECT_EQ(m.DispDemandSlcHeight, Untouched);
        EXPECT_EQ(m.DispRatioSlcGround, Untouched);
        EXPECT_EQ(m.DispRatioSlcHeight, Untouched);
    } else {
        ExpectNear(m.DispDemandSlcGround, c.SlcGround);
        ExpectNear(m.DispDemandSlcHeight, c.SlcHeight);
        ExpectNear(m.DispRatioSlcGround, c.SlcGround / 0.075);
        ExpectNear(m.DispRatioSlcHeight, c.SlcHeight / 0.075);
    }
}

// SLC at ground under NTC 2018: Se(0.8) = 0.25 x 1.15 x 2.45 x 0.48 / 0.8,
// SDe = Se (0.8/2pi)^2 g x eta(10). SLC at height: the damped floor
// spectrum at TsSlc (Ts = 0.6 > 1.1 T1, so also at 1.09 T1, taking the larger).
INSTANTIATE_TEST_SUITE_P(
    Editions, NonLinearDemandsTest,
    ::testing::Values(
        NonLinearCase{"NTC08", 0.0f, 0.04023899636553435, 0.0, -1, -1},
        NonLinearCase{"NTC08", 2.0f, 0.04023899636553435, 0.03156606579619212, -1, -1},
        NonLinearCase{"EC8", 2.0f, 0.04023899636553435, 0.03156606579619212, -1, -1},
        NonLinearCase{"NTC18", 0.0f, 0.035291934451258306, 0.0, 0.05485568641093272, 0.0},
        NonLinearCase{"NTC18", 2.0f, 0.035291934451258306, 0.0472714042820191, 0.05485568641093272,
                      0.055494658985245325}),
    [](const auto &info) {
        return info.param.Edition + std::string("_z") + testsupport::Spelled(info.param.Z);
    });

TEST(NonLinearDemands, ZeroDisplacementCapacityIsReportedNotDivided)
{
    SeismicDesignSet d = ReferenceSet();
    SpectrumContext ctx{"NTC18", &d, 8.0f, 10.0f};
    analysis::MechResult m = Mechanism();
    m.DuStar = 0.0f;
    m.DuSlc() = 0.0f;
    EXPECT_FALSE(analysis::NonLinearDemands(ctx, 2.0f, m));
    EXPECT_EQ(m.DispRatioSlvGround, 0.0f);
    EXPECT_EQ(m.DispRatioSlvHeight, 0.0f);
    EXPECT_EQ(m.DispRatioSlcGround, 0.0f);
    EXPECT_EQ(m.DispRatioSlcHeight, 0.0f);
    EXPECT_GT(m.DispDemandSlvGround, 0.0f); // the demands themselves stand
    EXPECT_GT(m.DispDemandSlcHeight, 0.0f);
}

struct CapacityCase {
    const char *What;
    std::int16_t Mode;
    float A0, Psi, Q, Gamma, T1, Ts, Du;
    double Expected;
};

class CapacityAgTest : public ::testing::TestWithParam<CapacityCase>
{
};

TEST_P(CapacityAgTest, InvertsTheDemand)
{
    const CapacityCase &c = GetParam();
    SeismicDesignSet d = ReferenceSet();
    SpectrumContext ctx{"NTC18", &d};
    model::ScriptedDialogs dialogs;
    ExpectNear(
        analysis::CapacityAg(ctx, dialogs, c.Mode, c.A0, c.Psi, c.Q, c.Gamma, c.T1, c.Ts, c.Du),
        c.Expected);
    EXPECT_TRUE(dialogs.Messages.empty()) << c.What;
}

// Linear: q a0 / (g S), at height also q a0 / (g shape(T1) psi Gamma) with
// shape(0.3) = 3.0. Non-linear at ground: du / (g (Ts/2pi)^2 shape(Ts)); at
// height the smaller of that and du R / (g (Ts/T1)^2 (T1/2pi)^2 shape(T1)
// psi Gamma), R = sqrt((1 - Ts/T1)^2 + 0.02 Ts/T1).
INSTANTIATE_TEST_SUITE_P(
    Modes, CapacityAgTest,
    ::testing::Values(CapacityCase{"linear ground", 1, 2.0f, 0.0f, 2.0f, 1.2f, 0.3f, 0.6f, 0.05f,
                                   0.3399279352777212},
                      CapacityCase{"linear height", 1, 2.0f, 0.5f, 2.0f, 1.2f, 0.3f, 0.6f, 0.05f,
                                   0.2266186235184808},
                      CapacityCase{"Ts zero", 1, 2.0f, 0.0f, 2.0f, 1.2f, 0.3f, 0.0f, 0.05f, 0.0},
                      CapacityCase{"non-linear ground", 2, 2.0f, 0.0f, 2.0f, 1.2f, 0.3f, 0.6f,
                                   0.05f, 0.24851514459155932},
                      CapacityCase{"non-linear ground TE..TF", 2, 2.0f, 0.0f, 2.0f, 1.2f, 0.3f,
                                   7.0f, 0.05f, 0.08282843920634919},
                      CapacityCase{"non-linear height, ground governs", 2, 2.0f, 0.5f, 2.0f, 1.2f,
                                   0.3f, 0.6f, 0.05f, 0.24851514459155932},
                      CapacityCase{"non-linear height, height governs", 2, 2.0f, 1.0f, 2.0f, 1.5f,
                                   0.3f, 0.6f, 0.05f, 0.1267183494251142},
                      CapacityCase{"other mode", 3, 2.0f, 0.0f, 2.0f, 1.2f, 0.3f, 0.6f, 0.05f, 0.0},
                      CapacityCase{"negative psi", 1, 2.0f, -0.5f, 2.0f, 1.2f, 0.3f, 0.6f, 0.05f,
                                   0.0}),
    [](const auto &info) { return testsupport::Identifier(info.param.What); });

// Non-linear at height, Ts = 0.44 s, T1 = 0.3 s, psi 1, Gamma 1.2: the height
// value governs and R = sqrt((1 - Ts/T1)^2 + 0.02 Ts / T1) forms 0.02 Ts
// before dividing by T1; the 32-bit capacity is 0.143574104 g (0.02 x (Ts /
// T1) gives 0.143574089).
TEST(CapacityAg, ResonanceTermIsFormedLeftToRight)
{
    SeismicDesignSet d = ReferenceSet();
    SpectrumContext ctx{"NTC18", &d};
    model::ScriptedDialogs dialogs;
    EXPECT_EQ(analysis::CapacityAg(ctx, dialogs, 2, 2.0f, 1.0f, 2.0f, 1.2f, 0.3f, 0.44f, 0.05f),
              0.143574104f);
}

// Every value of the non-linear inversion is 32-bit but the 2 pi of the
// squared period ratios (6.283185308): the Annex A factor F0 + (T - TE) /
// (TF - TE) (1 - F0) and the product du* R are rounded to 32 bits before they
// meet it. Hand-worked 32-bit results (a0* 2 m/s^2, q 2, T1 0.3 s, du* 0.05 m).
TEST(CapacityAg, NonLinearInversionKeepsItsFactorsIn32Bit)
{
    struct Case {
        const char *What;
        float Psi, Gamma, Ts;
        float Expected;
    };
    const Case cases[] = {
        // 64-bit Annex A factors give 0.108533822 and 0.00652107364.
        {"ground, TE < Ts <= TF", 0.0f, 1.2f, 8.5f, 0.108533815f},
        {"height, TE < Ts <= TF", 1.0f, 1.2f, 7.0f, 0.0065210741f},
        // du* R in 64 bits gives 0.0760531425.
        {"height, Ts below TE", 1.0f, 1.5f, 0.29f, 0.0760531351f},
    };
    for (const Case &c : cases) {
        SeismicDesignSet d = ReferenceSet();
        SpectrumContext ctx{"NTC18", &d};
        model::ScriptedDialogs dialogs;
        EXPECT_EQ(
            analysis::CapacityAg(ctx, dialogs, 2, 2.0f, c.Psi, 2.0f, c.Gamma, 0.3f, c.Ts, 0.05f),
            c.Expected)
            << c.What;
    }
}

TEST(CapacityAg, ValuesWithoutMeaningShowTheMessageAndGiveZero)
{
    struct Case {
        const char *What;
        float S, F0;
        std::int16_t Mode;
        float Psi, Gamma, T1;
    };
    const Case cases[] = {
        {"S = 0, linear ground", 0.0f, 2.5f, 1, 0.0f, 1.2f, 0.3f},
        {"Gamma = 0, linear height", 1.2f, 2.5f, 1, 0.5f, 0.0f, 0.3f},
        {"T1 = 0, non-linear height", 1.2f, 2.5f, 2, 0.5f, 1.2f, 0.0f},
        {"F0 = 0 below TB", 1.2f, 0.0f, 1, 0.0f, 1.2f, 0.1f},
    };
    for (const Case &c : cases) {
        SeismicDesignSet d = ReferenceSet();
        d.Slv.S = c.S;
        d.Slv.F0 = c.F0;
        SpectrumContext ctx{"NTC18", &d};
        model::ScriptedDialogs dialogs;
        EXPECT_EQ(analysis::CapacityAg(ctx, dialogs, c.Mode, 2.0f, c.Psi, 2.0f, c.Gamma, c.T1, 0.6f,
                                       0.05f),
                  0.0f)
            << c.What;
        ASSERT_EQ(dialogs.Messages.size(), 1u) << c.What;
        EXPECT_EQ(dialogs.Messages[0].Text, "Error Sismic Data");
        EXPECT_EQ(dialogs.Messages[0].Icon, model::MsgIcon::Critical);
    }
}

TEST(IndexOfBigStep, FindsTheLastJumpAboveHalfTheMaximum)
{
    // Element 0 is unused (curves are indexed from 1).
    EXPECT_EQ(analysis::IndexOfBigStep({0.0f, 0.0f, 0.1f, 0.2f, 1.0f, 1.05f}), 4);
    EXPECT_EQ(analysis::IndexOfBigStep({0.0f, 0.0f, 0.1f, 0.2f, 0.3f, 0.4f}), -1);
    EXPECT_EQ(analysis::IndexOfBigStep({9.0f, 0.0f, 1.0f, 0.0f, 1.0f}), 4); // last one wins
    EXPECT_EQ(analysis::IndexOfBigStep({0.0f, 0.1f, 0.2f, 1.0f, 1.05f}), 3);
    EXPECT_EQ(analysis::IndexOfBigStep({}), -1);
}

} // namespace
