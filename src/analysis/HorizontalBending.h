#pragma once
// Out-of-plane horizontal bending of a strip between two side walls
// (Circolare 2019 §C8.7.1, local mechanisms): the top band of the strip, of
// depth WedgeHeight, works as a horizontal arch between the side walls and
// breaks into two triangular blocks that turn about vertical axes at the
// side walls and meet at a vertical hinge line. Held back by the arch thrust
// and the strip's tie-rods, pushed by the roof thrust.
//
// Lengths m, forces kN, works kN·m per unit rotation; g = 9.806.

#include "analysis/AnalysisContext.h"
#include "analysis/PgaStage.h"

#include <cstdint>

namespace analysis
{

// Messages of the routine (fixed Italian texts, title "Veltora").
inline constexpr const char *HorizontalThrustErrorText =
    "Forza Stabilizzante per la flessione orizzontale non corretto!\r\n"
    "Controllare di dati delle pareti di ammorsamento";
inline constexpr const char *HorizontalNoConvergenceText =
    "Mancata convergenza Flessione Orizzontale... controllare i dati";

// Hinge positions tried along a strip: x1 = k·L/500 (L/500 rounded to four
// decimals), k = 1 .. 497.
inline constexpr int HorizontalHingeTrials = 497;

// One horizontal-bending mechanism of bending strip `strip` into `mech`: the
// arch thrust (StripWedges for a strip not confined, StripSpandrel for a
// confined one), the hinge position with the smallest positive multiplier
// (the first of equal ones), its capacity curve from rotation 0, the
// non-linear check, demands, ratios and the PGA stage; kind 8.
// A thrust below 0.00001 kN shows HorizontalThrustErrorText (error icon)
// and a strip without a valid position HorizontalNoConvergenceText
// (warning); both leave Alpha0 0. Positions that leave block 2 without
// length (short strips) are skipped. A strip without length, thickness,
// unit weight, confidence factor or building height (or with the
// finite-strength option and a zero strength) gives no mechanism (Alpha0 0),
// as does a capacity curve that does not end within a quarter turn.
void CalcHorizontalBending(AnalysisContext &ctx, std::int16_t strip, MechResult &mech,
                           const MechanismPgaStage &pga = {});

// Every bending strip with a wedge height, two side walls and no ring beam,
// in list order: one record and one progress line each.
void RunHorizontalBendingChecks(AnalysisContext &ctx, const MechanismPgaStage &pga = {});

} // namespace analysis
