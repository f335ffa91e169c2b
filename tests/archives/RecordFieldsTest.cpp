// What a value typed or chosen in the archive editor's grids does to a
// record: limits, rounding, the text shown after, and the derived values.

#include "archives/RecordFields.h"
#include "model/ArchiveRecords.h"
#include "model/CodeTables.h"
#include "model/ValueRanges.h"

#include <gtest/gtest.h>

namespace
{

using archives::FieldChange;
using archives::FieldResult;

// Selects both the record under test and the Type...Number function that receives the text. A new
// kind needs a branch in Field and in each switch of the tests below.
enum class Kind { Masonry, Tie, Slab, Opening };

// One typed value and its full outcome. Stored and Shown are separate because they can differ: a
// width of 1.234 is stored as typed but shown as 1.23.
struct Typed {
    Kind Of;
    int Row;
    const char *Text;
    // Governs the text shown, not what may be typed: "2.5" with a comma separator is read as 2.5
    // and shown as "2,50", and "0,01" is read as 0.01 although the separator is a point.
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
    // The last alternative of each branch catches every row not named before it, so an unlisted
    // masonry row would read CorrectionFactor and an unlisted tie row UltimateStrain. A case for a
    // new row needs its own alternative here, or Stored is compared with the wrong field.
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
    // Reached only by a value that is none of the enumerators; each branch above returns.
    return 0;
}

// What the test lists show of a case (and so the name CTest gives it).
void PrintTo(const Typed &c, std::ostream *os)
{
    *os << "row " << c.Row << " typed " << c.Text << " with " << c.Separator;
}

// Adds nothing to its base, but TEST_P needs a class of its own to tie the test body to the list
// of Typed cases.
class TypedValue : public ::testing::TestWithParam<Typed>
{
};

TEST_P(TypedValue, IsCheckedRoundedAndShown)
{
    const Typed &c = GetParam();
    // All four records are built afresh for each case, so no typed value carries over to the next.
    // Only the one chosen by c.Of is handed to the code under test; Field takes them all and picks
    // the same one.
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
    // FieldChange also has the value Ignored, which fails here whichever outcome the case expects.
    // A row number that its function does not handle therefore cannot pass as a rejection.
    EXPECT_EQ(r.Change, c.Accepted ? FieldChange::Accepted : FieldChange::Rejected);
    EXPECT_FLOAT_EQ(Field(c.Of, c.Row, m, t, s, o), c.Stored);
    // Shown is checked after a rejection too: it then holds the old value formatted again, for
    // example "2.00" after γM was refused at 1.99.
    EXPECT_EQ(r.Shown, c.Shown);
}

using namespace archives;
// Rounding comes before the limit check: a diameter of 0.004 becomes 0.00 and is refused as zero,
// while 12.345 is kept as 12.35. Strain rounds to five decimals, so 0.000004 becomes 0 and is
// refused, but 0.000006 becomes 0.00001 and is kept. An accepted strain is shown with six
// decimals, a retained one with five. Zero is accepted for pretension, rib height, G2k, joist
// spacing and sill, but not for diameter, opening width or correction factor. γM takes 9 itself
// and refuses 9.01.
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
        // GoogleTest needs unique names without points, signs or spaces, so the typed text cannot
        // serve. The index separates cases that share a row number, within one kind or across
        // kinds.
        return "Row" + std::to_string(info.param.Row) + "_" + std::to_string(info.index);
    });

TEST(RecordFields, PoorCoreRulesOutTwoOptionsAndTheFactorFollows)
{
    model::MasonryMaterial m = model::DefaultMasonry();
    m.MasonryType = 1;
    std::array<bool, 7> ticked{};
    // The comma operator runs the call first and then reads the factor it left in the record. With
    // nothing ticked the factor is 1 under both editions.
    EXPECT_FLOAT_EQ((archives::TickImprovements(m, ticked, "NTC08"), m.CorrectionFactor), 1.0f);
    EXPECT_FLOAT_EQ((archives::TickImprovements(m, ticked, "NTC18"), m.CorrectionFactor), 1.0f);
    // Option 4 is the poor core. Ticked together with 2 and 5, it locks those two and clears their
    // flags, so of the four ticks only 0 and 4 reach the record and the factor.
    ticked = {true, false, true, false, true, true, false};
    const std::array<bool, 7> locked = archives::TickImprovements(m, ticked, "NTC08");
    EXPECT_TRUE(locked[2]);
    EXPECT_TRUE(locked[5]);
    EXPECT_EQ(m.Improvements, (model::ImprovementFlags{1, 0, 0, 0, 1, 0, 0}));
    // Typology 1 of NTC 2008: good mortar 1.5 × poor core 0.9.
    EXPECT_FLOAT_EQ(m.CorrectionFactor, 1.5f * 0.9f);
    // The lock is worked out anew from the ticks of each call: once the poor core is unticked,
    // option 2 is free again.
    ticked[4] = false;
    EXPECT_FALSE(archives::TickImprovements(m, ticked, "NTC08")[2]);
}

