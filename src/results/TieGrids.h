#pragma once
// The four grids of the tie-rod results window, as data: the ties the
// analysis verifies (kind 0 existing, 1 new to verify), the ties it designs
// (kind 2), the forces taken by the ring beams that hold the tops of the
// storey panels, and the anchor-plate checks of every tie.
//
// Nothing is computed here beyond the quotients shown: every value is a
// result the tie-rod run stored in the model. With N_Ed = Pretension +
// AssignedForce (kN, single precision):
//  - a ratio cell is N_Ed / capacity, "0.00", blue below 1 and red from 1
//    (a ratio of exactly 1 fails); a capacity of 0 leaves no quotient: the
//    cell reads "N.D." in red, since a tie that can take nothing does not
//    hold;
//  - the verdict is "Verificato" (blue) when N_Ed / DesignForceLimit < 1,
//    else "Non Verificato" (red), in both languages;
//  - a rigid anchor plate has no bending check: "-" in black;
//  - the anchor-plate verdict needs both stored Von Mises ratios below 1,
//    compared as stored, not as shown ("1.000" may still pass).
// The gable's ties and ring beam are listed after the storeys' only when
// RoofKind is 2. Numbers carry the user's decimal separator.

#include "model/AnalysisOptions.h"
#include "model/ModelState.h"
#include "results/CheckGrids.h"
#include "texts/UiTexts.h"

#include <string>
#include <vector>

namespace model
{
class UserDialogs;
}

namespace results
{

// One grid: the titles of its columns and its data rows, each with one cell
// per column.
struct TieGrid {
    std::vector<std::string> Columns;
    std::vector<std::vector<GridCell>> Rows;
};

struct TieGrids {
    TieGrid VerifiedTies; // 8 columns: tie, N_Ed, bearing, punching, yield, plate, verdict, alf
    TieGrid DesignedTies; // 10 columns: tie, N_Ed, plate base, diameter, then as above
    TieGrid RingBeams;    // 3 columns: ring beam, force taken, alf
    TieGrid AnchorPlates; // 6 columns: tie, M_Ed [kN·mm], V_Ed [kN], ratio M, ratio V, verdict
    // CheckAnchorPlates: when false the anchor-plate rows are blank and the
    // window takes no input on that grid.
    bool AnchorPlatesChecked = false;
};

struct TieGridInputs {
    const model::WallModel &Wall;
    const model::AnalysisOptions &Options; // CheckAnchorPlates, TieDiameterMax
    const texts::UiTexts &Texts;           // the four grid headers
    char DecimalSeparator = '.';
    model::UserDialogs &Dialogs; // a tie count beyond range is told here
};

// The grids of the window. Each grid has as many rows as CountTies gives
// (verified: mode 0; designed: mode 1; ring beams: mode 2; anchor plates:
// modes 0 and 1): after a failed count a grid holds fewer rows than items,
// and the items past its last row are left out.
TieGrids TieResultGrids(const TieGridInputs &in);

// The column titles of a header text: its "|"-separated segments, blanks kept.
std::vector<std::string> HeaderColumns(const std::string &header);

} // namespace results
