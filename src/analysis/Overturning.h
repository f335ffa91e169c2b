#pragma once
// Out-of-plane overturning of the facade wall (local mechanisms, Circolare
// 2019 §C8.7.1): a block of storey panels from a first storey up to the
// top of the wall, or the gable alone, rotating as one rigid body about a
// horizontal hinge at the outer edge of its base. Linear kinematic analysis
// (α0, M*, e*, a0*), name and kind of the mechanism, and in the verification
// mode its capacity curve, non-linear check, demands and capacity ground
// accelerations.
//
// Lengths m, forces kN, moments kN·m; g = 9.806.

#include <cstdint>
#include <functional>

#include "analysis/AnalysisContext.h"
#include "analysis/PgaStage.h"

namespace analysis
{

enum OverturningMode : std::int16_t {
    OverturningVerify = 0,    // full verification of a mechanism record
    OverturningTieDesign = 1, // moment the tie-rods of the block must supply
    OverturningTieFactor = 2, // collapse multiplier asked of every mechanism
};

// One overturning mechanism of storeys first..last (both PanelCount and
// gableFlag 1 for the gable) into `mech`.
// Mode 0 fills the record completely; mode 1 stores in requiredMoment the
// moment [kN·m about the hinge] that the block's restraints must supply
// without its existing tie-rods, and writes the first panel's DesignAlpha;
// mode 2 sets TieForceMultiplier, when still 0, to the multiplier the SLV
// demand requires. A storey block reaching above the top storey is taken up
// to the top storey.
// Returns false when the block cannot be analysed (no storey in range, a
// block without weight or without overturning moment, a zero height, a zero
// confidence factor or strength, a zero building height (or height below the
// gable) under a raised block, or a capacity curve that does not end within a
// quarter turn): the record then
// keeps Alpha0 = 0, its name and kind, and requiredMoment and the model stay
// unchanged.
bool CalcOverturning(AnalysisContext &ctx, std::int16_t first, std::int16_t last, MechResult &mech,
                     std::int16_t gableFlag, std::int16_t mode, float &requiredMoment,
                     const MechanismPgaStage &pga = {});

// The overturning family of an analysis run: the gable (unless held by a
// ring beam, which suppresses every overturning), then the blocks from each
// storey s = top .. 0 up to the top storey, stopping at the first storey held
// by a ring beam. One record appended and one progress line per mechanism.
void RunOverturningChecks(AnalysisContext &ctx, const MechanismPgaStage &pga = {});

} // namespace analysis