TEST(RecordFields, OptionsLockForTypesWithoutCoefficients)
{
    // The cases sit on both sides of the last typology that has coefficients: 6 is open and 7
    // locked under NTC08, 8 open and 9 locked under NTC18. The same typology can thus be locked
    // under one edition and open under the other, as 7 and 8 are.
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
        // Only the typology is set, since the lock is asked for a typology and an edition; no
        // option has to be ticked first.
        model::MasonryMaterial m;
        m.MasonryType = c.Type;
        EXPECT_EQ(archives::ImprovementsLocked(m, c.Edition), c.Locked) << c.Edition << c.Type;
    }
}

TEST(RecordFields, ChoicesSetTheirDerivedValues)
{
    model::MasonryMaterial m = model::DefaultMasonry();
    // The category choice writes γM itself, replacing the default 2.0 with 2.7. The knowledge
    // level below does the same for the confidence factor, index 1 (LC2) giving 1.2.
    archives::ChooseMasonryCategory(m, 1, 1);
    EXPECT_FLOAT_EQ(m.GammaM, 2.7f);
    archives::ChooseKnowledgeLevel(m, 1);
    EXPECT_FLOAT_EQ(m.ConfidenceFactor, 1.2f);

    // One slab goes through all three categories, so each choice must overwrite what the one
    // before left: ψ2 goes 0.6, 0.0, 0.2 and Qk goes 3.0, 0.5, 0.5.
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
    // Shape 1 writes the -1 that marks a round plate over the height. Going back to shape 0 must
    // replace that marker with a real height, here 150, equal to the base.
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
        // Kinds 1 and 2 follow the two formulas above, in that order. In the first, 0.2 is H - s
        // and 0.4 is i - bo, so (0.02 + 0.025) × 24 = 1.08 and 0.2 × 0.4 × 8 = 0.64, and 1.72 /
        // 0.5 = 3.44.
        std::int16_t Kind;
        float G1k;
    } cases[] = {{0, 0.5f}, {1, 3.44f}, {2, 0.72f}};
    for (const auto &c : cases) {
        model::SlabType s = model::DefaultSlab();
        // The kind has to be set before the call, because it decides how G1k is obtained.
        s.SlabKind = c.Kind;
        archives::CompleteSlabForGrid(s);
        EXPECT_FLOAT_EQ(s.JoistSpacing, 0.5f);
        // A tolerance is used because the weight comes out of several float products and a
        // division, whose rounding errors add up.
        EXPECT_NEAR(s.G1k, c.G1k, 1e-5) << c.Kind;
    }
}

// Values the row's own rule lets through but the analysis would refuse:
// refused with the row's warning and a line naming the range broken. The
// row's own refusals keep the warning alone.
enum class Start { Default, JoistSlab, StrongMasonry };

