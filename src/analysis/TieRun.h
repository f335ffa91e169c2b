#pragma once
// Tie-rod design and verification run, before the mechanism families: the
// horizontal force that the top restraint (tie-rods or ring beam) of every
// storey panel and of the gable must take for the overturning mechanisms
// starting there to reach the SLV demand; its share among the panel's
// tie-rods; the diameter and anchor plate of the tie-rods to design; their
// capacities and plate checks; and whether the panel's tie-rods hold its top.
//
// Forces kN, moments kN·m, heights m, diameters and plates mm.

#include "analysis/AnalysisContext.h"

namespace model
{
struct StoreyPanel;
struct AnalysisOptions;
} // namespace model

namespace analysis
{

// Passes of the diameter search before it gives up (the diameter grows by
// 2 mm per failing tie-rod and pass).
inline constexpr int MaxDiameterPasses = 1000;

// Messages of a diameter search that cannot end (a steel strength of 0, or a
// force no bar can take): a storey panel, followed by its number from 1; the
// gable.
inline constexpr const char *TieDesignFailureText =
    "Impossibile dimensionare le catene della parete ";
inline constexpr const char *GableTieDesignFailureText =
    "Impossibile dimensionare le catene del timpano";

// The run: progress line, TieForceMultiplier from the criteria (the mechanism
// of the criteria's wall block when both its wall numbers are set and the
// factor is 0), the gable's and then each storey's required force from the
// top down (each restraint above relieves the mechanisms below once, at its
// lever arm), then DistributeTieForces on every panel with tie-rods.
void RunTieChecks(AnalysisContext &ctx);

// Shares the panel's RequiredTieForce among its tie-rods by stiffness (in
// equal parts when no tie-rod has a stiffness), sizes the tie-rods to design
// (one diameter for all of them, from TieDiameterMin up in 2 mm steps until
// each takes pretension plus share below its yield force; the smallest plate
// from PlateBaseMin whose punching and bearing take that force, at most
// PlateBaseMax), refreshes their capacities and plate checks, and sets
// TiesRestrain when the reserve Σ(DesignForceLimit − Pretension), each
// tie-rod counted once, exceeds the required force. Returns false, with
// TiesRestrain false, when the diameter search gives up.
bool DistributeTieForces(model::StoreyPanel &panel, const model::AnalysisOptions &options);

} // namespace analysis
