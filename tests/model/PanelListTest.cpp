/*
 * Exercises adding, removing and mirroring storey panels, and the selector list that comes back
 * after an edit. The fixture holds a session, the archives loaded for it and one dialog recorder,
 * and its Edit helper passes all three to EditStoreyPanels. The tests rely on one layout rule:
 * StoreyPanels holds PanelCount panels plus a closing record of zero height whose BaseZ is the top
 * of the wall. An edit has to keep the bases stacked, the counter in step with the vector and the
 * messages in the session's language.
 */
#include "model/PanelList.h"
#include "model/SideWalls.h"

#include "model/ModelFixture.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{

class PanelListFixture : public ::testing::Test
{
  protected:
    // Session must stay declared before Archives: members are initialised in declaration order,
    // and Archives is built from it.
    model::Session Session = modeltest::ShippedSession();
    model::ArchiveSet Archives = modeltest::ShippedArchives(Session);
    model::ScriptedDialogs Dialogs;

    // Messages pile up in Dialogs over several calls within one test, so a count taken after two
    // edits covers both.
    model::LevelSelector Edit(model::WallModel &m, model::PanelEdit mode, std::int16_t entry)
    {
        return model::EditStoreyPanels(m, Archives, Session, mode, entry, Dialogs);
    }
};

// Takes the expected base of each panel and the base of the closing record. A failing ASSERT
// leaves only this helper, and the calling test goes on.
void ExpectStack(const model::WallModel &m, std::initializer_list<float> bases, float top)
{
    ASSERT_EQ(static_cast<std::size_t>(m.PanelCount), bases.size());
    ASSERT_EQ(m.StoreyPanels.size(), bases.size() + 1);
    std::size_t i = 0;
    // The index is already advanced when the failure text is built, hence i - 1.
    for (float z : bases)
        EXPECT_FLOAT_EQ(m.StoreyPanels[i++].BaseZ, z) << "panel " << i - 1;
    EXPECT_FLOAT_EQ(m.StoreyPanels.back().BaseZ, top);
    EXPECT_FLOAT_EQ(m.StoreyPanels.back().Height, 0.0f);
}

TEST_F(PanelListFixture, AddToAnEmptyModelGivesTheDefaultPanel)
{
    model::WallModel m;
    const auto s = Edit(m, model::PanelEdit::AddOnTop, 1);
    ExpectStack(m, {0.0f}, 3.2f);
    EXPECT_FLOAT_EQ(m.StoreyPanels[0].Width, 5.0f);
    EXPECT_FLOAT_EQ(m.StoreyPanels[1].Thickness, 0.3f);
    EXPECT_EQ(m.StoreyPanels[0].MasonryId, 1);
    EXPECT_GT(m.StoreyPanels[0].Fcd, 0.0f);
    // No gable entry appears here, as the model has no roof. Current counts from 1, so 1 is the
    // no-wall entry.
    EXPECT_EQ(s.Entries, (std::vector<std::string>{"Nessuna Parete", "Parete 1"}));
    EXPECT_EQ(s.Current, 1);
}

TEST_F(PanelListFixture, AddCopiesTheTopPanelWithItsContent)
{
    auto m = modeltest::Wall({3.0f, 2.8f});
    m.StoreyPanels[1].MasonryId = 2;
    model::AddSideWall(m.StoreyPanels[1]);
    m.StoreyPanels[1].OpeningCount = 1;
    m.StoreyPanels[1].Openings.resize(1);
    m.StoreyPanels[1].Openings[0].X = 1.5f;
    // Entry 1 selects no wall, yet the add succeeds: the source is the top panel, not the
    // selection. The copy starts at 3.0 + 2.8 = 5.8 and ends at 8.6.
    Edit(m, model::PanelEdit::AddOnTop, 1);
    ExpectStack(m, {0.0f, 3.0f, 5.8f}, 8.6f);
    EXPECT_EQ(m.StoreyPanels[2].OpeningCount, 1);
    EXPECT_FLOAT_EQ(m.StoreyPanels[2].Openings[0].X, 1.5f);
    ASSERT_EQ(m.StoreyPanels[2].SideWallCount, 1);
    // The copied wedge continues the one below.
    EXPECT_FLOAT_EQ(m.StoreyPanels[2].SideWalls[0].LowerBase,
                    m.StoreyPanels[1].SideWalls[0].UpperBase);
}

