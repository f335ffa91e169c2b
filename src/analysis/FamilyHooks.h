#pragma once
// The mechanism family of the analysis run that the program does not have
// yet, vertical bending: a named hook the driver calls in its place in the
// run; today it does nothing. When it lands, its RunVerticalBendingChecks
// replaces the hook here.

#include "analysis/AnalysisContext.h"

#include <cstdint>

namespace analysis
{

// Vertical-bending family. Hook: does nothing yet.
void RunVerticalBendingChecksHook(AnalysisContext &ctx);

// The block of storeys whose mechanism sets the tie-force multiplier, from the
// criteria's upper and lower wall numbers (counted from 1, rounded to the
// nearest integer): first = lower - 1, last = upper - 1. A wall number above
// the storey count is taken as the top storey, so the block never reaches
// past the panels; false when either number is not above 0, when there is no
// storey, or when the lower wall lies above the (limited) upper one.
bool TieMultiplierBlock(float upperWall, float lowerWall, std::int16_t panelCount,
                        std::int16_t &first, std::int16_t &last);

} // namespace analysis
