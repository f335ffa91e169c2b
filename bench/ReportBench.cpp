// The calculation report of the analysed five-storey wall: the body alone
// (composition, no pictures) and the whole report with every picture drawn
// and embedded, as the preview opens it. Run under a display (Xvfb with
// QT_QPA_PLATFORM=xcb for Mesa's software renderer).

#include "analysis/AnalysisRun.h"
#include "report/ReportComposer.h"
#include "report/gui/ReportPictureDrawer.h"
#include "seismic/SeismicSync.h"

#include "report/ReportTestSupport.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace
{

struct AnalysedWall {
    analysis_test::Project P;
    AnalysedWall()
    {
        analysis_test::FiveStoreyProject(P);
        P.Seismic.NtcInputWork = P.Seismic.NtcInput;
        seismic::CopyHazardParams(P.Seismic);
        P.Seismic.NtcInput = P.Seismic.NtcInputWork;
        analysis::AnalysisContext run = P.Context();
        analysis::RunKinematicAnalysis(run);
    }
};

void BM_ReportBody(benchmark::State &state)
{
    AnalysedWall wall;
    report::ReportContext ctx = report_test::ContextOf(wall.P);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string body = report::ComposeReportRtf(ctx);
        bytes = body.size();
        benchmark::DoNotOptimize(body.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ReportBody)->Unit(benchmark::kMillisecond);

void BM_ReportWithPictures(benchmark::State &state)
{
    static int argc = 1;
    static char name[] = "ReportBench";
    static char *argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    AnalysedWall wall;
    report::ReportContext ctx = report_test::ContextOf(wall.P);
    int pictures = 0;
    std::size_t bytes = 0;
    // The program draws its 3-D pictures with the OpenGL context it made at
    // start-up for the main window; one picture before timing makes it here,
    // so that a slow first iteration is not taken for the whole measure.
    {
        report::ReportPictureDrawer warmUp(ctx);
        warmUp.Render(report::ReportPictureSlots(ctx)[1]);
    }
    for (auto _ : state) {
        std::string body = report::ComposeReportRtf(ctx);
        report::ReportPictureDrawer drawer(ctx);
        pictures = report::InsertReportImages(body, report::ReportPictureSlots(ctx), drawer,
                                              wall.P.Dialogs);
        bytes = body.size();
        benchmark::DoNotOptimize(body.data());
    }
    state.counters["pictures"] = pictures;
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ReportWithPictures)->Unit(benchmark::kMillisecond);

} // namespace
