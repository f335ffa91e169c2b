/*
 * Checks how a storey panel is cut at its side walls into vertical strips for bending. The helpers
 * build a panel from a width and side-wall positions and wrap it in a one-panel model;
 * BuildBendingStripList then fills BendingStrips and StripCount in that same model, which the
 * tests read back. A parameterised table covers where the cuts fall, and the separate tests cover
 * sorting, loads, openings, ties and several panels. Positions in a strip are measured from its
 * own left edge, so most expected X values are the panel's less the cut position.
 */
#include "analysis/BendingStrips.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

model::SideWallRecord Wall(float x)
{
    model::SideWallRecord s;
    s.X = x;
    s.Height = 3;
    return s;
}

// Side walls are stored in the order given, so a case can pass them unsorted. The offset of 10 is
// not zero, so a strip that ignored its panel's offset would fail.
model::StoreyPanel Panel(float width, std::vector<float> walls)
{
    model::StoreyPanel p;
    p.Width = width;
    p.Height = 3;
    p.CoplanarOffset = 10;
    for (float x : walls)
        p.SideWalls.push_back(Wall(x));
    // The count is a field apart from the vector, so it is set once the vector is full.
    p.SideWallCount = static_cast<std::int16_t>(p.SideWalls.size());
    return p;
}

model::WallModel OnePanelModel(const model::StoreyPanel &p)
{
    model::WallModel m;
    // The default panel at the end is not counted in PanelCount.
    m.StoreyPanels = {p, model::StoreyPanel{}};
    m.PanelCount = 1;
    return m;
}

// One row of the table. Walls are in panel coordinates, WallX in those of the strip: with cuts at
// 1 and 4, the wall at 4 is 3 in the middle strip and 0 in the last. WallX needs one inner list
// for each entry of Widths.
struct StripCase {
    const char *Name;
    float Width;
    std::vector<float> Walls;
    std::vector<float> Widths;             // expected strip widths, left to right
    std::vector<std::vector<float>> WallX; // side walls of each strip, by X
};

class StripCut : public ::testing::TestWithParam<StripCase>
{
};

TEST_P(StripCut, CutsAtTheSideWallsLeftToRight)
{
    const StripCase &c = GetParam();
    model::WallModel m = OnePanelModel(Panel(c.Width, c.Walls));
    analysis::BuildBendingStripList(m);
    // Fatal checks, because the loop below indexes the strips by the expected count.
    ASSERT_EQ(m.StripCount, static_cast<int>(c.Widths.size()));
    ASSERT_EQ(m.BendingStrips.size(), c.Widths.size() + 1); // plus the spare
    // Starts at the panel's offset, so two_inside expects strips at 10, 11 and 14.
    float left = 10;
    for (std::size_t i = 0; i < c.Widths.size(); ++i) {
        const model::StoreyPanel &s = m.BendingStrips[i];
        EXPECT_FLOAT_EQ(s.Width, c.Widths[i]) << "strip " << i;
        EXPECT_FLOAT_EQ(s.CoplanarOffset, left) << "strip " << i;
        left += c.Widths[i];
        ASSERT_EQ(s.SideWallCount, static_cast<int>(c.WallX[i].size())) << "strip " << i;
        for (std::size_t k = 0; k < c.WallX[i].size(); ++k)
            EXPECT_FLOAT_EQ(s.SideWalls[k].X, c.WallX[i][k]) << "strip " << i << " wall " << k;
    }
}

