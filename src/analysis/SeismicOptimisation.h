#pragma once
// The optimised analysis: the seismic action of the site is lowered to the
// level the weakest mechanism of the last analysis can just bear, and the
// analysis is run again at that level.
//
// The candidates are, for every mechanism of the last run, its PGA ratio
// (capacity over site PGA) of each linear limit state SLO, SLD, SLV, SLC
// whose PgaStateFlags element is 1, and its non-linear SLV ratio when the
// SLV non-linear flag is 1 (the non-linear SLC ratio never is). r is the
// smallest of them. When r < 1 the action becomes n − 1 % of the standard
// one, n being 100·r rounded half to even, through the hazard library's
// scaled action (PercentMode 1); the message names that percentage.

#include "analysis/MechResult.h"

#include <array>
#include <cstdint>
#include <optional>

namespace hazard
{
class HazardLibrary;
}
namespace model
{
class UserDialogs;
}
namespace seismic
{
struct SeismicState;
}
namespace texts
{
struct UiTexts;
}

namespace analysis
{

// The smallest candidate ratio r of the mechanisms 0..MechCount-1 under
// `flags` (SLO, SLD, SLV, SLC, SLV non-linear, SLC non-linear; 1 =
// compared); empty when there is no candidate (no mechanism, or no flag set).
// A ratio whose search has no value (PgaOutcome::NoValue: its check cannot
// be computed) counts as 0, a mechanism without capacity; a lower bound
// (BeyondEnd) counts as itself, which its mechanism's own ratio exceeds.
std::optional<float> SmallestPgaRatio(const AnalysisState &state,
                                      const std::array<std::int16_t, 6> &flags);

// The percentage of the standard action set for a ratio r < 1: 100·r rounded
// half to even, less one, and never below 1 (a smaller action would leave the
// site without seismic action at all). 0.857 gives 85, 0.625 gives 61.
int OptimisedActionPercent(float r);

// The optimisation command's first half. Returns true when it changed the
// confirmed site record (NtcInput.Hazard, copied whole into NtcInputWork)
// and the analysis is to run again; false when it changed nothing. Shows one
// message box either way:
//  - the optimisation needs the Italian-code input, whatever the ratios,
//    when that input is not confirmed or the Eurocode 8 input is (also
//    beside it: the analysis then ran the Eurocode 8 searches);
//  - "Percentuale Sismica Settata al <p>% " with p the percentage set;
//  - "Ottimizzazione Sismica non necessaria" when r ≥ 1 or there is no
//    candidate;
//  - the wall has a mechanism without capacity (r ≤ 0: α0 = 0 or a0* ≤ 0
//    gives a ratio of 0), so no lower action could be found;
//  - the hazard library's message when it cannot recompute the site.
bool OptimiseSeismic(const AnalysisState &state, const std::array<std::int16_t, 6> &flags,
                     seismic::SeismicState &seismic, const hazard::HazardLibrary &library,
                     const texts::UiTexts &texts, model::UserDialogs &dialogs);

} // namespace analysis
