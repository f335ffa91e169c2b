#pragma once
// How a window test waits: for the state it checks (a window shown or
// closed, a writer ended, a folder listed, the window system caught up),
// never for a span of time. On a machine busy with other builds, one X server
// serves the whole suite and answers late, and a timer or a child process
// ends seconds after it would on a quiet one.

#include <QGuiApplication>
#include <QtCore/qtestsupport_core.h>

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

// Lets the windows settle after a show, a resize or a font change, before a
// test measures them: a round trip to the X server brings every event that
// Qt's requests so far have caused (a window's geometry, its exposure),
// however late the server answers, and the rounds of posted events that
// follow lay the windows out (a layout takes a few, as it sets its children's
// sizes and they post their own).
inline void Settle()
{
    QGuiApplication::sync();
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}

} // namespace testsupport
