#include "report/ReportComposer.h"

#include "model/ModelTotals.h"
#include "model/TextCodec.h"
#include "report/FrontChapters.h"
#include "report/RtfRuns.h"
#include "report/WallChapters.h"
#include "report/results/MechanismResults.h"
#include "report/results/RingBeamReactions.h"

namespace report
{

namespace
{

void Append(std::string &body, const ResultChapters::Writer &writer, ReportContext &ctx)
{
    if (writer)
        body += writer(ctx);
}

} // namespace

ResultChapters DefaultResultChapters()
{
    ResultChapters c;
    c.RingBeamReactions = WriteRingBeamReactions;
    c.MechanismResults = WriteMechanismResults;
    c.NoMechanismNote = WriteNoMechanismNote;
    return c;
}

std::string ComposeReportRtf(ReportContext &ctx)
{
    return ComposeReportRtf(ctx, DefaultResultChapters());
}

std::string ComposeReportRtf(ReportContext &ctx, const ResultChapters &chapters)
{
    ctx.FigureCounter = 1;
    std::string body = RtfHeader();
    std::string errorText;
    try {
        body += WriteNormativeReference(ctx);
        errorText = "Error Azione Sismica Relazione";
        body += WriteSeismicAction(ctx);
        body += WriteDesignCriteria(ctx);
        errorText = "Error Geometria Relazione";
        body += WriteWallsGeometry(ctx);
        errorText = "Error Tiranti Relazione";
        const model::WallModel &wall = ctx.Wall;
        if (model::CountTies(wall, 2, ctx.Dialogs) > 0)
            Append(body, chapters.RingBeamReactions, ctx);
        const analysis::AnalysisState &a = ctx.Analysis;
        if (a.MechCount > 0) {
            if (model::CountTies(wall, 1, ctx.Dialogs) + model::CountTies(wall, 0, ctx.Dialogs) >
                0) {
                Append(body, chapters.TieRodChapter, ctx);
                body += "\\par";
                if (ctx.Options.CheckAnchorPlates != 0) {
                    Append(body, chapters.AnchorPlateChecks, ctx);
                    body += "\\par";
                }
            }
            errorText = "Error Cinematismi Relazione";
            Append(body, chapters.MechanismResults, ctx);
            errorText = "Error PGA Relazione";
            Append(body,
                   ctx.Seismic.Ec8Active != 0 ? chapters.PgaComparisonEc8 : chapters.PgaComparison,
                   ctx);
        }
        if (a.MechCount == 0 && a.NoMechanismFound != 0)
            Append(body, chapters.NoMechanismNote, ctx);
        body += RtfFooter();
    } catch (const std::exception &) {
        ctx.Dialogs.Message(ReportTitle, errorText, model::MsgIcon::None, model::MsgButtons::Ok);
    }
    return model::Utf8ToCp1252(body);
}

} // namespace report
