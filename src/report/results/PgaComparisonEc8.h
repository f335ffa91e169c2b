#pragma once
// The PGA comparison of the report in the form used with the Eurocode 8
// input, at the life-safety state only: the placeholder "§" of the PGA
// diagram of all mechanisms, then for every mechanism the site PGA
// S × ag of the working SLV set, the PGA S × ag at which its linear and its
// non-linear check reach capacity (as AnalysisKind asks) and the ratios of
// those ground accelerations to ag. No return period, no verdict, no
// caption; the figure counter is not touched. The title is Italian in both
// languages.
//
// It runs beside the per-limit-state form whatever the input in force, so
// it must not fail on an Italian-code project or one without an SLV ag: a
// ratio over an ag of 0 (or any value that is not finite) shows the
// not-computable word.

#include "report/ReportContext.h"

#include <string>

namespace report
{

std::string WritePgaComparisonEc8(const ReportContext &ctx);

} // namespace report
