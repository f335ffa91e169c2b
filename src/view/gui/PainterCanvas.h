#pragma once
// The 2-D drawings painted with QPainter on an image: the picture of the
// front elevation, side section and single-panel view.

#include "model/gui/ChartCanvas.h"
#include "view/Canvas2D.h"
#include "view/Drawing2D.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

namespace view
{

class PainterCanvas : public Canvas2D
{
  public:
    // Paints on image, which is cleared to white.
    explicit PainterCanvas(QImage &image);

    float Width() const override;
    float Height() const override;
    float TextWidth(std::string_view text) override;
    float TextHeight(std::string_view text) override;
    void Text(float x, float y, std::string_view text) override;
    void Title(float x, float y, std::string_view text) override;
    void Line(float x1, float y1, float x2, float y2, Rgb colour, int penWidth) override;
    void Rect(float x1, float y1, float x2, float y2, Rgb outline, Rgb fill, int penWidth) override;
    void Polygon(std::span<const Point2> points, Rgb fill, int penWidth) override;
    void Circle(float cx, float cy, float radius, Rgb fill, int penWidth) override;

  private:
    // Draws `text` with its top left at (x, y) and logs it for the
    // legibility checks under `role`.
    void DrawText(float x, float y, std::string_view text, model::ChartTextRole role);

    QImage &m_image;
    QPainter m_painter;
    QFont m_font;
    QFontMetricsF m_metrics;
};

// A 2-D view (mode 0 front elevation, 1 side section, 2 single panel) drawn
// on a white image of the given size. ok, when given, tells whether the
// drawing was made (false: the picture is too small for the margins, or a
// value of the model is not a number).
QImage RenderView2D(int mode, const Drawing2DInput &input, QSize size, bool *ok = nullptr);

} // namespace view
