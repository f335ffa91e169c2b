#pragma once
// The two check grids of the results window for one mechanism: the linear
// checks (acceleration ratios at SLD and SLV) and the non-linear checks (the
// SLD acceleration ratios again, the displacement ratios at SLV and SLC).
// Each group is a state row, then the ratio at ground level and the ratio at
// the mechanism's height. Nothing is computed here: every value is a ratio
// the analysis stored (demand over capacity), and a check is satisfied only
// below 1 — a ratio of exactly 1 is not. An acceleration check needs both
// ratios below 1; a displacement check is met by either (the ground one, or
// the one at height where there is one), as its activation PGA is found. A
// check whose ratio at ground is not above 0 has no demand or no capacity:
// it reads "not computable", as in the report, whatever the other ratio.

#include "analysis/MechResult.h"
#include "seismic/SeismicRecords.h"
#include "texts/UiTexts.h"

#include <string>
#include <vector>

namespace results
{

enum class CellColour { None, Yellow, Green, Red, Blue, Black };

struct GridCell {
    std::string Text;
    CellColour Background = CellColour::None;
    CellColour Foreground = CellColour::None;
};

// Rows 1.. of a grid (the header row "Verifica" / "Stato" is not in them):
// the title of each row and its state or value cell.
struct CheckGrid {
    std::vector<std::string> Titles;
    std::vector<GridCell> Cells;
};

inline constexpr const char *CheckGridHeader[2] = {"Verifica", "Stato"};

struct CheckGridInputs {
    const analysis::MechResult &Mechanism;
    const texts::UiTexts &Texts;
    std::string CodeEdition;       // "NTC08" titles the rows by their clauses
    char DecimalSeparator = '.';   // of the ratios shown
    std::int16_t AnalysisKind = 0; // 0 both checks, 1 linear, 2 non-linear
    bool SlcApplies = false;       // see SlcCheckApplies
};

// The SLC rows carry values under the Italian code, or under Eurocode 8
// when its per-limit-state values were saved.
bool SlcCheckApplies(const seismic::SeismicState &seismic);

// 6 rows: SLD state, ground, height; SLV state, ground, height. Not filled
// (AnalysisKind 2): titles, "N.D." and yellow state cells.
CheckGrid LinearCheckGrid(const CheckGridInputs &in);
// 9 rows: the SLD rows of the linear grid, then the displacement checks at
// SLV and SLC. Not filled (AnalysisKind 1) as above; without the SLC check
// rows 7 to 9 keep "N.D." but take their colours from the stored ratios.
CheckGrid NonLinearCheckGrid(const CheckGridInputs &in);

} // namespace results
