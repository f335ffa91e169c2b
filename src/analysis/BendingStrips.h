#pragma once
// Vertical strips of the storey panels between consecutive side walls, the
// walls that horizontal bending is checked on. Rebuilt by every
// pre-processing from the panels as they then are; never saved.

#include "model/ModelState.h"

namespace analysis
{

// Rebuilds model.BendingStrips / StripCount from the storey panels 0 ..
// PanelCount - 1: a panel with two or more side walls is cut at its side
// walls (left to right), every other panel is copied whole. The strips of one
// panel are contiguous, panels bottom-up. BendingStrips then holds
// StripCount + 1 records, the last a zeroed spare. Sorts the side walls of
// the cut panels in the model itself.
void BuildBendingStripList(model::WallModel &model);

// Sorts the panel's side walls and appends its strips to model.BendingStrips.
void BuildBendingStrips(model::WallModel &model, model::StoreyPanel &panel);

// Sorts panel.SideWalls by X ascending, in place; equal X keep their order.
void SortSideWalls(model::StoreyPanel &panel);

// The strip of panel between a and b (m along the panel, 0 <= a <= b <=
// Width): width b - a, left end CoplanarOffset + a, floor loads, line-load
// total and roof thrust in proportion to its width, the openings that meet it
// shifted and cut at its ends, the tie-rods with a <= X <= b and the side
// walls standing exactly at a or at b. Every other field is the panel's.
model::StoreyPanel SlicePanel(const model::StoreyPanel &panel, float a, float b);

} // namespace analysis
