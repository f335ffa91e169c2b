/*
 * Checks the rows that the panel, roof, opening, tie and side-wall grids are built from: their
 * order, ids, captions, texts, lists and read-only flags. A test puts the shared AppState into a
 * certain condition, asks for the rows and looks them up by id through Row or as a sequence
 * through Ids. The rows are a picture of the state at the time of the call, so after a change they
 * must be asked for again. The closing test needs no state: it passes typed text through
 * FormatTypedValue with a grid, a row id and a separator.
 */
#include "ui/EditorGrids.h"

#include "ui/EditorFixture.h"

#include <algorithm>

namespace
{

using editortest::EditorTest;

// Gives the first row with the id, so for 1046, which a storey panel shows twice, the second is
// out of reach. The reference points into rows and is valid only as long as they are.
const ui::GridRow &Row(const ui::GridRows &rows, int id)
{
    const auto it =
        std::find_if(rows.begin(), rows.end(), [id](const ui::GridRow &r) { return r.Id == id; });
    // GoogleTest reports the exception as a failure, and the missing id is named instead of end()
    // being read.
    if (it == rows.end())
        throw std::runtime_error("no row " + std::to_string(id));
    return *it;
}

std::vector<int> Ids(const ui::GridRows &rows)
{
    std::vector<int> ids;
    for (const ui::GridRow &r : rows)
        ids.push_back(r.Id);
    return ids;
}

int Categories(const ui::GridRows &rows)
{
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), [](const ui::GridRow &r) {
        return r.Kind == ui::RowKind::Category;
    }));
}

using PanelGrid = EditorTest;

TEST_F(PanelGrid, NoWallShowsZerosWithTheUsersSeparator)
{
    for (const char separator : {',', '.'}) {
        s.Session.DecimalSeparator = separator;
        // Entry 1 selects no wall, yet the grid keeps all 24 rows of a storey panel.
        const ui::GridRows rows = ui::PanelGridRows(s, 1);
        ASSERT_EQ(rows.size(), 24u);
        EXPECT_EQ(rows[0].Caption, "Nessuna Parete");
        EXPECT_EQ(rows[0].Id, ui::PanelCategoryId);
        const std::string zero = separator == ',' ? "0,00" : "0.00";
        for (int id : {1041, 1042, 3343, 1043, 1044, 1049, 1050, 3341, 1052, 1053, 1106})
            EXPECT_EQ(Row(rows, id).Value, zero) << id << separator;
        EXPECT_EQ(Row(rows, 1098).Value, "1");
        EXPECT_EQ(Row(rows, 1051).Value, "1");
        EXPECT_EQ(Row(rows, 1045).Value, "0");
        EXPECT_EQ(Row(rows, 1108).Value, "0");
        for (int id : {1041, 1043, 1044})
            EXPECT_TRUE(Row(rows, id).ReadOnly) << id;
        for (int id : {1042, 3343, 1049, 1050, 3341, 1106})
            EXPECT_FALSE(Row(rows, id).ReadOnly) << id;
    }
}

TEST_F(PanelGrid, StoreyRowsInOrderWithTheirValues)
{
    Panel(1).Width = 4.256f;
    const ui::GridRows rows = ui::PanelGridRows(s, 3);
    // Entry 3 is storey panel 1, counted from 1 in the caption: 3 - 2 + 1 = 2.
    EXPECT_EQ(rows[0].Caption, "Elemento Parete n° 2");
    EXPECT_EQ(Ids(rows), (std::vector<int>{75,   1041, 1042, 3343, 1043, 1044, 1098, 1046,
                                           1046, 1047, 1048, 1049, 1050, 3341, 1045, 1051,
                                           1052, 1053, 1054, 999,  0,    1106, 1107, 1108}));
    EXPECT_EQ(Row(rows, 1042).Value, "4,26");
    EXPECT_EQ(rows[20].Kind, ui::RowKind::Heading);
    EXPECT_EQ(Row(rows, 999).Kind, ui::RowKind::CheckBox);
    // The lists offer the archive's records without the trailing spare.
    EXPECT_EQ(Row(rows, 1098).Choices.size(),
              static_cast<std::size_t>(s.Archives.SlabArchiveCount));
    EXPECT_EQ(Row(rows, 1051).Choices.size(),
              static_cast<std::size_t>(s.Archives.MasonryArchiveCount));
    EXPECT_EQ(Row(rows, 1098).Choices[0].Text, "1 - " + s.Archives.SlabArchive[0].Name);
}

