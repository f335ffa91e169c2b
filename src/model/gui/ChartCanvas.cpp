/*
 * Draws chart elements laid out in twips on a painter that works in device pixels: the canvas
 * multiplies positions by its scale factors and divides measured text sizes by them, so layout
 * code stays in twips. The frame has to be drawn first, because that wipes the device; grids,
 * titles and data follow. Texts are also remembered in logical units, and the marker labels use
 * that memory to find free room, so they belong after the other texts. Independently of this, a
 * per-thread log, when one is active, receives texts and boxes in device pixels.
 */
#include "model/gui/ChartCanvas.h"

#include "model/ChartTicks.h"
#include "model/Format.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPen>

#include <algorithm>
#include <array>
#include <cmath>

namespace model
{

QColor PaletteColour(int index)
{
    static const std::array<QColor, 16> palette = {
        QColor(0, 0, 0),       QColor(0, 0, 128),   QColor(0, 128, 0),   QColor(0, 128, 128),
        QColor(128, 0, 0),     QColor(128, 0, 128), QColor(128, 128, 0), QColor(192, 192, 192),
        QColor(128, 128, 128), QColor(0, 0, 255),   QColor(0, 255, 0),   QColor(0, 255, 255),
        QColor(255, 0, 0),     QColor(255, 0, 255), QColor(255, 255, 0), QColor(255, 255, 255)};
    return index >= 0 && index < 16 ? palette[static_cast<std::size_t>(index)] : palette[0];
}

Qt::PenStyle FrameLineStyle(int code)
{
    switch (code) {
    case 1:
        return Qt::DashLine;
    case 2:
        return Qt::DotLine;
    case 3:
        return Qt::DashDotLine;
    case 4:
        return Qt::DashDotDotLine;
    case 5:
        return Qt::NoPen;
    default:
        return Qt::SolidLine;
    }
}

namespace
{

// One pointer per thread, so charts rendered on different threads do not write into each other's
// logs. Null means nothing is recorded.
thread_local ChartTextLog *currentLog = nullptr;

} // namespace

// Logs nest: the new one remembers the log it replaces and the destructor puts that back. The
// outer log receives nothing meanwhile, so logs must end in the reverse order of their creation,
// on the thread that made them.
ChartTextLog::ChartTextLog() : previous_(currentLog)
{
    currentLog = this;
}

ChartTextLog::~ChartTextLog()
{
    currentLog = previous_;
}

ChartTextLog *ChartTextLog::Current()
{
    return currentLog;
}

void LogChartText(ChartTextRole role, const QString &text, const QRectF &deviceRect,
                  double pixelSize)
{
    if (currentLog != nullptr)
        currentLog->Items.push_back({role, text, deviceRect, pixelSize});
}

// The factors are pixels per twip: 600 px over 9000 twips gives 1/15. An empty logical size gives
// 0 instead of a division by zero, and the measuring methods test for that 0 before dividing. The
// painter is held by reference and must outlive the canvas.
ChartCanvas::ChartCanvas(QPainter &painter, QSizeF logicalSize, QSize deviceSize)
    : p_(painter), logical_(logicalSize), device_(deviceSize),
      sx_(logicalSize.width() > 0 ? deviceSize.width() / logicalSize.width() : 0.0),
      sy_(logicalSize.height() > 0 ? deviceSize.height() / logicalSize.height() : 0.0)
{
    p_.setRenderHint(QPainter::Antialiasing, false);
    p_.setRenderHint(QPainter::TextAntialiasing, true);
}

void ChartCanvas::Clear()
{
    p_.fillRect(QRect(QPoint(0, 0), device_), Qt::white);
}

void ChartCanvas::SetLine(int widthPixels, Qt::PenStyle style)
{
    lineWidth_ = widthPixels;
    lineStyle_ = style;
}

void ChartCanvas::Line(double x1, double y1, double x2, double y2, const QColor &colour)
{
    QPen pen(colour, lineWidth_, lineStyle_);
    // Cosmetic keeps the width in device pixels whatever transform the painter carries.
    pen.setCosmetic(true);
    p_.setPen(pen);
    p_.drawLine(At(x1, y1), At(x2, y2));
}

void ChartCanvas::Box(double x1, double y1, double x2, double y2, const QColor &colour,
                      ChartBoxRole role)
{
    // The corners may come in either order. Without normalized() a swapped pair would give a
    // negative size, which the minimum of one pixel below would turn into a sliver.
    QRectF r = QRectF(At(x1, y1), At(x2, y2)).normalized();
    // A flat box (a bar of zero height) still shows as one pixel row.
    r.setHeight(std::max(r.height(), 1.0));
    r.setWidth(std::max(r.width(), 1.0));
    p_.fillRect(r, colour);
    // Boxes go to the log only, not to drawn_, so marker labels are not kept clear of them.
    if (currentLog != nullptr)
        currentLog->Boxes.push_back({role, r});
}

void ChartCanvas::Polyline(const QPolygonF &logicalPoints, const QColor &colour)
{
    QPolygonF device;
    device.reserve(logicalPoints.size());
    for (const QPointF &q : logicalPoints)
        device << At(q.x(), q.y());
    QPen pen(colour, lineWidth_, lineStyle_);
    pen.setCosmetic(true);
    p_.setPen(pen);
    p_.drawPolyline(device);
}

void ChartCanvas::SetFont(double points, bool bold)
{
    QFont f("Arial");
    // Points become twips, then whole pixels by the vertical scale: 8 points are 160 twips, which
    // at 1/15 px per twip is 10.67, so 11 px. The minimum of 1 is there because QFont rejects a
    // pixel size of 0.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 20.0 * sy_))));
    f.setBold(bold);
    p_.setFont(f);
}

// Uses the painter's current font, so SetFont must come before any layout that depends on this
// width.
double ChartCanvas::TextWidth(const QString &text) const
{
    return sx_ > 0 ? QFontMetricsF(p_.font()).horizontalAdvance(text) / sx_ : 0.0;
}

// Depends on the font alone; the text is ignored, so labels in one font all get the same height.
double ChartCanvas::TextHeight(const QString &) const
{
    return sy_ > 0 ? QFontMetricsF(p_.font()).height() / sy_ : 0.0;
}

void ChartCanvas::Text(double x, double y, const QString &text, ChartTextRole role)
{
    p_.setPen(Qt::black);
    const QFontMetricsF m(p_.font());
    // drawText expects the baseline while callers give the top edge; adding the ascent converts
    // one to the other.
    p_.drawText(At(x, y) + QPointF(0, m.ascent()), text);
    LogChartText(role, text, QRectF(At(x, y), QSizeF(m.horizontalAdvance(text), m.height())),
                 p_.font().pixelSize());
    drawn_.push_back({role, {x, y, x + TextWidth(text), y + TextHeight(text)}});
}

void ChartCanvas::TitleText(double x, double y, const QString &text, ChartTextRole role)
{
    // A small free band along the picture's edges.
    const double pad = 40;
    const double w = TextWidth(text);
    if (w <= Width() - 2 * pad) {
        // Where it is given, or centred on the picture when part of it
        // would fall outside there.
        if (x < pad || x + w > Width() - pad)
            x = (Width() - w) / 2;
        const double h = TextHeight(text);
        // The inner max keeps the upper bound from falling below pad when the picture is very low,
        // since std::clamp requires ordered bounds.
        Text(x, std::clamp(y, pad, std::max(pad, Height() - pad - h)), text, role);
        return;
    }
    // Two lines, cut at the space nearest the middle, centred and ending
    // where the one line would have ended.
    int cut = -1;
    // The strict comparison leaves a tie to the space further left. For "aaa bb ccc" the middle is
    // 5, the spaces are at 3 and 6, and the cut falls at 6.
    for (int i = 0; i < text.size(); ++i)
        if (text[i] == QLatin1Char(' ') &&
            (cut < 0 || std::abs(i - text.size() / 2) < std::abs(cut - text.size() / 2)))
            cut = i;
    if (cut < 0) {
        Text(pad, y, text, role);
        return;
    }
    const QString first = text.left(cut), second = text.mid(cut + 1);
    const double h = TextHeight(text);
    // The second line takes the place of the single one and the first goes above it: with y 300
    // and h 240 the lines start at 60 and 300. With y 200 the first would start at -40, so it is
    // held at 40 and the second moves to 280.
    const double top = std::max(pad, y + h - 2 * h);
    Text(std::max(pad, (Width() - TextWidth(first)) / 2), top, first, role);
    Text(std::max(pad, (Width() - TextWidth(second)) / 2), top + h, second, role);
}

void ChartCanvas::VerticalTitle(double centreY, double points, const QString &text)
{
    p_.save();
    QFont f("Arial");
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 20.0 * sy_))));
    f.setBold(true);
    p_.setFont(f);
    p_.setPen(Qt::black);
    const QFontMetricsF m(f);
    const double w = m.horizontalAdvance(text);
    // Reading upwards, the text's foot at the bottom of its span: the span
    // centred on centreY and kept inside the picture.
    const double pad = 40 * sx_;
    // With a device height of 400, pad 4 and w 100, a centre at 200 px puts the foot at 250; a
    // centre at 30 would give 80 and is raised to 104, so the text's upper end stays at 4. The min
    // and max keep the bounds ordered even when the text is longer than the picture.
    const double foot =
        std::clamp(centreY * sy_ + w / 2, std::min(w + pad, double(device_.height())),
                   std::max(w + pad, device_.height() - pad));
    p_.translate(QPointF(pad, foot));
    // After the turn the painter's x axis points up the picture, so the text runs upwards from the
    // foot. The surrounding save and restore leave the canvas's own font and transform as they
    // were.
    p_.rotate(-90);
    p_.drawText(QPointF(0, m.ascent()), text);
    p_.restore();
    LogChartText(ChartTextRole::AxisTitle, text, QRectF(pad, foot - w, m.height(), w),
                 f.pixelSize());
    // Recorded here because Text() would note an unturned rectangle: width and height change
    // places.
    if (sx_ > 0 && sy_ > 0)
        drawn_.push_back({ChartTextRole::AxisTitle,
                          {pad / sx_, (foot - w) / sy_, (pad + m.height()) / sx_, foot / sy_}});
}