// A lone side wall makes no cut: one_wall_whole keeps the full width of 6 and the wall at X 2.
// Walls at the panel's ends add no strip either.
INSTANTIATE_TEST_SUITE_P(
    Cases, StripCut,
    ::testing::Values(StripCase{"two_inside", 6, {1, 4}, {1, 3, 2}, {{1}, {0, 3}, {0}}},
                      StripCase{"at_both_ends", 6, {0, 6}, {6}, {{0, 6}}},
                      StripCase{"out_of_order", 6, {4, 1}, {1, 3, 2}, {{1}, {0, 3}, {0}}},
                      // Two side walls at one position: a zero-width strip between them,
                      // and every strip touching the position carries both.
                      StripCase{"coincident", 6, {3, 3}, {3, 0, 3}, {{3, 3}, {0, 0, 0, 0}, {0, 0}}},
                      StripCase{"three_walls", 9, {0, 3, 9}, {3, 6}, {{0, 3}, {0, 6}}},
                      StripCase{"one_wall_whole", 6, {2}, {6}, {{2}}},
                      StripCase{"none_whole", 6, {}, {6}, {{}}}),
    [](const auto &info) { return std::string(info.param.Name); });

// The build also reorders the model's own side walls, so an index into SideWalls taken before the
// call may name another wall after it.
TEST(BendingStrips, SideWallsOfTheModelAreSortedInPlace)
{
    model::WallModel m = OnePanelModel(Panel(6, {4, 1}));
    analysis::BuildBendingStripList(m);
    EXPECT_FLOAT_EQ(m.StoreyPanels[0].SideWalls[0].X, 1);
    EXPECT_FLOAT_EQ(m.StoreyPanels[0].SideWalls[1].X, 4);
}

TEST(BendingStrips, SortKeepsTheOrderOfEqualPositions)
{
    model::StoreyPanel p = Panel(6, {3, 1, 3});
    // The thicknesses tell the two walls at X 3 apart after the sort.
    p.SideWalls[0].Thickness = 0.1f;
    p.SideWalls[2].Thickness = 0.2f;
    analysis::SortSideWalls(p);
    EXPECT_FLOAT_EQ(p.SideWalls[0].X, 1);
    EXPECT_FLOAT_EQ(p.SideWalls[1].Thickness, 0.1f);
    EXPECT_FLOAT_EQ(p.SideWalls[2].Thickness, 0.2f);
}

TEST(BendingStrips, LoadsInProportionToTheStripWidth)
{
    // Cuts at 2 and 4 give three strips of width 2, so a shared load is a third of the panel's: 90
    // becomes 30 and 12 becomes 4.
    model::StoreyPanel p = Panel(6, {2, 4});
    p.SlabLoadTotal = 90;
    p.SlabLoadOnPanel = 60;
    p.DistributedLoadTotal = 30;
    p.DistributedLoadVertical = 30;
    p.DistributedLoad = 5;
    p.RoofThrust = 12;
    p.SelfWeight = 100;
    model::WallModel m = OnePanelModel(p);
    analysis::BuildBendingStripList(m);
    ASSERT_EQ(m.StripCount, 3);
    const model::StoreyPanel &s = m.BendingStrips[1];
    EXPECT_FLOAT_EQ(s.SlabLoadTotal, 30);
    EXPECT_FLOAT_EQ(s.SlabLoadOnPanel, 20);
    EXPECT_FLOAT_EQ(s.DistributedLoadTotal, 10);
    EXPECT_FLOAT_EQ(s.RoofThrust, 4);
    // Per-metre and whole-panel values stay the panel's.
    EXPECT_FLOAT_EQ(s.DistributedLoad, 5);
    EXPECT_FLOAT_EQ(s.DistributedLoadVertical, 30);
    EXPECT_FLOAT_EQ(s.SelfWeight, 100);
}

