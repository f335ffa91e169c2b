#pragma once
// The camera of the 3-D view: its state, the fit of the scale to the model,
// the orthographic projection and the eye of the look-at transform.
//
// Drawing units are pixels of the picture. A model point (x, y, z) in metres
// (x along the facade, y across the wall, z up) is drawn at
// ((x + ViewCentreX) * ViewScale, (y + ViewCentreY) * ViewScale,
// (z + ViewCentreZ) * ViewScale); the camera looks at the origin of these
// units.

#include "model/ModelTotals.h"

#include <array>
#include <cstdint>

namespace view
{

// Which window the picture belongs to: the results window fits the model
// 1 / 1.3 of the picture instead of 1 / 1.6 and shows the current mechanism.
enum class ViewWindow { Main, Results };

struct ViewState {
    std::int16_t ViewElevation = 20; // eye height 2 * ViewElevation; -550..550
    std::int16_t ViewAzimuth = 0;    // degrees, 0..359; the scene turns by ViewAzimuth + 90
    float AzimuthStep = 5;           // degrees per horizontal drag event
    std::int16_t PanX = 0, PanY = 0, PanZ = 0; // drawing units, after the camera
    float PanStepX = 2, PanStepY = 2;
    float ViewScale = 0; // drawing units per metre
    // Element 0 the largest allowed scale (3 x the fit), element 1 the
    // smallest (0.1 x the fit).
    std::array<float, 2> ViewScaleLimits{};
    float ViewCentreX = 0, ViewCentreY = 0, ViewCentreZ = 0; // m
    float AxisLength = 0;
    // Pointer position of the last press or handled drag, in pixels.
    std::int32_t LastMouseX = 0, LastMouseY = 0;
    // Wheel rotation not yet turned into a zoom step (eighths of a degree;
    // one notch is 120).
    int WheelRemainder = 0;
};

// The first-time set-up of a window's view: elevation 20, azimuth step 2,
// no pan. Neither fits nor draws.
void InitResultView3D(ViewState &view);
// The set-up whenever the 3-D view is shown anew: elevation 20, azimuth
// step 5, pan steps 2; the azimuth and the pan offsets keep their values.
void InitMainView3D(ViewState &view);

// Scale, zoom limits, centre offsets and axis length for a picture of
// width x height pixels. A picture of zero size gives a scale of 0 (all is
// drawn at the target point); the extents keep the width at 4 m or more, so
// nothing divides by zero.
void FitViewScale(ViewState &view, float width, float height, const model::Extents &extents,
                  ViewWindow window);

// Orthographic projection of a picture: viewport rounded to whole pixels,
// the volume centred on the view axis, 1500 units deep each way.
struct Projection {
    int ViewportWidth = 0, ViewportHeight = 0;
    float Left = 0, Right = 0, Bottom = 0, Top = 0, Near = -1500, Far = 1500;
};
Projection ProjectionFor(float width, float height);

// The eye and up vector of the look-at transform; the target is the origin.
// The eye stands 50 units off the axis while |ViewElevation| < 200 and
// closes in on it up to ±550, where it stands straight above the target.
struct Camera {
    std::array<float, 3> Eye{};
    std::array<float, 3> Up{};
};
Camera CameraFor(const ViewState &view);

} // namespace view
