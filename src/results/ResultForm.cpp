/*
 * Works out the results window's geometry and the browsing between mechanisms from plain numbers,
 * keeping no state. The layout is built in order, as later rectangles are measured from earlier
 * ones: the top row first, then the chart frame, then what stands inside the frames. Mechanism
 * indices are 0-based here, and only the caption turns them into numbers from 1.
 */
#include "results/ResultForm.h"

#include <algorithm>
#include <cmath>

namespace results
{

namespace
{

TwipsRect Rect(double left, double top, double width, double height)
{
    return {left, top, std::max(0.0, width), std::max(0.0, height)};
}

// A grid 100 twips in from its frame's left and 200 below its top, with a
// margin of 2.5 times that left edge; two columns of width / 2.05.
TwipsRect GridIn(const TwipsRect &frame, double &column)
{
    constexpr double GridLeft = 100;
    const TwipsRect grid =
        Rect(GridLeft, 200, frame.Width - 2.5 * GridLeft, frame.Height - 2.5 * GridLeft);
    column = std::nearbyint(grid.Width / 2.05);
    return grid;
}

} // namespace

ResultFormLayout LayOutResultForm(double left, double top, double right, double bottom)
{
    ResultFormLayout f;
    const double R = right, B = bottom, frameTop = top + 120;
    f.Frame1 = Rect(left + 120, frameTop, R / 4, B / 4);
    f.Frame5 = Rect(f.Frame1.Right() + 120, frameTop, f.Frame1.Width, f.Frame1.Height);
    // With left 0 this frame ends at R - 120, the same gap as at the left edge.
    f.Frame6 = Rect(f.Frame5.Right() + 120, frameTop, R / 2 - 480, B - frameTop - 200);
    // R / 2 + 120 is two grid frames and the gap between them, so the right edges of Frame4 and
    // Frame5 line up.
    f.Frame4 = Rect(left + 120, f.Frame1.Bottom() + 60, R / 2 + 120,
                    f.Frame6.Height - (f.Frame1.Height + 60));
    // The chart leaves room under it for the two buttons, however low the
    // window is made.
    f.Picture2 = Rect(120, 240, f.Frame4.Width - 240,
                      std::min(0.95 * (f.Frame4.Height - 480), f.Frame4.Height - 720));
    const double buttonWidth = (f.Frame4.Width - 360) / 2;
    // In a chart frame of height H from 720 to 5280 the picture is H - 720 high, so the buttons
    // end at 240 + (H - 720) + 80 + 400 = H, just inside.
    f.CmdSlv = Rect(120, f.Picture2.Bottom() + 80, buttonWidth, 400);
    f.CmdSlc = Rect(f.CmdSlv.Right() + 120, f.CmdSlv.Top, buttonWidth, 400);
    f.Picture1 = Rect(120, 240, f.Frame6.Width - 240, f.Frame6.Height - 360);
    f.Grid1 = GridIn(f.Frame1, f.Grid1Column);
    f.Grid2 = GridIn(f.Frame5, f.Grid2Column);
    return f;
}

std::int16_t StepMechanism(std::int16_t current, int step, int count)
{
    if (count <= 0)
        return -1;
    // The count must be positive here, since std::clamp needs its lower bound not above the upper
    // one.
    const int next = std::clamp(current + step, 0, count - 1);
    return static_cast<std::int16_t>(next);
}

MechanismSteps StepsEnabled(int current, int count)
{
    if (count <= 0 || current < 0)
        return {};
    return {current != 0, current != count - 1};
}

std::string MechanismCaption(const texts::UiTexts &t, int index, float psiZ)
{
    std::string caption = t.ResultTexts[5];
    if (index < 0)
        return caption;
    return caption + std::to_string(index + 1) + ": " + t.ResultTexts[psiZ == 0.0f ? 35 : 36];
}

} // namespace results
