/*
 * Checks the start-up values of the analysis criteria and what becomes of a value typed for one of
 * them. The parameterised cases each send one text through CheckCriteriaValue against the same
 * stored options, and compare the verdict and the text given back. Those options come from
 * DefaultCriteria, so most refused entries are expected to return a start-up value. The remaining
 * tests cover items without a check, the order of the two wall numbers and the text of a stored
 * value.
 */
#include "ui/CriteriaValidation.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

namespace
{

TEST(DefaultCriteria, StartUpValues)
{
    model::AnalysisOptions o;
    // The fields set here start away from their defaults, so a DefaultCriteria that skipped one of
    // them would be noticed.
    o.DampingSlv = 1;
    o.PgaStateFlags.fill(7);
    o.TieUpperWall = 3;
    o.FiniteStrengthOverturning = 0;
    ui::DefaultCriteria(o);
    EXPECT_EQ(o.PlateBaseMin, 200.0f);
    EXPECT_EQ(o.PlateHeightMin, 200.0f);
    EXPECT_EQ(o.PlateBaseMax, 600.0f);
    EXPECT_EQ(o.PlateHeightMax, 600.0f);
    EXPECT_EQ(o.TieDiameterMin, 12.0f);
    EXPECT_EQ(o.TieDiameterMax, 32.0f);
    EXPECT_EQ(o.DampingSlv, 8.0f);
    EXPECT_EQ(o.DampingSlc, 10.0f);
    EXPECT_EQ(o.TieUpperWall, 0.0f);
    EXPECT_EQ(o.TieLowerWall, 0.0f);
    EXPECT_EQ(o.TieForceFactor, 0.0f);
    // The comparison is exact: these switches must be -1, and a 1, as used in PgaStateFlags, would
    // fail.
    EXPECT_EQ(o.FiniteStrengthOverturning, -1);
    EXPECT_EQ(o.FiniteStrengthVerticalBending, -1);
    EXPECT_EQ(o.FiniteStrengthHorizontalBending, -1);
    EXPECT_EQ(o.CheckAnchorPlates, -1);
    EXPECT_EQ(o.AdvancedNonLinearOnly, -1);
    EXPECT_EQ(o.AnalysisKind, 0);
    EXPECT_EQ(o.NonLinearStates, 0);
    const std::array<std::int16_t, 6> flags{0, 1, 1, 0, 1, 1};
    EXPECT_EQ(o.PgaStateFlags, flags);
}

// Text is what the field should show afterwards: the typed number reformatted when accepted, the
// stored value when refused.
struct CheckCase {
    int Id;
    const char *Typed;
    int PanelCount;
    int RoofKind;
    char Separator;
    bool Accepted;
    const char *Text;
};

class CriteriaCheckTest : public ::testing::TestWithParam<CheckCase>
{
};

TEST_P(CriteriaCheckTest, AcceptsOrPutsBack)
{
    const CheckCase &c = GetParam();
    model::AnalysisOptions stored;
    ui::DefaultCriteria(stored);
    // Both differ from their default of 0, so a refused entry visibly returns the stored value:
    // "-1" gives back "1.25" and wall "4" gives back "1".
    stored.TieForceFactor = 1.25f;
    stored.TieUpperWall = 1;
    const ui::CriteriaCheck r =
        ui::CheckCriteriaValue(c.Id, c.Typed, stored, c.PanelCount, c.RoofKind, c.Separator);
    // Checked is expected for refused values too: it says that the item has a check, while
    // Accepted holds the verdict.
    EXPECT_TRUE(r.Checked);
    EXPECT_EQ(r.Accepted, c.Accepted);
    EXPECT_EQ(r.Text, c.Text);
}

// Either decimal separator is read, whatever the user's own: with ',' set, "7.5" and "7,5" both
// become "7,50". Wall numbers are rounded, with halves going up: "1,6" gives 2 and "2.5" gives 3,
// where rounding to even would give 2. With 3 panels, wall 4 is accepted for roof kind 2 but
// refused for kinds 0 and 1.
INSTANTIATE_TEST_SUITE_P(Items, CriteriaCheckTest,
                         ::testing::Values(
                             // Dampings: numbers > 0, two decimals with the user's separator,
                             CheckCase{ui::CritDampingSlv, "-5", 1, 0, ',', false, "8,00"},
                             CheckCase{ui::CritDampingSlv, "abc", 1, 0, ',', false, "8,00"},
                             CheckCase{ui::CritDampingSlv, "", 1, 0, '.', false, "8.00"},
                             CheckCase{ui::CritDampingSlv, "0", 1, 0, '.', false, "8.00"},
                             CheckCase{ui::CritDampingSlv, "7.5", 1, 0, ',', true, "7,50"},
                             CheckCase{ui::CritDampingSlv, "7,5", 1, 0, ',', true, "7,50"},
                             CheckCase{ui::CritDampingSlc, "12", 1, 0, '.', true, "12.00"},
                             CheckCase{ui::CritDampingSlc, "-0.1", 1, 0, '.', false, "10.00"},
                             // ... and at most 100 %, the range the analysis accepts.
                             CheckCase{ui::CritDampingSlc, "100", 1, 0, '.', true, "100.00"},
                             CheckCase{ui::CritDampingSlv, "100.5", 1, 0, '.', false, "8.00"},
                             // Plate and diameter limits: 0 is refused.
                             CheckCase{ui::CritPlateBaseMin, "0", 1, 0, '.', false, "200.00"},
                             CheckCase{ui::CritPlateHeightMax, "0", 1, 0, '.', false, "600.00"},
                             CheckCase{ui::CritTieDiameterMin, "16", 1, 0, '.', true, "16.00"},
                             CheckCase{ui::CritTieDiameterMax, "1e2", 1, 0, '.', true, "100.00"},
                             // The tie multiplier accepts 0.
                             CheckCase{ui::CritTieForceFactor, "0", 1, 0, '.', true, "0.00"},
                             CheckCase{ui::CritTieForceFactor, "-1", 1, 0, '.', false, "1.25"},
                             // Wall numbers: 0 .. PanelCount (+1 with a gable), whole numbers.
                             CheckCase{ui::CritTieUpperWall, "3", 3, 0, '.', true, "3"},
                             CheckCase{ui::CritTieUpperWall, "4", 3, 0, '.', false, "1"},
                             CheckCase{ui::CritTieUpperWall, "4", 3, 2, '.', true, "4"},
                             CheckCase{ui::CritTieUpperWall, "4", 3, 1, '.', false, "1"},
                             CheckCase{ui::CritTieLowerWall, "1,6", 3, 0, ',', true, "2"},
                             CheckCase{ui::CritTieLowerWall, "-1", 3, 0, '.', false, "0"},
                             CheckCase{ui::CritTieLowerWall, "2.5", 3, 0, '.', true, "3"}),
                         [](const auto &info) {
                             const CheckCase &c = info.param;
                             // The separator is not part of the name, so two cases differing only
                             // in it would clash, as GoogleTest requires unique names.
                             return "item" + std::to_string(c.Id) + "_" +
                                    testsupport::Spelled(c.Typed) + "_panels" +
                                    std::to_string(c.PanelCount) + "_roof" +
                                    std::to_string(c.RoofKind);
                         });

// Id 0 stands for an item without a typed value: even "anything" is not judged, and only Checked
// has a defined expectation here.
TEST(CriteriaCheck, ListItemsAreNotChecked)
{
    model::AnalysisOptions stored;
    const ui::CriteriaCheck r = ui::CheckCriteriaValue(0, "anything", stored, 1, 0, '.');
    EXPECT_FALSE(r.Checked);
}

TEST(CriteriaCheck, UpperAndLowerWallSwapOnOk)
{
    model::AnalysisOptions o;
    o.TieUpperWall = 1;
    o.TieLowerWall = 3;
    ui::OrderTieWalls(o);
    EXPECT_EQ(o.TieUpperWall, 3.0f);
    EXPECT_EQ(o.TieLowerWall, 1.0f);
    // The second call must leave an ordered pair alone. A plain swap would pass the checks above
    // but put 1 back in the upper wall here.
    ui::OrderTieWalls(o);
    EXPECT_EQ(o.TieUpperWall, 3.0f);
}

TEST(CriteriaCheck, StoredTextByItem)
{
    model::AnalysisOptions o;
    ui::DefaultCriteria(o);
    // The format follows the item: limits have two decimals with the given separator, wall numbers
    // have none, and an id without a stored number gives an empty text.
    EXPECT_EQ(ui::StoredCriteriaText(ui::CritPlateBaseMax, o, ','), "600,00");
    EXPECT_EQ(ui::StoredCriteriaText(ui::CritTieLowerWall, o, '.'), "0");
    EXPECT_EQ(ui::StoredCriteriaText(1, o, '.'), "");
}

} // namespace
