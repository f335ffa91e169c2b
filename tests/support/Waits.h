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

// Lets the windows settle after a show, a resize or a font change: the
// posted events run (layouts take a few rounds), then a round trip to the X
// server brings every event that Qt's requests so far have caused (the
// geometry it gave a window, its exposure), and what those post runs too.
// Counting rounds of the event loop instead would miss an answer the server
// sends late.
inline void Settle()
{
    for (int round = 0; round < 3; ++round)
        QCoreApplication::sendPostedEvents();
    QGuiApplication::sync();
    for (int round = 0; round < 3; ++round)
        QCoreApplication::sendPostedEvents();
}

} // namespace testsupport
