#include "model/gui/ChartCanvas.h"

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
    pen.setCosmetic(true);
    p_.setPen(pen);
    p_.drawLine(At(x1, y1), At(x2, y2));
}

void ChartCanvas::Box(double x1, double y1, double x2, double y2, const QColor &colour)
{
    QRectF r = QRectF(At(x1, y1), At(x2, y2)).normalized();
    // A flat box (a bar of zero height) still shows as one pixel row.
    r.setHeight(std::max(r.height(), 1.0));
    r.setWidth(std::max(r.width(), 1.0));
    p_.fillRect(r, colour);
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
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 20.0 * sy_))));
    f.setBold(bold);
    p_.setFont(f);
}

double ChartCanvas::TextWidth(const QString &text) const
{
    return sx_ > 0 ? QFontMetricsF(p_.font()).horizontalAdvance(text) / sx_ : 0.0;
}

double ChartCanvas::TextHeight(const QString &) const
{
    return sy_ > 0 ? QFontMetricsF(p_.font()).height() / sy_ : 0.0;
}

void ChartCanvas::Text(double x, double y, const QString &text)
{
    p_.setPen(Qt::black);
    p_.drawText(At(x, y) + QPointF(0, QFontMetricsF(p_.font()).ascent()), text);
}

void ChartCanvas::RotatedText(QPointF devicePixel, int pixelHeight, const QString &text)
{
    p_.save();
    QFont f("Arial");
    f.setPixelSize(std::max(1, pixelHeight));
    f.setBold(true);
    p_.setFont(f);
    p_.setPen(Qt::black);
    p_.translate(devicePixel);
    p_.rotate(-90);
    // The reference corner is the top-left of the unturned text, so the text
    // runs upwards from the point with its top towards the left edge.
    p_.drawText(QPointF(0, QFontMetricsF(f).ascent()), text);
    p_.restore();
}

ChartFrame FrameGeometry(double width, double height, double margin, long xDivisions)
{
    ChartFrame f;
    f.M = margin;
    f.PW = width - margin - f.L;
    f.PH = height - 2.0 * margin;
    f.XA = height - margin;
    f.T = (height - f.PH) / 2.0;
    auto nearest = [](double v) {
        return std::isfinite(v) ? static_cast<long>(std::nearbyint(v)) : 0L;
    };
    f.XS = xDivisions > 0 ? nearest(f.PW) / xDivisions : 0;
    f.YS = nearest(f.PH) / 10;
    return f;
}

void DrawFrame(ChartCanvas &c, const ChartFrame &f, Qt::PenStyle style)
{
    c.Clear();
    c.SetLine(1, style);
    const QColor grey = PaletteColour(8);
    c.Line(f.L, f.M, f.L + f.PW, f.M, grey);
    c.Line(f.L + f.PW, f.M, f.L + f.PW, f.PH + f.M, grey);
    c.Line(f.L, f.T, f.L, f.T + f.PH, grey);
    c.Line(f.L, f.XA, f.L + f.PW, f.XA, grey);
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
    painter.end();
    return image;
}

bool UsableScale(double maximum)
{
    return std::isfinite(maximum) && maximum > 0.0;
}

void DrawHorizontalGrid(ChartCanvas &c, const ChartFrame &f, double yMax, const char *pattern,
                        bool labels, char separator)
{
    if (f.YS <= 0 || !UsableScale(yMax))
        return;
    int k = 10;
    for (double y = f.T; y <= f.T + f.PH - f.YS && k > 0; y += f.YS, --k) {
        c.SetLine(1, Qt::DotLine);
        c.Line(f.L, y, c.Width() - f.M, y);
        c.SetLine(1, Qt::SolidLine);
        c.Line(f.L - 75, y, f.L, y);
        if (labels) {
            const QString counter = QString::number(k);
            c.Text(f.L - 400 - c.TextWidth(counter), y - c.TextHeight(counter) / 2.0,
                   ChartNumber(yMax / 10.0 * k, pattern, separator));
        }
    }
}

} // namespace model