// One removal: the entry picked, the panel bases expected afterwards, the base of the closing
// record and the number of messages.
struct RemoveCase {
    const char *Name;
    std::int16_t Entry; // selector entry: 1 no wall, k + 2 panel k, PanelCount + 2 gable
    std::vector<float> Bases;
    float Top;
    std::size_t Messages;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const RemoveCase &c, std::ostream *os)
{
    *os << c.Name;
}

// PanelListFixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class RemovePanel : public PanelListFixture, public ::testing::WithParamInterface<RemoveCase>
{
};

// Three panels 3.0, 2.8 and 2.6 m high under a gable.
TEST_P(RemovePanel, KeepsTheBaseElevations)
{
    const RemoveCase &c = GetParam();
    auto m = modeltest::Wall({3.0f, 2.8f, 2.6f});
    m.RoofKind = 2;
    for (std::int16_t i = 0; i < 3; ++i)
        m.StoreyPanels[static_cast<std::size_t>(i)].MasonryId = static_cast<std::int16_t>(i + 1);
    const auto s = Edit(m, model::PanelEdit::RemoveSelected, c.Entry);
    ASSERT_EQ(static_cast<std::size_t>(m.PanelCount), c.Bases.size());
    ASSERT_EQ(m.StoreyPanels.size(), c.Bases.size() + 1);
    for (std::size_t i = 0; i < c.Bases.size(); ++i)
        EXPECT_FLOAT_EQ(m.StoreyPanels[i].BaseZ, c.Bases[i]);
    EXPECT_FLOAT_EQ(m.StoreyPanels.back().BaseZ, c.Top);
    EXPECT_FLOAT_EQ(m.StoreyPanels.back().Height, 0.0f);
    EXPECT_EQ(Dialogs.Messages.size(), c.Messages);
    EXPECT_EQ(s.Current, 1);
    EXPECT_EQ(s.Entries.size(), c.Bases.size() + 2); // no-wall entry and gable
    EXPECT_EQ(s.Entries.back(), "Timpano ");
}

// For "Middle", entry 3 is panel 1, so the 2.8 m panel goes, the 2.6 m one drops to base 3.0 and
// the top becomes 5.6. The gable entry is 3 + 2 = 5 and removes nothing without a message, while
// the no-wall entry warns.
INSTANTIATE_TEST_SUITE_P(Entries, RemovePanel,
                         ::testing::Values(RemoveCase{"Bottom", 2, {0.0f, 2.8f}, 5.4f, 0},
                                           RemoveCase{"Middle", 3, {0.0f, 3.0f}, 5.6f, 0},
                                           RemoveCase{"Top", 4, {0.0f, 3.0f}, 5.8f, 0},
                                           RemoveCase{"GableEntry", 5, {0.0f, 3.0f, 5.8f}, 8.4f, 0},
                                           RemoveCase{"NoWall", 1, {0.0f, 3.0f, 5.8f}, 8.4f, 1}),
                         testsupport::CaseName());

