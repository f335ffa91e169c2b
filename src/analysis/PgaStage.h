#pragma once
// The activation-PGA stage of the mechanism routines: what every family runs
// last on a record with a positive a0*, and the capacity ground accelerations
// that follow from it.

#include "analysis/AnalysisContext.h"

#include <functional>

namespace pga
{
class PgaSteps;
}

namespace analysis
{

// The stage run on one record; empty: the program has no PGA search (the
// capacity ground accelerations then come from CapacityAg).
using MechanismPgaStage = std::function<void(MechResult &)>;

// Activation PGA and return period of `mech` (pga::MechanismPga) on the
// context's seismic state, with the library's rows kept in `steps`. Runs
// after the linear and non-linear demands and their ratios: a check whose
// ratio at height is above 0 reports a verdict there, and its search then
// reads the height demand too. Each search's outcome goes to PgaOutcomes:
// its own, or NoValue where the check it answers has no verdict (a ratio at
// ground not above 0, "not computable").
void RunMechanismPga(AnalysisContext &ctx, pga::PgaSteps &steps, MechResult &mech);

// RunMechanismPga bound to the context and the rows.
MechanismPgaStage PgaStageOf(AnalysisContext &ctx, pga::PgaSteps &steps);

// The last stage of a mechanism routine. When a0* > 0: the PGA stage, then
// AgCapacityLinear and AgCapacityNonLinear = the SLV elements of PgaCapacity
// and NlPgaCapacity over S of the SLV set (0 when S is 0); without a stage,
// CapacityAg of the linear and the non-linear check. Otherwise both are 0.
void CapacityGroundAccelerations(AnalysisContext &ctx, const MechanismPgaStage &pga,
                                 MechResult &mech);

// The checks that close a bending mechanism once its record holds α0, a0*
// and its capacity curve: the non-linear check (α0 > 0), the linear demands
// at `linearZ` and the non-linear demands at `nonLinearZ` (each fault
// reported once as the seismic-data error), the acceleration ratios over a0*,
// then CapacityGroundAccelerations.
void FinishBendingChecks(AnalysisContext &ctx, const MechanismPgaStage &pga, float linearZ,
                         float nonLinearZ, MechResult &mech);

} // namespace analysis
