/*
 * Runs the wall editor's modes as a small state machine over the session, shell and wall state. A
 * mode command checks the selector entry, records the panel index and enters the mode; the add,
 * remove and pick routines then act on the working copy, or on the panel itself for side walls.
 * Closing commits the copy before it clears the mode, whereas switching to a view drops the copy.
 * The mode, the item kind, the edited index and the copy must change together, because the commit
 * reads them to find its target.
 */
#include "ui/EditModes.h"

#include "analysis/BendingStrips.h"
#include "model/ArchiveRecords.h"
#include "model/SideWalls.h"
#include "model/UserDialogs.h"
#include "model/WorkingCopy.h"
#include "ui/AppState.h"
#include "ui/EditorGrids.h"

namespace ui
{
namespace
{

void Warn(const AppState &s, model::UserDialogs &dialogs, std::size_t entry)
{
    dialogs.Message("Veltora", s.Texts.InputWarningTexts[entry], model::MsgIcon::Warning,
                    model::MsgButtons::Ok);
}

// Indexes into InputWarningTexts, passed to Warn.
constexpr std::size_t NoWallSelected = 1;
constexpr std::size_t TooManyElements = 3;

// Gives nullptr for an index outside either PanelCount or the vector's real size. The gable's
// index equals PanelCount, so it also yields nullptr here and callers must handle the gable
// themselves.
model::StoreyPanel *StoreyPanel(AppState &s, int k)
{
    if (k < 0 || k >= s.Wall.PanelCount ||
        static_cast<std::size_t>(k) >= s.Wall.StoreyPanels.size())
        return nullptr;
    return &s.Wall.StoreyPanels[static_cast<std::size_t>(k)];
}

void ClearPicks(AppState &s)
{
    s.Editor.SelectedOpening = -1;
    s.Editor.SelectedTie = -1;
    s.Editor.SelectedSideWall = -1;
}

// The common entry of a mode on the panel EditedPanelIndex.
void Enter(AppState &s, std::int16_t mode)
{
    // EditedPanelIndex must be set before this runs, since the panel to select is not passed on.
    // Picks are cleared because an index into the previous list means nothing in the new one.
    s.Session.EditMode = mode;
    ClearPicks(s);
    model::SelectPanel(s.Wall, mode, s.Session.UiLanguage, s.Editor.View);
}

// The user's opening types of the working copy become archive records.
void StoreUserOpenings(AppState &s, model::StoreyPanel &copy)
{
    model::ArchiveSet &a = s.Archives;
    // The free identifier is fixed before the loop, while the archive count grows inside it. With
    // 5 records it is 6: two openings of type 6 become records 6 and 7, and the free type moves to
    // 8. Recomputing it in the loop would miss the second opening.
    const int userId = a.OpeningArchiveCount + 1;
    const int n = std::min<int>(copy.OpeningCount, static_cast<int>(copy.Openings.size()));
    for (int j = 0; j < n; ++j) {
        model::OpeningRecord &o = copy.Openings[static_cast<std::size_t>(j)];
        if (o.Id != userId)
            continue;
        const auto c = static_cast<std::int16_t>(a.OpeningArchiveCount + 1);
        a.OpeningArchiveCount = c;
        // One element more than the count, which keeps room for the free type written after the
        // loop.
        a.OpeningArchive.resize(static_cast<std::size_t>(c) + 1);
        model::OpeningType record;
        record.Name = "Apertura da Utente ";
        record.Id = c;
        // Judged on the sill as typed: an opening reaching down to 0.5 m
        // above the panel's base is a door.
        record.Kind = o.SillHeight <= 0.5f ? 1 : 0;
        // An opening typed top-down or right to left is stored the right way.
        if (o.Height < 0.0f) {
            // The sill moves while the height is still negative, so the order matters: sill 2.0
            // with height -1.2 becomes sill 0.8, height 1.2. The width is treated the same way
            // through X.
            o.SillHeight += o.Height;
            o.Height = -o.Height;
        }
        if (o.Width < 0.0f) {
            o.X += o.Width;
            o.Width = -o.Width;
        }
        record.Width = o.Width;
        record.Height = o.Height;
        record.SillHeight = o.SillHeight;
        a.OpeningArchive[static_cast<std::size_t>(c) - 1] = record;
        // The opening carries its record, as a relink to the archive gives it.
        static_cast<model::OpeningType &>(o) = record;
    }
    model::OpeningType spare = model::DefaultOpeningType();
    spare.Id = static_cast<std::int16_t>(a.OpeningArchiveCount + 1);
    // The free type sits just past the counted records. When no opening was stored nothing was
    // resized, so the archive must already have this slot.
    a.OpeningArchive[static_cast<std::size_t>(a.OpeningArchiveCount)] = spare;
}

} // namespace

void OpeningsCommand(AppState &s, model::UserDialogs &dialogs)
{
    if (s.Session.EditMode == 0) {
        // A refused close leaves the mode, the copy and the picks untouched, so the user can
        // correct the overlap.
        if (EditPaneMayClose(s, dialogs))
            CloseEditPane(s);
        return;
    }
    // Selector entry 2 is storey panel 0. Entry 1, which closing a pane restores, gives -1 and so
    // no panel.
    const int k = s.Shell.LevelEntry - 2;
    s.Wall.EditedPanelIndex = static_cast<std::int16_t>(k);
    if (k >= 0 && k < s.Wall.PanelCount && s.Shell.EditItemKind == 0) {
        s.Shell.EditItemKind = 1;
        s.Session.ViewMode = 3;
        Enter(s, 0);
    } else if (!IsGableEntry(s.Wall, s.Shell.LevelEntry)) {
        // The gable has no openings: its entry does nothing.
        Warn(s, dialogs, NoWallSelected);
    }
}

void TiesCommand(AppState &s, model::UserDialogs &dialogs)
{
    const int k = s.Shell.LevelEntry - 2;
    if (s.Session.EditMode == 1) {
        CloseEditPane(s);
        return;
    }
    // Stays null both when another opening or tie pane is active and when the entry names no
    // panel, so one warning covers both cases.
    model::StoreyPanel *panel = nullptr;
    if (s.Shell.EditItemKind == 0) {
        if (IsGableEntry(s.Wall, s.Shell.LevelEntry))
            panel = &s.Wall.GablePanel;
        else
            panel = StoreyPanel(s, k);
    }
    if (panel == nullptr) {
        Warn(s, dialogs, NoWallSelected);
        return;
    }
    // Ties and a ring beam exclude each other: No leaves both as they are.
    if (!model::ConfirmTiesOrRestraint(*panel, model::True, 1, s.Session.UiLanguage, dialogs))
        return;
    // State changes start only here, after the question was answered, so a No leaves the session
    // as it was.
    s.Wall.EditedPanelIndex = static_cast<std::int16_t>(k);
    s.Session.ViewMode = 3;
    s.Shell.EditItemKind = 2;
    Enter(s, 1);
}

void SideWallsCommand(AppState &s, model::UserDialogs &dialogs)
{
    if (s.Session.EditMode == 2) {
        CloseEditPane(s);
        return;
    }
    const int k = s.Shell.LevelEntry - 2;
    if (StoreyPanel(s, k) == nullptr || s.Shell.EditItemKind != 0) {
        Warn(s, dialogs, NoWallSelected);
        return;
    }
    s.Wall.EditedPanelIndex = static_cast<std::int16_t>(k);
    // ViewMode and EditItemKind are left alone: side walls need no working copy, and the item kind
    // stays 0 throughout this mode.
    Enter(s, 2);
}

void CloseEditPane(AppState &s)
{
    if (s.Session.EditMode == 2) {
        s.Session.EditMode = -1;
        if (model::StoreyPanel *p = StoreyPanel(s, s.Wall.EditedPanelIndex))
            analysis::SortSideWalls(*p);
    } else {
        // Must come before the resets below. The commit needs the working copy, and it stores
        // free-type openings in the archive only while EditItemKind is still 1.
        CommitWorkingCopy(s);
        s.Session.ViewMode = 0;
        s.Session.EditMode = -1;
        s.Shell.EditItemKind = 0;
        s.Wall.PanelWorkingCopy.clear();
    }
    ClearPicks(s);
    // Entry 1 names no panel, so a mode command given next warns until the user selects one.
    s.Shell.LevelEntry = 1;
}

bool EditPaneMayClose(const AppState &s, model::UserDialogs &dialogs)
{
    if (s.Session.EditMode != 0 || s.Wall.PanelWorkingCopy.empty())
        return true;
    const auto overlap = model::FindOpeningOverlap(s.Wall.PanelWorkingCopy.front());
    if (!overlap)
        return true;
    dialogs.Message("Veltora", model::OpeningOverlapText(*overlap, s.Session.UiLanguage),
                    model::MsgIcon::Warning, model::MsgButtons::Ok);
    return false;
}

// Emptying the copy here discards its edits. Unlike CloseEditPane, this leaves LevelEntry as it
// is, so the selector keeps its panel.
void LeaveEditForView(AppState &s, int viewMode)
{
    s.Session.ViewMode = static_cast<std::int16_t>(viewMode);
    s.Session.EditMode = -1;
    s.Shell.EditItemKind = 0;
    s.Wall.PanelWorkingCopy.clear();
    ClearPicks(s);
}

void ResetEditor(AppState &s)
{
    LeaveEditForView(s, 0);
}

void AddElement(AppState &s, model::UserDialogs &dialogs)
{
    const int mode = s.Session.EditMode;
    if ((mode == 0 || mode == 1) && !s.Wall.PanelWorkingCopy.empty()) {
        const model::StoreyPanel &copy = s.Wall.PanelWorkingCopy.front();
        // The limit is tested before adding, so a list already holding MaxEditItems is refused and
        // one with a single place left is still filled.
        if ((mode == 0 ? copy.OpeningCount : copy.TieCount) >= MaxEditItems) {
            Warn(s, dialogs, TooManyElements);
            return;
        }
        if (mode == 0)
            model::AddOpening(s.Wall, s.Archives);
        else
            model::AddTie(s.Wall, s.Archives);
    } else if (mode == 2) {
        model::StoreyPanel *p = StoreyPanel(s, s.Wall.EditedPanelIndex);
        if (p == nullptr)
            return;
        if (p->SideWallCount >= MaxSideWalls) {
            Warn(s, dialogs, TooManyElements);
            return;
        }
        model::AddSideWall(*p);
    }
}

void RemoveElement(AppState &s)
{
    const int mode = s.Session.EditMode;
    if (mode == 0 || mode == 1) {
        // With nothing picked this is the first entry, so the command removes element 0 of a list
        // that is not empty.
        const auto index = static_cast<std::int16_t>(EditListIndex(s));
        if (mode == 0)
            model::DeleteOpening(s.Wall, index);
        else
            model::DeleteTie(s.Wall, index);
        // Later elements move down after a deletion, so a kept index could point at a different
        // one.
        ClearPicks(s);
    } else if (mode == 2) {
        model::StoreyPanel *p = StoreyPanel(s, s.Wall.EditedPanelIndex);
        if (p == nullptr || s.Editor.SelectedSideWall < 0 ||
            s.Editor.SelectedSideWall >= p->SideWallCount)
            return;
        model::DeleteSideWall(*p, s.Editor.SelectedSideWall);
        s.Editor.SelectedSideWall = -1;
    }
}

int PanelArchives(AppState &s)
{
    if (s.Session.EditMode != 0 && s.Session.EditMode != 1)
        return 0;
    // The copy stays in place after the commit. Its free-type openings now carry their new record
    // ids, so committing again on close does not store them twice.
    CommitWorkingCopy(s);
    return s.Session.EditMode == 0 ? model::ArchiveOpenings : model::ArchiveTies;
}

void CommitWorkingCopy(AppState &s)
{
    model::WallModel &wall = s.Wall;
    if (wall.PanelWorkingCopy.empty())
        return;
    model::StoreyPanel &copy = wall.PanelWorkingCopy.front();
    const int index = wall.EditedPanelIndex;
    model::StoreyPanel *target = nullptr;
    // Tested before StoreyPanel, which would reject the gable's index.
    if (index == wall.PanelCount) {
        target = &wall.GablePanel;
    } else {
        target = StoreyPanel(s, index);
        if (target == nullptr)
            return;
        // Runs before the copy is duplicated, because it corrects the openings and gives them
        // their record ids inside the copy; the panel then receives those values.
        if (s.Shell.EditItemKind == 1)
            StoreUserOpenings(s, copy);
    }
    // The copy stands on its own base while it is edited; the panel keeps
    // its place in the wall.
    model::StoreyPanel stored = copy;
    stored.BaseZ = target->BaseZ;
    // Only a storey panel keeps its own offset; the gable takes the one in the copy.
    if (index != wall.PanelCount)
        stored.CoplanarOffset = target->CoplanarOffset;
    *target = std::move(stored);
}

int EditListIndex(const AppState &s)
{
    const int mode = s.Session.EditMode;
    if ((mode != 0 && mode != 1) || s.Wall.PanelWorkingCopy.empty())
        return -1;
    const model::StoreyPanel &copy = s.Wall.PanelWorkingCopy.front();
    const int count = mode == 0 ? copy.OpeningCount : copy.TieCount;
    const int picked = mode == 0 ? s.Editor.SelectedOpening : s.Editor.SelectedTie;
    if (count <= 0)
        return -1;
    // A pick that is out of range falls back to the first entry: with 3 elements, a pick of 1
    // gives 1, while -1 or 5 gives 0.
    return picked >= 0 && picked < count ? picked : 0;
}

void PickEditElement(AppState &s, int element)
{
    const auto e = static_cast<std::int16_t>(element);
    // Both picks are written each time, so the one that does not belong to the active mode drops
    // to -1.
    s.Editor.SelectedTie = s.Session.EditMode == 1 ? e : std::int16_t{-1};
    s.Editor.SelectedOpening = s.Session.EditMode == 0 ? e : std::int16_t{-1};
}

void ClearEditPick(AppState &s)
{
    if (s.Session.EditMode == 0)
        s.Editor.SelectedOpening = -1;
    else if (s.Session.EditMode == 1)
        s.Editor.SelectedTie = -1;
}

void PickSideWall(AppState &s, int sideWall)
{
    // Outside the side-wall mode the argument is ignored and the pick is cleared.
    s.Editor.SelectedSideWall =
        s.Session.EditMode == 2 ? static_cast<std::int16_t>(sideWall) : std::int16_t{-1};
}

bool LevelControlsEnabled(const AppState &s)
{
    return s.Session.EditMode == -1;
}

std::string EditFrameCaption(const AppState &s)
{
    const auto &t = s.Texts.PanelGridTexts;
    switch (s.Session.EditMode) {
    case 0:
        return t[34];
    case 1:
        return t[35];
    case 2:
        return t[36];
    default:
        return s.Texts.WallFrameTexts;
    }
}

} // namespace ui
