#pragma once
// How a window test waits: for the state it checks (a window shown or
// closed, a writer ended, a folder listed, the window system caught up),
// never for a span of time. On a machine busy with other builds, one X server
// serves the whole suite and answers late, and a timer or a child process
// ends seconds after it would on a quiet one.

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <QtCore/qtestsupport_core.h>
#include <QtWidgets/qtestsupport_widgets.h>

namespace testsupport
{

// The limit of a wait: reached only by a state that never comes, where the
// test fails. Long, so that no busy machine reaches it first.
constexpr int StateWaitMs = 120000;

// Runs the event loop until `reached()` holds; false when the limit came first.
template <class Reached> [[nodiscard]] bool WaitUntil(Reached reached, int limitMs = StateWaitMs)
{
    return QTest::qWaitFor(reached, limitMs);
}

// Waits until the window system shows `window` (a top-level widget), or
// until it is hidden or gone. A dialog is created at a provisional size and
// given its own while it is being shown; the window system reports both
// sizes in turn before it maps the window, and Qt takes each report as it
// comes. Until the map arrives, the widget may still stand at the
// provisional size, its contents laid out in a strip.
[[nodiscard]] inline bool WaitShown(QWidget *window)
{
    QPointer<QWidget> w(window);
    return WaitUntil([&w] {
        return w.isNull() || !w->isVisible() || w->windowHandle() == nullptr ||
               w->windowHandle()->isExposed();
    });
}

// Shows `window` and waits until it is the active window, as the window a
// user types and clicks in is: only then does a click move the keyboard
// focus, and so close a grid's editor, before the widget clicked sees it.
// The X server has one active window, so a test that needs it runs on a
// screen of its own (tests/CMakeLists.txt: *ClickedAfterTyping*).
[[nodiscard]] inline bool ShowActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window, StateWaitMs);
}

// Lets the windows settle after a show, a resize or a font change, before a
// test measures them: every window shown is mapped (and so holds the size it
// asked for, see WaitShown), a round trip to the X server brings every event
// that Qt's requests so far have caused, and the rounds of posted events
// that follow lay the windows out (a layout takes a few, as it sets its
// children's sizes and they post their own).
inline void Settle()
{
    // Waiting runs the event loop, which may close and delete any of them.
    QList<QPointer<QWidget>> shown;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->testAttribute(Qt::WA_DontShowOnScreen))
            shown.append(w);
    for (const QPointer<QWidget> &w : shown)
        if (!w.isNull())
            (void)WaitShown(w);
    QGuiApplication::sync();
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}

} // namespace testsupport