// One value that must be refused. Range tells the two sorts of refusal apart: a name for a value
// that breaks an analysis range, nullptr for one that the row's own rule already stops.
struct RangeCase {
    Kind Of;
    int Row;
    const char *Text;
    Start From;
    const char *Range; // the range named in the warning; nullptr: the warning alone
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stay beside
// RangeCase; without it, failures would print the raw bytes of the struct.
void PrintTo(const RangeCase &c, std::ostream *os)
{
    *os << "row " << c.Row << " typed " << c.Text;
}

// Separate from TypedValue because the parameter type differs. Its cases run under the suite name
// Rows/PhysicalRange, which keeps them apart from the plain tests named PhysicalRange below.
class PhysicalRange : public ::testing::TestWithParam<RangeCase>
{
};

TEST_P(PhysicalRange, RefusesWhatTheAnalysisWouldRefuse)
{
    const RangeCase &c = GetParam();
    model::MasonryMaterial m = model::DefaultMasonry();
    model::TieType t = model::DefaultTieType();
    model::SlabType s = model::DefaultSlab();
    model::OpeningType o = model::DefaultOpeningType();
    // Joist sizes are judged through the weight they produce: the joist cases expect the refusal
    // to name SlabType.G1k. The slab must therefore be of the joist kind, with its build-up
    // completed, before anything is typed.
    if (c.From == Start::JoistSlab) {
        s.SlabKind = 1;
        archives::CompleteSlabForGrid(s);
    }
    // Minimum and maximum are made equal so that f is 1e6 kN/m² by either the minimum or the mean.
    // With the default γM of 2.0, a coefficient of 50 then gives 1e6 × 50 / 2 = 2.5e7; the
    // coefficient is not refused for its own range but for the strength that follows from it.
    if (c.From == Start::StrongMasonry)
        m.FMin = m.FMax = 1.0e6f; // 1000 MPa
    // Copied after the starting state is set, so the comparisons at the end show only what the
    // typing did. For the strong masonry FMin must still be 1e6, not the default.
    const model::MasonryMaterial m0 = m;
    FieldResult r;
    switch (c.Of) {
    case Kind::Masonry:
        r = archives::TypeMasonryNumber(m, c.Row, c.Text, '.');
        break;
    case Kind::Tie:
        r = archives::TypeTieNumber(t, c.Row, c.Text, '.');
        break;
    case Kind::Slab:
        r = archives::TypeSlabNumber(s, c.Row, c.Text, '.');
        break;
    case Kind::Opening:
        r = archives::TypeOpeningNumber(o, c.Row, c.Text, '.');
        break;
    }
    EXPECT_EQ(r.Change, FieldChange::Rejected);
    const std::string text = archives::RejectionText(r, "Valore non Valido", "ITA", ',');
    // A null Range means that the row's own limit refused the value, as with γM at 9.5 or a
    // strength of -1. RejectionText then returns the warning unchanged, with no second line.
    if (c.Range == nullptr) {
        EXPECT_EQ(r.Range, nullptr);
        EXPECT_EQ(text, "Valore non Valido");
    } else {
        // ASSERT rather than EXPECT, because the next line dereferences the pointer.
        ASSERT_NE(r.Range, nullptr);
        EXPECT_EQ(r.Range->Name, c.Range);
        // A search from the end limited to position 0 is a test for a prefix. The \n in it
        // requires a second line after the warning; its wording is checked in a test of its own.
        EXPECT_EQ(text.rfind("Valore non Valido\n", 0), 0u) << text;
    }
    // The record is as it was.
    EXPECT_FLOAT_EQ(m.FMin, m0.FMin);
    EXPECT_FLOAT_EQ(m.CorrectionFactor, m0.CorrectionFactor);
    EXPECT_FLOAT_EQ(m.UnitWeight, m0.UnitWeight);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PhysicalRange,
    ::testing::Values(
        RangeCase{Kind::Masonry, RowUnitWeight, "0", Start::Default, "MasonryMaterial.UnitWeight"},
        RangeCase{Kind::Masonry, RowFMin, "1e30", Start::Default, "MasonryMaterial.FMin"},
        RangeCase{Kind::Masonry, RowEMax, "2e9", Start::Default, "MasonryMaterial.EMax"},
        RangeCase{Kind::Masonry, RowCorrectionFactor, "150", Start::Default,
                  "MasonryMaterial.CorrectionFactor"},
        // f = 1000 MPa with a coefficient of 50 gives fcd = 2.5e7 kN/m².
        RangeCase{Kind::Masonry, RowCorrectionFactor, "50", Start::StrongMasonry,
                  "StoreyPanel.Fcd"},
        RangeCase{Kind::Masonry, RowGammaM, "9.5", Start::Default, nullptr},
        RangeCase{Kind::Masonry, RowFMin, "-1", Start::Default, nullptr},
        RangeCase{Kind::Tie, RowUltimateStrain, "2", Start::Default, "TieType.UltimateStrain"},
        RangeCase{Kind::Tie, RowDiameter, "20000", Start::Default, "TieType.Diameter"},
        RangeCase{Kind::Tie, RowLength, "1e6", Start::Default, "TieType.Length"},
        RangeCase{Kind::Tie, RowPretension, "-1", Start::Default, nullptr},
        RangeCase{Kind::Slab, RowPsi2, "1.5", Start::Default, "SlabType.Psi2"},
        RangeCase{Kind::Slab, RowG1k, "5000", Start::Default, "SlabType.G1k"},
        // Joists 100 m wide at 0.5 m centres weigh 6.4e5 kN/m².
        RangeCase{Kind::Slab, RowJoistWidth, "1e5", Start::JoistSlab, "SlabType.G1k"},
        RangeCase{Kind::Slab, RowJoistHeight, "1e6", Start::JoistSlab, "SlabType.G1k"},
        RangeCase{Kind::Opening, RowWidth, "2000", Start::Default, "OpeningType.Width"},
        RangeCase{Kind::Opening, RowSillHeight, "1e4", Start::Default, "OpeningType.SillHeight"},
        RangeCase{Kind::Opening, RowHeight, "0", Start::Default, nullptr}),
    [](const ::testing::TestParamInfo<RangeCase> &info) {
        // The row number alone would repeat, for example for the two correction factor cases, so
        // the index is appended here as well.
        return "Row" + std::to_string(info.param.Row) + "_" + std::to_string(info.index);
    });

TEST(PhysicalRange, TheWarningNamesTheFieldTheValueAndTheRange)
{
    model::MasonryMaterial m = model::DefaultMasonry();
    // Zero is the lower bound of the unit weight and does not belong to the range, which is what
    // "escluso" and "excluded" report. The one result is then worded in both languages: the
    // warning passes through as given, while the field label and the range wording follow the
    // language code.
    const FieldResult r = archives::TypeMasonryNumber(m, archives::RowUnitWeight, "0", ',');
    EXPECT_EQ(archives::RejectionText(r, "Valore non Valido", "ITA", ','),
              "Valore non Valido\nPeso specifico [kN/mc] = 0 (ammesso da 0 escluso a 1000)");
    EXPECT_EQ(archives::RejectionText(r, "Value not valid", "ENG", '.'),
              "Value not valid\nUnit weight [kN/mc] = 0 (allowed from 0 excluded to 1000)");
}

// Whatever is typed, every value a row accepts lies inside the range the
// analysis holds that field against: the editor is never looser.
TEST(PhysicalRange, NoRowAcceptsAValueOutsideItsField)
{
    using namespace archives;
    // The probes crowd around zero and around powers of ten, where limits tend to lie, and include
    // texts that are hard to compare: 1e40 is beyond the largest float, and nan makes every
    // ordered comparison false, so a check that only asks "too low or too high" would let it in.
    const char *probes[] = {"-1e30", "-1",  "-0.001", "0",    "0.000004", "0.004", "0.5",
                            "1",     "2",   "9",      "99",   "100",      "101",   "1000",
                            "1001",  "1e4", "10001",  "1e5",  "1e6",      "1e7",   "1.1e7",
                            "1e9",   "2e9", "1e30",   "1e40", "nan",      "inf"};
    // The member initialisers make a plain "Records x;" start from the four default records.
    struct Records {
        model::MasonryMaterial m = model::DefaultMasonry();
        model::TieType t = model::DefaultTieType();
        model::SlabType s = model::DefaultSlab();
        model::OpeningType o = model::DefaultOpeningType();
    };
    // Field is the key for FindValueRange and Stored reads the matching member; the two must name
    // the same field, or a value is held against another field's range. The lambdas capture
    // nothing, which is what lets them convert to plain function pointers.
    const struct {
        Kind Of;
        int Row;
        const char *Field;
        float (*Stored)(const Records &);
    } rows[] = {
        {Kind::Masonry, RowFMin, "MasonryMaterial.FMin", [](const Records &x) { return x.m.FMin; }},
        {Kind::Masonry, RowFMax, "MasonryMaterial.FMax", [](const Records &x) { return x.m.FMax; }},
        {Kind::Masonry, RowTau0Min, "MasonryMaterial.Tau0Min",
         [](const Records &x) { return x.m.Tau0Min; }},
        {Kind::Masonry, RowTau0Max, "MasonryMaterial.Tau0Max",
         [](const Records &x) { return x.m.Tau0Max; }},
        {Kind::Masonry, RowEMin, "MasonryMaterial.EMin", [](const Records &x) { return x.m.EMin; }},
        {Kind::Masonry, RowEMax, "MasonryMaterial.EMax", [](const Records &x) { return x.m.EMax; }},
        {Kind::Masonry, RowGMin, "MasonryMaterial.GMin", [](const Records &x) { return x.m.GMin; }},
        {Kind::Masonry, RowGMax, "MasonryMaterial.GMax", [](const Records &x) { return x.m.GMax; }},
        {Kind::Masonry, RowUnitWeight, "MasonryMaterial.UnitWeight",
         [](const Records &x) { return x.m.UnitWeight; }},
        {Kind::Masonry, RowGammaM, "MasonryMaterial.GammaM",
         [](const Records &x) { return x.m.GammaM; }},
        {Kind::Masonry, RowCorrectionFactor, "MasonryMaterial.CorrectionFactor",
         [](const Records &x) { return x.m.CorrectionFactor; }},
        {Kind::Tie, RowPretension, "TieType.Pretension",
         [](const Records &x) { return x.t.Pretension; }},
        {Kind::Tie, RowDiameter, "TieType.Diameter", [](const Records &x) { return x.t.Diameter; }},
        {Kind::Tie, RowLength, "TieType.Length", [](const Records &x) { return x.t.Length; }},
        {Kind::Tie, RowPlateHeight, "TieType.PlateHeight",
         [](const Records &x) { return x.t.PlateHeight; }},
        {Kind::Tie, RowPlateBase, "TieType.PlateBase",
         [](const Records &x) { return x.t.PlateBase; }},
        {Kind::Tie, RowPlateThickness, "TieType.PlateThickness",
         [](const Records &x) { return x.t.PlateThickness; }},
        {Kind::Tie, RowSteelStrength, "TieType.SteelStrength",
         [](const Records &x) { return x.t.SteelStrength; }},
        {Kind::Tie, RowUltimateStrain, "TieType.UltimateStrain",
         [](const Records &x) { return x.t.UltimateStrain; }},
        {Kind::Tie, RowSteelModulus, "TieType.SteelModulus",
         [](const Records &x) { return x.t.SteelModulus; }},
        {Kind::Tie, RowRibThickness, "TieType.RibThickness",
         [](const Records &x) { return x.t.RibThickness; }},
        {Kind::Tie, RowRibHeight, "TieType.RibHeight",
         [](const Records &x) { return x.t.RibHeight; }},
        {Kind::Tie, RowPlateStrength, "TieType.PlateStrength",
         [](const Records &x) { return x.t.PlateStrength; }},
        {Kind::Slab, RowG1k, "SlabType.G1k", [](const Records &x) { return x.s.G1k; }},
        {Kind::Slab, RowG2k, "SlabType.G2k", [](const Records &x) { return x.s.G2k; }},
        {Kind::Slab, RowQk, "SlabType.Qk", [](const Records &x) { return x.s.Qk; }},
        {Kind::Slab, RowPsi2, "SlabType.Psi2", [](const Records &x) { return x.s.Psi2; }},
        {Kind::Opening, RowWidth, "OpeningType.Width", [](const Records &x) { return x.o.Width; }},
        {Kind::Opening, RowHeight, "OpeningType.Height",
         [](const Records &x) { return x.o.Height; }},
        {Kind::Opening, RowSillHeight, "OpeningType.SillHeight",
         [](const Records &x) { return x.o.SillHeight; }},
    };
    for (const auto &row : rows) {
        const model::ValueRange *range = model::FindValueRange(row.Field);
        // Stops the test at a name the range table does not know, before the pointer is used in
        // the loops.
        ASSERT_NE(range, nullptr) << row.Field;
        for (const char *typed : probes) {
            // The upper limit of γM is an argument of TypeMasonryNumber, so the rule has to hold
            // for the archive's limit and for a wider one of 99. The other kinds take no such
            // argument and simply run twice. Both items must be float for the braced list to have
            // one element type.
            for (float gammaMMaximum : {ArchiveGammaMMaximum, 99.0f}) {
                // New records for every probe, so a value accepted earlier cannot influence
                // whether the next one is taken.
                Records x;
                FieldResult r;
                switch (row.Of) {
                case Kind::Masonry:
                    r = TypeMasonryNumber(x.m, row.Row, typed, '.', gammaMMaximum);
                    break;
                case Kind::Tie:
                    r = TypeTieNumber(x.t, row.Row, typed, '.');
                    break;
                case Kind::Slab:
                    r = TypeSlabNumber(x.s, row.Row, typed, '.');
                    break;
                case Kind::Opening:
                    r = TypeOpeningNumber(x.o, row.Row, typed, '.');
                    break;
                }
                // Without this check a row that its function ignores would pass the test
                // unnoticed, since nothing is compared unless a value is accepted.
                ASSERT_NE(r.Change, FieldChange::Ignored) << row.Field;
                if (r.Change == FieldChange::Accepted) {
                    // The stored value is tested, not the typed one, because rounding lies between
                    // them and could carry a number onto or over a limit. Rejected probes need no
                    // check here: the test asks that the rows be no looser than the ranges, and
                    // they may be stricter.
                    EXPECT_TRUE(range->Contains(row.Stored(x)))
                        << row.Field << " took " << typed << " as " << row.Stored(x);
                }
            }
        }
    }
}

} // namespace
