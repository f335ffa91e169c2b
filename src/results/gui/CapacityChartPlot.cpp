/*
 * Paints the capacity-demand chart in twips, back to front: frame and grid, series, titles,
 * legend, then the marker bands and their labels. CapacityChartScale supplies the axis maxima on
 * which every data position depends. If either is unusable, the grid, series and markers are
 * skipped, while the frame, titles and legend are still drawn. RenderCapacityChart runs the same
 * drawing into an image.
 */
#include "results/gui/CapacityChartPlot.h"

#include "model/Format.h"
#include "model/gui/ChartCanvas.h"

#include <algorithm>
#include <cmath>

namespace results
{

using model::ChartCanvas;
using model::PaletteColour;

void CapacityChartScale(const analysis::CapacityChart &chart, double &xMax, double &yMax)
{
    // Starting from 0 keeps the origin on the chart: negative coordinates don't widen the axes,
    // and a chart without points gets 0.1 on both.
    float maxX = 0.0f, maxY = 0.0f;
    bool valued = true;
    for (int s = 0; s < chart.Count && s < analysis::CapacityChartCapacity; ++s) {
        const analysis::ChartSeries &series = chart.Series[static_cast<std::size_t>(s)];
        // LastIndex is inclusive, hence the + 1: a LastIndex of 4 uses 5 points, if that many are
        // stored. A negative one counts as 0 and leaves the first point. The drawing loop below
        // uses the same rule, so the scale covers just the points drawn.
        const std::size_t n = std::min(
            series.Points.size(), static_cast<std::size_t>(std::max<int>(series.LastIndex, 0)) + 1);
        for (std::size_t j = 0; j < n; ++j) {
            const analysis::ChartPoint &p = series.Points[j];
            // Validity is tracked apart from the maxima because std::max(maxX, NaN) returns maxX,
            // and a NaN would pass unnoticed.
            valued = valued && std::isfinite(p.X) && std::isfinite(p.Y);
            maxX = std::max(maxX, p.X);
            maxY = std::max(maxY, p.Y);
        }
    }
    xMax = valued ? model::RoundDigits(maxX, 1) + 0.1 : std::nan("");
    yMax = valued ? model::RoundDigits(maxY, 1) + 0.1 : std::nan("");
}

void DrawCapacityChart(QPainter &painter, QSizeF logicalSize, QSize deviceSize,
                       const analysis::CapacityChart &chart, const CapacityChartOptions &o)
{
    // Paired with the restore at the end, so the caller's painter keeps its settings; an early
    // return in between would break that.
    painter.save();
    ChartCanvas c(painter, logicalSize, deviceSize);
    const double SW = c.Width(), SH = c.Height();
    const int count = std::clamp<int>(chart.Count, 0, analysis::CapacityChartCapacity);

    double xMax = 0, yMax = 0;
    CapacityChartScale(chart, xMax, yMax);
    const bool scaled = model::UsableScale(xMax) && model::UsableScale(yMax);

    const model::ChartFrame f = model::FrameGeometry(SW, SH, o.Margin, 10);
    c.SetFont(7, false);
    model::DrawFrame(c, f, model::FrameLineStyle(o.FrameStyle));

    // Vertical grid and x labels, then the horizontal grid and y labels.
    if (scaled) {
        model::DrawVerticalGrid(c, f, xMax, 3, o.TickLabels, o.DecimalSeparator);
        model::DrawHorizontalGrid(c, f, yMax, 3, o.TickLabels, o.DecimalSeparator);
    }

    // X and Y turn chart values into twips. They divide by the maxima, so they may be called only
    // where `scaled` holds. Picture y grows downwards: Y(0) is f.M + f.PH, the foot of the plot,
    // and Y(yMax) is f.M, its top.
    auto X = [&](double x) { return f.PW / xMax * x + f.L; };
    auto Y = [&](double y) { return f.M + f.PH - f.PH / yMax * y; };

    // The series.
    c.SetLine(2, Qt::SolidLine);
    if (scaled) {
        for (int s = 0; s < count; ++s) {
            const analysis::ChartSeries &series = chart.Series[static_cast<std::size_t>(s)];
            const std::size_t n =
                std::min(series.Points.size(),
                         static_cast<std::size_t>(std::max<int>(series.LastIndex, 0)) + 1);
            // One point makes no line, but such a series keeps its legend entry and its marker.
            if (n < 2)
                continue;
            QPolygonF line;
            for (std::size_t j = 0; j < n; ++j)
                line << QPointF(X(series.Points[j].X), Y(series.Points[j].Y));
            c.Polyline(line, PaletteColour(series.Colour));
        }
    }

    // Axis titles and title; the x title is placed by the width of "Sde [g]".
    c.SetFont(8, true);
    c.TitleText(f.L + f.PW - c.TextWidth("Sde [g]") / 2.0, SH - f.M / 2.0, "Sde [m]",
                model::ChartTextRole::AxisTitle);
    c.VerticalTitle(f.T + f.PH / 2.0, 8, "Se [g]");
    c.SetFont(8, true);
    const QString title = QString::fromStdString(o.Title);
    c.TitleText(f.L + f.PW / 2.0 - c.TextWidth(title) / 2.0, f.M / 2.0,
                title + (o.LimitState == 1 ? " (SLV)" : " (SLC)"));

    // Legend, measured in the title font.
    double W = 1, H = 1;
    // W and H start at 1, so they stay positive when there is no series or the legends are empty.
    for (int s = 0; s < count; ++s) {
        const QString legend =
            QString::fromStdString(chart.Series[static_cast<std::size_t>(s)].Legend);
        W = std::max(W, c.TextWidth(legend));
        H = std::max(H, c.TextHeight(legend));
    }
    c.Box(SW - 2 * W, 2 * f.M, SW - 1.1 * f.M - 0.25 * W, 1.1 * H * count + 2 * f.M,
          PaletteColour(15));
    c.SetFont(8, false);
    for (int s = 0; s < count; ++s) {
        const analysis::ChartSeries &series = chart.Series[static_cast<std::size_t>(s)];
        // Entries step by 1.1 H from 2 margins down, the spacing used for the box height: with H =
        // 200 and a margin of 600 the tops are 1200, 1420 and 1640. Change both together.
        const double top = 1.1 * H * s + 2 * f.M;
        c.Text(SW - 0.9 * f.M - 1.25 * W, top, QString::fromStdString(series.Legend));
        c.SetLine(2, Qt::SolidLine);
        c.Line(SW - 2 * W, top + H / 2.0, SW - 1.35 * W - f.M, top + H / 2.0,
               PaletteColour(series.Colour));
    }

    // Dotted bands from the x axis up to each marked point, then their
    // labels under the axis, each beside its band and clear of the tick
    // labels, the axis titles and each other.
    if (scaled) {
        std::vector<model::MarkerLabel> labels;
        for (int s = 0; s < count; ++s) {
            const analysis::ChartSeries &series = chart.Series[static_cast<std::size_t>(s)];
            // Written as a negated test so that a NaN coordinate is skipped as well as a negative
            // one.
            if (!(series.MarkerX >= 0.0f && series.MarkerY >= 0.0f))
                continue;
            c.SetLine(1, Qt::DotLine);
            const double xm = X(series.MarkerX), ym = Y(series.MarkerY);
            // The 28 lines stand one twip apart, forming a band that starts at the marked x and
            // extends to its right.
            for (int k = 0; k < 28; ++k)
                c.Line(xm + k, f.XA, xm + k, ym, PaletteColour(2));
            c.SetLine(2, Qt::SolidLine);
            const QString label = QString::fromStdString(series.MarkerLabel);
            // A blank label leaves the band without text. The others are collected first, because
            // their places depend on one another.
            if (!label.trimmed().isEmpty())
                labels.push_back({label, xm - 50});
        }
        model::DrawMarkerLabels(c, f, labels);
    }
    painter.restore();
}

QImage RenderCapacityChart(const analysis::CapacityChart &chart,
                           const CapacityChartOptions &options, QSizeF logicalSize,
                           double twipsPerPixel)
{
    return model::RenderChartPicture(
        logicalSize, twipsPerPixel, [&](QPainter &painter, QSize device) {
            // The twips size is the one given to RenderChartPicture, while the pixel size comes
            // back from it, so both describe the same picture.
            DrawCapacityChart(painter, logicalSize, device, chart, options);
        });
}

} // namespace results
