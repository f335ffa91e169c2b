#pragma once
// A picture of the main window as the user sees it. QWidget::grab() leaves
// the OpenGL picture box blank, so the view is read as the program's own
// picture saving reads it (the 3-D view from its framebuffer, a 2-D drawing
// as drawn) and painted into the grab at its place.

#include "ui/gui/MainForm.h"
#include "view/gui/ViewWidget.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

namespace testsupport
{

inline QImage MainFormPicture(ui::MainForm &form)
{
    QApplication::processEvents();
    QImage shot = form.grab().toImage();
    view::ViewWidget *view = form.picture();
    const QImage inside = view->ShowsDrawing() ? view->Drawing() : view->SceneImage();
    QPainter painter(&shot);
    painter.drawImage(QRect(view->mapTo(&form, QPoint(0, 0)), view->size()), inside);
    return shot;
}

// Pixels of the view's place in a picture of the window that are not white:
// a drawn view has many, a blank one none.
inline int DrawnViewPixels(ui::MainForm &form, const QImage &shot)
{
    view::ViewWidget *view = form.picture();
    const QRect place(view->mapTo(&form, QPoint(0, 0)), view->size());
    const double ratio = shot.width() / static_cast<double>(form.width());
    int drawn = 0;
    for (int y = place.top(); y <= place.bottom(); y += 2)
        for (int x = place.left(); x <= place.right(); x += 2) {
            const QPoint at(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
            if (shot.valid(at) && shot.pixelColor(at) != QColor(Qt::white))
                ++drawn;
        }
    return drawn;
}

} // namespace testsupport
