/*
 * Checks CalcPanelProperties on small walls whose areas, centroids, weights and loads can be
 * worked out by hand. Helpers build a valid storey panel, wrap a copy of it in a one-storey model
 * and run the calculation, which writes its results back into the panel passed in. Each test
 * changes a few inputs, then reads the panel and the messages gathered by the dialogs object.
 * Several tests run the calculation twice on one panel or reuse one dialogs object, so results
 * must be recomputed from the inputs while messages pile up.
 */
#include "analysis/PanelProperties.h"

#include "model/UserDialogs.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

// Base panel that passes the checks: a zero Fcd alone would refuse a storey, so the strengths are
// set here. With no openings, ties or side walls, a test adds just what it measures.
model::StoreyPanel Storey(float height, float width)
{
    model::StoreyPanel p;
    p.Height = height;
    p.Width = width;
    p.Thickness = 0.5f;
    p.Masonry.UnitWeight = 18;
    p.Fcd = 1000;
    p.Fvd = 30;
    return p;
}

model::WallModel ModelWith(const model::StoreyPanel &top)
{
    model::WallModel m;
    // The second, empty panel lies beyond PanelCount. It is the sentinel above the top storey, so
    // index 0 remains the top storey.
    m.StoreyPanels = {top, model::StoreyPanel{}};
    m.PanelCount = 1;
    return m;
}

// A trapezoidal side wall, 2 m at the base and 1 m at the top: area (2 + 1) / 2 x 3 = 4.5 m². Its
// floor brings 2 m x 4 kN/m² = 8 kN/m before the share in percent is applied.
model::SideWallRecord Wall(float x)
{
    model::SideWallRecord s;
    s.X = x;
    s.Height = 3;
    s.LowerBase = 2;
    s.UpperBase = 1;
    s.Thickness = 0.4f;
    s.HalfFloorLength = 2;
    s.Slab.QuasiPermanentLoad = 4;
    return s;
}

// The model receives a copy of p taken before the calculation, so results land in p and not in the
// model's panel. Inputs changed between two calls reach the model because it is rebuilt each time.
bool Calc(model::StoreyPanel &p, model::ScriptedDialogs &dialogs)
{
    model::WallModel m = ModelWith(p);
    return analysis::CalcPanelProperties(p, m, model::AnalysisOptions{}, dialogs);
}

TEST(PanelProperties, NetAreaCentroidAndWeightWithAWindow)
{
    // 3 m high, 5 m long, one 1 m x 2 m window, sill at 1 m, left edge at 1 m.
    model::StoreyPanel p = Storey(3, 5);
    model::OpeningRecord o;
    o.Width = 1;
    o.Height = 2;
    o.SillHeight = 1;
    o.X = 1;
    p.Openings = {o};
    p.OpeningCount = 1;
    model::ScriptedDialogs d;
    ASSERT_TRUE(Calc(p, d));
    // Gross area 15 m² less the 2 m² window leaves 13. The window's centre is at z = 1 + 2 / 2 =
    // 2, so its moment is 4; along x it is 1 + 1 / 2 = 1.5, which gives 3.
    EXPECT_NEAR(p.CentroidZ, (22.5 - 4) / 13, 1e-6);
    EXPECT_NEAR(p.CentroidX, (37.5 - 3) / 13, 1e-6);
    EXPECT_FLOAT_EQ(p.SelfWeight, 13 * 18 * 0.5f);
    EXPECT_TRUE(d.Messages.empty());
}

TEST(PanelProperties, OpeningsCoveringThePanelFailWithoutAMessage)
{
    model::StoreyPanel p = Storey(3, 5);
    model::OpeningRecord o;
    o.Width = 5;
    o.Height = 3;
    p.Openings = {o};
    p.OpeningCount = 1;
    model::ScriptedDialogs d;
    // The opening leaves a net area of 15 - 15 = 0, by which no centroid can be divided. The false
    // return is the only signal here; PreprocessModel adds the message that names the panel.
    EXPECT_FALSE(Calc(p, d));
    EXPECT_TRUE(d.Messages.empty());
}

