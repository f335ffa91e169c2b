#include "results/gui/PgaCharts.h"

#include "model/ChartTicks.h"
#include "model/Format.h"
#include "model/gui/ChartCanvas.h"
#include "texts/UiTexts.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace results
{

using model::ChartCanvas;
using model::PaletteColour;

namespace
{

QString PgaText(const texts::UiTexts &t, std::size_t i)
{
    return i < t.PgaTexts.size() ? QString::fromStdString(t.PgaTexts[i]) : QString();
}

float ValueAt(const std::vector<float> &values, int i)
{
    return i >= 0 && static_cast<std::size_t>(i) < values.size()
               ? values[static_cast<std::size_t>(i)]
               : 0.0f;
}

// What both charts share: frame, slots with their bars, grid, site line, x
// title and title. `bars` draws the bars of slot i at x.
// The mechanism numbers under the slots: each slot's own while they keep
// clear of each other, else round numbers only.
model::AxisTickPlan SlotLabels(ChartCanvas &c, const model::ChartFrame &f, int count,
                               char separator)
{
    std::vector<model::AxisTick> own;
    for (int i = 1; i <= count; ++i) {
        model::AxisTick t;
        t.Value = i;
        t.Position = f.L + static_cast<double>(i) * static_cast<double>(f.XS);
        t.Label = model::TickLabel(i, 0, separator);
        t.Start = t.Position - c.TextWidth(QString::number(i)) / 5.0;
        own.push_back(std::move(t));
    }
    model::AxisScale scale;
    scale.Low = 0;
    scale.High = count + 1;
    scale.PositionLow = f.L;
    scale.PositionHigh = f.L + static_cast<double>(count + 1) * static_cast<double>(f.XS);
    scale.Decimals = 0;
    scale.Separator = separator;
    scale.Gap = c.TextWidth(QStringLiteral("  ")); // two spaces
    scale.WholeNumbers = true;
    return model::FitAxisTicks(std::move(own), scale, [&c](const std::string &label) {
        return c.TextWidth(QString::fromStdString(label));
    });
}

// What both charts share: frame, slots with their bars, grid, site line, x
// title and title. `bars` draws the bars of slot i at x.
template <class Bars>
void DrawBarChart(ChartCanvas &c, const model::ChartFrame &f, double yMax, float site, int count,
                  int yDecimals, const QString &title, const QString &centreTitle,
                  const texts::UiTexts &texts, const PgaChartOptions &o, Bars bars)
{
    model::DrawFrame(c, f, model::FrameLineStyle(o.FrameStyle));
    const bool scaled = model::UsableScale(yMax) && std::isfinite(site);
    auto height = [&](double v) { return f.XA - f.PH / yMax * v; };
    if (scaled && f.XS > 0) {
        double x = f.L;
        for (int i = 1; i <= count; ++i) {
            x += f.XS;
            c.SetLine(1, Qt::DotLine);
            c.Line(x, f.XA, x, f.T);
            c.SetLine(1, Qt::SolidLine);
            c.Line(x, f.XA, x, f.XA + 75);
            bars(i, x, static_cast<double>(f.XS), height);
        }
        if (o.TickLabels)
            for (const model::AxisTick &t : SlotLabels(c, f, count, o.DecimalSeparator).Ticks)
                c.Text(t.Start, f.XA + 100, QString::fromStdString(t.Label),
                       model::ChartTextRole::TickLabel);
    }
    if (scaled) {
        model::DrawHorizontalGrid(c, f, yMax, yDecimals, o.TickLabels, o.DecimalSeparator);
        c.SetLine(2, Qt::SolidLine);
        c.Line(f.L, height(site), f.L + f.PW, height(site), PaletteColour(12));
        c.SetLine(1, Qt::SolidLine);
    }
    // Titles centred with the widths of the Italian texts.
    c.SetFont(10, true);
    c.TitleText(f.L + f.PW / 2.0 - c.TextWidth("N° cinematismo") / 2.0, c.Height() - f.M / 2.0,
                PgaText(texts, 9), model::ChartTextRole::AxisTitle);
    c.TitleText(f.L + f.PW / 2.0 - c.TextWidth(centreTitle) / 2.0, f.M / 2.0, title);
}

} // namespace

float LargestValue(const std::vector<float> &values, int count)
{
    float m = 0.0f;
    bool first = true;
    for (int i = 1; i <= count; ++i) {
        const float v = ValueAt(values, i);
        if (first || v > m || std::isnan(v))
            m = v;
        first = false;
        if (std::isnan(m))
            break;
    }
    return m;
}

double PgaChartTop(float largest, float site, double addend)
{
    double top = model::RoundDigits(largest, 1) + addend;
    if (top < site)
        top = model::RoundDigits(site, 1) + addend;
    return std::isnan(largest) || std::isnan(site) ? std::nan("") : top;
}

void DrawPgaChart(QPainter &painter, QSizeF logicalSize, QSize deviceSize, std::int16_t kind,
                  float sitePga, int count, const std::vector<float> &linearValues,
                  const std::vector<float> &nonLinearValues, const texts::UiTexts &texts,
                  const PgaChartOptions &o)
{
    painter.save();
    ChartCanvas c(painter, logicalSize, deviceSize);
    const double SW = c.Width();
    count = std::max(count, 0);
    float largest = 0.0f;
    if (kind == 0)
        largest = LargestValue(linearValues, count);
    else if (kind == 1)
        largest = LargestValue(nonLinearValues, count);
    else if (kind == 2)
        largest = std::max(LargestValue(linearValues, count), LargestValue(nonLinearValues, count));
    const double yMax = PgaChartTop(largest, sitePga, 0.1);

    // The legend's measures: three rows whatever the kind.
    c.SetFont(10, true);
    const double TW = c.TextWidth("C. non lineare");
    const double H0 = c.TextHeight("C. non lineare");
    const double H1 = c.TextHeight("C. lineare");
    c.SetFont(8, false);
    const double H3 = c.TextHeight("C. non lineare");
    const double m = o.Margin;
    const model::ChartRect wanted{SW - 2 * TW, 2 * m, SW - 1.1 * m, 2 * m + 3.3 * H0};

    // The bars of slot i, as rectangles of the frame f, each with its colour.
    struct Bar {
        int Slot;
        model::ChartRect Rect;
        QColor Colour;
    };
    auto barsOf = [&](const model::ChartFrame &f) {
        std::vector<Bar> bars;
        auto height = [&](float v) { return f.XA - f.PH / yMax * v; };
        auto add = [&](int i, double from, double to, float v, int colour) {
            const double top = height(v);
            bars.push_back(
                {i, {from, std::min(top, f.XA), to, std::max(top, f.XA)}, PaletteColour(colour)});
        };
        double x = f.L;
        for (int i = 1; i <= count && f.XS > 0; ++i) {
            x += f.XS;
            const double xs = static_cast<double>(f.XS);
            if (kind == 0)
                add(i, x - 0.05 * xs, x + 0.05 * xs, ValueAt(linearValues, i), 10);
            else if (kind == 1)
                add(i, x - 0.05 * xs, x + 0.05 * xs, ValueAt(nonLinearValues, i), 11);
            else if (kind == 2) {
                add(i, x - 0.2 * xs, x - 0.1 * xs, ValueAt(linearValues, i), 10);
                add(i, x + 0.1 * xs, x + 0.2 * xs, ValueAt(nonLinearValues, i), 11);
            }
        }
        return bars;
    };
    // The legend where the chart puts it, unless it would hide a bar or the
    // site line: then the free place of the plot nearest to that; when there
    // is none, the plot moves down and the legend stands above it.
    const double gap = 0.1 * m;
    model::ChartFrame f = model::FrameGeometry(SW, c.Height(), m, count + 1);
    std::vector<Bar> bars = barsOf(f);
    std::optional<model::ChartRect> legend;
    if (model::UsableScale(yMax) && std::isfinite(sitePga)) {
        std::vector<model::ChartRect> covered;
        for (const Bar &b : bars)
            covered.push_back(b.Rect);
        const double ys = f.XA - f.PH / yMax * sitePga;
        covered.push_back({f.L, ys, f.L + f.PW, ys});
        legend = model::FreePlace(wanted, {f.L, f.T, f.L + f.PW, f.XA}, covered, gap,
                                  std::min(wanted.Width(), wanted.Height()) / 4.0);
        if (!legend) {
            f = model::FrameGeometry(SW, c.Height(), m, count + 1, wanted.Height() + 2 * gap);
            bars = barsOf(f);
            legend =
                model::ChartRect{wanted.Left, m + gap, wanted.Right, m + gap + wanted.Height()};
        }
    }

    auto drawBars = [&](int i, double, double, auto) {
        c.SetLine(1, Qt::SolidLine);
        for (const Bar &b : bars)
            if (b.Slot == i)
                c.Box(b.Rect.Left, b.Rect.Top, b.Rect.Right, b.Rect.Bottom, b.Colour,
                      model::ChartBoxRole::Bar);
    };
    DrawBarChart(c, f, yMax, sitePga, count, 3, PgaText(texts, 10), "PGA relativa ai cinematismi",
                 texts, o, drawBars);

    const double X0 = legend ? legend->Left : wanted.Left, Y0 = legend ? legend->Top : wanted.Top;
    c.Box(X0, Y0, X0 + wanted.Width(), Y0 + wanted.Height(), PaletteColour(15),
          model::ChartBoxRole::Legend);
    c.SetFont(8, false);
    const double rows[3] = {Y0, Y0 + 1.1 * H1, Y0 + 2.2 * H3};
    for (int r = 0; r < 3; ++r)
        c.Text(X0 + TW - 0.9 * m, rows[r], PgaText(texts, static_cast<std::size_t>(6 + r)));
    const double yc1 = rows[0] + H1 / 2.0, yc2 = rows[1] + H1 / 2.0, yc3 = rows[2] + H3 / 2.0;
    const double sampleEnd = X0 + TW - m;
    c.Box(X0, yc1, sampleEnd, yc1 - 0.1 * TW, PaletteColour(10));
    c.Box(X0, yc2, sampleEnd, yc2 - 0.1 * TW, PaletteColour(11));
    c.SetLine(1, Qt::SolidLine);
    c.Line(X0, yc3, sampleEnd, yc3, PaletteColour(12));

    c.VerticalTitle(f.T + f.PH / 2.0, 10, "PGA [g]");
    painter.restore();
}

void DrawPgaTrCharts(QPainter &painter, QSizeF logicalSize, QSize deviceSize, std::int16_t kind,
                     float siteValue, int count, const std::vector<float> &values,
                     double /*outerHeightTwips*/, const texts::UiTexts &texts,
                     const PgaChartOptions &o)
{
    painter.save();
    ChartCanvas c(painter, logicalSize, deviceSize);
    count = std::max(count, 0);
    const bool returnPeriod = kind < 0;
    const double yMax =
        PgaChartTop(LargestValue(values, count), siteValue, returnPeriod ? 100.0 : 0.1);
    const model::ChartFrame f = model::FrameGeometry(c.Width(), c.Height(), o.Margin, count + 1);
    c.SetFont(8, false);
    auto bars = [&](int i, double x, double xs, auto height) {
        c.SetLine(1, Qt::SolidLine);
        c.Box(x - 0.05 * xs, f.XA, x + 0.05 * xs, height(ValueAt(values, i)), PaletteColour(10));
    };
    const QString trTitle = "Tempo di Ritorno relativo ai cinematismi";
    if (returnPeriod)
        DrawBarChart(c, f, yMax, siteValue, count, 0, trTitle, trTitle, texts, o, bars);
    else
        DrawBarChart(c, f, yMax, siteValue, count, 3, PgaText(texts, 10),
                     "PGA relativa ai cinematismi", texts, o, bars);
    c.VerticalTitle(f.T + f.PH / 2.0, 10, returnPeriod ? "Tr [anni]" : "PGA [g]");
    painter.restore();
}

QImage RenderPgaChart(QSizeF logicalSize, std::int16_t kind, float sitePga, int count,
                      const std::vector<float> &linearValues,
                      const std::vector<float> &nonLinearValues, const texts::UiTexts &texts,
                      const PgaChartOptions &options)
{
    return model::RenderChartPicture(logicalSize, 15.0, [&](QPainter &painter, QSize device) {
        DrawPgaChart(painter, logicalSize, device, kind, sitePga, count, linearValues,
                     nonLinearValues, texts, options);
    });
}

QImage RenderPgaTrChart(QSizeF logicalSize, std::int16_t kind, float siteValue, int count,
                        const std::vector<float> &values, const texts::UiTexts &texts,
                        const PgaChartOptions &options)
{
    return model::RenderChartPicture(logicalSize, 15.0, [&](QPainter &painter, QSize device) {
        DrawPgaTrCharts(painter, logicalSize, device, kind, siteValue, count, values,
                        logicalSize.height(), texts, options);
    });
}

} // namespace results
