#pragma once
// The report chapter on the local mechanisms of the last analysis, or the
// note that takes its place when the analysis found none.
//
// For mechanism k (0-based, shown as k + 1): heading with its name, the
// placeholder of its 3-D view ("$immCin"k"$"), eight kinematic quantities
// (activation level, psi(z), overturning and stabilising moments, alpha0,
// a0* in g, M*, e*), then
//   AnalysisKind 0 or 1: the linear checks at SLD and SLV;
//   AnalysisKind 0 or 2: the non-linear check at SLD, then at SLV
//     (NonLinearStates 0 or 1) and at SLC (NonLinearStates 0 or 2 with an
//     SLC spectrum), each of these two followed by the placeholder of its
//     capacity-demand chart ("$immADRSV"k"$", "$immADRSC"k"$").
// Accelerations kept in m/s² are shown in g. Ratios are demand over capacity.
// Each check block's lines, values and verdicts, are kept together
// (KeptTogether): a page break never parts a verdict from the ratios it
// judges.

#include "report/ReportContext.h"

#include <string>

namespace report
{

// The chapter. A failure while it is built (a count larger than the records
// kept) shows "Impossibile Generare Cinematismi" and returns an empty text.
std::string WriteMechanismResults(ReportContext &ctx);

// The note written when the analysis found no mechanism; Italian in both
// languages.
std::string WriteNoMechanismNote(ReportContext &ctx);

// The linear check blocks at SLD and SLV of one mechanism.
std::string WriteLinearChecks(const ReportContext &ctx, const analysis::MechResult &m);

// The non-linear check blocks of mechanism k, with their chart placeholders.
std::string WriteNonLinearChecks(const ReportContext &ctx, const analysis::MechResult &m, int k);

// The acceleration check of SLD or SLV: block title, site ag, demand at
// ground and at height (in g), the two ratios and the two verdicts. The
// non-linear SLD block is the linear SLD block under its own title.
enum class AccelerationCheck { LinearSld, LinearSlv, NonLinearSld };
std::string AccelerationCheckBlock(const ReportContext &ctx, const analysis::MechResult &m,
                                   AccelerationCheck check);

} // namespace report
