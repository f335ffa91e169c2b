// Feeds arbitrary bytes to the project file reader. Whatever the bytes, the
// reader must not crash, must either read the file or leave the state as it
// was, and a project it has read must be written back as a file that reads
// again to the same bytes.

#include "project/ProjectReader.h"
#include "project/ProjectWriter.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{

struct FuzzProject {
    model::WallModel Wall;
    model::ArchiveSet Archives;
    model::Session Session;
    model::AnalysisOptions Options;
    seismic::SeismicState Seismic;
    analysis::AnalysisState Analysis;
    texts::UiTexts Texts;
    model::ScriptedDialogs Dialogs;
    project::ProjectState State{Wall,     Archives, Session, Options, Seismic,
                                Analysis, Texts,    Dialogs, {},      {}};
    FuzzProject()
    {
        // No archive folder: every clearing step loads the default records,
        // which keeps each run free of file reads.
        Session.ProgramFolder = "/nonexistent-veltora-fuzz";
        Session.UiLanguage = "ENG";
        texts::LoadUiTexts(Texts, "ENG", "NTC18");
    }
    std::string Bytes() const { return project::ProjectFileBytes(project::ContentOf(State)); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    FuzzProject p;
    const std::string before = p.Bytes();
    const project::ReadResult r = project::ReadProjectBytes(p.State, bytes);
    if (r.Outcome != project::ReadOutcome::Opened) {
        if (p.Bytes() != before)
            std::abort(); // a refused file changed the project
        return 0;
    }
    const std::string first = p.Bytes();
    FuzzProject again;
    if (project::ReadProjectBytes(again.State, first).Outcome != project::ReadOutcome::Opened)
        std::abort(); // the writer wrote a file the reader refuses
    const std::string second = again.Bytes();
    FuzzProject third;
    if (project::ReadProjectBytes(third.State, second).Outcome != project::ReadOutcome::Opened)
        std::abort();
    if (third.Bytes() != second)
        std::abort(); // save -> open -> save is not stable
    return 0;
}
