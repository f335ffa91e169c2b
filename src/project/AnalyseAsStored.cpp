#include "project/AnalyseAsStored.h"

#include "project/ProjectLinks.h"
#include "project/StoredProject.h"
#include "seismic/WallBuilding.h"

#include <utility>

namespace project
{

using namespace model;

namespace
{

std::string NotAnalysedText(const std::string &why, const std::string &language)
{
    if (language == "ENG")
        return "The analysis was not run: the project file cannot hold the model as it "
               "stands\n(" +
               why + ").";
    return "L'analisi non è stata eseguita: il file di progetto non può contenere il "
           "modello così com'è\n(" +
           why + ").";
}

// A value that the local-response window fitted stays in the confirmed set,
// with the digits the file keeps of the fit.
void KeepFitted(float &read, float live, float fitted, float fittedAsRead)
{
    if (fitted != 0.0f && live == fitted)
        read = fittedAsRead;
}

// The seismic input as read takes what the local-response window holds and
// the file does not.
void KeepLocalResponse(seismic::SeismicState &read, const seismic::SeismicState &live)
{
    seismic::NtcSeismicBlock &n = read.NtcInput;
    const seismic::NtcSeismicBlock &was = live.NtcInput;
    KeepFitted(n.SlvSet.S, was.SlvSet.S, live.RslSlvFitS, read.RslSlvFitS);
    KeepFitted(n.SlvSet.TB, was.SlvSet.TB, live.RslSlvFitTB, read.RslSlvFitTB);
    KeepFitted(n.SlvSet.TC, was.SlvSet.TC, live.RslSlvFitTC, read.RslSlvFitTC);
    KeepFitted(n.SldSet.S, was.SldSet.S, live.RslSldFitS, read.RslSldFitS);
    KeepFitted(n.SldSet.TB, was.SldSet.TB, live.RslSldFitTB, read.RslSldFitTB);
    KeepFitted(n.SldSet.TC, was.SldSet.TC, live.RslSldFitTC, read.RslSldFitTC);
    // Points of a response spectrum are stored only once their fit is
    // confirmed; the points read last are the window's.
    if (read.RslSlvReady != 1) {
        read.RslSlvPeriods = live.RslSlvPeriods;
        read.RslSlvValues = live.RslSlvValues;
    }
    if (read.RslSldReady != 1) {
        read.RslSldPeriods = live.RslSldPeriods;
        read.RslSldValues = live.RslSldValues;
    }
    read.RslLastPeriods = live.RslLastPeriods;
    read.RslLastValues = live.RslLastValues;
    // Whether the building height is the user's: a read takes a confirmed
    // input's as his, while the height of a window confirmed untouched still
    // follows the wall.
    read.Ec8Input.HeightByUser = live.Ec8Input.HeightByUser;
    read.Ec8InputWork.HeightByUser = live.Ec8InputWork.HeightByUser;
    read.NtcInput.HeightByUser = live.NtcInput.HeightByUser;
    read.NtcInputWork.HeightByUser = live.NtcInputWork.HeightByUser;
}

// The copies of archive records in one panel take the names of the records
// they are linked to by identifier.
void NameCopies(StoreyPanel &p, const ArchiveSet &a)
{
    p.Slab.Name = LinkSlab(a, p.Slab.Id).Name;
    p.Masonry.Name = LinkMasonry(a, p.Masonry.Id).Name;
    for (OpeningRecord &o : p.Openings)
        o.Name = LinkOpening(a, o.Id).Name;
    for (TieRecord &t : p.Ties)
        t.Name = LinkTie(a, t.Id).Name;
    for (SideWallRecord &s : p.SideWalls)
        s.Slab.Name = LinkSlab(a, s.Slab.Id).Name;
}

template <class T>
void KeepNames(std::vector<T> &read, const std::vector<T> &live, std::int16_t count)
{
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i)
        read[i].Name = live[i].Name;
}

// The project as read and analysed takes what the file does not hold from
// the live project. The file held every count of the live project (the
// writer refuses a count that disagrees with its list), so the two have the
// same panels, items and archive records.
void KeepWhatTheFileDoesNotHold(WallModel &wall, ArchiveSet &archives, const WallModel &liveWall,
                                const ArchiveSet &liveArchives)
{
    KeepNames(archives.OpeningArchive, liveArchives.OpeningArchive, archives.OpeningArchiveCount);
    KeepNames(archives.SlabArchive, liveArchives.SlabArchive, archives.SlabArchiveCount);
    KeepNames(archives.TieArchive, liveArchives.TieArchive, archives.TieArchiveCount);
    KeepNames(archives.MasonryArchive, liveArchives.MasonryArchive, archives.MasonryArchiveCount);
    for (std::int16_t i = 0; i < archives.MasonryArchiveCount; ++i)
        archives.MasonryArchive[i].GammaMReduction = liveArchives.MasonryArchive[i].GammaMReduction;

    for (std::int16_t i = 0; i < wall.PanelCount; ++i) {
        StoreyPanel &p = wall.StoreyPanels[i];
        const StoreyPanel &was = liveWall.StoreyPanels[i];
        if (p.SideWallCount == 0) {
            p.WedgeHeight = was.WedgeHeight;
            p.Confined = was.Confined;
            p.ComputeThrust = was.ComputeThrust;
        }
        NameCopies(p, archives);
    }
    NameCopies(wall.GablePanel, archives);
    wall.PanelWorkingCopy = liveWall.PanelWorkingCopy;
    wall.EditedPanelIndex = liveWall.EditedPanelIndex;
}

// Read back as Open reads it, taking from the live project what the file
// does not hold of the seismic input; false, the user told why, when the
// file cannot hold the project.
bool ReadBack(StoredProject &stored, const ProjectState &state)
{
    if (!ReadBackAsOpened(stored, state.Texts)) {
        state.Dialogs.Message(analysis::AppTitle,
                              NotAnalysedText(stored.Why, state.Session.UiLanguage),
                              MsgIcon::Warning, MsgButtons::Ok);
        return false;
    }
    KeepLocalResponse(stored.Seismic, state.Seismic);
    return true;
}

} // namespace

