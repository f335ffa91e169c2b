#pragma once
// The stack of storey panels: adding on top, removing, the level selector
// of the main window, the default panel, clearing and mirroring the wall.
// After every operation the top sentinel at index PanelCount has the base
// at the top of the wall, height 0 and the top panel's thickness and
// orthogonal offset, and each base is the sum of the heights below it.

#include "model/ModelState.h"
#include "model/Session.h"

#include <string>
#include <vector>

namespace model
{

class UserDialogs;

// The entries of the main window's level selector, numbered from 1:
// entry 1 (Entries[0]) no wall, entry k + 2 storey panel k, entry
// PanelCount + 2 the gable when RoofKind is 2.
struct LevelSelector {
    std::vector<std::string> Entries;
    std::int16_t Current = 1;
};

// "Nessuna Parete", "Parete 1", ..., "Timpano " (Italian) or "No walls",
// "Wall 1", ..., "Gable " (English), current entry 1.
LevelSelector BuildLevelSelector(const WallModel &model, const std::string &language);

// A storey panel 3.2 m high, 5.0 m wide, 0.3 m thick on the top of the
// panels below PanelCount - 1, with the first masonry and slab records.
StoreyPanel DefaultPanel(const WallModel &model, const ArchiveSet &archives);

enum class PanelEdit : std::int16_t { AddOnTop = 0, RemoveSelected = 1, Refresh = 2 };

// Adds a panel on top (a copy of the top panel, or DefaultPanel for the
// first), removes the panel of the selector's current entry (the panels
// above move down by its height), or only refreshes. Removing with the
// no-wall entry selected shows "Nessuna parete selezionata da rimuovere" /
// "No selected walls to remove"; with the gable entry (or any entry past
// the storey panels) selected it removes nothing. Adding to a model that
// holds MaxPanelCount panels says so and adds nothing. Returns the rebuilt
// selector on its no-wall entry; the window redraws the view.
LevelSelector EditStoreyPanels(WallModel &model, ArchiveSet &archives, const Session &session,
                               PanelEdit mode, std::int16_t currentEntry, UserDialogs &dialogs);

// Sets the top sentinel from the top storey panel (nothing without panels).
void UpdateTopSentinel(WallModel &model);

// Mirrors ties, openings and side walls about the panel's vertical middle
// line (x from the left edge); applying it twice restores every position.
void MirrorPanel(StoreyPanel &panel);

// MirrorPanel on every storey panel; the window redraws the view.
void MirrorAllPanels(WallModel &model);

} // namespace model
