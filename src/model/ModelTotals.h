#pragma once
// Counts over the whole wall and its overall size for the view scales.

#include "model/ModelState.h"

namespace model
{

class UserDialogs;

// Sums over the storey panels (not the gable). A total beyond the 16-bit
// range shows "Impossibile individuare Num Amm" (side walls) or
// "Impossibile individuare Num Aper" (openings, floor slabs) and gives 0.
std::int16_t CountSideWalls(const WallModel &model, UserDialogs &dialogs);
std::int16_t CountOpenings(const WallModel &model, UserDialogs &dialogs);
// Storey panels that carry a floor (HalfFloorLength > 0).
std::int16_t CountFloorSlabs(const WallModel &model, UserDialogs &dialogs);

enum class TieCountMode : std::int16_t { ToVerify = 0, ToDesign = 1, HeldPanels = 2 };

// Over the ties of the storey panels, and of the gable when RoofKind is 2:
// ties to verify (TieKind 0 or 1), ties to design (TieKind 2), or panels
// held at the top by a ring beam (the gable's counting with RoofKind 2).
// Other modes: 0. Overflow: "Impossibile individuare Num Tir" and 0.
std::int16_t CountTies(const WallModel &model, std::int16_t mode, UserDialogs &dialogs);

// Mode 0: openings of the storey panels; mode 1: ties of the storey panels
// plus the gable's ties whatever RoofKind is; other modes 0. For the count
// lines of the project file.
std::int16_t CountPanelItems(const WallModel &model, std::int16_t mode);

// Model size for the view scales [m].
struct Extents {
    float Width = 0;    // the bottom panel's width, at least 4.0
    float Depth = 0;    // largest half floor length or tie length
    float Height = 0;   // storeys, plus the gable or the rise of a pitched roof
    float Diagonal = 0; // √(Depth² + Height²)
};
Extents ModelExtents(const WallModel &model);

} // namespace model
