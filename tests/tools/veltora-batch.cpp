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

#include "analysis/AnalysisRun.h"
#include "model/ArchiveFiles.h"
#include "model/Folders.h"
#include "model/StartupModel.h"
#include "project/ProjectCommands.h"
#include "project/ProjectWriter.h"
#include "results/CsvFiles.h"
#include "results/CurvesCsv.h"
#include "results/MechanismsCsv.h"
#include "results/PgaTables.h"
#include "seismic/SeismicDefaults.h"
#include "texts/UiTexts.h"

#include <filesystem>
#include <iostream>
#include <string>

namespace
{

// Shows every message on standard error and answers it with its first
// button; file dialogs are cancelled.
class StderrDialogs : public model::ScriptedDialogs
{
  public:
    model::MsgAnswer Message(const std::string &title, const std::string &text, model::MsgIcon icon,
                             model::MsgButtons buttons) override
    {
        std::cerr << title << ": " << text << '\n';
        return ScriptedDialogs::Message(title, text, icon, buttons);
    }
};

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

    // Start-up as the program does it: folders, archives beside the program,
    // the default model and seismic data, the texts of the language.
    StderrDialogs dialogs;
    model::Session session;
    model::FindFolders(session);
    session.UiLanguage = language;
    model::WallModel wall;
    model::ArchiveSet archives;
    model::LoadArchives(archives, session, dialogs);
    model::NewModel(wall, archives, session, dialogs);
    seismic::SeismicState seismicState;
    seismic::ResetSeismicData(seismicState, wall, session.ProgramFolder);
    model::AnalysisOptions options;
    texts::UiTexts texts;
    texts::LoadUiTexts(texts, language, session.CodeEdition);
    analysis::AnalysisState analysisState;

    project::ProjectState project{.Wall = wall,
                                  .Archives = archives,
                                  .Session = session,
                                  .Options = options,
                                  .Seismic = seismicState,
                                  .Analysis = analysisState,
                                  .Texts = texts,
                                  .Dialogs = dialogs};
    // The analysis a saved project records is run once, below, as the
    // analysis command runs it (no RerunAnalysis hook).

    // File > Open, with the project's path as the answer of its file dialog.
    dialogs.FileAnswers.push_back(projectPath);
    if (project::OpenProject(project).Outcome != project::CommandOutcome::Done) {
        std::cerr << "veltora-batch: cannot read " << projectPath << '\n';
        return 2;
    }
    // The texts follow the code edition the project brought.
    texts::LoadUiTexts(texts, language, session.CodeEdition);

    analysis::NullProgress progress;
    analysis::AnalysisContext ctx{wall,  archives,      session,  seismicState, options,
                                  texts, analysisState, progress, dialogs};
    if (!analysis::RunKinematicAnalysis(ctx)) {
        std::cerr << "veltora-batch: the pre-processing refused the model\n";
        return 3;
    }

    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    const std::filesystem::path out(outDir);
    const results::MechanismsCsvInput csv{analysisState, seismicState.Design, options.AnalysisKind,
                                          session.CodeEdition, texts};
    const std::string csvPath = (out / "mechanisms.csv").string();
    if (!results::WriteMechanismsCsv(csvPath, csv, 0, analysisState.MechCount - 1)) {
        std::cerr << "veltora-batch: cannot write " << csvPath << '\n';
        return 4;
    }
    const struct {
        const char *Name;
        std::string Text;
    } tables[] = {{"curves.csv", results::AllCurvesCsvText(analysisState)},
                  {"pga.csv", results::PgaCsvText(analysisState, options.AnalysisKind, 0,
                                                  analysisState.MechCount - 1)}};
    for (const auto &table : tables) {
        const std::string path = (out / table.Name).string();
        std::string error;
        if (!results::WriteCsvFile(path, table.Text, error)) {
            std::cerr << "veltora-batch: cannot write " << path << ": " << error << '\n';
            return 4;
        }
    }
    const std::string qvxPath = (out / "project.qvx").string();
    const project::SaveResult saved =
        project::WriteProjectFile(project::ContentOf(project), qvxPath, language);
    if (!saved.Ok) {
        std::cerr << "veltora-batch: " << saved.Message << '\n';
        return 4;
    }
    return 0;
}
