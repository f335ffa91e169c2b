#pragma once
// What the wall editor keeps between events besides the model: the element
// picked in each edit grid, the element the remove command removes, and the
// zoom and title of the 2-D drawing of the panel being edited.

#include "model/WorkingCopy.h"

#include <cstdint>

namespace ui
{

struct EditorState {
    // -1 none, else the 0-based element picked in the opening, tie or
    // side-wall grid (drawn highlighted, removed by the remove command).
    std::int16_t SelectedOpening = -1;
    std::int16_t SelectedTie = -1;
    std::int16_t SelectedSideWall = -1;
    // The entry of the edit pane's element list: the opening or tie the
    // remove command removes; -1 while the list is empty.
    int ListIndex = -1;
    model::PanelView View;
};

} // namespace ui
