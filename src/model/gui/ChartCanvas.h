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
// not finite, draws the frame alone: no grid loop can run away. A chart that
// needs a band above its plot (a legend that finds no free place inside)
// moves T down by the band, and PH shrinks by as much.

#include "model/ChartPlacement.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace model
{

// The fixed 16-colour palette of the charts (0 black ... 15 white; 8 grey,
// 9 blue, 10 green, 12 red, 13 magenta). An index outside 0..15 gives black.
QColor PaletteColour(int index);

// Pen style of a chart's frame-style code: 0 solid, 1 dash, 2 dot,
// 3 dash-dot, 4 dash-dot-dot, 5 none; anything else solid.
Qt::PenStyle FrameLineStyle(int code);

// What a chart text is, for the record below.
enum class ChartTextRole { TickLabel, Title, AxisTitle, Legend, Marker };

struct ChartTextItem {
    ChartTextRole Role;
    QString Text;
    QRectF Rect;      // device pixels: the text's advance by its line height
    double PixelSize; // of the font
};

// What a filled box is, for the record below.
enum class ChartBoxRole { Other, Bar, Legend };

struct ChartBoxItem {
    ChartBoxRole Role;
    QRectF Rect; // device pixels
};

// While one is alive, every chart text and box drawn on this thread is
// written down in it, with where it went: the tests check that labels keep
// clear of each other and of the titles, that titles stay inside the
// picture and that a legend covers no bar.
class ChartTextLog
{
  public:
    ChartTextLog();
    ~ChartTextLog();
    ChartTextLog(const ChartTextLog &) = delete;
    ChartTextLog &operator=(const ChartTextLog &) = delete;
    static ChartTextLog *Current();
    std::vector<ChartTextItem> Items;
    std::vector<ChartBoxItem> Boxes;

  private:
    ChartTextLog *previous_;
};

// Writes a text down in the current log, if any.
void LogChartText(ChartTextRole role, const QString &text, const QRectF &deviceRect,
                  double pixelSize);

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
    void Box(double x1, double y1, double x2, double y2, const QColor &colour,
             ChartBoxRole role = ChartBoxRole::Other);
    void Polyline(const QPolygonF &logicalPoints, const QColor &colour);

    // "Arial" at `points` (20 twips a point).
    void SetFont(double points, bool bold);
    double TextWidth(const QString &text) const;
    double TextHeight(const QString &text) const;
    // Text whose top-left corner is at (x, y).
    void Text(double x, double y, const QString &text, ChartTextRole role = ChartTextRole::Legend);
    // The y-axis title: turned 90° counter-clockwise (reading upwards), bold
    // "Arial" at `points`, along the left edge and centred on centreY. It
    // scales with the picture, so it reads the same in a window and in the
    // report's finer pictures.
    void VerticalTitle(double centreY, double points, const QString &text);
    // A title, measured in the current font, whose top-left corner is at
    // (x, y) unless that would put part of it outside the picture: then it
    // moves in, and a title wider than the picture is cut into two lines at
    // a space.
    void TitleText(double x, double y, const QString &text,
                   ChartTextRole role = ChartTextRole::Title);

    QPointF At(double x, double y) const { return {x * sx_, y * sy_}; }

    // The texts drawn so far, where they went in logical units: what a
    // label placed later must keep clear of.
    struct DrawnText {
        ChartTextRole Role;
        ChartRect Rect;
    };
    const std::vector<DrawnText> &Drawn() const { return drawn_; }

  private:
    QPainter &p_;
    QSizeF logical_;
    QSize device_;
    double sx_, sy_;
    int lineWidth_ = 1;
    Qt::PenStyle lineStyle_ = Qt::SolidLine;
    std::vector<DrawnText> drawn_;
};

struct ChartFrame {
    double L = 900, M = 600, PW = 0, PH = 0, XA = 0, T = 0;
    long XS = 0, YS = 0; // grid steps; 0 when the plot is too small
};

// The frame geometry for a canvas, margin and number of x divisions, with
// `topBand` more above the plot.
ChartFrame FrameGeometry(double width, double height, double margin, long xDivisions,
                         double topBand = 0);

// Frame steps 1 and 2: clears the canvas and draws the four frame lines in
// colour 8 with `style`, width 1.
void DrawFrame(ChartCanvas &canvas, const ChartFrame &f, Qt::PenStyle style);

// Frame step 4: the dotted horizontal grid with its ticks and, when
// `labels`, the values yMax/10·k written with `decimals` decimals and the
// decimal `separator`, in the canvas's current font. Labels that would run
// into each other are thinned to round values (model/ChartTicks.h), and the
// grid follows them.
void DrawHorizontalGrid(ChartCanvas &canvas, const ChartFrame &f, double yMax, int decimals,
                        bool labels, char separator, const QColor &gridColour = Qt::black);

// The dotted vertical grid of a chart whose x axis runs from 0 to xMax in
// ten divisions, with its ticks and, when `labels`, the values xMax/10·k
// (the same thinning).
void DrawVerticalGrid(ChartCanvas &canvas, const ChartFrame &f, double xMax, int decimals,
                      bool labels, char separator, const QColor &gridColour = Qt::black);

// The labels of the marked points, each wanted `Wanted` from the left edge,
// in a row under the x axis (250 below it, or lower when the tick labels
// reach further), in the canvas's current font. They keep clear of every
// text drawn before them and of each other, and inside the picture: a label
// moves along its row, or the row moves down, as little as that takes (model/
// ChartPlacement.h). Labels that no row can hold all go in the first row,
// clear of each other only, or, when even that row is too short, where they
// are wanted.
struct MarkerLabel {
    QString Text;
    double Wanted = 0;
};
void DrawMarkerLabels(ChartCanvas &canvas, const ChartFrame &f,
                      const std::vector<MarkerLabel> &labels);

// A chart number written with a pattern and the user's decimal separator.
QString ChartNumber(double value, const char *pattern, char separator);

// A white picture of logicalSize twips, twipsPerPixel twips to a pixel (15
// at 96 dpi), painted by `draw` with the painter and the device size.
QImage RenderChartPicture(QSizeF logicalSize, double twipsPerPixel,
                          const std::function<void(QPainter &, QSize)> &draw);

// Whether a scale maximum can carry a grid: finite and above 0.
bool UsableScale(double maximum);

} // namespace model
