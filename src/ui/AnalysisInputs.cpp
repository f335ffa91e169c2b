#include "ui/AnalysisInputs.h"

#include "model/UserDialogs.h"
#include "project/ProjectReader.h"
#include "project/ProjectWriter.h"
#include "seismic/SeismicSync.h"
#include "ui/AppState.h"

#include <utility>

namespace ui
{

namespace
{

std::string BytesOf(const model::WallModel &wall, const model::ArchiveSet &archives,
                    const std::string &codeEdition, const model::AnalysisOptions &options,
                    const seismic::SeismicState &seismic)
{
    // The confirmed seismic input reaches the analysis through the design
    // set, which only the pre-processing brings up to date: a period or a
    // behaviour factor confirmed since then must show.
    seismic::SeismicState synced = seismic;
    seismic::CopyConfirmedInput(synced);
    return project::ProjectFileBytes({wall, archives, codeEdition, options, synced, model::False});
}

} // namespace

std::string AnalysisInputs(const AppState &s)
{
    const std::string written =
        BytesOf(s.Wall, s.Archives, s.Session.CodeEdition, s.Options, s.Seismic);
    // Read back as Open reads it and written again: a value that the file
    // keeps to fewer digits than the window computed it (a site's ag, an
    // automatic γ) is then the value the analysis reads, and a window
    // confirmed as it stood changes nothing.
    model::WallModel wall = s.Wall;
    model::ArchiveSet archives = s.Archives;
    model::Session session = s.Session;
    model::AnalysisOptions options = s.Options;
    seismic::SeismicState seismic = s.Seismic;
    analysis::AnalysisState analysis;
    model::ScriptedDialogs silent;
    project::ProjectState scratch{wall,     archives, session, options, seismic,
                                  analysis, s.Texts,  silent,  {},      {}};
    if (project::ReadProjectBytes(scratch, written).Outcome != project::ReadOutcome::Opened)
        return written;
    return BytesOf(wall, archives, session.CodeEdition, options, seismic);
}

void NoteAnalysisInputs(AppState &s)
{
    s.AnalysisInputsSeen = AnalysisInputs(s);
}

bool EndAnalysisIfInputsChanged(AppState &s)
{
    std::string now = AnalysisInputs(s);
    if (now == s.AnalysisInputsSeen)
        return false;
    s.Analysis.AnalysisDone = 0;
    s.AnalysisInputsSeen = std::move(now);
    return true;
}

} // namespace ui
