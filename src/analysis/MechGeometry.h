#pragma once
// Geometric questions about a mechanism and the panel pieces it cuts.

#include "analysis/MechResult.h"
#include "model/Records.h"

namespace analysis
{

// True when the hinge of the mechanism lies at or beyond the first
// coordinate of the second, third and fourth corner of the segment.
bool InRange(const model::ClippedOpening &segment, const MechResult &mechanism);

} // namespace analysis
