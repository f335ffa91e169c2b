#include "results/TieGrids.h"

#include "analysis/TieRun.h"
#include "model/UserDialogs.h"

#include "analysis/AnalysisTestModel.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{

using results::CellColour;
using results::GridCell;

std::vector<std::string> Texts(const std::vector<GridCell> &row)
{
    std::vector<std::string> out;
    for (const GridCell &c : row)
        out.push_back(c.Text);
    return out;
}

std::vector<CellColour> Colours(const std::vector<GridCell> &row)
{
    std::vector<CellColour> out;
    for (const GridCell &c : row)
        out.push_back(c.Foreground);
    return out;
}

constexpr CellColour N = CellColour::None, B = CellColour::Blue, R = CellColour::Red,
                     K = CellColour::Black;

struct TieGridsTest : ::testing::Test {
    model::WallModel Wall;
    model::AnalysisOptions Options;
    texts::UiTexts Ita, Eng;
    model::ScriptedDialogs Dialogs;
    TieGridsTest()
    {
        texts::LoadUiTexts(Ita, "ITA", "NTC18");
        texts::LoadUiTexts(Eng, "ENG", "NTC18");
    }
    results::TieGrids Grids(char separator = '.', const texts::UiTexts *t = nullptr)
    {
        return results::TieResultGrids({Wall, Options, t ? *t : Ita, separator, Dialogs});
    }
    model::StoreyPanel &AddPanel()
    {
        Wall.StoreyPanels.insert(Wall.StoreyPanels.begin() + Wall.PanelCount, model::StoreyPanel{});
        return Wall.StoreyPanels[static_cast<std::size_t>(Wall.PanelCount++)];
    }
};

// A tie with stored results: N_Ed = 10 + 30 = 40 kN against bearing 80,
// punching 50, yield 100, plate 40 kN; the governing limit is given.
model::TieRecord StoredTie(std::int16_t kind, float limit)
{
    model::TieRecord t;
    t.TieKind = kind;
    t.Pretension = 10;
    t.AssignedForce = 30;
    t.BearingCapacity = 80;
    t.PunchingCapacity = 50;
    t.YieldForce = 100;
    t.PlateBendingLimit = 40;
    t.DesignForceLimit = limit;
    t.Diameter = 16;
    t.PlateBase = 224;
    t.PlateBendingRatio = 0.5f;
    t.PlateShearRatio = 0.25f;
    return t;
}

// The one tie to design of a 0.5 m wall (fcd 800, fvd 50 kN/m²), sized by
// the tie-rod run for 30 kN and 10 kN of pretension: a 16 mm bar and a
// 224 mm square plate 20 mm thick.
//   N_Ed 40 kN; bearing 800 · 0.224² = 40.14 → 0.9965, shown "1.00" but
//   below 1 (blue, verified); punching 4 · 50 · 0.5 · (0.224 + 0.5) = 72.4
//   → 0.55; yield π · 0.008² · 223809.5 = 45.0 → 0.89; plate bending
//   2 · 235000 · 0.02² = 188 → 0.21.
//   Anchor plate, cut along its diagonal w = 224·√2 = 316.78 mm: V = 40/2 =
//   20 kN, M = V · w / 6 = 1055.95 kN·mm, σ = V / tp² = 50000 kN/m² → 0.213,
//   τ = 1.5 V / (w tp) = 4735 kN/m², √3 τ / 235000 → 0.035.
TEST_F(TieGridsTest, HandWorkedTieToDesign)
{
    model::StoreyPanel &panel = AddPanel();
    panel.Thickness = 0.5f;
    panel.Fcd = 800;
    panel.Fvd = 50;
    panel.RequiredTieForce = 30;
    panel.DesignAlpha = 0.125f;
    model::TieRecord tie = analysis_test::ExistingTie(2, 2.7f, 2);
    tie.Pretension = 10;
    analysis_test::AddTie(panel, tie);
    ASSERT_TRUE(analysis::DistributeTieForces(panel, Options));

    const results::TieGrids g = Grids(',');
    EXPECT_TRUE(g.VerifiedTies.Rows.empty());
    EXPECT_TRUE(g.RingBeams.Rows.empty());
    ASSERT_EQ(g.DesignedTies.Rows.size(), 1u);
    const auto &d = g.DesignedTies.Rows[0];
    EXPECT_EQ(Texts(d), (std::vector<std::string>{"Par 1- Tir. 1", "40", "224,00", "16,00", "1,00",
                                                  "0,55", "0,89", "0,21", "Verificato", "0,1250"}));
    EXPECT_EQ(Colours(d), (std::vector<CellColour>{N, N, B, B, B, B, B, B, B, N}));

    ASSERT_EQ(g.AnchorPlates.Rows.size(), 1u);
    const auto &a = g.AnchorPlates.Rows[0];
    EXPECT_EQ(Texts(a), (std::vector<std::string>{"Par 1- Tir. 1", "1055,95", "20,00", "0,213",
                                                  "0,035", "Verificato"}));
    EXPECT_EQ(Colours(a), (std::vector<CellColour>{N, N, N, N, N, B}));
}

