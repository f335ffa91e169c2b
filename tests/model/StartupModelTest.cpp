/*
 * Checks how a new model is filled from the archives, what replaces records that are absent, and
 * how a panel is cut into masonry rectangles around its openings. NewModel takes masonry, slab and
 * opening records from fixed archive positions and falls back on generic records where a position
 * does not exist. The archives must be loaded before NewModel is called. The splitting tests skip
 * that path and feed hand-made openings straight to SplitPanelByOpenings. The last test sets up
 * the gable on a model without storey panels.
 */
#include "model/StartupModel.h"
#include "model/ArchiveRecords.h"

#include "model/ModelFixture.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{

TEST(NewModel, StartUpWallFromTheShippedArchives)
{
    const auto session = modeltest::ShippedSession();
    auto a = modeltest::ShippedArchives(session);
    model::WallModel m;
    model::ScriptedDialogs dialogs;
    model::NewModel(m, a, session, dialogs);
    EXPECT_TRUE(dialogs.Messages.empty());
    ASSERT_EQ(m.PanelCount, 1);
    // One storey panel and the closing record of zero height, whose base is the wall top.
    ASSERT_EQ(m.StoreyPanels.size(), 2u);
    const auto &p = m.StoreyPanels[0];
    EXPECT_FLOAT_EQ(p.Width, 6.0f);
    EXPECT_FLOAT_EQ(p.Height, 2.9f);
    EXPECT_FLOAT_EQ(p.Thickness, 0.4f);
    EXPECT_EQ(p.MasonryId, 6);
    // Record 6 sits at index 5: the ids count from 1, the vector from 0.
    EXPECT_EQ(p.Masonry.Name, a.MasonryArchive[5].Name);
    EXPECT_EQ(p.Slab.Id, 7);
    EXPECT_EQ(p.RingBeam, model::True);
    EXPECT_EQ(p.TieCount, 0);
    EXPECT_EQ(p.SideWallCount, 0);
    EXPECT_EQ(p.Confined, model::True);
    // Half the panel height of 2.9. The ridge position further down is likewise half the width of
    // 6.0.
    EXPECT_FLOAT_EQ(p.WedgeHeight, 1.45f);
    ASSERT_EQ(p.OpeningCount, 2);
    EXPECT_EQ(p.Openings[0].Id, 3);
    EXPECT_FLOAT_EQ(p.Openings[0].X, 0.5f);
    EXPECT_EQ(p.Openings[1].Id, 1);
    EXPECT_FLOAT_EQ(p.Openings[1].X, 3.5f);
    EXPECT_GT(p.SegmentCount, 1);
    EXPECT_GT(p.Fcd, 0.0f);
    EXPECT_FLOAT_EQ(m.StoreyPanels[1].BaseZ, 2.9f);
    EXPECT_FLOAT_EQ(m.StoreyPanels[1].Height, 0.0f);
    EXPECT_EQ(m.RoofKind, 0);
    EXPECT_FLOAT_EQ(m.GablePanel.BaseZ, 2.9f);
    EXPECT_FLOAT_EQ(m.GablePanel.RidgePosition, 3.0f);
    EXPECT_FLOAT_EQ(m.GablePanel.RoofAngle, 30.0f);
    EXPECT_EQ(m.GablePanel.MasonryId, 6); // the top panel's, by RefreshMasonry
    // The gable's MasonryId and the Id inside its Masonry record differ here, so one cannot stand
    // in for the other.
    EXPECT_EQ(m.GablePanel.Masonry.Id, 2);
    EXPECT_GT(m.GablePanel.RoofThrust, 0.0f);
}

TEST(NewModel, EveryArchiveMissingUsesTheDefaultRecords)
{
    model::Session session;
    session.ProgramFolder = "/nonexistent-veltora";
    model::ArchiveSet a;
    model::ScriptedDialogs dialogs;
    model::LoadArchives(a, session, dialogs);
    model::WallModel m;
    model::NewModel(m, a, session, dialogs);
    // The recorder is shared by LoadArchives and NewModel, so the four messages are the total of
    // both calls.
    EXPECT_EQ(dialogs.Messages.size(), 4u);
    const auto &p = m.StoreyPanels[0];
    EXPECT_EQ(p.Masonry.Name, "Materiale Generico");
    EXPECT_EQ(p.Slab.Name, "Solaio Generico");
    EXPECT_EQ(p.Openings[0].Name, "Apertura Generica");
    EXPECT_EQ(p.Openings[1].Name, "Apertura Generica");
    // The generic masonry gives an Fcd of zero, whereas the shipped archive gives a positive one.
    EXPECT_FLOAT_EQ(p.Fcd, 0.0f);
}

TEST(NewModel, ShortArchivesFallBackOnTheDefaultsNotPastTheEnd)
{
    const auto session = modeltest::ShippedSession();
    auto a = modeltest::ShippedArchives(session);
    // Three masonry records, two slabs, two openings: the fixed positions
    // 6, 7 and 3 do not exist.
    a.MasonryArchiveCount = 3;
    // The vectors are kept one record longer than their counts, so a count of 3 goes with a size
    // of 4.
    a.MasonryArchive.resize(4);
    a.SlabArchiveCount = 2;
    a.SlabArchive.resize(3);
    a.OpeningArchiveCount = 2;
    a.OpeningArchive.resize(3);
    model::WallModel m;
    model::ScriptedDialogs dialogs;
    model::NewModel(m, a, session, dialogs);
    const auto &p = m.StoreyPanels[0];
    EXPECT_EQ(p.Masonry.Name, "Materiale Generico");
    EXPECT_EQ(p.MasonryId, -1);
    EXPECT_EQ(p.Slab.Name, "Solaio Generico");
    EXPECT_EQ(p.Openings[0].Name, "Apertura Generica");
    // Position 1 still exists in the shortened archive, so this opening keeps its real record
    // while the one from position 3 becomes generic.
    EXPECT_EQ(p.Openings[1].Name, a.OpeningArchive[0].Name);
    EXPECT_EQ(m.GablePanel.Masonry.Id, 2);
    // A short archive is replaced without a message, unlike archives that cannot be loaded.
    EXPECT_TRUE(dialogs.Messages.empty());
}