struct ReadOnlyCase {
    int Entry;
    std::vector<int> ReadOnly;
    std::vector<int> Editable;
};

TEST_F(PanelGrid, ReadOnlyRowsByLevel)
{
    s.Wall.RoofKind = 2;
    const ReadOnlyCase cases[] = {
        // Lowest panel: its orthogonal offset is the wall's reference.
        {2, {1044, 1046, 1047, 1048, 1052, 1053, 1054}, {1041, 1042, 1043, 1049, 1106}},
        {3, {1046}, {1041, 1043, 1044, 1045}},
        // The gable: its sizes follow the top panel and its roof grid.
        {5,
         {1041, 1042, 1043, 1044, 1045, 1049, 1050, 1051, 1106, 1107},
         {3343, 1098, 3341, 999, 1108}},
    };
    for (const ReadOnlyCase &c : cases) {
        // Only the ids listed are checked; a row in neither list, such as 3341 for the lowest
        // panel, may be either.
        const ui::GridRows rows = ui::PanelGridRows(s, c.Entry);
        for (int id : c.ReadOnly)
            EXPECT_TRUE(Row(rows, id).ReadOnly) << c.Entry << " " << id;
        for (int id : c.Editable)
            EXPECT_FALSE(Row(rows, id).ReadOnly) << c.Entry << " " << id;
    }
}

TEST_F(PanelGrid, GableEntryShowsTheGableNotTheTopSentinel)
{
    s.Wall.RoofKind = 2;
    // Entry 5 less 2 is index 3, the sentinel in StoreyPanels, so the values are set in the gable
    // alone to tell the two apart.
    s.Wall.GablePanel.Height = 2.5f;
    s.Wall.GablePanel.CoplanarOffset = 0.4f;
    const ui::GridRows rows = ui::PanelGridRows(s, 5);
    EXPECT_EQ(rows[0].Caption, "Timpano");
    EXPECT_EQ(Row(rows, 1041).Value, "2,50");
    EXPECT_EQ(Row(rows, 3343).Value, "0,40");
}

using RoofGrid = EditorTest;

TEST_F(RoofGrid, RowsFollowTheRoofKind)
{
    // Kinds 1 and 2 share their first twelve rows and differ in the tail: 2607 and 2608 against
    // 2609 to 2611.
    const std::pair<int, std::vector<int>> cases[] = {
        {0, {80, 2600}},
        {1, {80, 2600, 2601, 2602, 2604, 0, 0, 0, 0, 2605, 2606, 2603, 2607, 2608}},
        {2, {80, 2600, 2601, 2602, 2604, 0, 0, 0, 0, 2605, 2606, 2603, 2609, 2610, 2611}},
    };
    for (const auto &[kind, ids] : cases) {
        s.Wall.RoofKind = static_cast<std::int16_t>(kind);
        EXPECT_EQ(Ids(ui::RoofGridRows(s)), ids) << kind;
    }
    // Without a storey panel only the roof kind is shown.
    s.Wall = modeltest::Wall({});
    // Set after the wall is replaced, as the new wall brings its own roof kind.
    s.Wall.RoofKind = 2;
    EXPECT_EQ(Ids(ui::RoofGridRows(s)), (std::vector<int>{80, 2600}));
    // Copied, not bound by reference: the rows it is taken from are a temporary.
    const ui::GridRow kind = ui::RoofGridRows(s)[1];
    ASSERT_EQ(kind.Choices.size(), 3u);
    EXPECT_EQ(kind.Choices[2].Text, "Copertura con Timpano");
}

