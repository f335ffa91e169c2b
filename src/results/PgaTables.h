#pragma once
// The activation PGA and return period of every mechanism laid out per
// limit state: the value arrays of the PGA charts and windows, the cells of
// the six PGA result tables and the PGA CSV report.
//
// Limit-state index (16-bit) 0..5: SLO, SLD, SLV, SLC of the linear check,
// SLV and SLC of the non-linear check. Value arrays are indexed 1..MechCount
// like the mechanisms shown to the user (element 0 is unused and 0): element
// k belongs to MechResults[k - 1]. PGA in g, return periods in years.

#include "analysis/MechResult.h"

#include <array>
#include <cstdint>
#include <string>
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
void MechPgaTable(const analysis::AnalysisState &state, std::int16_t limitState,
                  std::vector<float> &pgaValues, std::vector<float> &trValues, float &sitePga,
                  float &siteTr);

// For the Eurocode 8 PGA window and the report: slvS × AgCapacityLinear and
// slvS × AgCapacityNonLinear of every mechanism (0 where that is not
// positive), slvS being S of the working SLV set. With no mechanism the
// arrays are left as they are.
void CollectMechPga(const analysis::AnalysisState &state, float slvS,
                    std::vector<float> &linearValues, std::vector<float> &nonLinearValues);

// Smallest and largest of elements 1..n (zeros included); 0 and 0 when
// there are none. The first of equal values wins, as it makes no difference.
float MinOfValues(const std::vector<float> &values);
float MaxOfValues(const std::vector<float> &values);

// Captions of the six PGA result tables, top to bottom, and the seven column
// headers (the same in both languages).
extern const std::array<const char *, 6> PgaTableCaptions;
extern const std::array<const char *, 7> PgaTableHeaders;

// The data rows of table `limitState` (0..5): one row per mechanism, seven
// cells: the mechanism number, then capacity PGA, capacity return period,
// site PGA, site return period, PGA ratio and return-period ratio with
// three decimals and the user's decimal `separator`.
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
