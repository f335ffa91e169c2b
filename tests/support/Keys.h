#pragma once
// Key presses as the user makes them: sent to the widget with the focus
// through the application, so that a key the widget leaves unhandled goes on
// to its parents and its window (a dialog's default button, a window's own
// key handling).

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

namespace testsupport
{

inline void PressKey(QWidget *target, Qt::Key key, const QString &text = {},
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

// Gives `box` the focus, selects its whole text, types `text` over it one
// key at a time and ends with Enter.
inline void TypeAndEnter(QWidget *box, const QString &text)
{
    box->setFocus(Qt::OtherFocusReason);
    PressKey(box, Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
    for (const QChar c : text)
        PressKey(box, static_cast<Qt::Key>(c.toUpper().unicode()), QString(c));
    PressKey(box, Qt::Key_Return, QStringLiteral("\r"));
}

} // namespace testsupport
