/*
 * Cuts each masonry rectangle of a strip along the crack line on its side of the hinge and stores
 * the pieces as four-corner outlines marked moving or staying. The line's heights A and B at the
 * rectangle's ends select one of six cases, tried in order, and the chosen case appends its pieces
 * through Add. The count is set from the list at the end.
 */
#include "view/CrackLines.h"

#include "view/DrawMath.h"

#include <algorithm>

namespace view
{

namespace
{

struct Corner {
    float X, Z;
};

void Add(model::StoreyPanel &strip, float thickness, bool moving, Corner c1, Corner c2, Corner c3,
         Corner c4)
{
    model::ClippedOpening piece;
    // Corners must be passed in order round the outline, since they are stored as given.
    piece.X = {c1.X, c2.X, c3.X, c4.X};
    piece.Z = {c1.Z, c2.Z, c3.Z, c4.Z};
    piece.Thickness = thickness;
    piece.Used = moving ? model::True : model::False;
    strip.ClippedOpenings.push_back(piece);
}

} // namespace

bool ClipStripByCrackLines(model::StoreyPanel &strip, float hingePosition, float secondBlockSize,
                           float wedgeHeight)
{
    const float a = hingePosition, b = secondBlockSize, W = wedgeHeight;
    // Tested before the divisions and before the old pieces are cleared, so a refused call changes
    // nothing.
    if (a == 0 || b == 0)
        return false;
    const float SL = W / a, SR = W / b;
    const float H = strip.Height, L = strip.Width, base = strip.BaseZ;
    strip.ClippedOpenings.clear();
    const std::size_t count = Counted(strip.SegmentCount, strip.Segments);
    for (std::size_t i = 0; i < count; ++i) {
        const model::PanelSegment &r = strip.Segments[i];
        const float X0 = r.X0, X1 = r.X1, Z0 = r.Z0, Z1 = r.Z1, t = r.Thickness;
        const float z0 = Z0 - base, z1 = Z1 - base;
        bool left;
        float A, B;
        // With H = 3, a = 4 and W = 1.2 the left slope is 0.3, so a rectangle from x = 0 to 4 has
        // A = 3 and B = 1.8.
        if (X0 < a && X1 <= a) {
            left = true;
            A = H - SL * X0;
            B = H - SL * X1;
        } else if (X0 >= a && X1 > a) {
            left = false;
            B = H - SR * (L - X0);
            A = H - SR * (L - X1);
        } else {
            // A rectangle reaching across the hinge, or one without width on it, gets no piece.
            continue;
        }
        // Where the line reaches the height z above the base: measured from
        // the high end on the left block, from the low end on the right one
        // (from the high end in case 5).
        const auto cross = [&](float z, bool fromHighEnd) {
            if (left)
                return X0 + (A - z) / SL;
            return fromHighEnd ? X1 - (A - z) / SR : X0 + (z - B) / SR;
        };
        // The comparisons use heights above the base, but stored corners are absolute, so the base
        // is added back.
        const float Ab = A + base, Bb = B + base;
        const auto add = [&](bool moving, Corner c1, Corner c2, Corner c3, Corner c4) {
            Add(strip, t, moving, c1, c2, c3, c4);
        };
        if (z1 < A && z1 <= B) {
            add(false, {X0, Z0}, {X1, Z0}, {X1, Z1}, {X0, Z1});
        } else if (z0 >= A && z0 > B) {
            add(true, {X0, Z0}, {X1, Z0}, {X1, Z1}, {X0, Z1});
        } else if (z0 < B && z1 > B && z1 <= A) {
            // With A = 3, B = 1.8, slope 0.3 and z from 0 to 2.4, xt is 2: a staying rectangle up
            // to 2, a staying trapezoid beyond it and a moving triangle on top. When z1 equals A,
            // xt falls on the outer end and the first piece has no width.
            const float xt = cross(z1, false);
            if (left) {
                add(false, {X0, Z0}, {xt, Z0}, {xt, Z1}, {X0, Z1});
                add(false, {xt, Z0}, {X1, Z0}, {X1, Bb}, {xt, Z1});
                add(true, {X1, Bb}, {X1, Bb}, {X1, Z1}, {xt, Z1});
            } else {
                add(false, {xt, Z0}, {X1, Z0}, {X1, Z1}, {xt, Z1});
                add(false, {X0, Z0}, {xt, Z0}, {xt, Z1}, {X0, Bb});
                add(true, {X0, Bb}, {xt, Z1}, {X0, Z1}, {X0, Z1});
            }
        } else if (z0 < A && z0 <= B && z1 > A && z1 > B) {
            if (left) {
                add(false, {X0, Z0}, {X1, Z0}, {X1, Bb}, {X0, Ab});
                add(true, {X0, Ab}, {X1, Bb}, {X1, Z1}, {X0, Z1});
            } else {
                add(false, {X0, Z0}, {X1, Z0}, {X1, Ab}, {X0, Bb});
                add(true, {X0, Bb}, {X1, Ab}, {X1, Z1}, {X0, Z1});
            }
        } else if (z0 >= B && z0 < A && z1 > A && z1 > B) {
            // For x from 1 to 4 on that line A is 2.7; a bottom at 2.1 is met at xc = 3, leaving a
            // staying triangle at the outer end.
            const float xc = cross(z0, true);
            if (left) {
                add(false, {X0, Z0}, {xc, Z0}, {X0, Ab}, {X0, Ab});
                add(true, {X0, Ab}, {xc, Z0}, {xc, Z1}, {X0, Z1});
                add(true, {xc, Z0}, {X1, Z0}, {X1, Z1}, {xc, Z1});
            } else {
                add(false, {xc, Z0}, {X1, Z0}, {X1, Ab}, {X1, Ab});
                add(true, {xc, Z0}, {X1, Ab}, {X1, Z1}, {xc, Z1});
                add(true, {X0, Z0}, {xc, Z0}, {xc, Z1}, {X0, Z1});
            }
        } else if (z1 <= A && z0 >= B) {
            const float xt = cross(z1, false), xc = cross(z0, false);
            // The part towards the outer end stays. That is the first piece on the left block and
            // the second on the right, hence the opposite flags.
            add(!left, {X0, Z0}, {xc, Z0}, {xt, Z1}, {X0, Z1});
            add(left, {xc, Z0}, {X1, Z0}, {X1, Z1}, {xt, Z1});
        }
    }
    // Capped to what the 16-bit count can hold; the list itself is not shortened.
    strip.ClippedOpeningCount =
        static_cast<std::int16_t>(std::min<std::size_t>(strip.ClippedOpenings.size(), 32767));
    return true;
}

} // namespace view