analysis::AnalysisOutcome AnalyseAsStored(ProjectState &state, analysis::ProgressSink &progress)
{
    StoredProject stored = WriteAsSaved(ContentOf(state), state.Session);
    if (!ReadBack(stored, state))
        return analysis::AnalysisOutcome::Refused;
    // A building that follows the wall takes the wall as read back, its
    // storeys resting on each other; what that changed goes through the file
    // too, so that H, gamma and T1 have the digits a reopened project has.
    if (seismic::FollowWallToAnalysis(stored.Seismic, stored.Wall)) {
        stored = WriteAsSaved({stored.Wall, stored.Archives, stored.Session.CodeEdition,
                               stored.Options, stored.Seismic, state.Analysis.AnalysisDone},
                              state.Session);
        if (!ReadBack(stored, state))
            return analysis::AnalysisOutcome::Refused;
    }

    // The results of the last analysis stay until this one erases them.
    analysis::AnalysisState analysis = state.Analysis;
    analysis::AnalysisContext ctx{stored.Wall,    stored.Archives, state.Session,
                                  stored.Seismic, stored.Options,  state.Texts,
                                  analysis,       progress,        state.Dialogs};
    const analysis::AnalysisOutcome outcome = analysis::RunKinematicAnalysis(ctx);
    if (outcome == analysis::AnalysisOutcome::Refused)
        return outcome;

    KeepWhatTheFileDoesNotHold(stored.Wall, stored.Archives, state.Wall, state.Archives);
    state.Wall = std::move(stored.Wall);
    state.Archives = std::move(stored.Archives);
    state.Options = stored.Options;
    state.Seismic = std::move(stored.Seismic);
    state.Analysis = std::move(analysis);
    return outcome;
}

} // namespace project
