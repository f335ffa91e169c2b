/*
 * Edits the vertical stack of storey panels, stored in a vector with one extra sentinel element
 * after the last panel. EditStoreyPanels is the main path: it sizes the list, applies one edit,
 * resets the sentinel, refreshes the masonry where needed and returns a freshly built selector.
 * PanelCount and the vector's size have to move together, since the indices of the top panel and
 * of the sentinel are both computed from the count. Mirroring works on positions inside the panels
 * and leaves the stack as it is.
 */
#include "model/PanelList.h"

#include "model/ArchiveFiles.h"
#include "model/ArchiveLinks.h"
#include "model/ArchiveRecords.h"
#include "model/ModelLimits.h"
#include "model/SideWalls.h"
#include "model/StartupModel.h"
#include "model/UserDialogs.h"

#include <algorithm>

namespace model
{
namespace
{

// Exact match; any other language text gives Italian.
bool English(const std::string &language)
{
    return language == "ENG";
}

// Keeps the vector at PanelCount + 1 elements (panels and sentinel).
void FitList(WallModel &model)
{
    // A negative count is reset first, so the size is at least 1 and the sentinel's slot exists
    // even in an empty model. Resizing drops elements past that slot or appends default ones.
    if (model.PanelCount < 0)
        model.PanelCount = 0;
    model.StoreyPanels.resize(static_cast<std::size_t>(model.PanelCount) + 1);
}

} // namespace

LevelSelector BuildLevelSelector(const WallModel &model, const std::string &language)
{
    const bool english = English(language);
    LevelSelector s;
    s.Entries.push_back(english ? "No walls" : "Nessuna Parete");
    for (int i = 1; i <= model.PanelCount; ++i)
        s.Entries.push_back((english ? "Wall " : "Parete ") + std::to_string(i));
    if (model.RoofKind == 2)
        s.Entries.push_back(english ? "Gable " : "Timpano ");
    // Entry 1 is the no-wall entry, so a rebuilt selector does not keep the previous selection.
    s.Current = 1;
    return s;
}

StoreyPanel DefaultPanel(const WallModel &model, const ArchiveSet &archives)
{
    StoreyPanel p;
    float base = 0.0f;
    // Expects PanelCount to include the new panel already, hence i + 1: with a count of 3 and
    // heights 3.2 and 3.0 below, the base is 6.2. With a count of 1 nothing is added and the base
    // is 0.
    for (std::int16_t i = 0;
         i + 1 < model.PanelCount && static_cast<std::size_t>(i) < model.StoreyPanels.size(); ++i)
        base += model.StoreyPanels[static_cast<std::size_t>(i)].Height;
    p.BaseZ = base;
    p.Height = 3.2f;
    p.Width = 5.0f;
    p.Thickness = 0.3f;
    p.OrthogonalOffset = 0.0f;
    // Both the archive's count and its vector must be non-empty before front() is called, which is
    // undefined on an empty vector. Otherwise the built-in default record is used.
    p.Masonry = archives.MasonryArchiveCount > 0 && !archives.MasonryArchive.empty()
                    ? archives.MasonryArchive.front()
                    : DefaultMasonry();
    p.MasonryId = p.Masonry.Id;
    p.Slab = archives.SlabArchiveCount > 0 && !archives.SlabArchive.empty()
                 ? archives.SlabArchive.front()
                 : DefaultSlab();
    p.SlabDepth = 0.3f;
    p.HalfFloorLength = 2.5f;
    ResetPanelSideWalls(p);
    return p;
}

void UpdateTopSentinel(WallModel &model)
{
    // Comes before the references below are taken, because resizing can move the elements and
    // leave them dangling.
    FitList(model);
    if (model.PanelCount <= 0)
        return;
    const StoreyPanel &top = model.StoreyPanels[static_cast<std::size_t>(model.PanelCount - 1)];
    StoreyPanel &sentinel = model.StoreyPanels[static_cast<std::size_t>(model.PanelCount)];
    // A top panel with base 6.4 and height 3.2 puts the sentinel at 9.6, the top of the wall.
    sentinel.BaseZ = top.BaseZ + top.Height;
    sentinel.Height = 0.0f;
    sentinel.Thickness = top.Thickness;
    sentinel.OrthogonalOffset = top.OrthogonalOffset;
}

LevelSelector EditStoreyPanels(WallModel &model, ArchiveSet &archives, const Session &session,
                               PanelEdit mode, std::int16_t currentEntry, UserDialogs &dialogs)
{
    const bool english = English(session.UiLanguage);
    // Turns a 1-based entry into a panel index: entry 1 gives -1, entry 2 gives 0. With 3 panels
    // the gable is entry 5, so k is 3, equal to PanelCount, and the removal branch is not taken.
    const int k = currentEntry - 2;
    FitList(model);

    if (mode == PanelEdit::RemoveSelected && k < 0) {
        dialogs.Message("Veltora",
                        english ? "No selected walls to remove"
                                : "Nessuna parete selezionata da rimuovere",
                        MsgIcon::Warning, MsgButtons::Ok);
    } else if (mode == PanelEdit::AddOnTop && model.PanelCount >= MaxPanelCount) {
        const std::string most = std::to_string(MaxPanelCount);
        dialogs.Message("Veltora",
                        english ? "The model already holds " + most +
                                      " walls, the most a project holds: no wall was added."
                                : "Il modello contiene gia' " + most +
                                      " pareti, il massimo per un progetto: nessuna parete "
                                      "aggiunta.",
                        MsgIcon::Warning, MsgButtons::Ok);
    } else if (mode == PanelEdit::AddOnTop) {
        // The count is raised first because DefaultPanel and the index below rely on the new
        // value. Appending one element keeps the size at PanelCount + 1: the new panel takes the
        // old sentinel's slot and the appended element becomes the sentinel.
        ++model.PanelCount;
        model.StoreyPanels.emplace_back();
        if (model.PanelCount == 1) {
            StoreyPanel first = DefaultPanel(model, archives);
            first.BaseZ = 0.0f;
            model.StoreyPanels[0] = std::move(first);
        } else {
            // With a new count of 2 this is index 0, the former top panel. The copy carries its
            // openings, ties and side walls along; only the base changes.
            const auto below = static_cast<std::size_t>(model.PanelCount - 2);
            StoreyPanel copy = model.StoreyPanels[below];
            copy.BaseZ = model.StoreyPanels[below].BaseZ + model.StoreyPanels[below].Height;
            model.StoreyPanels[below + 1] = std::move(copy);
        }
        // The sentinel is brought up to the new top before the two calls below receive the model.
        UpdateTopSentinel(model);
        RefreshMasonry(model, archives, session, dialogs);
        StackTopSideWalls(model);
    } else if (mode == PanelEdit::RemoveSelected && k < model.PanelCount) {
        // Only a storey panel is removed; the gable entry removes nothing.
        const float h = model.StoreyPanels[static_cast<std::size_t>(k)].Height;
        // The height was read beforehand, since erasing shifts the next panel into index k. With
        // heights 3, 4 and 5, removing the middle one lowers the upper panel's base from 7 to 3
        // and the sentinel's from 12 to 8.
        model.StoreyPanels.erase(model.StoreyPanels.begin() + k);
        for (std::size_t i = static_cast<std::size_t>(k); i < model.StoreyPanels.size(); ++i)
            model.StoreyPanels[i].BaseZ -= h;
        --model.PanelCount;
    }

    // Runs for every mode, also when an edit was refused, so a plain refresh does its work here.
    UpdateTopSentinel(model);
    if (model.RoofKind == 2 && model.PanelCount > 0)
        RefreshMasonry(model, archives, session, dialogs);
    return BuildLevelSelector(model, session.UiLanguage);
}

void MirrorPanel(StoreyPanel &panel)
{
    const float w = panel.Width;
    const auto count = [](std::int16_t c, std::size_t size) {
        return std::min<std::size_t>(static_cast<std::size_t>(std::max<std::int16_t>(c, 0)), size);
    };
    // Ties and side walls are mirrored as points: X = 1 in a panel 5 wide becomes 4.
    for (std::size_t k = 0; k < count(panel.TieCount, panel.Ties.size()); ++k)
        panel.Ties[k].X = w - panel.Ties[k].X;
    for (std::size_t k = 0; k < count(panel.OpeningCount, panel.Openings.size()); ++k) {
        OpeningRecord &o = panel.Openings[k];
        // X is the opening's left edge, so its width is subtracted too: X = 1, width 1.2 in a
        // panel 5 wide gives 2.8. Without that the opening would land one width too far right.
        o.X = w - o.X - o.Width;
    }
    for (std::size_t k = 0; k < count(panel.SideWallCount, panel.SideWalls.size()); ++k)
        panel.SideWalls[k].X = w - panel.SideWalls[k].X;
}

void MirrorAllPanels(WallModel &model)
{
    // Stops at PanelCount, so the sentinel is not touched; the gable is not mirrored either.
    for (std::int16_t i = 0;
         i < model.PanelCount && static_cast<std::size_t>(i) < model.StoreyPanels.size(); ++i)
        MirrorPanel(model.StoreyPanels[static_cast<std::size_t>(i)]);
}

} // namespace model