TEST_F(PanelListFixture, RemoveKeepsTheOtherPanelsContentAndWarnsInEnglish)
{
    auto m = modeltest::Wall({3.0f, 2.8f, 2.6f});
    m.StoreyPanels[2].Width = 7.0f;
    // Entry 3 is panel 1, so the 7.0 wide panel moves down from index 2 to 1. This removal must
    // give no message, as the later check expects exactly one.
    Edit(m, model::PanelEdit::RemoveSelected, 3);
    EXPECT_FLOAT_EQ(m.StoreyPanels[1].Width, 7.0f);
    EXPECT_FLOAT_EQ(m.StoreyPanels[1].Height, 2.6f);
    Session.UiLanguage = "ENG";
    const auto s = Edit(m, model::PanelEdit::RemoveSelected, 1);
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_EQ(Dialogs.Messages[0].Text, "No selected walls to remove");
    EXPECT_EQ(Dialogs.Messages[0].Icon, model::MsgIcon::Warning);
    EXPECT_EQ(s.Entries, (std::vector<std::string>{"No walls", "Wall 1", "Wall 2"}));
}

TEST(MirrorAllPanels, MirrorsAndRestores)
{
    auto m = modeltest::Wall({3.0f}, 5.0f);
    // The reference is used across both mirror calls, so MirrorAllPanels has to work in place;
    // reallocating StoreyPanels would leave it dangling.
    auto &p = m.StoreyPanels[0];
    p.TieCount = 1;
    p.Ties.resize(1);
    p.Ties[0].X = 1.0f;
    p.OpeningCount = 1;
    p.Openings.resize(1);
    p.Openings[0].X = 0.5f;
    p.Openings[0].Width = 1.2f;
    p.Openings[0].SillHeight = 0.9f;
    model::AddSideWall(p);
    model::AddSideWall(p);
    model::MirrorAllPanels(m);
    // A tie is a point, so 1.0 becomes 5.0 - 1.0 = 4.0. An opening keeps X at its left edge, so
    // its width is subtracted too: 5.0 - 0.5 - 1.2 = 3.3.
    EXPECT_FLOAT_EQ(p.Ties[0].X, 4.0f);
    EXPECT_FLOAT_EQ(p.Openings[0].X, 3.3f);
    EXPECT_FLOAT_EQ(p.Openings[0].SillHeight, 0.9f);
    EXPECT_FLOAT_EQ(p.SideWalls[0].X, 5.0f);
    EXPECT_FLOAT_EQ(p.SideWalls[1].X, 4.5f);
    model::MirrorAllPanels(m);
    EXPECT_FLOAT_EQ(p.Ties[0].X, 1.0f);
    EXPECT_FLOAT_EQ(p.Openings[0].X, 0.5f);
    EXPECT_FLOAT_EQ(p.SideWalls[1].X, 0.5f);
}

} // namespace

namespace
{

// A project holds 500 storey panels: adding past them says so and adds
// nothing, so the model can always be saved.
TEST_F(PanelListFixture, AddingPastWhatAProjectHoldsSaysSoAndAddsNothing)
{
    for (const char *language : {"ITA", "ENG"}) {
        Session.UiLanguage = language;
        model::WallModel m = modeltest::Wall({3.0f});
        // 498 copies go in front of the one panel and its closing record, which makes 499 panels
        // and leaves the closing record last. PanelCount has to be set by hand to match. The
        // copies share one base, so only the counts are meaningful here.
        m.StoreyPanels.insert(m.StoreyPanels.begin(), 498, m.StoreyPanels[0]);
        m.PanelCount = 499;
        // The recorder outlives the loop pass; without clearing it, the Italian warning would fail
        // the empty check of the English pass.
        Dialogs.Messages.clear();
        Edit(m, model::PanelEdit::AddOnTop, 1);
        EXPECT_EQ(m.PanelCount, 500);
        EXPECT_TRUE(Dialogs.Messages.empty());
        Edit(m, model::PanelEdit::AddOnTop, 1);
        EXPECT_EQ(m.PanelCount, 500);
        EXPECT_EQ(m.StoreyPanels.size(), 501u);
        ASSERT_EQ(Dialogs.Messages.size(), 1u);
        // Only the number is looked for, so the check holds in both languages.
        EXPECT_NE(Dialogs.Messages[0].Text.find("500"), std::string::npos);
        EXPECT_EQ(Dialogs.Messages[0].Icon, model::MsgIcon::Warning);
    }
}

} // namespace
