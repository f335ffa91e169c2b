#include "model/ChartPlacement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace
{

using model::ChartRect;
using model::RowLabel;

// The capacity chart in a window (8000 × 3615 twips): the row of marker
// labels under the tick labels, the x-axis title "Sde [m]" at the right end
// of the axis, labels kept 40 twips from everything.
const ChartRect Picture{40, 40, 7960, 3575};
const double Top = 3300, Bottom = 3485, Gap = 40;
const ChartRect AxisTitle{7110, 3315, 7700, 3500};

struct RowCase {
    const char *Name;
    std::vector<RowLabel> Labels;
    std::vector<ChartRect> Obstacles;
    std::optional<std::vector<double>> Left; // nothing: the row cannot hold them
};

TEST(ChartPlacement, RowLabelsKeepClearInOrderAndInside)
{
    const std::vector<RowLabel> many(30, RowLabel{3000, 300});
    const RowCase cases[] = {
        {"free places stay", {{2000, 300}, {4000, 300}}, {AxisTitle}, {{2000, 4000}}},
        // 7110 − 40 − 236.
        {"du* under the axis title moves left of it", {{7250, 236}}, {AxisTitle}, {{6834}}},
        {"du* past the right end comes back inside", {{7900, 236}}, {}, {{7724}}},
        {"two marks close together: the later one after the other",
         {{3000, 300}, {3100, 236}},
         {AxisTitle},
         {{3000, 3340}}},
        // Both pass left of the title, the later one still after the other:
        // 7110 − 40 − 236 = 6834, 6834 − 40 − 300 = 6494.
        {"two marks close together under the axis title",
         {{7200, 236}, {7000, 300}},
         {AxisTitle},
         {{6834, 6494}}},
        {"crowded at the left edge", {{0, 300}, {100, 300}}, {}, {{40, 380}}},
        {"an obstacle above the row is no obstacle",
         {{2100, 300}},
         {{2000, 3000, 2500, 3200}},
         {{2100}}},
        {"more labels than the row holds", many, {}, std::nullopt},
    };
    for (const RowCase &c : cases) {
        const auto left = model::PlaceRowLabels(c.Labels, Top, Bottom, Picture, c.Obstacles, Gap);
        ASSERT_EQ(left.has_value(), c.Left.has_value()) << c.Name;
        if (!left)
            continue;
        ASSERT_EQ(left->size(), c.Labels.size()) << c.Name;
        for (std::size_t i = 0; i < left->size(); ++i) {
            EXPECT_NEAR((*left)[i], (*c.Left)[i], 1e-9) << c.Name << ", label " << i;
            const ChartRect r{(*left)[i], Top, (*left)[i] + c.Labels[i].Width, Bottom};
            EXPECT_TRUE(r.Inside(Picture)) << c.Name << ", label " << i;
            for (const ChartRect &o : c.Obstacles)
                EXPECT_FALSE(r.Overlaps(o, Gap - 1e-9)) << c.Name << ", label " << i;
            // The labels keep their marks' order and their distance.
            for (std::size_t j = 0; j < left->size(); ++j) {
                if (c.Labels[j].Wanted > c.Labels[i].Wanted) {
                    EXPECT_GE((*left)[j], r.Right + Gap - 1e-9) << c.Name << ", " << i << j;
                }
            }
        }
    }
}

struct PlaceCase {
    const char *Name;
    std::vector<ChartRect> Obstacles;
    std::optional<ChartRect> Place; // the nearest free place; nothing when there is none
};

TEST(ChartPlacement, FreePlaceNearestTheWantedOne)
{
    // A legend of 200 × 100 wanted at the top right of a plot of 1000 × 1000,
    // searched every 50 units, kept 10 from the bars.
    const ChartRect plot{0, 0, 1000, 1000}, wanted{700, 100, 900, 200};
    const PlaceCase cases[] = {
        {"free where it is wanted", {{100, 500, 150, 1000}}, wanted},
        // The nearest clear left edge is 590 − 200 = 390; on the grid, 350.
        {"a wide bar under it: beside the bar", {{600, 50, 1000, 1000}}, {{350, 100, 550, 200}}},
        // Bars everywhere but under y = 560: the box sits under them.
        {"tall bars all along: under them", {{0, 0, 1000, 560}}, {{700, 600, 900, 700}}},
        {"bars everywhere: nowhere", {{0, 0, 500, 1000}, {490, 0, 1000, 1000}}, std::nullopt},
    };
    for (const PlaceCase &c : cases) {
        const auto place = model::FreePlace(wanted, plot, c.Obstacles, 10, 50);
        ASSERT_EQ(place.has_value(), c.Place.has_value()) << c.Name;
        if (!place)
            continue;
        EXPECT_DOUBLE_EQ(place->Left, c.Place->Left) << c.Name;
        EXPECT_DOUBLE_EQ(place->Top, c.Place->Top) << c.Name;
        EXPECT_DOUBLE_EQ(place->Width(), wanted.Width()) << c.Name;
        EXPECT_DOUBLE_EQ(place->Height(), wanted.Height()) << c.Name;
        EXPECT_TRUE(place->Inside(plot)) << c.Name;
        for (const ChartRect &o : c.Obstacles)
            EXPECT_FALSE(place->Overlaps(o, 10)) << c.Name;
    }
    // A box larger than the area has no place in it.
    EXPECT_FALSE(model::FreePlace({0, 0, 1200, 100}, plot, {}, 10, 50).has_value());
}

} // namespace
