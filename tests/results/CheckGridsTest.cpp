#include "results/CheckGrids.h"

#include "analysis/OverturningFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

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

// The state of each check from its two ratios: an acceleration check needs
// both below 1, a displacement check either (the ground one, or the one at
// height where it has one), as its activation-PGA search takes the smaller
// demand; a ratio at ground not above 0 leaves the check without a verdict,
// as the report words it.
TEST_F(CheckGridsTest, StateOfEachCheckFromItsTwoRatios)
{
    constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float Ground, Height;
        const char *Acceleration, *Displacement;
    };
    const Case cases[] = {
        {0.5f, 0.0f, "Verifica Soddisfatta", "Verifica Soddisfatta"},
        {0.5f, 0.8f, "Verifica Soddisfatta", "Verifica Soddisfatta"},
        {0.959f, 1.993f, "Verifica Non Soddisfatta", "Verifica Soddisfatta"},
        {1.37f, 0.88f, "Verifica Non Soddisfatta", "Verifica Soddisfatta"},
        {1.2f, 1.1f, "Verifica Non Soddisfatta", "Verifica Non Soddisfatta"},
        {1.2f, 0.0f, "Verifica Non Soddisfatta", "Verifica Non Soddisfatta"},
        {1.2f, -0.3f, "Verifica Non Soddisfatta", "Verifica Non Soddisfatta"},
        {1.0f, 1.0f, "Verifica Non Soddisfatta", "Verifica Non Soddisfatta"},
        {0.0f, 0.0f, "Non Calcolabile ", "Non Calcolabile "},
        {0.0f, 0.5f, "Non Calcolabile ", "Non Calcolabile "},
        {-0.2f, 0.5f, "Non Calcolabile ", "Non Calcolabile "},
        {NaN, 0.0f, "Non Calcolabile ", "Non Calcolabile "},
    };
    M.Alpha0 = 0.2f;
    for (const Case &c : cases) {
        M.AccRatioSlvGround = M.DispRatioSlvGround = M.DispRatioSlcGround = c.Ground;
        M.AccRatioSlvHeight = M.DispRatioSlvHeight = M.DispRatioSlcHeight = c.Height;
        const results::CheckGrid lin = results::LinearCheckGrid(In(Ita));
        const results::CheckGrid non = results::NonLinearCheckGrid(In(Ita));
        const std::string ratios =
            "ground " + std::to_string(c.Ground) + ", height " + std::to_string(c.Height);
        EXPECT_EQ(lin.Cells[3].Text, c.Acceleration) << ratios;
        for (const int row : {3, 6}) {
            EXPECT_EQ(non.Cells[row].Text, c.Displacement) << ratios << ", row " << row + 1;
            EXPECT_EQ(non.Cells[row].Background, non.Cells[row].Text == "Verifica Soddisfatta"
                                                     ? CellColour::Green
                                                     : CellColour::Red)
                << ratios;
        }
    }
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

// The grids of the hand-worked one-storey overturning (3 m x 0.5 m, 150 kN,
// alpha0 = 1/6, FC 1.35, so a0* = g / 8.1, at ground level):
//  SLD ground: ag S / a0* = 0.08 * 1.2 * 8.1           = 0.7776 -> 0.778
//  SLV ground: ag S / q / a0* = 0.2 * 1.2 / 2 * 8.1      = 0.972
//  SLV displacement at ground, Se on the TC..TD branch:
//   SDe = ag S F0 TC g T / (4 pi^2) [x eta under NTC 2018], over du*.
//   NTC 2008: T = 1.24255 s, du* = 0.4 d0* = 0.099143 m:
//     0.3 * 1.24255 * 9.806 / 39.4784 = 0.092591 -> 0.934
//   NTC 2018: T = 1.95646 s, eta(8 %) = 0.87706, du* = 0.099143 m:
//     0.3 * 1.95646 * 9.806 / 39.4784 * 0.87706 = 0.12787 -> 1.290
//  SLC displacement (NTC 2018 only; NTC 2008 has no such check and leaves
//   its ratios 0, which reads "not computable", as in the report): T = 2.73090 s
//   beyond TD = 2.6, Se = ag S F0 TC TD / T^2 with ag 0.25, eta(10 %) =
//   0.81650, du = 0.6 d0* = 0.148715 m:
//     0.75 * 0.5 * 2.6 * 9.806 / 39.4784 * 0.81650 = 0.19774 -> 1.330
// Heights are 0: "N.R.".
struct HandWorkedGrid {
    const char *Edition;
    const char *Texts[9];
    CellColour States[3];
};

const HandWorkedGrid kHandWorked[] = {
    {"NTC08",
     {"Verifica Soddisfatta", "0,778", "N.R.", "Verifica Soddisfatta", "0,934", "N.R.",
      "Non Calcolabile ", "0,000", "N.R."},
     {CellColour::Green, CellColour::Green, CellColour::Red}},
    {"NTC18",
     {"Verifica Soddisfatta", "0,778", "N.R.", "Verifica Non Soddisfatta", "1,290", "N.R.",
      "Verifica Non Soddisfatta", "1,330", "N.R."},
     {CellColour::Green, CellColour::Red, CellColour::Red}},
};

class HandWorkedOverturningGrids : public ::testing::TestWithParam<HandWorkedGrid>
{
};

TEST_P(HandWorkedOverturningGrids, RowsOfTheOneStoreyWall)
{
    const HandWorkedGrid &c = GetParam();
    analysis_test::Fixture f(c.Edition);
    f.SetStoreys(1);
    const analysis::MechResult &m = f.Verify(0, 0);
    results::CheckGridInputs in{m, f.Texts, c.Edition, ',', 0, results::SlcCheckApplies(f.Seismic)};

    const results::CheckGrid linear = results::LinearCheckGrid(in);
    const std::vector<std::string> linearTexts = {"Verifica Soddisfatta", "0,778", "N.R.",
                                                  "Verifica Soddisfatta", "0,972", "N.R."};
    for (std::size_t r = 0; r < 6; ++r)
        EXPECT_EQ(linear.Cells[r].Text, linearTexts[r]) << c.Edition << " row " << r + 1;
    EXPECT_EQ(linear.Cells[0].Background, CellColour::Green);
    EXPECT_EQ(linear.Cells[3].Background, CellColour::Green);
    EXPECT_EQ(linear.Cells[4].Foreground, CellColour::Blue);

    const results::CheckGrid nonLinear = results::NonLinearCheckGrid(in);
    ASSERT_EQ(nonLinear.Cells.size(), 9u);
    for (std::size_t r = 0; r < 9; ++r)
        EXPECT_EQ(nonLinear.Cells[r].Text, c.Texts[r]) << c.Edition << " row " << r + 1;
    for (std::size_t g = 0; g < 3; ++g)
        EXPECT_EQ(nonLinear.Cells[3 * g].Background, c.States[g]) << c.Edition << " group " << g;
    const bool ntc08 = std::string(c.Edition) == "NTC08";
    EXPECT_EQ(nonLinear.Titles[4], ntc08 ? "Ver. C8A.4.11" : "Ver. al suolo (SLV)");
}

INSTANTIATE_TEST_SUITE_P(Editions, HandWorkedOverturningGrids, ::testing::ValuesIn(kHandWorked),
                         [](const auto &info) { return std::string(info.param.Edition); });

} // namespace
