#include "analysis/HorizontalBendingGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace analysis
{

namespace
{

// Centroid of a trapezoid-shaped band [x0, x0 + w] whose heights are hA at
// x0 and hB at x0 + w, measured from x0: w·(hA + 2·hB) / (3·(hA + hB)); the
// middle when the band has no height.
float BandCentroid(float w, float hA, float hB)
{
    const float sum = hA + hB;
    return sum != 0.0f ? w * (hA + 2.0f * hB) / (3.0f * sum) : w / 2.0f;
}

// Exact area of the rectangle [xa, xb] × [sill, top] above the straight line
// through (xa, ya) and (xb, yb), and the x of its centroid.
void AreaAboveLine(float xa, float ya, float xb, float yb, float sill, float top, float &area,
                   float &centroid)
{
    const double x0 = std::min(xa, xb), x1 = std::max(xa, xb);
    const double slope = xb != xa ? (static_cast<double>(yb) - ya) / (xb - xa) : 0.0;
    const auto lineAt = [&](double x) { return ya + slope * (x - xa); };
    // Height of the opening above the line at x: linear between the points
    // where the line crosses the sill or the top, so Simpson's rule is exact
    // on each piece for the area and for the first moment.
    const auto height = [&](double x) {
        return std::clamp(static_cast<double>(top) - std::max<double>(sill, lineAt(x)), 0.0,
                          static_cast<double>(top) - sill);
    };
    // The pieces run from x0 to x1 through the points strictly between them
    // where the line crosses the sill or the top: none, one or two, put in
    // order between the ends.
    std::array<double, 4> cuts{x0, x1, x1, x1};
    int n = 1;
    if (slope != 0.0) {
        for (double level : {static_cast<double>(sill), static_cast<double>(top)}) {
            const double x = xa + (level - ya) / slope;
            if (x > x0 && x < x1)
                cuts[static_cast<std::size_t>(n++)] = x;
        }
    }
    if (n == 3 && cuts[2] < cuts[1])
        std::swap(cuts[1], cuts[2]);
    cuts[static_cast<std::size_t>(n++)] = x1;
    double a = 0.0, m = 0.0;
    for (int i = 0; i + 1 < n; ++i) {
        const double l = cuts[static_cast<std::size_t>(i)],
                     r = cuts[static_cast<std::size_t>(i) + 1];
        const double mid = (l + r) / 2.0, w = r - l;
        const double hl = height(l), hm = height(mid), hr = height(r);
        a += w * (hl + 4.0 * hm + hr) / 6.0;
        m += w * (l * hl + 4.0 * mid * hm + r * hr) / 6.0;
    }
    area = static_cast<float>(a);
    centroid = a > 0.0 ? static_cast<float>(m / a) : 0.0f;
}

} // namespace

void InclinedCutArea(float hw, float xk, float H, float L, const model::OpeningRecord &opening,
                     float &area, float &centroid, std::int16_t block)
{
    const float e = hw / xk;
    const float X = opening.X, W = opening.Width, S = opening.SillHeight, hop = opening.Height;
    const float top = S + hop;
    const bool first = block == 1;
    const float yL = first ? H - e * X : H - e * (L - X);
    const float yR = first ? H - e * (X + W) : H - e * (L - X - W);
    const float hL = top - yL, hR = top - yR;
    area = 0.0f;
    centroid = 0.0f;
    if (top <= yL && top <= yR)
        return; // wholly below the crack
    if (S >= yL && S >= yR) {
        area = W * hop;
        centroid = X + W / 2.0f;
        return;
    }
    if (S < yL && S < yR) {
        if (first ? top <= yL : top <= yR) {
            // The crack crosses the top edge only: a triangle at the block's
            // lower side of the opening.
            const float dv = first ? top - yR : top - yL;
            const float dh = dv / e;
            area = dv * dh / 2.0f;
            centroid = first ? X + W - dh / 3.0f : X + dh / 3.0f;
        } else {
            area = (hL + hR) * W / 2.0f;
            centroid = X + BandCentroid(W, hL, hR);
        }
        return;
    }
    if (first ? (S <= yL && S >= yR) : (S >= yL && S < yR)) {
        // The crack crosses the sill: the whole height beyond that point, a
        // band between the edge and that point (with the edges' heights).
        const float xs = first ? (yL - S) / e : (yR - S) / e;
        const float rectangle = (W - xs) * hop;
        const float cr = first ? X + W - (W - xs) / 2.0f : X + (W - xs) / 2.0f;
        const float band = xs * (hL + hR) / 2.0f;
        const float cb = first ? X + BandCentroid(xs, hL, hR) : X + W - BandCentroid(xs, hR, hL);
        area = rectangle + band;
        centroid = area != 0.0f ? (band * cb + rectangle * cr) / area : 0.0f;
    }
}

void InclinedCutArea2(float hw, float xk, float H, float L, const model::OpeningRecord &opening,
                      float &area, float &centroid, std::int16_t block)
{
    const float e = hw / xk;
    const float X = opening.X, W = opening.Width, S = opening.SillHeight, hop = opening.Height;
    const float top = S + hop;
    const bool first = block == 1;
    const float w = first ? xk - X : xk - (L - (X + W));
    const float yo = first ? H - e * X : H - e * (L - (X + W));
    const float hinge = first ? xk : L - xk;
    area = 0.0f;
    centroid = 0.0f;
    if (S < hw && top > yo) {
        const float ho = top - yo;
        area = (ho + top) * w / 2.0f;
        const float c = BandCentroid(w, ho, top);
        centroid = first ? X + c : X + W - c;
    } else if (S >= yo) {
        area = hop * w;
        centroid = first ? X + w / 2.0f : X + W - w / 2.0f;
    } else if (top <= yo) {
        const float dv = top - (H - hw);
        const float dh = dv / e;
        area = dv * dh / 2.0f;
        centroid = first ? hinge - dh / 3.0f : hinge + dh / 3.0f;
    } else {
        // Sill above hw and below the crack at the outer edge, top above it:
        // the part of the opening above the crack, exactly.
        const float outer = first ? X : X + W;
        AreaAboveLine(outer, yo, hinge, H - hw, S, top, area, centroid);
    }
}

float CalcMomentTerm(const model::SideWallRecord &sw, float unitWeight)
{
    const float ts = sw.Thickness;
    return (sw.LoadArm + ts) * sw.SlabLoad +
           ((sw.UpperBase + sw.LowerBase) * sw.Height / 2.0f) * ts * unitWeight * ts / 2.0f;
}

float StripWedges(model::StoreyPanel &strip)
{
    float n = -1.0f;
    const std::size_t walls = std::min<std::size_t>(
        static_cast<std::size_t>(std::max<int>(strip.SideWallCount, 0)), strip.SideWalls.size());
    const float lever = strip.Height - strip.WedgeHeight / 3.0f;
    for (std::size_t i = 0; i < walls; ++i) {
        model::SideWallRecord &sw = strip.SideWalls[i];
        float ti = sw.Thrust;
        if (strip.ComputeThrust != 0.0f) {
            ti = lever != 0.0f ? CalcMomentTerm(sw, strip.Masonry.UnitWeight) / lever : 0.0f;
            sw.Thrust = ti;
        }
        if (i == 0 || ti < n)
            n = ti;
    }
    return n;
}

float StripSpandrel(const model::StoreyPanel &strip)
{
    float hs = 1.0f;
    bool found = false;
    float highest = 0.0f;
    for (const model::OpeningRecord &o : strip.Openings) {
        const float top = o.SillHeight + o.Height;
        if (!found || top > highest) {
            highest = top;
            found = true;
        }
    }
    if (found)
        hs = strip.Height - highest;
    hs = std::min(hs, 1.0f);
    return strip.Fcd * 2.0f * 0.25f * strip.Thickness * hs;
}

} // namespace analysis
