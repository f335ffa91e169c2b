/*
 * Implements the 2-D drawing calls with a QPainter on a QImage, and runs a whole drawing through
 * them in RenderView2D. The constructor clears the image, starts the painter and fixes one font
 * for both measuring and drawing. Text and titles meet in DrawText, which also logs where each was
 * placed.
 */
#include "view/gui/PainterCanvas.h"

#include <QPolygonF>

#include <cmath>

namespace view
{

namespace
{

QColor ColourOf(Rgb c)
{
    return QColor(c.R, c.G, c.B);
}

QString TextOf(std::string_view text)
{
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QFont DrawingFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    font.setBold(false);
    return font;
}

} // namespace

PainterCanvas::PainterCanvas(QImage &image)
    : m_image(image), m_font(DrawingFont()), m_metrics(m_font, &image)
{
    m_image.fill(Qt::white);
    m_painter.begin(&m_image);
    m_painter.setFont(m_font);
}

float PainterCanvas::Width() const
{
    return static_cast<float>(m_image.width());
}

float PainterCanvas::Height() const
{
    return static_cast<float>(m_image.height());
}

float PainterCanvas::TextWidth(std::string_view text)
{
    return static_cast<float>(m_metrics.horizontalAdvance(TextOf(text)));
}

float PainterCanvas::TextHeight(std::string_view text)
{
    // The font's line height, the same for every text.
    return static_cast<float>(m_metrics.height());
}

void PainterCanvas::Text(float x, float y, std::string_view text)
{
    // The drawing's texts besides its title are the ruler values.
    DrawText(x, y, text, model::ChartTextRole::TickLabel);
}

void PainterCanvas::Title(float x, float y, std::string_view text)
{
    DrawText(x, y, text, model::ChartTextRole::Title);
}

void PainterCanvas::DrawText(float x, float y, std::string_view text, model::ChartTextRole role)
{
    m_painter.setPen(QPen(Qt::black));
    const QString t = TextOf(text);
    // Callers give the top of the text, but drawText expects the baseline, so the ascent is added.
    m_painter.drawText(QPointF(x, y + m_metrics.ascent()), t);
    // The logged box matches the drawn text, and the size is converted from points to pixels: 8
    // points at 96 dpi are 10.67 pixels.
    model::LogChartText(role, t, QRectF(x, y, m_metrics.horizontalAdvance(t), m_metrics.height()),
                        m_font.pointSizeF() * m_image.logicalDpiY() / 72.0);
}

void PainterCanvas::Line(float x1, float y1, float x2, float y2, Rgb colour, int penWidth)
{
    m_painter.setPen(QPen(ColourOf(colour), penWidth));
    m_painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PainterCanvas::Rect(float x1, float y1, float x2, float y2, Rgb outline, Rgb fill,
                         int penWidth)
{
    m_painter.setPen(QPen(ColourOf(outline), penWidth));
    m_painter.setBrush(ColourOf(fill));
    // Normalising accepts the corners in either order; swapped ones would otherwise give a
    // negative width or height.
    m_painter.drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
}

void PainterCanvas::Polygon(std::span<const Point2> points, Rgb fill, int penWidth)
{
    QPolygonF polygon;
    // Corners are rounded to whole pixels, unlike the points of the other shapes. With the
    // odd-even rule, an area the outline encloses twice stays unfilled.
    for (const Point2 &p : points)
        polygon << QPointF(std::nearbyint(p.X), std::nearbyint(p.Y));
    m_painter.setPen(QPen(Qt::black, penWidth));
    m_painter.setBrush(ColourOf(fill));
    m_painter.drawPolygon(polygon, Qt::OddEvenFill);
}

void PainterCanvas::Circle(float cx, float cy, float radius, Rgb fill, int penWidth)
{
    m_painter.setPen(QPen(Qt::black, penWidth));
    m_painter.setBrush(ColourOf(fill));
    m_painter.drawEllipse(QPointF(cx, cy), radius, radius);
}

QImage RenderView2D(int mode, const Drawing2DInput &input, QSize size, bool *ok)
{
    // Each side is raised to at least 1 pixel, so 0 x 300 becomes 1 x 300 and the painter has an
    // image to work on.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    bool drawn = false;
    {
        // The inner block destroys the canvas, and with it the painter, before the image is
        // returned.
        PainterCanvas canvas(image);
        drawn = DrawView2D(canvas, mode, input);
    }
    if (ok != nullptr)
        *ok = drawn;
    return image;
}

} // namespace view
