/*
 * Feeds typed texts to the change handlers of the panel, roof and side-wall grids and checks
 * either the new value with what follows from it, or the message shown and the value kept. Where a
 * value lands depends on AppState: LevelEntry picks a storey panel or the gable, EditItemKind
 * sends opening and tie rows to PanelWorkingCopy, and the side-wall tests set EditMode and
 * EditedPanelIndex as well. A refusal tells apart text that is no number, a value outside the
 * field's physical range and one that only the editor's limits exclude.
 */
#include "ui/EditorValues.h"

#include "ui/EditorFixture.h"

#include <cmath>

namespace
{

using editortest::EditorTest;

const std::string NotValid = "Valore non Valido";
const std::string NoWall = "Nessuna Parete Selezionata";
const std::string BadPosition = "Posizione non Valida";

struct PanelValues : EditorTest {
    // Selects storey panel k in the selector and commits a value.
    void Change(int k, int id, const std::string &value)
    {
        s.Shell.LevelEntry = k + 2;
        ui::PanelGridValueChanged(s, dialogs, id, value);
    }
    // The vector holds the storeys and the top sentinel, so a wall of three panels gives four
    // bases, the last being the wall's top.
    std::vector<float> Bases()
    {
        std::vector<float> z;
        for (const auto &p : s.Wall.StoreyPanels)
            z.push_back(p.BaseZ);
        return z;
    }
};

TEST_F(PanelValues, StoreyHeightMovesEveryBaseAbove)
{
    struct Case {
        int Panel;
        const char *Height;
        std::vector<float> Bases; // the three panels and the top sentinel
    };
    // Raising panel 0 from 3 to 4 m shifts the bases 3, 6, 9 to 4, 7, 10; for panel 2 only the
    // sentinel moves, to 6 + 3.2 = 9.2.
    const Case cases[] = {
        {0, "4,00", {0, 4, 7, 10}},
        {1, "2,50", {0, 3, 5.5f, 8.5f}},
        {2, "3,20", {0, 3, 6, 9.2f}},
    };
    for (const Case &c : cases) {
        // Rebuilds the wall, as the heights of one case would otherwise add to the bases of the
        // next.
        SetUp();
        Panel(c.Panel).SideWalls.resize(1);
        Panel(c.Panel).SideWallCount = 1;
        // At 45° the wedge widens by its own height, so with a lower base of 0 the upper base must
        // equal the panel's height.
        Panel(c.Panel).SideWalls[0].Angle = 45.0f;
        Change(c.Panel, 1041, c.Height);
        EXPECT_TRUE(Shown().empty());
        const std::vector<float> z = Bases();
        ASSERT_EQ(z.size(), c.Bases.size());
        for (std::size_t i = 0; i < z.size(); ++i)
            EXPECT_NEAR(z[i], c.Bases[i], 1e-5f) << c.Panel << " " << i;
        // The side walls take the new height and their wedge follows.
        const model::SideWallRecord &sw = Panel(c.Panel).SideWalls[0];
        EXPECT_FLOAT_EQ(sw.Height, Panel(c.Panel).Height);
        EXPECT_NEAR(sw.UpperBase, Panel(c.Panel).Height, 1e-5f);
    }
}

TEST_F(PanelValues, RefusedHeightsLeaveTheWallAndSayWhyInTheInterfaceLanguage)
{
    AddOpening(Panel(1), UserOpening(1.0f, 1.0f, 1.0f, 1.8f)); // top at 2.8 m
    struct Case {
        const char *Language;
        const char *Typed;
        const char *Message;
    };
    // A height outside the physical range is told with that range; one
    // that an opening does not fit, as a position that is not valid.
    const Case cases[] = {
        {"ITA", "abc", "Valore non Valido"},
        {"ITA", "0,00", "Altezza [m] = 0 (ammesso da 0 escluso a 1000)"},
        {"ITA", "2,50", "Posizione non Valida"},
        {"ENG", "abc", "Value not valid"},
        {"ENG", "-1,00", "Height [m] = -1 (allowed from 0 excluded to 1000)"},
        {"ENG", "2,50", "Position not valid"},
    };
    for (const Case &c : cases) {
        Language(c.Language);
        // The opening reaches 2.8 m, so 2.50 is a possible height as such but cuts it, which gives
        // the other message.
        Change(1, 1041, c.Typed);
        EXPECT_EQ(Shown(), std::vector<std::string>{c.Message}) << c.Typed;
        EXPECT_FLOAT_EQ(Panel(1).Height, 3.0f);
        EXPECT_EQ(Bases(), (std::vector<float>{0, 3, 6, 9}));
    }
    ASSERT_EQ(dialogs.Messages.size(), 0u);
}

TEST_F(PanelValues, WidthThatCutsAnOpeningIsRefusedForThatPanelOnly)
{
    AddOpening(Panel(2), UserOpening(3.0f, 1.0f, 1.0f, 1.0f)); // ends at 4 m
    Change(2, 1042, "3,90");
    EXPECT_EQ(Shown(), std::vector<std::string>{BadPosition});
    EXPECT_FLOAT_EQ(Panel(2).Width, 5.0f);
    // 0.1 % beyond the opening's end is tolerated.
    Change(2, 1042, "4,00");
    EXPECT_TRUE(Shown().empty());
    EXPECT_FLOAT_EQ(Panel(2).Width, 4.0f);
    EXPECT_FLOAT_EQ(Panel(1).Width, 5.0f);
}

// A value typed into a row: accepted (no message), or refused with the
// message given. A value outside the field's physical range is told with the
// range line of the value-range table; one that only the editor's own,
// stricter limits refuse, as a position that is not valid.
struct RangeCase {
    // Index of the storey panel that gets the value; the side-wall test does not read it, as its
    // panel comes from EditedPanelIndex.
    int Panel;
    int Id;
    const char *Typed;
    const char *Message; // "" accepted
};

// The table tries values on both sides of a limit. Half the thickness, 0.15 m, is itself excluded
// in row 1050: 0.14 passes and 0.15 does not, while 50 % is still allowed in row 3341. Rows 1107
// and 3343 refuse negatives that their physical range of -1000 to 1000 would admit, hence the
// general message.
TEST_F(PanelValues, NumberRowsAcceptTheirRanges)
{
    // Thickness 0.3 m, so half of it is 0.15 m.
    const RangeCase cases[] = {
        {1, 1043, "0,00", "Spessore [m] = 0 (ammesso da 0 escluso a 1000)"},
        {1, 1043, "-0,30", "Spessore [m] = -0,3 (ammesso da 0 escluso a 1000)"},
        {1, 1043, "0,30", ""},
        {1, 1043, "0,40", BadPosition.c_str()}, // thicker than the panel below
        {1, 1044, "0,00", ""},
        {1, 1044, "0,10", BadPosition.c_str()}, // the section leaves the one below
        {0, 1050, "0,00", ""},
        {0, 1050, "0,14", ""},
        {0, 1050, "0,15", BadPosition.c_str()},
        {0, 3341, "50,00", ""},
        {0, 3341, "50,01", BadPosition.c_str()},
        {0, 3341, "-0,01", "% Bidirezionalità = -0,01 (ammesso da 0 a 100)"},
        {0, 1049, "0,00", ""},
        {0, 1049, "-1,00", "Semi lunghezza del solaio [m] = -1 (ammesso da 0 a 1000)"},
        {0, 1106, "12,50", ""},
        {0, 1107, "-0,10", BadPosition.c_str()},
        {0, 3343, "0,50", ""},
        {0, 3343, "-0,50", BadPosition.c_str()},
    };
    for (const RangeCase &c : cases) {
        // Each case starts from a new wall, so an accepted value cannot change the limits for the
        // following ones.
        SetUp();
        const model::StoreyPanel before = Panel(c.Panel);
        Change(c.Panel, c.Id, c.Typed);
        const std::vector<std::string> shown = Shown();
        if (std::string(c.Message).empty()) {
            EXPECT_TRUE(shown.empty()) << c.Id << " " << c.Typed;
        } else {
            EXPECT_EQ(shown, std::vector<std::string>{c.Message}) << c.Id << " " << c.Typed;
            const model::StoreyPanel &after = Panel(c.Panel);
            EXPECT_EQ(after.Thickness, before.Thickness);
            EXPECT_EQ(after.OrthogonalOffset, before.OrthogonalOffset);
            EXPECT_EQ(after.SlabEccentricity, before.SlabEccentricity);
            EXPECT_EQ(after.Bidirectionality, before.Bidirectionality);
            EXPECT_EQ(after.CoplanarOffset, before.CoplanarOffset);
        }
    }
}

TEST_F(PanelValues, ListsWriteTheirArchiveRecords)
{
    const model::SlabType &slab = s.Archives.SlabArchive[1];
    // The grid passes the record's Id as text, not its index: SlabArchive[1] is chosen through its
    // own Id.
    Change(0, 1098, std::to_string(slab.Id));
    EXPECT_EQ(Panel(0).Slab.Id, slab.Id);
    EXPECT_EQ(Panel(0).Slab.G1k, slab.G1k);
    const model::MasonryMaterial &masonry = s.Archives.MasonryArchive[2];
    Change(0, 1051, std::to_string(masonry.Id));
    EXPECT_EQ(Panel(0).MasonryId, masonry.Id);
    EXPECT_EQ(Panel(0).Masonry.Name, masonry.Name);
    EXPECT_GT(Panel(0).Fcd, 0.0f);
    Change(0, 1108, "1");
    EXPECT_EQ(Panel(0).LoadContribution, 1);
}

TEST_F(PanelValues, RingBeamOnAPanelWithTies)
{
    AddTie(Panel(0), 1.0f, 2.0f);
    // Ring beam and ties exclude each other on a panel, so setting the box asks first; No must
    // leave both the flag and the tie as they were.
    dialogs.Answers = {model::MsgAnswer::No};
    Change(0, 999, "1");
    EXPECT_EQ(Panel(0).RingBeam, model::False);
    EXPECT_EQ(Panel(0).TieCount, 1);
    dialogs.Answers = {model::MsgAnswer::Yes};
    Change(0, 999, "1");
    EXPECT_EQ(Panel(0).RingBeam, model::True);
    EXPECT_EQ(Panel(0).TieCount, 0);
    Change(0, 999, "0");
    EXPECT_EQ(Panel(0).RingBeam, model::False);
}

TEST_F(PanelValues, NoWallSelectedWritesNothing)
{
    const model::WallModel before = s.Wall;
    // Entry 1 would give index -1, so the handler has to stop before it reaches a panel.
    s.Shell.LevelEntry = 1;
    ui::PanelGridValueChanged(s, dialogs, 1041, "4,00");
    EXPECT_EQ(Shown(), std::vector<std::string>{NoWall});
    // The coplanar offset and the share of floor load lie outside the panel
    // rows and are ignored.
    ui::PanelGridValueChanged(s, dialogs, 3343, "1,00");
    EXPECT_TRUE(Shown().empty());
    EXPECT_FLOAT_EQ(s.Wall.StoreyPanels[0].Height, before.StoreyPanels[0].Height);
    EXPECT_FLOAT_EQ(s.Wall.StoreyPanels[3].CoplanarOffset, 0.0f);
}

TEST_F(PanelValues, GableEntryEditsTheGableNotTheTopSentinel)
{
    s.Wall.RoofKind = 2;
    // Set by hand, because RoofKind is assigned directly here; chosen through the roof grid, the
    // kind sets ShapeKind too.
    s.Wall.GablePanel.ShapeKind = 2;
    AddTie(s.Wall.GablePanel, 1.0f, 0.5f);
    s.Shell.LevelEntry = 5;
    ui::PanelGridValueChanged(s, dialogs, 3343, "0,40");
    ui::PanelGridValueChanged(s, dialogs, 3341, "20,00");
    dialogs.Answers = {model::MsgAnswer::Yes};
    ui::PanelGridValueChanged(s, dialogs, 999, "1");
    EXPECT_FLOAT_EQ(s.Wall.GablePanel.CoplanarOffset, 0.4f);
    EXPECT_FLOAT_EQ(s.Wall.GablePanel.Bidirectionality, 20.0f);
    EXPECT_EQ(s.Wall.GablePanel.RingBeam, model::True);
    EXPECT_EQ(s.Wall.GablePanel.TieCount, 0);
    // Entry 5 taken as a storey entry is index 3, the sentinel; its untouched values show that the
    // gable was the target.
    const model::StoreyPanel &sentinel = Panel(3);
    EXPECT_FLOAT_EQ(sentinel.CoplanarOffset, 0.0f);
    EXPECT_FLOAT_EQ(sentinel.Bidirectionality, 0.0f);
    EXPECT_EQ(sentinel.RingBeam, model::False);
}

using RoofValues = EditorTest;

TEST_F(RoofValues, RoofKindNeedsAStoreyPanelAndResetsTheSelector)
{
    s.Shell.LevelEntry = 3;
    ui::RoofGridValueChanged(s, dialogs, 2600, "2");
    EXPECT_EQ(s.Wall.RoofKind, 2);
    EXPECT_EQ(s.Wall.GablePanel.ShapeKind, 2);
    EXPECT_EQ(s.Shell.LevelEntry, 1);
    // A roof needs a storey under it: without one the choice is dropped and the kind stays 0.
    s.Wall = modeltest::Wall({});
    ui::RoofGridValueChanged(s, dialogs, 2600, "1");
    EXPECT_EQ(s.Wall.RoofKind, 0);
}

TEST_F(RoofValues, RangesAndTheRoofThrust)
{
    s.Wall.RoofKind = 1;
    model::StoreyPanel &g = s.Wall.GablePanel;
    g.Thickness = 0.3f;
    g.Slab = s.Archives.SlabArchive[0];
    // With 2 m, 30° and a 5 m panel the thrust below is 2 x 0.5 x 5 = 5 times the load; the later
    // 0,00 is refused, so the 2 m stay in force.
    ui::RoofGridValueChanged(s, dialogs, 2605, "2,00");
    // The cases run on one wall without a new SetUp, so accepted values carry over: 30° and 0.15 m
    // are still there after the loop. Here the eccentricity may reach half the thickness of 0.3 m:
    // 0.15 passes and 0.16 does not, whereas row 1050 of the panel grid already refuses 0.15.
    const struct {
        int Id;
        const char *Typed;
        const char *Message; // "" accepted
    } cases[] = {
        {2607, "90,00", "Posizione non Valida"},
        {2607, "0,00", "Posizione non Valida"},
        {2607, "x", "Valore non Valido"},
        {2607, "30,00", ""},
        {2606, "0,15", ""},
        {2606, "0,16", "Posizione non Valida"},
        {2605, "0,00", "Posizione non Valida"},
        {2610, "0,00", "Altezza [m] = 0 (ammesso da 0 escluso a 1000)"},
        {2609, "0,00", ""},
        {2608, "-1,00", "Spinta della Falda [kN] = -1 (ammesso da 0 a 10000000)"},
    };
    for (const auto &c : cases) {
        ui::RoofGridValueChanged(s, dialogs, c.Id, c.Typed);
        const std::vector<std::string> shown = Shown();
        if (std::string(c.Message).empty())
            EXPECT_TRUE(shown.empty()) << c.Id << " " << c.Typed;
        else
            EXPECT_EQ(shown, std::vector<std::string>{c.Message}) << c.Id << " " << c.Typed;
    }
    EXPECT_FLOAT_EQ(g.RoofAngle, 30.0f);
    EXPECT_FLOAT_EQ(g.SlabEccentricity, 0.15f);
    // Half floor length × quasi-permanent load × sin 30° × top panel width.
    EXPECT_NEAR(g.RoofThrust, 2.0f * g.Slab.QuasiPermanentLoad * 0.5f * 5.0f, 1e-4f);
    ui::RoofGridValueChanged(s, dialogs, 2607, "89,99");
    EXPECT_FLOAT_EQ(g.RoofAngle, 89.99f);
}

// Fills PanelWorkingCopy by hand instead of entering a mode. The copy is assigned after the
// openings and ties are added, since the vector holds its own copy of the panel.
struct EditValues : EditorTest {
    model::StoreyPanel &Copy() { return s.Wall.PanelWorkingCopy.front(); }
    void Edit(int kind, int id, const std::string &value)
    {
        // A kind of 1 stands for openings and 2 for ties; it directs the value to the working
        // copy, and these tests never set the level selector.
        s.Shell.EditItemKind = static_cast<std::int16_t>(kind);
        ui::PanelGridValueChanged(s, dialogs, id, value);
    }
};

TEST_F(EditValues, OpeningStartKeepsTheRightEdgeOfATypedOpening)
{
    model::StoreyPanel copy = Panel(0);
    // Spans 1.0 to 2.2 m. With the right edge held, a start at 1.5 leaves 2.2 - 1.5 = 0.7 m.
    AddOpening(copy, UserOpening(1.0f, 1.2f, 0.9f, 1.2f));
    model::OpeningRecord archived;
    // Copies the archive part with its Id, which marks the opening as not free; the sizes are then
    // set to numbers that fit the panel.
    static_cast<model::OpeningType &>(archived) = s.Archives.OpeningArchive[0];
    archived.X = 1.0f;
    archived.SillHeight = 0.0f;
    archived.Width = 1.2f;
    archived.Height = 0.5f;
    AddOpening(copy, archived);
    s.Wall.PanelWorkingCopy = {copy};
    Edit(1, 2300, "1,50");
    EXPECT_FLOAT_EQ(Copy().Openings[0].X, 1.5f);
    EXPECT_NEAR(Copy().Openings[0].Width, 0.7f, 1e-6f);
    // An archive type has fixed sizes, so the same move shifts the whole opening and the 1.2 m
    // stay.
    Edit(1, 2301, "1,50");
    EXPECT_FLOAT_EQ(Copy().Openings[1].X, 1.5f);
    EXPECT_FLOAT_EQ(Copy().Openings[1].Width, 1.2f);
    EXPECT_TRUE(Shown().empty());
    // The stored panel is untouched until the mode is left.
    EXPECT_EQ(Panel(0).OpeningCount, 0);
}

TEST_F(EditValues, OpeningSizesAndTheirRefusals)
{
    model::StoreyPanel copy = Panel(0);
    // Runs from 1.0 to 2.0 m, with its sill at 0.9 and its top at 2.1 m; the later numbers follow
    // from these.
    AddOpening(copy, UserOpening(1.0f, 1.0f, 0.9f, 1.2f));
    s.Wall.PanelWorkingCopy = {copy};
    const model::OpeningRecord start = Copy().Openings[0];
    struct Case {
        const char *Language;
        int Id;
        const char *Typed;
        const char *Message;
    };
    const Case refused[] = {
        {"ITA", 3100, "x", "Valore non Valido"},
        {"ENG", 3100, "x", "Value not valid"},
        {"ENG", 3100, "-0,10", "Sill height [m] = -0,1 (allowed from 0 to 1000)"},
        {"ENG", 3000, "-1,00", "Value not valid"},
        {"ENG", 3000, "5,10", "Position not valid"}, // beyond the panel's end
        {"ENG", 3200, "-0,50", "Height [m] = -0,5 (allowed from 0 to 1000)"},
        {"ENG", 2300, "-0,50", "Position X [m] = -0,5 (allowed from 0 to 1000)"},
        {"ITA", 2300, "abc", "Valore non Valido"},
    };
    for (const Case &c : refused) {
        Language(c.Language);
        Edit(1, c.Id, c.Typed);
        EXPECT_EQ(Shown(), std::vector<std::string>{c.Message}) << c.Id << " " << c.Typed;
        const model::OpeningRecord &o = Copy().Openings[0];
        EXPECT_EQ(o.X, start.X);
        EXPECT_EQ(o.Width, start.Width);
        EXPECT_EQ(o.SillHeight, start.SillHeight);
        EXPECT_EQ(o.Height, start.Height);
    }
    // A lower sill keeps the top edge; an upper height of 0 reaches the top.
    Edit(1, 3100, "0,50");
    EXPECT_FLOAT_EQ(Copy().Openings[0].SillHeight, 0.5f);
    EXPECT_NEAR(Copy().Openings[0].Height, 1.6f, 1e-6f);
    // Row 3200 is the wall left above the opening: 0 puts the top at the panel's 3 m, with the
    // sill still at 0.5.
    Edit(1, 3200, "0,00");
    EXPECT_NEAR(Copy().Openings[0].SillHeight + Copy().Openings[0].Height, 3.0f, 1e-6f);
    // An end typed left of the start is kept for now.
    Edit(1, 3000, "0,40");
    EXPECT_NEAR(Copy().Openings[0].Width, -0.6f, 1e-6f);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(EditValues, OpeningTypeTooWideForTheRoomLeftIsRefused)
{
    model::StoreyPanel copy = Panel(0);
    // Starts 0.2 m before the panel's end, too little for a type more than 0.3 m wide.
    AddOpening(copy, UserOpening(4.8f, 0.1f, 0.5f, 0.1f));
    s.Wall.PanelWorkingCopy = {copy};
    const model::OpeningType &wide = s.Archives.OpeningArchive[0];
    ASSERT_GT(wide.Width, 0.3f);
    Edit(1, 2100, std::to_string(wide.Id));
    EXPECT_EQ(Shown(), std::vector<std::string>{BadPosition});
    EXPECT_EQ(Copy().Openings[0].Id, s.Archives.OpeningArchiveCount + 1);
    EXPECT_FLOAT_EQ(Copy().Openings[0].Width, 0.1f);
    Edit(1, 2300, "0,50");
    Edit(1, 2100, std::to_string(wide.Id));
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(Copy().Openings[0].Id, wide.Id);
    // Choosing an archive type replaces the typed width, which the moved start had stretched to
    // 4.9 - 0.5 = 4.4 m.
    EXPECT_FLOAT_EQ(Copy().Openings[0].Width, wide.Width);
}

TEST_F(EditValues, TiePositions)
{
    model::StoreyPanel copy = Panel(0);
    // Covers 2 to 3 m across and 1.0 to 2.5 m up, so the tie at height 2.0 would be inside it at X
    // = 2.50.
    AddOpening(copy, UserOpening(2.0f, 1.0f, 1.0f, 1.5f));
    AddTie(copy, 0.5f, 2.0f);
    s.Wall.PanelWorkingCopy = {copy};
    struct Case {
        int Id;
        const char *Typed;
        const char *Message;
    };
    const Case cases[] = {
        {2500, "1,40", "Posizione non Valida"}, // below half the panel's height
        {2500, "-1,00", "Valore non Valido"},
        {2500, "y", "Valore non Valido"},
        {2400, "2,50", "Posizione non Valida"}, // inside the opening
        {2400, "5,01", "Posizione non Valida"},
        {2400, "5,00", ""},
        {2500, "1,50", ""},
    };
    // The cases build on each other: the height 1.50 is tried after the tie has gone to X = 5.00,
    // clear of the opening. Both limits are included, 5.00 as the panel's width and 1.50 as half
    // its height.
    for (const Case &c : cases) {
        Edit(2, c.Id, c.Typed);
        const std::vector<std::string> shown = Shown();
        if (std::string(c.Message).empty())
            EXPECT_TRUE(shown.empty()) << c.Id << " " << c.Typed;
        else
            EXPECT_EQ(shown, std::vector<std::string>{c.Message}) << c.Id << " " << c.Typed;
    }
    EXPECT_FLOAT_EQ(Copy().Ties[0].X, 5.0f);
    EXPECT_FLOAT_EQ(Copy().Ties[0].Y, 1.5f);
    const model::TieType &type = s.Archives.TieArchive[1];
    Edit(2, 2200, std::to_string(type.Id));
    EXPECT_EQ(Copy().Ties[0].Id, type.Id);
    EXPECT_EQ(Copy().Ties[0].Diameter, type.Diameter);
    EXPECT_FLOAT_EQ(Copy().Ties[0].X, 5.0f);
}

TEST_F(EditValues, TieAboveTheGablesRoofLineIsRefused)
{
    model::StoreyPanel gable;
    gable.ShapeKind = 2;
    gable.Width = 5.0f;
    gable.Height = 2.0f;
    // The roof line climbs from 0 to 2 m over the first 2.5 m, so at X = 1.25 it is at 1.25 / 2.5
    // x 2 = 1 m; a tie right on the line is accepted.
    gable.RidgePosition = 2.5f;
    AddTie(gable, 1.25f, 0.5f);
    s.Wall.PanelWorkingCopy = {gable};
    Edit(2, 2500, "1,10"); // the roof line is at 1 m there
    EXPECT_EQ(Shown(), std::vector<std::string>{BadPosition});
    Edit(2, 2500, "1,00");
    EXPECT_TRUE(Shown().empty());
    EXPECT_FLOAT_EQ(Copy().Ties[0].Y, 1.0f);
}

// Puts the editor into the side-wall mode on panel 1 without the command, with one side wall there
// and one on the panel below.
struct SideWallValues : EditorTest {
    void SetUp() override
    {
        EditorTest::SetUp();
        s.Session.EditMode = 2;
        s.Wall.EditedPanelIndex = 1;
        s.Shell.LevelEntry = 3;
        for (int k : {0, 1}) {
            model::StoreyPanel &p = Panel(k);
            p.SideWalls.resize(1);
            p.SideWallCount = 1;
            // Different positions, so that at the start the upper side wall does not stand on the
            // lower one.
            p.SideWalls[0].X = k == 0 ? 2.0f : 1.0f;
            p.SideWalls[0].LowerBase = 1.0f;
            p.SideWalls[0].Height = 3.0f;
            p.SideWalls[0].Angle = 30.0f;
            // Upper base = lower base + height x tan(angle), here 1 + 3 x 0.577 = 2.73 m.
            p.SideWalls[0].UpperBase = 1.0f + 3.0f * std::tan(30.0f * 3.1415927f / 180.0f);
        }
    }
};

// The angle may lean inwards only until the wedge closes: 1 + 3 x tan(-18.43°) is about 0 and
// passes, while -19° gives about -0.03 and is refused. Upwards 89° passes and 89.5° does not. The
// position ends with the panel's width of 5 m.
TEST_F(SideWallValues, RangesOfEveryRow)
{
    const char *bad = BadPosition.c_str();
    const RangeCase cases[] = {
        {1, 2619, "100,00", ""},
        {1, 2619, "100,50", bad},
        {1, 4000, "5,00", ""},
        {1, 4000, "5,01", bad},
        {1, 7000, "-18,43", ""},
        {1, 7000, "-19,00", bad},
        {1, 7000, "89,00", ""},
        {1, 7000, "89,50", bad},
        {1, 8000, "5,01", bad},
        {1, 8000, "0,40", ""},
        {1, 5000, "100,01", bad},
        {1, 12000, "-1,00", "Spinta ortogonale [kN] = -1 (ammesso da 0 a 10000000)"},
    };
    for (const RangeCase &c : cases) {
        SetUp();
        ui::SideWallGridValueChanged(s, dialogs, c.Id, c.Typed);
        const std::vector<std::string> shown = Shown();
        if (std::string(c.Message).empty())
            EXPECT_TRUE(shown.empty()) << c.Id << " " << c.Typed;
        else
            EXPECT_EQ(shown, std::vector<std::string>{c.Message}) << c.Id << " " << c.Typed;
    }
    // The angle that closes the wedge leaves an upper base of about 0.
    SetUp();
    ui::SideWallGridValueChanged(s, dialogs, 7000, "-18,43");
    EXPECT_NEAR(Panel(1).SideWalls[0].UpperBase, 0.0f, 1e-3f);
}

// Rows without an upper limit of their own take no more than the analysis
// accepts (the physical range of the field): the bound itself is accepted,
// a value past it is refused with the field's range and leaves the model as
// it was, in every grid.
TEST_F(SideWallValues, NoRowTakesAValueTheAnalysisWouldRefuse)
{
    enum Grid { Panel0, Roof, SideWall };
    const struct {
        Grid In;
        int Id;
        const char *Typed;
        const char *Message; // "" accepted
    } cases[] = {
        {Panel0, 1041, "1000,00", ""},
        {Panel0, 1041, "1000,01", "Altezza [m] = 1000,01 (ammesso da 0 escluso a 1000)"},
        {Panel0, 1042, "1000,00", ""},
        {Panel0, 1042, "2000,00", "Larghezza [m] = 2000 (ammesso da 0 escluso a 1000)"},
        {Panel0, 1049, "1000,00", ""},
        {Panel0, 1049, "1000,01", "Semi lunghezza del solaio [m] = 1000,01 (ammesso da 0 a 1000)"},
        {Panel0, 1106, "1000000,00", ""},
        {Panel0, 1106, "2000000,00",
         "Carico Distribuito [kN/m] = 2000000 (ammesso da 0 a 1000000)"},
        {Panel0, 1107, "1000,01", "Ecc. carico distrib. [m] = 1000,01 (ammesso da -1000 a 1000)"},
        {Panel0, 3343, "1000,01",
         "Disassamento Complanare [m] = 1000,01 (ammesso da -1000 a 1000)"},
        {Roof, 2605, "1000,01", "Semi lunghezza del solaio [m] = 1000,01 (ammesso da 0 a 1000)"},
        {Roof, 2608, "10000000,00", ""},
        {Roof, 2608, "20000000,00", "Spinta della Falda [kN] = 2E+07 (ammesso da 0 a 10000000)"},
        {Roof, 2609, "1000,01", "Posizione dx del colmo [m] = 1000,01 (ammesso da 0 a 1000)"},
        {Roof, 2610, "1000,01", "Altezza [m] = 1000,01 (ammesso da 0 escluso a 1000)"},
        {SideWall, 12000, "20000000,00",
         "Spinta ortogonale [kN] = 2E+07 (ammesso da 0 a 10000000)"},
        {SideWall, 12000, "10000000,00", ""},
    };
    for (const auto &c : cases) {
        SetUp();
        // Set after SetUp, which replaces the wall; rows 2609 and 2610 belong to the gable roof.
        s.Wall.RoofKind = 2;
        const model::WallModel before = s.Wall;
        if (c.In == Panel0) {
            // The fixture has left the side-wall mode on panel 1; the storey grid is tried on
            // panel 0, entry 2, instead.
            s.Session.EditMode = 0;
            s.Shell.LevelEntry = 2;
            ui::PanelGridValueChanged(s, dialogs, c.Id, c.Typed);
        } else if (c.In == Roof) {
            ui::RoofGridValueChanged(s, dialogs, c.Id, c.Typed);
        } else {
            ui::SideWallGridValueChanged(s, dialogs, c.Id, c.Typed);
        }
        const std::vector<std::string> shown = Shown();
        if (std::string(c.Message).empty()) {
            EXPECT_TRUE(shown.empty()) << c.Id << " " << c.Typed;
            continue;
        }
        EXPECT_EQ(shown, std::vector<std::string>{c.Message}) << c.Id << " " << c.Typed;
        // The listed fields are all compared whatever row was typed, so a value written to a wrong
        // one of them shows too.
        const model::StoreyPanel &p = Panel(0), &q = before.StoreyPanels[0];
        EXPECT_EQ(p.Height, q.Height) << c.Id;
        EXPECT_EQ(p.Width, q.Width) << c.Id;
        EXPECT_EQ(p.HalfFloorLength, q.HalfFloorLength) << c.Id;
        EXPECT_EQ(p.DistributedLoad, q.DistributedLoad) << c.Id;
        EXPECT_EQ(p.LoadEccentricity, q.LoadEccentricity) << c.Id;
        EXPECT_EQ(p.CoplanarOffset, q.CoplanarOffset) << c.Id;
        const model::StoreyPanel &g = s.Wall.GablePanel, &h = before.GablePanel;
        EXPECT_EQ(g.HalfFloorLength, h.HalfFloorLength) << c.Id;
        EXPECT_EQ(g.RoofThrust, h.RoofThrust) << c.Id;
        EXPECT_EQ(g.RidgePosition, h.RidgePosition) << c.Id;
        EXPECT_EQ(g.Height, h.Height) << c.Id;
        EXPECT_EQ(Panel(1).SideWalls[0].Thrust, before.StoreyPanels[1].SideWalls[0].Thrust) << c.Id;
    }
}

TEST_F(SideWallValues, ASideWallAboveOneOfTheStoreyBelowContinuesItsWedge)
{
    // At X = 2 m it meets the side wall below and takes over that one's upper base: 2.73 m at the
    // bottom and 2.73 + 1.73 = 4.46 m at the top, with its own angle and height.
    ui::SideWallGridValueChanged(s, dialogs, 4000, "2,00");
    const model::SideWallRecord &below = Panel(0).SideWalls[0];
    const model::SideWallRecord &sw = Panel(1).SideWalls[0];
    EXPECT_FLOAT_EQ(sw.X, 2.0f);
    EXPECT_FLOAT_EQ(sw.LowerBase, below.UpperBase);
    EXPECT_NEAR(sw.UpperBase, below.UpperBase + 3.0f * std::tan(30.0f * 3.1415927f / 180.0f),
                1e-5f);
}

TEST_F(SideWallValues, FlagsOfThePanel)
{
    ui::SideWallGridValueChanged(s, dialogs, 2620, "1");
    EXPECT_EQ(Panel(1).Confined, model::True);
    ui::SideWallGridValueChanged(s, dialogs, 2618, "1");
    // ComputeThrust is a float used as a switch: the typed 1 and 0 are stored as 1.0 and 0.0.
    EXPECT_EQ(Panel(1).ComputeThrust, 1.0f);
    ui::SideWallGridValueChanged(s, dialogs, 2618, "0");
    EXPECT_EQ(Panel(1).ComputeThrust, 0.0f);
    // A row of a side wall the panel does not have does nothing.
    ui::SideWallGridValueChanged(s, dialogs, 4001, "1,00");
    // Row 4001 is for index 1, but the panel has a single side wall; none may be added to make
    // room for it.
    EXPECT_EQ(Panel(1).SideWallCount, 1);
    EXPECT_TRUE(Shown().empty());
}

} // namespace
