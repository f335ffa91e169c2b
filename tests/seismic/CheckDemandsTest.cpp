// The linear check's terms per edition and state, worked out by hand
// (Circolare 2009 §C8A.4.2.2, the NTC 2018 terms after Circolare 2019
// §C8.7.1), and the targets of the searches: the spectral value at which
// each demand equals a0*.

#include "seismic/CheckDemands.h"

#include "seismic/ReferenceSite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

using namespace seismic;

namespace
{

void ExpectNear(float actual, double expected)
{
    EXPECT_NEAR(actual, expected, 2e-6 + 2e-6 * std::fabs(expected));
}

struct LinearCase {
    const char *Name;
    const char *Edition;
    int State;
    double GroundQ, HeightQ, HeightQ2, Damping;
    double GroundTarget, HeightTarget; // g, a0 = 0.1 g, ψ·Γ = 0.5·1.2
};

void PrintTo(const LinearCase &c, std::ostream *os)
{
    *os << c.Name;
}

class LinearCheckTermsTest : public ::testing::TestWithParam<LinearCase>
{
};

TEST_P(LinearCheckTermsTest, TargetsAreWhereTheDemandsReachTheCapacity)
{
    const LinearCase &c = GetParam();
    SeismicDesignSet d = seismictest::ReferenceSet();
    d.QSlv = 2.0f;
    d.QSld = 1.5f;
    d.XiSld = 17.5f; // 10·1.5² − 5
    const SpectrumContext ctx{c.Edition, &d};
    const LinearCheckTerms t = LinearCheckTermsOf(ctx, c.State);
    ExpectNear(t.GroundQ, c.GroundQ);
    ExpectNear(t.HeightQ, c.HeightQ);
    ExpectNear(t.HeightQ2, c.HeightQ2);
    ExpectNear(t.Damping, c.Damping);

    const float a0 = 0.1f, psi = 0.5f, gamma = 1.2f;
    const float ground = LinearGroundTarget(t, a0);
    const float height = LinearHeightTarget(t, a0, psi, gamma);
    ExpectNear(ground, c.GroundTarget);
    ExpectNear(height, c.HeightTarget);
    // At its target each demand is a0* = 0.9806 m/s²: the ground demand
    // from the site PGA S·ag (here ag = target/1.2, S 1.2), the height
    // demand from Se(T1).
    bool ok = true;
    ExpectNear(LinearGroundDemand(t, ground / 1.2f, 1.2f, ok), 0.9806);
    ExpectNear(LinearHeightDemand(t, height, psi, gamma, ok), 0.9806);
    EXPECT_TRUE(ok);
}

// ψ·Γ = 0.6. SLD: ground ag·g·S ≥ a0* -> S·ag ≥ a0 = 0.1; height
// Se·g·ψ·Γ/qSLD -> Se ≥ 1.5·0.1/0.6 = 0.25, under NTC 2018 times
// √(1 + 0.0004·17.5²) = √1.1225 = 1.0594810: Se ≥ 0.2359646.
// SLV: ground ag·g·S/qSLV -> S·ag ≥ 0.2; height Se ≥ 0.2/0.6 = 0.3333333,
// under NTC 2018 over qSLD and times √(1 + 0.0004·5²) = 1.0049876:
// Se ≥ 0.3333333·1.5/1.0049876 = 0.4975186.
INSTANTIATE_TEST_SUITE_P(
    Editions, LinearCheckTermsTest,
    ::testing::Values(LinearCase{"ntc08_sld", "NTC08", StateSld, 1, 1.5, 1, 1, 0.1, 0.25},
                      LinearCase{"ntc08_slv", "NTC08", StateSlv, 2, 2, 1, 1, 0.2, 0.2 / 0.6},
                      LinearCase{"ntc18_sld", "NTC18", StateSld, 1, 1.5, 1, std::sqrt(1.1225), 0.1,
                                 0.25 / std::sqrt(1.1225)},
                      LinearCase{"ntc18_slv", "NTC18", StateSlv, 2, 2, 1.5, std::sqrt(1.01), 0.2,
                                 0.2 / 0.6 * 1.5 / std::sqrt(1.01)},
                      LinearCase{"ec8_sld", "EC8", StateSld, 1, 1.5, 1, 1, 0.1, 0.25},
                      LinearCase{"ec8_slv", "EC8", StateSlv, 2, 2, 1, 1, 0.2, 0.2 / 0.6}),
    [](const auto &info) { return std::string(info.param.Name); });

} // namespace
