#include "model/gui/ScreenFit.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace model
{

namespace
{

QMargins FrameOf(const QWidget *w)
{
    const QRect frame = w->frameGeometry(), inner = w->geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

bool IsFitted(const QWidget *w)
{
    switch (w->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Tool:
    case Qt::SplashScreen:
        return true;
    default:
        return false;
    }
}

// The frame the desktop draws around `window`: its own once it has been
// shown, else that of its parent's window, else that of any shown window;
// none under a desktop without frames.
QMargins FrameMargins(const QWidget *window)
{
    if (window->isVisible())
        return FrameOf(window);
    if (const QWidget *parent = window->parentWidget(); parent != nullptr)
        if (parent->window()->isVisible())
            return FrameOf(parent->window());
    for (const QWidget *w : QApplication::topLevelWidgets())
        if (w != window && w->isVisible() && IsFitted(w) && !FrameOf(w).isNull())
            return FrameOf(w);
    return {};
}

class ScreenFitFilter : public QObject
{
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            if (w->isWindow() && IsFitted(w))
                FitToScreen(w);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

QRect FitInsideArea(QRect window, const QRect &area)
{
    window.setWidth(std::min(window.width(), area.width()));
    window.setHeight(std::min(window.height(), area.height()));
    window.moveLeft(std::clamp(window.left(), area.left(), area.right() + 1 - window.width()));
    window.moveTop(std::clamp(window.top(), area.top(), area.bottom() + 1 - window.height()));
    return window;
}

void FitToScreen(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = FrameMargins(window);
    // A fixed size is the window's own choice, not a least size: only its
    // layout's least size holds it back.
    const bool fixed = window->minimumSize() == window->maximumSize();
    QSize floor = fixed ? QSize(0, 0) : window->minimumSize();
    if (const QLayout *layout = window->layout(); layout != nullptr)
        floor = floor.expandedTo(layout->totalMinimumSize());
    const QSize size = window->size()
                           .boundedTo(area.size().shrunkBy(frame))
                           .expandedTo(floor.boundedTo(window->size()));
    if (size != window->size()) {
        if (fixed)
            window->setFixedSize(size);
        else
            window->resize(size);
    }
    // A dialog about to open without a place of its own is centred on its
    // parent by Qt, which keeps it inside the same area.
    if (!window->isVisible() && qobject_cast<QDialog *>(window) != nullptr &&
        !window->testAttribute(Qt::WA_Moved))
        return;
    const QRect outer(window->pos(), size.grownBy(frame));
    const QRect fitted = FitInsideArea(outer, area);
    if (fitted.topLeft() != outer.topLeft())
        window->move(fitted.topLeft());
}

void FitWindowsToScreen()
{
    static QPointer<ScreenFitFilter> filter;
    if (filter == nullptr && qApp != nullptr) {
        filter = new ScreenFitFilter(qApp);
        qApp->installEventFilter(filter);
    }
}

QScrollArea *ScrollingContents(QWidget *window, QWidget *contents)
{
    auto *area = new QScrollArea(window);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(contents);
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    return area;
}

void FixToContents(QWidget *window, const QScrollArea *area)
{
    QWidget *contents = area->widget();
    // Measured as they will be shown: with the style's polish, which a
    // window gets only when first shown, and afresh, since texts set before
    // that leave the sizes the layouts keep of their widgets as they were.
    window->ensurePolished();
    for (QWidget *w : contents->findChildren<QWidget *>())
        w->updateGeometry();
    for (QLayout *layout : contents->findChildren<QLayout *>())
        layout->invalidate();
    window->setFixedSize(contents->sizeHint().expandedTo(contents->minimumSizeHint()));
    FitToScreen(window);
}

} // namespace model
