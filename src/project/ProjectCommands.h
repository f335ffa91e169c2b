#pragma once
// The File commands around the project file: New, Open, Save and Save As, as
// core operations. File dialogs and message boxes go through
// state.Dialogs; the window sets its title from the result.
//
// None of them ever loses the user's work: a save that fails keeps the file
// that was there and says so; New and Open ask first and do not replace a
// model whose save failed or was cancelled; Open changes nothing (current
// path included) unless the whole file could be read. Before Save or Save As
// writes anything (Save As before its file dialog), names the file cannot
// hold as typed (characters without a Windows-1252 byte) are listed with
// their archive, and the user is asked whether to save them with "?" in place
// of those characters; No cancels the save.

#include "project/ProjectState.h"

#include <string>

namespace project
{

inline constexpr const char *ProjectFileFilter = "File (*.qvx)|*.qvx";

enum class CommandOutcome {
    Done,      // the command did its work
    Cancelled, // the user cancelled a dialog or a question
    Failed,    // a read or a write failed (the message was shown)
};

struct CommandResult {
    CommandOutcome Outcome = CommandOutcome::Cancelled;
    std::string Title; // the main window's title afterwards
};

// "Veltora " followed by the file name part of the path (after its last
// "\" or "/").
std::string ProjectWindowTitle(const std::string &path);

// Asks for a file name and writes the project there; the recent-files list
// is not touched. The current path becomes the chosen name only when the
// file was written.
CommandResult SaveProjectAs(ProjectState &state);

// Writes the project to the current path (asking for a name when there is
// none), then puts it at the top of the recent-files list, only when the
// file was written. When the file on disk is no longer the one read or last
// saved (its time or size changed), asks first; No writes nothing.
CommandResult SaveProject(ProjectState &state);

// Asks for an existing project file and reads it in place of the model
// (OpenProjectReplacing); the recent-files list is not touched.
CommandResult OpenProject(ProjectState &state);

// Reads the project at `path` in place of the model in memory (Open once its
// file is chosen, a recent-file command): first, as New does, asks whether
// to save a model that has storey panels (SaveBeforeReplacing), in Open's
// own words ("Vuoi salvare il progetto prima di aprirne un altro?", title
// "Apri progetto"); Cancel, or a save that did not happen, reads nothing and
// changes nothing.
CommandResult OpenProjectReplacing(ProjectState &state, const std::string &path);

// Reads the project at `path` without a question (start-up with a file on
// the command line): the current path becomes `path` only when the file was
// read.
CommandResult OpenProjectPath(ProjectState &state, const std::string &path);

// Before the model is replaced (New): when it has storey panels, asks
// whether to save it first (Yes, No, Cancel), with the exit question's
// words. Done to go on; Cancelled, or the result of a save that did not
// happen, to change nothing.
CommandResult SaveBeforeReplacing(ProjectState &state);
// The same with the question and title given (Open asks its own; the DXF
// import says that the model will be replaced by the drawing).
CommandResult SaveBeforeReplacing(ProjectState &state, const std::string &question,
                                  const std::string &title);

// The model no longer belongs to a file (after New, after a DXF import): it
// is a new project, the title names no file, and the next Save asks for a
// name, so no earlier project file is written over by another model.
CommandResult DetachFromProjectFile(ProjectState &state);

// New: when the model has storey panels, asks whether to save it first
// (Yes, No, Cancel). Cancel, or a save that did not happen, changes nothing.
// Otherwise empties the model (no panels, no roof, no confirmed seismic
// input, no EC8 building height of the user's, archives reloaded), forgets
// the analysis results and clears the current path.
CommandResult NewProject(ProjectState &state);

} // namespace project
