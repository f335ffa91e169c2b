/*
 * Turns a wall model into a complete 2-D picture on a canvas. DrawView2D picks the extents and
 * origin for the requested mode, and DrawPanels2D has FrameFor fit those extents to the canvas,
 * which yields the one scale used for both axes. The origin is then written into the frame before
 * the rulers and the drawing read it. DrawingSpan measures beforehand what the drawing will cover,
 * so it has to follow the same placement rules as the code that draws.
 */
#include "view/Drawing2D.h"

#include "model/ChartTicks.h"
#include "model/Format.h"
#include "model/ModelTotals.h"
#include "model/Records.h"
#include "view/DrawMath.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace view
{

namespace
{

constexpr float TwipsPerPixel = 15;

// Rounds to a number of decimals with the program's bias of 0.444449 (so
// 2.5 gives 2 and 2.6 gives 3).
float RoundDigits(float value, int decimals)
{
    // The bias is added to the magnitude and the sign put back afterwards, so -2.6 gives -3 just
    // as 2.6 gives 3.
    const float p = std::pow(10.0f, static_cast<float>(decimals));
    const float sign = static_cast<float>((value > 0) - (value < 0));
    return sign * std::floor(std::fabs(value) * p + 0.444449f) / p;
}

// The ruler labels of one axis, thinned when they would run together.
model::AxisTickPlan RulerLabels(Canvas2D &c, std::vector<model::AxisTick> own, bool vertical,
                                float low, float high, float positionLow, float positionHigh,
                                char separator)
{
    model::AxisScale scale;
    scale.Low = low;
    scale.High = high;
    scale.PositionLow = positionLow;
    scale.PositionHigh = positionHigh;
    scale.LabelLow = true;
    scale.Decimals = 1;
    scale.Separator = separator;
    // Two spaces between labels side by side, so each reads as one number.
    scale.Gap = vertical ? 0.0f : c.TextWidth("  ");
    // The measure is the label's extent along the ruler: height where labels are stacked, width
    // where they stand side by side.
    return model::FitAxisTicks(std::move(own), scale, [&c, vertical](const std::string &label) {
        return vertical ? c.TextHeight(label) : c.TextWidth(label);
    });
}

void DrawRulers(Canvas2D &c, const Frame2D &f, char separator)
{
    using colours2d::Black;
    const float bottom = f.H - f.M;
    const float top = bottom - f.Dh;
    c.Line(f.Lm, top, f.Lm, bottom, Black, 1);
    // Ticks by index rather than by an accumulated position, so a last tick
    // that lands on the bottom line is never lost to rounding. Each label is
    // placed by the size of its counter k, the value printed is the metre.
    std::vector<model::AxisTick> own;
    for (int i = 0; i <= f.NV; ++i) {
        const float y = top + static_cast<float>(i) * f.S;
        if (y > bottom + 0.01f)
            break;
        // Rows run from the top but values count from the bottom, hence the reversed counter. With
        // Z0 = 0, RV = 6.5 and NV = 13, i = 0 gives k = 13 and the value 6.5, and i = 12 gives k =
        // 1 and 0.5.
        const int k = f.NV - i;
        c.Line(0.9f * f.Lm, y, f.Lm, y, Black, 1);
        model::AxisTick t;
        t.Value = f.Z0 + static_cast<float>(k) * f.RV / static_cast<float>(f.NV);
        t.Position = y;
        t.Label = model::TickLabel(t.Value, 1, separator);
        t.Start = y - c.TextHeight(std::to_string(k)) / 2;
        own.push_back(std::move(t));
    }
    const model::AxisTickPlan up =
        RulerLabels(c, own, true, f.Z0, f.Z0 + f.RV, bottom, top, separator);
    for (const model::AxisTick &t : up.Ticks) {
        // The counter is recovered by inverting the value formula above, with lround absorbing
        // float error: 0.5 on a 6.5 m ruler of 13 divisions gives back 1.
        const int k = static_cast<int>(std::lround((t.Value - f.Z0) * f.NV / f.RV));
        const float x = up.Round ? 0.85f * f.Lm - c.TextWidth(t.Label)
                                 : f.Lm / 2 - c.TextWidth(std::to_string(k));
        c.Text(x, static_cast<float>(t.Start), t.Label);
    }
    c.Line(f.Lm, bottom, f.Lm + f.Dw, bottom, Black, 1);
    own.clear();
    for (int k = 0; k <= f.NH; ++k) {
        const float x = f.Lm + static_cast<float>(k) * f.S;
        if (x > f.Lm + f.Dw + 0.01f)
            break;
        c.Line(x, bottom, x, bottom + 0.1f * f.Lm, Black, 1);
        model::AxisTick t;
        t.Value = f.X0 + static_cast<float>(k) * f.RH / static_cast<float>(f.NH);
        t.Position = x;
        t.Label = model::TickLabel(t.Value, 1, separator);
        t.Start = x - c.TextWidth(std::to_string(k)) / 2;
        own.push_back(std::move(t));
    }
    const model::AxisTickPlan across =
        RulerLabels(c, own, false, f.X0, f.X0 + f.RH, f.Lm, f.Lm + f.Dw, separator);
    for (const model::AxisTick &t : across.Ticks)
        c.Text(static_cast<float>(t.Start), bottom + 0.07f * f.Lm, t.Label);
}

// The half metre at or below a value.
float HalfMetreBelow(float value)
{
    return std::floor(value * 2) / 2;
}

} // namespace

float RoundUpToHalfMetre(float extent)
{
    const float whole = std::floor(extent);
    // An extent of 0 gives 0.5, so a drawing with no panels still gets a valid frame, whereas -0.2
    // gives 0 and is refused by FrameFor.
    return extent - whole < 0.5f ? whole + 0.5f : whole + 1.0f;
}

Frame2D FrameFor(float width, float height, float extentAcross, float extentUp, double zoom,
                 float marginTwips)
{
    Frame2D f;
    const float Z = static_cast<float>(zoom);
    f.W = width;
    f.H = height;
    f.M = marginTwips / TwipsPerPixel;
    f.Lm = Z * 700 / TwipsPerPixel;
    f.RH = RoundUpToHalfMetre(extentAcross);
    f.RV = RoundUpToHalfMetre(extentUp);
    const float areaW = f.W - f.Lm - f.M, areaH = f.H - 2 * f.M;
    // The negated comparisons also catch NaN, for which > is false. Ok is still false here, but W
    // and M are already filled in, and DrawPanels2D needs them to place the title.
    if (!(areaW > 0) || !(areaH > 0) || !(Z > 0) || !std::isfinite(f.RH) || !std::isfinite(f.RV) ||
        !(f.RH > 0) || !(f.RV > 0))
        return f;
    const float available = areaW * Z / areaH;
    const float ratio = f.RH * Z / f.RV;
    // The tighter direction sets the scale. On an 800 x 600 canvas at zoom 1 with extents 6.0 and
    // 3.0, the area is 733.3 x 560, RH = 6.5 and RV = 3.5; the ratio 1.86 exceeds 1.31, so Dw =
    // 733.3, Dh = 394.9, S = 56.4 and Sc = 112.8, giving 13 and 7 divisions.
    if (ratio > available) {
        f.Dw = areaW;
        f.Dh = f.Dw / ratio;
    } else {
        f.Dh = areaH;
        f.Dw = f.Dh * ratio;
    }
    f.Dw *= Z;
    f.Dh *= Z;
    f.S = f.Dw * Z * 0.5f / f.RH;
    f.Sc = f.Dw / f.RH;
    if (!(f.S > 0) || !std::isfinite(f.S))
        return f;
    // At zoom 1 the quotients are 2 RH and 2 RV, whole in theory but possibly a shade less in
    // floats; truncating instead of rounding could lose a division.
    f.NH = static_cast<int>(RoundDigits(f.Dw / f.S, 0));
    f.NV = static_cast<int>(RoundDigits(f.Dh / f.S, 0));
    // A ruler needs a division; a zoom that asks for thousands of them is
    // not a drawing either.
    f.Ok = f.NH > 0 && f.NV > 0 && f.NH < 10000 && f.NV < 10000;
    return f;
}

bool DrawPanels2D(Canvas2D &canvas, Drawing2DKind kind, const Drawing2DInput &input,
                  float extentAcross, float extentUp, float originAcross, float originUp)
{
    Frame2D f = FrameFor(canvas.Width(), canvas.Height(), extentAcross, extentUp, input.Zoom);
    f.X0 = std::isfinite(originAcross) ? originAcross : 0.0f;
    f.Z0 = std::isfinite(originUp) ? originUp : 0.0f;
    const float titleX = f.W / 2 - canvas.TextWidth(input.Title) / 2;
    if (!f.Ok) {
        canvas.Title(titleX, f.M / 2, input.Title);
        return false;
    }
    DrawRulers(canvas, f, input.DecimalSeparator);
    if (kind == Drawing2DKind::Front || kind == Drawing2DKind::Side)
        canvas.Title(titleX, f.M / 2, input.Title);
    if (kind == Drawing2DKind::Front)
        DrawFrontElevation(canvas, f, input);
    else if (kind == Drawing2DKind::Side)
        DrawSideSection(canvas, f, input);
    return true;
}

Span2D DrawingSpan(Drawing2DKind kind, const Drawing2DInput &input)
{
    Span2D span;
    bool first = true;
    auto take = [&](float left, float right, float bottom, float top) {
        if (!(std::isfinite(left) && std::isfinite(right) && std::isfinite(bottom) &&
              std::isfinite(top)))
            return;
        // The first box replaces the zeros of span instead of being merged with them; otherwise a
        // wall from x = 3 to 9 would be reported as starting at 0. Edges may come in either order,
        // so negative lengths work too. With no finite box the span stays all zero.
        if (first) {
            span = {std::min(left, right), std::max(left, right), std::min(bottom, top),
                    std::max(bottom, top)};
            first = false;
            return;
        }
        span.Left = std::min({span.Left, left, right});
        span.Right = std::max({span.Right, left, right});
        span.Bottom = std::min({span.Bottom, bottom, top});
        span.Top = std::max({span.Top, bottom, top});
    };
    const model::WallModel &w = input.Wall;
    const model::StoreyPanel &g = w.GablePanel;
    if (kind == Drawing2DKind::Front) {
        for (const model::StoreyPanel &p : input.Panels)
            take(p.CoplanarOffset, p.CoplanarOffset + p.Width, p.BaseZ, p.BaseZ + p.Height);
        // The gable or the roof stands at the x offset of the top panel.
        if (!input.SinglePanel && !input.Panels.empty()) {
            const float xTop = input.Panels.back().CoplanarOffset;
            if (w.RoofKind == 2)
                take(xTop, xTop + g.Width, g.BaseZ, g.BaseZ + g.Height);
            else if (w.RoofKind == 1)
                take(xTop, xTop + g.Width, g.BaseZ,
                     g.BaseZ + std::fabs(g.HalfFloorLength) * std::sin(Radians(g.RoofAngle)));
        }
        return span;
    }
    // The side section: the wall sections, the floors behind them and the
    // tie bars; the plates outside the outer face stand in the margin.
    auto section = [&](const model::StoreyPanel &p, float slabStart) {
        const float oo = p.OrthogonalOffset;
        take(oo, oo + p.Thickness, p.BaseZ, p.BaseZ + p.Height);
        take(oo + slabStart, oo + slabStart + p.HalfFloorLength, p.BaseZ, p.BaseZ + p.Height);
        for (std::size_t j = 0; j < Counted(p.TieCount, p.Ties); ++j) {
            const model::TieRecord &t = p.Ties[j];
            // PlateThickness is in millimetres: the bar starts four plate thicknesses outside the
            // outer face, 0.08 m for a 20 mm plate. Its far end is what can widen the span.
            const float start = oo - 4 * t.PlateThickness / 1000;
            take(oo, start + model::TieLengthMetres(t), p.BaseZ, p.BaseZ);
        }
    };
    const int count = std::min<int>(w.PanelCount, static_cast<int>(w.StoreyPanels.size()));
    for (int i = 0; i < count; ++i) {
        const model::StoreyPanel &p = w.StoreyPanels[static_cast<std::size_t>(i)];
        // With an eccentricity below 0.01 the slab starts 0.1 m behind the outer face, otherwise
        // at twice the eccentricity: 0.24 for 0.12.
        section(p, p.SlabEccentricity < 0.01f ? 0.1f : 2 * p.SlabEccentricity);
    }
    if (w.RoofKind == 2)
        section(g, g.SlabEccentricity < 0.01f ? 0.05f : 2 * g.SlabEccentricity);
    else if (w.RoofKind == 1) {
        const float a = Radians(g.RoofAngle), l = g.HalfFloorLength;
        take(g.OrthogonalOffset, g.OrthogonalOffset + l * std::cos(a), g.BaseZ,
             g.BaseZ + l * std::sin(a));
    }
    return span;
}

bool DrawView2D(Canvas2D &canvas, int mode, const Drawing2DInput &input)
{
    const model::Extents e = model::ModelExtents(input.Wall);
    if (mode == 2) {
        if (input.Panels.empty())
            return DrawPanels2D(canvas, Drawing2DKind::FrameOnly, input, 0, 0);
        // The panel stands at the origin of the drawing whatever its offset
        // and base.
        model::StoreyPanel panel = input.Panels.front();
        panel.CoplanarOffset = 0;
        panel.BaseZ = 0;
        Drawing2DInput single = input;
        // The span points at the local copy, which stays alive long enough because the drawing is
        // finished before the call below returns. The copied input still refers to the caller's
        // wall.
        single.Panels = std::span<const model::StoreyPanel>(&panel, 1);
        single.SinglePanel = true;
        return DrawPanels2D(canvas, Drawing2DKind::Front, single, panel.Width, panel.Height);
    }
    if (mode == 0 || mode == 1) {
        // The wall's own extents from the origin, stretched to reach every
        // part of the drawing.
        const Drawing2DKind kind = mode == 0 ? Drawing2DKind::Front : Drawing2DKind::Side;
        const Span2D span = DrawingSpan(kind, input);
        // A leftmost point of -0.3 gives x0 = -0.5. With the rightmost point at 5.7 and a wall no
        // wider than 6.2, the extent is 6.2, which FrameFor rounds up to 6.5, so the ruler runs
        // from -0.5 to 6.0.
        const float x0 = HalfMetreBelow(span.Left), z0 = HalfMetreBelow(span.Bottom);
        const float across = std::max(mode == 0 ? e.Width : e.Depth, span.Right - x0);
        const float up = std::max(e.Height, span.Top - z0);
        return DrawPanels2D(canvas, kind, input, across, up, x0, z0);
    }
    return DrawPanels2D(canvas, Drawing2DKind::FrameOnly, input, e.Width, e.Height);
}

} // namespace view
