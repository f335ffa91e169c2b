/*
 * Lists the stored restraint forces of the storey panels and then of the gable, computing nothing
 * itself. The title and the closing paragraph are written even if no panel qualifies.
 */
#include "report/results/RingBeamReactions.h"

#include "report/results/ResultLines.h"

namespace report
{

std::string WriteRingBeamReactions(ReportContext &ctx)
{
    std::string s = ChapterTitleLine("Sforzo assorbito dai cordoli o vincoli in testa alle pareti",
                                     TitleEnd::PlainRun) +
                    BlankRun(22, 1, 1) + "\\par ";
    const bool ita = ctx.Italian();
    const int count = ctx.Wall.PanelCount;
    for (int i = 0; i < count; ++i) {
        const model::StoreyPanel &panel = PanelAt(ctx, i);
        // Skipped panels still use up their number: with only panels 0 and 2 flagged, the lines
        // read n°1 and n°3.
        if (panel.RingBeam != -1)
            continue;
        s += ValueLine(std::string(ita ? "Reazione cordolo/vincolo della parete n°"
                                       : "Constraint reaction of wall n°") +
                           std::to_string(i + 1) + ": ",
                       Quantity(ctx, panel.RequiredTieForce, "0.00", " [kN]"));
    }
    // The gable is held apart from the counted panels, so the loop never reaches it.
    const model::StoreyPanel &gable = ctx.Wall.GablePanel;
    if (gable.RingBeam == -1)
        s += ValueLine(ita ? "Reazione cordolo/vincolo timpano: "
                           : "Constraint reaction cover wall : ",
                       Quantity(ctx, gable.RequiredTieForce, "0.00", " [kN]"));
    return s + " \\par";
}

} // namespace report
