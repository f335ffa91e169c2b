// veltora-batch PROJECT.qvx OUTDIR [--lang ITA|ENG]
//
// Headless run of one project, for the end-to-end tests: reads the project as
// the program reads one named on its command line, runs the pre-processing
// and the whole kinematic analysis as the analysis command does, and writes
// into OUTDIR
//   mechanisms.csv  the mechanism results of every mechanism,
//   curves.csv      the SLV demand and capacity curves of every mechanism,
//   pga.csv         the activation PGA and return periods of every mechanism,
//   project.qvx     the project saved again,
//   project.dxa     its site companion, when the Italian-code input is confirmed.
// OUTDIR receives all of these or none: they are written into a folder of
// their own inside OUTDIR first and moved into it only when every one was
// written. The files of an earlier run that they replace are set aside
// first, so a failure while moving puts them back: a failed run leaves
// OUTDIR exactly as it was.
// What the program would show in a message box goes to standard error.
// Exit status: 0 done, 1 bad arguments, 2 the project cannot be read,
// 3 the model was not analysed (the pre-processing refused it, or
// the project file cannot hold it as it stands), 4 an output file cannot be written.

#include "HeadlessProject.h"
#include "model/FileReplace.h"
#include "project/ProjectWriter.h"
#include "results/CsvFiles.h"
#include "results/CurvesCsv.h"
#include "results/MechanismsCsv.h"
#include "results/PgaTables.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;

// `text` with every file it names inside the working folder `staging` named
// as the file of `out` that it becomes: the user asked for those, and the
// working folder is gone once the run ends.
std::string NamedInOut(std::string text, const fs::path &staging, const fs::path &out)
{
    const std::string from = (staging / "").string(), to = (out / "").string();
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Runs `write` on a new empty folder inside `out`, then moves every file it
// wrote into `out`, in name order, each file already there set aside in the
// working folder first. Returns an empty text on success; otherwise what
// failed, with `out` as it was before the run (the files set aside put back).
std::string WriteAllOrNothing(const fs::path &out,
                              const std::function<std::string(const fs::path &)> &write)
{
    std::error_code ec;
    fs::create_directories(out, ec);
    if (!fs::is_directory(out, ec))
        return "cannot create the folder " + out.string();
    std::random_device random;
    const fs::path staging = out / (".veltora-batch-" + std::to_string(random()));
    if (!fs::create_directory(staging, ec))
        return "cannot create a folder in " + out.string();
    std::string failure = NamedInOut(write(staging), staging, out);
    const fs::path earlier = staging / ".earlier";
    std::vector<fs::path> moved, setAside;
    if (failure.empty()) {
        std::vector<fs::path> written;
        for (const fs::directory_entry &e : fs::directory_iterator(staging, ec))
            written.push_back(e.path().filename());
        std::sort(written.begin(), written.end());
        if (!fs::create_directory(earlier, ec))
            failure = "cannot create a folder in " + out.string();
        for (const fs::path &name : written) {
            if (!failure.empty())
                break;
            const fs::file_status there = fs::symlink_status(out / name, ec);
            if (fs::exists(there)) {
                if (!fs::is_regular_file(there)) {
                    failure = "cannot write " + (out / name).string() + ": not a file";
                    break;
                }
                // A move replaces a read-only file as easily as any other.
                if (std::string why; !model::MayReplaceFile((out / name).string(), "ENG", why)) {
                    failure = "cannot replace " + (out / name).string() + ": " + why;
                    break;
                }
                fs::rename(out / name, earlier / name, ec);
                if (ec) {
                    failure = "cannot replace " + (out / name).string() + ": " + ec.message();
                    break;
                }
                setAside.push_back(name);
            }
            fs::rename(staging / name, out / name, ec);
            if (ec) {
                failure = "cannot write " + (out / name).string() + ": " + ec.message();
                break;
            }
            moved.push_back(name);
        }
    }
    if (!failure.empty()) {
        for (const fs::path &name : moved)
            fs::remove(out / name, ec);
        for (const fs::path &name : setAside)
            fs::rename(earlier / name, out / name, ec);
    }
    fs::remove_all(staging, ec);
    return failure;
}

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

    const results::MechanismsCsvInput csv{h.Analysis, h.Seismic.Design, h.Options.AnalysisKind,
                                          h.Session.CodeEdition, h.Texts};
    const auto write = [&](const fs::path &folder) -> std::string {
        const std::string csvPath = (folder / "mechanisms.csv").string();
        if (std::string error;
            !results::WriteMechanismsCsv(csvPath, csv, 0, h.Analysis.MechCount - 1, "ENG", error))
            return "cannot write " + csvPath + ": " + error;
        const struct {
            const char *Name;
            std::string Text;
        } tables[] = {{"curves.csv", results::AllCurvesCsvText(h.Analysis)},
                      {"pga.csv", results::PgaCsvText(h.Analysis, h.Options.AnalysisKind, 0,
                                                      h.Analysis.MechCount - 1)}};
        for (const auto &table : tables) {
            const std::string path = (folder / table.Name).string();
            std::string error;
            if (!results::WriteCsvFile(path, table.Text, "ENG", error))
                return "cannot write " + path + ": " + error;
        }
        const std::string qvxPath = (folder / "project.qvx").string();
        const project::ProjectState project = h.Project();
        const project::SaveResult saved =
            project::WriteProjectFile(project::ContentOf(project), qvxPath, language);
        if (!saved.Ok)
            return saved.Message;
        if (!saved.CompanionOk)
            return "cannot write the site companion of " + qvxPath;
        return {};
    };
    const std::string failure = WriteAllOrNothing(fs::path(outDir), write);
    if (!failure.empty()) {
        std::cerr << "veltora-batch: " << failure << '\n';
        return 4;
    }
    return 0;
}
