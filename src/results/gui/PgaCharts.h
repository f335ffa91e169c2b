#pragma once
// Bar charts of the activation PGA or return period of every mechanism
// against the site value (a red line), one slot per mechanism on the x axis.
//
// Scale: YMax = RoundDigits(V, 1) + A, V the largest value shown, A 0.1 on a
// PGA chart and 100 on the return-period chart; when that is below the site
// value s, YMax = RoundDigits(s, 1) + A; where the arrow over a lower
// bound's bar (see below) would leave the plot, YMax is raised until it
// stays inside. The x axis has n + 1 slots, slot i
// at L + i·XS for mechanism i. A scale without value (a value or the site
// not finite) draws the frame alone.
//
// Values come as arrays indexed 1..n (element 0 unused), as the PGA tables
// give them (results/PgaTables.h). A value that is a lower bound (its
// search ended below the capacity) has an arrow upwards above its bar.

#include "pga/PgaOutcome.h"

#include <QImage>
#include <QPainter>
#include <QSizeF>

#include <cstdint>
#include <string>
#include <vector>

namespace texts
{
struct UiTexts;
}

namespace results
{

struct PgaChartOptions {
    float Margin = 600.0f;
    bool TickLabels = true;
    int FrameStyle = 0;
    char DecimalSeparator = '.';
    // What the values say, indexed like them (the linear ones, or the only
    // ones, and the non-linear ones); a missing element is a value.
    std::vector<pga::PgaOutcome> Outcomes, NonLinearOutcomes;
};

// kind 0 the linear values, 1 the non-linear values, 2 both side by side
// (any other kind draws no bars and scales on the site value); the legend
// always shows its three rows. Texts from PgaTexts 6 to 10.
void DrawPgaChart(QPainter &painter, QSizeF logicalSize, QSize deviceSize, std::int16_t kind,
                  float sitePga, int count, const std::vector<float> &linearValues,
                  const std::vector<float> &nonLinearValues, const texts::UiTexts &texts,
                  const PgaChartOptions &options);

// kind < 0: the return-period chart ("Tempo di Ritorno relativo ai
// cinematismi", y title "Tr [anni]", labels without decimals); kind ≥ 0 the
// PGA chart (PgaTexts 10, "PGA [g]", labels "0.000"). The rotated y title
// is centred on the plot whatever the picture's outer height, which the
// callers still pass (outerHeightTwips, not read).
void DrawPgaTrCharts(QPainter &painter, QSizeF logicalSize, QSize deviceSize, std::int16_t kind,
                     float siteValue, int count, const std::vector<float> &values,
                     double outerHeightTwips, const texts::UiTexts &texts,
                     const PgaChartOptions &options);

// The largest of elements 1..count of `values` (0 when there are none).
float LargestValue(const std::vector<float> &values, int count);

// The y-axis top of a chart: V and the site value s, A 0.1 or 100.
double PgaChartTop(float largest, float site, double addend);

// Pictures of the charts, 15 twips a pixel.
QImage RenderPgaChart(QSizeF logicalSize, std::int16_t kind, float sitePga, int count,
                      const std::vector<float> &linearValues,
                      const std::vector<float> &nonLinearValues, const texts::UiTexts &texts,
                      const PgaChartOptions &options);
QImage RenderPgaTrChart(QSizeF logicalSize, std::int16_t kind, float siteValue, int count,
                        const std::vector<float> &values, const texts::UiTexts &texts,
                        const PgaChartOptions &options);

} // namespace results
