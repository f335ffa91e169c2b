#pragma once
// Drives a modal window that a command opens with exec(): the action runs
// once a modal window of the given type is shown, from the event loop that
// exec() runs. Arm it before the call that opens the window.

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace testsupport
{

template <class Window> void WhenModal(std::function<void(Window &)> action, int timeoutMs = 10000)
{
    auto *timer = new QTimer;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [timer, action, clock, timeoutMs] {
        if (auto *w = qobject_cast<Window *>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            action(*w);
            return;
        }
        if (clock->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "the modal window was not shown";
        }
    });
    timer->start(10);
}

} // namespace testsupport
