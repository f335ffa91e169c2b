#pragma once
// The anchor-plate section of the report ("Verifiche sui Capochiave",
// English "Checks Capochiave"): for every tie-rod of the wall, whatever its
// kind (storey panels bottom-up, then every tie-rod the gable panel holds,
// whatever the roof), the design bending moment [kN·mm] and shear [kN] of
// its anchor plate and the two Von Mises ratios of the plate, as the tie
// run of the analysis left them. Numbers only: no verdict, no colour, no
// arithmetic; a value that is not finite shows the not-computable word.
//
// Headings are "Tirante Par.<n> Tir.<j>:  <name>" in both languages; the
// gable's tie-rods take n = PanelCount + 1, as if the gable were the storey
// above the top panel.

#include "report/ReportContext.h"

#include <string>

namespace report
{

// The title line alone when the wall has no tie-rod. Changes nothing.
std::string WriteAnchorPlateChecks(const ReportContext &ctx);

} // namespace report
