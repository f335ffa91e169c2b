#pragma once
// What the 3-D view shows after the camera is set: the axes, then either the
// model (storey panels, roof or gable, footing, ground) or the current
// mechanism with its blocks turned about their hinges (the same wall,
// without slabs or tie-rods).

#include "analysis/MechResult.h"
#include "model/ModelState.h"
#include "view/SceneSink.h"
#include "view/ViewCamera.h"

#include <cstdint>

namespace view
{

struct SceneInput {
    const model::WallModel &Wall;
    const analysis::AnalysisState &Analysis;
    std::int16_t ShowAxes = 0;      // 1 on
    std::int16_t ShowZeroFloor = 1; // 1 on
    std::int16_t ShowSlabs = -1;    // -1 shown
    // The panel selector's level: -1 none, k storey panel k, PanelCount the
    // gable (highlighted only when RoofKind is 2).
    int SelectedLevel = -1;
    // The mechanism CurrentMech instead of the model: the results window and
    // the report's mechanism pictures. A CurrentMech outside the results
    // draws the wall at rest.
    bool MechanismScene = false;
};

void DrawSceneContent(SceneSink &sink, const ViewState &view, const SceneInput &input);

// The three axes from the model origin, red along z, blue along y, green
// along x, each AxisLength x ViewScale long in drawing units.
void DrawAxes3D(SceneSink &sink, const ViewState &view);
// The ground slab, 0.1 m thick with its top 0.7 m below the base of the
// wall, with margins of 3.5 m around the lowest panel and the model's depth.
void DrawGround3D(SceneSink &sink, const ViewState &view, const model::WallModel &wall);

} // namespace view