// A tie that carries exactly its governing limit is not verified, and its
// ratio of exactly 1 is red; 0.996 shows "1.00" in blue.
TEST_F(TieGridsTest, RatioOfExactlyOneIsNotVerified)
{
    model::StoreyPanel &panel = AddPanel();
    model::TieRecord exact = StoredTie(0, 40);
    model::TieRecord below = StoredTie(1, 40.16f);
    below.PlateBendingLimit = 40.16f;
    analysis_test::AddTie(panel, exact);
    analysis_test::AddTie(panel, below);
    const results::TieGrids g = Grids();
    ASSERT_EQ(g.VerifiedTies.Rows.size(), 2u);
    EXPECT_EQ(Texts(g.VerifiedTies.Rows[0]),
              (std::vector<std::string>{"Par 1- Tir. 1", "40", "0.50", "0.80", "0.40", "1.00",
                                        "Non Verificato", "0.0000"}));
    EXPECT_EQ(Colours(g.VerifiedTies.Rows[0]), (std::vector<CellColour>{N, N, B, B, B, R, R, N}));
    EXPECT_EQ(g.VerifiedTies.Rows[1][5].Text, "1.00");
    EXPECT_EQ(g.VerifiedTies.Rows[1][5].Foreground, B);
    EXPECT_EQ(g.VerifiedTies.Rows[1][6].Text, "Verificato");
}

// Anchor plates: the verdict takes the stored ratios, not their texts.
TEST_F(TieGridsTest, AnchorPlateVerdictOnTheStoredRatios)
{
    struct Case {
        float Bending, Shear;
        const char *BendingText, *Verdict;
        CellColour Colour;
    };
    const Case cases[] = {
        {1.0f, 0.2f, "1.000", "Non Verificato", R},
        {0.9996f, 0.5f, "1.000", "Verificato", B},
        {0.3f, 1.0f, "0.300", "Non Verificato", R},
    };
    model::StoreyPanel &panel = AddPanel();
    for (const Case &c : cases) {
        model::TieRecord t = StoredTie(2, 80);
        t.PlateBendingRatio = c.Bending;
        t.PlateShearRatio = c.Shear;
        analysis_test::AddTie(panel, t);
    }
    const results::TieGrids g = Grids();
    ASSERT_EQ(g.AnchorPlates.Rows.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto &row = g.AnchorPlates.Rows[i];
        EXPECT_EQ(row[0].Text, "Par 1- Tir. " + std::to_string(i + 1));
        EXPECT_EQ(row[3].Text, cases[i].BendingText) << i;
        EXPECT_EQ(row[5].Text, cases[i].Verdict) << i;
        EXPECT_EQ(row[5].Foreground, cases[i].Colour) << i;
    }
}

