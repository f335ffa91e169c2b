#include "model/ChartTicks.h"

#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using model::AxisTick;

// Labels measured `unit` units a character.
model::LabelExtent Chars(double unit)
{
    return [unit](const std::string &label) { return unit * static_cast<double>(label.size()); };
}

// The chart's own ticks: value top/n·k at k = 1..n (0..n with `fromLow`),
// every `step` units, each label starting a fifth of a character left of
// its tick, as the charts place them.
std::vector<AxisTick> Own(double top, int n, double step, int decimals, char separator, double unit,
                          bool fromLow = false)
{
    std::vector<AxisTick> ticks;
    for (int k = fromLow ? 0 : 1; k <= n; ++k) {
        AxisTick t;
        t.Value = top / n * k;
        t.Position = step * k;
        t.Label = model::TickLabel(t.Value, decimals, separator);
        t.Start = t.Position - unit / 5;
        ticks.push_back(t);
    }
    return ticks;
}

std::vector<std::string> Labels(const model::AxisTickPlan &plan)
{
    std::vector<std::string> labels;
    for (const AxisTick &t : plan.Ticks)
        labels.push_back(t.Label);
    return labels;
}

struct TickCase {
    const char *Name;
    double Top;    // the scale's end
    int Divisions; // of the chart's own ticks
    double Step;   // units between two of them
    int Decimals;  // of the chart's own labels
    double Unit;   // units a character
    bool Whole;    // counted slots
    bool FromLow;  // the value 0 carries a label (the 2-D rulers)
    bool Round;    // the labels went to round values
    std::vector<std::string> Expected;
};

const TickCase TickCases[] = {
    // The design spectra in their window: the chart's own labels fit.
    {"own labels fit",
     10.1,
     10,
     871,
     3,
     78,
     false,
     false,
     false,
     {"1,010", "2,020", "3,030", "4,040", "5,050", "6,060", "7,070", "8,080", "9,090", "10,100"}},
    // Ten tenths on a narrow axis: the third decimal is always 0.
    {"fewer decimals",
     1.0,
     10,
     45,
     3,
     10,
     false,
     false,
     false,
     {"0,1", "0,2", "0,3", "0,4", "0,5", "0,6", "0,7", "0,8", "0,9", "1,0"}},
    // The design spectra in the report: "1.0102.0203.030..." ran together.
    {"round periods", 10.1, 10, 33, 3, 10, false, false, true, {"2", "4", "6", "8", "10"}},
    // A return-period axis, 575.3 years over a short height: hundreds
    // would touch, so do two hundreds; two hundred and fifty keep clear.
    {"round years", 575.3, 10, 12, 0, 12, false, false, true, {"250", "500"}},
    // Thirty mechanisms under their slots: whole numbers only.
    {"every other mechanism",
     30,
     30,
     10,
     0,
     6,
     true,
     false,
     true,
     {"2", "4", "6", "8", "10", "12", "14", "16", "18", "20", "22", "24", "26", "28", "30"}},
    // A ruler of half metres along a long wall ("0,00,51,01,5..."): whole
    // metres would still touch, every two metres keeps clear.
    {"ruler of a long wall",
     12.5,
     25,
     10,
     1,
     8,
     false,
     true,
     true,
     {"0", "2", "4", "6", "8", "10", "12"}},
};

class FitTicks : public ::testing::TestWithParam<TickCase>
{
};

TEST_P(FitTicks, LabelsKeepClearWithTheFewestChanges)
{
    const TickCase &c = GetParam();
    model::AxisScale scale;
    scale.High = c.Top;
    scale.PositionHigh = c.Step * c.Divisions;
    scale.LabelLow = c.FromLow;
    scale.Decimals = c.Decimals;
    scale.Separator = ',';
    scale.Gap = c.Unit;
    scale.WholeNumbers = c.Whole;
    const model::AxisTickPlan plan = model::FitAxisTicks(
        Own(c.Top, c.Divisions, c.Step, c.Decimals, ',', c.Unit, c.FromLow), scale, Chars(c.Unit));
    EXPECT_EQ(plan.Round, c.Round);
    EXPECT_EQ(Labels(plan), c.Expected);
    EXPECT_TRUE(model::TickLabelsClear(plan.Ticks, Chars(c.Unit), c.Unit));
    // Every tick stands where its value lies on the axis.
    for (const AxisTick &t : plan.Ticks)
        EXPECT_NEAR(t.Position, t.Value / c.Top * c.Step * c.Divisions, 1.0) << t.Label;
}

INSTANTIATE_TEST_SUITE_P(Axes, FitTicks, ::testing::ValuesIn(TickCases), testsupport::CaseName());

TEST(ChartTicks, LabelsWithSeparatorAndNoNegativeZero)
{
    EXPECT_EQ(model::TickLabel(2.02, 2, ','), "2,02");
    EXPECT_EQ(model::TickLabel(-0.0001, 1, '.'), "0.0");
    EXPECT_EQ(model::TickLabel(-0.5, 1, ','), "-0,5");
    EXPECT_EQ(model::TickLabel(575.3, 0, ','), "575");
}

} // namespace
