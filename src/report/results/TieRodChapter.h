#pragma once
// The tie-rod chapter of the report: the checks of the tie-rods to verify
// (existing ones and new ones to verify, TieKind 0 and 1), then the design
// of the new tie-rods to design (TieKind 2), each section with its title
// only when it has a tie-rod to list. Storey panels come bottom-up, the
// gable's tie-rods last and only for a gable (RoofKind 2); a tie-rod keeps
// its number in its panel's list whether or not the ones before it are
// listed.
//
// Every tie block shows the design axial force N_Ed = pretension + the
// tie's share of its panel's restraint force, its resisting forces (bar
// yielding, punching and crushing of the masonry under the plate and, in the
// Italian text for a plate that is not rigid, plate yielding) and N_Ed over
// each of them; a design block also shows the chosen plate size and bar
// diameter. The ratios are numbers only: no verdict word, no colour.
//
// A ratio whose resisting force is 0, or whose quotient or N_Ed overflows,
// cannot be written: a ReportError, and the composer drops the chapter. A
// stored value that is not finite is shown as the not-computable word, as
// is a ratio formed from one.

#include "report/ReportContext.h"

#include <string>

namespace report
{

// Both sections, in the language of the report; empty when there is no tie
// to verify or to design. Changes nothing.
std::string WriteTieRodChapter(const ReportContext &ctx);

} // namespace report