TEST_F(RoofGrid, GableFollowsTheTopPanel)
{
    s.Wall.RoofKind = 2;
    Panel(2).Thickness = 0.25f;
    Panel(2).OrthogonalOffset = 0.05f;
    // Typed and kept position on a 5 m panel: 6 lies outside and falls back to the middle, 2.5; 5
    // is the edge and still allowed.
    const std::pair<float, float> ridges[] = {{6.0f, 2.5f}, {5.0f, 5.0f}, {1.0f, 1.0f}};
    for (const auto &[typed, kept] : ridges) {
        s.Wall.GablePanel.RidgePosition = typed;
        // Spoiled before every call, so that 0.25 afterwards must come from the top panel.
        s.Wall.GablePanel.Thickness = 1.0f;
        ui::FollowTopPanel(s.Wall);
        EXPECT_FLOAT_EQ(s.Wall.GablePanel.RidgePosition, kept) << typed;
        EXPECT_FLOAT_EQ(s.Wall.GablePanel.Thickness, 0.25f);
        EXPECT_FLOAT_EQ(s.Wall.GablePanel.OrthogonalOffset, 0.05f);
        EXPECT_FLOAT_EQ(s.Wall.GablePanel.Width, 5.0f);
        EXPECT_FLOAT_EQ(s.Wall.GablePanel.BaseZ, 9.0f);
    }
}

using EditGrid = EditorTest;

TEST_F(EditGrid, OpeningRowsOfTheWorkingCopy)
{
    // No mode is entered: the grid reads PanelWorkingCopy, so a panel prepared here and stored
    // there is enough.
    model::StoreyPanel copy = Panel(0);
    const model::OpeningType &archived = s.Archives.OpeningArchive[0];
    model::OpeningRecord fixed;
    // Assigns the archive part of the record only; X is no part of it and is set separately.
    static_cast<model::OpeningType &>(fixed) = archived;
    fixed.X = 0.2f;
    AddOpening(copy, fixed);
    AddOpening(copy, UserOpening(2.0f, 1.0f, 0.9f, 1.2f));
    AddOpening(copy, UserOpening(4.0f, 0.5f, 0.0f, 2.0f));
    s.Wall.PanelWorkingCopy = {copy};

    const ui::GridRows rows = ui::EditGridRows(s, 0);
    // Six rows per opening, so opening 3 begins at row 2 x 6 = 12, with its type list 2102 behind
    // the caption.
    ASSERT_EQ(rows.size(), 18u);
    EXPECT_EQ(Categories(rows), 3);
    EXPECT_EQ(rows[12].Caption, "Apertura numero n°3");
    EXPECT_EQ(rows[13].Id, 2102);
    // Wall left above a 1.2 m opening on a 0.9 m sill in a 3 m panel.
    EXPECT_EQ(Row(rows, 3201).Value, "0,90");
    EXPECT_EQ(Row(rows, 3001).Value, "3,00");
    // Only the free type has typed sizes.
    for (int id : {3000, 3100, 3200})
        EXPECT_TRUE(Row(rows, id).ReadOnly) << id;
    for (int id : {2300, 3001, 3101, 3201})
        EXPECT_FALSE(Row(rows, id).ReadOnly) << id;
    // The type list ends with the free opening.
    const std::vector<ui::GridChoice> &types = Row(rows, 2100).Choices;
    ASSERT_EQ(types.size(), static_cast<std::size_t>(s.Archives.OpeningArchiveCount) + 1);
    EXPECT_EQ(types.back().Code, s.Archives.OpeningArchiveCount + 1);
    EXPECT_EQ(types.back().Text,
              std::to_string(s.Archives.OpeningArchiveCount + 1) + " - Apertura Generica");
    EXPECT_EQ(ui::EditListEntries(s, 0),
              (std::vector<std::string>{"Apertura n° 1", "Apertura n° 2", "Apertura n° 3"}));
}

