/*
 * Draws bar charts of activation PGA or return period with a QPainter, and renders the same charts
 * into images. The scale is settled first: LargestValue feeds PgaChartTop, and TopWithArrows
 * raises the result where a lower bound's arrow needs room. DrawBarChart then draws frame, slots,
 * grid and site line, calling the caller's lambda for the bars of each slot. DrawPgaChart also
 * places a legend, so it works out the bar rectangles before drawing and redoes frame, scale and
 * bars when the legend finds no free place. Values and outcomes are indexed from 1, and y grows
 * downwards.
 */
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
    // A text list that is too short gives an empty title or legend row instead of a read past its
    // end.
    return i < t.PgaTexts.size() ? QString::fromStdString(t.PgaTexts[i]) : QString();
}

float ValueAt(const std::vector<float> &values, int i)
{
    // An index outside the array reads as 0, a bar without height, so `count` may exceed the
    // number of values.
    return i >= 0 && static_cast<std::size_t>(i) < values.size()
               ? values[static_cast<std::size_t>(i)]
               : 0.0f;
}

bool BoundAt(const std::vector<pga::PgaOutcome> &outcomes, int i)
{
    // A missing outcome counts as a plain value, so an empty outcome array gives a chart without
    // arrows.
    return i >= 0 && static_cast<std::size_t>(i) < outcomes.size() &&
           outcomes[static_cast<std::size_t>(i)] == pga::PgaOutcome::BeyondEnd;
}

// The arrow over a bar whose value is a lower bound, twips: its length above
// the bar's top and the half width of its head.
constexpr double ArrowLength = 240.0, ArrowHalfWidth = 75.0;

// The top of a scale raised, where it must be, so that the arrow over every
// bound's bar (and a little room above its tip) stays inside a plot `ph`
// twips high: the bar of v then ends ArrowLength + 30 twips below the top.
double TopWithArrows(double yMax, double ph, const std::vector<float> &values,
                     const std::vector<pga::PgaOutcome> &outcomes, int count)
{
    // The height left for a bound's bar. With ph = 5400 it is 5130, so a bound of 0.95 needs a top
    // of 0.95 * 5400 / 5130 = 1.0, and its bar then ends 270 twips below the top.
    const double room = ph - ArrowLength - 30.0;
    // In a plot of 540 twips or less the arrow and its clearance would take half the height or
    // more; the scale then stays as it is rather than flattening the bars.
    if (!model::UsableScale(yMax) || !(room > 0.5 * ph))
        return yMax;
    for (int i = 1; i <= count; ++i) {
        const double v = ValueAt(values, i);
        // Only bounds raise the scale, and the maximum keeps it from ever falling; a value that is
        // not finite is passed over.
        if (BoundAt(outcomes, i) && std::isfinite(v))
            yMax = std::max(yMax, v * ph / room);
    }
    return yMax;
}

