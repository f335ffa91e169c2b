#pragma once
// The masonry of a horizontal-bending strip cut along the two crack lines of
// its wedge, for the mechanism picture.
//
// The strip (x from its left end, z absolute, in m) is L = Width long and
// H = Height high from its BaseZ. The hinge lies a from the left end, b = L - a
// from the right end, W = WedgeHeight below the top. The left crack line runs
// from (0, H) down to (a, H - W), the right one from (a, H - W) up to (L, H);
// the wedge above them is the moving part. Every masonry rectangle lies on
// one side of the hinge (the drawing splits the rectangles there first); at
// its two ends the crack line stands A above the base at the outer end (the
// high end) and B at the end towards the hinge (the low end). Six cases say
// where the line crosses the rectangle, compared in 32-bit floats without
// tolerance:
//   1 wholly below      z1 < A and z1 <= B           one staying piece
//   2 wholly above      z0 >= A and z0 > B           one moving piece
//   3 top edge, low end z0 < B < z1 <= A             three pieces
//   4 both ends         z0 < A, z0 <= B, z1 > A, B   two pieces
//   5 high end, bottom  B <= z0 < A < z1, z1 > B     three pieces
//   6 bottom, top edge  z1 <= A and z0 >= B          two pieces
// Each rectangle takes the first case that holds, so its pieces cover it
// once: a rectangle whose top corner at the high end lies on the line
// (z1 = A) with its bottom on or above the line at the low end is cut as in
// case 6, and one whose bottom corner at the low end lies on the line
// (z0 = B) with its top above the high end is cut as in case 4 only.
// A triangle is stored with one corner repeated.

#include "model/Records.h"

namespace view
{

// Rewrites strip.ClippedOpenings (Used -1 moving, 0 staying) from
// strip.Segments. A hinge position or second block size of 0 leaves the
// strip's pieces as they were and returns false.
bool ClipStripByCrackLines(model::StoreyPanel &strip, float hingePosition, float secondBlockSize,
                           float wedgeHeight);

} // namespace view
