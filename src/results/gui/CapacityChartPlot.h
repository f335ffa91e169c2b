#pragma once
// The capacity-demand chart of a mechanism (acceleration-displacement form)
// drawn from the series the non-linear check prepared
// (analysis/CapacityChart.h): frame, dotted grid with ten divisions on each
// axis, tick labels, the series as polylines, axis titles, title, legend and
// the dotted bands under the marked points. Shown by the results window and
// drawn into the report's pictures.
//
// Scale: XMax = RoundDigits(largest x, 1) + 0.1 and YMax likewise with y, so
// both are at least 0.1 (0.0734 gives 0.2; 0.35 gives 0.4; 0.36 gives 0.5).
// A point without value makes the scale unusable: the frame is drawn alone.

#include "analysis/CapacityChart.h"

#include <QImage>
#include <QPainter>
#include <QSizeF>

#include <cstdint>
#include <string>

namespace results
{

struct CapacityChartOptions {
    std::int16_t LimitState = 1; // 1 SLV, anything else SLC (the title only)
    float Margin = 600.0f;       // twips above, below and right of the plot
    bool TickLabels = true;      // the numbers on the axes
    int FrameStyle = 0;          // line style of the frame, 0 solid
    std::string Title;           // "ANALISI CINEMATICA NON LINEARE" in the user's language
    char DecimalSeparator = '.'; // the user's, for the tick labels
};

// The axis maxima of a chart: RoundDigits(v, 1) + 0.1 over the series in use.
void CapacityChartScale(const analysis::CapacityChart &chart, double &xMax, double &yMax);

// Draws the chart over a picture of logicalSize twips whose device is
// deviceSize pixels, replacing its whole content.
void DrawCapacityChart(QPainter &painter, QSizeF logicalSize, QSize deviceSize,
                       const analysis::CapacityChart &chart, const CapacityChartOptions &options);

// The chart as an image, twipsPerPixel twips to a pixel (15 at 96 dpi).
QImage RenderCapacityChart(const analysis::CapacityChart &chart,
                           const CapacityChartOptions &options,
                           QSizeF logicalSize = QSizeF(8000, 3615), double twipsPerPixel = 15.0);

} // namespace results
