#pragma once
// Out-of-plane vertical bending of a span of the facade held at its base and
// at its top (Circolare 2019 §C8.7.1, local mechanisms): the span breaks at
// an intermediate horizontal hinge into a lower block turning about the base
// and an upper block turning the other way about the top restraint.
//
// Lengths m, forces kN, works kN·m per unit rotation; g = 9.806.

#include "analysis/AnalysisContext.h"
#include "analysis/PgaStage.h"

#include <cstdint>
#include <vector>

namespace analysis
{

// Message of a span without any valid hinge height (warning, "Veltora").
inline constexpr const char *VerticalNoConvergenceText =
    "Mancata convergenza analisi flessione verticale.. \r\nControllare dati input";

// Cuts tried per search panel at most (its lowest tie height over 1000 apart).
inline constexpr int MaxVerticalCuts = 1000;

// One vertical-bending mechanism of storeys first..last into `mech`; top 1:
// the span ends at the gable's lowest tie-rod (kind 7), else at the lowest
// tie-rod of storey last, or its top. Searches the hinge height with the
// smallest positive multiplier (the lower of equal ones), builds its capacity
// curve from rotation 0, the non-linear check, demands, ratios and PGA
// stage; kind 5 (one storey) or 6. No valid hinge height in a search panel
// shows VerticalNoConvergenceText and ends the routine; trial heights whose
// blocks have no weight or whose geometry divides by zero are skipped. A
// span without building height gives no mechanism (Alpha0 0).
void CalcVerticalBending(AnalysisContext &ctx, std::int16_t first, std::int16_t last,
                         MechResult &mech, std::int16_t top, const MechanismPgaStage &pga = {});

// A span of storeys first..last, ending under the gable when top is 1.
struct VerticalSpan {
    std::int16_t First = 0, Last = 0, Top = 0;
};

// The spans between held levels, bottom-up: a storey whose top is held (ring
// beam, or tie-rods that hold it) or that carries tie-rods ends a span; a span
// with side walls is not tried; the last span may end under a gable held by
// its tie-rods. A ring beam on the gable holds the top storey.
std::vector<VerticalSpan> VerticalBendingSpans(const model::WallModel &wall);

// Appends one record per span of VerticalBendingSpans, bottom-up, analysed
// by CalcVerticalBending on the caller's thread, and logs each span.
void RunVerticalBendingChecks(AnalysisContext &ctx, const MechanismPgaStage &pga = {});

} // namespace analysis