// An arrow upwards from the top of the bar at x: the mechanism's value lies
// above the bar.
void BoundArrow(ChartCanvas &c, double x, double top)
{
    // Upwards is towards smaller y, so the tip lies at top - ArrowLength and the barbs of the head
    // below it, at a larger y.
    const double tip = top - ArrowLength;
    c.SetLine(1, Qt::SolidLine);
    c.Line(x, top, x, tip);
    c.Polyline(QPolygonF{{x - ArrowHalfWidth, tip + ArrowHalfWidth},
                         {x, tip},
                         {x + ArrowHalfWidth, tip + ArrowHalfWidth}},
               Qt::black);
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
        // The same place as the tick mark that DrawBarChart reaches by adding XS once per slot;
        // the two must stay in step.
        t.Position = f.L + static_cast<double>(i) * static_cast<double>(f.XS);
        t.Label = model::TickLabel(i, 0, separator);
        // The label begins a fifth of its width left of the tick, so it is not centred on it. The
        // width is that of the canvas's current font, which must already be the label font.
        t.Start = t.Position - c.TextWidth(QString::number(i)) / 5.0;
        own.push_back(std::move(t));
    }
    model::AxisScale scale;
    scale.Low = 0;
    // One more than the last mechanism, matching the count + 1 slots the callers ask of
    // FrameGeometry; the last slot position stays empty.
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
    // Guards the division by yMax in `height` and keeps a site value that is not finite off the
    // canvas. The frame is already drawn by then, so it remains alone with the titles.
    const bool scaled = model::UsableScale(yMax) && std::isfinite(site);
    // Value 0 falls on the axis XA and yMax on the plot's top, XA - PH. With PH = 5000 and yMax =
    // 0.5, a value of 0.2 lies 2000 twips above the axis.
    auto height = [&](double v) { return f.XA - f.PH / yMax * v; };
    if (scaled && f.XS > 0) {
        double x = f.L;
        for (int i = 1; i <= count; ++i) {
            // Advanced before drawing, so slot 1 stands one XS to the right of the y axis and not
            // on it.
            x += f.XS;
            c.SetLine(1, Qt::DotLine);
            c.Line(x, f.XA, x, f.T);
            c.SetLine(1, Qt::SolidLine);
            c.Line(x, f.XA, x, f.XA + 75);
            // Called after the slot's dotted line, so that the bar is painted over it.
            bars(i, x, static_cast<double>(f.XS), height);
        }
        if (o.TickLabels)
            for (const model::AxisTick &t : SlotLabels(c, f, count, o.DecimalSeparator).Ticks)
                c.Text(t.Start, f.XA + 100, QString::fromStdString(t.Label),
                       model::ChartTextRole::TickLabel);
    }
    // Apart from the slot loop, so the grid and the site line appear even without mechanisms, and
    // the site line runs over the bars.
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
        // The first value is taken whatever its sign, so that negative values alone do not yield
        // 0. A NaN is taken too and ends the search: 0.2, NaN, 0.5 gives NaN, which PgaChartTop
        // passes on.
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
    // The addend leaves room above the largest value and makes up for rounding down: if 0.24
    // rounds to 0.2, the top is 0.3.
    double top = model::RoundDigits(largest, 1) + addend;
    if (top < site)
        top = model::RoundDigits(site, 1) + addend;
    // Tested explicitly, because the comparison with the site value above is false for a NaN and
    // would let it pass unnoticed.
    return std::isnan(largest) || std::isnan(site) ? std::nan("") : top;
}

