#pragma once
// The analysis options set by the design-criteria dialog, stored with each
// project. Flags are 16-bit, -1 true and 0 false.

#include <array>
#include <cstdint>

namespace model
{

struct AnalysisOptions {
    std::int16_t FiniteStrengthOverturning = -1;
    std::int16_t FiniteStrengthVerticalBending = -1;
    std::int16_t FiniteStrengthHorizontalBending = -1;
    std::int16_t CheckAnchorPlates = -1;
    float PlateBaseMin = 200, PlateHeightMin = 200; // mm
    float PlateBaseMax = 600, PlateHeightMax = 600; // mm
    float TieDiameterMin = 12, TieDiameterMax = 32; // mm
    float DampingSlv = 8, DampingSlc = 10;          // percent
    std::int16_t AnalysisKind = 0;    // 0 linear and non-linear, 1 linear, 2 non-linear
    std::int16_t NonLinearStates = 0; // 0 SLV and SLC, 1 SLV, 2 SLC
    float TieUpperWall = 0, TieLowerWall = 0;
    float TieForceFactor = 0;
    // 1 on / 0 off: SLO, SLD, SLV, SLC, SLV non-linear, SLC non-linear.
    std::array<std::int16_t, 6> PgaStateFlags{0, 1, 1, 0, 1, 1};
    std::int16_t AdvancedNonLinearOnly = -1;
};

} // namespace model
