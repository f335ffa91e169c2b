// The whole kinematic analysis of a realistic wall: five storeys with doors
// and windows, floors, side walls on the lower three storeys, tie-rods under
// the upper floors and a gable. Pre-processing, then every mechanism family
// (overturning of the gable and of the five storey blocks, each with its
// capacity curve, non-linear check and activation-PGA searches at the wall's
// grid site, L'Aquila).

#include "analysis/AnalysisRun.h"
#include "hazard/HazardLibrary.h"
#include "pga/ActivationPga.h"
#include "project/ProjectReader.h"
#include "project/ProjectWriter.h"
#include "seismic/SeismicSync.h"

#include "../tests/analysis/AnalysisTestModel.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace
{

void BM_KinematicAnalysis(benchmark::State &state)
{
    analysis_test::Project p;
    analysis_test::FiveStoreyProject(p);
    auto ctx = p.Context();
    for (auto _ : state) {
        p.Progress.Lines.clear();
        const bool ok = analysis::RunKinematicAnalysis(ctx) == analysis::AnalysisOutcome::Ran;
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(p.State.MechResults.data());
    }
    if (p.State.MechCount < 6 || !p.Dialogs.Messages.empty())
        state.SkipWithError("the wall did not give its mechanisms without messages");
    state.counters["mechanisms"] = p.State.MechCount;
}
BENCHMARK(BM_KinematicAnalysis)->Unit(benchmark::kMicrosecond);

// The whole analysis with every PGA search, counting the hazard library's
// evaluations of one run; argument 1 keeps the library's rows per percentage
// for the run and takes them one limit state at a time (as the program
// does), 0 calls the library for a whole record at every step of every
// search.
void BM_AnalysisWithPgaSearches(benchmark::State &state)
{
    const bool reuse = state.range(0) != 0;
    analysis_test::Project p;
    analysis_test::FiveStoreyProject(p);
    auto ctx = p.Context();
    long evaluations = 0, rowEvaluations = 0;
    for (auto _ : state) {
        p.Progress.Lines.clear();
        auto steps = reuse ? std::make_shared<pga::PgaSteps>(hazard::ProgramLibrary)
                           : std::make_shared<pga::PgaSteps>(hazard::_HazardSite_Update, false);
        const bool ok =
            analysis::RunKinematicAnalysis(ctx, analysis::DefaultAnalysisFamilies(steps)) ==
            analysis::AnalysisOutcome::Ran;
        benchmark::DoNotOptimize(ok);
        evaluations = steps->Evaluations();
        rowEvaluations = steps->RowEvaluations();
    }
    if (p.State.MechCount < 6 || !p.Dialogs.Messages.empty())
        state.SkipWithError("the wall did not give its mechanisms without messages");
    state.counters["mechanisms"] = p.State.MechCount;
    // Whole records, and single limit-state rows as quarters of a record.
    state.counters["library_records"] = static_cast<double>(evaluations);
    state.counters["library_rows"] = static_cast<double>(rowEvaluations);
    state.counters["library_evaluations"] =
        static_cast<double>(evaluations) + static_cast<double>(rowEvaluations) / 4.0;
}
BENCHMARK(BM_AnalysisWithPgaSearches)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The same wall read from its project file first, as File > Open does.
void BM_ReadAndAnalyse(benchmark::State &state)
{
    analysis_test::Project source;
    analysis_test::FiveStoreyProject(source);
    analysis_test::LinkArchives(source);
    seismic::CopyNtcParams(source.Seismic);
    const std::string path =
        (std::filesystem::temp_directory_path() / "veltora_bench_five.qvx").string();
    project::ProjectFileContent content{source.Wall,    source.Archives, source.Session.CodeEdition,
                                        source.Options, source.Seismic,  source.State.AnalysisDone};
    if (!project::WriteProjectFile(content, path, "ITA").Ok) {
        state.SkipWithError("cannot write the project file");
        return;
    }
    analysis_test::Project p;
    analysis_test::BasicProject(p);
    project::ProjectState project{.Wall = p.Wall,
                                  .Archives = p.Archives,
                                  .Session = p.Session,
                                  .Options = p.Options,
                                  .Seismic = p.Seismic,
                                  .Analysis = p.State,
                                  .Texts = p.Texts,
                                  .Dialogs = p.Dialogs};
    auto ctx = p.Context();
    for (auto _ : state) {
        const project::ReadResult r = project::ReadProjectFile(project, path);
        const bool ok = r.Outcome == project::ReadOutcome::Opened &&
                        analysis::RunKinematicAnalysis(ctx) == analysis::AnalysisOutcome::Ran;
        benchmark::DoNotOptimize(ok);
    }
    std::filesystem::remove(path);
    if (p.State.MechCount < 6)
        state.SkipWithError("the wall read back did not give its mechanisms");
}
BENCHMARK(BM_ReadAndAnalyse)->Unit(benchmark::kMicrosecond);

} // namespace
