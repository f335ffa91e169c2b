/*
 * Translates the live application state into the input structures of the 3-D and 2-D views,
 * without changing that state. The 2-D input refers to panels through spans that point into the
 * state's own storage, so it must be used before the panel vectors are resized or replaced.
 */
#include "ui/ViewInputs.h"

#include <span>

namespace ui
{

view::SceneInput SceneInputOf(const AppState &s, bool mechanismScene)
{
    view::SceneInput in{s.Wall, s.Analysis};
    in.ShowAxes = s.Shell.ShowAxes;
    in.ShowZeroFloor = s.Shell.ShowZeroFloor;
    in.ShowSlabs = s.Shell.ShowSlabs;
    // Entry 1, no wall, becomes -1; entry 2 becomes storey panel 0, and with three storeys the
    // gable's entry 5 becomes 3, which equals the panel count.
    in.SelectedLevel = s.Shell.LevelEntry - 2;
    in.MechanismScene = mechanismScene;
    return in;
}

std::string WithoutMnemonic(const std::string &caption)
{
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // A mark is dropped only when another character follows, so one at the very end stays. In
        // "A && B" the first mark is kept and the second dropped, which leaves "A & B".
        if (caption[i] == '&' && i + 1 < caption.size() && caption[i + 1] != '&')
            continue;
        out += caption[i];
    }
    return out;
}

view::Drawing2DInput Drawing2DInputOf(const AppState &s, int viewMode, int &mode)
{
    const model::WallModel &w = s.Wall;
    // The count is held between 0 and the vector's real size, so the span never reaches past the
    // stored panels even if PanelCount disagrees with them.
    const std::size_t count = std::min<std::size_t>(
        static_cast<std::size_t>(std::max<std::int16_t>(w.PanelCount, 0)), w.StoreyPanels.size());
    view::Drawing2DInput in{w, std::span<const model::StoreyPanel>(w.StoreyPanels.data(), count)};
    in.SelectedPanel = s.Shell.LevelEntry - 2;
    in.DecimalSeparator = s.Session.DecimalSeparator;
    if (viewMode == 3) {
        mode = 2;
        // The panel being edited; without a working copy, the stored panel
        // (or gable) of the edited index.
        const int k = w.EditedPanelIndex;
        // The working copy comes first because it holds edits not yet in the model. An index equal
        // to PanelCount means the gable, and an index that fits nothing leaves the span empty.
        if (!w.PanelWorkingCopy.empty())
            in.Panels = std::span<const model::StoreyPanel>(w.PanelWorkingCopy.data(), 1);
        else if (k >= 0 && static_cast<std::size_t>(k) < count)
            in.Panels = std::span<const model::StoreyPanel>(&w.StoreyPanels[k], 1);
        else if (k == w.PanelCount)
            in.Panels = std::span<const model::StoreyPanel>(&w.GablePanel, 1);
        else
            in.Panels = {};
        in.Title = (s.Session.UiLanguage == "ENG" ? "Wall n° " : "Parete Muraria n° ") +
                   std::to_string(k + 1);
        // The element picked in the edit grid is drawn highlighted.
        in.SelectedOpening = s.Editor.SelectedOpening;
        in.SelectedTie = s.Editor.SelectedTie;
        return in;
    }
    mode = viewMode == 2 ? 1 : 0;
    in.Title = WithoutMnemonic(mode == 0 ? s.Texts.FrontViewCaption : s.Texts.SideSectionCaption);
    return in;
}

} // namespace ui