// Order and labels: each grid numbers a tie by its place in its own panel's
// list; the gable follows the storeys and counts only as a gable; the
// designed sizes of a gable tie keep the default colour.
TEST_F(TieGridsTest, RowsFollowPanelsBottomUpThenTheGable)
{
    AddPanel();
    AddPanel();
    model::StoreyPanel &first = Wall.StoreyPanels[0];
    model::StoreyPanel &second = Wall.StoreyPanels[1];
    analysis_test::AddTie(first, StoredTie(2, 80));
    analysis_test::AddTie(first, StoredTie(0, 80));
    second.RingBeam = -1;
    second.RequiredTieForce = 12.5f;
    second.DesignAlpha = 0.2f;
    model::TieRecord rigid = StoredTie(1, 30);
    rigid.RigidPlate = -1;
    analysis_test::AddTie(second, rigid);
    Wall.GablePanel.RingBeam = -1;
    Wall.GablePanel.RequiredTieForce = 3;
    model::TieRecord big = StoredTie(2, 80);
    big.Diameter = 32; // the largest allowed: red on a storey
    analysis_test::AddTie(Wall.GablePanel, StoredTie(0, 80));
    analysis_test::AddTie(Wall.GablePanel, big);

    for (const std::int16_t roof : {1, 2}) {
        Wall.RoofKind = roof;
        const results::TieGrids g = Grids(',');
        std::vector<std::string> verified, designed, plates, rings;
        for (const auto &r : g.VerifiedTies.Rows)
            verified.push_back(r[0].Text);
        for (const auto &r : g.DesignedTies.Rows)
            designed.push_back(r[0].Text);
        for (const auto &r : g.AnchorPlates.Rows)
            plates.push_back(r[0].Text);
        for (const auto &r : g.RingBeams.Rows)
            rings.push_back(r[0].Text + " " + r[1].Text + " " + r[2].Text);
        if (roof == 1) {
            EXPECT_EQ(verified, (std::vector<std::string>{"Par 1- Tir. 2", "Par 2- Tir. 1"}));
            EXPECT_EQ(designed, (std::vector<std::string>{"Par 1- Tir. 1"}));
            EXPECT_EQ(plates, (std::vector<std::string>{"Par 1- Tir. 1", "Par 1- Tir. 2",
                                                        "Par 2- Tir. 1"}));
            EXPECT_EQ(rings, (std::vector<std::string>{"Par 2- Cordolo  12,5 0,2000"}));
            continue;
        }
        EXPECT_EQ(verified,
                  (std::vector<std::string>{"Par 1- Tir. 2", "Par 2- Tir. 1", "Timp. - Tir. 1"}));
        EXPECT_EQ(designed, (std::vector<std::string>{"Par 1- Tir. 1", "Timp.- Tir. 2"}));
        EXPECT_EQ(plates.back(), "Timpano - Tir. 2");
        EXPECT_EQ(plates.size(), 5u);
        EXPECT_EQ(rings.back(), "Cop - Cordolo  3 0,0000");
        // The rigid plate has no bending check; the verdict still follows
        // N_Ed / DesignForceLimit = 40 / 30.
        const auto &r = g.VerifiedTies.Rows[1];
        EXPECT_EQ(r[5].Text, "-");
        EXPECT_EQ(r[5].Foreground, K);
        EXPECT_EQ(r[6].Text, "Non Verificato");
        EXPECT_EQ(r[7].Text, "0,2000");
        // Designed sizes: storey tie coloured, gable tie (32 mm) not.
        EXPECT_EQ(g.DesignedTies.Rows[0][3].Foreground, B);
        EXPECT_EQ(g.DesignedTies.Rows[1][3].Text, "32,00");
        EXPECT_EQ(g.DesignedTies.Rows[1][2].Foreground, N);
        EXPECT_EQ(g.DesignedTies.Rows[1][3].Foreground, N);
    }
    // The same 32 mm bar on a storey reaches the largest diameter: red.
    first.Ties[0].Diameter = 32;
    EXPECT_EQ(Grids().DesignedTies.Rows[0][3].Foreground, R);
}

// A capacity of 0 leaves no quotient: the check cannot pass.
TEST_F(TieGridsTest, ZeroCapacityIsNotDeterminedAndFails)
{
    model::TieRecord t = StoredTie(0, 0);
    t.BearingCapacity = 0;
    t.Pretension = 0;
    t.AssignedForce = 0;
    analysis_test::AddTie(AddPanel(), t);
    const results::TieGrids g = Grids();
    const auto &row = g.VerifiedTies.Rows.at(0);
    EXPECT_EQ(row[2].Text, "N.D.");
    EXPECT_EQ(row[2].Foreground, R);
    EXPECT_EQ(row[3].Text, "0.00");
    EXPECT_EQ(row[6].Text, "Non Verificato");
}

