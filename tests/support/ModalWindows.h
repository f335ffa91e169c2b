#pragma once
// Drives a modal window that a command opens with exec(): the action runs
// once a modal window of the given type is shown, from the event loop that
// exec() runs. Arm it before the call that opens the window.

#include "support/Waits.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace testsupport
{

// Watches for the window until the window system shows it; a window that has not shown within
// the wait limit fails the test, and the modal window open then, if any, is
// closed so that the command returns and the test goes on to report.
template <class Window>
void WhenModal(std::function<void(Window &)> action, int limitMs = StateWaitMs)
{
    auto *timer = new QTimer;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [timer, action, clock, limitMs] {
        // Shown means mapped: until then the window may not yet hold its own
        // size (see WaitShown).
        if (auto *w = qobject_cast<Window *>(QApplication::activeModalWidget());
            w != nullptr && w->windowHandle() != nullptr && w->windowHandle()->isExposed()) {
            timer->stop();
            timer->deleteLater();
            action(*w);
            return;
        }
        if (clock->elapsed() > limitMs) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "the modal window was not shown";
            if (auto *other = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                other->reject();
        }
    });
    timer->start(10);
}

} // namespace testsupport