// Worked by hand: 3 m x 6 m storey with a door (x 1, 1 x 2 m, on the base)
// and a window (x 3.5, 1.5 x 1.2 m, sill 0.9), floor at 90° with 20 %
// bidirectionality. Net area 18 - 2 - 1.8 = 14.2 m²; first moments about the
// base 27 - 2 - 2.7 = 22.3 m³ and about the left edge 54 - 3 - 7.65 =
// 43.35 m³. Floor 2.5 m x 6 kN/m² x 6 m = 90 kN, 20 % of it on the facade.
TEST(PanelProperties, TwoOpeningsAndAFloorSpanningAlongTheFacade)
{
    model::StoreyPanel p = Storey(3, 6);
    model::OpeningRecord door, window;
    door.X = 1;
    door.Width = 1;
    door.Height = 2;
    window.X = 3.5f;
    window.Width = 1.5f;
    window.Height = 1.2f;
    window.SillHeight = 0.9f;
    p.Openings = {door, window};
    p.OpeningCount = 2;
    p.HalfFloorLength = 2.5f;
    p.Slab.QuasiPermanentLoad = 6;
    p.SlabDirection = 1;
    p.Bidirectionality = 20;
    p.DistributedLoad = 3;
    p.SideWalls = {Wall(0), Wall(6)};
    p.SideWallCount = 2;
    // Replaces the 4 kN/m² set by Wall, so that the load per metre below comes to a round 8 kN/m.
    p.SideWalls[0].Slab.QuasiPermanentLoad = 5;
    p.SideWalls[1].Slab.QuasiPermanentLoad = 5;
    model::ScriptedDialogs d;
    ASSERT_TRUE(Calc(p, d));
    EXPECT_NEAR(p.CentroidZ, 22.3 / 14.2, 2e-6);
    EXPECT_NEAR(p.CentroidX, 43.35 / 14.2, 2e-6);
    EXPECT_NEAR(p.SelfWeight, 14.2 * 18 * 0.5, 1e-4);
    EXPECT_FLOAT_EQ(p.SlabLoadTotal, 90);
    EXPECT_FLOAT_EQ(p.SlabLoadOnPanel, 18);
    EXPECT_FLOAT_EQ(p.DistributedLoadTotal, 18);
    EXPECT_FLOAT_EQ(p.DistributedLoadVertical, 18);
    // The side walls at the two ends take 80 % of their own floors, each over
    // half the length plus nothing beyond its end: o = 2 x 5 x 0.8 = 8 kN/m.
    EXPECT_FLOAT_EQ(p.SideWalls[0].SlabShare, 80);
    EXPECT_FLOAT_EQ(p.SideWalls[0].SlabLoad, 8 * 3);
    EXPECT_FLOAT_EQ(p.SideWalls[1].SlabLoad, 8 * 3);
}

// In direction 0 the panel takes 100 - b percent of the floor and the side walls b; in direction 1
// the two swap. With b = 30 the panel gets 35 kN of 50 in direction 0 and 15 kN in direction 1.
struct SlabCase {
    std::int16_t Direction;
    float Bidirectionality;
    float OnPanel;   // kN, of a total of 50 kN
    float WallShare; // percent taken by the side walls
};

class SlabSplit : public ::testing::TestWithParam<SlabCase>
{
};

TEST_P(SlabSplit, FloorLoadBetweenPanelAndSideWalls)
{
    const SlabCase &c = GetParam();
    model::StoreyPanel p = Storey(3, 5);
    p.HalfFloorLength = 2;
    p.Slab.QuasiPermanentLoad = 5;
    p.SlabDirection = c.Direction;
    p.Bidirectionality = c.Bidirectionality;
    p.SideWalls = {Wall(5)};
    p.SideWallCount = 1;
    model::ScriptedDialogs d;
    ASSERT_TRUE(Calc(p, d));
    // 2 m x 5 kN/m² x 5 m of panel = 50 kN; the total does not depend on direction or
    // bidirectionality.
    EXPECT_FLOAT_EQ(p.SlabLoadTotal, 50);
    EXPECT_FLOAT_EQ(p.SlabLoadOnPanel, c.OnPanel);
    EXPECT_FLOAT_EQ(p.SideWalls[0].SlabShare, c.WallShare);
}

