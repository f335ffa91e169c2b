/*
 * Paints a schematic drawing of a wall, an anchor plate, a slab or an opening on a white pixmap,
 * with labelled dimension lines. DrawArchivePicture picks the routine and hands it the whole area;
 * each one places its shapes in proportion to that area and adds its dimensions through a shared
 * helper. Gaps to the dimension lines are fixed in pixels, so a much smaller size would crowd the
 * labels.
 */
#include "archives/gui/ArchivePictures.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <utility>

namespace archives
{

namespace
{

// The label sits in a box 40 by 16 centred across the midpoint, ending 2 pixels above it. Saving
// and restoring the painter keeps the blue pen from leaking into the caller's next shape.
void Dimension(QPainter &p, QPointF a, QPointF b, const QString &label)
{
    p.save();
    p.setPen(QPen(Qt::darkBlue, 1));
    p.drawLine(a, b);
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    // A line of no length has no direction; the test avoids dividing by zero, and the label is
    // still drawn.
    if (len > 0) {
        const QPointF u = d / len;
        const QPointF n(-u.y(), u.x());
        // Each arrowhead opens towards the middle of the line. From (0,0) to (100,0), u is (1,0)
        // and n is (0,1), so the strokes end at (6,3) and (6,-3), and at (94,-3) and (94,3) on the
        // other side.
        for (const auto &[tip, dir] : {std::pair{a, u}, std::pair{b, -u}}) {
            p.drawLine(tip, tip + dir * 6 + n * 3);
            p.drawLine(tip, tip + dir * 6 - n * 3);
        }
    }
    p.drawText(QRectF((a + b) / 2 - QPointF(20, 18), QSizeF(40, 16)), Qt::AlignCenter, label);
    p.restore();
}

void Bricks(QPainter &p, QRectF r)
{
    p.fillRect(r, QColor(186, 88, 60));
    p.setPen(QPen(QColor(235, 225, 210), 2));
    // The height is split into six courses, and a brick is two course heights long. A wall 160
    // high has courses of about 26.7 and bricks of about 53.3.
    const double course = r.height() / 6;
    for (int k = 0; k <= 6; ++k)
        p.drawLine(QPointF(r.left(), r.top() + k * course),
                   QPointF(r.right(), r.top() + k * course));
    for (int k = 0; k < 6; ++k) {
        // Odd courses start one course height further in, half a brick, so the upright joints do
        // not line up.
        const double shift = (k % 2) * course;
        for (double x = r.left() + shift; x < r.right(); x += 2 * course)
            p.drawLine(QPointF(x, r.top() + k * course), QPointF(x, r.top() + (k + 1) * course));
    }
}

void Plate(QPainter &p, QRectF r, bool circular)
{
    // The plate takes 70% of the shorter side and is centred: an area of 300 by 190 gives 133,
    // leaving about 28 below for the dimension.
    const double side = std::min(r.width(), r.height()) * 0.7;
    const QRectF plate(r.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(150, 155, 165));
    if (circular)
        p.drawEllipse(plate);
    else
        p.drawRect(plate);
    p.setPen(QPen(QColor(60, 60, 70), 4));
    p.drawLine(QPointF(plate.left() + 6, plate.center().y()),
               QPointF(plate.right() - 6, plate.center().y()));
    p.drawLine(QPointF(plate.center().x(), plate.top() + 6),
               QPointF(plate.center().x(), plate.bottom() - 6));
    p.setBrush(QColor(90, 90, 95));
    // Drawn after the two ribs so that it covers their crossing.
    p.drawEllipse(plate.center(), side / 12, side / 12);
    if (circular) {
        Dimension(p, QPointF(plate.left(), plate.bottom() + 14),
                  QPointF(plate.right(), plate.bottom() + 14), QStringLiteral("D"));
    } else {
        Dimension(p, QPointF(plate.left(), plate.bottom() + 14),
                  QPointF(plate.right(), plate.bottom() + 14), QStringLiteral("B"));
        Dimension(p, QPointF(plate.right() + 14, plate.top()),
                  QPointF(plate.right() + 14, plate.bottom()), QStringLiteral("H"));
    }
}

void Slab(QPainter &p, QRectF r, bool timber)
{
    const double left = r.left() + 20, right = r.right() - 30;
    const double top = r.top() + 25, topping = 12, height = r.height() * 0.45;
    // For an area 300 wide, left and right are 20 and 270, so the spacing is about 83.3 and each
    // joist 25 wide. Every joist is centred in its third, which leaves a half gap at both ends.
    const double spacing = (right - left) / 3, web = spacing * 0.3;
    const QColor concrete(170, 170, 170), block(196, 110, 80), wood(190, 140, 80);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(timber ? wood.lighter(115) : concrete);
    p.drawRect(QRectF(left, top, right - left, topping));
    for (int k = 0; k < 3; ++k) {
        const double x = left + k * spacing + (spacing - web) / 2;
        p.setBrush(timber ? wood : concrete);
        p.drawRect(QRectF(x, top + topping, web, height - topping));
        // Three joists have two gaps between them, hence k < 2; the half gaps at the ends stay
        // empty, and a timber slab has no blocks.
        if (!timber && k < 2) {
            p.setBrush(block);
            p.drawRect(QRectF(x + web, top + topping, spacing - web, height - topping));
        }
    }
    const double x0 = left + (spacing - web) / 2;
    Dimension(p, QPointF(right + 12, top), QPointF(right + 12, top + height), QStringLiteral("H"));
    Dimension(p, QPointF(left - 10, top), QPointF(left - 10, top + topping), QStringLiteral("s"));
    // The spacing is measured between the centre lines of the first two joists, not across the
    // clear gap.
    Dimension(p, QPointF(x0 + web / 2, top + height + 14),
              QPointF(x0 + spacing + web / 2, top + height + 14), QStringLiteral("i"));
    Dimension(p, QPointF(x0, top + height + 36), QPointF(x0 + web, top + height + 36),
              QStringLiteral("b"));
}

void Opening(QPainter &p, QRectF r)
{
    // The wider right margin holds the two upright dimensions, which stand 14 pixels beyond the
    // wall.
    const QRectF wall = r.adjusted(20, 10, -40, -10);
    Bricks(p, wall);
    // The hole starts 20% down and is 45% of the wall's height, so 35% remains below it for the
    // lower dimension: 34, 76.5 and 59.5 in a wall 170 high. It is filled after the bricks to hide
    // those behind it.
    const QRectF hole(wall.center().x() - wall.width() * 0.18, wall.top() + wall.height() * 0.2,
                      wall.width() * 0.36, wall.height() * 0.45);
    p.fillRect(hole, QColor(200, 225, 245));
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(hole);
    Dimension(p, QPointF(hole.left(), hole.top() - 2), QPointF(hole.right(), hole.top() - 2),
              QStringLiteral("b"));
    Dimension(p, QPointF(wall.right() + 14, hole.top()), QPointF(wall.right() + 14, hole.bottom()),
              QStringLiteral("h"));
    Dimension(p, QPointF(wall.right() + 14, hole.bottom()),
              QPointF(wall.right() + 14, wall.bottom()), QStringLiteral("h inf"));
}

} // namespace

QPixmap DrawArchivePicture(ArchivePicture picture, QSize size)
{
    QPixmap pixmap(size);
    // A new QPixmap has undefined contents, so it is filled before anything is drawn.
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(QPointF(0, 0), QSizeF(size));
    switch (picture) {
    case ArchivePicture::Masonry:
        Bricks(p, r.adjusted(15, 15, -15, -15));
        break;
    case ArchivePicture::SquarePlate:
    case ArchivePicture::CircularPlate:
        Plate(p, r, picture == ArchivePicture::CircularPlate);
        break;
    case ArchivePicture::JoistSlab:
    case ArchivePicture::TimberSlab:
        Slab(p, r, picture == ArchivePicture::TimberSlab);
        break;
    case ArchivePicture::Opening:
        Opening(p, r);
        break;
    }
    return pixmap;
}

} // namespace archives
