/*
 * Translates pointer and wheel events into changes of a ViewState, with no drawing of its own. A
 * left press stores the pointer position, and each handled move compares the new position with the
 * stored one, applies one step and stores the new one. Wheel rotation collects in the state until
 * it makes up whole notches.
 */
#include "view/ViewControl.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace view
{

namespace
{

// Nearest integer, halves to even.
int Nearest(double v)
{
    return static_cast<int>(std::nearbyint(v));
}

int Sign(double v)
{
    return (v > 0) - (v < 0);
}

std::int16_t Clamp16(int v)
{
    // Clamping comes before the narrowing cast, so a long pan stops at the end of the 16-bit range
    // instead of wrapping round.
    return static_cast<std::int16_t>(std::clamp(v, -32768, 32767));
}

} // namespace

void PointerDown(ViewState &view, int buttons, double x, double y)
{
    if (buttons != LeftButton)
        return;
    view.LastMouseX = Nearest(x);
    view.LastMouseY = Nearest(y);
}

bool PointerMove(ViewState &view, int buttons, double x, double y, double pictureHeight)
{
    if (buttons == MiddleButton) {
        // Both coordinates are divisors below. The relative threshold ignores tiny moves: at x =
        // 500 a shift of 0.5 pixels or less does not pan.
        if (x > 0 && y > 0) {
            // One step per axis and event, whatever the distance moved.
            if (std::fabs((view.LastMouseX - x) / x) > 0.001 && x != view.LastMouseX)
                view.PanX = Clamp16(Nearest(view.PanX + Sign(x - view.LastMouseX) * view.PanStepX));
            if (std::fabs((view.LastMouseY - y) / y) > 0.001 && y != view.LastMouseY)
                view.PanY = Clamp16(Nearest(view.PanY + Sign(view.LastMouseY - y) * view.PanStepY));
        }
    } else if (buttons == LeftButton) {
        const int a = Sign(view.ViewElevation);
        const int elevation = std::abs(static_cast<int>(view.ViewElevation));
        if (std::fabs(view.LastMouseY - y) >= std::fabs(view.LastMouseX - x)) {
            // The steeper the view, the larger the step: 2 at 20, 22 at 550.
            const int d = Nearest(elevation / 50.0 + 15);
            const int s = elevation / d + 1;
            int e = view.ViewElevation - s * Sign(view.LastMouseY - y);
            // Multiplying by the old sign lets one test cover both ends: from -545 with a step of
            // 22, -567 becomes -550.
            if (a * e > 550)
                e = a * 550;
            view.ViewElevation = Clamp16(e);
        } else {
            const double h = pictureHeight / 2;
            const double dx = x - view.LastMouseX;
            const bool subtract = (y < h && dx * a > 0) || (y > h && dx * a < 0);
            int azimuth =
                Nearest(view.ViewAzimuth + (subtract ? -view.AzimuthStep : view.AzimuthStep));
            // One correction is enough while the step stays below 360: 358 + 5 = 363 becomes 3.
            if (azimuth >= 360)
                azimuth -= 360;
            if (azimuth < 0)
                azimuth += 360;
            view.ViewAzimuth = Clamp16(azimuth);
        }
    } else {
        return false;
    }
    view.LastMouseX = Nearest(x);
    view.LastMouseY = Nearest(y);
    return true;
}

int WheelZoom(ViewState &view, int angleDelta)
{
    view.WheelRemainder += angleDelta;
    const float step = (view.ViewScaleLimits[0] - view.ViewScaleLimits[1]) / 24;
    int notches = 0;
    // The rest stays for the next event: 150 takes one notch and leaves 30.
    while (view.WheelRemainder >= 120) {
        view.WheelRemainder -= 120;
        if (view.ViewScale < view.ViewScaleLimits[0])
            view.ViewScale += step;
        ++notches;
    }
    while (view.WheelRemainder <= -120) {
        view.WheelRemainder += 120;
        if (view.ViewScale > view.ViewScaleLimits[1])
            view.ViewScale -= step;
        ++notches;
    }
    return notches;
}

} // namespace view
