#pragma once
// A helper of the tie-rod run that the criteria check shares.

#include <cstdint>

namespace analysis
{

// The block of storeys whose mechanism sets the tie-force multiplier, from the
// criteria's upper and lower wall numbers (counted from 1, rounded to the
// nearest integer): first = lower - 1, last = upper - 1. A wall number above
// the storey count is taken as the top storey, so the block never reaches
// past the panels; false when either number is not above 0, when there is no
// storey, or when the lower wall lies above the (limited) upper one.
bool TieMultiplierBlock(float upperWall, float lowerWall, std::int16_t panelCount,
                        std::int16_t &first, std::int16_t &last);

} // namespace analysis