INSTANTIATE_TEST_SUITE_P(Cases, SlabSplit,
                         ::testing::Values(SlabCase{0, 30, 35, 30}, SlabCase{1, 30, 15, 70},
                                           SlabCase{0, 0, 50, 0}, SlabCase{1, 0, 0, 100}),
                         [](const auto &info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and needs them to be unique, so the numbers are spelled out.
                             return "direction" + testsupport::Spelled(info.param.Direction) +
                                    "_bidirectionality" +
                                    testsupport::Spelled(info.param.Bidirectionality);
                         });

TEST(PanelProperties, LineLoadCountsOnlyHorizontallyWhenAsked)
{
    model::StoreyPanel p = Storey(3, 5);
    p.DistributedLoad = 4;
    p.LoadContribution = 1;
    model::ScriptedDialogs d;
    ASSERT_TRUE(Calc(p, d));
    // The total stays 4 kN/m x 5 m = 20 kN with either setting; LoadContribution decides only
    // whether it also counts as vertical load.
    EXPECT_FLOAT_EQ(p.DistributedLoadTotal, 20);
    EXPECT_FLOAT_EQ(p.DistributedLoadVertical, 0);
    p.LoadContribution = 0;
    ASSERT_TRUE(Calc(p, d));
    EXPECT_FLOAT_EQ(p.DistributedLoadVertical, 20);
}

TEST(PanelProperties, SideWallWedgesAndTributaryFloorLoads)
{
    // Side walls at 1 m and 4 m on a 6 m panel: spans 1, 3 and 2 m.
    model::StoreyPanel p = Storey(3, 6);
    p.Bidirectionality = 30; // direction 0: the side walls take 30 %
    p.SideWalls = {Wall(1), Wall(4)};
    p.SideWallCount = 2;
    model::ScriptedDialogs d;
    ASSERT_TRUE(Calc(p, d));
    const float o = 2 * 4 * 30 / 100.0f; // 2.4 kN/m
    for (const auto &s : p.SideWalls) {
        EXPECT_FLOAT_EQ(s.WedgeWeight, 4.5f * 18 * 0.4f);
        // Centroid of the trapezoid measured from its straight side: (2² + 2 x 1 + 1²) / (3 x (2 +
        // 1)) = 7/9. Its height is 3 / 3 x (2 + 2 x 1) / (2 + 1) = 4/3.
        EXPECT_NEAR(s.CentroidX, 7.0 / 9.0, 1e-6);
        EXPECT_NEAR(s.CentroidZ, 4.0 / 3.0, 1e-6);
    }
    // A side wall carries half of the span to its neighbour and the whole stretch out to the
    // panel's end: 1 + 3 / 2 = 2.5 m here and 3 / 2 + 2 = 3.5 m for the other, together the full 6
    // m.
    EXPECT_FLOAT_EQ(p.SideWalls[0].SlabLoad, 2.5f * o);
    EXPECT_FLOAT_EQ(p.SideWalls[1].SlabLoad, 3.5f * o);
    EXPECT_FLOAT_EQ(p.SideWalls[1].SlabLoadCopy, p.SideWalls[1].SlabLoad);
}

