/*
 * Checks the masonry improvement factor and a few code tables against expected numbers. Every row
 * of the case table becomes a test of its own: the row arrives as the parameter, MasonryFactor
 * runs on its edition, typology and flags, and the result is compared with the row's product.
 * Partial, confidence and load factors are read by index in a separate test that shares no state
 * with the rows.
 */
#include "model/CodeTables.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{

struct FactorCase {
    const char *Edition;
    // Zero-based, so a typology of -1 stands for no valid type and must give the neutral factor 1.
    std::int16_t Typology; // MasonryType - 1
    model::ImprovementFlags Flags;
    float Expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FactorCase.
void PrintTo(const FactorCase &c, std::ostream *os)
{
    *os << c.Edition << " t" << c.Typology;
}

class MasonryFactorCases : public ::testing::TestWithParam<FactorCase>
{
};

TEST_P(MasonryFactorCases, FollowTheEditionsRule)
{
    const FactorCase &c = GetParam();
    // The comparison allows a few units in the last place, because a product such as 1.5 * 1.5 *
    // 1.3 may round differently when multiplied in another order.
    EXPECT_FLOAT_EQ(model::MasonryFactor(c.Edition, c.Typology, c.Flags), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Editions, MasonryFactorCases,
                         ::testing::Values(
                             // 2008: product of the flagged coefficients.
                             FactorCase{"NTC08", 0, {1, 0, 0, 0, 0, 0, 1}, 1.5f * 2.5f},
                             FactorCase{"NTC08", 0, {0, 0, 0, 0, 0, 0, 0}, 1.0f},
                             FactorCase{"NTC08", 6, {1, 1, 1, 1, 1, 1, 1}, 1.0f},
                             FactorCase{"NTC08", -1, {1, 0, 0, 0, 0, 0, 0}, 1.0f},
                             FactorCase{"NTC08", 5, {1, 1, 0, 1, 0, 0, 0}, 1.5f * 1.5f * 1.3f},
                             FactorCase{"NTC08", 4, {0, 0, 0, 0, 1, 0, 0}, 0.7f},
                             FactorCase{"NTC08", 3, {0, 1, 1, 0, 0, 1, 0}, 1.5f * 1.0f * 1.7f},
                             // 2018: the two largest conditions, consolidation capped.
                             FactorCase{"NTC18", 0, {1, 1, 1, 0, 0, 0, 0}, 1.5f * 1.5f},
                             FactorCase{"NTC18", 0, {1, 1, 1, 1, 1, 0, 0}, 1.5f * 1.5f * 3.5f},
                             FactorCase{"NTC18", 7, {0, 0, 0, 1, 1, 1, 0}, 1.3f},
                             FactorCase{"NTC18", 2, {0, 0, 1, 0, 0, 0, 0}, 1.3f},
                             FactorCase{"NTC18", 6, {1, 1, 1, 0, 0, 0, 0}, 1.3f * 1.0f},
                             FactorCase{"NTC18", 1, {0, 0, 0, 1, 0, 0, 0}, 1.7f},
                             FactorCase{"NTC18", 1, {0, 0, 0, 1, 1, 1, 0}, 3.0f},
                             FactorCase{"NTC18", 5, {1, 0, 0, 0, 0, 0, 0}, 1.2f},
                             FactorCase{"NTC18", 8, {1, 1, 1, 1, 1, 1, 1}, 1.0f},
                             FactorCase{"EC8", 0, {1, 0, 0, 0, 0, 0, 0}, 1.5f}),
                         [](const auto &info) {
                             // The flags belong in the name: two NTC18 rows share typology 1 and
                             // differ in their flags alone, and GoogleTest requires unique names.
                             std::string flags;
                             for (const std::int16_t f : info.param.Flags)
                                 flags += std::to_string(f);
                             // The typology can be -1, and a minus sign is not allowed in a test
                             // name, so the number is spelled out.
                             return info.param.Edition + std::string("_typology") +
                                    testsupport::Spelled(info.param.Typology) + "_flags" + flags;
                         });

TEST(CodeTables, GammaMAndConfidenceFactors)
{
    EXPECT_FLOAT_EQ(model::MasonryGammaMOf(2, 0), 2.5f);
    EXPECT_FLOAT_EQ(model::MasonryGammaMOf(1, 1), 2.7f);
    // A first index of 3 gives 0, which a caller must not use as a divisor.
    EXPECT_FLOAT_EQ(model::MasonryGammaMOf(3, 0), 0.0f);
    EXPECT_FLOAT_EQ(model::ConfidenceFactors[0], 1.35f);
    EXPECT_FLOAT_EQ(model::ConfidenceFactors[2], 1.0f);
    // Rows are addressed by position, so reordering the table puts other values under these
    // indexes.
    EXPECT_FLOAT_EQ(model::LoadCategoryFactors[4].Psi2, 0.8f);
    EXPECT_FLOAT_EQ(model::LoadCategoryFactors[4].Qk, 6.0f);
    EXPECT_FLOAT_EQ(model::LoadCategoryFactors[10].Psi2, 0.2f);
}

} // namespace