// For 9000 × 6000, margin 600, ten divisions and no band: PW 7500, PH 4800, XA 5400, T 600, XS
// 750, YS 480. A band of 300 leaves XA alone and gives PH 4500, T 900, YS 450.
ChartFrame FrameGeometry(double width, double height, double margin, long xDivisions,
                         double topBand)
{
    ChartFrame f;
    f.M = margin;
    f.PW = width - margin - f.L;
    f.PH = height - 2.0 * margin - topBand;
    f.XA = height - margin;
    f.T = f.XA - f.PH;
    auto nearest = [](double v) {
        // A non-finite size becomes step 0, which the grids skip; converting it to long would be
        // undefined.
        return std::isfinite(v) ? static_cast<long>(std::nearbyint(v)) : 0L;
    };
    f.XS = xDivisions > 0 ? nearest(f.PW) / xDivisions : 0;
    f.YS = nearest(f.PH) / 10;
    return f;
}

// Clearing does not empty the canvas's record of drawn texts, so anything written earlier would
// vanish from the picture yet still block marker labels.
void DrawFrame(ChartCanvas &c, const ChartFrame &f, Qt::PenStyle style)
{
    c.Clear();
    c.SetLine(1, style);
    const QColor grey = PaletteColour(8);
    c.Line(f.L, f.T, f.L + f.PW, f.T, grey);
    c.Line(f.L + f.PW, f.T, f.L + f.PW, f.XA, grey);
    c.Line(f.L, f.T, f.L, f.T + f.PH, grey);
    c.Line(f.L, f.XA, f.L + f.PW, f.XA, grey);
}

