#include "seismic/gui/SpectrumPlot.h"

#include "model/Format.h"
#include "model/gui/ChartCanvas.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPen>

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

float Largest(std::span<const float> a, std::span<const float> b, std::span<const float> c)
{
    float m = 0.0f;
    for (auto s : {a, b, c})
        for (float v : s)
            m = std::max(m, v);
    return m;
}

// Maps the chart's twips to the device and measures texts in twips.
class Chart
{
  public:
    Chart(QPainter &p, QSizeF logical, QSize device)
        : p_(p), sx_(device.width() / logical.width()), sy_(device.height() / logical.height())
    {
    }

    QPointF At(double x, double y) const { return {x * sx_, y * sy_}; }

    void Line(double x1, double y1, double x2, double y2, const QColor &colour, int width,
              Qt::PenStyle style)
    {
        QPen pen(colour, width, style);
        pen.setCosmetic(true);
        p_.setPen(pen);
        p_.drawLine(At(x1, y1), At(x2, y2));
    }

    // size in points, as on the original picture (20 twips a point).
    void SetFont(double points, bool bold)
    {
        QFont f("Arial");
        f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 20.0 * sy_))));
        f.setBold(bold);
        p_.setFont(f);
    }
    double TextWidth(const QString &t) const
    {
        return QFontMetricsF(p_.font()).horizontalAdvance(t) / sx_;
    }
    double TextHeight() const { return QFontMetricsF(p_.font()).height() / sy_; }

    // Text whose top-left corner is at (x, y), like a picture box's Print.
    void Text(double x, double y, const QString &t, const QColor &colour = Qt::black)
    {
        p_.setPen(colour);
        const QFontMetricsF m(p_.font());
        p_.drawText(At(x, y) + QPointF(0, m.ascent()), t);
    }

    void Box(double x1, double y1, double x2, double y2, const QColor &colour)
    {
        p_.fillRect(QRectF(At(x1, y1), At(x2, y2)).normalized(), colour);
    }

    void Polyline(std::span<const float> periods, std::span<const float> values, std::size_t first,
                  double W, double H, double s, double xmax, double ymax, const QColor &colour,
                  Qt::PenStyle style)
    {
        const std::size_t n = std::min(periods.size(), values.size());
        if (n < first + 2)
            return;
        QPolygonF line;
        for (std::size_t i = first; i < n; ++i)
            line << At(W / xmax * periods[i] + 900.0, H + s - H / ymax * values[i]);
        QPen pen(colour, 2, style);
        pen.setCosmetic(true);
        p_.setPen(pen);
        p_.drawPolyline(line);
    }

  private:
    QPainter &p_;
    double sx_, sy_;
};

QString Number(double v, char separator)
{
    std::string t = model::FormatDot(v, "0.000");
    std::replace(t.begin(), t.end(), '.', separator);
    return QString::fromStdString(t);
}

} // namespace

