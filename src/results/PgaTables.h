#pragma once
// The activation PGA and return period of every mechanism laid out per
// limit state: the value arrays of the PGA charts and windows, the cells of
// the six PGA result tables and the PGA CSV report.
//
// Limit-state index (16-bit) 0..5: SLO, SLD, SLV, SLC of the linear check,
// SLV and SLC of the non-linear check. Value arrays are indexed 1..MechCount
// like the mechanisms shown to the user (element 0 is unused and 0): element
// k belongs to MechResults[k - 1]. PGA in g, return periods in years.
//
// A search's values are shown as its outcome says (MechResult::PgaOutcomes):
// a value as the number, a lower bound as "> " and the number (its
// capacity lies beyond the search's end), none as "N.D."; the value arrays
// of the charts hold 0 where there is none. The CSV report keeps the
// numbers alone, for the spreadsheets that read it.

#include "analysis/MechResult.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace model
{
class UserDialogs;
}
namespace texts
{
struct UiTexts;
}

namespace results
{

// Capacity PGA and return period of each mechanism for one limit state
// (0 for a mechanism without linear capacity, AgCapacityLinear ≤ 0), and the
// site PGA and return period of that state (the last mechanism's; they are
// the same for all). The arrays get MechCount + 1 elements; with no
// mechanism they are left as they are and the site values are 0.
// The search outcomes, when asked for, go to `outcomes` (indexed like the
// values); a mechanism without a value there gets 0 in both arrays.
void MechPgaTable(const analysis::AnalysisState &state, std::int16_t limitState,
                  std::vector<float> &pgaValues, std::vector<float> &trValues, float &sitePga,
                  float &siteTr, std::vector<pga::PgaOutcome> *outcomes = nullptr);

// For the Eurocode 8 PGA window and the report: slvS × AgCapacityLinear and
// slvS × AgCapacityNonLinear of every mechanism (0 where that is not
// positive or has no value), slvS being S of the working SLV set, and, when
// asked for, the outcomes of the two SLV searches. With no mechanism the
// arrays are left as they are.
void CollectMechPga(const analysis::AnalysisState &state, float slvS,
                    std::vector<float> &linearValues, std::vector<float> &nonLinearValues,
                    std::vector<pga::PgaOutcome> *linearOutcomes = nullptr,
                    std::vector<pga::PgaOutcome> *nonLinearOutcomes = nullptr);

// A value of a PGA search and what it says.
struct PgaValue {
    float Value = 0;
    pga::PgaOutcome Outcome = pga::PgaOutcome::Reached;
};

// The smallest and the largest of elements 1..n of `values` (zeros
// included), whose outcomes `outcomes` gives (indexed alike; a missing one
// is a value), as the PGA windows show them: elements without a value take
// no part (NoValue when none is left). The smallest is a lower bound when every element at it is
// one, the largest when any element at it is one: the mechanism's own PGA
// lies above it.
PgaValue SmallestPga(const std::vector<float> &values,
                     const std::vector<pga::PgaOutcome> &outcomes);
PgaValue LargestPga(const std::vector<float> &values, const std::vector<pga::PgaOutcome> &outcomes);

// The text of a search's value (capacity, return period or ratio) with
// `pattern` and the decimal `separator`: the number; "> " and the number of
// a lower bound; "N.D." without a value.
std::string PgaValueText(float value, pga::PgaOutcome outcome, std::string_view pattern,
                         char separator);

// Captions of the six PGA result tables, top to bottom, and the seven column
// headers (the same in both languages).
extern const std::array<const char *, 6> PgaTableCaptions;
extern const std::array<const char *, 7> PgaTableHeaders;

// The data rows of table `limitState` (0..5): one row per mechanism, seven
// cells: the mechanism number, then capacity PGA, capacity return period,
// site PGA, site return period, PGA ratio and return-period ratio with
// three decimals and the user's decimal `separator`; the capacities and
// ratios as their search's outcome says (PgaValueText).
std::vector<std::array<std::string, 7>> PgaTableRows(const analysis::AnalysisState &state,
                                                     std::int16_t limitState, char separator);

// The PGA CSV report of mechanisms first..last (0-based, inclusive; indices
// outside the records end the list there): UTF-8 text with CR LF ends, "."
// decimals. analysisKind 0 linear and non-linear, 1 linear, 2 non-linear
// decides which blocks carry data lines.
std::string PgaCsvText(const analysis::AnalysisState &state, std::int16_t analysisKind, int first,
                       int last);

// The report's command: asks for the file and writes every mechanism; a
// file that cannot be written is told with its name and the reason.
// Returns whether a file was written.
bool ExportPgaCsv(const analysis::AnalysisState &state, std::int16_t analysisKind,
                  const texts::UiTexts &texts, model::UserDialogs &dialogs);

} // namespace results