void DrawMarkerLabels(ChartCanvas &c, const ChartFrame &f, const std::vector<MarkerLabel> &labels)
{
    std::vector<RowLabel> row;
    for (const MarkerLabel &l : labels)
        row.push_back({l.Wanted, c.TextWidth(l.Text)});
    if (row.empty())
        return;
    const double h = c.TextHeight(QStringLiteral("0"));
    // Two spaces, so that no label reads as part of its neighbour or of a title.
    const double gap = c.TextWidth(QStringLiteral("  "));
    const double pad = 40; // the free band along the picture's edges, as for titles
    const ChartRect area{pad, pad, c.Width() - pad, c.Height() - pad};
    std::vector<ChartRect> taken;
    double first = f.XA + 250;
    for (const ChartCanvas::DrawnText &t : c.Drawn()) {
        taken.push_back(t.Rect);
        // Only tick labels starting at or below the x axis push the row down; those of the y axis
        // start higher.
        if (t.Role == ChartTextRole::TickLabel && t.Rect.Top >= f.XA)
            first = std::max(first, t.Rect.Bottom + gap);
    }
    std::optional<std::vector<double>> left;
    double top = first;
    for (; !left && top + h <= area.Bottom; top += h)
        left = PlaceRowLabels(row, top, top + h, area, taken, gap);
    if (left) {
        // The loop's increment also runs after the successful try, so one step is taken back to
        // return to the row that was found.
        top -= h;
    } else {
        top = std::min(first, area.Bottom - h);
        // The empty list drops the earlier texts as obstacles, leaving only the labels themselves
        // to be kept apart.
        left = PlaceRowLabels(row, top, top + h, area, {}, gap);
    }
    for (std::size_t i = 0; i < labels.size(); ++i)
        c.Text(left ? (*left)[i] : labels[i].Wanted, top, labels[i].Text, ChartTextRole::Marker);
}