TEST(PanelProperties, ThreeSideWallsShareTheWholeLength)
{
    model::StoreyPanel p = Storey(3, 8);
    p.SideWalls = {Wall(2), Wall(5), Wall(8)};
    p.SideWallCount = 3;
    model::ScriptedDialogs d;
    ASSERT_TRUE(Calc(p, d));
    // Direction 0 with b = 0: the side walls take no floor load.
    for (const auto &s : p.SideWalls)
        EXPECT_FLOAT_EQ(s.SlabLoad, 0);
    p.SlabDirection = 1; // share 100 %: o = 8 kN/m
    ASSERT_TRUE(Calc(p, d));
    EXPECT_FLOAT_EQ(p.SideWalls[0].SlabLoad, 8 * (1.5f + 2));
    // An inner wall takes half of the span on each side, 3 m. The last one stands on the panel's
    // end, so nothing is added beyond it.
    EXPECT_FLOAT_EQ(p.SideWalls[1].SlabLoad, 8 * (3 + 3) / 2.0f);
    EXPECT_FLOAT_EQ(p.SideWalls[2].SlabLoad, 8 * (1.5f + 0));
    // The tributary lengths 3.5 + 3 + 1.5 add up to the 8 m panel, so no floor load is lost or
    // counted twice.
    EXPECT_FLOAT_EQ(p.SideWalls[0].SlabLoad + p.SideWalls[1].SlabLoad + p.SideWalls[2].SlabLoad,
                    8 * 8);
}

struct WallPosCase {
    float X;
    float UpperBase;
    bool Ok;
};

class SideWallPosition : public ::testing::TestWithParam<WallPosCase>
{
};

TEST_P(SideWallPosition, OutsideThePanelOrWithoutAreaIsRefused)
{
    const WallPosCase &c = GetParam();
    model::StoreyPanel p = Storey(3, 6);
    p.SideWalls = {Wall(c.X)};
    p.SideWalls[0].UpperBase = c.UpperBase;
    // Both bases must be 0 for the area to vanish; a zero upper base over a 2 m lower base would
    // still be a triangle with an area.
    p.SideWalls[0].LowerBase = c.UpperBase == 0 ? 0 : 2;
    p.SideWallCount = 1;
    model::ScriptedDialogs d;
    EXPECT_EQ(Calc(p, d), c.Ok);
    if (c.Ok) {
        EXPECT_TRUE(d.Messages.empty());
    } else {
        ASSERT_EQ(d.Messages.size(), 1u);
        EXPECT_EQ(d.Messages[0].Text, "Incongruenza pareti ortogonali");
        EXPECT_EQ(d.Messages[0].Title, "Veltora");
        EXPECT_EQ(d.Messages[0].Icon, model::MsgIcon::None);
    }
}

// Both ends of the 6 m panel are valid positions, while a tenth of a millimetre beyond is refused.
// The last case stands well inside, so its refusal comes from the missing area.
INSTANTIATE_TEST_SUITE_P(Cases, SideWallPosition,
                         ::testing::Values(WallPosCase{0, 1, true}, WallPosCase{6, 1, true},
                                           WallPosCase{6.0001f, 1, false},
                                           WallPosCase{-0.01f, 1, false}, WallPosCase{3, 0, false}),
                         [](const auto &info) {
                             return "X" + testsupport::Spelled(info.param.X) + "_upper_base" +
                                    testsupport::Spelled(info.param.UpperBase);
                         });

TEST(PanelProperties, ZeroStrengthRefusesStoreyAndGableButNotPitchedRoof)
{
    // One dialogs object serves all three panels, so the expected count goes from 1 to 2 and then
    // stays at 2 for the roof.
    model::ScriptedDialogs d;
    model::StoreyPanel p = Storey(3, 5);
    p.Fcd = 0;
    EXPECT_FALSE(Calc(p, d));
    ASSERT_EQ(d.Messages.size(), 1u);
    EXPECT_EQ(d.Messages[0].Text, "Incongruenza Materiale! Controllare resistenza");

    model::StoreyPanel gable = Storey(2, 6);
    gable.ShapeKind = 2;
    gable.Fcd = 0;
    EXPECT_FALSE(Calc(gable, d));
    EXPECT_EQ(d.Messages.size(), 2u);

    model::StoreyPanel roof = Storey(2, 6);
    roof.ShapeKind = 1;
    roof.Fcd = 0;
    roof.SelfWeight = 77;
    roof.CentroidZ = 0.3f;
    EXPECT_TRUE(Calc(roof, d));
    EXPECT_EQ(d.Messages.size(), 2u);
    EXPECT_FLOAT_EQ(roof.SelfWeight, 77); // a pitched roof keeps them as they are
    EXPECT_FLOAT_EQ(roof.CentroidZ, 0.3f);
}

