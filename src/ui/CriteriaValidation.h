#pragma once
// The analysis options' start-up values and the checks of the design-criteria
// dialog: what a typed value must be for each item, the text an accepted value
// is rewritten as, and the stored value put back when it is refused.

#include "model/AnalysisOptions.h"

#include <optional>
#include <string>

namespace ui
{

// Item identifiers of the design-criteria grids.
enum CriteriaItemId : int {
    CritDampingSlv = 3320,
    CritDampingSlc = 3345,
    CritPlateBaseMin = 2632,
    CritPlateHeightMin = 2633,
    CritTieDiameterMin = 2634,
    CritPlateBaseMax = 2636,
    CritPlateHeightMax = 2637,
    CritTieDiameterMax = 2638,
    CritTieUpperWall = 3328,
    CritTieLowerWall = 3329,
    CritTieForceFactor = 3330,
};

// Start-up values: plate limits 200/200/600/600 mm, tie diameters 12/32 mm,
// damping 8 % (SLV) and 10 % (SLC, the value Circ. 7/2019 §C8.7.1 suggests),
// finite strength for the three mechanism families, linear and non-linear
// analysis, PGA checks at SLD, SLV and the two non-linear states.
void DefaultCriteria(model::AnalysisOptions &options);

// A typed number: "." or "," as the decimal separator, optional sign and
// surrounding blanks; nothing else. Empty when the text is not a number.
std::optional<float> ParseCriteriaNumber(const std::string &text);

// value rounded half away from zero to `decimals` (0 or 2) decimals, with
// decimalSeparator in place of ".".
std::string FormatCriteriaNumber(float value, int decimals, char decimalSeparator);

// The largest wall number the tie-force walls accept: PanelCount, plus 1
// with a gable (RoofKind 2).
int TopWallNumber(int panelCount, int roofKind);

struct CriteriaCheck {
    bool Checked = false;  // false: the item has no check, leave it as typed
    bool Accepted = false; // Checked and the value passed
    std::string Text;      // Checked: the accepted value rewritten, or the stored value put back
};

// The check of one typed value by item id. Dampings must lie in their rows
// of the range table (> 0 and at most 100 %), the plate and diameter limits
// must be numbers > 0; the wall numbers whole numbers from 0
// to TopWallNumber (a typed 1.6 becomes 2); the tie multiplier a number >= 0.
// A refused value gives back the stored option of that item.
CriteriaCheck CheckCriteriaValue(int itemId, const std::string &typed,
                                 const model::AnalysisOptions &stored, int panelCount, int roofKind,
                                 char decimalSeparator);

// The text of the stored option of an item with its display pattern ("0.00",
// or "0" for the wall numbers); empty for an unknown id.
std::string StoredCriteriaText(int itemId, const model::AnalysisOptions &stored,
                               char decimalSeparator);

// What OK does after reading the grids: the upper tie wall is never below
// the lower one, so the two are swapped when they were typed the wrong way.
void OrderTieWalls(model::AnalysisOptions &options);

} // namespace ui