TEST_F(TieGridsTest, AnchorPlatesLeftBlankWhenNotChecked)
{
    analysis_test::AddTie(AddPanel(), StoredTie(0, 80));
    analysis_test::AddTie(Wall.StoreyPanels[0], StoredTie(2, 80));
    Options.CheckAnchorPlates = 0;
    const results::TieGrids g = Grids();
    EXPECT_FALSE(g.AnchorPlatesChecked);
    ASSERT_EQ(g.AnchorPlates.Rows.size(), 2u);
    for (const auto &row : g.AnchorPlates.Rows)
        EXPECT_EQ(Texts(row), std::vector<std::string>(6));
    EXPECT_EQ(g.VerifiedTies.Rows.size(), 1u);
}

// A wall with no tie and no ring beam gives four grids of headers only; a
// count beyond the 16-bit range is told and leaves its grid empty.
TEST_F(TieGridsTest, EmptyOrUncountableWallGivesHeadersOnly)
{
    AddPanel();
    results::TieGrids g = Grids();
    for (const results::TieGrid *grid :
         {&g.VerifiedTies, &g.DesignedTies, &g.RingBeams, &g.AnchorPlates}) {
        EXPECT_TRUE(grid->Rows.empty());
        EXPECT_FALSE(grid->Columns.empty());
    }
    EXPECT_TRUE(Dialogs.Messages.empty());

    model::StoreyPanel &p = Wall.StoreyPanels[0];
    p.Ties.assign(std::numeric_limits<std::int16_t>::max(), StoredTie(0, 80));
    p.TieCount = std::numeric_limits<std::int16_t>::max();
    analysis_test::AddTie(AddPanel(), StoredTie(0, 80));
    g = Grids();
    EXPECT_TRUE(g.VerifiedTies.Rows.empty());
    EXPECT_TRUE(g.AnchorPlates.Rows.empty());
    ASSERT_FALSE(Dialogs.Messages.empty());
    EXPECT_EQ(Dialogs.Messages[0].Text, "Impossibile individuare Num Tir");
}

// Every column says the unit of the value it shows, in both languages: the
// plate base and the bar diameter in mm, the plate moment in kN·mm, and the
// two plate ratios each under its own title.
TEST_F(TieGridsTest, HeadersNameTheUnitsOfTheirValues)
{
    for (const texts::UiTexts *t : {&Ita, &Eng}) {
        const results::TieGrids g = Grids('.', t);
        ASSERT_EQ(g.VerifiedTies.Columns.size(), 8u);
        ASSERT_EQ(g.DesignedTies.Columns.size(), 10u);
        ASSERT_EQ(g.RingBeams.Columns.size(), 3u);
        ASSERT_EQ(g.AnchorPlates.Columns.size(), 6u);
        EXPECT_NE(g.DesignedTies.Columns[1].find("[kN]"), std::string::npos);
        EXPECT_NE(g.DesignedTies.Columns[2].find("[mm]"), std::string::npos);
        EXPECT_NE(g.DesignedTies.Columns[3].find("[mm]"), std::string::npos);
        EXPECT_NE(g.AnchorPlates.Columns[1].find("[kN*mm]"), std::string::npos);
        EXPECT_NE(g.AnchorPlates.Columns[2].find("[kN]"), std::string::npos);
        EXPECT_NE(g.AnchorPlates.Columns[3].find("ver. M"), std::string::npos);
        EXPECT_NE(g.AnchorPlates.Columns[4].find("ver. V"), std::string::npos);
        EXPECT_NE(g.RingBeams.Columns[1].find("[kN]"), std::string::npos);
    }
    EXPECT_EQ(Grids('.', &Eng).AnchorPlates.Columns[5], " Verification Status      ");
    EXPECT_EQ(Grids('.', &Ita).VerifiedTies.Columns[0], "Tirante         ");
}

} // namespace