TEST(PanelProperties, GableTriangleWithTheTopStoreyMasonry)
{
    model::StoreyPanel top = Storey(3, 6);
    // Set before ModelWith copies the panel. The gable's own 18 kN/m³ from Storey must give way to
    // this 20.
    top.Masonry.UnitWeight = 20;
    top.Masonry.ConfidenceFactor = 1.35f;
    model::WallModel m = ModelWith(top);
    // The gable is computed in place inside the model, since its masonry comes from that model's
    // top storey. Calc would build a model around the gable itself instead.
    model::StoreyPanel &g = m.GablePanel;
    g = Storey(2, 6);
    g.ShapeKind = 2;
    g.Thickness = 0.4f;
    g.RidgePosition = 3;
    g.HalfFloorLength = 2;
    g.Slab.QuasiPermanentLoad = 3;
    g.RoofThrust = 15;
    model::ScriptedDialogs d;
    ASSERT_TRUE(analysis::CalcPanelProperties(g, m, model::AnalysisOptions{}, d));
    EXPECT_FLOAT_EQ(g.Masonry.ConfidenceFactor, 1.35f);
    EXPECT_FLOAT_EQ(g.SelfWeight, 6 * 20 * 0.4f);
    EXPECT_FLOAT_EQ(g.CentroidX, 3);
    EXPECT_NEAR(g.CentroidZ, 2.0 / 3.0, 1e-6);
    // The floor load follows both roof slopes, each sqrt(3² + 2²) = sqrt(13) m long, rather than
    // the 6 m base: 2 m x 3 kN/m² x 7.21 m is about 43.3 kN.
    EXPECT_NEAR(g.SlabLoadTotal, 2 * 3 * 2 * std::sqrt(13.0), 1e-4);
    EXPECT_FLOAT_EQ(g.SlabLoadOnPanel, g.SlabLoadTotal);
    EXPECT_FLOAT_EQ(g.RoofThrust, 0);
}

TEST(PanelProperties, TieHeightsAndCapacities)
{
    model::StoreyPanel p = Storey(3, 5);
    p.TiesRestrain = model::True;
    model::ScriptedDialogs d;
    ASSERT_TRUE(Calc(p, d));
    // Without ties both heights fall back to the panel's own 3 m, and the restraint flag set above
    // is cleared.
    EXPECT_FLOAT_EQ(p.MeanTieHeight, 3);
    EXPECT_FLOAT_EQ(p.LowestTieHeight, 3);
    EXPECT_EQ(p.TiesRestrain, model::False);

    model::TieRecord t;
    t.Diameter = 20;
    t.Length = 600;
    t.PlateBase = 200;
    t.PlateHeight = 200;
    t.PlateThickness = 20;
    t.SteelStrength = 235000;
    t.SteelModulus = 2.1e8f;
    t.PlateStrength = 235000;
    t.Y = 2.9f;
    p.Ties = {t, t};
    // The ties differ only in height, so the mean is (2.9 + 2.5) / 2 = 2.7 m and the lowest is the
    // second one.
    p.Ties[1].Y = 2.5f;
    p.TieCount = 2;
    ASSERT_TRUE(Calc(p, d));
    EXPECT_FLOAT_EQ(p.MeanTieHeight, 2.7f);
    EXPECT_FLOAT_EQ(p.LowestTieHeight, 2.5f);
    // Bearing under the 200 mm square plate: 1000 kN/m² x 0.04 m².
    EXPECT_FLOAT_EQ(p.Ties[0].BearingCapacity, 40);
    EXPECT_GT(p.Ties[1].DesignForceLimit, 0);
}

} // namespace
