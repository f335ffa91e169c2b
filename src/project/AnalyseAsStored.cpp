#include "project/AnalyseAsStored.h"

#include "project/ProjectLinks.h"
#include "project/ProjectReader.h"
#include "project/ProjectWriter.h"
#include "seismic/SeismicSync.h"

#include <utility>

namespace project
{

using namespace model;

namespace
{

// The progress window, noting whether the pre-processing got as far as
// erasing the results and starting its log: a refusal before that point
// leaves everything as it was, and so does the live project.
class NotedProgress final : public analysis::ProgressSink
{
  public:
    explicit NotedProgress(analysis::ProgressSink &to) : m_to(to) {}
    bool Started() const { return m_started; }

    void Show() override { m_to.Show(); }
    void Preproc() override
    {
        m_started = true;
        m_to.Preproc();
    }
    void VerRib() override { m_to.VerRib(); }
    void VerRibTimp() override { m_to.VerRibTimp(); }
    void VerTruss() override { m_to.VerTruss(); }
    void VerEsp1() override { m_to.VerEsp1(); }
    void VerEsp2() override { m_to.VerEsp2(); }
    void EndAnalisi() override { m_to.EndAnalisi(); }
    void EndAnalisiFail() override { m_to.EndAnalisiFail(); }

  private:
    analysis::ProgressSink &m_to;
    bool m_started = false;
};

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
    // Whether the EC8 height is the user's: a read takes a confirmed input's
    // as his, while the height of a window confirmed untouched still follows
    // the wall.
    read.Ec8Input.HeightByUser = live.Ec8Input.HeightByUser;
    read.Ec8InputWork.HeightByUser = live.Ec8InputWork.HeightByUser;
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

} // namespace

bool AnalyseAsStored(ProjectState &state, analysis::ProgressSink &progress)
{
    const std::string &language = state.Session.UiLanguage;
    // The working set written is the one the analysis computes from the
    // confirmed input: the reader derives parts of the input from it (T1,
    // TE, TF, the damping).
    seismic::SeismicState synced = state.Seismic;
    seismic::CopyConfirmedInput(synced);
    const ProjectFileContent content{state.Wall,    state.Archives, state.Session.CodeEdition,
                                     state.Options, synced,         state.Analysis.AnalysisDone};
    std::string bytes;
    std::string why = WhyTheFileCannotHold(content, language, &bytes);

    // Read as Open reads it, into a project of its own: no message is shown
    // and no hook runs (the analysis that the file records is this one).
    WallModel wall;
    ArchiveSet archives;
    Session session = state.Session;
    AnalysisOptions options = state.Options;
    seismic::SeismicState seismic = std::move(synced);
    analysis::AnalysisState analysis;
    ScriptedDialogs silent;
    ProjectState read{wall,     archives,    session, options, seismic,
                      analysis, state.Texts, silent,  {},      state.NormUsingSetting};
    if (why.empty()) {
        const ReadResult result = ReadProjectBytes(read, bytes);
        if (result.Outcome != ReadOutcome::Opened)
            why = WouldNotOpenAgainText(result.Message.substr(result.Message.find('\n') + 1),
                                        language);
    }
    if (!why.empty()) {
        state.Dialogs.Message(analysis::AppTitle, NotAnalysedText(why, language), MsgIcon::Warning,
                              MsgButtons::Ok);
        return false;
    }

    // The results of the last analysis stay until this one erases them.
    analysis = state.Analysis;
    KeepLocalResponse(seismic, state.Seismic);
    NotedProgress noted(progress);
    analysis::AnalysisContext ctx{wall,        archives, state.Session, seismic,      options,
                                  state.Texts, analysis, noted,         state.Dialogs};
    const bool ran = analysis::RunKinematicAnalysis(ctx);
    if (!noted.Started())
        return ran;

    KeepWhatTheFileDoesNotHold(wall, archives, state.Wall, state.Archives);
    state.Wall = std::move(wall);
    state.Archives = std::move(archives);
    state.Options = options;
    state.Seismic = std::move(seismic);
    state.Analysis = std::move(analysis);
    return ran;
}

} // namespace project
