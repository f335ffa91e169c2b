// What a value typed or chosen in the archive editor's grids does to a
// record: limits, rounding, the text shown after, and the derived values.

#include "archives/RecordFields.h"
#include "model/ArchiveRecords.h"
#include "model/CodeTables.h"

#include <gtest/gtest.h>

namespace
{

using archives::FieldChange;
using archives::FieldResult;

enum class Kind { Masonry, Tie, Slab, Opening };

struct Typed {
    Kind Of;
    int Row;
    const char *Text;
    char Separator;
    bool Accepted;
    float Stored; // the field afterwards (the old value when rejected)
    const char *Shown;
};

// Every record starts from the program's default record of its kind:
// masonry f 0..10, γM 2.0, coefficient 1; tie Ø 10 mm, strain 0.001;
// slab G2k 0.5, Qk 1.0; opening 1.0 x 1.0 m, sill 0.
float Field(Kind kind, int row, const model::MasonryMaterial &m, const model::TieType &t,
            const model::SlabType &s, const model::OpeningType &o)
{
    using namespace archives;
    switch (kind) {
    case Kind::Masonry:
        return row == RowFMin     ? m.FMin
               : row == RowFMax   ? m.FMax
               : row == RowGammaM ? m.GammaM
                                  : m.CorrectionFactor;
    case Kind::Tie:
        return row == RowPretension  ? t.Pretension
               : row == RowDiameter  ? t.Diameter
               : row == RowRibHeight ? t.RibHeight
                                     : t.UltimateStrain;
    case Kind::Slab:
        return row == RowG2k ? s.G2k : row == RowQk ? s.Qk : s.JoistSpacing;
    case Kind::Opening:
        return row == RowWidth ? o.Width : o.SillHeight;
    }
    return 0;
}

// What the test lists show of a case (and so the name CTest gives it).
void PrintTo(const Typed &c, std::ostream *os)
{
    *os << "row " << c.Row << " typed " << c.Text << " with " << c.Separator;
}

class TypedValue : public ::testing::TestWithParam<Typed>
{
};

TEST_P(TypedValue, IsCheckedRoundedAndShown)
{
    const Typed &c = GetParam();
    model::MasonryMaterial m = model::DefaultMasonry();
    model::TieType t = model::DefaultTieType();
    model::SlabType s = model::DefaultSlab();
    model::OpeningType o = model::DefaultOpeningType();
    FieldResult r;
    switch (c.Of) {
    case Kind::Masonry:
        r = archives::TypeMasonryNumber(m, c.Row, c.Text, c.Separator);
        break;
    case Kind::Tie:
        r = archives::TypeTieNumber(t, c.Row, c.Text, c.Separator);
        break;
    case Kind::Slab:
        r = archives::TypeSlabNumber(s, c.Row, c.Text, c.Separator);
        break;
    case Kind::Opening:
        r = archives::TypeOpeningNumber(o, c.Row, c.Text, c.Separator);
        break;
    }
    EXPECT_EQ(r.Change, c.Accepted ? FieldChange::Accepted : FieldChange::Rejected);
    EXPECT_FLOAT_EQ(Field(c.Of, c.Row, m, t, s, o), c.Stored);
    EXPECT_EQ(r.Shown, c.Shown);
}

using namespace archives;
INSTANTIATE_TEST_SUITE_P(
    Rows, TypedValue,
    ::testing::Values(
        Typed{Kind::Masonry, RowFMin, "-1", '.', false, 0.0f, "0.00"},
        Typed{Kind::Masonry, RowFMin, "molto", '.', false, 0.0f, "0.00"},
        Typed{Kind::Masonry, RowFMin, "0", '.', true, 0.0f, "0.00"},
        Typed{Kind::Masonry, RowFMax, "1500.456", '.', true, 1500.46f, "1500.46"},
        Typed{Kind::Masonry, RowFMax, "2.5", ',', true, 2.5f, "2,50"},
        Typed{Kind::Masonry, RowGammaM, "9", '.', true, 9.0f, "9.00"},
        Typed{Kind::Masonry, RowGammaM, "1.99", '.', false, 2.0f, "2.00"},
        Typed{Kind::Masonry, RowGammaM, "9.01", '.', false, 2.0f, "2.00"},
        Typed{Kind::Masonry, RowCorrectionFactor, "0", '.', false, 1.0f, "1.00"},
        Typed{Kind::Masonry, RowCorrectionFactor, "0,01", '.', true, 0.01f, "0.01"},
        Typed{Kind::Tie, RowPretension, "0", '.', true, 0.0f, "0.00"},
        Typed{Kind::Tie, RowPretension, "-0.5", '.', false, 1.0f, "1.00"},
        Typed{Kind::Tie, RowDiameter, "0", '.', false, 10.0f, "10.00"},
        Typed{Kind::Tie, RowDiameter, "0.004", '.', false, 10.0f, "10.00"}, // rounds to 0
        Typed{Kind::Tie, RowDiameter, "12.345", '.', true, 12.35f, "12.35"},
        Typed{Kind::Tie, RowRibHeight, "0", '.', true, 0.0f, "0.00"},
        Typed{Kind::Tie, RowUltimateStrain, "0.0035", '.', true, 0.0035f, "0.003500"},
        Typed{Kind::Tie, RowUltimateStrain, "0.000004", '.', false, 0.001f, "0.00100"},
        Typed{Kind::Tie, RowUltimateStrain, "0.000006", ',', true, 0.00001f, "0,000010"},
        Typed{Kind::Slab, RowG2k, "0", '.', true, 0.0f, "0.00"},
        Typed{Kind::Slab, RowQk, "tre", '.', false, 1.0f, "1.00"},
        Typed{Kind::Slab, RowJoistSpacing, "0", '.', true, 0.0f, "0.00"},
        Typed{Kind::Opening, RowWidth, "1.234", '.', true, 1.234f, "1.23"},
        Typed{Kind::Opening, RowWidth, "0", '.', false, 1.0f, "1.00"},
        Typed{Kind::Opening, RowSillHeight, "0", '.', true, 0.0f, "0.00"},
        Typed{Kind::Opening, RowSillHeight, "-0.1", '.', false, 0.0f, "0.00"}),
    [](const ::testing::TestParamInfo<Typed> &info) {
        return "Row" + std::to_string(info.param.Row) + "_" + std::to_string(info.index);
    });

TEST(RecordFields, PoorCoreRulesOutTwoOptionsAndTheFactorFollows)
{
    model::MasonryMaterial m = model::DefaultMasonry();
    m.MasonryType = 1;
    std::array<bool, 7> ticked{};
    EXPECT_FLOAT_EQ((archives::TickImprovements(m, ticked, "NTC08"), m.CorrectionFactor), 1.0f);
    EXPECT_FLOAT_EQ((archives::TickImprovements(m, ticked, "NTC18"), m.CorrectionFactor), 1.0f);
    ticked = {true, false, true, false, true, true, false};
    const std::array<bool, 7> locked = archives::TickImprovements(m, ticked, "NTC08");
    EXPECT_TRUE(locked[2]);
    EXPECT_TRUE(locked[5]);
    EXPECT_EQ(m.Improvements, (model::ImprovementFlags{1, 0, 0, 0, 1, 0, 0}));
    // Typology 1 of NTC 2008: good mortar 1.5 × poor core 0.9.
    EXPECT_FLOAT_EQ(m.CorrectionFactor, 1.5f * 0.9f);
    ticked[4] = false;
    EXPECT_FALSE(archives::TickImprovements(m, ticked, "NTC08")[2]);
}

TEST(RecordFields, OptionsLockForTypesWithoutCoefficients)
{
    const struct {
        const char *Edition;
        std::int16_t Type;
        bool Locked;
    } cases[] = {{"NTC08", 6, false},
                 {"NTC08", 7, true},
                 {"NTC08", 12, true},
                 {"NTC18", 8, false},
                 {"NTC18", 9, true}};
    for (const auto &c : cases) {
        model::MasonryMaterial m;
        m.MasonryType = c.Type;
        EXPECT_EQ(archives::ImprovementsLocked(m, c.Edition), c.Locked) << c.Edition << c.Type;
    }
}

TEST(RecordFields, ChoicesSetTheirDerivedValues)
{
    model::MasonryMaterial m = model::DefaultMasonry();
    archives::ChooseMasonryCategory(m, 1, 1);
    EXPECT_FLOAT_EQ(m.GammaM, 2.7f);
    archives::ChooseKnowledgeLevel(m, 1);
    EXPECT_FLOAT_EQ(m.ConfidenceFactor, 1.2f);

    model::SlabType s = model::DefaultSlab();
    const struct {
        std::int16_t Category;
        float Psi2, Qk;
    } categories[] = {{2, 0.6f, 3.0f}, {12, 0.0f, 0.5f}, {10, 0.2f, 0.5f}};
    for (const auto &c : categories) {
        archives::ChooseUseCategory(s, c.Category);
        EXPECT_EQ(s.UseCategory, c.Category);
        EXPECT_FLOAT_EQ(s.Psi2, c.Psi2);
        EXPECT_FLOAT_EQ(s.Qk, c.Qk);
    }

    model::TieType t = model::DefaultTieType();
    t.PlateBase = 150;
    archives::ChoosePlateShape(t, 1);
    EXPECT_FLOAT_EQ(t.PlateHeight, -1.0f);
    archives::ChoosePlateShape(t, 0);
    EXPECT_FLOAT_EQ(t.PlateHeight, 150.0f);
}

TEST(RecordFields, ShowingASlabCompletesItsBuildUp)
{
    // H 0.25, s 0.05, i 0.5, bo 0.1: joist and block
    // ((0.2 × 0.1 + 0.5 × 0.05) × 24 + 0.2 × 0.4 × 8) / 0.5 = 3.44 kN/m²;
    // timber (0.045 × 8) / 0.5 = 0.72 kN/m².
    const struct {
        std::int16_t Kind;
        float G1k;
    } cases[] = {{0, 0.5f}, {1, 3.44f}, {2, 0.72f}};
    for (const auto &c : cases) {
        model::SlabType s = model::DefaultSlab();
        s.SlabKind = c.Kind;
        archives::CompleteSlabForGrid(s);
        EXPECT_FLOAT_EQ(s.JoistSpacing, 0.5f);
        EXPECT_NEAR(s.G1k, c.G1k, 1e-5) << c.Kind;
    }
}

} // namespace
