#include "model/ValueRanges.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

namespace
{

using model::ValueField;

struct ContainsCase {
    ValueField Field;
    double Value;
    bool Inside;
};

// The bounds of the rows that decide the refusals the analysis relies on:
// a strict lower bound refuses its bound, a closed one takes it; the upper
// bound is always taken; nothing that is not a finite number passes.
const ContainsCase ContainsCases[] = {
    {ValueField::PanelThickness, 0.0, false},
    {ValueField::PanelThickness, 1e-6, true},
    {ValueField::PanelThickness, -0.5, false},
    {ValueField::PanelHeight, 1000.0, true},
    {ValueField::PanelHeight, 1000.001, false},
    {ValueField::PanelWidth, 1e30, false},
    {ValueField::PanelHalfFloorLength, 0.0, true},
    {ValueField::PanelHalfFloorLength, -10.0, false},
    {ValueField::PanelDistributedLoad, -1.0, false},
    {ValueField::MasonryUnitWeight, 0.0, false},
    {ValueField::MasonryGammaM, -2.0, false},
    {ValueField::MasonryConfidenceFactor, 1.35, true},
    {ValueField::MasonryConfidenceFactor, 101.0, false},
    {ValueField::MasonryFMin, -2400.0, false},
    {ValueField::TiePlateHeight, -1.0, true}, // a circular plate
    {ValueField::SideWallAngle, -18.43, true},
    {ValueField::SeismicAg, 0.0, true},
    {ValueField::SeismicAg, -0.1, false},
    {ValueField::SeismicT1, 0.0, false},
    {ValueField::SeismicQSld, 0.0, true}, // stands for 1
    {ValueField::PanelBidirectionality, 100.0, true},
    {ValueField::PanelBidirectionality, 100.5, false},
    {ValueField::PanelHeight, std::numeric_limits<double>::quiet_NaN(), false},
    {ValueField::PanelBaseZ, -std::numeric_limits<double>::infinity(), false},
    {ValueField::PanelBaseZ, -3.0, true},
};

TEST(ValueRanges, BoundsDecideWhatPasses)
{
    for (const ContainsCase &c : ContainsCases) {
        const model::ValueRange &r = model::RangeOf(c.Field);
        EXPECT_EQ(r.Contains(c.Value), c.Inside) << r.Name << " = " << c.Value;
    }
}

// The editors look a field up by its record and field name; each name leads
// to its own row, and every row has a range that something can pass, with
// an upper bound that keeps the 32-bit products of the analysis finite.
TEST(ValueRanges, EveryRowIsFoundByItsNameAndIsUsable)
{
    std::set<std::string> names;
    for (const model::ValueRange &r : model::ValueRanges()) {
        SCOPED_TRACE(std::string(r.Name));
        EXPECT_TRUE(names.insert(std::string(r.Name)).second) << "name used twice";
        EXPECT_EQ(model::FindValueRange(r.Name), &r);
        EXPECT_EQ(&model::RangeOf(r.Field), &r);
        EXPECT_LT(r.Minimum, r.Maximum);
        EXPECT_LE(r.Maximum, 1e9);
        EXPECT_FALSE(r.Italian.empty());
        EXPECT_FALSE(r.English.empty());
    }
    EXPECT_EQ(model::FindValueRange("StoreyPanel.Nothing"), nullptr);
    EXPECT_EQ(model::FindValueRange("StoreyPanel.Thickness")->Field, ValueField::PanelThickness);
}

TEST(ValueRanges, FaultTextNamesTheFieldItsValueAndRangeInEitherLanguage)
{
    const model::ValueRange &t = model::RangeOf(ValueField::PanelThickness);
    EXPECT_EQ(model::RangeFaultText(t, -0.5, "", "ITA", ','),
              "Spessore [m] = -0,5 (ammesso da 0 escluso a 1000)");
    EXPECT_EQ(model::RangeFaultText(t, 1e30, "", "ENG", '.'),
              "Thickness [m] = 1E+30 (allowed from 0 excluded to 1000)");
    const model::ValueRange &w = model::RangeOf(ValueField::OpeningWidth);
    EXPECT_EQ(model::RangeFaultText(w, -1, "Opening 2", "ENG", '.'),
              "Opening 2: Width [m] = -1 (allowed from 0 to 1000)");
}

} // namespace
