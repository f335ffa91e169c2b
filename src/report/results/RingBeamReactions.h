#pragma once
// The report section on the force that the ring beam (or another restraint
// at the head of the wall) of each storey panel and of the gable must take,
// as the tie run of the analysis left it in StoreyPanel::RequiredTieForce
// [kN]. A line for every storey panel whose ring-beam flag is -1, bottom
// first, numbered from 1, then one for the gable when its own flag is -1.
// The title is Italian in both languages.

#include "report/ReportContext.h"

#include <string>

namespace report
{

std::string WriteRingBeamReactions(ReportContext &ctx);

} // namespace report
