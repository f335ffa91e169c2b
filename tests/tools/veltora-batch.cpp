// veltora-batch PROJECT.qvx OUTDIR [--lang ITA|ENG]
//
// Headless run of one project, for the end-to-end tests: reads the project as
// File > Open does, runs the pre-processing and the whole kinematic analysis
// as the analysis command does, and writes into OUTDIR
//   mechanisms.csv  the mechanism results of every mechanism,
//   curves.csv      the SLV demand and capacity curves of every mechanism,
//   pga.csv         the activation PGA and return periods of every mechanism,
//   project.qvx     the project saved again.
// What the program would show in a message box goes to standard error.
// Exit status: 0 done, 1 bad arguments, 2 the project cannot be read,
// 3 the pre-processing refused the model, 4 an output file cannot be written.

#include "HeadlessProject.h"
#include "project/ProjectWriter.h"
#include "results/CsvFiles.h"
#include "results/CurvesCsv.h"
#include "results/MechanismsCsv.h"
#include "results/PgaTables.h"

#include <filesystem>
#include <iostream>
#include <string>

namespace
{

int Usage()
{
    std::cerr << "usage: veltora-batch PROJECT.qvx OUTDIR [--lang ITA|ENG]\n";
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    std::string projectPath, outDir, language = "ITA";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--lang") {
            if (i + 1 >= argc)
                return Usage();
            language = argv[++i];
            if (language != "ITA" && language != "ENG")
                return Usage();
        } else if (projectPath.empty()) {
            projectPath = arg;
        } else if (outDir.empty()) {
            outDir = arg;
        } else {
            return Usage();
        }
    }
    if (projectPath.empty() || outDir.empty())
        return Usage();

    headless::HeadlessProject h;
    if (const int opened = headless::OpenAndAnalyse(h, projectPath, language, "veltora-batch"))
        return opened;

    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    const std::filesystem::path out(outDir);
    const results::MechanismsCsvInput csv{h.Analysis, h.Seismic.Design, h.Options.AnalysisKind,
                                          h.Session.CodeEdition, h.Texts};
    const std::string csvPath = (out / "mechanisms.csv").string();
    if (!results::WriteMechanismsCsv(csvPath, csv, 0, h.Analysis.MechCount - 1)) {
        std::cerr << "veltora-batch: cannot write " << csvPath << '\n';
        return 4;
    }
    const struct {
        const char *Name;
        std::string Text;
    } tables[] = {{"curves.csv", results::AllCurvesCsvText(h.Analysis)},
                  {"pga.csv", results::PgaCsvText(h.Analysis, h.Options.AnalysisKind, 0,
                                                  h.Analysis.MechCount - 1)}};
    for (const auto &table : tables) {
        const std::string path = (out / table.Name).string();
        std::string error;
        if (!results::WriteCsvFile(path, table.Text, error)) {
            std::cerr << "veltora-batch: cannot write " << path << ": " << error << '\n';
            return 4;
        }
    }
    const std::string qvxPath = (out / "project.qvx").string();
    const project::ProjectState project = h.Project();
    const project::SaveResult saved =
        project::WriteProjectFile(project::ContentOf(project), qvxPath, language);
    if (!saved.Ok) {
        std::cerr << "veltora-batch: " << saved.Message << '\n';
        return 4;
    }
    return 0;
}
