#pragma once
// The mechanism scene: every storey panel (or bending strip) and the gable
// drawn for the current mechanism of the results, by its kind:
//   0-3 overturning: the panels from the first one up, and the gable, turned
//       by 20° about the outer edge of the first panel's base;
//   5, 6 vertical bending: the panels of the span in up to three groups
//       turned by the rotations of the two-block chain, the gable at rest;
//   7 vertical bending up to the gable: as 5 and 6 with the upper hinge at
//       the gable's lowest tie, and the gable split there and turned with
//       the upper block;
//   8 horizontal bending: no storey panel; the mechanism's strip cut along
//       its crack lines and the other strips at rest.
// When the rotations of a bending chain cannot be found the blocks are drawn
// at rest.

#include "analysis/MechResult.h"
#include "model/ModelState.h"
#include "view/DrawFrame.h"
#include "view/SceneSink.h"

namespace view
{

void DrawMechanismScene(SceneSink &sink, const DrawFrame &f, const model::WallModel &wall,
                        const analysis::AnalysisState &analysis);

} // namespace view
