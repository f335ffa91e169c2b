#pragma once
// The drawing surface of the program's charts and the chart frame they
// share. A chart is laid out in logical units, twips (1/1440 in) at the
// picture's design size: origin top-left, x to the right, y downwards,
// extent SW × SH. The canvas maps them onto the painter's device and
// measures texts in the same units.
//
// Chart frame (L = 900, m the margin): plot width PW = SW − m − L, plot
// height PH = SH − 2m, x axis at XA = SH − m, plot top T = m; x step
// XS = nearest(PW) div NX, y step YS = nearest(PH) div 10 (nearest rounds
// half to even, div truncates). The frame is drawn in palette colour 8; the
// horizontal grid runs from T down to T + PH − YS with the tick labels
// YMax/10·k, k = 10, 9, ... A step of 0 or less, or a scale that is zero or
// not finite, draws the frame alone: no grid loop can run away.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <functional>
#include <string>

namespace model
{

// The fixed 16-colour palette of the charts (0 black ... 15 white; 8 grey,
// 9 blue, 10 green, 12 red, 13 magenta). An index outside 0..15 gives black.
QColor PaletteColour(int index);

// Pen style of a chart's frame-style code: 0 solid, 1 dash, 2 dot,
// 3 dash-dot, 4 dash-dot-dot, 5 none; anything else solid.
Qt::PenStyle FrameLineStyle(int code);

class ChartCanvas
{
  public:
    ChartCanvas(QPainter &painter, QSizeF logicalSize, QSize deviceSize);

    double Width() const { return logical_.width(); }
    double Height() const { return logical_.height(); }
    QPainter &Painter() { return p_; }

    // Clears the whole device to white.
    void Clear();
    void SetLine(int widthPixels, Qt::PenStyle style);
    // A segment in a colour (the foreground, black, when none is given).
    void Line(double x1, double y1, double x2, double y2, const QColor &colour = Qt::black);
    // A filled rectangle between two opposite corners, outline included.
    void Box(double x1, double y1, double x2, double y2, const QColor &colour);
    void Polyline(const QPolygonF &logicalPoints, const QColor &colour);

    // "Arial" at `points` (20 twips a point).
    void SetFont(double points, bool bold);
    double TextWidth(const QString &text) const;
    double TextHeight(const QString &text) const;
    // Text whose top-left corner is at (x, y).
    void Text(double x, double y, const QString &text);
    // A title turned 90° counter-clockwise (reading upwards), bold "Arial"
    // `pixelHeight` pixels high, its reference corner at a device pixel.
    void RotatedText(QPointF devicePixel, int pixelHeight, const QString &text);

    QPointF At(double x, double y) const { return {x * sx_, y * sy_}; }

  private:
    QPainter &p_;
    QSizeF logical_;
    QSize device_;
    double sx_, sy_;
    int lineWidth_ = 1;
    Qt::PenStyle lineStyle_ = Qt::SolidLine;
};

struct ChartFrame {
    double L = 900, M = 600, PW = 0, PH = 0, XA = 0, T = 0;
    long XS = 0, YS = 0; // grid steps; 0 when the plot is too small
};

// The frame geometry for a canvas, margin and number of x divisions.
ChartFrame FrameGeometry(double width, double height, double margin, long xDivisions);

// Frame steps 1 and 2: clears the canvas and draws the four frame lines in
// colour 8 with `style`, width 1.
void DrawFrame(ChartCanvas &canvas, const ChartFrame &f, Qt::PenStyle style);

// Frame step 4: the dotted horizontal grid with its ticks and, when
// `labels`, the values yMax/10·k written with `pattern` ("0.000", "0")
// and the decimal `separator`, in the canvas's current font.
void DrawHorizontalGrid(ChartCanvas &canvas, const ChartFrame &f, double yMax, const char *pattern,
                        bool labels, char separator);

// A chart number written with a pattern and the user's decimal separator.
QString ChartNumber(double value, const char *pattern, char separator);

// A white picture of logicalSize twips, twipsPerPixel twips to a pixel (15
// at 96 dpi), painted by `draw` with the painter and the device size.
QImage RenderChartPicture(QSizeF logicalSize, double twipsPerPixel,
                          const std::function<void(QPainter &, QSize)> &draw);

// Whether a scale maximum can carry a grid: finite and above 0.
bool UsableScale(double maximum);

} // namespace model
