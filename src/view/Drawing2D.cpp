#include "view/Drawing2D.h"

#include "model/Format.h"
#include "model/ModelTotals.h"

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
    const float p = std::pow(10.0f, static_cast<float>(decimals));
    const float sign = static_cast<float>((value > 0) - (value < 0));
    return sign * std::floor(std::fabs(value) * p + 0.444449f) / p;
}

std::string RulerValue(float value, char separator)
{
    return model::LocaleDecimal(model::FormatDot(value, "0.0"), separator);
}

void DrawRulers(Canvas2D &c, const Frame2D &f, char separator)
{
    using colours2d::Black;
    const float bottom = f.H - f.M;
    const float top = bottom - f.Dh;
    c.Line(f.Lm, top, f.Lm, bottom, Black, 1);
    // Ticks by index rather than by an accumulated position, so a last tick
    // that lands on the bottom line is never lost to rounding.
    for (int i = 0; i <= f.NV; ++i) {
        const float y = top + static_cast<float>(i) * f.S;
        if (y > bottom + 0.01f)
            break;
        const int k = f.NV - i;
        c.Line(0.9f * f.Lm, y, f.Lm, y, Black, 1);
        const std::string digits = std::to_string(k);
        const float tw = c.TextWidth(digits), th = c.TextHeight(digits);
        c.Text(f.Lm / 2 - tw, y - th / 2,
               RulerValue(static_cast<float>(k) * f.RV / static_cast<float>(f.NV), separator));
    }
    c.Line(f.Lm, bottom, f.Lm + f.Dw, bottom, Black, 1);
    for (int k = 0; k <= f.NH; ++k) {
        const float x = f.Lm + static_cast<float>(k) * f.S;
        if (x > f.Lm + f.Dw + 0.01f)
            break;
        c.Line(x, bottom, x, bottom + 0.1f * f.Lm, Black, 1);
        const float tw = c.TextWidth(std::to_string(k));
        c.Text(x - tw / 2, bottom + 0.07f * f.Lm,
               RulerValue(static_cast<float>(k) * f.RH / static_cast<float>(f.NH), separator));
    }
}

} // namespace

float RoundUpToHalfMetre(float extent)
{
    const float whole = std::floor(extent);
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
    if (!(areaW > 0) || !(areaH > 0) || !(Z > 0) || !std::isfinite(f.RH) || !std::isfinite(f.RV) ||
        !(f.RH > 0) || !(f.RV > 0))
        return f;
    const float available = areaW * Z / areaH;
    const float ratio = f.RH * Z / f.RV;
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
    f.NH = static_cast<int>(RoundDigits(f.Dw / f.S, 0));
    f.NV = static_cast<int>(RoundDigits(f.Dh / f.S, 0));
    // A ruler needs a division; a zoom that asks for thousands of them is
    // not a drawing either.
    f.Ok = f.NH > 0 && f.NV > 0 && f.NH < 10000 && f.NV < 10000;
    return f;
}

bool DrawPanels2D(Canvas2D &canvas, Drawing2DKind kind, const Drawing2DInput &input,
                  float extentAcross, float extentUp)
{
    const Frame2D f = FrameFor(canvas.Width(), canvas.Height(), extentAcross, extentUp, input.Zoom);
    const float titleX = f.W / 2 - canvas.TextWidth(input.Title) / 2;
    if (!f.Ok) {
        canvas.Text(titleX, f.M / 2, input.Title);
        return false;
    }
    DrawRulers(canvas, f, input.DecimalSeparator);
    if (kind == Drawing2DKind::Front || kind == Drawing2DKind::Side)
        canvas.Text(titleX, f.M / 2, input.Title);
    if (kind == Drawing2DKind::Front)
        DrawFrontElevation(canvas, f, input);
    else if (kind == Drawing2DKind::Side)
        DrawSideSection(canvas, f, input);
    return true;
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
        single.Panels = std::span<const model::StoreyPanel>(&panel, 1);
        single.SinglePanel = true;
        return DrawPanels2D(canvas, Drawing2DKind::Front, single, panel.Width, panel.Height);
    }
    if (mode == 0)
        return DrawPanels2D(canvas, Drawing2DKind::Front, input, e.Width, e.Height);
    if (mode == 1)
        return DrawPanels2D(canvas, Drawing2DKind::Side, input, e.Depth, e.Height);
    return DrawPanels2D(canvas, Drawing2DKind::FrameOnly, input, e.Width, e.Height);
}

} // namespace view
