#pragma once
// Weights and centroid heights of the parts of a storey panel (or of the
// gable) below and above a horizontal cut, net of the openings, and the
// inward shift of a hinge under a finite compressive strength: what the
// vertical bending mechanism needs at every trial height of its hinge.
// Heights from the base of the panel cut; weights kN.

#include "model/ModelState.h"

#include <cstdint>

namespace analysis
{

struct CutWeights {
    float Below = 0, Above = 0;                 // kN
    float CentroidBelow = 0, CentroidAbove = 0; // m
};

// The part below the cut (0 < cut < LowestTieHeight) and the part above it:
// up to the top when the panel has no tie-rod (LowestTieHeight equal to
// Height), else the band up to the lowest tie-rod. False when a part has no
// net area (openings across the whole length), so no centroid.
bool PanelCutWeights(float cut, const model::StoreyPanel &panel, CutWeights &out);

// The same for the gable, whose width narrows linearly to its ridge; its
// openings are not considered. wholeTop 1: the part above is all the gable
// above the cut; otherwise the band up to the gable's lowest tie-rod. False
// for a gable without height.
bool TrapezoidCutWeights(float cut, const model::StoreyPanel &gable, std::int16_t wholeTop,
                         CutWeights &out);

// Height above side a of the centroid of a trapezoid with parallel sides a and
// b and height h: (2b + a)/(b + a)·h/3 (0 when a + b is 0).
float TrapezoidCentroid(float a, float b, float h);

// Depth [m] of the compressed zone at the intermediate hinge of a span ending
// at storey j with its hinge in storey k (PanelCount: the gable): the loads
// carried by storeys k..j (and the roof above the top storey) plus n0 [kN],
// over a triangular stress block of peak Fcd along the panel's width. False
// when that panel has no strength or width.
bool HingeOffset(float n0, std::int16_t k, std::int16_t j, const model::WallModel &wall,
                 float &offset);

} // namespace analysis
