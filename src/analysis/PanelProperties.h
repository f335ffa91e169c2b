#pragma once
// Derived data of a storey panel or of the roof panel, recomputed before
// every analysis: net area and centroid, self-weight, floor and line loads,
// tie-rod heights and capacities, and the wedges and floor loads of the side
// walls; with the consistency checks that refuse a panel.
//
// Lengths m, forces kN, line loads kN/m, floor loads kN/m², strengths kN/m².

#include "model/AnalysisOptions.h"
#include "model/ModelState.h"

#include <vector>

namespace model
{
class UserDialogs;
}

namespace analysis
{

// Computes the derived fields of `panel` by its ShapeKind (0 storey
// rectangle, 1 pitched roof, 2 gable) and returns whether it is consistent:
// - rectangle: false when the net area (gross less openings) is not above 0
//   (no message: the caller names the panel), or when a side wall is outside
//   the panel or has no wedge area ("Incongruenza pareti ortogonali");
// - rectangle and gable: false when Fcd is 0 ("Incongruenza Materiale!
//   Controllare resistenza"); a pitched roof never fails.
// A gable copies the masonry record of the top storey of `model` (panel may
// be model.GablePanel itself). Fields computed before a failure keep their
// new values. Every tie-rod of the panel gets its capacities (CalcTieCapacity).
bool CalcPanelProperties(model::StoreyPanel &panel, const model::WallModel &model,
                         const model::AnalysisOptions &options, model::UserDialogs &dialogs);

// Wedge weight, centroid, floor share and floor load of every side wall;
// false at the first side wall with X outside 0 .. Width or with a wedge
// area not above 0 (the side walls before it keep their new values).
// Tributary spans follow the stored order (ascending X after any edit).
bool CheckSideWalls(model::StoreyPanel &panel);

// Mean and lowest height above the panel base of ties 0 .. count - 1; called
// only with count > 0.
float TieMean(const std::vector<model::TieRecord> &ties, int count);
float TieMin(const std::vector<model::TieRecord> &ties, int count);

} // namespace analysis
