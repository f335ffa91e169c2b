#pragma once
// Turning, tilting, panning and zooming the 3-D view with the pointer and
// the wheel. Each routine changes the camera state and says whether the view
// is to be redrawn; the window does the drawing.

#include "view/ViewCamera.h"

namespace view
{

// Pointer buttons held during a move, as a mask.
enum PointerButtons : int { LeftButton = 1, RightButton = 2, MiddleButton = 4 };

// A left-button press records the pointer; other buttons record nothing.
void PointerDown(ViewState &view, int buttons, double x, double y);

// A pointer move with the given buttons held, in pixels of a picture
// pictureHeight pixels high. Middle button alone pans by one step per axis
// and event; left button alone tilts (mainly vertical moves, a tie counting
// as vertical) or turns (mainly horizontal moves). Returns true when the
// view changed state and is to be redrawn; any other button mask does
// nothing and returns false.
bool PointerMove(ViewState &view, int buttons, double x, double y, double pictureHeight);

// Wheel rotation in eighths of a degree (a mouse notch is 120, touchpads
// send fractions of it). The rotation is accumulated and every whole notch
// is one zoom step of 1/24 of the range between the smallest and the
// largest scale: away from the user zooms in, towards the user zooms out; a
// step starts only inside the limits. Returns the number of whole notches
// taken (0 while a fraction is still being accumulated).
int WheelZoom(ViewState &view, int angleDelta);

} // namespace view
