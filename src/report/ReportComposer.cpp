/*
 * Joins the chapters into one UTF-8 string, then converts and lays it out as a whole. The result
 * chapters are reached through a table of hooks, so a caller can replace or leave out single ones
 * while the order stays fixed here. Chapters share the context and its figure counter, which makes
 * their order decide the caption numbers.
 */
#include "report/ReportComposer.h"

#include "report/ParagraphLayout.h"

#include "model/ModelTotals.h"
#include "model/TextCodec.h"
#include "report/FrontChapters.h"
#include "report/RtfRuns.h"
#include "report/WallChapters.h"
#include "report/results/AnchorPlateChecks.h"
#include "report/results/MechanismResults.h"
#include "report/results/PgaComparison.h"
#include "report/results/PgaComparisonEc8.h"
#include "report/results/RingBeamReactions.h"
#include "report/results/TieRodChapter.h"

namespace report
{

namespace
{

std::string Run(const ResultChapters::Writer &writer, ReportContext &ctx)
{
    // Calling an empty std::function throws std::bad_function_call, which would end the report; an
    // unset hook gives an empty string instead.
    return writer ? writer(ctx) : std::string();
}

void Append(std::string &body, const ResultChapters::Writer &writer, ReportContext &ctx)
{
    body += Run(writer, ctx);
}

} // namespace

ResultChapters DefaultResultChapters()
{
    ResultChapters c;
    c.RingBeamReactions = WriteRingBeamReactions;
    c.MechanismResults = WriteMechanismResults;
    c.NoMechanismNote = WriteNoMechanismNote;
    c.TieRodChapter = WriteTieRodChapter;
    c.AnchorPlateChecks = WriteAnchorPlateChecks;
    c.PgaComparisonEc8 = WritePgaComparisonEc8;
    c.PgaComparison = WritePgaComparison;
    return c;
}

std::string ComposeReportRtf(ReportContext &ctx)
{
    return ComposeReportRtf(ctx, DefaultResultChapters());
}

std::string ComposeReportRtf(ReportContext &ctx, const ResultChapters &chapters)
{
    // Composing again with the same context numbers the figures from 1 again.
    ctx.FigureCounter = 1;
    std::string body = RtfHeader() + RtfPageSetup();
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
        // This test stands outside the MechCount block, so the ring-beam chapter is written even
        // without mechanisms.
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
            // Both forms run, the Eurocode 8 one first, whatever the input in
            // force (so the per-state form numbers its figures either way);
            // the form of the input in force is kept.
            const std::string ec8 = Run(chapters.PgaComparisonEc8, ctx);
            const std::string perState = Run(chapters.PgaComparison, ctx);
            // Added only after both forms have returned: if either throws, neither reaches the
            // body.
            body += ctx.Seismic.Ec8Active != 0 ? ec8 : perState;
        }
        if (a.MechCount == 0 && a.NoMechanismFound != 0)
            Append(body, chapters.NoMechanismNote, ctx);
        body += RtfFooter();
    } catch (const std::exception &) {
        // body lives outside the try, and a chapter is added only once it has returned, so the
        // chapters finished before the failure are still laid out and returned.
        ctx.Dialogs.Message(ReportTitle, errorText, model::MsgIcon::None, model::MsgButtons::Ok);
    }
    // Conversion comes first because the layout pass takes the byte A7 for a picture mark. In
    // UTF-8 that byte also ends letters such as "ç" (C3 A7).
    return LayOutParagraphs(model::Utf8ToCp1252(body));
}

} // namespace report
