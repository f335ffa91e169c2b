/*
 * Follows the side walls of a panel, wedges that widen with height, through creation, deletion,
 * stacking and a change of panel height. A wedge's upper base is its lower base plus its height
 * times the tangent of 30 degrees, and most checks come back to that sum. SideWalls and
 * SideWallCount have to change together. Stacking links a wedge to the one at the same X in the
 * panel below.
 */
#include "model/SideWalls.h"

#include "model/ModelFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

TEST(SideWalls, DefaultsOfEachNewWall)
{
    auto p = modeltest::Panel(0.0f, 3.0f);
    p.Bidirectionality = 40.0f;
    p.HalfFloorLength = 2.2f;
    p.Slab.Name = "S";
    for (int k = 0; k < 3; ++k)
        model::AddSideWall(p);
    ASSERT_EQ(p.SideWallCount, 3);
    const float tan30 =
        static_cast<float>(std::tan(static_cast<double>(30.0f * 3.1415927f / 180.0f)));
    for (int k = 0; k < 3; ++k) {
        const auto &w = p.SideWalls[static_cast<std::size_t>(k)];
        // New walls are spaced 0.5 apart: 0, 0.5 and 1.0.
        EXPECT_FLOAT_EQ(w.X, 0.5f * static_cast<float>(k));
        EXPECT_FLOAT_EQ(w.LowerBase, 0.0f);
        EXPECT_FLOAT_EQ(w.UpperBase, tan30 * 3.0f);
        EXPECT_NEAR(w.UpperBase, 1.732f, 1e-3f);
        EXPECT_FLOAT_EQ(w.Thickness, 0.3f);
        EXPECT_FLOAT_EQ(w.SlabShare, 40.0f);
        EXPECT_FLOAT_EQ(w.HalfFloorLength, 2.2f);
        EXPECT_EQ(w.Slab.Name, "S");
    }
}

TEST(SideWalls, DeleteShiftsTheRest)
{
    auto p = modeltest::Panel(0.0f, 3.0f);
    // Deleting from a panel without side walls is accepted and changes nothing.
    model::DeleteSideWall(p, 0);
    EXPECT_EQ(p.SideWallCount, 0);
    for (int k = 0; k < 3; ++k)
        model::AddSideWall(p);
    model::DeleteSideWall(p, 0);
    ASSERT_EQ(p.SideWallCount, 2);
    EXPECT_FLOAT_EQ(p.SideWalls[0].X, 0.5f);
    EXPECT_FLOAT_EQ(p.SideWalls[1].X, 1.0f);
    model::DeleteSideWall(p, 5); // not a side wall: nothing
    EXPECT_EQ(p.SideWallCount, 2);
}

TEST(SideWalls, StackedWedgeContinuesTheOneBelow)
{
    auto m = modeltest::Wall({3.0f, 3.0f});
    model::AddSideWall(m.StoreyPanels[0]);
    // The copied wedge still has a lower base of 0. Stacking sets it to the upper base below,
    // 1.732, and the upper base grows to 1.732 + 1.732 = 3.464.
    m.StoreyPanels[1].SideWalls = m.StoreyPanels[0].SideWalls;
    m.StoreyPanels[1].SideWallCount = 1;
    model::StackTopSideWalls(m);
    const auto &w = m.StoreyPanels[1].SideWalls[0];
    EXPECT_NEAR(w.LowerBase, 1.732f, 1e-3f);
    EXPECT_NEAR(w.UpperBase, 3.464f, 1e-3f);

    // A position that differs by a rounding error does not continue.
    m.StoreyPanels[1].SideWalls[0].X = std::nextafter(0.0f, 1.0f);
    // The value 0.2 is a marker: a match on X would overwrite it with 1.732.
    m.StoreyPanels[1].SideWalls[0].LowerBase = 0.2f;
    model::StackTopSideWalls(m);
    EXPECT_FLOAT_EQ(m.StoreyPanels[1].SideWalls[0].LowerBase, 0.2f);
}

TEST(SideWalls, HeightFollowsThePanel)
{
    auto p = modeltest::Panel(0.0f, 3.0f);
    model::AddSideWall(p);
    p.SideWalls[0].LowerBase = 0.5f;
    p.Height = 4.0f;
    // The lower base of 0.5 is kept and the upper one recomputed: 0.5 + 4.0 * tan 30° = about
    // 2.81.
    model::UpdateSideWalls(p);
    EXPECT_FLOAT_EQ(p.SideWalls[0].Height, 4.0f);
    EXPECT_FLOAT_EQ(p.SideWalls[0].UpperBase, model::WedgeUpperBase(0.5f, 30.0f, 4.0f));
    auto w = p.SideWalls[0];
    model::UpdateSideWall(w, 7, p, p);
    EXPECT_FLOAT_EQ(w.UpperBase, p.SideWalls[0].UpperBase);
}

} // namespace