TEST(BendingStrips, OpeningsAreShiftedAndCutAtTheSideWalls)
{
    model::StoreyPanel p = Panel(6, {1, 4});
    auto open = [&](float x, float w) {
        model::OpeningRecord o;
        o.X = x;
        o.Width = w;
        o.Height = 1.2f;
        o.SillHeight = 0.9f;
        p.Openings.push_back(o);
    };
    open(3.5f, 1.0f); // straddles the side wall at 4
    open(1.5f, 1.0f); // inside the middle strip
    open(0.5f, 4.0f); // from 0.5 to 4.5: wider than the middle strip on both sides
    // Set before the panel is copied into the model, since the lambda only appends to the vector.
    p.OpeningCount = 3;
    model::WallModel m = OnePanelModel(p);
    analysis::BuildBendingStripList(m);
    ASSERT_EQ(m.StripCount, 3);

    const model::StoreyPanel &left = m.BendingStrips[0]; // 0 .. 1
    ASSERT_EQ(left.OpeningCount, 1);
    EXPECT_FLOAT_EQ(left.Openings[0].X, 0.5f);
    EXPECT_FLOAT_EQ(left.Openings[0].Width, 0.5f);

    const model::StoreyPanel &mid = m.BendingStrips[1]; // 1 .. 4
    ASSERT_EQ(mid.OpeningCount, 2);
    EXPECT_FLOAT_EQ(mid.Openings[0].X, 2.5f);
    EXPECT_FLOAT_EQ(mid.Openings[0].Width, 0.5f);
    EXPECT_FLOAT_EQ(mid.Openings[1].X, 0.5f);
    EXPECT_FLOAT_EQ(mid.Openings[1].Width, 1.0f);
    EXPECT_FLOAT_EQ(mid.Openings[1].SillHeight, 0.9f);

    // The openings from 3.5 and from 0.5 both end at 4.5, so each leaves 0.5 here, starting at the
    // strip's edge.
    const model::StoreyPanel &right = m.BendingStrips[2]; // 4 .. 6
    ASSERT_EQ(right.OpeningCount, 2);
    EXPECT_FLOAT_EQ(right.Openings[0].X, 0.0f);
    EXPECT_FLOAT_EQ(right.Openings[0].Width, 0.5f);
    EXPECT_FLOAT_EQ(right.Openings[1].X, 0.0f);
    EXPECT_FLOAT_EQ(right.Openings[1].Width, 0.5f);
}

TEST(BendingStrips, TieAtASideWallBelongsToBothStrips)
{
    model::StoreyPanel p = Panel(6, {1, 4});
    model::TieRecord t;
    t.X = 4;
    t.Y = 2.8f;
    p.Ties.push_back(t);
    // The vector holds a copy, so the record can be reused for a second tie at the same Y.
    t.X = 5;
    p.Ties.push_back(t);
    p.TieCount = 2;
    model::WallModel m = OnePanelModel(p);
    analysis::BuildBendingStripList(m);
    EXPECT_EQ(m.BendingStrips[0].TieCount, 0);
    ASSERT_EQ(m.BendingStrips[1].TieCount, 1);
    // The tie at 4 lies 3 from the middle strip's left edge at 1, and 0 from the last strip's.
    EXPECT_FLOAT_EQ(m.BendingStrips[1].Ties[0].X, 3);
    ASSERT_EQ(m.BendingStrips[2].TieCount, 2);
    EXPECT_FLOAT_EQ(m.BendingStrips[2].Ties[0].X, 0);
    EXPECT_FLOAT_EQ(m.BendingStrips[2].Ties[1].X, 1);
}

TEST(BendingStrips, PanelsInOrderAndStripsContiguous)
{
    model::WallModel m;
    model::StoreyPanel a = Panel(6, {});
    a.BaseZ = 0;
    model::StoreyPanel b = Panel(6, {1, 4});
    b.BaseZ = 3;
    model::StoreyPanel c = Panel(6, {2});
    c.BaseZ = 6;
    m.StoreyPanels = {a, b, c, model::StoreyPanel{}};
    m.PanelCount = 3;
    analysis::BuildBendingStripList(m);
    // One strip from a, three from b and one from c, whose single side wall does not cut it.
    ASSERT_EQ(m.StripCount, 5);
    const float bases[] = {0, 3, 3, 3, 6};
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(m.BendingStrips[i].BaseZ, bases[i]) << i;
    EXPECT_FLOAT_EQ(m.BendingStrips[5].Width, 0); // spare
}

} // namespace
