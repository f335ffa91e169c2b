#include "analysis/FamilyHooks.h"

#include <cmath>

namespace analysis
{

bool TieMultiplierBlock(float upperWall, float lowerWall, std::int16_t panelCount,
                        std::int16_t &first, std::int16_t &last)
{
    if (panelCount < 1 || !std::isfinite(upperWall) || !std::isfinite(lowerWall))
        return false;
    // Rounded to the nearest integer as the criteria dialog shows them; a
    // value beyond the 16-bit range is just "above the storey count".
    const double upper = std::nearbyint(static_cast<double>(upperWall));
    const double lower = std::nearbyint(static_cast<double>(lowerWall));
    if (!(upper > 0) || !(lower > 0))
        return false;
    const double limitedUpper = upper > panelCount ? panelCount : upper;
    if (lower > limitedUpper)
        return false;
    first = static_cast<std::int16_t>(lower - 1);
    last = static_cast<std::int16_t>(limitedUpper - 1);
    return true;
}

} // namespace analysis
