#include "analysis/BlockRotation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

using analysis::ArcCos;
using analysis::ArcSin;
using analysis::BlockRotation;
using analysis::MechResult;
using analysis::TwoBlockRotation;

MechResult Strip(float x1)
{
    MechResult record;
    record.HingePosition = x1;
    return record;
}

TEST(BlockRotation, InverseFunctionsMatchTheLibraryInsideAndFailOnTheEdge)
{
    for (float v : {-0.99f, -0.5f, 0.0f, 0.3f, 0.999f}) {
        float s = 7.0f, c = 7.0f;
        ASSERT_TRUE(ArcSin(v, s));
        ASSERT_TRUE(ArcCos(v, c));
        EXPECT_NEAR(s, std::asin(v), 1e-4) << v;
        EXPECT_NEAR(c, std::acos(v), 1e-4) << v;
    }
    for (float v : {1.0f, -1.0f, 1.5f, std::nanf("")}) {
        float s = 7.0f, c = 7.0f;
        EXPECT_FALSE(ArcSin(v, s)) << v;
        EXPECT_FALSE(ArcCos(v, c)) << v;
        EXPECT_EQ(s, 7.0f);
        EXPECT_EQ(c, 7.0f);
    }
}

// Two equal blocks of a strip 0.3 m thick: the corners stop fitting when
// block 1's diagonal has turned past the perpendicular by as much as it
// started short of it, θ = π − 2·atan(2/0.3) = 0.2978 rad = 17.06°.
TEST(BlockRotation, EqualBlocksTurnByEqualAngles)
{
    float r1 = 0, r2 = 0;
    ASSERT_TRUE(BlockRotation(0.3f, Strip(2.0f), 2.0f, r1, r2));
    EXPECT_NEAR(r1, 17.07f, 0.015f);
    EXPECT_EQ(r1, r2);
    // The first angle is a whole number of 0.0005 rad steps, rounded to 0.01°.
    const double steps = r1 / (0.0005 * 180.0 / 3.14159265358979);
    EXPECT_NEAR(steps, std::round(steps), 0.01 / (0.0005 * 180.0 / 3.14159265358979) + 1e-6);
}

TEST(BlockRotation, ShorterFirstBlockTurnsFurther)
{
    float r1 = 0, r2 = 0;
    ASSERT_TRUE(BlockRotation(0.3f, Strip(1.5f), 3.0f, r1, r2));
    EXPECT_GT(r1, r2);
    EXPECT_GT(r2, 0.0f);
}

TEST(BlockRotation, AtLeastOneStepIsTaken)
{
    // A block far thicker than long stops fitting at the first step.
    float r1 = 0, r2 = 0;
    ASSERT_TRUE(BlockRotation(5.0f, Strip(0.01f), 0.01f, r1, r2));
    EXPECT_GE(r1, 0.03f);
}

// A = (0, 0), B = (0.4, 1.5), C above B at 3.0: block 2 turns the other way.
TEST(BlockRotation, TwoBlockChainWithUpperHingeAboveTheShared)
{
    float r1 = 0, r2 = 0;
    ASSERT_TRUE(TwoBlockRotation(0.0f, 0.0f, 0.4f, 3.0f, 0.4f, 1.5f, r1, r2));
    EXPECT_NEAR(r1, 14.7f, 0.05f);
    EXPECT_NEAR(r2, -15.2f, 0.05f);
    EXPECT_GE(r1, 0.01f);
}

TEST(BlockRotation, BlockThatCannotFollowReportsFailureAndWritesNothing)
{
    // Block 2's arm (0.1 mm) is shorter than the shift of B at the first step.
    float r1 = -1.0f, r2 = -1.0f;
    EXPECT_FALSE(TwoBlockRotation(0.0f, 0.0f, 0.4f, 1.5001f, 0.4f, 1.5f, r1, r2));
    EXPECT_EQ(r1, -1.0f);
    EXPECT_EQ(r2, -1.0f);
    // A strip without second block: its corner can never be reached.
    EXPECT_FALSE(BlockRotation(0.0f, Strip(2.0f), 0.0f, r1, r2));
    EXPECT_EQ(r1, -1.0f);
    EXPECT_EQ(r2, -1.0f);
}

} // namespace
