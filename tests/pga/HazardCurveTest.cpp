#include "pga/HazardCurve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

struct ShapeCase {
    float T;
    double Expected;
};

class SpectrumAtTest : public ::testing::TestWithParam<ShapeCase>
{
};

// S 1.2, F0 2.5, TB 0.15, TC 0.45, TD 2.4, TE 5, TF 10.
TEST_P(SpectrumAtTest, FollowsTheElasticShape)
{
    const ShapeCase &c = GetParam();
    EXPECT_NEAR(pga::SpectrumAt(1.2f, 2.5f, 0.15f, 0.45f, 2.4f, 5.0f, 10.0f, c.T), c.Expected,
                2e-6 * (1 + c.Expected));
}

INSTANTIATE_TEST_SUITE_P(
    Branches, SpectrumAtTest,
    ::testing::Values(ShapeCase{-0.1f, 0.0}, ShapeCase{0.0f, 1.2},   // S at T = 0
                      ShapeCase{0.075f, 2.1}, ShapeCase{0.15f, 3.0}, // plateau from TB
                      ShapeCase{0.9f, 1.5}, ShapeCase{2.4f, 3.0 * 0.45 / 2.4},
                      ShapeCase{5.0f, 3.0 * 0.45 * 2.4 / 25.0},               // TE still 1/T^2
                      ShapeCase{5.0001f, 0.0324}, ShapeCase{20.0f, 0.0324})); // 0.025 S TC TD

TEST(SpectrumAt, ZeroDenominatorHasNoValue)
{
    EXPECT_TRUE(std::isnan(pga::SpectrumAt(1.2f, 0.0f, 0.15f, 0.45f, 2.4f, 5, 10, 0.1f)));
    EXPECT_TRUE(std::isnan(pga::SpectrumAt(1.2f, 2.5f, 0.0f, 0.0f, 0.0f, 5, 10, 0.0f)));
}

} // namespace
