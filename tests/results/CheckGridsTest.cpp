#include "results/CheckGrids.h"

#include <gtest/gtest.h>

namespace
{

using results::CellColour;

struct CheckGridsTest : ::testing::Test {
    texts::UiTexts Ita, Eng;
    analysis::MechResult M;
    CheckGridsTest()
    {
        texts::LoadUiTexts(Ita, "ITA", "NTC18");
        texts::LoadUiTexts(Eng, "ENG", "NTC18");
    }
    results::CheckGridInputs In(const texts::UiTexts &t, std::int16_t kind = 0, bool slc = true,
                                const char *edition = "NTC18")
    {
        return {M, t, edition, ',', kind, slc};
    }
};

TEST_F(CheckGridsTest, GroundLevelMechanismIsSatisfied)
{
    M.Alpha0 = 0.2f;
    M.AccRatioSldGround = 0.5f;
    M.AccRatioSlvGround = 0.25f;
    const results::CheckGrid g = results::LinearCheckGrid(In(Ita));
    ASSERT_EQ(g.Cells.size(), 6u);
    EXPECT_EQ(g.Titles[0], "Verifica Lineare SLD");
    EXPECT_EQ(g.Titles[1], "Ver. al suolo (SLD)");
    EXPECT_EQ(g.Titles[5], "Ver. quota z (SLV)");
    EXPECT_EQ(g.Cells[0].Text, "Verifica Soddisfatta");
    EXPECT_EQ(g.Cells[0].Background, CellColour::Green);
    EXPECT_EQ(g.Cells[1].Text, "0,500");
    EXPECT_EQ(g.Cells[1].Foreground, CellColour::Blue);
    EXPECT_EQ(g.Cells[2].Text, "N.R.");
    EXPECT_EQ(g.Cells[2].Foreground, CellColour::Black);
}

// A ratio of exactly 1 is not satisfied; a height ratio that rounds to zero
// reads "N.R." but keeps the colour of its value.
TEST_F(CheckGridsTest, RatioOfExactlyOneFails)
{
    M.Alpha0 = 0.2f;
    M.AccRatioSldGround = 1.0f;
    M.AccRatioSldHeight = 0.0003f;
    M.AccRatioSlvGround = 0.999f;
    M.AccRatioSlvHeight = 0.9995f;
    const results::CheckGrid g = results::LinearCheckGrid(In(Eng));
    EXPECT_EQ(g.Cells[0].Text, "Not Satisfied verification");
    EXPECT_EQ(g.Cells[0].Background, CellColour::Red);
    EXPECT_EQ(g.Cells[1].Text, "1,000");
    EXPECT_EQ(g.Cells[1].Foreground, CellColour::Red);
    EXPECT_EQ(g.Cells[2].Text, "N.R.");
    EXPECT_EQ(g.Cells[2].Foreground, CellColour::Blue);
    // 0.9995 shows "1,000" yet is satisfied: the decision is on the ratio.
    EXPECT_EQ(g.Cells[3].Background, CellColour::Green);
    EXPECT_EQ(g.Cells[5].Text, "1,000");
    EXPECT_EQ(g.Cells[5].Foreground, CellColour::Blue);
}

TEST_F(CheckGridsTest, DisplacementZeroAtGroundIsSatisfiedAccelerationZeroIsNot)
{
    M.Alpha0 = 0.2f;
    const results::CheckGrid g = results::NonLinearCheckGrid(In(Ita));
    ASSERT_EQ(g.Cells.size(), 9u);
    EXPECT_EQ(g.Cells[1].Foreground, CellColour::Black); // SLD acceleration 0
    EXPECT_EQ(g.Cells[4].Foreground, CellColour::Blue);  // SLV displacement 0
    EXPECT_EQ(g.Cells[7].Foreground, CellColour::Blue);  // SLC displacement 0
    EXPECT_EQ(g.Cells[5].Foreground, CellColour::Black); // at height
}

TEST_F(CheckGridsTest, NegativeMultiplierIsNotCalculableInEveryStateCell)
{
    M.Alpha0 = -0.1f;
    for (const bool slc : {true, false}) {
        const results::CheckGrid g = results::NonLinearCheckGrid(In(Ita, 0, slc));
        for (const int row : {0, 3, 6}) {
            EXPECT_EQ(g.Cells[row].Text, "Non Calcolabile ");
            EXPECT_EQ(g.Cells[row].Background, CellColour::Red);
        }
    }
    EXPECT_EQ(results::LinearCheckGrid(In(Eng)).Cells[3].Text, "Not calculable ");
}

TEST_F(CheckGridsTest, WithoutTheSlcCheckItsRowsKeepTheirPlaceholdersButTakeColours)
{
    M.Alpha0 = 0.2f;
    M.DispRatioSlcGround = 1.5f;
    const results::CheckGrid g = results::NonLinearCheckGrid(In(Ita, 0, false));
    EXPECT_EQ(g.Cells[6].Text, "N.D.");
    EXPECT_EQ(g.Cells[7].Text, "N.D.");
    EXPECT_EQ(g.Cells[6].Background, CellColour::Red);
    EXPECT_EQ(g.Cells[7].Foreground, CellColour::Red);
    seismic::SeismicState s;
    EXPECT_FALSE(results::SlcCheckApplies(s));
    s.Ec8Active = -1;
    EXPECT_FALSE(results::SlcCheckApplies(s));
    s.Ec8Input.LimitStateSpectra = 1;
    EXPECT_TRUE(results::SlcCheckApplies(s));
    s = {};
    s.NtcActive = -1;
    EXPECT_TRUE(results::SlcCheckApplies(s));
}

TEST_F(CheckGridsTest, GridNotFilledForItsAnalysisKindAndClauseTitlesOf2008)
{
    M.Alpha0 = 0.2f;
    const results::CheckGrid lin = results::LinearCheckGrid(In(Ita, 2));
    const results::CheckGrid non = results::NonLinearCheckGrid(In(Ita, 1, true, "NTC08"));
    for (const results::CheckGrid *g : {&lin, &non})
        for (std::size_t r = 0; r < g->Cells.size(); ++r) {
            EXPECT_EQ(g->Cells[r].Text, "N.D.");
            EXPECT_EQ(g->Cells[r].Background, r % 3 == 0 ? CellColour::Yellow : CellColour::None);
        }
    EXPECT_EQ(non.Titles[4], "Ver. C8A.4.11");
    EXPECT_EQ(non.Titles[7], "Ver. C8A.4.11");
    EXPECT_EQ(non.Titles[8], "Ver. C8A.4.12");
    EXPECT_EQ(non.Titles[1], "Ver. C8A.4.9");
}

} // namespace
