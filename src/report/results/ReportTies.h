#pragma once
// The tie-rods the tie-rod and anchor-plate sections of the report list, in
// their order: the storey panels bottom-up, each panel's tie-rods in the
// order they were placed, then the gable's.

#include "report/ReportContext.h"

#include <string>
#include <string_view>
#include <vector>

namespace report
{

struct ListedTie {
    int Panel = 0; // 0-based storey panel; PanelCount for the gable
    int Index = 0; // 0-based position in its panel's (or the gable's) list
    bool Gable = false;
    const model::TieRecord *Tie = nullptr;
};

// Every tie-rod of panels 0..PanelCount-1, then, when withGable is true,
// every tie-rod of the gable panel. A count larger than the list it counts
// (panels or tie-rods) is a ReportError: the model lost its invariant.
std::vector<ListedTie> ReportTies(const ReportContext &ctx, bool withGable);

// "\keepn " + prefix + where + " Tir." + (index + 1) + ":  " + name + "\par":
// the plain text that heads a tie block (no run of its own), kept on the
// page of the block's first line; the name is escaped.
std::string TieHeading(std::string_view prefix, std::string_view where, int index,
                       std::string_view name);

} // namespace report
