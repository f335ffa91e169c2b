#include "view/ViewControl.h"

#include <gtest/gtest.h>

namespace
{

using view::LeftButton;
using view::MiddleButton;

view::ViewState At(std::int16_t elevation, std::int16_t azimuth = 0)
{
    view::ViewState v;
    v.ViewElevation = elevation;
    v.ViewAzimuth = azimuth;
    v.LastMouseX = 100;
    v.LastMouseY = 100;
    return v;
}

TEST(ViewControl, VerticalDragTiltsBySteeperStepsAndStopsAt550)
{
    struct Case {
        std::int16_t Elevation;
        double Y; // pointer row after a move from row 100
        std::int16_t Expected;
    };
    // Step s = trunc(|e| / nearest(|e| / 50 + 15)) + 1: 2 at 20, 6 at 100,
    // 22 at 550. Dragging up lowers the elevation.
    const Case cases[] = {
        {20, 90, 18},     {20, 110, 22}, {100, 90, 94},  {549, 110, 550},
        {-549, 90, -550}, {0, 90, -1},   {550, 90, 528},
    };
    for (const Case &c : cases) {
        view::ViewState v = At(c.Elevation);
        EXPECT_TRUE(view::PointerMove(v, LeftButton, 100, c.Y, 400));
        EXPECT_EQ(v.ViewElevation, c.Expected) << c.Elevation << " to row " << c.Y;
        EXPECT_EQ(v.LastMouseY, static_cast<int>(c.Y));
    }
}

TEST(ViewControl, HorizontalDragTurnsAndWraps)
{
    struct Case {
        std::int16_t Elevation, Azimuth;
        double X, Y; // from (100, 100) in a picture 400 high
        std::int16_t Expected;
    };
    const Case cases[] = {
        // With elevation 0 the azimuth grows whichever way the pointer goes.
        {0, 10, 120, 50, 15},
        {0, 10, 80, 50, 15},
        // Upper half: moving right with a positive elevation turns back.
        {20, 2, 120, 50, 357},
        {20, 358, 80, 50, 3},
        // Lower half: the other way round.
        {20, 358, 120, 300, 3},
        {-20, 10, 120, 300, 5},
    };
    for (const Case &c : cases) {
        view::ViewState v = At(c.Elevation, c.Azimuth);
        v.LastMouseY = static_cast<int>(c.Y);
        EXPECT_TRUE(view::PointerMove(v, LeftButton, c.X, c.Y, 400));
        EXPECT_EQ(v.ViewAzimuth, c.Expected) << c.Elevation << " " << c.Azimuth << " " << c.X;
        EXPECT_EQ(v.ViewElevation, c.Elevation);
    }
}

TEST(ViewControl, MiddleDragPansOneStepPerEventWhateverTheDistance)
{
    view::ViewState v = At(20);
    v.LastMouseX = 5;
    v.LastMouseY = 500;
    EXPECT_TRUE(view::PointerMove(v, MiddleButton, 300, 200, 400));
    EXPECT_EQ(v.PanX, 2); // right raises PanX
    EXPECT_EQ(v.PanY, 2); // up raises PanY
    EXPECT_TRUE(view::PointerMove(v, MiddleButton, 300, 260, 400));
    EXPECT_EQ(v.PanX, 2); // no horizontal move
    EXPECT_EQ(v.PanY, 0);
    // Other buttons, or none, change nothing and ask for no redraw.
    EXPECT_FALSE(view::PointerMove(v, view::RightButton, 10, 10, 400));
    EXPECT_FALSE(view::PointerMove(v, LeftButton | MiddleButton, 10, 10, 400));
    EXPECT_EQ(v.LastMouseX, 300);
}

TEST(ViewControl, WheelCountsItsRealRotation)
{
    view::ViewState v;
    v.ViewScaleLimits = {150, 5};
    v.ViewScale = 50;
    const float step = (150.0f - 5.0f) / 24;
    // A mouse notch away from the user zooms in by one step.
    EXPECT_EQ(view::WheelZoom(v, 120), 1);
    EXPECT_FLOAT_EQ(v.ViewScale, 50 + step);
    // A touchpad's fractions add up to a notch before anything happens.
    EXPECT_EQ(view::WheelZoom(v, -40), 0);
    EXPECT_EQ(view::WheelZoom(v, -40), 0);
    EXPECT_FLOAT_EQ(v.ViewScale, 50 + step);
    EXPECT_EQ(view::WheelZoom(v, -45), 1);
    EXPECT_FLOAT_EQ(v.ViewScale, 50);
    EXPECT_EQ(v.WheelRemainder, -5);
    // Two notches in one event are two steps.
    EXPECT_EQ(view::WheelZoom(v, 245), 2);
    EXPECT_FLOAT_EQ(v.ViewScale, 50 + 2 * step);
}

TEST(ViewControl, WheelStepsStartOnlyInsideTheLimits)
{
    view::ViewState v;
    v.ViewScaleLimits = {150, 5};
    const float step = (150.0f - 5.0f) / 24;
    v.ViewScale = 149;
    view::WheelZoom(v, 120);
    EXPECT_FLOAT_EQ(v.ViewScale, 149 + step); // past the limit by less than a step
    view::WheelZoom(v, 120);
    EXPECT_FLOAT_EQ(v.ViewScale, 149 + step);
    v.ViewScale = 5;
    view::WheelZoom(v, -120);
    EXPECT_FLOAT_EQ(v.ViewScale, 5);
}

} // namespace