// X is the left edge and Sill the height of the lower edge above the panel base.
struct Opening {
    float X, Width, Sill, Height;
};
// A masonry rectangle given by its lower left corner (X0, Z0) and its upper right corner (X1, Z1).
struct Segment {
    float X0, Z0, X1, Z1;
};
// Openings to cut out of the panel and the rectangles expected, in the order in which the split
// must return them: from left to right, and from bottom to top within a strip.
struct SplitCase {
    const char *Name;
    std::vector<Opening> Openings;
    std::vector<Segment> Expected;
};

// Makes GoogleTest show the case name on a failure instead of the bytes of the struct.
void PrintTo(const SplitCase &c, std::ostream *os)
{
    *os << c.Name;
}

class SplitPanel : public ::testing::TestWithParam<SplitCase>
{
};

// A panel 6.0 m wide at base 0, 3.0 m high, under a slab 0.25 m deep.
TEST_P(SplitPanel, MasonryRectanglesAroundTheOpenings)
{
    const SplitCase &c = GetParam();
    auto p = modeltest::Panel(0.0f, 3.0f, 6.0f, 0.4f);
    // The slab depth comes off the panel height, so masonry ends at 3.0 - 0.25 = 2.75 in the
    // expected rectangles.
    p.Slab.JoistHeight = 0.25f;
    for (const Opening &o : c.Openings) {
        model::OpeningRecord r;
        r.X = o.X;
        r.Width = o.Width;
        r.SillHeight = o.Sill;
        r.Height = o.Height;
        p.Openings.push_back(r);
    }
    // The counter is separate from the vector and has to be set before the split.
    p.OpeningCount = static_cast<std::int16_t>(p.Openings.size());
    model::SplitPanelByOpenings(p);
    // The sizes are asserted first because the loop below indexes Segments by the expected count.
    ASSERT_EQ(p.SegmentCount, static_cast<std::int16_t>(c.Expected.size()));
    ASSERT_EQ(p.Segments.size(), c.Expected.size());
    for (std::size_t k = 0; k < c.Expected.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_FLOAT_EQ(p.Segments[k].X0, c.Expected[k].X0);
        EXPECT_FLOAT_EQ(p.Segments[k].Z0, c.Expected[k].Z0);
        EXPECT_FLOAT_EQ(p.Segments[k].X1, c.Expected[k].X1);
        EXPECT_FLOAT_EQ(p.Segments[k].Z1, c.Expected[k].Z1);
        EXPECT_FLOAT_EQ(p.Segments[k].Thickness, 0.4f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Panels, SplitPanel,
    ::testing::Values(SplitCase{"NoOpening", {}, {{0, 0, 6.0f, 2.75f}}},
                      SplitCase{"OneWindow",
                                {{1.0f, 1.2f, 0.9f, 1.4f}},
                                {{0, 0, 1.0f, 2.75f},
                                 {1.0f, 0, 2.2f, 0.9f},
                                 {1.0f, 2.3f, 2.2f, 2.75f},
                                 {2.2f, 0, 6.0f, 2.75f}}},
                      SplitCase{"SharedEdge",
                                {{1.0f, 1.0f, 1.0f, 1.0f}, {2.0f, 1.0f, 1.0f, 1.0f}},
                                {{0, 0, 1.0f, 2.75f},
                                 {1.0f, 0, 2.0f, 1.0f},
                                 {1.0f, 2.0f, 2.0f, 2.75f},
                                 {2.0f, 0, 3.0f, 1.0f},
                                 {2.0f, 2.0f, 3.0f, 2.75f},
                                 {3.0f, 0, 6.0f, 2.75f}}},
                      SplitCase{"OneAboveTheOther",
                                {{1.0f, 1.0f, 1.8f, 0.8f}, {1.0f, 1.0f, 0.2f, 1.0f}},
                                {{0, 0, 1.0f, 2.75f},
                                 {1.0f, 0, 2.0f, 0.2f},
                                 {1.0f, 1.2f, 2.0f, 1.8f},
                                 {1.0f, 2.6f, 2.0f, 2.75f},
                                 {2.0f, 0, 6.0f, 2.75f}}},
                      SplitCase{
                          "DoorAboveTheSlab",
                          {{4.0f, 1.0f, 0.0f, 2.9f}},
                          {{0, 0, 4.0f, 2.75f}, {4.0f, 0, 5.0f, 0.0f}, {5.0f, 0, 6.0f, 2.75f}}}),
    testsupport::CaseName());

TEST(InitRoofDefaults, WithoutStoreyPanels)
{
    model::WallModel m;
    model::ArchiveSet a;
    model::InitRoofDefaults(m, a);
    // With no panel to measure, ridge position and base both fall back to 1.0; in the start-up
    // model they come from the wall as 3.0 and 2.9.
    EXPECT_FLOAT_EQ(m.GablePanel.RidgePosition, 1.0f);
    EXPECT_FLOAT_EQ(m.GablePanel.BaseZ, 1.0f);
    EXPECT_EQ(m.GablePanel.Masonry.Name, "Materiale Generico");
    EXPECT_FLOAT_EQ(m.GablePanel.RoofThrust, 0.0f);
}

} // namespace
