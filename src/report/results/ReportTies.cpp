#include "report/results/ReportTies.h"

#include "report/RtfRuns.h"

namespace report
{

namespace
{

void AddTies(std::vector<ListedTie> &list, const model::StoreyPanel &panel, int number, bool gable)
{
    if (panel.TieCount > 0 && static_cast<std::size_t>(panel.TieCount) > panel.Ties.size())
        throw ReportError("tie list shorter than its count");
    for (int j = 0; j < panel.TieCount; ++j)
        list.push_back({number, j, gable, &panel.Ties[static_cast<std::size_t>(j)]});
}

} // namespace

std::vector<ListedTie> ReportTies(const ReportContext &ctx, bool withGable)
{
    const model::WallModel &w = ctx.Wall;
    if (w.PanelCount > 0 && static_cast<std::size_t>(w.PanelCount) > w.StoreyPanels.size())
        throw ReportError("panel list shorter than its count");
    std::vector<ListedTie> list;
    for (int i = 0; i < w.PanelCount; ++i)
        AddTies(list, w.StoreyPanels[static_cast<std::size_t>(i)], i, false);
    if (withGable)
        AddTies(list, w.GablePanel, w.PanelCount, true);
    return list;
}

std::string TieHeading(std::string_view prefix, std::string_view where, int index,
                       std::string_view name)
{
    return std::string(prefix) + std::string(where) + " Tir." + std::to_string(index + 1) + ":  " +
           RtfEscape(name) + "\\par";
}

} // namespace report
