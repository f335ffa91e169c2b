/*
 * Checks the counts and outer dimensions taken over a whole wall model. A test builds a model,
 * edits its records by hand and compares the returned figures. Ties and TieCount are separate
 * fields, so the tests that add ties set both. The scripted dialogs collect messages, which lets a
 * test tell a true zero from a failed count.
 */
#include "model/ModelTotals.h"

#include "model/ModelFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

model::TieRecord Tie(std::int16_t kind, float lengthCm = 100.0f)
{
    model::TieRecord t;
    t.TieKind = kind;
    t.Length = lengthCm;
    return t;
}

TEST(ModelTotals, EmptyModel)
{
    model::WallModel m;
    model::ScriptedDialogs d;
    EXPECT_EQ(model::CountSideWalls(m, d), 0);
    EXPECT_EQ(model::CountOpenings(m, d), 0);
    EXPECT_EQ(model::CountFloorSlabs(m, d), 0);
    EXPECT_EQ(model::CountTies(m, 0, d), 0);
    EXPECT_EQ(model::CountPanelItems(m, 1), 0);
    const auto e = model::ModelExtents(m);
    // The width has a floor of 4: no panels give 4 here, and the 3.5 wide wall further down gives
    // 4 too.
    EXPECT_FLOAT_EQ(e.Width, 4.0f);
    EXPECT_FLOAT_EQ(e.Height, 0.0f);
}

TEST(ModelTotals, TiesByKindAndHeldPanels)
{
    auto m = modeltest::Wall({3.0f, 3.0f});
    m.StoreyPanels[0].Ties = {Tie(0), Tie(1)};
    m.StoreyPanels[0].TieCount = 2;
    m.StoreyPanels[1].Ties = {Tie(2)};
    m.StoreyPanels[1].TieCount = 1;
    m.StoreyPanels[1].RingBeam = model::True;
    m.GablePanel.Ties = {Tie(2), Tie(0)};
    m.GablePanel.TieCount = 2;
    m.GablePanel.RingBeam = model::True;
    model::ScriptedDialogs d;
    // With roof kind 1 the gable stays out of CountTies. The figures fit kind 0 taking TieKind 0
    // and 1 together, kind 1 ring beams and kind 2 TieKind 2; roof kind 2 then adds one to each.
    m.RoofKind = 1;
    EXPECT_EQ(model::CountTies(m, 0, d), 2);
    EXPECT_EQ(model::CountTies(m, 1, d), 1);
    EXPECT_EQ(model::CountTies(m, 2, d), 1);
    EXPECT_EQ(model::CountTies(m, 3, d), 0);
    EXPECT_EQ(model::CountPanelItems(m, 1), 5);
    m.RoofKind = 2;
    EXPECT_EQ(model::CountTies(m, 0, d), 3);
    EXPECT_EQ(model::CountTies(m, 1, d), 2);
    EXPECT_EQ(model::CountTies(m, 2, d), 2);
    EXPECT_TRUE(d.Messages.empty());
}

TEST(ModelTotals, OverflowIsReportedAndGivesZero)
{
    auto m = modeltest::Wall({3.0f, 3.0f});
    // Each 30000 fits a signed 16-bit count, but the sum of 60000 exceeds 32767.
    m.StoreyPanels[0].OpeningCount = 30000;
    m.StoreyPanels[1].OpeningCount = 30000;
    model::ScriptedDialogs d;
    EXPECT_EQ(model::CountOpenings(m, d), 0);
    ASSERT_EQ(d.Messages.size(), 1u);
    EXPECT_EQ(d.Messages[0].Text, "Impossibile individuare Num Aper");
}

TEST(ModelExtents, WidthDepthAndHeight)
{
    auto m = modeltest::Wall({3.0f, 2.5f}, 3.5f);
    model::ScriptedDialogs d;
    m.StoreyPanels[1].HalfFloorLength = 2.0f;
    EXPECT_FLOAT_EQ(model::ModelExtents(m).Width, 4.0f);
    m.StoreyPanels[0].Width = 6.0f;
    auto e = model::ModelExtents(m);
    EXPECT_FLOAT_EQ(e.Width, 6.0f);
    EXPECT_FLOAT_EQ(e.Depth, 2.0f);
    EXPECT_FLOAT_EQ(e.Height, 5.5f);
    EXPECT_EQ(model::CountFloorSlabs(m, d), 1);

    // Tie lengths are in cm: 1000 becomes 10 m and beats the 2 m half floor length as depth.
    m.StoreyPanels[0].Ties = {Tie(0, 1000.0f)};
    m.StoreyPanels[0].TieCount = 1;
    EXPECT_FLOAT_EQ(model::ModelExtents(m).Depth, 10.0f);

    // Roof kind 1 adds 4 * sin 30° = 2 to the 5.5 of the storeys; roof kind 2 adds the gable
    // height of 1 instead.
    m.RoofKind = 1;
    m.GablePanel.HalfFloorLength = 4.0f;
    m.GablePanel.RoofAngle = 30.0f;
    m.GablePanel.Height = 1.0f;
    e = model::ModelExtents(m);
    EXPECT_NEAR(e.Height, 7.5f, 1e-5f);
    m.RoofKind = 2;
    e = model::ModelExtents(m);
    EXPECT_FLOAT_EQ(e.Height, 6.5f);
    EXPECT_FLOAT_EQ(e.Diagonal, std::sqrt(10.0f * 10.0f + 6.5f * 6.5f));
}

} // namespace
