#include "view/Blocks3D.h"

#include "view/RecordingSink.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

TEST(Blocks3D, RotatePointTurnsClockwiseAndAllowsAliasing)
{
    struct Case {
        float X, Y, Angle, Cx, Cy, Ex, Ey;
    };
    const Case cases[] = {
        {1, 0, 90, 0, 0, 0, -1},
        {1, 0, 0, 0, 0, 1, 0},
        {3, 2, 90, 2, 2, 2, 1},
        {0, 1, -90, 0, 0, -1, 0},
    };
    for (const Case &c : cases) {
        float x = 0, y = 0;
        view::RotatePoint(c.X, x, c.Y, y, c.Angle, c.Cx, c.Cy);
        EXPECT_NEAR(x, c.Ex, 1e-6f);
        EXPECT_NEAR(y, c.Ey, 1e-6f);
        float ax = c.X, ay = c.Y;
        view::RotatePoint(ax, ax, ay, ay, c.Angle, c.Cx, c.Cy);
        EXPECT_FLOAT_EQ(ax, x);
        EXPECT_FLOAT_EQ(ay, y);
    }
}

// A wall 3 m high and 0.5 m thick standing on its outer edge (y 0, z 0),
// turned 20° outwards: top outer corner (-3 sin 20°, 3 cos 20°), top inner
// corner (0.5 cos 20° - 3 sin 20°, 3 cos 20° + 0.5 sin 20°).
TEST(Blocks3D, TurnAboutXLeansAWallOutwards)
{
    const view::Block b = view::TurnAboutX(view::BoxBlock(0, 4, 0, 0.5f, 0, 3), 20, 0, 0);
    const float s = std::sin(20 * 3.1415927f / 180), c = std::cos(20 * 3.1415927f / 180);
    EXPECT_NEAR(b.Y[0], 0, 1e-6f);
    EXPECT_NEAR(b.Z[0], 0, 1e-6f);
    EXPECT_NEAR(b.Y[3], -3 * s, 1e-5f);
    EXPECT_NEAR(b.Z[3], 3 * c, 1e-5f);
    EXPECT_NEAR(b.Y[7], 0.5f * c - 3 * s, 1e-5f);
    EXPECT_NEAR(b.Z[7], 3 * c + 0.5f * s, 1e-5f);
    EXPECT_NEAR(b.Y[4], 0.5f * c, 1e-5f);
    EXPECT_NEAR(b.Z[4], 0.5f * s, 1e-5f);
    EXPECT_FLOAT_EQ(b.X[6], 4);
}

TEST(Blocks3D, TurnAboutZSwingsTheFarEndOutOfTheFacade)
{
    // A block 2 m long turned by 30° about the vertical axis at its left end.
    const view::Block b = view::TurnAboutZ(view::BoxBlock(0, 2, 0, 0.3f, 0, 1), 30, 0, 0);
    EXPECT_NEAR(b.X[1], 2 * std::cos(30 * 3.1415927f / 180), 1e-5f);
    EXPECT_NEAR(b.Y[1], -1.0f, 1e-5f);
    EXPECT_NEAR(b.X[0], 0, 1e-6f);
}

// Every face normal of a box points away from the box's centre, whichever
// order its bounds are given in.
TEST(Blocks3D, BoxNormalsPointOutwardsForReversedBounds)
{
    for (int flip = 0; flip < 8; ++flip) {
        float x1 = 0, x2 = 2, y1 = 0, y2 = 1, z1 = 0, z2 = 3;
        if (flip & 1)
            std::swap(x1, x2);
        if (flip & 2)
            std::swap(y1, y2);
        if (flip & 4)
            std::swap(z1, z2);
        viewtest::RecordingSink sink;
        view::DrawBox3D(sink, x1, x2, y1, y2, z1, z2);
        ASSERT_EQ(sink.Strips.size(), 2u);
        int faces = 0;
        for (const auto &call : sink.Strips) {
            // Faces are closed by pairs 1, 2 and 3: the face's centre lies
            // on the normal's side of the box centre (1, 0.5, 1.5).
            for (int k = 1; k < 4; ++k) {
                const view::StripPair &prev = call.Strip[k - 1], &p = call.Strip[k];
                const float cx = (prev.A.X + prev.B.X + p.A.X + p.B.X) / 4 - 1;
                const float cy = (prev.A.Y + prev.B.Y + p.A.Y + p.B.Y) / 4 - 0.5f;
                const float cz = (prev.A.Z + prev.B.Z + p.A.Z + p.B.Z) / 4 - 1.5f;
                EXPECT_GT(cx * p.Normal.X + cy * p.Normal.Y + cz * p.Normal.Z, 0)
                    << "flip " << flip << " pair " << k;
                ++faces;
            }
        }
        EXPECT_EQ(faces, 6);
    }
}

TEST(Blocks3D, BlockFacesAtRestMatchTheBox)
{
    viewtest::RecordingSink box, block;
    view::DrawBox3D(box, 1, 3, 0, 0.4f, 2, 5);
    view::DrawBlockFaces3(block, 1, 3, 0, 0.4f, 2, 5, 0, 0, 0);
    ASSERT_EQ(block.Strips.size(), 2u);
    // The same six faces with the same normals, the strips walked in
    // another vertex order.
    for (int s = 0; s < 2; ++s)
        for (int k = 1; k < 4; ++k) {
            const auto &n1 = box.Strips[s].Strip[k].Normal;
            bool found = false;
            for (int t = 0; t < 2; ++t)
                for (int j = 1; j < 4; ++j) {
                    const auto &n2 = block.Strips[t].Strip[j].Normal;
                    found = found || (n1.X == n2.X && n1.Y == n2.Y && n1.Z == n2.Z);
                }
            EXPECT_TRUE(found);
        }
}

TEST(Blocks3D, BlockPairFitsTogetherAtRestAndDropsTheUpperPart)
{
    // Gable 6 wide, 2 high, ridge at 3, split at 1, thickness 0.4.
    viewtest::RecordingSink atRest, turned;
    view::DrawBlockPair3D(atRest, 0, 0, 10, 6, 2, 3, 1, 0.4f, 0, 0, 10);
    ASSERT_EQ(atRest.Strips.size(), 4u);
    // Lower block's top corners (3: x1 + k1 hs, 2: x0 + w - k2 hs) at z 11
    // meet the upper block's bottom corners.
    const view::Vec3 lowerTopLeft = atRest.Strips[0].Strip[1].A;    // corner 3
    const view::Vec3 upperBottomLeft = atRest.Strips[2].Strip[0].A; // corner 0
    EXPECT_FLOAT_EQ(lowerTopLeft.X, 1.5f);
    EXPECT_FLOAT_EQ(lowerTopLeft.Z, 11);
    EXPECT_FLOAT_EQ(upperBottomLeft.X, 1.5f);
    EXPECT_FLOAT_EQ(upperBottomLeft.Z, 11);
    // Turned by 10°, the upper block sinks by 10° in radians times 0.4.
    view::DrawBlockPair3D(turned, 0, 0, 10, 6, 2, 3, 1, 0.4f, 10, 0, 10);
    EXPECT_NEAR(turned.Strips[2].Strip[0].A.Z, 11 - 10 * 3.1415927f / 180 * 0.4f, 1e-5f);
    // A height of 0 draws nothing.
    viewtest::RecordingSink flat;
    view::DrawBlockPair3D(flat, 0, 0, 10, 6, 0, 3, 1, 0.4f, 10, 0, 10);
    EXPECT_TRUE(flat.Strips.empty());
}

} // namespace