void DrawSpectra(QPainter &painter, QSizeF logicalSize, QSize deviceSize, const SpectrumPlotData &d)
{
    Chart c(painter, logicalSize, deviceSize);
    const double s = d.Margin;
    const double SW = logicalSize.width(), SH = logicalSize.height();
    const bool design = d.RslMode == 5;
    const Qt::PenStyle style = model::FrameLineStyle(d.DrawStyle);

    // 1-2. Geometry and scales.
    const double W = SW - s - 900.0;
    const double H = SH - 2.0 * s;
    const double xmax = model::RoundDigits(Largest(d.Periods1, d.Periods2, d.Periods3), 1) + 0.1;
    const double ymax = model::RoundDigits(Largest(d.Values1, d.Values2, d.Values3), 1) + 0.1;

    // 3. Clear.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(QRect(QPoint(0, 0), deviceSize), White);
    c.SetFont(7, false);

    // 4. Axes.
    c.Line(900, s, 900, H + s, DarkGrey, 1, style);
    c.Line(900, SH - s, W + 900, SH - s, DarkGrey, 1, style);

    // 5. Vertical grid with the period labels.
    const long xStep = std::lround(W) / 10;
    if (xStep > 0) {
        int k = 1;
        for (double x = 900.0 + xStep; x <= 900.0 + W; x += xStep, ++k) {
            c.Line(x, SH - s, x, s, DarkGrey, 1, Qt::DotLine);
            c.Line(x, SH - s, x, SH - s + 75, DarkGrey, 1, Qt::SolidLine);
            if (d.Labels)
                c.Text(x - c.TextWidth(QString::number(k)) / 5.0, SH - s + 100,
                       Number(k * xmax / 10.0, d.DecimalSeparator));
        }
    }
    // 6. Horizontal grid with the value labels, from the top down.
    const long yStep = std::lround(H) / 10;
    if (yStep > 0) {
        int k = 10;
        for (double y = s; y <= H + s - yStep; y += yStep, --k) {
            c.Line(900, y, SW - s, y, DarkGrey, 1, Qt::DotLine);
            c.Line(825, y, 900, y, DarkGrey, 1, Qt::SolidLine);
            if (d.Labels)
                c.Text(500 - c.TextWidth(QString::number(k)), y - c.TextHeight() / 2.0,
                       Number(k * ymax / 10.0, d.DecimalSeparator));
        }
    }

    // 7. Curves.
    c.Polyline(d.Periods1, d.Values1, 0, W, H, s, xmax, ymax, LightRed, style);
    c.Polyline(d.Periods2, d.Values2, 0, W, H, s, xmax, ymax, LightBlue, style);
    if (!design)
        c.Polyline(d.Periods3, d.Values3, 1, W, H, s, xmax, ymax, LightGreen, style);

    // 8. Horizontal axis title, centred on the width of "Sde [g]" in size 7.
    const double sdeWidth = c.TextWidth("Sde [g]");
    c.SetFont(8, true);
    c.Text(900 + W / 2 - sdeWidth / 2, SH - s / 2, "T [sec]");

    // 9. Chart title, placed by the width of the longest title.
    const QString title = design ? QString::fromStdString("SPETTRI DI RISPOSTA DI PROGETTO " +
                                                          d.CodeEdition + " SLV e SLD")
                                 : (d.RslMode == 0 ? QString("NORMALIZZAZIONE DELLO SPETTRO SLV")
                                                   : QString("NORMALIZZAZIONE DELLO SPETTRO SLD"));
    c.Text(900 + W / 2 - c.TextWidth("NORMALIZZAZIONE DELLO SPETTRO") / 2, s / 2, title);

    // 10. Legend.
    const double tw = c.TextWidth("Spettro Norm");
    const double th = c.TextHeight();
    const double rows = design ? 2.2 : 3.3;
    c.Box(SW - 2 * tw, 2 * s, SW - 1.1 * s, 2 * s + th * rows, White);
    c.SetFont(8, false);
    struct Entry {
        QString Text;
        QColor Colour;
    };
    const Entry entries[3] = {{design ? "Spettro SLD" : "RSL", LightRed},
                              {design ? "Spettro SLV" : "Spettro Norm", LightBlue},
                              {"Spettro NTC", LightGreen}};
    for (int i = 0; i < (design ? 2 : 3); ++i) {
        const double y = 2 * s + 1.1 * th * i;
        c.Text(SW - 0.9 * s - tw, y, entries[i].Text);
        c.Line(SW - 2 * tw, y + th / 2, SW - tw - s, y + th / 2, entries[i].Colour, 2,
               Qt::SolidLine);
    }

    // 11. Vertical axis title, rotated to read upwards, in device pixels.
    QFont rotated("Arial");
    rotated.setPixelSize(11);
    rotated.setBold(true);
    painter.setFont(rotated);
    painter.setPen(Qt::black);
    painter.translate(0, design ? 150 : 220);
    painter.rotate(-90);
    painter.drawText(QPointF(0, QFontMetricsF(rotated).ascent()), design ? "Sd [g]" : "Se [g]");
    painter.restore();
}

QImage RenderSpectra(const SpectrumPlotData &data, QSizeF logicalSize, double twipsPerPixel)
{
    const QSize device(static_cast<int>(std::lround(logicalSize.width() / twipsPerPixel)),
                       static_cast<int>(std::lround(logicalSize.height() / twipsPerPixel)));
    QImage image(device, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawSpectra(painter, logicalSize, device, data);
    painter.end();
    return image;
}

SpectrumPlotData DesignSpectraPlot(const SeismicState &state, const std::string &codeEdition,
                                   char decimalSeparator)
{
    SpectrumPlotData d;
    d.Periods1 = state.DesignCurveSldPeriods;
    d.Values1 = state.DesignCurveSldValues;
    d.Periods2 = state.DesignCurveSlvPeriods;
    d.Values2 = state.DesignCurveSlvValues;
    d.Periods3 = state.DesignCurveSlvPeriods;
    d.Values3 = state.DesignCurveSlvValues;
    d.RslMode = state.RslMode;
    d.CodeEdition = codeEdition;
    d.DecimalSeparator = decimalSeparator;
    return d;
}

} // namespace seismic
