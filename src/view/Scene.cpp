/*
 * Fills the 3-D view in a fixed order: the axes, then the model or the mechanism, then the footing
 * and the ground under either of them. All parts go to the same sink; the axes scale by ViewScale
 * directly, the rest works through a DrawFrame taken from the view state.
 */
#include "view/Scene.h"

#include "view/Blocks3D.h"
#include "view/DrawFrame.h"
#include "view/MechanismScene.h"
#include "view/Wall3D.h"

namespace view
{

void DrawAxes3D(SceneSink &sink, const ViewState &view)
{
    const float s = view.ViewScale;
    const Vec3 o{view.ViewCentreX * s, view.ViewCentreY * s, view.ViewCentreZ * s};
    const float a = view.AxisLength * s;
    sink.Line({o.X, o.Y, a}, o, {1, 0, 0, 1}, 0);
    sink.Line({o.X, a, o.Z}, o, {0, 0, 1, 1}, 0);
    sink.Line({a, o.Y, o.Z}, o, {0, 1, 0, 1}, 0);
}

void DrawGround3D(SceneSink &sink, const ViewState &view, const model::WallModel &wall)
{
    if (wall.StoreyPanels.empty())
        return;
    const DrawFrame f = DrawFrame::Of(view);
    const model::Extents e = model::ModelExtents(wall);
    sink.SetMaterial("TERRENO", 1);
    // For a lowest panel 4 m wide and a model 6 m deep the slab runs from -3.5 to 7.5 m in x and
    // from -3.5 to 9.5 m in y.
    DrawBox3D(sink, f.Vx(-3.5f), f.Vx(wall.StoreyPanels[0].Width + 3.5f), f.Vy(-3.5f),
              f.Vy(e.Depth + 3.5f), f.Vz(-0.8f), f.Vz(-0.7f));
}

void DrawSceneContent(SceneSink &sink, const ViewState &view, const SceneInput &input)
{
    const model::WallModel &wall = input.Wall;
    const DrawFrame f = DrawFrame::Of(view);
    // Only -1 shows the slabs; a 1, which turns on the axes or the ground, hides them.
    const bool slabs = input.ShowSlabs == -1;
    if (input.ShowAxes == 1)
        DrawAxes3D(sink, view);
    const int count = std::min<int>(wall.PanelCount, static_cast<int>(wall.StoreyPanels.size()));
    if (!input.MechanismScene) {
        for (int i = 0; i < count; ++i)
            DrawPanel3D(sink, f, wall.StoreyPanels[static_cast<std::size_t>(i)],
                        i == input.SelectedLevel, slabs);
        DrawRoofTop3D(sink, f, wall, input.SelectedLevel == wall.PanelCount && wall.RoofKind == 2,
                      slabs);
    } else {
        DrawMechanismScene(sink, f, wall, input.Analysis);
    }
    if (count > 0) {
        DrawFooting3D(sink, f, wall);
        if (input.ShowZeroFloor == 1)
            DrawGround3D(sink, view, wall);
    }
}

} // namespace view
