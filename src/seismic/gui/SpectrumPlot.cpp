/*
 * Draws up to three curves of value against period, with axes, grid, titles and legend, on any
 * painter or into a new image. DesignSpectraPlot fills the plot data from the seismic state,
 * RenderSpectra makes an image of the right pixel size, and DrawSpectra does the drawing for both
 * uses. RslMode 5 selects the two-curve design chart, and other values the three-curve one. The
 * scales are fixed before anything is drawn, since grid and curves must share them.
 */
#include "seismic/gui/SpectrumPlot.h"

#include "model/Format.h"
#include "model/gui/ChartCanvas.h"

#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace seismic
{

namespace
{

// Colours of the 16-colour palette used by the chart.
const QColor DarkGrey(128, 128, 128); // 8
const QColor LightBlue(0, 0, 255);    // 9
const QColor LightGreen(0, 255, 0);   // 10
const QColor LightRed(255, 0, 0);     // 12
const QColor White(255, 255, 255);    // 15

// The search starts at zero, so empty or wholly negative curves give 0 and a NaN is passed over.
float Largest(std::span<const float> a, std::span<const float> b, std::span<const float> c)
{
    float m = 0.0f;
    for (auto s : {a, b, c})
        for (float v : s)
            m = std::max(m, v);
    return m;
}

// A curve from point `first`, in the chart's twips.
void Curve(model::ChartCanvas &c, std::span<const float> periods, std::span<const float> values,
           std::size_t first, double W, double H, double s, double xmax, double ymax,
           const QColor &colour, Qt::PenStyle style)
{
    const std::size_t n = std::min(periods.size(), values.size());
    // A line needs two points after the skipped ones, so with first = 1 at least three are
    // required.
    if (n < first + 2)
        return;
    // Period 0 falls at x = 900, on the vertical axis. Picture y grows downwards, so value 0 falls
    // at H + s and ymax at s.
    QPolygonF line;
    for (std::size_t i = first; i < n; ++i)
        line << QPointF(W / xmax * periods[i] + 900.0, H + s - H / ymax * values[i]);
    c.SetLine(2, style);
    c.Polyline(line, colour);
}

} // namespace

void DrawSpectra(QPainter &painter, QSizeF logicalSize, QSize deviceSize, const SpectrumPlotData &d)
{
    // Paired with the restore at the end, so the antialiasing set here does not stay on the
    // caller's painter.
    painter.save();
    model::ChartCanvas c(painter, logicalSize, deviceSize);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double s = d.Margin;
    const double SW = logicalSize.width(), SH = logicalSize.height();
    const bool design = d.RslMode == 5;
    const Qt::PenStyle style = model::FrameLineStyle(d.DrawStyle);

    // 1-2. Geometry and scales.
    const model::ChartFrame f = model::FrameGeometry(SW, SH, s, 10);
    const double W = f.PW, H = f.PH;
    // The added 0.1 covers what rounding down may take off and keeps the divisor in Curve above
    // zero: a largest period of 0.43 gives 0.5, and no points at all give 0.1.
    const double xmax = model::RoundDigits(Largest(d.Periods1, d.Periods2, d.Periods3), 1) + 0.1;
    const double ymax = model::RoundDigits(Largest(d.Values1, d.Values2, d.Values3), 1) + 0.1;

    // 3. Clear.
    c.Clear();
    c.SetFont(7, false);

    // 4. Axes.
    c.SetLine(1, style);
    c.Line(900, s, 900, H + s, DarkGrey);
    c.Line(900, SH - s, W + 900, SH - s, DarkGrey);

    // 5-6. Vertical grid with the period labels, horizontal grid with the
    // value labels from the top down.
    model::DrawVerticalGrid(c, f, xmax, 3, d.Labels, d.DecimalSeparator, DarkGrey);
    model::DrawHorizontalGrid(c, f, ymax, 3, d.Labels, d.DecimalSeparator, DarkGrey);

    // 7. Curves.
    Curve(c, d.Periods1, d.Values1, 0, W, H, s, xmax, ymax, LightRed, style);
    Curve(c, d.Periods2, d.Values2, 0, W, H, s, xmax, ymax, LightBlue, style);
    if (!design)
        Curve(c, d.Periods3, d.Values3, 1, W, H, s, xmax, ymax, LightGreen, style);

    // 8. Horizontal axis title, centred on the width of "Sde [g]" in size 7.
    const double sdeWidth = c.TextWidth("Sde [g]");
    c.SetFont(8, true);
    c.TitleText(900 + W / 2 - sdeWidth / 2, SH - s / 2, "T [sec]", model::ChartTextRole::AxisTitle);

    // 9. Chart title, placed by the width of the longest title.
    const QString title = design ? QString::fromStdString("SPETTRI DI RISPOSTA DI PROGETTO " +
                                                          d.CodeEdition + " SLV e SLD")
                                 : (d.RslMode == 0 ? QString("NORMALIZZAZIONE DELLO SPETTRO SLV")
                                                   : QString("NORMALIZZAZIONE DELLO SPETTRO SLD"));
    // The offset is measured on this fixed string and not on the title drawn, so the x passed is
    // the same for every mode.
    c.TitleText(900 + W / 2 - c.TextWidth("NORMALIZZAZIONE DELLO SPETTRO") / 2, s / 2, title);

    // 10. Legend.
    const double tw = c.TextWidth("Spettro Norm");
    const double th = c.TextHeight("Spettro Norm");
    // Rows are 1.1 text heights apart, so two entries need 2.2 and three need 3.3.
    const double rows = design ? 2.2 : 3.3;
    c.Box(SW - 2 * tw, 2 * s, SW - 1.1 * s, 2 * s + th * rows, White);
    c.SetFont(8, false);
    struct Entry {
        QString Text;
        QColor Colour;
    };
    // The order and colours must match the Curve calls above: curve 1 red, curve 2 blue, curve 3
    // green. The design chart stops after two entries.
    const Entry entries[3] = {{design ? "Spettro SLD" : "RSL", LightRed},
                              {design ? "Spettro SLV" : "Spettro Norm", LightBlue},
                              {"Spettro NTC", LightGreen}};
    c.SetLine(2, Qt::SolidLine);
    for (int i = 0; i < (design ? 2 : 3); ++i) {
        const double y = 2 * s + 1.1 * th * i;
        c.Text(SW - 0.9 * s - tw, y, entries[i].Text);
        c.Line(SW - 2 * tw, y + th / 2, SW - tw - s, y + th / 2, entries[i].Colour);
    }

    // 11. Vertical axis title, reading upwards, centred on the plot.
    c.VerticalTitle(s + H / 2, 8, design ? "Sd [g]" : "Se [g]");
    painter.restore();
}

QImage RenderSpectra(const SpectrumPlotData &data, QSizeF logicalSize, double twipsPerPixel)
{
    // The default 10215 x 3855 twips at 15 to a pixel give 681 x 257 pixels. twipsPerPixel must be
    // above zero.
    const QSize device(static_cast<int>(std::lround(logicalSize.width() / twipsPerPixel)),
                       static_cast<int>(std::lround(logicalSize.height() / twipsPerPixel)));
    QImage image(device, QImage::Format_RGB32);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawSpectra(painter, logicalSize, device, data);
    // The painter must let go of the image before it is returned.
    painter.end();
    return image;
}

SpectrumPlotData DesignSpectraPlot(const SeismicState &state, const std::string &codeEdition,
                                   char decimalSeparator)
{
    // The curve members are views into state, not copies, so state must outlive the result and its
    // curves must not be rebuilt while the result is in use.
    SpectrumPlotData d;
    d.Periods1 = state.DesignCurveSldPeriods;
    d.Values1 = state.DesignCurveSldValues;
    d.Periods2 = state.DesignCurveSlvPeriods;
    d.Values2 = state.DesignCurveSlvValues;
    // Curve 3 repeats SLV. It is not drawn in mode 5 and, being a repeat, leaves the scales
    // unchanged.
    d.Periods3 = state.DesignCurveSlvPeriods;
    d.Values3 = state.DesignCurveSlvValues;
    d.RslMode = state.RslMode;
    d.CodeEdition = codeEdition;
    d.DecimalSeparator = decimalSeparator;
    return d;
}

} // namespace seismic
