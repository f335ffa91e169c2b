/*
 * Builds the legacy report as one RTF string, then prepares it for pictures and for joining with
 * other documents. The chapters append to a UTF-8 string in a fixed order, and the finished text
 * is converted to Windows-1252 in one go. LegacyPictureSlots expects that converted body: it swaps
 * the marker bytes for named placeholders in place and returns the matching slots.
 * LegacyReportFile then puts the optional front and validation documents around a body.
 */
#include "legacy_report/LegacyReport.h"

#include "legacy_report/LegacyChapters.h"
#include "model/ModelTotals.h"
#include "model/TextCodec.h"
#include "report/FrontChapters.h"
#include "report/ReportFiles.h"
#include "report/RtfRuns.h"

#include <initializer_list>

namespace legacy_report
{

namespace
{

std::string TabStops(std::initializer_list<float> cm)
{
    std::string s;
    for (float c : cm)
        s += report::RtfTabStop(c);
    return s;
}

// Adds the counts for both values of the second argument, so ties under either one are enough to
// bring in both tie chapters.
bool HasTies(const report::ReportContext &ctx)
{
    return model::CountTies(ctx.Wall, 1, ctx.Dialogs) + model::CountTies(ctx.Wall, 0, ctx.Dialogs) >
           0;
}

} // namespace

std::string ComposeLegacyReport(const report::ReportContext &ctx)
{
    using report::RtfRun;
    const bool ita = ctx.Italian();
    const std::string &edition = ctx.Session.CodeEdition;
    std::string s = report::RtfHeader() + report::RtfPageSetup();
    s += edition == "NTC08" ? TabStops({2.5f, 5, 8, 10.5f, 13.5f, 15.5f})
                            : TabStops({2.5f, 5, 8, 11.5f, 14.5f, 17});
    s += ita ? RtfRun("Normativa di Riferimento\\par ", 22, 1, 1) + "\\par "
             : RtfRun("Normative reference", 22, 1, 1) + "\\par ";
    // A null text means there is no paragraph for this edition, and the report goes on without it.
    if (const char *text = report::NormativeText(edition, ita))
        s += RtfRun(std::string(text) + "\\par ", 20, 0, 0) + "\\par ";
    Azione_Sismica(ctx, s);
    ParametriProgetto(ctx, s);
    s += RtfRun("", 22, 1, 1) + "\\par ";
    s += Materiali(ctx) + "\\par ";
    s += Geometria(ctx) + std::string(21, ' ') + ViewMarker + "\\par ";
    s += Carichi(ctx);
    // \pard clears the earlier tab stops; without it the new ones would be added to them and the
    // columns would shift.
    s += "\\pard \\par " + TabStops({3, 5.5f, 7.5f});
    s += Carichi_orto(ctx);
    s += "\\pard \\par " + TabStops({3.21f, 4.8f, 6, 7.5f, 9, 10.5f, 12, 13.5f, 14.8f, 16, 17.5f});
    if (HasTies(ctx))
        s += DescTiranti(ctx) + RtfRun(" \\par ", 22, 1, 1) + RtfRun("\\par ", 20, 0, 0);
    s += "\\pard \\par " + TabStops({3.8f, 6, 7.7f, 10, 11.7f, 13.4f, 15.1f});
    if (HasTies(ctx))
        s += Tiranti_Verifiche(ctx) + "\\par";
    Cinematismi(ctx, s);
    // Must stay after the marker from Azione_Sismica, because the slots tell the two charts apart
    // only by their order.
    s += std::string(9, ' ') + ChartMarker + "\\par ";
    s += RtfRun("", 22, 1, 1) + "\\par ";
    s += report::RtfFooter();
    return model::Utf8ToCp1252(s);
}

std::vector<report::PictureSlot> LegacyPictureSlots(std::string &body)
{
    using report::PictureKind;
    const std::string chart = model::Utf8ToCp1252(ChartMarker);
    const std::string view = model::Utf8ToCp1252(ViewMarker);
    std::vector<report::PictureSlot> charts, views;
    // The chapters write every user text through RtfEscape, so a raw
    // marker byte is always one of the markers.
    for (std::size_t at = 0; at < body.size(); ++at) {
        std::string placeholder;
        if (body.compare(at, chart.size(), chart) == 0 && charts.size() < 2) {
            const bool spectra = charts.empty();
            placeholder = spectra ? "$legSpettri$" : "$legPGA$";
            charts.push_back({placeholder,
                              spectra ? PictureKind::Spectrum : PictureKind::PgaDiagramEc8, 0, 6735,
                              4215});
            body.replace(at, chart.size(), placeholder);
        } else if (body.compare(at, view.size(), view) == 0) {
            // The first view is the whole wall (k = -1); the second gives k = 0 and "$legCin0$",
            // the third "$legCin1$".
            const int k = static_cast<int>(views.size()) - 1;
            placeholder = k < 0 ? "$legModello$" : "$legCin" + std::to_string(k) + "$";
            views.push_back({placeholder,
                             k < 0 ? PictureKind::WallModel3D : PictureKind::Mechanism3D,
                             k < 0 ? 0 : k, 6700, 8650});
            body.replace(at, view.size(), placeholder);
        }
        // Skips the inserted text: "$legModello$" has 12 characters, so at moves 11 and the loop's
        // increment lands just past it.
        if (!placeholder.empty())
            at += placeholder.size() - 1;
    }
    // Charts come first, so the list does not follow document order.
    charts.insert(charts.end(), views.begin(), views.end());
    return charts;
}

std::string LegacyReportFile(const std::string &front, const std::string &body,
                             const std::string &validation, bool includeFront,
                             bool includeValidation)
{
    std::string file = includeFront && !front.empty() ? report::JoinFrontPage(front, body) : body;
    if (includeValidation)
        file = report::AppendRtfDocument(file, validation);
    return file;
}

} // namespace legacy_report
