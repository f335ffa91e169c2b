#include "project/ProjectCommands.h"

#include "model/ArchiveFiles.h"
#include "model/FileReplace.h"
#include "model/RecentFiles.h"
#include "project/ClearModel.h"
#include "project/ProjectReader.h"
#include "project/ProjectWriter.h"

namespace project
{

using namespace model;

namespace
{

const char *AppTitle = "Veltora";

std::string Caption(std::string text)
{
    std::string out;
    for (char c : text)
        if (c != '&')
            out += c;
    return out;
}

std::string MessageText(const texts::UiTexts &texts, std::size_t entry)
{
    return entry < texts.MessageTexts.size() ? texts.MessageTexts[entry] : std::string();
}

// A name typed without an extension gets ".qvx"; "*.qvx" is no name at all.
std::string ChosenProjectName(std::string name)
{
    if (name.empty() || name == "*.qvx")
        return {};
    const std::size_t slash = name.find_last_of("/\\");
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        name += ".qvx";
    return name;
}

CommandResult Finish(const ProjectState &state, CommandOutcome outcome)
{
    return {outcome, ProjectWindowTitle(state.Session.CurrentProjectPath)};
}

bool Write(ProjectState &state, const std::string &path)
{
    const SaveResult saved = WriteProjectFile(ContentOf(state), path, state.Session.UiLanguage);
    if (!saved.Message.empty())
        state.Dialogs.Message(AppTitle, saved.Message,
                              saved.Ok ? MsgIcon::Warning : MsgIcon::Critical, MsgButtons::Ok);
    if (saved.Ok)
        state.Session.CurrentProjectStamp = StampOfFile(path);
    return saved.Ok;
}

std::string ArchiveCaption(const texts::UiTexts &t, NamedArchive archive)
{
    switch (archive) {
    case NamedArchive::Openings:
        return t.OpeningArchiveCaption;
    case NamedArchive::Slabs:
        return t.SlabArchiveCaption;
    case NamedArchive::Ties:
        return t.TieArchiveCaption;
    case NamedArchive::Masonry:
        return t.MasonryArchiveCaption;
    }
    return {};
}

// The file is Windows-1252: a name typed with other characters (Greek,
// Chinese, emoji) would be saved with "?" in their place. The user is told
// which names, in which archive, and the save goes on only with his word.
bool MayStoreNames(ProjectState &state)
{
    const std::vector<UnstorableName> names = NamesTheFileCannotHold(ContentOf(state));
    if (names.empty())
        return true;
    constexpr std::size_t Shown = 10; // the box stays on the screen
    std::string text = MessageText(state.Texts, 22) + "\n";
    for (std::size_t i = 0; i < names.size() && i < Shown; ++i) {
        const UnstorableName &n = names[i];
        text += "\n" + Caption(ArchiveCaption(state.Texts, n.Archive)) + ": \"" + n.Name + "\" (" +
                n.Characters + ")";
    }
    if (names.size() > Shown)
        text += "\n...";
    text += "\n\n" + MessageText(state.Texts, 23);
    return state.Dialogs.Message(AppTitle, text, MsgIcon::Warning, MsgButtons::YesNo) ==
           MsgAnswer::Yes;
}

// Another program (a second Veltora, a copy from a backup, a synchronised
// folder) may have written the project file since it was read or last
// saved: its work is not overwritten without the user's word. A file that
// has gone away is simply written again. A file the user made read-only
// (which changes its stamp too) is not asked about: the save refuses it and
// says why.
bool MayOverwrite(ProjectState &state, const std::string &path)
{
    const FileStamp now = StampOfFile(path);
    std::string readOnly;
    if (!now.Exists || now == state.Session.CurrentProjectStamp ||
        !MayReplaceFile(path, state.Session.UiLanguage, readOnly))
        return true;
    const bool english = state.Session.UiLanguage == "ENG";
    const std::string question =
        english ? "The file\n" + path +
                      "\nhas been changed by another program since it was opened or last saved "
                      "here.\nOverwrite it with the model in Veltora?"
                : "Il file\n" + path +
                      "\ne' stato modificato da un altro programma dopo l'ultima apertura o "
                      "salvataggio.\nSovrascriverlo con il modello di Veltora?";
    return state.Dialogs.Message(AppTitle, question, MsgIcon::Warning, MsgButtons::YesNo) ==
           MsgAnswer::Yes;
}

} // namespace

std::string ProjectWindowTitle(const std::string &path)
{
    return std::string("Veltora ") + model::RecentFileCaption(path);
}

CommandResult SaveProjectAs(ProjectState &state)
{
    if (!MayStoreNames(state))
        return Finish(state, CommandOutcome::Cancelled);
    const std::string name = ChosenProjectName(state.Dialogs.SaveFileName(
        Caption(state.Texts.SaveAsCaption), ProjectFileFilter, "", "qvx"));
    if (name.empty())
        return Finish(state, CommandOutcome::Cancelled);
    // The chosen name stays current even when the write fails, so the next
    // Save tries that file again and never falls back on the file the user
    // meant to leave untouched.
    state.Session.CurrentProjectPath = name;
    // The dialog asked before an existing file is replaced: that file, as
    // it stands, is the one the user chose to write over.
    state.Session.CurrentProjectStamp = StampOfFile(name);
    if (!Write(state, name))
        return Finish(state, CommandOutcome::Failed);
    return Finish(state, CommandOutcome::Done);
}

CommandResult SaveProject(ProjectState &state)
{
    CommandResult result;
    if (!state.Session.CurrentProjectPath.empty()) {
        if (!MayStoreNames(state) || !MayOverwrite(state, state.Session.CurrentProjectPath))
            return Finish(state, CommandOutcome::Cancelled);
        const bool ok = Write(state, state.Session.CurrentProjectPath);
        result = Finish(state, ok ? CommandOutcome::Done : CommandOutcome::Failed);
    } else {
        result = SaveProjectAs(state);
    }
    if (result.Outcome == CommandOutcome::Done)
        model::AddRecentFile(model::RecentListPath(state.Session.UserProfileFolder),
                             state.Session.CurrentProjectPath, state.Session.RecentFiles);
    return result;
}

CommandResult OpenProjectPath(ProjectState &state, const std::string &path)
{
    // Taken before the read, so a change made while it runs is noticed too.
    const FileStamp stamp = StampOfFile(path);
    const ReadResult read = ReadProjectFile(state, path);
    if (read.Outcome != ReadOutcome::Opened)
        return Finish(state, CommandOutcome::Failed);
    state.Session.CurrentProjectPath = path;
    state.Session.CurrentProjectStamp = stamp;
    return Finish(state, CommandOutcome::Done);
}

CommandResult OpenProject(ProjectState &state)
{
    const std::string name =
        state.Dialogs.OpenFileName(Caption(state.Texts.OpenCaption), ProjectFileFilter, "");
    if (name.empty() || name == "*.qvx")
        return Finish(state, CommandOutcome::Cancelled);
    return OpenProjectReplacing(state, name);
}

CommandResult OpenProjectReplacing(ProjectState &state, const std::string &path)
{
    // Asked only once a file is chosen: a cancelled dialog replaces nothing.
    // The question is Open's own: the user is opening a project, not
    // leaving the program.
    const CommandResult asked =
        SaveBeforeReplacing(state, MessageText(state.Texts, 24), MessageText(state.Texts, 25));
    if (asked.Outcome != CommandOutcome::Done)
        return asked;
    return OpenProjectPath(state, path);
}

CommandResult SaveBeforeReplacing(ProjectState &state)
{
    return SaveBeforeReplacing(state, MessageText(state.Texts, 10), MessageText(state.Texts, 11));
}

CommandResult SaveBeforeReplacing(ProjectState &state, const std::string &question,
                                  const std::string &title)
{
    if (state.Wall.PanelCount > 0) {
        const MsgAnswer answer =
            state.Dialogs.Message(title, question, MsgIcon::Question, MsgButtons::YesNoCancel);
        if (answer == MsgAnswer::Cancel)
            return Finish(state, CommandOutcome::Cancelled);
        if (answer == MsgAnswer::Yes) {
            const CommandResult saved = SaveProject(state);
            if (saved.Outcome != CommandOutcome::Done)
                return saved;
        }
    }
    return Finish(state, CommandOutcome::Done);
}

CommandResult NewProject(ProjectState &state)
{
    const CommandResult asked = SaveBeforeReplacing(state);
    if (asked.Outcome != CommandOutcome::Done)
        return asked;
    WallModel &w = state.Wall;
    ClearPanels(w, state.Seismic);
    w.BendingStrips.clear();
    w.StripCount = 0;
    w.PanelWorkingCopy.clear();
    LoadArchives(state.Archives, state.Session, state.Dialogs);
    state.Analysis = analysis::AnalysisState{};
    DetachFromProjectFile(state);
    state.Session.EditMode = -1;
    return Finish(state, CommandOutcome::Done);
}

CommandResult DetachFromProjectFile(ProjectState &state)
{
    state.Session.CurrentProjectPath.clear();
    state.Session.CurrentProjectStamp = FileStamp{};
    return Finish(state, CommandOutcome::Done);
}

} // namespace project
