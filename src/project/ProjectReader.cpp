/*
 * Opens a project in stages: the bytes are loaded, the version item picks the route, the sections
 * are parsed into a ProjectData, the seismic values are derived, and TakeOver moves the result
 * into the live state. Parse faults travel as ProjectReadError exceptions up to ReadProjectBytes,
 * where Fail turns them into a message and a result. The order matters: the seismic derivation
 * needs the site block and the design set already read, and the analysis hook needs the live state
 * already replaced. The same path run on scratch objects tells why a file would not open.
 */
#include "project/ProjectReader.h"

#include "model/ArchiveFiles.h"
#include "model/ArchiveLinks.h"
#include "model/PanelList.h"
#include "model/RegularFile.h"
#include "project/ClearModel.h"
#include "project/OldProjectReader.h"
#include "project/ProjectLinks.h"
#include "seismic/DesignSpectrum.h"
#include "seismic/SeismicSync.h"
#include "texts/FileTexts.h"

#include <optional>

namespace project
{

using namespace model;

namespace
{

const char *AppTitle = "Veltora";

// An empty text tells ReadErrorText to print the error's own detail bare instead of in brackets
// behind a fault text.
std::string FaultText(ReadFault fault, bool english)
{
    switch (fault) {
    case ReadFault::Truncated:
        return english ? "the file ends before the last item"
                       : "il file termina prima dell'ultimo dato";
    case ReadFault::NotANumber:
        return english ? "an item is not a number" : "un dato non e' un numero";
    case ReadFault::OutOfRange:
        return english ? "a value does not fit its field" : "un valore e' fuori dal suo campo";
    case ReadFault::BadCount:
        return english ? "a count or an identifier leads outside the model"
                       : "un conteggio o un identificativo non corrisponde al modello";
    case ReadFault::CannotOpen:
        return english ? "the file cannot be opened" : "impossibile aprire il file";
    case ReadFault::TooLarge:
        return english
                   ? "the file is larger than a project file can be (32 MB)"
                   : "il file e' piu' grande di quanto possa essere un file di progetto (32 MB)";
    case ReadFault::NotAFile:
        return {}; // what() says it whole
    }
    return {};
}

// An entry beyond the table gives an empty message instead of an out-of-range access.
std::string MessageText(const texts::UiTexts &texts, std::size_t entry)
{
    return entry < texts.MessageTexts.size() ? texts.MessageTexts[entry] : std::string();
}

// The clearing step of a read: no panels, no roof, no confirmed seismic
// input, the archives reloaded from their files (masonry for the code edition
// in force before the read). The gable, the bending strips and the working
// copy start empty too: nothing of the previous project rides along.
void ClearForRead(ProjectData &d, const ProjectState &state)
{
    ClearModel(d.Wall, d.Archives, d.Seismic, state.Session, state.Dialogs);
    d.Wall.GablePanel = StoreyPanel{};
    d.Wall.BendingStrips.clear();
    d.Wall.StripCount = 0;
    d.Wall.PanelWorkingCopy.clear();
    d.Wall.EditedPanelIndex = 0;
}

} // namespace

void DeriveSeismicAfterRead(seismic::SeismicState &s, pga::HazardCurveState &curve)
{
    seismic::SeismicDesignSet &d = s.Design;
    seismic::NtcSeismicBlock &n = s.NtcInput;
    if (s.NtcActive == True) {
        using H = hazard::SiteHazardRecord;
        // Each quantity is a row of 8-byte doubles, one per limit state, so the value of state 2
        // lies 16 bytes after the start of its row.
        auto row = [&](std::size_t off, int state) {
            return static_cast<float>(n.Hazard.GetDouble(off + 8 * state));
        };
        d.Slv.PVR = row(H::OffPVR, seismic::StateSlv);
        d.Slv.TR = row(H::OffTR, seismic::StateSlv);
        d.Slv.TcStar = row(H::OffTcStar, seismic::StateSlv);
        d.Sld.PVR = row(H::OffPVR, seismic::StateSld);
        d.Sld.TR = row(H::OffTR, seismic::StateSld);
        d.Sld.TcStar = row(H::OffTcStar, seismic::StateSld);
        n.T1 = d.T1;
    }
    if (s.Ec8Active == True)
        s.Ec8Input.T1 = d.T1;
    // Equivalent viscous damping from the behaviour factors [%].
    d.XiSld = 10.0f * d.QSld * d.QSld - 5.0f;
    // A QSlv of 1.5 gives 10 x 2.25 - 5 = 17.5 %, and a factor of 1 gives 5 %.
    d.XiSlv = 10.0f * d.QSlv * d.QSlv - 5.0f;
    n.TE = d.TE;
    n.TF = d.TF;
    // The working copy is taken only after T1, TE and TF are in the block. Taken earlier it would
    // carry outdated values into the hazard curve, which is computed from the copy.
    s.NtcInputWork = n;
    seismic::CopyHazardParams(s);
    curve = pga::HazardCurveState{};
    // The design-spectrum curves of the previous project must not survive.
    s.DesignCurveSlvPeriods = {};
    s.DesignCurveSlvValues = {};
    s.DesignCurveSldPeriods = {};
    s.DesignCurveSldValues = {};
    // Without confirmed NTC input the curve and the design spectra stay as reset above. The return
    // values of the two calls are discarded, so they do not decide whether the read succeeds.
    if (s.NtcActive == True) {
        (void)pga::HazardCurve(s.NtcInputWork, curve);
        (void)seismic::BuildSpectrumPoints(s);
        seismic::RefreshNtcInputSets(s);
    }
}

namespace
{

// Makes the data read the live project. Everything of the previous project
// that the file does not carry goes: analysis results and run flags, the
// bending strips, the working copy, the hazard curve.
void TakeOver(ProjectState &state, ProjectData &&d, pga::HazardCurveState &&curve,
              const std::string &versionText)
{
    // Must run after the last step that can throw ProjectReadError: a fault between two of these
    // assignments would leave the live project half old and half new.
    state.Wall = std::move(d.Wall);
    state.Archives = std::move(d.Archives);
    state.Session.CodeEdition = std::move(d.CodeEdition);
    state.Session.ModelVersionText = versionText;
    state.Session.EditMode = -1;
    state.Options = d.Options;
    state.Seismic = std::move(d.Seismic);
    state.Analysis = analysis::AnalysisState{};
    // When the state holds no curve object, the computed curve is dropped.
    if (state.HazardCurve)
        *state.HazardCurve = std::move(curve);
}

std::string VersionText(std::int16_t version)
{
    return "Versione Modello v." + std::to_string(version);
}

// The fault that stops the read, or nothing when the bytes were read. Only a
// regular file is read: a named pipe would keep the window waiting for ever.
std::optional<ProjectReadError> ReadWholeFile(const std::string &path, const std::string &language,
                                              std::string &bytes)
{
    const FileRead read = ReadRegularFile(path, bytes, MaxProjectFileSize);
    switch (read.Status) {
    case FileReadStatus::Read:
        return std::nullopt;
    case FileReadStatus::NotAFile:
        return ProjectReadError(ReadFault::NotAFile, 0, NotAFileText(path, read.Kind, language));
    case FileReadStatus::TooLarge:
        return ProjectReadError(ReadFault::TooLarge, 0, path);
    // A missing file and a failed read share one fault; the system's reason, when there is an
    // error number, tells them apart.
    case FileReadStatus::Missing:
    case FileReadStatus::Failed:
        break;
    }
    ProjectReadError error(ReadFault::CannotOpen, 0, path);
    if (read.Error != 0)
        error.Reason = texts::SystemErrorText(read.Error, language);
    return error;
}

// The result comes in by value with whatever was known before the fault, so Version and OldFormat
// still reach the caller.
ReadResult Fail(ProjectState &state, const ProjectReadError &error, ReadResult result)
{
    result.Outcome = ReadOutcome::Failed;
    result.Message = ReadErrorText(error, state.Session.UiLanguage);
    state.Dialogs.Message(AppTitle, result.Message, MsgIcon::Critical, MsgButtons::Ok);
    return result;
}

} // namespace

std::string ReadErrorText(const ProjectReadError &error, const std::string &language)
{
    const bool english = language == "ENG";
    std::string text = "Error file\n";
    if (error.Line > 0)
        text += (english ? "Line " : "Riga ") + std::to_string(error.Line) + ": ";
    const std::string fault = FaultText(error.Fault, english);
    text += fault;
    if (error.what() && *error.what())
        text += fault.empty() ? std::string(error.what()) : " (" + std::string(error.what()) + ")";
    // The reason follows the bracketed detail: a file that cannot be opened reads "the file cannot
    // be opened (path): reason."
    if (!error.Reason.empty())
        text += ": " + error.Reason;
    return text + ".";
}

ReadResult ReadProjectBytes(ProjectState &state, std::string_view bytes)
{
    ReadResult result;
    // This reader goes on to ReadProjectSections, which starts behind the version item. The
    // old-format route is given all the bytes again from the first one.
    ProjectItemReader in(bytes);
    ReadInfo info;
    try {
        (void)in.TextItem();
        info.Version = in.Int16();
    } catch (const ProjectReadError &e) {
        return Fail(state, e, result);
    }
    // Stored before 55 is mapped to 50, so the caller sees the declared version while the layout
    // branches see 50.
    result.Version = info.Version;
    if (info.Version == 55) {
        // Written by a build that kept the version-50 layout but the new site
        // block; the about box shows it as version 50.
        info.Version55File = true;
        // From here on the version alone would select the short site block; Version55File is what
        // still asks for the full one.
        info.Version = 50;
    }

    if (info.Version >= 57) {
        state.Session.ModelVersionText = VersionText(info.Version);
        result.Outcome = ReadOutcome::Refused;
        result.Message = MessageText(state.Texts, 15);
        state.Dialogs.Message(AppTitle, result.Message, MsgIcon::None, MsgButtons::Ok);
        return result;
    }
    if (info.Version < 1)
        return Fail(state,
                    ProjectReadError(ReadFault::OutOfRange, 2,
                                     "format version " + std::to_string(info.Version)),
                    result);
    // The notice is shown before the parse, so it appears even when the file then turns out to be
    // unreadable.
    if (info.Version <= 45) {
        result.OldFormat = true;
        state.Dialogs.Message(AppTitle, MessageText(state.Texts, 20), MsgIcon::None,
                              MsgButtons::Ok);
        try {
            ProjectData data{state.Wall,    state.Archives, state.Session.CodeEdition,
                             state.Options, state.Seismic,  state.Analysis.AnalysisDone};
            ReadOldProjectFile(bytes, data, state);
            pga::HazardCurveState curve;
            TakeOver(state, std::move(data), std::move(curve), VersionText(info.Version));
        } catch (const ProjectReadError &e) {
            return Fail(state, e, result);
        }
        result.Outcome = ReadOutcome::Opened;
        if (state.Hooks.ShowNtc2008Window)
            state.Hooks.ShowNtc2008Window();
        return result;
    }

    ProjectData data{state.Wall,    state.Archives, state.Session.CodeEdition,
                     state.Options, state.Seismic,  False};
    try {
        ClearForRead(data, state);
        ReadProjectSections(in, data, info, state.Session, state.Dialogs);
    } catch (const ProjectReadError &e) {
        return Fail(state, e, result);
    }
    pga::HazardCurveState curve;
    DeriveSeismicAfterRead(data.Seismic, curve);
    UpdateTopSentinel(data.Wall);
    // ReadProjectSections refreshed the masonry right after the panels, before the roof kind and
    // the gable were read, so a roof of kind 2 needs a second pass.
    if (data.Wall.RoofKind == 2)
        RefreshMasonry(data.Wall, data.Archives, state.Session, state.Dialogs);
    TakeOver(state, std::move(data), std::move(curve), VersionText(info.Version));
    result.Outcome = ReadOutcome::Opened;
    result.AnalysisFlag = info.AnalysisRun == 1;
    // The hook comes last because it has to find the new project in the live state; before
    // TakeOver it would work on the previous one.
    if (result.AnalysisFlag && state.Hooks.RerunAnalysis)
        state.Hooks.RerunAnalysis();
    return result;
}

std::string WhyOpenWouldRefuse(const std::string &path, const std::string &language)
{
    WallModel wall;
    ArchiveSet archives;
    Session session;
    session.UiLanguage = language;
    AnalysisOptions options;
    seismic::SeismicState seismic;
    analysis::AnalysisState analysis;
    texts::UiTexts texts;
    ScriptedDialogs silent;
    ProjectState scratch{wall,     archives, session, options, seismic,
                         analysis, texts,    silent,  {},      {}};
    const ReadResult read = ReadProjectFile(scratch, path);
    if (read.Outcome == ReadOutcome::Opened)
        return {};
    // A refusal takes its message from the text table, without the "Error file" line, so the
    // version number is returned in its place.
    if (read.Outcome == ReadOutcome::Refused)
        return "format version " + std::to_string(read.Version);
    // The text behind the first line break is the explanation. Were there no break, npos + 1 would
    // wrap to 0 and the whole message would be returned.
    return read.Message.substr(read.Message.find('\n') + 1);
}

ReadResult ReadProjectFile(ProjectState &state, const std::string &path)
{
    std::string bytes;
    if (const std::optional<ProjectReadError> error =
            ReadWholeFile(path, state.Session.UiLanguage, bytes)) {
        // Nothing has been parsed yet, so the failed result reports Version 0.
        ReadResult result;
        return Fail(state, *error, result);
    }
    return ReadProjectBytes(state, bytes);
}

} // namespace project
