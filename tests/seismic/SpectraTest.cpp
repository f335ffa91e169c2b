// Spectrum values worked out by hand from the code formulas: NTC 2018
// §3.2.3.2.1 eq. 3.2.2 and §3.2.3.2.3, EN 1998-1 §3.2.2.2 and Annex A, and
// the floor spectra of the Circolari (2009 §C8A.4.2.3, 2019 §C8.7.1/C7.2.3).

#include "seismic/Spectra.h"

#include "seismic/ReferenceSite.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace seismic;

namespace
{

using seismictest::ReferenceSet;

void ExpectNear(float actual, double expected)
{
    EXPECT_NEAR(actual, expected, 2e-6 + 2e-6 * std::fabs(expected));
}

struct SeCase {
    const char *Edition;
    float F0Arg; // the F0 passed; EC8 ignores it
    float T;
    float T1;
    double Expected;
};

class SpectrumSeTest : public ::testing::TestWithParam<SeCase>
{
};

TEST_P(SpectrumSeTest, MatchesCodeFormula)
{
    const SeCase &c = GetParam();
    SeismicDesignSet d = ReferenceSet();
    d.T1 = c.T1;
    SpectrumContext ctx{c.Edition, &d};
    ExpectNear(SpectrumSe(ctx, 0.2f, c.F0Arg, 1.2f, 0.15f, 0.45f, 2.4f, 5.0f, 10.0f, c.T),
               c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Editions, SpectrumSeTest,
    ::testing::Values(
        // T = 0 takes T1 = 0.3 s on the plateau: ag S F0.
        SeCase{"NTC18", 2.5f, 0.0f, 0.3f, 0.6}, SeCase{"NTC08", 2.5f, 0.0f, 0.3f, 0.6},
        // T = 0 with T1 = 0: ag S.
        SeCase{"NTC18", 2.5f, 0.0f, 0.0f, 0.24},
        // Rising branch: 0.6 (0.5 + 0.5 / 2.5).
        SeCase{"NTC18", 2.5f, 0.075f, 0.3f, 0.42}, SeCase{"NTC08", 2.5f, 0.075f, 0.3f, 0.42},
        // TC..TD: 0.6 x 0.45 / 0.9.
        SeCase{"NTC18", 2.5f, 0.9f, 0.3f, 0.3},
        // Beyond TD, and beyond TF: TE and TF change nothing.
        SeCase{"NTC18", 2.5f, 3.0f, 0.3f, 0.6 * 0.45 * 2.4 / 9.0},
        SeCase{"NTC08", 2.5f, 12.0f, 0.3f, 0.6 * 0.45 * 2.4 / 144.0},
        SeCase{"NTC18", 2.5f, -1.0f, 0.3f, 0.0},
        // EC8: the F0 argument is ignored, Slv.F0 = 2.5 stands.
        SeCase{"EC8", 3.0f, 0.3f, 0.3f, 0.6}, SeCase{"EC8", 3.0f, 0.075f, 0.3f, 0.24 * 1.75},
        SeCase{"EC8", 3.0f, 0.9f, 0.3f, 0.3},
        SeCase{"EC8", 3.0f, 12.0f, 0.3f, 0.6 * 0.45 * 2.4 / 144.0}),
    [](const auto &info) {
        return info.param.Edition + std::string("_T") + testsupport::Spelled(info.param.T) +
               "_T1_" + testsupport::Spelled(info.param.T1);
    });

struct SdeCase {
    const char *Edition;
    float T;
    float Xi;
    double Expected;
};

class SpectrumSDeTest : public ::testing::TestWithParam<SdeCase>
{
};

TEST_P(SpectrumSDeTest, MatchesCodeFormula)
{
    const SdeCase &c = GetParam();
    SeismicDesignSet d = ReferenceSet();
    SpectrumContext ctx{c.Edition, &d};
    ExpectNear(SpectrumSDe(ctx, 2.5f, c.T, 1.2f, 0.15f, 0.45f, 2.4f, 5.0f, 10.0f, 0.2f, c.Xi),
               c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Editions, SpectrumSDeTest,
    ::testing::Values(
        // Se (T / 2 pi)^2 g with Se(0.9) = 0.3 g.
        SdeCase{"NTC08", 0.9f, 5.0f, 0.06035849454830155},
        SdeCase{"NTC08", 0.9f, 8.0f, 0.06035849454830155}, // no eta under 2008
        SdeCase{"NTC18", 0.9f, 5.0f, 0.06035849454830155}, // eta = 1
        SdeCase{"NTC18", 0.9f, 8.0f, 0.06035849454830155 * 0.8770580193070292},
        // NTC keeps Se (T / 2 pi)^2 g beyond TE.
        SdeCase{"NTC08", 7.0f, 5.0f, 0.16095598546213746}, SdeCase{"NTC08", 0.0f, 5.0f, 0.0},
        SdeCase{"NTC18", -1.0f, 5.0f, 0.0},
        // EC8: spectral branch up to TE, Annex A between TE and TF, constant beyond.
        SdeCase{"EC8", 4.0f, 8.0f, 0.1609559854621374},
        SdeCase{"EC8", 7.0f, 5.0f, 0.12073147199999999}, SdeCase{"EC8", 12.0f, 5.0f, 0.06354288}),
    [](const auto &info) {
        return info.param.Edition + std::string("_T") + testsupport::Spelled(info.param.T) + "_xi" +
               testsupport::Spelled(info.param.Xi);
    });

struct ShapeCase {
    const char *Edition;
    float T;
    std::int16_t Flag;
    double Expected;
};

class SpectrumShapeTest : public ::testing::TestWithParam<ShapeCase>
{
};

TEST_P(SpectrumShapeTest, MatchesCodeFormula)
{
    const ShapeCase &c = GetParam();
    SeismicDesignSet d = ReferenceSet();
    SpectrumContext ctx{c.Edition, &d};
    ExpectNear(SpectrumShape(ctx, c.T, c.Flag), c.Expected);
}

// K = 0.025 S TC TD = 0.0324.
INSTANTIATE_TEST_SUITE_P(
    Editions, SpectrumShapeTest,
    ::testing::Values(ShapeCase{"NTC18", 0.075f, 0, 2.1}, ShapeCase{"EC8", 0.075f, 0, 2.1},
                      ShapeCase{"NTC18", 0.3f, 0, 3.0}, ShapeCase{"NTC08", 0.9f, 1, 1.5},
                      ShapeCase{"NTC18", 5.0f, 0, 3.0 * 0.45 * 2.4 / 25.0},
                      ShapeCase{"NTC18", 6.0f, 0, 0.0324},
                      ShapeCase{"NTC18", 6.0f, 1, 0.03553057802466922},
                      ShapeCase{"EC8", 6.0f, 1, 0.03553057802466922},
                      ShapeCase{"NTC18", 12.0f, 0, 0.0324}, ShapeCase{"NTC18", -1.0f, 0, 0.0},
                      ShapeCase{"EC8", -1.0f, 0, 0.0324}),
    [](const auto &info) {
        return info.param.Edition + std::string("_T") + testsupport::Spelled(info.param.T) +
               "_flag" + testsupport::Spelled(info.param.Flag);
    });

TEST(FloorSpectrumSD, SlvDemandAtHeightByEdition)
{
    SeismicDesignSet d = ReferenceSet();
    // SDe(T1 = 0.3) = 0.6 (0.3 / 2 pi)^2 g; Ts / T1 = 2, psi 0.5, Gamma 1.2:
    // D = SDe1 x 4 x 0.5 x 1.2 / sqrt(1 + 0.04).
    SpectrumContext ntc08{"NTC08", &d};
    ExpectNear(FloorSpectrumSD(ntc08, 0.6f, 0.5f), 0.03156606579619212);
    SpectrumContext ec8{"EC8", &d};
    ExpectNear(FloorSpectrumSD(ec8, 0.6f, 0.5f), 0.03156606579619212);
    // NTC 2018 multiplies by eta(8 %).
    SpectrumContext ntc18{"NTC18", &d};
    ExpectNear(FloorSpectrumSD(ntc18, 0.6f, 0.5f), 0.027685271144523627);
}

// The resonance term sqrt((1 - Ts/T1)^2 + 0.02 Ts / T1) forms 0.02 Ts first
// and divides by T1 after: with Ts = 0.4 and T1 = 0.3 the 32-bit demand is
// 0.0385447368 (0.02 x (Ts / T1) gives 0.0385447405).
TEST(FloorSpectrumSD, ResonanceTermIsFormedLeftToRight)
{
    SeismicDesignSet d = ReferenceSet();
    SpectrumContext ntc08{"NTC08", &d};
    EXPECT_EQ(FloorSpectrumSD(ntc08, 0.4f, 0.5f), 0.0385447368f);
}

TEST(FloorSpectrumSD, UsesDisplacementTailBetweenTEAndTFUnderNtc)
{
    SeismicDesignSet d = ReferenceSet();
    d.T1 = 7.0f;
    SpectrumContext ntc08{"NTC08", &d};
    // 0.025 g ag S TC TD (2.5 + 0.4 (1 - 2.5)) x 0.25 x 1.2 / sqrt(0.26).
    ExpectNear(FloorSpectrumSD(ntc08, 3.5f, 1.0f), 0.07103216903455163);
}

struct DampedCase {
    float T;
    float Xi;
    std::int16_t State;
    double Expected;
};

class FloorSDeDampedTest : public ::testing::TestWithParam<DampedCase>
{
};

TEST_P(FloorSDeDampedTest, MatchesFloorSpectrum)
{
    const DampedCase &c = GetParam();
    SeismicDesignSet d = ReferenceSet();
    SpectrumContext ctx{"NTC18", &d};
    ExpectNear(FloorSDeDamped(ctx, 0.5f, 0.2f, c.T, c.Xi, c.State, 2.5f, 1.2f, 0.15f, 0.45f, 2.4f),
               c.Expected);
}

// T1 = 0.3: t = 1 between 0.24 and 0.33 s (A = 1.1 sqrt(20) at 5 %), the
// rising and falling branches outside; states other than 1 and 2 give 0.
INSTANTIATE_TEST_SUITE_P(Branches, FloorSDeDampedTest,
                         ::testing::Values(DampedCase{0.3f, 5.0f, 1, 0.039787395237790665},
                                           DampedCase{0.3f, 5.0f, 2, 0.039787395237790665},
                                           DampedCase{0.12f, 5.0f, 1, 0.002443219272397097},
                                           DampedCase{0.6f, 5.0f, 1, 0.029251213519681903},
                                           DampedCase{0.3f, 8.0f, 1, 0.024382064941390023},
                                           DampedCase{0.3f, 5.0f, 0, 0.0},
                                           DampedCase{0.3f, 5.0f, 3, 0.0}),
                         [](const auto &info) {
                             return "T" + testsupport::Spelled(info.param.T) + "_xi" +
                                    testsupport::Spelled(info.param.Xi) + "_state" +
                                    testsupport::Spelled(info.param.State);
                         });

// The damping term sqrt(1 + 0.0004 xi^2) squares xi first: with xi = 28.5 on
// the plateau at T = T1 = 0.3 (t = 1) the 32-bit result is 0.00569762895;
// scaling xi before squaring it gives 0.00569762802.
TEST(FloorSDeDamped, DampingTermSquaresTheDampingFirst)
{
    SeismicDesignSet d = ReferenceSet();
    SpectrumContext ctx{"NTC18", &d};
    EXPECT_EQ(FloorSDeDamped(ctx, 0.5f, 0.2f, 0.3f, 28.5f, 1, 2.5f, 1.2f, 0.15f, 0.45f, 2.4f),
              0.00569762895f);
}

TEST(FloorDispDemand, TakesTheLargerValueAbovePeriodBand)
{
    SeismicDesignSet d = ReferenceSet();
    SpectrumContext ctx{"NTC18", &d, 8.0f, 10.0f};
    // Ts = 0.6 > 1.1 T1: max(d(0.6, 8 %), d(1.09 T1, 5 %)).
    ExpectNear(FloorDispDemand(ctx, 0.6f, 0.8f, 0.5f, 0.2f, 1, 2.5f, 1.2f, 0.15f, 0.45f, 2.4f),
               0.0472714042820191);
    // Ts = 0.3 within the band: the value at Ts alone.
    ExpectNear(FloorDispDemand(ctx, 0.3f, 0.8f, 0.5f, 0.2f, 1, 2.5f, 1.2f, 0.15f, 0.45f, 2.4f),
               0.024382064941390023);
}

TEST(FloorDispDemand, SlcComparesWithTheSlvPeriod)
{
    SeismicDesignSet d = ReferenceSet();
    SpectrumContext ctx{"NTC18", &d, 8.0f, 10.0f};
    // TsSlc = 0.8 lies above 1.1 T1 but Ts = 0.3 does not: d(0.8, 10 %) alone.
    ExpectNear(FloorDispDemand(ctx, 0.3f, 0.8f, 0.5f, 0.2f, 2, 2.5f, 1.2f, 0.15f, 0.45f, 2.4f),
               0.019966111882102896);
}

// A formula that would divide by zero has no value: NaN and the fault flag.
TEST(SpectraFaults, ZeroDenominatorsAreReported)
{
    SeismicDesignSet d = ReferenceSet();
    SpectrumContext ntc{"NTC18", &d};
    SpectrumContext ec8{"EC8", &d};
    struct Case {
        const char *What;
        float Value;
    };
    bool f[8] = {};
    d.T1 = 0.0f;
    const Case cases[] = {
        // F0 = 0 on the rising branch.
        {"Se F0=0", SpectrumSe(ntc, 0.2f, 0.0f, 1.2f, 0.15f, 0.45f, 2.4f, 5, 10, 0.1f, &f[0])},
        // TB = TC = 0 and T = T1 = 0: TC / T.
        {"Se T=0", SpectrumSe(ec8, 0.2f, 2.5f, 1.2f, 0.0f, 0.0f, 2.4f, 5, 10, 0.0f, &f[1])},
        {"SDe xi=-5", SpectrumSDe(ntc, 2.5f, 1, 1.2f, 0.15f, 0.45f, 2.4f, 5, 10, 0.2f, -5, &f[2])},
        {"floor T1=0", FloorSpectrumSD(ntc, 0.6f, 0.5f, &f[3])},
        {"shape flag1 T=0",
         [&] {
             SeismicDesignSet e = ReferenceSet();
             e.Slv.TB = e.Slv.TC = e.Slv.TD = 0.0f;
             e.TE = -1.0f;
             SpectrumContext c{"EC8", &e};
             return SpectrumShape(c, 0.0f, 1, &f[4]);
         }()},
        {"damped xi=0",
         FloorSDeDamped(ntc, 0.5f, 0.2f, 0.3f, 0.0f, 1, 2.5f, 1.2f, 0.15f, 0.45f, 2.4f, &f[5])},
        {"damped T1=0",
         FloorSDeDamped(ntc, 0.5f, 0.2f, 0.3f, 5.0f, 1, 2.5f, 1.2f, 0.15f, 0.45f, 2.4f, &f[6])},
    };
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(std::isnan(cases[i].Value)) << cases[i].What;
        EXPECT_TRUE(f[i]) << cases[i].What;
    }
    // A valid call leaves the flag alone.
    bool untouched = false;
    d.T1 = 0.3f;
    SpectrumSe(ntc, 0.2f, 2.5f, 1.2f, 0.15f, 0.45f, 2.4f, 5, 10, 0.3f, &untouched);
    EXPECT_FALSE(untouched);
}

} // namespace
