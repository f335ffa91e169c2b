#pragma once
// The PGA and return-period comparison of the report, the form used with
// the Italian-code input: for every limit state chosen for the comparison
// (Options.PgaStateFlags element equal to 1, in the order SLO, SLD, SLV,
// SLC of the linear check when AnalysisKind is 0 or 1, then SLV and SLC of
// the non-linear check when it is 0 or 2) the placeholders of its PGA and
// return-period charts ("$immPGA"s"$ $immTR"s"$") with their caption, then
// for every mechanism the site's PGA [g] and return period [years], the PGA
// and return period at which the mechanism activates and the two ratios
// capacity over demand. Numbers only: no verdict, no colour. A value that
// is not finite (a failed search) shows the not-computable word.
//
// The title is Italian in both languages. Each limit state written takes
// two figure numbers (ctx.FigureCounter N and N + 1) and leaves the counter
// at N + 2; past 32767 a ReportError. When no limit state is written (every
// switch off, or on only for states the analysis kind leaves out) the
// chapter is not written at all: nothing, not even its title, and the
// counter stays as it was.

#include "report/ReportContext.h"

#include <string>

namespace report
{

std::string WritePgaComparison(ReportContext &ctx);

} // namespace report
