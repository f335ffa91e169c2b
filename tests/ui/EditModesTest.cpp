/*
 * Drives the commands that enter and leave the opening, tie and side-wall modes and checks what
 * reaches the stored wall. Openings and ties are edited on a panel copy in PanelWorkingCopy, which
 * is written back when the mode is left or the archives button is pressed, and dropped when a view
 * command ends the mode; side walls are changed directly in the stored panel. A test therefore
 * selects a level, calls the mode's command, types values, leaves, and compares Panel(k) with
 * Copy(). The closing test covers the mapping between tree nodes and selector entries.
 */
#include "ui/EditModes.h"

#include "ui/EditorFixture.h"
#include "ui/EditorGrids.h"
#include "ui/EditorValues.h"
#include "ui/ModelTree.h"

namespace
{

using editortest::EditorTest;

const std::string NoWall = "Nessuna Parete Selezionata";

struct EditModes : EditorTest {
    // Valid only while an opening or tie mode is on: outside them the vector is empty and front()
    // has nothing to refer to.
    model::StoreyPanel &Copy() { return s.Wall.PanelWorkingCopy.front(); }
    void Select(int entry) { s.Shell.LevelEntry = entry; }
    // Enters the opening mode on storey panel k and adds n openings.
    void OpeningsOn(int k, int n)
    {
        // Selector entry 1 stands for no wall, so storey panel k is entry k + 2; panel 0 is entry
        // 2.
        Select(k + 2);
        ui::OpeningsCommand(s, dialogs);
        // A failed ASSERT returns from this helper alone; the calling test runs on, without the
        // added openings.
        ASSERT_EQ(s.Session.EditMode, 0);
        for (int i = 0; i < n; ++i)
            ui::AddElement(s, dialogs);
    }
    void Type(int id, const std::string &value)
    {
        // Row ids are a base plus the element's index: for opening 1, 2301 is the start, 3001 the
        // end, 3101 the sill and 3201 the gap up to the panel's top.
        ui::PanelGridValueChanged(s, dialogs, id, value);
    }
};

TEST_F(EditModes, OpeningsAreWrittenBackWithTheirOwnArchiveRecords)
{
    const int records = s.Archives.OpeningArchiveCount;
    OpeningsOn(1, 2);
    EXPECT_EQ(s.Session.ViewMode, 3);
    EXPECT_EQ(s.Shell.EditItemKind, 1);
    // Panel 1 stands at 3 m, but its copy is set down at 0; writing back has to restore the 3 m,
    // as checked below.
    EXPECT_FLOAT_EQ(Copy().BaseZ, 0.0f);
    // Two openings with the same sizes, the second moved along.
    Type(3001, "2,10");
    // Moving the start keeps the right edge: with the end at 2.10 m, a start at 2.00 m leaves 0.1
    // m, the width the untouched first opening has too.
    Type(2301, "2,00");
    EXPECT_EQ(Panel(1).OpeningCount, 0);
    ui::CloseEditPane(s);

    EXPECT_EQ(s.Session.EditMode, -1);
    EXPECT_EQ(s.Session.ViewMode, 0);
    EXPECT_EQ(s.Shell.EditItemKind, 0);
    EXPECT_EQ(s.Shell.LevelEntry, 1);
    EXPECT_TRUE(s.Wall.PanelWorkingCopy.empty());
    const model::StoreyPanel &p = Panel(1);
    ASSERT_EQ(p.OpeningCount, 2);
    EXPECT_FLOAT_EQ(p.BaseZ, 3.0f);
    // Equal sizes are not merged: each free opening gets a record of its own.
    ASSERT_EQ(s.Archives.OpeningArchiveCount, records + 2);
    for (int j = 0; j < 2; ++j) {
        const model::OpeningType &record = s.Archives.OpeningArchive[records + j];
        EXPECT_EQ(record.Id, records + j + 1);
        EXPECT_EQ(record.Name, "Apertura da Utente ");
        EXPECT_NEAR(record.Width, 0.1f, 1e-6f);
        EXPECT_FLOAT_EQ(record.SillHeight, 0.5f);
        EXPECT_EQ(p.Openings[j].Id, record.Id);
        EXPECT_EQ(p.Openings[j].Kind, record.Kind);
    }
    EXPECT_FLOAT_EQ(p.Openings[1].X, 2.0f);
    // The generic opening stays behind the counted records: two records added to a count of n
    // leave n + 2 counted, n + 3 stored and the spare with id n + 3.
    const model::OpeningType &spare = s.Archives.OpeningArchive.back();
    EXPECT_EQ(s.Archives.OpeningArchive.size(), static_cast<std::size_t>(records + 3));
    EXPECT_EQ(spare.Id, records + 3);
    EXPECT_EQ(spare.Name, "Apertura Generica");
}

TEST_F(EditModes, ADoorReachesDownToHalfAMetre)
{
    const std::pair<const char *, int> cases[] = {{"0,50", 1}, {"0,51", 0}, {"0,00", 1}};
    for (const auto &[sill, kind] : cases) {
        // Fresh archives and wall for each case, so the last counted record is the one this case
        // wrote.
        SetUp();
        OpeningsOn(0, 1);
        // In the 3 m panel this puts the top at 2 m, above each sill tried, so the height stays
        // positive.
        Type(3200, "1,00");
        Type(3100, sill);
        ui::CloseEditPane(s);
        EXPECT_EQ(s.Archives.OpeningArchive[s.Archives.OpeningArchiveCount - 1].Kind, kind) << sill;
    }
}

TEST_F(EditModes, OpeningsTypedBackwardsAreStoredTheRightWay)
{
    OpeningsOn(0, 1);
    Type(2300, "2,00");
    Type(3000, "1,20"); // the end left of the start
    Type(3200, "2,70");
    Type(3100, "1,00"); // the sill above the top (0.3 m)
    ASSERT_TRUE(dialogs.Messages.empty());
    // Start 2.0 and end 1.2 give -0.8 m; top 3 - 2.7 = 0.3 and sill 1.0 give -0.7 m. The copy
    // keeps such sizes until the mode is left.
    ASSERT_LT(Copy().Openings[0].Width, 0.0f);
    ASSERT_LT(Copy().Openings[0].Height, 0.0f);
    ui::CloseEditPane(s);
    const model::OpeningRecord &o = Panel(0).Openings[0];
    EXPECT_NEAR(o.X, 1.2f, 1e-6f);
    EXPECT_NEAR(o.Width, 0.8f, 1e-6f);
    EXPECT_NEAR(o.SillHeight, 0.3f, 1e-6f);
    EXPECT_NEAR(o.Height, 0.7f, 1e-6f);
    const model::OpeningType &record =
        s.Archives.OpeningArchive[s.Archives.OpeningArchiveCount - 1];
    EXPECT_FLOAT_EQ(record.Width, o.Width);
    EXPECT_FLOAT_EQ(record.SillHeight, o.SillHeight);
    // Judged on the sill as typed, above half a metre: a window.
    EXPECT_EQ(record.Kind, 0);
}

// Leaving the opening mode with two openings over each other is refused,
// naming both, and nothing is written back; an opening typed one edge at a
// time may cross another on its way, and openings that only touch pass.
TEST_F(EditModes, OpeningsOverEachOtherKeepThePaneOpen)
{
    OpeningsOn(0, 2); // both new ones at 0.5 m, one on the other
    Type(3001, "4,40");
    Type(2301, "3,60"); // 2: 3.6 to 4.4 m
    Type(3000, "3,80"); // 1: 0.5 to 3.8 m, over 2
    ASSERT_TRUE(dialogs.Messages.empty());
    // Called inside its own mode, the command asks to leave it; the overlap check runs here and
    // not while typing.
    ui::OpeningsCommand(s, dialogs);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Le aperture 1 e 2 si sovrappongono"});
    EXPECT_EQ(s.Session.EditMode, 0);
    EXPECT_EQ(Panel(0).OpeningCount, 0);

    Language("ENG");
    Type(3000, "3,60"); // touching 2
    Type(2300, "4,00"); // typed backwards: 3.6 to 4.0 m, inside 2
    // The start at 4.0 m with the end at 3.6 m is a negative width, so this refusal shows that the
    // check compares ordered edges.
    ui::OpeningsCommand(s, dialogs);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Openings 1 and 2 overlap"});
    EXPECT_EQ(s.Session.EditMode, 0);

    // The end is still at 3.6 m, so opening 1 now spans 0.5 to 3.6 m and just touches opening 2.
    Type(2300, "0,50");
    ui::OpeningsCommand(s, dialogs);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(s.Session.EditMode, -1);
    EXPECT_EQ(Panel(0).OpeningCount, 2);
}

TEST_F(EditModes, TheViewCommandsDropTheEdits)
{
    OpeningsOn(0, 1);
    ui::LeaveEditForView(s, 1);
    EXPECT_EQ(s.Session.ViewMode, 1);
    EXPECT_EQ(s.Session.EditMode, -1);
    EXPECT_EQ(Panel(0).OpeningCount, 0);
    // The next stay starts again from the stored panel.
    OpeningsOn(0, 0);
    EXPECT_EQ(Copy().OpeningCount, 0);
}

TEST_F(EditModes, ArchivesButtonCommitsAndTheModeStays)
{
    AddTie(Panel(0), 1.0f, 2.0f);
    Select(2);
    ui::TiesCommand(s, dialogs);
    ASSERT_EQ(s.Session.EditMode, 1);
    ui::AddElement(s, dialogs);
    EXPECT_EQ(ui::PanelArchives(s), model::ArchiveTies);
    EXPECT_EQ(Panel(0).TieCount, 2);
    EXPECT_FLOAT_EQ(Panel(0).BaseZ, 0.0f);
    EXPECT_EQ(s.Session.EditMode, 1);
    EXPECT_EQ(Copy().TieCount, 2);
    // A value typed afterwards still goes to the copy.
    Type(2401, "3,00");
    EXPECT_FLOAT_EQ(Copy().Ties[1].X, 3.0f);
    // The commit copied the ties: the stored one keeps the X it had then, although the copy has
    // moved on.
    EXPECT_FLOAT_EQ(Panel(0).Ties[1].X, 1.5f);
    // In the side-wall mode the button writes nothing.
    ui::CloseEditPane(s);
    // Closing the pane has put the selector back to entry 1, so the panel must be chosen again.
    Select(2);
    ui::SideWallsCommand(s, dialogs);
    const model::WallModel before = s.Wall;
    EXPECT_EQ(ui::PanelArchives(s), 0);
    EXPECT_EQ(s.Wall.StoreyPanels[0].TieCount, before.StoreyPanels[0].TieCount);
}

TEST_F(EditModes, DecliningTheRingBeamQuestionEntersNothing)
{
    Panel(1).RingBeam = model::True;
    const model::WallModel before = s.Wall;
    Select(3);
    dialogs.Answers = {model::MsgAnswer::No};
    ui::TiesCommand(s, dialogs);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(s.Session.EditMode, -1);
    EXPECT_EQ(s.Shell.EditItemKind, 0);
    EXPECT_EQ(s.Session.ViewMode, 0);
    EXPECT_TRUE(s.Wall.PanelWorkingCopy.empty());
    EXPECT_EQ(Panel(1).RingBeam, model::True);
    EXPECT_EQ(s.Wall.StoreyPanels.size(), before.StoreyPanels.size());
    // Yes removes the ring beam and the copy starts without it.
    dialogs.Answers = {model::MsgAnswer::Yes};
    // The declined question left the selector on entry 3, so the command can be repeated without
    // selecting again.
    ui::TiesCommand(s, dialogs);
    EXPECT_EQ(s.Session.EditMode, 1);
    EXPECT_EQ(Panel(1).RingBeam, model::False);
    EXPECT_EQ(Copy().RingBeam, model::False);
}

TEST_F(EditModes, EntriesThatAreRefused)
{
    struct Case {
        int Entry;
        void (*Command)(ui::AppState &, model::UserDialogs &);
    };
    s.Wall.RoofKind = 2;
    const Case cases[] = {
        {1, &ui::OpeningsCommand},
        {1, &ui::TiesCommand},
        {1, &ui::SideWallsCommand},
        {5, &ui::SideWallsCommand}, // the gable has no side walls
    };
    for (const Case &c : cases) {
        Select(c.Entry);
        c.Command(s, dialogs);
        EXPECT_EQ(Shown(), std::vector<std::string>{NoWall}) << c.Entry;
        EXPECT_EQ(s.Session.EditMode, -1);
    }
    // The gable has no openings either: its entry does nothing.
    Select(5);
    ui::OpeningsCommand(s, dialogs);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(s.Session.EditMode, -1);
    // No opening or side-wall mode from the tie mode.
    Select(2);
    ui::TiesCommand(s, dialogs);
    ui::OpeningsCommand(s, dialogs);
    ui::SideWallsCommand(s, dialogs);
    EXPECT_EQ(Shown(), (std::vector<std::string>{NoWall, NoWall}));
    EXPECT_EQ(s.Session.EditMode, 1);
}

TEST_F(EditModes, GableTiesAreWrittenBackToTheGable)
{
    s.Wall.RoofKind = 2;
    model::StoreyPanel &g = s.Wall.GablePanel;
    g.ShapeKind = 2;
    g.BaseZ = 9.0f;
    g.Width = 5.0f;
    g.Height = 2.0f;
    g.RidgePosition = 2.5f;
    Select(5);
    ui::TiesCommand(s, dialogs);
    ASSERT_EQ(s.Session.EditMode, 1);
    // With three storeys the gable is edited under index 3, which in StoreyPanels is the top
    // sentinel; the last check makes sure nothing lands there.
    EXPECT_EQ(s.Wall.EditedPanelIndex, 3);
    EXPECT_FALSE(ui::LevelControlsEnabled(s));
    ui::AddElement(s, dialogs);
    Type(2400, "2,50");
    // A storey panel refuses a tie below half its height; the gable, 2 m high, takes one at 0.2 m.
    Type(2500, "0,20");
    EXPECT_TRUE(Shown().empty());
    ui::TiesCommand(s, dialogs); // the toggle leaves the mode
    EXPECT_EQ(s.Session.EditMode, -1);
    EXPECT_EQ(g.TieCount, 1);
    EXPECT_FLOAT_EQ(g.Ties[0].X, 2.5f);
    EXPECT_FLOAT_EQ(g.Ties[0].Y, 0.2f);
    EXPECT_FLOAT_EQ(g.BaseZ, 9.0f);
    EXPECT_EQ(Panel(2).TieCount, 0);
    EXPECT_EQ(Panel(3).TieCount, 0);
}

TEST_F(EditModes, AHundredOpeningsOrTiesAtMost)
{
    OpeningsOn(0, ui::MaxEditItems);
    EXPECT_TRUE(Shown().empty());
    ui::AddElement(s, dialogs);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Text.rfind("Raggiunto il numero massimo", 0), 0u);
    EXPECT_EQ(Copy().OpeningCount, ui::MaxEditItems);
    // Every row of the grid keeps an identifier of its own.
    const ui::GridRows rows = ui::EditGridRows(s, 0);
    // Bases such as 3000, 3100 and 3200 lie 100 apart, so index 99 gives 3099 and an index of 100
    // would run into the next row's ids.
    std::vector<int> ids;
    // Category rows share id 0 and are left out.
    for (const ui::GridRow &r : rows)
        if (r.Id != 0)
            ids.push_back(r.Id);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

TEST_F(EditModes, RemoveTakesThePickedElement)
{
    OpeningsOn(0, 3);
    Type(2300, "1,00");
    Type(2301, "2,00");
    Type(2302, "3,00");
    ui::PickEditElement(s, 1);
    // A value typed in between does not move the element to be removed.
    Type(2301, "2,50");
    EXPECT_EQ(ui::EditListIndex(s), 1);
    ui::RemoveElement(s);
    ASSERT_EQ(Copy().OpeningCount, 2);
    EXPECT_FLOAT_EQ(Copy().Openings[0].X, 1.0f);
    EXPECT_FLOAT_EQ(Copy().Openings[1].X, 3.0f);
    // Nothing picked: the first one goes.
    EXPECT_EQ(ui::EditListIndex(s), 0);
    ui::RemoveElement(s);
    EXPECT_FLOAT_EQ(Copy().Openings[0].X, 3.0f);
    ui::ClearEditPick(s);
    EXPECT_EQ(s.Editor.SelectedOpening, -1);
}

TEST_F(EditModes, SideWallsAreEditedInPlaceAndSortedOnLeaving)
{
    EXPECT_EQ(s.Editor.SelectedSideWall, -1);
    Select(2);
    ui::SideWallsCommand(s, dialogs);
    ASSERT_EQ(s.Session.EditMode, 2);
    // Nothing picked: remove does nothing.
    ui::AddElement(s, dialogs);
    // Openings fall back to the first element here; side walls do not.
    ui::RemoveElement(s);
    EXPECT_EQ(Panel(0).SideWallCount, 1);
    ui::AddElement(s, dialogs);
    ui::AddElement(s, dialogs);
    ui::SideWallGridValueChanged(s, dialogs, 4000, "4,00");
    ui::PickSideWall(s, 1);
    ui::RemoveElement(s);
    ASSERT_EQ(Panel(0).SideWallCount, 2);
    EXPECT_EQ(s.Editor.SelectedSideWall, -1);
    // Leaving sorts the side walls by X, so the one moved from index 0 to 4 m comes last.
    ui::SideWallsCommand(s, dialogs); // the toggle leaves the mode
    EXPECT_EQ(s.Session.EditMode, -1);
    EXPECT_EQ(s.Shell.LevelEntry, 1);
    EXPECT_FLOAT_EQ(Panel(0).SideWalls[0].X, 1.0f);
    EXPECT_FLOAT_EQ(Panel(0).SideWalls[1].X, 4.0f);
}

TEST_F(EditModes, FrameCaptionsByMode)
{
    const std::pair<int, const char *> cases[] = {{-1, "Gestione Pareti"},
                                                  {0, "Gestione Aperture"},
                                                  {1, "Gestione Tirante"},
                                                  {2, "Nessuna Parete"}};
    for (const auto &[mode, caption] : cases) {
        s.Session.EditMode = static_cast<std::int16_t>(mode);
        EXPECT_EQ(ui::EditFrameCaption(s), caption);
    }
}

using ModelTree = EditorTest;

TEST_F(ModelTree, NodesAndTheirSelectorEntries)
{
    struct Case {
        std::int16_t RoofKind;
        std::vector<std::string> Texts;
        std::vector<int> Entries; // of nodes 1, 2, ...; 0 selects nothing
    };
    const Case cases[] = {
        {0, {"Pareti:", "Parete 3", "Parete 2", "Parete 1"}, {0, 4, 3, 2}},
        {2, {"Pareti:", "Timpano ", "Parete 3", "Parete 2", "Parete 1"}, {0, 5, 4, 3, 2}},
    };
    for (const Case &c : cases) {
        s.Wall.RoofKind = c.RoofKind;
        const std::vector<ui::TreeNode> nodes = ui::ModelTreeNodes(s);
        std::vector<std::string> texts;
        for (const ui::TreeNode &n : nodes)
            texts.push_back(n.Text);
        EXPECT_EQ(texts, c.Texts);
        EXPECT_EQ(nodes.back().Key, "wall0");
        for (int n = 1; n <= static_cast<int>(c.Entries.size()); ++n) {
            const int entry = c.Entries[static_cast<std::size_t>(n - 1)];
            // Nodes run from the top down and entries from the bottom up, so the two add up to 6
            // without a gable and 7 with one: node 2 is entry 4 or 5.
            EXPECT_EQ(ui::TreeNodeEntry(s.Wall, n), entry) << n;
            if (entry != 0) {
                EXPECT_EQ(ui::TreeNodeOfEntry(s.Wall, entry), n);
            }
        }
        EXPECT_EQ(ui::TreeNodeEntry(s.Wall, static_cast<int>(nodes.size()) + 1), 0);
        EXPECT_EQ(ui::TreeNodeOfEntry(s.Wall, 1), 0);
    }
}

} // namespace
