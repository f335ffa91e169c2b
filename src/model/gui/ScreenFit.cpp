#include "model/gui/ScreenFit.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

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

bool HasTitleBar(const QWidget *w)
{
    return w->windowType() != Qt::SplashScreen &&
           !w->windowFlags().testFlag(Qt::FramelessWindowHint);
}

// A dialog that has no place of its own: Qt centres it on its parent while
// it is being shown.
bool CentredByQt(const QWidget *w)
{
    return qobject_cast<const QDialog *>(w) != nullptr && !w->testAttribute(Qt::WA_Moved);
}

// Sizes `window` to the available area of its screen, frame included, and
// with `place` moves it inside that area.
void Fit(QWidget *window, bool place)
{
    const QScreen *screen = window->screen();
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = WindowFrame(window);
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
    if (!place)
        return;
    // The frame around the window's own rectangle, title bar included, as
    // the desktop draws it or will draw it; the window is moved by where its
    // own rectangle goes, which is what a move sets while the desktop has
    // not framed it yet.
    const QRect inner(window->geometry().topLeft(), size);
    const QRect outer = inner.marginsAdded(frame);
    const QRect fitted = FitInsideArea(outer, area);
    if (fitted.topLeft() == outer.topLeft())
        return;
    const QPoint shift = fitted.topLeft() - outer.topLeft();
    // Qt's centring leaves a dialog free to be centred again at its next
    // showing; moving it back inside keeps that.
    const bool centred = CentredByQt(window);
    window->move(window->pos() + shift);
    if (centred)
        window->setAttribute(Qt::WA_Moved, false);
}

// Set from a window's showing until the desktop has framed it and told
// where it put it.
const char *kAwaitingFrame = "veltoraAwaitingFrame";

// Once the desktop has framed a window it was shown, the window is fitted
// again with that frame: until then its frame was a guess, and where a move
// puts a window not yet framed, its own rectangle or its frame's, is up to
// the window system (Qt on X11 gives a window moved before it exists the
// frame's corner at that point). The window is fitted when it is exposed in
// its frame, and again when the desktop tells where it stands, which may
// come later: until then the place Qt knows may be the one asked for, not
// the one the frame took. A window the desktop never frames keeps the place
// it was given.
void FitOnceFramed(QWidget *w, bool placeTold)
{
    if (!w->property(kAwaitingFrame).toBool() || !w->isVisible() || FrameOf(w).isNull())
        return;
    if (placeTold)
        w->setProperty(kAwaitingFrame, false);
    Fit(w, true);
}

class ScreenFitFilter : public QObject
{
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The desktop frames a window as it maps it: the window is then
        // exposed, and moved where the frame puts it.
        if (event->type() == QEvent::Expose && watched->isWindowType()) {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->windowHandle() == static_cast<QWindow *>(watched) &&
                    w->property(kAwaitingFrame).toBool())
                    QMetaObject::invokeMethod(
                        w, [w] { FitOnceFramed(w, false); }, Qt::QueuedConnection);
        } else if (event->type() == QEvent::Move && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            if (w->isWindow() && w->property(kAwaitingFrame).toBool())
                QMetaObject::invokeMethod(
                    w, [w] { FitOnceFramed(w, true); }, Qt::QueuedConnection);
        }
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            if (w->isWindow() && IsFitted(w)) {
                w->setProperty(kAwaitingFrame, HasTitleBar(w));
                if (CentredByQt(w)) {
                    // Qt centres it after this, keeping its own rectangle,
                    // not its title bar, inside the screen: it is sized now
                    // and brought inside once centred.
                    Fit(w, false);
                    QMetaObject::invokeMethod(
                        w, [w] { Fit(w, w->isVisible()); }, Qt::QueuedConnection);
                } else {
                    FitToScreen(w);
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

QMargins WindowFrame(const QWidget *window)
{
    if (!HasTitleBar(window))
        return {};
    if (const QMargins own = FrameOf(window); !own.isNull())
        return own;
    if (const QWidget *parent = window->parentWidget(); parent != nullptr)
        if (const QWidget *top = parent->window(); top->isVisible() && !FrameOf(top).isNull())
            return FrameOf(top);
    for (const QWidget *w : QApplication::topLevelWidgets())
        if (w != window && w->isVisible() && IsFitted(w) && HasTitleBar(w) && !FrameOf(w).isNull())
            return FrameOf(w);
    // No window shows a frame yet (the first window, or a desktop that does
    // not say): room for a title bar of the style's height.
    return {0, window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window), 0, 0};
}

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
    // A window that has no place of its own and is no dialog is placed by
    // the window manager, frame included; a dialog not yet shown is centred
    // by Qt when it is.
    const bool placedByDesktop =
        qobject_cast<const QDialog *>(window) == nullptr && !window->testAttribute(Qt::WA_Moved);
    Fit(window, !placedByDesktop && !(CentredByQt(window) && !window->isVisible()));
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
    QSize size = contents->sizeHint().expandedTo(contents->minimumSizeHint());
    // Contents whose texts wrap are no wider than the screen allows, as far
    // as their words do, and as high as their lines need at that width: a
    // page lower than that would scroll, its scroll bar taking width from
    // the texts.
    if (const QLayout *layout = contents->layout();
        layout != nullptr && layout->hasHeightForWidth()) {
        if (const QScreen *screen = window->screen(); screen != nullptr) {
            const int room =
                screen->availableGeometry().size().shrunkBy(WindowFrame(window)).width();
            size.setWidth(
                std::max(std::min(size.width(), room), contents->minimumSizeHint().width()));
        }
        size.setHeight(std::max(size.height(), contents->heightForWidth(size.width())));
    }
    window->setFixedSize(size);
    FitToScreen(window);
}

} // namespace model
