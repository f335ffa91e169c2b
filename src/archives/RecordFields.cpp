/*
 * Decides what a typed number or a chosen option does to an archive record. Each kind has a table
 * of numeric rows, which its Type function passes to TypeNumber; that parses, rounds and checks
 * the value and writes the record only when every check has passed. The Choose and Tick functions
 * bypass those checks and set the values that depend on a choice together with it.
 * CompleteSlabForGrid fills in a slab record, and the check of a slab's derived load runs it on a
 * copy, so both get G1k in the same way.
 */
#include "archives/RecordFields.h"

#include "model/ArchiveRecords.h"
#include "model/CodeTables.h"
#include "model/Format.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

namespace archives
{

namespace
{

// The row's own rule, tested before the physical range. GammaM is an interval whose upper end
// reaches the check as an argument, not through the table.
enum class Bound { AtLeastZero, AboveZero, GammaM };

// One numeric row: its field, its limit, the physical range of the field
// (none for the slab build-up, which the analysis reads only through the G1k
// it gives), the pattern the stored value is rounded to (none: stored as
// typed) and the patterns it is shown with.
template <typename Record> struct NumberRow {
    // TypeNumber stops at the first row with the id it looks for, so an id must appear only once
    // in a table.
    int Row;
    // A pointer to member, so that one function can read and write whichever float the row stands
    // for.
    float Record::*Field;
    Bound Limit;
    std::optional<model::ValueField> Range;
    const char *Store;      // nullptr: as typed
    const char *Shown;      // after an accepted value
    const char *ShownAgain; // after a rejected one
    bool Rebuild;           // the grid is built again, accepted or not
};

using F = model::ValueField;
using model::MasonryMaterial;
using model::OpeningType;
using model::SlabType;
using model::TieType;

// Strengths, moduli and weight may be 0, but the correction factor may not, since it multiplies
// the design strengths. Rows that hold a choice, such as the masonry type or knowledge level, are
// not listed, so a number typed there is ignored.
constexpr NumberRow<MasonryMaterial> kMasonryRows[] = {
    {RowFMin, &MasonryMaterial::FMin, Bound::AtLeastZero, F::MasonryFMin, "0.00", "0.00", "0.00",
     false},
    {RowFMax, &MasonryMaterial::FMax, Bound::AtLeastZero, F::MasonryFMax, "0.00", "0.00", "0.00",
     false},
    {RowTau0Min, &MasonryMaterial::Tau0Min, Bound::AtLeastZero, F::MasonryTau0Min, "0.00", "0.00",
     "0.00", false},
    {RowTau0Max, &MasonryMaterial::Tau0Max, Bound::AtLeastZero, F::MasonryTau0Max, "0.00", "0.00",
     "0.00", false},
    {RowEMin, &MasonryMaterial::EMin, Bound::AtLeastZero, F::MasonryEMin, "0.00", "0.00", "0.00",
     false},
    {RowEMax, &MasonryMaterial::EMax, Bound::AtLeastZero, F::MasonryEMax, "0.00", "0.00", "0.00",
     false},
    {RowGMin, &MasonryMaterial::GMin, Bound::AtLeastZero, F::MasonryGMin, "0.00", "0.00", "0.00",
     false},
    {RowGMax, &MasonryMaterial::GMax, Bound::AtLeastZero, F::MasonryGMax, "0.00", "0.00", "0.00",
     false},
    {RowUnitWeight, &MasonryMaterial::UnitWeight, Bound::AtLeastZero, F::MasonryUnitWeight, "0.00",
     "0.00", "0.00", false},
    {RowGammaM, &MasonryMaterial::GammaM, Bound::GammaM, F::MasonryGammaM, "0.00", "0.00", "0.00",
     false},
    {RowCorrectionFactor, &MasonryMaterial::CorrectionFactor, Bound::AboveZero,
     F::MasonryCorrectionFactor, "0.00", "0.00", "0.00", false},
};

// The ultimate strain needs more decimals than the other rows: 0.0123456 is stored as 0.01235 and
// shown as 0.012350 once accepted, while a rejected entry shows the stored value with five
// decimals.
constexpr NumberRow<TieType> kTieRows[] = {
    {RowPretension, &TieType::Pretension, Bound::AtLeastZero, F::TiePretension, "0.00", "0.00",
     "0.00", false},
    {RowDiameter, &TieType::Diameter, Bound::AboveZero, F::TieDiameter, "0.00", "0.00", "0.00",
     false},
    {RowLength, &TieType::Length, Bound::AboveZero, F::TieLength, "0.00", "0.00", "0.00", false},
    {RowPlateHeight, &TieType::PlateHeight, Bound::AboveZero, F::TiePlateHeight, "0.00", "0.00",
     "0.00", false},
    {RowPlateBase, &TieType::PlateBase, Bound::AboveZero, F::TiePlateBase, "0.00", "0.00", "0.00",
     false},
    {RowPlateThickness, &TieType::PlateThickness, Bound::AboveZero, F::TiePlateThickness, "0.00",
     "0.00", "0.00", false},
    {RowSteelStrength, &TieType::SteelStrength, Bound::AboveZero, F::TieSteelStrength, "0.00",
     "0.00", "0.00", false},
    {RowUltimateStrain, &TieType::UltimateStrain, Bound::AboveZero, F::TieUltimateStrain, "0.00000",
     "0.000000", "0.00000", false},
    {RowSteelModulus, &TieType::SteelModulus, Bound::AboveZero, F::TieSteelModulus, "0.00", "0.00",
     "0.00", false},
    {RowRibThickness, &TieType::RibThickness, Bound::AtLeastZero, F::TieRibThickness, "0.00",
     "0.00", "0.00", false},
    {RowRibHeight, &TieType::RibHeight, Bound::AtLeastZero, F::TieRibHeight, "0.00", "0.00", "0.00",
     false},
    {RowPlateStrength, &TieType::PlateStrength, Bound::AboveZero, F::TiePlateStrength, "0.00",
     "0.00", "0.00", false},
};

// The four build-up rows have no range of their own. For a slab kind above 0 their effect is
// checked through the G1k they lead to, in DerivedOutOfRange; for other kinds only the lower bound
// applies.
constexpr NumberRow<SlabType> kSlabRows[] = {
    {RowG1k, &SlabType::G1k, Bound::AtLeastZero, F::SlabG1k, "0.00", "0.00", "0.00", false},
    {RowG2k, &SlabType::G2k, Bound::AtLeastZero, F::SlabG2k, "0.00", "0.00", "0.00", false},
    {RowQk, &SlabType::Qk, Bound::AtLeastZero, F::SlabQk, "0.00", "0.00", "0.00", false},
    {RowPsi2, &SlabType::Psi2, Bound::AtLeastZero, F::SlabPsi2, "0.00", "0.00", "0.00", false},
    // The joist build-up changes G1k: the grid is built again at once.
    {RowJoistHeight, &SlabType::JoistHeight, Bound::AtLeastZero, std::nullopt, "0.00", "0.00",
     "0.00", true},
    {RowToppingThickness, &SlabType::ToppingThickness, Bound::AtLeastZero, std::nullopt, "0.00",
     "0.00", "0.00", true},
    {RowJoistSpacing, &SlabType::JoistSpacing, Bound::AtLeastZero, std::nullopt, "0.00", "0.00",
     "0.00", true},
    {RowJoistWidth, &SlabType::JoistWidth, Bound::AtLeastZero, std::nullopt, "0.00", "0.00", "0.00",
     true},
};

// Sizes are not rounded when stored: a typed 1.234 stays 1.234 in the record although the row
// shows 1.23.
constexpr NumberRow<OpeningType> kOpeningRows[] = {
    {RowWidth, &OpeningType::Width, Bound::AboveZero, F::OpeningWidth, nullptr, "0.00", "0.00",
     false},
    {RowHeight, &OpeningType::Height, Bound::AboveZero, F::OpeningHeight, nullptr, "0.00", "0.00",
     false},
    {RowSillHeight, &OpeningType::SillHeight, Bound::AtLeastZero, F::OpeningSillHeight, nullptr,
     "0.00", "0.00", false},
};

// Formats with "." first and then puts in the user's separator: 2.5 with pattern "0.00" and ","
// gives "2,50".
std::string Show(float value, const char *pattern, char separator)
{
    return model::LocaleDecimal(model::FormatDot(value, pattern), separator);
}

bool WithinBound(float v, Bound limit, float gammaMMaximum)
{
    switch (limit) {
    case Bound::AtLeastZero:
        return v >= 0.0f;
    case Bound::AboveZero:
        return v > 0.0f;
    case Bound::GammaM:
        // Both ends are allowed: with a maximum of 9, the values 2 and 9 pass, while 1.99 and 9.01
        // do not.
        return v >= 2.0f && v <= gammaMMaximum;
    }
    return false;
}

// The derived value of a record that the analysis holds against a range,
// when it lies outside it: nothing for tie-rod and opening types.
struct DerivedFault {
    // Doubles as the fault flag: nullptr means that the derived value is in range or that there is
    // none.
    const model::ValueRange *Range = nullptr;
    float Value = 0;
};

DerivedFault Derived(model::ValueField field, float value)
{
    const model::ValueRange &range = model::RangeOf(field);
    return range.Contains(value) ? DerivedFault{} : DerivedFault{&range, value};
}

// The general case, for kinds without a derived value. A kind that gains one needs its own
// specialisation, declared before TypeNumber is first used with that kind.
template <typename Record> DerivedFault DerivedOutOfRange(const Record &)
{
    return {};
}

// fd = f / (γM FC) × coefficient, as the panels take it (UpdateDesignStrengths),
// with the strength the knowledge level may use and the smallest γM and FC
// the masonry lists can still give, so that no later choice of category,
// class or knowledge level lifts a design strength out of its range.
template <> DerivedFault DerivedOutOfRange(const MasonryMaterial &m)
{
    // The smallest divisor gives the largest design strength, hence the worst case. With GammaM
    // 2.5 and FC 1.35 in the record, the check still uses 2.0 and 1.00, so a strength of 3200 is
    // tested as 1600 times the coefficient.
    const float gammaM = std::min(m.GammaM, model::MasonryGammaM[0][0]);
    const float fc = std::min(m.ConfidenceFactor, model::ConfidenceFactors.back());
    const float divisor = gammaM * fc;
    // Written as a negation so that a NaN is caught as well as 0 or less; without a usable divisor
    // there is no strength to check.
    if (!(divisor > 0.0f))
        return {};
    // The minimum and the mean are the two strengths a knowledge level can select. The larger is
    // tested, which is the minimum when the record has FMin above FMax.
    const float f = std::max(m.FMin, (m.FMin + m.FMax) / 2.0f);
    const float tau = std::max(m.Tau0Min, (m.Tau0Min + m.Tau0Max) / 2.0f);
    DerivedFault fault = Derived(model::ValueField::PanelFcd, f / divisor * m.CorrectionFactor);
    // Shear is looked at only when compression is in range, so a result carries one fault at most.
    if (fault.Range == nullptr)
        fault = Derived(model::ValueField::PanelFvd, tau / divisor * m.CorrectionFactor);
    return fault;
}

// A joist-and-block or timber slab shows, and stores, the G1k its build-up
// gives.
template <> DerivedFault DerivedOutOfRange(const SlabType &s)
{
    // For these kinds G1k is not derived from the build-up; a typed one is already held against
    // its range by its own row.
    if (s.SlabKind <= 0)
        return {};
    // Completing a slab writes into it, and a check must leave the caller's record alone.
    SlabType completed = s;
    CompleteSlabForGrid(completed);
    return Derived(model::ValueField::SlabG1k, completed.G1k);
}

// The bound is checked on the value as it will be stored, so a row that
// must stay above 0 never stores a value that rounds to 0.
template <typename Record>
FieldResult TypeNumber(Record &record, std::span<const NumberRow<Record>> rows, int row,
                       const std::string &typed, char separator,
                       float gammaMMaximum = ArchiveGammaMMaximum)
{
    // Starts as Ignored and is returned like that when the table has no such row.
    FieldResult r;
    for (const NumberRow<Record> &n : rows) {
        if (n.Row != row)
            continue;
        // Set before the text is parsed, so a rejected build-up value asks for a new grid too.
        r.Rebuild = n.Rebuild;
        double typedValue = 0;
        float value = 0;
        bool ok = model::ParseTypedNumber(typed, separator, typedValue);
        if (ok) {
            value = model::NarrowToFloat(typedValue);
            // Rounds through text, so the stored number is the one its pattern shows. A typed
            // 0.004 becomes 0 under "0.00" and then fails an AboveZero row. A value that is not
            // finite skips this and is refused by the next test.
            if (n.Store != nullptr && std::isfinite(value))
                value = model::ParseDot(model::FormatDot(value, n.Store));
            ok = std::isfinite(value) && WithinBound(value, n.Limit, gammaMMaximum);
        }
        // Reached only by values that meet the row's own limit. A value failing that limit leaves
        // Range at nullptr, and its warning then has no second line.
        if (ok && n.Range && !model::RangeOf(*n.Range).Contains(value)) {
            r.Range = &model::RangeOf(*n.Range);
            r.RangeValue = value;
            ok = false;
        }
        if (ok) {
            // The derived value depends on several fields, so it is computed from the whole record
            // as it would be after the change. The record itself is written only once this has
            // passed.
            Record candidate = record;
            candidate.*n.Field = value;
            const DerivedFault fault = DerivedOutOfRange(candidate);
            if (fault.Range != nullptr) {
                r.Range = fault.Range;
                r.RangeValue = fault.Value;
                ok = false;
            }
        }
        // The record has not been touched yet, so the field still holds the former value to show.
        if (!ok) {
            r.Change = FieldChange::Rejected;
            r.Shown = Show(record.*n.Field, n.ShownAgain, separator);
            return r;
        }
        record.*n.Field = value;
        r.Change = FieldChange::Accepted;
        r.Shown = Show(value, n.Shown, separator);
        return r;
    }
    return r;
}

} // namespace

// A Range that is set means the physical or derived check refused the value; otherwise the plain
// warning is enough.
std::string RejectionText(const FieldResult &result, const std::string &warning,
                          const std::string &language, char separator)
{
    if (result.Range == nullptr)
        return warning;
    return warning + "\n" +
           model::RangeFaultText(*result.Range, result.RangeValue, {}, language, separator);
}

FieldResult TypeMasonryNumber(MasonryMaterial &m, int row, const std::string &typed, char separator,
                              float gammaMMaximum)
{
    // The record type is spelled out because it cannot be deduced from an array passed where a
    // span is expected.
    return TypeNumber<MasonryMaterial>(m, kMasonryRows, row, typed, separator, gammaMMaximum);
}

FieldResult TypeTieNumber(TieType &t, int row, const std::string &typed, char separator)
{
    return TypeNumber<TieType>(t, kTieRows, row, typed, separator);
}

FieldResult TypeSlabNumber(SlabType &s, int row, const std::string &typed, char separator)
{
    return TypeNumber<SlabType>(s, kSlabRows, row, typed, separator);
}

FieldResult TypeOpeningNumber(OpeningType &o, int row, const std::string &typed, char separator)
{
    return TypeNumber<OpeningType>(o, kOpeningRows, row, typed, separator);
}

// Category and class are stored in any case. A result of 0 or less from the table leaves the
// former GammaM in place, so a factor that cannot be used never replaces it.
void ChooseMasonryCategory(MasonryMaterial &m, std::int16_t category, std::int16_t executionClass)
{
    m.MaterialCategory = category;
    m.ExecutionClass = executionClass;
    const float gamma = model::MasonryGammaMOf(category, executionClass);
    if (gamma > 0)
        m.GammaM = gamma;
}

void ChooseKnowledgeLevel(MasonryMaterial &m, std::int16_t level)
{
    // An unknown level changes nothing, so level and confidence factor stay a matching pair; level
    // 1, for example, goes with 1.20.
    if (level < 0 || level >= static_cast<std::int16_t>(model::ConfidenceFactors.size()))
        return;
    m.KnowledgeLevel = level;
    m.ConfidenceFactor = model::ConfidenceFactors[static_cast<std::size_t>(level)];
}

std::array<bool, 7> TickImprovements(MasonryMaterial &m, std::array<bool, 7> ticked,
                                     const std::string &codeEdition)
{
    std::array<bool, 7> locked{};
    // A poor or wide core (2008) or reinforced plaster (2018), option 4,
    // cannot be combined with options 2 and 5 of the same table.
    if (ticked[4]) {
        ticked[2] = ticked[5] = false;
        locked[2] = locked[5] = true;
    }
    // Stored after the exclusions above, so an option that was ticked but ruled out is saved as 0.
    // The coefficient below reads these flags and must therefore come after them.
    for (std::size_t k = 0; k < ticked.size(); ++k)
        m.Improvements[k] = ticked[k] ? 1 : 0;
    // Replaces a correction factor typed earlier. An edition other than "NTC08" is computed with
    // the 2018 rule, and the type is passed one lower than stored: type 1 goes in as 0.
    m.CorrectionFactor =
        model::MasonryFactor(codeEdition == "NTC08" ? "NTC08" : "NTC18",
                             static_cast<std::int16_t>(m.MasonryType - 1), m.Improvements);
    return locked;
}

// The list has one entry more than the edition's count of types.
int MasonryTypeChoices(const std::string &codeEdition)
{
    if (codeEdition == "NTC08")
        return model::MasonryTypeCount2008 + 1;
    if (codeEdition == "NTC18")
        return model::MasonryTypeCount2018 + 1;
    return 0;
}

// Goes by the type number alone: from 7 up under "NTC08", and above the 2018 count under every
// other edition.
bool ImprovementsLocked(const MasonryMaterial &m, const std::string &codeEdition)
{
    if (codeEdition == "NTC08")
        return m.MasonryType > 6;
    return m.MasonryType > model::MasonryTypeCount2018;
}

// The sign of the height carries the shape, so no separate flag is needed. A choice other than 1
// starts as a square, so a base of 200 gives a height of 200; a height typed before is lost either
// way.
void ChoosePlateShape(TieType &t, int choice)
{
    t.PlateHeight = choice == 1 ? -1.0f : t.PlateBase;
}

void ChooseUseCategory(SlabType &s, std::int16_t category)
{
    // An unknown category leaves the record as it was and keeps the index below inside the table.
    if (category < 0 || category >= model::UseCategoryCount)
        return;
    s.UseCategory = category;
    const model::LoadCategory &c = model::LoadCategoryFactors[static_cast<std::size_t>(category)];
    s.Psi2 = c.Psi2;
    // Rounded with the same pattern as a typed Qk, so choosing a category and typing its load
    // store the same number.
    s.Qk = model::ParseDot(model::FormatDot(c.Qk, "0.00"));
}

void CompleteSlabForGrid(SlabType &s)
{
    // The defaults come first because the weight is computed from the geometry they complete. For
    // kinds of 0 or less the weight step is left out and G1k is not recomputed.
    model::SlabGeometryDefaults(s);
    if (s.SlabKind > 0)
        model::SlabWeight(s);
}

} // namespace archives
