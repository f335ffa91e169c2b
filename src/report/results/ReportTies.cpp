/*
 * Flattens the tie-rods of the storey panels and the gable into one ordered list, and builds the
 * heading line of a tie block.
 */
#include "report/results/ReportTies.h"

#include "report/RtfRuns.h"

namespace report
{

namespace
{

// Entries hold pointers to the tie records, not copies, so the list must not be used after the
// panel's ties change or go away.
void AddTies(std::vector<ListedTie> &list, const model::StoreyPanel &panel, int number, bool gable)
{
    for (int j = 0; j < panel.TieCount; ++j)
        list.push_back({number, j, gable, &ItemAt(panel.Ties, j)});
}

} // namespace

std::vector<ListedTie> ReportTies(const ReportContext &ctx, bool withGable)
{
    std::vector<ListedTie> list;
    for (int i = 0; i < ctx.Wall.PanelCount; ++i)
        AddTies(list, PanelAt(ctx, i), i, false);
    if (withGable)
        AddTies(list, ctx.Wall.GablePanel, ctx.Wall.PanelCount, true);
    return list;
}

std::string TieHeading(std::string_view prefix, std::string_view where, int index,
                       std::string_view name)
{
    return "\\keepn " + std::string(prefix) + std::string(where) + " Tir." +
           std::to_string(index + 1) + ":  " + RtfEscape(name) + "\\par";
}

} // namespace report
