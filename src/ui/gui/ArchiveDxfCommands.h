#pragma once
// The main window's commands that open the archive editor and import a
// facade from a DXF drawing.

#include "model/ModelState.h"
#include "project/ProjectState.h"
#include "ui/AppState.h"

class QWidget;

namespace ui
{

// Shows the archive editor of a kind modally; when it closes the model is
// relinked to the archives. The caller refreshes its grids and view.
void ShowArchiveEditor(AppState &s, model::UserDialogs &dialogs, model::ArchiveKind kind,
                       QWidget *parent);

// File dialog, reading (a refused file or skipped polylines are reported),
// layer dialog, then, when wall polylines were chosen, the question to save
// the model first (saying that it will be replaced) and the question whether
// to reset the archives; then the model is replaced by the facade drawn, the
// analysis results forgotten, and the model becomes a new project with no
// file (the next Save asks for a name). True when the model was replaced;
// anything cancelled or refused leaves the model as it was. The caller
// rebuilds its selector, grids, view and tree and sets the title.
bool ImportDxfDrawing(AppState &s, project::ProjectState &project, QWidget *parent);

} // namespace ui
