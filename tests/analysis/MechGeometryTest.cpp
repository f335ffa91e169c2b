/*
 * A hinge at 2 puts the opening in range despite X[0] being 9; one at 1.9 does not.
 */
#include "analysis/MechGeometry.h"

#include <gtest/gtest.h>

namespace
{

TEST(MechGeometry, InRange)
{
    model::ClippedOpening c;
    c.X = {9.0f, 1.0f, 2.0f, 1.5f};
    analysis::MechResult r;
    r.HingePosition = 2.0f;
    EXPECT_TRUE(analysis::InRange(c, r));
    r.HingePosition = 1.9f;
    EXPECT_FALSE(analysis::InRange(c, r));
}

} // namespace