QString ChartNumber(double value, const char *pattern, char separator)
{
    return QString::fromStdString(LocaleDecimal(FormatDot(value, pattern), separator));
}

QImage RenderChartPicture(QSizeF logicalSize, double twipsPerPixel,
                          const std::function<void(QPainter &, QSize)> &draw)
{
    const QSize device(static_cast<int>(std::lround(logicalSize.width() / twipsPerPixel)),
                       static_cast<int>(std::lround(logicalSize.height() / twipsPerPixel)));
    QImage image(device, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    draw(painter, device);
    // Ended before the image is returned, so that no painter is still active on it.
    painter.end();
    return image;
}

bool UsableScale(double maximum)
{
    return std::isfinite(maximum) && maximum > 0.0;
}

namespace
{

// The labels of one axis: the chart's own when they keep clear, else the
// thinned ones of FitAxisTicks, whose grid the chart draws instead of its own.
AxisTickPlan PlanAxis(ChartCanvas &c, std::vector<AxisTick> own, bool vertical, double low,
                      double high, double positionLow, double positionHigh, int decimals,
                      char separator)
{
    AxisScale scale;
    scale.Low = low;
    scale.High = high;
    // On the vertical axis the low position is the larger number, as y grows downwards: 0 lies at
    // XA and the maximum at T.
    scale.PositionLow = positionLow;
    scale.PositionHigh = positionHigh;
    scale.Decimals = decimals;
    scale.Separator = separator;
    const QString space = QStringLiteral(" ");
    // Two spaces between labels side by side, so each reads as one number.
    scale.Gap = vertical ? 0.1 * c.TextHeight(space) : c.TextWidth(space + space);
    const LabelExtent extent = [&c, vertical](const std::string &label) {
        const QString text = QString::fromStdString(label);
        return vertical ? c.TextHeight(text) : c.TextWidth(text);
    };
    return FitAxisTicks(std::move(own), scale, extent);
}

} // namespace

void DrawHorizontalGrid(ChartCanvas &c, const ChartFrame &f, double yMax, int decimals, bool labels,
                        char separator, const QColor &gridColour)
{
    if (f.YS <= 0 || !UsableScale(yMax))
        return;
    // The chart's own: from the top down, yMax/10·k at k = 10, 9, ...; each
    // label placed by the width of its counter.
    std::vector<AxisTick> own;
    int k = 10;
    // The count on k matters when YS was truncated: with PH 15 the step is 1 and the position test
    // alone would allow 15 lines, carrying the values down past 0.
    for (double y = f.T; y <= f.T + f.PH - f.YS && k > 0; y += f.YS, --k) {
        AxisTick t;
        t.Value = yMax / 10.0 * k;
        t.Position = y;
        t.Label = TickLabel(t.Value, decimals, separator);
        t.Start = y - c.TextHeight(QString::number(k)) / 2.0;
        own.push_back(std::move(t));
    }
    const AxisTickPlan plan =
        labels ? PlanAxis(c, own, true, 0.0, yMax, f.XA, f.T, decimals, separator)
               : AxisTickPlan{own, false};
    for (std::size_t i = 0; i < plan.Ticks.size(); ++i) {
        const AxisTick &t = plan.Ticks[i];
        c.SetLine(1, Qt::DotLine);
        c.Line(f.L, t.Position, f.L + f.PW, t.Position, gridColour);
        c.SetLine(1, Qt::SolidLine);
        c.Line(f.L - 75, t.Position, f.L, t.Position);
        if (!labels)
            continue;
        const QString text = QString::fromStdString(t.Label);
        // Round labels end 100 left of the axis, whatever their width. The chart's own labels
        // instead start at a place set by their counter, recovered from the index as 10 - i
        // because they were built from the top down.
        if (plan.Round)
            c.Text(f.L - 100 - c.TextWidth(text), t.Start, text, ChartTextRole::TickLabel);
        else
            c.Text(f.L - 400 - c.TextWidth(QString::number(10 - static_cast<int>(i))), t.Start,
                   text, ChartTextRole::TickLabel);
    }
}

void DrawVerticalGrid(ChartCanvas &c, const ChartFrame &f, double xMax, int decimals, bool labels,
                      char separator, const QColor &gridColour)
{
    if (f.XS <= 0 || !UsableScale(xMax))
        return;
    // The chart's own: xMax/10·k at k = 1, 2, ..., each label starting a
    // fifth of its counter's width left of its tick.
    std::vector<AxisTick> own;
    int k = 1;
    // Values go in tenths of xMax while positions go in steps of XS, so the frame must have been
    // made with ten x divisions for the two to agree.
    for (double x = f.L + f.XS; x <= f.L + f.PW && k <= 10; x += f.XS, ++k) {
        AxisTick t;
        t.Value = xMax / 10.0 * k;
        t.Position = x;
        t.Label = TickLabel(t.Value, decimals, separator);
        t.Start = x - c.TextWidth(QString::number(k)) / 5.0;
        own.push_back(std::move(t));
    }
    const AxisTickPlan plan =
        labels ? PlanAxis(c, own, false, 0.0, xMax, f.L, f.L + f.PW, decimals, separator)
               : AxisTickPlan{own, false};
    for (const AxisTick &t : plan.Ticks) {
        c.SetLine(1, Qt::DotLine);
        c.Line(t.Position, f.XA, t.Position, f.T, gridColour);
        c.SetLine(1, Qt::SolidLine);
        c.Line(t.Position, f.XA, t.Position, f.XA + 75);
        if (labels)
            c.Text(t.Start, f.XA + 100, QString::fromStdString(t.Label), ChartTextRole::TickLabel);
    }
}

} // namespace model
