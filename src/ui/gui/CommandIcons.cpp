/*
 * Draws the command icons in code, so no image files are needed. A table maps each icon name to a
 * function that paints it on a 32 by 32 grid, mostly from a few shared shapes such as a page, a
 * brick wall, a badge and an arrow. CommandIcon looks the name up, has Render paint the picture at
 * four sizes, and caches the finished icon. The shapes set pen and brush as they go and leave them
 * changed, so a painter must set its own before drawing after a shape.
 */
#include "ui/gui/CommandIcons.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>
#include <functional>

namespace ui
{

namespace
{

// Every picture is drawn on a 32 x 32 grid and scaled to the size asked for.
using Painter = std::function<void(QPainter &)>;

// The shared palette. A change here alters every picture that uses the colour.
const QColor kInk(40, 40, 48);
const QColor kPaper(250, 250, 245);
const QColor kMasonry(196, 112, 72);
const QColor kMasonryDark(150, 80, 50);
const QColor kSteel(90, 110, 140);
const QColor kGreen(46, 139, 87);
const QColor kRed(200, 50, 45);
const QColor kBlue(40, 100, 190);
const QColor kYellow(235, 185, 40);
const QColor kWood(170, 120, 60);

QPen Pen(const QColor &c, qreal w = 1.6)
{
    QPen p(c, w);
    p.setJoinStyle(Qt::RoundJoin);
    p.setCapStyle(Qt::RoundCap);
    return p;
}

// The sheet covers x 7 to 26 and y 3 to 29, with the top right corner cut and two lines making the
// fold. Anything placed on the page has to fit these bounds.
void Page(QPainter &p, const QColor &fill = kPaper)
{
    QPainterPath page;
    page.moveTo(7, 3);
    page.lineTo(20, 3);
    page.lineTo(26, 9);
    page.lineTo(26, 29);
    page.lineTo(7, 29);
    page.closeSubpath();
    p.setPen(Pen(kInk));
    p.setBrush(fill);
    p.drawPath(page);
    p.drawLine(QPointF(20, 3), QPointF(20, 9));
    p.drawLine(QPointF(20, 9), QPointF(26, 9));
}

// Lines are 3.5 apart, so a top of 13 and a count of 4 give y = 13, 16.5, 20 and 23.5. The caller
// picks a count that stays above the page's lower edge at 29.
void TextLines(QPainter &p, qreal top, int count, qreal left = 10, qreal right = 23)
{
    p.setPen(Pen(QColor(120, 120, 130), 1.2));
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(left, top + i * 3.5), QPointF(right, top + i * 3.5));
}

// A brick wall: the recurring picture of a storey panel.
void Wall(QPainter &p, QRectF r, const QColor &fill = kMasonry)
{
    p.setPen(Pen(kMasonryDark, 1.2));
    p.setBrush(fill);
    p.drawRect(r);
    const qreal rows = 4;
    const qreal h = r.height() / rows;
    for (int i = 1; i < rows; ++i)
        p.drawLine(QPointF(r.left(), r.top() + i * h), QPointF(r.right(), r.top() + i * h));
    for (int i = 0; i < rows; ++i) {
        // Even courses begin their joints a third of the width in and odd ones a sixth, which
        // staggers the bricks. For a wall 24 wide starting at x = 4, the joints are at 12 and 20,
        // then at 8, 16 and 24.
        const qreal offset = (i % 2 == 0) ? r.width() / 3 : r.width() / 6;
        // Stopping 1 short of the right side keeps a joint from being drawn on top of the outline.
        for (qreal x = r.left() + offset; x < r.right() - 1; x += r.width() / 3)
            p.drawLine(QPointF(x, r.top() + i * h), QPointF(x, r.top() + (i + 1) * h));
    }
}

// The horizontal stroke is drawn in either case, so `plus` false gives a minus. At the default
// centre the disc reaches 30.5, which with its outline still fits the grid.
void Badge(QPainter &p, const QColor &c, bool plus, QPointF centre = QPointF(24, 24))
{
    p.setPen(Pen(Qt::white, 1.2));
    p.setBrush(c);
    p.drawEllipse(centre, 6.5, 6.5);
    p.setPen(Pen(Qt::white, 2.4));
    p.drawLine(centre + QPointF(-3.5, 0), centre + QPointF(3.5, 0));
    if (plus)
        p.drawLine(centre + QPointF(0, -3.5), centre + QPointF(0, 3.5));
}

// The two points must differ, since the direction is divided by their distance.
void Arrow(QPainter &p, QPointF from, QPointF to, const QColor &c, qreal w = 2.6)
{
    p.setPen(Pen(c, w));
    p.drawLine(from, to);
    const QPointF d = to - from;
    const qreal len = std::hypot(d.x(), d.y());
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    QPolygonF head;
    // The tip lies 2 beyond `to`, so leave room for it. From (5, 16) to (25, 16) the head has its
    // tip at (27, 16) and its base corners at (20, 20.5) and (20, 11.5).
    head << to + u * 2 << to - u * 5 + n * 4.5 << to - u * 5 - n * 4.5;
    // The head is filled without an outline, and the painter is left with no pen; a shape drawn
    // afterwards without setting one would have no outline.
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(head);
}

// Later parts cover earlier ones, so the body has to be drawn before the two panels and the slot
// line.
void Floppy(QPainter &p)
{
    p.setPen(Pen(kInk));
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
    p.setBrush(kPaper);
    p.drawRect(QRectF(9, 4, 14, 9));
    p.setBrush(QColor(200, 210, 225));
    p.drawRect(QRectF(8, 18, 16, 10));
    p.setPen(Pen(kInk, 1.2));
    p.drawLine(QPointF(18, 6), QPointF(18, 11));
}

// `o` is the top left corner of the front face and `s` its side. The depth goes right and up,
// which is negative y here: with a side of 15 it is (6.75, -5.25), so from (5, 12) the picture
// reaches x = 26.75 and y = 6.75.
void Cube(QPainter &p, QPointF o, qreal s)
{
    const QPointF d(s * 0.45, -s * 0.35);
    QPolygonF front, top, side;
    front << o << o + QPointF(s, 0) << o + QPointF(s, s) << o + QPointF(0, s);
    top << o << o + d << o + d + QPointF(s, 0) << o + QPointF(s, 0);
    side << o + QPointF(s, 0) << o + d + QPointF(s, 0) << o + d + QPointF(s, s)
         << o + QPointF(s, s);
    p.setPen(Pen(kInk, 1.3));
    p.setBrush(kMasonry);
    p.drawPolygon(front);
    p.setBrush(kMasonry.lighter(130));
    p.drawPolygon(top);
    p.setBrush(kMasonryDark);
    p.drawPolygon(side);
}

// The end plates are drawn after the rod and cover its ends. They reach 5 above and below `y`, so
// 16 gives plates from 11 to 21.
void TieRod(QPainter &p, qreal y)
{
    p.setPen(Pen(kSteel, 2.4));
    p.drawLine(QPointF(4, y), QPointF(28, y));
    p.setPen(Pen(kInk, 1.2));
    p.setBrush(kSteel.darker(120));
    p.drawRect(QRectF(3, y - 5, 3, 10));
    p.drawRect(QRectF(26, y - 5, 3, 10));
}

void Bars(QPainter &p)
{
    p.setPen(Pen(kInk, 1.4));
    p.drawLine(QPointF(4, 28), QPointF(28, 28));
    p.drawLine(QPointF(4, 28), QPointF(4, 4));
    // Both arrays need one entry for each pass of the loop below. The tallest bar, 22, starts at y
    // = 6 and so stays under the top of the axis at 4.
    const qreal heights[] = {10, 18, 13, 22};
    const QColor colours[] = {kGreen, kBlue, kYellow, kRed};
    for (int i = 0; i < 4; ++i) {
        p.setBrush(colours[i]);
        p.drawRect(QRectF(7 + i * 5.2, 28 - heights[i], 4, heights[i]));
    }
}

void Wave(QPainter &p, const QColor &c)
{
    QPainterPath wave;
    wave.moveTo(2, 16);
    const qreal amps[] = {2, 5, 9, 12, 7, 10, 5, 3, 1};
    for (int i = 0; i < 9; ++i) {
        const qreal x = 4 + i * 3;
        // Even points go up and odd ones down from the middle line at 16: the first is (4, 14),
        // the second (7, 21). The amplitude array must have as many entries as the loop has
        // passes.
        wave.lineTo(x, 16 + ((i % 2 == 0) ? -amps[i] : amps[i]));
    }
    wave.lineTo(30, 16);
    p.setPen(Pen(c, 2.0));
    // drawPath also fills with the current brush; without this the areas between the curve and its
    // chord would be coloured.
    p.setBrush(Qt::NoBrush);
    p.drawPath(wave);
}

// A masonry block tipping about its toe: the picture of a mechanism.
void TiltingBlock(QPainter &p)
{
    p.setPen(Pen(kInk, 1.2));
    p.setBrush(kMasonry);
    p.save();
    // The origin moves to the block's lower left corner, so the turn pivots there. A negative
    // angle is anticlockwise on screen: the block leans left and its lower right corner rises to
    // about (15.8, 26.1).
    p.translate(8, 28);
    p.rotate(-14);
    p.drawRect(QRectF(0, -20, 8, 20));
    // Brings back the upright grid; the caller's later coordinates would otherwise be moved and
    // turned too.
    p.restore();
}

void Export(QPainter &p, bool many)
{
    if (many) {
        p.save();
        // The second page lies up and to the left, so only its left and top edges show once the
        // front page covers it.
        p.translate(-3, -2);
        Page(p, QColor(235, 235, 230));
        p.restore();
    }
    Page(p);
    TextLines(p, 13, 4);
    Arrow(p, QPointF(14, 22), QPointF(29, 22), kGreen);
}

// The table is built on the first call and lives until the program ends, so references and
// iterators into it stay valid. Its keys must match the icon names that callers ask for; a new
// icon needs only a new entry.
const QHash<QString, Painter> &Painters()
{
    static const QHash<QString, Painter> painters = {
        {QStringLiteral("new"),
         [](QPainter &p) {
             Page(p);
             Badge(p, kGreen, true);
         }},
        {QStringLiteral("open"),
         [](QPainter &p) {
             p.setPen(Pen(kInk));
             p.setBrush(kYellow.darker(110));
             // The back and the tab come first because the slanted flap is drawn over their lower
             // part.
             p.drawRect(QRectF(3, 8, 24, 19));
             p.drawRect(QRectF(3, 5, 10, 4));
             p.setBrush(kYellow);
             QPolygonF flap;
             flap << QPointF(7, 13) << QPointF(30, 13) << QPointF(26, 27) << QPointF(3, 27);
             p.drawPolygon(flap);
         }},
        {QStringLiteral("save"), [](QPainter &p) { Floppy(p); }},
        {QStringLiteral("saveas"),
         [](QPainter &p) {
             Floppy(p);
             p.setPen(Pen(kInk, 1.2));
             p.setBrush(kYellow);
             QPolygonF pencil;
             pencil << QPointF(17, 30) << QPointF(19, 24) << QPointF(29, 14) << QPointF(31, 16)
                    << QPointF(21, 26);
             p.drawPolygon(pencil);
         }},
        {QStringLiteral("dxf"),
         [](QPainter &p) {
             Page(p);
             p.setPen(Pen(kBlue, 1.4));
             // Clears the page's fill colour, so the circle does not cover the diagonal drawn
             // before it.
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(10, 12, 12, 12));
             p.drawLine(QPointF(10, 12), QPointF(22, 24));
             p.drawEllipse(QPointF(16, 18), 3, 3);
             Arrow(p, QPointF(2, 16), QPointF(10, 16), kGreen, 2.2);
         }},
        {QStringLiteral("archives"),
         [](QPainter &p) {
             p.setPen(Pen(kInk));
             // The drawers are 8 high with a step of 8.5, so they start at 4, 12.5 and 21 and the
             // last ends at 29. The handles use the same step.
             for (int i = 0; i < 3; ++i) {
                 p.setBrush(QColor(150, 160, 175));
                 p.drawRect(QRectF(5, 4 + i * 8.5, 22, 8));
                 p.setBrush(kPaper);
                 p.drawRect(QRectF(13, 6.5 + i * 8.5, 6, 2.5));
             }
         }},
        {QStringLiteral("masonry"), [](QPainter &p) { Wall(p, QRectF(4, 6, 24, 20)); }},
        {QStringLiteral("ties"),
         [](QPainter &p) {
             Wall(p, QRectF(6, 4, 20, 24), kMasonry.lighter(115));
             // Drawn over the wall at half its height. The rod runs from 4 to 28, past the wall's
             // sides at 6 and 26, so the plates sit on the outside.
             TieRod(p, 16);
         }},
        {QStringLiteral("slabs"),
         [](QPainter &p) {
             Wall(p, QRectF(4, 18, 24, 10));
             p.setPen(Pen(kInk, 1.2));
             p.setBrush(kWood);
             // The layers stack upwards: the wall begins at 18, the plank fills 13 to 17 and the
             // blocks stand on it from 9 to 13.
             p.drawRect(QRectF(2, 13, 28, 4));
             p.setBrush(QColor(200, 200, 195));
             for (int i = 0; i < 5; ++i)
                 p.drawRect(QRectF(3 + i * 5.5, 9, 4.5, 4));
         }},
        {QStringLiteral("openings"),
         [](QPainter &p) {
             Wall(p, QRectF(3, 4, 26, 24));
             p.setPen(Pen(kInk, 1.4));
             p.setBrush(QColor(170, 210, 240));
             p.drawRect(QRectF(10, 9, 12, 13));
             // The bars cross at the middle of the pane: 10 + 12 / 2 = 16 across and 9 + 13 / 2 =
             // 15.5 down.
             p.drawLine(QPointF(16, 9), QPointF(16, 22));
             p.drawLine(QPointF(10, 15.5), QPointF(22, 15.5));
         }},
        {QStringLiteral("views"), [](QPainter &p) { Cube(p, QPointF(5, 12), 15); }},
        {QStringLiteral("front"),
         [](QPainter &p) {
             Wall(p, QRectF(5, 6, 22, 22));
             p.setPen(Pen(kInk, 1.2));
             p.setBrush(kPaper);
             p.drawRect(QRectF(10, 12, 5, 6));
             p.drawRect(QRectF(18, 12, 5, 6));
         }},
        {QStringLiteral("section"),
         [](QPainter &p) {
             p.setPen(Pen(kInk, 1.2));
             p.setBrush(kMasonry);
             QPolygonF wall;
             // The wall narrows from 8 wide at the base to 4 at the top. The slabs start just
             // inside its sloping right side and are drawn after it, which hides their joint.
             wall << QPointF(8, 28) << QPointF(16, 28) << QPointF(14, 4) << QPointF(10, 4);
             p.drawPolygon(wall);
             p.setBrush(kWood);
             p.drawRect(QRectF(14, 14, 14, 3));
             p.drawRect(QRectF(13, 6, 15, 3));
             p.setPen(Pen(kGreen, 1.2));
             p.drawLine(QPointF(2, 28), QPointF(30, 28));
         }},
        {QStringLiteral("addwall"),
         [](QPainter &p) {
             Wall(p, QRectF(3, 4, 22, 22));
             Badge(p, kGreen, true);
         }},
        {QStringLiteral("deletewall"),
         [](QPainter &p) {
             Wall(p, QRectF(3, 4, 22, 22));
             Badge(p, kRed, false);
         }},
        {QStringLiteral("upwall"),
         [](QPainter &p) {
             Wall(p, QRectF(3, 17, 18, 11));
             // The full-colour wall is the lower one and the pale one is above it, in the arrow's
             // direction. The "downwall" picture swaps the two and turns the arrow round.
             Wall(p, QRectF(3, 4, 18, 11), kMasonry.lighter(125));
             Arrow(p, QPointF(26, 27), QPointF(26, 7), kBlue);
         }},
        {QStringLiteral("downwall"),
         [](QPainter &p) {
             Wall(p, QRectF(3, 4, 18, 11));
             Wall(p, QRectF(3, 17, 18, 11), kMasonry.lighter(125));
             Arrow(p, QPointF(26, 5), QPointF(26, 25), kBlue);
         }},
        {QStringLiteral("sidewalls"),
         [](QPainter &p) {
             Wall(p, QRectF(3, 8, 18, 20));
             p.setPen(Pen(kInk, 1.2));
             p.setBrush(kMasonryDark);
             QPolygonF side;
             // The side face shares the front wall's right edge, x = 21 from y = 8 to 28, so the
             // two must be changed together.
             side << QPointF(21, 8) << QPointF(30, 3) << QPointF(30, 23) << QPointF(21, 28);
             p.drawPolygon(side);
         }},
        {QStringLiteral("seismic"), [](QPainter &p) { Wave(p, kRed); }},
        {QStringLiteral("analysis"),
         [](QPainter &p) {
             TiltingBlock(p);
             p.setPen(Pen(kInk, 1.4));
             p.drawLine(QPointF(3, 28), QPointF(18, 28));
             // The triangle is a plain fill; with the ground line's pen still set it would get a
             // dark outline.
             p.setPen(Qt::NoPen);
             p.setBrush(kGreen);
             QPolygonF play;
             play << QPointF(19, 14) << QPointF(30, 21) << QPointF(19, 28);
             p.drawPolygon(play);
         }},
        {QStringLiteral("cancelcalc"),
         [](QPainter &p) {
             TiltingBlock(p);
             p.setPen(Pen(kRed, 3.2));
             p.drawLine(QPointF(18, 15), QPointF(29, 26));
             p.drawLine(QPointF(29, 15), QPointF(18, 26));
         }},
        {QStringLiteral("mechreport"),
         [](QPainter &p) {
             Page(p);
             p.setPen(Pen(kInk, 1.0));
             p.setBrush(kMasonry);
             // A smaller copy of the TiltingBlock picture with its own pivot at (11, 26), since
             // that function has fixed sizes. The text lines then start at x = 18, to the right of
             // the block.
             p.save();
             p.translate(11, 26);
             p.rotate(-15);
             p.drawRect(QRectF(0, -13, 5, 13));
             p.restore();
             TextLines(p, 13, 4, 18, 23);
         }},
        {QStringLiteral("tiereport"),
         [](QPainter &p) {
             Page(p);
             TextLines(p, 12, 2);
             p.setPen(Pen(kSteel, 2.0));
             p.drawLine(QPointF(9, 23), QPointF(24, 23));
             p.setBrush(kSteel.darker(120));
             p.setPen(Pen(kInk, 1.0));
             p.drawRect(QRectF(8, 20, 2, 6));
             p.drawRect(QRectF(23, 20, 2, 6));
         }},
        {QStringLiteral("pga"), [](QPainter &p) { Bars(p); }},
        {QStringLiteral("report"),
         [](QPainter &p) {
             Page(p);
             TextLines(p, 11, 5);
         }},
        {QStringLiteral("multireport"),
         [](QPainter &p) {
             p.save();
             p.translate(-3, -2);
             Page(p, QColor(235, 235, 230));
             p.restore();
             p.save();
             // Shifting the front page by (2, 1) puts its edges at 28 and 30, still inside the
             // grid. The text lines are drawn before restore() so that they move with the page.
             p.translate(2, 1);
             Page(p);
             TextLines(p, 12, 4);
             p.restore();
         }},
        {QStringLiteral("saveimage"),
         [](QPainter &p) {
             p.setPen(Pen(kInk));
             p.setBrush(QColor(70, 70, 80));
             p.drawRoundedRect(QRectF(3, 9, 26, 18), 3, 3);
             p.drawRect(QRectF(10, 5, 10, 5));
             p.setBrush(QColor(150, 190, 230));
             p.drawEllipse(QPointF(16, 18), 6, 6);
             p.setBrush(kYellow);
             p.drawRect(QRectF(23, 11, 3, 2));
         }},
        {QStringLiteral("mirror"),
         [](QPainter &p) {
             Wall(p, QRectF(3, 8, 10, 18));
             Wall(p, QRectF(19, 8, 10, 18), kMasonry.lighter(125));
             // Built directly because Pen() makes solid lines only. The axis at x = 16 is 3 away
             // from both walls.
             p.setPen(QPen(kBlue, 1.4, Qt::DashLine));
             p.drawLine(QPointF(16, 3), QPointF(16, 30));
             Arrow(p, QPointF(9, 5), QPointF(24, 5), kBlue, 1.6);
         }},
        {QStringLiteral("addelement"),
         [](QPainter &p) {
             p.setPen(Pen(kInk, 1.2));
             p.setBrush(kPaper);
             p.drawRect(QRectF(4, 6, 16, 20));
             // The badge is moved from its default place onto the lower right side of this
             // narrower sheet, which ends at x = 20.
             Badge(p, kGreen, true, QPointF(22, 20));
         }},
        {QStringLiteral("removeelement"),
         [](QPainter &p) {
             p.setPen(Pen(kInk, 1.2));
             p.setBrush(kPaper);
             p.drawRect(QRectF(4, 6, 16, 20));
             Badge(p, kRed, false, QPointF(22, 20));
         }},
        {QStringLiteral("previous"),
         [](QPainter &p) { Arrow(p, QPointF(27, 16), QPointF(7, 16), kBlue, 3.2); }},
        {QStringLiteral("next"),
         [](QPainter &p) { Arrow(p, QPointF(5, 16), QPointF(25, 16), kBlue, 3.2); }},
        {QStringLiteral("results"),
         [](QPainter &p) {
             p.setPen(Pen(kInk, 1.2));
             p.setBrush(kPaper);
             p.drawRect(QRectF(3, 5, 26, 22));
             p.setPen(Pen(QColor(120, 120, 130), 1.0));
             // Three lines at y = 10.5, 16 and 21.5 divide the height of 22 into four equal rows.
             for (int i = 1; i < 4; ++i)
                 p.drawLine(QPointF(3, 5 + i * 5.5), QPointF(29, 5 + i * 5.5));
             p.drawLine(QPointF(13, 5), QPointF(13, 27));
         }},
        {QStringLiteral("export"), [](QPainter &p) { Export(p, false); }},
        {QStringLiteral("exportall"), [](QPainter &p) { Export(p, true); }},
        {QStringLiteral("exportnl"),
         [](QPainter &p) {
             Export(p, false);
             p.setPen(Pen(kRed, 1.6));
             // Export ends with an arrow, which leaves a green brush set; the curve would be
             // filled with it.
             p.setBrush(Qt::NoBrush);
             QPainterPath curve;
             curve.moveTo(9, 12);
             curve.quadTo(12, 8, 23, 9);
             p.drawPath(curve);
         }},
        {QStringLiteral("curve"),
         [](QPainter &p) {
             p.setPen(Pen(kInk, 1.4));
             p.drawLine(QPointF(4, 28), QPointF(29, 28));
             p.drawLine(QPointF(4, 28), QPointF(4, 3));
             p.setBrush(Qt::NoBrush);
             QPainterPath capacity;
             capacity.moveTo(4, 8);
             // As y grows downwards, this curve falls from left to right while the second one
             // rises, and they cross. The empty brush set above holds for both.
             capacity.quadTo(14, 10, 27, 26);
             p.setPen(Pen(kBlue, 2.0));
             p.drawPath(capacity);
             QPainterPath demand;
             demand.moveTo(6, 26);
             demand.quadTo(10, 10, 28, 6);
             p.setPen(Pen(kRed, 2.0));
             p.drawPath(demand);
         }},
    };
    return painters;
}

// `size` is the side in pixels and must be positive. A size of 16 gives a scale of 0.5, so the
// grid point (24, 24) lands on pixel (12, 12).
QPixmap Render(const Painter &paint, int size)
{
    QPixmap pixmap(size, size);
    // A new pixmap has undefined content, so it is cleared before painting; the transparent fill
    // lets the toolbar show around the picture.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);
    paint(painter);
    return pixmap;
}

} // namespace

// The cache has no lock and pixmaps need a running GUI application, so call this from the GUI
// thread once the application object exists.
QIcon CommandIcon(const QString &name)
{
    static QHash<QString, QIcon> cache;
    auto cached = cache.constFind(name);
    if (cached != cache.constEnd())
        return *cached;
    QIcon icon;
    auto it = Painters().constFind(name);
    if (it != Painters().constEnd()) {
        // Each size is painted afresh rather than scaled from another, which keeps lines sharp.
        // The icon picks among these four when a size is asked for.
        for (int size : {16, 24, 32, 48})
            icon.addPixmap(Render(*it, size));
    }
    // An unknown name is cached too, as an empty icon, so later requests for it skip the table.
    cache.insert(name, icon);
    return icon;
}

} // namespace ui
