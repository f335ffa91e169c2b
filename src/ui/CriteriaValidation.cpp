/*
 * Holds the rules behind the design-criteria dialog and the start-up options. One rule table links
 * an item id to its check, its number of decimals and the option field it edits, so checking a
 * typed value and showing a stored one cannot disagree on the field or the format. A typed text is
 * parsed, tested against its rule and turned back into text. The stored options are only read on
 * that path; just the start-up values and the wall ordering write to them.
 */
#include "ui/CriteriaValidation.h"

#include "model/Format.h"
#include "model/ValueRanges.h"

#include <cmath>
#include <utility>

namespace ui
{

void DefaultCriteria(model::AnalysisOptions &options)
{
    options.PlateBaseMin = 200;
    options.PlateHeightMin = 200;
    options.PlateBaseMax = 600;
    options.PlateHeightMax = 600;
    options.FiniteStrengthOverturning = -1;
    options.FiniteStrengthVerticalBending = -1;
    options.FiniteStrengthHorizontalBending = -1;
    options.CheckAnchorPlates = -1;
    options.TieDiameterMin = 12;
    options.TieDiameterMax = 32;
    options.DampingSlv = 8;
    options.DampingSlc = 10;
    options.TieUpperWall = 0;
    options.TieLowerWall = 0;
    options.TieForceFactor = 0;
    options.AnalysisKind = 0;
    options.NonLinearStates = 0;
    // The fill has to come before the two clears below: elements 0 and 3 end at 0, the others stay
    // at 1. These flags use 1 for on, unlike the -1 of the switches above.
    options.PgaStateFlags.fill(1);
    // SLO and SLC are never compared in the PGA check: the pre-processing
    // clears them on every run too.
    options.PgaStateFlags[0] = 0;
    options.PgaStateFlags[3] = 0;
    options.AdvancedNonLinearOnly = -1;
}

std::optional<float> ParseCriteriaNumber(const std::string &text)
{
    double value = 0;
    // Either separator is taken, whatever the user's locale.
    if (!model::ParseTypedNumber(text, '.', value) && !model::ParseTypedNumber(text, ',', value))
        return std::nullopt;
    // A text can parse and still give an infinity or a NaN, which would spoil the range
    // comparisons, so it counts as not a number.
    if (!std::isfinite(value))
        return std::nullopt;
    return static_cast<float>(value);
}

std::string FormatCriteriaNumber(float value, int decimals, char decimalSeparator)
{
    // Formatting uses a dot first and the separator is swapped in afterwards, so 12.5 with a comma
    // gives "12,50". Any decimals value other than 0 gives two decimals.
    std::string out = model::FormatDot(value, decimals == 0 ? "0" : "0.00");
    if (decimalSeparator != '.')
        for (char &c : out)
            if (c == '.')
                c = decimalSeparator;
    return out;
}

int TopWallNumber(int panelCount, int roofKind)
{
    // With 3 panels the top number is 3, or 4 when roofKind is 2.
    return roofKind == 2 ? panelCount + 1 : panelCount;
}

namespace
{

// InRange: the row of the range table the analysis checks the value against.
enum class Rule { None, Positive, NonNegative, WallNumber, InRange };

// Field is a pointer to member, so one rule serves both for reading the stored value and for
// formatting it. Range is read only under Rule::InRange; for the other rules its default has no
// effect.
struct ItemRule {
    Rule Check;
    int Decimals;
    float model::AnalysisOptions::*Field;
    model::ValueField Range = model::ValueField::OptionDampingSlv;
};

ItemRule RuleOf(int itemId)
{
    switch (itemId) {
    case CritDampingSlv:
        return {Rule::InRange, 2, &model::AnalysisOptions::DampingSlv,
                model::ValueField::OptionDampingSlv};
    case CritDampingSlc:
        return {Rule::InRange, 2, &model::AnalysisOptions::DampingSlc,
                model::ValueField::OptionDampingSlc};
    case CritPlateBaseMin:
        return {Rule::Positive, 2, &model::AnalysisOptions::PlateBaseMin};
    case CritPlateHeightMin:
        return {Rule::Positive, 2, &model::AnalysisOptions::PlateHeightMin};
    case CritTieDiameterMin:
        return {Rule::Positive, 2, &model::AnalysisOptions::TieDiameterMin};
    case CritPlateBaseMax:
        return {Rule::Positive, 2, &model::AnalysisOptions::PlateBaseMax};
    case CritPlateHeightMax:
        return {Rule::Positive, 2, &model::AnalysisOptions::PlateHeightMax};
    case CritTieDiameterMax:
        return {Rule::Positive, 2, &model::AnalysisOptions::TieDiameterMax};
    case CritTieUpperWall:
        return {Rule::WallNumber, 0, &model::AnalysisOptions::TieUpperWall};
    case CritTieLowerWall:
        return {Rule::WallNumber, 0, &model::AnalysisOptions::TieLowerWall};
    case CritTieForceFactor:
        return {Rule::NonNegative, 2, &model::AnalysisOptions::TieForceFactor};
    default:
        // An unknown id gets both Rule::None and a null Field. The callers test one or the other
        // before they dereference Field, so the two must stay paired.
        return {Rule::None, 0, nullptr};
    }
}

} // namespace

std::string StoredCriteriaText(int itemId, const model::AnalysisOptions &stored,
                               char decimalSeparator)
{
    const ItemRule rule = RuleOf(itemId);
    if (rule.Field == nullptr)
        return {};
    return FormatCriteriaNumber(stored.*rule.Field, rule.Decimals, decimalSeparator);
}

CriteriaCheck CheckCriteriaValue(int itemId, const std::string &typed,
                                 const model::AnalysisOptions &stored, int panelCount, int roofKind,
                                 char decimalSeparator)
{
    const ItemRule rule = RuleOf(itemId);
    CriteriaCheck result;
    if (rule.Check == Rule::None)
        return result;
    result.Checked = true;
    const std::optional<float> value = ParseCriteriaNumber(typed);
    bool ok = value.has_value();
    if (ok) {
        switch (rule.Check) {
        case Rule::Positive:
            ok = *value > 0;
            break;
        case Rule::NonNegative:
            ok = *value >= 0;
            break;
        case Rule::WallNumber:
            // The limits apply to the value before rounding. With 3 panels and no gable, 1.6
            // passes and is rewritten as "2", while 3.4 is refused although it would round to 3.
            ok = *value >= 0 && *value <= static_cast<float>(TopWallNumber(panelCount, roofKind));
            break;
        case Rule::InRange:
            ok = model::RangeOf(rule.Range).Contains(*value);
            break;
        case Rule::None:
            break;
        }
    }
    result.Accepted = ok;
    // The typed value is dereferenced only when ok is true, which implies that parsing succeeded.
    // A text that is no number and a number out of range both end with the stored value.
    result.Text = ok ? FormatCriteriaNumber(*value, rule.Decimals, decimalSeparator)
                     : FormatCriteriaNumber(stored.*rule.Field, rule.Decimals, decimalSeparator);
    return result;
}

void OrderTieWalls(model::AnalysisOptions &options)
{
    if (options.TieUpperWall < options.TieLowerWall)
        std::swap(options.TieUpperWall, options.TieLowerWall);
}

} // namespace ui
