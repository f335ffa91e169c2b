#pragma once
// What the views of the main window draw, read from the live state: the 3-D
// scene and the 2-D drawings by view mode.

#include "ui/AppState.h"
#include "view/Drawing2D.h"
#include "view/Scene.h"

namespace ui
{

// The model scene of the main window, or the mechanism scene (the results
// window and the report's mechanism pictures).
view::SceneInput SceneInputOf(const AppState &s, bool mechanismScene = false);

// The 2-D drawing of a view mode: 1 the front elevation, 2 the side
// section, 3 the single panel being edited (the working copy, or the
// selected level when there is none). Titled in the language in force.
// Returns the drawing mode of view::DrawView2D through mode.
view::Drawing2DInput Drawing2DInputOf(const AppState &s, int viewMode, int &mode);

// A menu caption without its mnemonic marks ("&prospectus" -> "prospectus").
std::string WithoutMnemonic(const std::string &caption);

} // namespace ui