TEST_F(EditGrid, TieRowsAndAnEmptyList)
{
    model::StoreyPanel copy = Panel(0);
    s.Wall.PanelWorkingCopy = {copy};
    EXPECT_TRUE(ui::EditGridRows(s, 1).empty());
    EXPECT_TRUE(ui::EditListEntries(s, 1).empty());
    AddTie(copy, 1.0f, 2.0f);
    AddTie(copy, 2.0f, 2.5f);
    s.Wall.PanelWorkingCopy = {copy};
    const ui::GridRows rows = ui::EditGridRows(s, 1);
    // Four rows per tie: the caption with id 0, then type, X and Y as base plus index.
    EXPECT_EQ(Ids(rows), (std::vector<int>{0, 2200, 2400, 2500, 0, 2201, 2401, 2501}));
    EXPECT_EQ(rows[4].Caption, "Tirante numero n°2");
    EXPECT_EQ(Row(rows, 2501).Value, "2,50");
    EXPECT_EQ(Row(rows, 2200).Choices.size(), static_cast<std::size_t>(s.Archives.TieArchiveCount));
}

using SideWallGrid = EditorTest;

TEST_F(SideWallGrid, HeaderAndRowsPerSideWall)
{
    struct Case {
        model::Flag Confined;
        float ComputeThrust;
        std::size_t Rows;
        int SecondWallCategory;
    };
    // 3 or 4 header rows; 6 rows per side wall, 7 with its thrust row.
    const Case cases[] = {
        {model::True, 0.0f, 15, 9}, {model::False, 1.0f, 16, 10}, {model::False, 0.0f, 18, 11}};
    model::StoreyPanel &p = Panel(0);
    p.SideWalls.resize(2);
    p.SideWallCount = 2;
    // With 2 side walls: 3 + 2 x 6 = 15 rows, 4 + 2 x 6 = 16 and 4 + 2 x 7 = 18; the second side
    // wall begins after the header and one block, at 9, 10 and 11.
    for (const Case &c : cases) {
        p.Confined = c.Confined;
        p.ComputeThrust = c.ComputeThrust;
        const ui::GridRows rows = ui::SideWallGridRows(s, 0);
        ASSERT_EQ(rows.size(), c.Rows) << c.Rows;
        EXPECT_EQ(rows[0].Caption, "Ammorsamento Parete n° 1");
        EXPECT_EQ(rows[static_cast<std::size_t>(c.SecondWallCategory)].Caption,
                  "Parete di Ammorsamento 2");
        EXPECT_TRUE(Row(rows, 6001).ReadOnly);
    }
    p.SideWallCount = 0;
    p.SideWalls.clear();
    // The last case left the panel not confined, which has the longer header of 4 rows.
    EXPECT_EQ(ui::SideWallGridRows(s, 0).size(), 4u);
}

struct FormatCase {
    ui::GridName Grid;
    int Id;
    const char *Typed;
    char Separator;
    const char *Expected;
};

TEST(FormatTypedValue, NumberRowsGetTwoDecimalsAndTheUsersSeparator)
{
    using G = ui::GridName;
    // 0.125 is exact in binary, so 0.13 pins down that halves round up; the typed separator may be
    // either one, the result has the user's.
    const FormatCase cases[] = {
        {G::Panel, 1042, "3.456", ',', "3,46"},
        {G::Panel, 1042, "2.5", '.', "2.50"},
        {G::Panel, 1042, "2,5", '.', "2.50"},
        {G::Panel, 2301, "0.125", '.', "0.13"},
        {G::Panel, 3341, "50", ',', "50,00"},
        // Lists, check boxes and texts that are not numbers stay as typed.
        {G::Panel, 1098, "3", ',', "3"},
        {G::Panel, 999, "1", ',', "1"},
        {G::Panel, 1041, "abc", ',', "abc"},
        {G::Roof, 2605, "1.5", ',', "1,50"},
        {G::Roof, 2600, "1", ',', "1"},
        {G::SideWall, 4001, "1,5", '.', "1.50"},
        {G::SideWall, 12000, "7", '.', "7.00"},
        {G::SideWall, 2620, "1", '.', "1"},
    };
    for (const FormatCase &c : cases)
        EXPECT_EQ(ui::FormatTypedValue(c.Grid, c.Id, c.Typed, c.Separator), c.Expected)
            << c.Id << " " << c.Typed;
}

} // namespace
