#pragma once
// The wall editor's edit modes. Openings and tie-rods are edited on a
// working copy of one panel (WallModel::PanelWorkingCopy), drawn alone in
// the panel view (ViewMode 3) and written back when the mode is left; side
// walls are edited in place, in the side-wall grid. One mode at a time:
//
//   Session::EditMode  -1 none, 0 openings, 1 ties, 2 side walls
//   Shell::EditItemKind 0 none (also in the side-wall mode), 1 openings, 2 ties
//
// The panel edited is the one the panel selector names when the mode is
// entered (WallModel::EditedPanelIndex, PanelCount for the gable, whose ties
// only are edited); the selector and the tree stay on it until the mode is
// left, after which no panel is selected. A redraw during a mode keeps the
// working copy as the user left it; the view commands leave a mode without
// writing the copy back.
//
// Every routine changes the state only; the window then lays out the
// editing pane for the mode, rebuilds the grids, the tree and the selector
// from the state and redraws.

#include <string>
#include <vector>

namespace model
{
class UserDialogs;
}

namespace ui
{

struct AppState;

// Commands 1096, 1097 and 3340: enter the mode on the selected panel, or
// leave it when it is the active one. Entering without a storey panel
// selected (the gable for ties excepted), or from another opening or tie
// mode, warns "Nessuna Parete Selezionata" / "No Wall Selected". The ties
// mode on a panel with a ring beam first asks whether to remove it; No
// enters nothing.
void OpeningsCommand(AppState &s, model::UserDialogs &dialogs);
void TiesCommand(AppState &s, model::UserDialogs &dialogs);
void SideWallsCommand(AppState &s, model::UserDialogs &dialogs);

// The close button of the editing pane: the opening and tie modes write the
// working copy back, the side-wall mode orders the side walls along the
// facade; then the model view, with no panel selected.
void CloseEditPane(AppState &s);

// Whether the editing pane may close: in the opening mode, two openings of
// the working copy that overlap keep it open (the analysis would count their
// shared area twice), and the user is told which two they are. The check
// waits for the close because an opening is typed one edge at a time.
bool EditPaneMayClose(const AppState &s, model::UserDialogs &dialogs);

// The view commands 1028 to 1030: the mode ends without writing the working
// copy back.
void LeaveEditForView(AppState &s, int viewMode);

// Back to the model view after the model was replaced (new, opened or
// imported): no mode, no working copy, nothing picked.
void ResetEditor(AppState &s);

// Command 3315. Openings and ties go to the working copy, side walls to the
// panel; a panel holds at most MaxEditItems openings and ties and
// MaxSideWalls side walls, one more is refused with a warning.
void AddElement(AppState &s, model::UserDialogs &dialogs);
// Command 3316: the opening or tie of the element list, or the side wall
// picked in the side-wall grid (nothing when none is picked).
void RemoveElement(AppState &s);
// The entry of the edit pane's element list that the remove command takes:
// the picked opening or tie, else the first; -1 with an empty list.
int EditListIndex(const AppState &s);
// Command 3317: in the opening or tie mode the working copy is written back
// (the mode stays) and the archive to open is returned: 4 openings, 2 tie
// types. Outside those modes nothing is written and 0 is returned.
int PanelArchives(AppState &s);

// Writes the working copy back into the panel it was taken from (the gable,
// or a storey panel keeping its own base and coplanar offset). In the
// opening mode every opening of the free type becomes a new record
// "Apertura da Utente " of the opening archive, a door when its sill is at
// most 0.5 m, with a positive width and height; the free type moves to the
// next identifier. Nothing without a working copy.
void CommitWorkingCopy(AppState &s);

// The element of the opening or tie grid whose category holds the selected
// row (-1 for none); outside those modes nothing is picked.
void PickEditElement(AppState &s, int element);
// A right click in the edit grid: nothing is picked any more.
void ClearEditPick(AppState &s);
// The side wall whose category holds the selected row of the side-wall
// grid, -1 for the header rows.
void PickSideWall(AppState &s, int sideWall);

// The tree and the level controls (upper, lower wall, panel selector) and
// the commands that change the panel list are usable only outside a mode.
bool LevelControlsEnabled(const AppState &s);

// The captions of the editing pane's frame: "Gestione Pareti" in the model
// view, "Gestione Aperture" / "Gestione Tirante" in the opening and tie
// modes, "Nessuna Parete" in the side-wall mode (English alike).
std::string EditFrameCaption(const AppState &s);

} // namespace ui
