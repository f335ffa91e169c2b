/*
 * Turns a ViewState and a picture size into the numbers a 3-D drawing needs. The set-up functions
 * write the starting angles and steps, and FitViewScale derives scale, zoom limits and centre
 * offsets from the model's extents. ProjectionFor and CameraFor change nothing and return plain
 * values.
 */
#include "view/ViewCamera.h"

#include <cmath>
#include <cstdlib>

namespace view
{

void InitResultView3D(ViewState &view)
{
    view.ViewElevation = 20;
    view.AzimuthStep = 2;
    view.PanX = view.PanY = view.PanZ = 0;
}

void InitMainView3D(ViewState &view)
{
    view.ViewElevation = 20;
    view.AzimuthStep = 5;
    view.PanStepX = view.PanStepY = 2;
}

void FitViewScale(ViewState &view, float width, float height, const model::Extents &extents,
                  ViewWindow window)
{
    const float p = std::max(0.0f, width > height ? height : width);
    const float e = extents.Diagonal > extents.Width ? extents.Diagonal : extents.Width;
    // ModelExtents keeps the width at 4 m or more; a hand-made extent of 0
    // still must not give an infinite scale.
    const float fitted = e > 0 ? p / (1.6f * e) : 0.0f;
    // For a 800 x 600 picture and e = 10 m this is 600 / 16 = 37.5, with limits 112.5 and 3.75;
    // the results window then draws at 46.2.
    view.ViewScale = fitted;
    view.AxisLength =
        extents.Width > 0 ? view.ViewScale * extents.Width * 10 : view.ViewScale * 1800;
    view.ViewScaleLimits = {3 * view.ViewScale, 0.1f * view.ViewScale};
    view.ViewCentreX = -0.4f * e;
    view.ViewCentreY = 0;
    view.ViewCentreZ = -0.45f * e;
    if (window == ViewWindow::Results) {
        // The mechanism is drawn larger and lower; the zoom limits stay
        // those of the main window's fit.
        view.ViewScale = e > 0 ? p / (1.3f * e) : 0.0f;
        view.ViewCentreX = -0.4f * e;
        view.ViewCentreY = -0.1f * e;
        view.ViewCentreZ = -0.4f * e;
    }
}

Projection ProjectionFor(float width, float height)
{
    Projection p;
    p.ViewportWidth = static_cast<int>(std::lround(width));
    p.ViewportHeight = static_cast<int>(std::lround(height));
    p.Left = -width / 2;
    p.Right = width / 2;
    p.Bottom = -height / 2;
    p.Top = height / 2;
    return p;
}

Camera CameraFor(const ViewState &view)
{
    const int a = std::abs(static_cast<int>(view.ViewElevation));
    // Both branches give 50 at 200, so tilting past it makes no jump.
    const float e = a < 200 ? 50.0f : static_cast<float>(550 - a) / 7.0f;
    // At 550 the eye is (0, 0, 1100) and up is (-1, -1, 0), so up is not parallel to the line of
    // sight.
    const float up = -static_cast<float>(view.ViewElevation) / 550.0f;
    Camera c;
    c.Eye = {e, e, 2.0f * view.ViewElevation};
    c.Up = {up, up, e / 50.0f};
    return c;
}

} // namespace view