void DrawPgaChart(QPainter &painter, QSizeF logicalSize, QSize deviceSize, std::int16_t kind,
                  float sitePga, int count, const std::vector<float> &linearValues,
                  const std::vector<float> &nonLinearValues, const texts::UiTexts &texts,
                  const PgaChartOptions &o)
{
    // Paired with the restore at the end, so the caller's painter gets back its pen, font and
    // transformation.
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
    const double top = PgaChartTop(largest, sitePga, 0.1);
    // The scale for a plot `ph` high, with room for the arrows of the bars
    // shown.
    const auto scaleFor = [&](double ph) {
        double y = top;
        if (kind == 0 || kind == 2)
            y = TopWithArrows(y, ph, linearValues, o.Outcomes, count);
        if (kind == 1 || kind == 2)
            y = TopWithArrows(y, ph, nonLinearValues, o.NonLinearOutcomes, count);
        return y;
    };
    double yMax = top;

    // The legend's measures: three rows whatever the kind.
    c.SetFont(10, true);
    // Each measure holds for the font set just before it: TW, H0 and H1 for the 10-point bold one,
    // H3 for the 8-point one in which the rows are written.
    const double TW = c.TextWidth("C. non lineare");
    const double H0 = c.TextHeight("C. non lineare");
    const double H1 = c.TextHeight("C. lineare");
    c.SetFont(8, false);
    const double H3 = c.TextHeight("C. non lineare");
    const double m = o.Margin;
    // The right edge stays 1.1 margins from the picture's edge, and the width is 2 TW - 1.1 m:
    // with TW = 1500 and m = 600, 2340 twips.
    const model::ChartRect wanted{SW - 2 * TW, 2 * m, SW - 1.1 * m, 2 * m + 3.3 * H0};

    // The bars of slot i, as rectangles of the frame f, each with its colour.
    struct Bar {
        int Slot;
        model::ChartRect Rect;
        QColor Colour;
        bool Bound; // an arrow over it
    };
    // Reads yMax by reference at the time of the call, so yMax must be set for the same frame
    // first; otherwise the bars would not match the grid and the site line.
    auto barsOf = [&](const model::ChartFrame &f) {
        std::vector<Bar> bars;
        auto height = [&](float v) { return f.XA - f.PH / yMax * v; };
        auto add = [&](int i, double from, double to, float v, int colour, bool bound) {
            // A negative value puts this below the axis; the min and max that follow keep the
            // rectangle's top above its bottom.
            const double top = height(v);
            bars.push_back({i,
                            {from, std::min(top, f.XA), to, std::max(top, f.XA)},
                            PaletteColour(colour),
                            bound});
        };
        double x = f.L;
        for (int i = 1; i <= count && f.XS > 0; ++i) {
            x += f.XS;
            const double xs = static_cast<double>(f.XS);
            const bool linearBound = BoundAt(o.Outcomes, i);
            const bool nonLinearBound = BoundAt(o.NonLinearOutcomes, i);
            if (kind == 0)
                add(i, x - 0.05 * xs, x + 0.05 * xs, ValueAt(linearValues, i), 10, linearBound);
            else if (kind == 1)
                add(i, x - 0.05 * xs, x + 0.05 * xs, ValueAt(nonLinearValues, i), 11,
                    nonLinearBound);
            else if (kind == 2) {
                // The pair stands clear of the slot's line on both sides: with XS = 500 the linear
                // bar runs from 100 to 50 twips left of it, the non-linear one from 50 to 100
                // right.
                add(i, x - 0.2 * xs, x - 0.1 * xs, ValueAt(linearValues, i), 10, linearBound);
                add(i, x + 0.1 * xs, x + 0.2 * xs, ValueAt(nonLinearValues, i), 11, nonLinearBound);
            }
        }
        return bars;
    };
    // The legend where the chart puts it, unless it would hide a bar or the
    // site line: then the free place of the plot nearest to that; when there
    // is none, the plot moves down and the legend stands above it.
    const double gap = 0.1 * m;
    model::ChartFrame f = model::FrameGeometry(SW, c.Height(), m, count + 1);
    yMax = scaleFor(f.PH);
    std::vector<Bar> bars = barsOf(f);
    std::optional<model::ChartRect> legend;
    // The condition DrawBarChart uses for drawing bars; when it fails, the rectangles made above
    // stay undrawn and the legend keeps its wanted place.
    if (model::UsableScale(yMax) && std::isfinite(sitePga)) {
        std::vector<model::ChartRect> covered;
        for (const Bar &b : bars) {
            model::ChartRect r = b.Rect;
            if (b.Bound) {
                const double centre = (r.Left + r.Right) / 2.0;
                // The arrow is covered area too. Its head is 150 twips wide and may be wider than
                // the bar, so the rectangle grows sideways as well as upwards.
                r.Top -= ArrowLength;
                r.Left = std::min(r.Left, centre - ArrowHalfWidth);
                r.Right = std::max(r.Right, centre + ArrowHalfWidth);
            }
            covered.push_back(r);
        }
        const double ys = f.XA - f.PH / yMax * sitePga;
        // The site line as a rectangle without height, across the whole plot.
        covered.push_back({f.L, ys, f.L + f.PW, ys});
        legend = model::FreePlace(wanted, {f.L, f.T, f.L + f.PW, f.XA}, covered, gap,
                                  std::min(wanted.Width(), wanted.Height()) / 4.0);
        if (!legend) {
            // Frame, then scale, then bars, since each needs the one before. The extra height is
            // the legend's plus a gap above and below: with m = 600 and a legend 1000 high, 1120
            // twips, the legend from 660 to 1660.
            f = model::FrameGeometry(SW, c.Height(), m, count + 1, wanted.Height() + 2 * gap);
            yMax = scaleFor(f.PH);
            bars = barsOf(f);
            legend =
                model::ChartRect{wanted.Left, m + gap, wanted.Right, m + gap + wanted.Height()};
        }
    }

    // Ignores the position and scale it is handed and draws the finished rectangles, so the bars
    // on the canvas are those the legend was placed around.
    auto drawBars = [&](int i, double, double, auto) {
        c.SetLine(1, Qt::SolidLine);
        for (const Bar &b : bars)
            if (b.Slot == i) {
                c.Box(b.Rect.Left, b.Rect.Top, b.Rect.Right, b.Rect.Bottom, b.Colour,
                      model::ChartBoxRole::Bar);
                if (b.Bound)
                    BoundArrow(c, (b.Rect.Left + b.Rect.Right) / 2.0, b.Rect.Top);
            }
    };
    DrawBarChart(c, f, yMax, sitePga, count, 3, PgaText(texts, 10), "PGA relativa ai cinematismi",
                 texts, o, drawBars);

    const double X0 = legend ? legend->Left : wanted.Left, Y0 = legend ? legend->Top : wanted.Top;
    // Painted after the chart, so the filled box hides the grid lines behind it.
    c.Box(X0, Y0, X0 + wanted.Width(), Y0 + wanted.Height(), PaletteColour(15),
          model::ChartBoxRole::Legend);
    c.SetFont(8, false);
    const double rows[3] = {Y0, Y0 + 1.1 * H1, Y0 + 2.2 * H3};
    for (int r = 0; r < 3; ++r)
        c.Text(X0 + TW - 0.9 * m, rows[r], PgaText(texts, static_cast<std::size_t>(6 + r)));
    const double yc1 = rows[0] + H1 / 2.0, yc2 = rows[1] + H1 / 2.0, yc3 = rows[2] + H3 / 2.0;
    // The colour samples end a tenth of a margin before the texts begin: with TW = 1500 and m =
    // 600 they are 900 long and the texts start at 960.
    const double sampleEnd = X0 + TW - m;
    c.Box(X0, yc1, sampleEnd, yc1 - 0.1 * TW, PaletteColour(10));
    c.Box(X0, yc2, sampleEnd, yc2 - 0.1 * TW, PaletteColour(11));
    c.SetLine(1, Qt::SolidLine);
    c.Line(X0, yc3, sampleEnd, yc3, PaletteColour(12));

    // Centred on the final frame, so the title follows the plot when the legend has pushed it
    // down.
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
    // Only the sign of `kind` counts. ShowPgaSummary passes the limit state plus one, so that
    // state 0 still has a sign.
    const bool returnPeriod = kind < 0;
    const model::ChartFrame f = model::FrameGeometry(c.Width(), c.Height(), o.Margin, count + 1);
    const double yMax = TopWithArrows(
        PgaChartTop(LargestValue(values, count), siteValue, returnPeriod ? 100.0 : 0.1), f.PH,
        values, o.Outcomes, count);
    // Sets the font in which DrawBarChart measures and writes the tick labels; it changes to the
    // title font only afterwards.
    c.SetFont(8, false);
    auto bars = [&](int i, double x, double xs, auto height) {
        c.SetLine(1, Qt::SolidLine);
        const double top = height(ValueAt(values, i));
        c.Box(x - 0.05 * xs, f.XA, x + 0.05 * xs, top, PaletteColour(10));
        // For a negative value the arrow starts at the axis, the upper edge of its bar.
        if (BoundAt(o.Outcomes, i))
            BoundArrow(c, x, std::min(top, f.XA));
    };
    // Passed both as the title and as the text that centres it, while the PGA title comes from the
    // texts and is centred by the width of a fixed Italian one.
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
    // The painter callback receives the picture's device size and passes it on with the logical
    // size, so image and direct drawing share one routine.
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
